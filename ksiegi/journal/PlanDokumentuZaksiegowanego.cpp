// Look-up by UID, preview, edit and delete of a row's document, the refresh by change
// stamp and the mismatch colours of the book-document lists.
#include "ksiegi/journal/PlanDokumentuZaksiegowanego.h"

#include "basekit/Ewidencje.h"
#include "basekit/FunkcjeKsiegowe.h"
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "ksiegi/journal/EdycjaDziennika.h"
#include "ksiegi/journal/EdycjaDziennikaZMozliwosciaOdksiegowania.h"
#include "ksiegi/journal/FunkcjeDokumentuKsiegowego.h"
#include "ksiegi/period/ZamknijOkres.h"
#include "runtime/Messages.h"
#include "tables/Tables.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace ksiegi {

namespace {

// Passes the activation of the window to the list's refresh check. Inside the main window's
// area that is the area's own activation of the window: Qt tells every widget of the main
// window when the main window becomes active again (after a chooser or a message box
// closes), and a list taking the focus then would come in front of the editor the user
// works in.
class FiltrAktywacji : public QObject {
public:
    FiltrAktywacji(QObject* rodzic, PlanDokumentuZaksiegowanego* plan) : QObject(rodzic), plan_(plan) {}
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        if (!podokno_)
            if (auto* w = qobject_cast<QWidget*>(o))
                polacz(w);
        if (ev->type() == QEvent::WindowActivate && plan_->status() && !podokno_)
            plan_->setInputFocus();
        return QObject::eventFilter(o, ev);
    }

private:
    void polacz(QWidget* w)
    {
        for (QWidget* p = w; p; p = p->parentWidget())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) {
                if (QMdiArea* obszar = sub->mdiArea()) {
                    podokno_ = sub;
                    QObject::connect(obszar, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
                        if (s && s == podokno_ && plan_->status())
                            plan_->setInputFocus();
                    });
                }
                return;
            }
    }

    PlanDokumentuZaksiegowanego* plan_;
    QPointer<QMdiSubWindow> podokno_;
};

tbl::WorkArea* obszar(int numer) { return numer != 0 ? tbl::WorkAreas::instance().find(numer) : nullptr; }

} // namespace

PlanDokumentuZaksiegowanego::PlanDokumentuZaksiegowanego() = default;
PlanDokumentuZaksiegowanego::~PlanDokumentuZaksiegowanego() = default;

bool PlanDokumentuZaksiegowanego::init(gui::Kontrolka* rodzic, gui::Size rozmiar, const std::string& tytul,
                                       int zarezerwowane, const rt::Value& pomoc)
{
    nUtrzymujRekord = 0;
    cDataOdswiezenia.reset();
    lOdswiezPrzyZmianieDokumentowKsiegowych = true;
    numerEwidencji = basekit::Ewidencje::ewidencjeAktywne() ? basekit::Ewidencje::pokazNumerEwidencji()
                                                            : basekit::Ewidencje::WszystkieEwidencje();
    if (!Plan::Init(rodzic, rozmiar, tytul, zarezerwowane, pomoc))
        return false;
    if (QWidget* w = widget())
        w->installEventFilter(new FiltrAktywacji(w, this));
    return true;
}

