// The entry editor's import-review services, offscreen: the attachment identifier and the
// store's containment of typed numbers, attachments of the current record, the "Pomiń" and
// "Usuń" buttons, the UID setters, the KSeF number and type fields, the sale/cost reading
// of the booking and the health-contribution check boxes.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "support/DaneWpisow.h"

#include "corekit/OknoZZalacznikami.h"
#include "corekit/PrzyciskZIkona.h"
#include "corekit/PoleZaznaczenia.h"
#include "gui/Pilot.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

#include <fstream>

using ksiegi::EdycjaWpisu;
namespace fs = std::filesystem;

namespace {

class ImportWpisuTest : public testy::WpisTest {
protected:
    fs::path plik(const std::string& nazwa, const std::string& tresc = "%PDF-1.4\n")
    {
        const fs::path p = katalog.korzen() / "wejscie" / nazwa;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << tresc;
        return p;
    }

    // Every regular file under the data root, relative to it.
    std::vector<std::string> plikiKatalogu() const
    {
        std::vector<std::string> w;
        for (const auto& e : fs::recursive_directory_iterator(katalog.korzen()))
            if (e.is_regular_file())
                w.push_back(fs::relative(e.path(), katalog.korzen()).string());
        return w;
    }

    testy::KatalogDanych katalog;
};

TEST_F(ImportWpisuTest, IdentyfikatorZNumeruIUID)
{
    struct Przypadek {
        std::string numer, uid, oczekiwany;
    };
    for (const Przypadek& p : std::vector<Przypadek>{
             {"FV 1/2026", "a1b2", "FV 1/2026-a1b2"},
             {"  FV 1/2026  ", "  a1b2 ", "FV 1/2026-a1b2"},
             {"  FV 1/2026  ", "   ", "FV 1/2026"},
             {"FV 1/2026", "", "FV 1/2026"},
             {"", "a1b2", ""},
             {"    ", "a1b2", ""},
         })
        EXPECT_EQ(EdycjaWpisu::identyfikatorDokumentuFunkcja(p.numer, p.uid), p.oczekiwany)
            << "numer '" << p.numer << "', uid '" << p.uid << "'";

    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    e.ustawNumerDokumentu("FV 7/2026").ustawUid("uid-7");
    EXPECT_EQ(e.identyfikatorDokumentu(), "FV 7/2026-uid-7");
    EXPECT_EQ(e.identyfikatorDokumentu("FZ 3"), "FZ 3-uid-7");
    // An empty UID passed is used as given: the number alone.
    EXPECT_EQ(e.identyfikatorDokumentu("FZ 3", ""), "FZ 3");
    // The attachment store files the document under the same identifier.
    EXPECT_EQ(e.identyfikator(), "FV 7/2026-uid-7");
}

// Regression: a typed number such as "../../etc/x" must never lead the attachment store out
// of its folder, and the stored file must be found and deleted by the record's identifier.
TEST_F(ImportWpisuTest, ZalacznikZNumeremZeZnakamiSciezkiZostajeWMagazynie)
{
    const fs::path zrodlo = plik("skan.pdf");
    const fs::path magazyn = corekit::OknoZZalacznikami::nazwaKataloguFunkcja(0, "Dokument ksiegowy");
    for (const std::string numer : {"../../etc/x", "FV/1/2026", "..", "/abs/olutny", "a\\b"}) {
        SCOPED_TRACE(numer);
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        e.ustawNumerDokumentu(numer).ustawUid("u-1");
        ASSERT_TRUE(e.dodajPlik(zrodlo.string())) << ::testing::PrintToString(komunikaty->texts());
        const std::vector<std::string> pliki = e.pliki();
        ASSERT_EQ(pliki.size(), 1u);
        EXPECT_EQ(fs::path(pliki[0]).parent_path().lexically_normal(), magazyn.lexically_normal());
        EXPECT_TRUE(fs::exists(pliki[0]));

        // The same document in a table record: its attachments are seen and deleted.
        const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISY);
        tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
        ASSERT_TRUE(w.append());
        w.put("NUMER_DOK", numer);
        w.put("UID", std::string("u-1"));
        EXPECT_TRUE(EdycjaWpisu::istniejaZalaczniki());
        EXPECT_TRUE(EdycjaWpisu::usunZalaczniki());
        EXPECT_FALSE(EdycjaWpisu::istniejaZalaczniki());
        EXPECT_FALSE(fs::exists(pliki[0]));
        tbl::ZAMKNIJZBIOR(n);
    }
    // Nothing was written beside the store: no "etc" folder, no file named as a number part.
    for (const std::string& p : plikiKatalogu())
        for (const auto& czesc : fs::path(p))
            EXPECT_TRUE(czesc != "etc" && czesc != "x" && czesc != "abs" && czesc != "2026") << p;
    EXPECT_FALSE(fs::exists(katalog.korzen() / "etc"));
    EXPECT_FALSE(fs::exists(magazyn.parent_path().parent_path() / "etc"));
}

