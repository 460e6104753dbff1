// Un-posting back to WPISY field for field, one document with its confirmation and
// several without; the comparison with the account's current settings; the closed-period
// question that no caller can skip; a query area of another caller; a held section.
#include "ksiegi/journal/Odksiegowanie.h"
#include "ksiegi/journal/Storno.h"
#include "support/stornoDziennik.h"

#include "basekit/FunkcjeKsiegowe.h"
#include "cardkit/PlanKont.h"
#include "tables/Xql.h"

#include <gtest/gtest.h>

using ksiegi::Odksiegowanie;
using rt::Date;
using rt::Value;
using testy::D;
using testy::PolaWiersza;

namespace {

PolaWiersza dokumentNaKoncie(const std::string& numer, int konto)
{
    return {
        {"UID", "uid-" + numer}, {"ROK", 2025}, {"MIES_KS", 3}, {"DZIEN", 12}, {"DATA", Date(2025, 3, 10)},
        {"NUMER_DOK", numer}, {"NAZWA_SKR", std::string("AUTOSERWIS")}, {"OPIS", std::string("Paliwo")},
        {"KONTO", konto}, {"KSIEGA", 14}, {"REJESTR", 2}, {"BRUTTO", D("246.00")}, {"NETTO22", D("200.00")},
        {"VAT22", D("46.00")}, {"K_14", D("200.00")}, {"NUMER_REJ", std::string("WA 12345")}, {"NAJEM_TYP", 0},
        {"NOTATKI", std::string("Tankowanie przed wyjazdem")}, {"ZDUPLDOK", true}, {"GTU_07", true},
    };
}

std::string potwierdzenie(const std::string& numer)
{
    return "Dokument " + numer + " dla AUTOSERWIS zostanie umieszczony w oknie wprowadzania dokumentów. Czy jesteś "
           "pewien, że chcesz odksięgować wybrany dokument?";
}

const std::string pytanieKonta = "Ustawienie konta księgowego zostało zmienione od czasu kiedy wprowadzony został "
                                 "ten dokument.\rCzy chcesz zastosować nowe ustawienia konta księgowego dla "
                                 "odksięgowanego dokumentu?";

class OdksiegowanieTest : public testy::DaneDziennikaStorna {
protected:
    void konto(int numer, int ksiega, const std::string& numerRej, int najemTyp)
    {
        cardkit::KontoKsiegowe k;
        k.rok = 2025;
        k.konto = numer;
        k.nazwa = "Koszty pojazdu";
        k.ksiega = ksiega;
        k.rejestr = 2;
        k.numerRej = numerRej;
        k.najemTyp = najemTyp;
        cardkit::PlanKont::zapisz(k);
    }
};

TEST_F(OdksiegowanieTest, JedenDokumentWracaDoWpisowPolePoPolu)
{
    konto(403, 14, "WA 12345", 0);
    const int obszar = otworzDziennik(dokument(dokumentNaKoncie("FV 7/2025", 403)));
    const PolaWiersza przed = wiersze("DZIENNIK").at(0);
    komunikaty->answer(false);
    EXPECT_FALSE(Odksiegowanie::odKsieguj(obszar));
    EXPECT_EQ(wiersze("DZIENNIK").size(), 1u);
    EXPECT_TRUE(wiersze("WPISY").empty());

    const auto stempel = basekit::FunkcjeKsiegowe::dataOstatniejModyfikacji();
    komunikaty->answer(true);
    EXPECT_TRUE(Odksiegowanie::odKsieguj(obszar));
    EXPECT_EQ(komunikaty->texts(), (std::vector<std::string>{potwierdzenie("FV 7/2025"), potwierdzenie("FV 7/2025")}));
    EXPECT_TRUE(wiersze("DZIENNIK").empty());
    const auto wpisy = wiersze("WPISY");
    ASSERT_EQ(wpisy.size(), 1u);
    EXPECT_EQ(testy::rozne(wpisy[0], przed), std::vector<std::string>{});
    EXPECT_GT(basekit::FunkcjeKsiegowe::dataOstatniejModyfikacji(), stempel);
    // Nothing left on the row: a second call moves nothing and asks nothing.
    komunikaty->clear();
    EXPECT_FALSE(Odksiegowanie::odKsieguj(obszar));
    EXPECT_TRUE(komunikaty->texts().empty());
}

TEST_F(OdksiegowanieTest, KilkaDokumentowBezPytaniaOKazdy)
{
    std::vector<PolaWiersza> przed;
    for (const char* numer : {"FV 1/2025", "FV 2/2025", "FV 3/2025"})
        dokument(dokumentNaKoncie(numer, 0));
    przed = wiersze("DZIENNIK");
    const int obszar = otworzDziennik(1);
    tbl::WorkArea& a = *tbl::WorkAreas::instance().find(obszar);
    // As the journal walks its marked rows: each one current in turn.
    for (std::uint32_t r = 1; r <= 3; ++r) {
        a.goTo(r);
        EXPECT_TRUE(Odksiegowanie::odKsieguj(obszar, true)) << r;
    }
    EXPECT_TRUE(komunikaty->texts().empty());
    EXPECT_TRUE(wiersze("DZIENNIK").empty());
    const auto wpisy = wiersze("WPISY");
    ASSERT_EQ(wpisy.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(testy::rozne(wpisy[i], przed[i]), std::vector<std::string>{}) << i;
}

TEST_F(OdksiegowanieTest, PorownanieZBiezacymiUstawieniamiKonta)
{
    struct Przypadek {
        const char* opis;
        bool jestKonto;
        int ksiega;
        std::string numerRej;
        int najemTyp;
        std::optional<bool> odpowiedz;   // the account question asked, and its answer
        int ksiegaWpisu;
        std::string numerRejWpisu;
        int najemTypWpisu;
    };
    const Przypadek przypadki[] = {
        {"konto bez zmian", true, 14, "WA 12345", 0, std::nullopt, 14, "WA 12345", 0},
        {"numer rejestracyjny różni się tylko odstępami", true, 14, " WA 12345 ", 0, std::nullopt, 14, "WA 12345", 0},
        {"zmieniony typ najmu, tak", true, 14, "WA 12345", 2, true, 14, "WA 12345", 2},
        {"zmieniona kolumna i pojazd, tak", true, 13, "KR 999", 0, true, 13, "KR 999", 0},
        {"zmieniona kolumna, nie", true, 13, "KR 999", 0, false, 14, "WA 12345", 0},
        {"konta nie ma w planie roku", false, 0, "", 0, std::nullopt, 14, "WA 12345", 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TearDown();
        SetUp();
        if (p.jestKonto)
            konto(403, p.ksiega, p.numerRej, p.najemTyp);
        const int obszar = otworzDziennik(dokument(dokumentNaKoncie("FV 9/2025", 403)));
        std::vector<std::string> oczekiwane;
        if (p.odpowiedz) {
            komunikaty->answer(*p.odpowiedz);
            oczekiwane.push_back(pytanieKonta);
        }
        EXPECT_TRUE(Odksiegowanie::odKsieguj(obszar, true));
        EXPECT_EQ(komunikaty->texts(), oczekiwane);
        const auto wpisy = wiersze("WPISY");
        ASSERT_EQ(wpisy.size(), 1u);
        EXPECT_EQ(wpisy[0].at("KSIEGA"), Value(p.ksiegaWpisu));
        EXPECT_EQ(wpisy[0].at("NUMER_REJ"), Value(p.numerRejWpisu));
        EXPECT_EQ(wpisy[0].at("NAJEM_TYP"), Value(p.najemTypWpisu));
    }
}

TEST_F(OdksiegowanieTest, OkresZamknietyPytaTakzeBezPotwierdzenia)
{
    ustawienia->set("ZAMK_DATA", Date(2025, 3, 31));
    const int obszar = otworzDziennik(dokument(dokumentNaKoncie("FV 4/2025", 0)));
    komunikaty->answer(false);
    EXPECT_FALSE(Odksiegowanie::odKsieguj(obszar, true));
    EXPECT_EQ(komunikaty->texts(),
              std::vector<std::string>{"Dokument dotyczy okresu zamkniętego. Czy chcesz kontynuować?"});
    EXPECT_EQ(wiersze("DZIENNIK").size(), 1u);
    komunikaty->answer(true);
    EXPECT_TRUE(Odksiegowanie::odKsieguj(obszar, true));
    EXPECT_EQ(wiersze("WPISY").size(), 1u);
}

TEST_F(OdksiegowanieTest, ObszarZapytaniaInnegoWolajacegoISekcjaTrzymanaGdzieIndziej)
{
    dokument(dokumentNaKoncie("FV 5/2025", 0));
    dokument(dokumentNaKoncie("FV 6/2025", 0));
    // The journal window's cursor stands on the first row; the caller's query on the second.
    const int obszar = otworzDziennik(1);
    {
        tbl::XqlQuery q("FROM DZIENNIK WHERE ROK={1} AND UID={2}", {Value(2025), Value("uid-FV 6/2025")});
        ASSERT_TRUE(q.found());
        {
            testy::ObcaSekcja obca(ksiegi::Storno::SekcjaKsiegowania);
            ASSERT_TRUE(obca.zablokowana());
            EXPECT_FALSE(Odksiegowanie::odKsieguj(q.area()->number(), true));
            EXPECT_EQ(wiersze("DZIENNIK").size(), 2u);
            ASSERT_EQ(komunikaty->recorded().size(), 1u);
            EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::Niepowodzenie);
        }
        EXPECT_TRUE(Odksiegowanie::odKsieguj(q.area()->number(), true));
    }
    const auto dziennik = wiersze("DZIENNIK");
    ASSERT_EQ(dziennik.size(), 1u);
    EXPECT_EQ(dziennik[0].at("NUMER_DOK"), Value("FV 5/2025"));
    const auto wpisy = wiersze("WPISY");
    ASSERT_EQ(wpisy.size(), 1u);
    EXPECT_EQ(wpisy[0].at("NUMER_DOK"), Value("FV 6/2025"));
    EXPECT_EQ(tbl::WorkAreas::instance().find(obszar)->recNo(), 1u);
}

} // namespace
