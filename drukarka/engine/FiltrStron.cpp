// Page filter (page list, odd and even pages, highest listed page) and page advance on the
// preview, the run time's printer and the extended devices.
#include "drukarka/engine/Argumenty.h"
#include "drukarka/engine/OrientacjaDrukarki.h"
#include "drukarka/engine/PrzestrzenDruku.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/ZadanieDruku.h"
#include "drukarka/pdf/DrukarkaPDF.h"
#include "drukarka/printers/DrukarkaExt.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <cctype>
#include <cmath>

namespace drukarka {

namespace {

// A number read from the start of the text: blanks skipped, digits with at most one
// decimal point; 0 when the text does not begin with one.
double liczbaZPoczatku(std::string_view t)
{
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    std::string cyfry;
    bool kropka = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (std::isdigit(static_cast<unsigned char>(c)))
            cyfry += c;
        else if (c == '.' && !kropka) {
            kropka = true;
            cyfry += c;
        } else
            break;
    }
    if (cyfry.empty() || cyfry == ".")
        return 0;
    return std::stod(cyfry);
}

std::vector<std::string> pozycjeListy(const std::string& lista)
{
    std::vector<std::string> wynik;
    std::size_t od = 0;
    for (;;) {
        const std::size_t p = lista.find(',', od);
        wynik.push_back(lista.substr(od, p == std::string::npos ? std::string::npos : p - od));
        if (p == std::string::npos)
            break;
        od = p + 1;
    }
    return wynik;
}

bool parzystosc(double strona)
{
    const bool parzyste = StanDruku::logiczna("DrukarkaParzyste");
    const bool nieparzyste = StanDruku::logiczna("DrukarkaNieparzyste");
    if (!parzyste && !nieparzyste)
        return true;
    const bool parzysta = std::fmod(strona, 2.0) == 0.0;
    return parzysta ? parzyste : nieparzyste;
}

} // namespace

bool DRUKARKASTRONAPASUJE(const std::string& pozycja, double strona)
{
    const double ostatnia = StanDruku::liczba("DrukarkaOstatnia", 0);
    if (const auto myslnik = pozycja.find('-'); myslnik != std::string::npos) {
        const double od = liczbaZPoczatku(std::string_view(pozycja).substr(0, myslnik));
        const double do_ = liczbaZPoczatku(std::string_view(pozycja).substr(myslnik + 1));
        if (ostatnia < do_)
            StanDruku::ustawLiczbe("DrukarkaOstatnia", do_);
        return strona >= od && strona <= do_;
    }
    const double n = liczbaZPoczatku(pozycja);
    if (n > 0) {
        if (ostatnia < n)
            StanDruku::ustawLiczbe("DrukarkaOstatnia", n);
        return n == strona;
    }
    return true;
}

// The page-list match and the odd/even rule; leaves DrukarkaOstatnia for the highest-page cut.
bool stronaWybrana(double strona)
{
    StanDruku::ustaw("DrukarkaOstatnia", 0);
    bool pasuje = false;
    for (const auto& p : pozycjeListy(StanDruku::tekst("DrukarkaStrony"))) {
        pasuje = DRUKARKASTRONAPASUJE(p, strona);
        if (pasuje)
            break;
    }
    return pasuje && parzystosc(strona);
}

int DRUKARKANASTEPNASTRONA(PrzestrzenDruku*, double strona)
{
    if (StanDruku::liczenieStron() && StanDruku::stronaMaks() < strona)
        StanDruku::ustawLiczbe("StronaMaks", strona);
    const bool pisz = StanDruku::pisz();
    StanDruku::ustaw("DrukarkaPiszPoprzednia", pisz);
    StanDruku::ustaw("DrukarkaPierwszaDrukowanaJuzByla", StanDruku::logiczna("DrukarkaPierwszaDrukowanaJuzByla") || pisz);
    StanDruku::ustaw("DrukarkaPisz", false);
    if (ZadanieDruku::anulowane())
        return 0;

    bool wybrana = true;
    if (!StanDruku::logiczna("DrukarkaWszystkie") && !StanDruku::logiczna("lDrukPDFAutomatyczny")) {
        wybrana = stronaWybrana(strona);
        const double ostatnia = StanDruku::liczba("DrukarkaOstatnia", 0);
        if (ostatnia > 0 && strona > ostatnia)
            wybrana = false;
    }
    if (!wybrana)
        return 0;
    StanDruku::ustaw("DrukarkaPisz", true);
    StanDruku::ustaw("DrukarkaPisalCokolwiek", true);
    ZadanieDruku::stronaRozpoczeta();
    return StanDruku::logiczna("DrukarkaPierwszaByla") ? 2 : 1;
}

