// The editor of one book document (tax book, lump-sum record, VAT registers,
// settlements). The record model and its load/compare/write rules live in
// DokumentKsiegowy; this class is the window on top: it builds the form, mirrors the
// model in its fields, applies the field reactions and runs the save with its payments,
// posting and follow-up documents.
//
// Use: construct (title, work area, record or 0, list, proposed date), optionally set the
// caller members, Init(); then the setters, then WlaczeniePol(); then show it, or Ok().
// The class is registered by name ("EdycjaWpisu") for libraries that do not link Ksiegi.
//
// The methods are split by theme: EdycjaWpisu.cpp (lifecycle, access, setters),
// EdycjaWpisuFormularz.cpp (form, form <-> model), EdycjaWpisuWczytanie.cpp (loading),
// EdycjaWpisuZapis.cpp (change test, writer, validation, saving, posting),
// EdycjaWpisuReguly.cpp (enabling, settlement kind, dates, cash-method PIT, marks),
// EdycjaWpisuMagazyn.cpp (warehouse documents),
// EdycjaWpisuKontrahent.cpp (contractor change, sums, printing),
// EdycjaWpisuAutomatyczne.cpp (automatic account and description, duplicates, VAT sides).
#pragma once

#include "corekit/OknoEdycji.h"
#include "corekit/OknoZZalacznikami.h"
#include "ksiegi/entry/DokumentKsiegowy.h"
#include "ksiegi/notes/NumeracjaDowodowWewnetrznych.h"
#include "runtime/Date.h"
#include "runtime/Decimal.h"
#include "runtime/Value.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace corekit {
class PoleDaty;
class PoleLiczby;
class PoleOpisu;
class PoleTekstowe;
class PoleZaznaczenia;
class PoleZlotowki;
class PoleZwijane;
class GrupaZakladek;
class Napis;
} // namespace corekit

namespace cardkit {
class PoleKursu;
class PoleKlienta;
class PoleKontaKsiegowego;
class PoleKsiegi;
class PrzyciskOznaczenSpecjalnychVAT;
}

namespace ksiegi {

class PoleKolumn;
class PoleStawekVAT;
class PoleUstawienVat;
class OpcjeWpisu;   // save gate: the options of a multi-document run

class EdycjaWpisu : public corekit::OknoEdycji, public corekit::OknoZZalacznikami {
public:
    EdycjaWpisu(const std::string& cTitle = {}, int nWorkSpace = 0, long nRecno = 0,
                corekit::Odswiezalny* oBrowser = nullptr, const rt::Date& dData = {});
    ~EdycjaWpisu() override;

    // --- Lifecycle -----------------------------------------------------------------------
    // init: defaults of the caller members still unset, the proposed date, the reset,
    // then the base builds (TworzPola) and fills (WypelnijPola) the form.
    bool Init() override;
    EdycjaWpisu& ustawDomyslneWartosciPol();
    // Hands the register kind to the transaction-type, mark and special-marks fields.
    EdycjaWpisu& ustawRodzajRejestru();
    // A one-record copy of the form in WPISYT while the block runs; false when the
    // percentage check refused (then nothing is opened and the block does not run).
    bool zRekordem(const std::string& cRodzaj, const std::function<void(tbl::WorkArea&)>& bBlok);
    void show() override;

    // --- Editor protocol -----------------------------------------------------------------
    void TworzPola() override;
    void WypelnijPola() override { WypelnijPola(false, true, true); }
    // (keep the date of a new document, show the attachment, always a new identifier)
    EdycjaWpisu& WypelnijPola(bool lZachowajDate, bool lPokazZalacznik, bool lNowyUID);
    EdycjaWpisu& UaktualnijPolaDlaKlonowania();
    bool SaZmiany() override;
    bool PolaWypelnione() override;
    bool PolaWypelnioneProcentowe();
    // --- Save gate (EdycjaWpisuWalidacja.cpp) ---
    // The VAT period and amount checks that follow the identity checks of PolaWypelnione.
    bool PolaWypelnioneOkresyIKwoty();
    // A multi-document run: its options (the remembered answer lVatObnizony) and the sign
    // that the user wants the whole run stopped; both read and set by the gate.
    std::shared_ptr<OpcjeWpisu> oOpcjeWpisu;
    bool lOdpowiedzNieChceKontynuowac = false;
    bool ZapiszZmiany() override;
    bool recAppend() override;
    // The record writer on the current record of the selected table.
    EdycjaWpisu& zapiszRekord(bool lZaplata = true);

