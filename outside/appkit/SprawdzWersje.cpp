// The version check over the suite's HTTP client: only http and https addresses, a short
// time-out, and every outcome told to the user.
#include "appkit/SprawdzWersje.h"

#include "appkit/Aplikacja.h"
#include "corekit/Ustawienia.h"
#include "gui/OpenWeb.h"
#include "net/KlientHttp.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"

#include <cctype>
#include <vector>

namespace appkit {

namespace {

const std::string BrakSprawdzenia = "Nie można sprawdzić, czy dostępna jest nowsza wersja programu: ";

std::string przytnij(std::string_view s)
{
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string_view::npos)
        return {};
    const auto b = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(a, b - a + 1));
}

std::vector<long long> czesci(std::string_view w)
{
    std::vector<long long> c;
    long long n = 0;
    bool cyfra = false;
    for (char z : w) {
        if (std::isdigit(static_cast<unsigned char>(z))) {
            if (n < 1000000000)
                n = n * 10 + (z - '0');
            cyfra = true;
        } else if (z == '.') {
            c.push_back(n);
            n = 0;
            cyfra = false;
        } else {
            break;
        }
    }
    if (cyfra || !c.empty())
        c.push_back(n);
    return c;
}

bool adresSieciowy(const std::string& a)
{
    return a.rfind("https://", 0) == 0 || a.rfind("http://", 0) == 0;
}

} // namespace

int SprawdzWersje::porownaj(std::string_view a, std::string_view b)
{
    std::vector<long long> x = czesci(a);
    std::vector<long long> y = czesci(b);
    const std::size_t n = std::max(x.size(), y.size());
    x.resize(n, 0);
    y.resize(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        if (x[i] != y[i])
            return x[i] < y[i] ? -1 : 1;
    return 0;
}

SprawdzWersje::Wynik SprawdzWersje::sprawdz()
{
    std::string adres = przytnij(corekit::Ustawienia::ini("Ustawienia", true)->get("Aktualizacja", "AdresSerwera"));
    if (adres.empty() || !adresSieciowy(adres)) {
        rt::NIEPOWODZENIE(BrakSprawdzenia + "nie ustawiono adresu serwera uaktualnień.");
        return Wynik::BrakAdresu;
    }
    if (adres.back() != '/')
        adres += '/';

    net::KlientHttp klient;
    klient.ustawCzasOczekiwania(std::chrono::seconds(15));
    const net::OdpowiedzHttp o = klient.get(adres + "wersja");
    if (!o.ok()) {
        rt::NIEPOWODZENIE(BrakSprawdzenia +
                          (o.polaczono() ? "serwer uaktualnień odpowiedział kodem " + std::to_string(o.kod) + "."
                                         : o.blad));
        return Wynik::BladPolaczenia;
    }
    const std::vector<std::string> linie = rt::ASPLIT(o.tresc, "\n");
    const std::string najnowsza = przytnij(linie.empty() ? std::string() : linie[0]);
    if (czesci(najnowsza).empty()) {
        rt::NIEPOWODZENIE(BrakSprawdzenia + "serwer uaktualnień nie podał numeru wersji.");
        return Wynik::BladPolaczenia;
    }
    const auto app = Aplikacja::biezaca();
    const std::string biezaca = app ? app->cNumerWersji() : std::string();
    if (porownaj(najnowsza, biezaca) <= 0) {
        rt::POWIADOMIENIE("Posiadasz najnowszą wersję programu (" + biezaca + ").");
        return Wynik::Aktualna;
    }
    std::string strona = linie.size() > 1 ? przytnij(linie[1]) : std::string();
    if (!adresSieciowy(strona))
        strona = adres;
    if (rt::PYTANIE("Dostępna jest nowsza wersja programu: " + najnowsza + ". Czy chcesz przejść do strony, z której "
                    "można ją pobrać?"))
        gui::OPENWEB(strona);
    return Wynik::Nowsza;
}

namespace {

RT_REGISTER_FUNCTION("SprawdzWersje", [](std::span<const rt::Value>) -> rt::Value {
    SprawdzWersje::sprawdz();
    return {};
});

} // namespace

} // namespace appkit