bool PlanDokumentuZaksiegowanego::znajdzDokument(std::string_view tabela, bool doEdycji, Dokument& d)
{
    tbl::WorkArea* a = obszar(WorkSpace);
    if (!a || a->eof() || !a->isFieldDefined("UID"))
        return false;
    tbl::WorkAreas::instance().select(WorkSpace);
    const std::string uid = rt::przytnij(a->getC("UID"));
    d.numer = a->isFieldDefined("NUMER_DOK") ? a->getC("NUMER_DOK") : std::string();
    d.wiersz = a->recNo();
    const bool wpisy = tabela == "WPISY";
    if (uid.empty()) {
        const std::string okno = wpisy ? "\"Wprowadzanie dokumentów księgowych\"." : "\"Ewidencji dokumentów zaksięgowanych\".";
        rt::NIEPOWODZENIE(doEdycji ? "Nie można edytować dokumentu, gdyż nie przypisano dla niego unikatowego "
                                     "identyfikatora. Edytuj dokument z poziomu " + okno
                                   : "Nie można usunąć dokumentu, gdyż nie przypisano dla niego unikatowego "
                                     "identyfikatora. Usuń dokument z poziomu " + okno);
        return false;
    }
    d.rekord = FunkcjeDokumentuKsiegowego::znajdzPoUID(tabela, wpis::rokKsiegowy(), uid, d.numer);
    tbl::WorkAreas::instance().select(WorkSpace);
    if (d.rekord == 0)
        rt::NIEPOWODZENIE(doEdycji ? "Nie odnaleziono dokumentu do edycji." : "Nie odnaleziono dokumentu do usunięcia.");
    return d.rekord != 0;
}

corekit::OknoEdycji* PlanDokumentuZaksiegowanego::podglad(bool lOdksiegowanie)
{
    if (obszar(WorkSpace))
        tbl::WorkAreas::instance().select(WorkSpace);
    if (lOdksiegowanie)
        oOknoEdycji = [](const std::string& t, int ws, long rek, Plan* p) -> std::unique_ptr<corekit::OknoEdycji> {
            return std::make_unique<EdycjaDziennikaZMozliwosciaOdksiegowania>(t, ws, rek, p);
        };
    else
        oOknoEdycji = [](const std::string& t, int ws, long rek, Plan* p) -> std::unique_ptr<corekit::OknoEdycji> {
            return std::make_unique<EdycjaDziennika>(t, ws, rek, p);
        };
    return Plan::edytuj("Podgląd zaksięgowanego dokumentu");
}

EdycjaWpisu* PlanDokumentuZaksiegowanego::edytuj(std::string_view tabela)
{
    Dokument d;
    if (!znajdzDokument(tabela, true, d))
        return nullptr;
    const bool wpisy = tabela == "WPISY";
    if (!rt::PYTANIEZMOZLIWOSCIAZAPAMIETANIA(wpisy ? "Czy na pewno chcesz edytować wprowadzony dokument?"
                                                   : "Czy na pewno chcesz edytować zaksięgowany dokument?"))
        return nullptr;
    const int nWorkSpace = tbl::OTWORZZBIOR(tabela);
    if (nWorkSpace <= 0)
        return nullptr;
    obszar(nWorkSpace)->goTo(d.rekord);
    const long rekord = static_cast<long>(d.rekord);
    std::unique_ptr<EdycjaWpisu> e;
    if (wpisy)
        e = std::make_unique<EdycjaWpisu>("Edycja wprowadzanego dokumentu", nWorkSpace, rekord);
    else
        e = std::make_unique<EdycjaZaksiegowanegoDokumentu>("Edycja zaksięgowanego dokumentu", nWorkSpace, rekord);
    e->Poruszanie = false;
    if (!e->Init()) {
        tbl::ZAMKNIJZBIOR(nWorkSpace);
        return nullptr;
    }
    nUtrzymujRekord = d.wiersz;
    // The table lives as long as the editor.
    e->bNaKoniec = [nWorkSpace] {
        if (obszar(nWorkSpace))
            tbl::ZAMKNIJZBIOR(nWorkSpace);
    };
    EdycjaWpisu* okno = e.get();
    gui::OknoBazowe::samodzielne(std::move(e));
    return okno;
}

