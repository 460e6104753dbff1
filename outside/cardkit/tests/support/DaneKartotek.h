// A temporary data root with the year 2025 open and a 2024 folder beside it, scripted
// messages and an offscreen application, for the card-file tests.
#pragma once

#include "gui/Pilot.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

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

    QTemporaryDir dane;
    std::filesystem::path korzen;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};
