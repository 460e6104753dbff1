// SOAP 1.2 client of BIR 1.1: Zaloguj -> DaneSzukajPodmioty -> DanePobierzPelnyRaport ->
// Wyloguj. Answers may come as MTOM (multipart): the SOAP envelope is cut out of the body.
// The result elements hold an escaped XML document <root><dane>...</dane></root>.
#include "cardkit/RejestrRegon.h"

#include "basekit/Identyfikatory.h"
#include "cardkit/ObiektRejestru.h"
#include "net/KlientHttp.h"
#include "runtime/NameRegistry.h"

#include <QString>
#include <QXmlStreamReader>

#include <map>
#include <optional>

namespace cardkit {
namespace {

const char* NAZWA = "Rejestr REGON";
const char* NS = "http://CIS/BIR/PUBL/2014/07";

std::string nieprawidlowa() { return std::string(NAZWA) + " zwrócił nieprawidłową odpowiedź."; }

std::string xmlTekst(const std::string& t) {
    return QString::fromStdString(t).toHtmlEscaped().toStdString();
}

std::string koperta(const std::string& adres, const std::string& operacja, const std::string& tresc) {
    return std::string("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\" xmlns:ns=\"") + NS +
           "\" xmlns:dat=\"" + NS + "/DataContract\">"
           "<soap:Header xmlns:wsa=\"http://www.w3.org/2005/08/addressing\">"
           "<wsa:To>" + xmlTekst(adres) + "</wsa:To>"
           "<wsa:Action>" + NS + "/IUslugaBIRzewnPubl/" + operacja + "</wsa:Action>"
           "</soap:Header><soap:Body><ns:" + operacja + ">" + tresc + "</ns:" + operacja +
           "></soap:Body></soap:Envelope>";
}

// The text of the first element named `nazwa` (local name) in the SOAP answer; nullopt
// when the answer is not XML or has no such element.
std::optional<std::string> wynikSoap(const std::string& odpowiedz, const std::string& nazwa) {
    const auto poczatek = odpowiedz.find("Envelope");
    const auto koniec = odpowiedz.rfind("Envelope>");
    if (poczatek == std::string::npos || koniec == std::string::npos) return std::nullopt;
    const auto start = odpowiedz.rfind('<', poczatek);
    const std::string xml = odpowiedz.substr(start, koniec + 9 - start);
    QXmlStreamReader r(QByteArray::fromStdString(xml));
    while (!r.atEnd()) {
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QString::fromStdString(nazwa))
            return r.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
    }
    return std::nullopt;
}

// <root><dane><A>..</A>...</dane>...</root>: the children of each <dane>. nullopt when
// the text is not such a document.
std::optional<std::vector<std::map<std::string, std::string>>> daneRaportu(const std::string& xml) {
    QXmlStreamReader r(QByteArray::fromStdString(xml));
    std::vector<std::map<std::string, std::string>> wynik;
    bool korzen = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("root")) korzen = true;
            else if (r.name() == QLatin1String("dane")) {
                std::map<std::string, std::string> dane;
                while (r.readNextStartElement()) {
                    const std::string klucz = r.name().toString().toStdString();
                    dane[klucz] = r.readElementText(QXmlStreamReader::SkipChildElements).trimmed().toStdString();
                }
                wynik.push_back(std::move(dane));
            }
        }
    }
    if (r.hasError() || !korzen) return std::nullopt;
    return wynik;
}

std::string pole(const std::map<std::string, std::string>& d, const std::string& klucz) {
    auto it = d.find(klucz);
    return it == d.end() ? std::string{} : it->second;
}

std::string maleLitery(const std::string& t) { return QString::fromStdString(t).toLower().toStdString(); }

// "00001" and the like: REGON's postal codes come as "00001" or "00-001".
std::string kodPocztowy(const std::string& k) {
    if (k.size() == 5 && k.find_first_not_of("0123456789") == std::string::npos) return k.substr(0, 2) + "-" + k.substr(2);
    return k;
}

class Sesja {
public:
    Sesja(const UstawieniaRejestrow& u) : u_(u) { klient_.ustawCzasOczekiwania(u.czasOczekiwania); }
    ~Sesja() {
        // After a time-out or a broken connection the log-out would only wait once more.
        if (!sid_.empty() && !zerwane_) wywolaj("Wyloguj", "<ns:pIdentyfikatorSesji>" + xmlTekst(sid_) + "</ns:pIdentyfikatorSesji>");
    }
    // The operation's result text, or the failure in `blad`.
    std::optional<std::string> wywolaj(const std::string& operacja, const std::string& tresc) {
        net::KlientHttp::Naglowki n{{"Content-Type", "application/soap+xml; charset=utf-8"}};
        if (!sid_.empty()) n.emplace_back("sid", sid_);
        const auto odp = klient_.post(u_.adresREGON, koperta(u_.adresREGON, operacja, tresc), n);
        if (!odp.polaczono()) {
            zerwane_ = true;
            blad = std::string(NAZWA) + ": " + odp.blad;
            return std::nullopt;
        }
        auto wynik = wynikSoap(odp.tresc, operacja + "Result");
        if (!wynik) {
            blad = odp.kod == 200 ? nieprawidlowa()
                                  : std::string(NAZWA) + " odpowiedział błędem " + std::to_string(odp.kod) + ".";
            return std::nullopt;
        }
        return wynik;
    }
    bool zaloguj() {
        auto w = wywolaj("Zaloguj", "<ns:pKluczUzytkownika>" + xmlTekst(u_.kluczREGON) + "</ns:pKluczUzytkownika>");
        if (!w) return false;
        if (w->empty()) {
            // The key itself never appears in the message.
            blad = "Rejestr REGON nie przyjął klucza użytkownika z ustawień programu.";
            return false;
        }
        sid_ = *w;
        return true;
    }
    std::string blad;

private:
    const UstawieniaRejestrow& u_;
    net::KlientHttp klient_;
    std::string sid_;
    bool zerwane_ = false;
};

} // namespace

