// The entry editor's contractor change (the card's defaults and data into the form), the
// document total and its hand-over to the book columns, the notes / R&D description switch
// and printing. The amount the book columns take (razemDoPKPiR) stays with the readers.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/EdycjaWpisuKontrolki.h"

#include "basekit/Kursy.h"
#include "formprint/Wydruki.h"
#include "ksiegi/entry/EdycjaWpisuTypyTransakcji.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"

#include <algorithm>

namespace ksiegi {

using wpis::wartosciWWalucieObcej;

EdycjaWpisu& EdycjaWpisu::zmianaKontrahenta()
{
    const cardkit::PoleKlienta* k = poleKlienta();
    if (!k)
        return *this;
    // 1. The card's defaults.
    const std::string formaKlienta = wpis::przytnij(k->cFormaZaplaty());
    const int kontoKlienta = k->kontoKs();
    const std::string zdarzenie = wpis::przytnij(k->cZdarzenie());
    const std::string walutaKlienta = wpis::przytnij(k->waluta());
    // 2. Its account.
    if (kontoKlienta != 0)
        ustawPole(3, kontoKlienta);
    // 3. Transaction type: a type given from outside wins; a card without its own type
    //    leaves the field.
    if (auto* t = pole<corekit::PoleTypuTransakcji>(34)) {
        if (nTypTransakcji)
            t->ustawTypTransakcji(*nTypTransakcji);
        else if (k->klient() && k->klient()->wlasnyTypTransakcji)
            t->ustawTypTransakcji(k->klient()->typTransakcji);
    }
    // 4. A VAT document marking given from outside; "FP" stays out of the book columns.
    if (cOznaczenieDokumentuVat) {
        ustawPole(50, *cOznaczenieDokumentuVat);
        if (wpis::przytnij(*cOznaczenieDokumentuVat) == "FP")
            ustawPole(2, 0);
    }
    // 5. The card's event description.
    if (!zdarzenie.empty())
        ustawPole(8, zdarzenie);
    // 6. Payment form: given from outside, else the card's; neither leaves the field.
    if (!wpis::przytnij(cFormaZaplaty).empty())
        ustawPole(30, cFormaZaplaty);
    else if (!formaKlienta.empty())
        ustawPole(30, formaKlienta);
    // 7. The card's currency.
    if (!walutaKlienta.empty())
        ustawPole(13, walutaKlienta);
    // 8. The card's data.
    zmianaDanychKontrahenta();
    // 9. Related party: by the card, else by the account; otherwise the mark goes.
    if (cardkit::PrzyciskOznaczenSpecjalnychVAT* s = przyciskOznaczen()) {
        bool tp = k->lTP();
        if (!tp)
            if (const cardkit::PoleKontaKsiegowego* konto = poleKonta()) {
                const std::vector<std::string> o = konto->oznaczeniaSpecjalne();
                tp = std::find(o.begin(), o.end(), "TP") != o.end();
            }
        s->ustawDana("TP", tp);
    }
    return *this;
}

EdycjaWpisu& EdycjaWpisu::zmianaDanychKontrahenta()
{
    // The document keeps the card's data as they are now; an incidental contractor keeps
    // the data handed over with ustawDaneKontrahenta.
    if (const cardkit::PoleKlienta* k = poleKlienta(); k && k->klient()) {
        const cardkit::Klient& karta = *k->klient();
        DaneKontrahenta dane;
        dane.nazwaPelna = karta.nazwaPelna;
        dane.adres = karta.ulica;
        dane.kod = karta.kod;
        dane.miasto = karta.miasto;
        dane.kraj = karta.kraj;
        dane.nipKod = karta.nipKod;
        dane.nip = karta.nip;
        daneKontrahenta_ = dane;
    }
    pokazDaneKontrahenta();
    return *this;
}

void EdycjaWpisu::pokazDaneKontrahenta()
{
    ustawPole(35, daneKontrahenta_.nipZKodem());
    ustawPole(11, daneKontrahenta_.nazwaPelna);
    ustawPole(12, daneKontrahenta_.adresWJednymWierszu());
    // The rows offered depend on the contractor's country.
    if (oPoleStawekVAT)
        oPoleStawekVAT->UtworzStawkiVAT();
    ZmianaOstrzezeniaKasowegoPIT();
}

EdycjaWpisu& EdycjaWpisu::Sumuj()
{
    const bool podglad = lPodglad.value_or(false);
    const int rejestr = rodzajRejestru();
    // A loaded document keeps its stored total; the rows take over once they change.
    const bool stawkiWlaczone = oPoleStawekVAT ? oPoleStawekVAT->isEnabled() : (rejestr != 0 && stawkiWlaczone_);
    if (stawkiWlaczone && !podglad && !wczytywanie_) {
        if (!cSymbol.empty() && rejestr == 0) {
            // A warehouse document outside the registers: the net for a VAT payer (the VAT
            // is deducted), the gross otherwise or for a settlement only.
            const bool tylkoRozl = tylkoRozliczenie || ksiega() == 0 || (lRyczalt && ksiega() == 5);
            ustawPole(25, wpis::firmaCzyWVAT() && !tylkoRozl ? stawki().RazemNetto() : stawki().RazemBrutto());
        } else if (stawkiWlaczone_ || cSymbol.empty()) {
            rt::Decimal brutto = stawki().RazemBrutto();
            // Values kept in the foreign currency are turned into zloty here, unrounded.
            if (wartosciWWalucieObcej(typTransakcji()))
                brutto = basekit::Kursy::przelicz(brutto, kwota(15), waluta());
            ustawPole(25, brutto);
        }
    }
    // The book columns are written even without a change of theirs while the two rates differ.
    if (oPoleKolumn)
        oPoleKolumn->lWymusZapis = wpis::obcaWaluta(waluta()) && kwota(15) != kwota(57);
    if (!podglad && rejestr == 0 && !kolumny().kolumnaKodu(ksiega()).empty() && kolumny().suma() == rt::Decimal(0))
        kolumny().ustawRazem(razem());
    // A register document's own column takes what the VAT rows leave for it.
    if (oPoleKolumn && rejestr != 0 && !podglad && !wczytywanie_ && !synchronizacja_) {
        oPoleKolumn->nRejestr = rejestr;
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

EdycjaWpisu& EdycjaWpisu::WlaczPoleOpisuKosztowDzialalnosciBadawczoRozwojowej()
{
    gui::Kontrolka* notatki = Pole.get(17);
    gui::Kontrolka* kdbr = Pole.get(18);
    if (!kdbr)
        return *this;
    const bool kolumna17 = ksiega() == 17 && !lRyczalt;
    if (kolumna17 && !kdbr->isVisible()) {
        if (notatki)
            notatki->hide();
        kdbr->show();
        kdbr->enable();
    } else if (!kolumna17 && kdbr->isVisible()) {
        if (notatki)
            notatki->show();
        kdbr->hide();
        kdbr->disable();
    }
    return *this;
}

EdycjaWpisu& EdycjaWpisu::drukuj()
{
    // The printout shows the amounts after deductions; the box is put back afterwards.
    corekit::PoleZaznaczenia* z = znacznik(27);
    const bool bylo = zaznaczone(27);
    auto ustawOdliczenia = [&](bool v) {
        ustawPole(27, v);
        if (z && z->selected)
            z->selected(rt::Value(v));
    };
    if (!bylo)
        ustawOdliczenia(true);
    formprint::Wydruki::DRUKUJDOKUMENTWEWNETRZNY(lRyczalt, Pole, oPoleStawekVAT, oPoleKolumn);
    if (zaznaczone(27) != bylo)
        ustawOdliczenia(bylo);
    return *this;
}

} // namespace ksiegi
