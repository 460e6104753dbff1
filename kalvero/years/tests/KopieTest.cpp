// Backups and their restore: a backup made by BackUp comes back through BackDown with the
// data readable, a damaged or hostile archive changes nothing, a cancel runs `bAnuluj`, and
// the automatic archive or the backup reminder at exit follow the options.
#include "corekit/Zip.h"
#include "kalvero/years/BackDown.h"
#include "kalvero/years/BackUp.h"
#include "kalvero/years/Deindeksowanie.h"
#include "optionkit/Opcje.h"
#include "runtime/Date.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const tbl::Declare kopiaTestowa{tbl::TableDef{"KOPIATEST", "KOPIATEST.dbf", tbl::Folder::Year,
                                              {{"KOD", tbl::FieldType::Character, 10, 0}}, {}, {}}};

std::string czytaj(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void zapisz(const fs::path& p, const std::string& tresc)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << tresc;
}

// Every file of a tree with its contents, to show that nothing changed.
std::map<std::string, std::string> migawka(const fs::path& folder)
{
    std::map<std::string, std::string> m;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        m[e.path().lexically_relative(folder).generic_string()] = e.is_regular_file() ? czytaj(e.path()) : "<katalog>";
    return m;
}

// A ZIP written without BackUp: any names, stored or deflated, optionally a wrong CRC.
struct Wpis {
    std::string nazwa;
    std::string dane;
    bool deflacja = false;
    bool zlaSuma = false;
    long long rozmiar = -1;   // the size declared unpacked; -1: the true one
};
std::string zip(const std::vector<Wpis>& wpisy)
{
    const auto u16 = [](std::string& s, unsigned v) {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>((v >> 8) & 0xFF);
    };
    const auto u32 = [&](std::string& s, unsigned long v) {
        u16(s, static_cast<unsigned>(v & 0xFFFF));
        u16(s, static_cast<unsigned>(v >> 16));
    };
    std::string plik, katalog;
    for (const Wpis& w : wpisy) {
        std::string dane = w.dane;
        if (w.deflacja) {
            z_stream s{};
            deflateInit2(&s, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
            std::string wynik(deflateBound(&s, static_cast<uLong>(w.dane.size())), '\0');
            s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(w.dane.data()));
            s.avail_in = static_cast<uInt>(w.dane.size());
            s.next_out = reinterpret_cast<Bytef*>(wynik.data());
            s.avail_out = static_cast<uInt>(wynik.size());
            deflate(&s, Z_FINISH);
            wynik.resize(s.total_out);
            deflateEnd(&s);
            dane = wynik;
        }
        unsigned long crc = crc32(0L, reinterpret_cast<const Bytef*>(w.dane.data()), static_cast<uInt>(w.dane.size()));
        if (w.zlaSuma)
            crc ^= 1;
        const unsigned metoda = w.deflacja ? 8 : 0;
        const unsigned long przesuniecie = plik.size();
        u32(plik, 0x04034b50);
        u16(plik, 20);
        u16(plik, 0);
        u16(plik, metoda);
        u32(plik, 0);
        u32(plik, crc);
        const unsigned long rozmiar = w.rozmiar >= 0 ? static_cast<unsigned long>(w.rozmiar) : w.dane.size();
        u32(plik, dane.size());
        u32(plik, rozmiar);
        u16(plik, static_cast<unsigned>(w.nazwa.size()));
        u16(plik, 0);
        plik += w.nazwa + dane;
        u32(katalog, 0x02014b50);
        u16(katalog, 20);
        u16(katalog, 20);
        u16(katalog, 0);
        u16(katalog, metoda);
        u32(katalog, 0);
        u32(katalog, crc);
        u32(katalog, dane.size());
        u32(katalog, rozmiar);
        u16(katalog, static_cast<unsigned>(w.nazwa.size()));
        for (int i = 0; i < 4; ++i)
            u16(katalog, 0);
        u32(katalog, 0);
        u32(katalog, przesuniecie);
        katalog += w.nazwa;
    }
    std::string koniec;
    u32(koniec, 0x06054b50);
    u16(koniec, 0);
    u16(koniec, 0);
    u16(koniec, static_cast<unsigned>(wpisy.size()));
    u16(koniec, static_cast<unsigned>(wpisy.size()));
    u32(koniec, katalog.size());
    u32(koniec, plik.size());
    u16(koniec, 0);
    return plik + katalog + koniec;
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

class KopieTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        baza = fs::temp_directory_path() / ("kalvero-kopie-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(baza);
        dane = baza / "Dane";
        program = baza / "Program";
        fs::create_directories(dane / "2025");
        fs::create_directories(program);
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        auto& z = rt::Zmienne::instance();
        z.set("GOkno", rt::Value());
        z.set("KatalogProgramu", program.generic_string());
        z.set("KatalogKorzenia", rt::tekstKatalogu(dane));
        z.set("KatalogDanych", rt::tekstKatalogu(dane / "2025"));
        z.set("RokKsiegowy", 2025);
        opcje = std::make_shared<optionkit::Opcje>();
        z.set("Opcje", rt::Value(std::static_pointer_cast<rt::Object>(opcje)));
    }
    void TearDown() override
    {
        rt::setMessageFace(nullptr);
        rt::Zmienne::instance().set("Opcje", rt::Value());
        fs::remove_all(baza);
    }
    void wiersze(const fs::path& folder, const std::vector<std::string>& kody)
    {
        auto t = tbl::openTable(*tbl::Dictionary::instance().find("KOPIATEST"), false, folder);
        for (const auto& k : kody) {
            ASSERT_TRUE(t->append());
            t->put("KOD", rt::Value(k));
        }
        t->flush();
    }
    std::vector<std::string> wiersze(const fs::path& folder)
    {
        std::vector<std::string> w;
        auto t = tbl::openDbf(folder / "KOPIATEST.dbf");
        for (t->goTop(); !t->eof(); t->skip())
            w.push_back(t->getC("KOD"));
        return w;
    }
    // The bytes of a year's table holding one row, as the program writes it.
    std::string tabela()
    {
        const fs::path folder = baza / "tabela";
        fs::create_directories(folder);
        wiersze(folder, {"T"});
        tbl::WorkAreas::instance().closeAll();
        const std::string t = czytaj(folder / "KOPIATEST.dbf");
        fs::remove_all(folder);
        return t;
    }
    fs::path kopia()
    {
        const rt::Value b = rt::createByClassName("BackUp");
        return dynamic_cast<kalvero::BackUp*>(b.asObject().get())->archiwum();
    }
    // Runs the restore dialog on a file; true when `bAnuluj` ran.
    bool przywroc(const fs::path& plik, bool pytaj = false)
    {
        kalvero::BackDown b;
        b.cPlik = plik;
        b.lPytajCzyPrzedPrzywroceniemUtworzycKopie = pytaj;
        bool anulowano = false;
        b.bAnuluj = rt::Value(rt::Block([&](std::span<const rt::Value>) {
            anulowano = true;
            return rt::Value();
        }));
        b.petlaZdarzen();
        EXPECT_NE(b.przywrocono(), anulowano);
        return anulowano;
    }
    // Entries beside the data root: no leftover of an unpacking or a swap.
    std::vector<std::string> obokKorzenia()
    {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(baza))
            n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }
    fs::path baza, dane, program;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    std::shared_ptr<optionkit::Opcje> opcje;
};

} // namespace

