// The duplicate check of book documents: a read-only pass over the year's table, opened
// under its own alias so that the editor's work area keeps its position.
#include "basekit/SprawdzDuplikat.h"

#include "basekit/Identyfikatory.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <unordered_map>
#include <utility>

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

// One repeating document as the check lists it.
std::string opisDuplikatu(const std::string& numer, const rt::Date& data, const std::string& skrot,
                          const rt::Decimal& brutto, const std::string& tabela, long rekord)
{
    return "Dokument " + rt::przytnij(numer) + " z dnia " + data.toString('.') + ", kontrahent " + rt::przytnij(skrot) +
           ", kwota " + brutto.toString(2) + " (" + tabela + ", rekord " + std::to_string(rekord) + ")";
}

// The folder of another year's tables; empty (the tables' own) for the open accounting year.
std::filesystem::path folderRoku(int rok)
{
    if (rok <= 0 || rok == rt::Zmienne::instance().integer("RokKsiegowy"))
        return {};
    return tbl::Dictionary::instance().dataRoot() / std::to_string(rok);
}

} // namespace

const std::vector<std::string>& SprawdzDuplikat::sprawdz()
{
    aPowtorzony.clear();
    if (pozycjaWIndeksie_ >= 0 || indeks_) {
        sprawdzWIndeksie();
        return aPowtorzony;
    }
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
    o.folder = folderRoku(nRok);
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
        aPowtorzony.push_back(opisDuplikatu(t.getC("NUMER_DOK"), t.getD("DATA"), t.getC("NAZWA_SKR"), t.getN("BRUTTO"),
                                            tabela, static_cast<long>(t.recNo())));
    }
    return aPowtorzony;
}

// ---- the year's search over stored records -----------------------------------------------

// Both tables of one year read once: the documents in journal-then-entries record order,
// grouped by the normal form of their number (the first half of the rule), so that a
// check compares a document only with those of the same number.
struct SprawdzDuplikat::Indeks {
    struct Dokument {
        std::string tabela;
        long rekord = 0;
        std::string uid;
        std::string numer;
        rt::Date data;
        std::string skrot;
        std::string nazwaPelna;
        std::string nip;
        std::string nipKod;
        rt::Decimal brutto;
        std::string kluczNumeru;
        std::string kluczKontrahenta;
        std::string kluczNIPu;
    };
    int rok = 0;
    std::vector<Dokument> dokumenty;
    std::unordered_map<std::string, std::vector<std::size_t>> wgNumeru;
    std::map<std::pair<std::string, long>, std::size_t> wgRekordu;

    explicit Indeks(int r) : rok(r)
    {
        for (const char* tabela : {"DZIENNIK", "WPISY"}) {
            tbl::SelectGuard wybrany;
            tbl::OpenOptions o;
            o.alias = std::string("DUPLIKAT_ROK_") + tabela;
            o.folder = folderRoku(rok);
            int n = 0;
            try {
                n = tbl::OTWORZZBIOR(tabela, o);
            } catch (const std::exception&) {
                continue;
            }
            if (n <= 0)
                continue;
            struct Zamknij {
                int n;
                ~Zamknij() { tbl::ZAMKNIJZBIOR(n); }
            } zamknij{n};
            tbl::WorkArea& t = *tbl::WorkAreas::instance().find(n);
            const bool maNIP = t.isFieldDefined("NIP");
            const bool maKod = t.isFieldDefined("NIP_KOD");
            const bool maPelna = t.isFieldDefined("NAZWA_PEL");
            for (t.goTop(); !t.eof(); t.skip()) {
                if (t.deleted())
                    continue;
                Dokument d;
                d.tabela = tabela;
                d.rekord = static_cast<long>(t.recNo());
                d.uid = t.getC("UID");
                d.numer = t.getC("NUMER_DOK");
                d.data = t.getD("DATA");
                d.skrot = t.getC("NAZWA_SKR");
                d.nazwaPelna = maPelna ? t.getC("NAZWA_PEL") : std::string();
                d.nip = maNIP ? t.getC("NIP") : std::string();
                d.nipKod = maKod ? t.getC("NIP_KOD") : std::string();
                d.brutto = t.getN("BRUTTO");
                d.kluczNumeru = klucz(d.numer);
                d.kluczKontrahenta = klucz(d.skrot);
                d.kluczNIPu = maNIP ? kluczNIP(d.nipKod, d.nip) : std::string();
                const std::size_t i = dokumenty.size();
                wgRekordu[{d.tabela, d.rekord}] = i;
                if (!d.kluczNumeru.empty())
                    wgNumeru[d.kluczNumeru].push_back(i);
                dokumenty.push_back(std::move(d));
            }
        }
    }
};

bool SprawdzDuplikat::uzpelnijZDB(int rok, const std::string& tabela, long rekord)
{
    aDuplikaty.clear();
    aPowtorzony.clear();
    if (!indeks_ || indeks_->rok != rok)
        indeks_ = std::make_shared<Indeks>(rok);
    nRok = rok;
    cTabela = klucz(tabela);
    nRekord = rekord;
    const auto it = indeks_->wgRekordu.find({cTabela, rekord});
    if (it == indeks_->wgRekordu.end()) {
        pozycjaWIndeksie_ = -1;
        cNumerDokumentu.clear();
        return false;
    }
    pozycjaWIndeksie_ = static_cast<long>(it->second);
    const Indeks::Dokument& d = indeks_->dokumenty[it->second];
    cNumerDokumentu = d.numer;
    dDataDokumentu = d.data;
    cKontrahent = d.skrot;
    cKontrahentNazwaPelna = d.nazwaPelna;
    cNIP = d.nip;
    cNIPKod = d.nipKod;
    nRazem = d.brutto;
    return true;
}

void SprawdzDuplikat::sprawdzWIndeksie()
{
    aDuplikaty.clear();
    if (!indeks_ || pozycjaWIndeksie_ < 0)
        return;
    const std::size_t ja = static_cast<std::size_t>(pozycjaWIndeksie_);
    const Indeks::Dokument& d = indeks_->dokumenty[ja];
    if (d.kluczNumeru.empty() || (d.kluczKontrahenta.empty() && d.kluczNIPu.empty()))
        return;
    const auto kubel = indeks_->wgNumeru.find(d.kluczNumeru);
    if (kubel == indeks_->wgNumeru.end())
        return;
    std::vector<std::size_t> grupa;
    for (const std::size_t i : kubel->second) {
        const Indeks::Dokument& e = indeks_->dokumenty[i];
        const bool tenSam = i == ja ||
                            (!d.kluczKontrahenta.empty() && e.kluczKontrahenta == d.kluczKontrahenta) ||
                            (!d.kluczNIPu.empty() && e.kluczNIPu == d.kluczNIPu);
        if (!tenSam)
            continue;
        grupa.push_back(i);
        if (i != ja)
            aPowtorzony.push_back(opisDuplikatu(e.numer, e.data, e.skrot, e.brutto, e.tabela, e.rekord));
    }
    if (grupa.size() < 2)
        return;
    for (const std::size_t i : grupa) {
        const Indeks::Dokument& e = indeks_->dokumenty[i];
        aDuplikaty.push_back({indeks_->rok, e.tabela, e.rekord, e.uid});
    }
}

} // namespace basekit
