// Accounting years on disk: creating a year with its tables, the start-up maintenance that
// creates missing tables of every year, the years with data, and the index clean-up.
#include "kalvero/years/BackUp.h"
#include "kalvero/years/DaneRoczne.h"
#include "kalvero/years/Deindeksowanie.h"
#include "kalvero/years/Indeksowanie.h"
#include "kalvero/years/NowyRok.h"
#include "optionkit/Opcje.h"
#include "runtime/Date.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const tbl::Declare rocznaTestowa{tbl::TableDef{"LATATEST", "LATATEST.dbf", tbl::Folder::Year,
                                               {{"KOD", tbl::FieldType::Character, 10, 0}}, {}, {}}};
const tbl::Declare wspolnaTestowa{tbl::TableDef{"LATAWSP", "LATAWSP.dbf", tbl::Folder::Shared,
                                                {{"KOD", tbl::FieldType::Character, 10, 0}}, {}, {}}};

class LataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        korzen = fs::temp_directory_path() /
                 ("kalvero-lata-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(korzen);
        fs::create_directories(korzen);
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        auto& z = rt::Zmienne::instance();
        z.set("KatalogKorzenia", rt::tekstKatalogu(korzen));
        z.set("KatalogDanych", rt::tekstKatalogu(korzen));
        z.set("RokKsiegowy", 2025);
        z.set("MiesiacKsiegowy", 7);
    }
    void TearDown() override
    {
        rt::setMessageFace(nullptr);
        fs::remove_all(korzen);
    }
    fs::path korzen;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

} // namespace

TEST_F(LataTest, NewYearMakesTheFolderWithItsTablesAndSwitchesToIt)
{
    const rt::Value nowy = rt::createByClassName("NowyRok");
    EXPECT_EQ(nowy.asObject()->send("rok", {}), rt::Value(2026)) << "proposes the next year";
    const rt::Value rok = 2027;
    nowy.asObject()->send("_rok", std::span<const rt::Value>(&rok, 1));
    const rt::Value bezOkna = false;   // a run without a user: no company editor opens
    nowy.asObject()->send("_lZUzytkownikiem", std::span<const rt::Value>(&bezOkna, 1));
    EXPECT_TRUE(nowy.asObject()->send("utworz", {}).asLogical());
    EXPECT_TRUE(nowy.asObject()->send("oOkno", {}).isNil());
    EXPECT_TRUE(fs::exists(korzen / "2027" / "LATATEST.dbf"));
    EXPECT_TRUE(fs::exists(korzen / "Tabele" / "LATAWSP.dbf"));
    auto& z = rt::Zmienne::instance();
    EXPECT_EQ(z.integer("RokKsiegowy"), 2027);
    EXPECT_EQ(z.integer("MiesiacKsiegowy"), 1);
    EXPECT_EQ(z.text("KatalogDanych"), rt::tekstKatalogu(korzen / "2027"));

    // The same year again: refused with its message, nothing switched.
    z.set("RokKsiegowy", 2025);
    EXPECT_FALSE(nowy.asObject()->send("utworz", {}).asLogical());
    EXPECT_EQ(komunikaty->texts().back(), "Dane dla roku 2027 już istnieją");
    EXPECT_EQ(z.integer("RokKsiegowy"), 2025);
}

TEST_F(LataTest, YearsWithDataAreTheYearFolders)
{
    for (const char* f : {"2023", "2025", "Tabele", "20x4", "12345"})
        fs::create_directories(korzen / f);
    std::ofstream(korzen / "2024") << "";   // a file, not a year
    EXPECT_EQ(kalvero::DaneRoczne::dostepneLata(), (std::vector<int>{2023, 2025}));
    EXPECT_TRUE(kalvero::DaneRoczne::istniejaJakiekolwiekDane(2024, true));
    EXPECT_FALSE(kalvero::DaneRoczne::istniejaJakiekolwiekDane(2024, false));
    EXPECT_FALSE(kalvero::DaneRoczne::istniejaJakiekolwiekDane(2022, true));
    EXPECT_EQ(kalvero::DaneRoczne::pobierzOstatniRok(2024), 2023);
    EXPECT_EQ(kalvero::DaneRoczne::pobierzOstatniRok(2030), 2025);
    EXPECT_EQ(kalvero::DaneRoczne::pobierzOstatniRok(2000), 0);
}

