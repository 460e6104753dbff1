// Fixtures of the entry tests: a temporary data root with the accounting year, the
// company variables the editor reads, and a stand-in settlements service that keeps the
// payments of each document so that a test can see them vanish or survive.
#pragma once

#include "cardkit/KartotekaKlientow.h"
#include "companykit/tests/support/FirmaProgramu.h"
#include "cardkit/PlanKont.h"
#include "gui/Pilot.h"
#include "runtime/Messages.h"
#include "runtime/Value.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace testy {

class KatalogDanych {
public:
    explicit KatalogDanych(int rok = 2025, int miesiac = 3);
    ~KatalogDanych();
    KatalogDanych(const KatalogDanych&) = delete;
    KatalogDanych& operator=(const KatalogDanych&) = delete;
    const std::filesystem::path& korzen() const { return korzen_; }
    std::shared_ptr<companykit::Firma> firma;   // the program's company object
    std::shared_ptr<companykit::UstawieniaFirmy> ustawienia;   // and its settings object
private:
    std::filesystem::path korzen_;
};

// Payments by document number, entered and removed by the "FunkcjeRozliczenia" class the
// editor reaches by name; registered for the life of the object.
class ZaplatyTestowe {
public:
    ZaplatyTestowe();
    ~ZaplatyTestowe();
    std::map<std::string, std::string> zaplaty;   // NUMER_DOK -> WARTOSC_Z as text
    int usunieto = 0;
    int wprowadzono = 0;
};

// An editor test's ground: an offscreen application and scripted messages, the message
// face put back afterwards.
class WpisTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
    }
    void TearDown() override { rt::setMessageFace(nullptr); }

    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

// The cards the editor tests pick, saved into the open data root: contractor HURTPOL
// (Warsaw, NIP PL 5260250274, payment form "przelew") and account 402 of 2025 (purchase
// of goods: column 10, register 5, 0 % VAT not deducted). Returned so that a test can
// save more cards made from them.
struct KartyWpisow {
    cardkit::Klient hurtpol;
    cardkit::KontoKsiegowe towary;
};
KartyWpisow zapiszKarty();

} // namespace testy
