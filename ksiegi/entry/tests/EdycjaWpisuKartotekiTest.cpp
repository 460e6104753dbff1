// The entry form on its card files and panels, offscreen: a document put together the way
// a user does it (contractor and account picked from their card files, the net typed into
// the VAT rows) is saved and comes back unchanged; the defaults an account carries into
// the form, and the cases where the form keeps what it has.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/PoleKolumn.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/vat/PoleStawekVAT.h"
#include "ksiegi/vat/PoleUstawienVat.h"
#include "support/DaneWpisow.h"

#include "cardkit/KartotekaKlientow.h"
#include "cardkit/PlanKont.h"
#include "cardkit/PoleKlienta.h"
#include "cardkit/PoleKontaKsiegowego.h"
#include "cardkit/PrzyciskOznaczenSpecjalnychVAT.h"
#include "corekit/PoleZlotowki.h"
#include "gui/Pilot.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

using ksiegi::EdycjaWpisu;
using rt::Date;
using rt::Decimal;

namespace {

Decimal D(const char* t) { return *Decimal::parse(t); }

class EdycjaWpisuKartotekiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);

        const testy::KartyWpisow karty = testy::zapiszKarty();

        cardkit::Klient powiazany = karty.hurtpol;
        powiazany.skrot = "SIOSTRA";
        powiazany.tp = true;
        powiazany.zdarzenie = "Zakup od podmiotu powiązanego";
        powiazany.formaZaplaty.clear();
        cardkit::KartotekaKlientow::zapisz(powiazany);

        cardkit::KontoKsiegowe bezOdliczenia = karty.towary;
        bezOdliczenia.konto = 404;
        bezOdliczenia.rejestr = 4;
        bezOdliczenia.bezOdlP = D("50");
        bezOdliczenia.ksefTyp = "BFK";
        bezOdliczenia.oznaczeniaSpecjalne = {"KAS_VAT"};
        cardkit::PlanKont::zapisz(bezOdliczenia);
    }
    void TearDown() override { rt::setMessageFace(nullptr); }

    static cardkit::PoleKlienta& klient(EdycjaWpisu& e) { return dynamic_cast<cardkit::PoleKlienta&>(*e.Pole[4]); }
    static cardkit::PoleKontaKsiegowego& konto(EdycjaWpisu& e)
    {
        return dynamic_cast<cardkit::PoleKontaKsiegowego&>(*e.Pole[3]);
    }
    static cardkit::PrzyciskOznaczenSpecjalnychVAT& znaczniki(EdycjaWpisu& e)
    {
        return dynamic_cast<cardkit::PrzyciskOznaczenSpecjalnychVAT&>(*e.Pole[51]);
    }
    static Decimal odliczenieVat(EdycjaWpisu& e)
    {
        return e.oPoleUstawienVat->oOdliczenieVAT->pobierzDana().asNumber();
    }

    testy::KatalogDanych katalog;
    testy::ZaplatyTestowe zaplaty;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

TEST_F(EdycjaWpisuKartotekiTest, DokumentZKartotekIPaneliZapisanyIWczytanyBezZmian)
{
    {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        ASSERT_TRUE(klient(e).wybierzSkrot("HURTPOL"));
        // The card's data go with the document.
        EXPECT_EQ(e.nip(), "PL5260250274");
        ASSERT_TRUE(konto(e).wybierzKonto(402));
        // The account carries its column, register, description; the contractor its form.
        EXPECT_EQ(e.ksiega(), 10);
        EXPECT_EQ(e.rodzajRejestru(), 5);
        EXPECT_EQ(e.opis(), "Zakup towarów handlowych");
        EXPECT_EQ(e.Pole[30]->pobierzDana().asText(), "przelew");
        e.ustawNumerDokumentu("FV 7/2025").ustawDate(Date(2025, 3, 10)).ustawDateKsiegowania(Date(2025, 3, 12));
        // The net typed into the 23 % row gives its VAT, the total and the book column.
        e.oPoleStawekVAT->wprowadzNetto("22", D("1000.00"));
        EXPECT_EQ(e.stawkiVat().wiersz("22").vat, D("230.00"));
        EXPECT_EQ(e.razem(), D("1230.00"));
        EXPECT_EQ(e.kolumnyKsiegi().kwota("K_10"), D("1000.00"));
        EXPECT_EQ(e.oPoleKolumn->kwotaWidoczna("K_10"), D("1000.00"));
        ASSERT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
    }

    const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISY);
    tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
    ASSERT_EQ(w.recCount(), 1u);
    w.goTo(1);
    EXPECT_EQ(w.getC("NAZWA_SKR"), "HURTPOL");
    EXPECT_EQ(w.getC("NAZWA_PEL"), "Hurtpol Sp. z o.o.");
    EXPECT_EQ(w.getC("NIP"), "5260250274");
    EXPECT_EQ(w.getN("KONTO"), Decimal(402));
    EXPECT_EQ(w.getN("KSIEGA"), Decimal(10));
    EXPECT_EQ(w.getN("REJESTR"), Decimal(5));
    EXPECT_EQ(w.getN("NETTO22"), D("1000"));
    EXPECT_EQ(w.getN("VAT22"), D("230"));
    EXPECT_EQ(w.getN("BRUTTO"), D("1230"));
    EXPECT_EQ(w.getN("K_10"), D("1000"));

    EdycjaWpisu e2("Edycja dokumentu", n, 1);
    ASSERT_TRUE(e2.Init());
    EXPECT_FALSE(e2.SaZmiany());
    // The panels show what was stored.
    EXPECT_EQ(e2.oPoleKolumn->kwotaWidoczna("K_10"), D("1000"));
    EXPECT_EQ(e2.oPoleStawekVAT->RazemBrutto(), D("1230"));
    EXPECT_EQ(e2.dokument().roznica(w), "");
    // A typed change is a change.
    e2.oPoleStawekVAT->wprowadzNetto("22", D("1100.00"));
    EXPECT_TRUE(e2.SaZmiany());
    e2.destroy();
}

