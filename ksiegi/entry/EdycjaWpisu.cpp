// The entry editor's lifecycle (construction, reset, the temporary one-record copy), its
// access methods and setters, its hidden subclasses and its registration by name.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/EdycjaWpisuKontrolki.h"

#include "basekit/Ewidencje.h"
#include "basekit/Identyfikatory.h"
#include "basekit/Waluta.h"
#include "cardkit/PoleKursu.h"
#include "corekit/GrupaZakladek.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleLiczby.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZwijane.h"
#include "ksiegi/entry/EdycjaWpisuTypyTransakcji.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "ksiegi/entry/RegulyRozliczenia.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "runtime/CodePage.h"
#include "runtime/Error.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace ksiegi {

EdycjaWpisu::EdycjaWpisu(const std::string& cTitle_, int nWorkSpace, long nRecno, corekit::Odswiezalny* oBrowser,
                         const rt::Date& dData_)
    : OknoEdycji(cTitle_, nWorkSpace, nRecno, oBrowser), dData(dData_)
{
}

EdycjaWpisu::~EdycjaWpisu() = default;

bool EdycjaWpisu::Init()
{
    if (!lMozliwoscOdksiegowania)
        lMozliwoscOdksiegowania = false;
    if (!lPodglad)
        lPodglad = false;
    if (!lEdycjaZaksiegowanegoDokumentu)
        lEdycjaZaksiegowanegoDokumentu = false;
    if (!lPozwalajZaksiegowacDokument)
        lPozwalajZaksiegowacDokument = true;
    if (dData.empty()) {
        std::optional<rt::Value> proponowana;
        if (Rekord != 0)
            proponowana = wpis::wywolajKlase("FunkcjeKsiegowe", "dataKsiegowania");
        dData = (proponowana && proponowana->isDate() && !proponowana->asDate().empty())
                    ? proponowana->asDate()
                    : rt::PIERWSZYDZIENMIESIACA(wpis::rokKsiegowy(), wpis::miesiacKsiegowy());
    }
    ustawDomyslneWartosciPol();
    return OknoEdycji::Init();
}

