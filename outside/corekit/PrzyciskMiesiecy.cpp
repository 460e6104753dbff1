// Month-set button on a QToolButton with a menu of twelve checkable months.
#include "corekit/PrzyciskMiesiecy.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace corekit {

namespace {
const char* const Rzymskie[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
}

PrzyciskMiesiecy::PrzyciskMiesiecy(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : Kontrolka(parent, pos, size)
{
    przycisk_ = new QToolButton;
    przycisk_->setPopupMode(QToolButton::InstantPopup);
    menu_ = new QMenu(przycisk_);
    for (int i = 0; i < 12; ++i) {
        QAction* a = menu_->addAction(QString::fromLatin1(Rzymskie[i]));
        a->setCheckable(true);
        QObject::connect(a, &QAction::triggered, przycisk_, [this, i](bool stan) {
            zSygnalu("Przycisk miesięcy", [&] { ustawMiesiac(i + 1, stan); });
        });
    }
    przycisk_->setMenu(menu_);
    zainstaluj(przycisk_);
    odswiezNapis();
}

void PrzyciskMiesiecy::ustawDana(const rt::Value& v)
{
    if (v.isText()) {
        const std::string& t = v.asText();
        for (std::size_t i = 0; i < 12; ++i)
            miesiace_[i] = i < t.size() && t[i] == 'T';
    } else {
        miesiace_.fill(v.isLogical() && v.asLogical());
    }
    odswiezNapis();
}

rt::Value PrzyciskMiesiecy::pobierzDana() const { return PobierzDana("C", "T", "N"); }

std::string PrzyciskMiesiecy::PobierzDana(const std::string&, const std::string& tak, const std::string& nie) const
{
    std::string s;
    for (bool m : miesiace_)
        s += m ? tak : nie;
    return s;
}

void PrzyciskMiesiecy::ustawOdMiesiaca(bool stan, int od)
{
    for (int i = std::max(od, 1); i <= 12; ++i)
        miesiace_[static_cast<std::size_t>(i - 1)] = stan;
    odswiezNapis();
}

bool PrzyciskMiesiecy::miesiac(int n) const
{
    return n >= 1 && n <= 12 && miesiace_[static_cast<std::size_t>(n - 1)];
}

void PrzyciskMiesiecy::ustawMiesiac(int n, bool stan)
{
    if (n < 1 || n > 12)
        return;
    const rt::Value poprzednia = pobierzDana();
    miesiace_[static_cast<std::size_t>(n - 1)] = stan;
    odswiezNapis();
    if (!(pobierzDana() == poprzednia))
        poZmianieUzytkownika(poprzednia);
}

bool PrzyciskMiesiecy::jakikolwiek() const
{
    for (bool m : miesiace_)
        if (m)
            return true;
    return false;
}

std::string PrzyciskMiesiecy::napis() const { return gui::ss(przycisk_->text()); }

void PrzyciskMiesiecy::odswiezNapis()
{
    // Runs of chosen months are shown as ranges: "I-III,VII".
    QString napis;
    const auto akcje = menu_->actions();
    for (int i = 0; i < 12; ++i)
        akcje[i]->setChecked(miesiace_[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 12;) {
        if (!miesiace_[static_cast<std::size_t>(i)]) {
            ++i;
            continue;
        }
        int j = i;
        while (j + 1 < 12 && miesiace_[static_cast<std::size_t>(j + 1)])
            ++j;
        if (!napis.isEmpty())
            napis += QLatin1Char(',');
        napis += QString::fromLatin1(Rzymskie[i]);
        if (j > i)
            napis += (j == i + 1 ? QStringLiteral(",") : QStringLiteral("-")) + QString::fromLatin1(Rzymskie[j]);
        i = j + 1;
    }
    przycisk_->setText(napis.isEmpty() ? QStringLiteral("-") : napis);
}

} // namespace corekit
