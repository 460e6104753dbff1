// The shortcut editor: look-up fields over the two catalogues, the duplicate-key check
// over a second opening of SKROTY, the save under the row's lock.
#include "kalvero/shell/EdycjaSkrotu.h"
#include "runtime/Value.h"

#include "corekit/Napis.h"
#include "corekit/PolePrzegladarki.h"
#include "runtime/Messages.h"
#include "tables/Tables.h"

namespace kalvero {

namespace {

using rt::przytnij;

std::string tekstPola(gui::Kontrolka* k)
{
    const rt::Value v = k ? k->pobierzDana() : rt::Value();
    return v.isText() ? przytnij(v.asText()) : std::string();
}

} // namespace

EdycjaSkrotu::EdycjaSkrotu(const std::string& tytul, int workSpace, long rekord, corekit::Odswiezalny* przegladarka)
    : OknoEdycji(tytul, workSpace, rekord, przegladarka)
{
}

void EdycjaSkrotu::TworzPola()
{
    Rozmiar = gui::Size(460, 130);
    Pole.nowa(2);

    new corekit::Napis(drawingArea(), gui::Pos(10, 75), "Klawisz");
    auto* klawisz = new corekit::PolePrzegladarki(drawingArea(), gui::Pos(100, 75), gui::Size(130, 20), "KLAWISZE",
                                                  {"KLAWISZ", "KOD"}, {"Klawisz", ""}, {10, 0});
    klawisz->Rekord = {rt::Value(std::string()), rt::Value(0)};
    klawisz->create(356);
    klawisz->wymagane();
    Pole[1] = klawisz;

    new corekit::Napis(drawingArea(), gui::Pos(10, 45), "Funkcja");
    auto* funkcja = new corekit::PolePrzegladarki(drawingArea(), gui::Pos(100, 45), gui::Size(330, 20), "FUNKCJE",
                                                  {"FUNKCJA", "MAKRO"}, {"Funkcja", ""}, {100, 0});
    funkcja->Rekord = {rt::Value(std::string()), rt::Value(0)};
    funkcja->create(357);
    funkcja->wymagane();
    Pole[2] = funkcja;
}

void EdycjaSkrotu::WypelnijPola()
{
    tbl::WorkAreas::instance().select(WorkSpace);
    if (Rekord == 0)
        return;
    const tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    Pole[1]->ustawDana(a.getC("KLAWISZ"));
    Pole[2]->ustawDana(a.getC("FUNKCJA"));
}

bool EdycjaSkrotu::SaZmiany()
{
    tbl::WorkAreas::instance().select(WorkSpace);
    // A new binding is compared with an empty row, not with the row the list stands on.
    std::string klawisz;
    std::string funkcja;
    if (Rekord != 0) {
        const tbl::WorkArea& a = tbl::WorkAreas::instance().current();
        klawisz = przytnij(a.getC("KLAWISZ"));
        funkcja = przytnij(a.getC("FUNKCJA"));
    }
    return klawisz != tekstPola(Pole[1]) || funkcja != tekstPola(Pole[2]);
}

bool EdycjaSkrotu::PolaWypelnione()
{
    if (tekstPola(Pole[1]).empty())
        return NieprawidlowePole("Pole klawisza nie zostało wypełnione", 1);
    if (tekstPola(Pole[2]).empty())
        return NieprawidlowePole("Pole funkcji nie zostało wypełnione", 2);

    // The binding's own row is skipped by its record number; a new binding has none yet
    // (the list's current row must not be mistaken for it).
    const std::uint32_t wlasny = Rekord > 0 ? static_cast<std::uint32_t>(Rekord) : 0;
    const rt::Value kod = pole<corekit::PolePrzegladarki>(1)->Rekord.at(1);
    bool duplikat = false;
    {
        tbl::SelectGuard wybor;
        const int drugi = tbl::OTWORZZBIOR("SKROTY");
        if (drugi <= 0) {
            // The reason is told already; without the check the key is not saved.
            tbl::WorkAreas::instance().select(WorkSpace);
            return false;
        }
        tbl::WorkArea& a = tbl::WorkAreas::instance().current();
        for (a.goTop(); !a.eof(); a.skip())
            if (kod.isNumber() && a.getN("KOD") == kod.asNumber() && a.recNo() != wlasny) {
                duplikat = true;
                break;
            }
        tbl::ZAMKNIJZBIOR(drugi);
    }
    tbl::WorkAreas::instance().select(WorkSpace);
    if (duplikat)
        return NieprawidlowePole("Do tego klawisza przypisana jest już funkcja, usuń najpierw asocjację tego "
                                 "klawisza, lub edytuj ją",
                                 1);
    return true;
}

bool EdycjaSkrotu::ZapiszZmiany()
{
    tbl::WorkAreas::instance().select(WorkSpace);
    tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    if (!tbl::RECLOCK()) {
        rt::NIEPOWODZENIE("Nie można zapisać skrótu klawiszowego: rekord jest zablokowany przez innego "
                          "użytkownika. Spróbuj ponownie za chwilę.");
        return false;
    }
    const rt::Array& klawisz = pole<corekit::PolePrzegladarki>(1)->Rekord;
    const rt::Array& funkcja = pole<corekit::PolePrzegladarki>(2)->Rekord;
    a.put("KLAWISZ", tekstPola(Pole[1]));
    a.put("KOD", klawisz.at(1));
    a.put("FUNKCJA", tekstPola(Pole[2]));
    a.put("MAKRO", funkcja.at(1).isText() ? funkcja.at(1) : rt::Value(std::string()));
    a.flush();
    tbl::RECUNLOCK();
    return true;
}

} // namespace kalvero
