// The owners' list over WSPOLNIK, the share phrases of its "Udział" column and the daily
// share-sum check; created by name from the menu (`PlanWspolnikow():new()`).
#include "kalvero/partners/PlanWspolnikow.h"

#include "corekit/Napis.h"
#include "corekit/PrzyciskZIkona.h"
#include "companykit/Firma.h"
#include "companykit/WybierzTaFirme.h"
#include "formprint/Wydruki.h"
#include "ksiegi/registers/KsiegowanieZUS.h"
#include "kalvero/partners/EdycjaWspolnikow.h"
#include "gui/UchwytOkna.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QEvent>
#include <QWidget>

namespace kalvero {

namespace {

const char* const dopelniacz[] = {"stycznia", "lutego",  "marca",    "kwietnia", "maja",        "czerwca",
                                  "lipca",    "sierpnia", "września", "października", "listopada", "grudnia"};
const char* const miejscownik[] = {"styczniu", "lutym",    "marcu",    "kwietniu", "maju",        "czerwcu",
                                   "lipcu",    "sierpniu", "wrześniu", "październiku", "listopadzie", "grudniu"};

// The window's activation (opened, or come back to from the editor) refreshes the bar.
class FiltrAktywacji : public QObject {
public:
    FiltrAktywacji(QObject* rodzic, PlanWspolnikow* plan) : QObject(rodzic), plan_(plan) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate)
            plan_->showInfo(1, PlanWspolnikow::lUdzialyWspolnikowNieSumujaSie);
        return QObject::eventFilter(o, e);
    }

private:
    PlanWspolnikow* plan_;
};

int rokKsiegowy()
{
    const int r = rt::Zmienne::instance().integer("RokKsiegowy");
    return r > 0 ? r : tbl::Dictionary::instance().year();
}

} // namespace

PlanWspolnikow::PlanWspolnikow()
{
    oOknoEdycji = [](const std::string& tytul, int workSpace, long rekord, corekit::Plan* plan) {
        return std::make_unique<EdycjaWspolnikow>(tytul, workSpace, rekord, plan);
    };
}

bool PlanWspolnikow::Init(gui::Kontrolka* rodzic)
{
    if (!corekit::Plan::Init(rodzic, gui::Size(795, 400), "Wspólnicy", 0, 119))
        return false;
    cTabela = "WSPOLNIK";

    // The warning bar: hidden and disabled until a share check finds a day off 100%.
    auto* pasek = new corekit::StaticScalable(drawingArea(), gui::Pos(), gui::Size());
    pasek->create();
    auto* napis = new corekit::Napis(pasek, gui::Pos(0, 0), "Udział wspólników nie sumuje się do 100%");
    auto* info = new corekit::PrzyciskZIkona(pasek, gui::Pos(napis->currentSize().w + 3, 0), gui::Size(20, 20), "?");
    info->activate = [] { rt::POWIADOMIENIE(cUdzialyWspolnikowNieSumujaSie); };
    info->create("Popraw udziały wspólników");
    pasek->setSize(gui::Size(napis->currentSize().w + 25, 20));
    pasek->disable();
    pasek->hide();
    aInfo = {pasek};

    Przegladarka = new corekit::ProstaPrzegladarka(drawingArea(), this, gui::Pos(5, 57), gui::Size(), "WSPOLNIK");
    if (Przegladarka->WorkSpace == 0) {
        destroy();
        return false;
    }
    WorkSpace = Przegladarka->WorkSpace;
    Przegladarka->Wiersze = 2;
    Przegladarka->create();
    Przegladarka->addColumn(tbl::BLOKPOLA("NAZWISKO", "C"), 20, "Nazwisko", 'C');
    Przegladarka->addColumn(tbl::BLOKPOLA("IMIE", "C"), 20, "Imię", 'C');
    Przegladarka->addColumn(tbl::BLOKPOLA("NIP", "C"), 12, "NIP", 'C');
    Przegladarka->addColumn(tbl::BLOKPOLA("PESEL", "C"), 12, "PESEL", 'C');
    Przegladarka->addColumn(tbl::BLOKPOLA("KOD_T_UB", "C"), 10, "Kod tytułu\rubezpieczeń", 'C');
    Przegladarka->addColumn(
        [this](std::span<const rt::Value>) -> rt::Value {
            tbl::WorkAreas::instance().select(WorkSpace);
            return Udzial();
        },
        40, "Udział", 'C');
    Przegladarka->ItemSelected = [this] { edytuj("Edycja danych o wspólnikach"); };

    Ramka = new corekit::RamkaPrzyciskow(drawingArea());
    Ramka->dodaj("Nowy", 6, 33, [this] { nowy("Nowy wspólnik"); })->skrotKlawiszowy(65649);
    Ramka->dodaj("Edytuj", 8, 34, [this] { edytuj("Edycja danych o wspólnikach"); })->skrotKlawiszowy(65651);
    Ramka->dodaj("Drukuj", 4, 342, [this] { Drukuj(); })->skrotKlawiszowy(65652);
    if (prowadziPKPiR())
        Ramka->dodaj("   Księguj ZUS", 10, 1648, [this] { ksiegujZUS(Ramka->nacisniety()); })->skrotKlawiszowy(65653);
    // The payroll rates window belongs to another library, reached by name; without it
    // its button is left out.
    if (rt::classExists("PLANWSPOLCZYNNIKOWPLAC"))
        Ramka->dodaj("Stawki", 118, 2208, [this] { stawkiIWspolczynniki(); });
    Ramka->dodaj("Usuń", 12, 1636, [this] { usun(); })->skrotKlawiszowy(65655);
    Ramka->rozmiesc();

    SprawdzSumeUdzialow();
    if (QWidget* w = widget())
        w->installEventFilter(new FiltrAktywacji(w, this));
    show();
    setInputFocus();
    return true;
}

