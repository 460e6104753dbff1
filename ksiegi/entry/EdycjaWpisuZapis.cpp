// Change test, validation, the record writer and the save of the entry editor with its
// payments, posting and follow-up documents. The record lock is taken before anything
// is changed: a refused lock leaves the record and its payments as they were and keeps
// the editor open.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/EdycjaWpisuKontrolki.h"

#include "basekit/Identyfikatory.h"
#include "corekit/PoleDaty.h"
#include "ksiegi/entry/EdycjaWpisuTypyTransakcji.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/period/ZamknijOkres.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QPointer>
#include <QWidget>

namespace ksiegi {

inline constexpr const char* KOMUNIKAT_BLOKADA =
    "Dokument jest w tej chwili zmieniany na innym stanowisku. Zmiany nie zostały zapisane, "
    "spróbuj ponownie za chwilę.";

using wpis::wartosciWWalucieObcej;

namespace {

// Payments of the current document, kept by the settlements library.
bool zaplaty(const char* operacja, int rok)
{
    return wpis::wywolajKlase("FunkcjeRozliczenia", operacja, {rok}).has_value();
}

} // namespace

bool EdycjaWpisu::SaZmiany()
{
    if (lPodglad.value_or(false))
        return false;
    tbl::WorkArea* a = obszar();
    if (Rekord == 0 || !a)
        return !wpis::przytnij(kontrahent()).empty() || !wpis::przytnij(numerDokumentu()).empty() ||
               razem() != rt::Decimal(0);
    tbl::WorkAreas::instance().select(WorkSpace);
    if (a->recNo() != static_cast<std::uint32_t>(Rekord))
        a->goTo(static_cast<std::uint32_t>(Rekord));
    if (wpis::przytnij(a->getC("KSEF_REF")) != wpis::przytnij(cKsefRef))
        return true;
    DokumentKsiegowy d = dokument();
    if (!d.roznica(*a, wartosciWWalucieObcej(typTransakcji())).empty())
        return true;
    // A document that the duplicate finder reports counts as changed.
    return !wpisPowtorzony().empty();
}

EdycjaWpisu& EdycjaWpisu::zapiszRekord(bool lZaplata)
{
    DokumentKsiegowy d = dokument();
    d.zapisz(tbl::WorkAreas::instance().current(), lZaplata);
    nUID_SYNC = d.uidSync;
    return *this;
}

bool EdycjaWpisu::ZapiszZmiany()
{
    if (lPodglad.value_or(false))
        return true;
    const bool nowy = dopisany_;
    dopisany_ = false;
    tbl::WorkArea* a = obszar();
    if (!a)
        return false;
    tbl::WorkAreas::instance().select(WorkSpace);
    auto usunSwiezy = [&] {
        if (wpis::przytnij(a->getC("NUMER_DOK")).empty() && (a->isLocked() || a->recLock()))
            a->deleteRecord();
    };

    // A declined question stores nothing: the blank row of a new document is taken back.
    if ((lDotyczyOkresuZamknietego || dotyczyOkresuZamknietego()) && !ZamknijOkres::pytanie()) {
        usunSwiezy();
        return false;
    }
    if ((lDotyczyOkresuZawieszonego || dotyczyOkresuZawieszonego()) && !ZamknijOkres::pytanieZawieszenie()) {
        usunSwiezy();
        return false;
    }
    if (nowy && !przeniesDoRokuDokumentu())
        return false;
    a = obszar();
    tbl::WorkAreas::instance().select(WorkSpace);

    bool lZaplata = false;
    if (!lEdycjaZaksiegowanegoDokumentu.value_or(false) || a->getN("WARTOSC_Z") == rt::Decimal(0)) {
        lZaplata = true;
    } else if (wpis::przytnij(a->getC("NUMER_DOK")) != wpis::przytnij(numerDokumentu()) ||
               a->getD("DATA") != dataDokumentu() || a->getC("NAZWA_SKR") != wpis::przytnij(kontrahent())) {
        if (!rt::PYTANIE("Przy zmianie danych identyfikacyjnych dokumentu (numer, data dokumentu, kontrahent) "
                         "zapłata zostanie wprowadzona w całości w terminie zapłaty. Czy chcesz kontynuować?"))
            return false;
        lZaplata = true;
    } else if (a->getN("WARTOSC_Z") != kwota(32)) {
        lZaplata = rt::PYTANIE("Przy zmianie kwoty zapłaty, zapłata zostanie wprowadzona w całości w terminie "
                               "zapłaty. Jeżeli nie chcesz zmieniać zapłat, wprowadź nową zapłatę w module "
                               "Rozrachunki. Czy chcesz kontynuować i zmienić zapłatę?");
    }

    // The lock comes first: the old payments are removed only once the record is ours.
    if (!tbl::RECLOCK()) {
        rt::NIEPOWODZENIE(KOMUNIKAT_BLOKADA);
        return false;
    }
    const int rok = rokKsiegowy();
    const bool zaplatyDostepne = wpis::jestOperacja("FunkcjeRozliczenia", "UsunZaplateDoDokumentu") &&
                                 wpis::jestOperacja("FunkcjeRozliczenia", "WprowadzZaplateDoDokumentu");
    if (lZaplata && !zaplatyDostepne)
        rt::POWIADOMIENIE("Rozrachunki nie są dostępne: zapłaty dokumentu nie zostały uaktualnione.");
    const bool usuwane = lZaplata && zaplatyDostepne && !nowy;
    if (usuwane)
        zaplaty("UsunZaplateDoDokumentu", rok);
    try {
        if (!tylkoRozliczenie && a->getN("KONTO") != rt::Decimal(konto())) {
            a->put("NAJEM_TYP", najemTyp_);
            a->put("NUMER_REJ", numerRej_);
        }
        zapiszRekord(lZaplata);
        a->flush();
    } catch (const std::exception& e) {
        // Whatever stands in the record keeps its payments.
        if (usuwane)
            zaplaty("WprowadzZaplateDoDokumentu", rok);
        tbl::RECUNLOCK();
        rt::NIEPOWODZENIE(std::string("Nie udało się zapisać dokumentu.\r\n") + e.what());
        return false;
    }
    tbl::RECUNLOCK();

    rt::Value identyfikator;
    if (tbl::XDLISSQLTABLE("")) {
        const rt::Value m = rt::Zmienne::instance().get("oSQLManager");
        if (m.isObject() && m.asObject()) {
            const std::vector<rt::Value> q{std::string("SELECT @@IDENTITY")};
            identyfikator = m.asObject()->send("executeScalar", q);
        }
        tbl::WorkAreas::instance().select(WorkSpace);
    }
    if (lZaplata && zaplatyDostepne)
        zaplaty("WprowadzZaplateDoDokumentu", rok);
    if (lWprowadzDowodWewnetrzny && nowy)
        wprowadzDowodWewnetrzny();

    if (rok != wpis::rokKsiegowy()) {
        rt::POWIADOMIENIE("Dokument został wprowadzony w roku księgowym " + std::to_string(rok) +
                          " w oknie wprowadzania dokumentów księgowych.\r\n\r\n"
                          "Proszę pamiętać o zaksięgowaniu przygotowanego dokumentu.");
    } else if (!lUkryj) {
        if (!cSymbol.empty() || nKwota || tylkoRozliczenie)
            ksieguj(identyfikator);
        else if (nowy)
            dokumentyNastepne();
    }
    if (lEdycjaZaksiegowanegoDokumentu.value_or(false))
        wpis::wywolajKlase("FunkcjeKsiegowe", "zmianaWDokumentachKsiegowych", {"DZIENNIK"});
    else
        wpis::wywolajKlase("FunkcjeKsiegowe", "zmianaWDokumentachKsiegowych", {""});
    return true;
}

void EdycjaWpisu::dokumentyNastepne()
{
    auto& reg = rt::NameRegistry::instance();
    const int rodzaj = rodzajDokumentuPlatnosci(tekstPola(30));
    if (rodzaj == 1) {
        if (!reg.classExists("EdycjaPrzelewu")) {
            rt::POWIADOMIENIE("Przelewy nie są dostępne: przelew do dokumentu nie zostanie wprowadzony.");
            return;
        }
        if (!rt::PYTANIE("Czy chcesz teraz wprowadzić przelew?"))
            return;
        const std::vector<rt::Value> t{std::string("Wprowadzanie nowego przelewu")};
        const rt::Value p = reg.create("EdycjaPrzelewu", t);
        if (!p.isObject() || !p.asObject())
            return;
        auto& o = *p.asObject();
        auto wyslij = [&](const char* m, std::vector<rt::Value> a) { o.send(m, a); };
        wyslij("ustawDate", {dataPola(31)});
        wyslij("ustawKwote", {doZaplaty()});
        wyslij("ustawTytulem", {numerDokumentu()});
        std::string nipPodzielonej;
        if (rodzajRozliczenia() == 1) {
            wyslij("ustawOdbiorce", {});
            wyslij("ustawZleceniodawce", {kontrahent()});
            nipPodzielonej = wpis::tekst(wpis::firma("NIP"));
        } else {
            wyslij("ustawOdbiorce", {kontrahent()});
            wyslij("ustawZleceniodawce", {});
            nipPodzielonej = daneKontrahenta_.nip;
        }
        const auto podzielona = wpis::wywolajKlase("FunkcjeMagazynu", "MechanizmPodzielonejPlatnosci", {typTransakcji()});
        if (podzielona && wpis::logiczna(*podzielona))
            wyslij("ustawPodzielonaPlatnosc", {stawki().razemVAT(), nipPodzielonej});
        zamknijPoNastepnym(o);
    } else if (rodzaj == 2) {
        if (!reg.functionExists("EdycjaKasy")) {
            rt::POWIADOMIENIE("Kasa nie jest dostępna: dokument kasowy nie zostanie wprowadzony.");
            return;
        }
        const rt::Value klasa = reg.call("EdycjaKasy");
        if (!klasa.isObject() || !klasa.asObject())
            return;
        const std::vector<rt::Value> t{std::string("Wprowadzanie nowego dokumentu kasowego")};
        const rt::Value k = klasa.asObject()->send("new", t);
        if (!k.isObject() || !k.asObject())
            return;
        auto& o = *k.asObject();
        auto wyslij = [&](const char* m, std::vector<rt::Value> a) { o.send(m, a); };
        wyslij("ustawKwote", {kwota(32)});
        wyslij("ustawUwagi", {opis()});
        wyslij("ustawKontrahenta", {kontrahent()});
        wyslij("ustawNumerDokumentu", {numerDokumentu()});
        wyslij("ustawDateDokumentu", {dataDokumentu()});
        wyslij("ustawSymbol", {std::string(rodzajRozliczenia() == 1 ? "KP" : "KW")});
        zamknijPoNastepnym(o);
    }
}

// The entry window stays open while the follow-up editor works and closes when it ends.
void EdycjaWpisu::zamknijPoNastepnym(rt::Object& nastepny)
{
    QPointer<QWidget> okno = widget();
    const rt::Value blok(rt::Block([this, okno](std::span<const rt::Value>) -> rt::Value {
        if (okno)
            destroy();
        return {};
    }));
    const rt::Value args[] = {blok};
    nastepny.send("bNaKoniec", args);
    delayDestroy();
}

} // namespace ksiegi

