// Work areas of the process, the generic field access of a work area, and the Utilkit
// table functions acting on the selected area.
#include "Tables.h"

#include "DbfWorkArea.h"
#include "runtime/CodePage.h"
#include "runtime/Messages.h"

#include <algorithm>
#include <map>

namespace tbl {

namespace {

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

// Field names are ASCII; their letter case does not count.
std::string wielkieAscii(std::string_view nazwa)
{
    std::string k(nazwa);
    for (char& c : k)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return k;
}

std::string typeError(const WorkArea& a, std::string_view field, const char* expected)
{
    return "Pole " + std::string(field) + " tabeli " + a.describe() + " nie jest typu " + expected;
}

} // namespace

// ---- WorkArea -------------------------------------------------------------------------

int WorkArea::fieldIndex(std::string_view name) const
{
    const auto& fs = fields();
    if (polaIndeksu_ != &fs || ilePolIndeksu_ != fs.size()) {
        indeksPol_.clear();
        for (std::size_t i = 0; i < fs.size(); ++i)
            indeksPol_.emplace(wielkieAscii(fs[i].name), static_cast<int>(i));   // the first of a name wins
        polaIndeksu_ = &fs;
        ilePolIndeksu_ = fs.size();
    }
    const auto it = indeksPol_.find(wielkieAscii(name));
    return it == indeksPol_.end() ? -1 : it->second;
}

int liczbaZPola(const WorkArea& a, std::string_view pole)
{
    const int i = a.fieldIndex(pole);
    if (i < 0)
        return 0;
    const rt::Value v = a.get(i);
    return v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : 0;
}

rt::Decimal kwotaZPola(const WorkArea& a, std::string_view pole)
{
    const int i = a.fieldIndex(pole);
    if (i < 0)
        return rt::Decimal(0);
    const rt::Value v = a.get(i);
    return v.isNumber() ? v.asNumber() : rt::Decimal(0);
}

std::string tekstZPola(const WorkArea& a, std::string_view pole)
{
    const int i = a.fieldIndex(pole);
    if (i < 0)
        return {};
    const rt::Value v = a.get(i);
    return v.isText() ? v.asText() : std::string();
}

rt::Value WorkArea::get(std::string_view field) const
{
    const int i = fieldIndex(field);
    if (i < 0)
        throw TableError("Tabela " + describe() + " nie ma pola " + std::string(field));
    return get(i);
}

rt::Decimal WorkArea::getN(std::string_view field) const
{
    rt::Value v = get(field);
    if (!v.isNumber())
        throw TableError(typeError(*this, field, "N"));
    return v.asNumber();
}

std::string WorkArea::getC(std::string_view field) const
{
    rt::Value v = get(field);
    if (!v.isText())
        throw TableError(typeError(*this, field, "C"));
    return v.asText();
}

rt::Date WorkArea::getD(std::string_view field) const
{
    rt::Value v = get(field);
    if (!v.isDate())
        throw TableError(typeError(*this, field, "D"));
    return v.asDate();
}

bool WorkArea::getL(std::string_view field) const
{
    rt::Value v = get(field);
    if (!v.isLogical())
        throw TableError(typeError(*this, field, "L"));
    return v.asLogical();
}

void WorkArea::put(std::string_view field, const rt::Value& v)
{
    const int i = fieldIndex(field);
    if (i < 0)
        throw TableError("Tabela " + describe() + " nie ma pola " + std::string(field));
    put(i, v);
}

void WorkArea::setOrder(std::string_view tag)
{
    const int n = orderByTag(tag);
    if (n < 0)
        throw TableError("Tabela " + describe() + " nie ma indeksu " + std::string(tag));
    setOrder(n);
}

// ---- WorkAreas ------------------------------------------------------------------------

struct WorkAreas::Impl {
    std::map<int, std::unique_ptr<WorkArea>> areas;
    int selected = 0;
};

WorkAreas& WorkAreas::instance()
{
    static WorkAreas w;
    if (!w.impl_)
        w.impl_ = std::make_shared<Impl>();
    return w;
}

WorkAreas::Impl& WorkAreas::impl() const { return *impl_; }

int WorkAreas::add(std::unique_ptr<WorkArea> area, std::string alias)
{
    int n = 1;
    while (impl().areas.count(n))
        ++n;
    area->number_ = n;
    area->alias_ = std::move(alias);
    impl().areas.emplace(n, std::move(area));
    return n;
}

WorkArea* WorkAreas::find(int number) const
{
    auto it = impl().areas.find(number);
    return it == impl().areas.end() ? nullptr : it->second.get();
}

WorkArea* WorkAreas::findAlias(std::string_view alias) const
{
    for (auto& [n, a] : impl().areas)
        if (sameName(a->alias(), alias))
            return a.get();
    return nullptr;
}

void WorkAreas::close(int number)
{
    auto it = impl().areas.find(number);
    if (it == impl().areas.end())
        return;
    // Take it out first: a closing area must not be found half-destroyed.
    std::unique_ptr<WorkArea> area = std::move(it->second);
    impl().areas.erase(it);
    area.reset();
}

void WorkAreas::closeAll()
{
    auto areas = std::move(impl().areas);
    impl().areas.clear();
    areas.clear();
}

int WorkAreas::selected() const { return impl().selected; }

void WorkAreas::select(int number) { impl().selected = number; }

WorkArea& WorkAreas::current() const
{
    WorkArea* a = find(impl().selected);
    if (!a)
        throw TableError("Nie wybrano otwartego obszaru roboczego (obszar " +
                         std::to_string(impl().selected) + ")");
    return *a;
}

// ---- Utilkit functions --------------------------------------------------------------

int OTWORZZBIOR(std::string_view nameOrPath, const OpenOptions& opts)
{
    try {
        std::unique_ptr<WorkArea> area;
        std::string alias = opts.alias;
        if (const TableDef* def = Dictionary::instance().find(nameOrPath)) {
            area = openTable(*def, opts.exclusive, opts.folder);
            if (alias.empty())
                alias = def->name;
        } else {
            std::filesystem::path p{std::string(nameOrPath)};
            if (!opts.folder.empty() && p.is_relative())
                p = opts.folder / p;
            if (p.extension().empty())
                p += ".dbf";
            p = resolveCase(p);
            const TableDef* byFile = nullptr;
            for (const std::string& n : Dictionary::instance().names()) {
                const TableDef* d = Dictionary::instance().find(n);
                if (d && sameName(d->fileName, p.filename().string()))
                    byFile = d;
            }
            area = openDbf(p, opts.exclusive, byFile);
            if (alias.empty())
                alias = rt::upper(p.stem().string());
        }
        WorkAreas& w = WorkAreas::instance();
        const int n = w.add(std::move(area), alias);
        w.select(n);
        return n;
    } catch (const std::exception& e) {
        rt::NIEPOWODZENIE("Nie można otworzyć zbioru " + std::string(nameOrPath) + ": " + e.what());
        return -1;
    }
}

void ZAMKNIJZBIOR(int area)
{
    WorkAreas& w = WorkAreas::instance();
    w.close(area == 0 ? w.selected() : area);
}

bool RECLOCK() { return WorkAreas::instance().current().recLock(); }

bool FORCERECLOCK()
{
    WorkArea& a = WorkAreas::instance().current();
    if (a.forceRecLock())
        return true;
    rt::NIEPOWODZENIE("Rekord " + std::to_string(a.recNo()) + " tabeli " + a.describe() +
                      " jest zablokowany przez innego użytkownika.");
    return false;
}

void RECUNLOCK() { WorkAreas::instance().current().recUnlock(); }

bool FORCEFILELOCK()
{
    WorkArea& a = WorkAreas::instance().current();
    if (a.forceFileLock())
        return true;
    rt::NIEPOWODZENIE("Tabela " + a.describe() + " jest zablokowana przez innego użytkownika.");
    return false;
}

void FILEUNLOCK() { WorkAreas::instance().current().fileUnlock(); }

bool RECAPPEND(bool locked)
{
    WorkArea& a = WorkAreas::instance().current();
    if (!a.append()) {
        rt::NIEPOWODZENIE("Nie można dopisać rekordu do tabeli " + a.describe() +
                          ": tabela jest zablokowana przez innego użytkownika.");
        return false;
    }
    if (!locked)
        a.recUnlock();
    return true;
}

void USUNREKORD()
{
    WorkArea& a = WorkAreas::instance().current();
    if (a.eof())
        return;
    if (a.isLocked()) {
        a.deleteRecord();
        return;
    }
    if (!a.recLock()) {
        rt::NIEPOWODZENIE("Nie można usunąć rekordu " + std::to_string(a.recNo()) + " tabeli " +
                          a.describe() + ": rekord jest zablokowany przez innego użytkownika.");
        return;
    }
    a.deleteRecord();
    a.recUnlock();
}

rt::Block BLOKPOLA(std::string_view field, std::string_view typeLetter)
{
    const int area = WorkAreas::instance().selected();
    return [area, f = std::string(field), t = rt::upper(typeLetter)](std::span<const rt::Value>) -> rt::Value {
        WorkArea* a = WorkAreas::instance().find(area);
        if (!a)
            throw TableError("Obszar roboczy " + std::to_string(area) + " pola " + f + " jest zamknięty");
        rt::Value v = a->get(f);
        if (t == "C" && !v.isText())
            return rt::Value(rt::STRTRIM(v));
        return v;
    };
}

bool COPYRECORDFAST(int sourceArea, const std::vector<std::string>& fields, const Row& extra)
{
    WorkAreas& w = WorkAreas::instance();
    WorkArea& target = w.current();
    WorkArea* source = w.find(sourceArea);
    if (!source)
        throw TableError("Obszar roboczy " + std::to_string(sourceArea) + " nie jest otwarty");
    std::vector<std::pair<int, rt::Value>> values;
    if (fields.empty()) {
        for (std::size_t i = 0; i < source->fields().size(); ++i) {
            const FieldDef& sf = source->fields()[i];
            const int ti = target.fieldIndex(sf.name);
            if (ti >= 0 && target.fields()[static_cast<std::size_t>(ti)].type == sf.type)
                values.emplace_back(ti, source->get(static_cast<int>(i)));
        }
    } else {
        for (const std::string& name : fields) {
            const int ti = target.fieldIndex(name);
            if (ti < 0)
                throw TableError("Tabela " + target.describe() + " nie ma pola " + name);
            values.emplace_back(ti, source->get(name));
        }
    }
    if (!target.append())
        return false;
    for (const auto& [ti, v] : values)
        target.put(ti, v);
    for (const auto& [name, v] : extra)
        target.put(name, v);
    return true;
}

void PulaZbiorow::zamknijWszystkie() { WorkAreas::instance().closeAll(); }

PulaZbiorow& PULAZBIOROW()
{
    static PulaZbiorow pool;
    return pool;
}

std::unique_ptr<WorkArea> openDbf(const std::filesystem::path& path, bool exclusive, const TableDef* def)
{
    auto file = DbfFile::open(resolveCase(path), exclusive);
    auto area = std::make_unique<DbfWorkArea>(std::move(file),
                                              def ? def->indexes : std::vector<IndexDef>{});
    area->goTop();
    return area;
}

} // namespace tbl
