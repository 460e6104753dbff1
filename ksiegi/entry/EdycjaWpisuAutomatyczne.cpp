// The entry editor's helpers for the user: the automatic account and description of a
// document posted from a warehouse or sales document (rules of the class
// "KsiegowanieAutomatyczne", reached by name), the focus after them, the duplicate check,
// the reaction to a new transaction type, which VAT sides matter, and the service name
// following the description.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/EdycjaWpisuKontrolki.h"

#include "basekit/SprawdzDuplikat.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "tables/Tables.h"

namespace ksiegi {

namespace {

// What the automatic-posting rules answer; nullopt when no rule applies (or no rules).
std::optional<rt::Value> regula(const char* operacja, const std::string& symbol, const std::string& kontrahent)
{
    const auto w = wpis::wywolajKlase("KsiegowanieAutomatyczne", operacja, {symbol, kontrahent});
    if (!w || w->isNil() || w->isEmpty())
        return std::nullopt;
    if (w->isText() && rt::przytnijBiale(w->asText()).empty())
        return std::nullopt;
    return w;
}

} // namespace

EdycjaWpisu& EdycjaWpisu::ustawKontoKsiegoweAutomatycznie()
{
    const auto konto = regula(tylkoRozliczenie ? "rozrachunki" : "ksiegowanie", cSymbol, kontrahent());
    if (konto)
        ustawPole(3, *konto);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawOpisAutomatyczny()
{
    const auto o = regula("opisZdarzenia", cSymbol, kontrahent());
    if (o && o->isText())
        ustawPole(8, rt::przytnijBiale(o->asText()));
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawOpisAutomatycznyGdyGoNieMa(const std::string& zastepczy)
{
    if (rt::przytnijBiale(opis()).empty())
        ustawOpisAutomatyczny();
    if (rt::przytnijBiale(opis()).empty())
        ustawPole(8, rt::przytnijBiale(zastepczy));
    return *this;
}

EdycjaWpisu& EdycjaWpisu::autoFocusPoKoncieIOpisie()
{
    gui::Kontrolka* cel = nullptr;
    if (konto() == 0)
        cel = Pole.get(3);
    else if (rt::przytnijBiale(opis()).empty())
        cel = Pole.get(8);
    else
        cel = Przycisk.get(1);
    if (cel)
        cel->setFocus();
    return *this;
}

std::vector<std::string> EdycjaWpisu::wpisPowtorzony() const
{
    basekit::SprawdzDuplikat d;
    d.nRok = wpis::rokKsiegowy();
    d.cTabela = lEdycjaZaksiegowanegoDokumentu.value_or(false) ? "DZIENNIK" : "WPISY";
    if (!WewnetrznyZbior.empty())
        d.cTabela = WewnetrznyZbior;
    d.nRekord = Rekord;
    d.cNumerDokumentu = numerDokumentu();
    d.dDataDokumentu = dataDokumentu();
    d.cKontrahent = kontrahent();
    d.cKontrahentNazwaPelna = daneKontrahenta_.nazwaPelna;
    d.cNIP = daneKontrahenta_.nip;
    d.cNIPKod = daneKontrahenta_.nipKod;
    d.nRazem = razem();
    return d.sprawdz();
}

EdycjaWpisu& EdycjaWpisu::zmianaTypuTransakcji()
{
    // The marks and the VAT rows follow the type, then the sums, the settlement, the
    // currency (a type may keep its values in the foreign currency) and the VAT sides.
    if (cardkit::PrzyciskOznaczenSpecjalnychVAT* s = przyciskOznaczen())
        s->ustawTypTransakcji(typTransakcji());
    if (oPoleStawekVAT)
        oPoleStawekVAT->UtworzStawkiVAT();
    Sumuj();
    aktualizujRozliczCalosc();
    zmianaWaluty();
    podswietlIstotnePola();
    return *this;
}

void EdycjaWpisu::podswietlIstotnePola()
{
    tbl::SelectGuard wybrany;
    const int rejestr = rodzajRejestru();
    PoleUstawienVat* daty = oPoleUstawienVat;
    if (rejestr == 0) {
        if (daty)
            daty->hide();
        return;
    }
    if (lUkryj || WorkSpace <= 0) {
        if (daty) {
            daty->lSprzedaz = true;
            daty->lZakup = true;
            daty->ustawWidocznosc();
        }
        return;
    }
    rt::Date dataVat = dataOtrzymania();
    if (dataVat.empty())
        dataVat = dataSprzedazy();
    if (dataVat.empty())
        dataVat = dataObowiazkuPodatkowego();
    aKluczeIstotnychPol = {{"TYP_FAKT", rt::Value(typTransakcji())},
                           {"REJESTR", rt::Value(rejestr)},
                           {"DATA_OTRZ", rt::Value(dataVat)}};
    tbl::WorkAreas::instance().select(WorkSpace);
    // The rates panel decides by the control file's table; it has none of its own here, so
    // both of its sides stay relevant.
    bool sprzedaz = true;
    bool zakup = true;
    if (oPoleStawekVAT) {
        oPoleStawekVAT->lSprzedaz = true;
        oPoleStawekVAT->lZakup = true;
        sprzedaz = oPoleStawekVAT->lSprzedaz;
        zakup = oPoleStawekVAT->lZakup;
    }
    // A register only adds its own side.
    if (corekit::PoleRejestru::dostawaTowarowIUslug(rejestr))
        sprzedaz = true;
    if (corekit::PoleRejestru::nabycieZwiazaneZCzynnosciamiOpodatkowanymi(rejestr) ||
        corekit::PoleRejestru::nabycieZwiazaneZCzynnosciamiOpodatkowanymiIZwolnionymi(rejestr) ||
        corekit::PoleRejestru::nabycieZwiazaneZCzynnosciamiZwolnionymi(rejestr))
        zakup = true;
    if (daty) {
        daty->lSprzedaz = sprzedaz;
        daty->lZakup = zakup;
        daty->ustawWidocznosc();
    }
}

EdycjaWpisu& EdycjaWpisu::zmianaOpisuZdarzeniaGospodarczego(const std::string& poprzedni, const std::string& nowy)
{
    // A service name typed by the user stays; one that still follows the description moves on.
    corekit::PoleTekstowe* usluga = oPoleUstawienVat ? oPoleUstawienVat->oNazwaUslugi : nullptr;
    if (!usluga || !usluga->isEnabled())
        return *this;
    const rt::Value v = usluga->pobierzDana();
    const std::string obecna = rt::przytnijBiale(v.isText() ? v.asText() : std::string());
    if (obecna.empty() || obecna == rt::przytnijBiale(poprzedni))
        usluga->ustawDana(nowy);
    return *this;
}

} // namespace ksiegi