    // --- The form as a model -------------------------------------------------------------
    DokumentKsiegowy dokument() const;           // what the fields show now
    void pokazDokument(const DokumentKsiegowy& d);

    // --- Reactions -----------------------------------------------------------------------
    EdycjaWpisu& WlaczeniePol();
    // A ledger account chosen: its defaults (column, register, type, marks, KSeF type,
    // percentages, description) go into the form.
    EdycjaWpisu& ZmianaKonta();
    EdycjaWpisu& ZmianaKsiegi();
    // A contractor chosen, or its card edited: the document takes the card's data.
    EdycjaWpisu& zmianaKontrahenta();
    EdycjaWpisu& zmianaDanychKontrahenta();
    EdycjaWpisu& zmianaFormyPlatnosci(bool lPrzeliczaj = true);
    EdycjaWpisu& zmianaTypuTransakcji();
    EdycjaWpisu& ZmianaRodzajuRejestru();
    EdycjaWpisu& zmianaTypuDokumentuKseF();
    EdycjaWpisu& UstawieniaRozliczenia();
    EdycjaWpisu& zmianaRozliczenia();
    EdycjaWpisu& zmianaRozliczCalosc();
    EdycjaWpisu& aktualizujRozliczCalosc();
    EdycjaWpisu& Sumuj();
    EdycjaWpisu& sumujPKPiR(const rt::Decimal& suma);
    // --- Contractor change, sums, printing ----------------------------------------------
    // Prints through the print library with the amounts after deductions shown; the box
    // "po odliczeniach" is as before afterwards.
    EdycjaWpisu& drukuj();
    // Column 17 shows the R&D description (enabled) in place of the notes, else the notes.
    EdycjaWpisu& WlaczPoleOpisuKosztowDzialalnosciBadawczoRozwojowej();
    EdycjaWpisu& zmianaZaplacono() { return *this; }
    // --- Automatic account and description, duplicates, highlighted fields -------------
    // By the automatic-posting rules (class "KsiegowanieAutomatyczne", reached by name)
    // for cSymbol and the contractor; no rule leaves the field as it is.
    EdycjaWpisu& ustawKontoKsiegoweAutomatycznie();
    EdycjaWpisu& ustawOpisAutomatyczny();
    EdycjaWpisu& ustawOpisAutomatycznyGdyGoNieMa(const std::string& zastepczy);
    // Focus to the account when empty, else the description when empty, else button 1.
    EdycjaWpisu& autoFocusPoKoncieIOpisie();
    // The earlier documents that repeat this one (same number and contractor or NIP).
    std::vector<std::string> wpisPowtorzony() const;
    // Which VAT sides matter: hands {"TYP_FAKT", "REJESTR", "DATA_OTRZ"} to the VAT-rate
    // panel, then sets the sides of the VAT settings panel (a register only adds a side).
    void podswietlIstotnePola();
    std::vector<std::pair<std::string, rt::Value>> aKluczeIstotnychPol;   // the pairs last handed over
    // The service name follows the description while it still equals the previous one.
    EdycjaWpisu& zmianaOpisuZdarzeniaGospodarczego(const std::string& poprzedni, const std::string& nowy);
    void zaleznosciDat(const rt::Date& data, const std::string& nazwa);
    void zmianaDatyDokumentu();
    void zmianaDatyKsiegowania();
    void zmianaDatyZdarzeniaGospodarczego();
    EdycjaWpisu& ZmianaKasowyPIT();
    EdycjaWpisu& ZmianaOstrzezeniaKasowegoPIT();
    EdycjaWpisu& ZmianaZdrowotne();
    EdycjaWpisu& zmianaBlokadyRokuKsiegowego();
    // Currency reaction: the rate rows shown for a foreign currency; with lPobierz the
    // rate of the previous working day is fetched and copied to the VAT rate.
    EdycjaWpisu& zmianaWaluty(bool lPobierz = false);
    EdycjaWpisu& zmianaKursu();
    EdycjaWpisu& poprawnoscDaty();
    bool dotyczyOkresuZamknietego() const;
    bool dotyczyOkresuZawieszonego() const;
    // Posts the current record into DZIENNIK (asked unless settlement-only).
    EdycjaWpisu& ksieguj(const rt::Value& identyfikator = {});

