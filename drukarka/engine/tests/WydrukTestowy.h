// Test helpers of the printout tests: a preview page that records what is drawn on it (in
// print units equal to device units), and a scratch data folder.
#pragma once

#include "drukarka/engine/PrzestrzenDruku.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/StronaDruku.h"
#include "drukarka/engine/DrukarkaInit.h"
#include "ZadaniePDF.h"
#include "companykit/TabeleFirmy.h"
#include "gui/Aplikacja.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QCoreApplication>
#include <QEvent>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace drukarkatest {

// Texts are measured with fonts, which need the application object.
inline void zapewnijAplikacje() { gui::Aplikacja::dlaTestow(); }

// The text of a PDF by `pdftotext -layout`, one entry per page.
inline std::vector<std::string> stronyPDF(const std::filesystem::path& plik)
{
    return zadaniepdf::podzielNaStrony(zadaniepdf::tekstPDF(plik).tekst);
}

using KatalogTestowy = zadaniepdf::Katalog;

// A company row of `rok` in FIRMA.
inline void zapiszFirme(int rok, const std::string& nazwa, const std::string& miejscowosc = "Lipno")
{
    auto a = tbl::openTable(companykit::TabelaFirma::definicja());
    if (!a->append())
        throw std::runtime_error("FIRMA");
    a->put("ROK", rok);
    a->put("NAZWAPELNA", nazwa);
    a->put("NIP", "123-456-32-18");
    a->put("REGON", "123456789");
    a->put("MIEJSCOWOS", miejscowosc);
    a->put("KOD", "87-600");
    a->flush();
}

// Print variables at their defaults and every printout forced into one PDF file of a
// scratch folder, with no window and no opening of the file; messages are recorded.
class DrukDoPDF {
public:
    DrukDoPDF()
    {
        zapewnijAplikacje();
        drukarka::DRUKARKAINIT();
        plik = katalog.sciezka() / "wydruk.pdf";
        rt::Zmienne::instance().set("WymusWydrukDoPlikuPDF", plik.string());
        rt::Zmienne::instance().set("lDrukPDFPokazujPDF", false);
        rt::Zmienne::instance().set("DrukarkaPDFOtwierajPDFPoWydruku", false);
        wiadomosci = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(wiadomosci);
    }
    ~DrukDoPDF()
    {
        rt::setMessageFace(nullptr);
        drukarka::DRUKARKAINIT();
        // Windows the job let go of (the wait window) are deleted now, not by the
        // application object at exit, when Qt's own statics are already gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::vector<std::string> strony() const { return stronyPDF(plik); }

    KatalogTestowy katalog;
    std::filesystem::path plik;
    std::shared_ptr<rt::ScriptedMessages> wiadomosci;
};

// One recorded page; DrukarkaPisz on, print units mapped one to one onto device units.
class StronaTestowa {
public:
    StronaTestowa()
    {
        zapewnijAplikacje();
        drukarka::StanDruku::ustawPole({0, 0, 2110, 2960, 2110, 2960});
        drukarka::StanDruku::ustaw("DrukarkaPisz", true);
        ps = std::make_shared<drukarka::PrzestrzenDruku>(drukarka::PrzestrzenDruku::Urzadzenie::Podglad,
                                                         std::vector<double>{2110, 2960, 0, 0, 2110, 2960});
        ps->GRASEGDRAWMODE(2);
        ps->GRASEGOPEN();
        drukarka::StanDruku::ustaw("PrzestrzenDruku", rt::Value(std::shared_ptr<rt::Object>(ps)));
    }
    ~StronaTestowa() { drukarka::StanDruku::ustaw("PrzestrzenDruku", rt::Value()); }

    const drukarka::StronaDruku& strona() const { return *ps->segment(1); }
    std::string teksty() const { return strona().teksty(); }
    // Texts drawn, each with the y of its baseline.
    std::vector<std::pair<std::string, double>> napisy() const
    {
        std::vector<std::pair<std::string, double>> w;
        for (const auto& k : strona().kroki())
            if (k.rodzaj == drukarka::StronaDruku::Rodzaj::Napis)
                w.emplace_back(k.tekst, k.a.y);
        return w;
    }
    bool jestNapis(const std::string& t) const
    {
        for (const auto& [tekst, y] : napisy())
            if (tekst == t)
                return true;
        return false;
    }

    std::shared_ptr<drukarka::PrzestrzenDruku> ps;

private:
    rt::ZachowajZmienne zachowaj_{"DrukarkaPisz", "PrzestrzenDruku", "DrukarkaX", "DrukarkaY", "DrukarkaWX",
                                  "DrukarkaWY", "DrukarkaPX", "DrukarkaPY", "oDruk"};
};

} // namespace drukarkatest
