// Entry and import options: defaults, reading and writing the INI section, CzyKoszt, and
// the classes registered by name ("OpcjeWpisu", "OpcjeWpisuTypu") for libraries that do
// not link Ksiegi.
#include "ksiegi/options/OpcjeWpisu.h"
#include "runtime/Value.h"

#include "corekit/IniFile.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "runtime/Decimal.h"
#include "runtime/TekstLiczbowy.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"
#include "tables/Xql.h"

#include <array>
#include <cctype>

namespace ksiegi {

namespace {

constexpr const char* SEKCJA = OpcjeWpisuTypu::SEKCJA;

std::string przytnij(const std::string& s) { return rt::przytnijBiale(s); }

// The numeric value of a stored text: its leading number; 0 when it does not begin with one.
int liczba(const std::string& s)
{
    return static_cast<int>(rt::liczbaZTekstu(s).roundDown(0).toInt64());
}

std::string takNie(bool l) { return l ? "tak" : "nie"; }

bool firmaPKPiR()
{
    return wpis::logiczna(wpis::firma("pkpir")) || wpis::logiczna(wpis::firma("powrotNaPKPiR"));
}

// The tax-book column of an account's book code; the stored code is the column number.
int kolumnaKsiazki(int ksiega) { return ksiega; }

} // namespace

// --- OpcjeWpisuTypu -----------------------------------------------------------------------

OpcjeWpisuTypu& OpcjeWpisuTypu::Init() { return UstawPodstawowe(); }

OpcjeWpisuTypu& OpcjeWpisuTypu::UstawPodstawowe(std::optional<bool> lKoszt)
{
    const bool koszt = lKoszt.value_or(true);
    nKontoKsiegowe = 0;
    cPreferowaneKonto = "wg opcji";
    lDomyslneKontoWazniejszeOdKontaDokumentu = false;
    cOznaczenieVATZKontaKsiegowego = "automatyczne";
    cDataKsiegowania = "domyslne";
    cMiesiacZaliczeniaDoVAT = "domyslne";
    cDataZdarzeniaGospodarczego = "domyslne";
    cTypTransakcji = "automatyczny";
    cOpisZdarzeniaGospodarczego = "";
    cOpisZdarzeniaGospodarczegoZrodlo = "automatyczne";
    nKolumna = koszt ? 14 : 7;
    nRejestr = koszt ? 5 : 1;
    cWprowadzanieKolumny = "domyslne";
    cWprowadzanieRejestru = "domyslne";
    return *this;
}

OpcjeWpisuTypu& OpcjeWpisuTypu::CzytajZINI(const corekit::IniFile& oIni, bool lKoszt)
{
    const std::string typ = NazwaTypu(lKoszt);
    UstawPodstawowe(lKoszt);
    if (lKoszt) {
        const std::string k = oIni.get(SEKCJA, "DomyslnaKolumnaKosztow");
        if (!przytnij(k).empty())
            nKolumna = liczba(k);
    }
    CzytajZINICzesc(oIni, "");
    CzytajZINICzesc(oIni, typ);
    return *this;
}

OpcjeWpisuTypu& OpcjeWpisuTypu::CzytajZINICzesc(const corekit::IniFile& oIni, const std::string& typ)
{
    // A key is taken only when it holds something: a missing key keeps the member.
    auto czytaj = [&](const char* klucz, auto&& przypisz) {
        const std::string v = oIni.get(SEKCJA, typ + klucz);
        if (!przytnij(v).empty())
            przypisz(v);
    };
    auto tekst = [](std::string& m) { return [&m](const std::string& v) { m = v; }; };
    auto num = [](int& m) { return [&m](const std::string& v) { m = liczba(v); }; };
    czytaj("KontoKsiegowe", num(nKontoKsiegowe));
    czytaj("MiesiacKsiegowania", tekst(cDataKsiegowania));
    czytaj("DataKsiegowania", tekst(cDataKsiegowania));
    czytaj("PreferowaneKonto", tekst(cPreferowaneKonto));
    czytaj("PreferowaneKontoWazniejszeOdKontaDokumentu",
           [this](const std::string& v) { lDomyslneKontoWazniejszeOdKontaDokumentu = v == "tak"; });
    czytaj("OznaczenieVATZKontaKsiegowego", tekst(cOznaczenieVATZKontaKsiegowego));
    czytaj("MiesiacZaliczeniaDoVAT", tekst(cMiesiacZaliczeniaDoVAT));
    czytaj("DataZdarzeniaGospodarczego", tekst(cDataZdarzeniaGospodarczego));
    czytaj("TypTransakcji", tekst(cTypTransakcji));
    czytaj("OpisZdarzeniaGospodarczego", tekst(cOpisZdarzeniaGospodarczego));
    czytaj("OpisZdarzeniaGospodarczegoZrodlo", tekst(cOpisZdarzeniaGospodarczegoZrodlo));
    czytaj("DomyslnaKolumna", num(nKolumna));
    czytaj("DomyslnyRejestr", num(nRejestr));
    czytaj("WprowadzanieKolumny", tekst(cWprowadzanieKolumny));
    czytaj("WprowadzanieRejestru", tekst(cWprowadzanieRejestru));
    return *this;
}

const OpcjeWpisuTypu& OpcjeWpisuTypu::ZapiszDoINI(corekit::IniFile& oIni, bool lKoszt) const
{
    const std::string typ = NazwaTypu(lKoszt);
    auto zapisz = [&](const char* klucz, const std::string& v) { oIni.update(SEKCJA, typ + klucz, v); };
    zapisz("KontoKsiegowe", std::to_string(nKontoKsiegowe));
    zapisz("PreferowaneKonto", cPreferowaneKonto);
    zapisz("PreferowaneKontoWazniejszeOdKontaDokumentu", takNie(lDomyslneKontoWazniejszeOdKontaDokumentu));
    zapisz("OznaczenieVATZKontaKsiegowego", cOznaczenieVATZKontaKsiegowego);
    oIni.deleteKey(SEKCJA, typ + "MiesiacKsiegowania");
    zapisz("DataKsiegowania", cDataKsiegowania);
    zapisz("MiesiacZaliczeniaDoVAT", cMiesiacZaliczeniaDoVAT);
    zapisz("DataZdarzeniaGospodarczego", cDataZdarzeniaGospodarczego);
    zapisz("TypTransakcji", cTypTransakcji);
    zapisz("OpisZdarzeniaGospodarczego", cOpisZdarzeniaGospodarczego);
    zapisz("OpisZdarzeniaGospodarczegoZrodlo", cOpisZdarzeniaGospodarczegoZrodlo);
    zapisz("DomyslnaKolumna", std::to_string(nKolumna));
    zapisz("DomyslnyRejestr", std::to_string(nRejestr));
    zapisz("WprowadzanieKolumny", cWprowadzanieKolumny);
    zapisz("WprowadzanieRejestru", cWprowadzanieRejestru);
    return *this;
}

void OpcjeWpisuTypu::UsunNieuzywaneZINI(corekit::IniFile& oIni)
{
    static constexpr std::array klucze{
        "KontoKsiegowe", "PreferowaneKonto", "PreferowaneKontoWazniejszeOdKontaDokumentu", "DataKsiegowania",
        "MiesiacKsiegowania", "MiesiacZaliczeniaDoVAT", "DataZdarzeniaGospodarczego", "TypTransakcji",
        "OpisZdarzeniaGospodarczego", "OpisZdarzeniaGospodarczegoZrodlo", "DomyslnaKolumna", "DomyslnyRejestr",
        "WprowadzanieKolumny", "WprowadzanieRejestru", "DomyslnaKolumnaKosztow"};
    for (const char* k : klucze)
        oIni.deleteKey(SEKCJA, k);
}

// --- OpcjeWpisu ---------------------------------------------------------------------------

OpcjeWpisu& OpcjeWpisu::Init()
{
    lKsiegujWiele = true;
    lVatObnizony.reset();
    cDodawajKontrahentow = "pytaj";
    lSprawdzajZawszeNIPKontrahenta = true;
    lUzupelniajBrakujacyKSEF = true;
    lImportujPKPIR = true;
    lImportujVAT = true;
    cJPKVATNPN0Jako = "domyslne";
    cJPKFAkursWgDnia = "poprzedzajacy date faktury lub sprzedazy";
    nJPKFAtransakcjaNiePodlega = 0;
    lImportujTenSamDokument = false;
    lUnikajKodPL = false;
    oPrzychod = OpcjeWpisuTypu(false);
    oKoszt = OpcjeWpisuTypu(true);
    return *this;
}

void OpcjeWpisu::ZapiszPytanieTakNie(corekit::IniFile& oIni, const std::string& klucz, std::optional<bool> wartosc)
{
    oIni.update(SEKCJA, klucz, wartosc ? takNie(*wartosc) : std::string("pytaj"));
}

std::optional<bool> OpcjeWpisu::CzytajPytanieTakNie(const corekit::IniFile& oIni, const std::string& klucz)
{
    const std::string v = oIni.get(SEKCJA, klucz);
    if (v == "tak")
        return true;
    if (v == "nie")
        return false;
    return std::nullopt;
}

OpcjeWpisu& OpcjeWpisu::CzytajZINI(const corekit::IniFile& oIni)
{
    auto get = [&](const char* k) { return oIni.get(SEKCJA, k); };
    auto lubDomyslny = [](const std::string& v, const char* d) { return przytnij(v).empty() ? std::string(d) : v; };
    lKsiegujWiele = get("KsięgujWiele") != "nie";
    lVatObnizony = CzytajPytanieTakNie(oIni, "VatObnizony");
    cDodawajKontrahentow = get("DodawajKontrahentow");
    lSprawdzajZawszeNIPKontrahenta = get("SprawdzajZawszeNIPKontrahentaWrazZNazwaSkrocona") != "nie";
    lUzupelniajBrakujacyKSEF = get("UzupelniajBrakujacyKSEF") != "nie";
    lImportujPKPIR = get("ImportujPKPIR") != "nie";
    lImportujVAT = get("ImportujVAT") != "nie";
    cJPKVATNPN0Jako = lubDomyslny(get("JPKVATNPN0Jako"), "domyslne");
    cJPKFAkursWgDnia = lubDomyslny(get("JPKFAkursWgDnia"), "poprzedzajacy date faktury lub sprzedazy");
    nJPKFAtransakcjaNiePodlega = liczba(get("JPK_FAtransakcjaNiePodlega"));
    lImportujTenSamDokument = get("ImportujTenSamDokument") == "tak";
    lUnikajKodPL = get("UnikajKodPL") == "tak";
    oPrzychod.CzytajZINI(oIni, false);
    oKoszt.CzytajZINI(oIni, true);
    return *this;
}

const OpcjeWpisu& OpcjeWpisu::ZapiszDoINI(corekit::IniFile& oIni) const
{
    auto zapisz = [&](const char* k, const std::string& v) { oIni.update(SEKCJA, k, v); };
    zapisz("KsięgujWiele", takNie(lKsiegujWiele));
    ZapiszPytanieTakNie(oIni, "VatObnizony", lVatObnizony);
    zapisz("DodawajKontrahentow", cDodawajKontrahentow);
    zapisz("SprawdzajZawszeNIPKontrahentaWrazZNazwaSkrocona", takNie(lSprawdzajZawszeNIPKontrahenta));
    zapisz("UzupelniajBrakujacyKSEF", takNie(lUzupelniajBrakujacyKSEF));
    zapisz("ImportujPKPIR", takNie(lImportujPKPIR));
    zapisz("ImportujVAT", takNie(lImportujVAT));
    zapisz("JPKVATNPN0Jako", cJPKVATNPN0Jako);
    zapisz("JPKFAkursWgDnia", cJPKFAkursWgDnia);
    zapisz("JPK_FAtransakcjaNiePodlega", std::to_string(nJPKFAtransakcjaNiePodlega));
    zapisz("ImportujTenSamDokument", takNie(lImportujTenSamDokument));
    zapisz("UnikajKodPL", takNie(lUnikajKodPL));
    OpcjeWpisuTypu::UsunNieuzywaneZINI(oIni);
    oPrzychod.ZapiszDoINI(oIni, false);
    oKoszt.ZapiszDoINI(oIni, true);
    return *this;
}

bool OpcjeWpisu::CzyKoszt(std::optional<int> konto, std::optional<int> kolumna, std::optional<int> rejestr,
                          std::optional<bool> domyslnie) const
{
    const bool dom = domyslnie.value_or(false);
    const bool pkpir = firmaPKPiR();
    // Registers and columns alone (the first two rules); nullopt when they do not decide.
    auto zRejestruIKolumny = [&](std::optional<int> kol, std::optional<int> rej) -> std::optional<bool> {
        if (lImportujVAT && rej) {
            if (*rej == 1)
                return false;
            if (*rej > 1)
                return true;
        }
        if (lImportujPKPIR && kol && pkpir) {
            if (*kol >= 7 && *kol <= 8)
                return false;
            if (*kol >= 10)
                return true;
        }
        return std::nullopt;
    };
    if (const auto r = zRejestruIKolumny(kolumna, rejestr))
        return *r;
    if (konto.value_or(0) != 0) {
        const int rok = rt::Zmienne::instance().integer("RokKsiegowy");
        tbl::XqlQuery q("FROM KONTA WHERE ROK={1} AND KONTO={2}", {rok, *konto});
        if (q) {
            auto calkowita = [](const rt::Value& v) {
                return v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : 0;
            };
            if (pkpir) {
                const int k = kolumnaKsiazki(calkowita(q.get("KSIEGA")));
                if (k >= 10 && k <= 15)
                    kolumna = k;
            }
            rejestr = calkowita(q.get("REJESTR"));
            return zRejestruIKolumny(kolumna, rejestr).value_or(false);
        }
    }
    return dom;
}

OpcjeWpisu OpcjeWpisu::StworzKopie() const
{
    OpcjeWpisu k;
    k.lVatObnizony = lVatObnizony;
    return k;
}

std::filesystem::path OpcjeWpisu::plikUstawien()
{
    const rt::Value k = rt::Zmienne::instance().get("KatalogKorzenia");
    const std::filesystem::path korzen =
        k.isText() && !przytnij(k.asText()).empty() ? std::filesystem::path(k.asText()) : tbl::Dictionary::instance().dataRoot();
    return korzen / "Ustawienia.ini";
}

OpcjeWpisu OpcjeWpisu::wczytaj()
{
    corekit::IniFile ini;
    ini.load(plikUstawien());
    OpcjeWpisu o;
    o.CzytajZINI(ini);
    return o;
}

void OpcjeWpisu::zapisz() const
{
    corekit::IniFile ini;
    ini.load(plikUstawien());
    ZapiszDoINI(ini);
    ini.save();
}

// --- By name ------------------------------------------------------------------------------

namespace {

// An options object as the run time sees it: `CzytajZINI` (with the settings file's path,
// or none for the data root's), `ZapiszDoINI` (the same, and saved), `CzyKoszt`, and the
// members read by name.
class OpcjeWpisuObiekt : public rt::Object {
public:
    std::string className() const override { return "OpcjeWpisu"; }
    bool hasMember(std::string_view m) const override
    {
        const std::string f = rt::foldName(m);
        for (const char* n : {"CZYTAJZINI", "ZAPISZDOINI", "CZYKOSZT", "STWORZKOPIE", "INIT", "LVATOBNIZONY",
                              "LKSIEGUJWIELE", "CDODAWAJKONTRAHENTOW", "LIMPORTUJPKPIR", "LIMPORTUJVAT",
                              "LUZUPELNIAJBRAKUJACYKSEF", "LSPRAWDZAJZAWSZENIPKONTRAHENTA"})
            if (f == n)
                return true;
        return false;
    }
    rt::Value send(std::string_view m, std::span<const rt::Value> a) override
    {
        const std::string f = rt::foldName(m);
        auto sciezka = [&] {
            return !a.empty() && a[0].isText() ? std::filesystem::path(a[0].asText()) : OpcjeWpisu::plikUstawien();
        };
        auto liczbaArg = [&](std::size_t i) -> std::optional<int> {
            if (i < a.size() && a[i].isNumber())
                return static_cast<int>(a[i].asNumber().toInt64());
            return std::nullopt;
        };
        if (f == "INIT") {
            o.Init();
            return rt::Value(shared_from_this());
        }
        if (f == "CZYTAJZINI") {
            corekit::IniFile ini;
            ini.load(sciezka());
            o.CzytajZINI(ini);
            return rt::Value(shared_from_this());
        }
        if (f == "ZAPISZDOINI") {
            corekit::IniFile ini;
            ini.load(sciezka());
            o.ZapiszDoINI(ini);
            ini.save();
            return rt::Value(shared_from_this());
        }
        if (f == "CZYKOSZT") {
            std::optional<bool> dom;
            if (a.size() > 3 && a[3].isLogical())
                dom = a[3].asLogical();
            return o.CzyKoszt(liczbaArg(0), liczbaArg(1), liczbaArg(2), dom);
        }
        if (f == "STWORZKOPIE") {
            auto k = std::make_shared<OpcjeWpisuObiekt>();
            k->o = o.StworzKopie();
            return rt::Value(std::static_pointer_cast<rt::Object>(k));
        }
        if (f == "LVATOBNIZONY")
            return o.lVatObnizony ? rt::Value(*o.lVatObnizony) : rt::Value();
        if (f == "LKSIEGUJWIELE")
            return o.lKsiegujWiele;
        if (f == "CDODAWAJKONTRAHENTOW")
            return o.cDodawajKontrahentow;
        if (f == "LIMPORTUJPKPIR")
            return o.lImportujPKPIR;
        if (f == "LIMPORTUJVAT")
            return o.lImportujVAT;
        if (f == "LUZUPELNIAJBRAKUJACYKSEF")
            return o.lUzupelniajBrakujacyKSEF;
        if (f == "LSPRAWDZAJZAWSZENIPKONTRAHENTA")
            return o.lSprawdzajZawszeNIPKontrahenta;
        return rt::Object::send(m, a);
    }
    OpcjeWpisu o;
};

class OpcjeWpisuTypuObiekt : public rt::Object {
public:
    std::string className() const override { return "OpcjeWpisuTypu"; }
    OpcjeWpisuTypu o;
};

RT_REGISTER_CLASS("OpcjeWpisu", [](std::span<const rt::Value>) -> rt::Value {
    return rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<OpcjeWpisuObiekt>()));
});
RT_REGISTER_CLASS("OpcjeWpisuTypu", [](std::span<const rt::Value>) -> rt::Value {
    return rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<OpcjeWpisuTypuObiekt>()));
});

} // namespace

} // namespace ksiegi