    // --- Setters (callers fill the editor after Init, then send WlaczeniePol) -------------
    EdycjaWpisu& ustawKontrahenta(const std::string& skrot, bool lZmiana = true);
    EdycjaWpisu& ustawDaneKontrahenta(const DaneKontrahenta& dane, bool lZmiana = true);
    EdycjaWpisu& ustawNumerDokumentu(const std::string& numer);
    EdycjaWpisu& ustawDate(const rt::Date& data);
    // With lSprawdz only the day is held within the month; without it the booking-date
    // reaction runs as after the user's change.
    EdycjaWpisu& ustawDateKsiegowania(const rt::Date& data, bool lSprawdz = false);
    EdycjaWpisu& ustawDateZdarzeniaGospodarczego(const rt::Date& data);
    EdycjaWpisu& ustawDateOtrzymania(const rt::Date& data);
    EdycjaWpisu& ustawDateSprzedazy(const rt::Date& data);
    EdycjaWpisu& ustawDateObowiazkuPodatkowego(const rt::Date& data);
    EdycjaWpisu& ustawMiesiacZaliczeniaDoVAT(const rt::Date& data);
    EdycjaWpisu& ustawOpis(const std::string& opis);
    EdycjaWpisu& ustawUwagi(const std::string& uwagi);
    EdycjaWpisu& ustawNotatki(const std::string& notatki);
    EdycjaWpisu& ustawKonto(int konto);
    EdycjaWpisu& ustawRejestr(int rejestr);
    EdycjaWpisu& ustawKolumnePKPiR(int ksiega);
    EdycjaWpisu& ustawNumerEwidencji(int numer);
    EdycjaWpisu& ustawTypTransakcji(int typ);
    EdycjaWpisu& ustawOdliczenieVAT(const rt::Decimal& procent);
    EdycjaWpisu& ustawProcentKUP(const rt::Decimal& procent);
    EdycjaWpisu& ustawDoZaplaty(const rt::Decimal& kwota, bool lZmiana = true);
    EdycjaWpisu& ustawWartoscRozrachunku(const rt::Decimal& kwota);
    // With lPobierz the rate of the day before the document is fetched (a caller whose
    // document carries no rate asks for it; by default the rate service is not reached).
    EdycjaWpisu& ustawWalute(const std::string& waluta, bool lPobierz = false);
    EdycjaWpisu& ustawKurs(const KursWaluty& kurs);
    EdycjaWpisu& ustawKursVAT(const KursWaluty& kurs);
    EdycjaWpisu& ustawKasowy(bool kasowy = true);
    // The percentage NOT counted into costs: "KUP" shows 100 less it.
    EdycjaWpisu& ustawBezKupP(const rt::Decimal& procent);
    EdycjaWpisu& ustawBezKupP(bool) = delete;   // the box is ustawOdliczenieVAT's third part
    EdycjaWpisu& ustawUid(const std::string& uid);
    EdycjaWpisu& ustawKsefRef(const std::string& numer);
    EdycjaWpisu& ustawKsefTyp(const std::string& typ);
    EdycjaWpisu& ustawKsefData(const rt::Date& data);
    EdycjaWpisu& ustawKsefDataFaktury(const rt::Date& data);
    EdycjaWpisu& ustawKorekta(bool korekta);
    EdycjaWpisu& ustawFormePlatnosci(const std::string& forma);
    EdycjaWpisu& ustawTerminZaplaty(const rt::Date& termin);
    EdycjaWpisu& ustawZaplacono(const rt::Decimal& kwota);
    // 0, 1, 2: "Nie podlega rozrachunkom", "Należność", "Zobowiązanie".
    EdycjaWpisu& ustawRodzajRozliczenia(int rodzaj);
    EdycjaWpisu& ustawKwote(const rt::Decimal& kwota, bool wgStawki22 = false);
    // Amounts per VAT rate and per book column (K_n); put in at once when a register is set.
    EdycjaWpisu& ustawKwoty(const std::map<std::string, StawkiVatDokumentu::Wiersz>& stawki,
                            const std::map<std::string, rt::Decimal>& kolumny = {});
    bool wpiszKwoty();
    // --- Setters: checks of the values handed over (filling from code) ------------------
    // Every setter checks its value first; a wrong one changes nothing and is kept, with
    // the field it concerns, in bledyUstawien() (no message: hidden editors are filled too).
    struct BladUstawienia {
        std::string metoda;      // the setter, "ustawDate"
        int pole = 0;            // slot in Pole; 0 when the value has no field of its own
        std::string nazwaPola;   // the field's caption, "Data dokumentu"
        std::string komunikat;   // what is wrong, with the value
    };
    const std::vector<BladUstawienia>& bledyUstawien() const { return bledyUstawien_; }
    void wyczyscBledyUstawien() { bledyUstawien_.clear(); }
    // Notes a refused value (an empty caption takes the field's own); always false.
    bool zglosBladUstawienia(const std::string& metoda, int pole, const std::string& nazwaPola,
                             const std::string& komunikat);
    static std::string nazwaPolaUstawienia(int pole);
    // Month 1..12 of the booking year; side "Z"/"O" purchase, "S"/"D" sale, other both.
    EdycjaWpisu& ustawMiesiacZaliczeniaDoVAT(int miesiac, const std::string& strona = {});
    // Each part only when given: the deduction percentage (when its input is enabled), the
    // deduction limit nMaxOdl, the box "Nie zaliczaj do KUP nieodliczonego VAT" (when enabled).
    EdycjaWpisu& ustawOdliczenieVAT(const std::optional<rt::Decimal>& procent, const std::optional<rt::Decimal>& limit,
                                    std::optional<bool> nieZaliczajDoKup);
    // The item text itself: "Nie podlega rozrachunkom", "Należność", "Zobowiązanie".
    EdycjaWpisu& ustawRodzajRozliczenia(const std::string& pozycja);
    gui::Kontrolka* oWypelnij = nullptr;   // "Wypełnij" (F6), made by the first ustawKwoty
    EdycjaWpisu& ustawOznaczenieDokumentuVat(const std::string& oznaczenie);
    EdycjaWpisu& ustawOznaczeniaSpecjalneVat(const std::vector<std::string>& oznaczenia, bool zKonta = true);
    EdycjaWpisu& ustawPESEL(const std::string& pesel);
    // The unposting button of a previewed posted document; false when the window is not
    // created yet.
    bool dodajMozliwoscOdksiegowania();
    EdycjaWpisu& moznaZmienicRodzajRejestruUstaw(bool l = true);
    EdycjaWpisu& moznaZmienicKolumnePKPiRUstaw(bool l = true);
    EdycjaWpisu& niePodlegaRozliczeniuUstaw();
    EdycjaWpisu& tylkoRozliczenieUstaw();
    // Warehouse documents: fills a new entry from a sales or warehouse document.
    struct DokumentMagazynowy {
        std::string symbol, numer2, kontrahent;
        rt::Date data, dataFaktury;
        std::string numer;
        std::optional<rt::Decimal> zaplacono;
        std::string formaPlatnosci;
        rt::Date terminPlatnosci;
        std::optional<int> typTransakcji;
        rt::Date dataDostawy;
        std::string waluta;
        rt::Decimal kurs = 1;
        std::string tabela;
        rt::Date dataTabeli;
        std::optional<rt::Decimal> doZaplaty;
        gui::Zdarzenie naKoniec;
        bool edytowalne = false;
    };
    EdycjaWpisu& dokumentMagazynowy(const DokumentMagazynowy& d);
    EdycjaWpisu& UaktualnijInformacjeORozliczeniuCalosciDlaDokumentuMagazynowego();