TEST_F(KopieTest, ABackupComesBackWithItsDataAndTheRunningLockFileStays)
{
    wiersze(dane / "2025", {"A", "B"});
    zapisz(dane / "Tabele" / "WSPOLNA.txt", "wspólne");
    zapisz(dane / "Kontrola.dbf", "z kopii");
    const fs::path plik = kopia();
    ASSERT_TRUE(fs::exists(plik)) << komunikaty->texts().back();

    // Work after the backup: a year lost, a year added, the current year moved to it.
    fs::remove_all(dane / "2025");
    zapisz(dane / "2026" / "obcy.txt", "po kopii");
    zapisz(dane / "Kontrola.dbf", "biezacy");
    auto& z = rt::Zmienne::instance();
    z.set("RokKsiegowy", 2026);
    z.set("KatalogDanych", rt::tekstKatalogu(dane / "2026"));
    const auto przed = obokKorzenia();
    komunikaty->clear();

    EXPECT_FALSE(przywroc(plik)) << ::testing::PrintToString(komunikaty->texts());
    EXPECT_EQ(wiersze(dane / "2025"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(czytaj(dane / "Tabele" / "WSPOLNA.txt"), "wspólne");
    EXPECT_FALSE(fs::exists(dane / "2026")) << "the data root holds exactly the backup";
    EXPECT_EQ(czytaj(dane / "Kontrola.dbf"), "biezacy") << "the running program's lock file is not replaced";
    // The year of the removed folder is left for the newest year that came back.
    EXPECT_EQ(z.integer("RokKsiegowy"), 2025);
    EXPECT_EQ(z.text("KatalogDanych"), rt::tekstKatalogu(dane / "2025"));
    EXPECT_EQ(obokKorzenia(), przed);
    ASSERT_FALSE(komunikaty->recorded().empty());
    EXPECT_EQ(komunikaty->recorded().back().kind, rt::MessageKind::Powiadomienie);
}

TEST_F(KopieTest, DeflatedEntriesOfAnotherWriterAreRestoredAndTheCurrentYearStays)
{
    fs::create_directories(dane / "2024");
    const std::string tekst(5000, 'x');
    const fs::path plik = baza / "obca.zip";
    zapisz(plik, zip({{"2025/", ""}, {"2025/DANE.txt", tekst, true}, {"2024\\STARY.txt", "stary"},
                      {"2025/KOPIATEST.dbf", tabela(), true}}));
    EXPECT_FALSE(przywroc(plik));
    EXPECT_EQ(czytaj(dane / "2025" / "DANE.txt"), tekst);
    EXPECT_EQ(czytaj(dane / "2024" / "STARY.txt"), "stary");
    EXPECT_EQ(rt::Zmienne::instance().integer("RokKsiegowy"), 2025);
}

TEST_F(KopieTest, ADamagedOrHostileArchiveChangesNothingAndSaysSo)
{
    wiersze(dane / "2025", {"A"});
    zapisz(dane / "Kontrola.dbf", "k");
    const std::string t = tabela();
    const std::string dobry = zip({{"2025/X.txt", "x"}, {"2025/KOPIATEST.dbf", t}});
    struct Przypadek {
        std::string opis;
        std::string tresc;
        std::string powod;
    };
    for (const Przypadek& p : std::vector<Przypadek>{
             {"parent", zip({{"2025/A.txt", "a"}, {"../x", "zly"}}), "niedozwoloną ścieżkę \"../x\""},
             {"nested parent", zip({{"2025/../../x", "zly"}}), "niedozwoloną ścieżkę"},
             {"backslash parent", zip({{"..\\x", "zly"}}), "niedozwoloną ścieżkę"},
             {"absolute", zip({{"/tmp/kalvero-kopie-x", "zly"}}), "niedozwoloną ścieżkę"},
             {"drive", zip({{"C:/x", "zly"}}), "niedozwoloną ścieżkę"},
             {"crc", zip({{"2025/A.txt", "a"}, {"2025/B.txt", "b", false, true}, {"2025/T.dbf", t}}), "suma kontrolna"},
             {"deflate crc", zip({{"2025/A.txt", std::string(300, 'a'), true, true}, {"2025/T.dbf", t}}),
              "suma kontrolna"},
             {"truncated", dobry.substr(0, dobry.size() / 2), "uszkodzone"},
             {"not a zip", "to nie jest archiwum, tylko tekst dłuższy niż koniec katalogu", "uszkodzone"},
             {"empty", zip({}), "nie jest kopią bezpieczeństwa programu"},
             // Not this program's backup: the data stays whatever the archive holds.
             {"readme only", zip({{"readme.txt", "Przeczytaj mnie"}}), "nie jest kopią bezpieczeństwa programu"},
             {"tables outside a year", zip({{"Tabele/T.dbf", t}, {"2025/opis.txt", "x"}}), "nie jest kopią"},
             {"unreadable table", zip({{"2025/KOPIATEST.dbf", "to nie jest tabela"}}), "nieczytelna"},
             // Sizes: refused from the declared size before anything is unpacked, and an entry
             // that inflates past what it declares is cut off as damaged.
             {"4 GiB declared", zip({{"2025/A.dbf", "x", true, false, 0xFFFFFFFFLL}}), "więcej niż może zajmować"},
             {"2 MB to 2 GB", zip({{"2025/T.dbf", t}, {"2025/DUZY.dbf", std::string(2 << 20, 'd'), false, false, 2LL << 30}}),
              "więcej niż może zajmować"},
             {"more than declared", zip({{"2025/T.dbf", t}, {"2025/A.txt", std::string(1 << 20, 'a'), true, false, 1000}}),
              "uszkodzone"},
             {"duplicate", zip({{"2025/A.txt", "a"}, {"2025/A.txt", "b"}}), "powtórzoną"},
         }) {
        SCOPED_TRACE(p.opis);
        const fs::path plik = program / "zly.zip";
        zapisz(plik, p.tresc);
        const auto przed = migawka(dane);
        const auto obok = obokKorzenia();
        komunikaty->clear();
        EXPECT_TRUE(przywroc(plik, true)) << "no restore: the dialog ends as a cancel";
        EXPECT_EQ(migawka(dane), przed);
        EXPECT_EQ(obokKorzenia(), obok) << "no file written beside the data root";
        EXPECT_FALSE(fs::exists("/tmp/kalvero-kopie-x"));
        ASSERT_EQ(komunikaty->recorded().size(), 1u) << "refused before the backup question";
        EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::Niepowodzenie);
        EXPECT_NE(komunikaty->texts()[0].find(p.powod), std::string::npos) << komunikaty->texts()[0];
        EXPECT_NE(komunikaty->texts()[0].find("Dane nie zostały zmienione."), std::string::npos);
        EXPECT_NE(komunikaty->texts()[0].find(plik.generic_string()), std::string::npos) << "the archive is named";
    }
}

TEST_F(KopieTest, NoFileChosenOrWindowsOpenEndAsACancel)
{
    zapisz(dane / "2025" / "A.txt", "a");
    const auto przed = migawka(dane);
    // Driven by name, as the start-up does it.
    const rt::Value d = rt::createByClassName("BackDown");
    int anulowania = 0;
    const rt::Value blok = rt::Value(rt::Block([&](std::span<const rt::Value>) {
        ++anulowania;
        return rt::Value();
    }));
    d.asObject()->send("_bAnuluj", std::span<const rt::Value>(&blok, 1));
    EXPECT_TRUE(d.asObject()->send("lPytajCzyPrzedPrzywroceniemUtworzycKopie", {}).asLogical());
    d.asObject()->send("petlaZdarzen", {});   // nobody to choose a file here
    EXPECT_EQ(anulowania, 1);
    EXPECT_TRUE(komunikaty->recorded().empty());

    rt::Zmienne::instance().set("GOkno",
                                rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<OknoZOknami>(1))));
    const rt::Value plik = (baza / "niewazny.zip").string();
    d.asObject()->send("_cPlik", std::span<const rt::Value>(&plik, 1));
    d.asObject()->send("petlaZdarzen", {});
    EXPECT_EQ(anulowania, 2);
    EXPECT_EQ(komunikaty->texts().back(), "Należy zamknąć wszystkie okna, aby wykonać przywracanie kopii bezpieczeństwa.");
    EXPECT_EQ(migawka(dane), przed);
}

