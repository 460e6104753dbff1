// Company selection. Reads the tables through their own handles, so that the work areas
// and the selected one of the caller stay as they were.
#include "companykit/WybierzTaFirme.h"

#include "companykit/Firma.h"
#include "companykit/UstawieniaFirmy.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <filesystem>

namespace companykit {

namespace {

std::unique_ptr<tbl::WorkArea> otworzJesliJest(std::string_view nazwa)
{
    const tbl::TableDef* def = tbl::Dictionary::instance().find(nazwa);
    if (!def)
        return nullptr;
    const std::filesystem::path p = tbl::Dictionary::instance().pathOf(*def);
    std::error_code ec;
    if (!std::filesystem::exists(p, ec))
        return nullptr;
    return tbl::openDbf(p, false, def);
}

bool logiczne(const tbl::WorkArea* a, std::string_view pole)
{
    return a && a->isFieldDefined(pole) && a->getL(pole);
}

std::string tekst(const tbl::WorkArea* a, std::string_view pole)
{
    return a && a->isFieldDefined(pole) ? a->getC(pole) : std::string();
}

rt::Array kwartaly(const tbl::WorkArea* a, const std::string& przedrostek)
{
    rt::Array v;
    for (int i = 1; i <= 4; ++i)
        v.emplace_back(logiczne(a, przedrostek + std::to_string(i)));
    return v;
}

class Wspolnik : public ObiektDanych {
public:
    std::string className() const override { return "Wspolnik"; }
};

// The owners of the year in record order, each row an object named after its columns (the
// document lists read `pesel`, `nazwisko` and `imie` of `oFirma:aWspolnik`).
rt::Array wspolnicy()
{
    rt::Array lista;
    auto w = otworzJesliJest("WSPOLNIK");
    if (!w)
        return lista;
    const auto& pola = w->fields();
    for (w->goTop(); !w->eof(); w->skip()) {
        auto o = std::make_shared<Wspolnik>();
        for (std::size_t i = 0; i < pola.size(); ++i)
            o->set(pola[i].name, w->get(static_cast<int>(i)));
        lista.emplace_back(std::shared_ptr<rt::Object>(std::move(o)));
    }
    return lista;
}

template <class T>
std::shared_ptr<T> obiekt(std::string_view zmienna)
{
    auto o = rt::Zmienne::instance().object<T>(zmienna);
    if (!o) {
        o = std::make_shared<T>();
        rt::Zmienne::instance().set(zmienna, rt::Value(std::shared_ptr<rt::Object>(o)));
    }
    return o;
}

} // namespace

bool WybierzTaFirme()
{
    rt::Zmienne& z = rt::Zmienne::instance();
    const long long rok = z.integer("RokKsiegowy");

    std::unique_ptr<tbl::WorkArea> firma;
    try {
        firma = otworzJesliJest("FIRMA");
    } catch (const tbl::TableError&) {
        firma.reset();
    }
    bool jest = false;
    if (firma && firma->isFieldDefined("ROK"))
        for (firma->goTop(); !firma->eof(); firma->skip())
            if (firma->getN("ROK").toInt64() == rok) {
                jest = true;
                break;
            }
    const tbl::WorkArea* w = jest ? firma.get() : nullptr;

    auto oFirma = obiekt<Firma>("oFirma");
    auto oUstawienia = obiekt<UstawieniaFirmy>("oUstawieniaFirmy");
    if (w) {
        oFirma->wypelnij(*w, wspolnicy());
        oUstawienia->wypelnij(*w);
    } else {
        oFirma->wyczyscDane();
        oUstawienia->wyczysc();
    }
    // The company's own settings (the closed period among them) hold for every year.
    try {
        oUstawienia->wczytaj();
    } catch (const tbl::TableError& e) {
        rt::NIEPOWODZENIE(e.what());
    }

    z.set("Firma", tekst(w, "NAZWASKR"));
    z.set("FirmaPelna", tekst(w, "NAZWAPELNA"));
    z.set("RodzajDzialalnosci", tekst(w, "RODZAJ_DZ"));
    z.set("Ryczalt", logiczne(w, "RYCZALT"));
    // A company with no data counts as a VAT payer, as the variable starts.
    const bool wVat = w ? logiczne(w, "WVAT") : true;
    z.set("WVat", wVat);
    const std::string miesiace = tekst(w, "WVAT12");
    rt::Array aWVat;
    if (w)
        for (std::size_t i = 0; i < 12; ++i)
            aWVat.emplace_back(miesiace.empty() ? wVat : (i < miesiace.size() && miesiace[i] == 'T'));
    z.set("aWVat", aWVat);
    z.set("RejestryNVat", logiczne(w, "REJ_NVAT"));
    z.set("Vat_Kw", kwartaly(w, "VAT_KW"));
    z.set("Vat_UE_Kw", kwartaly(w, "VAT_UE_KW"));
    z.set("Ryczalt_KW", kwartaly(w, "RYCZ_KW"));
    if (w && w->isFieldDefined("TYP_NUMER"))
        z.set("TypNumeracji", rt::Value(w->getN("TYP_NUMER")));
    // The main window's title and indicators show the company and period just chosen.
    const rt::Value okno = z.get("GOkno");
    if (okno.isObject() && okno.asObject()->hasMember("Aktualizuj"))
        okno.asObject()->send("Aktualizuj", {});
    return jest;
}

RT_REGISTER_FUNCTION("WybierzTaFirme", [](std::span<const rt::Value>) -> rt::Value { return WybierzTaFirme(); });

} // namespace companykit
