// The entry editor's operations for imported and recognised documents: the "Pomiń" and
// "Usuń" buttons of an import run, the document's UID and KSeF fields, the attachment
// identifier, the sale/cost reading of the booking, and filling the form from a document
// recognised by the OCR service. Which engine recognises documents is the service's matter.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/EdycjaWpisuKontrolki.h"

#include "basekit/FunkcjeKsiegowe.h"
#include "cardkit/KartotekaKontrahentowSpecjalnych.h"
#include "corekit/OknoOczekiwania.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "ksiegi/options/OpcjeWpisu.h"
#include "ksiegi/import/PlanImportowania.h"
#include "runtime/CodePage.h"
#include "runtime/Messages.h"
#include "scankit/SerwisOCR.h"
#include "tables/Tables.h"

#include <QFileDialog>
#include <QGuiApplication>

#include <algorithm>
#include <filesystem>

namespace ksiegi {

namespace fs = std::filesystem;

namespace {

const std::string KATEGORIA = "Dokument ksiegowy";

// The marks a recognised document may carry, in the order they are handed to the form.
const std::vector<std::string>& OZNACZENIA_OCR()
{
    static const std::vector<std::string> o{
        "GTU_01", "GTU_02", "GTU_03", "GTU_04", "GTU_05", "GTU_06", "GTU_07",  "GTU_08",     "GTU_09",
        "GTU_10", "GTU_11", "GTU_12", "GTU_13", "SW",     "EE",     "WSTO_EE", "IED",        "TP",
        "TT_WNT", "TT_D",   "MR_T",   "MR_UZ",  "I_42",   "I_63",   "B_SPV",   "B_SPV_DOST", "B_MPV_PROW"};
    return o;
}

// Values of a recognised document, whatever type the service gave them.
std::string jakoTekst(const rt::Value& v)
{
    if (v.isText())
        return v.asText();
    if (v.isNumber())
        return v.asNumber().toString();
    return {};
}

rt::Date jakoData(const rt::Value& v)
{
    if (v.isDate())
        return v.asDate();
    if (v.isText())
        return rt::PARSUJDATE(v.asText(), "RRRR-MM-DD");
    return {};
}

rt::Decimal jakoKwota(const rt::Value& v)
{
    if (v.isNumber())
        return v.asNumber();
    if (v.isText())
        if (const auto d = rt::Decimal::parse(wpis::przytnij(v.asText())))
            return *d;
    return rt::Decimal(0);
}

// The file the user picks in the system dialog; "" when cancelled or nobody is there to pick.
std::string wybierzPlikDoRozpoznania(QWidget* rodzic)
{
    if (dynamic_cast<rt::ScriptedMessages*>(&rt::messageFace()) != nullptr ||
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return {};
    std::error_code ec;
    const fs::path biezacy = fs::current_path(ec);
    const QString plik = QFileDialog::getOpenFileName(
        rodzic, QStringLiteral("Wybierz plik do rozpoznania OCR"), QString(),
        QStringLiteral("Wszystkie rozpoznawalne pliki (*.pdf, *.jpg) (*.pdf *.jpg *.jpeg);;"
                       "Pliki dokumentów PDF (*.pdf) (*.pdf);;"
                       "Pliki obrazów (*.jpg, *.jpeg) (*.jpg *.jpeg);;"
                       "Wszystkie pliki (*)"));
    if (!biezacy.empty())
        fs::current_path(biezacy, ec);
    return plik.toStdString();
}

} // namespace

// --- Attachment identifier ----------------------------------------------------------------

std::string EdycjaWpisu::identyfikatorDokumentuFunkcja(const std::string& numer, const std::string& uid)
{
    const std::string n = wpis::przytnij(numer);
    if (n.empty())
        return {};
    const std::string u = wpis::przytnij(uid);
    return u.empty() ? n : n + "-" + u;
}

std::string EdycjaWpisu::identyfikatorDokumentu() const { return identyfikatorDokumentu(numerDokumentu(), cUID); }

std::string EdycjaWpisu::identyfikatorDokumentu(const std::string& numer) const
{
    return identyfikatorDokumentu(numer, cUID);
}

std::string EdycjaWpisu::identyfikatorDokumentu(const std::string& numer, const std::string& uid) const
{
    return identyfikatorDokumentuFunkcja(numer, uid);
}

namespace {

// The identifier of the current record of the selected table; "" when none is selected.
std::string identyfikatorBiezacegoRekordu()
{
    try {
        const tbl::WorkArea& w = tbl::WorkAreas::instance().current();
        return EdycjaWpisu::identyfikatorDokumentuFunkcja(w.getC("NUMER_DOK"), w.getC("UID"));
    } catch (const tbl::TableError&) {
        return {};
    }
}

} // namespace

bool EdycjaWpisu::istniejaZalaczniki()
{
    return corekit::OknoZZalacznikami::czyIstniejaZalaczniki(KATEGORIA, identyfikatorBiezacegoRekordu());
}

bool EdycjaWpisu::usunZalaczniki()
{
    return corekit::OknoZZalacznikami::usunWszystkieZalaczniki(KATEGORIA, identyfikatorBiezacegoRekordu());
}

// --- Skip and delete buttons --------------------------------------------------------------

namespace {

gui::Kontrolka* przyciskPrzegladu(EdycjaWpisu& e, const std::string& napis, int ikona, std::function<void()> akcja)
{
    gui::Kontrolka* obszar = e.drawingArea();
    if (!obszar)
        return nullptr;
    int x = 0;
    for (int i = e.Przycisk.size(); i >= 1 && x == 0; --i)
        if (gui::Kontrolka* ostatni = e.Przycisk.get(i))
            x = ostatni->currentPos().x;
    auto* p = new corekit::PrzyciskZIkona(obszar, gui::Pos(x + 110, 10), gui::Size(100, 25), napis, ikona);
    p->create();
    p->activate = [akcja = std::move(akcja)] { akcja(); };
    e.Przycisk.dodaj(p);
    e.organizujPrzyciski();
    return p;
}

} // namespace

EdycjaWpisu& EdycjaWpisu::naPomin(std::function<void()> bAkcja)
{
    bNaPomin = std::move(bAkcja);
    if (!oPomin)
        oPomin = przyciskPrzegladu(*this, "Pomiń", 131, [this] { pomin(); });
    return *this;
}

EdycjaWpisu& EdycjaWpisu::naUsun(std::function<void()> bAkcja)
{
    bNaUsun = std::move(bAkcja);
    if (!oUsun)
        oUsun = przyciskPrzegladu(*this, "Usuń", 12, [this] { usun(); });
    return *this;
}

bool EdycjaWpisu::pomin()
{
    if (!rt::PYTANIE("Czy chcesz pominąć dokument?"))
        return false;
    // The window goes first: the action may end the editor's owner.
    const std::function<void()> akcja = bNaPomin;
    destroy();
    if (akcja)
        akcja();
    return false;
}

bool EdycjaWpisu::usun()
{
    if (!rt::PYTANIE("Czy chcesz usunąć dokument?"))
        return false;
    const std::function<void()> akcja = bNaUsun;
    destroy();
    if (akcja)
        akcja();
    return false;
}

// --- Unique identifier --------------------------------------------------------------------

EdycjaWpisu& EdycjaWpisu::ustawUid(const std::string& uid) { return ustawUid(uid, 0); }

EdycjaWpisu& EdycjaWpisu::ustawUid(const std::string& uid, int nSync)
{
    cUID = uid;
    nUID_SYNC = nSync;
    return *this;
}

EdycjaWpisu& EdycjaWpisu::uzupelnijUIDJesliBrakuje()
{
    if (cUID.empty())
        ustawUid(basekit::FunkcjeKsiegowe::newUID());
    return *this;
}

// --- KSeF fields --------------------------------------------------------------------------

EdycjaWpisu& EdycjaWpisu::ustawKsefTyp(const std::string& t)
{
    if (Pole.get(60)) {
        ustawPole(60, t);
        zmianaTypuDokumentuKseF();
    }
    return *this;
}

EdycjaWpisu& EdycjaWpisu::ustawKsefRef(const std::string& n) { return ustawKsefRef(n, false); }

EdycjaWpisu& EdycjaWpisu::ustawKsefRef(const std::string& n, bool lPokazZalacznik)
{
    const std::string przyciety = wpis::przytnij(n);
    if (przyciety == wpis::przytnij(cKsefRef))
        return *this;
    cKsefRef = przyciety;
    if (Pole.get(60))
        ustawPole(60, std::string());
    ustawPole(53, n);
    if (!przyciety.empty())
        for (int nr : {53, 60})
            if (gui::Kontrolka* k = Pole.get(nr))
                k->disable();
    if (lPokazZalacznik) {
        try {
            pokazZalacznik();
        } catch (const std::exception&) {
            // Showing is a courtesy: the number stays set whatever the viewer did.
        }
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

// --- Booked as sale or cost ---------------------------------------------------------------

bool EdycjaWpisu::ksiegowaneJakoSprzedaz() const
{
    const int kolumna = ksiega();
    const int rejestr = rodzajRejestru();
    if (rejestr == 1)
        return true;
    if (rejestr > 1)
        return false;
    if (lRyczalt)
        return kolumna != 0;
    return kolumna == 7 || kolumna == 8;
}

bool EdycjaWpisu::ksiegowaneJakoKoszt() const
{
    const int kolumna = ksiega();
    const int rejestr = rodzajRejestru();
    if (rejestr > 1)
        return true;
    if (rejestr == 1 || lRyczalt)
        return false;
    // Without a VAT register the tax-book cost columns decide.
    return kolumna >= 10 && kolumna <= 16;
}

// --- OCR ------------------------------------------------------------------------------------

bool EdycjaWpisu::ocr()
{
    const std::shared_ptr<scankit::SerwisOCR> serwis = scankit::SerwisOCR::biezacy();
    if (!serwis || !serwis->jestZainicjalizowany())
        return false;
    const OpcjeWpisu opcje = OpcjeWpisu::wczytaj();

    // The document's own PDF, else its image; else a file the user picks.
    std::string plik;
    const std::vector<std::string> zalaczone = pliki();
    for (const std::vector<std::string>& rozszerzenia :
         {std::vector<std::string>{".pdf"}, std::vector<std::string>{".jpg", ".jpeg"}}) {
        for (const std::string& p : zalaczone)
            if (std::find(rozszerzenia.begin(), rozszerzenia.end(), rt::lower(fs::path(p).extension().string())) !=
                rozszerzenia.end()) {
                plik = p;
                break;
            }
        if (!plik.empty())
            break;
    }
    const bool wybranyPrzezUzytkownika = plik.empty();
    if (wybranyPrzezUzytkownika)
        plik = bWybierzPlikOCR ? bWybierzPlikOCR() : wybierzPlikDoRozpoznania(widget());
    if (plik.empty())
        return false;

    corekit::OknoOczekiwania czekaj("Trwa procesowanie dokumentu");
    const std::vector<std::shared_ptr<scankit::OcrLedgerEntry>> dokumenty = serwis->recognize(plik, "*", cUID);
    if (dokumenty.size() > 1)
        rt::NIEPOWODZENIE("Plik zawierał więcej niż jeden dokument. W oknie wprowadzania dokumentów księgowych można "
                          "wprowadzić tylko pierwszy dokument. W celu wprowadzenia większej liczby dokumentów proszę "
                          "skorzystać z funkcji Księgowość\\Operacje\\Importowanie dokumentów");
    if (dokumenty.empty() || !dokumenty.front()) {
        czekaj.destroy();
        return true;
    }
    const scankit::OcrLedgerEntry& o = *dokumenty.front();
    auto pole = [&o](const char* nazwa) { return o.getNoIVar(nazwa); };
    auto t = [&o](const char* nazwa) { return jakoTekst(o.getNoIVar(nazwa)); };

    WypelnijPola(true, true, false);

    // Contractor: found in the card file, else the one kept for incidental contractors.
    const DaneKontrahenta dane{t("NAZWA_PEL"), t("ADRES"), t("KOD"), t("MIASTO"), std::string(), t("NIP_KOD"), t("NIP")};
    std::string kontrahent = PlanImportowania::znajdzKontrahenta(opcje, t("NIP"), t("NAZWA_PEL"), t("NAZWA_PEL"));
    if (kontrahent.empty())
        kontrahent = cardkit::KartotekaKontrahentowSpecjalnych::pobierz("Kontrahent incydentalny", false);
    if (!kontrahent.empty()) {
        ustawKontrahenta(kontrahent);
        ustawDaneKontrahenta(dane);
    }

    const bool sprzedaz = !pole("SPRZEDAZ").isEmpty() && !jakoKwota(pole("SPRZEDAZ")).isZero();
    const OpcjeWpisuTypu& typ = sprzedaz ? opcje.oPrzychod : opcje.oKoszt;
    int konto = typ.nKontoKsiegowe;
    int kolumna = 0;
    int rejestr = 0;
    const int typTransakcji = 0;
    if (!lRyczalt && opcje.lImportujPKPIR) {
        const auto k = wpis::wywolajKlase("FunkcjeKsiegowe", "kolumnaKsiazki", {typ.nKolumna});
        kolumna = k && k->isNumber() ? static_cast<int>(k->asNumber().toInt64()) : typ.nKolumna;
    }
    if (opcje.lImportujVAT) {
        rejestr = typ.nRejestr;
        if (o.isFieldDefined("REJESTR")) {
            const auto r = rt::Decimal::parse(wpis::przytnij(jakoTekst(pole("REJESTR"))));
            rejestr = r ? static_cast<int>(r->toInt64()) : 0;
        }
    }
    std::string opisZdarzenia = t("OPIS");
    if (wpis::przytnij(opisZdarzenia).empty())
        opisZdarzenia = wpis::przytnij(opis()).empty() ? typ.cOpisZdarzeniaGospodarczego : std::string();

    konto = PlanImportowania::znajdzKonto(opcje, kontrahent, konto, kolumna, rejestr, typTransakcji, opisZdarzenia);
    if (konto != 0) {
        ustawKonto(konto);
        PlanImportowania::obsluzOpcjeWprowadzaniaKolumnyRejestr(opcje, typ, konto, kontrahent, kolumna, rejestr);
    }

    std::string numer = t("NUMER_DOK");
    if (const int szerokosc = tbl::XDLLENGTH("WPISY", "NUMER_DOK"); szerokosc > 0)
        numer = rt::utf8Left(numer, static_cast<std::size_t>(szerokosc));
    // A document recognised from its own attachment keeps the number it started with.
    if (wybranyPrzezUzytkownika)
        ustawNumerDokumentu(numer);
    else
        ustawPole(5, numer);

    const rt::Date dataDok = jakoData(pole("DATA"));
    if (!dataDok.empty()) {
        ustawDate(dataDok);
        ustawDateKsiegowania(dataDok);
    }
    if (const rt::Date d = jakoData(pole("DATA_ZDAR")); !d.empty())
        ustawDateZdarzeniaGospodarczego(d);
    if (!opisZdarzenia.empty())
        ustawOpis(opisZdarzenia);
    if (const std::string n = t("NOTATKI"); !wpis::przytnij(n).empty())
        ustawNotatki(n);

    rt::Date otrzymania = dataDok;
    if (const rt::Date d = jakoData(pole("DATA_OTRZ")); !d.empty())
        otrzymania = dataDok.empty() ? d : std::max(d, dataDok);
    ustawDateOtrzymania(otrzymania);
    ustawMiesiacZaliczeniaDoVAT(otrzymania);

    if (const std::string f = t("FORMA_P"); !wpis::przytnij(f).empty())
        ustawFormePlatnosci(f);
    if (const std::string w = wpis::przytnij(t("WALUTA")); !w.empty() && wpis::obcaWaluta(w)) {
        ustawWalute(w);
        if (!pole("KURS").isEmpty()) {
            const KursWaluty k{jakoKwota(pole("KURS")), {}, {}};
            ustawKurs(k);
            ustawKursVAT(k);
        }
    }
    if (const rt::Date d = jakoData(pole("TERMIN_P")); !d.empty())
        ustawTerminZaplaty(d);

    ustawRejestr(rejestr);
    if (const std::string z = t("OZN_VAT"); !wpis::przytnij(z).empty())
        ustawOznaczenieDokumentuVat(z);

    const std::string uid = t("UID");
    if (uid != cUID) {
        if (!uid.empty() && cUID.empty())
            ustawUid(uid);
        else if (!uid.empty())
            rt::NIEPOWODZENIE("Nieprawidłowa zamiana UID");
    }
    ustawKsefTyp(t("KSEF_TYP"));
    ustawKsefRef(t("KSEF_REF"), false);
    ustawKsefDataFaktury(dataDok);
    ustawKsefData(jakoData(pole("KSEF_DATA")));

    std::vector<std::string> oznaczeniaDokumentu;
    for (const std::string& nazwa : OZNACZENIA_OCR())
        if (!o.getNoIVar(nazwa).isEmpty())
            oznaczeniaDokumentu.push_back(nazwa);
    if (!oznaczeniaDokumentu.empty())
        ustawOznaczeniaSpecjalneVat(oznaczeniaDokumentu);
    const std::map<std::string, StawkiVatDokumentu::Wiersz> kwoty{
        {"22", {jakoKwota(pole("NETTO22")), jakoKwota(pole("VAT22"))}},
        {"12", {jakoKwota(pole("NETTO12")), jakoKwota(pole("VAT12"))}},
        {"07", {jakoKwota(pole("NETTO07")), jakoKwota(pole("VAT07"))}},
        {PoleStawekVAT::ZERO, {jakoKwota(pole("NETTO0")), rt::Decimal(0)}},
        {PoleStawekVAT::ZWOLNIONE, {jakoKwota(pole("NETTOZWOL")), rt::Decimal(0)}},
        {PoleStawekVAT::NIE_PODLEGA, {jakoKwota(pole("NETTO_NP")), rt::Decimal(0)}}};
    ustawKwoty(kwoty);
    if (oPoleStawekVAT)
        oPoleStawekVAT->wpiszKwoty(kwoty);
    if (!pole("WARTOSC_Z").isEmpty())
        ustawZaplacono(jakoKwota(pole("WARTOSC_Z")));

    // Domestic documents may go without the country code "PL". The contractor-data change
    // reloads the card, which would drop the recognised data of a contractor without one,
    // so the document's own data take the blank code.
    if (opcje.lUnikajKodPL && daneKontrahenta_.nipKod == "PL" &&
        (typTransakcji == corekit::PoleTypuTransakcji::krajowa() ||
         typTransakcji == corekit::PoleTypuTransakcji::mechanizmPodzielonejPlatnosci())) {
        DaneKontrahenta bezKodu = daneKontrahenta_;
        bezKodu.nipKod = "  ";
        ustawDaneKontrahenta(bezKodu);
    }
    if (wybranyPrzezUzytkownika)
        dodajPlik(plik);

    czekaj.destroy();
    return true;
}

} // namespace ksiegi