TEST_F(KopieTest, TheOfferedBackupBeforeARestoreArchivesTheCurrentData)
{
    wiersze(dane / "2025", {"A"});
    zapisz(dane / "2025" / "A.txt", "w kopii");
    const fs::path plik = kopia();
    zapisz(dane / "2025" / "B.txt", "tylko bieżące");
    opcje->set("ArchiwumNaKoncu", true);
    komunikaty->clear();
    komunikaty->answer(true);
    EXPECT_FALSE(przywroc(plik, true));
    EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::Pytanie);
    EXPECT_EQ(komunikaty->texts()[0].rfind("Przed przywróceniem kopii bezpieczeństwa zalecane jest", 0), 0u);
    EXPECT_FALSE(fs::exists(dane / "2025" / "B.txt"));
    // The data replaced by the restore lies in the automatic archive.
    std::vector<fs::path> archiwa;
    for (const auto& e : fs::directory_iterator(kalvero::Deindeksowanie::katalogArchiwowDziennych()))
        archiwa.push_back(e.path());
    ASSERT_EQ(archiwa.size(), 1u);
    corekit::zip::rozpakuj(archiwa[0], baza / "sprawdzenie");
    EXPECT_EQ(czytaj(baza / "sprawdzenie" / "2025" / "B.txt"), "tylko bieżące");
}

