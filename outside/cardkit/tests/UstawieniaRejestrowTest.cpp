// The registers' settings: public addresses by default, the store's values when set.
#include "cardkit/UstawieniaRejestrow.h"
#include "support/RejestryTestowe.h"

#include <gtest/gtest.h>

TEST(UstawieniaRejestrow, DefaultsAreThePublicServicesAndNoKey) {
    testy::KonfiguracjaTymczasowa konfiguracja;
    const auto u = cardkit::UstawieniaRejestrow::wczytaj();
    EXPECT_EQ(u.adresBialejListy, "https://wl-api.mf.gov.pl");
    EXPECT_EQ(u.adresVIES, "https://ec.europa.eu/taxation_customs/vies/rest-api");
    EXPECT_EQ(u.adresREGON, "https://wyszukiwarkaregon.stat.gov.pl/wsBIR/UslugaBIRzewnPubl.svc");
    EXPECT_EQ(u.kluczREGON, "");
    EXPECT_EQ(u.czasOczekiwania, std::chrono::seconds(20));
}

TEST(UstawieniaRejestrow, StoreValuesWinAndBadTimeOutsFallBack) {
    testy::KonfiguracjaTymczasowa konfiguracja;
    auto m = corekit::Ustawienia::ini(cardkit::UstawieniaRejestrow::MAGAZYN, true);
    m->update("BialaLista", "Adres", "http://127.0.0.1:8080/");
    m->update("REGON", "Klucz", "abc");
    const std::pair<const char*, int> czasy[] = {{"7", 7}, {"0", 20}, {"-3", 20}, {"10s", 20}, {"", 20}};
    for (const auto& [tekst, sekundy] : czasy) {
        m->update("Ogolne", "CzasOczekiwania", tekst);
        const auto u = cardkit::UstawieniaRejestrow::wczytaj();
        EXPECT_EQ(u.czasOczekiwania, std::chrono::seconds(sekundy)) << tekst;
        EXPECT_EQ(u.adresBialejListy, "http://127.0.0.1:8080");  // no trailing slash
        EXPECT_EQ(u.kluczREGON, "abc");
    }
}
