// The field reactions of the entry form: enabling by register and book column, the
// settlement kind offer, the payment fields, the totals, the dependent dates, the
// cash-method warning, the health-contribution boxes and the special VAT marks.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/EdycjaWpisuKontrolki.h"

#include "cardkit/PoleKursu.h"
#include "corekit/GrupaZakladek.h"
#include "corekit/Napis.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleLiczby.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZwijane.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "ksiegi/entry/RegulyRozliczenia.h"

namespace ksiegi {

using wpis::wlacz;

EdycjaWpisu& EdycjaWpisu::WlaczeniePol()
{
    const int rejestr = rodzajRejestru();
    cardkit::PrzyciskOznaczenSpecjalnychVAT* specjalne = przyciskOznaczen();
    if (!lPodglad.value_or(false)) {
        // Both panels leave their after-deductions view.
        ustawPole(27, false);
        if (corekit::PoleZaznaczenia* z = znacznik(27); z && z->selected)
            z->selected(rt::Value(false));
        if (oPoleStawekVAT) {
            const bool byloWlaczone = oPoleStawekVAT->isEnabled();
            oPoleStawekVAT->WlaczeniePol(stawkiWlaczone_ ? rejestr : 0);
            if (!byloWlaczone && oPoleStawekVAT->isEnabled() && !aKwoty_.empty())
                wpiszKwoty();
        }
        gui::Kontrolka* transakcja = Pole.get(34);
        gui::Kontrolka* oznaczenie = Pole.get(50);
        const bool zKolumna = ksiega() != 0;
        if (!wpis::firmaCzyWVAT()) {
            wlacz(transakcja, true);
            ustawPole(50, std::string());
            wlacz(oznaczenie, false);
            wlacz(specjalne, zKolumna);
        } else if (rejestr == 0) {
            ustawPole(34, 0);
            wlacz(transakcja, false);
            ustawPole(50, std::string());
            wlacz(oznaczenie, false);
            wlacz(specjalne, zKolumna);
        } else {
            // Values given from outside reach a field when it turns on; later the user's
            // choice stays.
            if (transakcja && !transakcja->isEnabled()) {
                if (nTypTransakcji) {
                    if (auto* t = pole<corekit::PoleTypuTransakcji>(34))
                        t->ustawTypTransakcji(*nTypTransakcji);
                    if (specjalne)
                        specjalne->ustawTypTransakcji(*nTypTransakcji);
                } else {
                    ustawPole(34, 0);
                }
                transakcja->enable();
            }
            if (oznaczenie && !oznaczenie->isEnabled()) {
                if (cOznaczenieDokumentuVat)
                    ustawPole(50, *cOznaczenieDokumentuVat);
                oznaczenie->enable();
            }
            if (specjalne && !specjalne->isEnabled()) {
                if (aOznaczeniaSpecjalneVAT) {
                    const std::vector<std::string> dane = *aOznaczeniaSpecjalneVAT;
                    ustawOznaczeniaSpecjalneVat(dane, lOznaczeniaSpecjalneVATZKonta);
                }
                if (const cardkit::PoleKlienta* k = poleKlienta(); k && k->lTP())
                    specjalne->ustawDana("TP", true);
                specjalne->enable();
            } else if (!specjalne && aOznaczeniaSpecjalneVAT) {
                const std::vector<std::string> dane = *aOznaczeniaSpecjalneVAT;
                ustawOznaczeniaSpecjalneVat(dane, lOznaczeniaSpecjalneVATZKonta);
            }
            if (!oPoleStawekVAT && !aKwoty_.empty())
                wpiszKwoty();
        }
        wlacz(Pole.get(25), rejestr == 0);
        UstawieniaRozliczenia();
    }
    ustawRodzajRejestru();
    if (rejestr == 0 && !wczytywanie_) {
        stawki().zeruj();
        if (oPoleStawekVAT)
            oPoleStawekVAT->zeruj();
    }
    Sumuj();
    WlaczPoleOpisuKosztowDzialalnosciBadawczoRozwojowej();
    if (oPoleUstawienVat) {
        if (rejestr == 0)
            oPoleUstawienVat->hide();
        else if (wpis::firmaCzyWVAT()) {
            oPoleUstawienVat->show();
            oPoleUstawienVat->ustawWidocznosc();
        }
    }
    pokazPanele();
    podswietlIstotnePola();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ZmianaKonta()
{
    const cardkit::PoleKontaKsiegowego* k = poleKonta();
    if (!k)
        return *this;
    const std::string zdarzenieKonta = k->cZdarzenie();
    if (moznaZmienicKolumnePKPiR) {
        ustawPole(2, k->nKsiega());
        ZmianaKsiegi();
    }
    // A KSeF number typed with no type keeps the type empty.
    if (Pole.get(60) && !wpis::przytnij(k->ksefTyp()).empty() &&
        (!wpis::przytnij(tekstPola(60)).empty() || wpis::przytnij(tekstPola(53)).empty())) {
        ustawPole(60, k->ksefTyp());
        zmianaTypuDokumentuKseF();
    }
    if (moznaZmienicRodzajRejestru)
        ustawPole(10, k->nRejestr());
    else if (auto* r = pole<corekit::PoleRejestru>(10))
        r->odswiez();
    if (auto* t = pole<corekit::PoleTypuTransakcji>(34))
        t->ustawTypTransakcji(nTypTransakcji && *nTypTransakcji != 0 ? *nTypTransakcji : k->nTypTransakcji());
    ustawPole(50, cOznaczenieDokumentuVat ? *cOznaczenieDokumentuVat : k->cOznVat());
    cardkit::PrzyciskOznaczenSpecjalnychVAT* specjalne = przyciskOznaczen();
    if (specjalne && (aOznaczeniaSpecjalneVAT || lOznaczeniaSpecjalneVATZKonta)) {
        specjalne->wyczysc();
        if (lOznaczeniaSpecjalneVATZKonta)
            specjalne->ustawZKonta(k->oznaczeniaSpecjalne());
        if (aOznaczeniaSpecjalneVAT)
            for (const std::string& z : *aOznaczeniaSpecjalneVAT)
                specjalne->ustawDana(z, true);
    }
    const cardkit::PoleKlienta* klient = poleKlienta();
    if (specjalne && klient && klient->lTP())
        specjalne->ustawDana("TP", true);
    // Payment form: given from outside, else the contractor's, else the company's default.
    if (!cFormaZaplaty.empty())
        ustawPole(30, cFormaZaplaty);
    else if (wpis::przytnij(tekstPola(30)).empty()) {
        const std::string formaKlienta = klient ? klient->cFormaZaplaty() : std::string();
        ustawPole(30, !wpis::przytnij(formaKlienta).empty() ? formaKlienta
                                                             : wpis::tekst(wpis::ustawieniaFirmy("KZAPLATA")));
    }
    if (gui::Kontrolka* kup = Pole.get(37); kup && kup->isEnabled())
        kup->ustawDana(rt::Decimal(100) - k->nBezKupP());
    const int rejestr = rodzajRejestru();
    if (oPoleUstawienVat && oPoleUstawienVat->oOdliczenieVAT && oPoleUstawienVat->oOdliczenieVAT->isEnabled())
        oPoleUstawienVat->oOdliczenieVAT->ustawDana(rejestr == 4 || rejestr == 7 ? rt::Decimal(0)
                                                                                 : rt::Decimal(100) - k->nBezOdlP());
    nMaxOdl = k->nMaxOdl();
    if (wpis::logiczna(wpis::opcja("KsiegowoscWprowadzanieDokumentowZmieniajPKPiR")))
        wlacz(Pole.get(2), !k->pobierzDana().isNil() && !k->pobierzDana().isEmpty());
    if (!wpis::przytnij(zdarzenieKonta).empty() && (!klient || wpis::przytnij(klient->cZdarzenie()).empty()))
        ustawPole(8, wpis::przytnij(zdarzenieKonta));
    najemTyp_ = k->nNajemTyp();
    numerRej_ = k->cNumerRej();
    WlaczeniePol();
    if (oPoleUstawienVat) {
        if (oPoleUstawienVat->oNieZaliczajDoKup && oPoleUstawienVat->oNieZaliczajDoKup->isEnabled())
            oPoleUstawienVat->oNieZaliczajDoKup->ustawDana(k->lKUP());
        if (oPoleUstawienVat->oUwzgledniajWSprzedazyOgolem)
            oPoleUstawienVat->oUwzgledniajWSprzedazyOgolem->ustawDana(true);
    }
    if (gui::Kontrolka* r = Pole.get(25); r && r->isEnabled())
        aktualizujRozliczCalosc();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ZmianaKsiegi()
{
    gui::Kontrolka* kup = Pole.get(37);
    const int k = ksiega();
    const cardkit::PoleKsiegi* pk = poleKsiegi();
    const bool koszt = pk ? pk->koszt() : (!lRyczalt && k >= 10 && k <= 16);
    if (kup) {
        if (koszt) {
            kup->show();
            kup->enable();
        } else {
            kup->hide();
            kup->disable();
            kup->ustawDana(rt::Decimal(100));
        }
    }
    if (cardkit::PrzyciskOznaczenSpecjalnychVAT* s = przyciskOznaczen())
        s->ustawKsiege(k);
    if (oPoleKolumn) {
        oPoleKolumn->ZmienKsiege(k);
        oPoleKolumn->UtworzKolumny(rokKsiegowy());
    } else {
        kolumny().ZmienKsiege(k);
    }
    if (!cPESEL.empty() && !lRyczalt) {
        kolumny().cPESEL = cPESEL;
        if (oPoleKolumn)
            oPoleKolumn->ustawPESEL(cPESEL);
    }
    if (nKwota && (aKwoty_.empty() || rodzajRejestru() == 0)) {
        if (aKwoty_.empty() && oGrupaZakladek)
            oGrupaZakladek->ustawAktywna(2);
        kolumny().ustawRazem(*nKwota);
    }
    if (!aPKPiR_.empty())
        wpiszKwoty();
    pokazPanele();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ZmianaRodzajuRejestru()
{
    if (oPoleKolumn) {
        oPoleKolumn->nRejestr = rodzajRejestru();
        oPoleKolumn->UtworzKolumny(rokKsiegowy());
    }
    if (const cardkit::PoleKontaKsiegowego* k = poleKonta();
        k && oPoleUstawienVat && oPoleUstawienVat->oOdliczenieVAT && oPoleUstawienVat->oOdliczenieVAT->isEnabled())
        oPoleUstawienVat->oOdliczenieVAT->ustawDana(rt::Decimal(100) - k->nBezOdlP());
    return WlaczeniePol();
}

EdycjaWpisu& EdycjaWpisu::zmianaTypuDokumentuKseF()
{
    if (!Pole.get(60))
        return *this;
    auto opisTypu = [](const std::string& t) {
        const auto o = wpis::wywolajKlase("FunkcjeKSeF", "opisWedlugTypu", {t});
        return o && o->isText() ? o->asText() : t;
    };
    const std::string typ = wpis::przytnij(tekstPola(60));
    gui::Kontrolka* numer = Pole.get(53);
    if (typ.empty()) {
        const std::string n = wpis::przytnij(tekstPola(53));
        for (const char* t : {"OFF", "BFK", "DI"})
            if (!n.empty() && n == opisTypu(t)) {
                wlacz(numer, true);
                ustawPole(53, std::string());
            }
    } else if (typ == "OFF" || typ == "BFK" || typ == "DI") {
        ustawPole(53, opisTypu(typ));
        wlacz(numer, false);
    } else {
        wlacz(numer, false);
        ustawPole(53, std::string());
    }
    return *this;
}

void EdycjaWpisu::zaleznosciDat(const rt::Date& d, const std::string& nazwa)
{
    if (lEdycjaZaksiegowanegoDokumentu.value_or(false) &&
        !wpis::logiczna(wpis::opcja("KsiegowoscWprowadzanieDokumentowEdycjaDokumentuZaksiegowanegoUaktualniajDaty")))
        return;
    auto wg = [&](const char* opcjaNazwa) { return wpis::tekst(wpis::opcja(opcjaNazwa)) == nazwa; };
    // The VAT panel's dates follow the document date unless the options name another date.
    auto wgLubDokumentu = [&](const char* opcjaNazwa) {
        const rt::Value o = wpis::opcja(opcjaNazwa);
        return o.isNil() ? nazwa == "daty dokumentu" : wg(opcjaNazwa);
    };
    if (wg("KsiegowoscWprowadzanieDokumentowDataKsiegowaniaWg") && !d.empty() && d.year() == rokKsiegowy())
        ustawPole(16, d);
    if (wg("KsiegowoscWprowadzanieDokumentowDataZdarzeniaGospodarczegoWg"))
        ustawPole(7, d);
    const int rejestr = rodzajRejestru();
    if ((rejestr == 1 && wgLubDokumentu("KsiegowoscWprowadzanieDokumentowDataSprzedazyWg")) ||
        (rejestr >= 2 && wgLubDokumentu("KsiegowoscWprowadzanieDokumentowDataWplywuWg"))) {
        UstawieniaVat vat = ustawieniaVat();
        vat.ustawDana(d);
        ustawUstawieniaVat(vat);
    }
}

void EdycjaWpisu::zmianaDatyDokumentu()
{
    zaleznosciDat(dataDokumentu(), "daty dokumentu");
    zmianaWaluty(true);
}

void EdycjaWpisu::zmianaDatyKsiegowania()
{
    kolumny().ZmienKsiege(ksiega());
    zaleznosciDat(dataKsiegowania(), "daty księgowania");
}

void EdycjaWpisu::zmianaDatyZdarzeniaGospodarczego()
{
    zaleznosciDat(dataZdarzeniaGospodarczego(), "daty zdarzenia gospodarczego");
    zmianaWaluty(true);
    // The receipt date and the receipt-side VAT month never fall before the document date.
    const rt::Date dok = dataDokumentu();
    UstawieniaVat vat = ustawieniaVat();
    const rt::Date otrzymania = rodzajRejestru() >= 2 ? vat.dataOtrzymania : rt::Date();
    vat.dataOtrzymania = otrzymania > dok ? otrzymania : dok;
    const rt::Date miesiacDok = dok.empty() ? dok : rt::PIERWSZYDZIENMIESIACA(dok.year(), dok.month());
    if (vat.miesiacVatOtrzymania < miesiacDok)
        vat.miesiacVatOtrzymania = miesiacDok;
    ustawUstawieniaVat(vat);
    if (rodzajRozliczenia() != 0)
        zmianaRozliczenia();
    ustawRodzajRejestru();
}

EdycjaWpisu& EdycjaWpisu::ZmianaKasowyPIT()
{
    return ZmianaOstrzezeniaKasowegoPIT();
}

EdycjaWpisu& EdycjaWpisu::ZmianaOstrzezeniaKasowegoPIT()
{
    bool pokaz = false;
    if (Pole.get(58) && zaznaczone(58)) {
        if (wpis::przytnij(nip()).empty() || oznaczenia().count("TP"))
            pokaz = true;
        else
            pokaz = rodzajRozliczenia() == 0;
    }
    if (gui::Kontrolka* w = Pole.get(59))
        pokaz ? w->show() : w->hide();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ZmianaZdrowotne()
{
    gui::Kontrolka* nie = Pole.get(52);
    gui::Kontrolka* wlasna = Pole.get(54);
    gui::Kontrolka* kwotaPole = Pole.get(55);
    if (zaznaczone(52)) {
        wlacz(nie, true);
        ustawPole(54, false);
        wlacz(wlasna, false);
        wlacz(kwotaPole, false);
        ustawPole(55, rt::Decimal(0));
    } else if (zaznaczone(54)) {
        wlacz(wlasna, true);
        ustawPole(52, false);
        wlacz(nie, false);
        wlacz(kwotaPole, true);
    } else {
        wlacz(nie, true);
        wlacz(wlasna, true);
        wlacz(kwotaPole, false);
        ustawPole(55, rt::Decimal(0));
    }
    if (lPodglad.value_or(false))
        for (gui::Kontrolka* k : {nie, wlasna, kwotaPole})
            wlacz(k, false);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::zmianaBlokadyRokuKsiegowego()
{
    corekit::PoleDaty* d = data(16);
    if (!d || !d->isEnabled())
        return *this;
    corekit::CzescDaty* rok = d->Pole[3];
    if (rok->isEnabled()) {
        rok->ustawDana(wpis::rokKsiegowy());
        rok->disable();
    } else {
        rok->enable();
    }
    return *this;
}

EdycjaWpisu& EdycjaWpisu::poprawnoscDaty()
{
    corekit::PoleDaty* d = data(16);
    if (!d)
        return *this;
    const int rok = d->Pole[3]->liczba();
    const int mies = d->Pole[2]->liczba();
    if (rok <= 0 || mies < 1 || mies > 12)
        return *this;
    const int ostatni = rt::Date::lastDayOfMonth(rok, mies).day();
    const int dzien = d->Pole[1]->liczba();
    d->Pole[1]->ustawDana(std::clamp(dzien, 1, ostatni));
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawOznaczeniaSpecjalneVat(const std::vector<std::string>& o, bool zKonta)
{
    aOznaczeniaSpecjalneVAT = o;
    lOznaczeniaSpecjalneVATZKonta = zKonta;
    // The account's own marks come from its card; the given marks follow them.
    std::set<std::string> zbior;
    if (const cardkit::PoleKontaKsiegowego* k = poleKonta(); k && zKonta)
        for (const std::string& z : k->oznaczeniaSpecjalne())
            zbior.insert(z);
    for (const std::string& z : o)
        zbior.insert(z);
    ustawOznaczenia(zbior);
    ZmianaOstrzezeniaKasowegoPIT();
    return *this;
}

} // namespace ksiegi
