// libcurl behind KlientFtp: one easy handle per operation. User and password go to curl
// apart from the address, so no address curl reports can carry them; every text that
// leaves here has the password masked all the same.
#include "net/KlientFtp.h"

#include "runtime/Diagnostyka.h"

#include <curl/curl.h>

#include <cctype>
#include <fstream>
#include <istream>
#include <memory>
#include <mutex>
#include <ostream>
#include <random>
#include <sstream>
#include <vector>

namespace net {
namespace {

void inicjujCurl()
{
    static std::once_flag raz;
    std::call_once(raz, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

int wartoscHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string odkoduj(const std::string& s)
{
    std::string w;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            const int a = wartoscHex(s[i + 1]), b = wartoscHex(s[i + 2]);
            if (a >= 0 && b >= 0) {
                w += static_cast<char>(a * 16 + b);
                i += 2;
                continue;
            }
        }
        w += s[i];
    }
    return w;
}

// Every path segment escaped for the address; '/' stays a separator.
std::string zakoduj(CURL* c, const std::string& sciezka)
{
    std::string w;
    std::size_t od = 0;
    while (true) {
        const std::size_t ukosnik = sciezka.find('/', od);
        const std::string segment = sciezka.substr(od, ukosnik == std::string::npos ? std::string::npos : ukosnik - od);
        if (char* e = curl_easy_escape(c, segment.c_str(), static_cast<int>(segment.size()))) {
            w += e;
            curl_free(e);
        }
        if (ukosnik == std::string::npos)
            break;
        w += '/';
        od = ukosnik + 1;
    }
    return w;
}

size_t zapisz(char* dane, size_t rozmiar, size_t ile, void* cel)
{
    auto* out = static_cast<std::ostream*>(cel);
    out->write(dane, static_cast<std::streamsize>(rozmiar * ile));
    return *out ? rozmiar * ile : 0;
}

size_t czytaj(char* dane, size_t rozmiar, size_t ile, void* zrodlo)
{
    auto* in = static_cast<std::istream*>(zrodlo);
    in->read(dane, static_cast<std::streamsize>(rozmiar * ile));
    if (in->bad())
        return CURL_READFUNC_ABORT;
    return static_cast<size_t>(in->gcount());
}

std::string losowaKoncowka()
{
    static std::mutex m;
    static std::mt19937_64 los{std::random_device{}()};
    std::lock_guard<std::mutex> straz(m);
    static const char* const hex = "0123456789abcdef";
    std::string w;
    for (std::uint64_t v = los(); w.size() < 12; v >>= 4)
        w += hex[v & 15];
    return w;
}

struct Operacja {
    std::string sciezka;                  // relative to the log-in folder; empty: no transfer
    std::istream* wejscie = nullptr;      // upload from
    curl_off_t rozmiar = -1;
    std::ostream* wyjscie = nullptr;      // download into
    std::vector<std::string> przed;       // commands before the transfer
    std::vector<std::string> po;          // commands after a whole transfer
    std::string nazwa;                    // for messages
};

std::string opisBledu(CURLcode kod, const std::string& adres, const std::string& nazwa, const char* szczegoly)
{
    const std::string serwer = "serwerem FTP " + adres;
    switch (kod) {
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return "Na serwerze FTP " + adres + " nie ma pliku " + nazwa + ".";
    case CURLE_LOGIN_DENIED:
        return "Serwer FTP " + adres + " nie przyjął nazwy użytkownika lub hasła.";
    case CURLE_USE_SSL_FAILED:
        return "Serwer FTP " + adres +
               " nie obsługuje połączeń szyfrowanych (FTPS); połączenie bez szyfrowania nie jest dozwolone.";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
        return "Nie można nawiązać bezpiecznego połączenia z " + serwer +
               " (certyfikat serwera nie został potwierdzony).";
    case CURLE_OPERATION_TIMEDOUT:
        return "Przekroczono czas oczekiwania na odpowiedź serwera FTP " + adres + ".";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "Nie można odnaleźć serwera FTP " + adres + ". Sprawdź połączenie z Internetem.";
    case CURLE_COULDNT_CONNECT:
        return "Nie można połączyć się z " + serwer + ".";
    case CURLE_UPLOAD_FAILED:
    case CURLE_QUOTE_ERROR:
    case CURLE_REMOTE_ACCESS_DENIED:
        return "Serwer FTP " + adres + " nie przyjął pliku " + nazwa +
               ((szczegoly && *szczegoly) ? std::string(": ") + szczegoly : std::string("."));
    default:
        break;
    }
    return "Błąd połączenia z " + serwer + ": " + ((szczegoly && *szczegoly) ? szczegoly : curl_easy_strerror(kod));
}

} // namespace

std::optional<AdresFtp> AdresFtp::z(const std::string& adres)
{
    static const std::string schemat = "ftp://";
    if (adres.size() <= schemat.size())
        return std::nullopt;
    for (std::size_t i = 0; i < schemat.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(adres[i])) != schemat[i])
            return std::nullopt;
    const std::string reszta = adres.substr(schemat.size());
    std::size_t ukosnik = reszta.find('/');
    // A password typed with an unencoded '/' ("jan:ab/cd@serwer/..."): the user part runs to
    // the '@', as the masking takes it. A port before the '/' ("serwer:21/a@b") is no password.
    if (const std::size_t malpa = reszta.find('@'); malpa != std::string::npos && ukosnik < malpa) {
        const std::size_t dwukropek = reszta.find(':');
        const std::string poDwukropku =
            dwukropek < ukosnik ? reszta.substr(dwukropek + 1, ukosnik - dwukropek - 1) : std::string("0");
        if (poDwukropku.empty() || poDwukropku.find_first_not_of("0123456789") != std::string::npos)
            ukosnik = reszta.find('/', malpa);
    }
    std::string wladza = reszta.substr(0, ukosnik);
    AdresFtp a;
    if (ukosnik != std::string::npos)
        a.sciezka = odkoduj(reszta.substr(ukosnik + 1));
    if (const std::size_t malpa = wladza.rfind('@'); malpa != std::string::npos) {
        const std::string dane = wladza.substr(0, malpa);
        wladza = wladza.substr(malpa + 1);
        const std::size_t dwukropek = dane.find(':');
        a.uzytkownik = odkoduj(dane.substr(0, dwukropek));
        if (dwukropek != std::string::npos)
            a.haslo = odkoduj(dane.substr(dwukropek + 1));
    }
    if (const std::size_t dwukropek = wladza.rfind(':'); dwukropek != std::string::npos) {
        const std::string port = wladza.substr(dwukropek + 1);
        wladza = wladza.substr(0, dwukropek);
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        a.port = std::stoi(port);
        if (a.port <= 0 || a.port > 65535)
            return std::nullopt;
    }
    if (wladza.empty())
        return std::nullopt;
    a.host = wladza;
    return a;
}

