// The duplicate finder: the work table DUPLIKDOK, its generation, the review status and its
// filter, and the row operations. What counts as a duplicate is the checker's
// (basekit::SprawdzDuplikat); the finder groups and lists what it answers.
#include "ksiegi/journal/PlanDuplikatow.h"

#include "basekit/SprawdzDuplikat.h"
#include "basekit/StawkiVat.h"
#include "corekit/CustomMenu.h"
#include "corekit/OknoModalne.h"
#include "corekit/OknoOczekiwania.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZwijane.h"
#include "corekit/PrzyciskZIkona.h"
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/journal/FiltrDziennika.h"
#include "ksiegi/journal/Odksiegowanie.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"
#include "tables/Xql.h"

#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

namespace ksiegi {

namespace {

tbl::TableDef definicjaListy()
{
    using namespace tbl::pola;
    tbl::TableDef t;
    t.name = PlanDuplikatow::TABELA;
    t.fileName = "DUPLIKDOK.dbf";
    t.folder = tbl::Folder::Temporary;
    t.fields = ZapisKsiegowy::pola();
    t.fields.push_back(N("DUPL_ID", 7));
    t.fields.push_back(N("DUPL_ROK", 4));
    t.fields.push_back(C("DUPL_TAB", 10));
    t.fields.push_back(N("DUPL_REK", 10));
    return t;
}

const tbl::Declare duplikdok{definicjaListy()};

tbl::WorkArea* obszar(int numer) { return numer != 0 ? tbl::WorkAreas::instance().find(numer) : nullptr; }

// Only the two book tables are ever named in a query text; a work-table value is never
// pasted into SQL otherwise.
std::string tabelaKsiegowa(const std::string& t)
{
    const std::string p = rt::przytnij(t);
    return p == ZapisKsiegowy::DZIENNIK || p == ZapisKsiegowy::WPISY ? p : std::string();
}

// A sales or a purchase document of the current record, by its VAT register (1 sales,
// 2 and above purchases) and, outside the registers, by its book column (revenue 7 and 8,
// costs 10 to 16; every lump-sum code is revenue).
bool dokumentSprzedazowy(const tbl::WorkArea& a)
{
    const int rejestr = tbl::liczbaZPola(a, "REJESTR");
    if (rejestr != 0)
        return rejestr == 1;
    const int ksiega = tbl::liczbaZPola(a, "KSIEGA");
    if (wpis::zmiennaLogiczna("Ryczalt"))
        return ksiega != 0;
    return ksiega == 7 || ksiega == 8;
}

bool dokumentZakupowy(const tbl::WorkArea& a)
{
    const int rejestr = tbl::liczbaZPola(a, "REJESTR");
    if (rejestr != 0)
        return rejestr > 1;
    if (wpis::zmiennaLogiczna("Ryczalt"))
        return false;
    const int ksiega = tbl::liczbaZPola(a, "KSIEGA");
    return ksiega >= 10 && ksiega <= 16;
}

bool niepuste(const rt::Value& v)
{
    if (v.isNil())
        return false;
    if (v.isLogical())
        return v.asLogical();
    if (v.isText())
        return !rt::przytnij(v.asText()).empty();
    if (v.isNumber())
        return !v.asNumber().isZero();
    return true;
}

// Closes the areas a generation opened, on every way out.
struct Zamykane {
    std::vector<int> obszary;
    ~Zamykane()
    {
        for (int n : obszary)
            if (obszar(n))
                tbl::ZAMKNIJZBIOR(n);
    }
};

} // namespace

PlanDuplikatow::PlanDuplikatow() : zywy_(std::make_shared<PlanDuplikatow*>(this)) {}

PlanDuplikatow::~PlanDuplikatow()
{
    *zywy_ = nullptr;
    // The work table belongs to the window.
    if (obszar(WorkSpace))
        tbl::ZAMKNIJZBIOR(WorkSpace);
}

tbl::WorkArea* PlanDuplikatow::obszarListy() const { return obszar(WorkSpace); }

std::string PlanDuplikatow::tabelaWiersza() const
{
    const tbl::WorkArea* a = obszarListy();
    if (!a || a->eof())
        return {};
    return tabelaKsiegowa(a->getC("DUPL_TAB"));
}

bool PlanDuplikatow::init(gui::Kontrolka* rodzic)
{
    // The core list window directly: neither base builds its panel or its refresh.
    if (!Plan::Init(rodzic, gui::Size(785, 500), TYTUL, 45, rt::Value(319)))
        return false;

    const bool doSprawdzenia = wpis::logiczna(wpis::opcja("KsiegowoscDuplikatyDokumentowNiesprawdzoneDokumenty"));
    Filtr = {false};
    Zaznacznik = {doSprawdzenia};

    oStatus = new corekit::PoleZwijane(drawingArea(), gui::Pos(0, 0), gui::Size(200, 220));
    oStatus->addItem("wszystkie duplikaty", rt::Value("w"));
    oStatus->addItem("duplikaty do sprawdzenia", rt::Value("d"));
    oStatus->addItem("sprawdzone duplikaty", rt::Value("s"));
    oStatus->create();
    oStatus->ustawDana(rt::Value(doSprawdzenia ? "d" : "w"));
    oStatus->itemSelected = [this] { zmianaStatusu(); };

    Przegladarka = new corekit::ProstaPrzegladarka(drawingArea(), this, gui::Pos(5, 65), gui::Size(), std::string(TABELA));
    Przegladarka->create();
    Przegladarka->Wiersze = 3;
    WorkSpace = Przegladarka->WorkSpace;

    auto wybierzListe = [this] {
        if (obszarListy())
            tbl::WorkAreas::instance().select(WorkSpace);
        return obszarListy();
    };
    Przegladarka->addColumn(
        [wybierzListe](std::span<const rt::Value>) -> rt::Value {
            const tbl::WorkArea* a = wybierzListe();
            const bool sprawdzony = a && !a->eof() && a->getL("ZDUPLDOK");
            return rt::Zmienne::instance().get(sprawdzony ? "BitmapYes" : "BitmapNo");
        },
        8, "Sprawdzony", 'L');
    Przegladarka->addColumn(tbl::BLOKPOLA("DATA", "D"), 10, "Data\rdokumentu", 'D');
    Przegladarka->addColumn(tbl::BLOKPOLA("KONTO"), 8, "Konto\rksięgowe", 'N');
    if (wpis::logiczna(wpis::firma("pkpir")) || wpis::logiczna(wpis::firma("powrotNaPKPiR")))
        Przegladarka->addColumn([this](std::span<const rt::Value>) { return rt::Value(kolumnaKsiazki()); }, 6,
                                "Kolumna\rPKPiR", 'N');
    if (wpis::logiczna(wpis::firma("ryczalt")))
        Przegladarka->addColumn([this](std::span<const rt::Value>) { return rt::Value(stawkaRyczaltu()); }, 7,
                                "Stawka\rryczałtu", 'N');
    Przegladarka->addColumn(tbl::BLOKPOLA("NUMER_DOK", "C"), 25, "Numer\rdokumentu", 'C');
    Przegladarka->addColumn(tbl::BLOKPOLA("NIP_KOD", "C"), 2, "Kod", 'C');
    Przegladarka->addColumn(tbl::BLOKPOLA("NIP"), 13, "NIP", 'C');
    Przegladarka->addColumn(tbl::BLOKPOLA("NAZWA_SKR", "C"), 20, "Kontrahent", 'C');
    Przegladarka->addColumn(
        [wybierzListe](std::span<const rt::Value>) -> rt::Value {
            const tbl::WorkArea* a = wybierzListe();
            return a && !a->eof() ? rt::Value(basekit::StawkiVat::FieldTotalBrutto()) : rt::Value(rt::Decimal(0));
        },
        13, "Kwota", 'Z');
    Przegladarka->addColumn(tbl::BLOKPOLA("OPIS", "C"), 40, "Opis\rzdarzenia gospodarczego", 'C');
    Przegladarka->addColumn(
        [wybierzListe](std::span<const rt::Value>) -> rt::Value {
            const tbl::WorkArea* a = wybierzListe();
            if (!a || a->eof())
                return rt::Value(std::string());
            return rt::Value(std::string(rt::przytnij(a->getC("DUPL_TAB")) == ZapisKsiegowy::DZIENNIK ? "Tak" : "Nie"));
        },
        11, "Zaksięgowany", 'C');

    // Reviewed rows in dark grey; the view's own colours (mismatch, grey marks) come first.
    Przegladarka->colorBlock = [wybierzListe]() -> rt::Value {
        const tbl::WorkArea* a = wybierzListe();
        if (a && !a->eof() && niepuste(a->get("ZDUPLDOK")))
            return rt::Value(rt::Array{rt::Value(KolorSzary), rt::Value()});
        return {};
    };
    Przegladarka->ItemSelected = [this] { podglad(); };

    Ramka = new corekit::RamkaPrzyciskow(drawingArea());
    Ramka->dodaj("Podgląd", 15, {}, [this] { podglad(); })->skrotKlawiszowy(65650);
    Ramka->dodaj("Edytuj", 8, {}, [this] { edytuj(); })->skrotKlawiszowy(65651);
    Ramka->dodaj("Odśwież", 82, {}, [this] { generuj(true); });
    Ramka->dodaj("  Zmień status", 9, {}, [this] { zmienStatusSprawdzenia(); })->skrotKlawiszowy(65654);
    Ramka->dodaj("Usuń", 12, {}, [this] { usun(); })->skrotKlawiszowy(65655);
    Ramka->dodaj("Inne", 117, {}, [this] { inne(Ramka->nacisniety()); });
    Ramka->rozmiesc();

    show();
    generuj(true);
    zmianaStatusu();
    return true;
}

// A fresh empty work table in place of the old one (record numbers start again at 1),
// under the status filter in force.
void PlanDuplikatow::otworzListe()
{
    if (obszarListy())
        tbl::ZAMKNIJZBIOR(WorkSpace);
    const int nowy = tbl::OTWORZZBIOR(TABELA);
    WorkSpace = nowy > 0 ? nowy : 0;
    if (Przegladarka)
        Przegladarka->WorkSpace = WorkSpace;
    if (WorkSpace != 0)
        aktualizujFiltr();
}

// Listed documents are kept in a set, not looked up in the work table: that table is read
// under the status filter, which would hide a listed member and list its group again, and
// a walk per document would cost documents times rows. The checker finds a document's
// duplicates in its index by number, and a member is copied from its table by record
// number (after its UID confirms it), so the whole run is about n log n.
void PlanDuplikatow::generuj(bool naPoczatek)
{
    corekit::OknoOczekiwania czekaj("Trwa generowanie zestawienia duplikatów");
    tbl::WorkAreas& w = tbl::WorkAreas::instance();
    const tbl::WorkArea* poprzednia = obszarListy();
    const std::uint32_t rekordListy = poprzednia && !poprzednia->eof() ? poprzednia->recNo() : 0;
    otworzListe();
    ostatnioWierszy = 0;
    ostatnioSprawdzonych = 0;
    if (WorkSpace == 0)
        return;

    const int rok = wpis::rokKsiegowy();
    const bool bezSprzedazy = niepuste(wpis::ustawieniaFirmy("DUPL_ZBDS"));
    const bool bezZakupow = niepuste(wpis::ustawieniaFirmy("DUPL_ZBDZ"));
    basekit::SprawdzDuplikat sprawdz;
    std::set<std::tuple<int, std::string, long>> wymienione;
    int grupa = 0;

    Zamykane zamykane;
    std::map<std::string, int> tabele;
    for (const std::string_view nazwa : {ZapisKsiegowy::DZIENNIK, ZapisKsiegowy::WPISY}) {
        const int n = tbl::OTWORZZBIOR(nazwa);
        if (n > 0) {
            zamykane.obszary.push_back(n);
            tabele[std::string(nazwa)] = n;
        }
    }

    // A member found by the checker, copied from its table by record number once its UID
    // confirms it is the same document; false when it is gone.
    auto dopisz = [&](const basekit::SprawdzDuplikat::Duplikat& d) {
        const std::string tabela = tabelaKsiegowa(d.tabela);
        const auto it = tabele.find(tabela);
        if (tabela.empty() || d.rok != rok || it == tabele.end() || d.rekord <= 0)
            return false;
        tbl::WorkArea& zrodlo = *obszar(it->second);
        const std::uint32_t stal = zrodlo.eof() ? 0 : zrodlo.recNo();
        zrodlo.goTo(static_cast<std::uint32_t>(d.rekord));
        bool dopisany = false;
        if (!zrodlo.eof() && !zrodlo.deleted() && rt::przytnij(zrodlo.getC("UID")) == rt::przytnij(d.uid)) {
            w.select(WorkSpace);
            dopisany = tbl::COPYRECORDFAST(it->second, {},
                                           {{"DUPL_ID", rt::Value(grupa)},
                                            {"DUPL_ROK", rt::Value(d.rok)},
                                            {"DUPL_TAB", rt::Value(tabela)},
                                            {"DUPL_REK", rt::Value(static_cast<long long>(d.rekord))}});
            if (dopisany) {
                tbl::RECUNLOCK();
                ++ostatnioWierszy;
                wymienione.emplace(d.rok, tabela, d.rekord);
            }
        }
        if (stal != 0)
            zrodlo.goTo(stal);
        return dopisany;
    };

    for (const std::string_view nazwa : {ZapisKsiegowy::DZIENNIK, ZapisKsiegowy::WPISY}) {
        const auto it = tabele.find(std::string(nazwa));
        if (it == tabele.end())
            continue;
        tbl::WorkArea& t = *obszar(it->second);
        for (t.goTop(); !t.eof(); t.skip()) {
            const long rekord = static_cast<long>(t.recNo());
            if (wymienione.count(std::make_tuple(rok, std::string(nazwa), rekord)))
                continue;
            if ((bezSprzedazy && dokumentSprzedazowy(t)) || (bezZakupow && dokumentZakupowy(t)))
                continue;
            ++ostatnioSprawdzonych;
            if (!sprawdz.uzpelnijZDB(rok, std::string(nazwa), rekord))
                continue;
            sprawdz.sprawdz();
            if (sprawdz.aDuplikaty.empty())
                continue;
            ++grupa;
            for (const basekit::SprawdzDuplikat::Duplikat& d : sprawdz.aDuplikaty)
                dopisz(d);
        }
    }

    w.select(WorkSpace);
    if (naPoczatek) {
        if (Przegladarka) {
            Przegladarka->skoczNaPoczatek();
            Przegladarka->refreshAll();
        }
    } else {
        if (tbl::WorkArea* a = obszarListy(); a && rekordListy != 0)
            a->goTo(rekordListy);
        if (Przegladarka)
            Przegladarka->refreshAll();
    }
}

void PlanDuplikatow::zmianaStatusu()
{
    const rt::Value v = oStatus ? oStatus->pobierzDana() : rt::Value();
    const std::string s = v.isText() ? v.asText() : std::string();
    if (s == "w")
        aktualizujFiltr(false, Filtr[0]);
    else if (s == "d")
        aktualizujFiltr(true, false);
    else if (s == "s")
        aktualizujFiltr(true, true);
    else
        rt::NIEPOWODZENIE("Nieobsłużona zmiana stanu");
    if (Przegladarka) {
        Przegladarka->skoczNaPoczatek();
        Przegladarka->refreshAll();
    }
}

void PlanDuplikatow::aktualizujFiltr(std::optional<bool> zaznacznik, std::optional<bool> filtr)
{
    Zaznacznik[0] = zaznacznik.value_or(Zaznacznik[0]);
    Filtr[0] = filtr.value_or(Filtr[0]);
    tbl::WorkArea* a = obszarListy();
    if (!a)
        return;
    tbl::WorkAreas::instance().select(WorkSpace);
    // The journal filter's typed condition: the status is a value, never filter text.
    WarunekDziennika warunek;
    if (Zaznacznik[0])
        warunek.warunki.push_back({"ZDUPLDOK", WarunekPola::Test::Rowne, rt::Value(Filtr[0])});
    warunek.zastosuj(*a);
}

void PlanDuplikatow::ustawFiltr()
{
    const int szer = 400;
    const int wys = 75;
    corekit::OknoModalne okno(gui::Size(szer, wys), "Wybierz filtr");
    okno.create();
    gui::Kontrolka* d = okno.drawingArea();
    const int x = 10;
    const int y = wys - 30;
    auto* status = new corekit::PoleZaznaczenia(d, gui::Pos(x, y), "Status duplikatu");
    status->create();
    auto* lista = new corekit::PoleZwijane(d, gui::Pos(x + 140, y - 320), gui::Size(szer - x - (x + 140), 340));
    lista->addItem("do sprawdzenia", rt::Value(false));
    lista->addItem("sprawdzony", rt::Value(true));
    lista->create();
    lista->ustawDana(rt::Value(Filtr[0]));
    status->ustawDana(rt::Value(Zaznacznik[0]));

    auto* ok = new corekit::PrzyciskZIkona(d, gui::Pos(szer / 2 - 105, 10), gui::Size(100, 25), "OK", 9);
    ok->create();
    ok->activate = [this, &okno, status, lista] {
        const rt::Value z = status->pobierzDana();
        const rt::Value f = lista->pobierzDana();
        aktualizujFiltr(z.isLogical() && z.asLogical(), f.isLogical() && f.asLogical());
        okno.destroy();
        if (Przegladarka) {
            Przegladarka->skoczNaPoczatek();
            Przegladarka->refreshAll();
            Przegladarka->setFocus();
        }
    };
    auto* anuluj = new corekit::PrzyciskZIkona(d, gui::Pos(szer / 2 + 5, 10), gui::Size(100, 25), "Anuluj", 24);
    anuluj->create();
    anuluj->activate = [&okno] { okno.destroy(); };
    okno.showModal();
}

void PlanDuplikatow::zmienStatusSprawdzenia()
{
    tbl::WorkArea* a = obszarListy();
    if (!a)
        return;
    tbl::WorkAreas& w = tbl::WorkAreas::instance();
    w.select(WorkSpace);
    if (a->eof() || !a->isFieldDefined("UID"))
        return;
    struct Odswiez {
        PlanDuplikatow& p;
        ~Odswiez()
        {
            if (p.obszarListy())
                tbl::WorkAreas::instance().select(p.WorkSpace);
            if (p.Przegladarka)
                p.Przegladarka->refreshAll();
        }
    } odswiez{*this};

    const bool stary = a->getL("ZDUPLDOK");
    bool nowy = stary;
    if (!rt::PYTANIE(std::string("Czy jesteś pewien, że chcesz zmienić status duplikatu dokumentu ") +
                     (stary ? "na niesprawdzony" : "na sprawdzony") + "?"))
        return;
    const std::string uid = rt::przytnij(a->getC("UID"));
    const std::string tabela = tabelaKsiegowa(a->getC("DUPL_TAB"));
    const int rok = static_cast<int>(a->getN("DUPL_ROK").toInt64());
    const std::string numer = rt::przytnij(a->getC("NUMER_DOK"));
    if (uid.empty()) {
        rt::NIEPOWODZENIE("Nie można zmienić statusu duplikatu dokumentu, gdyż nie przypisano dla niego unikatowego "
                          "identyfikatora.");
        return;
    }
    std::uint32_t rekord = 0;
    if (!tabela.empty()) {
        tbl::XqlQuery q("FROM " + tabela + " WHERE ROK={1} AND UID={2}", {rt::Value(rok), rt::Value(uid)});
        if (!q.found()) {
            rt::NIEPOWODZENIE("Nie odnaleziono dokumentu do zmienienia sprawdzenia duplikatu dokumentu.");
            return;
        }
        do {
            if (rt::przytnij(wpis::tekst(q.get("NUMER_DOK"))) == numer) {
                rekord = static_cast<std::uint32_t>(q.recNo());
                break;
            }
        } while (q.next());
    } else {
        rt::NIEPOWODZENIE("Nie odnaleziono dokumentu do zmienienia sprawdzenia duplikatu dokumentu.");
        return;
    }
    if (rekord != 0) {
        tbl::OpenOptions o;
        if (rok != wpis::rokKsiegowy())
            o.folder = tbl::Dictionary::instance().folderOfYear(rok);
        const int n = tbl::OTWORZZBIOR(tabela, o);
        if (n > 0) {
            tbl::WorkArea& dok = *obszar(n);
            dok.goTo(rekord);
            if (!dok.eof() && dok.recLock()) {
                nowy = !stary;
                dok.put("ZDUPLDOK", rt::Value(nowy));
                dok.flush();
                dok.recUnlock();
            }
            tbl::ZAMKNIJZBIOR(n);
        }
    }
    w.select(WorkSpace);
    if (nowy != stary && a->recLock()) {
        a->put("ZDUPLDOK", rt::Value(nowy));
        a->recUnlock();
    }
}

corekit::OknoEdycji* PlanDuplikatow::podglad() { return PlanDokumentuZaksiegowanego::podglad(false); }

EdycjaWpisu* PlanDuplikatow::edytuj()
{
    const std::string tabela = tabelaWiersza();
    if (tabela.empty())
        return nullptr;
    EdycjaWpisu* e = PlanDokumentuZaksiegowanego::edytuj(tabela);
    if (e) {
        // The list is rebuilt when the editor ends, on the same work-table record.
        gui::Zdarzenie poprzedni = e->bNaKoniec;
        std::weak_ptr<PlanDuplikatow*> zywy = zywy_;
        e->bNaKoniec = [poprzedni, zywy] {
            if (poprzedni)
                poprzedni();
            if (const auto p = zywy.lock(); p && *p)
                (*p)->generuj(false);
        };
    }
    return e;
}

bool PlanDuplikatow::usun()
{
    const std::string tabela = tabelaWiersza();
    if (tabela.empty())
        return false;
    const bool usuniety = PlanDokumentuZaksiegowanego::usun(tabela);
    if (usuniety)
        generuj(false);
    return usuniety;
}

void PlanDuplikatow::inne(gui::Kontrolka* przycisk)
{
    menuInne = std::make_unique<corekit::CustomMenu>(przycisk ? przycisk->widget() : nullptr);
    menuInne->create();
    menuInne->addItem("~Odksięguj dokument zaksięgowany", [this] { odksiegujZaksiegowany(); });
    const tbl::WorkArea* a = obszarListy();
    if (a && !a->eof() && rt::przytnij(a->getC("DUPL_TAB")) == ZapisKsiegowy::WPISY)
        menuInne->disableItem(1);
    menuInne->popup(przycisk ? przycisk->widget() : nullptr, QPoint(0, 0));
}

void PlanDuplikatow::odksiegujZaksiegowany()
{
    tbl::WorkArea* a = obszarListy();
    if (!a || a->eof())
        return;
    const std::string tabela = tabelaKsiegowa(a->getC("DUPL_TAB"));
    const int rok = static_cast<int>(a->getN("DUPL_ROK").toInt64());
    const std::string uid = rt::przytnij(a->getC("UID"));
    const std::string numer = rt::przytnij(a->getC("NUMER_DOK"));
    bool wynik = false;
    if (tabela == ZapisKsiegowy::DZIENNIK) {
        const std::string zapytanie = "FROM " + tabela + " WHERE ROK={1} AND UID={2}";
        const std::vector<rt::Value> wartosci{rt::Value(rok), rt::Value(uid)};
        auto q = std::make_unique<tbl::XqlQuery>(zapytanie, wartosci);
        if (q->found()) {
            // Among several documents of one UID, the one with the row's number, else the first.
            bool trafiony = false;
            do {
                trafiony = rt::przytnij(wpis::tekst(q->get("NUMER_DOK"))) == numer;
            } while (!trafiony && q->next());
            if (!trafiony) {
                q.reset();
                q = std::make_unique<tbl::XqlQuery>(zapytanie, wartosci);
            }
            if (q->found() && q->area())
                wynik = Odksiegowanie::odKsieguj(q->area()->number());
        }
    }
    if (!obszarListy())
        return;
    tbl::WorkAreas::instance().select(WorkSpace);
    if (wynik) {
        a->forceRecLock();
        a->put("DUPL_TAB", rt::Value(std::string(ZapisKsiegowy::WPISY)));
        a->recUnlock();
        if (Przegladarka)
            Przegladarka->refreshAll();
    }
}

void PlanDuplikatow::setInputFocus() { Plan::setInputFocus(); }

void PlanDuplikatow::drawingAreaResize()
{
    if (oStatus) {
        const gui::Size s = drawingAreaCurrentSize();
        oStatus->setPos(gui::Pos(10, s.h - 30 - 200), false);
    }
    Plan::drawingAreaResize();
}

// By name for the outside menus: `PlanDuplikatow():new([parent])`; the window lives on its
// own until the user closes it.
RT_REGISTER_CLASS("PlanDuplikatow", [](std::span<const rt::Value>) -> rt::Value {
    auto okno = std::make_unique<PlanDuplikatow>();
    if (!okno->init(nullptr))
        return {};
    gui::OknoBazowe::samodzielne(std::move(okno));
    return rt::Value(true);
});

} // namespace ksiegi
