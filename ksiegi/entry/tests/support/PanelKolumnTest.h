// Common ground of the column panels' tests (tax book and lump sum): an offscreen
// application, scripted messages, the data root of March 2025, a modal window that holds
// the panel, the panel's summing block counted, and an empty WPISY record.
#pragma once

#include "ksiegi/entry/ZapisKsiegowy.h"
#include "DaneWpisow.h"

#include "corekit/OknoModalne.h"
#include "gui/Pilot.h"
#include "runtime/Decimal.h"
#include "runtime/Messages.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class PanelKolumnTest : public ::testing::Test {
protected:
    // tytul: the holding window's title.
    explicit PanelKolumnTest(std::string tytul) : tytul_(std::move(tytul)) {}

    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        okno = std::make_unique<corekit::OknoModalne>(gui::Size(420, 340), tytul_);
        okno->create();
    }
    void TearDown() override
    {
        okno.reset();
        tbl::WorkAreas::instance().closeAll();
        rt::setMessageFace(nullptr);
    }

    // The panel as the editor makes it, with its summing block counted.
    template <class Panel>
    Panel* nowyPanel()
    {
        auto* p = new Panel(okno->drawingArea(), {2, 2}, {405, 320});
        p->bSumuj = [this](const rt::Decimal& s) {
            ++sumowania;
            ostatniaSuma = s;
        };
        return p;
    }

    // An empty WPISY record, current and locked.
    tbl::WorkArea& nowyWpis()
    {
        const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISY);
        tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
        EXPECT_TRUE(w.append());
        return w;
    }

    testy::KatalogDanych katalog{2025, 3};
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    std::unique_ptr<corekit::OknoModalne> okno;
    int sumowania = 0;
    rt::Decimal ostatniaSuma;

private:
    std::string tytul_;
};