std::string AdresFtp::doPokazania() const
{
    return "ftp://" + host + (port != 21 ? ":" + std::to_string(port) : std::string()) + "/" + sciezka;
}

std::string ukryjDaneLogowania(const std::string& adres) { return rt::maskAddressCredentials(adres); }

KlientFtp::KlientFtp(const std::string& folder, Ustawienia ustawienia) : adres_(AdresFtp::z(folder)), ust_(std::move(ustawienia))
{
    inicjujCurl();
    if (!adres_)
        return;
    if (!adres_->uzytkownik.empty()) {
        ust_.uzytkownik = adres_->uzytkownik;
        ust_.haslo = adres_->haslo;
    }
    const std::size_t ukosnik = adres_->sciezka.rfind('/');
    folder_ = ukosnik == std::string::npos ? std::string() : adres_->sciezka.substr(0, ukosnik + 1);
    adres_->sciezka = folder_;
    adres_->uzytkownik.clear();
    adres_->haslo.clear();
}

namespace {

WynikFtp wykonaj(const AdresFtp& adres, const KlientFtp::Ustawienia& ust, const Operacja& op)
{
    WynikFtp wynik;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> h(curl_easy_init(), curl_easy_cleanup);
    if (!h) {
        wynik.blad = "Nie można przygotować połączenia z serwerem FTP " + adres.doPokazania() + ".";
        return wynik;
    }
    CURL* c = h.get();
    const std::string url = "ftp://" + adres.host + ":" + std::to_string(adres.port) + "/" + zakoduj(c, op.sciezka);
    curl_slist* przed = nullptr;
    for (const auto& k : op.przed)
        przed = curl_slist_append(przed, k.c_str());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> strazPrzed(przed, curl_slist_free_all);
    curl_slist* po = nullptr;
    for (const auto& k : op.po)
        po = curl_slist_append(po, k.c_str());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> strazPo(po, curl_slist_free_all);

    char szczegoly[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    // TLS is required unless plain FTP is allowed; then it is still used when the server offers it.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(ust.bezSzyfrowania ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ust.plikCA.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ust.plikCA.c_str());
    if (!ust.uzytkownik.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, ust.uzytkownik.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, ust.haslo.c_str());
    }
    // Full paths from the log-in folder: the commands before and after a transfer then
    // name the same files as the transfer does.
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(ust.czasPolaczenia.count()));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(ust.czasBezruchu.count() / 1000 + 1));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(ust.czasBezruchu.count() / 1000 + 1));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, szczegoly);
    if (przed)
        curl_easy_setopt(c, CURLOPT_QUOTE, przed);
    if (po)
        curl_easy_setopt(c, CURLOPT_POSTQUOTE, po);
    if (op.wejscie) {
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, czytaj);
        curl_easy_setopt(c, CURLOPT_READDATA, op.wejscie);
        if (op.rozmiar >= 0)
            curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, op.rozmiar);
    } else if (op.wyjscie) {
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, zapisz);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, op.wyjscie);
    } else {
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    }
    const CURLcode kod = curl_easy_perform(c);
    if (kod == CURLE_OK) {
        wynik.ok = true;
        return wynik;
    }
    wynik.brakPliku = kod == CURLE_REMOTE_FILE_NOT_FOUND;
    wynik.blad = opisBledu(kod, adres.doPokazania(), op.nazwa, szczegoly);
    if (!ust.haslo.empty())
        wynik.blad = rt::maskSecrets(wynik.blad, {ust.haslo});
    return wynik;
}

} // namespace

