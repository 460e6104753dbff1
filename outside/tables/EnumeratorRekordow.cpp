// The record enumerator: one table walked across the year folders of a data root.
#include "EnumeratorRekordow.h"

#include "Dbf.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <system_error>

namespace tbl {

namespace {

// The table's file in the folder, its name matched without regard to case; empty when none.
std::filesystem::path plikWKatalogu(const std::filesystem::path& folder, const std::string& nazwa)
{
    std::error_code ec;
    const std::filesystem::path plik = resolveCase(folder / nazwa);
    return std::filesystem::is_regular_file(plik, ec) ? plik : std::filesystem::path();
}

} // namespace

std::vector<std::uint32_t> kolejnoscIndeksu(WorkArea& obszar, const IndexDef& indeks)
{
    std::vector<std::pair<int, const FieldDef*>> pola;
    for (const std::string& n : indeks.keyFields) {
        const int i = obszar.fieldIndex(n);
        if (i >= 0)
            pola.emplace_back(i, &obszar.fields()[static_cast<std::size_t>(i)]);
    }
    const int porzadek = obszar.order();
    obszar.setOrder(0);
    std::vector<std::pair<std::string, std::uint32_t>> klucze;
    for (obszar.goTop(); !obszar.eof(); obszar.skip(1)) {
        std::string k;
        for (const auto& [i, f] : pola)
            k += indexKey(*f, obszar.get(i), indeks.caseInsensitive);
        klucze.emplace_back(std::move(k), obszar.recNo());
    }
    obszar.setOrder(porzadek);
    std::stable_sort(klucze.begin(), klucze.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::uint32_t> wynik;
    wynik.reserve(klucze.size());
    for (const auto& kr : klucze)
        wynik.push_back(kr.second);
    return wynik;
}

EnumeratorRekordow::EnumeratorRekordow(std::string tabela, int porzadek, std::filesystem::path katalogDanych)
    : tabela_(std::move(tabela)), porzadek_(porzadek), korzen_(std::move(katalogDanych))
{
}

EnumeratorRekordow::~EnumeratorRekordow() { Zamknij(); }

std::filesystem::path EnumeratorRekordow::folderRoku(int rok) const
{
    const Dictionary& d = Dictionary::instance();
    // The open year of the current company may live in a folder of its own (KatalogDanych).
    if (korzen_.empty())
        return d.folderOfYear(rok);
    return korzen_ / std::to_string(rok);
}

bool EnumeratorRekordow::Otworz()
{
    Zamknij();
    def_ = Dictionary::instance().find(tabela_);
    if (!def_)
        return false;
    lata_.clear();
    if (OdRoku == 0 && DoRoku == 0) {
        // No year limits: every year folder of the root, ascending.
        const std::filesystem::path korzen = korzen_.empty() ? Dictionary::instance().dataRoot() : korzen_;
        std::error_code ec;
        if (std::filesystem::is_directory(korzen, ec))
            for (const auto& e : std::filesystem::directory_iterator(korzen, ec)) {
                const std::string n = e.path().filename().string();
                if (e.is_directory(ec) && n.size() == 4 && std::all_of(n.begin(), n.end(), ::isdigit))
                    lata_.push_back(std::stoi(n));
            }
        const int otwarty = Dictionary::instance().year();
        if (korzen_.empty() && otwarty > 0 && std::find(lata_.begin(), lata_.end(), otwarty) == lata_.end())
            lata_.push_back(otwarty);
        std::sort(lata_.begin(), lata_.end());
    } else {
        for (int r = OdRoku; r <= DoRoku; ++r)
            lata_.push_back(r);
    }
    poprzedni_ = WorkAreas::instance().selected();
    indeksRoku_ = 0;
    otwarty_ = true;
    pierwszy_ = true;
    Rok = 0;
    return true;
}

bool EnumeratorRekordow::otworzRok(int rok)
{
    const std::filesystem::path plik = plikWKatalogu(folderRoku(rok), def_->fileName);
    if (plik.empty())
        return false;
    auto obszar = openDbf(plik, false, def_);
    kolejnosc_.clear();
    pozycja_ = 0;
    if (porzadek_ > 0 && static_cast<std::size_t>(porzadek_) <= def_->indexes.size()) {
        // The index order worked out once from a read-ahead walk in file order: each
        // record is then reached with one read, and writes to the current record (key
        // fields included) cannot move the walk.
        kolejnosc_ = kolejnoscIndeksu(*obszar, def_->indexes[static_cast<std::size_t>(porzadek_ - 1)]);
        posortowany_ = true;
    } else {
        posortowany_ = false;
        obszar->goTop();
    }
    obszar_ = WorkAreas::instance().add(std::move(obszar), def_->name);
    WorkAreas::instance().select(obszar_);
    Rok = rok;
    return true;
}

void EnumeratorRekordow::zamknijRok()
{
    if (obszar_ != 0) {
        WorkAreas::instance().close(obszar_);
        obszar_ = 0;
    }
}

bool EnumeratorRekordow::Nastepny()
{
    if (!otwarty_)
        return false;
    WorkAreas& w = WorkAreas::instance();
    bool przesun = !pierwszy_;
    pierwszy_ = false;
    while (true) {
        if (obszar_ != 0) {
            WorkArea* a = w.find(obszar_);
            if (posortowany_) {
                if (przesun)
                    ++pozycja_;
                // Records deleted since the order was worked out are passed over.
                while (pozycja_ < kolejnosc_.size()) {
                    a->goTo(kolejnosc_[pozycja_]);
                    if (!a->eof() && !a->deleted())
                        break;
                    ++pozycja_;
                }
                if (pozycja_ < kolejnosc_.size()) {
                    w.select(obszar_);
                    return true;
                }
            } else {
                if (przesun)
                    a->skip(1);
                if (!a->eof()) {
                    w.select(obszar_);
                    return true;
                }
            }
            zamknijRok();
        }
        przesun = false;
        if (indeksRoku_ >= lata_.size())
            return false;
        otworzRok(lata_[indeksRoku_++]);
    }
}

void EnumeratorRekordow::Zamknij()
{
    if (!otwarty_)
        return;
    zamknijRok();
    otwarty_ = false;
    WorkAreas::instance().select(poprzedni_);
}

} // namespace tbl
