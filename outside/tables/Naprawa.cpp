// Data maintenance: counts that fell behind, damaged memo counters, blank rows and files
// left by killed writers.
#include "Naprawa.h"

#include "Dbf.h"
#include "DbfWorkArea.h"
#include "runtime/CodePage.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace tbl {

namespace fs = std::filesystem;

bool RaportNaprawy::naprawione() const
{
    for (const auto& u : usterki)
        if (!u.naprawiona)
            return false;
    return true;
}

std::vector<std::string> RaportNaprawy::wiersze() const
{
    std::vector<std::string> out;
    for (const auto& u : usterki)
        out.push_back(u.opis + (u.naprawiona ? " - naprawiono" : " - nie naprawiono"));
    return out;
}

void RaportNaprawy::dolacz(const RaportNaprawy& inny)
{
    usterki.insert(usterki.end(), inny.usterki.begin(), inny.usterki.end());
}

namespace {

bool procesZyje(long pid)
{
    if (pid <= 0)
        return false;
    if (pid == ::getpid())
        return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// ".<base>.<tag><pid>-<n>": the base and the pid; pid -1 for the pid-less memo of a new
// table (".<base>.dbt" where base ends in ".dbf"); false for any other name.
bool pozostalosc(const std::string& nazwa, std::string& baza, long& pid)
{
    if (nazwa.size() < 3 || nazwa[0] != '.')
        return false;
    const std::size_t kropka = nazwa.rfind('.');
    if (kropka == 0 || kropka + 1 >= nazwa.size())
        return false;
    baza = nazwa.substr(1, kropka - 1);
    const std::string koncowka = nazwa.substr(kropka + 1);
    if (rt::lower(koncowka) == "dbt" && rt::lower(fs::path(baza).extension().string()) == ".dbf") {
        pid = -1;
        return true;
    }
    for (const std::string tag : {"new", "struct"}) {
        if (koncowka.compare(0, tag.size(), tag) != 0)
            continue;
        const std::string reszta = koncowka.substr(tag.size());
        const std::size_t minus = reszta.find('-');
        if (minus == 0 || minus == std::string::npos || minus + 1 >= reszta.size())
            return false;
        const std::string p = reszta.substr(0, minus), n = reszta.substr(minus + 1);
        if (p.find_first_not_of("0123456789") != std::string::npos ||
            n.find_first_not_of("0123456789") != std::string::npos || p.size() > 9)
            return false;
        pid = std::stol(p);
        return true;
    }
    return false;
}

// The leftovers in a folder (of one table when `plikTabeli` is given) whose writer is gone;
// the caller holds the folder lock.
std::vector<fs::path> znajdzPozostalosci(const fs::path& folder, const std::string& plikTabeli)
{
    std::vector<fs::path> out;
    const std::string tabela = rt::lower(plikTabeli);
    const std::string memo = plikTabeli.empty() ? std::string() : rt::lower(MemoFile::pathFor(plikTabeli).string());
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        std::string baza;
        long pid = 0;
        if (!e.is_regular_file(ec) || !pozostalosc(e.path().filename().string(), baza, pid))
            continue;
        if (!tabela.empty() && rt::lower(baza) != tabela && rt::lower(baza) != memo)
            continue;
        if (pid >= 0 && procesZyje(pid))
            continue;
        out.push_back(e.path());
    }
    return out;
}

void dodaj(RaportNaprawy& r, const fs::path& plik, std::string opis, bool naprawiona)
{
    r.usterki.push_back(UsterkaDanych{plik, std::move(opis), naprawiona});
}

} // namespace

int usunPozostalosci(const fs::path& folder, const std::string& plikTabeli)
{
    int ile = 0;
    for (const fs::path& p : znajdzPozostalosci(folder, plikTabeli)) {
        std::error_code ec;
        if (fs::remove(p, ec))
            ++ile;
    }
    return ile;
}

RaportNaprawy sprawdzPozostalosci(const fs::path& folder, bool napraw)
{
    RaportNaprawy r;
    FolderLock blokada(folder);
    for (const fs::path& p : znajdzPozostalosci(folder, {})) {
        std::error_code ec;
        const auto rozmiar = fs::file_size(p, ec);
        std::string opis = "Plik " + p.string() + " (" + std::to_string(ec ? 0 : rozmiar) +
                           " B) pozostał po przerwanym zapisie tabeli";
        bool usuniety = false;
        if (napraw) {
            usuniety = fs::remove(p, ec);
            if (!usuniety)
                opis += ": " + ec.message();
        }
        dodaj(r, p, std::move(opis), usuniety);
    }
    return r;
}

