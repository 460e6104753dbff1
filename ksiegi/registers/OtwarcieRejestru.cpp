#include "ksiegi/registers/OtwarcieRejestru.h"

#include "basekit/Ewidencje.h"
#include "corekit/OknoOczekiwania.h"
#include "ksiegi/registers/CzlonkiObiektow.h"
#include "ksiegi/registers/EwidencjaKsiegowa.h"
#include "ksiegi/registers/TabelaKPiR.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <memory>

namespace ksiegi {

OkresRejestru OkresRejestru::zDomyslnymi() const
{
    OkresRejestru o = *this;
    const int rok = rt::Zmienne::instance().integer("RokKsiegowy");
    if (o.dataOd.empty())
        o.dataOd = rt::Date::firstDayOfYear(rok);
    if (o.dataDo.empty())
        o.dataDo = rt::Date::lastDayOfYear(rok);
    if (!o.numerEwidencji)
        o.numerEwidencji = basekit::Ewidencje::WszystkieEwidencje();
    if (!o.uwzgledniajNiezaksiegowane)
        o.uwzgledniajNiezaksiegowane = czlonki::ustawiony("Opcje", "uwzgledniajNiezaksiegowaneDokumenty");
    return o;
}

void OkresRejestru::ustaw(EwidencjaKsiegowa& e) const
{
    e.uwzgledniajNiezaksiegowaneDokumenty = uwzgledniajNiezaksiegowane.value_or(false);
    e.dataOd = dataOd;
    e.dataDo = dataDo;
    if (numerEwidencji)
        e.numerEwidencji = *numerEwidencji;
    e.katalogDanych = katalogDanych;
}

int zbudujRejestrKPiR(const OkresRejestru& okres, const std::string& tekstOkna,
                      const std::function<void(int, const OkresRejestru&)>& buduj)
{
    return zbudujRejestr(TabelaKPiR::NAZWA, okres, tekstOkna, buduj);
}

int zbudujRejestr(std::string_view tabela, const OkresRejestru& okres, const std::string& tekstOkna,
                  const std::function<void(int, const OkresRejestru&)>& buduj)
{
    const OkresRejestru o = okres.zDomyslnymi();
    std::unique_ptr<corekit::OknoOczekiwania> okno;
    if (!o.lBezOkna)
        okno = std::make_unique<corekit::OknoOczekiwania>(tekstOkna);
    // A new table of this process alone: sole use spares a lock per row.
    tbl::OpenOptions opcje;
    opcje.exclusive = true;
    const int obszar = tbl::OTWORZZBIOR(tabela, opcje);
    if (obszar < 0)
        return obszar;
    buduj(obszar, o);
    okno.reset();
    tbl::WorkAreas::instance().select(obszar);
    return obszar;
}

namespace argumentOtworz {

rt::Date data(std::span<const rt::Value> a, std::size_t i)
{
    return a.size() > i && a[i].isDate() ? a[i].asDate() : rt::Date();
}

std::optional<int> liczba(std::span<const rt::Value> a, std::size_t i)
{
    if (a.size() > i && a[i].isNumber())
        return static_cast<int>(a[i].asNumber().toInt64());
    return std::nullopt;
}

std::optional<bool> logiczna(std::span<const rt::Value> a, std::size_t i)
{
    if (a.size() > i && a[i].isLogical())
        return a[i].asLogical();
    return std::nullopt;
}

std::string tekst(std::span<const rt::Value> a, std::size_t i)
{
    return a.size() > i && a[i].isText() ? a[i].asText() : std::string();
}

} // namespace argumentOtworz

} // namespace ksiegi
