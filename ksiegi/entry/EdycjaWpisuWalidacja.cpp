// The save gate of the entry editor: PolaWypelnione runs its checks in a fixed order and
// the first refusal ends it with false, so that nothing is written. Questions refuse only
// on "no"; answers that hold for a whole multi-document run live in the run's OpcjeWpisu
// (lVatObnizony) and in lOdpowiedzNieChceKontynuowac. The record writing is elsewhere.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/EdycjaWpisuKontrolki.h"

#include "basekit/FunkcjeKsiegowe.h"
#include "basekit/FunkcjeMagazynu.h"
#include "basekit/Identyfikatory.h"
#include "basekit/Kursy.h"
#include "basekit/Waluta.h"
#include "drukarka/engine/Zloty.h"
#include "ksef/client/NumerKSeF.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "ksiegi/options/OpcjeWpisu.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <filesystem>

namespace ksiegi {

namespace {

constexpr const char* CRLF = "\r\n";
constexpr const char* PUSTA_LINIA = "\r\n\r\n";

bool logicznaWartosc(const rt::Value& v) { return v.isLogical() && v.asLogical(); }

// The emptiness test of the run time: NIL, false, 0, a blank text, an empty date or array.
bool pusta(const rt::Value& v)
{
    if (v.isNil())
        return true;
    if (v.isLogical())
        return !v.asLogical();
    if (v.isNumber())
        return v.asNumber().isZero();
    if (v.isText())
        return wpis::przytnij(v.asText()).empty();
    if (v.isDate())
        return v.asDate().empty();
    if (v.isArray())
        return v.asArray().empty();
    return false;
}

// Data of the year exist: the year class says so when it is there, else the year's folder
// under the data root does.
bool daneRokuIstnieja(int rok)
{
    if (const auto o = wpis::wywolajKlase("DaneRoczne", "istnieje", {rok}); o && o->isLogical())
        return o->asLogical();
    std::error_code ec;
    return std::filesystem::is_directory(tbl::Dictionary::instance().dataRoot() / std::to_string(rok), ec);
}

int kwartal(int miesiac) { return (miesiac - 1) / 3 + 1; }

// `Vat_Kw`: four logical flags, one per quarter, VAT settled quarterly in that quarter.
bool vatKwartalnie(int kw)
{
    const rt::Value v = rt::Zmienne::instance().get("Vat_Kw");
    if (!v.isArray() || kw < 1 || static_cast<std::size_t>(kw) > v.asArray().size())
        return false;
    return logicznaWartosc(v.asArray()[static_cast<std::size_t>(kw - 1)]);
}

rt::Decimal odchylenie(const rt::Decimal& kwota, const rt::Decimal& oczekiwana)
{
    return (kwota.divide(oczekiwana, 10) - rt::Decimal(1)).abs();
}

// The late-deduction dialog of a multi-document run. Every button closes it; closing it
// any other way counts as "yes" for this document.
enum class OdpowiedzOdliczenia { Tak, TakWszystkie, Nie, NieZaden, Przerwij };

OdpowiedzOdliczenia pytanieOOdliczeniu()
{
    const std::string tekst = std::string(
        "Zgodnie z art. 86 pkt 10 ustawy z dnia 11 marca 2004 prawo do obniżenia kwoty podatku należnego powstaje:") +
        CRLF +
        "1) Prawo do obniżenia kwoty podatku należnego o kwotę podatku naliczonego powstaje w rozliczeniu za okres, "
        "w którym w odniesieniu" +
        CRLF + "    do nabytych lub importowanych przez podatnika towarów i usług powstał obowiązek podatkowy." +
        PUSTA_LINIA + "Czy jesteś pewien, że chcesz kontynuować i wprowadzić dokument z takimi ustawieniami?" +
        PUSTA_LINIA + "(opcję tę można ustawić w ustawieniach importowania)";
    const int w = rt::PytanieCustomowe(tekst, "Pytanie",
                                       {"Tak, ten jeden dokument", "Tak, i wszystkie takie dokumenty",
                                        "Nie, pomiń ten dokument", "Nie, i żaden taki dokument", "Przerwij"});
    switch (w) {
    case 1: return OdpowiedzOdliczenia::TakWszystkie;
    case 2: return OdpowiedzOdliczenia::Nie;
    case 3: return OdpowiedzOdliczenia::NieZaden;
    case 4: return OdpowiedzOdliczenia::Przerwij;
    default: return OdpowiedzOdliczenia::Tak;
    }
}

} // namespace

bool EdycjaWpisu::PolaWypelnioneProcentowe()
{
    const rt::Decimal kup = kwota(37);
    if (kup < rt::Decimal(0) || kup > rt::Decimal(100))
        return NieprawidlowePole("Wartość zaliczenia do KUP nie może być mniejsza niż 0% i większa niż 100%", 37);
    const rt::Decimal odliczenie = ustawieniaVat().odliczenieVat;
    if (odliczenie < rt::Decimal(0) || odliczenie > rt::Decimal(100)) {
        const char* tekst = "Wartość odliczenia VAT nie może być mniejsze niż 0% i większe niż 100%";
        if (oPoleUstawienVat && oPoleUstawienVat->oOdliczenieVAT)
            return NieprawidlowePole(tekst, oPoleUstawienVat->oOdliczenieVAT);
        rt::NIEPOWODZENIE(tekst);
        return false;
    }
    return true;
}

bool EdycjaWpisu::PolaWypelnione()
{
    // 1. View only.
    if (lPodglad.value_or(false))
        return false;

    // A date that the form cannot read would be compared and stored as empty.
    for (int n : {6, 7, 16}) {
        const corekit::PoleDaty* d = data(n);
        if (d && (!d->czyPoprawna() || d->czyPusta()))
            return NieprawidlowePole("Wprowadzona data jest nieprawidłowa.", n);
    }
    if (const corekit::PoleDaty* t = data(31); t && t->isEnabled() && !t->czyPoprawna())
        return NieprawidlowePole("Wprowadzona data jest nieprawidłowa.", 31);

    const int rokBiezacy = wpis::rokKsiegowy();
    const int rok = rokKsiegowy();
    const rt::Date dataKs = dataKsiegowania();

    // 2. Across the date of the return to the tax book.
    if (logicznaWartosc(wpis::firma("powrotNaPKPiR"))) {
        const rt::Date powrot = basekit::FunkcjeKsiegowe::dataPowrotuNaPKPiR();
        if (!powrot.empty() && ((dataKs >= powrot && dData < powrot) || (dataKs < powrot && dData >= powrot)))
            return NieprawidlowePole(
                "Edytowany dokument jest w okresie powrotu na PKPiR lub odwrotnie. Nie można zmienić daty księgowania. "
                "Wprowadź nowy dokument z ustawionym miesiącem księgowym odpowiadającym dacie księgowania dokumentu.",
                16);
    }

    // 3. The year of a stored entry stays.
    if (Rekord != 0) {
        const corekit::PoleDaty* d = data(16);
        if (d && d->Pole[3]->liczba() != rokBiezacy) {
            rt::NIEPOWODZENIE("W edytowanym dokumencie nie można zmienić roku księgowego. Wycofaj zmianę roku "
                              "księgowego lub usuń dokument i wprowadź go w innym roku księgowym.");
            d->Pole[3]->setFocus();
            return false;
        }
    }

    if (rok != rokBiezacy) {
        // 4. A year without data.
        if (!daneRokuIstnieja(rok))
            return NieprawidlowePole("Dane roku księgowego " + std::to_string(rok) +
                                         " nie istnieją. Wprowadź najpierw rok księgowy korzystając z opcji "
                                         "Administracja\\Operacje\\Załóż nowy rok.",
                                     16);
        // 5. No internal proof into another year.
        if (lWprowadzDowodWewnetrzny) {
            rt::NIEPOWODZENIE(
                "Nie można wprowadzić dokumentu do innego roku księgowego, ponieważ funkcja nie jest obsługiwana przy "
                "automatycznym wprowadzaniu dowodów księgowych. Możesz zaksięgować tą pozycję bez dowodu wewnętrznego "
                "lub utworzyć dowód wewnętrzny po zmianie roku księgowego z poziomu modułu księgowego.");
            return false;
        }
    }

    // 6. The view after deductions is not what is saved.
    if (zaznaczone(27)) {
        rt::NIEPOWODZENIE("Nie można zapisać zmian w trybie podglądu po odliczeniach VAT i %KUP. Proszę pozostawić "
                          "pole \"po odliczeniach\" puste - służy ono tylko do włączenia widoku wartości jakie będą "
                          "uwzględnione w PIT oraz VAT.");
        if (gui::Kontrolka* k = Pole.get(27))
            k->setFocus();
        return false;
    }

    // 7, 8. Contractor and account.
    if (wpis::przytnij(kontrahent()).empty())
        return NieprawidlowePole("Pole nazwy skróconej kontrahenta nie zostało wypełnione", 4);
    if (konto() == 0)
        return NieprawidlowePole("Pole numeru konta księgowego nie zostało wypełnione", 3);

    // 9. From February 2026 a VAT-register document carries a KSeF type or number.
    const std::string numerK = numerKsef();
    if (Pole.get(60) && numerK.empty() && wpis::przytnij(typKsef()).empty() && rodzajRejestru() != 0) {
        const rt::Date od(2026, 2, 1);
        for (const char* strona : {"O", "D"}) {
            const rt::Date d = dataZaliczeniaDoVat(strona);
            if (!d.empty() && d >= od)
                return NieprawidlowePole("Pole typu dokumentu KSeF ani numeru KSeF nie zostało wypełnione", 60);
        }
    }

    // 10 to 12. The KSeF number: its format, then what its NIP says against the booking.
    if (!numerK.empty()) {
        if (!ksef::poprawnyNumerKseF(numerK))
            return NieprawidlowePole("Błędny format numeru KSeF", 53);
        const std::string dalej = std::string(PUSTA_LINIA) + "Czy mimo to chcesz kontynuować?";
        if (ksef::naPodstawieNumeruStwierdzamZeJestToSprzedaz(numerK)) {
            if (rt::Diagnostyka::wlaczona())
                rt::Diagnostyka::trace("KSeF():naPodstawieNumeruStwierdzamZeJestToSprzedaz -> .T.");
            if (ksiegowaneJakoKoszt() &&
                !rt::PYTANIE("Numer KSeF wskazuje że dokument nie powinien być zaksięgowany jako koszt." + dalej))
                return false;
        } else if (ksef::naPodstawieNumeruStwierdzamZeJestToZakup(numerK)) {
            if (rt::Diagnostyka::wlaczona())
                rt::Diagnostyka::trace("KSeF():naPodstawieNumeruStwierdzamZeJestToZakup -> .T.");
            if (ksiegowaneJakoSprzedaz() &&
                !rt::PYTANIE("Numer KSeF wskazuje że dokument nie powinien być zaksięgowany jako przychód." + dalej))
                return false;
        }
    }

    // 13. Document number.
    if (wpis::przytnij(numerDokumentu()).empty())
        return NieprawidlowePole("Pole numer dokumentu nie zostało wypełnione", 5);

    // The contractor's NIP and the partners' PESEL, when given, have valid check digits.
    const std::string kod = wpis::przytnij(daneKontrahenta_.nipKod);
    if ((kod.empty() || kod == "PL") && !wpis::przytnij(daneKontrahenta_.nip).empty() &&
        !basekit::poprawnyNIP(daneKontrahenta_.nip))
        return NieprawidlowePole(basekit::KOMUNIKAT_NIP, 35);
    for (const std::string& pesel : {cPESEL, kolumny().cPESEL})
        if (!wpis::przytnij(pesel).empty() && !basekit::poprawnyPESEL(pesel)) {
            rt::NIEPOWODZENIE(basekit::KOMUNIKAT_PESEL);
            return false;
        }

    // 14. Internal-proof number (the method tells the user itself).
    if (lWprowadzDowodWewnetrzny && !pobierzNumerDowoduWewnetrznego())
        return false;

    // 15. Percentages.
    if (!PolaWypelnioneProcentowe())
        return false;

    // 16. A settlement needs an amount.
    if (doZaplaty().isZero() && rodzajRozliczenia() != 0)
        return NieprawidlowePole("Nie można utworzyć rozrachunku z kwotą zerową. Wprowadź kwotę lub ustaw rodzaj "
                                 "rozrachunku na \"Nie podlega rozrachunkom\".",
                                 29);

    // 17. The VAT settings panel: different VAT months of the two sides only from 2017.
    if (const PoleUstawienVat* p = oPoleUstawienVat; p && p->lSprzedaz && p->lZakup) {
        const bool rozne = p->pobierzMiesiacDostawy() != p->pobierzMiesiacOtrzymania() ||
                           p->pobierzRokDostawy() != p->pobierzRokOtrzymania();
        if (rozne && (p->pobierzRokDostawy() < 2017 || p->pobierzRokOtrzymania() < 2017) &&
            !rt::PYTANIE(std::string("Ustawienie różnych dat miesiąca zaliczenia do VAT do ewidencji VAT zakupów oraz "
                                     "sprzedaży jest możliwe jedynie od stycznia 2017. Dla wcześniejszych dat należy "
                                     "wprowadzić oddzielne dokumenty.") +
                         PUSTA_LINIA + "Czy na pewno chcesz kontynuować?")) {
            if (p->oMiesiacZaliczeniaDoVatDostawy)
                p->oMiesiacZaliczeniaDoVatDostawy->setFocus();
            return false;
        }
    }

    return PolaWypelnioneOkresyIKwoty();
}

bool EdycjaWpisu::PolaWypelnioneOkresyIKwoty()
{
    const int rejestr = rodzajRejestru();
    const PoleUstawienVat* panel = oPoleUstawienVat;
    auto fokus = [](gui::Kontrolka* k) {
        if (k)
            k->setFocus();
    };
    gui::Kontrolka* poleOtrzymania = panel ? panel->oDataOtrzymania : nullptr;

    // 18. The sale VAT month follows the tax-point date.
    if (rejestr == 1 && wpis::logiczna(wpis::opcja("KsiegowoscWprowadzanieDokumentowOstrzegajPrzyRoznejDacieIMiesiacaVAT"))) {
        const rt::Date obowiazek = dataObowiazkuPodatkowego();
        const int m = obowiazek.empty() ? 0 : obowiazek.month();
        const int r = obowiazek.empty() ? 0 : obowiazek.year();
        if ((miesiacZaliczeniaDoVAT("D") != m || rokZaliczeniaDoVAT("D") != r) &&
            !rt::PYTANIE("Miesiąc zaliczenia do VAT powinien odpowiadać miesiącowi daty obowiązku podatkowego. Czy "
                         "jesteś pewien że chcesz kontynuować?")) {
            lOdpowiedzNieChceKontynuowac = true;
            fokus(panel ? panel->oMiesiacZaliczeniaDoVatDostawy : nullptr);
            return false;
        }
    }

    // 19, 20. The purchase VAT month against the receipt date.
    const rt::Date otrzymanie = dataOtrzymania();
    if (rejestr != 0 && poleOtrzymania && poleOtrzymania->isEnabled() && !otrzymanie.empty()) {
        const int mO = otrzymanie.month(), rO = otrzymanie.year();
        const DokumentKsiegowy d = dokument();
        const bool marza = d.oznaczeniaSpecjalne.count("MR_UZ") > 0 || d.oznaczeniaSpecjalne.count("MR_T") > 0;
        const int mZ = miesiacZaliczeniaDoVAT("Z"), rZ = rokZaliczeniaDoVAT("Z");
        if (rejestr >= 2 && rejestr <= 7 && !marza && mZ >= 1 && mZ <= 12 && rZ > 0) {
            const bool pozne =
                (vatKwartalnie(kwartal(mO)) && kwartal(mO) != kwartal(mZ)) ||
                rt::Date::lastDayOfMonth(rZ, mZ) > rt::Date::lastDayOfMonth(rO, mO);
            if (pozne) {
                if (oOpcjeWpisu && oOpcjeWpisu->lVatObnizony) {
                    if (!*oOpcjeWpisu->lVatObnizony) {
                        fokus(poleOtrzymania);
                        return false;
                    }
                } else if (lWprowadzanieWielu && oOpcjeWpisu) {
                    bool lWprowadzDokument = true;
                    switch (pytanieOOdliczeniu()) {
                    case OdpowiedzOdliczenia::Tak: break;
                    case OdpowiedzOdliczenia::TakWszystkie: oOpcjeWpisu->lVatObnizony = true; break;
                    case OdpowiedzOdliczenia::Nie: lWprowadzDokument = false; break;
                    case OdpowiedzOdliczenia::NieZaden:
                        oOpcjeWpisu->lVatObnizony = false;
                        lWprowadzDokument = false;
                        break;
                    case OdpowiedzOdliczenia::Przerwij:
                        lOdpowiedzNieChceKontynuowac = true;
                        lWprowadzDokument = false;
                        break;
                    }
                    if (!lWprowadzDokument) {
                        fokus(poleOtrzymania);
                        return false;
                    }
                } else if (!rt::PYTANIE(
                               std::string("Zgodnie z art. 86 pkt 10 ustawy z dnia 11 marca 2004 prawo do obniżenia "
                                           "kwoty podatku należnego powstaje:") +
                               CRLF +
                               "1) Prawo do obniżenia kwoty podatku należnego o kwotę podatku naliczonego powstaje w "
                               "rozliczeniu za okres, w którym w odniesieniu" +
                               CRLF + "do nabytych lub importowanych przez podatnika towarów i usług powstał obowiązek "
                                      "podatkowy." +
                               PUSTA_LINIA +
                               "Czy jesteś pewien, że chcesz kontynuować i wprowadzić dokument z takimi ustawieniami?")) {
                    fokus(poleOtrzymania);
                    return false;
                }
            }
        }
        const int mZO = miesiacZaliczeniaDoVAT("O"), rZO = rokZaliczeniaDoVAT("O");
        if ((rZO < rO || (rZO == rO && mZO < mO)) &&
            !rt::PYTANIE("Miesiąc zaliczenia do VAT nie może być mniejszy niż miesiąc daty wpływu. Czy jesteś pewien "
                         "że chcesz kontynuować?")) {
            lOdpowiedzNieChceKontynuowac = true;
            fokus(poleOtrzymania);
            return false;
        }
    }

    // 21. A total outside the VAT registers.
    const rt::Decimal suma = razem();
    if (rejestr == 0 && suma.isZero()) {
        const gui::Kontrolka* napis = Dodatek.get(6);
        if (!rt::PYTANIE("Pole wartości " + (napis ? wpis::przytnij(napis->caption()) : std::string()) +
                         " nie zostało wypełnione. Czy jesteś pewien, że chcesz kontynuować?")) {
            lOdpowiedzNieChceKontynuowac = true;
            fokus(Pole.get(25));
            return false;
        }
    }

    // 22. Amounts in a VAT register.
    if (rejestr != 0) {
        bool wypelnione = false;
        if (oPoleStawekVAT) {
            wypelnione = oPoleStawekVAT->Wypelnione();
        } else {
            for (const std::string& k : stawki().kody())
                if (!stawki().wiersz(k).netto.isZero() || !stawki().wiersz(k).vat.isZero())
                    wypelnione = true;
        }
        if (!wypelnione && !rt::PYTANIE("Żadne z pól kwoty netto, ani kwoty VAT nie zostało wypełnione. Czy jesteś "
                                        "pewien, że chcesz kontynuować?")) {
            lOdpowiedzNieChceKontynuowac = true;
            fokus(oPoleStawekVAT);
            return false;
        }
    }

    // 23. The payment has the sign of the total.
    if (kwota(32) * suma < rt::Decimal(0))
        return NieprawidlowePole("Wartość zapłaty musi być tego samego znaku co kwota.", 32);

    const std::string dalej = std::string(PUSTA_LINIA) + "Czy mimo to chcesz kontynuować?";
    const int typ = typTransakcji();

    // 24, 25. Distance sale of imported goods.
    if (typ == corekit::PoleTypuTransakcji::sprzedazNaOdlegloscTowarowImportowanych()) {
        std::optional<rt::Decimal> kursEur;
        if (oPoleStawekVAT)
            kursEur = oPoleStawekVAT->pobierz("KURS_EUR");
        const rt::Decimal kurs = kursEur.value_or(rt::Decimal(1));
        const rt::Decimal brutto = oPoleStawekVAT ? oPoleStawekVAT->RazemBrutto() : stawki().RazemBrutto();
        if (rt::ZAOKRAGLIJ(brutto * kurs, 2) > rt::Decimal(150) &&
            !rt::PYTANIE("W procedurze sprzedaży na odległość towarów importowanych można wprowadzić jedynie "
                         "transakcje nie przekraczające równowartości 150 EUR." +
                         dalej))
            return false;
        if (kurs.isZero() && basekit::Waluta::normalizuj(waluta()) != "EUR" &&
            !rt::PYTANIE("Nie wypełniono waluty lub kursu. Proszę wybrać walutę EUR lub podać kurs przeliczenia na EUR." +
                         dalej))
            return false;
    }

    // 26, 27. Types whose values have a fixed sign.
    if (typ == 17 && suma > rt::Decimal(0) &&
        !rt::PYTANIE("W przypadku transakcji " + corekit::PoleTypuTransakcji::typTransakcji(17) +
                     " wprowadzane wartości powinny być ujemne." + dalej))
        return false;
    if (typ == 18 && suma < rt::Decimal(0) &&
        !rt::PYTANIE("W przypadku transakcji " + corekit::PoleTypuTransakcji::typTransakcji(18) +
                     " wprowadzane wartości powinny być dodatnie." + dalej))
        return false;

    // 28. The amounts of a foreign-currency document against the converted amount to pay.
    const gui::Kontrolka* poleWaluty = Pole.get(13);
    const gui::Kontrolka* poleDoZaplaty = Pole.get(36);
    if (poleWaluty && poleWaluty->isEnabled() && poleDoZaplaty && poleDoZaplaty->isEnabled() &&
        !basekit::Waluta::krajowa(waluta()) && !basekit::FunkcjeMagazynu::wartosciDokumentuZapisaneWWalucieObcej(typ) &&
        oPoleStawekVAT && oPoleStawekVAT->isEnabled()) {
        const rt::Decimal oczekiwana = rt::ZAOKRAGLIJ(basekit::Kursy::przelicz(doZaplaty(), kwota(57), waluta()), 2);
        if (!oczekiwana.isZero()) {
            bool lBrutto = false;
            std::optional<int> nStawka;
            std::string cOpis;
            UstalMiejsceKwotyPrzeliczonejZWaluty(lBrutto, nStawka, cOpis);
            const PoleStawekVAT& s = *oPoleStawekVAT;
            rt::Decimal miejsce, inna;
            if (nStawka) {
                const std::string kodStawki = std::to_string(*nStawka);
                miejsce = lBrutto ? s.PobierzBrutto(kodStawki) : s.PobierzNetto(kodStawki);
                inna = s.PobierzBrutto() + s.PobierzNetto() - miejsce;
            } else {
                miejsce = lBrutto ? s.PobierzBrutto() : s.PobierzNetto();
                inna = lBrutto ? s.PobierzNetto() : s.PobierzBrutto();
            }
            if (odchylenie(miejsce, oczekiwana) > odchylenie(inna, oczekiwana) &&
                !rt::PYTANIE("Według ustawień dokumentu, " + cOpis + " powinna wynosić lub być zbliżona do " +
                             drukarka::ZLOTY(oczekiwana) + ", a wynosi " + drukarka::ZLOTY(miejsce) + "." +
                             PUSTA_LINIA + "Czy jesteś pewien, że kwoty są wprowadzone prawidłowo?"))
                return false;
        }
    }

    // The stored record of the entry is what checks 30 and 31 compare with.
    tbl::WorkArea* a = obszar();
    if (a) {
        tbl::WorkAreas::instance().select(WorkSpace);
        if (Rekord > 0 && a->recNo() != static_cast<std::uint32_t>(Rekord))
            a->goTo(static_cast<std::uint32_t>(Rekord));
    }
    const bool nowy = Rekord == 0 || !a;

    // 29. The own health-base amount.
    if (zaznaczone(54) && kwota(55).isZero())
        return NieprawidlowePole("Wartość własnej kwoty musi być określona. Jeżeli nie chcesz zaliczać żadnej kwoty do "
                                 "podstawy zdrowotnego zaznacz opcję \"Nie podlega zdrowotnemu\".",
                                 55);

    // 30. "Nie podlega zdrowotnemu" set or changed.
    const bool nieZdrowotne = zaznaczone(52);
    if ((nowy && nieZdrowotne) || (!nowy && nieZdrowotne != a->getL("N_ZDROW"))) {
        const std::string tekst =
            nieZdrowotne ? std::string("Zaznaczono opcję \"Nie podlega zdrowotnemu\".") + PUSTA_LINIA +
                               "Czy działanie jest celowe i czy dany zapis ma NIE BYĆ uwzględniany w podstawie "
                               "ubezpieczenia zdrowotnego?"
                         : std::string("Odznaczono opcję \"Nie podlega zdrowotnemu\".") + PUSTA_LINIA +
                               "Czy działanie jest celowe i czy dany zapis ma BYĆ uwzględniany w podstawie "
                               "ubezpieczenia zdrowotnego?";
        if (!rt::PYTANIE(tekst))
            return false;
    }

    // 31. "Uwzględniaj w sprzedaży opodatkowanej i ogółem" changed (stored as its opposite).
    const bool uwzgledniaj = panel && panel->oUwzgledniajWSprzedazyOgolem ? panel->oUwzgledniajWSprzedazyOgolem->zaznaczone()
                                                                          : true;
    if ((nowy && !uwzgledniaj) || (!nowy && uwzgledniaj != !a->getL("NSP_OGOL"))) {
        const std::string tekst =
            uwzgledniaj ? std::string("Zaznaczono opcję \"Uwzględniaj w sprzedaży opodatkowanej i ogółem\".") +
                              PUSTA_LINIA + "Czy działanie jest celowe i czy dany zapis ma BYĆ uwzględniany w proporcji VAT?"
                        : std::string("Odznaczono opcję \"Uwzględniaj w sprzedaży opodatkowanej i ogółem\".") +
                              PUSTA_LINIA +
                              "Czy działanie jest celowe i czy dany zapis ma NIE BYĆ uwzględniany w proporcji VAT?";
        if (!rt::PYTANIE(tekst))
            return false;
    }

    // 32. A document already entered.
    const std::vector<std::string> powtorzony = wpisPowtorzony();
    if (a)
        tbl::WorkAreas::instance().select(WorkSpace);
    if (!powtorzony.empty()) {
        std::string linie;
        for (const std::string& l : powtorzony)
            linie += (linie.empty() ? "" : CRLF) + l;
        if (!rt::PYTANIE(std::string("Dokument ") + PUSTA_LINIA + linie + PUSTA_LINIA + "został już wprowadzony." +
                         PUSTA_LINIA +
                         "Ustawienia dotyczące wyszukiwania duplikatów można zmienić w opcjach programu." +
                         PUSTA_LINIA + "Czy jesteś pewien że chcesz kontynuować?")) {
            lOdpowiedzNieChceKontynuowac = true;
            return false;
        }
    }

    // 33. An invoice to a receipt ("FP") booked as revenue.
    const int k = ksiega();
    const bool przychod = lRyczalt ? k != 0 : (k == 7 || k == 8);
    if (wpis::przytnij(tekstPola(50)) == "FP" && przychod && pusta(wpis::ustawieniaFirmy("PKPIRFP")) &&
        !dataKsiegowania().empty() && dataKsiegowania() >= rt::Date(2020, 10, 1)) {
        const std::string tekst =
            std::string("Dokument oznaczony jako faktura do paragonu FP, nie powinien być księgowany do przychodu.") +
            PUSTA_LINIA + "Jeżeli w taki sposób zaksięgujesz dokument, nie będzie on i tak uwzględniony w przychodzie." +
            PUSTA_LINIA + "Możesz również zmienić to ustawienie w opcjach programu." + PUSTA_LINIA +
            "Czy jesteś pewien że chcesz kontynuować?";
        if (!rt::PYTANIEZMOZLIWOSCIAZAPAMIETANIA(tekst))
            return false;
    }
    return true;
}

} // namespace ksiegi