TEST_F(ImportWpisuTest, ZalacznikiRekorduBezNumeruNieIstnieja)
{
    const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISY);
    tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
    ASSERT_TRUE(w.append());
    w.put("UID", std::string("u-1"));
    EXPECT_FALSE(EdycjaWpisu::istniejaZalaczniki());
    tbl::ZAMKNIJZBIOR(n);
}

TEST_F(ImportWpisuTest, PrzyciskPominJedenRazZOstatniaAkcja)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    const int przyciskow = e.Przycisk.size();
    int pierwsza = 0, druga = 0;
    e.naPomin([&pierwsza] { ++pierwsza; });
    e.naPomin([&druga] { ++druga; });
    ASSERT_NE(e.oPomin, nullptr);
    EXPECT_EQ(e.Przycisk.size(), przyciskow + 1);
    auto* przycisk = dynamic_cast<corekit::PrzyciskZIkona*>(e.oPomin);
    ASSERT_NE(przycisk, nullptr);

    // "No": the editor stays open and nothing runs.
    komunikaty->answer(false);
    przycisk->activate();
    EXPECT_EQ(e.status(), 1);
    EXPECT_EQ(pierwsza + druga, 0);
    EXPECT_EQ(komunikaty->texts().back(), "Czy chcesz pominąć dokument?");

    // "Yes": the window is gone first, then the last action handed over runs once.
    bool oknoZamknietePrzedAkcja = false;
    e.naPomin([&] {
        ++druga;
        oknoZamknietePrzedAkcja = e.status() != 1;
    });
    EXPECT_EQ(e.Przycisk.size(), przyciskow + 1);
    komunikaty->answer(true);
    EXPECT_FALSE(e.pomin());
    EXPECT_EQ(pierwsza, 0);
    EXPECT_EQ(druga, 1);
    EXPECT_TRUE(oknoZamknietePrzedAkcja);
}

TEST_F(ImportWpisuTest, PrzyciskUsunPytaIZamykaBezZapisu)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    e.ustawNumerDokumentu("FV 1");
    int usuniete = 0;
    e.naUsun([&usuniete] { ++usuniete; });
    ASSERT_NE(e.oUsun, nullptr);
    EXPECT_EQ(e.oPomin, nullptr);
    komunikaty->answer(true);
    EXPECT_FALSE(e.usun());
    EXPECT_EQ(komunikaty->texts().back(), "Czy chcesz usunąć dokument?");
    EXPECT_EQ(usuniete, 1);
    EXPECT_EQ(e.status(), 0);
    // Nothing was saved.
    const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISY);
    EXPECT_EQ(tbl::WorkAreas::instance().find(n)->recCount(), 0u);
    tbl::ZAMKNIJZBIOR(n);
}

TEST_F(ImportWpisuTest, UIDUstawianyIUzupelniany)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    e.ustawUid("staged-1", 2);
    EXPECT_EQ(e.cUID, "staged-1");
    EXPECT_EQ(e.nUID_SYNC, 2);
    // Without the state: 0.
    e.ustawUid(" staged-2 ");
    EXPECT_EQ(e.cUID, " staged-2 ");
    EXPECT_EQ(e.nUID_SYNC, 0);

    // A UID is there: nothing changes.
    e.ustawUid("staged-3", 1);
    e.uzupelnijUIDJesliBrakuje();
    EXPECT_EQ(e.cUID, "staged-3");
    EXPECT_EQ(e.nUID_SYNC, 1);

    // Missing: a fresh one and state 0.
    e.ustawUid("", 1);
    e.uzupelnijUIDJesliBrakuje();
    EXPECT_EQ(e.cUID.size(), 36u);
    EXPECT_EQ(e.nUID_SYNC, 0);
}

