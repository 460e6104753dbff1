// The person editor: two required text fields, the surname above the first name.
#include "kalvero/company/EdycjaOsobyUprawnionejDoWystawianiaFaktur.h"

#include "corekit/Napis.h"
#include "corekit/PoleTekstowe.h"
#include "kalvero/company/TabelaOSOBYF.h"
#include "runtime/Messages.h"
#include "tables/Tables.h"

namespace kalvero {

namespace {

constexpr int PoleNazwiska = 1;
constexpr int PoleImienia = 2;

std::string bezSpacjiNaKoncu(std::string s)
{
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

} // namespace

EdycjaOsobyUprawnionejDoWystawianiaFaktur::EdycjaOsobyUprawnionejDoWystawianiaFaktur(const std::string& tytul,
                                                                                     int workSpace, long rekord,
                                                                                     corekit::Odswiezalny* przegladarka)
    : OknoEdycji(tytul, workSpace, rekord, przegladarka)
{
    // Without the list's work area the editor opens the table itself.
    WewnetrznyZbior = TabelaOSOBYF::definicja().name;
}

void EdycjaOsobyUprawnionejDoWystawianiaFaktur::TworzPola()
{
    Rozmiar = gui::Size(450, 130);
    Pole.nowa(2);
    gui::Kontrolka* o = drawingArea();

    new corekit::Napis(o, gui::Pos(10, 75), "Nazwisko");
    Pole[PoleNazwiska] = new corekit::PoleTekstowe(o, gui::Pos(100, 75), gui::Size(340, 20), 50);
    Pole[PoleNazwiska]->create(1503);
    Pole[PoleNazwiska]->wymagane();

    new corekit::Napis(o, gui::Pos(10, 45), "Imię");
    Pole[PoleImienia] = new corekit::PoleTekstowe(o, gui::Pos(100, 45), gui::Size(340, 20), 50);
    Pole[PoleImienia]->create(1504);
    Pole[PoleImienia]->wymagane();
}

void EdycjaOsobyUprawnionejDoWystawianiaFaktur::WypelnijPola()
{
    tbl::WorkArea* a = obszar();
    if (!a)
        return;
    tbl::WorkAreas::instance().select(WorkSpace);
    if (Rekord == 0)
        return;
    Pole[PoleNazwiska]->ustawDana(a->getC("NAZWISKO"));
    Pole[PoleImienia]->ustawDana(a->getC("IMIE"));
}

bool EdycjaOsobyUprawnionejDoWystawianiaFaktur::SaZmiany()
{
    tbl::WorkArea* a = obszar();
    if (!a)
        return false;
    tbl::WorkAreas::instance().select(WorkSpace);
    // A new person is compared with empty fields, not with the row the list stands on.
    const bool nowa = Rekord == 0 || a->eof();
    const std::string nazwisko = nowa ? std::string() : a->getC("NAZWISKO");
    const std::string imie = nowa ? std::string() : a->getC("IMIE");
    return nazwisko != bezSpacjiNaKoncu(pole<corekit::PoleTekstowe>(PoleNazwiska)->tekst()) ||
           imie != bezSpacjiNaKoncu(pole<corekit::PoleTekstowe>(PoleImienia)->tekst());
}

bool EdycjaOsobyUprawnionejDoWystawianiaFaktur::PolaWypelnione()
{
    if (bezSpacjiNaKoncu(pole<corekit::PoleTekstowe>(PoleNazwiska)->tekst()).empty())
        return NieprawidlowePole("Proszę podać nazwisko", PoleNazwiska);
    if (bezSpacjiNaKoncu(pole<corekit::PoleTekstowe>(PoleImienia)->tekst()).empty())
        return NieprawidlowePole("Proszę podać imię", PoleImienia);
    return true;
}

bool EdycjaOsobyUprawnionejDoWystawianiaFaktur::ZapiszZmiany()
{
    tbl::WorkArea* a = obszar();
    if (!a)
        return false;
    tbl::WorkAreas::instance().select(WorkSpace);
    if (!tbl::RECLOCK()) {
        rt::NIEPOWODZENIE("Dane tej osoby są w tej chwili zmieniane na innym stanowisku. "
                          "Zmiany nie zostały zapisane; spróbuj ponownie później.");
        return false;
    }
    a->put("NAZWISKO", bezSpacjiNaKoncu(pole<corekit::PoleTekstowe>(PoleNazwiska)->tekst()));
    a->put("IMIE", bezSpacjiNaKoncu(pole<corekit::PoleTekstowe>(PoleImienia)->tekst()));
    a->flush();
    tbl::RECUNLOCK();
    return true;
}

} // namespace kalvero
