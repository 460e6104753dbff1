// Test driver of windows; finds Qt buttons by their text and routes every action through
// the same Qt signals the user's clicks go through.
#include "gui/Pilot.h"

#include "gui/Aplikacja.h"
#include "runtime/UserEvents.h"

#include <QAbstractButton>
#include <QApplication>


namespace gui {

namespace {

QString czystyNapis(QString s)
{
    s.remove(QLatin1Char('&'));
    return s.simplified();
}

std::vector<QAbstractButton*> przyciskiOkna(const OknoBazowe& okno)
{
    std::vector<QAbstractButton*> v;
    for (QAbstractButton* b : okno.widget()->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(okno.widget()))
            v.push_back(b);
    return v;
}

} // namespace

QApplication& Pilot::aplikacja()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *app;
    return Aplikacja::dlaTestow().qt();
}

void Pilot::obsluzZdarzenia()
{
    rt::STABLEEVENTS();
}

QAbstractButton* Pilot::przycisk(const OknoBazowe& okno, const std::string& napis)
{
    const QString szukany = czystyNapis(qs(napis));
    for (QAbstractButton* b : przyciskiOkna(okno))
        if (czystyNapis(b->text()) == szukany)
            return b;
    throw rt::Error("Brak przycisku \"" + napis + "\" w oknie \"" + okno.title() + "\"");
}

void Pilot::nacisnij(const OknoBazowe& okno, const std::string& napis)
{
    QAbstractButton* b = przycisk(okno, napis);
    if (!b->isEnabled())
        throw rt::Error("Przycisk \"" + napis + "\" jest wyłączony");
    b->click();
}

std::vector<std::string> Pilot::przyciski(const OknoBazowe& okno)
{
    std::vector<std::string> v;
    for (QAbstractButton* b : przyciskiOkna(okno))
        v.push_back(ss(czystyNapis(b->text())));
    return v;
}

void Pilot::wpisz(Kontrolka& k, const rt::Value& v)
{
    if (!k.isEnabled())
        throw rt::Error("Pole jest wyłączone");
    k.wprowadz(v);
}

void Pilot::zamknij(OknoBazowe& okno)
{
    if (okno.widget()->isVisible())
        okno.widget()->close();
    else
        okno.zamknijJakUzytkownik();
}

void Pilot::gdyModalne(std::function<void(OknoBazowe&)> f)
{
    OknoBazowe::poPokazaniuModalnego(std::move(f));
}

std::vector<Kontrolka*> Pilot::wszystkie(Kontrolka& k)
{
    std::vector<Kontrolka*> v;
    for (Kontrolka* d : k.childList()) {
        v.push_back(d);
        auto w = wszystkie(*d);
        v.insert(v.end(), w.begin(), w.end());
    }
    return v;
}

} // namespace gui
