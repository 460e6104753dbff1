// Common ground of the tax-book totals tests: a temporary data root with the year 2025
// open, hand-written rows of the tax book's work table handed to the totals as their
// source, and the stock-taking table INWENT written row by row.
#pragma once

#include "ksiegi/registers/SumyKsiegi.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

inline rt::Decimal D(const char* s) { return *rt::Decimal::parse(s); }

class KsiegaTestowa : public ::testing::Test {
protected:
    // One work-table row: booking year, month and day and the amounts of its book columns.
    struct Wpis {
        int miesiac = 1;
        int dzien = 1;
        std::map<int, const char*> kolumny;
        int rok = 2025;
        int ksiega = 0;
        const char* brutto = nullptr;
        const char* bezKupP = nullptr;
    };
    struct Spis {
        bool pierwsza = false;
        int miesiac = 0;
        bool podlega = false;
        const char* wartosc = "0";
    };

    explicit KsiegaTestowa(std::string nazwa) : nazwa_(std::move(nazwa)) {}

    void SetUp() override
    {
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        katalog = std::filesystem::temp_directory_path() / (nazwa_ + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(katalog / "2025");
        tbl::Dictionary::instance().setDataRoot(katalog);
        tbl::Dictionary::instance().setYear(2025);
        auto& z = rt::Zmienne::instance();
        z.set("RokKsiegowy", 2025);
        z.set("KatalogKorzenia", rt::tekstKatalogu(katalog));
        z.set("KatalogDanych", rt::tekstKatalogu(katalog / "2025"));
    }
    void TearDown() override
    {
        tbl::WorkAreas::instance().closeAll();
        rt::setMessageFace(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(katalog, ec);
    }

    // The source the totals build their work table from: a new PKPiR table with `wpisy`.
    ksiegi::ZrodloKsiegi zrodlo()
    {
        return [this](const rt::Date& od, const rt::Date& doDnia, std::optional<int> nr) {
            wywolania.push_back({od, doDnia, nr, rt::Zmienne::instance().integer("RokKsiegowy"),
                                 rt::Zmienne::instance().text("KatalogDanych")});
            const int obszar = tbl::OTWORZZBIOR("PKPiR");
            EXPECT_GT(obszar, 0);
            tbl::WorkArea& t = *tbl::WorkAreas::instance().find(obszar);
            int numer = 1;
            for (const Wpis& w : wpisy) {
                EXPECT_TRUE(t.append());
                t.put("NR", numer++);
                t.put("ROK", w.rok);
                t.put("ROK_KS", w.rok);
                t.put("MIES_KS", w.miesiac);
                t.put("DZIEN", w.dzien);
                t.put("DATA", rt::Date(w.rok, w.miesiac, w.dzien));
                t.put("KSIEGA", w.ksiega ? w.ksiega : (w.kolumny.empty() ? 0 : w.kolumny.begin()->first));
                if (w.brutto)
                    t.put("BRUTTO", D(w.brutto));
                if (w.bezKupP)
                    t.put("BEZKUP_P", D(w.bezKupP));
                for (const auto& [k, kwota] : w.kolumny)
                    t.put("K_" + std::to_string(k), D(kwota));
            }
            t.flush();
            t.recUnlock();
            t.goTop();
            ostatniObszar = obszar;
            return obszar;
        };
    }

    // Four months of a kind-1 book, with a May row and a row of 2024 that a period up
    // to April leaves out, and column 9 and 15 amounts that the totals must not take.
    void ksiegaCzterechMiesiecy()
    {
        wpisy = {
            {1, 5, {{7, "1000.10"}}},
            {1, 6, {{8, "50.05"}, {9, "999.00"}}},
            {1, 7, {{10, "300.33"}, {11, "20.02"}}},
            {1, 8, {{12, "15.00"}}},
            {1, 31, {{13, "400.00"}, {14, "100.50"}, {15, "777.00"}, {16, "12.34"}}},
            {2, 1, {{7, "2000.00"}}},
            {2, 28, {{14, "250.25"}, {12, "10.00"}}},
            {4, 1, {{7, "500.01"}, {8, "0.99"}}},
            {4, 15, {{10, "100.00"}, {13, "50.00"}}},
            {4, 30, {{16, "1.00"}}},
            {5, 1, {{7, "9999.99"}}},
            {12, 31, {{7, "123.45"}}, 2024},
        };
    }

    // Column 7 rows on both sides of 15 February and of 20 March, for the period between.
    void ksiegaNaKrancachOkresu()
    {
        wpisy = {{1, 20, {{7, "1.00"}}}, {2, 14, {{7, "2.00"}}}, {2, 15, {{7, "4.00"}}},
                 {3, 20, {{7, "8.00"}}}, {3, 21, {{7, "16.00"}}}};
    }

    // INWENT of a year folder with the rows in this order.
    void inwentaryzacja(const std::vector<Spis>& wiersze, int rok = 2025)
    {
        std::filesystem::create_directories(katalog / std::to_string(rok));
        auto t = tbl::openTable(*tbl::Dictionary::instance().find("INWENT"), false, katalog / std::to_string(rok));
        for (const Spis& s : wiersze) {
            ASSERT_TRUE(t->append());
            t->put("PIERWSZA", s.pierwsza);
            t->put("MIESIAC", s.miesiac);
            t->put("PODLEGA", s.podlega);
            t->put("WARTOSC", D(s.wartosc));
        }
        t->flush();
        t->recUnlock();
    }

    // The thirteen rows of a year: the opening row, then the end of each month; `liczy`
    // maps record numbers (1 .. 13) that count to their values.
    void inwentaryzacjaRoku(const std::map<int, const char*>& liczy, const char* innaWartosc = "1.11", int rok = 2025)
    {
        std::vector<Spis> w;
        for (int r = 1; r <= 13; ++r) {
            const auto it = liczy.find(r);
            w.push_back({r == 1, r == 1 ? 1 : r - 1, it != liczy.end(), it != liczy.end() ? it->second : innaWartosc});
        }
        inwentaryzacja(w, rok);
    }

    struct Wywolanie {
        rt::Date od, doDnia;
        std::optional<int> nr;
        int rokKsiegowy;
        std::string katalogDanych;
    };

    std::filesystem::path katalog;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    std::vector<Wpis> wpisy;
    std::vector<Wywolanie> wywolania;
    int ostatniObszar = 0;

private:
    std::string nazwa_;
};
