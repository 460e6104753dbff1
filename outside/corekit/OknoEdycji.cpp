// The editor protocol. A refused save keeps the window and the record as they were: a new
// record appended for it is taken back, and neither the list nor naOK hears of it.
#include "corekit/OknoEdycji.h"

#include "runtime/Messages.h"
#include "tables/Tables.h"

#include <QTimer>

#include <cstdlib>

namespace corekit {

OknoEdycji::OknoEdycji(const std::string& tytul, int workSpace, long rekord, Odswiezalny* przegladarka, QWidget* rodzic)
    : OknoBazowe(gui::Size(640, 480), tytul, rodzic, false), Rekord(rekord), WorkSpace(workSpace),
      przegladarka_(przegladarka)
{
}

OknoEdycji::~OknoEdycji()
{
    if (wlasnyZbior_ && WorkSpace != 0 && tbl::WorkAreas::instance().find(WorkSpace))
        tbl::WorkAreas::instance().close(WorkSpace);
}

tbl::WorkArea* OknoEdycji::obszar() const
{
    return WorkSpace != 0 ? tbl::WorkAreas::instance().find(WorkSpace) : nullptr;
}

void OknoEdycji::ustawNaRekordzie() const
{
    tbl::WorkArea* a = obszar();
    if (!a)
        return;
    tbl::WorkAreas::instance().select(WorkSpace);
    if (Rekord != 0)
        a->goTo(static_cast<std::uint32_t>(std::labs(Rekord)));
}

bool OknoEdycji::Init()
{
    setSize(Rozmiar);
    create();

    auto* ok = new PrzyciskZIkona(drawingArea(), {}, gui::Size(100, 25), "OK", 9);
    ok->create();
    ok->setDefault(true);
    ok->activate = [this] { Ok(); };
    auto* anuluj = new PrzyciskZIkona(drawingArea(), {}, gui::Size(100, 25), "Anuluj", 24);
    anuluj->create();
    anuluj->setCancel(true);
    anuluj->activate = [this] { Anuluj(); };
    Przycisk.nowa(0);
    Przycisk.dodaj(ok);
    Przycisk.dodaj(anuluj);
    organizujPrzyciski();

    TworzPola();
    setSize(Rozmiar);

    if (WorkSpace == 0 && !WewnetrznyZbior.empty()) {
        const int n = tbl::OTWORZZBIOR(WewnetrznyZbior);
        if (n <= 0) {
            OknoBazowe::destroy();
            return false;
        }
        WorkSpace = n;
        wlasnyZbior_ = true;
    }
    organizujPrzyciski();

    ustawNaRekordzie();
    WypelnijPola();
    if (podglad())
        for (gui::Kontrolka* k : Pole)
            if (k)
                k->disable();

    // Closing the editor brings forward the list it was opened from.
    if (auto* lista = dynamic_cast<gui::OknoBazowe*>(przegladarka_))
        ustawOtwierajacy(lista);
    if (!lUkryj)
        show();
    if (PierwszePole > 0)
        if (gui::Kontrolka* k = Pole.get(PierwszePole))
            k->setFocus();
    return true;
}

void OknoEdycji::organizujPrzyciski()
{
    const gui::Size obszar = drawingAreaCurrentSize();
    constexpr int Odstep = 10;
    constexpr int Dol = 10;
    int szerokosc = 0;
    int ile = 0;
    for (PrzyciskZIkona* b : Przycisk)
        if (b && b->isVisible()) {
            szerokosc += b->currentSize().w;
            ++ile;
        }
    szerokosc += std::max(0, ile - 1) * Odstep;
    int x = (obszar.w - szerokosc) / 2;
    for (PrzyciskZIkona* b : Przycisk)
        if (b && b->isVisible()) {
            b->setPos(gui::Pos(x, Dol));
            x += b->currentSize().w + Odstep;
        }
    int xm = Odstep;
    for (gui::Kontrolka* m : malePrzyciski_)
        if (m && m->isVisible()) {
            m->setPos(gui::Pos(xm, Dol));
            xm += m->currentSize().w + 5;
        }
}

void OknoEdycji::dodajMalyPrzycisk(gui::Kontrolka* przycisk)
{
    if (!przycisk)
        return;
    przycisk->ustawTabStop(false);
    malePrzyciski_.dodaj(przycisk);
    organizujPrzyciski();
}

bool OknoEdycji::recAppend()
{
    tbl::WorkArea* a = obszar();
    if (!a)
        return false;
    if (!a->append()) {
        rt::NIEPOWODZENIE("Nie można dodać nowego rekordu.\r\n" + a->describe());
        return false;
    }
    return true;
}

void OknoEdycji::naOK()
{
    bNaOk(static_cast<long long>(Rekord));
}

bool OknoEdycji::Ok()
{
    if (!status() || wOk_)
        return false;
    if (podglad()) {
        destroy();
        return true;
    }
    struct Straz {
        bool& f;
        explicit Straz(bool& x) : f(x) { f = true; }
        ~Straz() { f = false; }
    } straz(wOk_);

    if (!PolaWypelnione())
        return false;

    tbl::WorkArea* a = obszar();
    bool dopisany = false;
    if (Rekord == 0 && a) {
        tbl::WorkAreas::instance().select(WorkSpace);
        if (!recAppend())
            return false;
        dopisany = true;
        Rekord = static_cast<long>(a->recNo());
    } else {
        ustawNaRekordzie();
    }

    if (!ZapiszZmiany()) {
        if (dopisany) {
            // Take back the blank record appended for this save.
            try {
                if (a->recNo() == static_cast<std::uint32_t>(Rekord) && !a->deleted()) {
                    if (a->isLocked() || a->recLock())
                        a->deleteRecord();
                }
                a->recUnlock();
            } catch (const std::exception&) {
            }
            Rekord = 0;
        }
        return false;
    }
    if (dopisany && a)
        a->recUnlock();

    if (przegladarka_)
        przegladarka_->odswiezPoZapisie(static_cast<std::uint32_t>(std::labs(Rekord)));
    naOK();

    if (dopisany && wprowadzKolejny_) {
        Rekord = 0;
        WypelnijPola();
        if (gui::Kontrolka* k = Pole.get(PierwszePole))
            k->setFocus();
        return true;
    }
    if (odroczone_) {
        odroczone_ = false;
        return true;
    }
    destroy();
    return true;
}

void OknoEdycji::Anuluj()
{
    if (!status())
        return;
    if (!podglad() && SaZmiany() && !rt::PYTANIE("Wprowadzone zmiany nie zostaną zapisane. Czy zamknąć okno?"))
        return;
    destroy();
}

void OknoEdycji::destroy()
{
    if (!status())
        return;
    OknoBazowe::destroy();
    bNaKoniec();
}

void OknoEdycji::delayDestroy()
{
    if (wOk_) {
        odroczone_ = true;
        return;
    }
    QTimer::singleShot(0, widget(), [this] { destroy(); });
}

bool OknoEdycji::NieprawidlowePole(const std::string& tekst, int pole)
{
    return NieprawidlowePole(tekst, Pole.get(pole));
}

bool OknoEdycji::NieprawidlowePole(const std::string& tekst, gui::Kontrolka* pole)
{
    rt::NIEPOWODZENIE(tekst);
    if (pole)
        pole->setFocus();
    return false;
}

} // namespace corekit
