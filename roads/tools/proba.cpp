// road_proba: a tiny window that shows each fault the road checks must catch, for their
// self-test. Its controls stand at fixed places, as the program's forms place theirs.
// Modes: dobre (a sound window), ukryte (made but left hidden), za (opened behind another
// window), zalazek (shown as a title stub), za_maly (smaller than its controls need),
// pytanie (a question left waiting), nakladanie (two buttons on each other), poza (placed
// off the screen).
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstring>

namespace {

QDialog* okno(const char* tytul)
{
    auto* d = new QDialog(nullptr, Qt::Window);
    d->setWindowTitle(QString::fromUtf8(tytul));
    auto* etykieta = new QLabel(QStringLiteral("Nazwa"), d);
    etykieta->setGeometry(10, 10, 80, 20);
    auto* pole = new QLineEdit(d);
    pole->setGeometry(100, 10, 200, 20);
    etykieta->setBuddy(pole);
    auto* ok = new QPushButton(QStringLiteral("OK"), d);
    ok->setGeometry(200, 150, 80, 25);
    QObject::connect(ok, &QPushButton::clicked, qApp, &QApplication::quit);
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
        d->show();   // made and at once hidden again: it stays hidden
        d->hide();
    } else if (!std::strcmp(tryb, "za")) {
        d->show();
        QDialog* z = okno("Zasłona");
        z->move(150, 150);
        z->show();
        d->raise();   // the new window sinks under the older one
    } else if (!std::strcmp(tryb, "zalazek")) {
        d->resize(120, 25);
        d->show();
    } else if (!std::strcmp(tryb, "za_maly")) {
        d->resize(320, 80);
        d->show();
    } else if (!std::strcmp(tryb, "pytanie")) {
        d->show();
        QTimer::singleShot(200, d, [d] {
            QMessageBox::question(d, QStringLiteral("Pytanie"), QStringLiteral("Czy na pewno?"));
        });
    } else if (!std::strcmp(tryb, "nakladanie")) {
        auto* b = new QPushButton(QStringLiteral("Drugi"), d);
        b->setGeometry(220, 160, 80, 25);
        d->show();
    } else if (!std::strcmp(tryb, "poza")) {
        d->move(3000, 100);
        d->show();
    } else {
        d->show();
    }
    return app.exec();
}
