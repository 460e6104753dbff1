// Panel that edits the income-tax scale of one accounting year in the current record of
// the selected work area (the year table ROK) and shows each bracket's tax formula. It
// never opens, positions or locks the table: its user (the year editor) does that.
// Order of use: construct, set bRok, create, WypelnijPola (or pobierz), user input,
// then PolaWypelnione, SaZmiany and ZapiszZmiany as the user's save steps ask.
#pragma once

#include "corekit/StaticScalable.h"
#include "ksiegi/registers/SkalaPodatkowa.h"

#include <array>
#include <functional>
#include <string>

namespace corekit {
class PoleLiczby;
class PoleObrotowe;
class PoleTekstowe;
class PoleZaznaczenia;
} // namespace corekit

namespace ksiegi {

class PoleSkaliPodatkowej : public corekit::StaticScalable {
public:
    // Controls by their fixed numbers 1 to 23 (index 0 unused): 22 number of brackets,
    // 1 tax-free amount, 23 tax-reducing amount; bracket k (b = 5 (k - 1)): b + 2 lower
    // bound, b + 3 upper threshold, b + 4 rate, b + 5 "Kwota wolna" box, b + 6 formula.
    std::array<gui::Kontrolka*, 24> Pole{};
    // The year the scale belongs to; at first the process-wide RokKsiegowy.
    std::function<int()> bRok;

    PoleSkaliPodatkowej(gui::Kontrolka* parent, gui::Pos pos, gui::Size size);

    int rok() const;
    PoleSkaliPodatkowej& pobierz();
    void create(const rt::Value& pomoc = {}) override;
    bool SaZmiany() const;
    PoleSkaliPodatkowej& ZapiszZmiany();
    bool PolaWypelnione() const;
    PoleSkaliPodatkowej& WypelnijPola();
    // zmienionePole: the number of the box (5, 10, 15, 20) whose state just changed, or 0.
    void Obliczenia(int zmienionePole = 0);
    void zmianaIlosciStawek();
    int iloscStawek() const;

    // The built-in scales come from the initial rows of this dictionary table.
    static constexpr const char* TABELA = "ROK";

private:
    static std::string formatuj(const rt::Decimal& kwota) { return SkalaPodatkowa::formatuj(kwota); }
    corekit::PoleLiczby& liczba(int n) const;
    corekit::PoleZaznaczenia& znacznik(int n) const;
    corekit::PoleTekstowe& tekst(int n) const;
    corekit::PoleObrotowe& obrotowe() const;
    rt::Decimal wartosc(int n) const;
    bool zaznaczone(int n) const;
};

} // namespace ksiegi
