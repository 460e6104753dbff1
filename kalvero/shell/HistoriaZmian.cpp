// The change history: "Poprawki.text" is a Windows-1250 file with CR LF lines, newest
// version first; the store "Ustawienia" remembers the version shown last at start-up.
#include "kalvero/shell/HistoriaZmian.h"

#include "corekit/PoleOpisu.h"
#include "corekit/Ustawienia.h"
#include "kalvero/shell/OdczytUstawien.h"
#include "gui/UchwytOkna.h"
#include "runtime/CodePage.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <fstream>
#include <sstream>

namespace kalvero {

namespace {

const std::string CRLF = "\r\n";

bool pusta(const std::string& l) { return l.find_first_not_of(' ') == std::string::npos; }

std::vector<std::string> czytajLinie(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return rt::ASPLIT(rt::toUtf8(s.str(), rt::CodePage::Cp1250), CRLF);
}

} // namespace

const char* const HistoriaZmian::BrakZmian =
    "Brak zmian w tej wersji programu. Pełną historie zmian do wszystkich wersji można zobaczyć w instrukcji "
    "programu bądź na stronie internetowej";

HistoriaZmian::HistoriaZmian(bool pelny) { init(pelny); }

std::filesystem::path HistoriaZmian::plik() { return rt::katalog("KatalogProgramu") / "Poprawki.text"; }

void HistoriaZmian::init(bool pelny)
{
    std::error_code e;
    const bool jest = std::filesystem::is_regular_file(plik(), e);
    if (pelny) {
        cOstatniaWersja.clear();
        if (!jest) {
            rt::NIEPOWODZENIE("Nie można odnaleźć pliku historii zmian");
            return;
        }
    } else {
        if (!jest)
            return;
        auto u = corekit::Ustawienia::ini("Ustawienia", true);
        cOstatniaWersja = u->get("Aktualizacja", "OstatniaWersja");
        const std::string biezaca = OdczytUstawien::numerWersji();
        if (cOstatniaWersja == biezaca)
            return;
        // Stored before the window is built: closing it at once still counts as seen.
        u->update("Aktualizacja", "OstatniaWersja", biezaca);
        u->save();
    }
    OknoKreatora::init("Historia zmian", 126);
}

std::string HistoriaZmian::tekstZmian(const std::vector<std::string>& linie, const std::string& ostatniaWersja)
{
    const std::string stop = "Wersja " + ostatniaWersja;
    std::string tekst;
    int puste = 0;
    for (std::size_t i = 2; i < linie.size(); ++i) {
        const std::string& l = linie[i];
        if (l == stop)
            break;
        if (pusta(l)) {
            if (!tekst.empty())
                ++puste;
            continue;
        }
        for (; puste > 0; --puste)
            tekst += CRLF;
        tekst += l + CRLF;
    }
    return tekst;
}

void HistoriaZmian::content()
{
    oTekst = new corekit::PoleOpisu(drawingArea(), gui::Pos(80, 55), gui::Size(410, 165), false, true);
    oTekst->edytowalne(false);
    oTekst->ramka(false);
    oTekst->create();
    const std::string t = tekstZmian(czytajLinie(plik()), cOstatniaWersja);
    oTekst->ustawDana(t.empty() ? std::string(BrakZmian) : t);
}

void HistoriaZmian::dostosuj()
{
    const gui::Size s = drawingAreaCurrentSize();
    if (oTekst)
        oTekst->setSize(gui::Size(s.w - 90, s.h - 105));
    OknoKreatora::dostosuj();
}

namespace {

// `HistoriaZmian():new()` at start-up, `HistoriaZmian():new(.T.)` from the Help menu.
RT_REGISTER_CLASS("HistoriaZmian", [](std::span<const rt::Value> a) -> rt::Value {
    const bool pelny = !a.empty() && a[0].isLogical() && a[0].asLogical();
    return gui::oknoSamodzielne("HistoriaZmian", std::make_unique<HistoriaZmian>(pelny));
});

} // namespace

} // namespace kalvero
