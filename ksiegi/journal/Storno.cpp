// The counter-document of a posted document and the dialog "Storno". Its fields are worked
// out over the reversed row first; then one copy appends it, with them, to the target
// year's journal, opened here under an alias of its own.
#include "ksiegi/journal/Storno.h"

#include "basekit/FunkcjeKsiegowe.h"
#include "basekit/StawkiVat.h"
#include "corekit/PoleTypuTransakcji.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PrzyciskZIkona.h"
#include "corekit/SekcjaSieciowa.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/journal/FunkcjeDokumentuKsiegowego.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

namespace ksiegi {

namespace {

using rt::Decimal;

constexpr const char* AliasCelu = "DZIENNIK_STORNO";

// The rate-group fields: net and VAT of every rate slot, 0 % and exempt net.
std::vector<std::string> polaStawek()
{
    std::vector<std::string> p;
    for (const std::string& k : ZapisKsiegowy::kodyStawek()) {
        p.push_back("NETTO" + k);
        p.push_back("VAT" + k);
    }
    p.push_back("NETTO0");
    p.push_back("NETTOZWOL");
    return p;
}

// The other VAT amounts. Beside BEZODL, NETTO_NP and MAXODL the record keeps the VAT of
// purchases without deduction and of the non-deducted share; they follow their rows, so
// the counter-document mirrors the whole VAT of the document.
const std::vector<std::string>& polaVatPozaStawkami()
{
    static const std::vector<std::string> p{"BEZODL", "NETTO_NP", "VAT_BEZODL", "VAT_NIEODL", "VAT_NIEODA", "MAXODL"};
    return p;
}

std::vector<std::string> kolumnyKsiegi()
{
    std::vector<std::string> k;
    for (int n = 7; n <= 16; ++n)
        k.push_back("K_" + std::to_string(n));
    return k;
}

// The counter-document as changes over the reversed row: read through it, the row with
// the changes made so far; written once, by the copy, so the journal never holds a copy
// with the reversed document's UID and amounts.
class Kontrdokument {
public:
    explicit Kontrdokument(const tbl::WorkArea& zrodlo) : z_(zrodlo) {}
    rt::Value get(std::string_view pole) const
    {
        for (const auto& [n, v] : zmiany)
            if (n == pole)
                return v;
        return z_.get(pole);
    }
    Decimal getN(std::string_view pole) const
    {
        const rt::Value v = get(pole);
        return v.isNumber() ? v.asNumber() : Decimal();
    }
    void ustaw(std::string_view pole, const rt::Value& v)
    {
        if (!z_.isFieldDefined(pole))
            return;
        for (auto& [n, w] : zmiany)
            if (n == pole) {
                w = v;
                return;
            }
        zmiany.emplace_back(std::string(pole), v);
    }
    void zaneguj(std::string_view pole)
    {
        if (z_.isFieldDefined(pole))
            ustaw(pole, Decimal(0) - getN(pole));
    }
    bool ma(std::string_view pole) const { return z_.isFieldDefined(pole); }
    tbl::Row zmiany;

private:
    const tbl::WorkArea& z_;
};

// The target journal opened under its own alias, closed on every way out.
class Cel {
public:
    explicit Cel(int rok)
    {
        tbl::SelectGuard wybrany;
        tbl::OpenOptions o;
        o.folder = Storno::folderRoku(rok);
        o.alias = AliasCelu;
        n_ = tbl::OTWORZZBIOR(ZapisKsiegowy::DZIENNIK, o);
    }
    ~Cel()
    {
        if (n_ > 0)
            tbl::ZAMKNIJZBIOR(n_);
    }
    Cel(const Cel&) = delete;
    Cel& operator=(const Cel&) = delete;
    bool otwarty() const { return n_ > 0; }
    tbl::WorkArea& operator*() const { return *tbl::WorkAreas::instance().find(n_); }

private:
    int n_ = -1;
};

// The counter-document's fields; the reversed row is the current one of the selected area.
void przerob(Kontrdokument& k, const Storno::Opcje& o, int rok)
{
    const bool ryczalt = rt::Zmienne::instance().logical("Ryczalt");
    // A document of its own: edit, delete and un-post by UID must find this row, never
    // the reversed one; a new identity is not yet known to the portal either.
    k.ustaw("UID", basekit::FunkcjeKsiegowe::newUID());
    k.ustaw("UID_SYNC", 0);
    // The year's views look rows up by ROK, also in a year folder of DBF tables.
    k.ustaw("ROK", rok);

    k.zaneguj("BRUTTO");
    for (const std::string& p : polaStawek())
        k.zaneguj(p);
    for (const std::string& p : polaVatPozaStawkami())
        k.zaneguj(p);
    for (const std::string& p : kolumnyKsiegi())
        k.zaneguj(p);
    k.ustaw("STORNO", true);

    if (!o.ksiega) {
        // Code 5 keeps a lump-sum document out of the revenue record, 0 out of the tax book.
        k.ustaw("KSIEGA", ryczalt ? 5 : 0);
        for (const std::string& p : kolumnyKsiegi())
            k.ustaw(p, Decimal(0));
    }

    k.ustaw("WARTOSC_Z", Decimal(0));
    k.zaneguj("WARTOSC_R");
    if (!o.rozrachunki) {
        k.ustaw("ROZL_TYP", 0);
        k.ustaw("FORMA_P", std::string());
        k.ustaw("TERMIN_P", rt::Date::today());
        k.ustaw("WALUTA", std::string());
        k.ustaw("KURS", Decimal(0));
        k.ustaw("TABELA", std::string());
        k.ustaw("TABELA_D", rt::Date());
    }

    if (!o.rejestryVat) {
        // The net total of the negated row is the negated net total of the reversed one.
        if (k.getN("REJESTR") != Decimal(0)) {
            k.ustaw("BRUTTO", Decimal(0) - basekit::StawkiVat::FieldTotalNetto());
            k.ustaw("REJESTR", 0);
        }
        for (const std::string& p : polaStawek())
            k.ustaw(p, Decimal(0));
        for (const std::string& p : polaVatPozaStawkami())
            k.ustaw(p, Decimal(0));
    }

    if (o.zlyDlug) {
        const int rejestr = static_cast<int>(k.getN("REJESTR").toInt64());
        k.ustaw("ROZL_TYP", 0);
        k.ustaw("TERMIN_P", k.get("DATA"));
        k.ustaw("FORMA_P", std::string());
        k.ustaw("WALUTA", std::string());
        k.ustaw("WARTOSC_Z", Decimal(0));
        k.ustaw("N_ZDROW", true);
        k.ustaw("NSP_OGOL", true);
        k.ustaw("ZDROW", Decimal(0));
        if (rejestr == 0 || rejestr == 1)
            k.ustaw("ZLY_DLUG", true);
        if (rejestr > 1) {
            const Decimal brutto = k.getN("BRUTTO");
            if (brutto < Decimal(0))
                k.ustaw("TYP_FAKT", corekit::PoleTypuTransakcji::korektaPodatkuNaliczonegoArt89bUst1());
            else if (brutto > Decimal(0))
                k.ustaw("TYP_FAKT", corekit::PoleTypuTransakcji::korektaPodatkuNaliczonegoArt89bUst4());
        }
        const rt::Date d = o.dataKorekty;
        if (!d.empty() && d.year() == rok) {
            k.ustaw("DZIEN", d.day());
            k.ustaw("MIES_KS", d.month());
        }
        if (!d.empty() && wpis::firmaCzyWVAT()) {
            for (const char* s : {"", "_D", "_O"}) {
                k.ustaw(std::string("ROK_VAT") + s, d.year());
                k.ustaw(std::string("MIES_VAT") + s, d.month());
            }
        }
        if (rejestr == 1)
            k.ustaw("ZLY_DLUG_D", o.dataZlegoDlugu);
    }

    if (o.wyczyscGTU) {
        for (int n = 1;; ++n) {
            const std::string pole = (n < 10 ? "GTU_0" : "GTU_") + std::to_string(n);
            if (!k.ma(pole))
                break;
            k.ustaw(pole, false);
        }
    }
}

} // namespace

bool Storno::wejdzDoSekcji() { return corekit::SekcjaSieciowa::wejdz(SekcjaKsiegowania); }

void Storno::opuscSekcje() { corekit::SekcjaSieciowa::opusc(SekcjaKsiegowania); }

std::filesystem::path Storno::folderRoku(int rok)
{
    const tbl::Dictionary& d = tbl::Dictionary::instance();
    if (rok <= 0 || rok == d.year())
        return {};
    return d.folderOfYear(rok);
}

std::uint32_t Storno::zapisz(int obszar, const Opcje& o)
{
    tbl::WorkAreas& w = tbl::WorkAreas::instance();
    tbl::WorkArea* zrodlo = w.find(obszar);
    // A row moved or deleted meanwhile is no row: it gets no counter-document.
    if (!zrodlo || zrodlo->eof() || zrodlo->deleted())
        return 0;
    w.select(obszar);
    const int rok = o.rok > 0 ? o.rok : wpis::rokKsiegowy();

    if (FunkcjeDokumentuKsiegowego::dotyczyOkresuZamknietego(*zrodlo) &&
        !rt::PYTANIE("Dokument dotyczy okresu zamkniętego. Czy chcesz kontynuować?"))
        return 0;
    if (FunkcjeDokumentuKsiegowego::dotyczyOkresuZawieszonego(*zrodlo) &&
        !rt::PYTANIE("Dokument dotyczy okresu zawieszonego. Czy chcesz kontynuować?"))
        return 0;
    w.select(obszar);

    if (!wejdzDoSekcji())
        return 0;
    struct Opusc {
        ~Opusc() { Storno::opuscSekcje(); }
    } opusc;

    std::uint32_t nowy = 0;
    {
        Cel cel(rok);
        if (!cel.otwarty())
            return 0;
        w.select(obszar);
        Kontrdokument k(*zrodlo);
        przerob(k, o, rok);
        // One append with every value: a process killed on the way leaves at most a blank
        // row, which the journal's repair removes, never a half-made counter-document.
        tbl::WorkArea& kopia = *cel;
        w.select(kopia.number());
        if (!tbl::COPYRECORDFAST(obszar, {}, k.zmiany))
            return 0;
        kopia.flush();
        kopia.recUnlock();
        nowy = kopia.recNo();
    }
    basekit::FunkcjeKsiegowe::zmianaWDokumentachKsiegowych(std::string(ZapisKsiegowy::DZIENNIK));

    w.select(obszar);
    if (folderRoku(rok).empty())
        zrodlo->goTo(nowy);
    rt::POWIADOMIENIE(o.powiadomienie);
    return nowy;
}

void Storno::pokaz(int obszar)
{
    tbl::WorkAreas::instance().select(obszar);
    OknoStorna okno(obszar);
    okno.showModal();
}

void Storno::storno(int obszar, std::span<const rt::Value> a)
{
    const rt::Value vat = rt::argument(a, 0), ksiega = rt::argument(a, 1);
    if (!vat.isLogical() || !ksiega.isLogical()) {
        pokaz(obszar);
        return;
    }
    auto logiczny = [&](std::size_t i) {
        const rt::Value v = rt::argument(a, i);
        return v.isLogical() && v.asLogical();
    };
    auto data = [&](std::size_t i) {
        const rt::Value v = rt::argument(a, i);
        return v.isDate() ? v.asDate() : rt::Date();
    };
    Opcje o;
    o.rejestryVat = vat.asLogical();
    o.ksiega = ksiega.asLogical();
    o.rozrachunki = logiczny(2);
    if (const rt::Value r = rt::argument(a, 3); r.isNumber())
        o.rok = static_cast<int>(r.asNumber().toInt64());
    o.zlyDlug = logiczny(4);
    o.wyczyscGTU = logiczny(5);
    if (o.zlyDlug) {
        o.dataKorekty = data(6);
        o.dataZlegoDlugu = data(7);
    }
    if (const rt::Value t = rt::argument(a, 8); t.isText())
        o.powiadomienie = t.asText();
    zapisz(obszar, o);
}

OknoStorna::OknoStorna(int obszar) : OknoModalne(gui::Size(330, 130), "Storno"), obszar_(obszar)
{
    create();
    oRejestryVat = new corekit::PoleZaznaczenia(drawingArea(), gui::Pos(10, 105), "Usunięcie z rejestrów VAT");
    oRejestryVat->create();
    oRejestryVat->ustawDana(true);
    // Outside VAT the box stays ticked: the counter-document keeps the register fields.
    if (!wpis::firmaCzyWVAT())
        oRejestryVat->disable();

    const bool ryczalt = rt::Zmienne::instance().logical("Ryczalt");
    oKsiega = new corekit::PoleZaznaczenia(
        drawingArea(), gui::Pos(10, 75),
        std::string("Usunięcie z ") + (ryczalt ? "ewidencji przychodów" : "Podatkowej Księgi Przychodów i Rozchodów"));
    oKsiega->create();
    oKsiega->ustawDana(true);

    oRozrachunki = new corekit::PoleZaznaczenia(drawingArea(), gui::Pos(10, 45), "Usunięcie z rozrachunków");
    oRozrachunki->create();
    oRozrachunki->ustawDana(true);

    auto* ok = new corekit::PrzyciskZIkona(drawingArea(), gui::Pos(60, 10), gui::Size(100, 25), "OK", 9);
    ok->create();
    ok->setDefault(true);
    ok->activate = [this] { this->ok(); };
    auto* anuluj = new corekit::PrzyciskZIkona(drawingArea(), gui::Pos(170, 10), gui::Size(100, 25), "Anuluj", 24);
    anuluj->create();
    anuluj->setCancel(true);
    anuluj->activate = [this] { destroy(); };
}

void OknoStorna::ok()
{
    Storno::Opcje o;
    o.rejestryVat = oRejestryVat->zaznaczone();
    o.ksiega = oKsiega->zaznaczone();
    o.rozrachunki = oRozrachunki->zaznaczone();
    Storno::zapisz(obszar_, o);
    destroy();
}

} // namespace ksiegi
