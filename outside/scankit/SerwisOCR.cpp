// The engine-less OCR service and the by-name face of any installed one.
#include "scankit/SerwisOCR.h"

#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

namespace scankit {

std::vector<std::shared_ptr<OcrLedgerEntry>> SerwisOCR::recognize(const std::filesystem::path&, const std::string&,
                                                                  const std::string&)
{
    return {};
}

void SerwisOCR::zainstaluj(std::shared_ptr<SerwisOCR> serwis)
{
    if (!serwis)
        serwis = std::make_shared<SerwisOCR>();
    rt::Zmienne::instance().set(ZMIENNA, rt::Value(std::static_pointer_cast<rt::Object>(serwis)));
}

std::shared_ptr<SerwisOCR> SerwisOCR::biezacy()
{
    if (auto s = rt::Zmienne::instance().object<SerwisOCR>(ZMIENNA))
        return s;
    auto s = std::make_shared<SerwisOCR>();
    zainstaluj(s);
    return s;
}

rt::Value SerwisOCR::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::foldName(message);
    if (m == rt::foldName("jestZainicjalizowany"))
        return jestZainicjalizowany();
    if (m == rt::foldName("recognize")) {
        auto tekst = [&args](std::size_t i) {
            return i < args.size() && args[i].isText() ? args[i].asText() : std::string();
        };
        rt::Array wynik;
        for (auto& e : recognize(tekst(0), tekst(1), tekst(2)))
            wynik.emplace_back(std::static_pointer_cast<rt::Object>(e));
        return wynik;
    }
    return rt::Object::send(message, args);
}

bool SerwisOCR::hasMember(std::string_view message) const
{
    const std::string m = rt::foldName(message);
    return m == rt::foldName("jestZainicjalizowany") || m == rt::foldName("recognize");
}

namespace {

// `oOCRApi` exists from the moment the library loads, as the forms expect.
const bool zadeklarowany = [] {
    rt::Zmienne::instance().declare(SerwisOCR::ZMIENNA,
                                    rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<SerwisOCR>())));
    return true;
}();

} // namespace

} // namespace scankit
