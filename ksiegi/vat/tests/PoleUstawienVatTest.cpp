// The VAT dates panel: one date setting the others, the side-aware readers and the record
// round trip of its own fields.
#include "ksiegi/vat/PoleUstawienVat.h"

#include "corekit/OknoModalne.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZlotowki.h"
#include "gui/Pilot.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <unistd.h>

using ksiegi::PoleUstawienVat;
using rt::Date;

namespace {

class PoleUstawienVatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> licznik{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("ustawieniavat-" + std::to_string(::getpid()) + "-" + std::to_string(licznik++));
        std::filesystem::create_directories(folder_);
        tbl::Dictionary::instance().setDataRoot(folder_);
        tbl::Dictionary::instance().setYear(2025);
        rt::Zmienne::instance().set("RokKsiegowy", 2025);
        gui::Pilot::aplikacja();
        rt::setMessageFace(std::make_shared<rt::ScriptedMessages>());
        okno_ = std::make_unique<corekit::OknoModalne>(gui::Size(420, 300), "Ustawienia VAT");
        okno_->create();
        p = new PoleUstawienVat(okno_->drawingArea(), {5, 100}, {390, 112});
        p->bMiesiacKsiegowy = [] { return 3; };
        p->bRodzajRejestru = [this] { return rejestr; };
        p->bZlyDlug = [this] { return zlyDlug; };
        p->create();
    }
    void TearDown() override
    {
        okno_.reset();
        tbl::WorkAreas::instance().closeAll();
        rt::setMessageFace(nullptr);
        rt::Zmienne::instance().clear();
        std::error_code e;
        std::filesystem::remove_all(folder_, e);
    }
    tbl::WorkArea& rekord()
    {
        const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISYT);
        EXPECT_GT(n, 0);
        tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
        EXPECT_TRUE(w.append());
        return w;
    }

    std::filesystem::path folder_;
    std::unique_ptr<corekit::OknoModalne> okno_;
    PoleUstawienVat* p = nullptr;
    int rejestr = 2;
    bool zlyDlug = false;
};

TEST_F(PoleUstawienVatTest, NowyPanelIDataUstawiaPiecPol)
{
    EXPECT_EQ(p->pobierzDateZaliczeniaDoVatSprzedazy(), Date(2025, 3, 1));
    EXPECT_EQ(p->pobierzMiesiacOtrzymania(), 3);
    EXPECT_EQ(p->oOdliczenieVAT->liczba(), rt::Decimal(100));
    EXPECT_EQ(p->oUwzgledniajWSprzedazyOgolem, nullptr) << "no exempt sales, no check box";

    p->ustawDana(Date(2025, 4, 15));
    EXPECT_EQ(p->pobierzDateSprzedazy(), Date(2025, 4, 15));
    EXPECT_EQ(p->pobierzDateObowiazkuPodatkowego(), Date(2025, 4, 15));
    EXPECT_EQ(p->pobierzDateOtrzymania(), Date(2025, 4, 15));
    EXPECT_EQ(p->pobierzDateZaliczeniaDoVatSprzedazy(), Date(2025, 4, 15)) << "a month field keeps the whole date";
    EXPECT_EQ(p->pobierzDateZaliczeniaDoVatZakupow(), Date(2025, 4, 15));
    p->ustawDana(rt::Value(std::string("2025-05-01")));
    p->ustawDana(rt::Value(5));
    EXPECT_EQ(p->pobierzDateSprzedazy(), Date(2025, 4, 15)) << "anything but a date is ignored";
}

TEST_F(PoleUstawienVatTest, CzytnikiWedlugStron)
{
    p->UstawDateOtrzymania(Date(2025, 2, 20));
    p->UstawDateSprzedazy(Date(2025, 2, 10));
    p->UstawDateZaliczeniaDoVatSprzedazy(Date(2025, 1, 1));
    p->UstawDateZaliczeniaDoVatZakupow(Date(2024, 12, 1));
    struct Przypadek {
        bool sprzedaz, zakup;
        Date otrzymanie, sprzedazy;
        int miesiac, rok, miesiacD, miesiacO;
    };
    const Przypadek przypadki[] = {
        {true, true, Date(2025, 2, 20), Date(2025, 2, 10), 12, 2024, 1, 12},
        {true, false, Date(), Date(2025, 2, 10), 1, 2025, 1, 0},
        {false, true, Date(2025, 2, 20), Date(), 12, 2024, 0, 12},
        {false, false, Date(), Date(), 0, 0, 0, 0},
    };
    for (const Przypadek& c : przypadki) {
        p->lSprzedaz = c.sprzedaz;
        p->lZakup = c.zakup;
        EXPECT_EQ(p->pobierzDateOtrzymania(), c.otrzymanie) << c.sprzedaz << c.zakup;
        EXPECT_EQ(p->pobierzDateSprzedazy(), c.sprzedazy) << c.sprzedaz << c.zakup;
        EXPECT_EQ(p->pobierzMiesiac(), c.miesiac) << c.sprzedaz << c.zakup;
        EXPECT_EQ(p->pobierzRok(), c.rok) << c.sprzedaz << c.zakup;
        EXPECT_EQ(p->pobierzMiesiacDostawy(), c.miesiacD) << c.sprzedaz << c.zakup;
        EXPECT_EQ(p->pobierzMiesiacOtrzymania(), c.miesiacO) << c.sprzedaz << c.zakup;
    }
    // The bad-debt date only for a sales-register document with the mark.
    p->ustawDateDoZlegoDlugu(Date(2025, 1, 31));
    EXPECT_EQ(p->pobierzDateDoZlegoDlugu(), Date());
    rejestr = 1;
    zlyDlug = true;
    p->ustawDateDoZlegoDlugu(Date(2025, 1, 31));
    EXPECT_EQ(p->pobierzDateDoZlegoDlugu(), Date(2025, 1, 31));
}

