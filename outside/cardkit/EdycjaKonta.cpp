// Account editor over a row of the year's KONTA (or KONTAK2). Load: the row's columns,
// then the offers of register, type and marking brought in line with the column. Save:
// the checks (number, its uniqueness in the year, percentages, cap), then the row written
// under its lock with the year; columns the form does not show stay as they were.
#include "cardkit/EdycjaKonta.h"

#include "cardkit/PlanKont.h"
#include "cardkit/PoleKsiegi.h"
#include "cardkit/PoleOznaczeniaDokumentuVAT.h"
#include "cardkit/PoleTypuDokumentuKSeF.h"
#include "cardkit/PomocnikKartotek.h"
#include "cardkit/PrzyciskOznaczenSpecjalnychVAT.h"
#include "cardkit/TabeleKartotek.h"
#include "corekit/Napis.h"
#include "corekit/PoleLiczby.h"
#include "corekit/PoleRejestru.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleTypuTransakcji.h"
#include "corekit/PoleZaznaczenia.h"
#include "runtime/Messages.h"
#include "tables/Tables.h"

namespace cardkit {

namespace {

using T = TabeleKartotek;

int liczbaCalkowita(const rt::Value& v) { return v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : 0; }

} // namespace

EdycjaKonta::EdycjaKonta(const std::string& tytul, int workSpace, long rekord, corekit::Odswiezalny* przegladarka,
                         int rok, const std::string& tabela)
    : OknoEdycji(tytul, workSpace, rekord, przegladarka), rok_(rokKsiegowy(rok)), tabela_(PlanKont::tabelaKont(tabela)),
      ryczalt_(PlanKont::ryczaltowy(tabela_))
{
}

EdycjaKonta::~EdycjaKonta()
{
    if (wlasnyObszar_)
        zamknijObszar(WorkSpace);
}

long EdycjaKonta::rekordKonta(int rok, int konto, const std::string& tabela)
{
    return PlanKont::rekord(rok, konto, tabela);
}

bool EdycjaKonta::Init()
{
    // Without a list's area the editor opens the table in the year's own folder (the
    // base opens tables by name only, in the open year's folder).
    if (WorkSpace == 0) {
        tbl::SelectGuard straz;
        tbl::OpenOptions o;
        o.folder = PlanKont::folderRoku(rok_);
        const int n = tbl::OTWORZZBIOR(tabela_, o);
        if (n <= 0)
            return false;
        WorkSpace = n;
        wlasnyObszar_ = true;
    }
    return OknoEdycji::Init();
}

void EdycjaKonta::TworzPola()
{
    Rozmiar = {620, 520};
    Pole.nowa(LiczbaPol);
    gui::Kontrolka* o = drawingArea();
    const int x = 200;
    int y = 470;
    auto wiersz = [&](const std::string& etykieta, int slot, gui::Kontrolka* k) {
        new corekit::Napis(o, {10, y}, etykieta);
        Pole[slot] = k;
        k->create();
        y -= 25;
    };
    auto liczba = [&](int cyfry, int miejsca, bool ujemne) {
        auto* p = new corekit::PoleLiczby(o, {x, y}, {100, 20});
        p->Ustaw(cyfry, miejsca, ujemne);
        return p;
    };
    wiersz("Numer konta", Numer, liczba(3, 0, false));
    wiersz("Nazwa", Nazwa, new corekit::PoleTekstowe(o, {x, y}, {400, 20}, 60));
    auto* ksiega = new PoleKsiegi(o, {x, y}, {400, 20}, ryczalt_);
    wiersz(PoleKsiegi::napis(ryczalt_), Ksiega, ksiega);
    ksiega->uaktualnijDostepneWartosci(rok_);
    auto* rejestr = new corekit::PoleRejestru(o, {x, y}, {400, 20});
    rejestr->bKsiega = [this] { return Pole[Ksiega] ? Pole[Ksiega]->pobierzDana() : rt::Value(0); };
    rejestr->bRyczalt = [this] { return rt::Value(ryczalt_); };
    rejestr->bSamochod = [this] { return Pole[Samochod] ? Pole[Samochod]->pobierzDana() : rt::Value(false); };
    wiersz("Rejestr VAT", Rejestr, rejestr);
    wiersz("Typ transakcji", TypTransakcji, new corekit::PoleTypuTransakcji(o, {x, y}, {400, 20}));
    wiersz("Oznaczenie dokumentu VAT", OznVat, new PoleOznaczeniaDokumentuVAT(o, {x, y}, {400, 20}));
    wiersz("Oznaczenia specjalne VAT", OznaczeniaSpecjalne, new PrzyciskOznaczenSpecjalnychVAT(o, {x, y}, {400, 22}));
    wiersz("Typ dokumentu KSeF", KsefTyp, new PoleTypuDokumentuKSeF(o, {x, y}, {200, 20}));
    wiersz("Opis zdarzenia", Zdarzenie, new corekit::PoleTekstowe(o, {x, y}, {400, 20}, 100));
    wiersz("Procent nieuznany za koszt", BezKupP, liczba(3, 2, true));
    wiersz("Procent VAT nieodliczonego", BezOdlP, liczba(3, 2, true));
    wiersz("Maksymalna kwota odliczenia", MaxOdl, liczba(9, 2, true));
    Pole[Kup] = new corekit::PoleZaznaczenia(o, {10, y}, gui::Size(600, 20),
                                             "VAT nieodliczony nie zwiększa kosztów uzyskania przychodu");
    Pole[Kup]->create();
    y -= 25;
    Pole[Samochod] = new corekit::PoleZaznaczenia(o, {10, y}, gui::Size(180, 20), "Konto samochodowe");
    Pole[Samochod]->create();
    new corekit::Napis(o, {x, y}, "Numer rejestracyjny");
    Pole[NumerRej] = new corekit::PoleTekstowe(o, {x + 130, y}, {150, 20}, 15);
    Pole[NumerRej]->create();
    y -= 25;
    wiersz("Rodzaj najmu", NajemTyp, liczba(1, 0, false));

    ksiega->bZmiana = [this] { poZmianieKsiegi(); };
    rejestr->zmianaRodzajuRejestru = [this] { poZmianieRejestru(); };
    pole<corekit::PoleZaznaczenia>(Samochod)->selected = [this] {
        pole<corekit::PoleRejestru>(Rejestr)->odswiez();
        if (pole<corekit::PoleZaznaczenia>(Samochod)->zaznaczone())
            Pole[NumerRej]->enable();
        else
            Pole[NumerRej]->disable();
    };
    Pole[Numer]->wymagane();
    PierwszePole = Numer;
}

void EdycjaKonta::poZmianieKsiegi()
{
    auto* rejestr = pole<corekit::PoleRejestru>(Rejestr);
    rejestr->odswiez();
    pole<PrzyciskOznaczenSpecjalnychVAT>(OznaczeniaSpecjalne)->ustawKsiege(liczbaCalkowita(Pole[Ksiega]->pobierzDana()));
}

void EdycjaKonta::poZmianieRejestru()
{
    const int r = liczbaCalkowita(Pole[Rejestr]->pobierzDana());
    pole<corekit::PoleTypuTransakcji>(TypTransakcji)->ustawRodzajRejestru(r);
    pole<PoleOznaczeniaDokumentuVAT>(OznVat)->ustawRodzajRejestru(r);
    pole<PrzyciskOznaczenSpecjalnychVAT>(OznaczeniaSpecjalne)->ustawRodzajRejestru(r);
}

void EdycjaKonta::WypelnijPola()
{
    tbl::WorkArea* a = obszar();
    const bool zRekordu = a && Rekord != 0 && !a->eof();
    auto tekst = [&](const char* p) { return rt::Value(zRekordu ? T::przytnij(T::tekst(*a, p)) : std::string()); };
    auto liczba = [&](const char* p) { return zRekordu ? rt::Value(T::liczba(*a, p)) : rt::Value(rt::Decimal()); };
    auto logiczne = [&](const char* p) { return rt::Value(zRekordu && T::logiczne(*a, p)); };
    Pole[Numer]->ustawDana(zRekordu ? liczba("KONTO") : rt::Value());
    Pole[Nazwa]->ustawDana(tekst("NAZWA"));
    Pole[Samochod]->ustawDana(logiczne("SAMOCHOD"));
    Pole[Ksiega]->ustawDana(liczba("KSIEGA"));
    Pole[Rejestr]->ustawDana(liczba("REJESTR"));
    const int r = liczbaCalkowita(Pole[Rejestr]->pobierzDana());
    auto* typ = pole<corekit::PoleTypuTransakcji>(TypTransakcji);
    typ->ustawRodzajRejestru(r);
    typ->ustawDana(liczba("TYP_FAKT"));
    auto* ozn = pole<PoleOznaczeniaDokumentuVAT>(OznVat);
    ozn->ustawRodzajRejestru(r);
    ozn->ustawDana(tekst("OZN_VAT"));
    auto* specjalne = pole<PrzyciskOznaczenSpecjalnychVAT>(OznaczeniaSpecjalne);
    specjalne->wyczysc();
    specjalne->ustawKsiege(liczbaCalkowita(Pole[Ksiega]->pobierzDana()));
    specjalne->ustawRodzajRejestru(r);
    specjalne->ustawTypTransakcji(typ->pobierzTypTransakcji());
    if (zRekordu)
        specjalne->wczytaj(*a);
    Pole[KsefTyp]->ustawDana(tekst("KSEF_TYP"));
    Pole[Zdarzenie]->ustawDana(tekst("ZDARZENIE"));
    Pole[BezKupP]->ustawDana(liczba("BEZKUP_P"));
    Pole[BezOdlP]->ustawDana(liczba("BEZODL_P"));
    Pole[MaxOdl]->ustawDana(liczba("MAXODL"));
    Pole[Kup]->ustawDana(logiczne("KUP"));
    Pole[NumerRej]->ustawDana(tekst("NUMER_REJ"));
    Pole[NajemTyp]->ustawDana(liczba("NAJEM_TYP"));
    if (!podglad()) {
        if (pole<corekit::PoleZaznaczenia>(Samochod)->zaznaczone())
            Pole[NumerRej]->enable();
        else
            Pole[NumerRej]->disable();
    }
    wypelnione_ = stan();
}

std::vector<rt::Value> EdycjaKonta::stan() const
{
    return stanPol(*this, LiczbaPol);
}

bool EdycjaKonta::SaZmiany() { return stan() != wypelnione_; }

bool EdycjaKonta::PolaWypelnione()
{
    const std::optional<rt::Decimal> numer = pole<corekit::PoleLiczby>(Numer)->odczytaj();
    if (!numer || numer->isZero())
        return NieprawidlowePole("Pole numeru konta nie zostało wypełnione", Numer);
    if (*numer < rt::Decimal(1) || *numer > rt::Decimal(999) || rt::Decimal(numer->toInt64()) != *numer)
        return NieprawidlowePole("Numer konta musi być liczbą całkowitą od 1 do 999.", Numer);
    const int nr = static_cast<int>(numer->toInt64());
    const long inny = rekordKonta(rok_, nr, tabela_);
    if (inny != 0 && inny != std::labs(Rekord))
        return NieprawidlowePole("Konto o numerze " + std::to_string(nr) + " już istnieje w planie kont roku " +
                                     std::to_string(rok_) + ".",
                                 Numer);
    auto procent = [&](int slot, const char* tekst) {
        const rt::Decimal p = pole<corekit::PoleLiczby>(slot)->liczba();
        if (p < rt::Decimal(0) || p > rt::Decimal(100))
            return NieprawidlowePole(std::string(tekst) + " musi mieścić się w przedziale od 0 do 100.", slot);
        return true;
    };
    if (!procent(BezKupP, "Procent nieuznany za koszt") || !procent(BezOdlP, "Procent VAT nieodliczonego"))
        return false;
    if (pole<corekit::PoleLiczby>(MaxOdl)->liczba() < rt::Decimal(0))
        return NieprawidlowePole("Maksymalna kwota odliczenia nie może być ujemna.", MaxOdl);
    return true;
}

bool EdycjaKonta::ZapiszZmiany()
{
    const int nr = static_cast<int>(pole<corekit::PoleLiczby>(Numer)->liczba().toInt64());
    const bool samochod = pole<corekit::PoleZaznaczenia>(Samochod)->zaznaczone();
    const bool zapisane = zapiszPodBlokada(
        *this, "Konto jest w tej chwili zmieniane na innym stanowisku. Zmiany nie zostały zapisane.",
        "Konto nie zostało zapisane: ", [&](tbl::WorkArea& a) {
            T::zapisz(a, "ROK", rok_);
            T::zapisz(a, "KONTO", nr);
            T::zapisz(a, "NAZWA", tekstPola(Pole[Nazwa]));
            T::zapisz(a, "KSIEGA", liczbaCalkowita(Pole[Ksiega]->pobierzDana()));
            T::zapisz(a, "REJESTR", liczbaCalkowita(Pole[Rejestr]->pobierzDana()));
            T::zapisz(a, "TYP_FAKT", liczbaCalkowita(Pole[TypTransakcji]->pobierzDana()));
            T::zapisz(a, "OZN_VAT", tekstPola(Pole[OznVat]));
            T::zapisz(a, "KSEF_TYP", tekstPola(Pole[KsefTyp]));
            T::zapisz(a, "ZDARZENIE", tekstPola(Pole[Zdarzenie]));
            T::zapisz(a, "BEZKUP_P", pole<corekit::PoleLiczby>(BezKupP)->liczba());
            T::zapisz(a, "BEZODL_P", pole<corekit::PoleLiczby>(BezOdlP)->liczba());
            T::zapisz(a, "MAXODL", pole<corekit::PoleLiczby>(MaxOdl)->liczba());
            T::zapisz(a, "KUP", Pole[Kup]->pobierzDana());
            T::zapisz(a, "SAMOCHOD", samochod);
            T::zapisz(a, "NUMER_REJ", samochod ? tekstPola(Pole[NumerRej]) : std::string());
            T::zapisz(a, "NAJEM_TYP", liczbaCalkowita(Pole[NajemTyp]->pobierzDana()));
            pole<PrzyciskOznaczenSpecjalnychVAT>(OznaczeniaSpecjalne)->zapisz(a);
        });
    if (!zapisane)
        return false;
    zapisaneKonto_ = nr;
    wypelnione_ = stan();
    return true;
}

} // namespace cardkit
