// Posting test fixtures: data root, the program's company objects, entered documents.
#include "ksiegujDane.h"

#include "runtime/CodePage.h"
#include "runtime/Zmienne.h"

#include <atomic>
#include <unistd.h>

namespace ksieguj_testy {

KatalogRoku::KatalogRoku(int rok, int miesiac)
{
    static std::atomic<int> licznik{0};
    korzen_ = std::filesystem::temp_directory_path() /
              ("ksieguj-" + std::to_string(::getpid()) + "-" + std::to_string(licznik++));
    std::filesystem::remove_all(korzen_);
    std::filesystem::create_directories(korzen_ / std::to_string(rok));
    tbl::Dictionary::instance().setDataRoot(korzen_);
    tbl::Dictionary::instance().setYear(rok);
    auto& z = rt::Zmienne::instance();
    z.set("RokKsiegowy", rok);
    z.set("MiesiacKsiegowy", miesiac);
    z.set("Ryczalt", false);
    z.set("WVat", true);
    // A VAT payer keeping the tax book, selected as the program selects it.
    firma = firmaprogramu::wybierz();
    ustawienia = firmaprogramu::ustawienia();
}

KatalogRoku::~KatalogRoku()
{
    tbl::WorkAreas::instance().closeAll();
    tbl::Dictionary::instance().setDataRoot(".");
    rt::Zmienne::instance().clear();
    std::error_code ec;
    std::filesystem::remove_all(korzen_, ec);
}

std::filesystem::path KatalogRoku::folderRoku() const
{
    return tbl::Dictionary::instance().folderPath(tbl::Folder::Year);
}

std::uint32_t dopisz(const Dokument& d, long long id)
{
    const tbl::TableDef* def = tbl::Dictionary::instance().find("WPISY");
    std::unique_ptr<tbl::WorkArea> w = tbl::openTable(*def);
    for (int proba = 0; !w->append(); ++proba)
        if (proba > 1000)
            throw std::runtime_error("WPISY nie przyjmuje rekordu");
    w->put("ID", id);
    w->put("UID", d.uid);
    w->put("NUMER_DOK", d.numer);
    w->put("NAZWA_SKR", std::string("HURTPOL"));
    w->put("NIP", std::string("5260250274"));
    w->put("DATA", d.data.empty() ? rt::Date(2025, d.miesiac, d.dzien) : d.data);
    w->put("ROK", 2025);
    w->put("MIES_KS", d.miesiac);
    w->put("DZIEN", d.dzien);
    w->put("REJESTR", d.rejestr);
    w->put("OPIS", std::string("Zakup towarów handlowych"));
    w->put("NETTO22", *rt::Decimal::parse("1000.00"));
    w->put("VAT22", *rt::Decimal::parse("230.00"));
    w->put("BRUTTO", *rt::Decimal::parse("1230.00"));
    w->put("K_10", *rt::Decimal::parse("1000.00"));
    w->put("KONTO", 401);
    w->put("NOTATKI", "Notatka do " + d.numer + ": zażółć gęślą jaźń");
    w->flush();
    const std::uint32_t r = w->recNo();
    w->recUnlock();
    return r;
}

std::vector<rt::Value> pola(const tbl::WorkArea& a)
{
    std::vector<rt::Value> w;
    for (std::size_t i = 0; i < a.fields().size(); ++i)
        w.push_back(a.get(static_cast<int>(i)));
    return w;
}

std::map<std::string, std::vector<rt::Value>> zawartosc(std::string_view tabela)
{
    std::unique_ptr<tbl::WorkArea> t = tbl::openTable(*tbl::Dictionary::instance().find(tabela));
    std::map<std::string, std::vector<rt::Value>> w;
    for (t->goTop(); !t->eof(); t->skip())
        w[rt::przytnij(t->getC("UID"))] = pola(*t);
    return w;
}

std::vector<std::string> uidy(std::string_view tabela)
{
    std::unique_ptr<tbl::WorkArea> t = tbl::openTable(*tbl::Dictionary::instance().find(tabela));
    std::vector<std::string> w;
    for (t->goTop(); !t->eof(); t->skip())
        w.push_back(rt::przytnij(t->getC("UID")));
    return w;
}

} // namespace ksieguj_testy