TEST_F(PoleUstawienVatTest, DataSprzedazyProwadziPozostaleWedlugWidocznosci)
{
    p->ustawWidocznosc();
    p->oDataSprzedazy->wprowadz(Date(2025, 4, 15));
    EXPECT_EQ(p->pobierzDateOtrzymania(), Date(2025, 4, 15));
    EXPECT_EQ(p->pobierzDateZaliczeniaDoVatSprzedazy(), Date(2025, 4, 1));
    EXPECT_EQ(p->pobierzDateZaliczeniaDoVatZakupow(), Date(2025, 4, 1));

    // Sale only: the purchase side stays, the deduction goes back to 100 % without the mark.
    p->oOdliczenieVAT->ustawDana(rt::Decimal(60));
    p->oNieZaliczajDoKup->ustawDana(true);
    p->lZakup = false;
    p->ustawWidocznosc();
    EXPECT_FALSE(p->oDataOtrzymania->isEnabled());
    EXPECT_EQ(p->oOdliczenieVAT->liczba(), rt::Decimal(100));
    EXPECT_FALSE(p->oNieZaliczajDoKup->zaznaczone());
    p->oDataSprzedazy->wprowadz(Date(2025, 6, 3));
    EXPECT_EQ(p->pobierzDateObowiazkuPodatkowego(), Date(2025, 6, 3));
    EXPECT_EQ(p->pobierzDateZaliczeniaDoVatZakupow(), Date(2025, 4, 1));

    // The output month drives the input month, not the reverse.
    p->lZakup = true;
    p->ustawWidocznosc();
    p->oMiesiacZaliczeniaDoVatDostawy->wprowadz(Date(2025, 5, 1));
    EXPECT_EQ(p->pobierzDateZaliczeniaDoVatZakupow(), Date(2025, 5, 1));
    p->oMiesiacZaliczeniaDoVatOtrzymania->wprowadz(Date(2025, 6, 1));
    EXPECT_EQ(p->pobierzDateZaliczeniaDoVatSprzedazy(), Date(2025, 5, 1));
}

TEST_F(PoleUstawienVatTest, RekordWczytanyBezZmianIZapisany)
{
    tbl::WorkArea& r = rekord();
    r.put("DATA", Date(2025, 3, 10));
    r.put("DATA_SPRZ", Date(2025, 3, 8));
    r.put("DATA_DOST", Date(2025, 3, 9));
    r.put("DATA_OTRZ", Date(2025, 3, 11));
    r.put("MIES_VAT", 2);
    r.put("ROK_VAT", 2025);
    r.put("MIES_VAT_D", 3);
    r.put("ROK_VAT_D", 2025);
    r.put("MIES_VAT_O", 2);
    r.put("ROK_VAT_O", 2025);
    r.put("BEZODL_P", rt::Decimal(40));
    r.put("KUP", true);
    r.put("NAZWA_USL", std::string("Usługa transportowa"));

    p->WypelnijPola(r);
    EXPECT_FALSE(p->SaZmiany(r));
    EXPECT_EQ(p->oOdliczenieVAT->liczba(), rt::Decimal(60));
    EXPECT_EQ(p->pobierzMiesiacDostawy(), 3);
    EXPECT_EQ(p->pobierzMiesiacOtrzymania(), 2);

    p->UstawDateZaliczeniaDoVatZakupow(Date(2025, 1, 1));
    EXPECT_TRUE(p->SaZmiany(r));
    p->oOdliczenieVAT->ustawDana(rt::Decimal(100));
    p->ZapiszZmiany(r);
    EXPECT_FALSE(p->SaZmiany(r));
    EXPECT_EQ(r.getN("MIES_VAT_O").toInt64(), 1);
    EXPECT_EQ(r.getN("MIES_VAT").toInt64(), 1) << "the receipt side gives the general month";
    EXPECT_EQ(r.getN("BEZODL_P"), rt::Decimal(0));
    EXPECT_FALSE(r.getL("NSP_OGOL"));

    // A sales-only document stores no receipt date and no receipt-side month.
    p->lZakup = false;
    p->ZapiszZmiany(r);
    EXPECT_EQ(r.getD("DATA_OTRZ"), Date());
    EXPECT_EQ(r.getN("MIES_VAT_O").toInt64(), 0);
    EXPECT_EQ(r.getN("MIES_VAT").toInt64(), 3);
    EXPECT_FALSE(p->SaZmiany(r));
}

} // namespace
