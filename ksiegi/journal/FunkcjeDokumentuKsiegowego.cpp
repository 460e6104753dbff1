// Book value, periods, totals, look-up and deletion of one stored book document.
#include "ksiegi/journal/FunkcjeDokumentuKsiegowego.h"

#include "basekit/FunkcjeKsiegowe.h"
#include "basekit/StawkiVat.h"
#include "ksiegi/entry/DokumentKsiegowy.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"
#include "tables/Xql.h"

#include <algorithm>
#include <cctype>

namespace ksiegi {

namespace {

rt::Decimal grosze(const rt::Decimal& d) { return rt::ZAOKRAGLIJ(d, 2); }

// Runs a FunkcjeKsiegowe function, which reads the selected area, on the record of `r`.
template <class F>
auto naRekordzie(const tbl::WorkArea& r, F f)
{
    tbl::SelectGuard wybor;
    tbl::WorkAreas::instance().select(r.number());
    return f();
}

rt::Date dataKsiegowania(const tbl::WorkArea& r)
{
    return naRekordzie(r, [] { return basekit::FunkcjeKsiegowe::dataKsiegowania(); });
}

// Every rate group of the rate service, the net-only ones included, as its totals take them.
rt::Decimal sumaGrup(const tbl::WorkArea& r, const char* przedrostek)
{
    rt::Decimal s;
    for (const std::string& k : basekit::StawkiVat::WszystkieStawki())
        s += tbl::kwotaZPola(r, przedrostek + k);
    return s;
}

bool nazwaTabeli(std::string_view t)
{
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

} // namespace

rt::Decimal FunkcjeDokumentuKsiegowego::sumaBrutto(const tbl::WorkArea& r)
{
    const rt::Decimal netto = sumaNetto(r), vat = sumaVat(r);
    if (tbl::liczbaZPola(r, "REJESTR") == 0 && netto.isZero() && vat.isZero() && r.isFieldDefined("BRUTTO"))
        return tbl::kwotaZPola(r, "BRUTTO");
    return netto + vat;
}

rt::Decimal FunkcjeDokumentuKsiegowego::wartoscKsiegowa(const tbl::WorkArea& r)
{
    if (tbl::liczbaZPola(r, "REJESTR") == 0)
        return tbl::kwotaZPola(r, "BRUTTO");
    return sumaNetto(r);
}

rt::Decimal FunkcjeDokumentuKsiegowego::wartoscKsiegowa(const tbl::WorkArea& r, int kolumna)
{
    return naRekordzie(r, [kolumna] { return basekit::FunkcjeKsiegowe::wartoscKsiegowaCalkowita(kolumna); });
}

bool FunkcjeDokumentuKsiegowego::wartoscNiezgodnaZKolumnami(const tbl::WorkArea& r)
{
    if (r.eof() || !r.isFieldDefined("KSIEGA") || wpis::logiczna(wpis::firma("ryczalt")))
        return false;
    if (!wpis::logiczna(wpis::firma("pkpir")))
        return false;
    const int ksiega = tbl::liczbaZPola(r, "KSIEGA");
    auto suma = [&r](int od, int do_) {
        rt::Decimal s;
        for (int k = od; k <= do_; ++k)
            s += grosze(wartoscKsiegowa(r, k));
        return grosze(s);
    };
    const rt::Decimal wartosc = grosze(wartoscKsiegowa(r));
    // Column 16 holds what is not a cost of the period: it stays out of the cost sum.
    if (ksiega >= 10 && ksiega <= 16)
        return wartosc != suma(10, 15);
    if (ksiega >= 7 && ksiega <= 8)
        return wartosc != suma(7, 8);
    return false;
}

bool FunkcjeDokumentuKsiegowego::dotyczyOkresuZamknietego(const tbl::WorkArea& r)
{
    if (r.eof())
        return false;
    const rt::Value z = wpis::ustawieniaFirmy("ZAMK_DATA");
    if (!z.isDate() || z.asDate().empty())
        return false;
    const rt::Date zamk = z.asDate();
    if (const rt::Date k = dataKsiegowania(r); !k.empty() && zamk >= k)
        return true;
    if (tbl::liczbaZPola(r, "REJESTR") == 0)
        return false;
    for (const char* strona : {"O", "D"})
        if (const rt::Date d = DokumentKsiegowy::dataZaliczeniaDoVatRekordu(r, strona); !d.empty() && zamk >= d)
            return true;
    return false;
}

bool FunkcjeDokumentuKsiegowego::dotyczyOkresuZawieszonego(const tbl::WorkArea& r)
{
    if (r.eof())
        return false;
    auto zawieszony = [](const rt::Date& d) { return wpis::dataWOkresieZawieszonym(d); };
    if (zawieszony(dataKsiegowania(r)))
        return true;
    if (tbl::liczbaZPola(r, "REJESTR") == 0)
        return false;
    for (const char* strona : {"O", "D"})
        if (zawieszony(DokumentKsiegowy::dataZaliczeniaDoVatRekordu(r, strona)))
            return true;
    return false;
}

rt::Decimal FunkcjeDokumentuKsiegowego::sumaNetto(const tbl::WorkArea& r) { return sumaGrup(r, "NETTO"); }

rt::Decimal FunkcjeDokumentuKsiegowego::sumaVat(const tbl::WorkArea& r) { return sumaGrup(r, "VAT"); }

rt::Date FunkcjeDokumentuKsiegowego::dataSprzedazy(const tbl::WorkArea& r)
{
    return r.isFieldDefined("DATA_SPRZ") ? r.getD("DATA_SPRZ") : rt::Date();
}

rt::Date FunkcjeDokumentuKsiegowego::dataOtrzymania(const tbl::WorkArea& r)
{
    return r.isFieldDefined("DATA_OTRZ") ? r.getD("DATA_OTRZ") : rt::Date();
}

rt::Date FunkcjeDokumentuKsiegowego::miesiacVat(const tbl::WorkArea& r)
{
    if (r.eof())
        return {};
    return DokumentKsiegowy::dataZaliczeniaDoVatRekordu(r, "");
}

std::uint32_t FunkcjeDokumentuKsiegowego::znajdzPoUID(std::string_view tabela, int rok, const std::string& uid,
                                                      const std::string& numer)
{
    if (!nazwaTabeli(tabela))
        return 0;
    tbl::XqlQuery q("FROM " + std::string(tabela) + " WHERE ROK={1} AND UID={2}", {rt::Value(rok), rt::Value(uid)});
    if (!q)
        return 0;
    const std::uint32_t pierwszy = static_cast<std::uint32_t>(q.recNo());
    if (q.get("NUMER_DOK").toDisplay() == numer)
        return pierwszy;
    while (q.next())
        if (q.get("NUMER_DOK").toDisplay() == numer)
            return static_cast<std::uint32_t>(q.recNo());
    return pierwszy;
}

bool FunkcjeDokumentuKsiegowego::usunDokumentKsiegowy(tbl::WorkArea& r, const std::string& tabela)
{
    if (r.eof())
        return false;
    if (!r.recLock()) {
        rt::NIEPOWODZENIE("Dokument jest w tej chwili edytowany przez innego użytkownika. Spróbuj ponownie później.");
        return false;
    }
    r.deleteRecord();
    r.flush();
    r.recUnlock();
    basekit::FunkcjeKsiegowe::zmianaWDokumentachKsiegowych(tabela);
    return true;
}

} // namespace ksiegi
