// Settlement and payment of an entry: the settlement kind offered and its section of the
// form (form of payment, due date, paid amount, "Rozlicz całość", amount to pay), the
// settlement value computed from the amounts and VAT data, the amount to pay typed by the
// user, and the readers of the entry's VAT period. The conversion from a foreign currency
// is in EdycjaWpisuWaluta.cpp.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/EdycjaWpisuKontrolki.h"

#include "ksiegi/entry/EdycjaWpisuTypyTransakcji.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "ksiegi/entry/RegulyRozliczenia.h"

namespace ksiegi {

using wpis::wlacz;

int EdycjaWpisu::typRozliczenia() const
{
    DaneTypuRozliczenia d;
    d.jestKonto = konto() != 0;
    d.niePodlegaRozliczeniu = niePodlegaRozliczeniu;
    d.ksiega = ksiega();
    const cardkit::PoleKontaKsiegowego* k = poleKonta();
    d.samochod = k && k->lSamochod();
    d.rejestr = rodzajRejestru();
    d.ryczalt = lRyczalt;
    if (!cSymbol.empty())
        d.symbol = cSymbol;
    return ksiegi::typRozliczenia(d);
}

EdycjaWpisu& EdycjaWpisu::UstawieniaRozliczenia()
{
    if (!nObecnyTypRozliczenia)
        nObecnyTypRozliczenia = 3;
    const int t = typRozliczenia();
    if (t == *nObecnyTypRozliczenia)
        return *this;
    corekit::PoleZwijane* l = lista(29);
    if (!l)
        return *this;
    l->clear();
    for (const std::string& p : pozycjeRozliczenia(t))
        l->addItem(p);
    nObecnyTypRozliczenia = t;
    const rt::Value ksieguj = wpis::firma("KsiegujRozrachunki");
    l->ustawPozycje(pozycjaDomyslna(t, !ksieguj.isLogical() || ksieguj.asLogical()));
    return *this;
}

EdycjaWpisu& EdycjaWpisu::zmianaRozliczenia()
{
    if (rodzajRozliczenia() == 0) {
        wlacz(Pole.get(30), false);
        ustawPole(30, std::string());
        for (int n : {31, 32, 33, 36})
            wlacz(Pole.get(n), false);
        nDoZaplatyWPU.reset();
        wlacz(Pole.get(13), false);
        ustawPole(13, std::string());
        ustawPole(32, rt::Decimal(0));
        ustawPole(36, rt::Decimal(0));
        ustawPole(33, false);
    } else {
        // The form of payment: the creator's, else the contractor's, else the company's.
        auto* forma = pole<cardkit::PoleFormyZaplaty>(30);
        const bool pusta = wpis::przytnij(tekstPola(30)).empty();
        const cardkit::PoleKlienta* klient = poleKlienta();
        const std::string formaKlienta = klient ? wpis::przytnij(klient->cFormaZaplaty()) : std::string();
        const std::string formaFirmy = wpis::przytnij(wpis::tekst(wpis::ustawieniaFirmy("KZAPLATA")));
        if (!cFormaZaplaty.empty()) {
            if (forma)
                forma->ustawDana(cFormaZaplaty, false);
        } else if (!formaKlienta.empty() && pusta) {
            ustawPole(30, formaKlienta);
        } else if (formaKlienta.empty() && pusta && !formaFirmy.empty()) {
            ustawPole(30, formaFirmy);
        }
        // The amount to pay is there before the creator's paid amount is compared with it,
        // so that a payment of the whole ticks "Rozlicz całość".
        if (doZaplaty().isZero())
            ustawPole(36, wartoscRozrachunku());
        zmianaFormyPlatnosci(false, false);
        for (int n : {30, 31, 32, 33, 13})
            wlacz(Pole.get(n), true);
        if (moznaZmienicWartoscRozrachunku(doZaplaty(), waluta()))
            wlacz(Pole.get(36), true);
    }
    ZmianaOstrzezeniaKasowegoPIT();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::zmianaFormyPlatnosci(bool lPrzeliczaj)
{
    return zmianaFormyPlatnosci(lPrzeliczaj, lPrzeliczaj);
}

EdycjaWpisu& EdycjaWpisu::zmianaFormyPlatnosci(bool lOdUzytkownika, bool lRozliczCaloscZFormy)
{
    const auto* forma = pole<cardkit::PoleFormyZaplaty>(30);
    // A due date given by the creator stays until the user picks a form.
    if (!dTerminZaplaty.empty() && !lOdUzytkownika)
        ustawPole(31, dTerminZaplaty);
    else if (forma)
        ustawPole(31, forma->termin(dataDokumentu()));
    // A paid amount given by the creator that covers the whole amount settles it in full,
    // whatever the form says.
    if (nWartoscZaplaty) {
        ustawPole(32, *nWartoscZaplaty);
        if (doZaplaty() == *nWartoscZaplaty && !nWartoscZaplaty->isZero()) {
            ustawPole(33, true);
            lRozliczCaloscZFormy = false;
        } else {
            ustawPole(33, false);
        }
    }
    if (lRozliczCaloscZFormy) {
        ustawPole(33, forma && forma->rozliczCalosc());
        aktualizujRozliczCalosc();
    }
    return *this;
}

EdycjaWpisu& EdycjaWpisu::zmianaRozliczCalosc()
{
    gui::Kontrolka* zaplacono = Pole.get(32);
    if (zaznaczone(33)) {
        wlacz(zaplacono, false);
        ustawPole(32, doZaplaty());
    } else {
        // Without a settlement the paid amount stays closed.
        wlacz(zaplacono, rodzajRozliczenia() != 0);
        if (kwota(32) == doZaplaty())
            ustawPole(32, rt::Decimal(0));
    }
    return *this;
}

EdycjaWpisu& EdycjaWpisu::aktualizujRozliczCalosc()
{
    if (rodzajRozliczenia() == 0)
        return *this;
    if (gui::Kontrolka* doZapl = Pole.get(36); doZapl && !doZapl->isEnabled())
        ustawPole(36, wartoscRozrachunku());
    if (zaznaczone(33))
        ustawPole(32, doZaplaty());
    return *this;
}

EdycjaWpisu& EdycjaWpisu::zmianaDoZaplaty()
{
    nDoZaplatyWPU = kwota(36);
    przeliczKwoteWWalucie();
    autoDoZaplatyWPU();
    // The paid amount follows the amount to pay while the whole is settled.
    if (rodzajRozliczenia() != 0 && zaznaczone(33))
        ustawPole(32, doZaplaty());
    return *this;
}

EdycjaWpisu& EdycjaWpisu::autoDoZaplatyWPU()
{
    if (nDoZaplatyWPU && (nDoZaplatyWPU->isZero() || *nDoZaplatyWPU == wartoscRozrachunkuWyliczona()))
        nDoZaplatyWPU.reset();
    return *this;
}

rt::Decimal EdycjaWpisu::wartoscRozrachunku() const
{
    return nWartoscRozrachunku ? *nWartoscRozrachunku : wartoscRozrachunkuWyliczona();
}

rt::Decimal EdycjaWpisu::wartoscRozrachunkuWyliczona() const
{
    const int typ = typTransakcji();
    const int rejestr = rodzajRejestru();
    // VAT belongs to the settlement up to the company's cut-off date (no date: no end).
    const rt::Value vatWRozrachunku = wpis::firma("vatPodlegaRozrachunkowi");
    if (vatWRozrachunku.isLogical() && vatWRozrachunku.asLogical()) {
        const rt::Value doDnia = wpis::firma("vatPodlegaRozrachunkowiDoDnia");
        const rt::Date granica = doDnia.isDate() ? doDnia.asDate() : rt::Date();
        if (granica.empty() || dataDokumentu() <= granica)
            return razem();
    }
    const bool panel = oPoleStawekVAT ? oPoleStawekVAT->isEnabled() : rejestr != 0;
    // The VAT of these documents is not paid to the contractor.
    if (wpis::odwrotneObciazenie(typ, rejestr) || wpis::importUslug(typ, rejestr) ||
        wpis::nabycieWewnatrzwspolnotowe(typ, rejestr))
        return oPoleStawekVAT ? oPoleStawekVAT->RazemNetto() : stawki().RazemNetto();
    if (wpis::wartosciWWalucieObcej(typ) && panel)
        return oPoleStawekVAT ? oPoleStawekVAT->RazemBrutto() : stawki().RazemBrutto();
    return razem();
}

// --- Readers of the VAT period ----------------------------------------------------------

int EdycjaWpisu::miesiacZaliczeniaDoVAT(const std::string& strona) const
{
    if (!oPoleUstawienVat)
        return dokument().miesiacZaliczeniaDoVAT(strona);
    if (strona == "D" || strona == "S")
        return oPoleUstawienVat->pobierzMiesiacDostawy();
    if (strona == "Z" || strona == "O")
        return oPoleUstawienVat->pobierzMiesiacOtrzymania();
    return oPoleUstawienVat->pobierzMiesiac();
}

int EdycjaWpisu::rokZaliczeniaDoVAT(const std::string& strona) const
{
    if (!oPoleUstawienVat)
        return dokument().rokZaliczeniaDoVAT(strona);
    if (strona == "D" || strona == "S")
        return oPoleUstawienVat->pobierzRokDostawy();
    if (strona == "Z" || strona == "O")
        return oPoleUstawienVat->pobierzRokOtrzymania();
    return oPoleUstawienVat->pobierzRok();
}

rt::Date EdycjaWpisu::dataZaliczeniaDoVat(const std::string& strona) const
{
    const int rok = rokZaliczeniaDoVAT(strona);
    const int miesiac = miesiacZaliczeniaDoVAT(strona);
    if (rok <= 0 || miesiac < 1 || miesiac > 12)
        return {};
    return rt::PIERWSZYDZIENMIESIACA(rok, miesiac);
}

} // namespace ksiegi
