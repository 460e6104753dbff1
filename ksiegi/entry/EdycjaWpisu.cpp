// The entry editor's lifecycle (construction, reset, the temporary one-record copy), its
// access methods and setters, its hidden subclasses and its registration by name.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/EdycjaWpisuKontrolki.h"

#include "cardkit/PoleKursu.h"
#include "corekit/GrupaZakladek.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleLiczby.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZwijane.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "ksiegi/entry/RegulyRozliczenia.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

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

bool EdycjaWpisu::recAppend()
{
    tbl::WorkAreas::instance().select(WorkSpace);
    if (!OknoEdycji::recAppend())
        return false;
    tbl::WorkAreas::instance().current().put("ROK", rokKsiegowy());
    dopisany_ = true;
    return true;
}

bool EdycjaWpisu::przeniesDoRokuDokumentu()
{
    // A new document of another accounting year goes into that year's WPISY: the blank row
    // appended here is taken back and one is appended there.
    if (tbl::XDLISSQLTABLE(ZapisKsiegowy::WPISY) || rokKsiegowy() == wpis::rokKsiegowy() ||
        lEdycjaZaksiegowanegoDokumentu.value_or(false) || !(WewnetrznyZbior.empty() || WewnetrznyZbior == "WPISY"))
        return true;
    tbl::WorkArea* biezacy = obszar();
    tbl::OpenOptions o;
    o.folder = tbl::Dictionary::instance().dataRoot() / std::to_string(rokKsiegowy());
    const int n = tbl::OTWORZZBIOR(ZapisKsiegowy::WPISY, o);
    if (n <= 0)
        return false;
    tbl::WorkArea& inny = *tbl::WorkAreas::instance().find(n);
    if (!inny.append()) {
        tbl::ZAMKNIJZBIOR(n);
        return false;
    }
    inny.put("ROK", rokKsiegowy());
    if (biezacy && (biezacy->isLocked() || biezacy->recLock())) {
        biezacy->deleteRecord();
        biezacy->recUnlock();
    }
    WorkSpace = n;
    WewnetrznyZbior = "WPISY";
    lWewnetrznyZbiorZInnegoRoku = true;
    tbl::WorkAreas::instance().select(n);
    return true;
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

int EdycjaWpisu::miesiacZaliczeniaDoVAT(const std::string& strona) const
{
    return dokument().miesiacZaliczeniaDoVAT(strona);
}

int EdycjaWpisu::rokZaliczeniaDoVAT(const std::string& strona) const
{
    return dokument().rokZaliczeniaDoVAT(strona);
}

std::string EdycjaWpisu::typKsef() const { return Pole.get(60) ? tekstPola(60) : std::string(); }

std::string EdycjaWpisu::numerKsef() const
{
    if (Pole.get(60) && !wpis::przytnij(tekstPola(60)).empty())
        return {};
    return wpis::przytnij(tekstPola(53));
}

rt::Decimal EdycjaWpisu::wartoscRozrachunku() const
{
    if (nWartoscRozrachunku)
        return *nWartoscRozrachunku;
    return razem();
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

namespace {

bool wartosciWWalucieObcej(int typTransakcji)
{
    const auto w = wpis::wywolajKlase("FunkcjeMagazynu", "wartosciDokumentuZapisaneWWalucieObcej", {typTransakcji});
    return w && wpis::logiczna(*w);
}

} // namespace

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

EdycjaWpisu& EdycjaWpisu::ustawKontrahenta(const std::string& skrot)
{
    ustawPole(4, skrot);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawDaneKontrahenta(const DaneKontrahenta& dane)
{
    daneKontrahenta_ = dane;
    ustawPole(35, dane.nipZKodem());
    ustawPole(11, dane.nazwaPelna);
    ustawPole(12, dane.adresWJednymWierszu());
    ZmianaOstrzezeniaKasowegoPIT();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawNumerDokumentu(const std::string& numer)
{
    cNumerDokumentu = numer;
    ustawPole(5, numer);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawDate(const rt::Date& d)
{
    ustawPole(6, d);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawDateKsiegowania(const rt::Date& d)
{
    if (corekit::PoleDaty* k = data(16)) {
        k->ustawDana(d);
        poprawnoscDaty();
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
    UstawieniaVat v = ustawieniaVat();
    v.dataOtrzymania = d;
    ustawUstawieniaVat(v);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawDateSprzedazy(const rt::Date& d)
{
    UstawieniaVat v = ustawieniaVat();
    v.dataSprzedazy = d;
    ustawUstawieniaVat(v);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawDateObowiazkuPodatkowego(const rt::Date& d)
{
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
    ustawPole(8, o);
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
    ustawPole(3, k);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawRejestr(int r)
{
    ustawPole(10, r);
    ZmianaRodzajuRejestru();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKolumnePKPiR(int k)
{
    ustawPole(2, k);
    ZmianaKsiegi();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawNumerEwidencji(int n)
{
    numerEwidencji = n;
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawTypTransakcji(int t)
{
    nTypTransakcji = t;
    ustawPole(34, t);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawOdliczenieVAT(const rt::Decimal& p)
{
    UstawieniaVat v = ustawieniaVat();
    v.odliczenieVat = p;
    ustawUstawieniaVat(v);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawProcentKUP(const rt::Decimal& p)
{
    ustawPole(37, p);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawDoZaplaty(const rt::Decimal& k)
{
    nDoZaplatyWPU = k;
    ustawPole(36, k);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawWartoscRozrachunku(const rt::Decimal& k)
{
    nWartoscRozrachunku = k;
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawWalute(const std::string& w)
{
    ustawPole(13, w);
    return zmianaWaluty(false);
}

EdycjaWpisu& EdycjaWpisu::ustawKurs(const KursWaluty& k)
{
    if (cardkit::PoleKursu* p = kursPola(15))
        p->ustaw(k.kurs, k.tabela, k.data);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKursVAT(const KursWaluty& k)
{
    if (cardkit::PoleKursu* p = kursPola(57))
        p->ustaw(k.kurs, k.tabela, k.data);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKasowy(bool k)
{
    if (Pole.get(58)) {
        ustawPole(58, k);
        ZmianaOstrzezeniaKasowegoPIT();
    }
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawBezKupP(bool n)
{
    UstawieniaVat v = ustawieniaVat();
    v.nieZaliczajDoKup = n;
    ustawUstawieniaVat(v);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawUid(const std::string& u)
{
    cUID = u;
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKsefRef(const std::string& n)
{
    ustawPole(53, n);
    cKsefRef = numerKsef();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKsefTyp(const std::string& t)
{
    if (Pole.get(60)) {
        ustawPole(60, t);
        zmianaTypuDokumentuKseF();
    }
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKsefData(const rt::Date& d)
{
    dKsefData = d;
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKsefDataFaktury(const rt::Date& d)
{
    dKsefDataFaktury = d;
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
    nWartoscZaplaty = k;
    ustawPole(32, k);
    ustawPole(33, k == doZaplaty());
    zmianaRozliczCalosc();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawRodzajRozliczenia(int rodzaj)
{
    corekit::PoleZwijane* l = lista(29);
    if (!l)
        return *this;
    const std::string szukany = rodzaj == 1 ? NALEZNOSC : rodzaj == 2 ? ZOBOWIAZANIE : NIE_PODLEGA_ROZRACHUNKOM;
    for (int i = 1; i <= l->iloscPozycji(); ++i)
        if (l->tekstPozycji(i) == szukany)
            l->ustawPozycje(i);
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKwote(const rt::Decimal& k, bool wgStawki22)
{
    nKwota = k;
    if (wgStawki22 && aKwoty_.empty()) {
        // Net and VAT at the basic rate from a gross amount; stored figures are rounded.
        const rt::Decimal netto = (k * rt::Decimal(100)).divide(rt::Decimal(123), 2);
        ustawKwoty({{"22", StawkiVatDokumentu::Wiersz{netto, k - netto}}});
    }
    ustawPole(25, k);
    aktualizujRozliczCalosc();
    Sumuj();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKwoty(const std::map<std::string, StawkiVatDokumentu::Wiersz>& s,
                                     const std::map<std::string, rt::Decimal>& k)
{
    aKwoty_ = s;
    aPKPiR_ = k;
    if (rodzajRejestru() != 0 || !k.empty())
        wpiszKwoty();
    return *this;
}

bool EdycjaWpisu::wpiszKwoty()
{
    bool wpisane = false;
    if (nKwota && (aKwoty_.empty() || rodzajRejestru() == 0)) {
        kolumny().ustawRazem(*nKwota);
        wpisane = true;
    }
    if (!aKwoty_.empty() && rodzajRejestru() != 0) {
        stawki().wpiszKwoty(aKwoty_);
        wpisane = true;
    }
    if (!aPKPiR_.empty()) {
        for (const auto& [kol, kw] : aPKPiR_)
            kolumny().ustaw(kol, kw);
        wpisane = true;
    }
    if (wpisane)
        Sumuj();
    pokazPanele();
    return wpisane;
}

EdycjaWpisu& EdycjaWpisu::ustawOznaczenieDokumentuVat(const std::string& o)
{
    cOznaczenieDokumentuVat = o;
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawPESEL(const std::string& p)
{
    cPESEL = p;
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
    std::string f;
    for (char c : wpis::przytnij(forma))
        f += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (f.rfind("przelew", 0) == 0)
        return 1;
    if (f.rfind("gotówka", 0) == 0 || f.rfind("gotowka", 0) == 0)
        return 2;
    return 0;
}

// --- Subclasses -------------------------------------------------------------------------

bool EdycjaWpisuDyskretna::Init()
{
    lUkryj = true;
    if (WewnetrznyZbior.empty() && WorkSpace == 0)
        WewnetrznyZbior = "DZIENNIK";
    return EdycjaWpisu::Init();
}

bool EdycjaWpisuDyskretna::zapiszIZamknij()
{
    Ok();
    if (status() == 1) {
        destroy();
        return false;
    }
    return true;
}

bool EdycjaWpisuDyskretnaBezKsiegowania::Init()
{
    if (WewnetrznyZbior.empty())
        WewnetrznyZbior = "WPISY";
    return EdycjaWpisuDyskretna::Init();
}

bool EdycjaZaksiegowanegoDokumentu::Init()
{
    lEdycjaZaksiegowanegoDokumentu = true;
    return EdycjaWpisu::Init();
}

// --- By name ----------------------------------------------------------------------------

namespace {

// The editor as other libraries see it: created by class name, driven by messages.
class ObiektEdycjiWpisu : public rt::Object {
public:
    explicit ObiektEdycjiWpisu(std::unique_ptr<EdycjaWpisu> e) : e_(std::move(e)) {}
    std::string className() const override { return "EdycjaWpisu"; }
    bool hasMember(std::string_view m) const override { return !wiadomosc(m).empty(); }
    rt::Value send(std::string_view m, std::span<const rt::Value> a) override
    {
        const std::string w = wiadomosc(m);
        auto arg = [&](std::size_t i) { return i < a.size() ? a[i] : rt::Value(); };
        auto txt = [&](std::size_t i) { return wpis::tekst(arg(i)); };
        auto num = [&](std::size_t i) { return arg(i).isNumber() ? arg(i).asNumber() : rt::Decimal(); };
        auto dat = [&](std::size_t i) { return arg(i).isDate() ? arg(i).asDate() : rt::Date(); };
        EdycjaWpisu& e = *e_;
        if (w == "USTAWKONTRAHENTA") e.ustawKontrahenta(txt(0));
        else if (w == "USTAWNUMERDOKUMENTU") e.ustawNumerDokumentu(txt(0));
        else if (w == "USTAWDATE") e.ustawDate(dat(0));
        else if (w == "USTAWOPIS") e.ustawOpis(txt(0));
        else if (w == "USTAWUWAGI") e.ustawUwagi(txt(0));
        else if (w == "USTAWKONTO") e.ustawKonto(static_cast<int>(num(0).toInt64()));
        else if (w == "USTAWREJESTR") e.ustawRejestr(static_cast<int>(num(0).toInt64()));
        else if (w == "USTAWKOLUMNEPKPIR") e.ustawKolumnePKPiR(static_cast<int>(num(0).toInt64()));
        else if (w == "USTAWKWOTE") e.ustawKwote(num(0), wpis::logiczna(arg(1)));
        else if (w == "USTAWOZNACZENIEDOKUMENTUVAT") e.ustawOznaczenieDokumentuVat(txt(0));
        else if (w == "USTAWPESEL") e.ustawPESEL(txt(0));
        else if (w == "WLACZENIEPOL") e.WlaczeniePol();
        else if (w == "SHOW") e.show();
        else if (w == "OK") return e.Ok();
        else if (w == "ZAPISZIZAMKNIJ") {
            if (auto* d = dynamic_cast<EdycjaWpisuDyskretna*>(&e))
                return d->zapiszIZamknij();
            return e.Ok();
        }
        else if (w == "RAZEM") return e.razem();
        else if (w == "RODZAJREJESTRU") return e.rodzajRejestru();
        else if (w == "KONTRAHENT") return e.kontrahent();
        else if (w == "NUMERDOKUMENTU") return e.numerDokumentu();
        else if (w == "STATUS") return e.status();
        return rt::Value(std::static_pointer_cast<rt::Object>(shared_from_this()));
    }

private:
    static std::string wiadomosc(std::string_view m)
    {
        static const std::vector<std::string> znane{
            "USTAWKONTRAHENTA", "USTAWNUMERDOKUMENTU", "USTAWDATE", "USTAWOPIS", "USTAWUWAGI",
            "USTAWKONTO", "USTAWREJESTR", "USTAWKOLUMNEPKPIR", "USTAWKWOTE",
            "USTAWOZNACZENIEDOKUMENTUVAT", "USTAWPESEL", "WLACZENIEPOL", "SHOW", "OK", "RAZEM",
            "RODZAJREJESTRU", "KONTRAHENT", "NUMERDOKUMENTU", "STATUS", "ZAPISZIZAMKNIJ"};
        std::string g;
        for (char c : m)
            g += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (const std::string& z : znane)
            if (z == g)
                return g;
        return {};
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
