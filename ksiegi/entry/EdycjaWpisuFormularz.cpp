// The entry form: its controls in their fixed slots of Pole, their hooks, and the two
// directions between the fields and the record model (dokument / pokazDokument).
// The VAT settings panel, the VAT rows, the book columns and the special VAT marks have
// no controls of their own yet: the editor keeps them and sums them up in one line.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/EdycjaWpisuKontrolki.h"

#include "cardkit/PoleKursu.h"
#include "corekit/GrupaZakladek.h"
#include "corekit/Napis.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleLiczby.h"
#include "corekit/PoleOpisu.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZlotowki.h"
#include "corekit/PoleZwijane.h"
#include "corekit/PrzyciskZIkona.h"
#include "formprint/Wydruki.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "ksiegi/entry/RegulyRozliczenia.h"
#include "runtime/NameRegistry.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"

namespace ksiegi {

using namespace corekit;

namespace {

void napis(gui::Kontrolka* rodzic, int x, int y, const std::string& t)
{
    auto* n = new Napis(rodzic, gui::Pos(x, y), t);
    n->create();
}

} // namespace

// --- Typed slot access ------------------------------------------------------------------

PoleTekstowe* EdycjaWpisu::tekst(int n) const { return pole<PoleTekstowe>(n); }
PoleLiczby* EdycjaWpisu::liczba(int n) const { return pole<PoleLiczby>(n); }
PoleDaty* EdycjaWpisu::data(int n) const { return pole<PoleDaty>(n); }
PoleZaznaczenia* EdycjaWpisu::znacznik(int n) const { return pole<PoleZaznaczenia>(n); }
PoleZwijane* EdycjaWpisu::lista(int n) const { return pole<PoleZwijane>(n); }
cardkit::PoleKursu* EdycjaWpisu::kursPola(int n) const { return pole<cardkit::PoleKursu>(n); }
cardkit::PoleKontaKsiegowego* EdycjaWpisu::poleKonta() const { return pole<cardkit::PoleKontaKsiegowego>(3); }
cardkit::PoleKlienta* EdycjaWpisu::poleKlienta() const { return pole<cardkit::PoleKlienta>(4); }
cardkit::PoleKsiegi* EdycjaWpisu::poleKsiegi() const { return pole<cardkit::PoleKsiegi>(2); }
cardkit::PrzyciskOznaczenSpecjalnychVAT* EdycjaWpisu::przyciskOznaczen() const
{
    return pole<cardkit::PrzyciskOznaczenSpecjalnychVAT>(51);
}

int EdycjaWpisu::liczbaCalkowita(int n) const
{
    const gui::Kontrolka* k = Pole.get(n);
    if (!k)
        return 0;
    const rt::Value v = k->pobierzDana();
    return v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : 0;
}

rt::Decimal EdycjaWpisu::kwota(int n) const
{
    const gui::Kontrolka* k = Pole.get(n);
    if (!k)
        return {};
    const rt::Value v = k->pobierzDana();
    return v.isNumber() ? v.asNumber() : rt::Decimal();
}

std::string EdycjaWpisu::tekstPola(int n) const
{
    const gui::Kontrolka* k = Pole.get(n);
    if (!k)
        return {};
    const rt::Value v = k->pobierzDana();
    return v.isText() ? v.asText() : std::string();
}

rt::Date EdycjaWpisu::dataPola(int n) const
{
    const PoleDaty* d = data(n);
    return d ? d->data() : rt::Date();
}

bool EdycjaWpisu::zaznaczone(int n) const
{
    const PoleZaznaczenia* z = znacznik(n);
    return z && z->zaznaczone();
}

void EdycjaWpisu::ustawPole(int n, const rt::Value& v)
{
    if (gui::Kontrolka* k = Pole.get(n))
        k->ustawDana(v);
}

// --- Form -----------------------------------------------------------------------------

void EdycjaWpisu::TworzPola()
{
    // Window settings.
    if (WorkSpace == 0 && WewnetrznyZbior.empty()) {
        WewnetrznyZbior = "WPISY";
        Rekord = 0;
    }
    if (auto brak = wpis::wywolajKlase("EWIDENCJE", "BrakEwidencji"); brak && brak->isNumber())
        numerEwidencji = static_cast<int>(brak->asNumber().toInt64());
    if (wpis::logiczna(wpis::wywolajKlase("EWIDENCJE", "EwidencjeAktywne").value_or(rt::Value())))
        if (auto nr = wpis::wywolajKlase("EWIDENCJE", "NumerEwidencji"); nr && nr->isNumber())
            numerEwidencji = static_cast<int>(nr->asNumber().toInt64());
    ostatniNumerEwidencji = 0;
    KluczPowtarzalny = true;
    MoznaWprowadzicKolejny = true;
    PozycjaKlucza = 5;
    PierwszePole = 4;
    Rozmiar = gui::Size(800, 640);
    niePodlegaRozliczeniu = false;
    tylkoRozliczenie = false;
    lWprowadzDowodWewnetrzny = false;
    lDotyczyOkresuZamknietego = false;
    lDotyczyOkresuZawieszonego = false;
    moznaZmienicRodzajRejestru = wpis::firmaCzyWVAT() || wpis::zmiennaLogiczna("RejestryNVat");
    moznaZmienicKolumnePKPiR = true;
    const rt::Value ryczalt = wpis::firma("ryczalt");
    if (ryczalt.isLogical())
        lRyczalt = ryczalt.asLogical();
    bool powrotNaPKPiR = false;
    if (wpis::logiczna(wpis::firma("powrotNaPKPiR")))
        if (auto d = wpis::wywolajKlase("FunkcjeKsiegowe", "dataPowrotuNaPKPiR"); d && d->isDate())
            powrotNaPKPiR = !d->asDate().empty() && dData >= d->asDate();
    if (powrotNaPKPiR)
        lRyczalt = false;
    kolumny().ustawRyczalt(lRyczalt);

    gui::Kontrolka* obszar = drawingArea();

    // Print button: the printout of internal documents belongs to the print library.
    auto* drukuj = new PrzyciskZIkona(obszar, {}, gui::Size(100, 25), "Drukuj", 4);
    drukuj->create();
    drukuj->activate = [this] { this->drukuj(); };
    Przycisk.dodaj(drukuj);

    Pole.nowa(60);
    Dodatek.nowa(9);

    const rt::Date dzis = rt::Date::today();
    const rt::Date domyslna = rt::GOTOWADATA(wpis::rokKsiegowy(), wpis::miesiacKsiegowy(),
                                             std::min(dzis.day(), rt::Date::lastDayOfMonth(wpis::rokKsiegowy(), wpis::miesiacKsiegowy()).day()));

    // Left column.
    napis(obszar, 10, 580, "Kontrahent");
    auto* kontr = new cardkit::PoleKlienta(obszar, gui::Pos(90, 580), gui::Size(280, 20));
    kontr->create(5);
    kontr->wymagane();
    kontr->itemSelected = [this](const rt::Value&, const rt::Value&) { zmianaKontrahenta(); };
    kontr->bDaneZmienione = [this](const rt::Value&, const rt::Value&) { zmianaDanychKontrahenta(); };
    Pole[4] = kontr;

    auto* pelna = new PoleTekstowe(obszar, gui::Pos(90, 550), gui::Size(170, 20));
    pelna->create();
    pelna->disable();
    Pole[11] = pelna;
    auto* nipPole = new PoleTekstowe(obszar, gui::Pos(270, 550), gui::Size(100, 20));
    nipPole->create(1297);
    nipPole->disable();
    Pole[35] = nipPole;
    auto* adres = new PoleTekstowe(obszar, gui::Pos(90, 520), gui::Size(280, 20));
    adres->create();
    adres->disable();
    Pole[12] = adres;

    napis(obszar, 10, 490, "Konto księgowe");
    // A lump-sum company back on the tax book keeps that year's tax-book accounts apart.
    auto* kontoPole = new cardkit::PoleKontaKsiegowego(obszar, gui::Pos(90, 490), gui::Size(280, 20),
                                                       powrotNaPKPiR ? "KONTAK2" : "KONTA");
    kontoPole->ustawRok(wpis::rokKsiegowy());
    kontoPole->create(4);
    kontoPole->wymagane();
    kontoPole->itemSelected = [this](const rt::Value&, const rt::Value&) { ZmianaKonta(); };
    Pole[3] = kontoPole;

    napis(obszar, 10, 460, "Numer KSeF");
    if (jakBardzoPotrzebujemyKSeF() >= 1) {
        auto* typ = new cardkit::PoleTypuDokumentuKSeF(obszar, gui::Pos(90, 280), gui::Size(50, 200));
        typ->create();
        if (jakBardzoPotrzebujemyKSeF() >= 2)
            typ->wymagane();
        typ->itemSelected = [this](const rt::Value&, const rt::Value&) { zmianaTypuDokumentuKseF(); };
        Pole[60] = typ;
    }
    auto* ksef = new PoleTekstowe(obszar, gui::Pos(140, 460), gui::Size(230, 20), 45);
    ksef->create();
    ksef->bZmiana = [this](const rt::Value&, const rt::Value&) { cKsefRef = numerKsef(); };
    if (wpis::rokKsiegowy() < 2026)
        ksef->disable();
    Pole[53] = ksef;

    napis(obszar, 10, 430, "Numer dokumentu");
    auto* numer = new PoleTekstowe(obszar, gui::Pos(140, 430), gui::Size(230, 20), 45);
    numer->create(6);
    numer->wymagane();
    Pole[5] = numer;

    napis(obszar, 10, 400, "Data dokumentu");
    auto* dataDok = new PoleDaty(obszar, gui::Pos(140, 400));
    dataDok->create(7);
    dataDok->dataZmieniona = [this](const rt::Value&, const rt::Value&) { zmianaDatyDokumentu(); };
    Pole[6] = dataDok;
    auto* korekta = new PoleZaznaczenia(obszar, gui::Pos(255, 400), "Dok. korygujący");
    korekta->create(29);
    korekta->ustawTabStop(false);
    Pole[28] = korekta;

    napis(obszar, 10, 370, "Data zdarzenia gosp.");
    auto* zdarzenie = new PoleDaty(obszar, gui::Pos(140, 370));
    zdarzenie->create(8);
    zdarzenie->ustawDana(domyslna);
    zdarzenie->dataZmieniona = [this](const rt::Value&, const rt::Value&) { zmianaDatyZdarzeniaGospodarczego(); };
    Pole[7] = zdarzenie;
    if (!wpis::tekst(wpis::firma("kasowyPIT")).empty() || wpis::logiczna(wpis::firma("kasowyPIT"))) {
        auto* kasowy = new PoleZaznaczenia(obszar, gui::Pos(255, 370), "Kasowy PIT");
        kasowy->create();
        kasowy->ustawTabStop(false);
        kasowy->ustawDana(true);
        kasowy->selected = [this](const rt::Value&) { ZmianaKasowyPIT(); };
        Pole[58] = kasowy;
        auto* wykrzyknik = new Napis(obszar, gui::Pos(350, 370), "!", true);
        wykrzyknik->create();
        wykrzyknik->hide();
        Pole[59] = wykrzyknik;
    }

    napis(obszar, 10, 340, cardkit::PoleKsiegi::napis(lRyczalt));
    auto* ksiegaPole = new cardkit::PoleKsiegi(obszar, gui::Pos(140, 160), gui::Size(230, 200), lRyczalt);
    ksiegaPole->uaktualnijDostepneWartosci(wpis::rokKsiegowy());
    ksiegaPole->create();
    ksiegaPole->disable();
    ksiegaPole->ustawDana(0);
    ksiegaPole->itemSelected = [this](const rt::Value&, const rt::Value&) { ZmianaKsiegi(); };
    Pole[2] = ksiegaPole;

    napis(obszar, 10, 310, "Data księgowania");
    auto* ksiegowanie = new PoleDaty(obszar, gui::Pos(140, 310));
    ksiegowanie->create();
    ksiegowanie->ustawDana(domyslna);
    ksiegowanie->Pole[3]->disable();
    ksiegowanie->dataZmieniona = [this](const rt::Value&, const rt::Value&) { zmianaDatyKsiegowania(); };
    Pole[16] = ksiegowanie;
    auto* blokada = new PrzyciskZIkona(obszar, gui::Pos(255, 310), gui::Size(20, 20), "", 127);
    blokada->create();
    blokada->ustawTabStop(false);
    blokada->activate = [this] { zmianaBlokadyRokuKsiegowego(); };
    napis(obszar, 280, 310, "KUP");
    auto* kupPole = new PoleZlotowki(obszar, gui::Pos(305, 310), gui::Size(45, 20), "%");
    kupPole->Ustaw(3, 2, false);
    kupPole->create("Podaj % zaliczenia do Kosztów Uzyskania Przychodów");
    kupPole->ustawDana(rt::Decimal(100));
    kupPole->disable();
    kupPole->bZmiana = [this](const rt::Value&, const rt::Value&) { WlaczeniePol(); };
    Pole[37] = kupPole;

    napis(obszar, 10, 280, "Opis zdarzenia gosp.");
    auto* opisPole = new cardkit::PoleOpisuZdarzenia(obszar, gui::Pos(140, 280), gui::Size(230, 20));
    opisPole->create(9);
    opisPole->bZmiana = [this](const rt::Value& poprzedni, const rt::Value& nowy) {
        zmianaOpisuZdarzeniaGospodarczego(wpis::tekst(poprzedni), wpis::tekst(nowy));
    };
    Pole[8] = opisPole;
    napis(obszar, 10, 250, "Uwagi");
    auto* uwagiPole = new cardkit::PoleUwag(obszar, gui::Pos(140, 250), gui::Size(230, 20));
    uwagiPole->create(10);
    Pole[9] = uwagiPole;

    napis(obszar, 10, 220, "Notatki");
    auto* notatki = new PoleOpisu(obszar, gui::Pos(140, 200), gui::Size(230, 40));
    notatki->create(1301);
    Pole[17] = notatki;
    auto* kdbr = new PoleOpisu(obszar, gui::Pos(140, 200), gui::Size(230, 40));
    kdbr->create(1757);
    kdbr->hide();
    kdbr->disable();
    Pole[18] = kdbr;

    napis(obszar, 10, 170, "Rodzaj rozrachunku");
    auto* rozl = new PoleZwijane(obszar, gui::Pos(140, -10), gui::Size(230, 200));
    rozl->create(1302);
    for (const std::string& p : pozycjeRozliczenia(3))
        rozl->addItem(p);
    rozl->ustawPozycje(1);
    rozl->itemSelected = [this](const rt::Value&, const rt::Value&) { zmianaRozliczenia(); };
    Pole[29] = rozl;

    napis(obszar, 10, 140, "Forma płatności");
    auto* forma = new cardkit::PoleFormyZaplaty(obszar, gui::Pos(140, 140), gui::Size(230, 20));
    forma->create(866);
    forma->itemSelected = [this](const rt::Value&, const rt::Value&) { zmianaFormyPlatnosci(true); };
    forma->disable();
    Pole[30] = forma;

    napis(obszar, 10, 110, "Do zapłaty");
    auto* doZapl = new PoleZlotowki(obszar, gui::Pos(140, 110), gui::Size(90, 20));
    doZapl->Ustaw(8, 2, true);
    doZapl->create();
    doZapl->ustawDana(rt::Decimal(0));
    doZapl->disable();
    doZapl->bZmiana = [this](const rt::Value&, const rt::Value&) { zmianaDoZaplaty(); };
    Pole[36] = doZapl;
    napis(obszar, 260, 110, "Waluta");
    auto* walutaPole = new cardkit::PoleWaluty(obszar, gui::Pos(310, 110), gui::Size(60, 20));
    walutaPole->create(1299);
    walutaPole->itemSelected = [this](const rt::Value&, const rt::Value&) { zmianaWaluty(true); };
    walutaPole->killInputFocus = [this](std::span<const rt::Value>) { zmianaWaluty(false); };
    Pole[13] = walutaPole;

    auto* kursNapis = new Napis(obszar, gui::Pos(260, 80), "Kurs");
    kursNapis->create();
    kursNapis->hide();
    Pole[14] = kursNapis;
    auto* kursPole = new cardkit::PoleKursu(obszar, gui::Pos(310, 80), gui::Size(60, 20), walutaPole, dataDok, zdarzenie);
    kursPole->create(1300);
    kursPole->bZmiana = [this](const rt::Value&, const rt::Value&) { zmianaKursu(); };
    kursPole->hide();
    Pole[15] = kursPole;
    auto* kursVatNapis = new Napis(obszar, gui::Pos(260, 50), "Kurs VAT");
    kursVatNapis->create();
    kursVatNapis->hide();
    Pole[56] = kursVatNapis;
    auto* kursVatPole = new cardkit::PoleKursu(obszar, gui::Pos(310, 50), gui::Size(60, 20), walutaPole, dataDok, zdarzenie);
    kursVatPole->create(1300);
    kursVatPole->bZmiana = [this](const rt::Value&, const rt::Value&) { zmianaKursuVAT(); };
    kursVatPole->hide();
    Pole[57] = kursVatPole;

    napis(obszar, 10, 80, "Termin płatności");
    auto* termin = new PoleDaty(obszar, gui::Pos(140, 80));
    termin->create(7);
    termin->disable();
    Pole[31] = termin;

    napis(obszar, 10, 50, "Zapłacono");
    int x = 140;
    if (lPodglad.value_or(false)) {
        // The payments button comes from outside by name; without it the button stays
        // inert rather than failing the window.
        auto* zaplaty = new PrzyciskZIkona(obszar, gui::Pos(140, 50), gui::Size(20, 20), "", 0);
        zaplaty->create();
        zaplaty->ustawTabStop(false);
        if (rt::NameRegistry::instance().functionExists("PrzyciskZaplat")) {
            zaplaty->activate = [this] {
                const std::vector<rt::Value> a{rt::Array{rokKsiegowy(), kontrahent(), numerDokumentu(),
                                                         dataDokumentu(), waluta()}};
                rt::NameRegistry::instance().call("PrzyciskZaplat", a);
            };
        } else {
            zaplaty->disable();
        }
        oZaplaty = zaplaty;
        x = 160;
    }
    auto* zaplaconoPole = new PoleZlotowki(obszar, gui::Pos(x, 50), gui::Size(230 - x, 20));
    zaplaconoPole->Ustaw(8, 2, true);
    zaplaconoPole->create(1607);
    zaplaconoPole->disable();
    Pole[32] = zaplaconoPole;
    auto* calosc = new PoleZaznaczenia(obszar, gui::Pos(260, 50), "Rozlicz całość");
    calosc->create(1303);
    calosc->selected = [this](const rt::Value&) { zmianaRozliczCalosc(); };
    calosc->disable();
    Pole[33] = calosc;

    // Right column.
    napis(obszar, 395, 580, "Rejestr VAT");
    auto* rejestr = new PoleRejestru(obszar, gui::Pos(455, 300), gui::Size(325, 300));
    rejestr->bKsiega = [this] { return rt::Value(ksiega()); };
    rejestr->bRyczalt = [this] { return rt::Value(lRyczalt); };
    rejestr->bSymbol = [this] { return rt::Value(cSymbol); };
    rejestr->bSamochod = [this] { return rt::Value(poleKonta() && poleKonta()->lSamochod()); };
    rejestr->bRejestr = [this] { return rt::Value(poleKonta() ? poleKonta()->nRejestr() : 0); };
    rejestr->bMoznaZmienicRodzajRejestru = [this] { return rt::Value(moznaZmienicRodzajRejestru); };
    rejestr->create(11);
    rejestr->zmianaRodzajuRejestru = [this](const rt::Value&, const rt::Value&) { ZmianaRodzajuRejestru(); };
    Pole[10] = rejestr;
    napis(obszar, 395, 550, "Transakcja");
    auto* transakcja = new PoleTypuTransakcji(obszar, gui::Pos(455, 350), gui::Size(325, 220));
    transakcja->create(1296);
    transakcja->itemSelected = [this](const rt::Value&, const rt::Value&) { zmianaTypuTransakcji(); };
    Pole[34] = transakcja;
    napis(obszar, 395, 520, "Ozn. dok.");
    auto* ozn = new cardkit::PoleOznaczeniaDokumentuVAT(obszar, gui::Pos(455, 320), gui::Size(150, 220));
    ozn->create("Wybierz typ dokumentu");
    ozn->disable();
    Pole[50] = ozn;
    auto* specjalne = new cardkit::PrzyciskOznaczenSpecjalnychVAT(obszar, gui::Pos(605, 520), gui::Size(155, 20));
    specjalne->ustawTabStop(false);
    specjalne->create();
    specjalne->disable();
    specjalne->bZmiana = [this](const rt::Value&, const rt::Value&) {
        if (oPoleUstawienVat)
            oPoleUstawienVat->ustawWidocznosc();
        ZmianaOstrzezeniaKasowegoPIT();
    };
    Pole[51] = specjalne;

    auto* panelVat = new PoleUstawienVat(obszar, gui::Pos(395, 400), gui::Size(390, 112));
    panelVat->bMiesiacKsiegowy = [this] { return miesiacKsiegowy(); };
    panelVat->bRodzajRejestru = [this] { return rodzajRejestru(); };
    panelVat->bZlyDlug = [this] { return zlyDlug(); };
    panelVat->create();
    transakcja->oNazwaUsl = panelVat->oNazwaUslugi;
    Pole[26] = panelVat;
    oPoleUstawienVat = panelVat;

    auto* odliczenia = new PoleZaznaczenia(obszar, gui::Pos(955, 10), "po odliczeniach");
    odliczenia->ustawTabStop(false);
    const bool tylkoPodglad = lPodglad.value_or(false) && !lMozliwoscOdksiegowania.value_or(false);
    if (tylkoPodglad)
        odliczenia->hide();
    odliczenia->create();
    if (tylkoPodglad)
        odliczenia->disable();
    else
        odliczenia->selected = [this](const rt::Value&) { pokazOdliczenia(zaznaczone(27)); };
    Pole[27] = odliczenia;

    nMaxOdl = rt::Decimal(0);
    // The tab pages start below the VAT settings panel (which ends at 400).
    oGrupaZakladek = new GrupaZakladek(obszar, gui::Pos(385, 75), gui::Size(0, 240));
    // Its height stays when the window grows: the VAT fields above keep their distance
    // from the bottom edge, and a growing group would climb over them.
    oGrupaZakladek->stalaWysokosc(Rozmiar.h - 75 - 240);
    oGrupaZakladek->create();
    gui::Kontrolka* zakladkaVat = oGrupaZakladek->dodaj("VAT");
    gui::Kontrolka* zakladkaKsiegi =
        oGrupaZakladek->dodaj(lRyczalt ? "Ryczałt" : "PKPiR", {}, [this] { return !kolumny().cPESEL.empty(); });
    gui::Kontrolka* zdrowotne =
        oGrupaZakladek->dodaj("Zdrowotne", {}, [this] { return zaznaczone(54) || zaznaczone(52); });
    if (!wpis::zmiennaLogiczna("WVat"))
        oGrupaZakladek->ustawAktywna(2);

    // The two amount panels hold the document's amounts from here on; a change typed in
    // them comes back through their summing blocks.
    oPoleStawekVAT = new PoleStawekVAT(zakladkaVat, gui::Pos(2, 2), gui::Size(405, 295),
                                       [this] { return ustawieniaVat().miesiacVatDostawy; }, [this] { return waluta(); });
    oPoleStawekVAT->model() = stawki_;
    oPoleStawekVAT->bSumuj = [this] {
        if (!synchronizacja_)
            Sumuj();
    };
    oPoleStawekVAT->bTypTransakcji = [this] { return typTransakcji(); };
    oPoleStawekVAT->bKraj = [this] {
        const cardkit::PoleKlienta* k = poleKlienta();
        return k ? k->kraj() : std::string();
    };
    oPoleStawekVAT->skrotKlawiszowy = 17;
    oPoleStawekVAT->UtworzStawkiVAT();
    if (lRyczalt)
        oPoleKolumn = new PoleKolumnRyczaltu(zakladkaKsiegi, gui::Pos(2, 2), gui::Size(405, 295));
    else {
        auto* pkpir = new PoleKolumnPKPiR(zakladkaKsiegi, gui::Pos(2, 2), gui::Size(405, 295));
        pkpir->bInformacja = [this] { return lMozliwoscOdksiegowania.value_or(false) || !lPodglad.value_or(false); };
        oPoleKolumn = pkpir;
    }
    oPoleKolumn->model() = kolumny_;
    oPoleKolumn->bRazem = [this] { return razemDoPKPiR(); };
    oPoleKolumn->bSumuj = [this](const rt::Decimal& suma) {
        if (!synchronizacja_)
            sumujPKPiR(suma);
    };
    oPoleKolumn->bPodglad = [this] { return lPodglad.value_or(false); };
    oPoleKolumn->pokazModel(wpis::rokKsiegowy());
    panelVat->oPoleStawekVAT = oPoleStawekVAT;
    if (panelVat->oOdliczenieVAT)
        panelVat->oOdliczenieVAT->bZmiana = [this](const rt::Value&, const rt::Value&) { WlaczeniePol(); };

    auto* nieZdrow = new PoleZaznaczenia(zdrowotne, gui::Pos(10, 260), "Nie podlega zdrowotnemu");
    nieZdrow->create("Zaznacz jeżeli chcesz aby dokument księgowy nie wpływał na obliczanie podstawy ubezpieczenia zdrowotnego przy wyliczaniu w deklaracji DRA");
    nieZdrow->ustawTabStop(false);
    nieZdrow->selected = [this](const rt::Value&) { ZmianaZdrowotne(); };
    Pole[52] = nieZdrow;
    auto* wlasna = new PoleZaznaczenia(zdrowotne, gui::Pos(10, 230), "Własna kwota");
    wlasna->create();
    wlasna->ustawTabStop(false);
    wlasna->selected = [this](const rt::Value&) { ZmianaZdrowotne(); };
    Pole[54] = wlasna;
    auto* kwotaZdrow = new PoleZlotowki(zdrowotne, gui::Pos(130, 230), gui::Size(100, 20));
    kwotaZdrow->create();
    kwotaZdrow->Ustaw(10, 2, true);
    kwotaZdrow->ustawTabStop(false);
    kwotaZdrow->disable();
    Pole[55] = kwotaZdrow;

    auto* razemNapis = new Napis(obszar, gui::Pos(395, 50), "Razem");
    razemNapis->create();
    Dodatek[6] = razemNapis;
    auto* razemPole = new PoleZlotowki(obszar, gui::Pos(575, 50), gui::Size(190, 20));
    razemPole->Ustaw(8, 2, true);
    razemPole->create(26);
    razemPole->ustawDana(rt::Decimal(0));
    razemPole->killInputFocus = [this](std::span<const rt::Value>) { aktualizujRozliczCalosc(); };
    razemPole->bZmiana = [this](const rt::Value&, const rt::Value&) { Sumuj(); };
    Pole[25] = razemPole;

    if (!wpis::firmaCzyWVAT())
        panelVat->hide();

    poprawnoscDaty();

    // Reading a scanned document fills the form (ocr); without a ready OCR service it does nothing.
    auto* ocr = new PrzyciskZIkona(obszar, {}, gui::Size(25, 25), "", 185);
    ocr->create(rt::Value("Naciśnij jeśli chcesz odczytać dokument przy użyciu systemu OCR"));
    ocr->activate = [this] { this->ocr(); };
    dodajMalyPrzycisk(ocr);
    oOcr = ocr;
    if (lMozliwoscOdksiegowania.value_or(false))
        dodajMozliwoscOdksiegowania();
    dodajZalaczniki(*this, "Dokument ksiegowy", true, [this] { return identyfikatorDokumentu(); });
    zbudowany_ = true;
}

bool EdycjaWpisu::dodajMozliwoscOdksiegowania()
{
    if (status() != 1)
        return false;
    auto* przycisk = new PrzyciskZIkona(drawingArea(), {}, gui::Size(25, 25), "", 10);
    przycisk->create(1538);
    // Unposting belongs to the journal list; without it the button stays inert.
    if (wpis::jestOperacja("PlanDziennika", "odksieguj")) {
        przycisk->activate = [this] {
            const auto wynik = wpis::wywolajKlase("PlanDziennika", "odksieguj", {WorkSpace});
            if (wynik && wpis::logiczna(*wynik))
                destroy();
        };
    } else {
        przycisk->disable();
    }
    dodajMalyPrzycisk(przycisk);
    return true;
}

void EdycjaWpisu::pokazOdliczenia(bool pokaz)
{
    // Both panels show the amounts of a copy of the document recomputed after the VAT
    // deductions; the typed amounts wait and come back when the box is cleared.
    if (oPoleKolumn)
        oPoleKolumn->pokazOdliczenia(pokaz, [this](const std::function<void(tbl::WorkArea&)>& blok) {
            return zRekordem("PKPiR", blok);
        });
    if (oPoleStawekVAT) {
        std::function<std::map<std::string, StawkiVatDokumentu::Wiersz>()> poOdliczeniach;
        if (!pokaz || PolaWypelnioneProcentowe())
            poOdliczeniach = [this] {
                std::map<std::string, StawkiVatDokumentu::Wiersz> w;
                zRekordem("VAT", [&w](tbl::WorkArea& r) {
                    StawkiVatDokumentu s;
                    s.WypelnijPola(r);
                    for (const std::string& kod : s.kody())
                        w[kod] = s.wiersz(kod);
                });
                return w;
            };
        oPoleStawekVAT->pokazOdliczenia(pokaz, poOdliczeniach);
    }
    if (pokaz && oPoleStawekVAT && !oPoleStawekVAT->pokazujeOdliczenia())
        ustawPole(27, false);   // refused: the box says what the panels show
}

void EdycjaWpisu::pokazPanele()
{
    if (synchronizacja_)
        return;
    synchronizacja_ = true;
    if (oPoleStawekVAT)
        oPoleStawekVAT->odswiez();
    if (oPoleKolumn) {
        oPoleKolumn->nRejestr = rodzajRejestru();
        oPoleKolumn->pokazModel(rokKsiegowy());
    }
    synchronizacja_ = false;
}

// --- Models held by the panels ------------------------------------------------------------

StawkiVatDokumentu& EdycjaWpisu::stawki() { return oPoleStawekVAT ? oPoleStawekVAT->model() : stawki_; }
const StawkiVatDokumentu& EdycjaWpisu::stawki() const { return oPoleStawekVAT ? oPoleStawekVAT->model() : stawki_; }
KolumnyKsiegi& EdycjaWpisu::kolumny() { return oPoleKolumn ? oPoleKolumn->model() : kolumny_; }
const KolumnyKsiegi& EdycjaWpisu::kolumny() const { return oPoleKolumn ? oPoleKolumn->model() : kolumny_; }
const StawkiVatDokumentu& EdycjaWpisu::stawkiVat() const { return stawki(); }
const KolumnyKsiegi& EdycjaWpisu::kolumnyKsiegi() const { return kolumny(); }

std::set<std::string> EdycjaWpisu::oznaczenia() const
{
    const cardkit::PrzyciskOznaczenSpecjalnychVAT* p = przyciskOznaczen();
    return p ? p->oznaczenia() : oznaczenia_;
}

void EdycjaWpisu::ustawOznaczenia(const std::set<std::string>& o)
{
    oznaczenia_ = o;
    if (cardkit::PrzyciskOznaczenSpecjalnychVAT* p = przyciskOznaczen())
        p->ustawOznaczenia(o);
}

namespace {

rt::Date dataZPola(const corekit::PoleDaty* p) { return p ? p->data() : rt::Date(); }

void ustawDatePola(corekit::PoleDaty* p, const rt::Date& d)
{
    if (p)
        p->ustawDana(d);
}

} // namespace

EdycjaWpisu::UstawieniaVat EdycjaWpisu::ustawieniaVat() const
{
    const PoleUstawienVat* p = oPoleUstawienVat;
    if (!p || !p->oDataSprzedazy)
        return vat_;
    UstawieniaVat v;
    v.dataSprzedazy = dataZPola(p->oDataSprzedazy);
    v.dataObowiazku = dataZPola(p->oDataObowiazkuPodatkowego);
    v.miesiacVatDostawy = dataZPola(p->oMiesiacZaliczeniaDoVatDostawy);
    v.dataOtrzymania = dataZPola(p->oDataOtrzymania);
    v.miesiacVatOtrzymania = dataZPola(p->oMiesiacZaliczeniaDoVatOtrzymania);
    v.zlyDlugData = dataZPola(p->oDataZlyDlug);
    if (p->oNazwaUslugi)
        v.nazwaUslugi = p->oNazwaUslugi->pobierzDana().isText() ? p->oNazwaUslugi->pobierzDana().asText() : std::string();
    if (p->oOdliczenieVAT) {
        const rt::Value o = p->oOdliczenieVAT->pobierzDana();
        v.odliczenieVat = o.isNumber() ? o.asNumber() : rt::Decimal(0);
    }
    if (p->oNieZaliczajDoKup)
        v.nieZaliczajDoKup = p->oNieZaliczajDoKup->zaznaczone();
    if (p->oUwzgledniajWSprzedazyOgolem)
        v.uwzgledniajWSprzedazyOgolem = p->oUwzgledniajWSprzedazyOgolem->zaznaczone();
    return v;
}

void EdycjaWpisu::ustawUstawieniaVat(const UstawieniaVat& v)
{
    vat_ = v;
    PoleUstawienVat* p = oPoleUstawienVat;
    if (!p || !p->oDataSprzedazy)
        return;
    // Each field takes its own value: the panel's cascades between its dates are the
    // user's, not the editor's.
    ustawDatePola(p->oDataSprzedazy, v.dataSprzedazy);
    ustawDatePola(p->oDataObowiazkuPodatkowego, v.dataObowiazku);
    ustawDatePola(p->oMiesiacZaliczeniaDoVatDostawy, v.miesiacVatDostawy);
    ustawDatePola(p->oDataOtrzymania, v.dataOtrzymania);
    ustawDatePola(p->oMiesiacZaliczeniaDoVatOtrzymania, v.miesiacVatOtrzymania);
    ustawDatePola(p->oDataZlyDlug, v.zlyDlugData);
    if (p->oNazwaUslugi)
        p->oNazwaUslugi->ustawDana(v.nazwaUslugi);
    if (p->oOdliczenieVAT)
        p->oOdliczenieVAT->ustawDana(v.odliczenieVat);
    if (p->oNieZaliczajDoKup)
        p->oNieZaliczajDoKup->ustawDana(v.nieZaliczajDoKup);
    if (p->oUwzgledniajWSprzedazyOgolem && v.uwzgledniajWSprzedazyOgolem)
        p->oUwzgledniajWSprzedazyOgolem->ustawDana(*v.uwzgledniajWSprzedazyOgolem);
}

// --- Form <-> model ---------------------------------------------------------------------

DokumentKsiegowy EdycjaWpisu::dokument() const
{
    DokumentKsiegowy d(lRyczalt);
    d.uid = cUID;
    d.uidSync = nUID_SYNC;
    d.jestPoleTypuKsef = Pole.get(60) != nullptr;
    d.typKsef = tekstPola(60);
    d.poleKsef = tekstPola(53);
    d.ksefData = dKsefData;
    d.konto = konto();
    d.ksiega = ksiega();
    d.kontrahent = kontrahent();
    d.daneKontrahenta = daneKontrahenta_;
    d.numer = numerDokumentu();
    d.data = dataDokumentu();
    if (const PoleDaty* k = data(16)) {
        d.dzien = k->Pole[1]->liczba();
        d.miesiacKs = k->Pole[2]->liczba();
        d.rokKs = k->Pole[3]->liczba();
    }
    d.dataZdarzenia = dataZdarzeniaGospodarczego();
    d.opis = opis();
    d.uwagi = tekstPola(9);
    d.rejestr = rodzajRejestru();
    d.razem = razem();
    d.typTransakcji = typTransakcji();
    d.oznaczenieVat = tekstPola(50);
    d.oznaczeniaSpecjalne = oznaczenia();
    d.numerEwidencji = numerEwidencji;
    d.korekta = zaznaczone(28);
    d.nieZdrowotne = zaznaczone(52);
    d.zdrowotne = kwota(55);
    if (Pole.get(58))
        d.kasowyPit = zaznaczone(58);
    d.zalacznik = zalacznik_;
    d.notatki = tekstPola(17);
    d.opisKdbr = tekstPola(18);
    d.najemTyp = najemTyp_;
    d.numerRej = numerRej_;
    const UstawieniaVat vat = ustawieniaVat();
    d.dataOtrzymania = vat.dataOtrzymania;
    d.dataSprzedazy = vat.dataSprzedazy;
    d.dataObowiazku = vat.dataObowiazku;
    d.miesiacVatDostawy = vat.miesiacVatDostawy;
    d.miesiacVatOtrzymania = vat.miesiacVatOtrzymania;
    d.nazwaUslugi = vat.nazwaUslugi;
    d.odliczenieVat = vat.odliczenieVat;
    d.nieZaliczajDoKup = vat.nieZaliczajDoKup;
    d.uwzgledniajWSprzedazyOgolem = vat.uwzgledniajWSprzedazyOgolem;
    d.zlyDlugData = vat.zlyDlugData;
    d.maxOdl = nMaxOdl;
    d.kup = kwota(37);
    d.rodzajRozliczenia = rodzajRozliczenia();
    d.formaPlatnosci = tekstPola(30);
    d.terminPlatnosci = dataPola(31);
    d.doZaplaty = doZaplaty();
    d.zaplacono = kwota(32);
    d.waluta = waluta();
    if (const cardkit::PoleKursu* k = kursPola(15))
        d.kurs = KursWaluty{kwota(15), k->pobierzTabele(), k->pobierzDateTabeli()};
    if (const cardkit::PoleKursu* k = kursPola(57))
        d.kursVat = KursWaluty{kwota(57), k->pobierzTabele(), k->pobierzDateTabeli()};
    d.stawki = stawki();
    d.kolumny = kolumny();
    return d;
}

void EdycjaWpisu::pokazDokument(const DokumentKsiegowy& d)
{
    cUID = d.uid;
    nUID_SYNC = d.uidSync;
    dKsefData = d.ksefData;
    ustawPole(4, d.kontrahent);
    ustawPole(3, d.konto);
    ustawPole(5, d.numer);
    ustawPole(53, d.poleKsef);
    if (Pole.get(60)) {
        ustawPole(60, d.typKsef);
        zmianaTypuDokumentuKseF();
    }
    ustawPole(6, d.data);
    ustawPole(2, d.ksiega);
    if (PoleDaty* k = data(16)) {
        k->Pole[1]->ustawDana(d.dzien);
        k->Pole[2]->ustawDana(d.miesiacKs);
        if (d.rokKs != 0)
            k->Pole[3]->ustawDana(d.rokKs);
    }
    ustawPole(7, d.dataZdarzenia);
    ustawPole(37, d.kup);
    ustawPole(8, d.opis);
    ustawPole(9, d.uwagi);
    ustawPole(13, d.waluta);
    if (cardkit::PoleKursu* k = kursPola(15))
        k->ustaw(d.kurs.kurs, d.kurs.tabela, d.kurs.data);
    if (cardkit::PoleKursu* k = kursPola(57))
        k->ustaw(d.kursVat.kurs, d.kursVat.tabela, d.kursVat.data);
    zmianaWaluty(false);
    ustawPole(10, d.rejestr);
    UstawieniaVat vat = ustawieniaVat();
    vat.miesiacVatDostawy = d.miesiacVatDostawy;
    vat.miesiacVatOtrzymania = d.miesiacVatOtrzymania;
    stawki() = d.stawki;
    kolumny() = d.kolumny;
    kolumny().ustawKsiege(d.ksiega);
    if (oPoleKolumn && !d.kolumny.cPESEL.empty()) {
        // The chooser shows the stored partner; one it does not list stays in the document.
        oPoleKolumn->ustawPESEL(d.kolumny.cPESEL);
        if (kolumny().cPESEL.empty())
            kolumny().cPESEL = d.kolumny.cPESEL;
    }
    ustawPole(25, d.razem);
    vat.dataSprzedazy = d.dataSprzedazy;
    vat.dataObowiazku = d.dataObowiazku;
    vat.dataOtrzymania = d.dataOtrzymania;
    ustawPole(28, d.korekta);
    if (Pole.get(58) && d.kasowyPit)
        ustawPole(58, *d.kasowyPit);
    ustawPole(52, d.nieZdrowotne);
    ustawPole(54, d.zdrowotne != rt::Decimal(0));
    ustawPole(55, d.zdrowotne);
    ZmianaZdrowotne();
    ustawPole(34, d.typTransakcji);
    ustawPole(50, d.oznaczenieVat);
    ustawOznaczenia(d.oznaczeniaSpecjalne);
    daneKontrahenta_ = d.daneKontrahenta;
    ustawPole(35, d.daneKontrahenta.nipZKodem());
    ustawPole(11, d.daneKontrahenta.nazwaPelna);
    ustawPole(12, d.daneKontrahenta.adresWJednymWierszu());
    vat.nazwaUslugi = d.nazwaUslugi;
    vat.odliczenieVat = d.odliczenieVat;
    nMaxOdl = d.maxOdl;
    vat.nieZaliczajDoKup = d.nieZaliczajDoKup;
    vat.zlyDlugData = d.zlyDlugData;
    ustawPole(17, d.notatki);
    ustawPole(18, d.opisKdbr);
    if (vat.uwzgledniajWSprzedazyOgolem && d.uwzgledniajWSprzedazyOgolem)
        vat.uwzgledniajWSprzedazyOgolem = d.uwzgledniajWSprzedazyOgolem;
    ustawUstawieniaVat(vat);
    ustawPole(36, d.doZaplaty);
    nDoZaplatyWPU = d.doZaplaty;
    ustawPole(32, d.zaplacono);
    zalacznik_ = d.zalacznik;
    najemTyp_ = d.najemTyp;
    numerRej_ = d.numerRej;
    pokazPanele();
}

} // namespace ksiegi
