// Ground of the document-list tests: an offscreen application, scripted messages, a
// temporary data root with the year 2025 open, the program's company, settings and options
// objects (the company selected from its FIRMA row), and book documents written straight
// into WPISY or DZIENNIK.
#pragma once

#include "ksiegujDane.h"

#include "basekit/Ewidencje.h"
#include "companykit/tests/support/FirmaProgramu.h"
#include "gui/Pilot.h"
#include "optionkit/Opcje.h"
#include "runtime/CodePage.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace testy {

inline rt::Decimal D(const char* t) { return *rt::Decimal::parse(t); }

struct Dok {
    Dok(std::string uid_, std::string numer_, int ksiega_ = 0, int rejestr_ = 0, const char* brutto_ = "0",
        std::map<std::string, const char*> kwoty_ = {}, rt::Date data_ = rt::Date(2025, 3, 10), int miesiac_ = 3,
        std::map<std::string, rt::Value> inne_ = {})
        : uid(std::move(uid_)), numer(std::move(numer_)), ksiega(ksiega_), rejestr(rejestr_), brutto(brutto_),
          kwoty(std::move(kwoty_)), data(data_), miesiac(miesiac_), inne(std::move(inne_))
    {
    }
    std::string uid;
    std::string numer;
    int ksiega;
    int rejestr;
    const char* brutto;
    std::map<std::string, const char*> kwoty;   // NETTO22, VAT22, K_10, ...
    rt::Date data;
    int miesiac;
    std::map<std::string, rt::Value> inne;      // any other field
};

class ListaDokumentowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        static std::atomic<int> licznik{0};
        katalog = std::filesystem::temp_directory_path() /
                  ("listy-" + std::to_string(::getpid()) + "-" + std::to_string(licznik++));
        std::filesystem::create_directories(katalog / "2025");
        tbl::Dictionary::instance().setDataRoot(katalog);
        tbl::Dictionary::instance().setYear(2025);
        auto& z = rt::Zmienne::instance();
        z.set("RokKsiegowy", 2025);
        z.set("MiesiacKsiegowy", 3);
        z.set("Ryczalt", false);
        z.set("WVat", true);
        z.set("KatalogKorzenia", rt::tekstKatalogu(katalog));
        z.set("KatalogDanych", rt::tekstKatalogu(katalog / "2025"));
        rt::Array miesiace;
        for (const char* m : {"Styczeń", "Luty", "Marzec", "Kwiecień", "Maj", "Czerwiec", "Lipiec", "Sierpień",
                              "Wrzesień", "Październik", "Listopad", "Grudzień"})
            miesiace.emplace_back(std::string(m));
        z.set("MiesiacE", rt::Value(miesiace));
        // A VAT payer keeping the tax book, selected as the program selects it; the options
        // object with its defaults (light mode).
        firma = firmaprogramu::wybierz();
        ustawienia = firmaprogramu::ustawienia();
        opcje = optionkit::Opcje::biezace();
        basekit::Ewidencje::wczytaj();
    }

    void TearDown() override
    {
        for (gui::OknoBazowe* o : gui::OknoBazowe::otwarte())
            o->destroy();
        gui::Pilot::obsluzZdarzenia();
        tbl::WorkAreas::instance().closeAll();
        rt::setMessageFace(nullptr);
        rt::Zmienne::instance().clear();
        tbl::Dictionary::instance().setDataRoot(".");
        basekit::Ewidencje::wczytaj();
        std::error_code ec;
        std::filesystem::remove_all(katalog, ec);
    }

    // The company's row of the year with these columns, selected again as the program does.
    void firmaZ(const firmaprogramu::Kolumny& kolumny) { firma = firmaprogramu::wybierz(kolumny); }

    // Appends the document to the table of the year; answers its record number.
    static std::uint32_t dopisz(std::string_view tabela, const Dok& d)
    {
        auto t = tbl::openTable(*tbl::Dictionary::instance().find(tabela));
        EXPECT_TRUE(t->append());
        t->put("UID", d.uid);
        t->put("NUMER_DOK", d.numer);
        t->put("NAZWA_SKR", std::string("HURTPOL"));
        t->put("DATA", d.data);
        t->put("ROK", 2025);
        t->put("MIES_KS", d.miesiac);
        t->put("DZIEN", d.data.day());
        t->put("KSIEGA", d.ksiega);
        t->put("REJESTR", d.rejestr);
        t->put("BRUTTO", D(d.brutto));
        for (const auto& [pole, kwota] : d.kwoty)
            t->put(pole, D(kwota));
        for (const auto& [pole, wartosc] : d.inne)
            t->put(pole, wartosc);
        const std::uint32_t r = t->recNo();
        t->flush();
        t->recUnlock();
        return r;
    }

    // Whether a live record of the table has this number.
    static bool jest(std::string_view tabela, const std::string& numer)
    {
        auto t = tbl::openTable(*tbl::Dictionary::instance().find(tabela));
        for (t->goTop(); !t->eof(); t->skip())
            if (t->getC("NUMER_DOK") == numer)
                return true;
        return false;
    }

    // The numbered registers 1 "Sklep" and 2 "Hurt".
    void ewidencje()
    {
        auto t = tbl::openTable(*tbl::Dictionary::instance().find("EWIDENCJE"));
        for (const auto& [n, nazwa] : std::vector<std::pair<int, std::string>>{{1, "Sklep"}, {2, "Hurt"}}) {
            ASSERT_TRUE(t->append());
            t->put("NUMER", n);
            t->put("NAZWA", nazwa);
            t->recUnlock();
        }
        t.reset();
        basekit::Ewidencje::wczytaj();
    }

    std::filesystem::path katalog;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    std::shared_ptr<companykit::Firma> firma;
    std::shared_ptr<companykit::UstawieniaFirmy> ustawienia;
    std::shared_ptr<optionkit::Opcje> opcje;
};

} // namespace testy
