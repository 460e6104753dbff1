// Bad-debt corrections: the kind of a journal row, the year chooser, the dialog and the
// write through Storno in bad-debt mode (VAT registers kept, settlements left out, the
// GTU_ marks cleared, the book by the relief choice).
#include "ksiegi/journal/ZlyDlug.h"

#include "corekit/Napis.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZwijane.h"
#include "corekit/PrzyciskZIkona.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "ksiegi/journal/Storno.h"
#include "ksiegi/period/ZmienMiesiac.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

namespace ksiegi {

namespace {

void odmowa(const std::string& dla)
{
    rt::NIEPOWODZENIE(std::string("Funkcja zły dług powinna być wykorzystywana jedynie do dokumentów ") +
                      (wpis::firmaCzyWVAT() ? "objętych VAT lub " : "") + dla);
}

} // namespace

std::string ZlyDlug::Rodzaj::etykietaDaty() const { return inPlus ? "Data zapłaty" : "Termin płatności"; }

rt::Date ZlyDlug::Rodzaj::proponowanaData(const rt::Date& termin) const
{
    return inPlus ? rt::Date::today() : termin.addDays(90);
}

std::optional<ZlyDlug::Rodzaj> ZlyDlug::rodzaj()
{
    const tbl::WorkAreas& w = tbl::WorkAreas::instance();
    if (w.selected() <= 0 || !w.find(w.selected()) || w.current().eof())
        return std::nullopt;
    const tbl::WorkArea& a = w.current();
    const int rejestr = tbl::liczbaZPola(a, "REJESTR");
    const int ksiega = tbl::liczbaZPola(a, "KSIEGA");
    const rt::Decimal brutto = a.getN("BRUTTO");
    const rt::Decimal zero;
    Rodzaj r;
    if (rejestr < 0) {
        rt::NIEPOWODZENIE("Nieobsługiwany przypadek");
        return std::nullopt;
    }
    if (rejestr == 0) {
        if (wpis::logiczna(wpis::firma("pkpir"))) {
            if (ksiega == 0) {
                odmowa("wprowadzanych do Podatkowej Księgi Przychodów i Rozchodów");
                return std::nullopt;
            }
            // A zero gross amount counts as paid for the tax book.
            r.inPlus = !(brutto > zero);
            r.tekst = r.inPlus ? "dochodowego (in plus)" : "dochodowego (in minus)";
        } else if (wpis::logiczna(wpis::firma("ryczalt"))) {
            if (ksiega == 0 || ksiega == 5) {
                odmowa("wprowadzanych do Ewidencji Przychodów");
                return std::nullopt;
            }
            r.inPlus = brutto < zero;
            r.tekst = r.inPlus ? "ryczałtowego (in plus)" : "ryczałtowego (in minus)";
        } else {
            odmowa("wprowadzanych do Podatkowej Księgi Przychodów i Rozchodów lub Ewidencji Przychodów");
            return std::nullopt;
        }
        r.ulgaWymuszona = true;
        return r;
    }
    r.inPlus = brutto < zero;
    if (rejestr == 1)
        r.tekst = r.inPlus ? "należnego art. 89a ust.4 (in plus)" : "należnego art. 89a ust.1 (in minus)";
    else
        r.tekst = r.inPlus ? "naliczonego art. 89b ust.4 (in plus)" : "naliczonego art. 89b ust.1 (in minus)";
    return r;
}

void ZlyDlug::zlyDlug(int obszar, int rok, const rt::Date& dataKorekty, const rt::Date& drugaData, bool ulga)
{
    tbl::WorkAreas& w = tbl::WorkAreas::instance();
    tbl::WorkArea* a = w.find(obszar);
    if (!a)
        return;
    w.select(obszar);
    if (a->eof() || a->deleted())
        return;

    if (rok > 0 && !dataKorekty.empty()) {
        Storno::Opcje o;
        o.rejestryVat = true;
        o.ksiega = ulga;
        o.rozrachunki = false;
        o.rok = rok;
        o.zlyDlug = true;
        o.wyczyscGTU = true;
        o.dataKorekty = dataKorekty;
        o.dataZlegoDlugu = drugaData;
        o.powiadomienie = Powiadomienie;
        Storno::zapisz(obszar, o);
        return;
    }

    const rt::Date data = a->getD("DATA");
    const rt::Date termin = a->getD("TERMIN_P");
    const std::optional<Rodzaj> r = rodzaj();
    if (!r)
        return;
    if (r->ulgaWymuszona)
        ulga = true;

    if (rok <= 0) {
        wybierzRok("Wybierz rok w którym ma być utworzony dokument korekty podatku " + r->tekst,
                   [obszar](int wybrany) { zlyDlug(obszar, wybrany); });
        return;
    }

    OknoZlegoDlugu okno(*r, data, termin, ulga);
    okno.showModal();
    if (!okno.zatwierdzone || okno.dataKorekty.empty())
        return;
    zlyDlug(obszar, rok, okno.dataKorekty, okno.drugaData, okno.ulga);
}

void ZlyDlug::wybierzRok(const std::string& tytul, const std::function<void(int)>& wybrany)
{
    const int biezacy = wpis::rokKsiegowy();
    if (wpis::jestOperacja("DaneRoczne", "WybierzRok")) {
        rt::Block blok = [wybrany](std::span<const rt::Value> a) -> rt::Value {
            if (!a.empty() && a[0].isNumber())
                wybrany(static_cast<int>(a[0].asNumber().toInt64()));
            return {};
        };
        wpis::wywolajKlase("DaneRoczne", "WybierzRok",
                           {rt::Value(rt::Array{rt::Value(biezacy), rt::Value()}), rt::Value(blok), rt::Value(), tytul});
        return;
    }
    // The open year and the later ones that have data.
    std::vector<int> lata;
    for (int r : ZmienMiesiac::dostepneLata())
        if (r >= biezacy)
            lata.push_back(r);
    OknoRokuZlegoDlugu okno(tytul, lata);
    okno.showModal();
    if (okno.wybrany > 0)
        wybrany(okno.wybrany);
}

OknoZlegoDlugu::OknoZlegoDlugu(const ZlyDlug::Rodzaj& rodzaj, const rt::Date& dataDokumentu, const rt::Date& termin,
                               bool ulgaPoczatkowa)
    : OknoModalne(gui::Size(680, 165), "Korekta podatku " + rodzaj.tekst + " [zły dług]"), termin_(termin)
{
    create();
    gui::Kontrolka* d = drawingArea();

    new corekit::Napis(d, gui::Pos(10, 135), "Data dokumentu");
    oDataDokumentu = new corekit::PoleDaty(d, gui::Pos(230, 135));
    oDataDokumentu->create();
    oDataDokumentu->ustawDana(dataDokumentu);
    oDataDokumentu->disable();

    new corekit::Napis(d, gui::Pos(10, 105), rodzaj.etykietaDaty());
    oDrugaData = new corekit::PoleDaty(d, gui::Pos(230, 105));
    oDrugaData->create();
    oDrugaData->ustawDana(termin);

    new corekit::Napis(d, gui::Pos(10, 80), "Data korekty podatku");
    new corekit::Napis(d, gui::Pos(10, 65), rodzaj.tekst);
    oDataKorekty = new corekit::PoleDaty(d, gui::Pos(230, 75));
    oDataKorekty->create();
    oDataKorekty->ustawDana(rodzaj.proponowanaData(termin));

    if (rodzaj.inPlus)
        oDrugaData->dataZmieniona = [this](const rt::Value& nowa) { oDataKorekty->ustawDana(nowa); };
    else
        oDrugaData->disable();

    // Both periods count from the document's own payment term, never from an edited date.
    struct Przycisk {
        const char* napis;
        int x;
        std::function<rt::Date()> data;
    };
    const Przycisk przyciski[] = {
        {"Dzisiaj", 350, [] { return rt::Date::today(); }},
        {"90 dni", 460, [this] { return termin_.addDays(90); }},
        {"150 dni", 570, [this] { return termin_.addDays(150); }},
    };
    for (const Przycisk& p : przyciski) {
        auto* b = new corekit::PrzyciskZIkona(d, gui::Pos(p.x, 72), gui::Size(100, 25), p.napis, 1);
        b->tabStop = false;
        b->create();
        b->activate = [this, f = p.data] { oDataKorekty->ustawDana(f()); };
    }

    const bool ryczalt = rt::Zmienne::instance().logical("Ryczalt");
    oUlga = new corekit::PoleZaznaczenia(d, gui::Pos(230, 45),
                                         ryczalt ? "Ulga na złe długi w ewidencji przychodów"
                                                 : "Ulga na złe długi w podatku dochodowym");
    oUlga->create();
    oUlga->ustawDana(ulgaPoczatkowa || rodzaj.ulgaWymuszona);
    if (rodzaj.ulgaWymuszona)
        oUlga->disable();

    const int szer = drawingAreaCurrentSize().w;
    auto* ok = new corekit::PrzyciskZIkona(d, gui::Pos((szer - 210) / 2, 10), gui::Size(100, 25), "OK", 9);
    ok->create();
    ok->setDefault(true);
    ok->ustawSkrotKlawiszowy(65649);
    ok->activate = [this] {
        zatwierdzone = true;
        dataKorekty = oDataKorekty->data();
        drugaData = oDrugaData->data();
        ulga = oUlga->zaznaczone();
        destroy();
    };
    auto* anuluj = new corekit::PrzyciskZIkona(d, gui::Pos((szer - 210) / 2 + 110, 10), gui::Size(100, 25), "Anuluj", 24);
    anuluj->create();
    anuluj->setCancel(true);
    anuluj->activate = [this] { destroy(); };
}

OknoRokuZlegoDlugu::OknoRokuZlegoDlugu(const std::string& tytul, const std::vector<int>& lata)
    : OknoModalne(gui::Size(420, 75), tytul)
{
    create();
    gui::Kontrolka* d = drawingArea();
    new corekit::Napis(d, gui::Pos(10, 45), "Rok");
    oRok = new corekit::PoleZwijane(d, gui::Pos(150, 45 - 180), gui::Size(120, 200));
    for (int r : lata)
        oRok->addItem(std::to_string(r), rt::Value(r));
    oRok->create();
    if (!lata.empty())
        oRok->ustawDana(rt::Value(lata.front()));

    const int szer = drawingAreaCurrentSize().w;
    auto* ok = new corekit::PrzyciskZIkona(d, gui::Pos((szer - 210) / 2, 10), gui::Size(100, 25), "OK", 9);
    ok->create();
    ok->setDefault(true);
    ok->activate = [this] {
        const rt::Value v = oRok->pobierzDana();
        wybrany = v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : 0;
        destroy();
    };
    auto* anuluj = new corekit::PrzyciskZIkona(d, gui::Pos((szer - 210) / 2 + 110, 10), gui::Size(100, 25), "Anuluj", 24);
    anuluj->create();
    anuluj->setCancel(true);
    anuluj->activate = [this] { destroy(); };
}

} // namespace ksiegi
