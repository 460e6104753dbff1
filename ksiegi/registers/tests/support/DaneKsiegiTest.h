// Common ground of the register tests: a temporary data root with the year 2025 open, the
// company objects (oFirma, oUstawieniaFirmy) as plain member maps, the company table FIRMA
// with the ratio and cash-method fields, scripted messages and an offscreen application.
#pragma once

#include "gui/Pilot.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace testy {

class ObiektTestowy : public rt::Object {
public:
    explicit ObiektTestowy(std::string klasa) : klasa_(std::move(klasa)) {}
    std::string className() const override { return klasa_; }
    rt::Value send(std::string_view m, std::span<const rt::Value>) override
    {
        auto it = czlonki.find(zloz(m));
        return it == czlonki.end() ? rt::Value() : it->second;
    }
    bool hasMember(std::string_view m) const override { return czlonki.count(zloz(m)) > 0; }
    void ustaw(std::string_view m, rt::Value v) { czlonki[zloz(m)] = std::move(v); }
    std::map<std::string, rt::Value> czlonki;

private:
    static std::string zloz(std::string_view s)
    {
        std::string g;
        for (char c : s)
            g += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return g;
    }
    std::string klasa_;
};

inline rt::Decimal D(const char* t) { return *rt::Decimal::parse(t); }

// A built register as (NR, NUMER_DOK) in the order it is handed over: the work area must be
// the selected one, on its first row; it is closed afterwards.
inline std::vector<std::pair<int, std::string>> wierszeRejestru(int obszar)
{
    std::vector<std::pair<int, std::string>> w;
    tbl::WorkArea* a = tbl::WorkAreas::instance().find(obszar);
    EXPECT_NE(a, nullptr);
    if (!a)
        return w;
    EXPECT_EQ(tbl::WorkAreas::instance().selected(), obszar);
    for (; !a->eof(); a->skip(1))
        w.emplace_back(static_cast<int>(a->getN("NR").toInt64()), a->getC("NUMER_DOK"));
    tbl::ZAMKNIJZBIOR(obszar);
    return w;
}

class DaneKsiegiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        static std::atomic<int> licznik{0};
        katalog = std::filesystem::temp_directory_path() /
                  ("ksiega-" + std::to_string(::getpid()) + "-" + std::to_string(licznik++));
        std::filesystem::create_directories(katalog / "2025");
        auto& d = tbl::Dictionary::instance();
        d.setDataRoot(katalog);
        d.setYear(2025);
        if (!d.find("FIRMA")) {
            using namespace tbl::pola;
            tbl::TableDef t;
            t.name = "FIRMA";
            t.fileName = "FIRMA.dbf";
            t.folder = tbl::Folder::Shared;
            t.fields = {N("ROK", 4), N("WSP_SPVAT", 6, 2), N("WSP_SPVATA", 6, 2), L("KAS_PIT")};
            d.declare(t);
        }
        auto& z = rt::Zmienne::instance();
        z.set("RokKsiegowy", 2025);
        z.set("TypNumeracji", 1);
        firma = std::make_shared<ObiektTestowy>("Firma");
        firma->ustaw("pkpir", true);
        ustawienia = std::make_shared<ObiektTestowy>("UstawieniaFirmy");
        z.set("oFirma", rt::Value(std::static_pointer_cast<rt::Object>(firma)));
        z.set("oUstawieniaFirmy", rt::Value(std::static_pointer_cast<rt::Object>(ustawienia)));
    }
    void TearDown() override
    {
        gui::Pilot::obsluzZdarzenia();
        tbl::WorkAreas::instance().closeAll();
        rt::setMessageFace(nullptr);
        rt::Zmienne::instance().clear();
        std::error_code ec;
        std::filesystem::remove_all(katalog, ec);
    }

public:
    void dopiszFirme(int rok, const char* wspSpVat, const char* wspSpVatA, bool kasPit = false)
    {
        auto f = tbl::openTable(*tbl::Dictionary::instance().find("FIRMA"));
        ASSERT_TRUE(f->append());
        f->put("ROK", rok);
        f->put("WSP_SPVAT", D(wspSpVat));
        f->put("WSP_SPVATA", D(wspSpVatA));
        f->put("KAS_PIT", kasPit);
        f->recUnlock();
        f->flush();
    }

    std::filesystem::path katalog;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    std::shared_ptr<ObiektTestowy> firma;
    std::shared_ptr<ObiektTestowy> ustawienia;
};

} // namespace testy
