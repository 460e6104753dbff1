// Checks of the PDF files the engine writes, through `pdftotext -layout` and `qpdf --check`.
// Nothing is skipped: a missing tool fails the test with a message naming its package.
#pragma once

#include "drukarka/engine/DrukarkaInit.h"
#include "gui/Aplikacja.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zadaniepdf {

struct Wynik {
    bool uruchomiony = false;
    int kod = -1;
    std::string wyjscie;
};

inline Wynik uruchom(const std::string& program, const QStringList& argumenty)
{
    Wynik w;
    if (QStandardPaths::findExecutable(QString::fromStdString(program)).isEmpty())
        return w;
    QProcess p;
    p.start(QString::fromStdString(program), argumenty);
    if (!p.waitForFinished(60000))
        return w;
    w.uruchomiony = true;
    w.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    w.wyjscie = (p.readAllStandardOutput() + p.readAllStandardError()).toStdString();
    return w;
}

// The PDF's text, one element per page. Fails the test when pdftotext is missing or fails.
inline std::vector<std::string> stronyTekstu(const std::filesystem::path& plik)
{
    const Wynik w = uruchom("pdftotext", {"-layout", QString::fromStdString(plik.string()), "-"});
    EXPECT_TRUE(w.uruchomiony) << "pdftotext nie jest zainstalowany (pakiet poppler-utils, scripts/packages.sh)";
    EXPECT_EQ(w.kod, 0) << w.wyjscie;
    std::vector<std::string> strony;
    std::string strona;
    for (char c : w.wyjscie) {
        if (c == '\f') {
            strony.push_back(strona);
            strona.clear();
        } else {
            strona += c;
        }
    }
    if (!strona.empty() && strona.find_first_not_of(" \n") != std::string::npos)
        strony.push_back(strona);
    return strony;
}

// "Page size:" of the first page by pdfinfo, in points ("841.89 x 595.276 pts (A4)").
inline std::string rozmiarStrony(const std::filesystem::path& plik)
{
    const Wynik w = uruchom("pdfinfo", {QString::fromStdString(plik.string())});
    EXPECT_TRUE(w.uruchomiony) << "pdfinfo nie jest zainstalowany (pakiet poppler-utils, scripts/packages.sh)";
    const auto p = w.wyjscie.find("Page size:");
    if (p == std::string::npos)
        return {};
    const auto k = w.wyjscie.find('\n', p);
    std::string linia = w.wyjscie.substr(p + 10, k == std::string::npos ? std::string::npos : k - p - 10);
    return linia.substr(linia.find_first_not_of(' '));
}

// Fails the test when qpdf is missing or finds the file damaged.
inline void sprawdzPoprawnosc(const std::filesystem::path& plik, const std::string& haslo = {})
{
    QStringList a{"--check"};
    if (!haslo.empty())
        a << QString::fromStdString("--password=" + haslo);
    a << QString::fromStdString(plik.string());
    const Wynik w = uruchom("qpdf", a);
    ASSERT_TRUE(w.uruchomiony) << "qpdf nie jest zainstalowany (pakiet qpdf, scripts/packages.sh)";
    EXPECT_EQ(w.kod, 0) << "qpdf --check " << plik << ":\n" << w.wyjscie;
}

// A scratch folder removed at the end of the test.
class Katalog {
public:
    Katalog()
    {
        std::string wzor = (std::filesystem::temp_directory_path() / "drukarka-test-XXXXXX").string();
        sciezka_ = ::mkdtemp(wzor.data()) ? wzor : std::string();
    }
    ~Katalog()
    {
        std::error_code ec;
        std::filesystem::remove_all(sciezka_, ec);
    }
    const std::filesystem::path& sciezka() const { return sciezka_; }

private:
    std::filesystem::path sciezka_;
};

// A fresh print state and a scripted messages face for every test.
class Stan : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Aplikacja::dlaTestow();
        rt::Zmienne::instance().clear();
        rt::Zmienne::instance().set("NazwaProgramu", "Kalvero");
        drukarka::DRUKARKAINIT();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
    }
    void TearDown() override
    {
        rt::setMessageFace(nullptr);
        rt::Zmienne::instance().clear();
    }
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

} // namespace zadaniepdf
