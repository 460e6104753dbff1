// Print-job lifecycle: start, document on the preview, the printer or a PDF file, end; and
// the unattended run of a whole printout to a PDF file.
#include "drukarka/engine/ZadanieDruku.h"

#include "corekit/OknoOczekiwania.h"
#include "drukarka/engine/Argumenty.h"
#include "drukarka/engine/DrukarkaStworz.h"
#include "drukarka/engine/OrientacjaDrukarki.h"
#include "drukarka/engine/PoleWydruku.h"
#include "drukarka/engine/PrzestrzenDruku.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/StronaDruku.h"
#include "drukarka/pdf/DrukarkaPDF.h"
#include "drukarka/printers/DrukarkaExt.h"
#include "drukarka/printers/ObiektDrukarki.h"
#include "drukarka/printers/WyborDrukarki.h"
#include "runtime/Guard.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

namespace drukarka {

bool stronaWybrana(double strona);   // the page filter (FiltrStron.cpp)

namespace {

struct StanZadania {
    std::vector<std::string> bledy;
    bool anulowane = false;
    int strony = 0;
};
StanZadania& stan()
{
    static StanZadania s;
    return s;
}

// The wait window of the job, held as a print variable.
class OknoZadania : public rt::Object {
public:
    explicit OknoZadania(const std::string& tekst) : okno(tekst) {}
    std::string className() const override { return "OknoOczekiwania"; }
    corekit::OknoOczekiwania okno;
};

// The output device of the wait window, on which the preview space is created.
class UrzadzenieOkna : public rt::Object {
public:
    std::string className() const override { return "XbpWindowDevice"; }
};

// The printout language: Translatekit's when it is there, else kept here.
std::string& jezykLokalny()
{
    static std::string j;
    return j;
}
std::string jezykWydruku()
{
    if (rt::NameRegistry::instance().functionExists("TXTLANGUAGE")) {
        const rt::Value v = rt::NameRegistry::instance().call("TXTLANGUAGE");
        return v.isText() ? v.asText() : std::string();
    }
    return jezykLokalny();
}
void ustawJezykWydruku(const rt::Value& jezyk)
{
    if (rt::NameRegistry::instance().functionExists("TXTLANGUAGE")) {
        const rt::Value a[] = {jezyk};
        rt::NameRegistry::instance().call("TXTLANGUAGE", a);
        return;
    }
    jezykLokalny() = jezyk.isText() ? jezyk.asText() : std::string();
}

std::shared_ptr<DrukarkaExt> oDrukExt() { return rt::Zmienne::instance().object<DrukarkaExt>("oDruk"); }

void rysowanie(PrzestrzenDruku* ps, int tryb)
{
    if (ps)
        ps->GRASEGDRAWMODE(tryb);
}

} // namespace

// ---------------------------------------------------------------------------------------

void ZadanieDruku::zglosBladRysowania(const std::string& opis) { stan().bledy.push_back(opis); }
const std::vector<std::string>& ZadanieDruku::bledyRysowania() { return stan().bledy; }
bool ZadanieDruku::anulowane() { return stan().anulowane; }
int ZadanieDruku::wydrukowaneStrony() { return stan().strony; }
void ZadanieDruku::wyczysc() { stan() = {}; }
void ZadanieDruku::stronaRozpoczeta() { ++stan().strony; }
void ZadanieDruku::anuluj() { stan().anulowane = true; }

rt::Value USTALDRUKARKEDLAODRUK()
{
    const rt::Value d = StanDruku::wartosc("Drukarka");
    if (StanDruku::logiczna("DrukarkaKorzystajZPrinter") && d.isObject() && d.asObject()->isDerivedFrom("DrukarkaExt"))
        return d;
    return {};
}

void DRUKROZPOCZNIJOKNO()
{
    const int tryb = StanDruku::trybDrukowania();
    std::string tekst;
    if (tryb == 0) {
        tekst = "Trwa przygotowywanie danych do wydruku. Proszę poczekać cierpliwie.";
    } else if (tryb >= 2) {
        tekst = "Trwa wstępne przygotowywanie danych do wydruku. Proszę poczekać cierpliwie.";
        if (StanDruku::jestLiczba("nDrukPDFPlikNr"))
            StanDruku::ustaw("nDrukPDFPlikNr", StanDruku::calkowita("nDrukPDFPlikNr") - 1);
    } else {
        tekst = "Trwa przygotowywanie danych do podglądu. Proszę poczekać cierpliwie.";
    }
    StanDruku::ustaw("DrukowanieWTleOkno", rt::Value(std::shared_ptr<rt::Object>(std::make_shared<OknoZadania>(tekst))));
}

void DRUKZAKONCZOKNO()
{
    const rt::Value v = StanDruku::wartosc("DrukowanieWTleOkno");
    if (v.isObject())
        if (auto o = std::dynamic_pointer_cast<OknoZadania>(v.asObject()))
            o->okno.destroy();
    StanDruku::ustaw("DrukowanieWTleOkno", rt::Value());
}

bool DrukRozpocznij()
{
    ZadanieDruku::wyczysc();
    StanDruku::ustaw("UrzadzenieDoPodgladu", rt::Value());
    StanDruku::ustaw("oDruk", StanDruku::drukPDF() ? StanDruku::wartosc("oDrukPDF") : USTALDRUKARKEDLAODRUK());
    DRUKROZPOCZNIJOKNO();
    StanDruku::ustaw("UrzadzenieDoPodgladu", rt::Value(std::shared_ptr<rt::Object>(std::make_shared<UrzadzenieOkna>())));

    if (!StanDruku::trybPodgladu() && !StanDruku::drukPDF()) {
        if (auto d = rt::Zmienne::instance().object<ObiektDrukarki>("Drukarka")) {
            const int kopie = StanDruku::jestLiczba("DrukarkaLiczbaKopii") ? StanDruku::calkowita("DrukarkaLiczbaKopii") : 1;
            rt::guardedQuiet([&] { d->setNumCopies(kopie); });
        }
    }
    DrukarkaSetOrientation(StanDruku::calkowita("DrukarkaOrientacja", 1));
    DrukarkaSetDuplex(StanDruku::calkowita("DrukarkaDupleks", 1));

    StanDruku::ustaw("DrukarkaPierwszaByla", false);
    StanDruku::ustaw("DrukarkaPierwszaDrukowanaJuzByla", false);
    StanDruku::ustaw("DrukarkaPiszPoprzednia", false);
    StanDruku::ustaw("DrukarkaPisz", true);
    StanDruku::ustaw("DrukarkaPisalCokolwiek", true);

    const bool dziala = DrukarkaDziala();

    StanDruku::ustaw("DrukarkaJezykWydrukuZapamietany", jezykWydruku());
    ustawJezykWydruku(StanDruku::wartosc("DrukarkaJezykWydruku"));

    if (!dziala) {
        // The user refused to print on a printer that reported a problem: nothing of this
        // job reaches any output.
        ZadanieDruku::anuluj();
        StanDruku::ustaw("DrukarkaPisz", false);
        return false;
    }
    if (!StanDruku::logiczna("DrukarkaWszystkie") && !StanDruku::logiczna("lDrukPDFAutomatyczny")) {
        const bool pisz = stronaWybrana(StanDruku::liczba("DrukarkaPoczatkowa", 1));
        StanDruku::ustaw("DrukarkaPisz", pisz);
        StanDruku::ustaw("DrukarkaPisalCokolwiek", pisz);
    }
    if (StanDruku::pisz())
        ZadanieDruku::stronaRozpoczeta();
    return true;
}

void DRUKARKAPOCZATEK(PrzestrzenDruku* ps, const std::optional<std::string>& nazwa)
{
    if (ZadanieDruku::anulowane())
        return;
    for (const char* n : {"DrukarkaZapDPX", "DrukarkaZapDPY", "DrukarkaZapDPWX", "DrukarkaZapDPWY", "DrukarkaZapDPPX",
                          "DrukarkaZapDPPY"})
        rt::Zmienne::instance().declare(n, false);
    StanDruku::ustaw("lDrukRozpoczety", true);

    if (StanDruku::drukPDF()) {
        auto stary = rt::Zmienne::instance().object<DrukarkaExt>("oDrukPDF");
        if (stary && !StanDruku::logiczna("lDrukPDFZakonczony"))
            stary->EndPDF(false);
        STWORZDRUKARKEPDF(StanDruku::logiczna("lDrukPDFDoWysylki")
                              ? StanDruku::wartosc("cDrukPDFWyslijNaAdresPlikProponowanaNazwa")
                              : (nazwa ? rt::Value(*nazwa) : rt::Value()));
    }
    if (StanDruku::liczenieStron())
        StanDruku::ustaw("StronaMaks", StanDruku::wartosc("DrukarkaPoczatkowa"));

    if (StanDruku::podglad()) {
        StanDruku::ustaw("aDrukarkaSegmenty", rt::Array{});
        StanDruku::ustaw("nDrukarkaIlSegmenty", 0);
        const PoleDruku pole = StanDruku::pole();
        StanDruku::ustawLiczbe("DrukarkaZapDPX", pole.X);
        StanDruku::ustawLiczbe("DrukarkaZapDPY", pole.Y);
        StanDruku::ustawLiczbe("DrukarkaZapDPWX", pole.WX);
        StanDruku::ustawLiczbe("DrukarkaZapDPWY", pole.WY);
        StanDruku::ustawLiczbe("DrukarkaZapDPPX", pole.PX);
        StanDruku::ustawLiczbe("DrukarkaZapDPPY", pole.PY);
        std::vector<double> papier = DRUKARKAPAPERSIZE();
        papier.resize(6, 0.0);
        const double szer = papier[4] - papier[2];
        const double wys = papier[5] - papier[3];
        const std::vector<double> M = StanDruku::aktualneMarginesy();
        PoleDruku nowe = pole;
        nowe.WX = szer - 61 - M[1] - M[3];
        nowe.WY = wys - 60 - M[0] - M[2];
        nowe.X = -(papier[2] + M[3]);
        nowe.Y = -(papier[3] + M[2]);
        if (StanDruku::drukPDF()) {
            nowe.X -= 20;
            nowe.Y -= 25;
        }
        StanDruku::ustawPole(nowe);
        if (ps) {
            const int uchwyt = ps->GRASEGOPEN();
            StanDruku::ustaw("aDrukarkaSegmenty", rt::Array{uchwyt});
            StanDruku::ustaw("nDrukarkaIlSegmenty", 1);
        }
        rysowanie(ps, 2);
        StanDruku::ustaw("oDruk", rt::Value());
        return;
    }
    if (!StanDruku::wartosc("oDrukPDF").isNil()) {
        StanDruku::ustaw("oDruk", StanDruku::wartosc("oDrukPDF"));
        rysowanie(ps, 1);
        return;
    }
    StanDruku::ustaw("oDruk", USTALDRUKARKEDLAODRUK());
    std::string dokument;
    if (nazwa)
        dokument = *nazwa;
    else if (StanDruku::wartosc("cNazwaWydrukuNaTenWydruk").isText())
        dokument = StanDruku::tekst("cNazwaWydrukuNaTenWydruk");
    else
        dokument = StanDruku::tekst("NazwaWydruku");
    if (StanDruku::liczenieStron()) {
        rysowanie(ps, 2);
        return;
    }
    if (auto ext = oDrukExt()) {
        ext->StartPrinting(dokument);
        nowaStronaExt(*ext);
        return;
    }
    try {
        if (!ps)
            throw rt::Error("brak przestrzeni wydruku");
        ps->startDoc(dokument);
    } catch (const rt::FatalError&) {
        throw;
    } catch (const std::exception& e) {
        ZadanieDruku::zglosBladRysowania(std::string("Nie można rozpocząć wydruku: ") + e.what());
    }
    rysowanie(ps, 1);
}

void DRUKARKAWZNOW(PrzestrzenDruku* ps)
{
    if (StanDruku::podglad()) {
        rysowanie(ps, 2);
        StanDruku::ustaw("oDruk", rt::Value());
    } else if (!StanDruku::wartosc("oDrukPDF").isNil()) {
        StanDruku::ustaw("oDruk", StanDruku::wartosc("oDrukPDF"));
        rysowanie(ps, 1);
    } else {
        StanDruku::ustaw("oDruk", USTALDRUKARKEDLAODRUK());
        if (StanDruku::liczenieStron())
            rysowanie(ps, 2);
        else if (StanDruku::wartosc("oDruk").isNil())
            rysowanie(ps, 1);
    }
}

void DRUKARKAKONIEC(PrzestrzenDruku* ps)
{
    if (!StanDruku::drukRozpoczety())
        return;
    StanDruku::ustaw("lDrukRozpoczety", false);
    if (StanDruku::podglad()) {
        PoleDruku p;
        p.X = StanDruku::liczba("DrukarkaZapDPX");
        p.Y = StanDruku::liczba("DrukarkaZapDPY");
        p.WX = StanDruku::liczba("DrukarkaZapDPWX");
        p.WY = StanDruku::liczba("DrukarkaZapDPWY");
        p.PX = StanDruku::liczba("DrukarkaZapDPPX");
        p.PY = StanDruku::liczba("DrukarkaZapDPPY");
        StanDruku::ustawPole(p);
        if (ps)
            ps->GRASEGCLOSE();
        rysowanie(ps, 1);
        StanDruku::ustaw("oDruk", USTALDRUKARKEDLAODRUK());
        return;
    }
    if (!StanDruku::wartosc("oDrukPDF").isNil()) {
        DrukarkaZakonczPDF();
        return;
    }
    if (StanDruku::liczenieStron())
        return;
    if (auto ext = oDrukExt()) {
        ext->EndPrinting();
        for (const auto& b : ext->bledy())
            ZadanieDruku::zglosBladRysowania(b);
    } else if (ps) {
        ps->endDoc();
    }
}

void DRUKZAKONCZ()
{
    StanDruku::ustaw("UrzadzenieDoPodgladu", rt::Value());
    DRUKZAKONCZOKNO();
    ustawJezykWydruku(StanDruku::wartosc("DrukarkaJezykWydrukuZapamietany"));

    if (!ZadanieDruku::anulowane() && !StanDruku::logiczna("DrukarkaPisalCokolwiek"))
        rt::NIEPOWODZENIE(TekstNicNieWydrukowano);

    if (StanDruku::drukPDF()) {
        if (auto pdf = rt::Zmienne::instance().object<DrukarkaExt>("oDrukPDF")) {
            pdf->EndPDF(false);
            // A document that never reached its final name leaves no temporary file behind.
            std::error_code ec;
            std::filesystem::remove(pdf->plik(), ec);
        }
        StanDruku::ustaw("oDrukPDF", rt::Value());
        StanDruku::ustaw("lDrukPDFZakonczony", false);
    }
    StanDruku::ustaw("oDruk", USTALDRUKARKEDLAODRUK());
    DRUKWYSLIJ();
    // The two-sheet layout belongs to this pass only; the next pass sets its own area.
    ustawUkladNaDwoch({});

    // Drawing failures are not lost: the user learns that the printout may be incomplete.
    const auto& bledy = ZadanieDruku::bledyRysowania();
    if (!bledy.empty() && !StanDruku::liczenieStron()) {
        std::string tekst = "Wydruk może być niekompletny: podczas drukowania wystąpiły błędy.";
        for (std::size_t i = 0; i < bledy.size() && i < 5; ++i)
            tekst += "\r\n" + bledy[i];
        rt::NIEPOWODZENIE(tekst);
    }
}

// ---------------------------------------------------------------------------------------

WynikZadania wydrukujDoPDF(const ZadanieDoPDF& zadanie)
{
    WynikZadania wynik;
    rt::ZachowajZmienne zachowaj({"WymusWydrukDoPlikuPDF", "lDrukPDFPokazujPDF", "StronaMaksLicz", "lDrukPDF"});
    const std::filesystem::path plik = zadanie.katalog / (bezpiecznaNazwaPliku(zadanie.nazwa) + ".pdf");
    StanDruku::ustaw("WymusWydrukDoPlikuPDF", plik.string());
    StanDruku::ustaw("lDrukPDFPokazujPDF", false);
    StanDruku::ustaw("StronaMaksLicz", zadanie.liczStrony);

    DrukarkaStworz();
    ZRESETUJDOWYBORUDRUKARKI();
    DRUKARKAUSTALORIENTACJEPREFEROWANA(zadanie.orientacjaPapieru ? zadanie.orientacjaPapieru : zadanie.orientacja);
    if (!WyborDrukarki({}, true)) {
        wynik.anulowane = true;
        return wynik;
    }
    if (zadanie.liczStrony) {
        StanDruku::ustaw("StronaMaks", 0);
        StanDruku::ustaw("StronaMaksLiczTeraz", true);
        StanDruku::ustaw("DrukarkaTrybDrukowania", 2);
    }
    for (;;) {
        std::vector<double> papier = DRUKARKAPAPERSIZE();
        PRZYGOTUJPOLEWYDRUKU(papier, zadanie.orientacja, zadanie.szerokosc, 2960, zadanie.moznaNaDwoch);
        const bool rozpoczety = DrukRozpocznij();
        auto ps = std::make_shared<PrzestrzenDruku>(PrzestrzenDruku::Urzadzenie::Podglad, papier);
        StanDruku::ustaw("PrzestrzenDruku", rt::Value(std::shared_ptr<rt::Object>(ps)));
        if (rozpoczety) {
            DRUKARKAPOCZATEK(ps.get(), zadanie.nazwa);
            const int pierwsza = StanDruku::calkowita("DrukarkaPoczatkowa", 1);
            for (int strona = pierwsza; strona < pierwsza + zadanie.liczbaStron; ++strona) {
                if (strona > pierwsza) {
                    DRUKARKANASTEPNASTRONA(ps.get(), strona);
                    DRUKARKANOWASTRONA();
                }
                if (zadanie.rysujStrone)
                    zadanie.rysujStrone(strona);
            }
            DRUKARKAKONIEC(ps.get());
        }
        DRUKZAKONCZ();
        ps->destroy();
        StanDruku::ustaw("PrzestrzenDruku", false);
        if (!rozpoczety) {
            wynik.anulowane = true;
            break;
        }
        if (!StanDruku::liczenieStron())
            break;
        StanDruku::ustaw("StronaMaksLiczTeraz", false);
        StanDruku::ustaw("DrukarkaTrybDrukowania", 0);
    }
    StanDruku::ustaw("DrukarkaTrybDrukowania", -1);
    std::error_code ec;
    if (!wynik.anulowane && std::filesystem::exists(plik, ec))
        wynik.plik = plik;
    wynik.wydrukowaneStrony = ZadanieDruku::wydrukowaneStrony();
    wynik.stronaMaks = StanDruku::stronaMaks();
    wynik.bledy = ZadanieDruku::bledyRysowania();
    return wynik;
}

namespace {
PrzestrzenDruku* przestrzenArg(std::span<const rt::Value> a)
{
    const rt::Value v = rt::argument(a, 0);
    if (v.isObject())
        return dynamic_cast<PrzestrzenDruku*>(v.asObject().get());
    return StanDruku::przestrzen().get();
}
RT_REGISTER_FUNCTION("DrukRozpocznij", [](std::span<const rt::Value>) -> rt::Value {
    DrukRozpocznij();
    return {};
});
RT_REGISTER_FUNCTION("DRUKROZPOCZNIJOKNO", [](std::span<const rt::Value>) -> rt::Value {
    DRUKROZPOCZNIJOKNO();
    return {};
});
RT_REGISTER_FUNCTION("DRUKARKAPOCZATEK", [](std::span<const rt::Value> a) -> rt::Value {
    DRUKARKAPOCZATEK(przestrzenArg(a), argumenty::opcjaNapis(a, 1));
    return {};
});
RT_REGISTER_FUNCTION("DRUKARKAWZNOW", [](std::span<const rt::Value> a) -> rt::Value {
    DRUKARKAWZNOW(przestrzenArg(a));
    return {};
});
RT_REGISTER_FUNCTION("DRUKARKAKONIEC", [](std::span<const rt::Value> a) -> rt::Value {
    DRUKARKAKONIEC(przestrzenArg(a));
    return {};
});
RT_REGISTER_FUNCTION("DRUKZAKONCZ", [](std::span<const rt::Value>) -> rt::Value {
    DRUKZAKONCZ();
    return {};
});
RT_REGISTER_FUNCTION("DRUKZAKONCZOKNO", [](std::span<const rt::Value>) -> rt::Value {
    DRUKZAKONCZOKNO();
    return {};
});
RT_REGISTER_FUNCTION("USTALDRUKARKEDLAODRUK", [](std::span<const rt::Value>) -> rt::Value {
    return USTALDRUKARKEDLAODRUK();
});
} // namespace

} // namespace drukarka
