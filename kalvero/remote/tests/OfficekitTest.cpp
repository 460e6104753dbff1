// The accounting-office check-out from a folder source: the data root and paths it sets,
// and the stops for a company open elsewhere or a source this build cannot take.
#include "appkit/Aplikacja.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class OfficekitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        baza = fs::temp_directory_path() /
               ("kalvero-biuro-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(baza);
        fs::create_directories(baza / "Kalvero");
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        auto& z = rt::Zmienne::instance();
        z.clear();
        z.set("oApp", rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<appkit::Aplikacja>("1"))));
        z.set("KatalogProgramu", (baza / "Kalvero").generic_string());
        z.set("KatalogKorzenia", rt::tekstKatalogu(baza / "Kalvero" / "Dane"));
        z.set("KatalogDanych", rt::tekstKatalogu(baza / "Kalvero" / "Dane" / "2025"));
        z.set("gFirma", "");
        z.set("gFirmaZrodlo", "");
    }
    void TearDown() override
    {
        rt::setMessageFace(nullptr);
        fs::remove_all(baza);
    }
    void checkOut(const std::string& zrodlo)
    {
        const std::vector<rt::Value> a{rt::Value(zrodlo), rt::Value(false)};
        rt::NameRegistry::instance().classObject("Officekit")->send("checkOut", a);
    }
    fs::path baza;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

} // namespace

TEST_F(OfficekitTest, AFolderSourceBecomesTheDataRoot)
{
    fs::create_directories(baza / "Biuro" / "Firma A");
    checkOut((baza / "Biuro" / "Firma A").string());
    auto& z = rt::Zmienne::instance();
    EXPECT_EQ(z.text("gFirma"), "Firma A");
    EXPECT_EQ(z.text("gFirmaZrodlo"), (baza / "Biuro" / "Firma A").string());
    EXPECT_EQ(z.text("KatalogKorzenia"), rt::tekstKatalogu(baza / "Biuro" / "Firma A"));
    // The year folder of another root is not carried over.
    EXPECT_EQ(z.text("KatalogDanych"), rt::tekstKatalogu(baza / "Biuro" / "Firma A"));
    EXPECT_EQ(z.text("KatalogCorekit"), rt::tekstKatalogu(baza / "Kalvero" / "Corekit" / "Kalvero"));
    EXPECT_TRUE(komunikaty->recorded().empty());
}

TEST_F(OfficekitTest, ANameIsLookedUpUnderTheOfficekitFolder)
{
    fs::create_directories(baza / "Kalvero" / "Officekit" / "Firma1");
    checkOut("Firma1");
    EXPECT_EQ(rt::Zmienne::instance().text("KatalogKorzenia"),
              rt::tekstKatalogu(baza / "Kalvero" / "Officekit" / "Firma1"));
}

TEST_F(OfficekitTest, StopsThatEndTheProgram)
{
    struct Przypadek {
        std::string zrodlo;
        std::string komunikat;
    };
    fs::create_directories(baza / "Otwarta");
    auto kontrola = tbl::openTable(*tbl::Dictionary::instance().find("KONTROLA"), false, baza / "Otwarta");
    ASSERT_TRUE(kontrola->fileLock());
    for (const Przypadek& p : std::vector<Przypadek>{
             {(baza / "Otwarta").string(), "Program jest już otwarty dla wybranej firmy"},
             {(baza / "Brak").string(), "Program zatrzymany"},
             {(baza / "firma.ZIP").string(), "Program zatrzymany"},
             {"ftp://serwer/firma", "Program zatrzymany"},
         }) {
        SCOPED_TRACE(p.zrodlo);
        komunikaty->clear();
        EXPECT_THROW(checkOut(p.zrodlo), rt::FatalError);
        ASSERT_FALSE(komunikaty->recorded().empty());
        EXPECT_EQ(komunikaty->recorded().back().kind, rt::MessageKind::BladKrytyczny);
        EXPECT_EQ(komunikaty->texts().back(), p.komunikat);
        EXPECT_EQ(rt::Zmienne::instance().text("gFirma"), "");
    }
}
