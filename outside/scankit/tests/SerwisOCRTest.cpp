// The OCR service as the entry form reaches it through `oOCRApi`: not ready without an
// engine; with the test double installed, recognised documents answer the members read.
#include "scankit/SerwisOCRTestowy.h"

#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

namespace {

using V = std::vector<rt::Value>;

rt::Object& oOCRApi() { return *rt::Zmienne::instance().get("oOCRApi").asObject(); }

class SerwisOCRTest : public ::testing::Test {
protected:
    void TearDown() override { scankit::SerwisOCR::zainstaluj(nullptr); }
};

std::shared_ptr<scankit::OcrLedgerEntry> faktura() {
    auto e = std::make_shared<scankit::OcrLedgerEntry>();
    e->ustaw("NAZWA_PEL", "Hurtownia Papieru Sp. z o.o.");
    e->ustaw("NIP", "5260250274");
    e->ustaw("NUMER_DOK", "FV 77/2025");
    e->ustaw("DATA", rt::Date(2025, 2, 3));
    e->ustaw("NETTO22", *rt::Decimal::parse("100.00"));
    e->ustaw("VAT22", *rt::Decimal::parse("23.00"));
    e->ustaw("SPRZEDAZ", "0");
    e->ustaw("GTU_01", "");
    e->ustaw("TP", "1");
    return e;
}

} // namespace

TEST_F(SerwisOCRTest, WithoutAnEngineTheServiceIsNotReadyAndFindsNothing) {
    // Declared when the library loads, so the forms may ask it at any time.
    ASSERT_TRUE(rt::Zmienne::instance().exists("oOCRApi"));
    EXPECT_FALSE(oOCRApi().send("jestZainicjalizowany", V{}).asLogical());
    const rt::Value wynik = oOCRApi().send("recognize", V{"/tmp/skan.pdf", "*", "UID-1"});
    ASSERT_TRUE(wynik.isArray());
    EXPECT_TRUE(wynik.asArray().empty());
    // A variable emptied by a fresh start gets the engine-less service back.
    rt::Zmienne::instance().set("oOCRApi", rt::Value());
    EXPECT_FALSE(scankit::SerwisOCR::biezacy()->jestZainicjalizowany());
    EXPECT_TRUE(rt::Zmienne::instance().get("oOCRApi").isObject());
}

TEST_F(SerwisOCRTest, TestDoubleAnswersPreparedDocumentsAndRecordsTheCall) {
    auto serwis = std::make_shared<scankit::SerwisOCRTestowy>();
    serwis->przygotuj("faktura.pdf", {faktura(), std::make_shared<scankit::OcrLedgerEntry>()});
    scankit::SerwisOCR::zainstaluj(serwis);

    EXPECT_TRUE(oOCRApi().send("jestZainicjalizowany", V{}).asLogical());
    const rt::Value wynik = oOCRApi().send("recognize", V{"/dane/skany/faktura.pdf", "*", "8c1f-uid"});
    ASSERT_EQ(wynik.asArray().size(), 2u);
    ASSERT_EQ(serwis->wywolania().size(), 1u);
    EXPECT_EQ(serwis->wywolania()[0].plik, "/dane/skany/faktura.pdf");
    EXPECT_EQ(serwis->wywolania()[0].zakres, "*");
    EXPECT_EQ(serwis->wywolania()[0].uid, "8c1f-uid");

    rt::Object& d = *wynik.asArray()[0].asObject();
    EXPECT_EQ(d.send("NUMER_DOK", V{}).asText(), "FV 77/2025");
    EXPECT_EQ(d.send("numer_dok", V{}).asText(), "FV 77/2025");
    EXPECT_EQ(d.send("DATA", V{}).asDate(), rt::Date(2025, 2, 3));
    EXPECT_EQ(d.send("NETTO22", V{}).asNumber(), *rt::Decimal::parse("100"));
    // REJESTR is optional: asked before it is read.
    EXPECT_FALSE(d.send("isFieldDefined", V{"REJESTR"}).asLogical());
    EXPECT_TRUE(d.send("isFieldDefined", V{"nip"}).asLogical());
    EXPECT_THROW(d.send("REJESTR", V{}), rt::Error);
    // Marks: an empty or absent value is a mark not set.
    EXPECT_TRUE(d.send("getNoIVar", V{"GTU_01"}).isEmpty());
    EXPECT_TRUE(d.send("getNoIVar", V{"GTU_02"}).isNil());
    EXPECT_FALSE(d.send("getNoIVar", V{"TP"}).isEmpty());

    // Another file, or a service that is not ready, gives no documents.
    EXPECT_TRUE(oOCRApi().send("recognize", V{"/dane/inny.jpg", "*", ""}).asArray().empty());
    serwis->gotowy = false;
    EXPECT_FALSE(oOCRApi().send("jestZainicjalizowany", V{}).asLogical());
    EXPECT_TRUE(oOCRApi().send("recognize", V{"/dane/skany/faktura.pdf", "*", ""}).asArray().empty());
}
