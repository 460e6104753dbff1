// Owner editor over WSPOLNIK; identifiers are checked when given, and the row is written
// only under its lock.
#include "kalvero/partners/EdycjaWspolnikow.h"

#include "basekit/Identyfikatory.h"
#include "corekit/Napis.h"
#include "corekit/PoleLiczby.h"
#include "corekit/PoleNipu.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleUrzeduSkarbowego.h"
#include "kalvero/partners/PlanWspolnikow.h"
#include "kalvero/partners/TabelaWspolnik.h"
#include "gui/UchwytOkna.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

namespace kalvero {

namespace {
std::string przyciete(const rt::Value& v) { return rt::STRTRIM(v); }
} // namespace

EdycjaWspolnikow::EdycjaWspolnikow(const std::string& tytul, long rekord) : OknoEdycji(tytul, 0, rekord)
{
    WewnetrznyZbior = "WSPOLNIK";
}

EdycjaWspolnikow::EdycjaWspolnikow(const std::string& tytul, int workSpace, long rekord,
                                   corekit::Odswiezalny* przegladarka)
    : OknoEdycji(tytul, workSpace, rekord, przegladarka)
{
    WewnetrznyZbior = "WSPOLNIK";
}

void EdycjaWspolnikow::TworzPola()
{
    Rozmiar = {560, 260};
    Pole.nowa(6);
    gui::Kontrolka* d = drawingArea();
    const int x = 130;
    int y = 210;
    auto etykieta = [&](const char* t) { new corekit::Napis(d, {10, y}, t); };
    etykieta("Imię");
    Pole[Imie] = new corekit::PoleTekstowe(d, {x, y}, {200, 20}, 30);
    y -= 30;
    etykieta("Nazwisko");
    Pole[Nazwisko] = new corekit::PoleTekstowe(d, {x, y}, {300, 20}, 50);
    y -= 30;
    etykieta("PESEL");
    Pole[Pesel] = new corekit::PoleTekstowe(d, {x, y}, {120, 20}, 11);
    y -= 30;
    etykieta("NIP");
    Pole[Nip] = new corekit::PoleNipu(d, {x, y});
    y -= 30;
    etykieta("Urząd skarbowy");
    Pole[Urzad] = new corekit::PoleUrzeduSkarbowego(d, {x, y - 180}, {400, 200});
    y -= 30;
    etykieta("Udział (%)");
    auto* udzial = new corekit::PoleLiczby(d, {x, y}, {80, 20});
    udzial->Ustaw(3, 2, false);
    Pole[Udzial] = udzial;
    for (gui::Kontrolka* k : Pole)
        k->create();
    Pole[Imie]->wymagane();
    Pole[Nazwisko]->wymagane();
    PierwszePole = Imie;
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
    Pole[Udzial]->ustawDana(zRekordu ? rt::Value(a->getN("UDZIAL")) : rt::Value(rt::Decimal(100)));
}

bool EdycjaWspolnikow::SaZmiany()
{
    tbl::WorkArea* a = obszar();
    if (!a || Rekord <= 0 || a->eof())
        return !przyciete(Pole[Imie]->pobierzDana()).empty() || !przyciete(Pole[Nazwisko]->pobierzDana()).empty();
    return przyciete(Pole[Imie]->pobierzDana()) != a->getC("IMIE") ||
           przyciete(Pole[Nazwisko]->pobierzDana()) != a->getC("NAZWISKO") ||
           przyciete(Pole[Pesel]->pobierzDana()) != a->getC("PESEL") ||
           przyciete(Pole[Nip]->pobierzDana()) != a->getC("NIP") ||
           przyciete(Pole[Urzad]->pobierzDana()) != a->getC("URZADSKARB") ||
           pole<corekit::PoleLiczby>(Udzial)->liczba() != a->getN("UDZIAL");
}

bool EdycjaWspolnikow::PolaWypelnione()
{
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
    a->put("UDZIAL", pole<corekit::PoleLiczby>(Udzial)->liczba());
    a->flush();
    tbl::RECUNLOCK();
    // The lists show the shares' sum as it is now; a sum error never undoes the save.
    {
        tbl::SelectGuard straz;
        PlanWspolnikow::SprawdzSumeUdzialow();
    }
    return true;
}

namespace {

// `EdycjaWspolnikow():new(title[, row])`: the owners' editor of the open year, on the
// given row, else for a new owner.
rt::Value nowyEdytor(std::span<const rt::Value> a)
{
    const std::string tytul = !a.empty() && a[0].isText() ? a[0].asText() : std::string("Dane właściciela");
    long rekord = 0;
    if (a.size() > 1 && a[1].isNumber())
        rekord = static_cast<long>(a[1].asNumber().toInt64());
    auto e = corekit::otworz<EdycjaWspolnikow>(tytul, rekord);
    if (!e)
        return {};
    return gui::oknoSamodzielne("EdycjaWspolnikow", std::move(e));
}

} // namespace

RT_REGISTER_CLASS("EdycjaWspolnikow", nowyEdytor);

} // namespace kalvero
