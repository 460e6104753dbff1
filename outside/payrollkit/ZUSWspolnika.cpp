// The owner's data is read from another year's table without changing it: the file is
// opened as it is (no structure update, no new file for a year that does not exist).
#include "payrollkit/ZUSWspolnika.h"

#include "runtime/NameRegistry.h"
#include "runtime/Value.h"
#include "tables/Tables.h"

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <filesystem>
#include <system_error>

namespace payrollkit {

namespace {

constexpr const char* KORZEN = "ZUSWspolnika";
constexpr const char* MIESIAC = "Miesiac";
constexpr const char* POLE = "ZUS_WSP";

// "yyyy-mm-dd" or empty; nullopt for anything else.
std::optional<rt::Date> dataIso(const std::string& t)
{
    if (t.empty())
        return rt::Date();
    if (t.size() != 10 || t[4] != '-' || t[7] != '-')
        return std::nullopt;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (t[i] < '0' || t[i] > '9')
            return std::nullopt;
    auto d = rt::Date::make(std::stoi(t.substr(0, 4)), std::stoi(t.substr(5, 2)), std::stoi(t.substr(8, 2)));
    if (!d)
        return std::nullopt;
    return *d;
}

// An amount attribute: absent or empty is 0.
std::optional<rt::Decimal> kwota(const QXmlStreamAttributes& a, const char* nazwa)
{
    const std::string t = rt::przytnijBiale(a.value(QString::fromLatin1(nazwa)).toString().toStdString());
    if (t.empty())
        return rt::Decimal(0);
    return rt::Decimal::parse(t);
}

// The year's WSPOLNIK file, when the year has one.
std::filesystem::path plikRoku(const tbl::TableDef& def, int rok)
{
    return tbl::Dictionary::instance().folderOfYear(rok) / def.fileName;
}

} // namespace

std::optional<ZUSWspolnika> ZUSWspolnika::wczytaj(const std::string& peselPodany, int rok)
{
    const std::string pesel = rt::przytnijBiale(peselPodany);
    const tbl::TableDef* def = tbl::Dictionary::instance().find("WSPOLNIK");
    if (pesel.empty() || !def || rok <= 0)
        return std::nullopt;
    const std::filesystem::path plik = plikRoku(*def, rok);
    std::error_code ec;
    if (!std::filesystem::exists(plik, ec))
        return std::nullopt;
    auto a = tbl::openDbf(plik, false, def);
    if (!a->isFieldDefined("PESEL") || !a->isFieldDefined(POLE))
        return std::nullopt;
    for (a->goTop(); !a->eof(); a->skip())
        if (rt::przytnijBiale(a->getC("PESEL")) == pesel) {
            ZUSWspolnika z;
            if (z.fromDB(*a, rok))
                return z;
            return std::nullopt;
        }
    return std::nullopt;
}

rt::Decimal ZUSWspolnika::funduszPracyDoKsiegowania(const std::string& pesel, int rok, int m)
{
    const auto z = wczytaj(pesel, rok);
    return z ? z->funduszPracyDoKsiegowania(m) : rt::Decimal(0);
}

bool ZUSWspolnika::fromDB(const tbl::WorkArea& w, int rok)
{
    if (!w.isFieldDefined(POLE))
        return false;
    const std::string xml = rt::przytnijBiale(w.getC(POLE));
    if (xml.empty() || !fromXML(xml))
        return false;
    cPESEL = w.isFieldDefined("PESEL") ? rt::przytnijBiale(w.getC("PESEL")) : std::string();
    nRok = rok;
    return true;
}

std::string ZUSWspolnika::toXML() const
{
    QString tekst;
    QXmlStreamWriter x(&tekst);
    x.setAutoFormatting(true);
    x.writeStartElement(QString::fromLatin1(KORZEN));
    x.writeAttribute(QStringLiteral("wersja"), QStringLiteral("1"));
    x.writeAttribute(QStringLiteral("rok"), QString::number(nRok));
    x.writeAttribute(QStringLiteral("pesel"), QString::fromStdString(cPESEL));
    for (int m = 1; m <= 12; ++m) {
        const Miesiac& d = miesiac(m);
        x.writeEmptyElement(QString::fromLatin1(MIESIAC));
        x.writeAttribute(QStringLiteral("nr"), QString::number(m));
        x.writeAttribute(QStringLiteral("dataZaplaty"), QString::fromStdString(d.dataZaplaty.toIso()));
        x.writeAttribute(QStringLiteral("spoleczne"), QString::fromStdString(d.spoleczneDoKsiegowania.toString()));
        x.writeAttribute(QStringLiteral("zdrowotne"), QString::fromStdString(d.zdrowotneDoKsiegowania.toString()));
        x.writeAttribute(QStringLiteral("funduszPracy"),
                         QString::fromStdString(d.funduszPracyDoKsiegowania.toString()));
    }
    x.writeEndElement();
    return tekst.toStdString();
}

bool ZUSWspolnika::fromXML(const std::string& xml)
{
    QXmlStreamReader x(QString::fromStdString(xml));
    if (!x.readNextStartElement() || x.name() != QLatin1String(KORZEN))
        return false;
    ZUSWspolnika z;
    const QXmlStreamAttributes glowa = x.attributes();
    z.cPESEL = rt::przytnijBiale(glowa.value(QStringLiteral("pesel")).toString().toStdString());
    const std::string rok = rt::przytnijBiale(glowa.value(QStringLiteral("rok")).toString().toStdString());
    if (!rok.empty()) {
        bool ok = false;
        z.nRok = QString::fromStdString(rok).toInt(&ok);
        if (!ok)
            return false;
    }
    std::array<bool, 12> wczytany{};
    while (x.readNextStartElement()) {
        if (x.name() != QLatin1String(MIESIAC)) {
            x.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes a = x.attributes();
        bool ok = false;
        const int m = a.value(QStringLiteral("nr")).toString().toInt(&ok);
        if (!ok || m < 1 || m > 12 || wczytany[static_cast<std::size_t>(m - 1)])
            return false;
        wczytany[static_cast<std::size_t>(m - 1)] = true;
        const auto data = dataIso(rt::przytnijBiale(a.value(QStringLiteral("dataZaplaty")).toString().toStdString()));
        const auto spoleczne = kwota(a, "spoleczne");
        const auto zdrowotne = kwota(a, "zdrowotne");
        const auto fundusz = kwota(a, "funduszPracy");
        if (!data || !spoleczne || !zdrowotne || !fundusz)
            return false;
        z.miesiac(m) = {*data, *spoleczne, *zdrowotne, *fundusz};
        x.skipCurrentElement();
    }
    if (x.hasError())
        return false;
    *this = std::move(z);
    return true;
}

rt::Date ZUSWspolnika::dataZaplaty(int m) const { return m >= 1 && m <= 12 ? miesiac(m).dataZaplaty : rt::Date(); }

rt::Decimal ZUSWspolnika::ubezpieczenieSpoleczneDoKsiegowania(int m) const
{
    return m >= 1 && m <= 12 ? miesiac(m).spoleczneDoKsiegowania : rt::Decimal(0);
}

rt::Decimal ZUSWspolnika::ubezpieczenieZdrowotneDoKsiegowania(int m) const
{
    return m >= 1 && m <= 12 ? miesiac(m).zdrowotneDoKsiegowania : rt::Decimal(0);
}

rt::Decimal ZUSWspolnika::funduszPracyDoKsiegowania(int m) const
{
    return m >= 1 && m <= 12 ? miesiac(m).funduszPracyDoKsiegowania : rt::Decimal(0);
}

namespace {

int liczba(std::span<const rt::Value> a, std::size_t i)
{
    const rt::Value v = rt::argument(a, i);
    return v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : 0;
}

// One year's data of one person as an object of the run time.
class ObiektZUSWspolnika : public rt::Object {
public:
    explicit ObiektZUSWspolnika(ZUSWspolnika z) : z_(std::move(z)) {}
    std::string className() const override { return KORZEN; }
    rt::Value send(std::string_view komunikat, std::span<const rt::Value> a) override
    {
        const std::string k = rt::foldName(komunikat);
        if (k == rt::foldName("nRok"))
            return z_.nRok;
        if (k == rt::foldName("cPESEL"))
            return z_.cPESEL;
        if (k == rt::foldName("dataZaplaty"))
            return z_.dataZaplaty(liczba(a, 0));
        if (k == rt::foldName("ubezpieczenieSpoleczneDoKsiegowania"))
            return z_.ubezpieczenieSpoleczneDoKsiegowania(liczba(a, 0));
        if (k == rt::foldName("ubezpieczenieZdrowotneDoKsiegowania"))
            return z_.ubezpieczenieZdrowotneDoKsiegowania(liczba(a, 0));
        if (k == rt::foldName("funduszPracyDoKsiegowania"))
            return z_.funduszPracyDoKsiegowania(liczba(a, 0));
        if (k == rt::foldName("toXML"))
            return z_.toXML();
        if (k == rt::foldName("fromXML"))
            return z_.fromXML(rt::argumentTekst(a, 0));
        return rt::Object::send(komunikat, a);
    }
    bool hasMember(std::string_view komunikat) const override
    {
        const std::string k = rt::foldName(komunikat);
        for (const char* n : {"nRok", "cPESEL", "dataZaplaty", "ubezpieczenieSpoleczneDoKsiegowania",
                              "ubezpieczenieZdrowotneDoKsiegowania", "funduszPracyDoKsiegowania", "toXML", "fromXML"})
            if (k == rt::foldName(n))
                return true;
        return false;
    }

private:
    ZUSWspolnika z_;
};

rt::Value obiekt(ZUSWspolnika z)
{
    return rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<ObiektZUSWspolnika>(std::move(z))));
}

RT_REGISTER_CLASS(KORZEN, std::function<std::shared_ptr<rt::Object>()>([] {
    using A = std::span<const rt::Value>;
    auto k = std::make_shared<rt::ClassObject>(
        KORZEN, [](A a) -> rt::Value { return obiekt(ZUSWspolnika(rt::argumentTekst(a, 0), liczba(a, 1))); });
    // No data gives NIL, which the caller tells from an object.
    k->addClassMethod("wczytaj", [](A a) -> rt::Value {
        auto z = ZUSWspolnika::wczytaj(rt::argumentTekst(a, 0), liczba(a, 1));
        return z ? obiekt(std::move(*z)) : rt::Value();
    });
    k->addClassMethod("funduszPracyDoKsiegowania", [](A a) -> rt::Value {
        return ZUSWspolnika::funduszPracyDoKsiegowania(rt::argumentTekst(a, 0), liczba(a, 1), liczba(a, 2));
    });
    return std::static_pointer_cast<rt::Object>(k);
}));

} // namespace

} // namespace payrollkit
