// Tab group on a QTabWidget; pages are controls whose geometry the tab widget manages.
#include "corekit/GrupaZakladek.h"

#include "gui/ObslugaBledow.h"

#include "gui/DpiScale.h"

#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace corekit {

namespace {

class StronaZakladki : public gui::Kontrolka {
public:
    StronaZakladki(gui::Kontrolka* parent, QWidget* w) : Kontrolka(parent, w) {}
};

} // namespace

GrupaZakladek::GrupaZakladek(gui::Kontrolka* parent, gui::Pos pos, gui::Size marginesy)
    : Kontrolka(parent, pos, marginesy.dany ? marginesy : gui::Size(5, 5))
{
    zakladki_ = new QTabWidget;
    zainstaluj(zakladki_);
    QObject::connect(zakladki_, &QTabWidget::tabBarClicked, zakladki_, [this](int i) {
        if (i >= 0)
            zSygnalu("Zakładka", [&] { wybrana(i + 1); });
    });
    QObject::connect(zakladki_, &QTabWidget::currentChanged, zakladki_, [this](int) {
        zSygnalu("Zakładka", [this] { odswiezZnaczniki(); });
    });
}

gui::Size GrupaZakladek::efektywnyRozmiar() const
{
    const gui::Size m = podanyRozmiar();
    const QWidget* pw = rodzicWidget();
    if (!pw)
        return gui::Size(100, 100);
    const int w = gui::DpiScale::DeScale(pw->width()) - currentPos().x - m.w;
    const int h = stalaWysokosc_ > 0 ? stalaWysokosc_ : gui::DpiScale::DeScale(pw->height()) - currentPos().y - m.h;
    return gui::Size(std::max(w, 10), std::max(h, 10));
}

gui::Kontrolka* GrupaZakladek::dodaj(const std::string& napis, const rt::Value&, std::function<bool()> znacznik)
{
    auto* w = new QWidget;
    auto* strona = new StronaZakladki(this, w);
    zakladki_->addTab(w, gui::qs(napis));
    zakladka.dodaj(strona);
    napisy_.push_back(napis);
    znaczniki_.push_back(std::move(znacznik));
    ukryte_.push_back(false);
    odswiezZnaczniki();
    return strona;
}

void GrupaZakladek::ustawAktywna(int n)
{
    if (n >= 1 && n <= zakladka.size())
        zakladki_->setCurrentWidget(zakladka[n]->widget());
}

int GrupaZakladek::aktywna() const
{
    const QWidget* w = zakladki_->currentWidget();
    for (int i = 1; i <= zakladka.size(); ++i)
        if (zakladka[i]->widget() == w)
            return i;
    return 0;
}

void GrupaZakladek::ukryj(int n, bool u)
{
    if (n < 1 || n > zakladka.size())
        return;
    ukryte_[static_cast<std::size_t>(n - 1)] = u;
    zakladki_->setTabVisible(zakladki_->indexOf(zakladka[n]->widget()), !u);
}

void GrupaZakladek::dostosuj() { zastosujGeometrie(); }

void GrupaZakladek::stalaWysokosc(int h)
{
    stalaWysokosc_ = std::max(0, h);
    zastosujGeometrie();
}

void GrupaZakladek::odswiezZnaczniki()
{
    for (int i = 1; i <= zakladka.size(); ++i) {
        const auto& z = znaczniki_[static_cast<std::size_t>(i - 1)];
        const bool zaznaczona = z && z();
        QString t = gui::qs(napisy_[static_cast<std::size_t>(i - 1)]);
        if (zaznaczona)
            t += QStringLiteral(" \u2022");
        zakladki_->setTabText(zakladki_->indexOf(zakladka[i]->widget()), t);
    }
}

} // namespace corekit
