// The rate field: a four-decimal number field that also keeps the table number and date,
// shown in its tool tip, and fetches its rate through the NBP client.
#include "cardkit/PoleKursu.h"

#include "runtime/Messages.h"

#include <QWidget>

namespace cardkit {

PoleKursu::PoleKursu(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, gui::Kontrolka* waluta,
                     gui::Kontrolka* dataDokumentu, gui::Kontrolka* dataZdarzenia)
    : PoleLiczby(parent, pos, size), waluta_(waluta), dataDokumentu_(dataDokumentu), dataZdarzenia_(dataZdarzenia)
{
    Ustaw(CYFRY, MIEJSCA, false);
    ustawDana(rt::Decimal(0));
}

void PoleKursu::ustawDana(const rt::Value& v)
{
    PoleLiczby::ustawDana(v.isNumber() ? v : rt::Value(rt::Decimal(0)));
}

rt::Value PoleKursu::pobierzDana() const { return liczba(); }

void PoleKursu::ustawTabele(const std::string& tabela)
{
    tabela_ = tabela;
    opisz();
}

void PoleKursu::ustawDateTabeli(const rt::Date& data)
{
    dataTabeli_ = data;
    opisz();
}

void PoleKursu::ustaw(const rt::Decimal& kurs, const std::string& tabela, const rt::Date& data)
{
    ustawDana(kurs);
    tabela_ = tabela;
    dataTabeli_ = data;
    opisz();
}

std::string PoleKursu::waluta() const
{
    if (!waluta_)
        return {};
    const rt::Value v = waluta_->pobierzDana();
    return v.isText() ? v.asText() : std::string();
}

rt::Date PoleKursu::dzienKursu() const
{
    for (gui::Kontrolka* k : {dataZdarzenia_, dataDokumentu_}) {
        if (!k)
            continue;
        const rt::Value v = k->pobierzDana();
        if (v.isDate() && !v.asDate().empty())
            return v.asDate();
    }
    return {};
}

bool PoleKursu::pobierzZDniaPoprzedzajacego()
{
    const basekit::KursWaluty k = basekit::Kursy::pobierzZDniaPoprzedzajacego(waluta(), dzienKursu());
    if (!k.ok()) {
        ustaw(rt::Decimal(0), {}, {});
        rt::NIEPOWODZENIE(k.blad);
        return false;
    }
    ustaw(k.kurs, k.tabela, k.dataTabeli);
    return true;
}

void PoleKursu::opisz()
{
    QString opis;
    if (!tabela_.empty())
        opis = gui::qs("Tabela kursów " + tabela_ + (dataTabeli_.empty() ? "" : " z dnia " + dataTabeli_.toString()));
    widgetFokusu()->setToolTip(opis);
}

} // namespace cardkit