RejestrRegon::RejestrRegon(UstawieniaRejestrow u) : u_(std::move(u)) {}

std::shared_ptr<WpisRejestru> RejestrRegon::pobierz(const std::string& nip) const {
    const std::string numer = basekit::normalizujNIP(nip);
    if (!basekit::poprawnyNIP(numer)) return WpisRejestru::blad(basekit::KOMUNIKAT_NIP);
    if (u_.kluczREGON.empty()) return WpisRejestru::blad(BRAK_KLUCZA);

    Sesja s(u_);
    if (!s.zaloguj()) return WpisRejestru::blad(s.blad);
    auto wynik = s.wywolaj("DaneSzukajPodmioty",
                           "<ns:pParametryWyszukiwania><dat:Nip>" + numer + "</dat:Nip></ns:pParametryWyszukiwania>");
    if (!wynik) return WpisRejestru::blad(s.blad);
    if (wynik->empty())
        return WpisRejestru::blad("Nie znaleziono w rejestrze REGON podmiotu o numerze NIP " + numer + ".");
    auto dane = daneRaportu(*wynik);
    if (!dane || dane->empty()) return WpisRejestru::blad(nieprawidlowa());
    const auto& d = dane->front();
    if (const std::string b = pole(d, "ErrorMessagePl"); !b.empty() || !pole(d, "ErrorCode").empty()) {
        if (pole(d, "ErrorCode") == "4")
            return WpisRejestru::blad("Nie znaleziono w rejestrze REGON podmiotu o numerze NIP " + numer + ".");
        return WpisRejestru::blad(std::string(NAZWA) + ": " + (b.empty() ? "błąd " + pole(d, "ErrorCode") : b));
    }
    const std::string regon = pole(d, "Regon");
    const std::string nazwa = pole(d, "Nazwa");
    // An answer about another NIP, without a name or with a REGON that fails its check
    // is not copied into anybody's data.
    if (nazwa.empty() || !basekit::poprawnyREGON(regon) ||
        (!pole(d, "Nip").empty() && basekit::normalizujNIP(pole(d, "Nip")) != numer))
        return WpisRejestru::blad(nieprawidlowa());

    auto w = std::make_shared<WpisRejestru>();
    w->ustaw("nazwa", nazwa);
    w->ustaw("nazwaSkrocona", nazwa);
    w->ustaw("NIP", numer);
    w->ustaw("Regon", regon);
    std::string adres = pole(d, "Ulica");
    if (const std::string dom = pole(d, "NrNieruchomosci"); !dom.empty()) {
        if (adres.empty()) adres = pole(d, "Miejscowosc");
        adres += " " + dom;
        if (const std::string lokal = pole(d, "NrLokalu"); !lokal.empty()) adres += "/" + lokal;
    }
    if (!adres.empty()) w->ustaw("Adres", adres);
    if (const std::string k = pole(d, "KodPocztowy"); !k.empty()) w->ustaw("KodPocztowy", kodPocztowy(k));
    if (const std::string m = pole(d, "Miejscowosc"); !m.empty()) w->ustaw("Miejscowosc", m);
    w->ustaw("Kraj", "Polska");
    if (const std::string x = pole(d, "Wojewodztwo"); !x.empty()) w->ustaw("Wojewodztwo", maleLitery(x));
    if (const std::string x = pole(d, "Powiat"); !x.empty()) w->ustaw("Powiat", x);
    if (const std::string x = pole(d, "Gmina"); !x.empty()) w->ustaw("Gmina", x);
    // Typ: P legal person, F natural person's business, LP/LF their local units.
    const std::string typ = pole(d, "Typ");
    const char forma = typ.empty() ? ' ' : typ.back();
    if (forma == 'F' || forma == 'P') w->ustaw("formaPrawna", std::string(1, forma));

    const std::string raport = forma == 'F' ? "BIR11OsFizycznaDzialalnoscCeidg" : forma == 'P' ? "BIR11OsPrawna" : "";
    if (!raport.empty()) {
        auto pelny = s.wywolaj("DanePobierzPelnyRaport", "<ns:pRegon>" + xmlTekst(regon) +
                                                             "</ns:pRegon><ns:pNazwaRaportu>" + raport +
                                                             "</ns:pNazwaRaportu>");
        if (pelny) {
            if (auto r = daneRaportu(*pelny); r && !r->empty()) {
                const std::string przedrostek = forma == 'F' ? "fiz_" : "praw_";
                const auto& p = r->front();
                if (const std::string x = pole(p, przedrostek + "dataRozpoczeciaDzialalnosci"); !x.empty())
                    w->ustaw("DataRozpoczeciaDzialalnosci", x);
                if (const std::string x = pole(p, przedrostek + "adresEmail"); !x.empty()) w->ustaw("Email", x);
                if (const std::string x = pole(p, przedrostek + "numerTelefonu"); !x.empty()) w->ustaw("Telefon", x);
            }
        }
    }
    return w;
}

namespace {

rt::Value pobierzPrzezNazwe(std::span<const rt::Value> a) {
    return pobierzPoNIP(a, [&](const std::string& nip) { return std::shared_ptr<rt::Object>(RejestrRegon().pobierz(nip)); });
}

} // namespace

RT_REGISTER_CLASS("RejestrRegon", [](std::span<const rt::Value>) -> rt::Value {
    return std::shared_ptr<rt::Object>(std::make_shared<ObiektRejestru>("RejestrRegon", pobierzPrzezNazwe));
});

} // namespace cardkit