TEST_F(KopieTest, AtExitTheAutomaticArchiveIsMadeAndOldDailyArchivesGo)
{
    opcje->set("ArchiwumNaKoncu", true);
    opcje->set("ArchiwumAutomatyczne", true);
    opcje->set("ArchiwumDzienne", 7);
    zapisz(dane / "2025" / "WPISY.dbf", "wpisy");
    zapisz(dane / "2025" / "WPISY.ntx", "indeks");
    const fs::path dzienne = kalvero::Deindeksowanie::katalogArchiwowDziennych();
    const rt::Date dzis = rt::Date::today();
    const std::string stary = dzis.addDays(-8).toIso() + "_10-00-00.zip";
    const std::string staryInny = dzis.addDays(-30).toIso() + "_10-00-00.7z";
    const std::string swiezy = dzis.addDays(-7).toIso() + "_10-00-00.zip";
    const std::string dzisiejszy = dzis.toIso() + "_00-00-01.zip";
    for (const std::string& n : {stary, staryInny, swiezy, dzisiejszy, std::string("notatki.zip"),
                                 std::string("2025-13-01_x.zip")})
        zapisz(dzienne / n, "stare archiwum");

    const rt::Value d = rt::createByClassName("Deindeksowanie");
    const auto* deind = dynamic_cast<kalvero::Deindeksowanie*>(d.asObject().get());
    EXPECT_EQ(deind->usuniete(), 1);
    ASSERT_FALSE(deind->archiwum().empty()) << (komunikaty->texts().empty() ? "" : komunikaty->texts().back());
    EXPECT_EQ(deind->archiwum().parent_path(), dzienne);
    EXPECT_EQ(deind->archiwum().filename().string().rfind(dzis.toIso() + "_", 0), 0u);
    corekit::zip::rozpakuj(deind->archiwum(), baza / "sprawdzenie");
    EXPECT_EQ(czytaj(baza / "sprawdzenie" / "2025" / "WPISY.dbf"), "wpisy");
    EXPECT_FALSE(fs::exists(baza / "sprawdzenie" / "2025" / "WPISY.ntx"));
    EXPECT_FALSE(fs::exists(dzienne / stary));
    EXPECT_FALSE(fs::exists(dzienne / staryInny));
    for (const std::string& n : {swiezy, dzisiejszy, std::string("notatki.zip"), std::string("2025-13-01_x.zip")})
        EXPECT_TRUE(fs::exists(dzienne / n)) << n;
    for (const auto& e : fs::directory_iterator(dzienne))
        EXPECT_NE(e.path().extension(), ".tmp");
    EXPECT_TRUE(komunikaty->recorded().empty());
}