RaportNaprawy sprawdzTabele(const fs::path& dbf, bool napraw, bool usunPuste)
{
    RaportNaprawy r;
    const std::string nazwa = dbf.string();
    std::unique_ptr<DbfFile> plik;
    try {
        plik = DbfFile::open(dbf, false);
    } catch (const TableError& e) {
        dodaj(r, dbf, e.what(), false);
        return r;
    }

    // A count behind the records: repaired under sole use, from the file's size.
    if (const std::uint32_t ukryte = plik->rekordyPozaLicznikiem()) {
        std::string opis = "Tabela " + nazwa + ": nagłówek podaje " + std::to_string(plik->count()) +
                           " rekordów, plik zawiera jeszcze " + std::to_string(ukryte) + " rekordów z danymi";
        bool ok = false;
        if (napraw) {
            plik.reset();
            try {
                auto wylacznie = DbfFile::open(dbf, true);
                const std::uint32_t dalsze = wylacznie->rekordyPozaLicznikiem();
                wylacznie->ustawLicznik(wylacznie->count() + dalsze);
                ok = true;
                opis += "; licznik ustawiony na " + std::to_string(wylacznie->count());
            } catch (const TableError& e) {
                opis += "; " + std::string(e.what());
            }
            plik = DbfFile::open(dbf, false);
        }
        dodaj(r, dbf, std::move(opis), ok);
    }

    // Past the counted records: the blank or part record of an append killed before its
    // count. The table layer reads past it; other readers take it for a row, so it goes.
    // (Only once no record with data lies there: those are counted in first.)
    if (const std::uint64_t reszta = plik->rekordyPozaLicznikiem() ? 0 : plik->bajtyZaLicznikiem()) {
        std::string opis = "Tabela " + nazwa + ": za " + std::to_string(plik->count()) + " rekordami pozostało " +
                           std::to_string(reszta) + " B przerwanego dopisywania";
        bool ok = false;
        if (napraw) {
            plik.reset();
            try {
                auto wylacznie = DbfFile::open(dbf, true);
                if (wylacznie->bajtyZaLicznikiem())
                    wylacznie->obetnijZaLicznikiem();
                ok = true;
                opis += "; usunięto";
            } catch (const TableError& e) {
                opis += "; " + std::string(e.what());
            }
            plik = DbfFile::open(dbf, false);
        }
        dodaj(r, dbf, std::move(opis), ok);
    }

    if (MemoFile* memo = plik->memo()) {
        std::string uszkodzenie;
        try {
            uszkodzenie = memo->licznikUszkodzony();
        } catch (const TableError& e) {
            uszkodzenie = e.what();
        }
        if (!uszkodzenie.empty()) {
            std::string opis = "Plik notatek " + memo->path().string() + ": " + uszkodzenie;
            bool ok = false;
            if (napraw) {
                // The counter is written under the header lock, as every note is.
                try {
                    if (!plik->lockHeader())
                        throw TableError("tabela " + nazwa + " jest zajęta");
                    try {
                        const std::uint32_t nowy = memo->naprawLicznik();
                        opis += "; licznik ustawiony na " + std::to_string(nowy);
                        ok = true;
                    } catch (...) {
                        plik->unlockHeader();
                        throw;
                    }
                    plik->unlockHeader();
                } catch (const TableError& e) {
                    opis += "; " + std::string(e.what());
                }
            }
            dodaj(r, memo->path(), std::move(opis), ok);
        }
    }

    if (usunPuste) {
        std::vector<std::uint32_t> puste;
        const std::uint32_t ile = plik->count();
        const std::size_t dlugosc = plik->recordLength();
        std::string bufor(dlugosc * 1024, ' ');
        for (std::uint32_t od = 1; od <= ile; od += 1024) {
            const std::uint32_t n = std::min<std::uint32_t>(1024, ile - od + 1);
            plik->read(od, n, bufor.data());
            for (std::uint32_t i = 0; i < n; ++i) {
                const std::string_view rekord(bufor.data() + i * dlugosc, dlugosc);
                if (rekord.find_first_not_of(' ') == std::string_view::npos)
                    puste.push_back(od + i);
            }
        }
        if (!puste.empty()) {
            int usuniete = 0, zajete = 0;
            if (napraw && !plik->tylkoDoOdczytu()) {
                DbfWorkArea obszar(std::move(plik), {});
                for (std::uint32_t rec : puste) {
                    obszar.goTo(rec);
                    // A row its writer still holds is being filled in, not left over.
                    if (!obszar.recLock()) {
                        ++zajete;
                        continue;
                    }
                    if (obszar.pustyRekord()) {
                        obszar.deleteRecord();
                        ++usuniete;
                    }
                    obszar.recUnlock();
                }
            }
            std::string opis = "Tabela " + nazwa + ": " + std::to_string(puste.size()) +
                               " pustych wierszy (pozostałość przerwanego dopisywania)";
            if (napraw)
                opis += "; usunięto " + std::to_string(usuniete) +
                        (zajete ? ", w użyciu " + std::to_string(zajete) : std::string());
            dodaj(r, dbf, std::move(opis), napraw && zajete == 0);
        }
    }
    return r;
}

RaportNaprawy sprawdzFolder(const fs::path& folder, bool napraw, const std::set<std::string>& pusteWierszeW)
{
    RaportNaprawy r = sprawdzPozostalosci(folder, napraw);
    std::set<std::string> puste;
    for (const std::string& n : pusteWierszeW)
        puste.insert(rt::upper(n));
    std::vector<fs::path> tabele;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string n = e.path().filename().string();
        if (!n.empty() && n[0] != '.' && e.is_regular_file(ec) && rt::lower(e.path().extension().string()) == ".dbf")
            tabele.push_back(e.path());
    }
    std::sort(tabele.begin(), tabele.end());
    for (const fs::path& t : tabele)
        r.dolacz(sprawdzTabele(t, napraw, puste.count(rt::upper(t.stem().string())) > 0));
    return r;
}

} // namespace tbl
