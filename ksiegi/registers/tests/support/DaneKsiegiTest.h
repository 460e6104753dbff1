// Common ground of the register tests: a temporary data root with the year 2025 open, the
// company objects (oFirma, oUstawieniaFirmy) as plain member maps, the company table FIRMA
// with the ratio and cash-method fields, scripted messages and an offscreen application.
#pragma once

#include "gui/Pilot.h"
#include "runtime/Date.h"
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
#include <string_view>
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

using Pola = std::map<std::string, rt::Value>;

// A document of `tabela` in the year folder `folder` (made when missing), booked on `data`
// under `numer`: its ID, UID and booking fields, then `domyslne`, then `pola` over them.
inline void dopiszDokument(const std::filesystem::path& folder, std::string_view tabela, int id, const std::string& uid,
                           const std::string& numer, const rt::Date& data, const Pola& domyslne, const Pola& pola)
{
    std::filesystem::create_directories(folder);
    const tbl::TableDef* def = tbl::Dictionary::instance().find(tabela);
    ASSERT_NE(def, nullptr);
    auto t = tbl::openTable(*def, false, folder);
    ASSERT_TRUE(t->append());
    t->put("ID", id);
    t->put("UID", uid);
    t->put("ROK", data.year());
    t->put("MIES_KS", data.month());
    t->put("DZIEN", data.day());
    t->put("DATA", data);
    t->put("NUMER_DOK", numer);
    for (const Pola* p : {&domyslne, &pola})
        for (const auto& [pole, wartosc] : *p)
            t->put(pole, wartosc);
    t->recUnlock();
    t->flush();
}

// The tax-book number (PKPIR) the journal of `rok` under `katalog` keeps for document
// `numer`; -1 when there is no such document.
inline int pkpirDokumentu(const std::filesystem::path& katalog, const std::string& numer, int rok = 2025)
{
    auto t = tbl::openTable(*tbl::Dictionary::instance().find("DZIENNIK"), false, katalog / std::to_string(rok));
    for (t->goTop(); !t->eof(); t->skip(1))
        if (t->getC("NUMER_DOK") == numer)
            return static_cast<int>(t->getN("PKPIR").toInt64());
    return -1;
}

// Two cost documents of March 2025 with half of their VAT not deductible, written through
// `dokument(numer, data, pola)`: "Z PODZIALEM" and "KUP", the latter a cost outside the split.
template <class Dokument>
void dokumentyPodzialuVat(Dokument dokument)
{
    const Pola vat{{"REJESTR", 5}, {"BEZODL_P", D("50")}, {"NETTO22", D("100.00")}, {"VAT22", D("23.00")},
                   {"K_10", D("100.00")}, {"ROK_VAT", 2025}};
    Pola kup = vat;
    kup["KUP"] = true;
    dokument("Z PODZIALEM", rt::Date(2025, 3, 1), vat);
    dokument("KUP", rt::Date(2025, 3, 2), kup);
}

// A register built of those two documents, on its first row: the split VAT went into
// column 10 of the first only.
inline void sprawdzPodzialVat(tbl::WorkArea& a)
{
    EXPECT_EQ(a.getC("NUMER_DOK"), "Z PODZIALEM");
    EXPECT_EQ(a.getN("K_10").toString(2), "111.50");
    EXPECT_EQ(a.getN("ROK_KS"), rt::Decimal(2025));
    a.skip(1);
    EXPECT_EQ(a.getC("NUMER_DOK"), "KUP");
    EXPECT_EQ(a.getN("K_10").toString(2), "100.00");
    EXPECT_EQ(a.getN("VAT22").toString(2), "23.00");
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