bool PlanDokumentuZaksiegowanego::usun(std::string_view tabela)
{
    Dokument d;
    if (!znajdzDokument(tabela, false, d))
        return false;
    const int nWorkSpace = tbl::OTWORZZBIOR(tabela);
    if (nWorkSpace <= 0)
        return false;
    bool usuniety = false;
    {
        tbl::WorkArea& a = *obszar(nWorkSpace);
        a.goTo(d.rekord);
        bool dalej = true;
        if (FunkcjeDokumentuKsiegowego::dotyczyOkresuZamknietego(a))
            dalej = ZamknijOkres::pytanie();
        if (dalej && FunkcjeDokumentuKsiegowego::dotyczyOkresuZawieszonego(a))
            dalej = ZamknijOkres::pytanieZawieszenie();
        if (dalej) {
            tbl::WorkAreas::instance().select(nWorkSpace);
            dalej = rt::PYTANIE("Czy jesteś pewien, że chcesz usunąć zaznaczony dokument " + rt::przytnij(a.getC("NUMER_DOK")) +
                                " z dnia " + rt::przytnij(a.getD("DATA").toString()) +
                                ". Dane o tym dokumencie zostaną utracone bezpowrotnie?");
        }
        if (dalej) {
            nUtrzymujRekord = d.wiersz;
            usuniety = FunkcjeDokumentuKsiegowego::usunDokumentKsiegowy(a, std::string(tabela));
        }
    }
    tbl::ZAMKNIJZBIOR(nWorkSpace);
    if (obszar(WorkSpace))
        tbl::WorkAreas::instance().select(WorkSpace);
    return usuniety;
}

void PlanDokumentuZaksiegowanego::setInputFocus()
{
    if (filtrowanie()) {
        // Within a rebuild only the focus moves.
    } else if (basekit::Ewidencje::ewidencjeAktywne() && numerEwidencji != basekit::Ewidencje::pokazNumerEwidencji()) {
        numerEwidencji = basekit::Ewidencje::pokazNumerEwidencji();
        filtruj();
    } else if (lOdswiezPrzyZmianieDokumentowKsiegowych &&
               cDataOdswiezenia != basekit::FunkcjeKsiegowe::dataOstatniejModyfikacji()) {
        filtruj();
    }
    Plan::setInputFocus();
}

PlanDokumentuZaksiegowanego& PlanDokumentuZaksiegowanego::filtruj()
{
    const Filtrowanie f(*this);
    if (lOdswiezPrzyZmianieDokumentowKsiegowych) {
        cDataOdswiezenia = basekit::FunkcjeKsiegowe::dataOstatniejModyfikacji();
        if (nUtrzymujRekord != 0) {
            if (tbl::WorkArea* a = obszar(WorkSpace))
                a->goTo(nUtrzymujRekord);
            nUtrzymujRekord = 0;
            if (Przegladarka)
                Przegladarka->refreshAll();
        } else if (Przegladarka) {
            Przegladarka->skoczNaKoniec();
        }
    }
    return *this;
}

int PlanDokumentuZaksiegowanego::kolorNiezgodnosci()
{
    return wpis::logiczna(wpis::opcja("darkMode")) ? rgb(142, 38, 29) : rgb(217, 83, 79);
}

bool PlanDokumentuZaksiegowanego::niezgodnaWartosc()
{
    const tbl::WorkAreas& w = tbl::WorkAreas::instance();
    const tbl::WorkArea* a = w.selected() > 0 ? w.find(w.selected()) : nullptr;
    return a && FunkcjeDokumentuKsiegowego::wartoscNiezgodnaZKolumnami(*a);
}

rt::Value PlanDokumentuZaksiegowanego::colorBlock(const BlokKoloru& poprzedni)
{
    if (niezgodnaWartosc())
        return rt::Value(rt::Array{rt::Value(), rt::Value(kolorNiezgodnosci())});
    if (poprzedni)
        return poprzedni();
    return {};
}

void PlanDokumentuZaksiegowanego::show()
{
    if (Przegladarka && !zainstalowanyKolor_) {
        zainstalowanyKolor_ = true;
        BlokKoloru bColorBlock = Przegladarka->colorBlock;
        Przegladarka->colorBlock = [this, bColorBlock] { return colorBlock(bColorBlock); };
    }
    Plan::show();
}

} // namespace ksiegi