void PlanWspolnikow::setInputFocus()
{
    showInfo(1, lUdzialyWspolnikowNieSumujaSie);
    corekit::Plan::setInputFocus();
}

void PlanWspolnikow::showInfo(int indeks, bool pokaz)
{
    if (indeks < 1 || indeks > static_cast<int>(aInfo.size()))
        return;
    corekit::StaticScalable* pasek = aInfo[static_cast<std::size_t>(indeks - 1)];
    if (pokaz && !pasek->isEnabled()) {
        pasek->enable();
        pasek->show();
        Odleglosc += 30;
        drawingAreaResize();
    } else if (!pokaz && pasek->isEnabled()) {
        pasek->disable();
        pasek->hide();
        Odleglosc -= 30;
        drawingAreaResize();
    }
}

void PlanWspolnikow::drawingAreaResize()
{
    corekit::Plan::drawingAreaResize();
    const gui::Size s = drawingAreaCurrentSize();
    int przesuniecie = 0;
    for (corekit::StaticScalable* pasek : aInfo) {
        if (!pasek->isEnabled())
            continue;
        przesuniecie += 30;
        pasek->setPos(gui::Pos(s.w / 2 - pasek->currentSize().w / 2, s.h - przesuniecie), false);
        pasek->invalidateRect();
    }
}

std::string PlanWspolnikow::Udzial() const
{
    const tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    const auto u = Wspolnik::udzialy(a);
    const auto z = Wspolnik::zmiany(a);
    bool stale = true;
    for (std::size_t i = 0; i < 12; ++i)
        if (u[i] != u[0] || !z[i].empty())
            stale = false;
    return stale ? UdzialSlownie(u[0]) : OpisUdzialowNaturalnie(u, z);
}

void PlanWspolnikow::usun()
{
    tbl::WorkArea* a = WorkSpace != 0 ? tbl::WorkAreas::instance().find(WorkSpace) : nullptr;
    if (!a)
        return;
    tbl::WorkAreas::instance().select(WorkSpace);
    if (a->eof())
        return;
    if (rt::PYTANIE("Czy jesteś pewien, że chcesz usunąć wspólnika?")) {
        if (!tbl::RECLOCK()) {
            rt::NIEPOWODZENIE("Dane wspólnika są w tej chwili zmieniane na innym stanowisku. Wspólnik nie został usunięty.");
        } else {
            tbl::USUNREKORD();
            a->flush();
            tbl::RECUNLOCK();
            companykit::WybierzTaFirme();
            tbl::WorkAreas::instance().select(WorkSpace);
        }
    }
    a->goTop();
    Przegladarka->refreshAll();
}

bool PlanWspolnikow::prowadziPKPiR()
{
    // The company object's `pkpir` where it has one; otherwise every company that is not
    // on the lump-sum tax keeps the tax book.
    rt::Zmienne& z = rt::Zmienne::instance();
    if (auto oFirma = z.object<companykit::Firma>("oFirma"); oFirma && oFirma->ma("pkpir")) {
        const rt::Value v = oFirma->get("pkpir");
        return v.isLogical() && v.asLogical();
    }
    const rt::Value r = z.get("Ryczalt");
    return !(r.isLogical() && r.asLogical());
}

