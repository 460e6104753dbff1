// Common ground of the tests over the owners table (WSPOLNIK), here and in the owners'
// windows of kalvero/partners: an offscreen application, scripted messages, a temporary
// data root named after the test program with the year 2025 open (RokKsiegowy set unless
// the fixture asks not to), everything closed and removed afterwards.
#pragma once

#include "gui/Pilot.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

class DaneWspolnikowTest : public ::testing::Test {
protected:
    // nazwa: the start of the temporary folder's name; rokKsiegowy: set RokKsiegowy 2025.
    explicit DaneWspolnikowTest(std::string nazwa, bool rokKsiegowy = true)
        : nazwa_(std::move(nazwa)), rokKsiegowy_(rokKsiegowy)
    {
    }

    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        katalog = std::filesystem::temp_directory_path() / (nazwa_ + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(katalog / "2025");
        tbl::Dictionary::instance().setDataRoot(katalog);
        tbl::Dictionary::instance().setYear(2025);
        if (rokKsiegowy_)
            rt::Zmienne::instance().set("RokKsiegowy", 2025);
    }
    void TearDown() override
    {
        // Windows that own themselves are deleted by the event loop after they end.
        gui::Pilot::obsluzZdarzenia();
        tbl::WorkAreas::instance().closeAll();
        rt::setMessageFace(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(katalog, ec);
    }

    std::unique_ptr<tbl::WorkArea> wspolnik() { return tbl::openTable(*tbl::Dictionary::instance().find("WSPOLNIK")); }

    std::filesystem::path katalog;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;

private:
    std::string nazwa_;
    bool rokKsiegowy_;
};
