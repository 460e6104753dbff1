// OPENWEB: texts from data reach only the web; the program's own calls reach plain files
// in the program's folders and nothing that runs.
#include "gui/OpenWeb.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class OpenWebTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // The program and its data outside the temporary folder would be the usual case;
        // here both lie in a test folder, and files elsewhere stand for the rest of the system.
        program = fs::path(tmp.path().toStdString()) / "Kalvero";
        fs::create_directories(program / "Dane");
        rt::Zmienne::instance().set("KatalogProgramu", program.string() + "/");
        rt::Zmienne::instance().set("KatalogKorzenia", (program / "Dane").string() + "/");
        gui::ustawOtwieranieStron([this](const std::string& a) {
            otwarte.push_back(a);
            return true;
        });
    }
    void TearDown() override { gui::ustawOtwieranieStron({}); }

    static bool zDanych(const std::string& adres)
    {
        const rt::Value a(adres);
        const rt::Value w = rt::callByName("OPENWEB", std::span(&a, 1));
        return w.isLogical() && w.asLogical();
    }
    static std::string url(const fs::path& p) { return "file://" + p.string(); }

    QTemporaryDir tmp;
    fs::path program;
    std::vector<std::string> otwarte;
};

TEST_F(OpenWebTest, TextsFromDataReachOnlyTheWeb)
{
    std::ofstream(program / "Dane" / "strona.html") << "<p>x</p>";
    for (const std::string& zly : {std::string("file:///etc/passwd"), std::string("/etc/passwd"),
                                  std::string("/usr/bin/env"), url(program / "Dane" / "strona.html"),
                                  std::string("javascript:alert(1)"), std::string("ftp://serwer/plik"),
                                  std::string("http://"), std::string("")})
        EXPECT_FALSE(zDanych(zly)) << zly;
    EXPECT_TRUE(otwarte.empty());
    EXPECT_TRUE(zDanych("https://example.org/pomoc"));
    EXPECT_TRUE(zDanych("www.example.org"));
    EXPECT_EQ(otwarte.size(), 2u);
}

TEST_F(OpenWebTest, TheProgramOpensPlainFilesOfItsOwnFoldersOnly)
{
    const fs::path strona = program / "Instrukcja" / "index.html";
    fs::create_directories(strona.parent_path());
    std::ofstream(strona) << "<p>x</p>";
    const fs::path skrypt = program / "Dane" / "uruchom.sh";
    std::ofstream(skrypt) << "#!/bin/sh\n";
    fs::permissions(skrypt, fs::perms::owner_all);
    fs::create_symlink("/etc/passwd", program / "Dane" / "hasla.txt");

    EXPECT_TRUE(gui::OPENWEB(url(strona)));
    EXPECT_TRUE(gui::OPENWEB("https://example.org/"));
    for (const std::string& zly : {std::string("file:///etc/passwd"), std::string("/usr/bin/env"), url(skrypt),
                                  url(program / "Dane" / "hasla.txt"), "file://" + (program / "Dane").string() + "/../../../../../../../../../../etc/passwd",
                                  url(program / "Dane")})
        EXPECT_FALSE(gui::OPENWEB(zly)) << zly;
    EXPECT_EQ(otwarte.size(), 2u);

    // A folder the user chose for a printout is let in, and only then.
    QTemporaryDir wybrany(QDir::homePath() + "/openweb-XXXXXX");
    ASSERT_TRUE(wybrany.isValid());
    const fs::path pdf = fs::path(wybrany.path().toStdString()) / "wydruk.pdf";
    std::ofstream(pdf) << "%PDF";
    EXPECT_FALSE(gui::OPENWEB(url(pdf)));
    gui::dopuscKatalogPlikow(pdf.parent_path());
    EXPECT_TRUE(gui::OPENWEB(url(pdf)));
}

} // namespace
