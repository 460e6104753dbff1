// Share history of an owner: the month fields of WSPOLNIK and the dated rows behind them.
#include "kalvero/partners/Wspolnik.h"

#include "runtime/Value.h"
#include "tables/Tables.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <charconv>
#include <optional>

namespace kalvero {

std::string Wspolnik::nazwaPola(const std::string& przedrostek, int miesiac)
{
    return przedrostek + (miesiac < 10 ? "0" : "") + std::to_string(miesiac);
}

std::vector<std::pair<int, rt::Decimal>> Wspolnik::ParsujZmiany(const std::string& tekst)
{
    std::vector<std::pair<int, rt::Decimal>> wynik;
    for (const std::string& pozycja : rt::ASPLIT(tekst, ";")) {
        const auto rowna = pozycja.find('=');
        if (rowna == std::string::npos)
            continue;
        const std::string d = rt::STRTRIM(rt::Value(pozycja.substr(0, rowna)));
        int dzien = 0;
        const auto [koniec, blad] = std::from_chars(d.data(), d.data() + d.size(), dzien);
        const auto udzial = rt::Decimal::parse(pozycja.substr(rowna + 1));
        if (blad != std::errc() || koniec != d.data() + d.size() || dzien < 1 || dzien > 31 || !udzial)
            continue;
        wynik.emplace_back(dzien, *udzial);
    }
    return wynik;
}

std::vector<Wspolnik::Zmiana> Wspolnik::ParsujZmiany(const std::string& tekst, int rok, int miesiac)
{
    std::vector<Zmiana> wynik;
    for (const auto& [dzien, udzial] : ParsujZmiany(tekst)) {
        const rt::Date d = rt::GOTOWADATA(rok, miesiac, dzien);
        if (!d.empty())
            wynik.push_back({d, udzial});
    }
    return wynik;
}

Wspolnik::Udzialy Wspolnik::udzialy(const std::vector<Zmiana>& wiersze)
{
    Udzialy u{};
    std::optional<rt::Decimal> poprzedni;
    for (const Zmiana& w : wiersze) {
        if (poprzedni && *poprzedni == w.udzial)
            continue;
        // A month keeps the share of its first day; a change inside it counts from the next.
        const int od = w.od.day() == 1 ? w.od.month() : w.od.month() + 1;
        for (int m = od; m <= 12; ++m)
            u[static_cast<std::size_t>(m - 1)] = w.udzial;
        poprzedni = w.udzial;
    }
    return u;
}

Wspolnik::Zmiany Wspolnik::zmiany(const std::vector<Zmiana>& wiersze)
{
    Zmiany z{};
    std::optional<rt::Decimal> poprzedni;
    for (const Zmiana& w : wiersze) {
        if (poprzedni && *poprzedni == w.udzial)
            continue;
        if (!w.od.empty() && w.od.day() != 1) {
            std::string& t = z[static_cast<std::size_t>(w.od.month() - 1)];
            if (!t.empty())
                t += ";";
            t += (w.od.day() < 10 ? "0" : "") + std::to_string(w.od.day()) + "=" + rt::STRTRIM(w.udzial);
        }
        poprzedni = w.udzial;
    }
    return z;
}

std::vector<Wspolnik::Zmiana> Wspolnik::wiersze(const Udzialy& u, const Zmiany& z, int rok)
{
    std::vector<Zmiana> w{{rt::PIERWSZYDZIENROKU(rok), u[0]}};
    rt::Decimal biezacy = u[0];
    for (int m = 1; m <= 12; ++m) {
        const auto i = static_cast<std::size_t>(m - 1);
        if (m > 1 && u[i] != biezacy) {
            w.push_back({rt::PIERWSZYDZIENMIESIACA(rok, m), u[i]});
            biezacy = u[i];
        }
        for (const Zmiana& zm : ParsujZmiany(z[i], rok, m))
            if (zm.udzial != biezacy) {
                w.push_back(zm);
                biezacy = zm.udzial;
            }
    }
    return w;
}

Wspolnik::Udzialy Wspolnik::udzialy(const tbl::WorkArea& a)
{
    Udzialy u{};
    for (int m = 1; m <= 12; ++m)
        u[static_cast<std::size_t>(m - 1)] = a.getN(nazwaPola("UDZIAL", m));
    return u;
}

Wspolnik::Zmiany Wspolnik::zmiany(const tbl::WorkArea& a)
{
    Zmiany z{};
    for (int m = 1; m <= 12; ++m)
        z[static_cast<std::size_t>(m - 1)] = rt::STRTRIM(rt::Value(a.getC(nazwaPola("ZMIANA", m))));
    return z;
}

rt::Decimal Wspolnik::udzialWDniu(const rt::Decimal& udzialMiesiaca, const std::string& zmianaMiesiaca, int dzien)
{
    rt::Decimal u = udzialMiesiaca;
    for (const auto& [d, udzial] : ParsujZmiany(zmianaMiesiaca)) {
        if (d > dzien)
            break;
        u = udzial;
    }
    return u;
}

namespace {

rt::Value element(const rt::Value& okres, std::size_t i)
{
    return okres.isArray() && okres.asArray().size() > i ? okres.asArray()[i] : rt::Value();
}

} // namespace

std::string Wspolnik::okresyZwolnieniaDoXML(const rt::Array& okresy)
{
    if (okresy.empty())
        return {};
    QByteArray bufor;
    QXmlStreamWriter w(&bufor);
    w.writeStartElement("okresy");
    for (const rt::Value& o : okresy) {
        const rt::Value powod = element(o, 0), od = element(o, 1), do_ = element(o, 2), kod = element(o, 3);
        w.writeStartElement("okres");
        w.writeAttribute("powod", QString::fromStdString(powod.isText() ? powod.asText() : std::string()));
        w.writeAttribute("od", QString::fromStdString(od.isDate() ? od.asDate().toDbf() : std::string()).trimmed());
        w.writeAttribute("do", QString::fromStdString(do_.isDate() ? do_.asDate().toDbf() : std::string()).trimmed());
        w.writeAttribute("kod", QString::fromStdString(kod.isNumber() ? kod.asNumber().toString() : std::string("0")));
        w.writeEndElement();
    }
    w.writeEndElement();
    return bufor.toStdString();
}

rt::Array Wspolnik::okresyZwolnieniaZXML(const std::string& xml)
{
    rt::Array okresy;
    QXmlStreamReader r(QByteArray::fromStdString(xml));
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement || r.name() != QStringLiteral("okres"))
            continue;
        const auto a = r.attributes();
        const rt::Date od = rt::Date::fromDbf(a.value("od").toString().toStdString()).value_or(rt::Date());
        const rt::Date do_ = rt::Date::fromDbf(a.value("do").toString().toStdString()).value_or(rt::Date());
        const rt::Decimal kod = rt::Decimal::parse(a.value("kod").toString().toStdString()).value_or(rt::Decimal());
        okresy.emplace_back(rt::Array{a.value("powod").toString().toStdString(), od, do_, kod});
    }
    return okresy;
}

} // namespace kalvero
