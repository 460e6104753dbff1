// libcurl behind KlientHttp: one easy handle per request, so a client may be shared by
// threads. Only http and https are allowed, also after redirects.
#include "net/KlientHttp.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace net {
namespace {

void inicjujCurl() {
    static std::once_flag raz;
    std::call_once(raz, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t dopisz(char* dane, size_t rozmiar, size_t ile, void* cel) {
    static_cast<std::string*>(cel)->append(dane, rozmiar * ile);
    return rozmiar * ile;
}

std::string opisBledu(CURLcode kod, const std::string& adres, const char* szczegoly) {
    switch (kod) {
    case CURLE_OPERATION_TIMEDOUT:
        return "Przekroczono czas oczekiwania na odpowiedź serwera " + adres + ".";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return "Nie można odnaleźć serwera " + adres + ". Sprawdź połączenie z Internetem.";
    case CURLE_COULDNT_CONNECT:
        return "Nie można połączyć się z serwerem " + adres + ".";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
        return "Nie można nawiązać bezpiecznego połączenia z serwerem " + adres +
               " (certyfikat serwera nie został potwierdzony).";
    case CURLE_UNSUPPORTED_PROTOCOL:
        return "Nieobsługiwany adres serwera: " + adres + ".";
    default:
        break;
    }
    std::string t = "Błąd połączenia z serwerem " + adres + ": ";
    t += (szczegoly && *szczegoly) ? szczegoly : curl_easy_strerror(kod);
    return t;
}

} // namespace

KlientHttp::KlientHttp() { inicjujCurl(); }

OdpowiedzHttp KlientHttp::get(const std::string& adres, const Naglowki& naglowki) const {
    return wyslij("GET", adres, {}, naglowki);
}

OdpowiedzHttp KlientHttp::post(const std::string& adres, const std::string& tresc,
                               const Naglowki& naglowki) const {
    return wyslij("POST", adres, tresc, naglowki);
}

OdpowiedzHttp KlientHttp::wyslij(const std::string& metoda, const std::string& adres,
                                 const std::string& tresc, const Naglowki& naglowki) const {
    OdpowiedzHttp odp;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> h(curl_easy_init(), curl_easy_cleanup);
    if (!h) {
        odp.blad = "Nie można przygotować połączenia z serwerem " + adres + ".";
        return odp;
    }
    curl_slist* lista = nullptr;
    for (const auto& [nazwa, wartosc] : naglowki)
        lista = curl_slist_append(lista, (nazwa + ": " + wartosc).c_str());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> straz(lista, curl_slist_free_all);

    char szczegoly[CURL_ERROR_SIZE] = {};
    CURL* c = h.get();
    curl_easy_setopt(c, CURLOPT_URL, adres.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(czas_.count()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(czas_.count()));
    curl_easy_setopt(c, CURLOPT_USERAGENT, agent_.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, szczegoly);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, dopisz);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &odp.tresc);
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    if (lista) curl_easy_setopt(c, CURLOPT_HTTPHEADER, lista);
    if (metoda == "POST" || !tresc.empty()) {
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, tresc.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(tresc.size()));
    }
    if (metoda != "GET" && metoda != "POST")
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, metoda.c_str());

    const CURLcode wynik = curl_easy_perform(c);
    if (wynik != CURLE_OK) {
        odp.blad = opisBledu(wynik, adres, szczegoly);
        odp.tresc.clear();
        return odp;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &odp.kod);
    char* typ = nullptr;
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &typ) == CURLE_OK && typ) odp.typTresci = typ;
    return odp;
}

} // namespace net