TEST_F(ImportWpisuTest, NumerKSeFBlokujePolaICzysciTyp)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    ASSERT_NE(e.Pole.get(53), nullptr);
    ASSERT_NE(e.Pole.get(60), nullptr);

    // A chosen type and a number "equal" to the current (empty) one: nothing happens.
    e.ustawKsefTyp("BFK");
    ASSERT_EQ(e.typKsef(), "BFK");
    e.ustawKsefRef("   ");
    EXPECT_EQ(e.typKsef(), "BFK");
    EXPECT_EQ(e.numerKsef(), "");

    const std::string numer = "5260250274-20260115-ABCDEF012345-01";
    e.ustawKsefRef("  " + numer + " ", true);
    EXPECT_EQ(e.cKsefRef, numer);
    EXPECT_EQ(e.typKsef(), "");
    EXPECT_EQ(e.numerKsef(), numer);
    EXPECT_FALSE(e.Pole.get(53)->isEnabled());
    EXPECT_FALSE(e.Pole.get(60)->isEnabled());

    // The same number padded otherwise: no change at all.
    e.ustawKsefTyp("BFK");
    e.ustawKsefRef(numer + "   ");
    EXPECT_EQ(e.typKsef(), "BFK");

    // An empty number after a number: cleared, but the fields stay locked.
    e.ustawKsefRef("");
    EXPECT_EQ(e.cKsefRef, "");
    EXPECT_EQ(e.typKsef(), "");
    EXPECT_EQ(e.numerKsef(), "");
    EXPECT_FALSE(e.Pole.get(53)->isEnabled());
    EXPECT_FALSE(e.Pole.get(60)->isEnabled());

    e.ustawKsefData(rt::Date(2026, 1, 16)).ustawKsefDataFaktury(rt::Date(2026, 1, 15));
    EXPECT_EQ(e.dKsefData, rt::Date(2026, 1, 16));
    EXPECT_EQ(e.dKsefDataFaktury, rt::Date(2026, 1, 15));
}

TEST_F(ImportWpisuTest, KsiegowaneJakoSprzedazLubKoszt)
{
    struct Przypadek {
        bool ryczalt;
        int rejestr, kolumna;
        bool sprzedaz, koszt;
    };
    for (const Przypadek& p : std::vector<Przypadek>{
             {false, 1, 0, true, false},
             {false, 1, 13, true, false},     // the sales register wins over a cost column
             {false, 2, 0, false, true},
             {false, 5, 7, false, true},      // a purchase register wins over a revenue column
             {false, 0, 7, true, false},
             {false, 0, 8, true, false},
             {false, 0, 10, false, true},     // cost columns count without a VAT register
             {false, 0, 13, false, true},
             {false, 0, 16, false, true},
             {false, 0, 0, false, false},
             {true, 0, 3, true, false},
             {true, 0, 0, false, false},
             {true, 2, 0, false, true},
         }) {
        SCOPED_TRACE(::testing::Message() << "ryczalt " << p.ryczalt << ", rejestr " << p.rejestr << ", kolumna "
                                          << p.kolumna);
        rt::Zmienne::instance().set("Ryczalt", p.ryczalt);
        katalog.firma = firmaprogramu::wybierz({{"RYCZALT", p.ryczalt}});
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        ASSERT_EQ(e.lRyczalt, p.ryczalt);
        e.ustawRejestr(p.rejestr).ustawKolumnePKPiR(p.kolumna);
        ASSERT_EQ(e.ksiega(), p.kolumna);
        EXPECT_EQ(e.ksiegowaneJakoSprzedaz(), p.sprzedaz);
        EXPECT_EQ(e.ksiegowaneJakoKoszt(), p.koszt);
    }
}

// Regression: a document loaded with "Nie podlega zdrowotnemu" after one with an own amount
// left the ticked box disabled, so the user could not untick it.
TEST_F(ImportWpisuTest, ZdrowotneNiePodlegaPoWlasnejKwocie)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    auto zaznaczone = [&e](int n) { return dynamic_cast<corekit::PoleZaznaczenia*>(e.Pole.get(n))->pobierzDana().asLogical(); };

    ksiegi::DokumentKsiegowy d = e.dokument();
    d.nieZdrowotne = false;
    d.zdrowotne = rt::Decimal(50);
    e.pokazDokument(d);
    EXPECT_TRUE(zaznaczone(54));
    EXPECT_FALSE(e.Pole.get(52)->isEnabled());
    EXPECT_TRUE(e.Pole.get(55)->isEnabled());

    d.nieZdrowotne = true;
    e.pokazDokument(d);
    EXPECT_TRUE(zaznaczone(52));
    EXPECT_TRUE(e.Pole.get(52)->isEnabled());
    EXPECT_FALSE(zaznaczone(54));
    EXPECT_FALSE(e.Pole.get(54)->isEnabled());
    EXPECT_EQ(e.dokument().zdrowotne, rt::Decimal(0));
}

} // namespace
