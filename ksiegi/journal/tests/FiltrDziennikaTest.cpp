// The journal filter: the rows each criterion selects on the DBF table and through the
// query engine (one table of cases, both back ends), account masks, values that look like
// SQL or LIKE patterns, the description lines and the renumbering of tax-book positions.
#include "support/filtrDaneDziennika.h"

#include "basekit/Ewidencje.h"
#include "cardkit/PlanKont.h"
#include "runtime/CodePage.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using ksiegi::FiltrDziennika;
using rt::Date;
using W = std::vector<std::string>;

namespace {

constexpr int WSZYSTKIE = basekit::Ewidencje::WSZYSTKIE;

class FiltrDziennikaTest : public testy::DaneFiltraDziennika {
protected:
    // Rows with Polish letters, mixed case, blanks around texts and values that are
    // wildcards or quotes in SQL.
    void dziennik()
    {
        dokument("FV/1/2025", {{"NAZWA_SKR", "Żółw Sp. z o.o."}, {"OPIS", "Zakup paliwa"}, {"UWAGI", "pilne"},
                               {"KONTO", 401}, {"KSIEGA", 13}, {"REJESTR", 5}, {"MIES_VAT", 1}, {"ROK_VAT", 2025},
                               {"NIP", "123-456-78-90"}, {"KRAJ", "PL"}, {"FORMA_P", "przelew"}, {"ROZL_TYP", 2},
                               {"TYP_FAKT", 1}, {"WST_UZYTK", "admin"}, {"GTU_01", true}});
        dokument("fv/2/2025", {{"NAZWA_SKR", "ŻÓŁW SP. Z O.O."}, {"OPIS", "zakup PALIWA ąę"}, {"KONTO", 411},
                               {"KRAJ", "PL"}, {"FORMA_P", "Przelew"}, {"ROK_VAT", 2025}, {"TYP_FAKT", 2}});
        dokument("RACH 50% rabat", {{"NAZWA_SKR", "Rabaciarz"}, {"OPIS", "Rabat 50% dla klienta"}, {"KONTO", 5},
                                    {"UWAGI", "x' OR 1=1 --"}, {"ROK_VAT", 2025}});
        dokument("K_1", {{"NAZWA_SKR", "Müller GmbH"}, {"OPIS", "opis_z_podkreśleniem"}, {"KONTO", 451},
                         {"NIP", " - "}, {"KRAJ", "DE"}, {"OZN_VAT", "RO"}, {"WALUTA", "EUR"}, {"ROK_VAT", 2025}});
        dokument("[A]", {{"NAZWA_SKR", "Nawias"}, {"OPIS", "nawias ] i [ 500 zł"}, {"KONTO", 500}, {"ROK_VAT", 2025}});
        dokument("Ćma", {{"NAZWA_SKR", "  Ćma"}, {"OPIS", "Łódź"}, {"KONTO", 15}, {"ROK_VAT", 2025}});
        dokument("EW2", {{"KONTO", 401}, {"NR_EWID", 2}, {"ROK_VAT", 2025}});
        dokument("LUTY", {{"MIES_KS", 2}, {"DATA", Date()}, {"ZLY_DLUG", true}, {"N_ZDROW", true}, {"ROK_VAT", 2024},
                          {"KONTO", 0}});
    }