TEST_F(EdycjaWpisuKartotekiTest, KontoNiesieUstawieniaAFormularzZachowujeSwoje)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    // A related-party contractor with its own description; marks given from outside.
    ASSERT_TRUE(klient(e).wybierzSkrot("SIOSTRA"));
    e.ustawOznaczeniaSpecjalneVat({"ZLY_DLUG"});
    ASSERT_TRUE(konto(e).wybierzKonto(404));
    EXPECT_EQ(e.rodzajRejestru(), 4);
    // Register 4 deducts nothing when the account is picked.
    EXPECT_EQ(odliczenieVat(e), Decimal(0));
    // The account's marks, then the given ones, then TP for the related party.
    EXPECT_TRUE(znaczniki(e).pobierzDana("KAS_VAT"));
    EXPECT_TRUE(znaczniki(e).pobierzDana("ZLY_DLUG"));
    EXPECT_TRUE(znaczniki(e).pobierzDana("TP"));
    // The contractor's description is not overwritten by the account's.
    EXPECT_NE(e.opis(), "Zakup towarów handlowych");
    // Changing the register later takes 100 less the account's share.
    e.ustawRejestr(5);
    e.ustawRejestr(4);
    EXPECT_EQ(odliczenieVat(e), D("50"));
    e.destroy();
}

TEST_F(EdycjaWpisuKartotekiTest, RejestrITypKsefZostajaGdyTakPostanowiono)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    ASSERT_TRUE(klient(e).wybierzSkrot("HURTPOL"));
    // A KSeF number typed with no type: the account's type does not come in.
    ASSERT_NE(e.Pole.get(60), nullptr);
    e.Pole[53]->ustawDana(std::string("5260250274-20250310-0A1B2C3D4E5F-AB"));
    e.moznaZmienicRodzajRejestruUstaw(false);
    e.ustawRejestr(5);
    ASSERT_TRUE(konto(e).wybierzKonto(404));
    EXPECT_EQ(e.typKsef(), "");
    // Register changes are not allowed: the account's register 4 does not come in.
    EXPECT_EQ(e.rodzajRejestru(), 5);
    e.destroy();
}

TEST_F(EdycjaWpisuKartotekiTest, KwotyZwolnioneZeroweINiepodlegajaceZapisaneIWczytane)
{
    {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        ASSERT_TRUE(klient(e).wybierzSkrot("HURTPOL"));
        ASSERT_TRUE(konto(e).wybierzKonto(402));
        e.ustawNumerDokumentu("FV 8/2025").ustawDate(Date(2025, 3, 10)).ustawDateKsiegowania(Date(2025, 3, 12));
        e.oPoleStawekVAT->wprowadzNetto("22", D("100.00"));
        e.oPoleStawekVAT->wprowadzNetto(ksiegi::PoleStawekVAT::ZERO, D("40.00"));
        e.oPoleStawekVAT->wprowadzNetto(ksiegi::PoleStawekVAT::ZWOLNIONE, D("30.00"));
        e.oPoleStawekVAT->wprowadzNetto(ksiegi::PoleStawekVAT::NIE_PODLEGA, D("20.00"));
        // Every row counts into the total: 100 + 23 + 40 + 30 + 20.
        EXPECT_EQ(e.razem(), D("213.00"));
        ASSERT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
    }
    const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISY);
    tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
    w.goTo(1);
    EXPECT_EQ(w.getN("NETTO0"), D("40"));
    EXPECT_EQ(w.getN("NETTOZWOL"), D("30"));
    EXPECT_EQ(w.getN("NETTO_NP"), D("20"));
    EXPECT_EQ(w.getN("BRUTTO"), D("213"));

    EdycjaWpisu e2("Edycja dokumentu", n, 1);
    ASSERT_TRUE(e2.Init());
    EXPECT_FALSE(e2.SaZmiany());
    EXPECT_EQ(e2.stawkiVat().wiersz(ksiegi::PoleStawekVAT::ZWOLNIONE).netto, D("30"));
    e2.destroy();
}

} // namespace
