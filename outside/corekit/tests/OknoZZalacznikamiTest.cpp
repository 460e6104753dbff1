// The attachments of a record window in a temporary data folder: adding, listing, moving
// them to a new identifier, deleting them, identifiers that must not leave the store, the
// window's small button and opening the first attachment.
#include "corekit/OknoZZalacznikami.h"

#include "corekit/OknoEdycji.h"
#include "corekit/PrzyciskZIkona.h"
#include "gui/OpenWeb.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "support/OknaTestowe.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUrl>

#include <fstream>

namespace {

namespace fs = std::filesystem;

class EdycjaZZalacznikami : public corekit::OknoEdycji, public corekit::OknoZZalacznikami {
public:
    using OknoEdycji::OknoEdycji;
    void TworzPola() override
    {
        dodajZalaczniki(*this, "Dokument ksiegowy", true, [this] { return numer; });
    }
    std::string numer;
};

class OknoZZalacznikamiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        komunikaty = testy::przygotujOkna();
        ASSERT_TRUE(dane.isValid() && zrodla.isValid());
        tbl::Dictionary::instance().setDataRoot(dane.path().toStdString());
        rt::Zmienne::instance().set("RokKsiegowy", 2025);
    }
    void TearDown() override { gui::ustawOtwieranieStron({}); }

    std::string plik(const std::string& nazwa, const std::string& tresc = "zawartosc")
    {
        const fs::path p = fs::path(zrodla.path().toStdString()) / nazwa;
        std::ofstream(p) << tresc;
        return p.string();
    }
    std::vector<std::string> wszystkiePlikiDanych() const
    {
        std::vector<std::string> w;
        for (const auto& e : fs::recursive_directory_iterator(dane.path().toStdString()))
            if (e.is_regular_file())
                w.push_back(fs::relative(e.path(), dane.path().toStdString()).string());
        std::sort(w.begin(), w.end());
        return w;
    }

    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    QTemporaryDir dane;
    QTemporaryDir zrodla;
};

TEST_F(OknoZZalacznikamiTest, FilesAreKeptPerIdentifierAndYear)
{
    EdycjaZZalacznikami e("Dokument", 0, 0);
    ASSERT_TRUE(e.Init());
    e.numer = "FV/1/2025-abc";
    EXPECT_FALSE(e.saZalaczniki());
    ASSERT_TRUE(e.dodajPlik(plik("skan.pdf", "pdf")));
    ASSERT_TRUE(e.dodajPlik(plik("zdjecie.jpg")));
    EXPECT_TRUE(e.saZalaczniki());
    ASSERT_EQ(e.pliki().size(), 2u);
    // Stored flat in the year's store of the kind, under the identifier's safe form.
    const fs::path katalog = fs::path(dane.path().toStdString()) / "2025" / "Dokument ksiegowy";
    EXPECT_EQ(e.pliki()[0], (katalog / "FV%2F1%2F2025-abc#skan.pdf").string());
    std::ifstream w(e.pliki()[0]);
    std::string tresc;
    w >> tresc;
    EXPECT_EQ(tresc, "pdf");

    // Other documents, other years and a prefix of the identifier see none of them.
    EXPECT_TRUE(corekit::OknoZZalacznikami::istniejaZalaczniki("FV/1/2025-abc"));
    EXPECT_TRUE(corekit::OknoZZalacznikami::istniejaZalaczniki("FV/1/2025-abc", 2025));
    EXPECT_FALSE(corekit::OknoZZalacznikami::istniejaZalaczniki("FV/1/2025-abc", 2024));
    EXPECT_FALSE(corekit::OknoZZalacznikami::istniejaZalaczniki("FV/1/2025"));
    EXPECT_FALSE(corekit::OknoZZalacznikami::istniejaZalaczniki("FV_1_2025-abc"));
    e.nRok = 2024;
    EXPECT_FALSE(e.saZalaczniki());
    e.nRok = 0;

    // Years before 2021 share the folder "Dokumenty".
    EXPECT_EQ(corekit::OknoZZalacznikami::nazwaKataloguFunkcja(2020, "Dokument ksiegowy"),
              fs::path(dane.path().toStdString()) / "Dokumenty" / "Dokument ksiegowy");

    // The class operations by name, as the import calls them.
    const auto klasa = rt::NameRegistry::instance().classObject("OknoZZalacznikami");
    const std::vector<rt::Value> args{"Dokument ksiegowy", true, "FV/1/2025-abc"};
    EXPECT_TRUE(klasa->send("czyIstniejaZalaczniki", args).asLogical());
    EXPECT_TRUE(klasa->send("usunWszystkieZalaczniki", args).asLogical());
    EXPECT_FALSE(klasa->send("czyIstniejaZalaczniki", args).asLogical());
    EXPECT_FALSE(e.saZalaczniki());
}

