// Ground of the reversal, bad-debt and un-posting tests: the register tests' data root
// (year 2025 open, company objects, scripted messages) with the data-root variable set,
// journal rows written field by field, whole rows read back as field maps, and another
// workstation holding the section "Księgowanie dokumentów".
#pragma once

#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/registers/tests/support/DaneKsiegiTest.h"

#include "corekit/SekcjaSieciowa.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace testy {

using PolaWiersza = std::map<std::string, rt::Value>;

// Every field of the current record by name.
inline PolaWiersza wiersz(const tbl::WorkArea& a)
{
    PolaWiersza w;
    for (std::size_t i = 0; i < a.fields().size(); ++i)
        w[a.fields()[i].name] = a.get(static_cast<int>(i));
    return w;
}

// The names of the fields whose values differ between two rows.
inline std::vector<std::string> rozne(const PolaWiersza& a, const PolaWiersza& b)
{
    std::vector<std::string> r;
    for (const auto& [pole, v] : a) {
        auto it = b.find(pole);
        if (it == b.end() || !(it->second == v))
            r.push_back(pole);
    }
    return r;
}

// Another process's hold on a section: an OFD lock of its own on the section's file.
class ObcaSekcja {
public:
    explicit ObcaSekcja(const std::string& nazwa)
    {
        fd_ = ::open(corekit::SekcjaSieciowa::plikBlokady(nazwa).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        struct flock f {};
        f.l_type = F_WRLCK;
        f.l_whence = SEEK_SET;
        f.l_start = 0;
        f.l_len = 1;
        zablokowana_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &f) == 0;
    }
    ~ObcaSekcja()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    ObcaSekcja(const ObcaSekcja&) = delete;
    ObcaSekcja& operator=(const ObcaSekcja&) = delete;
    bool zablokowana() const { return zablokowana_; }

private:
    int fd_ = -1;
    bool zablokowana_ = false;
};

class DaneDziennikaStorna : public DaneKsiegiTest {
protected:
    void SetUp() override
    {
        DaneKsiegiTest::SetUp();
        auto& z = rt::Zmienne::instance();
        z.set("KatalogKorzenia", rt::tekstKatalogu(katalog));
        tbl::Dictionary::instance().setDataRoot(katalog);
        tbl::Dictionary::instance().setYear(2025);
        z.set("MiesiacKsiegowy", 3);
        z.set("Ryczalt", false);
        z.set("WVat", true);
        firma->set("CzyWVAT", true);
        tbl::setLockWait(std::chrono::milliseconds(100));
    }
    void TearDown() override
    {
        tbl::setLockWait(std::chrono::milliseconds(3000));
        DaneKsiegiTest::TearDown();
    }

    // Appends a journal row of `rok`'s folder; answers its record number.
    std::uint32_t dokument(const PolaWiersza& pola, int rok = 2025)
    {
        auto t = tbl::openTable(*tbl::Dictionary::instance().find("DZIENNIK"), false, katalog / std::to_string(rok));
        EXPECT_TRUE(t->append());
        for (const auto& [pole, wartosc] : pola)
            t->put(pole, wartosc);
        const std::uint32_t r = t->recNo();
        t->recUnlock();
        t->flush();
        return r;
    }

    // The live rows of a table of a year, in record order.
    std::vector<PolaWiersza> wiersze(std::string_view tabela, int rok = 2025)
    {
        std::vector<PolaWiersza> w;
        const auto folder = katalog / std::to_string(rok);
        if (!std::filesystem::exists(folder))
            return w;
        auto t = tbl::openTable(*tbl::Dictionary::instance().find(tabela), false, folder);
        for (t->goTop(); !t->eof(); t->skip())
            w.push_back(wiersz(*t));
        return w;
    }

    // The journal of the open year as the journal window holds it: a work area standing
    // on record `rekord`.
    int otworzDziennik(std::uint32_t rekord)
    {
        const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::DZIENNIK);
        EXPECT_GT(n, 0);
        tbl::WorkAreas::instance().find(n)->goTo(rekord);
        return n;
    }
};

} // namespace testy