EdycjaWpisu& EdycjaWpisu::ustawDomyslneWartosciPol()
{
    cNumerDokumentu.clear();
    cPESEL.clear();
    nWartoscRozrachunku.reset();
    nDoZaplatyWPU.reset();
    dDataDokumentu = {};
    dDataFaktury = {};
    nWartoscZaplaty.reset();
    cFormaZaplaty.clear();
    dTerminZaplaty = {};
    nTypTransakcji.reset();
    lDotyczyOkresuZamknietego = false;
    lDotyczyOkresuZawieszonego = false;
    lWewnetrznyZbiorZInnegoRoku = false;
    cUID.clear();
    nUID_SYNC = 0;
    cKsefRef.clear();
    dKsefData = {};
    dKsefDataFaktury = {};
    lRyczalt = wpis::zmiennaLogiczna("Ryczalt");
    lOznaczeniaSpecjalneVATZKonta = true;
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawRodzajRejestru()
{
    // The offers of these fields follow the register; their values stay while offered.
    const int rejestr = rodzajRejestru();
    if (auto* t = pole<corekit::PoleTypuTransakcji>(34))
        t->ustawRodzajRejestru(rejestr);
    if (auto* o = pole<cardkit::PoleOznaczeniaDokumentuVAT>(50))
        o->ustawRodzajRejestru(rejestr);
    if (cardkit::PrzyciskOznaczenSpecjalnychVAT* s = przyciskOznaczen())
        s->ustawRodzajRejestru(rejestr);
    return *this;
}

bool EdycjaWpisu::zRekordem(const std::string& cRodzaj, const std::function<void(tbl::WorkArea&)>& bBlok)
{
    if (!PolaWypelnioneProcentowe())
        return false;
    tbl::SelectGuard wybrany;
    const int n = tbl::OTWORZZBIOR(ZapisKsiegowy::WPISYT);
    if (n <= 0)
        return false;
    struct Zamknij {
        int n;
        ~Zamknij() { tbl::ZAMKNIJZBIOR(n); }
    } zamknij{n};
    tbl::WorkArea& t = *tbl::WorkAreas::instance().find(n);
    if (!t.append())
        return false;
    DokumentKsiegowy d = dokument();
    d.zapisz(t);
    // The deduction computation of the register engine is reached by name; without it
    // the block sees the amounts as entered.
    if (!(cRodzaj == "PKPiR" && t.getL("KUP")))
        wpis::wywolajKlase("WirtualnyDokument", "obliczBezOdliczen");
    if (bBlok)
        bBlok(t);
    return true;
}

void EdycjaWpisu::show()
{
    OknoEdycji::show();
    if (oGrupaZakladek)
        oGrupaZakladek->dostosuj();
}

// --- Access -----------------------------------------------------------------------------

int EdycjaWpisu::rodzajRejestru() const { return liczbaCalkowita(10); }
int EdycjaWpisu::rodzajRozliczenia() const
{
    const corekit::PoleZwijane* l = lista(29);
    return l ? rodzajRozliczeniaZTekstu(l->tekst()) : 0;
}
int EdycjaWpisu::typTransakcji() const { return liczbaCalkowita(34); }
std::string EdycjaWpisu::kontrahent() const { return tekstPola(4); }
std::string EdycjaWpisu::numerDokumentu() const { return tekstPola(5); }
rt::Date EdycjaWpisu::dataDokumentu() const { return dataPola(6); }
rt::Date EdycjaWpisu::dataZdarzeniaGospodarczego() const { return dataPola(7); }
std::string EdycjaWpisu::opis() const { return tekstPola(8); }
rt::Decimal EdycjaWpisu::razem() const { return kwota(25); }
std::string EdycjaWpisu::nip() const { return tekstPola(35); }
rt::Decimal EdycjaWpisu::doZaplaty() const { return kwota(36); }
std::string EdycjaWpisu::waluta() const { return tekstPola(13); }
int EdycjaWpisu::konto() const { return liczbaCalkowita(3); }
int EdycjaWpisu::ksiega() const { return liczbaCalkowita(2); }

int EdycjaWpisu::rokKsiegowy() const
{
    const corekit::PoleDaty* d = data(16);
    const int r = d ? d->Pole[3]->liczba() : 0;
    return r != 0 ? r : wpis::rokKsiegowy();
}

int EdycjaWpisu::miesiacKsiegowy() const
{
    const corekit::PoleDaty* d = data(16);
    return d ? d->Pole[2]->liczba() : 0;
}

rt::Date EdycjaWpisu::dataKsiegowania() const { return dataPola(16); }

std::string EdycjaWpisu::typKsef() const { return Pole.get(60) ? tekstPola(60) : std::string(); }

std::string EdycjaWpisu::numerKsef() const
{
    if (Pole.get(60) && !wpis::przytnij(tekstPola(60)).empty())
        return {};
    return wpis::przytnij(tekstPola(53));
}

rt::Decimal EdycjaWpisu::razemDoPKPiR() const
{
    if (rodzajRejestru() == 0)
        return razem();
    rt::Decimal netto = stawki().RazemNetto();
    // The VAT rows stand at the VAT rate; the book takes the income-tax rate.
    const rt::Decimal kursDochodowy = kwota(15);
    const rt::Decimal kursVat = kwota(57);
    if (wpis::obcaWaluta(waluta()) && !kursDochodowy.isZero() && !kursVat.isZero() && kursDochodowy != kursVat)
        netto = (netto * kursDochodowy).divide(kursVat, 2);
    return netto;
}

int EdycjaWpisu::jakBardzoPotrzebujemyKSeF() const
{
    const int rok = dData.empty() ? wpis::rokKsiegowy() : dData.year();
    return rok >= 2026 ? 2 : 1;
}

bool EdycjaWpisu::zlyDlug() const { return oznaczenia().count("ZLY_DLUG") > 0; }

bool EdycjaWpisu::rozliczCalosc() const { return zaznaczone(33); }

std::vector<std::string> EdycjaWpisu::pozycjeRozliczeniaWOfercie() const
{
    std::vector<std::string> p;
    if (const corekit::PoleZwijane* l = lista(29))
        for (int i = 1; i <= l->iloscPozycji(); ++i)
            p.push_back(l->tekstPozycji(i));
    return p;
}

using wpis::wartosciWWalucieObcej;

rt::Decimal EdycjaWpisu::kursVAT() const
{
    return wartosciWWalucieObcej(typTransakcji()) ? rt::Decimal(0) : kwota(57);
}

std::string EdycjaWpisu::kursVATTabela() const
{
    const cardkit::PoleKursu* k = kursPola(57);
    return wartosciWWalucieObcej(typTransakcji()) ? std::string(25, ' ') : (k ? k->pobierzTabele() : std::string());
}

rt::Date EdycjaWpisu::kursVatDataTabeli() const
{
    const cardkit::PoleKursu* k = kursPola(57);
    return wartosciWWalucieObcej(typTransakcji()) || !k ? rt::Date() : k->pobierzDateTabeli();
}

// --- Setters ----------------------------------------------------------------------------
// Filling from code: each setter checks its value before anything changes; a refused value
// is noted in bledyUstawien() with the field it concerns and leaves the editor as it was.

namespace {

bool procent(const rt::Decimal& p) { return p >= rt::Decimal(0) && p <= rt::Decimal(100); }

// The row codes of the VAT-rate panel; "7" and "3" stand for "07" and "03".
std::optional<std::string> kodStawki(const std::string& kod)
{
    static const std::set<std::string> znane{"22", "12", "07", "03", "81", "82", "83", "84", "0", "-1", "-2", "-99"};
    const std::string k = kod == "7" ? "07" : kod == "3" ? "03" : kod;
    if (!znane.count(k))
        return std::nullopt;
    return k;
}

} // namespace

std::string EdycjaWpisu::nazwaPolaUstawienia(int n)
{
    static const std::map<int, std::string> nazwy{
        {2, "Kolumna PKPiR"}, {3, "Konto księgowe"}, {4, "Kontrahent"}, {5, "Numer dokumentu"},
        {6, "Data dokumentu"}, {7, "Data zdarzenia gosp."}, {8, "Opis zdarzenia gosp."}, {9, "Uwagi"},
        {10, "Rejestr VAT"}, {13, "Waluta"}, {15, "Kurs"}, {16, "Data księgowania"}, {17, "Notatki"},
        {25, "Razem"}, {26, "Ustawienia VAT"}, {28, "Dok. korygujący"}, {29, "Rodzaj rozrachunku"},
        {30, "Forma płatności"}, {31, "Termin płatności"}, {32, "Zapłacono"}, {34, "Transakcja"}, {35, "NIP"},
        {36, "Do zapłaty"}, {37, "KUP"}, {50, "Ozn. dok."}, {51, "Oznaczenia specjalne VAT"}, {57, "Kurs VAT"},
        {58, "Kasowy PIT"}};
    const auto i = nazwy.find(n);
    return i == nazwy.end() ? std::string() : i->second;
}

bool EdycjaWpisu::zglosBladUstawienia(const std::string& metoda, int pole, const std::string& nazwaPola,
                                       const std::string& komunikat)
{
    bledyUstawien_.push_back({metoda, pole, nazwaPola.empty() ? nazwaPolaUstawienia(pole) : nazwaPola, komunikat});
    return false;
}

EdycjaWpisu& EdycjaWpisu::ustawKontrahenta(const std::string& skrot, bool lZmiana)
{
    const std::string s = wpis::przytnij(skrot);
    if (s.empty()) {
        zglosBladUstawienia("ustawKontrahenta", 4, {}, "Nie podano kontrahenta.");
        return *this;
    }
    if (rt::utf8Length(s) > 40) {
        zglosBladUstawienia("ustawKontrahenta", 4, {}, "Nazwa skrócona kontrahenta \"" + s + "\" ma więcej niż 40 znaków.");
        return *this;
    }
    // A different incidental contractor does not inherit the previous one's data.
    if (s != wpis::przytnij(kontrahent()))
        daneKontrahenta_ = {};
    ustawPole(4, s);
    if (lZmiana)
        zmianaDanychKontrahenta();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawDaneKontrahenta(const DaneKontrahenta& dane, bool lZmiana)
{
    const std::string kod = rt::upper(wpis::przytnij(dane.nipKod));
    const std::string numer = wpis::przytnij(dane.nip);
    if ((kod.empty() || kod == "PL") && !numer.empty() && !basekit::poprawnyNIP(numer)) {
        zglosBladUstawienia("ustawDaneKontrahenta", 35, {}, std::string(basekit::KOMUNIKAT_NIP) + " (" + numer + ")");
        return *this;
    }
    daneKontrahenta_ = dane;
    if (lZmiana) {
        pokazDaneKontrahenta();
    } else {
        ustawPole(35, dane.nipZKodem());
        ustawPole(11, dane.nazwaPelna);
        ustawPole(12, dane.adresWJednymWierszu());
    }
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawNumerDokumentu(const std::string& numer)
{
    const std::string n = wpis::przytnij(numer);
    if (n.empty()) {
        zglosBladUstawienia("ustawNumerDokumentu", 5, {}, "Nie podano numeru dokumentu.");
        return *this;
    }
    if (rt::utf8Length(n) > 45) {
        zglosBladUstawienia("ustawNumerDokumentu", 5, {}, "Numer dokumentu \"" + n + "\" ma więcej niż 45 znaków.");
        return *this;
    }
    cNumerDokumentu = numer;
    ustawPole(5, numer);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawDate(const rt::Date& d)
{
    if (d.empty())
        return *this;
    ustawPole(6, d);
    dKsefDataFaktury = d;
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawDateKsiegowania(const rt::Date& d, bool lSprawdz)
{
    if (d.empty()) {
        zglosBladUstawienia("ustawDateKsiegowania", 16, {}, "Data księgowania nie może być pusta.");
        return *this;
    }
    if (corekit::PoleDaty* k = data(16)) {
        k->ustawDana(d);
        if (lSprawdz)
            poprawnoscDaty();
        else
            zmianaDatyKsiegowania();
    }
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawDateZdarzeniaGospodarczego(const rt::Date& d)
{
    ustawPole(7, d);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawDateOtrzymania(const rt::Date& d)
{
    if (d.empty())
        return *this;
    UstawieniaVat v = ustawieniaVat();
    v.dataOtrzymania = d;
    ustawUstawieniaVat(v);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawDateSprzedazy(const rt::Date& d)
{
    if (d.empty())
        return *this;
    UstawieniaVat v = ustawieniaVat();
    v.dataSprzedazy = d;
    ustawUstawieniaVat(v);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawDateObowiazkuPodatkowego(const rt::Date& d)
{
    if (d.empty())
        return *this;
    UstawieniaVat v = ustawieniaVat();
    v.dataObowiazku = d;
    ustawUstawieniaVat(v);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawMiesiacZaliczeniaDoVAT(const rt::Date& d)
{
    const rt::Date pierwszy = d.empty() ? d : rt::PIERWSZYDZIENMIESIACA(d.year(), d.month());
    UstawieniaVat v = ustawieniaVat();
    v.miesiacVatDostawy = pierwszy;
    v.miesiacVatOtrzymania = pierwszy;
    ustawUstawieniaVat(v);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawMiesiacZaliczeniaDoVAT(int miesiac, const std::string& strona)
{
    if (miesiac < 1 || miesiac > 12) {
        zglosBladUstawienia("ustawMiesiacZaliczeniaDoVAT", 26, "Miesiąc zaliczenia do VAT",
                            "Nie ma miesiąca " + std::to_string(miesiac) + ".");
        return *this;
    }
    // The month belongs to the booking year, not to the current date.
    const rt::Date pierwszy = rt::PIERWSZYDZIENMIESIACA(rokKsiegowy(), miesiac);
    const std::string s = rt::upper(wpis::przytnij(strona));
    const bool zakup = s == "Z" || s == "O";
    const bool sprzedaz = s == "S" || s == "D";
    UstawieniaVat v = ustawieniaVat();
    if (!sprzedaz)
        v.miesiacVatOtrzymania = pierwszy;
    if (!zakup)
        v.miesiacVatDostawy = pierwszy;
    ustawUstawieniaVat(v);
    return *this;
}

void EdycjaWpisu::UstawieniaVat::ustawDana(const rt::Date& d)
{
    const rt::Date pierwszy = d.empty() ? d : rt::PIERWSZYDZIENMIESIACA(d.year(), d.month());
    dataSprzedazy = d;
    dataObowiazku = d;
    miesiacVatDostawy = pierwszy;
    dataOtrzymania = d;
    miesiacVatOtrzymania = pierwszy;
}

EdycjaWpisu& EdycjaWpisu::ustawOpis(const std::string& o)
{
    ustawPole(8, rt::przytnijBiale(o));
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawUwagi(const std::string& u)
{
    ustawPole(9, u);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawNotatki(const std::string& n)
{
    ustawPole(17, n);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKonto(int k)
{
    if (k < 0) {
        zglosBladUstawienia("ustawKonto", 3, {}, "Numer konta nie może być ujemny (" + std::to_string(k) + ").");
        return *this;
    }
    ustawPole(3, k);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawRejestr(int r)
{
    if (corekit::PoleRejestru::nazwa(r).empty()) {
        zglosBladUstawienia("ustawRejestr", 10, {}, "Nie ma rejestru VAT o numerze " + std::to_string(r) + ".");
        return *this;
    }
    ustawPole(10, r);
    ZmianaRodzajuRejestru();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKolumnePKPiR(int k)
{
    // A locked column stays (the caller fixed it on purpose).
    if (!moznaZmienicKolumnePKPiR)
        return *this;
    const int rok = rokKsiegowy();
    std::vector<int> kody = lRyczalt ? cardkit::PoleKsiegi::pozycjeRyczaltu(rok) : cardkit::PoleKsiegi::kolumnyPKPiR(rok);
    if (!lRyczalt && cardkit::PoleKsiegi::rodzajPKPiR(rok) >= 3)
        kody.push_back(17);   // research and development costs
    if (std::find(kody.begin(), kody.end(), k) == kody.end()) {
        zglosBladUstawienia("ustawKolumnePKPiR", 2, cardkit::PoleKsiegi::napis(lRyczalt),
                            std::string(lRyczalt ? "Nie ma stawki ryczałtu o kodzie " : "Nie ma kolumny PKPiR o numerze ") +
                                std::to_string(k) + " w roku " + std::to_string(rok) + ".");
        return *this;
    }
    ustawPole(2, k);
    ZmianaKsiegi();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawNumerEwidencji(int n)
{
    if (n < 0) {
        zglosBladUstawienia("ustawNumerEwidencji", 0, "Ewidencja",
                            "Numer ewidencji nie może być ujemny (" + std::to_string(n) + ").");
        return *this;
    }
    if (cTitle.empty())
        cTitle = title();
    numerEwidencji = n;
    if (basekit::Ewidencje::CzyBrakEwidencji(n))
        setTitle(cTitle);
    else
        setTitle(cTitle + " [" + basekit::Ewidencje::pelenNumer(n) + "]");
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawTypTransakcji(int t)
{
    if (corekit::PoleTypuTransakcji::nazwa(t).empty()) {
        zglosBladUstawienia("ustawTypTransakcji", 34, {}, "Nie ma typu transakcji o kodzie " + std::to_string(t) + ".");
        return *this;
    }
    nTypTransakcji = t;
    ustawPole(34, t);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawOdliczenieVAT(const rt::Decimal& p)
{
    if (!procent(p)) {
        zglosBladUstawienia("ustawOdliczenieVAT", 26, "Odliczenie VAT",
                            "Odliczenie VAT " + p.toString() + "% leży poza zakresem od 0% do 100%.");
        return *this;
    }
    UstawieniaVat v = ustawieniaVat();
    v.odliczenieVat = p;
    ustawUstawieniaVat(v);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawOdliczenieVAT(const std::optional<rt::Decimal>& p, const std::optional<rt::Decimal>& limit,
                                             std::optional<bool> nieZaliczaj)
{
    if (p && !procent(*p)) {
        zglosBladUstawienia("ustawOdliczenieVAT", 26, "Odliczenie VAT",
                            "Odliczenie VAT " + p->toString() + "% leży poza zakresem od 0% do 100%.");
        return *this;
    }
    if (limit && *limit < rt::Decimal(0)) {
        zglosBladUstawienia("ustawOdliczenieVAT", 0, "Limit odliczenia",
                            "Limit odliczenia nie może być ujemny (" + limit->toString() + ").");
        return *this;
    }
    // Each part only where the panel's input takes input.
    auto wlaczone = [](const gui::Kontrolka* k) { return !k || k->isEnabled(); };
    UstawieniaVat v = ustawieniaVat();
    if (p && (!oPoleUstawienVat || wlaczone(oPoleUstawienVat->oOdliczenieVAT)))
        v.odliczenieVat = *p;
    if (nieZaliczaj && (!oPoleUstawienVat || wlaczone(oPoleUstawienVat->oNieZaliczajDoKup)))
        v.nieZaliczajDoKup = *nieZaliczaj;
    ustawUstawieniaVat(v);
    if (limit)
        nMaxOdl = *limit;
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawProcentKUP(const rt::Decimal& p)
{
    if (!procent(p)) {
        zglosBladUstawienia("ustawProcentKUP", 37, {}, "Zaliczenie do KUP " + p.toString() + "% leży poza zakresem od 0% do 100%.");
        return *this;
    }
    ustawPole(37, p);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawBezKupP(const rt::Decimal& p)
{
    if (!procent(p)) {
        zglosBladUstawienia("ustawBezKupP", 37, {},
                            "Część niezaliczana do KUP " + p.toString() + "% leży poza zakresem od 0% do 100%.");
        return *this;
    }
    ustawPole(37, rt::Decimal(100) - p);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawDoZaplaty(const rt::Decimal& k, bool lZmiana)
{
    nDoZaplatyWPU = k;
    ustawPole(36, k);
    // The field's change reaction, as after the user's change: only while it takes input.
    if (gui::Kontrolka* pole = Pole.get(36); lZmiana && pole && pole->isEnabled())
        zmianaDoZaplaty();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawWartoscRozrachunku(const rt::Decimal& k)
{
    nWartoscRozrachunku = k;
    nDoZaplatyWPU = k;
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawWalute(const std::string& w, bool lPobierz)
{
    const std::string kod = basekit::Waluta::normalizuj(w);
    if (!kod.empty() && !basekit::Waluta::poprawnyKod(kod)) {
        zglosBladUstawienia("ustawWalute", 13, {}, "Kod waluty \"" + wpis::przytnij(w) + "\" nie jest kodem ISO 4217.");
        return *this;
    }
    ustawPole(13, kod);
    return zmianaWaluty(lPobierz);
}

namespace {

// A rate goes in only for a foreign currency; the table and its date only when given.
void ustawKursPola(EdycjaWpisu& e, cardkit::PoleKursu* p, const KursWaluty& k, const char* metoda, int pole)
{
    if (!wpis::obcaWaluta(e.waluta()) || !p)
        return;
    if (k.kurs <= rt::Decimal(0)) {
        e.zglosBladUstawienia(metoda, pole, {}, "Kurs waluty musi być większy od zera (" + k.kurs.toString() + ").");
        return;
    }
    p->ustaw(k.kurs, wpis::przytnij(k.tabela).empty() ? p->pobierzTabele() : k.tabela,
             k.data.empty() ? p->pobierzDateTabeli() : k.data);
}

} // namespace

EdycjaWpisu& EdycjaWpisu::ustawKurs(const KursWaluty& k)
{
    ustawKursPola(*this, kursPola(15), k, "ustawKurs", 15);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKursVAT(const KursWaluty& k)
{
    ustawKursPola(*this, kursPola(57), k, "ustawKursVAT", 57);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKasowy(bool k)
{
    if (Pole.get(58)) {
        ustawPole(58, k);
        ZmianaKasowyPIT();
    }
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKorekta(bool k)
{
    ustawPole(28, k);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawFormePlatnosci(const std::string& f)
{
    cFormaZaplaty = f;
    ustawPole(30, f);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawTerminZaplaty(const rt::Date& t)
{
    dTerminZaplaty = t;
    ustawPole(31, t);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawZaplacono(const rt::Decimal& k)
{
    // Callers hand over the amount to pay first: "Rozlicz całość" compares with it.
    nWartoscZaplaty = k;
    ustawPole(32, k);
    ustawPole(33, k != rt::Decimal(0) && k == doZaplaty());
    zmianaRozliczCalosc();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawRodzajRozliczenia(int rodzaj)
{
    if (rodzaj < 0 || rodzaj > 2) {
        zglosBladUstawienia("ustawRodzajRozliczenia", 29, {},
                            "Nie ma rodzaju rozrachunku o numerze " + std::to_string(rodzaj) + ".");
        return *this;
    }
    return ustawRodzajRozliczenia(std::string(rodzaj == 1 ? NALEZNOSC : rodzaj == 2 ? ZOBOWIAZANIE : NIE_PODLEGA_ROZRACHUNKOM));
}

EdycjaWpisu& EdycjaWpisu::ustawRodzajRozliczenia(const std::string& pozycja)
{
    corekit::PoleZwijane* l = lista(29);
    if (!l)
        return *this;
    for (int i = 1; i <= l->iloscPozycji(); ++i)
        if (l->tekstPozycji(i) == pozycja) {
            l->ustawPozycje(i);
            return *this;
        }
    zglosBladUstawienia("ustawRodzajRozliczenia", 29, {}, "Pozycja \"" + pozycja + "\" nie jest oferowana dla tego dokumentu.");
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKwote(const rt::Decimal& k, bool wgStawki22)
{
    nKwota = k;
    if (wgStawki22 && aKwoty_.empty()) {
        // Net and VAT at the basic rate from a gross amount; stored figures are rounded.
        const rt::Decimal netto = (k * rt::Decimal(100)).divide(rt::Decimal(123), 2);
        const StawkiVatDokumentu::Wiersz zero{rt::Decimal(0), rt::Decimal(0)};
        ustawKwoty({{"22", StawkiVatDokumentu::Wiersz{netto, k - netto}},
                    {"12", zero},
                    {"07", zero},
                    {"0", zero},
                    {"-1", zero},
                    {"-2", zero}});
    }
    ustawPole(25, k);
    aktualizujRozliczCalosc();
    Sumuj();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKwoty(const std::map<std::string, StawkiVatDokumentu::Wiersz>& s,
                                     const std::map<std::string, rt::Decimal>& k)
{
    std::map<std::string, StawkiVatDokumentu::Wiersz> wgKodow;
    for (const auto& [kod, w] : s) {
        const auto znany = kodStawki(kod);
        if (!znany) {
            zglosBladUstawienia("ustawKwoty", 0, "Stawki VAT", "Nie ma stawki VAT o kodzie \"" + kod + "\".");
            return *this;
        }
        wgKodow[*znany] = w;
    }
    const std::vector<std::string> kolumnyKsiegi = kolumny().kolumny();
    for (const auto& kol : k)
        if (std::find(kolumnyKsiegi.begin(), kolumnyKsiegi.end(), kol.first) == kolumnyKsiegi.end()) {
            zglosBladUstawienia("ustawKwoty", 2, lRyczalt ? "Ryczałt" : "PKPiR", "Nie ma kolumny \"" + kol.first + "\".");
            return *this;
        }
    aKwoty_ = wgKodow;
    aPKPiR_ = k;
    if (rodzajRejestru() != 0 || !k.empty())
        wpiszKwoty();
    // "Wypełnij" (F6) writes the remembered amounts again; one button per editor, placed
    // beside the button that was last when it was made.
    if (status() == 1 && !oWypelnij) {
        int x = 10;
        for (int i = Przycisk.size(); i >= 1; --i)
            if (corekit::PrzyciskZIkona* ostatni = Przycisk.get(i)) {
                x = ostatni->currentPos().x + 110;
                break;
            }
        auto* b = new corekit::PrzyciskZIkona(drawingArea(), gui::Pos(x, 10), gui::Size(100, 25), "Wypełnij", 50);
        b->create(953);
        b->ustawSkrotKlawiszowy(65653);
        b->activate = [this] { wpiszKwoty(); };
        Przycisk.dodaj(b);
        oWypelnij = b;
        organizujPrzyciski();
    }
    return *this;
}

bool EdycjaWpisu::wpiszKwoty()
{
    // The single amount goes to the columns when there are no rate rows or no register;
    // otherwise the rate rows go to the VAT rows (only while a register takes them, but they
    // count as handed over either way). The column pairs go in independently.
    bool wpisane = false;
    if (nKwota && (aKwoty_.empty() || rodzajRejestru() == 0)) {
        kolumny().ustawRazem(*nKwota);
        wpisane = true;
    } else if (!aKwoty_.empty()) {
        if (rodzajRejestru() != 0)
            stawki().wpiszKwoty(aKwoty_);
        wpisane = true;
    }
    if (!aPKPiR_.empty()) {
        for (const auto& [kol, kw] : aPKPiR_)
            kolumny().ustaw(kol, kw);
        wpisane = true;
        // Without a register the total follows the columns, as after the panel's own sum.
        sumujPKPiR(kolumny().suma());
    }
    if (wpisane)
        Sumuj();
    pokazPanele();
    return wpisane;
}

EdycjaWpisu& EdycjaWpisu::ustawOznaczenieDokumentuVat(const std::string& o)
{
    const std::string kod = wpis::przytnij(o);
    if (!kod.empty() && cardkit::PoleOznaczeniaDokumentuVAT::opis(kod).empty()) {
        zglosBladUstawienia("ustawOznaczenieDokumentuVat", 50, {}, "Nie ma oznaczenia dokumentu VAT \"" + kod + "\".");
        return *this;
    }
    cOznaczenieDokumentuVat = o;
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawPESEL(const std::string& p)
{
    if (!wpis::przytnij(p).empty() && !basekit::poprawnyPESEL(p)) {
        zglosBladUstawienia("ustawPESEL", 0, "PESEL", std::string(basekit::KOMUNIKAT_PESEL) + " (" + p + ")");
        return *this;
    }
    cPESEL = p;
    // Handed over after the fields were enabled, it must still reach the book columns.
    if (!cPESEL.empty() && !lRyczalt) {
        kolumny().cPESEL = cPESEL;
        if (oPoleKolumn)
            oPoleKolumn->ustawPESEL(cPESEL);
    }
    return *this;
}

EdycjaWpisu& EdycjaWpisu::moznaZmienicRodzajRejestruUstaw(bool l)
{
    moznaZmienicRodzajRejestru = l;
    return *this;
}

EdycjaWpisu& EdycjaWpisu::moznaZmienicKolumnePKPiRUstaw(bool l)
{
    moznaZmienicKolumnePKPiR = l;
    return *this;
}

EdycjaWpisu& EdycjaWpisu::niePodlegaRozliczeniuUstaw()
{
    niePodlegaRozliczeniu = true;
    return *this;
}

EdycjaWpisu& EdycjaWpisu::tylkoRozliczenieUstaw()
{
    tylkoRozliczenie = true;
    moznaZmienicRodzajRejestru = false;
    moznaZmienicKolumnePKPiR = false;
    // Only accounts that go neither to the book nor to a VAT register.
    if (cardkit::PoleKontaKsiegowego* k = poleKonta())
        k->filtrTylkoRozrachunki(true);
    const std::string n = wpis::przytnij(numerDokumentu());
    setTitle(n.empty() ? "Wprowadzanie rozrachunku" : "Wprowadzanie rozrachunku do dokumentu " + n);
    return *this;
}

int rodzajDokumentuPlatnosci(const std::string& forma)
{
    // The payment form's own card says which follow-up document it takes; without the
    // card file the usual names decide.
    if (const auto r = wpis::wywolajKlase("FormyPlatnosci", "dokument", {forma}); r && r->isNumber())
        return static_cast<int>(r->asNumber().toInt64());
    const std::string f = rt::lower(wpis::przytnij(forma));
    if (f.rfind("przelew", 0) == 0)
        return 1;
    if (f.rfind("gotówka", 0) == 0 || f.rfind("gotowka", 0) == 0)
        return 2;
    return 0;
}

// The silent and posted-document editors live in EdycjaWpisuKsiegowanie.cpp.

// --- By name ----------------------------------------------------------------------------

namespace {

// The editor as other libraries see it: created by class name, driven by messages whose
// names are matched without regard to case. Each argument is checked as its setter's
// value: a wrong type or an impossible date is noted in the editor's setter errors
// (message "BLEDYUSTAWIEN") naming the field, and the setter is not called.
class ObiektEdycjiWpisu : public rt::Object {
public:
    using Argumenty = std::span<const rt::Value>;

    explicit ObiektEdycjiWpisu(std::unique_ptr<EdycjaWpisu> e) : e_(std::move(e)) {}
    std::string className() const override { return "EdycjaWpisu"; }
    bool hasMember(std::string_view m) const override { return obsluga().count(rt::upper(m)) > 0; }
    rt::Value send(std::string_view m, Argumenty a) override
    {
        const auto& o = obsluga();
        const auto i = o.find(rt::upper(m));
        if (i == o.end())
            throw rt::Error("EdycjaWpisu nie zna komunikatu " + std::string(m) + ".");
        Wywolanie w{*e_, a, i->second.metoda};
        const std::optional<rt::Value> wynik = i->second.akcja(w);
        if (wynik)
            return *wynik;
        return rt::Value(std::static_pointer_cast<rt::Object>(shared_from_this()));
    }

private:
    // The arguments of one message, converted for its setter.
    struct Wywolanie {
        EdycjaWpisu& e;
        Argumenty a;
        std::string metoda;
        rt::Value arg(std::size_t i) const { return i < a.size() ? a[i] : rt::Value(); }
        bool jest(std::size_t i) const { return !arg(i).isNil(); }
        bool zly(int pole, const std::string& komunikat) const
        {
            return e.zglosBladUstawienia(metoda, pole, {}, komunikat);
        }
        std::optional<std::string> tekst(std::size_t i, int pole) const
        {
            const rt::Value v = arg(i);
            if (v.isText())
                return v.asText();
            if (v.isNil())
                return std::string();
            zly(pole, "Oczekiwano tekstu.");
            return std::nullopt;
        }
        std::optional<rt::Decimal> liczba(std::size_t i, int pole) const
        {
            const rt::Value v = arg(i);
            if (v.isNumber())
                return v.asNumber();
            if (v.isText())
                if (const auto d = rt::Decimal::parse(wpis::przytnij(v.asText())))
                    return *d;
            zly(pole, "Oczekiwano liczby.");
            return std::nullopt;
        }
        std::optional<int> calkowita(std::size_t i, int pole) const
        {
            const auto d = liczba(i, pole);
            if (!d)
                return std::nullopt;
            if (*d != rt::Decimal(d->toInt64())) {
                zly(pole, "Oczekiwano liczby całkowitej (" + d->toString() + ").");
                return std::nullopt;
            }
            return static_cast<int>(d->toInt64());
        }
        // A date, or its text in one of the usual forms; an impossible date is refused.
        std::optional<rt::Date> data(std::size_t i, int pole) const
        {
            const rt::Value v = arg(i);
            if (v.isDate())
                return v.asDate();
            if (v.isNil())
                return rt::Date();
            if (v.isText()) {
                const std::string t = wpis::przytnij(v.asText());
                if (t.empty())
                    return rt::Date();
                const rt::Date d = rt::PARSUJDATE(t);
                if (!d.empty())
                    return d;
                zly(pole, "Data \"" + t + "\" nie istnieje.");
                return std::nullopt;
            }
            zly(pole, "Oczekiwano daty.");
            return std::nullopt;
        }
        std::optional<bool> logiczna(std::size_t i, int pole, bool domyslna) const
        {
            const rt::Value v = arg(i);
            if (v.isNil())
                return domyslna;
            if (v.isLogical())
                return v.asLogical();
            zly(pole, "Oczekiwano wartości logicznej.");
            return std::nullopt;
        }
    };
    struct Obsluga {
        std::string metoda;
        std::function<std::optional<rt::Value>(const Wywolanie&)> akcja;
    };

    // A setter of one value of type T: converted, then handed over; the editor answers.
    template <class Konwersja, class Setter>
    static Obsluga jeden(const char* metoda, int pole, Konwersja konw, Setter ustaw)
    {
        return {metoda, [pole, konw, ustaw](const Wywolanie& w) -> std::optional<rt::Value> {
                    if (const auto v = (w.*konw)(0, pole))
                        ustaw(w.e, *v);
                    return std::nullopt;
                }};
    }

    static const std::map<std::string, Obsluga>& obsluga()
    {
        using W = Wywolanie;
        using E = EdycjaWpisu;
        static const std::map<std::string, Obsluga> m = [] {
            std::map<std::string, Obsluga> t;
            auto dodaj = [&](Obsluga o) { t[rt::upper(o.metoda)] = std::move(o); };
            auto txt = &W::tekst;
            auto num = &W::liczba;
            auto cal = &W::calkowita;
            auto dat = &W::data;
            dodaj({"ustawKontrahenta", [](const W& w) -> std::optional<rt::Value> {
                       const auto s = w.tekst(0, 4);
                       const auto l = w.logiczna(1, 4, true);
                       if (s && l)
                           w.e.ustawKontrahenta(*s, *l);
                       return std::nullopt;
                   }});
            dodaj({"ustawDaneKontrahenta", [](const W& w) -> std::optional<rt::Value> {
                       // {full name, street, postal code, city, NIP prefix, NIP, country, ""}
                       const rt::Value v = w.arg(0);
                       if (!v.isArray()) {
                           w.zly(4, "Oczekiwano tablicy danych kontrahenta.");
                           return rt::Value();
                       }
                       const rt::Array& d = v.asArray();
                       auto el = [&](std::size_t i) { return i < d.size() ? wpis::tekst(d[i]) : std::string(); };
                       const auto l = w.logiczna(1, 4, true);
                       if (l)
                           w.e.ustawDaneKontrahenta({el(0), el(1), el(2), el(3), el(6), el(4), el(5)}, *l);
                       return rt::Value();
                   }});
            dodaj(jeden("ustawNumerDokumentu", 5, txt, [](E& e, const std::string& v) { e.ustawNumerDokumentu(v); }));
            dodaj(jeden("ustawDate", 6, dat, [](E& e, const rt::Date& v) { e.ustawDate(v); }));
            dodaj(jeden("ustawDateOtrzymania", 26, dat, [](E& e, const rt::Date& v) { e.ustawDateOtrzymania(v); }));
            dodaj(jeden("ustawDateObowiazkuPodatkowego", 26, dat,
                        [](E& e, const rt::Date& v) { e.ustawDateObowiazkuPodatkowego(v); }));
            dodaj(jeden("ustawDateSprzedazy", 26, dat, [](E& e, const rt::Date& v) { e.ustawDateSprzedazy(v); }));
            dodaj(jeden("ustawDateZdarzeniaGospodarczego", 7, dat,
                        [](E& e, const rt::Date& v) { e.ustawDateZdarzeniaGospodarczego(v); }));
            dodaj(jeden("ustawTerminZaplaty", 31, dat, [](E& e, const rt::Date& v) { e.ustawTerminZaplaty(v); }));
            dodaj({"ustawDateKsiegowania", [](const W& w) -> std::optional<rt::Value> {
                       const auto d = w.data(0, 16);
                       const auto l = w.logiczna(1, 16, false);
                       if (d && l)
                           w.e.ustawDateKsiegowania(*d, *l);
                       return std::nullopt;
                   }});
            dodaj({"ustawMiesiacZaliczeniaDoVAT", [](const W& w) -> std::optional<rt::Value> {
                       const auto miesiac = w.calkowita(0, 26);
                       const auto strona = w.tekst(1, 26);
                       if (miesiac && strona)
                           w.e.ustawMiesiacZaliczeniaDoVAT(*miesiac, *strona);
                       return std::nullopt;
                   }});
            dodaj(jeden("ustawOpis", 8, txt, [](E& e, const std::string& v) { e.ustawOpis(v); }));
            dodaj(jeden("ustawUwagi", 9, txt, [](E& e, const std::string& v) { e.ustawUwagi(v); }));
            dodaj(jeden("ustawNotatki", 17, txt, [](E& e, const std::string& v) { e.ustawNotatki(v); }));
            dodaj(jeden("ustawFormePlatnosci", 30, txt, [](E& e, const std::string& v) { e.ustawFormePlatnosci(v); }));
            dodaj(jeden("ustawOznaczenieDokumentuVat", 50, txt,
                        [](E& e, const std::string& v) { e.ustawOznaczenieDokumentuVat(v); }));
            dodaj(jeden("ustawPESEL", 0, txt, [](E& e, const std::string& v) { e.ustawPESEL(v); }));
            dodaj(jeden("ustawKonto", 3, cal, [](E& e, int v) { e.ustawKonto(v); }));
            dodaj(jeden("ustawRejestr", 10, cal, [](E& e, int v) { e.ustawRejestr(v); }));
            dodaj(jeden("ustawKolumnePKPiR", 2, cal, [](E& e, int v) { e.ustawKolumnePKPiR(v); }));
            dodaj(jeden("ustawTypTransakcji", 34, cal, [](E& e, int v) { e.ustawTypTransakcji(v); }));
            dodaj(jeden("ustawNumerEwidencji", 0, cal, [](E& e, int v) { e.ustawNumerEwidencji(v); }));
            dodaj(jeden("ustawBezKupP", 37, num, [](E& e, const rt::Decimal& v) { e.ustawBezKupP(v); }));
            dodaj(jeden("ustawProcentKUP", 37, num, [](E& e, const rt::Decimal& v) { e.ustawProcentKUP(v); }));
            dodaj(jeden("ustawWartoscRozrachunku", 0, num,
                        [](E& e, const rt::Decimal& v) { e.ustawWartoscRozrachunku(v); }));
            dodaj(jeden("ustawZaplacono", 32, num, [](E& e, const rt::Decimal& v) { e.ustawZaplacono(v); }));
            dodaj({"ustawDoZaplaty", [](const W& w) -> std::optional<rt::Value> {
                       const auto k = w.liczba(0, 36);
                       const auto l = w.logiczna(1, 36, true);
                       if (k && l)
                           w.e.ustawDoZaplaty(*k, *l);
                       return rt::Value();
                   }});
            dodaj({"ustawWalute", [](const W& w) -> std::optional<rt::Value> {
                       const auto kod = w.tekst(0, 13);
                       const auto pobierz = w.logiczna(1, 13, false);
                       if (kod && pobierz)
                           w.e.ustawWalute(*kod, *pobierz);
                       return rt::Value();
                   }});
            auto kurs = [](bool vat) {
                return [vat](const W& w) -> std::optional<rt::Value> {
                    const int pole = vat ? 57 : 15;
                    const auto k = w.liczba(0, pole);
                    if (!k)
                        return rt::Value();
                    const rt::Value tabela = w.arg(1);
                    const rt::Value data = w.arg(2);
                    // A table number or date of another type is left out, as when not given.
                    const KursWaluty kw{*k, tabela.isText() ? tabela.asText() : std::string(),
                                        data.isDate() ? data.asDate() : rt::Date()};
                    vat ? w.e.ustawKursVAT(kw) : w.e.ustawKurs(kw);
                    return rt::Value();
                };
            };
            dodaj({"ustawKurs", kurs(false)});
            dodaj({"ustawKursVAT", kurs(true)});
            dodaj({"ustawKasowy", [](const W& w) -> std::optional<rt::Value> {
                       if (const auto l = w.logiczna(0, 58, true))
                           w.e.ustawKasowy(*l);
                       return rt::Value();
                   }});
            dodaj({"ustawKorekta", [](const W& w) -> std::optional<rt::Value> {
                       if (const auto l = w.logiczna(0, 28, false))
                           w.e.ustawKorekta(*l);
                       return rt::Value();
                   }});
            dodaj({"ustawOdliczenieVAT", [](const W& w) -> std::optional<rt::Value> {
                       // Each argument only when it is of its type.
                       const rt::Value p = w.arg(0), l = w.arg(1), k = w.arg(2);
                       w.e.ustawOdliczenieVAT(p.isNumber() ? std::optional<rt::Decimal>(p.asNumber()) : std::nullopt,
                                              l.isNumber() ? std::optional<rt::Decimal>(l.asNumber()) : std::nullopt,
                                              k.isLogical() ? std::optional<bool>(k.asLogical()) : std::nullopt);
                       return rt::Value();
                   }});
            dodaj({"ustawRodzajRozliczenia", [](const W& w) -> std::optional<rt::Value> {
                       const rt::Value v = w.arg(0);
                       if (v.isText())
                           w.e.ustawRodzajRozliczenia(v.asText());
                       else if (const auto n = w.calkowita(0, 29))
                           w.e.ustawRodzajRozliczenia(*n);
                       return rt::Value();
                   }});
            dodaj({"ustawKwote", [](const W& w) -> std::optional<rt::Value> {
                       const auto k = w.liczba(0, 25);
                       const auto l = w.logiczna(1, 25, false);
                       if (k && l)
                           w.e.ustawKwote(*k, *l);
                       return std::nullopt;
                   }});
            dodaj({"ustawKwoty", [](const W& w) -> std::optional<rt::Value> {
                       // {{rate code, net, VAT}, ...} and {{column code, amount}, ...}
                       std::map<std::string, StawkiVatDokumentu::Wiersz> stawki;
                       std::map<std::string, rt::Decimal> kolumny;
                       auto liczbaZ = [](const rt::Array& r, std::size_t i) -> std::optional<rt::Decimal> {
                           if (i < r.size() && r[i].isNumber())
                               return r[i].asNumber();
                           return std::nullopt;
                       };
                       if (w.jest(0)) {
                           if (!w.arg(0).isArray()) {
                               w.zly(0, "Oczekiwano tablicy kwot według stawek VAT.");
                               return std::nullopt;
                           }
                           for (const rt::Value& r : w.arg(0).asArray()) {
                               const auto kod = r.isArray() ? liczbaZ(r.asArray(), 0) : std::nullopt;
                               const auto netto = r.isArray() ? liczbaZ(r.asArray(), 1) : std::nullopt;
                               const auto vat = r.isArray() ? liczbaZ(r.asArray(), 2) : std::nullopt;
                               if (!kod || !netto || !vat) {
                                   w.zly(0, "Wiersz kwot VAT ma postać {kod stawki, netto, VAT}.");
                                   return std::nullopt;
                               }
                               const long long k = kod->toInt64();
                               std::string kodTekst = std::to_string(k);
                               if (k == 7 || k == 3)
                                   kodTekst = "0" + kodTekst;
                               stawki[kodTekst] = {*netto, *vat};
                           }
                       }
                       if (w.jest(1)) {
                           if (!w.arg(1).isArray()) {
                               w.zly(2, "Oczekiwano tablicy kwot według kolumn.");
                               return std::nullopt;
                           }
                           for (const rt::Value& r : w.arg(1).asArray()) {
                               const auto kod = r.isArray() ? liczbaZ(r.asArray(), 0) : std::nullopt;
                               const auto kwota = r.isArray() ? liczbaZ(r.asArray(), 1) : std::nullopt;
                               if (!kod || !kwota) {
                                   w.zly(2, "Para kwot księgi ma postać {kod kolumny, kwota}.");
                                   return std::nullopt;
                               }
                               const std::string kolumna = w.e.kolumnyKsiegi().kolumnaKodu(static_cast<int>(kod->toInt64()));
                               if (kolumna.empty()) {
                                   w.zly(2, "Nie ma kolumny o kodzie " + kod->toString() + ".");
                                   return std::nullopt;
                               }
                               kolumny[kolumna] = *kwota;
                           }
                       }
                       w.e.ustawKwoty(stawki, kolumny);
                       return std::nullopt;
                   }});
            dodaj({"wpiszKwoty", [](const W& w) -> std::optional<rt::Value> { return rt::Value(w.e.wpiszKwoty()); }});
            dodaj({"WlaczeniePol", [](const W& w) -> std::optional<rt::Value> {
                       w.e.WlaczeniePol();
                       return std::nullopt;
                   }});
            dodaj({"poprawnoscDaty", [](const W& w) -> std::optional<rt::Value> {
                       w.e.poprawnoscDaty();
                       return std::nullopt;
                   }});
            dodaj({"niePodlegaRozliczeniu", [](const W& w) -> std::optional<rt::Value> {
                       w.e.niePodlegaRozliczeniuUstaw();
                       return std::nullopt;
                   }});
            dodaj({"moznaZmienicRodzajRejestru", [](const W& w) -> std::optional<rt::Value> {
                       if (const auto l = w.logiczna(0, 10, true))
                           w.e.moznaZmienicRodzajRejestruUstaw(*l);
                       return std::nullopt;
                   }});
            dodaj({"moznaZmienicKolumnePKPiR", [](const W& w) -> std::optional<rt::Value> {
                       if (const auto l = w.logiczna(0, 2, true))
                           w.e.moznaZmienicKolumnePKPiRUstaw(*l);
                       return std::nullopt;
                   }});
            // The automatic fields, the duplicates and printing, for outside modules.
            dodaj({"ustawKontoKsiegoweAutomatycznie", [](const W& w) -> std::optional<rt::Value> {
                       w.e.ustawKontoKsiegoweAutomatycznie();
                       return std::nullopt;
                   }});
            dodaj({"ustawOpisAutomatyczny", [](const W& w) -> std::optional<rt::Value> {
                       w.e.ustawOpisAutomatyczny();
                       return std::nullopt;
                   }});
            dodaj(jeden("ustawOpisAutomatycznyGdyGoNieMa", 8, txt,
                        [](E& e, const std::string& v) { e.ustawOpisAutomatycznyGdyGoNieMa(v); }));
            dodaj({"autoFocusPoKoncieIOpisie", [](const W& w) -> std::optional<rt::Value> {
                       w.e.autoFocusPoKoncieIOpisie();
                       return std::nullopt;
                   }});
            dodaj({"wpisPowtorzony", [](const W& w) -> std::optional<rt::Value> {
                       rt::Array a;
                       for (const std::string& s : w.e.wpisPowtorzony())
                           a.emplace_back(s);
                       return rt::Value(std::move(a));
                   }});
            dodaj({"drukuj", [](const W& w) -> std::optional<rt::Value> {
                       w.e.drukuj();
                       return std::nullopt;
                   }});
            dodaj({"show", [](const W& w) -> std::optional<rt::Value> {
                       w.e.show();
                       return std::nullopt;
                   }});
            dodaj({"Ok", [](const W& w) -> std::optional<rt::Value> { return rt::Value(w.e.Ok()); }});
            dodaj({"zapiszIZamknij", [](const W& w) -> std::optional<rt::Value> {
                       if (auto* d = dynamic_cast<EdycjaWpisuDyskretna*>(&w.e))
                           return rt::Value(d->zapiszIZamknij());
                       return rt::Value(w.e.Ok());
                   }});
            // Readers.
            dodaj({"bledyUstawien", [](const W& w) -> std::optional<rt::Value> {
                       rt::Array a;
                       for (const EdycjaWpisu::BladUstawienia& b : w.e.bledyUstawien())
                           a.emplace_back(b.nazwaPola + ": " + b.komunikat);
                       return rt::Value(std::move(a));
                   }});
            dodaj({"razem", [](const W& w) -> std::optional<rt::Value> { return rt::Value(w.e.razem()); }});
            dodaj({"rodzajRejestru", [](const W& w) -> std::optional<rt::Value> { return rt::Value(w.e.rodzajRejestru()); }});
            dodaj({"rodzajRozliczenia",
                   [](const W& w) -> std::optional<rt::Value> { return rt::Value(w.e.rodzajRozliczenia()); }});
            dodaj({"typTransakcji", [](const W& w) -> std::optional<rt::Value> { return rt::Value(w.e.typTransakcji()); }});
            dodaj({"kontrahent", [](const W& w) -> std::optional<rt::Value> { return rt::Value(w.e.kontrahent()); }});
            dodaj({"numerDokumentu", [](const W& w) -> std::optional<rt::Value> { return rt::Value(w.e.numerDokumentu()); }});
            dodaj({"opis", [](const W& w) -> std::optional<rt::Value> { return rt::Value(w.e.opis()); }});
            dodaj({"nip", [](const W& w) -> std::optional<rt::Value> { return rt::Value(w.e.nip()); }});
            dodaj({"konto", [](const W& w) -> std::optional<rt::Value> { return rt::Value(w.e.konto()); }});
            dodaj({"zlyDlug", [](const W& w) -> std::optional<rt::Value> { return rt::Value(w.e.zlyDlug()); }});
            dodaj({"status", [](const W& w) -> std::optional<rt::Value> { return rt::Value(w.e.status()); }});
            return t;
        }();
        return m;
    }

    std::unique_ptr<EdycjaWpisu> e_;
};

template <class Klasa>
rt::Value utworz(std::span<const rt::Value> a)
{
    auto arg = [&](std::size_t i) { return i < a.size() ? a[i] : rt::Value(); };
    const std::string tytul = wpis::tekst(arg(0));
    const int obszar = arg(1).isNumber() ? static_cast<int>(arg(1).asNumber().toInt64()) : 0;
    const long rekord = arg(2).isNumber() ? static_cast<long>(arg(2).asNumber().toInt64()) : 0;
    const rt::Date d = arg(4).isDate() ? arg(4).asDate() : rt::Date();
    auto e = std::make_unique<Klasa>(tytul, obszar, rekord, nullptr, d);
    if (!e->Init())
        return {};
    return rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<ObiektEdycjiWpisu>(std::move(e))));
}

RT_REGISTER_CLASS("EdycjaWpisu", utworz<EdycjaWpisu>);
RT_REGISTER_CLASS("EdycjaWpisuDyskretna", utworz<EdycjaWpisuDyskretna>);
RT_REGISTER_CLASS("EdycjaWpisuDyskretnaBezKsiegowania", utworz<EdycjaWpisuDyskretnaBezKsiegowania>);
RT_REGISTER_CLASS("EdycjaZaksiegowanegoDokumentu", utworz<EdycjaZaksiegowanegoDokumentu>);

} // namespace

} // namespace ksiegi
