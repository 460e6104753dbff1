// The document list base: the detail panel of the current row (captions, units, rates,
// the lump-sum layout), the column texts for the lump-sum rate, the tax-book column and
// the partner, own delete and edit, the row colours (mismatch, marking, grey text, the
// subclass's own block) and the panel kept centred on resize.
#include "ksiegi/journal/PlanDokumentu.h"

#include "corekit/Napis.h"
#include "corekit/PoleZlotowki.h"
#include "corekit/ProstaPrzegladarka.h"
#include "corekit/RamkaGrupujaca.h"
#include "ksiegi/entry/EdycjaWpisu.h"
#include "support/ListaDokumentow.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QTableView>

#include <set>

using ksiegi::PlanDokumentu;
using testy::D;
using testy::Dok;

namespace {

class PlanDokumentuTestowy : public PlanDokumentu {
public:
    bool otworz()
    {
        if (!init(nullptr, gui::Size(795, 500), "Dokumenty testowe"))
            return false;
        Przegladarka = new corekit::ProstaPrzegladarka(drawingArea(), this, gui::Pos(5, 5), gui::Size(), std::string("DZIENNIK"));
        Przegladarka->create();
        WorkSpace = Przegladarka->WorkSpace;
        Przegladarka->addColumn("NUMER_DOK", 20, "Numer");
        cTabela = "DZIENNIK";
        oOknoEdycji = [](const std::string& t, int ws, long rek, Plan* p) -> std::unique_ptr<corekit::OknoEdycji> {
            return std::make_unique<ksiegi::EdycjaZaksiegowanegoDokumentu>(t, ws, rek, p);
        };
        return true;
    }
    bool zaznaczony() const override
    {
        const tbl::WorkArea* a = tbl::WorkAreas::instance().find(WorkSpace);
        return a && zaznaczone.count(a->recNo()) > 0;
    }
    void stanNa(std::uint32_t rekord)
    {
        tbl::WorkAreas::instance().find(WorkSpace)->goTo(rekord);
        tbl::WorkAreas::instance().select(WorkSpace);
    }
    std::string tekst(int slot) const { return PoleZbiornika[slot]->pobierzDana().toDisplay(); }
    rt::Value dana(int slot) const { return PoleZbiornika[slot]->pobierzDana(); }
    std::set<std::uint32_t> zaznaczone;
};

class PlanDokumentuTest : public testy::ListaDokumentowTest {
protected:
    std::unique_ptr<PlanDokumentuTestowy> lista()
    {
        auto p = std::make_unique<PlanDokumentuTestowy>();
        EXPECT_TRUE(p->otworz());
        return p;
    }
};

TEST_F(PlanDokumentuTest, PanelPokazujeBiezacyWiersz)
{
    dopisz("DZIENNIK", Dok("u-1", "FS 7/2025", 7, 1, "1230", {{"NETTO22", "1000"}, {"VAT22", "230"}}, rt::Date(2025, 3, 10), 3,
                           {{"NIP", rt::Value(std::string("5260250274"))}, {"NIP_KOD", rt::Value(std::string("PL"))},
                            {"OPIS", rt::Value(std::string("Sprzedaż usług"))}, {"DATA_SPRZ", rt::Value(rt::Date(2025, 3, 9))},
                            {"DATA_OTRZ", rt::Value(rt::Date(2025, 3, 12))}, {"MIES_VAT", rt::Value(3)},
                            {"ROK_VAT", rt::Value(2025)}, {"OZN_VAT", rt::Value(std::string("FP"))}}));
    dopisz("DZIENNIK", Dok("u-2", "FZ 1/2025", 10, 5, "123", {{"NETTO22", "100"}, {"VAT22", "23"}}, rt::Date(2025, 3, 11), 3,
                           {{"DATA_SPRZ", rt::Value(rt::Date(2025, 3, 1))}, {"DATA_OTRZ", rt::Value(rt::Date(2025, 3, 14))},
                            {"BEZODL_P", rt::Value(D("30"))}, {"BEZKUP_P", rt::Value(D("25"))}}));
    auto p = lista();
    ASSERT_NE(p->Zbiornik, nullptr);
    EXPECT_EQ(p->Zbiornik->currentSize(), gui::Size(740, 130));
    EXPECT_EQ(p->Odleglosc, 140);   // 10 by default, and the panel
    for (gui::Kontrolka* k : p->PoleZbiornika) {
        if (k) {
            EXPECT_FALSE(k->isEnabled());
        }
    }

    p->stanNa(1);
    p->UaktualnijZbiornik();
    EXPECT_EQ(p->tekst(3), "FS 7/2025");
    EXPECT_EQ(p->dana(4), rt::Value(rt::Date(2025, 3, 10)));
    EXPECT_EQ(p->tekst(5), "Sprzedaż usług");
    EXPECT_EQ(p->Dodatek->caption(), "Data sprzedaży");
    EXPECT_EQ(p->dana(10), rt::Value(rt::Date(2025, 3, 9)));
    EXPECT_EQ(p->dana(7), rt::Value(D("1000")));
    EXPECT_EQ(p->dana(8), rt::Value(D("230")));
    EXPECT_EQ(p->dana(9), rt::Value(D("1230")));
    EXPECT_EQ(p->dana(11), rt::Value(rt::Date(2025, 3, 1)));
    EXPECT_EQ(p->dana(12), rt::Value(D("100")));
    EXPECT_EQ(p->tekst(15), "FP");
    EXPECT_FALSE(p->tekst(6).empty());

    // Any other register: the receipt date under its own caption; deduction 100 - BEZODL_P.
    p->stanNa(2);
    p->setInputFocus();
    EXPECT_EQ(p->tekst(3), "FZ 1/2025");
    EXPECT_EQ(p->Dodatek->caption(), "Data wpływu");
    EXPECT_EQ(p->dana(10), rt::Value(rt::Date(2025, 3, 14)));
    EXPECT_EQ(p->dana(12), rt::Value(D("70")));
    EXPECT_EQ(p->dana(14), rt::Value(D("75")));
    EXPECT_EQ(p->dana(9), rt::Value(D("123")));
}

TEST_F(PlanDokumentuTest, FirmaRyczaltowaBezZaliczeniaKUP)
{
    rt::Zmienne::instance().set("Ryczalt", true);
    auto p = lista();
    EXPECT_EQ(p->PoleZbiornika.get(14), nullptr);
    for (gui::Kontrolka* k : gui::Pilot::wszystkie(*p->Zbiornik)) {
        if (auto* n = dynamic_cast<corekit::Napis*>(k)) {
            EXPECT_NE(n->caption(), "Zaliczenie KUP");
        }
    }
    p->UaktualnijZbiornik();   // an empty list reads blank values
    EXPECT_EQ(p->tekst(3), "");
}

TEST_F(PlanDokumentuTest, StawkaRyczaltuIKolumnaKsiazki)
{
    // A lump-sum company back on the tax scale within the year: the return falls on 1 July.
    firmaZ({{"RYCZALT", true}, {"PNS2022", true}});
    dopisz("DZIENNIK", Dok("u-1", "R1", 3, 0, "100", {}, rt::Date(2025, 3, 10), 3));
    dopisz("DZIENNIK", Dok("u-2", "R2", 5, 0, "100", {}, rt::Date(2025, 3, 10), 3));
    dopisz("DZIENNIK", Dok("u-3", "R3", 3, 0, "100", {}, rt::Date(2025, 8, 10), 8));
    dopisz("DZIENNIK", Dok("u-4", "R4", 3, 0, "100", {}, rt::Date(2025, 3, 10), 3,
                           {{"NUMER_REJ", rt::Value(std::string("WX 12345"))}}));
    auto p = lista();
    const rt::Value stawki(rt::Array{rt::Value(D("17")), rt::Value(D("15")), rt::Value(D("8.5")), rt::Value(D("3"))});
    struct Przypadek {
        std::uint32_t rekord;
        const char* stawka;
        const char* kolumna;
    } przypadki[] = {
        {1, "8.5%", ""},   // lump sum before the return: the rate, no column
        {2, "", ""},       // code 5 has no rate
        {3, "", "3"},      // booked after the return: the tax-book column
        {4, "", ""},       // a vehicle row shows neither
    };
    for (const Przypadek& c : przypadki) {
        p->stanNa(c.rekord);
        EXPECT_EQ(p->stawkaRyczaltu(stawki), c.stawka) << c.rekord;
        EXPECT_EQ(p->kolumnaKsiazki(), c.kolumna) << c.rekord;
    }
    // A company keeping the tax book shows the column of every row with one.
    firmaZ({{"RYCZALT", false}, {"PNS2022", false}});
    p->stanNa(1);
    EXPECT_EQ(p->stawkaRyczaltu(stawki), "");
    EXPECT_EQ(p->kolumnaKsiazki(), "3");
}

TEST_F(PlanDokumentuTest, WspolnikPoPeselu)
{
    // The owner in WSPOLNIK; the company selection hands the owners on as oFirma:aWspolnik.
    firmaprogramu::zapiszWspolnikow({{{"PESEL", std::string("80010112345")},
                                      {"NAZWISKO", std::string("Kowalski")},
                                      {"IMIE", std::string("Jan")}}});
    firmaZ({});
    dopisz("DZIENNIK", Dok("u-1", "A", 10, 0, "1", {}, rt::Date(2025, 3, 10), 3, {{"PESEL", rt::Value(std::string("80010112345"))}}));
    dopisz("DZIENNIK", Dok("u-2", "B", 10, 0, "1", {}, rt::Date(2025, 3, 10), 3, {{"PESEL", rt::Value(std::string("99999999999"))}}));
    dopisz("DZIENNIK", Dok("u-3", "C", 10, 0, "1"));
    auto p = lista();
    const char* oczekiwane[] = {"Kowalski Jan", "99999999999", ""};
    for (std::uint32_t r = 1; r <= 3; ++r) {
        p->stanNa(r);
        EXPECT_EQ(p->wspolnik(), oczekiwane[r - 1]) << r;
    }
}

TEST_F(PlanDokumentuTest, KoloryWierszy)
{
    dopisz("DZIENNIK", Dok("u-1", "zgodny", 10, 0, "100", {{"K_10", "100"}}));
    dopisz("DZIENNIK", Dok("u-2", "niezgodny", 10, 0, "100", {{"K_10", "90"}}));
    dopisz("DZIENNIK", Dok("u-3", "FP", 10, 0, "100", {{"K_10", "100"}}, rt::Date(2025, 3, 10), 3,
                           {{"OZN_VAT", rt::Value(std::string("FP"))}}));
    auto p = lista();
    const int wlasny = PlanDokumentu::rgb(9, 9, 9);
    p->Przegladarka->colorBlock = [wlasny] { return rt::Value(rt::Array{rt::Value(), rt::Value(wlasny)}); };
    p->show();
    const rt::Value nic;
    const rt::Value niezgodnosc(PlanDokumentu::rgb(217, 83, 79));
    const rt::Value zaznaczenie(28801587);
    const rt::Value szary(8);
    EXPECT_EQ(PlanDokumentu::KolorZaznaczenia, 28801587);
    struct Przypadek {
        std::uint32_t rekord;
        bool zaznaczony;
        rt::Value pismo, tlo;
    } przypadki[] = {
        {1, false, nic, rt::Value(wlasny)},     // no rule: the subclass's own block
        {2, false, nic, niezgodnosc},
        {2, true, nic, zaznaczenie},            // marking wins over the mismatch
        {3, false, szary, nic},
        {3, true, szary, zaznaczenie},
    };
    for (const Przypadek& c : przypadki) {
        p->zaznaczone.clear();
        if (c.zaznaczony)
            p->zaznaczone.insert(c.rekord);
        p->stanNa(c.rekord);
        const rt::Value k = p->Przegladarka->colorBlock();
        ASSERT_TRUE(k.isArray()) << c.rekord;
        EXPECT_EQ(k.asArray().at(0), c.pismo) << c.rekord << " " << c.zaznaczony;
        EXPECT_EQ(k.asArray().at(1), c.tlo) << c.rekord << " " << c.zaznaczony;
    }
    p->stanNa(1);
    EXPECT_TRUE(p->colorBlock({}).isNil());
    // The browser draws the grey text and the mismatch background.
    p->zaznaczone.clear();
    p->Przegladarka->refreshAll();
    QAbstractItemModel* m = p->Przegladarka->widok()->model();
    EXPECT_EQ(m->data(m->index(2, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::darkGray));
    EXPECT_EQ(m->data(m->index(1, 0), Qt::BackgroundRole).value<QBrush>().color(), QColor(217, 83, 79));
}

TEST_F(PlanDokumentuTest, UsunIEdytujWlasnyRekord)
{
    dopisz("DZIENNIK", Dok("", "BEZ UID", 10, 0, "100"));
    dopisz("DZIENNIK", Dok("u-2", "B", 10, 0, "100"));
    auto p = lista();
    p->stanNa(1);
    // The list's own record is edited and deleted, with or without a UID.
    corekit::OknoEdycji* e = p->Edytuj("Edycja zaksięgowanego dokumentu");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Rekord, 1);
    e->destroy();
    komunikaty->answer(false);
    p->Usun();
    EXPECT_TRUE(jest("DZIENNIK", "BEZ UID"));
    EXPECT_EQ(komunikaty->recorded().back().text,
              "Czy jesteś pewien, że chcesz usunąć zaznaczony dokument BEZ UID z dnia 10.03.2025. Dane o tym dokumencie "
              "zostaną utracone bezpowrotnie?");
    p->stanNa(1);
    p->Usun(true);
    EXPECT_FALSE(jest("DZIENNIK", "BEZ UID"));
    EXPECT_TRUE(jest("DZIENNIK", "B"));
    EXPECT_EQ(komunikaty->recorded().size(), 1u);
}

TEST_F(PlanDokumentuTest, PanelWysrodkowanyPoZmianieRozmiaru)
{
    auto p = lista();
    p->show();
    for (int szerokosc : {795, 1200, 760}) {
        p->setSize(gui::Size(szerokosc, 600));
        gui::Pilot::obsluzZdarzenia();
        p->drawingAreaResize();
        const gui::Size s = p->drawingAreaCurrentSize();
        EXPECT_EQ(p->Zbiornik->currentPos().x, (s.w - 740) / 2) << szerokosc;
        EXPECT_EQ(p->Zbiornik->currentPos().y, s.h - p->Odleglosc + 5) << szerokosc;
    }
}

} // namespace
