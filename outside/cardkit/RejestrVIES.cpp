// Client of the VIES REST API: GET <base>/ms/<country>/vat/<number>.
#include "cardkit/RejestrVIES.h"

#include "basekit/Identyfikatory.h"
#include "cardkit/ObiektRejestru.h"
#include "net/KlientHttp.h"
#include "runtime/NameRegistry.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cctype>

namespace cardkit {
namespace {

const char* NAZWA = "System VIES";

std::string nieprawidlowa() { return std::string(NAZWA) + " zwrócił nieprawidłową odpowiedź."; }

// The states' error codes that mean "no verdict now".
std::string opisBleduVIES(const std::string& kod) {
    if (kod == "INVALID_INPUT") return "System VIES nie przyjął numeru do sprawdzenia.";
    if (kod == "MS_UNAVAILABLE" || kod == "SERVICE_UNAVAILABLE" || kod == "TIMEOUT" ||
        kod == "MS_MAX_CONCURRENT_REQ" || kod == "GLOBAL_MAX_CONCURRENT_REQ")
        return "System VIES jest chwilowo niedostępny (" + kod + "). Spróbuj ponownie później.";
    return std::string(NAZWA) + " zgłosił błąd: " + kod + ".";
}

bool alfanumeryczny(const std::string& t) {
    if (t.empty() || t.size() > 14) return false;
    for (unsigned char c : t)
        if (!std::isalnum(c)) return false;
    return true;
}

} // namespace

RejestrVIES::RejestrVIES(UstawieniaRejestrow u) : u_(std::move(u)) {}

std::shared_ptr<WpisRejestru> RejestrVIES::pobierz(const std::string& numer, const std::string& kraj) const {
    basekit::NumerNIP n = basekit::rozdzielNIP(numer);
    std::string kod = kraj.empty() ? n.kod : kraj;
    for (char& c : kod) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (kod.empty()) kod = "PL";
    if (kod == "PL" && !basekit::poprawnyNIP(n.numer)) return WpisRejestru::blad(basekit::KOMUNIKAT_NIP);
    // Only letters and digits reach the address of the request.
    if (!alfanumeryczny(n.numer) || kod.size() != 2 || !alfanumeryczny(kod))
        return WpisRejestru::blad("Numer VAT " + kod + n.numer + " jest nieprawidłowy.");
    net::KlientHttp klient;
    klient.ustawCzasOczekiwania(u_.czasOczekiwania);
    const auto odp = klient.get(u_.adresVIES + "/ms/" + kod + "/vat/" + n.numer, {{"Accept", "application/json"}});
    if (!odp.polaczono()) return WpisRejestru::blad(std::string(NAZWA) + ": " + odp.blad);
    return przetworz(kod, n.numer, odp.kod, odp.tresc);
}

std::shared_ptr<WpisRejestru> RejestrVIES::przetworz(const std::string& kraj, const std::string& numer,
                                                   long kodHttp, const std::string& tresc) {
    QJsonParseError blad{};
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(tresc), &blad);
    if (blad.error != QJsonParseError::NoError || !d.isObject()) {
        if (kodHttp != 200)
            return WpisRejestru::blad(std::string(NAZWA) + " odpowiedział błędem " + std::to_string(kodHttp) + ".");
        return WpisRejestru::blad(nieprawidlowa());
    }
    const QJsonObject o = d.object();
    const std::string kodBledu = o.value(QLatin1String("userError")).toString().toStdString();
    if (kodHttp != 200 || (!kodBledu.empty() && kodBledu != "VALID" && kodBledu != "INVALID"))
        return WpisRejestru::blad(opisBleduVIES(kodBledu.empty() ? std::to_string(kodHttp) : kodBledu));
    const QJsonValue wazny = o.value(QLatin1String("isValid"));
    if (!wazny.isBool()) return WpisRejestru::blad(nieprawidlowa());

    auto w = std::make_shared<WpisRejestru>();
    w->ustaw("KodKraju", kraj);
    w->ustaw("NIP", numer);
    w->ustaw("VatCzynny", wazny.toBool());
    // "---" is what VIES shows when a state does not disclose the data.
    auto ujawnione = [](const QJsonValue& v) {
        const QString t = v.toString().simplified();
        return t == QLatin1String("---") ? QString() : t;
    };
    if (const QString nazwa = ujawnione(o.value(QLatin1String("name"))); !nazwa.isEmpty() && wazny.toBool()) {
        w->ustaw("nazwa", nazwa.toStdString());
        w->ustaw("nazwaSkrocona", nazwa.toStdString());
    }
    if (const QString adres = ujawnione(o.value(QLatin1String("address"))); !adres.isEmpty() && wazny.toBool())
        w->ustaw("Adres", adres.toStdString());
    return w;
}

namespace {

rt::Value pobierzPrzezNazwe(std::span<const rt::Value> a) {
    return pobierzPoNIP(a, [&](const std::string& nip) { return std::shared_ptr<rt::Object>(RejestrVIES().pobierz(nip, argumentTekst(a, 2))); });
}

} // namespace

RT_REGISTER_CLASS("RejestrVIES", [](std::span<const rt::Value>) -> rt::Value {
    return std::shared_ptr<rt::Object>(std::make_shared<ObiektRejestru>("RejestrVIES", pobierzPrzezNazwe));
});

} // namespace cardkit
