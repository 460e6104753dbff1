// A process killed in the middle of a bulk posting (WPISY -> DZIENNIK) or of a restore of a
// backup, at chosen stop points of the writing code; then the maintenance run of the real
// program (-x). It ends as promised; every document is in exactly one of WPISY and DZIENNIK,
// whole; a killed restore leaves the old data whole or the restored data whole, never a mix
// or nothing. Read back by the table layer and by the independent reader.
#include "support/UruchomienieProgramu.h"

#include "companykit/tests/support/FirmaProgramu.h"
#include "corekit/Zip.h"
#include "kalvero/years/BackDown.h"
#include "ksiegi/journal/KsiegowanieWpisow.h"
#include "runtime/CodePage.h"
#include "runtime/Date.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Memo.h"
#include "tables/Tables.h"
#include "tables/tests/support/Uszkodzenia.h"

#include <gtest/gtest.h>

#include <map>

namespace fs = std::filesystem;

namespace {

using kalvero_testy::czytaj;
using kalvero_testy::Wynik;

using kalvero_testy::deklaracja;
using kalvero_testy::rokBiezacy;

std::string notatka(const std::string& numer)
{
    return "Notatka do " + numer + ": zażółć gęślą jaźń" + (numer.back() % 2 ? std::string(700, 'n') : "");
}

void zapiszTekst(const fs::path& p, const std::string& t)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << t;
}

class PrzerwaneZapisyTest : public kalvero_testy::UruchomieniaProgramu {
protected:
    void SetUp() override
    {
        UruchomieniaProgramu::SetUp();
        rokDanych = rokBiezacy();
        rok = korzen / std::to_string(rokDanych);
        fs::create_directories(rok);
        const Wynik w = uruchom({"-x"});
        ASSERT_EQ(w.kod, 0) << w.komunikaty << w.bledy;
        // The process-wide objects as the program sets them for this data root and year.
        auto& z = rt::Zmienne::instance();
        z.set("KatalogProgramu", rt::tekstKatalogu(katalogProgramu));
        z.set("KatalogKorzenia", rt::tekstKatalogu(korzen));
        z.set("KatalogDanych", rt::tekstKatalogu(rok));
        z.set("RokKsiegowy", rokDanych);
        z.set("MiesiacKsiegowy", 3);
        z.set("GOkno", rt::Value());
        tbl::Dictionary::instance().setDataRoot(korzen);
        tbl::Dictionary::instance().setYear(rokDanych);
        firmaprogramu::wybierz();
        tbl::WorkAreas::instance().closeAll();
    }
    void TearDown() override
    {
        tbl::WorkAreas::instance().closeAll();
        tbl::Dictionary::instance().setDataRoot(".");
        rt::Zmienne::instance().clear();
        rt::setMessageFace(nullptr);
        UruchomieniaProgramu::TearDown();
    }

    fs::path plik(const char* tabela) const { return rok / deklaracja(tabela).fileName; }

    void dopisz(const char* tabela, const std::vector<std::string>& numery)
    {
        auto a = tbl::openTable(deklaracja(tabela), false, rok);
        int dzien = 1;
        for (const std::string& n : numery) {
            ASSERT_TRUE(a->append());
            a->put("UID", rt::Value("uid-" + n));
            a->put("NUMER_DOK", rt::Value(n));
            a->put("NOTATKI", rt::Value(notatka(n)));
            a->put("ROK", rokDanych);
            a->put("MIES_KS", 3);
            a->put("DZIEN", dzien);
            a->put("DATA", rt::Date(rokDanych, 3, dzien++));
            a->flush();
            a->recUnlock();
        }
    }

    // The live rows of a table, by the table layer and by dbfread: NUMER_DOK -> NOTATKI.
    // Both readings must agree; a disagreement or a read error lands in `bledy`.
    std::map<std::string, std::string> wiersze(const char* tabela, std::string& bledy, std::vector<std::string>* kolejnosc = nullptr)
    {
        std::map<std::string, std::string> warstwa;
        std::vector<std::string> numery;
        try {
            auto a = tbl::openTable(deklaracja(tabela), false, rok);
            for (a->goTop(); !a->eof(); a->skip()) {
                const std::string n = rt::przytnij(a->getC("NUMER_DOK"));
                numery.push_back(n);
                if (!warstwa.emplace(n, a->getC("NOTATKI")).second)
                    bledy += std::string(tabela) + ": " + n + " twice\n";
            }
        } catch (const std::exception& e) {
            bledy += std::string(tabela) + ", table layer: " + e.what() + "\n";
        }
        std::string bledyCzytnika;
        const auto n2 = tbltest::odczytDbfread(plik(tabela), "NUMER_DOK", &bledyCzytnika);
        const auto t2 = tbltest::odczytDbfread(plik(tabela), "NOTATKI");
        if (n2 != numery || t2.size() != n2.size()) {
            bledy += std::string(tabela) + ": dbfread reads " + ::testing::PrintToString(n2) + " " + bledyCzytnika + "\n";
        } else {
            for (std::size_t i = 0; i < n2.size(); ++i)
                if (warstwa[n2[i]] != t2[i])
                    bledy += std::string(tabela) + ": dbfread note of " + n2[i] + " differs\n";
        }
        if (kolejnosc)
            *kolejnosc = numery;
        return warstwa;
    }

