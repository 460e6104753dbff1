// POSIX sockets behind SerwerTestowy; one connection at a time is enough for tests.
#include "net/SerwerTestowy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace net {
namespace {

std::string male(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

const char* opisKodu(int kod) {
    switch (kod) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

void wyslijWszystko(int g, const std::string& t) {
    std::size_t wyslano = 0;
    while (wyslano < t.size()) {
        const ssize_t n = ::send(g, t.data() + wyslano, t.size() - wyslano, MSG_NOSIGNAL);
        if (n <= 0) return;
        wyslano += static_cast<std::size_t>(n);
    }
}

} // namespace

std::string SerwerTestowy::Zadanie::naglowek(const std::string& nazwa) const {
    for (const auto& [n, w] : naglowki)
        if (male(n) == male(nazwa)) return w;
    return {};
}

SerwerTestowy::SerwerTestowy() {
    nasluch_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (nasluch_ < 0) throw std::runtime_error("SerwerTestowy: socket");
    int tak = 1;
    ::setsockopt(nasluch_, SOL_SOCKET, SO_REUSEADDR, &tak, sizeof tak);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (::bind(nasluch_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(nasluch_, 8) != 0) {
        ::close(nasluch_);
        throw std::runtime_error("SerwerTestowy: bind/listen");
    }
    socklen_t dl = sizeof a;
    ::getsockname(nasluch_, reinterpret_cast<sockaddr*>(&a), &dl);
    port_ = ntohs(a.sin_port);
    obsluga_ = [](const Zadanie&) { return Odpowiedz{404, "", "text/plain", {}}; };
    watek_ = std::thread([this] { petla(); });
}

SerwerTestowy::~SerwerTestowy() {
    koniec_ = true;
    if (watek_.joinable()) watek_.join();
    ::close(nasluch_);
}

std::string SerwerTestowy::adres() const { return "http://127.0.0.1:" + std::to_string(port_); }

void SerwerTestowy::odpowiadaj(Odpowiedz o) {
    obsluguj([o](const Zadanie&) { return o; });
}

void SerwerTestowy::obsluguj(Obsluga f) {
    std::lock_guard l(mutex_);
    obsluga_ = std::move(f);
}

std::vector<SerwerTestowy::Zadanie> SerwerTestowy::zadania() const {
    std::lock_guard l(mutex_);
    return zadania_;
}

void SerwerTestowy::petla() {
    while (!koniec_) {
        pollfd p{nasluch_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const int g = ::accept(nasluch_, nullptr, nullptr);
        if (g < 0) continue;
        obsluzPolaczenie(g);
        ::close(g);
    }
}

void SerwerTestowy::obsluzPolaczenie(int g) {
    std::string dane;
    char bufor[4096];
    std::size_t koniecNaglowkow = std::string::npos;
    std::size_t dlugosc = 0;
    auto czytaj = [&]() {
        pollfd p{g, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) return false;
        const ssize_t n = ::recv(g, bufor, sizeof bufor, 0);
        if (n <= 0) return false;
        dane.append(bufor, static_cast<std::size_t>(n));
        return true;
    };
    while ((koniecNaglowkow = dane.find("\r\n\r\n")) == std::string::npos)
        if (!czytaj()) return;
    Zadanie z;
    {
        const std::string glowa = dane.substr(0, koniecNaglowkow);
        std::size_t poz = glowa.find("\r\n");
        const std::string pierwsza = glowa.substr(0, poz);
        const auto s1 = pierwsza.find(' ');
        const auto s2 = pierwsza.find(' ', s1 + 1);
        z.metoda = pierwsza.substr(0, s1);
        z.sciezka = pierwsza.substr(s1 + 1, s2 - s1 - 1);
        while (poz != std::string::npos) {
            const std::size_t start = poz + 2;
            poz = glowa.find("\r\n", start);
            const std::string linia = glowa.substr(start, poz == std::string::npos ? std::string::npos : poz - start);
            const auto dwukropek = linia.find(':');
            if (dwukropek == std::string::npos) continue;
            std::string wartosc = linia.substr(dwukropek + 1);
            while (!wartosc.empty() && wartosc.front() == ' ') wartosc.erase(0, 1);
            z.naglowki.emplace_back(linia.substr(0, dwukropek), wartosc);
        }
    }
    if (const std::string cl = z.naglowek("Content-Length"); !cl.empty()) dlugosc = std::stoul(cl);
    while (dane.size() < koniecNaglowkow + 4 + dlugosc)
        if (!czytaj()) break;
    z.tresc = dane.substr(koniecNaglowkow + 4, dlugosc);

    Obsluga f;
    {
        std::lock_guard l(mutex_);
        zadania_.push_back(z);
        f = obsluga_;
    }
    const Odpowiedz o = f(z);
    // Held back in small steps, so that a stopping server does not wait for the whole delay.
    for (auto czekano = std::chrono::milliseconds(0); czekano < o.opoznienie && !koniec_;
         czekano += std::chrono::milliseconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::string odp = "HTTP/1.1 " + std::to_string(o.kod) + " " + opisKodu(o.kod) + "\r\n";
    odp += "Content-Type: " + o.typ + "\r\n";
    odp += "Content-Length: " + std::to_string(o.tresc.size()) + "\r\n";
    odp += "Connection: close\r\n\r\n";
    odp += o.tresc;
    wyslijWszystko(g, odp);
}

} // namespace net
