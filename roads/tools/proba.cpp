// road_proba: a tiny window that shows each fault the road checks must catch, for their
// self-test. Modes: dobre (a sound window), ukryte (made but never shown), za (opened
// behind another window), zalazek (shown at a title-stub size), pytanie (a question left
// waiting), nakladanie (two buttons on each other), poza (placed off the screen).
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

QDialog* okno(const char* tytul)
{
    auto* d = new QDialog(nullptr, Qt::Window);
    d->setWindowTitle(QString::fromUtf8(tytul));
    auto* uklad = new QGridLayout(d);
    auto* etykieta = new QLabel(QStringLiteral("Nazwa"), d);
    auto* pole = new QLineEdit(d);
    etykieta->setBuddy(pole);
    pole->setAccessibleName(QStringLiteral("Nazwa"));
    uklad->addWidget(etykieta, 0, 0);
    uklad->addWidget(pole, 0, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), d);
    QObject::connect(ok, &QPushButton::clicked, qApp, &QApplication::quit);
    uklad->addWidget(ok, 1, 1);
    d->resize(400, 200);
    d->move(100, 100);
    return d;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const char* tryb = argc > 1 ? argv[1] : "dobre";
    QDialog* d = okno("Próba");
    if (!std::strcmp(tryb, "ukryte")) {
        // made, never shown
    } else if (!std::strcmp(tryb, "za")) {
        d->show();
        QDialog* z = okno("Zasłona");
        z->move(150, 150);
        z->show();
        // The new window sinks under the older one.
        QTimer::singleShot(300, d, [d] { d->raise(); });
    } else if (!std::strcmp(tryb, "zalazek")) {
        d->setMinimumSize(0, 0);
        d->layout()->setSizeConstraint(QLayout::SetNoConstraint);
        d->show();
        QTimer::singleShot(100, d, [d] { d->resize(120, 25); });
    } else if (!std::strcmp(tryb, "pytanie")) {
        d->show();
        QTimer::singleShot(300, d, [d] {
            QMessageBox::question(d, QStringLiteral("Pytanie"), QStringLiteral("Czy na pewno?"));
        });
    } else if (!std::strcmp(tryb, "nakladanie")) {
        auto* b = new QPushButton(QStringLiteral("Drugi"), d);
        d->show();
        QTimer::singleShot(100, d, [d, b] {
            auto* ok = d->findChild<QPushButton*>();
            b->setGeometry(ok->geometry().translated(20, 5));
            b->raise();
        });
    } else if (!std::strcmp(tryb, "poza")) {
        d->move(3000, 100);
        d->show();
    } else {
        d->show();
    }
    std::fflush(stdout);
    return app.exec();
}
