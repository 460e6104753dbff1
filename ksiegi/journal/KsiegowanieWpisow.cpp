// Posting of entered documents: the choice dialog, the questions, the network section and
// the move on DBF files and on the SQL back end.
#include "ksiegi/journal/KsiegowanieWpisow.h"

#include "runtime/Date.h"
#include "basekit/FunkcjeKsiegowe.h"
#include "corekit/Napis.h"
#include "corekit/OknoModalne.h"
#include "corekit/OknoOczekiwania.h"
#include "corekit/PrzyciskZIkona.h"
#include "corekit/SekcjaSieciowa.h"
#include "ksiegi/entry/KsiegowanieDokumentu.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/journal/FunkcjeDokumentuKsiegowego.h"
#include "ksiegi/period/Miesiace.h"
#include "ksiegi/period/ZamknijOkres.h"
#include "runtime/CodePage.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Xql.h"

#include <QApplication>

#include <algorithm>
#include <charconv>
#include <set>

namespace ksiegi {

namespace {

using Raport = KsiegowanieWpisow::Raport;
using Wynik = KsiegowanieWpisow::Wynik;

KsiegowanieWpisow::Zaplecze& zaplecze_()
{
    static KsiegowanieWpisow::Zaplecze z = KsiegowanieWpisow::Zaplecze::Automatyczne;
    return z;
}

bool naSql()
{
    switch (zaplecze_()) {
    case KsiegowanieWpisow::Zaplecze::Dbf:
        return false;
    case KsiegowanieWpisow::Zaplecze::Sql:
        return true;
    case KsiegowanieWpisow::Zaplecze::Automatyczne:
        break;
    }
    return tbl::XDLISSQLTABLE(ZapisKsiegowy::WPISY);
}

// The progress of a posting as a wait window; none in a run without an application.
class Postep {
public:
    Postep(bool pokaz, std::uint32_t krokow) : krokow_(krokow)
    {
        if (pokaz && QApplication::instance())
            okno_.emplace(KsiegowanieWpisow::Tytul);
    }
    void zrob()
    {
        ++zrobione_;
        if (okno_ && (zrobione_ % 50 == 0 || zrobione_ == krokow_))
            okno_->ustawOpis(std::string(KsiegowanieWpisow::Tytul) + " (" + std::to_string(zrobione_) + " z " +
                             std::to_string(krokow_) + ")");
    }
    void zamknij() { okno_.reset(); }

private:
    std::optional<corekit::OknoOczekiwania> okno_;
    std::uint32_t krokow_;
    std::uint32_t zrobione_ = 0;
};

std::string polaczone(const std::vector<std::string>& numery)
{
    std::string t;
    for (const std::string& n : numery)
        t += (t.empty() ? "" : ", ") + n;
    return t;
}

} // namespace

// ---- criterion -----------------------------------------------------------------------

KsiegowanieWpisow::Kryterium KsiegowanieWpisow::Kryterium::wszystkie()
{
    return Kryterium([](const tbl::WorkArea&, std::int64_t) { return true; }, ".T.");
}

KsiegowanieWpisow::Kryterium KsiegowanieWpisow::Kryterium::miesiaca(int miesiac)
{
    return Kryterium([miesiac](const tbl::WorkArea& w, std::int64_t) { return tbl::liczbaZPola(w, "MIES_KS") == miesiac; },
                     "FIELD->MIES_KS==" + std::to_string(miesiac));
}

KsiegowanieWpisow::Kryterium KsiegowanieWpisow::Kryterium::rekordu(std::int64_t rekord)
{
    return Kryterium([rekord](const tbl::WorkArea&, std::int64_t r) { return r == rekord; },
                     "XqlRecNo()==" + std::to_string(rekord));
}

KsiegowanieWpisow::Kryterium KsiegowanieWpisow::Kryterium::predykat(Predykat p, std::string opis)
{
    return Kryterium(std::move(p), std::move(opis));
}

std::optional<KsiegowanieWpisow::Kryterium> KsiegowanieWpisow::Kryterium::zTekstu(std::string_view tekst)
{
    auto liczbaPo = [&](std::string_view prefiks) -> std::optional<std::int64_t> {
        if (tekst.substr(0, prefiks.size()) != prefiks)
            return std::nullopt;
        const std::string_view reszta = tekst.substr(prefiks.size());
        std::int64_t n = 0;
        const auto [koniec, blad] = std::from_chars(reszta.data(), reszta.data() + reszta.size(), n);
        if (blad != std::errc() || koniec != reszta.data() + reszta.size() || reszta.empty())
            return std::nullopt;
        return n;
    };
    if (tekst == ".T.")
        return wszystkie();
    if (auto m = liczbaPo("FIELD->MIES_KS=="))
        return miesiaca(static_cast<int>(*m));
    if (auto r = liczbaPo("XqlRecNo()=="))
        return rekordu(*r);
    return std::nullopt;
}

// ---- the posting -----------------------------------------------------------------------

KsiegowanieWpisow::KsiegowanieWpisow(int workSpace) : workSpace_(workSpace) {}

void KsiegowanieWpisow::ustawZaplecze(Zaplecze z) { zaplecze_() = z; }

KsiegowanieWpisow::Zaplecze KsiegowanieWpisow::zaplecze() { return zaplecze_(); }

std::function<void()>& KsiegowanieWpisow::poWyborze()
{
    static std::function<void()> hak;
    return hak;
}

std::function<void(int)>& KsiegowanieWpisow::poDokumencie()
{
    static std::function<void(int)> hak;
    return hak;
}

Raport KsiegowanieWpisow::ksieguj(bool lZaznaczone)
{
    auto& obszary = tbl::WorkAreas::instance();
    tbl::WorkArea* ws = obszary.find(workSpace_);
    if (!ws)
        return {};
    obszary.select(workSpace_);
    if (ws->eof())
        return {};
    if (lZaznaczone)
        return ksiegujDokumenty(Kryterium::rekordu(ws->recNo()), true);

    Raport raport;
    raport.wynik = Wynik::Anulowane;
    corekit::OknoModalne okno(gui::Size(650, 80), Tytul);
    okno.create();
    new corekit::Napis(okno.drawingArea(), gui::Pos(10, 50), gui::Size(630, 20), PytanieWyboru);
    auto przycisk = [&](int x, int w, const std::string& napis, int ikona, int klawisz, int pomoc,
                        std::function<std::optional<Kryterium>()> wybor) {
        auto* p = new corekit::PrzyciskZIkona(okno.drawingArea(), gui::Pos(x, 10), gui::Size(w, 25), napis, ikona);
        if (klawisz)
            p->ustawSkrotKlawiszowy(klawisz);
        p->create(rt::Value(pomoc));
        // The dialog stays on screen while the posting runs and goes after it.
        p->activate = [this, &raport, &okno, wybor] {
            if (std::optional<Kryterium> k = wybor())
                raport = ksiegujDokumenty(*k);
            okno.destroy();
        };
        return p;
    };
    const int miesiac = std::clamp(rt::Zmienne::instance().integer("MiesiacKsiegowy"), 1, 12);

    przycisk(10, 150, "Wszystkie dokumenty", 10, 65652, 329, [] { return std::optional(Kryterium::wszystkie()); });
    // The month and the row are taken when the button is pressed.
    // "miesiąca" takes the month in the genitive: "Dokumenty miesiąca marca".
    przycisk(170, 200, "Dokumenty miesiąca " + rt::nazwaMiesiacaDopelniacz(miesiac), 10, 65653, 330, [] {
        return std::optional(Kryterium::miesiaca(std::clamp(rt::Zmienne::instance().integer("MiesiacKsiegowy"), 1, 12)));
    });
    auto* wybrany = przycisk(380, 150, "Wybrany dokument", 10, 65654, 331, [this]() -> std::optional<Kryterium> {
        const tbl::WorkArea* a = tbl::WorkAreas::instance().find(workSpace_);
        if (!a || a->eof())
            return std::nullopt;
        return Kryterium::rekordu(a->recNo());
    });
    przycisk(540, 100, "Anuluj", 24, 0, 332, [] { return std::optional<Kryterium>(); });
    wybrany->setFocus();
    okno.showModal();
    return raport;
}

Raport KsiegowanieWpisow::ksiegujZaznaczone(const std::vector<std::int64_t>& rekordy)
{
    Raport razem;
    razem.wynik = Wynik::BrakDokumentow;
    if (rekordy.empty())
        return razem;
    if (!rt::PYTANIE(Pytanie)) {
        razem.wynik = Wynik::Anulowane;
        return razem;
    }
    auto& obszary = tbl::WorkAreas::instance();
    tbl::WorkArea* ws = obszary.find(workSpace_);
    if (!ws)
        return razem;
    {
        tbl::SelectGuard wybrany;
        KsiegowanieDokumentu::uporzadkuj();
    }
    for (std::int64_t r : rekordy) {
        obszary.select(workSpace_);
        ws->goTo(static_cast<std::uint32_t>(r));
        if (ws->eof())
            continue;
        const Raport jeden = ksiegujDokumenty(Kryterium::rekordu(r), true);
        razem.zaksiegowane += jeden.zaksiegowane;
        razem.pominiete.insert(razem.pominiete.end(), jeden.pominiete.begin(), jeden.pominiete.end());
        // The section or a broken journal stops the loop; a "no" only skips that document.
        if (jeden.wynik == Wynik::SekcjaZajeta || jeden.wynik == Wynik::Blad) {
            razem.wynik = jeden.wynik;
            return razem;
        }
        if (jeden.wynik == Wynik::Zaksiegowane || razem.wynik == Wynik::BrakDokumentow)
            razem.wynik = jeden.wynik;
    }
    return razem;
}

Raport KsiegowanieWpisow::ksiegujDokumenty(const Kryterium& kryterium, bool lZaznaczone)
{
    auto& obszary = tbl::WorkAreas::instance();
    const int wybranyPrzed = obszary.selected();
    Raport raport;
    raport.wynik = Wynik::Anulowane;
    if (!lZaznaczone && !rt::PYTANIE(Pytanie))
        return raport;

    // The journal first: when it does not open nothing is copied or deleted.
    const int dziennik = tbl::OTWORZZBIOR(ZapisKsiegowy::DZIENNIK);
    tbl::WorkArea* ws = obszary.find(workSpace_);
    auto naKoniec = [&](std::uint32_t rekord, int porzadek) {
        if (ws) {
            obszary.select(workSpace_);
            ws->setOrder(porzadek);
            ws->goTo(rekord);
        }
        if (dziennik > 0)
            tbl::ZAMKNIJZBIOR(dziennik);
        obszary.select(wybranyPrzed);
    };
    if (dziennik <= 0 || !ws) {
        if (dziennik > 0)
            tbl::ZAMKNIJZBIOR(dziennik);
        obszary.select(wybranyPrzed);
        raport.wynik = Wynik::Blad;
        return raport;
    }
    obszary.select(workSpace_);
    const std::uint32_t rekord = ws->recNo();
    const int porzadek = ws->order();

    // Every chosen document of the closed period is asked about; one "no" stops it all.
    std::uint32_t wierszy = 0;
    for (ws->goTop(); !ws->eof(); ws->skip()) {
        ++wierszy;
        if (!kryterium(*ws, ws->recNo()) || !FunkcjeDokumentuKsiegowego::dotyczyOkresuZamknietego(*ws))
            continue;
        const std::string numer = ws->getC("NUMER_DOK");
        obszary.select(workSpace_);
        if (!ZamknijOkres::pytanie(numer)) {
            naKoniec(rekord, porzadek);
            return raport;
        }
        obszary.select(workSpace_);
    }

    Postep postep(!lZaznaczone, wierszy);
    if (!corekit::SekcjaSieciowa::wejdz(Sekcja)) {
        postep.zamknij();
        naKoniec(rekord, porzadek);
        raport.wynik = Wynik::SekcjaZajeta;
        return raport;
    }
    try {
        // A move a killed posting left half done is settled before this one starts (for a
        // marked set once, before its first row).
        if (!lZaznaczone)
            KsiegowanieDokumentu::uporzadkuj();
        auto krok = [&postep] { postep.zrob(); };
        raport = naSql() ? sql(kryterium, krok) : dbf(kryterium, dziennik, krok);
    } catch (...) {
        postep.zamknij();
        basekit::FunkcjeKsiegowe::zmianaWDokumentachKsiegowych(std::string(ZapisKsiegowy::WPISY));
        corekit::SekcjaSieciowa::opusc(Sekcja);
        naKoniec(rekord, porzadek);
        throw;
    }
    postep.zamknij();
    basekit::FunkcjeKsiegowe::zmianaWDokumentachKsiegowych(std::string(ZapisKsiegowy::WPISY));
    corekit::SekcjaSieciowa::opusc(Sekcja);
    naKoniec(rekord, porzadek);

    if (!raport.pominiete.empty())
        rt::NIEPOWODZENIE("Nie zaksięgowano dokumentów, które edytuje teraz inny użytkownik: " +
                          polaczone(raport.pominiete) + ".\r\n\r\nPozostały w oknie wprowadzania dokumentów.");
    return raport;
}

// DBF: the record numbers are taken once in booking-date order under the list's filter;
// each is then moved under its own lock, the journal opened once for all of them.
Raport KsiegowanieWpisow::dbf(const Kryterium& kryterium, int nrDziennika, const std::function<void()>& krok)
{
    Raport raport;
    raport.wynik = Wynik::Zaksiegowane;
    auto& obszary = tbl::WorkAreas::instance();
    tbl::WorkArea& ws = *obszary.find(workSpace_);
    obszary.select(workSpace_);
    ws.setOrder(10);
    std::vector<std::uint32_t> wybrane;
    for (ws.goTop(); !ws.eof(); ws.skip()) {
        krok();
        if (kryterium(ws, ws.recNo()))
            wybrane.push_back(ws.recNo());
    }
    if (auto& hak = poWyborze())
        hak();
    if (wybrane.empty())
        return raport;

    tbl::SelectGuard wybrany;
    tbl::WorkArea& dziennik = *obszary.find(nrDziennika);
    std::set<std::string> uidy;
    for (dziennik.goTop(); !dziennik.eof(); dziennik.skip())
        if (std::string uid = rt::przytnij(dziennik.getC("UID")); !uid.empty())
            uidy.insert(std::move(uid));
    KsiegowanieDokumentu::OtwartyDziennik cel{dziennik, uidy};

    int n = 0;
    for (std::uint32_t r : wybrane) {
        obszary.select(workSpace_);
        ws.goTo(r);
        if (ws.eof())
            continue;
        const std::string numer = rt::przytnij(ws.getC("NUMER_DOK"));
        switch (KsiegowanieDokumentu::zaksieguj(ws, cel)) {
        case KsiegowanieDokumentu::Wynik::Przeniesiony:
            ++raport.zaksiegowane;
            break;
        case KsiegowanieDokumentu::Wynik::JuzPrzeniesiony:
            break;
        case KsiegowanieDokumentu::Wynik::Zablokowany:
            raport.pominiete.push_back(numer);
            break;
        case KsiegowanieDokumentu::Wynik::Blad:
            // This row was not deleted; the rows after it were not touched.
            rt::NIEPOWODZENIE("Księgowanie zostało przerwane: dokumentu " + numer +
                              " nie udało się zapisać w dzienniku.\r\n\r\nDokumenty niezaksięgowane pozostały w "
                              "oknie wprowadzania dokumentów.");
            raport.wynik = Wynik::Blad;
            return raport;
        }
        if (auto& hak = poDokumencie())
            hak(++n);
    }
    return raport;
}

// SQL: one query of the year gives the identities; the copy and the delete name exactly
// those, in one transaction that commits only when the journal gained every row and WPISY
// lost every one of them.
Raport KsiegowanieWpisow::sql(const Kryterium& kryterium, const std::function<void()>& krok)
{
    Raport raport;
    raport.wynik = Wynik::Zaksiegowane;
    const bool serwer = tbl::XDLISSQLTABLE(ZapisKsiegowy::WPISY);
    // The server sees the text unchanged and keys rows by ID; the engine over the year's
    // tables keys them by record number.
    const std::string p = serwer ? "#" : "";
    const std::string klucz = serwer ? "[ID]" : "rowid";
    const int rok = rt::Zmienne::instance().integer("RokKsiegowy");

    std::vector<std::int64_t> wybrane;
    {
        tbl::XqlQuery q(p + "SELECT * FROM WPISY WHERE ROK={1} ORDER BY [ROK], [MIES_KS], [DZIEN]", {rt::Value(rok)});
        while (q.found() && q.next()) {
            krok();
            if (kryterium(*q.area(), q.recNo()))
                wybrane.push_back(q.recNo());
        }
    }
    if (auto& hak = poWyborze())
        hak();
    if (wybrane.empty())
        return raport;

    std::vector<rt::Value> wartosci{rt::Value(rok)};
    std::string lista;
    for (std::int64_t id : wybrane) {
        wartosci.emplace_back(static_cast<long long>(id));
        lista += (lista.empty() ? "{" : ", {") + std::to_string(wartosci.size()) + "}";
    }
    std::string kolumny;
    for (const tbl::FieldDef& f : ZapisKsiegowy::pola())
        if (!serwer || f.name != "ID")   // the server numbers its rows itself
            kolumny += (kolumny.empty() ? "[" : ", [") + f.name + "]";
    const std::string wsrod = " WHERE [ROK]={1} AND " + klucz + " IN (" + lista + ")";

    auto wykonaj = [&](const std::string& tekst, const std::vector<rt::Value>& w) {
        tbl::XQL(tekst, w);
        tbl::XQLCLOSE();
    };
    auto ile = [&](const std::string& tabela, bool wybranych) -> std::optional<std::int64_t> {
        tbl::XqlQuery q(p + "SELECT COUNT(*) AS ILE FROM " + tabela + (wybranych ? wsrod : " WHERE [ROK]={1}"),
                        wybranych ? wartosci : std::vector<rt::Value>{rt::Value(rok)});
        if (!q.found())
            return std::nullopt;
        const rt::Value v = q.get("ILE");
        return v.isNumber() ? std::optional(v.asNumber().toInt64()) : std::nullopt;
    };

    const std::optional<std::int64_t> doPrzeniesienia = ile("WPISY", true);
    const std::optional<std::int64_t> wDziennikuPrzed = ile("DZIENNIK", false);
    if (!doPrzeniesienia || !wDziennikuPrzed) {
        raport.wynik = Wynik::Blad;
        return raport;
    }
    wykonaj(p + "BEGIN TRANSACTION", {});
    wykonaj(p + "INSERT INTO DZIENNIK (" + kolumny + ") SELECT " + kolumny + " FROM WPISY" + wsrod +
                " ORDER BY [ROK], [MIES_KS], [DZIEN]",
            wartosci);
    const std::optional<std::int64_t> wDziennikuPo = ile("DZIENNIK", false);
    bool dobrze = wDziennikuPo && *wDziennikuPo - *wDziennikuPrzed == *doPrzeniesienia;
    if (dobrze) {
        wykonaj(p + "DELETE FROM WPISY" + wsrod, wartosci);
        const std::optional<std::int64_t> zostalo = ile("WPISY", true);
        dobrze = zostalo && *zostalo == 0;
    }
    if (dobrze) {
        wykonaj(p + "COMMIT", {});
        raport.zaksiegowane = static_cast<int>(*doPrzeniesienia);
        if (auto& hak = poDokumencie())
            hak(raport.zaksiegowane);
        return raport;
    }
    wykonaj(p + "ROLLBACK", {});
    // The engine over DBF files cannot take back rows it already wrote: the repair leaves
    // each document that reached the journal there only.
    if (!serwer)
        KsiegowanieDokumentu::uporzadkuj();
    rt::NIEPOWODZENIE("Księgowanie dokumentów nie powiodło się: dziennik nie przyjął wszystkich dokumentów.\r\n\r\n"
                      "Dokumenty niezaksięgowane pozostały w oknie wprowadzania dokumentów.");
    raport.wynik = Wynik::Blad;
    return raport;
}

} // namespace ksiegi
