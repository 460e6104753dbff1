// Common ground of the register tests: a temporary data root with the year 2025 open, the
// company's row of 2025 in the program's table FIRMA (a natural person keeping the tax book;
// another year's row goes into that year's folder), the program's company object oFirma
// filled from it by the company selection, and the settings object beside it, scripted
// messages and an offscreen application.
#pragma once

#include "companykit/Firma.h"
#include "companykit/TabeleFirmy.h"
#include "companykit/UstawieniaFirmy.h"
#include "companykit/WybierzTaFirme.h"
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
        auto& z = rt::Zmienne::instance();
        z.set("RokKsiegowy", 2025);
        z.set("TypNumeracji", 1);
        dopiszFirme(2025, "100", "100");
        wybierzFirme();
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
    // The ratios and the cash-method flag of the company's row of `rok` (made when missing).
    void dopiszFirme(int rok, const char* wspSpVat, const char* wspSpVatA, bool kasPit = false)
    {
        zmienFirme(rok, {{"WSP_SPVAT", D(wspSpVat)}, {"WSP_SPVATA", D(wspSpVatA)}, {"KAS_PIT", kasPit}});
    }
    // The form of taxation of the open year's row: the logical columns named are set, the
    // other ones cleared (none: the tax book); the company is selected again.
    void ustawFormeOpodatkowania(std::vector<const char*> zaznaczone)
    {
        std::map<std::string, rt::Value> pola{{"RYCZALT", false}, {"KARTA_POD", false}, {"BEZ_F_OPD", false},
                                              {"PNS2022", false}};
        for (const char* p : zaznaczone)
            pola[p] = true;
        zmienFirme(2025, pola);
        wybierzFirme();
    }
    // The company selection as the program runs it; `firma` is the object it filled.
    void wybierzFirme()
    {
        companykit::WybierzTaFirme();
        firma = rt::Zmienne::instance().object<companykit::Firma>("oFirma");
        ustawienia = rt::Zmienne::instance().object<companykit::UstawieniaFirmy>("oUstawieniaFirmy");
        ASSERT_TRUE(firma && ustawienia);
    }
    // The open year's FIRMA has no row any more (the company object keeps what it read).
    void usunWierszeFirmy()
    {
        tbl::WorkAreas::instance().closeAll();
        std::error_code ec;
        std::filesystem::remove(tbl::Dictionary::instance().pathOf(companykit::TabelaFirma::definicja()), ec);
    }
    // FIRMA lives in each year's folder: the row of `rok` goes into the table of that year.
    void zmienFirme(int rok, const std::map<std::string, rt::Value>& pola)
    {
        const auto& d = tbl::Dictionary::instance();
        std::filesystem::path folder;
        if (rok != d.year()) {
            folder = d.folderOfYear(rok);
            std::filesystem::create_directories(folder);
        }
        auto f = tbl::openTable(companykit::TabelaFirma::definicja(), false, folder);
        bool jest = false;
        for (f->goTop(); !f->eof() && !jest; f->skip())
            if (f->getN("ROK").toInt64() == rok) {
                jest = true;
                break;
            }
        if (jest)
            ASSERT_TRUE(f->recLock());
        else {
            ASSERT_TRUE(f->append());
            f->put("ROK", rok);
            f->put("NAZWASKR", std::string("Firma testowa"));
            f->put("FORMA_PRAW", std::string("F"));
            f->put("WVAT", true);
            f->put("TYP_NUMER", 1);
        }
        for (const auto& [pole, wartosc] : pola)
            f->put(pole, wartosc);
        f->recUnlock();
        f->flush();
    }

    std::filesystem::path katalog;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    std::shared_ptr<companykit::Firma> firma;
    std::shared_ptr<companykit::UstawieniaFirmy> ustawienia;
};

} // namespace testy
