// Loading the rate sets from STVAT through a work area of its own, so that the selection and
// the position of the program's work areas stay as they were.
#include "basekit/StawkiVat.h"

#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

#include <algorithm>
#include <iterator>

namespace basekit {

std::shared_ptr<StawkiVat> StawkiVat::instancja()
{
    static const std::shared_ptr<StawkiVat> s = std::make_shared<StawkiVat>();
    return s;
}

void StawkiVat::Wczytaj()
{
    std::vector<ZestawStawek> nowe;
    wczytane_ = true;
    if (const tbl::TableDef* def = tbl::Dictionary::instance().find("STVAT")) {
        try {
            std::unique_ptr<tbl::WorkArea> a = tbl::openTable(*def);
            a->setOrder(0);
            static const char* const stawki[] = {"PTU_A", "PTU_B", "PTU_C", "PTU_D", "PTU_E"};
            static const char* const opisy[] = {"PTU_A_N", "PTU_B_N", "PTU_C_N", "PTU_D_N"};
            for (a->goTop(); !a->eof(); a->skip()) {
                ZestawStawek z;
                z.od = a->getD("DATA");
                if (z.od.empty())
                    continue;
                z.okresPrzejsciowy = a->getL("OKRES_P");
                for (std::size_t i = 0; i < z.stawki.size(); ++i)
                    z.stawki[i] = a->getN(stawki[i]);
                for (std::size_t i = 0; i < z.opisy.size(); ++i)
                    z.opisy[i] = a->getC(opisy[i]);
                nowe.push_back(std::move(z));
            }
        } catch (const std::exception& e) {
            rt::NIEPOWODZENIE(std::string("Nie można wczytać stawek VAT: ") + e.what());
            nowe.clear();
        }
    }
    // Stable: of two sets with one date, the one entered later stays behind.
    std::stable_sort(nowe.begin(), nowe.end(), [](const ZestawStawek& x, const ZestawStawek& y) { return x.od < y.od; });
    zestawy_ = std::move(nowe);
}

const std::vector<ZestawStawek>& StawkiVat::zestawy()
{
    if (!wczytane_)
        Wczytaj();
    return zestawy_;
}

std::optional<ZestawStawek> StawkiVat::obowiazujace(const rt::Date& dzien)
{
    if (dzien.empty())
        return std::nullopt;
    const std::vector<ZestawStawek>& z = zestawy();
    auto it = std::upper_bound(z.begin(), z.end(), dzien, [](const rt::Date& d, const ZestawStawek& s) { return d < s.od; });
    if (it == z.begin())
        return std::nullopt;
    return *std::prev(it);
}

namespace {

rt::Date dataArgumentu(std::span<const rt::Value> args)
{
    return !args.empty() && args[0].isDate() ? args[0].asDate() : rt::Date();
}

} // namespace

rt::Value StawkiVat::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::foldName(message);
    if (m == rt::foldName("Wczytaj")) {
        Wczytaj();
        return rt::Value(shared_from_this());
    }
    if (m == rt::foldName("stawki")) {
        const auto z = obowiazujace(dataArgumentu(args));
        if (!z)
            return {};
        rt::Array a;
        for (const rt::Decimal& s : z->stawki)
            a.emplace_back(s);
        return rt::Value(std::move(a));
    }
    if (m == rt::foldName("okresPrzejsciowy")) {
        const auto z = obowiazujace(dataArgumentu(args));
        return z && z->okresPrzejsciowy;
    }
    return rt::Object::send(message, args);
}

bool StawkiVat::hasMember(std::string_view message) const
{
    const std::string m = rt::foldName(message);
    return m == rt::foldName("Wczytaj") || m == rt::foldName("stawki") || m == rt::foldName("okresPrzejsciowy");
}

namespace {

RT_REGISTER_CLASS("STAWKIVAT", std::function<std::shared_ptr<rt::Object>()>([] {
                      return std::static_pointer_cast<rt::Object>(StawkiVat::instancja());
                  }));

} // namespace


// --- Rate groups of the current record ----------------------------------------------------

namespace {

bool tylkoNetto(const std::string& kod) { return kod == "0" || kod == "ZWOL" || kod == StawkiVat::KOD_NP; }

std::optional<rt::Decimal> czytaj(const std::string& pole)
{
    const tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    if (!a.isFieldDefined(pole))
        return std::nullopt;
    return a.getN(pole);
}

bool zapisz(const std::string& pole, const rt::Decimal& kwota)
{
    tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    if (!a.isFieldDefined(pole))
        return false;
    a.put(pole, kwota);
    return true;
}

} // namespace

const std::vector<std::string>& StawkiVat::WszystkieStawki()
{
    static const std::vector<std::string> k{"22", "12", "07", "03", "81", "82", "83", "84", "0", "ZWOL", KOD_NP};
    return k;
}

std::optional<rt::Decimal> StawkiVat::FieldNettoSBD(const std::string& kod, const rt::Date&)
{
    return czytaj("NETTO" + kod);
}

std::optional<rt::Decimal> StawkiVat::FieldVATSBD(const std::string& kod, const rt::Date&)
{
    if (tylkoNetto(kod))
        return std::nullopt;
    return czytaj("VAT" + kod);
}

bool StawkiVat::FieldNettoSBD(const std::string& kod, const rt::Date&, const rt::Decimal& kwota)
{
    return zapisz("NETTO" + kod, kwota);
}

bool StawkiVat::FieldVATSBD(const std::string& kod, const rt::Date&, const rt::Decimal& kwota)
{
    return !tylkoNetto(kod) && zapisz("VAT" + kod, kwota);
}

rt::Decimal StawkiVat::FieldTotalNetto()
{
    rt::Decimal s;
    for (const std::string& k : WszystkieStawki())
        s += FieldNettoSBD(k, {}).value_or(rt::Decimal());
    return s;
}

rt::Decimal StawkiVat::FieldTotalBrutto()
{
    // A row outside the VAT registers has no rate amounts: its gross is the stored BRUTTO.
    const tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    const bool pozaRejestrami =
        a.isFieldDefined("REJESTR") && a.isFieldDefined("BRUTTO") && !a.eof() && a.getN("REJESTR").toInt64() == 0;
    rt::Decimal s = FieldTotalNetto();
    for (const std::string& k : WszystkieStawki())
        s += FieldVATSBD(k, {}).value_or(rt::Decimal());
    if (pozaRejestrami && s.isZero())
        return a.getN("BRUTTO");
    return s;
}

} // namespace basekit
