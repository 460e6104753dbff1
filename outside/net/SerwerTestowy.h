// A small HTTP server on 127.0.0.1 for the tests of the network clients: one thread that
// answers each request with a prepared answer (or a handler's), records what it got, and
// can hold an answer back to provoke a client's time-out. Plain HTTP only, never public.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace net {

class SerwerTestowy {
public:
    struct Zadanie {
        std::string metoda;
        std::string sciezka;     // with the query, as sent
        std::vector<std::pair<std::string, std::string>> naglowki;
        std::string tresc;
        std::string naglowek(const std::string& nazwa) const;  // case-insensitive; "" when absent
    };
    struct Odpowiedz {
        int kod = 200;
        std::string tresc;
        std::string typ = "application/json";
        std::chrono::milliseconds opoznienie{0};  // wait before answering
    };
    using Obsluga = std::function<Odpowiedz(const Zadanie&)>;

    // Starts listening on a free port of 127.0.0.1.
    SerwerTestowy();
    ~SerwerTestowy();
    SerwerTestowy(const SerwerTestowy&) = delete;
    SerwerTestowy& operator=(const SerwerTestowy&) = delete;

    // "http://127.0.0.1:<port>"
    std::string adres() const;
    // Every request gets this answer (until changed).
    void odpowiadaj(Odpowiedz o);
    // Or a handler decides per request.
    void obsluguj(Obsluga f);
    // Requests received so far.
    std::vector<Zadanie> zadania() const;

private:
    void petla();
    void obsluzPolaczenie(int gniazdo);

    int nasluch_ = -1;
    int port_ = 0;
    std::atomic<bool> koniec_{false};
    mutable std::mutex mutex_;
    Obsluga obsluga_;
    std::vector<Zadanie> zadania_;
    std::thread watek_;
};

} // namespace net
