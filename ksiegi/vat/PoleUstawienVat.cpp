// The VAT dates panel: its fields, how one date drives the others, the side-aware getters
// and the exchange with the book document record.
#include "ksiegi/vat/PoleUstawienVat.h"

#include "corekit/Napis.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZlotowki.h"
#include "ksiegi/entry/DokumentKsiegowy.h"
#include "ksiegi/vat/PoleStawekVAT.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

namespace ksiegi {

namespace {

const rt::Decimal Sto(100);

corekit::PoleDaty* poleDaty(gui::Kontrolka* rodzic, gui::Pos pos, const std::string& napis, gui::Pos posNapisu,
                            const rt::Value& pomoc, gui::Size size = {})
{
    auto* p = new corekit::PoleDaty(rodzic, pos, size);
    p->link(new corekit::Napis(rodzic, posNapisu, napis));
    p->create(pomoc);
    return p;
}

// A month field shows month and year; the day part stays hidden but keeps its day.
corekit::PoleDaty* poleMiesiaca(gui::Kontrolka* rodzic, gui::Pos pos, const std::string& napis, gui::Pos posNapisu,
                                int pomoc, const rt::Date& wartosc)
{
    auto* p = poleDaty(rodzic, pos, napis, posNapisu, pomoc, {64, 20});
    p->tylkoMiesiacIRok();
    p->ustawDana(wartosc);
    return p;
}

bool sprzedazZwolniona()
{
    const auto firma = rt::Zmienne::instance().object<rt::Object>("oFirma");
    if (!firma || !firma->hasMember("sprzedazZwolniona"))
        return false;
    const rt::Value v = firma->send("sprzedazZwolniona", {});
    return v.isLogical() && v.asLogical();
}

int liczba(const tbl::WorkArea& r, const char* pole) { return static_cast<int>(r.getN(pole).toInt64()); }

} // namespace

PoleUstawienVat::PoleUstawienVat(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : corekit::StaticScalable(parent, pos, size)
{
}

rt::Date PoleUstawienVat::data(const corekit::PoleDaty* p)
{
    return p ? p->data() : rt::Date();
}

void PoleUstawienVat::create(const rt::Value& pomoc)
{
    corekit::StaticScalable::create(pomoc);
    const int rok = static_cast<int>(rt::Zmienne::instance().get("RokKsiegowy").isNumber()
                                         ? rt::Zmienne::instance().get("RokKsiegowy").asNumber().toInt64()
                                         : rt::Date::today().year());
    const int miesiac = bMiesiacKsiegowy ? bMiesiacKsiegowy() : 1;
    const rt::Date m = rt::PIERWSZYDZIENMIESIACA(rok, miesiac);

    oDataSprzedazy = poleDaty(this, {80, 90}, "Data sprzedaży", {0, 90}, 3);
    oDataSprzedazy->dataZmieniona = [this] { zmianaDatySprzedazy(); };
    oDataObowiazkuPodatkowego = poleDaty(this, {80, 60}, "Data ob.podat.", {0, 60}, 27);
    oDataObowiazkuPodatkowego->dataZmieniona = [this] { zmianaDatyObowiazkuPodatkowego(); };
    oMiesiacZaliczeniaDoVatDostawy = poleMiesiaca(this, {110, 30}, "Msc VAT należny", {0, 30}, 28, m);
    oMiesiacZaliczeniaDoVatDostawy->dataZmieniona = [this] {
        if (oPoleStawekVAT)
            oPoleStawekVAT->UtworzStawkiVAT();   // the rates are those of the output-VAT month
        if (oMiesiacZaliczeniaDoVatOtrzymania->isEnabled())
            oMiesiacZaliczeniaDoVatOtrzymania->ustawDana(data(oMiesiacZaliczeniaDoVatDostawy));
    };
    oDataZlyDlugNapis_ = new corekit::Napis(this, {0, 0}, "Data upływu terminu płatności/Data zapłaty");
    oDataZlyDlug = new corekit::PoleDaty(this, {280, 0});
    oDataZlyDlug->create(std::string(
        "Data upływu terminu płatności w przypadku korekt dokonanych zgodnie z art. 89a ust. 1 ustawy lub data "
        "uregulowania lub zbycia należności w przypadku korekty dokonanej zgodnie z art. 89a ust. 4 ustawy"));
    oDataZlyDlug->link(oDataZlyDlugNapis_);
    oDataOtrzymania = poleDaty(this, {280, 60}, "Data wpływu", {200, 60}, 52);
    oDataOtrzymania->dataZmieniona = [this] { zmianaDatyOtrzymania(); };
    oMiesiacZaliczeniaDoVatOtrzymania = poleMiesiaca(this, {310, 30}, "Msc VAT naliczony", {200, 30}, 184, m);
    oMiesiacZaliczeniaDoVatOtrzymania->dataZmieniona = [this] {
        if (oPoleStawekVAT)
            oPoleStawekVAT->UtworzStawkiVAT();
    };

    oOdliczenieVATNapis_ = new corekit::Napis(this, {0, 0}, "Odliczenie VAT");
    oOdliczenieVAT = new corekit::PoleZlotowki(this, {80, 0}, {50, 20}, "%");
    oOdliczenieVAT->Ustaw(3, 2, false);
    oOdliczenieVAT->link(oOdliczenieVATNapis_);
    oOdliczenieVAT->create(std::string(
        "Wprowadź procent odliczenia VAT dla pozycji. Program automatycznie po zaksięgowaniu, ujmie odpowiednie kwoty, "
        "w odpowiednich pozycjach zarówno w PKPiR jak i rejestrach VAT. Nie odliczony VAT zostanie uwzględniony jako koszt."));
    oOdliczenieVAT->ustawDana(Sto);
    oNieZaliczajDoKup = new corekit::PoleZaznaczenia(this, {145, 0}, "Nie zaliczaj do KUP nieodliczonego VAT");
    oNieZaliczajDoKup->ustawTabStop(false);
    oNieZaliczajDoKup->create(std::string("Zaznacz jeżeli nieodliczony VAT, wynikający z zastosowanego odliczenia, ma "
                                          "nie był zaliczony do Kosztów Uzyskania Przychodów."));
    oNieZaliczajDoKup->ustawDana(false);

    oNazwaUslugi = new corekit::PoleTekstowe(this, {90, 0}, {305, 20}, 40);
    oNazwaUslugi->link(new corekit::Napis(this, {0, 0}, "Nazwa usł."));
    oNazwaUslugi->create(1641);
    oNazwaUslugi->disable();
    oNazwaUslugi->hide();

    if (sprzedazZwolniona()) {
        oUwzgledniajWSprzedazyOgolem =
            new corekit::PoleZaznaczenia(this, {0, -30}, "Uwzględniaj w sprzedaży opodatkowanej i ogółem");
        oUwzgledniajWSprzedazyOgolem->ustawTabStop(false);
        oUwzgledniajWSprzedazyOgolem->create(
            std::string("Zaznacz jeżeli chcesz uwzględniać zapis księgowy w sprzedaży opodatkowanej oraz sprzedaży "
                        "ogólem w celu wyliczenia proporcji VAT."));
        oUwzgledniajWSprzedazyOgolem->ustawDana(true);
        oUwzgledniajWSprzedazyOgolem->hide();
    }
}

// ---- dates ----

void PoleUstawienVat::ustawDana(const rt::Value& v)
{
    if (!v.isDate() || !oDataSprzedazy)
        return;
    const rt::Date d = v.asDate();
    oDataSprzedazy->ustawDana(d);
    oDataObowiazkuPodatkowego->ustawDana(d);
    oMiesiacZaliczeniaDoVatDostawy->ustawDana(d);
    oDataOtrzymania->ustawDana(d);
    oMiesiacZaliczeniaDoVatOtrzymania->ustawDana(d);
}

void PoleUstawienVat::UstawDateZaliczeniaDoVatSprzedazy(const rt::Date& d)
{
    if (oMiesiacZaliczeniaDoVatDostawy)
        oMiesiacZaliczeniaDoVatDostawy->ustawDana(d);
}

void PoleUstawienVat::UstawDateZaliczeniaDoVatZakupow(const rt::Date& d)
{
    if (oMiesiacZaliczeniaDoVatOtrzymania)
        oMiesiacZaliczeniaDoVatOtrzymania->ustawDana(d);
}

void PoleUstawienVat::UstawDateSprzedazy(const rt::Date& d)
{
    if (oDataSprzedazy)
        oDataSprzedazy->ustawDana(d);
}

void PoleUstawienVat::UstawDateObowiazkuPodatkowego(const rt::Date& d)
{
    if (oDataObowiazkuPodatkowego)
        oDataObowiazkuPodatkowego->ustawDana(d);
}

void PoleUstawienVat::UstawDateOtrzymania(const rt::Date& d)
{
    if (oDataOtrzymania)
        oDataOtrzymania->ustawDana(d);
}

bool PoleUstawienVat::zlyDlugDotyczy() const
{
    return bRodzajRejestru && bRodzajRejestru() == 1 && bZlyDlug && bZlyDlug();
}

void PoleUstawienVat::ustawDateDoZlegoDlugu(const rt::Date& d)
{
    if (oDataZlyDlug && zlyDlugDotyczy())
        oDataZlyDlug->ustawDana(d);
}

rt::Date PoleUstawienVat::pobierzDateOtrzymania() const { return lZakup ? data(oDataOtrzymania) : rt::Date(); }
rt::Date PoleUstawienVat::pobierzDateSprzedazy() const { return lSprzedaz ? data(oDataSprzedazy) : rt::Date(); }
rt::Date PoleUstawienVat::pobierzDateObowiazkuPodatkowego() const
{
    return lSprzedaz ? data(oDataObowiazkuPodatkowego) : rt::Date();
}

int PoleUstawienVat::pobierzMiesiacDostawy() const
{
    const rt::Date d = data(oMiesiacZaliczeniaDoVatDostawy);
    return lSprzedaz && !d.empty() ? d.month() : 0;
}

int PoleUstawienVat::pobierzMiesiacOtrzymania() const
{
    const rt::Date d = data(oMiesiacZaliczeniaDoVatOtrzymania);
    return lZakup && !d.empty() ? d.month() : 0;
}

int PoleUstawienVat::pobierzRokDostawy() const
{
    const rt::Date d = data(oMiesiacZaliczeniaDoVatDostawy);
    return lSprzedaz && !d.empty() ? d.year() : 0;
}

int PoleUstawienVat::pobierzRokOtrzymania() const
{
    const rt::Date d = data(oMiesiacZaliczeniaDoVatOtrzymania);
    return lZakup && !d.empty() ? d.year() : 0;
}

int PoleUstawienVat::pobierzMiesiac() const
{
    const int m = pobierzMiesiacOtrzymania();
    return m != 0 ? m : pobierzMiesiacDostawy();
}

int PoleUstawienVat::pobierzRok() const
{
    const int r = pobierzRokOtrzymania();
    return r != 0 ? r : pobierzRokDostawy();
}

rt::Date PoleUstawienVat::pobierzDateDoZlegoDlugu() const
{
    return zlyDlugDotyczy() ? data(oDataZlyDlug) : rt::Date();
}

rt::Date PoleUstawienVat::pobierzDateZaliczeniaDoVatSprzedazy() const { return data(oMiesiacZaliczeniaDoVatDostawy); }
rt::Date PoleUstawienVat::pobierzDateZaliczeniaDoVatZakupow() const { return data(oMiesiacZaliczeniaDoVatOtrzymania); }

void PoleUstawienVat::zmianaDatySprzedazy()
{
    const rt::Date d = data(oDataSprzedazy);
    if (oDataObowiazkuPodatkowego->isEnabled()) {
        oDataObowiazkuPodatkowego->ustawDana(d);
        zmianaDatyObowiazkuPodatkowego();
    }
    if (oDataOtrzymania->isEnabled()) {
        oDataOtrzymania->ustawDana(d);
        zmianaDatyOtrzymania();
    }
}

void PoleUstawienVat::zmianaDatyObowiazkuPodatkowego()
{
    const rt::Date d = data(oDataObowiazkuPodatkowego);
    if (oMiesiacZaliczeniaDoVatDostawy->isEnabled() && !d.empty())
        oMiesiacZaliczeniaDoVatDostawy->ustawDana(rt::PIERWSZYDZIENMIESIACA(d.year(), d.month()));
}

void PoleUstawienVat::zmianaDatyOtrzymania()
{
    const rt::Date d = data(oDataOtrzymania);
    if (oMiesiacZaliczeniaDoVatOtrzymania->isEnabled() && !d.empty())
        oMiesiacZaliczeniaDoVatOtrzymania->ustawDana(rt::PIERWSZYDZIENMIESIACA(d.year(), d.month()));
}

// ---- visibility ----

void PoleUstawienVat::wlacz(gui::Kontrolka* k, bool w) const
{
    if (!k)
        return;
    if (w) {
        k->show();
        k->enable();
    } else {
        k->disable();
        k->hide();
    }
}

void PoleUstawienVat::ustawWidocznosc()
{
    if (!oDataSprzedazy)
        return;
    const bool zly = bZlyDlug && bZlyDlug();
    const bool zmiana = lOstatniaSprzedaz_ != lSprzedaz || lOstatniZakup_ != lZakup || lOstatniZlyDlug_ != zly;
    lOstatniaSprzedaz_ = lSprzedaz;
    lOstatniZakup_ = lZakup;
    lOstatniZlyDlug_ = zly;
    if (!zmiana)
        return;
    lockUpdate(true);
    for (gui::Kontrolka* k : {static_cast<gui::Kontrolka*>(oDataSprzedazy), static_cast<gui::Kontrolka*>(oDataObowiazkuPodatkowego),
                              static_cast<gui::Kontrolka*>(oMiesiacZaliczeniaDoVatDostawy)})
        wlacz(k, lSprzedaz);
    wlacz(oDataZlyDlug, lSprzedaz && zly);
    for (gui::Kontrolka* k : {static_cast<gui::Kontrolka*>(oDataOtrzymania), static_cast<gui::Kontrolka*>(oMiesiacZaliczeniaDoVatOtrzymania),
                              static_cast<gui::Kontrolka*>(oOdliczenieVAT), static_cast<gui::Kontrolka*>(oNieZaliczajDoKup)})
        wlacz(k, lZakup);
    if (!lZakup) {
        // A sale-only document deducts nothing of its own: full percent, no mark.
        oOdliczenieVAT->ustawDana(Sto);
        oNieZaliczajDoKup->ustawDana(false);
    }
    if (oUwzgledniajWSprzedazyOgolem) {
        if (lSprzedaz && !lZakup)
            oUwzgledniajWSprzedazyOgolem->show();
        else
            oUwzgledniajWSprzedazyOgolem->hide();
    }
    lockUpdate(false);
    invalidateRect();
}

// ---- record ----

void PoleUstawienVat::WypelnijPola(const tbl::WorkArea& r)
{
    UstawDateSprzedazy(r.getD("DATA_SPRZ"));
    UstawDateObowiazkuPodatkowego(r.getD("DATA_DOST"));
    UstawDateOtrzymania(r.getD("DATA_OTRZ"));
    UstawDateZaliczeniaDoVatSprzedazy(DokumentKsiegowy::dataZaliczeniaDoVatRekordu(r, "D"));
    UstawDateZaliczeniaDoVatZakupow(DokumentKsiegowy::dataZaliczeniaDoVatRekordu(r, "O"));
    ustawDateDoZlegoDlugu(r.getD("ZLY_DLUG_D"));
    oOdliczenieVAT->ustawDana(Sto - r.getN("BEZODL_P"));
    oNieZaliczajDoKup->ustawDana(r.getL("KUP"));
    std::string n = r.getC("NAZWA_USL");
    n.erase(n.find_last_not_of(' ') + 1);
    oNazwaUslugi->ustawDana(n);
    if (oUwzgledniajWSprzedazyOgolem)
        oUwzgledniajWSprzedazyOgolem->ustawDana(!r.getL("NSP_OGOL"));
}

void PoleUstawienVat::ZapiszZmiany(tbl::WorkArea& r) const
{
    r.put("DATA_SPRZ", pobierzDateSprzedazy());
    r.put("DATA_DOST", pobierzDateObowiazkuPodatkowego());
    r.put("DATA_OTRZ", pobierzDateOtrzymania());
    r.put("MIES_VAT", pobierzMiesiac());
    r.put("ROK_VAT", pobierzRok());
    r.put("MIES_VAT_D", pobierzMiesiacDostawy());
    r.put("ROK_VAT_D", pobierzRokDostawy());
    r.put("MIES_VAT_O", pobierzMiesiacOtrzymania());
    r.put("ROK_VAT_O", pobierzRokOtrzymania());
    r.put("ZLY_DLUG_D", pobierzDateDoZlegoDlugu());
    r.put("BEZODL_P", Sto - oOdliczenieVAT->liczba());
    r.put("KUP", oNieZaliczajDoKup->zaznaczone());
    r.put("NAZWA_USL", oNazwaUslugi->tekst());
    r.put("NSP_OGOL", oUwzgledniajWSprzedazyOgolem ? !oUwzgledniajWSprzedazyOgolem->zaznaczone() : false);
}

bool PoleUstawienVat::SaZmiany(const tbl::WorkArea& r) const
{
    std::string n = r.getC("NAZWA_USL");
    n.erase(n.find_last_not_of(' ') + 1);
    return r.getD("DATA_SPRZ") != pobierzDateSprzedazy() || r.getD("DATA_DOST") != pobierzDateObowiazkuPodatkowego() ||
           r.getD("DATA_OTRZ") != pobierzDateOtrzymania() || liczba(r, "MIES_VAT") != pobierzMiesiac() ||
           liczba(r, "ROK_VAT") != pobierzRok() || liczba(r, "MIES_VAT_D") != pobierzMiesiacDostawy() ||
           liczba(r, "ROK_VAT_D") != pobierzRokDostawy() || liczba(r, "MIES_VAT_O") != pobierzMiesiacOtrzymania() ||
           liczba(r, "ROK_VAT_O") != pobierzRokOtrzymania() || r.getD("ZLY_DLUG_D") != pobierzDateDoZlegoDlugu() ||
           r.getN("BEZODL_P") != Sto - oOdliczenieVAT->liczba() || r.getL("KUP") != oNieZaliczajDoKup->zaznaczone() ||
           n != oNazwaUslugi->tekst() ||
           r.getL("NSP_OGOL") != (oUwzgledniajWSprzedazyOgolem ? !oUwzgledniajWSprzedazyOgolem->zaznaczone() : false);
}

} // namespace ksiegi
