// The duplicate check of book documents: a read-only pass over the year's table, opened
// under its own alias so that the editor's work area keeps its position.
#include "basekit/SprawdzDuplikat.h"

#include "basekit/Identyfikatory.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <algorithm>
#include <cctype>

namespace basekit {

namespace {

std::string klucz(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    std::string t = s.substr(b, s.find_last_not_of(" \t") - b + 1);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return t;
}

// The NIP's digits with its country prefix ("PL" when none is given or stored).
std::string kluczNIP(const std::string& kod, const std::string& nip)
{
    const NumerNIP n = rozdzielNIP(nip);
    std::string prefiks = klucz(kod).empty() ? n.kod : klucz(kod);
    if (prefiks.empty())
        prefiks = "PL";
    std::string cyfry;
    for (char c : n.numer)
        if (c != '-' && c != ' ')
            cyfry += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return cyfry.empty() ? std::string() : prefiks + cyfry;
}

} // namespace

const std::vector<std::string>& SprawdzDuplikat::sprawdz()
{
    aPowtorzony.clear();
    const std::string numer = klucz(cNumerDokumentu);
    const std::string tabela = klucz(cTabela);
    if (numer.empty() || (tabela != "WPISY" && tabela != "DZIENNIK"))
        return aPowtorzony;
    const std::string kontrahent = klucz(cKontrahent);
    const std::string nip = kluczNIP(cNIPKod, cNIP);
    if (kontrahent.empty() && nip.empty())
        return aPowtorzony;

    tbl::SelectGuard wybrany;
    tbl::OpenOptions o;
    o.alias = "DUPLIKAT_" + tabela;
    const int rokBiezacy = rt::Zmienne::instance().integer("RokKsiegowy");
    if (nRok > 0 && nRok != rokBiezacy)
        o.folder = tbl::Dictionary::instance().dataRoot() / std::to_string(nRok);
    int n = 0;
    try {
        n = tbl::OTWORZZBIOR(tabela, o);
    } catch (const std::exception&) {
        return aPowtorzony;
    }
    if (n <= 0)
        return aPowtorzony;
    struct Zamknij {
        int n;
        ~Zamknij() { tbl::ZAMKNIJZBIOR(n); }
    } zamknij{n};
    tbl::WorkArea& t = *tbl::WorkAreas::instance().find(n);
    for (t.goTop(); !t.eof(); t.skip()) {
        if (t.deleted() || (nRekord > 0 && t.recNo() == static_cast<std::uint32_t>(nRekord)))
            continue;
        if (klucz(t.getC("NUMER_DOK")) != numer)
            continue;
        const bool tenSam = (!kontrahent.empty() && klucz(t.getC("NAZWA_SKR")) == kontrahent) ||
                            (!nip.empty() && t.isFieldDefined("NIP") &&
                             kluczNIP(t.isFieldDefined("NIP_KOD") ? t.getC("NIP_KOD") : std::string(), t.getC("NIP")) == nip);
        if (!tenSam)
            continue;
        const rt::Date data = t.getD("DATA");
        const std::string numerRekordu = t.getC("NUMER_DOK");
        const std::string skrot = t.getC("NAZWA_SKR");
        auto przytnij = [](const std::string& x) { return rt::STRTRIM(rt::Value(x)); };
        aPowtorzony.push_back("Dokument " + przytnij(numerRekordu) + " z dnia " + data.toString('.') +
                              ", kontrahent " + przytnij(skrot) + ", kwota " +
                              t.getN("BRUTTO").toString(2) + " (" + tabela + ", rekord " + std::to_string(t.recNo()) + ")");
    }
    return aPowtorzony;
}

} // namespace basekit
