// Owner editor over WSPOLNIK. Load order: the personal fields, the share history of the
// record (one row of 100% when the company has one natural person), the exemption periods
// from OKR_ZWOL. Save order: the record under its lock (share history and periods inside
// it), then the company reloaded and the share-sum check, whose result never undoes it.
#include "kalvero/partners/EdycjaWspolnikow.h"

#include "basekit/Identyfikatory.h"
#include "companykit/WybierzTaFirme.h"
#include "corekit/Napis.h"
#include "corekit/Plan.h"
#include "corekit/PoleNipu.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleUrzeduSkarbowego.h"
#include "formprint/Wydruki.h"
#include "gui/UchwytOkna.h"
#include "kalvero/partners/OknoOkresowZwolnieniaWspolnika.h"
#include "kalvero/partners/PlanWspolnikow.h"
#include "kalvero/partners/PoleUdzialuWspolnika.h"
#include "kalvero/partners/TabelaWspolnik.h"
#include "kalvero/partners/Wspolnik.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

namespace kalvero {

namespace {

std::string przyciete(const rt::Value& v) { return rt::STRTRIM(v); }

// A logical column of the record; false where the table does not declare it.
bool logiczne(const tbl::WorkArea& a, const char* pole) { return a.isFieldDefined(pole) && a.getL(pole); }

} // namespace

EdycjaWspolnikow::EdycjaWspolnikow(const std::string& tytul, int workSpace, long rekord,
                                   corekit::Odswiezalny* przegladarka, bool lDodawanie)
    : OknoEdycji(tytul, workSpace, rekord, przegladarka), lDodawanie_(lDodawanie)
{
    WewnetrznyZbior = "WSPOLNIK";
}

EdycjaWspolnikow::~EdycjaWspolnikow() = default;

PoleUdzialuWspolnika* EdycjaWspolnikow::poleUdzialu() const { return pole<PoleUdzialuWspolnika>(UdzialyWspolnika); }

void EdycjaWspolnikow::TworzPola()
{
    Rozmiar = {560, 340};
    Pole.nowa(UdzialyWspolnika);
    oGrupaZakladek = new corekit::GrupaZakladek(drawingArea(), {5, 45}, {5, 5});
    gui::Kontrolka* dane = oGrupaZakladek->dodaj("Dane osobowe");
    gui::Kontrolka* udzialy = oGrupaZakladek->dodaj("Udziały");
    oGrupaZakladek->create();

    const int x = 130;
    int y = 210;
    auto etykieta = [&](const char* t) { new corekit::Napis(dane, {10, y}, t); };
    etykieta("Imię");
    Pole[Imie] = new corekit::PoleTekstowe(dane, {x, y}, {200, 20}, 30);
    y -= 30;
    etykieta("Nazwisko");
    Pole[Nazwisko] = new corekit::PoleTekstowe(dane, {x, y}, {300, 20}, 50);
    y -= 30;
    etykieta("PESEL");
    Pole[Pesel] = new corekit::PoleTekstowe(dane, {x, y}, {120, 20}, 11);
    y -= 30;
    etykieta("NIP");
    Pole[Nip] = new corekit::PoleNipu(dane, {x, y});
    y -= 30;
    etykieta("Urząd skarbowy");
    Pole[Urzad] = new corekit::PoleUrzeduSkarbowego(dane, {x, y - 180}, {400, 200});
    for (int n = Imie; n <= Urzad; ++n)
        Pole[n]->create();
    Pole[Imie]->wymagane();
    Pole[Nazwisko]->wymagane();

    // The share list takes the page's height less the band of its buttons.
    const int h = 180;
    Pole[UdzialyWspolnika] = new PoleUdzialuWspolnika(udzialy, {10, 10}, {340, h + 30});
    Pole[UdzialyWspolnika]->create();

    oOkresyZwolnienia = new corekit::PrzyciskZIkona(drawingArea(), {}, gui::Size(160, 25), OKRESY_ZWOLNIENIA);
    oOkresyZwolnienia->activate = [this] { OtworzOkresyZwolnienia(); };
    oOkresyZwolnienia->create(std::string("Naciśnij jeśli chcesz wprowadzić okresy zwolnienia dla właściciela"));
    Przycisk.dodaj(oOkresyZwolnienia);
    if (lDodawanie_) {
        oNowy = new corekit::PrzyciskZIkona(drawingArea(), {}, gui::Size(100, 25), "Nowy", 6);
        oNowy->activate = [this] { NowyWspolnik(); };
        oNowy->create();
        Przycisk.dodaj(oNowy);
    }
    resize = [this] { oGrupaZakladek->dostosuj(); };
    PierwszePole = Imie;
}

int EdycjaWspolnikow::iloscOsobFizycznych() const
{
    // Every owner of WSPOLNIK is a natural person (name and PESEL); a new owner counts
    // already, so that the second partner of a company is not given 100%.
    int n = Rekord == 0 ? 1 : 0;
    if (const tbl::TableDef* d = tbl::Dictionary::instance().find("WSPOLNIK")) {
        auto w = tbl::openTable(*d);
        for (w->goTop(); !w->eof(); w->skip())
            ++n;
    }
    return n;
}

void EdycjaWspolnikow::WypelnijPola()
{
    tbl::WorkArea* a = obszar();
    const bool zRekordu = a && Rekord > 0 && !a->eof();
    auto tekst = [&](const char* pole) { return zRekordu ? rt::Value(a->getC(pole)) : rt::Value(std::string()); };
    Pole[Imie]->ustawDana(tekst("IMIE"));
    Pole[Nazwisko]->ustawDana(tekst("NAZWISKO"));
    Pole[Pesel]->ustawDana(tekst("PESEL"));
    Pole[Nip]->ustawDana(tekst("NIP"));
    Pole[Urzad]->ustawDana(tekst("URZADSKARB"));

    // Field 128 and the periods read the owner's record itself; a new owner has neither.
    PoleUdzialuWspolnika* udzialy = poleUdzialu();
    if (zRekordu) {
        tbl::WorkAreas::instance().select(WorkSpace);
        udzialy->wypelnijPola();
        aOkresyZwolnienia = Wspolnik::okresyZwolnieniaZXML(a->getC("OKR_ZWOL"));
    } else {
        udzialy->wyczysc();
        aOkresyZwolnienia.clear();
    }
    if (iloscOsobFizycznych() <= 1)
        udzialy->ustawDlaJednejOsoby();
    ustawNapisOkresow();
}

bool EdycjaWspolnikow::SaZmiany()
{
    tbl::WorkArea* a = obszar();
    if (!a || Rekord <= 0 || a->eof())
        return !przyciete(Pole[Imie]->pobierzDana()).empty() || !przyciete(Pole[Nazwisko]->pobierzDana()).empty() ||
               !aOkresyZwolnienia.empty();
    tbl::WorkAreas::instance().select(WorkSpace);
    a->goTo(static_cast<std::uint32_t>(Rekord));
    return przyciete(Pole[Imie]->pobierzDana()) != a->getC("IMIE") ||
           przyciete(Pole[Nazwisko]->pobierzDana()) != a->getC("NAZWISKO") ||
           przyciete(Pole[Pesel]->pobierzDana()) != a->getC("PESEL") ||
           przyciete(Pole[Nip]->pobierzDana()) != a->getC("NIP") ||
           przyciete(Pole[Urzad]->pobierzDana()) != a->getC("URZADSKARB") || poleUdzialu()->saZmiany() ||
           rt::Value(aOkresyZwolnienia) != rt::Value(Wspolnik::okresyZwolnieniaZXML(a->getC("OKR_ZWOL")));
}

bool EdycjaWspolnikow::PolaWypelnione()
{
    // The share field shows its own message.
    if (!poleUdzialu()->waliduj()) {
        oGrupaZakladek->UstawAktywna(2);
        return false;
    }
    if (przyciete(Pole[Imie]->pobierzDana()).empty())
        return NieprawidlowePole("Pole imienia nie zostało wypełnione", Imie);
    if (przyciete(Pole[Nazwisko]->pobierzDana()).empty())
        return NieprawidlowePole("Pole nazwiska nie zostało wypełnione", Nazwisko);
    const std::string pesel = przyciete(Pole[Pesel]->pobierzDana());
    if (!pesel.empty() && !basekit::poprawnyPESEL(pesel))
        return NieprawidlowePole("Nieprawidłowy numer PESEL", Pesel);
    auto* nip = pole<corekit::PoleNipu>(Nip);
    if (nip && !nip->brakWartosci() && !nip->waliduj(false))
        return NieprawidlowePole(basekit::KOMUNIKAT_NIP, Nip);
    return true;
}

bool EdycjaWspolnikow::ZapiszZmiany()
{
    tbl::WorkArea* a = obszar();
    if (!a)
        return false;
    // The work area current before is selected again on every way out.
    tbl::SelectGuard straz;
    tbl::WorkAreas::instance().select(WorkSpace);
    if (!tbl::RECLOCK()) {
        rt::NIEPOWODZENIE("Dane właściciela są w tej chwili zmieniane na innym stanowisku. Zmiany nie zostały zapisane.");
        return false;
    }
    a->put("IMIE", przyciete(Pole[Imie]->pobierzDana()));
    a->put("NAZWISKO", przyciete(Pole[Nazwisko]->pobierzDana()));
    a->put("PESEL", przyciete(Pole[Pesel]->pobierzDana()));
    a->put("NIP", przyciete(Pole[Nip]->pobierzDana()));
    a->put("URZADSKARB", przyciete(Pole[Urzad]->pobierzDana()));
    poleUdzialu()->zapiszZmiany();
    a->put("OKR_ZWOL", Wspolnik::okresyZwolnieniaDoXML(aOkresyZwolnienia));
    a->flush();
    tbl::RECUNLOCK();

    companykit::WybierzTaFirme();
    PlanWspolnikow::SprawdzSumeUdzialow();
    return true;
}

void EdycjaWspolnikow::OtworzOkresyZwolnienia()
{
    oknoOkresow_ = std::make_unique<OknoOkresowZwolnieniaWspolnika>(
        aOkresyZwolnienia, [this](const rt::Array& okresy) { WprowadzOkresyZwolnienia(okresy); });
    oknoOkresow_->init();
}

void EdycjaWspolnikow::WprowadzOkresyZwolnienia(const rt::Array& okresy)
{
    aOkresyZwolnienia = okresy;
    ustawNapisOkresow();
    // The contributions of the owner would be computed again here; the payroll library
    // that computes them is not part of this version.
}

void EdycjaWspolnikow::ustawNapisOkresow()
{
    if (!oOkresyZwolnienia)
        return;
    std::string napis = oOkresyZwolnienia->caption();
    napis = rt::STRTRIM(rt::Value(napis.substr(0, napis.find('['))));
    if (!aOkresyZwolnienia.empty())
        napis += " [" + std::to_string(aOkresyZwolnienia.size()) + "]";
    oOkresyZwolnienia->setCaption(napis);
}

bool EdycjaWspolnikow::Drukuj()
{
    tbl::WorkArea* a = obszar();
    // A new owner has no record to print yet; writing the form now would overwrite
    // whichever record the table stands on.
    if (!a || Rekord <= 0)
        return false;
    tbl::WorkAreas::instance().select(WorkSpace);
    a->goTo(static_cast<std::uint32_t>(Rekord));
    if (!ZapiszZmiany())
        return false;
    tbl::SelectGuard straz;
    tbl::WorkAreas::instance().select(WorkSpace);
    if (a->eof())
        return false;
    // The contributions come from the payroll library, which this version does not have:
    // the card gets no contribution rows.
    const rt::Value skladki;
    formprint::Wydruki::DRUKUJWSPOLNIKA(this, skladki, logiczne(*a, "PKPIR_Z"), logiczne(*a, "PKPIR"),
                                        !logiczne(*a, "FP_PIT"));
    return true;
}

void EdycjaWspolnikow::NowyWspolnik()
{
    if (auto* plan = dynamic_cast<corekit::Plan*>(przegladarka())) {
        plan->nowy("Nowy wspólnik");
        return;
    }
    if (auto e = corekit::otworz<EdycjaWspolnikow>("Nowy wspólnik", 0, 0L, nullptr, true))
        gui::OknoBazowe::samodzielne(std::move(e));
}

namespace {

// `EdycjaWspolnikow():new(title, work area, record, browser, allow adding)` by name; a
// browser cannot be handed over by name, so none is refreshed.
rt::Value nowyEdytor(std::span<const rt::Value> a)
{
    auto liczba = [&](std::size_t i) {
        return a.size() > i && a[i].isNumber() ? a[i].asNumber().toInt64() : 0LL;
    };
    const std::string tytul = !a.empty() && a[0].isText() ? a[0].asText() : std::string("Dane właściciela");
    const bool dodawanie = a.size() > 4 && a[4].isLogical() ? a[4].asLogical() : true;
    auto e = corekit::otworz<EdycjaWspolnikow>(tytul, static_cast<int>(liczba(1)), static_cast<long>(liczba(2)),
                                               nullptr, dodawanie);
    if (!e)
        return {};
    return gui::oknoSamodzielne("EdycjaWspolnikow", std::move(e));
}

} // namespace

RT_REGISTER_CLASS("EdycjaWspolnikow", nowyEdytor);

} // namespace kalvero