    // --- Access --------------------------------------------------------------------------
    int rodzajRejestru() const;
    int rodzajRozliczenia() const;
    int typTransakcji() const;
    std::string kontrahent() const;
    std::string numerDokumentu() const;
    rt::Date dataDokumentu() const;
    rt::Date dataZdarzeniaGospodarczego() const;
    std::string opis() const;
    rt::Decimal razem() const;
    std::string nip() const;
    rt::Decimal doZaplaty() const;
    std::string waluta() const;
    int konto() const;
    int ksiega() const;
    int rokKsiegowy() const;
    int miesiacKsiegowy() const;
    rt::Date dataKsiegowania() const;
    rt::Date dataOtrzymania() const { return ustawieniaVat().dataOtrzymania; }
    rt::Date dataSprzedazy() const { return ustawieniaVat().dataSprzedazy; }
    rt::Date dataObowiazkuPodatkowego() const { return ustawieniaVat().dataObowiazku; }
    int miesiacZaliczeniaDoVAT(const std::string& strona = {}) const;
    int rokZaliczeniaDoVAT(const std::string& strona = {}) const;
    std::string typKsef() const;
    std::string numerKsef() const;
    rt::Decimal wartoscRozrachunku() const;
    // The amount the book columns are to cover: the VAT rows' net (at the income-tax rate
    // when the two rates differ) for a register document, else the total.
    rt::Decimal razemDoPKPiR() const;
    int jakBardzoPotrzebujemyKSeF() const;
    bool zlyDlug() const;
    const StawkiVatDokumentu& stawkiVat() const;
    const KolumnyKsiegi& kolumnyKsiegi() const;
    // The identifier the document's attachments are kept under.
    std::string identyfikatorDokumentu() const;
    // --- Import review, identifiers, KSeF, OCR (EdycjaWpisuImport.cpp) ---------------------
    // The attachment identifier: number and UID trimmed and joined by "-"; the number alone
    // without a UID; "" without a number. Left-out arguments: the form's number, cUID.
    std::string identyfikatorDokumentu(const std::string& numer) const;
    std::string identyfikatorDokumentu(const std::string& numer, const std::string& uid) const;
    static std::string identyfikatorDokumentuFunkcja(const std::string& numer, const std::string& uid);
    // Attachments of the document in the current record (NUMER_DOK, UID) of the selected table.
    static bool istniejaZalaczniki();
    static bool usunZalaczniki();
    // The "Pomiń" / "Usuń" buttons of an import run: made once, the action replaced; the
    // button asks, destroys the editor on yes and then runs the action. Both return false.
    EdycjaWpisu& naPomin(std::function<void()> bAkcja);
    EdycjaWpisu& naUsun(std::function<void()> bAkcja);
    bool pomin();
    bool usun();
    EdycjaWpisu& ustawUid(const std::string& uid, int nSync);
    EdycjaWpisu& uzupelnijUIDJesliBrakuje();
    // A number equal (trimmed) to cKsefRef changes nothing; else the type is cleared and a
    // non-empty number locks both fields; lPokazZalacznik shows the attachment (errors dropped).
    EdycjaWpisu& ustawKsefRef(const std::string& numer, bool lPokazZalacznik);
    // Sale or cost as the entry is booked (register kind, then the book column); a tax-book
    // cost column 10 to 16 without a VAT register counts as a cost.
    bool ksiegowaneJakoSprzedaz() const;
    bool ksiegowaneJakoKoszt() const;
    // Recognises the document's PDF or image attachment, or a file the user picks, through
    // the OCR service and fills the form; false when the service is not ready or no file.
    bool ocr();
    bool rozliczCalosc() const;
    std::vector<std::string> pozycjeRozliczeniaWOfercie() const;
    // The VAT rate as the document should hold it (empty when the transaction keeps its
    // values in the foreign currency).
    rt::Decimal kursVAT() const;
    std::string kursVATTabela() const;
    rt::Date kursVatDataTabeli() const;
    int typRozliczenia() const;

