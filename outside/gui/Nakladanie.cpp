// Overlap check over the control tree: siblings are compared in their parent's container.
#include "gui/Nakladanie.h"

#include "gui/Kontrolka.h"
#include "gui/OknoBazowe.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace gui {

namespace {

bool widoczna(const Kontrolka& k, const QWidget* okno)
{
    const QWidget* w = k.widget();
    if (!w || !k.isVisible() || w->width() <= 0 || w->height() <= 0)
        return false;
    return okno ? w->isVisibleTo(okno) || w == okno : true;
}

QRect prostokat(const QWidget* w, const QWidget* odniesienie)
{
    if (!odniesienie || w == odniesienie || !odniesienie->isAncestorOf(w))
        return w->geometry();
    return QRect(w->mapTo(odniesienie, QPoint(0, 0)), w->size());
}

bool ramkaWokol(const Kontrolka& ramka, const QRect& rr, const QRect& r)
{
    return qobject_cast<const QGroupBox*>(ramka.widget()) && rr.contains(r);
}

void zbierz(const Kontrolka& k, const QWidget* okno, const QWidget* odniesienie, std::vector<Nakladanie>& wynik)
{
    std::vector<const Kontrolka*> dzieci;
    for (const Kontrolka* d : k.childList())
        if (widoczna(*d, okno))
            dzieci.push_back(d);
    for (std::size_t i = 0; i < dzieci.size(); ++i) {
        const QRect ri = prostokat(dzieci[i]->widget(), odniesienie);
        for (std::size_t j = i + 1; j < dzieci.size(); ++j) {
            // Widgets of one parent control may live in different containers (a page):
            // only those in one container can cover each other.
            if (dzieci[i]->widget()->parentWidget() != dzieci[j]->widget()->parentWidget())
                continue;
            const QRect rj = prostokat(dzieci[j]->widget(), odniesienie);
            if (!ri.intersects(rj) || ramkaWokol(*dzieci[i], ri, rj) || ramkaWokol(*dzieci[j], rj, ri))
                continue;
            wynik.push_back({nazwaKontrolki(*dzieci[i]), nazwaKontrolki(*dzieci[j]), ri, rj});
        }
    }
    for (const Kontrolka* d : dzieci)
        zbierz(*d, okno, odniesienie, wynik);
}

} // namespace

std::vector<Nakladanie> nakladajaceKontrolki(const Kontrolka& korzen)
{
    std::vector<Nakladanie> wynik;
    const QWidget* w = korzen.widget();
    zbierz(korzen, w ? w->window() : nullptr, w, wynik);
    return wynik;
}

std::vector<Nakladanie> nakladajaceKontrolki(const OknoBazowe& okno)
{
    if (!okno.drawingArea())
        return {};
    return nakladajaceKontrolki(*okno.drawingArea());
}

std::string nazwaKontrolki(const Kontrolka& k)
{
    const QWidget* w = k.widget();
    if (!w)
        return "?";
    QString n = w->accessibleName();
    if (n.isEmpty()) {
        if (const auto* l = qobject_cast<const QLabel*>(w))
            n = l->text();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            n = b->text();
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            n = g->title();
        else if (const auto* e = qobject_cast<const QLineEdit*>(w))
            n = e->text();
    }
    std::string t = ss(n);
    const std::string klasa = w->metaObject()->className();
    return t.empty() ? klasa : "\"" + t + "\" (" + klasa + ")";
}

std::string opisz(const std::vector<Nakladanie>& n)
{
    std::string s;
    auto r = [](const QRect& q) {
        return "[" + std::to_string(q.x()) + "," + std::to_string(q.y()) + " " + std::to_string(q.width()) + "x" +
               std::to_string(q.height()) + "]";
    };
    for (const Nakladanie& p : n)
        s += p.pierwsza + " " + r(p.r1) + "  <->  " + p.druga + " " + r(p.r2) + "\n";
    return s;
}

} // namespace gui
