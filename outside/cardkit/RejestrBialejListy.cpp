// Client of the white-list REST API: GET <base>/api/search/nip/<nip>?date=<yyyy-mm-dd>.
#include "cardkit/RejestrBialejListy.h"

#include "basekit/Identyfikatory.h"
#include "cardkit/ObiektRejestru.h"
#include "net/KlientHttp.h"
#include "runtime/NameRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace cardkit {
namespace {

const char* NAZWA = "Wykaz podatników VAT";

std::string nieprawidlowa() { return std::string(NAZWA) + " zwrócił nieprawidłową odpowiedź."; }

std::string tekstJson(const QJsonObject& o, const char* klucz) {
    const QJsonValue v = o.value(QLatin1String(klucz));
    return v.isString() ? v.toString().trimmed().toStdString() : std::string{};
}

} // namespace

void rozbierzAdresPocztowy(const std::string& adres, WpisRejestru& wpis) {
    const QString a = QString::fromStdString(adres).trimmed();
    static const QRegularExpression wzor(QStringLiteral("^(.*?),?\\s*(\\d{2}-\\d{3})\\s+(.+)$"));
    const auto m = wzor.match(a);
    if (!m.hasMatch()) {
        if (!a.isEmpty()) wpis.ustaw("Adres", a.toStdString());
        return;
    }
    if (!m.captured(1).trimmed().isEmpty()) wpis.ustaw("Adres", m.captured(1).trimmed().toStdString());
    wpis.ustaw("KodPocztowy", m.captured(2).toStdString());
    wpis.ustaw("Miejscowosc", m.captured(3).trimmed().toStdString());
}

RejestrBialejListy::RejestrBialejListy(UstawieniaRejestrow u) : u_(std::move(u)) {}

std::shared_ptr<WpisRejestru> RejestrBialejListy::pobierz(const std::string& nip, rt::Date dzien) const {
    const std::string numer = basekit::normalizujNIP(nip);
    if (!basekit::poprawnyNIP(numer)) return WpisRejestru::blad(basekit::KOMUNIKAT_NIP);
    if (dzien.empty()) dzien = rt::Date::today();
    net::KlientHttp klient;
    klient.ustawCzasOczekiwania(u_.czasOczekiwania);
    const auto odp = klient.get(u_.adresBialejListy + "/api/search/nip/" + numer + "?date=" + dzien.toIso(),
                                {{"Accept", "application/json"}});
    if (!odp.polaczono()) return WpisRejestru::blad(std::string(NAZWA) + ": " + odp.blad);
    return przetworz(numer, odp.kod, odp.tresc);
}

std::shared_ptr<WpisRejestru> RejestrBialejListy::przetworz(const std::string& nip, long kodHttp,
                                                          const std::string& tresc) {
    QJsonParseError blad{};
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(tresc), &blad);
    if (kodHttp != 200) {
        // The service explains refusals as {"code": "WL-...", "message": "..."}.
        const std::string komunikat = d.isObject() ? tekstJson(d.object(), "message") : std::string{};
        if (!komunikat.empty()) return WpisRejestru::blad(std::string(NAZWA) + ": " + komunikat);
        return WpisRejestru::blad(std::string(NAZWA) + " odpowiedział błędem " + std::to_string(kodHttp) + ".");
    }
    if (blad.error != QJsonParseError::NoError || !d.isObject()) return WpisRejestru::blad(nieprawidlowa());
    const QJsonValue wynik = d.object().value(QLatin1String("result"));
    if (!wynik.isObject()) return WpisRejestru::blad(nieprawidlowa());
    const QJsonValue podmiot = wynik.toObject().value(QLatin1String("subject"));
    if (podmiot.isNull() || podmiot.isUndefined())
        return WpisRejestru::blad("Podmiot o numerze NIP " + nip + " nie figuruje w wykazie podatników VAT.");
    if (!podmiot.isObject()) return WpisRejestru::blad(nieprawidlowa());
    const QJsonObject s = podmiot.toObject();
    // An answer about another number than the one asked is not trusted.
    if (basekit::normalizujNIP(tekstJson(s, "nip")) != nip) return WpisRejestru::blad(nieprawidlowa());
    const std::string status = tekstJson(s, "statusVat");
    const std::string nazwa = tekstJson(s, "name");
    if (status.empty() || nazwa.empty()) return WpisRejestru::blad(nieprawidlowa());

    auto w = std::make_shared<WpisRejestru>();
    w->ustaw("nazwa", nazwa);
    w->ustaw("nazwaSkrocona", nazwa);
    w->ustaw("NIP", nip);
    if (const std::string regon = tekstJson(s, "regon"); basekit::poprawnyREGON(regon))
        w->ustaw("Regon", basekit::normalizujREGON(regon));
    std::string adres = tekstJson(s, "workingAddress");
    if (adres.empty()) adres = tekstJson(s, "residenceAddress");
    if (!adres.empty()) {
        rozbierzAdresPocztowy(adres, *w);
        w->ustaw("Kraj", "Polska");
    }
    w->ustaw("StatusVAT", status);
    w->ustaw("VatCzynny", status == "Czynny");
    rt::Array rachunki;
    for (const QJsonValue r : s.value(QLatin1String("accountNumbers")).toArray())
        if (r.isString() && basekit::poprawnyNRB(r.toString().toStdString()))
            rachunki.emplace_back(basekit::normalizujNRB(r.toString().toStdString()));
    w->ustaw("Rachunki", std::move(rachunki));
    return w;
}

namespace {

rt::Value pobierzPrzezNazwe(std::span<const rt::Value> a) {
    rt::Date dzien;
    if (a.size() > 2 && a[2].isDate()) dzien = a[2].asDate();
    return pobierzPoNIP(a, [&](const std::string& nip) { return std::shared_ptr<rt::Object>(RejestrBialejListy().pobierz(nip, dzien)); });
}

std::shared_ptr<rt::Object> klasaRejestru() {
    auto klasa = std::make_shared<rt::ClassObject>("RejestrKontrahentow", [](std::span<const rt::Value>) {
        return rt::Value(std::shared_ptr<rt::Object>(std::make_shared<ObiektRejestru>("RejestrKontrahentow", pobierzPrzezNazwe)));
    });
    auto status = std::make_shared<rt::ClassObject>("RejestrKontrahentowStatusVAT", [](std::span<const rt::Value>) {
        return rt::Value(std::shared_ptr<rt::Object>(std::make_shared<ObiektRejestru>("RejestrKontrahentowStatusVAT", pobierzPrzezNazwe)));
    });
    klasa->addClassMethod("statusVAT", [status](std::span<const rt::Value>) { return rt::Value(std::shared_ptr<rt::Object>(status)); });
    return klasa;
}

} // namespace

RT_REGISTER_CLASS("RejestrKontrahentow", std::function<std::shared_ptr<rt::Object>()>(klasaRejestru));

} // namespace cardkit