    // --- Settlement, foreign currency and internal proof -----------------------------------
    // (form of payment changed by the user, take the settle-in-full state from the form)
    EdycjaWpisu& zmianaFormyPlatnosci(bool lOdUzytkownika, bool lRozliczCaloscZFormy);
    EdycjaWpisu& zmianaDoZaplaty();
    EdycjaWpisu& autoDoZaplatyWPU();
    rt::Decimal wartoscRozrachunkuWyliczona() const;
    rt::Date dataZaliczeniaDoVat(const std::string& strona = {}) const;
    rt::Decimal kurs() const;
    void zmianaKursuVAT();
    // Whether the amount to pay may be typed for that currency (the amount takes no part;
    // no currency: WALUTA of the current record).
    bool moznaZmienicWartoscRozrachunku(const std::optional<rt::Decimal>& kwota = std::nullopt,
                                        const std::optional<std::string>& waluta = std::nullopt);
    // Where an amount converted from the currency belongs: gross or net, at which VAT rate
    // code (none: the basic rate), and the words for it.
    void UstalMiejsceKwotyPrzeliczonejZWaluty(bool& lBrutto, std::optional<int>& nStawka,
                                              std::string& cOpis) const;
    bool przeliczKwoteWWalucie();
    std::string ostatniaPodpowiedz;    // the last help balloon shown beside a field
    void automatycznieWprowadzDowodWewnetrzny(const std::vector<PozycjaDowoduWewnetrznego>& pozycje = {});
    NumerDowodu ustawKolejnyNumerDowoduWewnetrznego();
    // nullopt when the user gave the proof up, or the number is taken or of another year.
    std::optional<NumerDowodu> pobierzNumerDowoduWewnetrznego();
    bool wprowadzDowodWewnetrzny();
    std::vector<PozycjaDowoduWewnetrznego> aPozycjeDowoduWewnetrznego;

