// The cash-document editor opened after a book document paid in cash is saved: a window
// with the symbol (KP cash in, KW cash out), amount, date, number, contractor and remarks,
// filled by the caller's setters. OK checks the document and enters it into the list of
// cash documents; either way the window's end runs bNaKoniec.
// Created by name: `EdycjaKasy():new(title)` then `ustawKwote`, `ustawUwagi`,
// `ustawKontrahenta`, `ustawNumerDokumentu`, `ustawDateDokumentu`, `ustawSymbol`,
// `bNaKoniec := block`.
#pragma once

#include "corekit/PoleDaty.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleZlotowki.h"
#include "transferkit/OknoDokumentu.h"
#include "transferkit/DokumentKasowy.h"

#include <string>
#include <vector>

namespace transferkit {

class EdycjaKasy : public OknoDokumentu<DokumentKasowy> {
public:
    // Shown at once; the window deletes itself after it ends.
    static EdycjaKasy* otworz(const std::string& tytul);

    // The date starts as today: not every caller gives one.
    explicit EdycjaKasy(const std::string& tytul);

    void ustawKwote(const rt::Decimal& kwota);
    void ustawUwagi(const std::string& uwagi);
    void ustawKontrahenta(const std::string& kontrahent);
    void ustawNumerDokumentu(const std::string& numer);
    void ustawDateDokumentu(const rt::Date& data);
    void ustawSymbol(const std::string& symbol);

    DokumentKasowy dokument() const;

protected:
    DokumentKasowy odczytaj() const override { return dokument(); }

private:
    corekit::PoleTekstowe* symbol_;
    corekit::PoleZlotowki* kwota_;
    corekit::PoleDaty* data_;
    corekit::PoleTekstowe* numer_;
    corekit::PoleTekstowe* kontrahent_;
    corekit::PoleTekstowe* uwagi_;
};

} // namespace transferkit
