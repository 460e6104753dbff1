// Switching the accounting year by name: the year and its folder follow, the company is
// selected again and the main window rebuilds its toolbar; a year without data changes nothing.
#include "kalvero/years/ZmianaRokuKsiegowego.h"
#include "corekit/Ustawienia.h"
#include "runtime/Macro.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class OknoZapis : public rt::Object {
public:
    std::string className() const override { return "Okno"; }
    bool hasMember(std::string_view m) const override { return m == "zaladujPasekNarzedzi" || m == "Aktualizuj"; }
    rt::Value send(std::string_view m, std::span<const rt::Value>) override
    {
        wywolania.emplace_back(m);
        return {};
    }
    std::vector<std::string> wywolania;
};

class ZmianaRokuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        korzen = fs::temp_directory_path() / ("kalvero-zmianaroku-" + std::to_string(::getpid()));
        fs::remove_all(korzen);
        fs::create_directories(korzen / "2024");
        fs::create_directories(korzen / "2025");
        corekit::Ustawienia::przywrocDomyslne();
        corekit::Ustawienia::ustawKatalogUzytkownika(korzen / "ustawienia");
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        auto& z = rt::Zmienne::instance();
        z.set("KatalogKorzenia", rt::tekstKatalogu(korzen));
        z.set("KatalogDanych", rt::tekstKatalogu(korzen / "2025"));
        z.set("RokKsiegowy", 2025);
        okno = std::make_shared<OknoZapis>();
        z.set("GOkno", rt::Value(std::static_pointer_cast<rt::Object>(okno)));
    }
    void TearDown() override
    {
        rt::Zmienne::instance().set("GOkno", rt::Value());
        rt::setMessageFace(nullptr);
        corekit::Ustawienia::przywrocDomyslne();
        fs::remove_all(korzen);
    }
    fs::path korzen;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    std::shared_ptr<OknoZapis> okno;
};

} // namespace

TEST_F(ZmianaRokuTest, TheMacroSwitchesYearFolderCompanyAndToolbar)
{
    auto& z = rt::Zmienne::instance();
    EXPECT_TRUE(rt::evaluateMacro("ZmianaRokuKsiegowego(2024)").asLogical());
    EXPECT_EQ(z.integer("RokKsiegowy"), 2024);
    EXPECT_EQ(z.text("KatalogDanych"), rt::tekstKatalogu(korzen / "2024"));
    EXPECT_EQ(tbl::Dictionary::instance().folderPath(tbl::Folder::Year), fs::path(rt::tekstKatalogu(korzen / "2024")));
    // The company selection refreshes the window, then the toolbar is rebuilt last.
    ASSERT_FALSE(okno->wywolania.empty());
    EXPECT_EQ(okno->wywolania.back(), "zaladujPasekNarzedzi");
    EXPECT_TRUE(komunikaty->recorded().empty());
}

TEST_F(ZmianaRokuTest, AYearWithoutDataIsRefusedAndNothingChanges)
{
    auto& z = rt::Zmienne::instance();
    EXPECT_FALSE(kalvero::ZmianaRokuKsiegowego(2019));
    EXPECT_EQ(z.integer("RokKsiegowy"), 2025);
    EXPECT_EQ(z.text("KatalogDanych"), rt::tekstKatalogu(korzen / "2025"));
    EXPECT_TRUE(okno->wywolania.empty());
    ASSERT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_EQ(komunikaty->texts()[0], "Brak danych dla roku 2019.");
}
