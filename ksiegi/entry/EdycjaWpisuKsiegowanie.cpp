// Where the entry editor puts a saved document: the append of a new record (into the
// document's own accounting year), the posting right after the save, and the silent and
// posted-document editors. The move itself is KsiegowanieDokumentu's.
//
// A new document of another year is appended in the editor's own table first and moved
// into that year's WPISY only once the save is confirmed (after the period questions), so
// that a declined save leaves no blank row in any year.
#include "ksiegi/entry/EdycjaWpisu.h"

#include "basekit/FunkcjeKsiegowe.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "ksiegi/entry/KsiegowanieDokumentu.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

namespace ksiegi {

namespace {

// The open accounting year stands at `rok` while the guard lives, errors included.
class RokNaChwile {
public:
    explicit RokNaChwile(int rok) : zapamietany_(rt::Zmienne::instance().get("RokKsiegowy"))
    {
        rt::Zmienne::instance().set("RokKsiegowy", rok);
    }
    ~RokNaChwile() { rt::Zmienne::instance().set("RokKsiegowy", zapamietany_); }
    RokNaChwile(const RokNaChwile&) = delete;
    RokNaChwile& operator=(const RokNaChwile&) = delete;

private:
    rt::Value zapamietany_;
};

} // namespace

bool EdycjaWpisu::recAppend()
{
    tbl::WorkAreas::instance().select(WorkSpace);
    bool dopisany = false;
    {
        // The base append sees the document's own year as the open one.
        RokNaChwile rok(rokKsiegowy());
        dopisany = OknoEdycji::recAppend();
    }
    if (!dopisany)
        return false;
    tbl::WorkAreas::instance().current().put("ROK", rokKsiegowy());
    dopisany_ = true;
    return true;
}

bool EdycjaWpisu::przeniesDoRokuDokumentu()
{
    // Only new documents on file tables: one SQL table holds all years.
    if (tbl::XDLISSQLTABLE(ZapisKsiegowy::WPISY) || lEdycjaZaksiegowanegoDokumentu.value_or(false))
        return true;
    const int rok = rokKsiegowy();
    tbl::WorkArea* biezacy = obszar();
    if (rok == wpis::rokKsiegowy() && !lWewnetrznyZbiorZInnegoRoku)
        return true;
    tbl::OpenOptions o;
    if (rok != wpis::rokKsiegowy())
        o.folder = tbl::Dictionary::instance().dataRoot() / std::to_string(rok);
    // After an earlier document of another year the editor stands in that year's table;
    // a document of the open year goes back to the editor's own table.
    const int n = tbl::OTWORZZBIOR(rok != wpis::rokKsiegowy() ? std::string(ZapisKsiegowy::WPISY) : WewnetrznyZbior, o);
    if (n <= 0)
        return false;
    tbl::WorkArea& inny = *tbl::WorkAreas::instance().find(n);
    if (!inny.append()) {
        rt::NIEPOWODZENIE("Nie można dodać nowego rekordu.\r\n" + inny.describe());
        tbl::ZAMKNIJZBIOR(n);
        return false;
    }
    inny.put("ROK", rok);
    // The blank row appended in the editor's table is taken back.
    if (biezacy && !biezacy->eof() && (biezacy->isLocked() || biezacy->recLock())) {
        biezacy->deleteRecord();
        biezacy->recUnlock();
    }
    if (lWewnetrznyZbiorZInnegoRoku && biezacy)
        tbl::ZAMKNIJZBIOR(biezacy->number());
    WorkSpace = n;
    Rekord = static_cast<long>(inny.recNo());
    if (rok != wpis::rokKsiegowy()) {
        WewnetrznyZbior = ZapisKsiegowy::WPISY;
        lWewnetrznyZbiorZInnegoRoku = true;
    } else {
        lWewnetrznyZbiorZInnegoRoku = false;
    }
    tbl::WorkAreas::instance().select(n);
    return true;
}

EdycjaWpisu& EdycjaWpisu::ksieguj(const rt::Value& identyfikator)
{
    const bool wDzienniku = WewnetrznyZbior == ZapisKsiegowy::DZIENNIK || lEdycjaZaksiegowanegoDokumentu.value_or(false);
    tbl::WorkArea* a = obszar();
    if (!wDzienniku && lPozwalajZaksiegowacDokument.value_or(true) && a) {
        const bool tak = tylkoRozliczenie ||
                         rt::PYTANIEZMOZLIWOSCIAZAPAMIETANIA(
                             "Czy chcesz od razu zaksięgować dokument?\r\n\r\n"
                             "Niezaksięgowany dokument zostanie umieszczony w oknie wprowadzania dokumentów.",
                             "EdycjaWpisu.ksieguj");
        if (tak) {
            tbl::SelectGuard wybrany;
            std::filesystem::path folder;
            if (lWewnetrznyZbiorZInnegoRoku)
                folder = tbl::Dictionary::instance().dataRoot() / std::to_string(rokKsiegowy());
            tbl::WorkAreas::instance().select(WorkSpace);
            const std::uint32_t zapisany = a->recNo();
            // A move that a killed process left half done is finished first.
            KsiegowanieDokumentu::uporzadkuj(folder);
            a->goTo(zapisany);
            const bool jest = identyfikator.isNil() || (identyfikator.isText() && wpis::przytnij(identyfikator.asText()).empty()) ||
                              KsiegowanieDokumentu::ustawNaId(*a, identyfikator);
            if (jest && KsiegowanieDokumentu::zaksieguj(*a, folder) == KsiegowanieDokumentu::Wynik::Zablokowany)
                rt::NIEPOWODZENIE("Dokument jest w tej chwili zmieniany na innym stanowisku. Dokument nie został "
                                  "zaksięgowany i pozostaje w oknie wprowadzania dokumentów.");
        }
    }
    basekit::FunkcjeKsiegowe::zmianaWDokumentachKsiegowych();
    return *this;
}

// --- Silent and posted-document editors -------------------------------------------------

bool EdycjaWpisuDyskretna::Init()
{
    lUkryj = true;
    if (WewnetrznyZbior.empty() && WorkSpace == 0)
        WewnetrznyZbior = ZapisKsiegowy::DZIENNIK;
    return EdycjaWpisu::Init();
}

bool EdycjaWpisuDyskretna::zapiszIZamknij()
{
    Ok();
    // Still created: the confirmation did not go through.
    if (status() == 1) {
        destroy();
        return false;
    }
    return true;
}

bool EdycjaWpisuDyskretnaBezKsiegowania::Init()
{
    if (WewnetrznyZbior.empty())
        WewnetrznyZbior = ZapisKsiegowy::WPISY;
    return EdycjaWpisuDyskretna::Init();
}

bool EdycjaZaksiegowanegoDokumentu::Init()
{
    lEdycjaZaksiegowanegoDokumentu = true;
    return EdycjaWpisu::Init();
}

} // namespace ksiegi