void PlanWspolnikow::Drukuj(int wybor)
{
    if (wybor == 0) {
        corekit::PrzyciskZIkona* przycisk = Ramka->przycisk("Drukuj");
        if (!przycisk)
            return;
        menuDrukowania_ = std::make_unique<corekit::CustomMenu>(przycisk->widget());
        menuDrukowania_->create();
        menuDrukowania_->addItem("Drukuj zestawienie", [this] { Drukuj(1); });
        menuDrukowania_->addItem("Drukuj dane wspólnika", [this] { Drukuj(2); });
        menuDrukowania_->popup(przycisk->widget(), QPoint(0, 0));
        return;
    }
    tbl::WorkAreas::instance().select(WorkSpace);
    if (wybor == 1)
        formprint::Wydruki::DRUKUJWSPOLNIKOW(this);
    else if (wybor == 2)
        DrukujWspolnika();
}

void PlanWspolnikow::DrukujWspolnika()
{
    tbl::WorkArea* a = WorkSpace != 0 ? tbl::WorkAreas::instance().find(WorkSpace) : nullptr;
    if (!a)
        return;
    tbl::WorkAreas::instance().select(WorkSpace);
    if (a->eof())
        return;
    // The contributions come from the payroll library, which this version does not have:
    // the card gets no contribution rows.
    const rt::Value skladki;
    const bool zdrowotne = a->isFieldDefined("PKPIR_Z") && a->getL("PKPIR_Z");
    tbl::WorkAreas::instance().select(WorkSpace);
    formprint::Wydruki::DRUKUJWSPOLNIKA(this, skladki, zdrowotne);
}

void PlanWspolnikow::ksiegujZUS(gui::Kontrolka* przycisk) { ksiegi::KsiegowanieZUS::nowe(przycisk); }

void PlanWspolnikow::stawkiIWspolczynniki() { rt::createByClassName("PLANWSPOLCZYNNIKOWPLAC"); }

std::string PlanWspolnikow::UdzialSlownie(const rt::Decimal& udzial)
{
    const rt::Decimal szesc = rt::ZAOKRAGLIJ(udzial, 6);
    for (int d = 0; d <= 6; ++d)
        if (rt::ZAOKRAGLIJ(udzial, d) == szesc)
            return rt::STRTRIM(udzial, d) + "%";
    return rt::STRTRIM(udzial, 6) + "%";
}

std::string PlanWspolnikow::FormatDataNaturalna(const rt::Date& d)
{
    if (d.empty())
        return {};
    const std::string miesiac = dopelniacz[d.month() - 1];
    if (d.day() == 1 || d == rt::OSTATNIDZIENMIESIACA(d))
        return miesiac;
    return std::to_string(d.day()) + " " + miesiac;
}

std::string PlanWspolnikow::FormatZakresNaturalny(const rt::Decimal& udzial, const rt::Date& od, const rt::Date& do_)
{
    const std::string a = FormatDataNaturalna(od);
    const std::string b = FormatDataNaturalna(do_);
    if (a == b)
        return UdzialSlownie(udzial) + " w " + miejscownik[od.month() - 1];
    return UdzialSlownie(udzial) + " od " + a + " do " + b;
}

std::string PlanWspolnikow::OpisUdzialowNaturalnie(const Wspolnik::Udzialy& udzialy, const Wspolnik::Zmiany& zmiany)
{
    const int rok = rokKsiegowy();
    std::vector<Wspolnik::Zmiana> okresy;   // from `od`, up to the next one's day before
    std::vector<rt::Date> konce;
    for (int m = 1; m <= 12; ++m) {
        const auto i = static_cast<std::size_t>(m - 1);
        // A month with changes still opens with its first-day share: the days before its
        // first change belong to the phrase too.
        std::vector<Wspolnik::Zmiana> wpisy{{rt::PIERWSZYDZIENMIESIACA(rok, m), udzialy[i]}};
        for (const auto& z : Wspolnik::ParsujZmiany(zmiany[i], rok, m)) {
            if (z.od == wpisy.back().od)
                wpisy.back() = z;
            else if (z.od > wpisy.back().od)
                wpisy.push_back(z);
        }
        const rt::Date zamkniecie = rt::OSTATNIDZIENMIESIACA(rok, m).addDays(1);
        for (std::size_t k = 0; k < wpisy.size(); ++k) {
            okresy.push_back(wpisy[k]);
            konce.push_back((k + 1 < wpisy.size() ? wpisy[k + 1].od : zamkniecie).addDays(-1));
        }
    }
    std::string wynik;
    for (std::size_t k = 0; k < okresy.size();) {
        rt::Date koniec = konce[k];
        std::size_t n = k + 1;
        while (n < okresy.size() && okresy[n].udzial == okresy[k].udzial && okresy[n].od == koniec.addDays(1)) {
            koniec = konce[n];
            ++n;
        }
        if (!wynik.empty())
            wynik += ", ";
        wynik += FormatZakresNaturalny(okresy[k].udzial, okresy[k].od, koniec);
        k = n;
    }
    return wynik;
}

