// Files dropped on a control: the extension filter, the drop actions a control takes, and
// the end of a registration (replaced, withdrawn, or gone with its control).
#include "corekit/DragAndDrop.h"
#include "corekit/OknoNormalne.h"
#include "corekit/Przegladarka.h"
#include "gui/Pilot.h"
#include "support/OknaTestowe.h"

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTableView>
#include <QUrl>

using corekit::DragAndDrop;

namespace {

std::unique_ptr<QMimeData> dane(const QList<QUrl>& u)
{
    auto d = std::make_unique<QMimeData>();
    d->setUrls(u);
    return d;
}

struct Wynik {
    bool wziete;       // Handle took the event
    bool przyjete;     // the event was accepted
    Qt::DropAction akcja;
};

Wynik zdarzenie(QWidget* cel, const QMimeData* d, QEvent::Type typ, Qt::DropActions mozliwe)
{
    QDropEvent e(QPointF(5, 5), mozliwe, d, Qt::LeftButton, Qt::NoModifier, typ);
    e.ignore();
    const bool wziete = DragAndDrop::Handle(&e, cel);
    return {wziete, e.isAccepted(), e.dropAction()};
}

class DragAndDropTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        komunikaty = testy::przygotujOkna();
        okno = std::make_unique<corekit::OknoNormalne>(gui::Size(300, 200), "Upuszczanie");
        lista = new corekit::Przegladarka(okno->drawingArea(), okno.get(), {5, 5}, {280, 150});
        lista->create();
        okno->create();
    }
    void TearDown() override
    {
        if (okno)
            okno->destroy();
    }
    QWidget* wiersze() const { return lista->widok()->viewport(); }
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    std::unique_ptr<corekit::OknoNormalne> okno;
    corekit::Przegladarka* lista = nullptr;
};

TEST_F(DragAndDropTest, ExtensionsAreComparedWithoutCaseAndAnEmptyListTakesEveryFile)
{
    std::vector<std::string> otrzymane;
    const auto blok = [&](const std::vector<std::string>& p) { otrzymane = p; };
    const auto d = dane({QUrl::fromLocalFile("/a/Dok.Xml"), QUrl::fromLocalFile("/a/zdjęcie.JPG"),
                         QUrl::fromLocalFile("/a/bez"), QUrl("ftp://serwer/x.xml")});

    DragAndDrop::allowDrop(lista, DragAndDrop::Wszystkie, {".XML", "jpg"}, blok);
    EXPECT_TRUE(zdarzenie(wiersze(), d.get(), QEvent::Drop, Qt::CopyAction).przyjete);
    EXPECT_EQ(otrzymane, (std::vector<std::string>{"/a/Dok.Xml", "/a/zdjęcie.JPG"}));

    // A second call replaces the first: no filter now, remote addresses still left out.
    DragAndDrop::allowDrop(lista, DragAndDrop::Wszystkie, {}, blok);
    EXPECT_TRUE(zdarzenie(wiersze(), d.get(), QEvent::Drop, Qt::CopyAction).przyjete);
    EXPECT_EQ(otrzymane, (std::vector<std::string>{"/a/Dok.Xml", "/a/zdjęcie.JPG", "/a/bez"}));
}

TEST_F(DragAndDropTest, TheControlTakesOnlyTheDropActionsItAllows)
{
    int upuszczen = 0;
    DragAndDrop::allowDrop(lista, DragAndDrop::Kopiuj, {"pdf"}, [&](const std::vector<std::string>&) { ++upuszczen; });
    const auto d = dane({QUrl::fromLocalFile("/a/skan.pdf")});
    struct Przypadek {
        const char* opis;
        QEvent::Type typ;
        Qt::DropActions mozliwe;
        bool przyjete;
        Qt::DropAction akcja;
    };
    const Przypadek przypadki[] = {
        {"copy offered", QEvent::DragEnter, Qt::CopyAction, true, Qt::CopyAction},
        {"move and copy offered: copy", QEvent::DragMove, Qt::MoveAction | Qt::CopyAction, true,
         Qt::CopyAction},
        {"move only: refused", QEvent::DragEnter, Qt::MoveAction, false, Qt::IgnoreAction},
        {"drop of a move only: refused", QEvent::Drop, Qt::MoveAction, false, Qt::IgnoreAction},
        {"drop of a copy", QEvent::Drop, Qt::CopyAction, true, Qt::CopyAction},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const Wynik w = zdarzenie(wiersze(), d.get(), p.typ, p.mozliwe);
        EXPECT_TRUE(w.wziete) << "the list's drag events go no further";
        EXPECT_EQ(w.przyjete, p.przyjete);
        if (p.przyjete) {
            EXPECT_EQ(w.akcja, p.akcja);
        }
    }
    EXPECT_EQ(upuszczen, 1) << "only the accepted drop runs the block";
}

TEST_F(DragAndDropTest, ARegistrationEndsWithdrawnOrWithItsControl)
{
    int upuszczen = 0;
    const auto d = dane({QUrl::fromLocalFile("/a/dok.xml")});
    DragAndDrop::allowDrop(lista, DragAndDrop::Wszystkie, {"xml"}, [&](const std::vector<std::string>&) { ++upuszczen; });
    // Events of other kinds and of other widgets are not the handler's.
    QEvent inne(QEvent::DragLeave);
    EXPECT_FALSE(DragAndDrop::Handle(&inne, wiersze()));
    EXPECT_FALSE(zdarzenie(okno->drawingArea()->widget(), d.get(), QEvent::Drop, Qt::CopyAction).wziete);

    DragAndDrop::disallowDrop(lista);
    EXPECT_FALSE(wiersze()->acceptDrops());
    EXPECT_FALSE(zdarzenie(wiersze(), d.get(), QEvent::Drop, Qt::CopyAction).wziete);

    DragAndDrop::allowDrop(lista, DragAndDrop::Wszystkie, {"xml"}, [&](const std::vector<std::string>&) { ++upuszczen; });
    QPointer<QWidget> widok = lista->widok();
    lista->destroy();
    gui::Pilot::obsluzZdarzenia();
    ASSERT_TRUE(widok.isNull());
    // A new list in the same place starts with nothing registered.
    auto* nowa = new corekit::Przegladarka(okno->drawingArea(), okno.get(), {5, 5}, {280, 150});
    nowa->create();
    EXPECT_FALSE(zdarzenie(nowa->widok()->viewport(), d.get(), QEvent::Drop, Qt::CopyAction).wziete);
    EXPECT_EQ(upuszczen, 0);
}

} // namespace
