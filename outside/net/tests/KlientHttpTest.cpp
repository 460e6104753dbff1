// The HTTP client against the local answering server: bodies, headers, statuses, errors.
#include "net/KlientHttp.h"
#include "net/SerwerTestowy.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(KlientHttp, GetAndPostCarryHeadersAndBody) {
    net::SerwerTestowy serwer;
    serwer.obsluguj([](const net::SerwerTestowy::Zadanie& z) {
        return net::SerwerTestowy::Odpowiedz{200, z.metoda + "|" + z.sciezka + "|" + z.tresc + "|" +
                                                      z.naglowek("X-Klucz"),
                                             "text/plain", {}};
    });
    net::KlientHttp k;
    auto g = k.get(serwer.adres() + "/api/a?b=1", {{"X-Klucz", "abc"}});
    ASSERT_TRUE(g.ok()) << g.blad;
    EXPECT_EQ(g.kod, 200);
    EXPECT_EQ(g.tresc, "GET|/api/a?b=1||abc");
    EXPECT_EQ(g.typTresci, "text/plain");

    auto p = k.post(serwer.adres() + "/soap", "<a>ż</a>", {{"Content-Type", "text/xml"}});
    ASSERT_TRUE(p.ok()) << p.blad;
    EXPECT_EQ(p.tresc, "POST|/soap|<a>ż</a>|");
    ASSERT_EQ(serwer.zadania().size(), 2u);
    EXPECT_EQ(serwer.zadania()[1].naglowek("content-type"), "text/xml");
}

TEST(KlientHttp, ErrorStatusIsAnAnswerNotAFailure) {
    net::SerwerTestowy serwer;
    serwer.odpowiadaj({404, "{\"code\":\"X\"}", "application/json", {}});
    auto o = net::KlientHttp().get(serwer.adres() + "/brak");
    EXPECT_TRUE(o.polaczono());
    EXPECT_FALSE(o.ok());
    EXPECT_EQ(o.kod, 404);
    EXPECT_EQ(o.tresc, "{\"code\":\"X\"}");
}

TEST(KlientHttp, TimeOutIsAClearMessage) {
    net::SerwerTestowy serwer;
    serwer.odpowiadaj({200, "za późno", "text/plain", 2s});
    net::KlientHttp k;
    k.ustawCzasOczekiwania(200ms);
    auto o = k.get(serwer.adres() + "/wolno");
    EXPECT_FALSE(o.polaczono());
    EXPECT_EQ(o.kod, 0);
    EXPECT_TRUE(o.tresc.empty());
    EXPECT_NE(o.blad.find("Przekroczono czas oczekiwania"), std::string::npos) << o.blad;
}

TEST(KlientHttp, RefusedConnectionAndForeignSchemes) {
    int port = 0;
    {
        net::SerwerTestowy zamkniety;  // a port that nobody listens on once it is gone
        port = std::stoi(zamkniety.adres().substr(zamkniety.adres().rfind(':') + 1));
    }
    net::KlientHttp k;
    k.ustawCzasOczekiwania(2s);
    auto o = k.get("http://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_FALSE(o.polaczono());
    EXPECT_NE(o.blad.find("Nie można połączyć się z serwerem"), std::string::npos) << o.blad;

    auto f = k.get("file:///etc/passwd");
    EXPECT_FALSE(f.polaczono());
    EXPECT_TRUE(f.tresc.empty());
    EXPECT_NE(f.blad.find("Nieobsługiwany adres"), std::string::npos) << f.blad;
}
