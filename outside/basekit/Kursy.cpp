// Client of the NBP web API (GET <base>/exchangerates/rates/<table>/<code>/<day or range>/),
// answers read with QJsonDocument and kept per process.
#include "basekit/Kursy.h"

#include "basekit/Waluta.h"
#include "net/KlientHttp.h"
#include "runtime/NameRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

namespace basekit {
namespace {

const char* const NIEPRAWIDLOWA = "Serwis kursów walut NBP zwrócił nieprawidłową odpowiedź.";

struct Stan {
    std::mutex mutex;
    std::function<Kursy::Ustawienia()> zrodlo;
    std::map<std::string, KursWaluty> pamiec;
};

Stan& stan()
{
    static Stan s;
    return s;
}

// A JSON number as an exact decimal: the service gives at most eight places.
std::optional<rt::Decimal> liczba(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    QString t = QString::number(v.toDouble(), 'f', 8);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return rt::Decimal::parse(t.toStdString());
}

std::string bezUkosnika(std::string a)
{
    while (!a.empty() && a.back() == '/')
        a.pop_back();
    return a;
}

enum class Wynik { Jest, Brak, Blad };

// One request for one table; `odpowiedz` holds the rate or the error text.
Wynik zapytaj(const std::string& waluta, char tabela, const rt::Date& dzien, bool przed, KursWaluty& odpowiedz)
{
    const Kursy::Ustawienia u = Kursy::ustawienia();
    std::string adres = bezUkosnika(u.adres) + "/exchangerates/rates/" + std::string(1, tabela) + "/" + waluta + "/";
    if (przed) {
        // The service refuses ranges reaching into the future; no table exists there anyway.
        const rt::Date koniec = std::min(dzien.addDays(-1), rt::Date::today());
        adres += koniec.addDays(1 - Kursy::DNI_WSTECZ).toIso() + "/" + koniec.toIso() + "/";
    } else {
        adres += dzien.toIso() + "/";
    }
    adres += "?format=json";

    net::KlientHttp klient;
    klient.ustawCzasOczekiwania(u.czasOczekiwania);
    const net::OdpowiedzHttp odp = klient.get(adres, {{"Accept", "application/json"}});
    if (!odp.polaczono()) {
        odpowiedz.blad = "Nie udało się pobrać kursu waluty " + waluta + " z serwisu NBP. " + odp.blad;
        return Wynik::Blad;
    }
    if (odp.kod == 404)
        return Wynik::Brak;
    if (odp.kod != 200) {
        odpowiedz.blad = "Serwis kursów walut NBP odpowiedział błędem " + std::to_string(odp.kod) + ".";
        return Wynik::Blad;
    }
    odpowiedz = Kursy::przetworz(waluta, tabela, odp.tresc, przed ? dzien : rt::Date());
    if (!odpowiedz.ok())
        return odpowiedz.blad == NIEPRAWIDLOWA ? Wynik::Blad : Wynik::Brak;
    return Wynik::Jest;
}

KursWaluty szukaj(std::string_view kod, const rt::Date& dzien, char tabela, bool przed)
{
    KursWaluty k;
    k.waluta = Waluta::normalizuj(kod);
    if (Waluta::krajowa(k.waluta)) {
        k.waluta = Waluta::KRAJOWA;
        k.kurs = rt::Decimal(1);
        return k;
    }
    if (!Waluta::poprawnyKod(k.waluta)) {
        k.blad = "Nieprawidłowy kod waluty: " + k.waluta + ".";
        return k;
    }
    if (dzien.empty()) {
        k.blad = "Nie podano daty kursu waluty " + k.waluta + ".";
        return k;
    }
    if (tabela >= 'a' && tabela <= 'c')
        tabela = static_cast<char>(tabela - 'a' + 'A');
    if (tabela != 0 && tabela != 'A' && tabela != 'B' && tabela != 'C') {
        k.blad = "Nieznana tabela kursów NBP: " + std::string(1, tabela) + ".";
        return k;
    }

    const std::string klucz =
        k.waluta + "|" + std::string(1, tabela ? tabela : '*') + "|" + dzien.toIso() + (przed ? "|<" : "|=");
    {
        std::lock_guard<std::mutex> l(stan().mutex);
        if (auto it = stan().pamiec.find(klucz); it != stan().pamiec.end())
            return it->second;
    }

    // Table B quotes the currencies that table A does not.
    const std::string tabele = tabela ? std::string(1, tabela) : std::string("AB");
    for (char t : tabele) {
        KursWaluty odp;
        const Wynik w = zapytaj(k.waluta, t, dzien, przed, odp);
        if (w == Wynik::Blad)
            return odp;
        if (w == Wynik::Jest) {
            // Before a day still to come, a later table may yet be published.
            if (!przed || dzien <= rt::Date::today()) {
                std::lock_guard<std::mutex> l(stan().mutex);
                stan().pamiec[klucz] = odp;
            }
            return odp;
        }
    }
    const std::string gdzie = tabela ? "w tabeli " + std::string(1, tabela) + " NBP" : std::string("w tabelach NBP");
    if (przed)
        k.blad = "Brak kursu waluty " + k.waluta + " " + gdzie + (tabela ? " opublikowanej" : " opublikowanych") +
                 " w ciągu " + std::to_string(Kursy::DNI_WSTECZ) + " dni przed dniem " + dzien.toString() + ".";
    else
        k.blad = "Brak kursu waluty " + k.waluta + " " + gdzie + " z dnia " + dzien.toString() + ".";
    return k;
}

} // namespace

void Kursy::ustawZrodloUstawien(std::function<Ustawienia()> zrodlo)
{
    std::lock_guard<std::mutex> l(stan().mutex);
    stan().zrodlo = std::move(zrodlo);
}

Kursy::Ustawienia Kursy::ustawienia()
{
    std::function<Ustawienia()> zrodlo;
    {
        std::lock_guard<std::mutex> l(stan().mutex);
        zrodlo = stan().zrodlo;
    }
    Ustawienia u = zrodlo ? zrodlo() : Ustawienia{};
    if (u.adres.empty())
        u.adres = DOMYSLNY_ADRES;
    if (u.czasOczekiwania.count() <= 0)
        u.czasOczekiwania = std::chrono::seconds(DOMYSLNY_CZAS_SEKUND);
    return u;
}

KursWaluty Kursy::pobierz(std::string_view waluta, const rt::Date& dzien, char tabela)
{
    return szukaj(waluta, dzien, tabela, false);
}

KursWaluty Kursy::pobierzZDniaPoprzedzajacego(std::string_view waluta, const rt::Date& dzien, char tabela)
{
    return szukaj(waluta, dzien, tabela, true);
}

rt::Decimal Kursy::przelicz(const rt::Decimal& kwota, const rt::Decimal& kurs, std::string_view waluta)
{
    if (Waluta::krajowa(waluta))
        return kwota;
    return kwota * kurs;
}

void Kursy::wyczyscPamiec()
{
    std::lock_guard<std::mutex> l(stan().mutex);
    stan().pamiec.clear();
}

KursWaluty Kursy::przetworz(const std::string& waluta, char tabela, const std::string& tresc, const rt::Date& przed)
{
    // A failed answer carries only the reason, never half of a rate.
    auto blad = [&waluta](std::string tekst) {
        KursWaluty b;
        b.waluta = waluta;
        b.blad = std::move(tekst);
        return b;
    };
    QJsonParseError bladJson{};
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(tresc), &bladJson);
    if (bladJson.error != QJsonParseError::NoError || !d.isObject())
        return blad(NIEPRAWIDLOWA);
    const QJsonObject o = d.object();
    const QJsonValue kursy = o.value(QLatin1String("rates"));
    if (o.value(QLatin1String("code")).toString().toUpper().toStdString() != waluta || !kursy.isArray())
        return blad(NIEPRAWIDLOWA);
    // The series is in date order, but the last rate before the day is chosen by date.
    std::optional<QJsonObject> wybrany;
    rt::Date dataWybranego;
    for (const QJsonValue& v : kursy.toArray()) {
        const QJsonObject r = v.toObject();
        const rt::Date dzien = rt::PARSUJDATE(r.value(QLatin1String("effectiveDate")).toString().toStdString());
        if (dzien.empty() || r.value(QLatin1String("no")).toString().isEmpty())
            return blad(NIEPRAWIDLOWA);
        if (!przed.empty() && dzien >= przed)
            continue;
        if (!wybrany || dzien > dataWybranego) {
            wybrany = r;
            dataWybranego = dzien;
        }
    }
    if (!wybrany)
        return blad("Brak kursu waluty " + waluta + ".");

