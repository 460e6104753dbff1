// Un-posting of one journal row. The move itself is KsiegowanieDokumentu's (the source
// locked first, copied, then deleted; a cut-short move is repaired before the next
// posting); the account's current settings are written into the journal row first, so
// the document arrives in WPISY with them.
#include "ksiegi/journal/Odksiegowanie.h"

#include "basekit/FunkcjeKsiegowe.h"
#include "cardkit/PlanKont.h"
#include "ksiegi/entry/KsiegowanieDokumentu.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/journal/FunkcjeDokumentuKsiegowego.h"
#include "ksiegi/journal/Storno.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

namespace ksiegi {

namespace {

using rt::przytnij;

// Offers the account's settings of the open year when they differ from the document's.
// A refused lock writes nothing; the un-posting goes on with the document's own values.
void ustawieniaKonta(tbl::WorkArea& a)
{
    const int rok = rt::Zmienne::instance().integer("RokKsiegowy");
    const std::optional<cardkit::KontoKsiegowe> konto = cardkit::PlanKont::znajdz(rok, tbl::liczbaZPola(a, "KONTO"));
    if (!konto)
        return;
    const bool inne = konto->ksiega != tbl::liczbaZPola(a, "KSIEGA") || przytnij(konto->numerRej) != tbl::tekstZPola(a, "NUMER_REJ") ||
                      konto->najemTyp != tbl::liczbaZPola(a, "NAJEM_TYP");
    if (!inne)
        return;
    if (!rt::PYTANIE(std::string("Ustawienie konta księgowego zostało zmienione od czasu kiedy wprowadzony został ten "
                                 "dokument.") +
                     "\r" + "Czy chcesz zastosować nowe ustawienia konta księgowego dla odksięgowanego dokumentu?"))
        return;
    if (!a.recLock())
        return;
    a.put("KSIEGA", konto->ksiega);
    a.put("NUMER_REJ", konto->numerRej);
    a.put("NAJEM_TYP", konto->najemTyp);
    a.flush();
    a.recUnlock();
}

} // namespace

bool Odksiegowanie::odKsieguj(int obszar, bool bezPytania)
{
    tbl::WorkAreas& w = tbl::WorkAreas::instance();
    tbl::WorkArea* a = w.find(obszar);
    if (!a)
        return false;
    w.select(obszar);
    // A row another caller moved or deleted meanwhile is no row.
    if (a->eof() || a->deleted())
        return false;

    if (FunkcjeDokumentuKsiegowego::dotyczyOkresuZamknietego(*a) &&
        !rt::PYTANIE("Dokument dotyczy okresu zamkniętego. Czy chcesz kontynuować?"))
        return false;
    const std::string numer = tbl::tekstZPola(*a, "NUMER_DOK");
    if (!bezPytania &&
        !rt::PYTANIE("Dokument " + numer + " dla " + tbl::tekstZPola(*a, "NAZWA_SKR") +
                     " zostanie umieszczony w oknie wprowadzania dokumentów. Czy jesteś pewien, że chcesz "
                     "odksięgować wybrany dokument?"))
        return false;

    ustawieniaKonta(*a);

    if (!Storno::wejdzDoSekcji())
        return false;
    struct Opusc {
        ~Opusc() { Storno::opuscSekcje(); }
    } opusc;
    w.select(obszar);
    using Wynik = KsiegowanieDokumentu::Wynik;
    const Wynik wynik = KsiegowanieDokumentu::odksieguj(*a);
    if (wynik == Wynik::Zablokowany)
        rt::NIEPOWODZENIE("Dokument " + numer + " jest używany przez innego użytkownika. Nie został odksięgowany.");
    if (wynik != Wynik::Przeniesiony)
        return false;
    basekit::FunkcjeKsiegowe::zmianaWDokumentachKsiegowych(std::string(ZapisKsiegowy::WPISY));
    return true;
}

} // namespace ksiegi
