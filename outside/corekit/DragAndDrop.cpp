// Drop targets kept by their Qt widget; a registration goes with the widget.
#include "corekit/DragAndDrop.h"

#include "gui/Kontrolka.h"
#include "gui/ObslugaBledow.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <filesystem>

namespace corekit {

namespace {

struct Cel {
    QPointer<QWidget> widget;
    int akcje = DragAndDrop::Wszystkie;
    std::vector<std::string> rozszerzenia;   // lower case, without the dot
    DragAndDrop::Blok blok;
};

std::vector<Cel>& cele()
{
    static std::vector<Cel> c;
    return c;
}

void porzadkuj()
{
    auto& c = cele();
    c.erase(std::remove_if(c.begin(), c.end(), [](const Cel& x) { return x.widget.isNull(); }), c.end());
}

std::string male(std::string s)
{
    // Extensions are compared whole, letters of any script included: Qt folds the case.
    return QString::fromStdString(s).toLower().toStdString();
}

// The registration of the widget or of the nearest of its parents that has one.
Cel* znajdz(QObject* o)
{
    porzadkuj();
    for (QWidget* w = qobject_cast<QWidget*>(o); w; w = w->parentWidget())
        for (Cel& c : cele())
            if (c.widget == w)
                return &c;
    return nullptr;
}

void przyjmujUpuszczanie(QWidget* w, bool tak)
{
    w->setAcceptDrops(tak);
    if (auto* obszar = qobject_cast<QAbstractScrollArea*>(w))
        obszar->viewport()->setAcceptDrops(tak);
}

// The action the drop is taken with: the one proposed when allowed, else the first
// allowed one the source offers; none: the drop is refused.
Qt::DropAction akcja(const QDropEvent& e, int dozwolone)
{
    const int proponowana = static_cast<int>(e.proposedAction());
    if (proponowana & dozwolone)
        return e.proposedAction();
    for (Qt::DropAction a : {Qt::CopyAction, Qt::MoveAction, Qt::LinkAction})
        if ((static_cast<int>(a) & dozwolone) && e.possibleActions().testFlag(a))
            return a;
    return Qt::IgnoreAction;
}

} // namespace

void DragAndDrop::allowDrop(gui::Kontrolka* cel, int akcje, std::vector<std::string> rozszerzenia, Blok blok)
{
    if (!cel || !cel->widget())
        return;
    disallowDrop(cel);
    for (auto& r : rozszerzenia) {
        if (!r.empty() && r.front() == '.')
            r.erase(0, 1);
        r = male(r);
    }
    cele().push_back(Cel{cel->widget(), akcje, std::move(rozszerzenia), std::move(blok)});
    przyjmujUpuszczanie(cel->widget(), true);
}

void DragAndDrop::disallowDrop(gui::Kontrolka* cel)
{
    porzadkuj();
    if (!cel || !cel->widget())
        return;
    auto& c = cele();
    const auto stare = std::remove_if(c.begin(), c.end(), [&](const Cel& x) { return x.widget == cel->widget(); });
    if (stare != c.end())
        przyjmujUpuszczanie(cel->widget(), false);
    c.erase(stare, c.end());
}

std::vector<std::string> DragAndDrop::pliki(const QMimeData* dane, const std::vector<std::string>& rozszerzenia)
{
    std::vector<std::string> wynik;
    if (!dane || !dane->hasUrls())
        return wynik;
    for (const QUrl& u : dane->urls()) {
        if (!u.isLocalFile())
            continue;
        const std::string sciezka = u.toLocalFile().toStdString();
        std::string rozszerzenie = std::filesystem::path(sciezka).extension().string();
        if (!rozszerzenie.empty())
            rozszerzenie.erase(0, 1);
        if (rozszerzenia.empty() ||
            std::find(rozszerzenia.begin(), rozszerzenia.end(), male(rozszerzenie)) != rozszerzenia.end())
            wynik.push_back(sciezka);
    }
    return wynik;
}

bool DragAndDrop::Handle(QEvent* zdarzenie, QObject* cel)
{
    if (!zdarzenie)
        return false;
    const QEvent::Type typ = zdarzenie->type();
    if (typ != QEvent::DragEnter && typ != QEvent::DragMove && typ != QEvent::Drop)
        return false;
    Cel* c = znajdz(cel);
    if (!c)
        return false;
    auto* e = static_cast<QDropEvent*>(zdarzenie);
    const std::vector<std::string> sciezki = pliki(e->mimeData(), c->rozszerzenia);
    const Qt::DropAction a = sciezki.empty() ? Qt::IgnoreAction : akcja(*e, c->akcje);
    if (a == Qt::IgnoreAction) {
        e->ignore();
        return true;
    }
    e->setDropAction(a);
    e->accept();
    if (typ == QEvent::Drop && c->blok) {
        // The block may close the list: it runs from a copy.
        const Blok blok = c->blok;
        gui::zSygnalu("DragAndDrop", [&] { blok(sciezki); });
    }
    return true;
}

} // namespace corekit