TEST_F(OknoZZalacznikamiTest, IdentifierChangeMovesEveryFileOrNone)
{
    EdycjaZZalacznikami e("Dokument", 0, 0);
    ASSERT_TRUE(e.Init());
    e.numer = "FV 1-u1";
    ASSERT_TRUE(e.dodajPlik(plik("a.pdf")));
    ASSERT_TRUE(e.dodajPlik(plik("b.png")));

    e.numer = "FV 2-u1";
    ASSERT_TRUE(e.zmianaIdentyfikatora("FV 1-u1"));
    EXPECT_FALSE(corekit::OknoZZalacznikami::istniejaZalaczniki("FV 1-u1"));
    EXPECT_EQ(e.pliki().size(), 2u);

    // Nothing filed under the old identifier: nothing to do.
    EXPECT_TRUE(e.zmianaIdentyfikatora("FV 9-u1"));

    // A clash with a file of the new identifier refuses the change and moves nothing.
    EdycjaZZalacznikami inny("Inny", 0, 0);
    ASSERT_TRUE(inny.Init());
    inny.numer = "FV 3-u1";
    ASSERT_TRUE(inny.dodajPlik(plik("b.png")));
    e.numer = "FV 3-u1";
    EXPECT_FALSE(e.zmianaIdentyfikatora("FV 2-u1"));
    EXPECT_EQ(corekit::OknoZZalacznikami::zalaczniki("Dokument ksiegowy", "FV 2-u1", 0).size(), 2u);
    EXPECT_EQ(e.pliki().size(), 1u);

    // A document with attachments cannot lose its identifier.
    EXPECT_FALSE(e.zmianaIdentyfikatora("FV 2-u1", "  "));
    EXPECT_EQ(corekit::OknoZZalacznikami::zalaczniki("Dokument ksiegowy", "FV 2-u1", 0).size(), 2u);
    EXPECT_EQ(komunikaty->recorded().size(), 2u);   // both refusals were reported
}

TEST_F(OknoZZalacznikamiTest, IdentifiersFromDataNeverLeaveTheStore)
{
    EdycjaZZalacznikami e("Dokument", 0, 0);
    ASSERT_TRUE(e.Init());
    const std::string zrodlo = plik("x.pdf");
    // Traversal attempts become plain names inside the store.
    for (const std::string id : {"..", ".", "../../etc/passwd", "/tmp/abs", "..\\..\\win", "a/../../b", "%2E%2E"}) {
        e.numer = id;
        ASSERT_TRUE(e.dodajPlik(zrodlo)) << id;
        ASSERT_EQ(e.pliki().size(), 1u) << id;
        EXPECT_EQ(fs::path(e.pliki()[0]).parent_path(),
                  fs::path(dane.path().toStdString()) / "2025" / "Dokument ksiegowy") << id;
    }
    EXPECT_EQ(wszystkiePlikiDanych().size(), 7u);   // seven distinct names, nothing outside
    for (const std::string& p : wszystkiePlikiDanych())
        EXPECT_EQ(p.rfind("2025/Dokument ksiegowy/", 0), 0u) << p;

    // Empty identifiers and control characters are refused and reported.
    komunikaty->clear();
    for (const std::string& id : {std::string(), std::string("   "), std::string("FV\n1"), std::string("FV\x01")}) {
        e.numer = id;
        EXPECT_FALSE(e.dodajPlik(zrodlo));
        EXPECT_FALSE(e.saZalaczniki());
    }
    EXPECT_EQ(komunikaty->recorded().size(), 4u);
    EXPECT_FALSE(corekit::OknoZZalacznikami::istniejaZalaczniki("FV\n1"));
    EXPECT_EQ(wszystkiePlikiDanych().size(), 7u);
}

TEST_F(OknoZZalacznikamiTest, ButtonListsAndShowOpensTheFirstFileThroughTheDesktop)
{
    EdycjaZZalacznikami e("Dokument", 0, 0);
    ASSERT_TRUE(e.Init());
    auto* przycisk = dynamic_cast<corekit::PrzyciskZIkona*>(e.przyciskZalacznikow());
    ASSERT_NE(przycisk, nullptr);
    e.numer = "FV 5";
    przycisk->nacisnij();   // unattended: no dialog, only the list
    ASSERT_EQ(komunikaty->texts(), std::vector<std::string>{"Dokument nie ma załączników."});

    std::vector<std::string> otwarte;
    gui::ustawOtwieranieStron([&](const std::string& adres) {
        otwarte.push_back(adres);
        return true;
    });
    EXPECT_FALSE(e.pokazZalacznik());   // nothing to show
    EXPECT_TRUE(otwarte.empty());

    ASSERT_TRUE(e.dodajPlik(plik("b.pdf")));
    ASSERT_TRUE(e.dodajPlik(plik("a b.pdf")));
    komunikaty->clear();
    przycisk->nacisnij();
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{"Załączniki dokumentu:\r\na b.pdf\r\nb.pdf"});
    EXPECT_TRUE(e.pokazZalacznik());
    ASSERT_EQ(otwarte.size(), 1u);
    // A file address whose "#" is part of the name, not a fragment.
    EXPECT_EQ(QUrl(QString::fromStdString(otwarte[0])).toLocalFile().toStdString(),
              dane.path().toStdString() + "/2025/Dokument ksiegowy/FV 5#a b.pdf");
}

} // namespace