    // --- Caller members ------------------------------------------------------------------
    std::optional<bool> lPodglad;
    std::optional<bool> lMozliwoscOdksiegowania;
    std::optional<bool> lEdycjaZaksiegowanegoDokumentu;
    std::optional<bool> lPozwalajZaksiegowacDokument;
    bool lWprowadzanieWielu = false;
    bool lRyczalt = false;
    bool moznaZmienicRodzajRejestru = true;
    bool moznaZmienicKolumnePKPiR = true;
    std::optional<int> numerEwidencji;
    int ostatniNumerEwidencji = 0;
    bool lWprowadzDowodWewnetrzny = false;
    std::string cSymbol;               // warehouse-document kind; "" when none
    bool tylkoRozliczenie = false;
    bool niePodlegaRozliczeniu = false;
    std::optional<rt::Decimal> nKwota;
    std::optional<rt::Decimal> nDoZaplatyWPU;
    std::optional<rt::Decimal> nWartoscRozrachunku;
    std::optional<rt::Decimal> nWartoscZaplaty;
    std::string cFormaZaplaty;
    rt::Date dTerminZaplaty;
    std::optional<int> nTypTransakcji;
    std::optional<std::string> cOznaczenieDokumentuVat;
    std::optional<std::vector<std::string>> aOznaczeniaSpecjalneVAT;
    bool lOznaczeniaSpecjalneVATZKonta = true;
    std::string cPESEL;
    std::string cUID;
    int nUID_SYNC = 0;
    std::string cKsefRef;
    rt::Date dKsefData;
    rt::Date dKsefDataFaktury;
    std::string cNumerDokumentu;
    rt::Decimal nMaxOdl;
    bool lDotyczyOkresuZamknietego = false;
    bool lDotyczyOkresuZawieszonego = false;
    bool lWewnetrznyZbiorZInnegoRoku = false;
    rt::Date dData;
    rt::Date dDataDokumentu, dDataFaktury;
    std::string cTitle;
    std::optional<int> nObecnyTypRozliczenia;