    // Entries beside the data root (leftovers of unpacking or of a swap).
    std::vector<std::string> obokKorzenia() const
    {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(katalogProgramu))
            if (e.path().filename().string().rfind(".Dane", 0) == 0)
                n.push_back(e.path().filename().string());
        return n;
    }

    int rokDanych = 0;
    fs::path rok;
};

} // namespace

// A bulk posting killed after a journal record was written and before its count, after the
// count, while a note was half written, between a document's copy and the delete of its
// entered row, and after a whole move: the maintenance run leaves every document in
// exactly one of the two tables, with its note whole.
TEST_F(PrzerwaneZapisyTest, KilledPostingLeavesEveryDocumentInExactlyOneTable)
{
    std::vector<std::string> dokumenty;
    for (int i = 1; i <= 8; ++i)
        dokumenty.push_back("FZ " + std::to_string(i));
    dopisz("WPISY", dokumenty);
    tbl::WorkAreas::instance().closeAll();
    const fs::path wzor = baza / "wzor";
    fs::copy(rok, wzor, fs::copy_options::recursive);

    struct Przypadek {
        const char* punkt;
        int ktory;
        bool podwojny;   // the kill leaves a document in both tables (the run must settle it)
    };
    const Przypadek przypadki[] = {
        {"dopisanie.rekord", 1, false},      {"dopisanie.licznik", 3, false},
        {"notatka.licznik", 2, false},       {"ksiegowanie.skopiowany", 1, true},
        {"ksiegowanie.skopiowany", 5, true}, {"ksiegowanie.przeniesiony", 8, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.punkt) + " #" + std::to_string(p.ktory));
        tbl::WorkAreas::instance().closeAll();
        fs::remove_all(rok);
        fs::copy(wzor, rok, fs::copy_options::recursive);
        {
            tbltest::ZatrzymanyProces ksiegowanie(
                p.punkt,
                [](tbltest::Child&) {
                    auto komunikaty = std::make_shared<rt::ScriptedMessages>();
                    komunikaty->answer(true);
                    rt::setMessageFace(komunikaty);
                    tbl::OpenOptions o;
                    o.alias = "LISTA_WPISOW";
                    const int lista = tbl::OTWORZZBIOR("WPISY", o);
                    ksiegi::KsiegowanieWpisow(lista).ksiegujDokumenty(
                        ksiegi::KsiegowanieWpisow::Kryterium::wszystkie());
                },
                p.ktory);
            ASSERT_TRUE(ksiegowanie.zabijWPunkcie()) << "the posting never reached the point";
        }
        std::string bledy;
        if (p.podwojny) {
            const auto wpisy = wiersze("WPISY", bledy), dziennik = wiersze("DZIENNIK", bledy);
            int wObu = 0;
            for (const auto& [n, t] : dziennik)
                wObu += static_cast<int>(wpisy.count(n));
            EXPECT_EQ(wObu, 1) << "the kill left one document in both tables";
            bledy.clear();
        }

        const Wynik w = uruchom({"-x"}, true, {}, {}, true, 30000);
        EXPECT_EQ(w.kod, 0) << w.komunikaty << w.bledy;
        EXPECT_LT(w.sekundy, 20.0);
        std::vector<std::string> kolejnoscDziennika;
        const auto wpisy = wiersze("WPISY", bledy);
        const auto dziennik = wiersze("DZIENNIK", bledy, &kolejnoscDziennika);
        EXPECT_EQ(bledy, "");
        for (const std::string& d : dokumenty) {
            const int ile = static_cast<int>(wpisy.count(d) + dziennik.count(d));
            EXPECT_EQ(ile, 1) << d << " in WPISY " << wpisy.count(d) << ", in DZIENNIK " << dziennik.count(d);
            const auto& gdzie = wpisy.count(d) ? wpisy : dziennik;
            if (gdzie.count(d)) {
                EXPECT_EQ(gdzie.at(d), notatka(d)) << d;
            }
        }
        EXPECT_EQ(wpisy.size() + dziennik.size(), dokumenty.size());
        // The journal got the documents in booking order, the first ones first.
        for (std::size_t i = 0; i < kolejnoscDziennika.size(); ++i)
            EXPECT_EQ(kolejnoscDziennika[i], dokumenty[i]);
        if (std::string(p.punkt) == "ksiegowanie.przeniesiony") {
            EXPECT_EQ(dziennik.size(), dokumenty.size());
        }
    }
}

