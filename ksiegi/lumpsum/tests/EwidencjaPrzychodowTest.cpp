// The row writer of the lump-sum record: a row holding the whole document keeps the
// document's own amounts, a row holding part of it keeps only the owner's parts.
#include "ksiegi/lumpsum/EwidencjaPrzychodow.h"
#include "ksiegi/lumpsum/TabelaEP.h"

#include "runtime/Messages.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using ksiegi::EwidencjaPrzychodow;
using rt::Decimal;

Decimal D(const char* t) { return *Decimal::parse(t); }

class EwidencjaPrzychodowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        obszar = tbl::OTWORZZBIOR(ksiegi::TabelaEP::NAZWA);
        ASSERT_GT(obszar, 0);
        tbl::WorkArea& a = tbl::WorkAreas::instance().current();
        ASSERT_TRUE(a.append());
        // A register document at 14 % (K_9) of 100.00 net with its VAT and health amount.
        const std::map<std::string, Decimal> pola{
            {"REJESTR", Decimal(1)},      {"NETTO22", D("100.00")}, {"VAT22", D("23.00")}, {"NETTO0", D("5.00")},
            {"NETTOZWOL", D("6.00")},     {"NETTO_NP", D("7.00")},  {"BEZODL", D("8.00")}, {"VAT_BEZODL", D("1.84")},
            {"K_9", D("100.00")},         {"K_16", D("3.00")},      {"ZDROW", D("9.00")},  {"BRUTTO", D("123.00")}};
        for (const auto& [p, v] : pola)
            a.put(p, v);
        a.recUnlock();
    }
    void TearDown() override
    {
        tbl::WorkAreas::instance().closeAll();
        rt::setMessageFace(nullptr);
    }

    tbl::WorkArea& wiersz() { return *tbl::WorkAreas::instance().find(obszar); }

    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    int obszar = 0;
};

TEST_F(EwidencjaPrzychodowTest, CalyDokumentZachowujeSwojeKwoty)
{
    EwidencjaPrzychodow::Przydzial p{};
    p[2] = D("100.00");
    p[9] = D("4.5");
    EwidencjaPrzychodow::wartoscKsiegowa(p, D("100.004"), D("100.00"));
    tbl::WorkArea& a = wiersz();
    EXPECT_EQ(a.getN("BRUTTO").toString(2), "100.00");
    EXPECT_EQ(a.getN("K_9").toString(2), "100.00");
    EXPECT_EQ(a.getN("K_9_WSP").toString(2), "100.00");
    EXPECT_EQ(a.getN("ZDROW_WSP").toString(1), "4.5");
    // The document's own amounts stay; K_16 is no owner's column and is not written.
    EXPECT_EQ(a.getN("REJESTR"), Decimal(1));
    EXPECT_EQ(a.getN("NETTO22").toString(2), "100.00");
    EXPECT_EQ(a.getN("VAT22").toString(2), "23.00");
    EXPECT_EQ(a.getN("ZDROW").toString(2), "9.00");
    EXPECT_EQ(a.getN("K_16").toString(2), "3.00");
}

TEST_F(EwidencjaPrzychodowTest, CzescDokumentuZerujeKwotyDokumentu)
{
    EwidencjaPrzychodow::Przydzial p{};
    p[2] = D("33.333333333349");   // an owner's third, kept to 10 places
    EwidencjaPrzychodow::wartoscKsiegowa(p, D("33.333333333349"), D("100.00"));
    tbl::WorkArea& a = wiersz();
    EXPECT_EQ(a.getN("BRUTTO").toString(2), "33.33");
    EXPECT_EQ(a.getN("K_9_WSP").toString(10), "33.3333333333");
    for (const char* pole : {"REJESTR", "NETTO22", "VAT22", "NETTO0", "NETTOZWOL", "NETTO_NP", "BEZODL", "VAT_BEZODL",
                             "K_9", "K_16", "ZDROW"})
        EXPECT_TRUE(a.getN(pole).isZero()) << pole;
}

} // namespace