    corekit::GrupaZakladek* oGrupaZakladek = nullptr;
    PoleStawekVAT* oPoleStawekVAT = nullptr;   // tab 1
    PoleKolumn* oPoleKolumn = nullptr;         // tab 2
    PoleUstawienVat* oPoleUstawienVat = nullptr;   // slot 26
    gui::Kontrolka* oZaplaty = nullptr;        // payments button, preview only
    gui::Kontrolka* oOcr = nullptr;
    // Import review and OCR (EdycjaWpisuImport.cpp).
    gui::Kontrolka* oPomin = nullptr;
    gui::Kontrolka* oUsun = nullptr;
    std::function<void()> bNaPomin;
    std::function<void()> bNaUsun;
    // Picks the file to recognise instead of the file dialog (set by tests and unattended runs).
    std::function<std::string()> bWybierzPlikOCR;

protected:
    // Typed slots of the form.
    corekit::PoleTekstowe* tekst(int n) const;
    corekit::PoleLiczby* liczba(int n) const;
    corekit::PoleDaty* data(int n) const;
    corekit::PoleZaznaczenia* znacznik(int n) const;
    corekit::PoleZwijane* lista(int n) const;
    cardkit::PoleKursu* kursPola(int n) const;
    cardkit::PoleKontaKsiegowego* poleKonta() const;
    cardkit::PoleKlienta* poleKlienta() const;
    cardkit::PoleKsiegi* poleKsiegi() const;
    cardkit::PrzyciskOznaczenSpecjalnychVAT* przyciskOznaczen() const;
    int liczbaCalkowita(int n) const;
    rt::Decimal kwota(int n) const;
    std::string tekstPola(int n) const;
    rt::Date dataPola(int n) const;
    bool zaznaczone(int n) const;
    void ustawPole(int n, const rt::Value& v);
    // The "po odliczeniach" view of both amount panels on or off.
    void pokazOdliczenia(bool pokaz);
    // The panels show what the editor changed in their models.
    void pokazPanele();

private:
    // The VAT settings as the form holds them. With the settings panel built, the panel is
    // where they live (the user edits them there); ustawieniaVat() reads them from it and
    // ustawUstawieniaVat() writes them to it. Before the form is built they stay here.
    struct UstawieniaVat {
        rt::Date dataOtrzymania, dataSprzedazy, dataObowiazku;
        rt::Date miesiacVatDostawy, miesiacVatOtrzymania;
        std::string nazwaUslugi;
        rt::Decimal odliczenieVat = 100;
        bool nieZaliczajDoKup = false;
        std::optional<bool> uwzgledniajWSprzedazyOgolem;
        rt::Date zlyDlugData;
        void ustawDana(const rt::Date& d);
    };
    UstawieniaVat ustawieniaVat() const;
    void ustawUstawieniaVat(const UstawieniaVat& v);
    // The amounts per rate and per book column live in the two panels once they are built.
    StawkiVatDokumentu& stawki();
    const StawkiVatDokumentu& stawki() const;
    KolumnyKsiegi& kolumny();
    const KolumnyKsiegi& kolumny() const;
    // The special VAT marks live in their button once it is built.
    std::set<std::string> oznaczenia() const;
    void ustawOznaczenia(const std::set<std::string>& o);

    UstawieniaVat vat_;
    StawkiVatDokumentu stawki_;
    KolumnyKsiegi kolumny_;
    std::set<std::string> oznaczenia_;
    DaneKontrahenta daneKontrahenta_;
    int najemTyp_ = 0;
    std::string numerRej_;
    bool zalacznik_ = false;
    bool pokazywaneKursVat_ = false;
    std::map<std::string, StawkiVatDokumentu::Wiersz> aKwoty_;
    std::map<std::string, rt::Decimal> aPKPiR_;
    bool zbudowany_ = false;
    bool wczytywanie_ = false;     // a record is being put into the form
    bool dopisany_ = false;        // the record being saved was appended for a new document
    bool stawkiWlaczone_ = true;   // the VAT rows may be edited (a warehouse document fixes them)
    bool synchronizacja_ = false;  // the panels are being shown what the editor changed
    std::vector<BladUstawienia> bledyUstawien_;   // setter checks (filling from code)
    // Contractor change: the fields 35, 11, 12 from daneKontrahenta_, the VAT rows, the warning.
    void pokazDaneKontrahenta();
    // Settlement, currency and internal proof: the proof number reserved for this editor.
    std::shared_ptr<NumeracjaDowodowWewnetrznych::Rezerwacja> rezerwacjaDowodu_;

    void noweDokumentu(bool lZachowajDate);
    bool przeniesDoRokuDokumentu();
    void dokumentyNastepne();
    void zamknijPoNastepnym(rt::Object& nastepny);
};

// The hidden editor of the import and of postings: never shown, saved by zapiszIZamknij.
class EdycjaWpisuDyskretna : public EdycjaWpisu {
public:
    using EdycjaWpisu::EdycjaWpisu;
    bool Init() override;
    // Ok(); false (and the window destroyed) when it did not close.
    bool zapiszIZamknij();
};

// The hidden editor that leaves its documents in WPISY (not posted).
class EdycjaWpisuDyskretnaBezKsiegowania : public EdycjaWpisuDyskretna {
public:
    using EdycjaWpisuDyskretna::EdycjaWpisuDyskretna;
    bool Init() override;
};

// The editor of a posted document of DZIENNIK.
class EdycjaZaksiegowanegoDokumentu : public EdycjaWpisu {
public:
    using EdycjaWpisu::EdycjaWpisu;
    bool Init() override;
};

// Text of the payment form's kind of follow-up document: 1 transfer, 2 cash, 0 none.
int rodzajDokumentuPlatnosci(const std::string& formaPlatnosci);

} // namespace ksiegi