// A restore killed while the archive is unpacked beside the data root, while the old
// entries move aside, once they are all aside, while the restored ones move in, and before
// the side folders are gone: after the maintenance run the data root holds the old data
// whole or the backup whole, with nothing left beside it.
TEST_F(PrzerwaneZapisyTest, KilledRestoreLeavesTheOldDataOrTheBackupWhole)
{
    // The backup: its own rows, its own files in the root, the shared folder and the year.
    const std::vector<std::string> zKopii{"KOPIA 1", "KOPIA 2", "KOPIA 3", "KOPIA 4", "KOPIA 5", "KOPIA 6"};
    dopisz("WPISY", zKopii);
    tbl::WorkAreas::instance().closeAll();
    zapiszTekst(korzen / "strona.txt", "kopia");
    zapiszTekst(korzen / "Tabele" / "strona.txt", "kopia");
    zapiszTekst(rok / "strona.txt", "kopia");
    for (int i = 0; i < 6; ++i)
        zapiszTekst(korzen / ("plik" + std::to_string(i) + ".txt"), "kopia");
    const fs::path archiwum = baza / "kopia.zip";
    corekit::zip::spakuj(korzen, archiwum);

    // The data after the backup: other rows, other files.
    const std::vector<std::string> stare{"STARY 1", "STARY 2", "STARY 3"};
    for (const char* t : {"WPISY"}) {
        fs::remove(plik(t));
        fs::remove(tbl::MemoFile::pathFor(plik(t)));
    }
    dopisz("WPISY", stare);
    tbl::WorkAreas::instance().closeAll();
    for (int i = 0; i < 6; ++i)
        fs::remove(korzen / ("plik" + std::to_string(i) + ".txt"));
    zapiszTekst(korzen / "strona.txt", "stare");
    zapiszTekst(korzen / "Tabele" / "strona.txt", "stare");
    zapiszTekst(rok / "strona.txt", "stare");
    zapiszTekst(rok / "tylko-stare.txt", "stare");
    const fs::path wzor = baza / "wzor";
    fs::copy(korzen, wzor, fs::copy_options::recursive);

    struct Przypadek {
        const char* punkt;
        int ktory;
        const char* strona;   // the side the root must hold after the run
        bool bezDanych;       // the kill leaves the root without a year (the run must mend it)
    };
    const Przypadek przypadki[] = {
        {"rozpakowywanie.plik", 2, "stare", false}, {"przywracanie.stare", 1, "stare", false},
        {"przywracanie.stare", 3, "stare", false},  {"przywracanie.wymiana", 1, "kopia", true},
        {"przywracanie.nowe", 1, "kopia", false},   {"przywracanie.nowe", 4, "kopia", false},
        {"przywracanie.koniec", 1, "kopia", false}, {"", 0, "kopia", false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.punkt) + " #" + std::to_string(p.ktory));
        tbl::WorkAreas::instance().closeAll();
        fs::remove_all(korzen);
        for (const std::string& n : obokKorzenia())
            fs::remove_all(katalogProgramu / n);
        fs::copy(wzor, korzen, fs::copy_options::recursive);
        const auto przywroc = [archiwum](tbltest::Child&) {
            rt::setMessageFace(std::make_shared<rt::ScriptedMessages>());
            kalvero::BackDown b;
            b.lPytajCzyPrzedPrzywroceniemUtworzycKopie = false;
            if (!b.przywroc(archiwum))
                throw std::runtime_error("the restore failed");
        };
        if (*p.punkt) {
            tbltest::ZatrzymanyProces przywracanie(p.punkt, przywroc, p.ktory);
            ASSERT_TRUE(przywracanie.zabijWPunkcie()) << "the restore never reached the point";
        } else {
            tbltest::Child przywracanie(przywroc);
            EXPECT_EQ(przywracanie.wait(), 0);
        }
        if (p.bezDanych) {
            EXPECT_FALSE(fs::exists(rok)) << "the kill left the root without its year";
        }

        const Wynik w = uruchom({"-x"}, true, {}, {}, true, 30000);
        EXPECT_EQ(w.kod, 0) << w.komunikaty << w.bledy;
        EXPECT_LT(w.sekundy, 20.0);
        const std::string strona = p.strona;
        EXPECT_EQ(czytaj(korzen / "strona.txt"), strona);
        EXPECT_EQ(czytaj(korzen / "Tabele" / "strona.txt"), strona);
        EXPECT_EQ(czytaj(rok / "strona.txt"), strona);
        EXPECT_EQ(fs::exists(rok / "tylko-stare.txt"), strona == "stare");
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(fs::exists(korzen / ("plik" + std::to_string(i) + ".txt")), strona == "kopia") << i;
        EXPECT_TRUE(fs::exists(korzen / "Kontrola.dbf"));
        std::string bledy;
        std::vector<std::string> kolejnosc;
        wiersze("WPISY", bledy, &kolejnosc);
        EXPECT_EQ(bledy, "");
        EXPECT_EQ(kolejnosc, strona == "stare" ? stare : zKopii);
        EXPECT_EQ(obokKorzenia(), std::vector<std::string>{}) << "left beside the data root";
        if (std::string(p.punkt).rfind("przywracanie.", 0) == 0) {
            EXPECT_NE(w.komunikaty.find(strona == "stare" ? "została cofnięta" : "została dokończona"), std::string::npos)
                << w.komunikaty;
        }
    }
}

