// Shared helpers of the engine tests: checks of the PDF files the engine writes, through
// `pdftotext -layout` and `qpdf --check` (nothing is skipped: a missing tool fails the test
// with a message naming its package), a scratch folder, a printer with fixed answers and a
// fresh print state.
#pragma once

#include "drukarka/engine/DrukarkaInit.h"
#include "drukarka/printers/ObiektDrukarki.h"
#include "gui/Aplikacja.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zadaniepdf {

struct Wynik {
    bool uruchomiony = false;
    int kod = -1;
    std::string wyjscie;   // standard output and then the error output
    std::string tekst;     // the standard output alone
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
    w.tekst = p.readAllStandardOutput().toStdString();
    w.wyjscie = w.tekst + p.readAllStandardError().toStdString();
    return w;
}

// `pdftotext -layout` of the file, or of its one page `strona` when it is above 0.
inline Wynik tekstPDF(const std::filesystem::path& plik, int strona = 0)
{
    QStringList a{"-layout"};
    if (strona > 0)
        a << "-f" << QString::number(strona) << "-l" << QString::number(strona);
    a << QString::fromStdString(plik.string()) << "-";
    return uruchom("pdftotext", a);
}

// The text split at the form feeds, one element per page; blank text after the last one
// is no page.
inline std::vector<std::string> podzielNaStrony(const std::string& tekst)
{
    std::vector<std::string> strony;
    std::string strona;
    for (char c : tekst) {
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

// The PDF's text, one element per page. Fails the test when pdftotext is missing or fails.
inline std::vector<std::string> stronyTekstu(const std::filesystem::path& plik)
{
    const Wynik w = tekstPDF(plik);
    EXPECT_TRUE(w.uruchomiony) << "pdftotext nie jest zainstalowany (pakiet poppler-utils, scripts/packages.sh)";
    EXPECT_EQ(w.kod, 0) << w.wyjscie;
    return podzielNaStrony(w.tekst);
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
        if (!::mkdtemp(wzor.data()))
            throw std::runtime_error("mkdtemp");
        sciezka_ = wzor;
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

// A printer object with fixed answers: A4 portrait paper and the given status.
class DrukarkaStala : public drukarka::ObiektDrukarki {
public:
    explicit DrukarkaStala(std::string nazwa, int status = StatusOk) : nazwa_(std::move(nazwa)), status_(status) {}
    std::string className() const override { return "DrukarkaStala"; }
    void create(const std::string&) override {}
    std::string devName() const override { return nazwa_; }
    int setOrientation(std::optional<int> o) override { return o.value_or(1); }
    void setNumCopies(int) override {}
    std::vector<double> paperSize() override { return {2100, 2970, 0, 0, 2100, 2970}; }
    int printerStatus() override { return status_; }

private:
    std::string nazwa_;
    int status_;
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
