// The process-wide variables of Kalvero.
#include "kalvero/shell/Definicje.h"

#include "kalvero/shell/BitmapaZasobu.h"
#include "kalvero/shell/PoNazwie.h"
#include "kalvero/shell/Sciezki.h"
#include "runtime/Date.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <filesystem>

namespace kalvero {

namespace {

rt::Array teksty(std::initializer_list<const char*> t)
{
    rt::Array a;
    for (const char* s : t)
        a.emplace_back(s);
    return a;
}

rt::Array powielone(const rt::Value& v, int ile)
{
    return rt::Array(static_cast<std::size_t>(ile), v);
}

rt::Value bitmapa(int zasob, double wspolczynnik)
{
    return rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<BitmapaZasobu>(zasob, wspolczynnik)));
}

} // namespace

void Definicje::DEFINICJE()
{
    auto& z = rt::Zmienne::instance();
    z.declare("GOkno");
    z.declare("MiesiacE", teksty({"Styczeń", "Luty", "Marzec", "Kwiecień", "Maj", "Czerwiec", "Lipiec", "Sierpień",
                                  "Wrzesień", "Październik", "Listopad", "Grudzień"}));
    z.declare("KWARTALY", teksty({"Kwartał I", "Kwartał II", "Kwartał III", "Kwartał IV"}));
    z.declare("POLOWY_ROKU", teksty({"I połowa roku", "II połowa roku"}));
    z.declare("LICZBY_RZYMSKIE", teksty({"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"}));
    std::error_code ec;
    z.declare("KatalogProgramu", std::filesystem::current_path(ec).generic_string());
    z.declare("KatalogOfficekit");
    z.declare("OfficekitNaLokalnejKopiiDanych", false);
    z.declare("KatalogKorzenia");
    z.declare("KatalogCorekit");
    z.declare("KatalogDanych");
    Sciezki::odswiezSciezki();
    z.declare("TypNumeracji", 0);
    z.declare("NumeracjaMiesiaca", powielone(1, 12));
    z.declare("cKontrahentIncydentalny", "#");
    z.declare("cKontrahentAnonimowy", "#");
    z.declare("cKontrahentBrak", "#");
    z.declare("Firma", "");
    z.declare("FirmaPelna", "");
    z.declare("RodzajDzialalnosci", "");
    z.declare("MiesiacKsiegowy", 1);
    z.declare("RokKsiegowy", rt::Date::today().year());
    z.declare("Ryczalt", false);
    z.declare("WVat", true);
    z.declare("aWVat", rt::Array{});
    z.declare("RejestryNVat", false);
    z.declare("Vat_Kw", powielone(false, 4));
    z.declare("Vat_UE_Kw", powielone(false, 4));
    z.declare("Ryczalt_KW", powielone(false, 4));
    z.declare("CzyOdliczacKwoteWolna", false);
    z.declare("CzyUlgaDlaKlasySredniej", false);
    z.declare("CzyUlgaDlaSeniorowLubRodzin4", false);
    // The company objects come from the company library; without it they stay empty.
    if (!z.exists("oFirma"))
        z.declare("oFirma", PoNazwie::utworz("Firma"));
    if (!z.exists("oUstawieniaFirmy"))
        z.declare("oUstawieniaFirmy", PoNazwie::utworz("UstawieniaFirmy"));
    z.declare("Opcje");
    z.declare("BitmapYes", bitmapa(9, 0.75));
    z.declare("BitmapNo", bitmapa(0, 1.0));
    z.declare("BitmapCross", bitmapa(24, 0.75));
    z.declare("BitmapLock", bitmapa(127, 0.75));
    z.declare("BitmapPaperClip", bitmapa(166, 0.75));
    z.declare("BitmapKsef", bitmapa(140, 0.5));
    z.declare("BitmapKsefOffline", bitmapa(142, 0.5));
    z.declare("BitmapCalculator", bitmapa(20, 0.75));
    z.declare("BitmapCalendar", bitmapa(1, 0.75));
    z.declare("oSqlManager");
}

namespace {
RT_REGISTER_FUNCTION("DEFINICJE", [](std::span<const rt::Value>) -> rt::Value {
    Definicje::DEFINICJE();
    return {};
});
} // namespace

} // namespace kalvero