TEST_F(KopieTest, AtExitTheOptionsChooseArchiveReminderOrNothing)
{
    zapisz(dane / "2025" / "WPISY.dbf", "wpisy");
    struct Przypadek {
        std::string opis;
        rt::Value naKoncu, automatyczne, dni, ostatnie;
        bool wymus;
        std::optional<bool> odpowiedz;   // the reminder's answer when it is asked
        std::string pytanie;             // its beginning
        bool archiwum;
    };
    for (const Przypadek& p : std::vector<Przypadek>{
             {"off", false, true, 7, rt::Value(), true, std::nullopt, "", false},
             {"not set", rt::Value(), rt::Value(), rt::Value(), rt::Value(), false, std::nullopt, "", false},
             {"reminder, never", true, false, 7, rt::Value(), false, false,
              "Nie można ustalić kiedy było wykonywane ostatnie archiwum.\r\n\r\nCzy chcesz teraz wykonać kopię", false},
             {"reminder, dated", true, false, 7, rt::Date(2025, 3, 5), false, false,
              "Ostatnie archiwum było wykonane w dniu 05.03.2025.", false},
             {"forced", true, false, 7, rt::Value(), true, std::nullopt, "", true},
             {"no daily archives", true, true, 0, rt::Value(), false, std::nullopt, "", false},
         }) {
        SCOPED_TRACE(p.opis);
        opcje->set("ArchiwumNaKoncu", p.naKoncu);
        opcje->set("ArchiwumAutomatyczne", p.automatyczne);
        opcje->set("ArchiwumDzienne", p.dni);
        opcje->set("ArchiwumOstatnie", p.ostatnie);
        fs::remove_all(program / "Archiwum");
        komunikaty->clear();
        if (p.odpowiedz)
            komunikaty->answer(*p.odpowiedz);
        kalvero::Deindeksowanie d(p.wymus);
        EXPECT_EQ(!d.archiwum().empty(), p.archiwum);
        EXPECT_EQ(fs::exists(kalvero::Deindeksowanie::katalogArchiwowDziennych()) &&
                      !fs::is_empty(kalvero::Deindeksowanie::katalogArchiwowDziennych()),
                  p.archiwum);
        if (p.pytanie.empty()) {
            EXPECT_TRUE(komunikaty->recorded().empty());
        } else {
            ASSERT_EQ(komunikaty->recorded().size(), 1u);
            EXPECT_EQ(komunikaty->texts()[0].rfind(p.pytanie, 0), 0u) << komunikaty->texts()[0];
        }
        EXPECT_FALSE(fs::exists(program / "Kopie")) << "no backup after a no";
    }
}

