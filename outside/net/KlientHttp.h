// HTTP(S) client of the suite's network services (registers, gateways, portal): GET and
// POST with headers and a body, a time-out, TLS certificates always verified.
// Failures come back as a readable Polish text in OdpowiedzHttp::blad, never as throws.
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace net {

struct OdpowiedzHttp {
    long kod = 0;                 // HTTP status; 0 when no answer came
    std::string tresc;            // the body as received
    std::string typTresci;        // Content-Type, when the server gave one
    std::string blad;             // empty when an answer came (whatever its status)
    bool polaczono() const { return blad.empty(); }
    bool ok() const { return blad.empty() && kod >= 200 && kod < 300; }
};

class KlientHttp {
public:
    using Naglowki = std::vector<std::pair<std::string, std::string>>;

    KlientHttp();
    // The whole exchange (connect, send, receive) must end within this time.
    void ustawCzasOczekiwania(std::chrono::milliseconds t) { czas_ = t; }
    std::chrono::milliseconds czasOczekiwania() const { return czas_; }
    void ustawAgenta(std::string agent) { agent_ = std::move(agent); }

    OdpowiedzHttp get(const std::string& adres, const Naglowki& naglowki = {}) const;
    OdpowiedzHttp post(const std::string& adres, const std::string& tresc,
                       const Naglowki& naglowki = {}) const;
    // Any method ("PUT", "DELETE", ...); a body is sent when not empty.
    OdpowiedzHttp wyslij(const std::string& metoda, const std::string& adres,
                         const std::string& tresc, const Naglowki& naglowki) const;

private:
    std::chrono::milliseconds czas_{std::chrono::seconds(30)};
    std::string agent_ = "Kalvero";
};

} // namespace net
