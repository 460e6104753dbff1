// Tool-bar editor and its class operations; the list lives only in the tree until OK.
#include "kalvero/shell/OknoEdycjiPaskaNarzedzi.h"

#include "kalvero/shell/BitmapaZasobu.h"
#include "kalvero/shell/Okno.h"
#include "kalvero/shell/PasekNarzedzi.h"

#include "corekit/Bitmapa.h"
#include "corekit/BitmapaIkony.h"
#include "corekit/ProstaPrzegladarka.h"
#include "corekit/PrzyciskZIkona.h"
#include "corekit/RamkaPrzyciskow.h"
#include "runtime/Guard.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Value.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

namespace kalvero {

namespace {

// A separator's row in the tree shows the picture of the "Separator" button.
constexpr int IkonaSeparatora = 94;

// The main window rebuilds its tool bar after every write of the list.
void przeladujPasek()
{
    const rt::Value g = rt::Zmienne::instance().get("GOkno");
    if (g.isObject())
        g.asObject()->send("zaladujPasekNarzedzi", {});
}

std::unique_ptr<corekit::CustomMenu>& menu()
{
    static std::unique_ptr<corekit::CustomMenu> m;
    return m;
}

} // namespace

OknoEdycjiPaskaNarzedzi::OknoEdycjiPaskaNarzedzi() : OknoModalne(gui::Size(470, 520), "Edycja paska narzędzi")
{
    create();
    const gui::Size s = drawingAreaCurrentSize();
    oTree = new corekit::TreeViewScalable(drawingArea(), gui::Pos(10, 102), gui::Size(s.w - 20, s.h - 102 - 10));
    oTree->alwaysShowSelection = true;
    oTree->create();

    {
        tbl::SelectGuard obszar;
        const int f = tbl::OTWORZZBIOR("FUNKCJE");
        if (f > 0) {
            tbl::WorkArea& wa = *tbl::WorkAreas::instance().find(f);
            wa.setOrder(1);
            rt::guardedQuiet([&] {
                for (const std::string& v : PasekNarzedzi::odczytaj()) {
                    if (v == PasekNarzedzi::Separator)
                        wstaw(PasekNarzedzi::Separator, "", IkonaSeparatora, true);
                    else if (wa.seek(v) && rt::przytnij(wa.getC("FUNKCJA")) == v)
                        wstaw(wa.getC("FUNKCJA"), wa.getC("MAKRO"), static_cast<int>(wa.getN("IMAGE").toInt64()), true);
                }
            });
            tbl::ZAMKNIJZBIOR(f);
        }
    }

    auto* ramka = new corekit::RamkaPrzyciskow(drawingArea(), gui::Pos(10, 10), gui::Size(s.w - 20, 82));
    ramka->dodaj("Dodaj", 6, 675, [this] { dodaj(); })->ustawSkrotKlawiszowy(65649);
    ramka->dodaj("Separator", 94, 676, [this] { wstaw(PasekNarzedzi::Separator, "", IkonaSeparatora); })->ustawSkrotKlawiszowy(65650);
    ramka->dodaj("W górę", 92, 677, [this] { przesunWGore(); })->ustawSkrotKlawiszowy(65652);
    ramka->dodaj("W dół", 93, 678, [this] { przesunWDol(); })->ustawSkrotKlawiszowy(65653);
    ramka->dodaj("Usuń", 12, 679, [this] { usun(); })->ustawSkrotKlawiszowy(65655);
    ramka->dodaj("OK", 9, 680, [this] {
        zapisz();
        destroy();
    })->ustawSkrotKlawiszowy(65657);
    ramka->dodaj("Anuluj", 24, 681, [this] { destroy(); });
    ramka->rozmiesc(4);
    close = [this] { destroy(); };
    show();
}

OknoEdycjiPaskaNarzedzi::~OknoEdycjiPaskaNarzedzi()
{
    if (wybor_ && wybor_->status())
        zamknijWybor(false);
}

int OknoEdycjiPaskaNarzedzi::maxIlosc() const { return PasekNarzedzi::limit(); }
int OknoEdycjiPaskaNarzedzi::ilosc() const { return oTree->ilosc(); }

bool OknoEdycjiPaskaNarzedzi::wstaw(const std::string& nazwa, const std::string& makro, int bitmapa, bool ladowanie)
{
    if (ilosc() >= maxIlosc()) {
        if (!ladowanie)
            rt::NIEPOWODZENIE(KomunikatLimitu);
        return false;
    }
    corekit::Bitmapa b;
    try {
        b = corekit::Bitmapa::zBiblioteki(Okno::bibliotekaIkon(false), corekit::BitmapaIkony::numerFunkcji(bitmapa));
    } catch (const rt::Error&) {
        b = corekit::Bitmapa::wbudowana(corekit::BitmapaIkony::numerFunkcji(bitmapa));
    }
    b.ustawPrzezroczysty(corekit::Bitmapa::kolorKlucza());
    oTree->dodaj({rt::przytnij(nazwa), rt::Value(makro), b});
    oTree->zaznacz(oTree->ilosc() - 1);
    return true;
}

bool OknoEdycjiPaskaNarzedzi::przesunWGore()
{
    const int s = oTree->zaznaczony();
    if (s < 0)
        return false;
    if (s > 0) {
        const auto e = oTree->element(s - 1);
        oTree->usun(s - 1);
        oTree->wstawPo(s - 1, e);
        oTree->zaznacz(s - 1);
    }
    return true;
}

bool OknoEdycjiPaskaNarzedzi::przesunWDol()
{
    const int s = oTree->zaznaczony();
    if (s < 0)
        return false;
    if (s + 1 < oTree->ilosc()) {
        const auto e = oTree->element(s);
        oTree->usun(s);
        oTree->wstawPo(s, e);
        oTree->zaznacz(s + 1);
    }
    return true;
}

bool OknoEdycjiPaskaNarzedzi::usun()
{
    const int s = oTree->zaznaczony();
    if (s < 0)
        return false;
    oTree->usun(s);
    return true;
}

bool OknoEdycjiPaskaNarzedzi::zapisz()
{
    std::vector<std::string> lista;
    for (int i = 0; i < oTree->ilosc(); ++i)
        lista.push_back(oTree->element(i).caption);
    rt::guardedQuiet([&] { PasekNarzedzi::zapisz(lista); });
    przeladujPasek();
    return true;
}

bool OknoEdycjiPaskaNarzedzi::dodaj()
{
    if (ilosc() >= maxIlosc()) {
        rt::NIEPOWODZENIE(KomunikatLimitu);
        return false;
    }
    if (wybor_ && wybor_->status())
        zamknijWybor(false);
    obszarPoprzedni_ = tbl::WorkAreas::instance().selected();
    wybor_ = std::make_unique<corekit::OknoModalne>(gui::Size(500, 480), "Dodaj nową funkcję");
    wybor_->create();
    przegladarka_ = new corekit::ProstaPrzegladarka(wybor_->drawingArea(), wybor_.get(), gui::Pos(10, 45),
                                                    gui::Size(480, 420), std::string("FUNKCJE"));
    obszarWyboru_ = przegladarka_->WorkSpace;
    auto* ok = new corekit::PrzyciskZIkona(wybor_->drawingArea(), gui::Pos(145, 10), gui::Size(100, 25), "OK", 9);
    ok->create(1144);
    ok->activate = [this] { zamknijWybor(true); };
    auto* anuluj = new corekit::PrzyciskZIkona(wybor_->drawingArea(), gui::Pos(255, 10), gui::Size(100, 25), "Anuluj", 24);
    anuluj->create(1145);
    anuluj->activate = [this] { zamknijWybor(false); };
    przegladarka_->ItemSelected = [this] { zamknijWybor(true); };
    wybor_->close = [this] { zamknijWybor(false); };
    wybor_->show();
    if (obszarWyboru_ > 0) {
        tbl::WorkAreas::instance().select(obszarWyboru_);
        const int obszar = obszarWyboru_;
        przegladarka_->addColumn(
            [obszar](std::span<const rt::Value>) -> rt::Value {
                const tbl::WorkArea* a = tbl::WorkAreas::instance().find(obszar);
                return a && !a->eof() ? BitmapaZasobu::ikona(corekit::BitmapaIkony::numerFunkcji(
                                            static_cast<int>(a->getN("IMAGE").toInt64())))
                                      : rt::Value();
            },
            4, "");
        przegladarka_->addColumn(tbl::BLOKPOLA("FUNKCJA"), 55, "Funkcja");
        przegladarka_->create();
        przegladarka_->refreshAll();
    }
    przegladarka_->setFocus();
    return true;
}

void OknoEdycjiPaskaNarzedzi::zamknijWybor(bool zatwierdz)
{
    if (!wybor_ || !wybor_->status())
        return;
    if (zatwierdz && obszarWyboru_ > 0) {
        tbl::WorkArea* wa = tbl::WorkAreas::instance().find(obszarWyboru_);
        if (wa && !wa->eof())
            wstaw(wa->getC("FUNKCJA"), wa->getC("MAKRO"), static_cast<int>(wa->getN("IMAGE").toInt64()));
    }
    wybor_->destroy();
    if (obszarWyboru_ > 0)
        tbl::ZAMKNIJZBIOR(obszarWyboru_);
    obszarWyboru_ = 0;
    tbl::WorkAreas::instance().select(obszarPoprzedni_);
}

void OknoEdycjiPaskaNarzedzi::dodajUsun(gui::Kontrolka* przycisk)
{
    menu() = std::make_unique<corekit::CustomMenu>(przycisk ? przycisk->widget() : nullptr);
    menu()->create();
    menu()->addItem("~Edytuj", [] { gui::OknoBazowe::samodzielne(std::make_unique<OknoEdycjiPaskaNarzedzi>()); });
    menu()->popup(przycisk ? przycisk->widget() : nullptr);
}

corekit::CustomMenu* OknoEdycjiPaskaNarzedzi::menuDodajUsun() { return menu().get(); }

void OknoEdycjiPaskaNarzedzi::dodajElement(const std::string& nazwa)
{
    PasekNarzedzi::dodaj(nazwa);
    przeladujPasek();
}

void OknoEdycjiPaskaNarzedzi::usunElement(const std::string& nazwa)
{
    PasekNarzedzi::usun(nazwa);
    przeladujPasek();
}

namespace {

std::shared_ptr<rt::Object> klasa()
{
    auto k = std::make_shared<rt::ClassObject>("OknoEdycjiPaskaNarzedzi", [](std::span<const rt::Value>) -> rt::Value {
        gui::OknoBazowe::samodzielne(std::make_unique<OknoEdycjiPaskaNarzedzi>());
        return rt::Value(true);
    });
    auto sama = [] { return rt::NameRegistry::instance().classObject("OknoEdycjiPaskaNarzedzi"); };
    auto tekst = [](std::span<const rt::Value> a) { return a.empty() ? std::string() : rt::STRTRIM(a[0]); };
    k->addClassMethod("dodajElement", [=](std::span<const rt::Value> a) -> rt::Value {
        OknoEdycjiPaskaNarzedzi::dodajElement(tekst(a));
        return sama();
    });
    k->addClassMethod("usunElement", [=](std::span<const rt::Value> a) -> rt::Value {
        OknoEdycjiPaskaNarzedzi::usunElement(tekst(a));
        return sama();
    });
    k->addClassMethod("dodajUsun", [=](std::span<const rt::Value>) -> rt::Value {
        Okno* o = nullptr;
        if (auto g = rt::Zmienne::instance().object<Okno>("GOkno"))
            o = g.get();
        OknoEdycjiPaskaNarzedzi::dodajUsun(o ? o->oToolbarEditButton : nullptr);
        return sama();
    });
    k->addClassMethod("initClass", [=](std::span<const rt::Value>) -> rt::Value { return sama(); });
    return k;
}

} // namespace

RT_REGISTER_CLASS("OknoEdycjiPaskaNarzedzi", std::function<std::shared_ptr<rt::Object>()>(klasa));

} // namespace kalvero