void DRUKARKANOWASTRONA(std::optional<int> orientacja)
{
    if (ZadanieDruku::anulowane())
        return;
    const bool podglad = StanDruku::trybPodgladu() && !StanDruku::oDruk();
    auto ps = StanDruku::przestrzen();
    if (podglad && StanDruku::logiczna("DrukarkaPiszPoprzednia")) {
        if (ps)
            ps->GRASEGCLOSE();
        StanDruku::ustaw("DrukarkaPierwszaDrukowanaJuzByla", true);
    }
    if (StanDruku::pisz()) {
        if (StanDruku::logiczna("DrukarkaPierwszaDrukowanaJuzByla")) {
            if (podglad) {
                if (ps) {
                    const int uchwyt = ps->GRASEGOPEN();
                    rt::Value segmenty = StanDruku::wartosc("aDrukarkaSegmenty");
                    if (!segmenty.isArray()) {
                        segmenty = rt::Array{};
                        StanDruku::ustaw("aDrukarkaSegmenty", segmenty);
                    }
                    segmenty.asArray().emplace_back(uchwyt);
                    StanDruku::ustaw("nDrukarkaIlSegmenty", StanDruku::calkowita("nDrukarkaIlSegmenty") + 1);
                }
            } else {
                DRUKARKASTWORZNASTEPNASTRONE(orientacja);
            }
        }
        StanDruku::ustaw("DrukarkaPierwszaDrukowanaJuzByla", true);
    }
    StanDruku::ustaw("DrukarkaPiszPoprzednia", StanDruku::pisz());
    StanDruku::ustaw("DrukarkaPierwszaByla", true);
}

void DRUKARKASTWORZNASTEPNASTRONE(std::optional<int> orientacja)
{
    if (StanDruku::oDruk()) {
        NOWASTRONAEXT();
        return;
    }
    auto ps = StanDruku::przestrzen();
    if (!ps)
        return;
    if (orientacja) {
        ps->endPage();
        DrukarkaSetOrientation(*orientacja);
        ps->setOrientation(*orientacja);
        ps->startPage();
    } else {
        ps->newPage();
    }
}

void NOWASTRONAEXT()
{
    auto o = rt::Zmienne::instance().object<DrukarkaExt>("oDruk");
    if (!o)
        throw rt::Error("NOWASTRONAEXT: brak urządzenia wydruku.");
    nowaStronaExt(*o);
}

namespace {
RT_REGISTER_FUNCTION("DRUKARKASTRONAPASUJE", [](std::span<const rt::Value> a) -> rt::Value {
    return DRUKARKASTRONAPASUJE(rt::argumentTekst(a, 0), argumenty::liczba(a, 1, 0));
});
RT_REGISTER_FUNCTION("DRUKARKANASTEPNASTRONA", [](std::span<const rt::Value> a) -> rt::Value {
    return DRUKARKANASTEPNASTRONA(StanDruku::przestrzen().get(), argumenty::liczba(a, 1, 0));
});
RT_REGISTER_FUNCTION("DRUKARKANOWASTRONA", [](std::span<const rt::Value> a) -> rt::Value {
    DRUKARKANOWASTRONA(argumenty::opcjaCalkowita(a, 0));
    return {};
});
RT_REGISTER_FUNCTION("DRUKARKASTWORZNASTEPNASTRONE", [](std::span<const rt::Value> a) -> rt::Value {
    DRUKARKASTWORZNASTEPNASTRONE(argumenty::opcjaCalkowita(a, 0));
    return {};
});
RT_REGISTER_FUNCTION("NOWASTRONAEXT", [](std::span<const rt::Value>) -> rt::Value {
    NOWASTRONAEXT();
    return {};
});
} // namespace

} // namespace drukarka