TEST_F(KopieTest, AFailedAutomaticArchiveSaysSoAndDeletesNothing)
{
    opcje->set("ArchiwumNaKoncu", true);
    opcje->set("ArchiwumAutomatyczne", true);
    zapisz(dane / "2025" / "WPISY.dbf", "wpisy");
    const fs::path dzienne = kalvero::Deindeksowanie::katalogArchiwowDziennych();
    const std::string stary = rt::Date::today().addDays(-30).toIso() + "_10-00-00.zip";
    zapisz(dzienne / stary, "stare");
    // A folder where the new archive's temporary file would go: the packing cannot write it.
    const auto teraz = std::time(nullptr);
    for (int s = 0; s < 5; ++s) {
        std::tm tm{};
        const std::time_t t = teraz + s;
        localtime_r(&t, &tm);
        char nazwa[32];
        std::strftime(nazwa, sizeof nazwa, "%Y-%m-%d_%H-%M-%S", &tm);
        fs::create_directories(dzienne / (std::string(nazwa) + ".zip.tmp"));
    }
    kalvero::Deindeksowanie d;
    EXPECT_TRUE(d.archiwum().empty());
    ASSERT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_EQ(komunikaty->texts()[0],
              "Wystąpił problem w trakcie tworzenia automatycznej kopii bezpieczeństwa. Kopia nie została utworzona.");
    EXPECT_TRUE(fs::exists(dzienne / stary)) << "old archives stay when no new one was made";
}

TEST_F(KopieTest, AnArchiveOfTheCommonZipToolIsRestored)
{
    if (!fs::exists("/usr/bin/zip"))
        GTEST_SKIP() << "zip is not installed: no archive of another writer to read";
    const fs::path zrodlo = baza / "Zrodlo";
    zapisz(zrodlo / "2025" / "DUZY.txt", std::string(20000, 'z') + "koniec");
    zapisz(zrodlo / "Tabele" / "MALY.txt", "m");
    wiersze(zrodlo / "2025", {"A"});
    const fs::path plik = baza / "narzedzie.zip";
    // The entry "-" read from a pipe carries its sizes in a data descriptor after the data.
    ASSERT_EQ(std::system(("cd '" + zrodlo.string() + "' && zip -qr '" + plik.string() + "' . && printf strumien | zip -q '" +
                           plik.string() + "' - 2>&1")
                              .c_str()),
              0);
    EXPECT_FALSE(przywroc(plik));
    EXPECT_EQ(czytaj(dane / "-"), "strumien");
    EXPECT_EQ(czytaj(dane / "2025" / "DUZY.txt"), std::string(20000, 'z') + "koniec");
    EXPECT_EQ(czytaj(dane / "Tabele" / "MALY.txt"), "m");
}
