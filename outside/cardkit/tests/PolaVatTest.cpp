// The book-entry choice fields of the card-file library: book column and lump-sum rate,
// VAT document marking, KSeF document type and the special VAT marks button with its
// record columns and check list.
#include "cardkit/PoleKsiegi.h"
#include "cardkit/PoleOznaczeniaDokumentuVAT.h"
#include "cardkit/PoleTypuDokumentuKSeF.h"
#include "cardkit/PrzyciskOznaczenSpecjalnychVAT.h"
#include "corekit/OknoModalne.h"
#include "corekit/PoleZaznaczenia.h"
#include "gui/Pilot.h"
#include "tables/Dbf.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

namespace {

using cardkit::PoleKsiegi;
using cardkit::PrzyciskOznaczenSpecjalnychVAT;

class PolaVatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        okno = std::make_unique<corekit::OknoModalne>(gui::Size(800, 640), "Wpis");
        okno->create();
    }
    gui::Kontrolka* obszar() const { return okno->drawingArea(); }
    std::unique_ptr<corekit::OknoModalne> okno;
};

// A temporary folder removed with the test.
struct Katalog {
    std::filesystem::path p;
    Katalog()
    {
        p = std::filesystem::temp_directory_path() / ("polavat_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(p);
    }
    ~Katalog() { std::filesystem::remove_all(p); }
};

TEST(PoleKsiegi, Captions)
{
    EXPECT_EQ(PoleKsiegi::napis(false), "Kolumna PKPiR");
    EXPECT_EQ(PoleKsiegi::napis(true), "Stawka ryczałtu");
}

TEST_F(PolaVatTest, CostColumnsAsATable)
{
    auto* kpir = new PoleKsiegi(obszar(), {140, 340}, {230, 20}, false);
    auto* ryczalt = new PoleKsiegi(obszar(), {140, 300}, {230, 20}, true);
    kpir->create();
    ryczalt->create();
    const std::pair<int, bool> przypadki[] = {{0, false}, {7, false}, {8, false}, {9, false}, {10, true}, {11, true},
                                             {12, true}, {13, true}, {14, true}, {16, true}, {17, false}};
    for (const auto& [kod, koszt] : przypadki) {
        kpir->ustawDana(kod);
        EXPECT_EQ(kpir->pobierzDana(), rt::Value(kod));
        EXPECT_EQ(kpir->koszt(), koszt) << kod;
        ryczalt->ustawDana(kod);
        EXPECT_FALSE(ryczalt->koszt()) << kod;
    }
    kpir->ustawDana(rt::Value());
    EXPECT_EQ(kpir->pobierzDana(), rt::Value(0));
    kpir->ustawDana(-3);
    EXPECT_EQ(kpir->pobierzDana(), rt::Value(0));
}

TEST_F(PolaVatTest, ColumnsOfferedPerYear)
{
    auto* kpir = new PoleKsiegi(obszar(), {140, 340}, {230, 20}, false);
    kpir->create();
    struct Rok {
        int rok;
        int typ;
        std::vector<int> kolumny;
    };
    const Rok lata[] = {{2002, 1, {0, 7, 8, 10, 11, 12, 13, 14, 16}},
                        {2003, 2, {0, 7, 8, 10, 11, 13, 14, 16}},
                        {2016, 3, {0, 7, 8, 10, 11, 13, 14, 16}},
                        {2026, 4, {0, 7, 8, 10, 11, 13, 14, 16}}};
    for (const Rok& r : lata) {
        kpir->uaktualnijDostepneWartosci(r.rok);
        EXPECT_EQ(kpir->typKsiazki(), r.typ) << r.rok;
        EXPECT_EQ(kpir->oferowane(), r.kolumny) << r.rok;
    }
    // A representation-column entry of 2002 opened in a later layout keeps its column.
    kpir->uaktualnijDostepneWartosci(2002);
    kpir->ustawDana(12);
    kpir->uaktualnijDostepneWartosci(2020);
    EXPECT_EQ(kpir->pobierzDana(), rt::Value(12));

    auto* ryczalt = new PoleKsiegi(obszar(), {140, 300}, {230, 20}, true);
    ryczalt->create();
    EXPECT_EQ(ryczalt->typKsiazki(), 0);
    ryczalt->uaktualnijDostepneWartosci(2020);   // 20, 12.5, 10, 8.5, 5.5, 3
    EXPECT_EQ(ryczalt->oferowane(), (std::vector<int>{0, 1, 4, 6, 7, 8, 9}));
    ryczalt->uaktualnijDostepneWartosci(2021);   // 17, 15 and 2 came
    EXPECT_EQ(ryczalt->oferowane(), (std::vector<int>{0, 1, 2, 4, 6, 7, 8, 9, 10}));
    ryczalt->uaktualnijDostepneWartosci(2025);
    EXPECT_EQ(ryczalt->oferowane(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ryczalt->ustawDana(7);
    EXPECT_EQ(ryczalt->tekst(), "Stawka 8,5%");
    ryczalt->uaktualnijDostepneWartosci(2020);
    EXPECT_EQ(ryczalt->tekst(), "Stawka 8,5%");
    ryczalt->ustawDana(1);
    EXPECT_EQ(ryczalt->tekst(), "Stawka 20%");   // position 1 held 20% before 2021
}

TEST_F(PolaVatTest, BookColumnHookOnUserChangeOnly)
{
    auto* kpir = new PoleKsiegi(obszar(), {140, 340}, {230, 20}, false);
    int zmiany = 0;
    kpir->itemSelected = [&] { ++zmiany; };
    kpir->create();
    kpir->ustawDana(10);
    kpir->uaktualnijDostepneWartosci(2024);
    EXPECT_EQ(zmiany, 0);
    gui::Pilot::wpisz(*kpir, 14);
    EXPECT_EQ(zmiany, 1);
    EXPECT_TRUE(kpir->koszt());
}

TEST_F(PolaVatTest, DocumentMarkingOfferAndRoundTrip)
{
    auto* ozn = new cardkit::PoleOznaczeniaDokumentuVAT(obszar(), {455, 520}, {150, 20});
    ozn->create("Wybierz typ dokumentu");
    ozn->disable();
    EXPECT_EQ(ozn->pobierzDana(), rt::Value(""));

    using V = std::vector<std::string>;
    ozn->ustawRodzajRejestru(1);
    EXPECT_EQ(ozn->oferowane(), (V{"", "RO", "WEW", "FP"}));
    ozn->ustawRodzajRejestru(5);
    EXPECT_EQ(ozn->oferowane(), (V{"", "WEW", "MK", "VAT_RR", "VAT_MARZA"}));
    ozn->ustawRodzajRejestru(0);
    EXPECT_EQ(ozn->oferowane().size(), 7u);

    // The record pads the code; an unknown code from an import is kept as it is.
    ozn->ustawDana("FP        ");
    EXPECT_EQ(ozn->pobierzDana(), rt::Value("FP"));
    ozn->ustawDana("FR");
    EXPECT_EQ(ozn->pobierzDana(), rt::Value("FR"));
    ozn->ustawDana(rt::Value());
    EXPECT_EQ(ozn->pobierzDana(), rt::Value(""));

    // Sales to purchase drops a sales-only marking; one offered on both sides stays.
    ozn->ustawRodzajRejestru(1);
    ozn->ustawDana("RO");
    ozn->ustawRodzajRejestru(2);
    EXPECT_EQ(ozn->pobierzDana(), rt::Value(""));
    ozn->ustawDana("WEW");
    ozn->ustawRodzajRejestru(1);
    EXPECT_EQ(ozn->pobierzDana(), rt::Value("WEW"));
}

TEST_F(PolaVatTest, KsefTypeRoundTripAndHook)
{
    auto* ksef = new cardkit::PoleTypuDokumentuKSeF(obszar(), {10, 460}, {120, 20});
    int zmiany = 0;
    ksef->itemSelected = [&] { ++zmiany; };
    ksef->create();
    EXPECT_EQ(ksef->oferowane(), (std::vector<std::string>{"", "OFF", "BFK", "DI"}));
    for (const char* t : {"OFF", "BFK", "DI", ""}) {
        ksef->ustawDana(std::string(t) + "  ");
        EXPECT_EQ(ksef->pobierzDana(), rt::Value(t));
    }
    ksef->ustawDana("ABC");   // unknown, kept
    EXPECT_EQ(ksef->pobierzDana(), rt::Value("ABC"));
    EXPECT_EQ(zmiany, 0);
    gui::Pilot::wpisz(*ksef, "DI");
    EXPECT_EQ(zmiany, 1);
    EXPECT_EQ(ksef->pobierzDana(), rt::Value("DI"));
}

TEST_F(PolaVatTest, MarksFillOrderAsTheEditorUsesIt)
{
    auto* p = new PrzyciskOznaczenSpecjalnychVAT(obszar(), {605, 520}, {155, 20});
    int zmiany = 0;
    p->bZmiana = [&] { ++zmiany; };
    p->create();
    EXPECT_EQ(p->napis(), "Brak oznaczeń");

    p->ustawDana("GTU_05", true);
    p->wyczysc();                                   // a refill starts empty
    p->ustawZKonta({"GTU_12", "NIEZNANY", "SW"});   // the account's marks; unknown ignored
    p->ustawDana("GTU_01", true);                   // marks given from outside
    p->ustawDana("TP", true);                       // related contractor
    EXPECT_EQ(p->oznaczenia(), (std::set<std::string>{"GTU_01", "GTU_12", "SW", "TP"}));
    EXPECT_EQ(p->pobierzDana(), rt::Value(rt::Array{"GTU_01", "GTU_12", "SW", "TP"}));
    EXPECT_EQ(p->napis(), "GTU_01, GTU_12, SW, TP");
    EXPECT_TRUE(p->pobierzDana("TP"));
    EXPECT_FALSE(p->pobierzDana("GTU_05"));
    p->ustawDana("SW", false);
    EXPECT_FALSE(p->pobierzDana("SW"));
    p->ustawDana("XX", true);
    EXPECT_FALSE(p->pobierzDana("XX"));
    EXPECT_EQ(zmiany, 0);

    // The whole set as a value, as wprowadz enters it for the user: one bZmiana.
    gui::Pilot::wpisz(*p, rt::Value(rt::Array{"ZLY_DLUG"}));
    EXPECT_EQ(zmiany, 1);
    EXPECT_EQ(p->oznaczenia(), (std::set<std::string>{"ZLY_DLUG"}));
    // The program's own field names never reach the caption; JPK codes stay codes.
    p->ustawDana("KAS_VAT", true);
    p->ustawDana("TP", true);
    EXPECT_EQ(p->napis(), "TP, Zły dług, Metoda kasowa");
    EXPECT_EQ(p->caption(), "TP, Zły dług, Metoda kasowa");
}

TEST_F(PolaVatTest, MarksOfferedFollowRegisterAndColumn)
{
    auto* p = new PrzyciskOznaczenSpecjalnychVAT(obszar(), {605, 520}, {155, 20});
    p->create();
    using V = std::vector<std::string>;
    p->ustawRodzajRejestru(1);
    EXPECT_EQ(p->oferowane(), PrzyciskOznaczenSpecjalnychVAT::znaneTagiPola());
    p->ustawRodzajRejestru(5);
    EXPECT_EQ(p->oferowane(), (V{"TP", "ZLY_DLUG", "KAS_VAT"}));
    p->ustawRodzajRejestru(0);
    p->ustawKsiege(0);
    EXPECT_EQ(p->oferowane(), V{});
    p->ustawKsiege(14);
    EXPECT_EQ(p->oferowane(), (V{"TP", "ZLY_DLUG"}));
    // A mark set though not offered is listed, so it can be seen and unticked.
    p->ustawDana("GTU_07", true);
    EXPECT_EQ(p->oferowane(), (V{"GTU_07", "TP", "ZLY_DLUG"}));
}

TEST_F(PolaVatTest, MarksRecordColumnsReadWriteCompare)
{
    // The known codes are the record's logical columns: valid, distinct DBF field names.
    const auto& kody = PrzyciskOznaczenSpecjalnychVAT::znaneTagiPola();
    EXPECT_EQ(std::set<std::string>(kody.begin(), kody.end()).size(), kody.size());
    for (const std::string& k : kody)
        EXPECT_LE(k.size(), 10u) << k;

    Katalog katalog;
    const auto plik = katalog.p / "WPISY.dbf";
    ASSERT_TRUE(tbl::DbfFile::create(plik,
                                     {{"NUMER_DOK", tbl::FieldType::Character, 10, 0},
                                      {"GTU_01", tbl::FieldType::Logical, 1, 0},
                                      {"TP", tbl::FieldType::Logical, 1, 0},
                                      {"ZLY_DLUG", tbl::FieldType::Logical, 1, 0},
                                      {"KAS_VAT", tbl::FieldType::Logical, 1, 0}},
                                     {{{"NUMER_DOK", "FV/1"}, {"GTU_01", true}, {"TP", true}}}));
    auto rekord = tbl::openDbf(plik);
    rekord->goTop();

    auto* p = new PrzyciskOznaczenSpecjalnychVAT(obszar(), {605, 520}, {155, 20});
    p->create();
    p->ustawDana("SW", true);   // left from a previous document: wczytaj replaces
    p->wczytaj(*rekord);
    EXPECT_EQ(p->oznaczenia(), (std::set<std::string>{"GTU_01", "TP"}));
    EXPECT_FALSE(p->saZmiany(*rekord));

    p->ustawDana("TP", false);
    EXPECT_TRUE(p->saZmiany(*rekord));
    p->ustawDana("TP", true);
    EXPECT_FALSE(p->saZmiany(*rekord));
    p->ustawDana("KAS_VAT", true);
    EXPECT_TRUE(p->saZmiany(*rekord));

    // A mark without a column in this table is outside the comparison and the write.
    p->ustawDana("KAS_VAT", false);
    p->ustawDana("GTU_13", true);
    EXPECT_FALSE(p->saZmiany(*rekord));

    p->ustawOznaczenia({"ZLY_DLUG", "TP"});
    ASSERT_TRUE(rekord->recLock());
    p->zapisz(*rekord);
    rekord->flush();
    rekord->recUnlock();
    EXPECT_FALSE(p->saZmiany(*rekord));

    auto ponownie = tbl::openDbf(plik);
    ponownie->goTop();
    EXPECT_FALSE(ponownie->getL("GTU_01"));
    EXPECT_TRUE(ponownie->getL("TP"));
    EXPECT_TRUE(ponownie->getL("ZLY_DLUG"));
    EXPECT_FALSE(ponownie->getL("KAS_VAT"));
    EXPECT_EQ(ponownie->getC("NUMER_DOK").substr(0, 4), "FV/1");
}

TEST_F(PolaVatTest, CheckListChangesMarksOnOkOnly)
{
    auto* p = new PrzyciskOznaczenSpecjalnychVAT(obszar(), {605, 520}, {155, 20});
    int zmiany = 0;
    rt::Value poprzednie;
    p->bZmiana = [&](const rt::Value& przed, const rt::Value&) {
        ++zmiany;
        poprzednie = przed;
    };
    p->create();
    p->ustawRodzajRejestru(1);
    p->ustawDana("GTU_01", true);

    auto zaznacz = [](gui::OknoBazowe& o, const std::string& kod, bool stan) {
        auto* z = gui::Pilot::znajdz<corekit::PoleZaznaczenia>(
            o, [&](corekit::PoleZaznaczenia& k) { return k.caption().rfind(kod + " ", 0) == 0; });
        ASSERT_NE(z, nullptr) << kod;
        gui::Pilot::wpisz(*z, stan);
    };

    // Cancel: nothing changes.
    gui::Pilot::gdyModalne([&](gui::OknoBazowe& o) {
        zaznacz(o, "GTU_06", true);
        gui::Pilot::nacisnij(o, "Anuluj");
    });
    p->nacisnij();
    EXPECT_EQ(zmiany, 0);
    EXPECT_EQ(p->oznaczenia(), (std::set<std::string>{"GTU_01"}));

    // OK without a change: no hook.
    gui::Pilot::gdyModalne([&](gui::OknoBazowe& o) { gui::Pilot::nacisnij(o, "OK"); });
    p->nacisnij();
    EXPECT_EQ(zmiany, 0);

    // OK with a change: one hook with the previous marks.
    gui::Pilot::gdyModalne([&](gui::OknoBazowe& o) {
        zaznacz(o, "GTU_01", false);
        zaznacz(o, "EE", true);
        gui::Pilot::nacisnij(o, "OK");
    });
    p->nacisnij();
    EXPECT_EQ(zmiany, 1);
    EXPECT_EQ(poprzednie, rt::Value(rt::Array{"GTU_01"}));
    EXPECT_EQ(p->oznaczenia(), (std::set<std::string>{"EE"}));
    EXPECT_EQ(p->caption(), "EE");
}

} // namespace