std::vector<std::string> PlanWspolnikow::SprawdzSumeUdzialow(std::optional<rt::Decimal> tolerancja)
{
    const rt::Decimal t = tolerancja.value_or(rt::Decimal::fromRaw(1, 2));
    const rt::Decimal dolna = rt::Decimal(100) - t;
    const rt::Decimal gorna = rt::Decimal(100) + t;
    const int rok = rokKsiegowy();
    std::vector<std::string> bledy;
    {
        tbl::SelectGuard straz;
        const int n = tbl::OTWORZZBIOR("WSPOLNIK");
        struct Miesiac {
            rt::Decimal udzial;
            std::vector<std::pair<int, rt::Decimal>> zmiany;
        };
        std::vector<std::array<Miesiac, 12>> wspolnicy;
        if (n > 0) {
            tbl::WorkArea& a = tbl::WorkAreas::instance().current();
            for (a.goTop(); !a.eof(); a.skip()) {
                const auto u = Wspolnik::udzialy(a);
                const auto z = Wspolnik::zmiany(a);
                std::array<Miesiac, 12> m;
                for (std::size_t i = 0; i < 12; ++i)
                    m[i] = {u[i], Wspolnik::ParsujZmiany(z[i])};
                wspolnicy.push_back(std::move(m));
            }
            tbl::ZAMKNIJZBIOR(n);
        }
        for (int m = 1; m <= 12; ++m) {
            const auto i = static_cast<std::size_t>(m - 1);
            const int dni = rt::OSTATNIDZIENMIESIACA(rok, m).day();
            for (int d = 1; d <= dni; ++d) {
                rt::Decimal suma;
                for (const auto& w : wspolnicy) {
                    rt::Decimal u = w[i].udzial;
                    for (const auto& [dzien, udzial] : w[i].zmiany) {
                        if (dzien > d)
                            break;
                        u = udzial;
                    }
                    suma += u;
                }
                if (suma < dolna || suma > gorna)
                    bledy.push_back("Błąd udziałów w dniu " + rt::GOTOWADATA(rok, m, d).toString() + ". Suma " +
                                    rt::STRTRIM(suma, 2) + "%");
            }
        }
    }
    lUdzialyWspolnikowNieSumujaSie = !bledy.empty();
    cUdzialyWspolnikowNieSumujaSie = bledy.empty() ? std::string() : bledy.front();
    return bledy;
}

namespace {

std::shared_ptr<rt::Object> klasa()
{
    auto k = std::make_shared<rt::ClassObject>("PlanWspolnikow", [](std::span<const rt::Value>) -> rt::Value {
        auto plan = std::make_unique<PlanWspolnikow>();
        if (!plan->Init())
            return {};
        return gui::oknoSamodzielne("PlanWspolnikow", std::move(plan));
    });
    k->addClassMethod("SprawdzSumeUdzialow", [](std::span<const rt::Value> a) -> rt::Value {
        std::optional<rt::Decimal> t;
        if (!a.empty() && a[0].isNumber())
            t = a[0].asNumber();
        rt::Array wynik;
        for (const std::string& b : PlanWspolnikow::SprawdzSumeUdzialow(t))
            wynik.emplace_back(b);
        return wynik;
    });
    k->addClassMethod("OpisUdzialowNaturalnie", [](std::span<const rt::Value> a) -> rt::Value {
        Wspolnik::Udzialy u{};
        Wspolnik::Zmiany z{};
        for (std::size_t i = 0; i < 12; ++i) {
            if (a.size() > 0 && a[0].isArray() && a[0].asArray().size() > i && a[0].asArray()[i].isNumber())
                u[i] = a[0].asArray()[i].asNumber();
            if (a.size() > 1 && a[1].isArray() && a[1].asArray().size() > i && a[1].asArray()[i].isText())
                z[i] = a[1].asArray()[i].asText();
        }
        return PlanWspolnikow::OpisUdzialowNaturalnie(u, z);
    });
    k->addClassMethod("lUdzialyWspolnikowNieSumujaSie",
                      [](std::span<const rt::Value>) -> rt::Value { return PlanWspolnikow::lUdzialyWspolnikowNieSumujaSie; });
    k->addClassMethod("cUdzialyWspolnikowNieSumujaSie",
                      [](std::span<const rt::Value>) -> rt::Value { return PlanWspolnikow::cUdzialyWspolnikowNieSumujaSie; });
    return k;
}

} // namespace

RT_REGISTER_CLASS("PlanWspolnikow", std::function<std::shared_ptr<rt::Object>()>(klasa));

} // namespace kalvero