WynikFtp KlientFtp::pobierz(const std::string& nazwa, const std::filesystem::path& plik) const
{
    if (!adres_)
        return {false, false, "Nieprawidłowy adres serwera FTP."};
    WynikFtp w;
    {
        std::ofstream out(plik, std::ios::binary | std::ios::trunc);
        if (!out)
            return {false, false, "Nie można utworzyć pliku " + plik.generic_string() + "."};
        Operacja op;
        op.sciezka = folder_ + nazwa;
        op.wyjscie = &out;
        op.nazwa = nazwa;
        w = wykonaj(*adres_, ust_, op);
        out.close();
        if (w.ok && !out) {
            w.ok = false;
            w.blad = "Nie można zapisać pliku " + plik.generic_string() + ".";
        }
    }
    if (!w.ok) {
        std::error_code ec;
        std::filesystem::remove(plik, ec);
    }
    return w;
}

WynikFtp KlientFtp::pobierzTekst(const std::string& nazwa, std::string& tresc) const
{
    if (!adres_)
        return {false, false, "Nieprawidłowy adres serwera FTP."};
    std::ostringstream out;
    Operacja op;
    op.sciezka = folder_ + nazwa;
    op.wyjscie = &out;
    op.nazwa = nazwa;
    WynikFtp w = wykonaj(*adres_, ust_, op);
    tresc = w.ok ? out.str() : std::string();
    return w;
}

namespace {

WynikFtp wyslijStrumien(const AdresFtp& adres, const KlientFtp::Ustawienia& ust, const std::string& folder,
                        const std::string& nazwa, std::istream& in, curl_off_t rozmiar)
{
    const std::string robocza = nazwa + ".wysylanie-" + losowaKoncowka();
    Operacja op;
    op.sciezka = folder + robocza;
    op.wejscie = &in;
    op.rozmiar = rozmiar;
    op.nazwa = nazwa;
    op.po = {"RNFR " + folder + robocza, "RNTO " + folder + nazwa};
    WynikFtp w = wykonaj(adres, ust, op);
    if (!w.ok) {
        // What arrived under the temporary name goes; the real file was never touched.
        Operacja sprzatanie;
        sprzatanie.przed = {"*DELE " + folder + robocza};
        sprzatanie.nazwa = robocza;
        sprzatanie.sciezka = folder;
        if (const WynikFtp s = wykonaj(adres, ust, sprzatanie); !s.ok)
            rt::Diagnostyka::trace("KlientFtp: nie usunięto " + folder + robocza + ": " + s.blad);
    }
    return w;
}

} // namespace

WynikFtp KlientFtp::wyslij(const std::string& nazwa, const std::filesystem::path& plik) const
{
    if (!adres_)
        return {false, false, "Nieprawidłowy adres serwera FTP."};
    std::error_code ec;
    const auto rozmiar = std::filesystem::file_size(plik, ec);
    std::ifstream in(plik, std::ios::binary);
    if (ec || !in)
        return {false, false, "Nie można odczytać pliku " + plik.generic_string() + "."};
    return wyslijStrumien(*adres_, ust_, folder_, nazwa, in, static_cast<curl_off_t>(rozmiar));
}

WynikFtp KlientFtp::wyslijTekst(const std::string& nazwa, const std::string& tresc) const
{
    if (!adres_)
        return {false, false, "Nieprawidłowy adres serwera FTP."};
    std::istringstream in(tresc);
    return wyslijStrumien(*adres_, ust_, folder_, nazwa, in, static_cast<curl_off_t>(tresc.size()));
}

WynikFtp KlientFtp::usun(const std::string& nazwa) const
{
    if (!adres_)
        return {false, false, "Nieprawidłowy adres serwera FTP."};
    Operacja op;
    op.przed = {"DELE " + folder_ + nazwa};
    op.sciezka = folder_;
    op.nazwa = nazwa;
    return wykonaj(*adres_, ust_, op);
}

} // namespace net
