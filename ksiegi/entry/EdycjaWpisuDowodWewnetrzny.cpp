// The internal proof written with a new entry: switched on by a posting caller with the
// proof's items, numbered with the next free number of the entry's accounting year, the
// typed number checked (format, year, taken), and the DW header with its DWT lines written
// after the entry's record, under the file lock of DW. A proof is never changed here
// once written.
#include "ksiegi/entry/EdycjaWpisu.h"

#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "tables/Tables.h"
#include "tables/Xql.h"

namespace ksiegi {

namespace {

const std::string CRLF = "\r\n";

using Numeracja = NumeracjaDowodowWewnetrznych;

} // namespace

void EdycjaWpisu::automatycznieWprowadzDowodWewnetrzny(const std::vector<PozycjaDowoduWewnetrznego>& pozycje)
{
    lWprowadzDowodWewnetrzny = true;
    aPozycjeDowoduWewnetrznego = pozycje;
    ustawKolejnyNumerDowoduWewnetrznego();
}

NumerDowodu EdycjaWpisu::ustawKolejnyNumerDowoduWewnetrznego()
{
    NumerDowodu n;
    n.rok = rokKsiegowy();
    n.miesiac = miesiacKsiegowy() != 0 ? miesiacKsiegowy() : wpis::miesiacKsiegowy();
    if (!NumerDowoduWewnetrznego::formatZawieraMiesiac())
        n.miesiac = 0;
    // An editor asking again keeps the number it holds while that is still free.
    const auto& r = rezerwacjaDowodu_;
    if (r && r->numer.rok == n.rok && r->numer.miesiac == n.miesiac &&
        Numeracja::wolny(n.rok, n.miesiac, r->numer.numer)) {
        n.numer = r->numer.numer;
    } else {
        rezerwacjaDowodu_.reset();
        n.numer = Numeracja::kolejnyWolny(n.rok, n.miesiac);
        rezerwacjaDowodu_ = Numeracja::rezerwuj(n);
    }
    ustawPole(5, NumerDowoduWewnetrznego::pelenNumer(n, true));
    return n;
}

std::optional<NumerDowodu> EdycjaWpisu::pobierzNumerDowoduWewnetrznego()
{
    const std::optional<NumerDowodu> n = NumerDowoduWewnetrznego::parsuj(numerDokumentu());
    // A number with a month where the company numbers per year (or without one where it
    // numbers per month) is not in the proof format either.
    if (!n || (n->miesiac != 0) != NumerDowoduWewnetrznego::formatZawieraMiesiac()) {
        const std::string pytanie =
            "Został wprowadzony nieprawidłowy format numeru dokumentu \"DW " + NumerDowoduWewnetrznego::format() +
            "\"." + CRLF + CRLF +
            "Jeżeli zdecydujesz się kontynuować program nie wprowadzi dowodu wewnętrznego do tego dokumentu." + CRLF +
            CRLF + "Jeżeli naciśniesz \"Nie\", program ustawi kolejny numer dowodu wewnętrznego automatycznie." +
            CRLF + CRLF + "Czy chcesz kontynuować?";
        if (rt::PYTANIE(pytanie)) {
            lWprowadzDowodWewnetrzny = false;
            rezerwacjaDowodu_.reset();
            return std::nullopt;
        }
        return ustawKolejnyNumerDowoduWewnetrznego();
    }
    const std::string pelny = NumerDowoduWewnetrznego::pelenNumer(*n, false);
    // The proof goes into the entry's year: a number of another year is not given.
    if (n->rok != rokKsiegowy()) {
        const std::string pytanie = "Dowód wewnętrzny " + pelny + " należy do innego roku niż rok księgowy dokumentu (" +
                                    std::to_string(rokKsiegowy()) + ")." + CRLF + CRLF +
                                    "Czy chcesz nadać kolejny wolny numer dowodu wewnętrznego?";
        if (rt::PYTANIE(pytanie))
            return ustawKolejnyNumerDowoduWewnetrznego();
        return std::nullopt;
    }
    // A number written already, or handed to another editor, is not given twice.
    if (!Numeracja::wolny(n->rok, n->miesiac, n->numer) || Numeracja::zarezerwowany(*n, rezerwacjaDowodu_.get())) {
        const std::string pytanie = "Dowód wewnętrzny " + pelny + " został już wprowadzony." + CRLF + CRLF +
                                    "Czy chcesz nadać kolejny wolny numer dowodu wewnętrznego?";
        if (rt::PYTANIE(pytanie))
            return ustawKolejnyNumerDowoduWewnetrznego();
        return std::nullopt;
    }
    if (!rezerwacjaDowodu_ || !(rezerwacjaDowodu_->numer == *n))
        rezerwacjaDowodu_ = Numeracja::rezerwuj(*n);
    return n;
}

bool EdycjaWpisu::wprowadzDowodWewnetrzny()
{
    tbl::SelectGuard wybrany;
    // The entry's record just written: the editor's area, else the selected one.
    tbl::WorkArea* rekordWpisu = obszar();
    if (!rekordWpisu && tbl::WorkAreas::instance().selected() > 0)
        rekordWpisu = &tbl::WorkAreas::instance().current();
    std::optional<NumerDowodu> n;
    {
        // The number is checked again and the proof appended while DW is locked, so that
        // no other workstation writes the same number in between.
        Numeracja::Blokada blokada;
        if (!blokada.zablokowana())
            return false;
        const std::string przed = numerDokumentu();
        n = pobierzNumerDowoduWewnetrznego();
        if (!n)
            return false;
        // A number given anew goes into the entry's record too: the entry carries the
        // proof's number.
        if (numerDokumentu() != przed) {
            tbl::WorkArea* w = rekordWpisu;
            if (w && w->isFieldDefined("NUMER_DOK") && !w->eof() &&
                wpis::przytnij(w->getC("NUMER_DOK")) == wpis::przytnij(przed) && (w->isLocked() || w->forceRecLock())) {
                w->put("NUMER_DOK", numerDokumentu());
                w->recUnlock();
            }
            cNumerDokumentu = numerDokumentu();
        }
        Numeracja::Naglowek naglowek;
        naglowek.numer = *n;
        naglowek.data = dataDokumentu();
        naglowek.uwagi = wpis::przytnij(wpis::przytnij(tekstPola(9)) + " " + wpis::przytnij(tekstPola(17)));
        naglowek.razem = razem();
        naglowek.stan = 1;
        std::vector<PozycjaDowoduWewnetrznego> linie;
        if (aPozycjeDowoduWewnetrznego.empty()) {
            linie.push_back({opis(), rt::Decimal(1), std::string(), razem()});
        } else {
            rt::Decimal reszta = razem();
            for (const PozycjaDowoduWewnetrznego& p : aPozycjeDowoduWewnetrznego)
                reszta = reszta - rt::ZAOKRAGLIJ(p.ilosc * p.cena, 2);
            reszta = rt::ZAOKRAGLIJ(reszta, 2);
            if (!reszta.isZero())
                linie.push_back({opis(), rt::Decimal(1), std::string(), reszta});
            for (const PozycjaDowoduWewnetrznego& p : aPozycjeDowoduWewnetrznego)
                linie.push_back(p);
        }
        if (!Numeracja::zapisz(blokada, naglowek, linie)) {
            rt::NIEPOWODZENIE("Dowód wewnętrzny " + NumerDowoduWewnetrznego::pelenNumer(*n, true) +
                              " nie został zapisany.");
            return false;
        }
        rezerwacjaDowodu_.reset();
    }
    if (rt::PYTANIE("Czy chcesz teraz wydrukować dowód wewnętrzny?")) {
        if (tbl::XQL("FROM DW WHERE ROK={1} AND MIESIAC={2} AND NUMER={3}", rokKsiegowy(), n->miesiac, n->numer)) {
            auto& rejestr = rt::NameRegistry::instance();
            if (rejestr.classExists("WydrukDowoduWewnetrznego")) {
                const std::vector<rt::Value> a{std::string("Wydruk dowodu wewnętrznego"),
                                               tbl::WorkAreas::instance().selected(),
                                               static_cast<long long>(tbl::XQLRECNO())};
                const rt::Value wydruk = rejestr.create("WydrukDowoduWewnetrznego", a);
                if (wydruk.isObject()) {
                    wydruk.asObject()->send("drukuj", {});
                    wydruk.asObject()->send("destroy", {});
                }
            }
        }
        tbl::XQLCLOSE();
    }
    return true;
}

} // namespace ksiegi
