// Checks of NIP, REGON, NRB and PESEL against numbers built by the issuers' algorithms.
#include "basekit/Identyfikatory.h"

#include <gtest/gtest.h>

using namespace basekit;

namespace {
struct Przypadek {
    const char* tekst;
    bool poprawny;
};
} // namespace

TEST(Identyfikatory, NIP) {
    const Przypadek przypadki[] = {
        {"5260000123", true},
        {"526-000-01-23", true},
        {"526 000 01 23", true},
        {"PL5260000123", true},
        {"pl 526-000-01-23", true},
        {"7770002903", true},
        {"9510000009", true},
        {"5260000124", false},   // wrong check digit
        {"7770002900", false},
        {"1130000000", false},   // weighted sum gives 10: no check digit is right
        {"1130000001", false},
        {"526000012", false},    // nine digits
        {"52600001234", false},  // eleven digits
        {"DE5260000123", false}, // only the Polish prefix belongs to a Polish NIP
        {"526O000123", false},   // a letter among the digits
        {"", false},
    };
    for (const auto& p : przypadki) EXPECT_EQ(poprawnyNIP(p.tekst), p.poprawny) << p.tekst;
    EXPECT_EQ(normalizujNIP("PL 526-000-01-23"), "5260000123");
    EXPECT_EQ(normalizujNIP("526-000-01-2"), "");
}

TEST(Identyfikatory, RozdzielNIP) {
    auto a = rozdzielNIP("pl526-000-01-23");
    EXPECT_EQ(a.kod, "PL");
    EXPECT_EQ(a.numer, "5260000123");
    auto b = rozdzielNIP(" DE 123456789 ");
    EXPECT_EQ(b.kod, "DE");
    EXPECT_EQ(b.numer, "123456789");
    auto c = rozdzielNIP("777-000-29-03");
    EXPECT_EQ(c.kod, "");
    EXPECT_EQ(c.numer, "7770002903");
}

TEST(Identyfikatory, REGON) {
    const Przypadek przypadki[] = {
        {"123456785", true},
        {"010281936", true},
        {"12345678500010", true},
        {"01028193600253", true},
        {"123-456-785", true},
        {"123456786", false},      // wrong check digit
        {"12345678500011", false}, // wrong 14th digit
        {"12345678600010", false}, // first nine digits not a REGON (14th computed for them anyway)
        {"12345678", false},
        {"1234567850", false},     // ten digits: neither length
        {"12345678X", false},
        {"", false},
    };
    for (const auto& p : przypadki) EXPECT_EQ(poprawnyREGON(p.tekst), p.poprawny) << p.tekst;
}

TEST(Identyfikatory, NRB) {
    const Przypadek przypadki[] = {
        {"61109010140000071219812874", true},
        {"61 1090 1014 0000 0712 1981 2874", true},
        {"PL61 1090 1014 0000 0712 1981 2874", true},
        {"20102055581111123456789012", true},
        {"62109010140000071219812874", false}, // check digits off by one
        {"61109010140000071219812875", false}, // last digit changed
        {"6110901014000007121981287", false},  // 25 digits
        {"61109010140000071219812874 1", false},
        {"DE61109010140000071219812874", false},
        {"", false},
    };
    for (const auto& p : przypadki) EXPECT_EQ(poprawnyNRB(p.tekst), p.poprawny) << p.tekst;
    EXPECT_EQ(formatujNRB("61109010140000071219812874"), "61 1090 1014 0000 0712 1981 2874");
    EXPECT_EQ(formatujNRB("PL61109010140000071219812874", true), "PL61 1090 1014 0000 0712 1981 2874");
    EXPECT_EQ(formatujNRB("123"), "123");
}

TEST(Identyfikatory, PESEL) {
    struct P {
        const char* tekst;
        int rok, miesiac, dzien;  // rok 0: not valid
    };
    const P przypadki[] = {
        {"44051401359", 1944, 5, 14},
        {"80123100018", 1980, 12, 31},
        {"04242900115", 2004, 4, 29},  // month +20: 2000s
        {"00222900016", 2000, 2, 29},  // leap day of 2000
        {"00822900014", 0, 0, 0},      // 29 February 1800: no leap year
        {"00922900017", 1800, 12, 29}, // month 92: December of the 1800s
        {"00822800017", 1800, 2, 28},  // month +80: 1800s
        {"02223001239", 0, 0, 0},      // 30 February, right checksum
        {"90022912344", 0, 0, 0},      // 29 February 1990
        {"44051401358", 0, 0, 0},      // wrong check digit
        {"4405140135", 0, 0, 0},
        {"4405140135a", 0, 0, 0},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(poprawnyPESEL(p.tekst), p.rok != 0) << p.tekst;
        const rt::Date d = dataUrodzeniaZPESEL(p.tekst);
        if (p.rok == 0) EXPECT_TRUE(d.empty()) << p.tekst;
        else EXPECT_EQ(d, rt::Date(p.rok, p.miesiac, p.dzien)) << p.tekst;
    }
}

TEST(Identyfikatory, MikrorachunekPodatkowy) {
    const std::string m = mikrorachunekPodatkowy("PL 526-000-01-23");
    ASSERT_EQ(m.size(), 26u);
    EXPECT_TRUE(poprawnyNRB(m)) << m;
    EXPECT_EQ(m.substr(2), "101000712222526000012300");
    EXPECT_EQ(mikrorachunekPodatkowy("5260000124"), "");  // no micro-account for a bad NIP
}
