// The illness-code table, reachable by name as `CHOROBA():aKodyChorob()`.
#include "payrollkit/Choroba.h"

#include "runtime/NameRegistry.h"

namespace payrollkit {

const std::vector<Choroba::Kod>& Choroba::kody()
{
    // Codes of benefits and breaks as shown in the ZUS RSA report, from:
    // 312: https://www.gofin.pl/skladki-zasilki-emerytury/17,2,109,235349,okres-opieki-nad-rodzina-w-drukach-zus.html
    // 313: https://praca.gazetaprawna.pl/artykuly/2490,czy-skladac-za-chorego-raport-zus-rca.html
    // 314, 331: https://praca.gazetaprawna.pl/artykuly/4496,czy-zaklasyfikowac-wynagrodzenie-chorobowe-jako-zasilek.html
    static const std::vector<Kod> k = {
        {312, "zasiłek opiekuńczy z ubezpieczenia chorobowego"},
        {313, "zasiłek chorobowy z ubezpieczenia chorobowego"},
        {314, "zasiłek chorobowy z ubezpieczenia wypadkowego"},
        {331, "wynagrodzenie za czas niezdolności do pracy wskutek choroby"},
    };
    return k;
}

rt::Array Choroba::aKodyChorob()
{
    rt::Array a;
    for (const Kod& k : kody())
        a.emplace_back(rt::Array{rt::Decimal(k.kod), k.opis});
    return a;
}

std::string Choroba::opis(int kod)
{
    for (const Kod& k : kody())
        if (k.kod == kod)
            return k.opis;
    return {};
}

namespace {

std::shared_ptr<rt::Object> klasa()
{
    auto k = std::make_shared<rt::ClassObject>("CHOROBA", [](std::span<const rt::Value>) -> rt::Value { return {}; });
    k->addClassMethod("aKodyChorob", [](std::span<const rt::Value>) -> rt::Value { return Choroba::aKodyChorob(); });
    return k;
}

} // namespace

RT_REGISTER_CLASS("CHOROBA", std::function<std::shared_ptr<rt::Object>()>(klasa));

} // namespace payrollkit