    KursWaluty k;
    k.waluta = waluta;
    k.tabelaNBP = tabela;
    k.tabela = wybrany->value(QLatin1String("no")).toString().toStdString();
    k.dataTabeli = dataWybranego;
    if (tabela == 'C') {
        const auto kupno = liczba(wybrany->value(QLatin1String("bid")));
        const auto sprzedaz = liczba(wybrany->value(QLatin1String("ask")));
        if (!kupno || !sprzedaz || kupno->sign() <= 0 || sprzedaz->sign() <= 0)
            return blad(NIEPRAWIDLOWA);
        k.kursKupna = *kupno;
        k.kursSprzedazy = *sprzedaz;
        k.kurs = *sprzedaz;
    } else {
        const auto sredni = liczba(wybrany->value(QLatin1String("mid")));
        if (!sredni || sredni->sign() <= 0)
            return blad(NIEPRAWIDLOWA);
        k.kurs = *sredni;
    }
    return k;
}

namespace {

// By name: the same look-ups; no rate raises the message as an error for the caller.
rt::Value wynikPrzezNazwe(std::span<const rt::Value> a, bool przed)
{
    const std::string kod = !a.empty() && a[0].isText() ? a[0].asText() : std::string();
    const rt::Date dzien = a.size() > 1 && a[1].isDate() ? a[1].asDate() : rt::Date();
    char tabela = 0;
    if (a.size() > 2 && a[2].isText() && !a[2].asText().empty())
        tabela = a[2].asText()[0];
    const KursWaluty k = przed ? Kursy::pobierzZDniaPoprzedzajacego(kod, dzien, tabela)
                               : Kursy::pobierz(kod, dzien, tabela);
    if (!k.ok())
        throw rt::Error(k.blad);
    return rt::Array{rt::Value(k.kurs), rt::Value(k.tabela), rt::Value(k.dataTabeli)};
}

RT_REGISTER_CLASS("Kursy", std::function<std::shared_ptr<rt::Object>()>([] {
                      auto k = std::make_shared<rt::ClassObject>("Kursy", [](std::span<const rt::Value>) -> rt::Value {
                          throw rt::Error("Klasa Kursy ma tylko operacje klasy.");
                      });
                      k->addClassMethod("pobierz", [](std::span<const rt::Value> a) { return wynikPrzezNazwe(a, false); });
                      k->addClassMethod("pobierzZDniaPoprzedzajacego",
                                        [](std::span<const rt::Value> a) { return wynikPrzezNazwe(a, true); });
                      k->addClassMethod("przelicz", [](std::span<const rt::Value> a) -> rt::Value {
                          const rt::Decimal kwota = !a.empty() && a[0].isNumber() ? a[0].asNumber() : rt::Decimal();
                          const rt::Decimal kurs = a.size() > 1 && a[1].isNumber() ? a[1].asNumber() : rt::Decimal();
                          const std::string kod = a.size() > 2 && a[2].isText() ? a[2].asText() : std::string();
                          return Kursy::przelicz(kwota, kurs, kod);
                      });
                      return std::static_pointer_cast<rt::Object>(k);
                  }));

} // namespace

} // namespace basekit
