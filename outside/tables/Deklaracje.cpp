// Load-time declarations of tables: one per table name across the libraries of a process.
#include "Tables.h"

#include "runtime/CodePage.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace tbl {

namespace {

struct Rejestr {
    std::mutex mutex;
    std::set<std::string> nazwy;
    std::vector<std::string> zdublowane;
};

Rejestr& rejestr()
{
    static Rejestr r;
    return r;
}

} // namespace

Declare::Declare(TableDef def)
{
    Rejestr& r = rejestr();
    const std::string nazwa = rt::upper(def.name);
    {
        std::lock_guard lock(r.mutex);
        if (!r.nazwy.insert(nazwa).second) {
            // Which of two declarations wins would depend on the load order of the libraries.
            r.zdublowane.push_back(nazwa);
            std::fprintf(stderr, "Tabela %s zadeklarowana ponownie: obowiązuje pierwsza deklaracja\n", nazwa.c_str());
            return;
        }
    }
    Dictionary::instance().declare(std::move(def));
}

std::vector<std::string> zdublowaneDeklaracje()
{
    Rejestr& r = rejestr();
    std::lock_guard lock(r.mutex);
    return r.zdublowane;
}

} // namespace tbl
