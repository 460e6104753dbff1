// Preview window over the recorded pages.
#include "drukarka/pdf/Podglad.h"

#include "drukarka/engine/PrzestrzenDruku.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/StronaDruku.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace drukarka {

namespace {
std::function<void(QDialog&)>& obserwator()
{
    static std::function<void(QDialog&)> o;
    return o;
}
} // namespace

void ustawObserwatoraPodgladu(std::function<void(QDialog&)> o) { obserwator() = std::move(o); }

bool ZrobPodglad(const std::shared_ptr<PrzestrzenDruku>& ps, const std::vector<double>&, const std::vector<int>& segmenty,
                 int iloscSegmentow, bool)
{
    const int tryb = StanDruku::trybDrukowania();
    if (tryb >= 2) {
        if (tryb == 2)
            StanDruku::ustaw("DrukarkaTrybDrukowania", 0);
        if (ps)
            ps->destroy();
        return false;
    }
    QDialog okno;
    okno.setWindowTitle(QStringLiteral("Podgląd wydruku"));
    okno.setObjectName(QStringLiteral("PodgladWydruku"));
    auto* uklad = new QVBoxLayout(&okno);
    auto* przewijanie = new QScrollArea(&okno);
    auto* strony = new QWidget;
    auto* ukladStron = new QVBoxLayout(strony);
    for (int i = 0; i < iloscSegmentow && i < static_cast<int>(segmenty.size()); ++i) {
        const StronaDruku* s = ps ? ps->segment(segmenty[static_cast<std::size_t>(i)]) : nullptr;
        if (!s)
            continue;
        const double pikseli = 96.0 / 254.0;
        QPixmap obraz(static_cast<int>(s->szerokosc() * pikseli), static_cast<int>(s->wysokosc() * pikseli));
        obraz.fill(Qt::white);
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
        s->odtworz(p, pikseli);
        p.end();
        auto* strona = new QLabel;
        strona->setObjectName(QStringLiteral("StronaPodgladu"));
        strona->setPixmap(obraz);
        ukladStron->addWidget(strona);
    }
    przewijanie->setWidget(strony);
    uklad->addWidget(przewijanie);
    auto* przyciski = new QHBoxLayout;
    auto* drukuj = new QPushButton(QStringLiteral("Drukuj"), &okno);
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), &okno);
    przyciski->addWidget(drukuj);
    przyciski->addWidget(anuluj);
    uklad->addLayout(przyciski);
    QObject::connect(drukuj, &QPushButton::clicked, &okno, [&] {
        StanDruku::ustaw("DrukarkaTrybDrukowania", 0);
        okno.accept();
    });
    QObject::connect(anuluj, &QPushButton::clicked, &okno, [&] {
        StanDruku::ustaw("DrukarkaTrybDrukowania", 1);
        okno.reject();
    });
    if (obserwator())
        QTimer::singleShot(0, &okno, [&] { obserwator()(okno); });
    okno.exec();
    if (ps)
        ps->destroy();
    return true;
}

} // namespace drukarka