TEST_F(LataTest, MaintenanceCreatesMissingTablesOfEveryYearAndReportsAFaultyOne)
{
    fs::create_directories(korzen / "2024");
    fs::create_directories(korzen / "2025");
    // A damaged table file of 2025.
    std::ofstream(korzen / "2025" / "LATATEST.dbf") << "to nie jest tabela";
    const rt::Value i = rt::createByClassName("Indeksowanie");
    auto* ind = dynamic_cast<kalvero::Indeksowanie*>(i.asObject().get());
    ASSERT_NE(ind, nullptr);
    EXPECT_TRUE(fs::exists(korzen / "2024" / "LATATEST.dbf"));
    EXPECT_TRUE(fs::exists(korzen / "Tabele" / "LATAWSP.dbf"));
    ASSERT_EQ(ind->bledy().size(), 1u);
    EXPECT_NE(ind->bledy()[0].find("LATATEST (2025)"), std::string::npos) << ind->bledy()[0];
    ASSERT_FALSE(komunikaty->texts().empty());
    EXPECT_NE(komunikaty->texts().back().find("LATATEST (2025)"), std::string::npos);

    // Only the years asked for.
    fs::create_directories(korzen / "2026");
    const std::vector<rt::Value> args{rt::Value(rt::Array{rt::Value(2026)})};
    rt::createByClassName("Indeksowanie", args);
    EXPECT_TRUE(fs::exists(korzen / "2026" / "LATATEST.dbf"));
}

TEST_F(LataTest, IndexCleanUpRemovesIndexFilesOnly)
{
    fs::create_directories(korzen / "2025");
    for (const char* f : {"2025/WPISY.NTX", "2025/wpisy.cdx", "Tabele/X.ntx", "2025/WPISY.dbf", "2025/WPISY.dbt"}) {
        fs::create_directories((korzen / f).parent_path());
        std::ofstream(korzen / f) << "x";
    }
    const rt::Value d = rt::createByClassName("Deindeksowanie");
    EXPECT_EQ(dynamic_cast<kalvero::Deindeksowanie*>(d.asObject().get())->usuniete(), 3);
    EXPECT_FALSE(fs::exists(korzen / "2025" / "WPISY.NTX"));
    EXPECT_FALSE(fs::exists(korzen / "2025" / "wpisy.cdx"));
    EXPECT_FALSE(fs::exists(korzen / "Tabele" / "X.ntx"));
    EXPECT_TRUE(fs::exists(korzen / "2025" / "WPISY.dbf"));
    EXPECT_TRUE(fs::exists(korzen / "2025" / "WPISY.dbt"));
}

// A window stand-in that counts its open child windows.
class OknoZOknami : public rt::Object {
public:
    explicit OknoZOknami(int n) : n_(n) {}
    std::string className() const override { return "Okno"; }
    rt::Value send(std::string_view m, std::span<const rt::Value> a) override
    {
        return m == "IloscOkien" ? rt::Value(n_) : rt::Object::send(m, a);
    }
    bool hasMember(std::string_view m) const override { return m == "IloscOkien"; }

private:
    int n_;
};

TEST_F(LataTest, BackupPacksTheDataRootOnlyWithNoWindowsOpen)
{
    auto& z = rt::Zmienne::instance();
    const fs::path program = korzen / "Program";
    z.set("KatalogProgramu", program.generic_string());
    z.set("KatalogKorzenia", rt::tekstKatalogu(korzen / "Dane"));
    fs::create_directories(korzen / "Dane" / "2025");
    std::ofstream(korzen / "Dane" / "2025" / "WPISY.dbf") << "dane roku";
    std::ofstream(korzen / "Dane" / "Kontrola.dbf") << "k";
    fs::create_directories(program / "Dane" / "Temp");
    std::ofstream(program / "Dane" / "Temp" / "stary.tmp") << "x";
    auto opcje = std::make_shared<optionkit::Opcje>();
    z.set("Opcje", rt::Value(std::static_pointer_cast<rt::Object>(opcje)));

    z.set("GOkno", rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<OknoZOknami>(2))));
    rt::createByClassName("BackUp");
    EXPECT_EQ(komunikaty->texts().back(), "Należy zamknąć wszystkie okna, aby wykonać kopię bezpieczeństwa.");
    EXPECT_FALSE(fs::exists(program / "Kopie"));

    z.set("GOkno", rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<OknoZOknami>(0))));
    const rt::Value b = rt::createByClassName("BackUp");
    const fs::path zip = dynamic_cast<kalvero::BackUp*>(b.asObject().get())->archiwum();
    ASSERT_TRUE(fs::exists(zip)) << komunikaty->texts().back();
    EXPECT_FALSE(fs::exists(program / "Dane" / "Temp" / "stary.tmp"));
    EXPECT_EQ(opcje->ArchiwumOstatnie(), rt::Date::today());
    if (!fs::exists("/usr/bin/unzip"))
        GTEST_SKIP() << "unzip is not installed: the archive is not checked by another reader";
    const fs::path lista = korzen / "lista.txt";
    ASSERT_EQ(std::system(("unzip -t '" + zip.string() + "' > '" + lista.string() + "' 2>&1").c_str()), 0);
    std::ifstream in(lista);
    const std::string wynik{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(wynik.find("2025/WPISY.dbf"), std::string::npos) << wynik;
    EXPECT_NE(wynik.find("Kontrola.dbf"), std::string::npos) << wynik;
    EXPECT_NE(wynik.find("No errors detected"), std::string::npos) << wynik;
}

