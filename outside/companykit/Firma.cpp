// The company object and its class function `Firma()`.
#include "companykit/Firma.h"

#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

namespace companykit {

Firma::Firma() { wyczyscDane(); }

void Firma::wyczyscDane()
{
    wyczysc();
    // No row: nothing is known of the company, its legal form included.
    set("formaPrawna", std::string());
    set("IloscWspolnikow", 0);
    set("nazwa", std::string());
    set("nazwaPelna", std::string());
    wypelniona_ = false;
}

void Firma::wypelnij(const tbl::WorkArea& wiersz, int iloscWspolnikow)
{
    wyczyscDane();
    const auto& pola = wiersz.fields();
    for (std::size_t i = 0; i < pola.size(); ++i)
        set(pola[i].name, wiersz.get(static_cast<int>(i)));
    const std::string forma = rt::STRTRIM(get("FORMA_PRAW"));
    set("formaPrawna", forma.empty() ? std::string("F") : forma);
    set("IloscWspolnikow", iloscWspolnikow);
    set("nazwa", rt::STRTRIM(get("NAZWASKR")));
    set("nazwaPelna", rt::STRTRIM(get("NAZWAPELNA")));
    wypelniona_ = true;
}

std::string Firma::formaPrawna() const { return rt::STRTRIM(get("formaPrawna")); }

int Firma::IloscWspolnikow() const
{
    const rt::Value v = get("IloscWspolnikow");
    return v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : 0;
}

RT_REGISTER_CLASS("Firma", [](std::span<const rt::Value>) -> rt::Value {
    return rt::Value(std::shared_ptr<rt::Object>(std::make_shared<Firma>()));
});

} // namespace companykit
