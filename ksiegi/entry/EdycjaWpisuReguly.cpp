// The field reactions of the entry form: enabling by register and book column, the
// settlement kind offer, the payment fields, the totals, the dependent dates, the
// cash-method warning, the health-contribution boxes and the special VAT marks.
#include "ksiegi/entry/EdycjaWpisu.h"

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
    if (!lPodglad.value_or(false)) {
        ustawPole(27, false);
        const int rejestr = rodzajRejestru();
        gui::Kontrolka* transakcja = Pole.get(34);
        gui::Kontrolka* oznaczenie = Pole.get(50);
        if (!wpis::firmaCzyWVAT()) {
            wlacz(transakcja, true);
            ustawPole(50, std::string());
            wlacz(oznaczenie, false);
        } else if (rejestr == 0) {
            ustawPole(34, 0);
            wlacz(transakcja, false);
            ustawPole(50, std::string());
            wlacz(oznaczenie, false);
        } else {
            // Values given from outside reach a field when it turns on; later the user's
            // choice stays.
            if (transakcja && !transakcja->isEnabled()) {
                ustawPole(34, nTypTransakcji.value_or(0));
                transakcja->enable();
            }
            if (oznaczenie && !oznaczenie->isEnabled()) {
                if (cOznaczenieDokumentuVat)
                    ustawPole(50, *cOznaczenieDokumentuVat);
                oznaczenie->enable();
                if (aOznaczeniaSpecjalneVAT) {
                    const std::vector<std::string> dane = *aOznaczeniaSpecjalneVAT;
                    ustawOznaczeniaSpecjalneVat(dane, lOznaczeniaSpecjalneVATZKonta);
                }
            }
            if (!aKwoty_.empty())
                wpiszKwoty();
        }
        wlacz(Pole.get(25), rejestr == 0);
        UstawieniaRozliczenia();
    }
    ustawRodzajRejestru();
    if (rodzajRejestru() == 0 && !wczytywanie_)
        stawki_.zeruj();
    Sumuj();
    // The research-and-development description takes the notes' place for column 17.
    const bool kdbr = ksiega() == 17 && !lRyczalt;
    if (gui::Kontrolka* n = Pole.get(17))
        kdbr ? n->hide() : n->show();
    if (gui::Kontrolka* o = Pole.get(18)) {
        kdbr ? o->show() : o->hide();
        wlacz(o, kdbr);
    }
    pokazPodsumowanie();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ZmianaKsiegi()
{
    gui::Kontrolka* kup = Pole.get(37);
    const int k = ksiega();
    const bool koszt = !lRyczalt && ((k >= 10 && k <= 16) || k == 17);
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
    kolumny_.ZmienKsiege(k);
    if (!cPESEL.empty() && !lRyczalt)
        kolumny_.cPESEL = cPESEL;
    if (nKwota && (aKwoty_.empty() || rodzajRejestru() == 0)) {
        if (aKwoty_.empty() && oGrupaZakladek)
            oGrupaZakladek->ustawAktywna(2);
        kolumny_.ustawRazem(*nKwota);
    }
    if (!aPKPiR_.empty())
        wpiszKwoty();
    pokazPodsumowanie();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ZmianaRodzajuRejestru()
{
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
        ustawPole(25, stawki_.RazemBrutto());
    if (!lPodglad.value_or(false) && rodzajRejestru() == 0 && !kolumny_.kolumnaKodu(ksiega()).empty() &&
        kolumny_.suma() == rt::Decimal(0))
        kolumny_.ustawRazem(razem());
    pokazPodsumowanie();
    return aktualizujRozliczCalosc();
}

EdycjaWpisu& EdycjaWpisu::sumujPKPiR(const rt::Decimal& suma)
{
    if (lPodglad.value_or(false))
        return *this;
    if (rodzajRejestru() == 0 && ksiega() != 0 && kolumny_.CzyJestCoSumowac())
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
    if (rejestr == 1) {
        if (wg("KsiegowoscWprowadzanieDokumentowDataSprzedazyWg"))
            vat_.ustawDana(d);
    } else if (rejestr >= 2) {
        if (wg("KsiegowoscWprowadzanieDokumentowDataWplywuWg"))
            vat_.ustawDana(d);
    }
}

void EdycjaWpisu::zmianaDatyDokumentu()
{
    zaleznosciDat(dataDokumentu(), "daty dokumentu");
    zmianaWaluty(true);
}

void EdycjaWpisu::zmianaDatyKsiegowania()
{
    kolumny_.ZmienKsiege(ksiega());
    zaleznosciDat(dataKsiegowania(), "daty księgowania");
}

void EdycjaWpisu::zmianaDatyZdarzeniaGospodarczego()
{
    zaleznosciDat(dataZdarzeniaGospodarczego(), "daty zdarzenia gospodarczego");
    zmianaWaluty(true);
    // The receipt date and the receipt-side VAT month never fall before the document date.
    const rt::Date dok = dataDokumentu();
    const rt::Date otrzymania = rodzajRejestru() >= 2 ? vat_.dataOtrzymania : rt::Date();
    vat_.dataOtrzymania = otrzymania > dok ? otrzymania : dok;
    const rt::Date miesiacDok = dok.empty() ? dok : rt::PIERWSZYDZIENMIESIACA(dok.year(), dok.month());
    if (vat_.miesiacVatOtrzymania < miesiacDok)
        vat_.miesiacVatOtrzymania = miesiacDok;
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
        if (wpis::przytnij(nip()).empty() || oznaczenia_.count("TP"))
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
        for (const rt::Date& d : {vat_.dataOtrzymania, vat_.dataObowiazku})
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
    return rodzajRejestru() != 0 && (zawieszony(vat_.dataOtrzymania) || zawieszony(vat_.dataObowiazku));
}

EdycjaWpisu& EdycjaWpisu::ustawOznaczeniaSpecjalneVat(const std::vector<std::string>& o, bool zKonta)
{
    aOznaczeniaSpecjalneVAT = o;
    lOznaczeniaSpecjalneVATZKonta = zKonta;
    // The account's own marks come from its card; the given marks follow them.
    oznaczenia_.clear();
    for (const std::string& z : o)
        oznaczenia_.insert(z);
    ZmianaOstrzezeniaKasowegoPIT();
    return *this;
}

} // namespace ksiegi