namespace {

// Stands for the company editor: records how it was asked to open.
class EdytorFirmyZapis : public rt::Object {
public:
    std::string className() const override { return "EdycjaFirmy"; }
    rt::Value send(std::string_view m, std::span<const rt::Value> a) override
    {
        if (m != "new")
            return rt::Object::send(m, a);
        otwarcia.push_back(a.size() > 2 ? a[2] : rt::Value());
        tytuly.push_back(a.empty() ? rt::Value() : a[0]);
        return rt::Value("okno edytora");
    }
    static inline std::vector<rt::Value> otwarcia;
    static inline std::vector<rt::Value> tytuly;
};

} // namespace

TEST_F(LataTest, ANewYearWithoutItsCompanyRowOpensTheCompanyEditorAsItsWindow)
{
    auto& reg = rt::NameRegistry::instance();
    const std::shared_ptr<rt::Object> prawdziwy = reg.classObject("EdycjaFirmy");
    reg.unregister("EdycjaFirmy");
    auto zapis = std::make_shared<EdytorFirmyZapis>();
    reg.registerClassObject("EdycjaFirmy", [zapis] { return std::static_pointer_cast<rt::Object>(zapis); });
    EdytorFirmyZapis::otwarcia.clear();
    EdytorFirmyZapis::tytuly.clear();

    auto utworz = [](int r) {
        const rt::Value nowy = rt::createByClassName("NowyRok");
        const rt::Value rok = r;
        nowy.asObject()->send("_rok", std::span<const rt::Value>(&rok, 1));
        EXPECT_TRUE(nowy.asObject()->send("utworz", {}).asLogical());
        return nowy.asObject()->send("oOkno", {});
    };
    // The first year of a company: a new company (record 0).
    EXPECT_EQ(utworz(2025), rt::Value("okno edytora"));
    // A further year: the company of a new year (record -2).
    EXPECT_EQ(utworz(2026), rt::Value("okno edytora"));
    ASSERT_EQ(EdytorFirmyZapis::otwarcia.size(), 2u);
    EXPECT_EQ(EdytorFirmyZapis::otwarcia[0], rt::Value(0));
    EXPECT_EQ(EdytorFirmyZapis::otwarcia[1], rt::Value(-2));
    EXPECT_EQ(EdytorFirmyZapis::tytuly, (std::vector<rt::Value>{"Tworzenie nowej firmy", "Poprawianie danych firmy"}));

    reg.unregister("EdycjaFirmy");
    if (prawdziwy)
        reg.registerClassObject("EdycjaFirmy", [prawdziwy] { return prawdziwy; });
}

TEST_F(LataTest, MaintenanceFinishesAPostingCutOffHalfWay)
{
    // The program was killed after the document reached the journal and before it left
    // the entries: the start-up maintenance keeps the journal's copy only.
    fs::create_directories(korzen / "2025");
    tbl::OpenOptions rok;
    rok.folder = korzen / "2025";
    for (const char* tabela : {"WPISY", "DZIENNIK"}) {
        const int n = tbl::OTWORZZBIOR(tabela, rok);
        tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
        ASSERT_TRUE(w.append());
        w.put("UID", std::string("7d0f5e0c-0000-4000-8000-000000000001"));
        w.put("NUMER_DOK", std::string("FV 1/2025"));
        w.put("NAZWA_SKR", std::string("HURTPOL"));
        w.flush();
        w.recUnlock();
        tbl::ZAMKNIJZBIOR(n);
    }
    rt::createByClassName("Indeksowanie");
    const auto zywe = [&rok](const char* tabela) {
        const int n = tbl::OTWORZZBIOR(tabela, rok);
        tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
        int ile = 0;
        for (w.goTop(); !w.eof(); w.skip())
            if (!w.deleted())
                ++ile;
        tbl::ZAMKNIJZBIOR(n);
        return ile;
    };
    EXPECT_EQ(zywe("DZIENNIK"), 1);
    EXPECT_EQ(zywe("WPISY"), 0);
}
