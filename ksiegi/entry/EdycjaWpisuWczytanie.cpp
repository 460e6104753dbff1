// Loading a document into the entry form, preparing a new one, and turning a loaded one
// into an unsaved copy. The loader reads the current record of the selected work area and
// neither moves nor locks it.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/EdycjaWpisuKontrolki.h"

#include "corekit/PoleDaty.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZwijane.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

#include <QUuid>

namespace ksiegi {

namespace {

std::string nowyUID()
{
    if (const auto u = wpis::wywolajKlase("FunkcjeKsiegowe", "newUID"); u && u->isText() && !u->asText().empty())
        return u->asText();
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

} // namespace

EdycjaWpisu& EdycjaWpisu::WypelnijPola(bool lZachowajDate, bool lPokazZalacznik, bool lNowyUID)
{
    (void)lPokazZalacznik;   // attachments are shown by their own window
    organizujPrzyciski();
    tbl::WorkArea* a = obszar();

    if (Rekord != 0 && a) {
        wpis::wywolajKlase("FunkcjeKsiegowe", "migracjaWpisu");
        DokumentKsiegowy d(lRyczalt);
        d.jestPoleTypuKsef = Pole.get(60) != nullptr;
        if (Pole.get(58))
            d.kasowyPit = true;
        d.uwzgledniajWSprzedazyOgolem = ustawieniaVat().uwzgledniajWSprzedazyOgolem;
        if (const corekit::PoleDaty* k = data(16))
            d.rokKs = k->Pole[3]->liczba();
        d.wczytaj(*a);
        cKsefRef = a->getC("KSEF_REF");
        dKsefDataFaktury = d.data;
        cNumerDokumentu = d.numer;
        wczytywanie_ = true;
        pokazDokument(d);
        if (!wpis::przytnij(cKsefRef).empty()) {
            if (gui::Kontrolka* k = Pole.get(53))
                k->disable();
            if (gui::Kontrolka* k = Pole.get(60))
                k->disable();
        }
        WlaczeniePol();
        wczytywanie_ = false;
        ustawRodzajRozliczenia(d.rodzajRozliczenia);
        ustawPole(30, d.formaPlatnosci);
        ustawPole(31, d.terminPlatnosci);
        if (d.rodzajRozliczenia != 0)
            for (int n : {30, 31, 32, 33})
                if (gui::Kontrolka* k = Pole.get(n))
                    k->enable();
        ustawPole(36, d.doZaplaty);
        nDoZaplatyWPU = d.doZaplaty;
        ustawPole(32, d.zaplacono);
        if (numerEwidencji.has_value() || d.numerEwidencji.value_or(0) != 0)
            numerEwidencji = d.numerEwidencji;

        ZmianaOstrzezeniaKasowegoPIT();
        if (d.doZaplaty == rt::Decimal(0) && rodzajRozliczenia() != 0)
            ustawPole(36, wartoscRozrachunku());
        gui::Kontrolka* zaplacono = Pole.get(32);
        gui::Kontrolka* calosc = Pole.get(33);
        gui::Kontrolka* doZapl = Pole.get(36);
        if (doZapl) {
            if (!(zaplacono && zaplacono->isEnabled()) && !(calosc && calosc->isEnabled()))
                doZapl->disable();
            else if (nDoZaplatyWPU && *nDoZaplatyWPU != rt::Decimal(0) && *nDoZaplatyWPU != wartoscRozrachunku())
                doZapl->enable();
            else if (!wpis::przytnij(d.waluta).empty())
                doZapl->enable();
            else {
                doZapl->disable();
                ustawPole(36, wartoscRozrachunku());
            }
        }
        ustawPole(33, doZaplaty() == d.zaplacono);
        if (lPodglad.value_or(false))
            ustawPole(27, true);
        lDotyczyOkresuZamknietego = dotyczyOkresuZamknietego();
        lDotyczyOkresuZawieszonego = dotyczyOkresuZawieszonego();
    } else {
        lDotyczyOkresuZamknietego = false;
        lDotyczyOkresuZawieszonego = false;
        if (lNowyUID || cUID.empty()) {
            cUID = nowyUID();
            nUID_SYNC = 0;
        }
        if (!wpis::przytnij(kontrahent()).empty())
            noweDokumentu(lZachowajDate);
        else
            WlaczeniePol();
        // A new document in a month other than today's is dated on that month's last day.
        const rt::Date dzis = rt::Date::today();
        if (wpis::miesiacKsiegowy() != dzis.month() || rokKsiegowy() != dzis.year()) {
            const rt::Date ostatni = rt::OSTATNIDZIENMIESIACA(rokKsiegowy(), wpis::miesiacKsiegowy());
            ustawPole(6, ostatni);
            ustawPole(16, ostatni);
            ustawPole(7, ostatni);
            ustawPole(31, ostatni);
            UstawieniaVat vat = ustawieniaVat();
            vat.ustawDana(ostatni);
            ustawUstawieniaVat(vat);
        } else if (ustawieniaVat().dataSprzedazy.empty()) {
            UstawieniaVat vat = ustawieniaVat();
            vat.ustawDana(dataDokumentu().empty() ? dzis : dataDokumentu());
            ustawUstawieniaVat(vat);
        }
        if (dataDokumentu().empty())
            ustawPole(6, dataKsiegowania());
        poprawnoscDaty();
    }

    if (cTitle.empty())
        cTitle = title();
    if (wpis::logiczna(wpis::wywolajKlase("Ewidencje", "ewidencjeAktywne").value_or(rt::Value()))) {
        const int nr = numerEwidencji.value_or(0);
        const auto pelny = wpis::wywolajKlase("Ewidencje", "pelenNumer", {nr});
        setTitle(nr == 0 || !pelny ? cTitle : cTitle + " [" + wpis::tekst(*pelny) + "]");
    }

    if (lPodglad.value_or(false)) {
        for (gui::Kontrolka* k : Pole)
            if (k)
                k->disable();
        if (lMozliwoscOdksiegowania.value_or(false))
            if (gui::Kontrolka* k = Pole.get(27))
                k->enable();
    }
    pokazPanele();
    return *this;
}

void EdycjaWpisu::noweDokumentu(bool lZachowajDate)
{
    if (lZachowajDate && !WewnetrznyZbior.empty() && lWewnetrznyZbiorZInnegoRoku) {
        // The last document went into another year's table: back to this year's.
        if (WorkSpace != 0)
            tbl::ZAMKNIJZBIOR(WorkSpace);
        WorkSpace = tbl::OTWORZZBIOR(WewnetrznyZbior);
        lWewnetrznyZbiorZInnegoRoku = false;
    }
    ustawPole(4, std::string());
    ustawPole(3, 0);
    ustawPole(5, std::string());
    ustawPole(53, std::string());
    if (Pole.get(60)) {
        ustawPole(60, std::string());
        zmianaTypuDokumentuKseF();
    }
    if (!lZachowajDate)
        ustawPole(6, rt::Date::today());
    ustawPole(2, 0);
    const rt::Date d = dataDokumentu();
    const rt::Date ks = rt::GOTOWADATA(wpis::rokKsiegowy(), d.month(), d.day());
    ustawPole(16, ks.empty() ? rt::OSTATNIDZIENMIESIACA(wpis::rokKsiegowy(), d.month()) : ks);
    ustawPole(7, dataKsiegowania());
    ustawPole(37, rt::Decimal(100));
    ustawPole(8, std::string());
    ustawPole(9, std::string());
    ustawPole(13, std::string());
    ustawKurs(KursWaluty{});
    ustawKursVAT(KursWaluty{});
    zmianaWaluty(false);
    ustawPole(10, 0);
    UstawieniaVat vat;
    vat.uwzgledniajWSprzedazyOgolem = ustawieniaVat().uwzgledniajWSprzedazyOgolem.has_value()
                                          ? std::optional<bool>(false) : std::nullopt;
    vat.ustawDana(d);
    ustawUstawieniaVat(vat);
    stawki() = StawkiVatDokumentu{};
    kolumny() = KolumnyKsiegi(lRyczalt);
    ustawPole(25, rt::Decimal(0));
    ustawPole(28, false);
    if (Pole.get(58))
        ustawPole(58, true);
    ustawPole(52, false);
    ustawPole(54, false);
    ustawPole(55, rt::Decimal(0));
    ZmianaZdrowotne();
    ustawPole(34, 0);
    ustawPole(50, std::string());
    ustawOznaczenia({});
    daneKontrahenta_ = {};
    ustawPole(35, std::string());
    ustawPole(11, std::string());
    ustawPole(12, std::string());
    nMaxOdl = rt::Decimal(0);
    ustawPole(17, std::string());
    ustawPole(18, std::string());
    WlaczeniePol();
    if (Pole.get(58))
        ZmianaOstrzezeniaKasowegoPIT();
    ustawRodzajRozliczenia(0);
    ustawPole(30, std::string());
    ustawPole(31, d);
    ustawPole(36, rt::Decimal(0));
    nDoZaplatyWPU.reset();
    ustawPole(32, rt::Decimal(0));
    ustawPole(33, false);
    for (int n : {30, 31, 32, 33, 36})
        if (gui::Kontrolka* k = Pole.get(n))
            k->disable();
    ustawPole(27, false);
    zalacznik_ = false;
    najemTyp_ = 0;
    numerRej_.clear();
    pokazPanele();
}

EdycjaWpisu& EdycjaWpisu::UaktualnijPolaDlaKlonowania()
{
    lDotyczyOkresuZamknietego = false;
    lDotyczyOkresuZawieszonego = false;
    if (!zaznaczone(33))
        ustawPole(32, rt::Decimal(0));
    cUID = nowyUID();
    nUID_SYNC = 0;
    cKsefRef.clear();
    dKsefData = {};
    return *this;
}

} // namespace ksiegi
