// The closed period. The date lives in the company settings (`oUstawieniaFirmy`), which
// store it under the lock of the settings row; a write they refuse leaves it as it was.
#include "ksiegi/period/ZamknijOkres.h"
#include "runtime/Value.h"

#include "corekit/Napis.h"
#include "corekit/PrzyciskZIkona.h"
#include "ksiegi/period/Miesiace.h"
#include "ksiegi/period/ZmienMiesiac.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <algorithm>

namespace ksiegi {

namespace {

constexpr const char* CRLF2 = "\r\n\r\n";

rt::Value ustawieniaFirmy()
{
    const rt::Value u = rt::Zmienne::instance().get("oUstawieniaFirmy");
    return u.isObject() ? u : rt::Value();
}

bool zapiszZamkniecie(const rt::Date& data)
{
    const rt::Value u = ustawieniaFirmy();
    if (!u.isObject()) {
        rt::NIEPOWODZENIE("Nie wybrano firmy. Okres księgowy nie został zmieniony.");
        return false;
    }
    const rt::Value args[] = {rt::Value("ZAMK_DATA"), rt::Value(data)};
    const rt::Value wynik = u.asObject()->send("zapisz", args);
    // Settings that report nothing count as written.
    return !(wynik.isLogical() && !wynik.asLogical());
}

using rt::przytnij;

int liczba(const rt::Value& v)
{
    return v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : 0;
}

std::string tekstPytania(const std::string& dokument)
{
    const std::string nr = przytnij(dokument);
    const std::string pierwsza = nr.empty() ? std::string("Zmiana którą zamierzasz wprowadzić dotyczy okresu zamkniętego.")
                                            : "Dokument " + nr + " dotyczy okresu zamkniętego";
    return pierwsza + CRLF2 +
           "Jeżeli wprowadzisz tą zmianę konieczne może być ponowne obliczenie podatku, złożenie deklaracji lub "
           "wysłanie plików JPK za okres, którego dotyczy lub dotyczył dokument." +
           CRLF2 + "Czy na pewno chcesz kontynuować?";
}

std::string tekstPytaniaZawieszenie(const std::string& dokument)
{
    const std::string nr = przytnij(dokument);
    const std::string pierwsza =
        nr.empty() ? std::string("Zmiana którą zamierzasz wprowadzić dotyczy okresu w którym działalność była zawieszona.")
                   : "Dokument " + nr + " dotyczy okresu w którym działalność była zawieszona.";
    return pierwsza + CRLF2 + "Czy na pewno chcesz kontynuować?";
}

} // namespace

rt::Date ZamknijOkres::zamknietyDo()
{
    const rt::Value u = ustawieniaFirmy();
    if (!u.isObject())
        return {};
    if (!u.asObject()->hasMember("ZAMK_DATA"))
        return {};
    const rt::Value d = u.asObject()->send("ZAMK_DATA", {});
    return d.isDate() ? d.asDate() : rt::Date();
}

ZamknijOkres::ZamknijOkres(int rok, int miesiac) : OknoModalne(gui::Size(480, 105), Tytul)
{
    auto& z = rt::Zmienne::instance();
    std::vector<int> lata = ZmienMiesiac::dostepneLata();
    const rt::Date zamkniety = zamknietyDo();
    if (rok <= 0)
        rok = zamkniety.empty() ? z.integer("RokKsiegowy") : zamkniety.year();
    if (miesiac < 1 || miesiac > 12)
        miesiac = zamkniety.empty() ? std::clamp(z.integer("MiesiacKsiegowy"), 1, 12) : zamkniety.month();
    // The year before the first one lets the last month of the year before the books be closed.
    if (!lata.empty())
        lata.insert(lata.begin(), lata.front() - 1);
    // A stored date outside the years with data still shows its own year.
    if (rok > 0 && std::find(lata.begin(), lata.end(), rok) == lata.end())
        lata.insert(std::upper_bound(lata.begin(), lata.end(), rok), rok);

    create();
    const int w = drawingAreaCurrentSize().w;
    new corekit::Napis(drawingArea(), gui::Pos(10, 75), "Rok księgowy");
    oRok = new corekit::PoleZwijane(drawingArea(), gui::Pos(150, 75 - 200), gui::Size(w - 160, 220));
    for (int r : lata)
        oRok->addItem(std::to_string(r), rt::Value(r));
    oRok->create();
    oRok->ustawDana(rt::Value(rok));
    oRok->itemSelected = [this] { zmianaRoku(); };

    new corekit::Napis(drawingArea(), gui::Pos(10, 45), "Miesiąc księgowy");
    oMiesiac = new corekit::PoleZwijane(drawingArea(), gui::Pos(150, 45 - 200), gui::Size(w - 160, 220));
    for (int m = 1; m <= 12; ++m)
        oMiesiac->addItem(nazwaMiesiaca(m), rt::Value(m));
    oMiesiac->create();
    oMiesiac->ustawDana(rt::Value(miesiac));

    auto* ok = new corekit::PrzyciskZIkona(drawingArea(), gui::Pos((w - 210) / 2, 10), gui::Size(100, 25), "OK", 9);
    ok->create();
    ok->setDefault(true);
    ok->activate = [this] { zmien(); };
    auto* anuluj =
        new corekit::PrzyciskZIkona(drawingArea(), gui::Pos((w - 210) / 2 + 110, 10), gui::Size(100, 25), "Anuluj", 24);
    anuluj->create();
    anuluj->setCancel(true);
    anuluj->activate = [this] { destroy(); };
    oRok->setFocus();
}

void ZamknijOkres::zmianaRoku()
{
    const int rok = liczba(oRok->pobierzDana());
    const int biezacy = rt::Zmienne::instance().integer("RokKsiegowy");
    if (rok < biezacy) {
        oMiesiac->ustawDana(rt::Value(12));
    } else if (rok > biezacy) {
        const rt::Date dzis = rt::Date::today();
        oMiesiac->ustawDana(rt::Value(biezacy == dzis.year() ? dzis.month() : 1));
    }
}

bool ZamknijOkres::zmien()
{
    const int rok = liczba(oRok->pobierzDana());
    const int miesiac = liczba(oMiesiac->pobierzDana());
    if (rok <= 0 || miesiac < 1 || miesiac > 12)
        return false;
    if (!zapiszZamkniecie(rt::OSTATNIDZIENMIESIACA(rok, miesiac)))
        return false;
    destroy();
    return true;
}

bool ZamknijOkres::otworz() { return zapiszZamkniecie(rt::Date()); }

bool ZamknijOkres::pytanie(const std::string& dokument) { return rt::PYTANIE(tekstPytania(dokument)); }

bool ZamknijOkres::pytanieZawieszenie(const std::string& dokument)
{
    return rt::PYTANIE(tekstPytaniaZawieszenie(dokument));
}

namespace {

int liczbaArgumentu(std::span<const rt::Value> a, std::size_t i)
{
    return i < a.size() ? liczba(a[i]) : 0;
}

RT_REGISTER_CLASS("ZamknijOkres", std::function<std::shared_ptr<rt::Object>()>([] {
    auto k = std::make_shared<rt::ClassObject>("ZamknijOkres", [](std::span<const rt::Value> a) -> rt::Value {
        ZamknijOkres okno(liczbaArgumentu(a, 0), liczbaArgumentu(a, 1));
        okno.showModal();
        return {};
    });
    k->addClassMethod("otworz", [](std::span<const rt::Value>) -> rt::Value { return ZamknijOkres::otworz(); });
    k->addClassMethod("pytanie", [](std::span<const rt::Value> a) -> rt::Value {
        return ZamknijOkres::pytanie(rt::argumentTekst(a, 0));
    });
    k->addClassMethod("pytanieZawieszenie", [](std::span<const rt::Value> a) -> rt::Value {
        return ZamknijOkres::pytanieZawieszenie(rt::argumentTekst(a, 0));
    });
    return std::shared_ptr<rt::Object>(k);
}));

} // namespace

} // namespace ksiegi
