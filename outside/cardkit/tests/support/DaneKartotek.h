// A temporary data root with the year 2025 open and a 2024 folder beside it, scripted
// messages and an offscreen application, for the card-file tests.
#pragma once

#include "cardkit/KartotekaKlientow.h"
#include "cardkit/PlanKont.h"
#include "gui/Pilot.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class DaneKartotek : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        ASSERT_TRUE(dane.isValid());
        korzen = dane.path().toStdString();
        std::filesystem::create_directories(korzen / "Tabele");
        std::filesystem::create_directories(korzen / "2025");
        std::filesystem::create_directories(korzen / "2024");
        tbl::WorkAreas::instance().closeAll();
        tbl::Dictionary::instance().setDataRoot(korzen);
        tbl::Dictionary::instance().setYear(2025);
        rt::Zmienne::instance().set("RokKsiegowy", 2025);
    }
    void TearDown() override
    {
        tbl::WorkAreas::instance().closeAll();
        rt::setMessageFace(nullptr);
    }

    // The short names of the contractor cards, in the list's order.
    static std::vector<std::string> skroty()
    {
        std::vector<std::string> out;
        for (const cardkit::Klient& k : cardkit::KartotekaKlientow::wszystkie())
            out.push_back(k.skrot);
        return out;
    }

    static cardkit::Klient klient(const std::string& skrot, const std::string& pelna)
    {
        cardkit::Klient k;
        k.skrot = skrot;
        k.nazwaPelna = pelna;
        return k;
    }

    static cardkit::KontoKsiegowe konto(int rok, int nr, const std::string& nazwa, int ksiega = 0, int rejestr = 0)
    {
        cardkit::KontoKsiegowe k;
        k.rok = rok;
        k.konto = nr;
        k.nazwa = nazwa;
        k.ksiega = ksiega;
        k.rejestr = rejestr;
        return k;
    }

    QTemporaryDir dane;
    std::filesystem::path korzen;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};
