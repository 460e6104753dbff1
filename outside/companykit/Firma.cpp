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
    set("aWspolnik", rt::Array{});
    set("nazwa", std::string());
    set("nazwaPelna", std::string());
    wypelniona_ = false;
    ustawFormeOpodatkowania(false, false, false, false, false, false);
}

void Firma::ustawFormeOpodatkowania(bool ryczalt, bool kartaPodatkowa, bool bezFormy, bool powrotNaSkale,
                                    bool najemPrywatny, bool kasowyPIT)
{
    // The tax book is not stored: it is the form in which none of the other three is chosen.
    // A row with no data at all keeps no book.
    const bool dane = ryczalt || kartaPodatkowa || bezFormy || wypelniona_;
    set("pkpir", dane && !ryczalt && !kartaPodatkowa && !bezFormy);
    set("ryczalt", ryczalt);
    set("kartaPodatkowa", kartaPodatkowa);
    set("bezFormyOpodatkowania", bezFormy);
    // Back on the tax scale in the middle of the year: the lump sum up to June, the book after.
    set("powrotNaPKPiR", ryczalt && powrotNaSkale);
    set("ewidencjaPrzychoduNaPotrzebyNajmuPrywatnego", najemPrywatny);
    set("kasowyPIT", kasowyPIT);
    // Options of the books that no column of the row holds: off unless set.
    set("koloGospodynWiejskich", false);
    set("KPiRwedlugDatyDokumentu", false);
    set("KPiRsortowanieWCiaguDniaJakJest", false);
    set("BezOdliczenNajpierwVAT", false);
    set("BezOdliczenNajpierwVATMiesiac", 0);
    set("NettoProcentOdliczeniaVAT", false);
    set("dataUzyskaniaPrzychodu", 0);
}

void Firma::wypelnij(const tbl::WorkArea& wiersz, rt::Array wspolnicy)
{
    wyczyscDane();
    const auto& pola = wiersz.fields();
    for (std::size_t i = 0; i < pola.size(); ++i)
        set(pola[i].name, wiersz.get(static_cast<int>(i)));
    const std::string forma = rt::STRTRIM(get("FORMA_PRAW"));
    set("formaPrawna", forma.empty() ? std::string("F") : forma);
    set("IloscWspolnikow", static_cast<int>(wspolnicy.size()));
    set("aWspolnik", rt::Value(std::move(wspolnicy)));
    set("nazwa", rt::STRTRIM(get("NAZWASKR")));
    set("nazwaPelna", rt::STRTRIM(get("NAZWAPELNA")));
    wypelniona_ = true;
    auto logiczne = [&](std::string_view pole) {
        const rt::Value v = get(pole);
        return v.isLogical() && v.asLogical();
    };
    const rt::Value rok = get("ROK");
    // The cash method of income tax exists from 2025; a missing column reads as false.
    const bool kasowy = logiczne("KAS_PIT") && rok.isNumber() && rok.asNumber().toInt64() >= 2025;
    ustawFormeOpodatkowania(logiczne("RYCZALT"), logiczne("KARTA_POD"), logiczne("BEZ_F_OPD"), logiczne("PNS2022"),
                            logiczne("RYCZALT_N"), kasowy);
    // A VAT payer as the row says (with no row the programs take their WVat variable).
    set("CzyWVAT", logiczne("WVAT"));
}

rt::Value Firma::send(std::string_view message, std::span<const rt::Value> args)
{
    if (!args.empty() && args[0].isNumber() && rt::foldName(message) == rt::foldName("ZAWIESZONA")) {
        const long long m = args[0].asNumber().toInt64();
        const rt::Value z = get("ZAWIESZONA");
        const std::string t = z.isText() ? z.asText() : std::string();
        return m >= 1 && m <= static_cast<long long>(t.size()) && t[static_cast<std::size_t>(m - 1)] == 'T';
    }
    return ObiektDanych::send(message, args);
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
