// Payment forms read by scanning FZAPLATY; until the table is first written the
// declaration's first rows stand for it, so asking creates no file.
#include "cardkit/FormyPlatnosci.h"

#include "cardkit/TabeleKartotek.h"
#include "runtime/CodePage.h"
#include "runtime/NameRegistry.h"

namespace cardkit {

namespace {

using T = TabeleKartotek;

FormaPlatnosci zWiersza(const tbl::Row& r)
{
    FormaPlatnosci f;
    for (const auto& [pole, v] : r) {
        if (pole == "NAZWA" && v.isText())
            f.nazwa = v.asText();
        else if (pole == "DOKUMENT" && v.isNumber())
            f.dokument = static_cast<int>(v.asNumber().toInt64());
        else if (pole == "DNI" && v.isNumber())
            f.dni = static_cast<int>(v.asNumber().toInt64());
        else if (pole == "ROZLICZ" && v.isLogical())
            f.rozliczCalosc = v.asLogical();
    }
    return f;
}

bool zaczynaSie(const std::string& t, const char* poczatek)
{
    return t.rfind(poczatek, 0) == 0;
}

} // namespace

std::vector<FormaPlatnosci> FormyPlatnosci::wszystkie()
{
    std::vector<FormaPlatnosci> out;
    auto a = T::doOdczytu(T::formyZaplaty());
    if (!a) {
        for (const tbl::Row& r : T::formyZaplaty().initialRows)
            out.push_back(zWiersza(r));
        return out;
    }
    for (; !a->eof(); a->skip()) {
        FormaPlatnosci f;
        f.nazwa = T::przytnij(T::tekst(*a, "NAZWA"));
        f.dokument = static_cast<int>(T::liczba(*a, "DOKUMENT").toInt64());
        f.dni = static_cast<int>(T::liczba(*a, "DNI").toInt64());
        f.rozliczCalosc = T::logiczne(*a, "ROZLICZ");
        if (!f.nazwa.empty())
            out.push_back(std::move(f));
    }
    return out;
}

std::optional<FormaPlatnosci> FormyPlatnosci::znajdz(const std::string& nazwa)
{
    const std::string n = T::przytnij(nazwa);
    if (n.empty())
        return std::nullopt;
    for (FormaPlatnosci& f : wszystkie())
        if (f.nazwa == n)
            return std::move(f);
    return std::nullopt;
}

int FormyPlatnosci::dokument(const std::string& forma)
{
    if (const auto f = znajdz(forma))
        return f->dokument;
    const std::string n = rt::lower(T::przytnij(forma));
    if (zaczynaSie(n, "przelew"))
        return PRZELEW;
    if (zaczynaSie(n, "gotówka") || zaczynaSie(n, "gotowka"))
        return GOTOWKA;
    return 0;
}

bool FormyPlatnosci::rozliczCalosc(const std::string& forma)
{
    const auto f = znajdz(forma);
    return f && f->rozliczCalosc;
}

rt::Date FormyPlatnosci::termin(const std::string& forma, const rt::Date& dataDokumentu)
{
    if (dataDokumentu.empty())
        return dataDokumentu;
    const auto f = znajdz(forma);
    return f ? dataDokumentu.addDays(f->dni) : dataDokumentu;
}

void FormyPlatnosci::zapisz(const FormaPlatnosci& f)
{
    const std::string n = T::przytnij(f.nazwa);
    if (n.empty())
        throw tbl::TableError("Forma płatności bez nazwy nie może być zapisana.");
    auto a = T::doZapisu(T::formyZaplaty());
    bool jest = false;
    for (; !a->eof(); a->skip())
        if (T::przytnij(T::tekst(*a, "NAZWA")) == n) {
            jest = true;
            break;
        }
    if (jest)
        T::zablokuj(*a);
    else if (!a->append())
        throw tbl::TableError("Nie można dopisać formy płatności do " + a->describe() + ".");
    a->put("NAZWA", n);
    a->put("DOKUMENT", f.dokument);
    a->put("DNI", f.dni);
    a->put("ROZLICZ", f.rozliczCalosc);
    a->flush();
    a->recUnlock();
}

namespace {

RT_REGISTER_CLASS("FormyPlatnosci", []() -> std::shared_ptr<rt::Object> {
    auto k = std::make_shared<rt::ClassObject>("FormyPlatnosci",
                                               [](std::span<const rt::Value>) -> rt::Value { return {}; });
    k->addClassMethod("dokument", [](std::span<const rt::Value> a) -> rt::Value {
        return FormyPlatnosci::dokument(rt::argumentTekst(a, 0));
    });
    k->addClassMethod("rozliczCalosc", [](std::span<const rt::Value> a) -> rt::Value {
        return FormyPlatnosci::rozliczCalosc(rt::argumentTekst(a, 0));
    });
    return k;
});

} // namespace

} // namespace cardkit
