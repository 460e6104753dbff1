// Contractor editor over a KLIENT record. Load: the record's columns into the fields (a
// new card: empty fields). Save: the checks (short name, its uniqueness, NIP, PESEL), then
// the record written under its lock; columns the form does not show stay as they were.
#include "cardkit/EdycjaKlienta.h"

#include "basekit/Identyfikatory.h"
#include "cardkit/PoleFormyZaplaty.h"
#include "cardkit/PoleKontaKsiegowego.h"
#include "cardkit/PoleWaluty.h"
#include "cardkit/PomocnikKartotek.h"
#include "cardkit/TabeleKartotek.h"
#include "corekit/Napis.h"
#include "corekit/PoleKodu.h"
#include "corekit/PoleNipu.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleTypuTransakcji.h"
#include "corekit/PoleZaznaczenia.h"
#include "gui/UchwytOkna.h"
#include "runtime/CodePage.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

namespace cardkit {

namespace {

using T = TabeleKartotek;

} // namespace

EdycjaKlienta::EdycjaKlienta(const std::string& tytul, int workSpace, long rekord, corekit::Odswiezalny* przegladarka)
    : OknoEdycji(tytul, workSpace, rekord, przegladarka)
{
    WewnetrznyZbior = "KLIENT";
}

long EdycjaKlienta::rekordKarty(const std::string& skrot)
{
    const std::string s = T::przytnij(skrot);
    if (s.empty())
        return 0;
    if (auto a = T::doOdczytu(T::klient()))
        for (; !a->eof(); a->skip())
            if (T::przytnij(T::tekst(*a, "NAZWA_SKR")) == s)
                return static_cast<long>(a->recNo());
    return 0;
}

void EdycjaKlienta::TworzPola()
{
    Rozmiar = {620, 560};
    Pole.nowa(LiczbaPol);
    gui::Kontrolka* o = drawingArea();
    const int x = 170;
    int y = 510;
    auto wiersz = [&](const char* etykieta, int slot, gui::Kontrolka* k) {
        new corekit::Napis(o, {10, y}, etykieta);
        Pole[slot] = k;
        k->create();
        y -= 25;
    };
    wiersz("Nazwa skrócona", NazwaSkrocona, new corekit::PoleTekstowe(o, {x, y}, {300, 20}, 40));
    wiersz("Nazwa pełna", NazwaPelna, new corekit::PoleTekstowe(o, {x, y}, {430, 20}, 200));
    wiersz("Ulica i numer", Ulica, new corekit::PoleTekstowe(o, {x, y}, {430, 20}, 100));
    wiersz("Kod pocztowy", Kod, new corekit::PoleKodu(o, {x, y}, {80, 20}));
    wiersz("Miejscowość", Miejscowosc, new corekit::PoleTekstowe(o, {x, y}, {300, 20}, 50));
    wiersz("Kraj", Kraj, new corekit::PoleTekstowe(o, {x, y}, {300, 20}, 60));
    wiersz("NIP", Nip, new corekit::PoleNipu(o, {x, y}, {160, 20}));
    wiersz("PESEL", Pesel, new corekit::PoleTekstowe(o, {x, y}, {120, 20}, 11));
    wiersz("EORI", Eori, new corekit::PoleTekstowe(o, {x, y}, {200, 20}, 20));
    wiersz("E-mail", Email, new corekit::PoleTekstowe(o, {x, y}, {300, 20}, 100));
    wiersz("Forma płatności", FormaZaplaty, new PoleFormyZaplaty(o, {x, y}, {200, 20}));
    wiersz("Opis zdarzenia", Zdarzenie, new corekit::PoleTekstowe(o, {x, y}, {430, 20}, 100));
    wiersz("Konto księgowe", KontoKs, new PoleKontaKsiegowego(o, {x, y}, {80, 20}));
    wiersz("Waluta", Waluta, new PoleWaluty(o, {x, y}, {80, 20}));
    Pole[WlasnyTyp] = new corekit::PoleZaznaczenia(o, {10, y}, gui::Size(155, 20), "Typ transakcji");
    Pole[WlasnyTyp]->create();
    auto* typ = new corekit::PoleTypuTransakcji(o, {x, y}, {300, 20});
    Pole[TypTransakcji] = typ;
    typ->create();
    typ->wszystkie();
    y -= 30;
    Pole[Tp] = new corekit::PoleZaznaczenia(o, {10, y}, gui::Size(280, 20), "Podmiot powiązany (TP)");
    Pole[Tp]->create();
    Pole[VatNieczynny] = new corekit::PoleZaznaczenia(o, {300, y}, gui::Size(300, 20), "Niezarejestrowany jako czynny podatnik VAT");
    Pole[VatNieczynny]->create();
    y -= 25;
    Pole[Blokada] = new corekit::PoleZaznaczenia(o, {10, y}, gui::Size(280, 20), "Kontrahent zablokowany");
    Pole[Blokada]->create();

    // The transaction type counts only when the contractor has its own.
    auto wlacz = [this] {
        if (pole<corekit::PoleZaznaczenia>(WlasnyTyp)->zaznaczone())
            Pole[TypTransakcji]->enable();
        else
            Pole[TypTransakcji]->disable();
    };
    pole<corekit::PoleZaznaczenia>(WlasnyTyp)->selected = wlacz;
    Pole[NazwaSkrocona]->wymagane();
    PierwszePole = NazwaSkrocona;
}

void EdycjaKlienta::WypelnijPola()
{
    tbl::WorkArea* a = obszar();
    const bool zRekordu = a && Rekord != 0 && !a->eof();
    auto tekst = [&](const char* p) { return rt::Value(zRekordu ? T::przytnij(T::tekst(*a, p)) : std::string()); };
    auto logiczne = [&](const char* p) { return rt::Value(zRekordu && T::logiczne(*a, p)); };
    Pole[NazwaSkrocona]->ustawDana(tekst("NAZWA_SKR"));
    Pole[NazwaPelna]->ustawDana(tekst("NAZWA_PEL"));
    Pole[Ulica]->ustawDana(tekst("ADRES"));
    Pole[Kod]->ustawDana(tekst("KOD"));
    Pole[Miejscowosc]->ustawDana(tekst("MIASTO"));
    Pole[Kraj]->ustawDana(tekst("KRAJ"));
    pole<corekit::PoleNipu>(Nip)->ustawDana(tekst("NIP"), tekst("NIP_KOD").asText());
    Pole[Pesel]->ustawDana(tekst("PESEL"));
    Pole[Eori]->ustawDana(tekst("EORI"));
    Pole[Email]->ustawDana(tekst("EMAIL"));
    Pole[FormaZaplaty]->ustawDana(tekst("FORMA_P"));
    Pole[Zdarzenie]->ustawDana(tekst("ZDARZENIE"));
    Pole[KontoKs]->ustawDana(zRekordu ? rt::Value(T::liczba(*a, "KONTO_KS")) : rt::Value());
    Pole[Waluta]->ustawDana(tekst("WALUTA"));
    Pole[WlasnyTyp]->ustawDana(logiczne("LTYP_FAKT"));
    Pole[TypTransakcji]->ustawDana(zRekordu ? rt::Value(T::liczba(*a, "TYP_FAKT")) : rt::Value(0));
    Pole[Tp]->ustawDana(logiczne("TP"));
    Pole[VatNieczynny]->ustawDana(logiczne("VATNCZYN"));
    Pole[Blokada]->ustawDana(logiczne("BLOKADA"));
    if (pole<corekit::PoleZaznaczenia>(WlasnyTyp)->zaznaczone() && !podglad())
        Pole[TypTransakcji]->enable();
    else
        Pole[TypTransakcji]->disable();
    wypelnione_ = stan();
}

std::vector<rt::Value> EdycjaKlienta::stan() const
{
    std::vector<rt::Value> s = stanPol(*this, LiczbaPol);
    if (auto* nip = pole<corekit::PoleNipu>(Nip))
        s.emplace_back(nip->pobierzKod());
    return s;
}

bool EdycjaKlienta::SaZmiany() { return stan() != wypelnione_; }

bool EdycjaKlienta::PolaWypelnione()
{
    const std::string skrot = tekstPola(Pole[NazwaSkrocona]);
    if (skrot.empty())
        return NieprawidlowePole("Pole nazwy skróconej nie zostało wypełnione", NazwaSkrocona);
    // Another card of the same short name (letter case ignored): the card files find a
    // contractor by it, so two would be one.
    if (auto a = T::doOdczytu(T::klient()))
        for (; !a->eof(); a->skip())
            if (static_cast<long>(a->recNo()) != std::labs(Rekord) &&
                rt::upper(T::przytnij(T::tekst(*a, "NAZWA_SKR"))) == rt::upper(skrot))
                return NieprawidlowePole("Kontrahent o nazwie skróconej \"" + skrot +
                                             "\" już istnieje w kartotece. Wprowadź inną nazwę skróconą.",
                                         NazwaSkrocona);
    auto* nip = pole<corekit::PoleNipu>(Nip);
    if (nip && !nip->brakWartosci() && !nip->waliduj(false))
        return NieprawidlowePole(basekit::KOMUNIKAT_NIP, Nip);
    const std::string pesel = tekstPola(Pole[Pesel]);
    if (!pesel.empty() && !basekit::poprawnyPESEL(pesel))
        return NieprawidlowePole(basekit::KOMUNIKAT_PESEL, Pesel);
    return true;
}

bool EdycjaKlienta::ZapiszZmiany()
{
    const std::string skrot = tekstPola(Pole[NazwaSkrocona]);
    auto* nip = pole<corekit::PoleNipu>(Nip);
    const bool wlasnyTyp = pole<corekit::PoleZaznaczenia>(WlasnyTyp)->zaznaczone();
    const bool zapisane = zapiszPodBlokada(
        *this, "Dane kontrahenta są w tej chwili zmieniane na innym stanowisku. Zmiany nie zostały zapisane.",
        "Karta kontrahenta nie została zapisana: ", [&](tbl::WorkArea& a) {
            T::zapisz(a, "NAZWA_SKR", skrot);
            T::zapisz(a, "NAZWA_PEL", tekstPola(Pole[NazwaPelna]));
            T::zapisz(a, "ADRES", tekstPola(Pole[Ulica]));
            T::zapisz(a, "KOD", tekstPola(Pole[Kod]));
            T::zapisz(a, "MIASTO", tekstPola(Pole[Miejscowosc]));
            T::zapisz(a, "KRAJ", tekstPola(Pole[Kraj]));
            T::zapisz(a, "NIP", nip->pobierzDana());
            T::zapisz(a, "NIP_KOD", nip->brakWartosci() ? std::string() : nip->pobierzKod());
            T::zapisz(a, "PESEL", tekstPola(Pole[Pesel]));
            T::zapisz(a, "EORI", tekstPola(Pole[Eori]));
            T::zapisz(a, "EMAIL", tekstPola(Pole[Email]));
            T::zapisz(a, "FORMA_P", tekstPola(Pole[FormaZaplaty]));
            T::zapisz(a, "ZDARZENIE", tekstPola(Pole[Zdarzenie]));
            const rt::Value konto = Pole[KontoKs]->pobierzDana();
            T::zapisz(a, "KONTO_KS", konto.isNumber() ? konto : rt::Value(0));
            T::zapisz(a, "WALUTA", tekstPola(Pole[Waluta]));
            T::zapisz(a, "LTYP_FAKT", wlasnyTyp);
            T::zapisz(a, "TYP_FAKT", wlasnyTyp ? Pole[TypTransakcji]->pobierzDana() : rt::Value(0));
            T::zapisz(a, "TP", Pole[Tp]->pobierzDana());
            T::zapisz(a, "VATNCZYN", Pole[VatNieczynny]->pobierzDana());
            T::zapisz(a, "BLOKADA", Pole[Blokada]->pobierzDana());
        });
    if (!zapisane)
        return false;
    zapisanySkrot_ = skrot;
    return true;
}

void EdycjaKlienta::naOK()
{
    zapisano_ = true;
    wypelnione_ = stan();
    OknoEdycji::naOK();
}

void EdycjaKlienta::destroy()
{
    if (!status())
        return;
    const bool anulowano = !zapisano_;
    OknoEdycji::destroy();
    if (anulowano)
        bNaAnuluj();
}

void EdycjaKlienta::ustawNazweSkrocona(const std::string& t) { Pole[NazwaSkrocona]->ustawDana(t); }
void EdycjaKlienta::ustawNazwePelna(const std::string& t) { Pole[NazwaPelna]->ustawDana(t); }
void EdycjaKlienta::ustawUlice(const std::string& t) { Pole[Ulica]->ustawDana(t); }
void EdycjaKlienta::ustawKod(const std::string& t) { Pole[Kod]->ustawDana(t); }
void EdycjaKlienta::ustawMiejscowosc(const std::string& t) { Pole[Miejscowosc]->ustawDana(t); }
void EdycjaKlienta::ustawKraj(const std::string& t) { Pole[Kraj]->ustawDana(t); }

void EdycjaKlienta::ustawNip(const std::string& nip, const std::string& kod)
{
    const basekit::NumerNIP n = basekit::rozdzielNIP(nip);
    pole<corekit::PoleNipu>(Nip)->ustawDana(rt::Value(n.numer), kod.empty() ? n.kod : rt::upper(T::przytnij(kod)));
}

EdycjaKlientaDyskretna::EdycjaKlientaDyskretna() : EdycjaKlienta("Kontrahent")
{
    lUkryj = true;
    EdycjaKlientaDyskretna::Init();
}

bool EdycjaKlientaDyskretna::Init()
{
    // Built once, by the constructor; a second call changes nothing.
    if (status())
        return true;
    lUkryj = true;
    return EdycjaKlienta::Init();
}

// --- By name -------------------------------------------------------------------------

namespace {

std::string tekstArg(std::span<const rt::Value> a, std::size_t i)
{
    return i < a.size() && a[i].isText() ? a[i].asText() : i < a.size() && !a[i].isNil() ? a[i].toDisplay() : std::string();
}

gui::Zdarzenie blokArg(std::span<const rt::Value> a)
{
    if (a.empty() || !a[0].isBlock())
        return {};
    const rt::Block b = a[0].asBlock();
    return [b](std::span<const rt::Value> args) { b(args); };
}

// The messages both editors answer when made by name.
const std::vector<std::string>& wiadomosci()
{
    static const std::vector<std::string> m{"ustawNazweSkrocona", "ustawNazwePelna", "ustawUlice", "ustawAdres",
                                            "ustawKod", "ustawMiejscowosc", "ustawKraj", "ustawNip", "Ok",
                                            "ustawWprowadzKolejny", "wprowadzKolejny", "naOK", "naAnuluj",
                                            "naKoniec", "show", "SaZmiany", "zapisanySkrot"};
    return m;
}

rt::Value wyslij(EdycjaKlienta& e, std::string_view wiadomosc, std::span<const rt::Value> a)
{
    const std::string m = rt::foldName(wiadomosc);
    if (m == "USTAWNAZWESKROCONA") e.ustawNazweSkrocona(tekstArg(a, 0));
    else if (m == "USTAWNAZWEPELNA") e.ustawNazwePelna(tekstArg(a, 0));
    else if (m == "USTAWULICE" || m == "USTAWADRES") e.ustawUlice(tekstArg(a, 0));
    else if (m == "USTAWKOD") e.ustawKod(tekstArg(a, 0));
    else if (m == "USTAWMIEJSCOWOSC") e.ustawMiejscowosc(tekstArg(a, 0));
    else if (m == "USTAWKRAJ") e.ustawKraj(tekstArg(a, 0));
    else if (m == "USTAWNIP") e.ustawNip(tekstArg(a, 0), tekstArg(a, 1));
    else if (m == "OK") return e.Ok();
    else if (m == "USTAWWPROWADZKOLEJNY") e.ustawWprowadzKolejny(!a.empty() && a[0].isLogical() && a[0].asLogical());
    else if (m == "WPROWADZKOLEJNY") return e.wprowadzKolejny();
    else if (m == "NAOK") e.naOk(blokArg(a));
    else if (m == "NAANULUJ") e.bNaAnuluj = blokArg(a);
    else if (m == "NAKONIEC") e.bNaKoniec = blokArg(a);
    else if (m == "SHOW") e.show();
    else if (m == "SAZMIANY") return e.SaZmiany();
    else if (m == "ZAPISANYSKROT") return e.zapisanySkrot();
    return {};
}

} // namespace

// `EdycjaKlienta():new(title[, work area, record])`: the window shown to the user, living
// on its own until it closes; the handle reaches its setters and callbacks.
RT_REGISTER_CLASS("EdycjaKlienta", [](std::span<const rt::Value> a) -> rt::Value {
    auto liczba = [&](std::size_t i) { return i < a.size() && a[i].isNumber() ? a[i].asNumber().toInt64() : 0; };
    auto e = std::make_unique<EdycjaKlienta>(tekstArg(a, 0), static_cast<int>(liczba(1)), static_cast<long>(liczba(2)));
    if (!e->Init())
        return {};
    EdycjaKlienta* okno = e.get();
    return gui::oknoSamodzielne("EdycjaKlienta", std::move(e), wiadomosci(),
                                [okno](std::string_view m, std::span<const rt::Value> args) { return wyslij(*okno, m, args); });
});

// `EdycjaKlientaDyskretna():new()`: the editor without a window, kept by whoever holds
// the handle (destroy ends it).
RT_REGISTER_CLASS("EdycjaKlientaDyskretna", [](std::span<const rt::Value>) -> rt::Value {
    auto e = std::make_shared<EdycjaKlientaDyskretna>();
    if (!e->status())
        return {};
    EdycjaKlientaDyskretna* okno = e.get();
    return rt::Value(std::shared_ptr<rt::Object>(std::make_shared<gui::UchwytOkna>(
        "EdycjaKlientaDyskretna", okno, wiadomosci(),
        [okno](std::string_view m, std::span<const rt::Value> args) { return wyslij(*okno, m, args); }, e)));
});

} // namespace cardkit
