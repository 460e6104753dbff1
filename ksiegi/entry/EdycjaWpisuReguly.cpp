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

namespace {

void wlacz(gui::Kontrolka* k, bool w)
{
    if (k)
        w ? k->enable() : k->disable();
}

} // namespace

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
    // The research-and-development description takes the notes' place for column 17.
    const bool kdbr = ksiega() == 17 && !lRyczalt;
    if (gui::Kontrolka* n = Pole.get(17))
        kdbr ? n->hide() : n->show();
    if (gui::Kontrolka* o = Pole.get(18)) {
        kdbr ? o->show() : o->hide();
        wlacz(o, kdbr);
    }
    if (oPoleUstawienVat) {
        if (rejestr == 0)
            oPoleUstawienVat->hide();
        else if (wpis::firmaCzyWVAT()) {
            oPoleUstawienVat->show();
            oPoleUstawienVat->ustawWidocznosc();
        }
    }
    pokazPanele();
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

EdycjaWpisu& EdycjaWpisu::zmianaKontrahenta()
{
    const cardkit::PoleKlienta* k = poleKlienta();
    if (!k)
        return *this;
    // The document keeps the card's data as they are now; a later change of the card
    // leaves it alone.
    DaneKontrahenta dane;
    if (const auto& karta = k->klient()) {
        dane.nazwaPelna = karta->nazwaPelna;
        dane.adres = karta->ulica;
        dane.kod = karta->kod;
        dane.miasto = karta->miasto;
        dane.kraj = karta->kraj;
        dane.nipKod = karta->nipKod;
        dane.nip = karta->nip;
    }
    ustawDaneKontrahenta(dane);
    if (cardkit::PrzyciskOznaczenSpecjalnychVAT* s = przyciskOznaczen(); s && k->lTP() && s->isEnabled())
        s->ustawDana("TP", true);
    if (oPoleStawekVAT)
        oPoleStawekVAT->UtworzStawkiVAT();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::zmianaDanychKontrahenta()
{
    return zmianaKontrahenta();
}

EdycjaWpisu& EdycjaWpisu::zmianaFormyPlatnosci(bool lPrzeliczaj)
{
    const auto* forma = pole<cardkit::PoleFormyZaplaty>(30);
    if (!forma || !lPrzeliczaj || rodzajRozliczenia() == 0)
        return *this;
    // The form's own term and whole settlement, as its card gives them.
    if (const rt::Date termin = forma->termin(dataDokumentu()); !termin.empty())
        ustawPole(31, termin);
    if (forma->rozliczCalosc() && !zaznaczone(33)) {
        ustawPole(33, true);
        zmianaRozliczCalosc();
    }
    return *this;
}

EdycjaWpisu& EdycjaWpisu::zmianaTypuTransakcji()
{
    if (cardkit::PrzyciskOznaczenSpecjalnychVAT* s = przyciskOznaczen())
        s->ustawTypTransakcji(typTransakcji());
    if (oPoleStawekVAT)
        oPoleStawekVAT->UtworzStawkiVAT();
    Sumuj();
    return aktualizujRozliczCalosc();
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

int EdycjaWpisu::typRozliczenia() const
{
    DaneTypuRozliczenia d;
    d.jestKonto = konto() != 0;
    d.niePodlegaRozliczeniu = niePodlegaRozliczeniu;
    d.ksiega = ksiega();
    d.samochod = false;     // the account card file says so; not kept here yet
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
    const std::vector<int> platnosci{30, 31, 32, 33, 36};
    if (rodzajRozliczenia() == 0) {
        for (int n : platnosci)
            wlacz(Pole.get(n), false);
        ustawPole(30, std::string());
        ustawPole(31, rt::Date());
        ustawPole(32, rt::Decimal(0));
        ustawPole(33, false);
        ustawPole(36, rt::Decimal(0));
        nDoZaplatyWPU.reset();
    } else {
        if (!cFormaZaplaty.empty())
            ustawPole(30, cFormaZaplaty);
        else if (wpis::przytnij(tekstPola(30)).empty())
            ustawPole(30, wpis::tekst(wpis::ustawieniaFirmy("KZAPLATA")));
        ustawPole(31, dTerminZaplaty.empty() ? dataDokumentu() : dTerminZaplaty);
        for (int n : {30, 31, 32, 33})
            wlacz(Pole.get(n), true);
        if (nWartoscZaplaty) {
            ustawPole(32, *nWartoscZaplaty);
            ustawPole(33, *nWartoscZaplaty == doZaplaty() && *nWartoscZaplaty != rt::Decimal(0));
        }
        wlacz(Pole.get(36), !wpis::przytnij(waluta()).empty() || nDoZaplatyWPU.has_value());
        aktualizujRozliczCalosc();
    }
    ZmianaOstrzezeniaKasowegoPIT();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::zmianaRozliczCalosc()
{
    gui::Kontrolka* zaplacono = Pole.get(32);
    if (zaznaczone(33)) {
        ustawPole(32, doZaplaty());
        wlacz(zaplacono, false);
    } else {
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
    gui::Kontrolka* doZapl = Pole.get(36);
    if (doZapl && !doZapl->isEnabled())
        ustawPole(36, wartoscRozrachunku());
    if (zaznaczone(33))
        ustawPole(32, doZaplaty());
    return *this;
}

EdycjaWpisu& EdycjaWpisu::Sumuj()
{
    // A loaded document keeps its stored total; the rows take over once they change.
    if (rodzajRejestru() != 0 && !lPodglad.value_or(false) && !wczytywanie_ && (stawkiWlaczone_ || cSymbol.empty()))
        ustawPole(25, stawki().RazemBrutto());
    if (!lPodglad.value_or(false) && rodzajRejestru() == 0 && !kolumny().kolumnaKodu(ksiega()).empty() &&
        kolumny().suma() == rt::Decimal(0))
        kolumny().ustawRazem(razem());
    // A register document's own column takes what the VAT rows leave for it.
    if (oPoleKolumn && rodzajRejestru() != 0 && !lPodglad.value_or(false) && !wczytywanie_ && !synchronizacja_) {
        oPoleKolumn->nRejestr = rodzajRejestru();
        oPoleKolumn->sumuj();
    }
    pokazPanele();
    return aktualizujRozliczCalosc();
}

EdycjaWpisu& EdycjaWpisu::sumujPKPiR(const rt::Decimal& suma)
{
    if (lPodglad.value_or(false))
        return *this;
    if (rodzajRejestru() == 0 && ksiega() != 0 && kolumny().CzyJestCoSumowac())
        ustawPole(25, suma);
    return aktualizujRozliczCalosc();
}

void EdycjaWpisu::zaleznosciDat(const rt::Date& d, const std::string& nazwa)
{
    if (lEdycjaZaksiegowanegoDokumentu.value_or(false) &&
        !wpis::logiczna(wpis::opcja("KsiegowoscWprowadzanieDokumentowEdycjaDokumentuZaksiegowanegoUaktualniajDaty")))
        return;
    auto wg = [&](const char* opcjaNazwa) { return wpis::tekst(wpis::opcja(opcjaNazwa)) == nazwa; };
    if (wg("KsiegowoscWprowadzanieDokumentowDataKsiegowaniaWg") && !d.empty() && d.year() == rokKsiegowy())
        ustawPole(16, d);
    if (wg("KsiegowoscWprowadzanieDokumentowDataZdarzeniaGospodarczegoWg"))
        ustawPole(7, d);
    const int rejestr = rodzajRejestru();
    if ((rejestr == 1 && wg("KsiegowoscWprowadzanieDokumentowDataSprzedazyWg")) ||
        (rejestr >= 2 && wg("KsiegowoscWprowadzanieDokumentowDataWplywuWg"))) {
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
        ustawPole(54, false);
        wlacz(wlasna, false);
        wlacz(kwotaPole, false);
        ustawPole(55, rt::Decimal(0));
    } else if (zaznaczone(54)) {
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

EdycjaWpisu& EdycjaWpisu::zmianaWaluty(bool lPobierz)
{
    const bool obca = wpis::obcaWaluta(waluta());
    cardkit::PoleKursu* kurs = kursPola(15);
    cardkit::PoleKursu* kursVat = kursPola(57);
    if (obca && lPobierz && kurs && kurs->pobierzZDniaPoprzedzajacego() && kursVat)
        kursVat->ustaw(kwota(15), kurs->pobierzTabele(), kurs->pobierzDateTabeli());
    if (!obca && lPobierz) {
        // The home currency keeps no rate.
        if (kurs)
            kurs->ustaw(rt::Decimal(0), {}, {});
        if (kursVat)
            kursVat->ustaw(rt::Decimal(0), {}, {});
    }
    for (int n : {14, 15})
        if (gui::Kontrolka* k = Pole.get(n))
            obca ? k->show() : k->hide();
    // The separate VAT rate row shows only while the two rates differ.
    const bool rozne = obca && kurs && kursVat &&
                       (kwota(15) != kwota(57) || kurs->pobierzTabele() != kursVat->pobierzTabele());
    for (int n : {56, 57})
        if (gui::Kontrolka* k = Pole.get(n))
            rozne ? k->show() : k->hide();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::zmianaKursu()
{
    cardkit::PoleKursu* kurs = kursPola(15);
    cardkit::PoleKursu* kursVat = kursPola(57);
    if (kurs && kursVat && !kursVat->isVisible())
        kursVat->ustaw(kwota(15), kurs->pobierzTabele(), kurs->pobierzDateTabeli());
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

bool EdycjaWpisu::dotyczyOkresuZamknietego() const
{
    const rt::Value z = wpis::ustawieniaFirmy("ZAMK_DATA");
    if (!z.isDate() || z.asDate().empty())
        return false;
    const rt::Date zamk = z.asDate();
    if (!dataKsiegowania().empty() && zamk >= dataKsiegowania())
        return true;
    if (rodzajRejestru() != 0)
        for (const rt::Date& d : {dataOtrzymania(), dataObowiazkuPodatkowego()})
            if (!d.empty() && zamk >= d)
                return true;
    return false;
}

bool EdycjaWpisu::dotyczyOkresuZawieszonego() const
{
    // The suspended months come from the company object as a text of twelve marks.
    const std::string z = wpis::tekst(wpis::firma("ZAWIESZONA"));
    if (z.empty())
        return false;
    auto zawieszony = [&](const rt::Date& d) {
        return !d.empty() && d.year() == wpis::rokKsiegowy() && static_cast<int>(z.size()) >= d.month() &&
               z[static_cast<std::size_t>(d.month() - 1)] != ' ' && z[static_cast<std::size_t>(d.month() - 1)] != '0';
    };
    if (zawieszony(dataKsiegowania()))
        return true;
    return rodzajRejestru() != 0 && (zawieszony(dataOtrzymania()) || zawieszony(dataObowiazkuPodatkowego()));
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