    static FiltrDziennika::Zaznaczniki zaznaczone(std::initializer_list<std::pair<int, rt::Value>> kryteria)
    {
        FiltrDziennika::Zaznaczniki z{};
        for (const auto& k : kryteria)
            z[static_cast<std::size_t>(k.first - 1)] = true;
        return z;
    }
    static FiltrDziennika::Wartosci wartosci(std::initializer_list<std::pair<int, rt::Value>> kryteria)
    {
        FiltrDziennika::Wartosci f = FiltrDziennika::wartosciPoczatkowe(2025, 1);
        for (const auto& k : kryteria)
            f[static_cast<std::size_t>(k.first - 1)] = k.second;
        return f;
    }
    static ksiegi::WarunekDziennika warunek(std::initializer_list<std::pair<int, rt::Value>> kryteria,
                                            int ewidencja = WSZYSTKIE)
    {
        return FiltrDziennika::zbuduj(zaznaczone(kryteria), wartosci(kryteria), ewidencja, 2025);
    }
};

struct Przypadek {
    const char* opis;
    std::vector<std::pair<int, rt::Value>> kryteria;
    int ewidencja;
    W oczekiwane;   // sorted
};

const W WSZYSTKIE_WIERSZE{"EW2", "FV/1/2025", "K_1", "LUTY", "RACH 50% rabat", "[A]", "fv/2/2025", "Ćma"};

TEST_F(FiltrDziennikaTest, KazdeKryteriumDajeTeSameWierszeNaObuZapleczach)
{
    dziennik();
    const std::vector<Przypadek> przypadki{
        {"bez kryteriów, wszystkie ewidencje", {}, WSZYSTKIE, WSZYSTKIE_WIERSZE},
        {"bez kryteriów, bez ewidencji", {}, 0,
         {"FV/1/2025", "K_1", "LUTY", "RACH 50% rabat", "[A]", "fv/2/2025", "Ćma"}},
        {"bez kryteriów, ewidencja 2", {}, 2, {"EW2"}},
        {"maska 5: tylko konto 5", {{6, "5"}}, WSZYSTKIE, {"RACH 50% rabat"}},
        {"maska 4?1: setki 4, jedności 1", {{6, "4?1"}}, WSZYSTKIE, {"EW2", "FV/1/2025", "K_1", "fv/2/2025"}},
        {"maska ??: konta poniżej 100", {{6, "??"}}, WSZYSTKIE, {"LUTY", "RACH 50% rabat", "Ćma"}},
        {"maska 12345: liczą się 123", {{6, "12345"}}, WSZYSTKIE, {}},
        {"maska pusta: konto 0", {{6, ""}}, WSZYSTKIE, {"LUTY"}},
        {"konto 0 nie ogranicza", {{5, 0}}, WSZYSTKIE, WSZYSTKIE_WIERSZE},
        {"konto 401", {{5, 401}}, WSZYSTKIE, {"EW2", "FV/1/2025"}},
        {"opis zawiera, bez względu na wielkość liter", {{8, "PaLiWa"}}, WSZYSTKIE, {"FV/1/2025", "fv/2/2025"}},
        {"opis zawiera polskie litery innej wielkości", {{8, "ĄĘ"}}, WSZYSTKIE, {"fv/2/2025"}},
        {"% w opisie znaczy siebie", {{8, "50%"}}, WSZYSTKIE, {"RACH 50% rabat"}},
        {"_ w opisie znaczy siebie", {{8, "_z_"}}, WSZYSTKIE, {"K_1"}},
        {"nawias ] w opisie", {{8, "] i ["}}, WSZYSTKIE, {"[A]"}},
        {"numer z nawiasami", {{14, "[a]"}}, WSZYSTKIE, {"[A]"}},
        {"numer zawiera, przycięty", {{14, "  fv/ "}}, WSZYSTKIE, {"FV/1/2025", "fv/2/2025"}},
        {"uwagi z tekstem SQL", {{9, "x' OR 1=1 --"}}, WSZYSTKIE, {"RACH 50% rabat"}},
        {"kontrahent z tekstem SQL", {{7, "x' OR 1=1 --"}}, WSZYSTKIE, {}},
        {"kontrahent równy bez względu na wielkość liter", {{7, "żółw sp. z o.o."}}, WSZYSTKIE,
         {"FV/1/2025", "fv/2/2025"}},
        {"kontrahent przycięty", {{7, "ćma "}}, WSZYSTKIE, {"Ćma"}},
        {"kontrahent nie jest szukany jako fragment", {{7, "Żółw"}}, WSZYSTKIE, {}},
        {"forma płatności", {{10, "PRZELEW"}}, WSZYSTKIE, {"FV/1/2025", "fv/2/2025"}},
        {"NIP bez kresek", {{18, "1234567890"}}, WSZYSTKIE, {"FV/1/2025"}},
        {"fragment NIP z kreską", {{18, "456-78"}}, WSZYSTKIE, {"FV/1/2025"}},
        {"NIP z samych kresek i spacji: dokumenty bez NIP", {{18, " - "}}, WSZYSTKIE,
         {"EW2", "K_1", "LUTY", "RACH 50% rabat", "[A]", "fv/2/2025", "Ćma"}},
        {"kraj równy, nie fragment", {{23, "p"}}, WSZYSTKIE, {}},
        {"kraj", {{23, "pl"}}, WSZYSTKIE, {"FV/1/2025", "fv/2/2025"}},
        {"oznaczenie dokumentu", {{17, "ro"}}, WSZYSTKIE, {"K_1"}},
        {"bez oznaczenia dokumentu", {{24, "RO"}}, WSZYSTKIE,
         {"EW2", "FV/1/2025", "LUTY", "RACH 50% rabat", "[A]", "fv/2/2025", "Ćma"}},
        {"waluta", {{26, "eur"}}, WSZYSTKIE, {"K_1"}},
        {"autor wpisu", {{20, "ADM"}}, WSZYSTKIE, {"FV/1/2025"}},
        {"miesiąc zaksięgowania", {{1, 2}}, WSZYSTKIE, {"LUTY"}},
        {"kolumna księgi", {{2, 13}}, WSZYSTKIE, {"FV/1/2025"}},
        {"rejestr VAT", {{3, 5}}, WSZYSTKIE, {"FV/1/2025"}},
        {"transakcja", {{13, 2}}, WSZYSTKIE, {"fv/2/2025"}},
        {"data od i do: bez pustej daty", {{11, Date(2025, 1, 1)}, {12, Date(2025, 1, 31)}}, WSZYSTKIE,
         {"EW2", "FV/1/2025", "K_1", "RACH 50% rabat", "[A]", "fv/2/2025", "Ćma"}},
        {"data do: pusta data jest najwcześniejsza", {{12, Date(2025, 1, 5)}}, WSZYSTKIE, {"LUTY"}},
        {"zły dług", {{15, true}}, WSZYSTKIE, {"LUTY"}},
        {"zwykły dokument", {{15, false}}, WSZYSTKIE,
         {"EW2", "FV/1/2025", "K_1", "RACH 50% rabat", "[A]", "fv/2/2025", "Ćma"}},
        {"rozrachunek: wybór 3 to rodzaj 2", {{16, 3}}, WSZYSTKIE, {"FV/1/2025"}},
        {"zdrowotne: nie podlega", {{19, true}}, WSZYSTKIE, {"LUTY"}},
        {"rok VAT jako tekst", {{25, "2024"}}, WSZYSTKIE, {"LUTY"}},
        {"oznaczenia specjalne: znane i nieznane", {{22, " GTU_01 ,NIEZNANE"}}, WSZYSTKIE, {"FV/1/2025"}},
        {"opis i maska bez ewidencji", {{8, "paliwa"}, {6, "4?1"}}, 0, {"FV/1/2025", "fv/2/2025"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        FiltrDziennika::Zaznaczniki z{};
        FiltrDziennika::Wartosci f = FiltrDziennika::wartosciPoczatkowe(2025, 1);
        for (const auto& [n, v] : p.kryteria) {
            z[static_cast<std::size_t>(n - 1)] = true;
            f[static_cast<std::size_t>(n - 1)] = v;
        }
        const ksiegi::WarunekDziennika w = FiltrDziennika::zbuduj(z, f, p.ewidencja, 2025);
        EXPECT_EQ(wierszeDbf(w), p.oczekiwane);
        EXPECT_EQ(wierszeSql(w), p.oczekiwane) << w.predykat().tekst;
    }
}

TEST_F(FiltrDziennikaTest, WartosciUzytkownikaSaTylkoWartosciami)
{
    dziennik();
    const long long przed = liczbaWierszy();
    const std::string zwykly = warunek({{7, "abc"}, {8, "abc"}, {14, "abc"}, {18, "abc"}, {23, "abc"}}).predykat().tekst;
    const std::vector<std::string> zle{"x' OR 1=1 --", "'; DELETE FROM DZIENNIK; --", "\") OR (1=1", "{1}", "50%"};
    for (const std::string& t : zle) {
        SCOPED_TRACE(t);
        const auto w = warunek({{7, t}, {8, t}, {14, t}, {18, t}, {23, t}});
        const ksiegi::PredykatSql p = w.predykat();
        // No typed character reaches the text: it is the text of any harmless value.
        EXPECT_EQ(p.tekst, zwykly);
        EXPECT_EQ(p.wartosci[1], rt::Value(rt::upper(t)));
        EXPECT_TRUE(wierszeSql(w).empty());
        EXPECT_TRUE(wierszeDbf(w).empty());
    }
    EXPECT_EQ(liczbaWierszy(), przed);
    EXPECT_TRUE(komunikaty->texts().empty()) << "the query engine reported an error";
}

TEST_F(FiltrDziennikaTest, PredykatZaczynaSieRokiemINumerujeOdPodanegoMiejsca)
{
    const ksiegi::PredykatSql bez = warunek({}).predykat();
    EXPECT_EQ(bez.tekst, "ROK={1}");
    EXPECT_EQ(bez.wartosci, (std::vector<rt::Value>{2025}));

    // The summaries put their own values first and ask for the predicate from {3} on.
    const ksiegi::PredykatSql p = warunek({{8, "50%"}}, 0).predykat(3);
    EXPECT_EQ(p.tekst, "ROK={3} AND [NR_EWID] = {4} AND UPPER(TRIM([OPIS])) LIKE {5} ESCAPE '!'");
    EXPECT_EQ(p.wartosci, (std::vector<rt::Value>{2025, 0, "%50!%%"}));

    EXPECT_EQ(ksiegi::WarunekDziennika::wzorzecZawiera("a_b%c!d[e]"), "%a!_b!%c!!d![e]%");
}

TEST_F(FiltrDziennikaTest, BezKryteriowFiltrObszaruJestZdjety)
{
    dziennik();
    auto t = tbl::openTable(*tbl::Dictionary::instance().find("DZIENNIK"), false, katalog / "2025");
    warunek({{1, 2}}).zastosuj(*t);
    warunek({}).zastosuj(*t);
    long long n = 0;
    for (t->goTop(); !t->eof(); t->skip(1))
        ++n;
    EXPECT_EQ(n, static_cast<long long>(WSZYSTKIE_WIERSZE.size()));
}

TEST_F(FiltrDziennikaTest, OkPrzejmujeObieTabliceBezZmianyWartosci)
{
    FiltrDziennika f;
    EXPECT_EQ(f.Filtr[10], rt::Value(Date(2025, 1, 1)));
    EXPECT_EQ(f.Filtr[11], rt::Value(Date(2025, 1, 31)));
    EXPECT_EQ(f.Filtr[24], rt::Value("2025"));
    EXPECT_EQ(f.Zaznacznik, FiltrDziennika::Zaznaczniki{});

    const auto z = zaznaczone({{6, "5"}, {14, " fv "}});
    const auto w = wartosci({{6, "5"}, {14, " fv "}});
    const auto& warunek = f.aktualizuj(z, w, WSZYSTKIE);
    EXPECT_EQ(warunek.warunki.size(), 4u);   // three mask clauses and the number
    EXPECT_EQ(f.Zaznacznik, z);
    EXPECT_EQ(f.Filtr[5], rt::Value("5"));    // kept as typed, prepared only inside the condition
    EXPECT_EQ(f.Filtr[13], rt::Value(" fv "));
    EXPECT_EQ(f.kryterium(), (W{"Format konta księgowego - 5", "Numer dokumentu - fv"}));
}

TEST_F(FiltrDziennikaTest, OpisFiltraWKolejnosciKryteriow)
{
    auto& zm = rt::Zmienne::instance();
    EXPECT_TRUE(FiltrDziennika::kryterium(FiltrDziennika::Zaznaczniki{}, wartosci({})).empty());

    cardkit::KontoKsiegowe konto;
    konto.rok = 2025;
    konto.konto = 401;
    konto.nazwa = "Paliwo  ";
    cardkit::PlanKont::zapisz(konto);
    const std::vector<std::pair<int, rt::Value>> k{{1, 3},  {2, 13},     {5, 401},          {11, Date(2025, 1, 1)},
                                                   {15, true}, {16, 2},  {19, false},       {22, " GTU_01 "},
                                                   {25, "2025"}, {18, "12-3"}};
    FiltrDziennika::Zaznaczniki z{};
    FiltrDziennika::Wartosci f = wartosci({});
    for (const auto& [n, v] : k) {
        z[static_cast<std::size_t>(n - 1)] = true;
        f[static_cast<std::size_t>(n - 1)] = v;
    }
    EXPECT_EQ(FiltrDziennika::kryterium(z, f),
              (W{"Miesiąc zaksięgowania - Marzec", "Kolumna PKPiR - 13", "Konto księgowe - 401 Paliwo",
                 "Data dokumentu od 01.01.2025",
                 "Dokumenty oznaczone jako \"zły dług\"", "Należność", "NIP - 12-3", "Zdrowotne - podlega",
                 "Oznaczenia dokumentu VAT - GTU_01", "Rok zaliczenia do VAT - 2025"}));

    // Settlement choices outside 1..3 and a book value that is not a number say nothing.
    FiltrDziennika::Zaznaczniki tylko{};
    tylko[1] = tylko[15] = true;
    f[1] = "13";
    f[15] = 4;
    EXPECT_TRUE(FiltrDziennika::kryterium(tylko, f).empty());

    // A lump-sum company: no rate for 0, the position's rate, 0 outside the list.
    zm.set("Ryczalt", true);
    FiltrDziennika::Zaznaczniki ksiega{};
    ksiega[1] = true;
    const auto stawka = [&](rt::Value v) {
        f[1] = v;
        return FiltrDziennika::kryterium(ksiega, f);
    };
    EXPECT_EQ(stawka(0), (W{"Nie podlega ryczałtowi"}));
    EXPECT_EQ(stawka(7), (W{"Stawka ryczałtu - 8.5 %"}));
    EXPECT_EQ(stawka(11), (W{"Stawka ryczałtu - 0 %"}));
}

TEST_F(FiltrDziennikaTest, NumeracjaKsiegiPrzeliczanaTylkoGdyDziennikJaTrzyma)
{
    rt::Zmienne::instance().set("TypNumeracji", 1);   // numbers go on from the months before
    dokument("STYCZEN", {{"KSIEGA", 10}, {"K_10", testy::D("100.00")}, {"BRUTTO", testy::D("100.00")}});
    dokument("MARZEC", {{"MIES_KS", 3}, {"DATA", Date(2025, 3, 3)}, {"KSIEGA", 10}, {"K_10", testy::D("50.00")},
                        {"BRUTTO", testy::D("50.00")}});
    const auto pkpir = [&](const std::string& numer) {
        auto t = tbl::openTable(*tbl::Dictionary::instance().find("DZIENNIK"), false, katalog / "2025");
        for (t->goTop(); !t->eof(); t->skip(1))
            if (t->getC("NUMER_DOK") == numer)
                return t->getN("PKPIR").toInt64();
        return -1LL;
    };

    EXPECT_FALSE(FiltrDziennika::przeliczNumeracjeKsiegi(WSZYSTKIE));   // PKPIR_NR not set
    EXPECT_EQ(pkpir("MARZEC"), 0);

    ustawienia->set("PKPIR_NR", true);
    rt::Zmienne::instance().set("Ryczalt", true);
    EXPECT_FALSE(FiltrDziennika::przeliczNumeracjeKsiegi(WSZYSTKIE));
    EXPECT_EQ(pkpir("MARZEC"), 0);

    rt::Zmienne::instance().set("Ryczalt", false);
    const int wybrany = tbl::WorkAreas::instance().selected();
    EXPECT_TRUE(FiltrDziennika::przeliczNumeracjeKsiegi(WSZYSTKIE));
    EXPECT_EQ(pkpir("STYCZEN"), 1);
    EXPECT_EQ(pkpir("MARZEC"), 2);
    EXPECT_EQ(tbl::WorkAreas::instance().selected(), wybrany);
}

} // namespace