// A cut-off swap that cannot be settled without overwriting something (a name taken again
// in the data root since): the run ends 1 naming the marker, and the old entries stay aside
// untouched until the name is free; then the next run brings the old data back whole.
TEST_F(PrzerwaneZapisyTest, ACutOffRestoreThatCannotBeSettledFailsTheRunAndKeepsTheOldData)
{
    const std::vector<std::string> stare{"STARY 1", "STARY 2"};
    dopisz("WPISY", stare);
    tbl::WorkAreas::instance().closeAll();
    zapiszTekst(korzen / "strona.txt", "kopia");
    const fs::path archiwum = baza / "kopia.zip";
    corekit::zip::spakuj(korzen, archiwum);
    zapiszTekst(korzen / "strona.txt", "stare");
    {
        tbltest::ZatrzymanyProces przywracanie(
            "przywracanie.stare",
            [archiwum](tbltest::Child&) {
                rt::setMessageFace(std::make_shared<rt::ScriptedMessages>());
                kalvero::BackDown b;
                b.lPytajCzyPrzedPrzywroceniemUtworzycKopie = false;
                b.przywroc(archiwum);
            },
            1);
        ASSERT_TRUE(przywracanie.zabijWPunkcie());
    }
    fs::path odlozone;
    for (const std::string& n : obokKorzenia())
        if (n.rfind(".Dane.stare-", 0) == 0)
            odlozone = katalogProgramu / n;
    ASSERT_FALSE(odlozone.empty()) << ::testing::PrintToString(obokKorzenia());
    std::vector<fs::path> wOdlozonych;
    for (const auto& e : fs::directory_iterator(odlozone))
        wOdlozonych.push_back(e.path().filename());
    ASSERT_EQ(wOdlozonych.size(), 1u);
    const fs::path zajeta = korzen / wOdlozonych[0];
    const bool katalog = fs::is_directory(odlozone / wOdlozonych[0]);
    if (katalog)
        fs::create_directories(zajeta);
    else
        zapiszTekst(zajeta, "obcy");

    const Wynik w = uruchom({"-x"}, true, {}, {}, true, 30000);
    EXPECT_EQ(w.kod, 1) << w.komunikaty << w.bledy;
    EXPECT_LT(w.sekundy, 20.0);
    EXPECT_NE(w.komunikaty.find("NIEPOWODZENIE: Przerwanej wymiany danych w katalogu"), std::string::npos)
        << w.komunikaty;
    EXPECT_NE(w.komunikaty.find(".Dane.zamiana"), std::string::npos) << w.komunikaty;
    ASSERT_TRUE(fs::exists(odlozone / wOdlozonych[0])) << "the old entry was removed";
    EXPECT_TRUE(fs::exists(katalogProgramu / ".Dane.zamiana"));

    tbl::WorkAreas::instance().closeAll();
    fs::remove_all(zajeta);
    const Wynik drugi = uruchom({"-x"}, true, {}, {}, true, 30000);
    EXPECT_EQ(drugi.kod, 0) << drugi.komunikaty << drugi.bledy;
    EXPECT_NE(drugi.komunikaty.find("została cofnięta"), std::string::npos) << drugi.komunikaty;
    EXPECT_EQ(czytaj(korzen / "strona.txt"), "stare");
    std::string bledy;
    std::vector<std::string> kolejnosc;
    wiersze("WPISY", bledy, &kolejnosc);
    EXPECT_EQ(bledy, "");
    EXPECT_EQ(kolejnosc, stare);
    EXPECT_EQ(obokKorzenia(), std::vector<std::string>{});
}
