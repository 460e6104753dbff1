// Common ground of the company windows' tests: an offscreen application, scripted
// messages, a temporary data root and configuration folder, the year 2025 open.
#pragma once

#include "gui/Pilot.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

class DaneFirmyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        ASSERT_TRUE(dane.isValid());
        ASSERT_TRUE(konfiguracja.isValid());
        ::setenv("XDG_CONFIG_HOME", konfiguracja.path().toStdString().c_str(), 1);
        tbl::WorkAreas::instance().closeAll();
        tbl::Dictionary::instance().setDataRoot(dane.path().toStdString());
        tbl::Dictionary::instance().setYear(2025);
        rt::Zmienne::instance().set("RokKsiegowy", 2025);
    }

    QTemporaryDir dane;
    QTemporaryDir konfiguracja;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};
