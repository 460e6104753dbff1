// The data dictionary: where each declared table lives, creating a missing table with its
// initial rows, widening an existing table's structure to its declaration.
#include "Tables.h"
#include "BajtyPliku.h"
#include "runtime/Zmienne.h"

#include "Dbf.h"
#include "DbfWorkArea.h"
#include "Naprawa.h"
#include "runtime/CodePage.h"

#include <algorithm>
#include <cctype>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <unistd.h>

namespace tbl {

namespace {

// Fills the fixed widths and upper-cases names, so declarations may leave them out.
TableDef normalised(TableDef def)
{
    def.name = rt::upper(def.name);
    if (def.fileName.empty())
        def.fileName = def.name + ".dbf";
    for (FieldDef& f : def.fields) {
        f.name = rt::upper(f.name);
        if (f.type == FieldType::Date)
            f.width = 8;
        else if (f.type == FieldType::Logical)
            f.width = 1;
        else if (f.type == FieldType::Memo)
            f.width = 10;
        if (f.type != FieldType::Numeric)
            f.decimals = 0;
    }
    return def;
}

int currentYear()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm {};
    ::localtime_r(&t, &tm);
    return tm.tm_year + 1900;
}

// The per-process folder of work tables, removed when the process ends normally.
class TemporaryFolder {
public:
    ~TemporaryFolder()
    {
        if (!path_.empty() && ::getpid() == owner_) {
            std::error_code ec;
            std::filesystem::remove_all(path_, ec);
        }
    }
    const std::filesystem::path& path()
    {
        if (path_.empty() || ::getpid() != owner_) {
            std::error_code ec;
            std::filesystem::path base = std::filesystem::temp_directory_path(ec);
            if (ec)
                base = "/tmp";
            std::string templ = (base / "kalvero-tabele-XXXXXX").string();
            if (!::mkdtemp(templ.data()))
                throw TableError("Nie można utworzyć folderu tymczasowego w " + base.string() +
                                 ": " + std::strerror(errno));
            path_ = templ;
            owner_ = ::getpid();
        }
        return path_;
    }
private:
    std::filesystem::path path_;
    pid_t owner_ = 0;
};

std::atomic<unsigned> g_temporaryCounter{0};

bool widens(const FieldDef& declared, const FieldDef& existing)
{
    if (declared.type != existing.type)
        return false;
    if (declared.type == FieldType::Character)
        return declared.width > existing.width;
    if (declared.type == FieldType::Numeric)
        return (declared.width != existing.width || declared.decimals != existing.decimals) &&
               declared.decimals >= existing.decimals &&
               declared.width - declared.decimals >= existing.width - existing.decimals;
    return false;
}

// A field the declaration gives another type (memo fields aside, whose data is elsewhere).
bool retypes(const FieldDef& declared, const FieldDef& existing)
{
    return declared.type != existing.type && declared.type != FieldType::Memo &&
           existing.type != FieldType::Memo;
}

// The layout a file must get to match its declaration, or nothing when it matches. Fields
// only grow: a declared field missing from the file is added, a wider one widened, a
// retyped one takes its declared type (each value converted where it has a meaning in
// the new type, blank otherwise); fields that the declaration narrows or drops are kept as
// they are, so no row is lost.
std::optional<std::vector<FieldDef>> targetLayout(const std::vector<FieldDef>& existing,
                                                  const std::vector<FieldDef>& declared)
{
    bool change = false;
    std::vector<FieldDef> out;
    for (const FieldDef& d : declared) {
        auto it = std::find_if(existing.begin(), existing.end(),
                               [&](const FieldDef& e) { return e.name == d.name; });
        if (it == existing.end()) {
            out.push_back(d);
            change = true;
        } else if (widens(d, *it) || retypes(d, *it)) {
            out.push_back(d);
            change = true;
        } else {
            out.push_back(*it);
        }
    }
    if (!change)
        return std::nullopt;
    for (const FieldDef& e : existing)
        if (std::none_of(out.begin(), out.end(), [&](const FieldDef& o) { return o.name == e.name; }))
            out.push_back(e);
    return out;
}

// A stored value in a field's new type: a number from a text that is one, a text from a
// number, date or logical that fits, a logical from "T"/"Y"/"F"/"N", a date from
// "YYYYMMDD"; NIL (a blank field) for anything that has no meaning in the new type.
rt::Value converted(const rt::Value& v, const FieldDef& to)
{
    if (v.isNil())
        return {};
    std::string text;
    if (v.isText())
        text = v.asText();
    else if (v.isNumber())
        text = v.asNumber().toString();
    else if (v.isDate())
        text = v.asDate().toDbf();
    else if (v.isLogical())
        text = v.asLogical() ? "T" : "F";
    const auto start = text.find_first_not_of(' ');
    text = start == std::string::npos ? std::string() : text.substr(start, text.find_last_not_of(' ') - start + 1);
    switch (to.type) {
    case FieldType::Character:
        if (static_cast<int>(text.size()) <= to.width)
            return text;
        return {};
    case FieldType::Numeric:
        if (v.isText())
            if (auto d = rt::Decimal::parse(text))
                return *d;
        return {};
    case FieldType::Logical:
        if (v.isText() && text.size() == 1) {
            const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
            if (c == 'T' || c == 'Y')
                return true;
            if (c == 'F' || c == 'N')
                return false;
        }
        return {};
    case FieldType::Date:
        if (v.isText())
            if (auto d = rt::Date::fromDbf(text))
                return *d;
        return {};
    case FieldType::Memo:
        return {};
    }
    return {};
}

// Rewrites the table in the new layout beside it and renames it into place. Memo pointers
// keep pointing into the same .dbt, which is not touched.
void restructure(const std::filesystem::path& path, const std::vector<FieldDef>& declared)
{
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    FolderLock folderLock(folder);
    std::unique_ptr<DbfFile> old;
    try {
        old = DbfFile::open(path, true);
    } catch (const TableError& e) {
        throw TableError("Nie można zmienić struktury tabeli " + path.string() +
                         ", bo jest używana: " + e.what());
    }
    auto layout = targetLayout(old->fields(), declared);
    if (!layout)
        return;  // another process did it meanwhile
    dbf::checkFields(*layout, path.string());
    // The copy takes the counted records only: records past a count that fell behind would
    // be lost for good.
    if (const std::uint32_t ukryte = old->rekordyPozaLicznikiem())
        throw TableError("Nie można zmienić struktury tabeli " + path.string() + ": zawiera " +
                         std::to_string(ukryte) + " rekordów poza licznikiem nagłówka (potrzebna konserwacja danych)");
    // Copies left by a widening killed earlier are dropped before a new one is written.
    usunPozostalosci(folder, path.filename().string());

    const bool oldMemo = old->memo() != nullptr;
    const bool newMemo = std::any_of(layout->begin(), layout->end(),
                                     [](const FieldDef& f) { return f.type == FieldType::Memo; });
    const std::filesystem::path tmp = temporarySibling(path, "struct");
    struct Cleanup {
        std::filesystem::path p;
        bool active = true;
        ~Cleanup()
        {
            if (active) {
                std::error_code ec;
                std::filesystem::remove(p, ec);
            }
        }
    } cleanup{tmp};

    const std::uint32_t count = old->count();
    const std::string header = dbf::encodeHeader(*layout, count);
    const std::size_t newLen = dbf::recordLength(*layout);
    int fd = ::open(tmp.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        throw TableError("Nie można utworzyć pliku " + tmp.string() + ": " + std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    const auto failed = [&]() {
        throw TableError("Nie można zapisać pliku " + tmp.string() + ": " + std::strerror(errno));
    };
    if (!bajty::writeAll(fd, header.data(), header.size(), 0))
        failed();

    // Where each new field comes from.
    struct Source {
        int oldIndex;
        std::size_t oldOff;
        std::size_t newOff;
    };
    std::vector<Source> sources;
    std::size_t off = 1;
    for (const FieldDef& f : *layout) {
        int oi = -1;
        for (std::size_t i = 0; i < old->fields().size(); ++i)
            if (old->fields()[i].name == f.name)
                oi = static_cast<int>(i);
        sources.push_back({oi, oi >= 0 ? old->offset(oi) : 0, off});
        off += static_cast<std::size_t>(f.width);
    }

    const std::uint32_t chunk = static_cast<std::uint32_t>(std::max<std::size_t>(1, 512 * 1024 / old->recordLength()));
    std::vector<char> in(static_cast<std::size_t>(chunk) * old->recordLength());
    std::string out;
    off_t at = static_cast<off_t>(header.size());
    for (std::uint32_t first = 1; first <= count; first += chunk) {
        const std::uint32_t n = std::min(chunk, count - first + 1);
        old->read(first, n, in.data());
        out.assign(static_cast<std::size_t>(n) * newLen, ' ');
        for (std::uint32_t r = 0; r < n; ++r) {
            const char* src = in.data() + static_cast<std::size_t>(r) * old->recordLength();
            char* dst = out.data() + static_cast<std::size_t>(r) * newLen;
            dst[0] = src[0];
            for (std::size_t i = 0; i < layout->size(); ++i) {
                const Source& s = sources[i];
                if (s.oldIndex < 0)
                    continue;
                const FieldDef& nf = (*layout)[i];
                const FieldDef& of = old->fields()[static_cast<std::size_t>(s.oldIndex)];
                if (nf.type != of.type) {
                    const dbf::Where w{&path, first + r, &of};
                    const rt::Value v = converted(dbf::decode(of, src + s.oldOff, w), nf);
                    if (v.isNil())
                        continue;  // blank
                    try {
                        dbf::encode(nf, v, dst + s.newOff, w);
                    } catch (const TableError&) {
                        std::memset(dst + s.newOff, ' ', static_cast<std::size_t>(nf.width));  // does not fit
                    }
                } else if (nf.type == FieldType::Numeric && (nf.width != of.width || nf.decimals != of.decimals)) {
                    const dbf::Where w{&path, first + r, &of};
                    std::string_view text(src + s.oldOff, static_cast<std::size_t>(of.width));
                    if (text.find_first_not_of(' ') == std::string_view::npos)
                        continue;  // blank stays blank
                    dbf::encode(nf, rt::Value(dbf::decodeNumber(of, src + s.oldOff, w)), dst + s.newOff, w);
                } else {
                    std::memcpy(dst + s.newOff, src + s.oldOff,
                                static_cast<std::size_t>(std::min(nf.width, of.width)));
                }
            }
        }
        if (!bajty::writeAll(fd, out.data(), out.size(), at))
            failed();
        at += static_cast<off_t>(out.size());
    }
    const char eofMark = dbf::EndOfFile;
    if (!bajty::writeAll(fd, &eofMark, 1, at) || ::fsync(fd) != 0)
        failed();
    punktKontrolny("przebudowa.kopia");

    if (newMemo && !oldMemo) {
        const std::filesystem::path memoPath = MemoFile::pathFor(path);
        const std::filesystem::path memoTmp = temporarySibling(memoPath, "new");
        MemoFile::create(memoTmp);
        std::filesystem::rename(memoTmp, memoPath);
    }
    std::filesystem::rename(tmp, path);
    cleanup.active = false;
}

} // namespace

// ---- Dictionary -----------------------------------------------------------------------

struct Dictionary::Impl {
    mutable std::mutex mutex;
    std::map<std::string, TableDef> defs;
    std::filesystem::path root = ".";
    int year = currentYear();
    std::filesystem::path yearFolder;   // when set, the year's folder as the program chose it
    TemporaryFolder temporary;
};

Dictionary& Dictionary::instance()
{
    static Dictionary d;
    if (!d.impl_) {
        d.impl_ = std::make_shared<Impl>();
        // The tables follow the program's data paths: the root and the year's folder.
        rt::Zmienne::instance().observe([](const std::string& name, const rt::Value& v) {
            if (!v.isText() || v.asText().empty())
                return;
            if (rt::upper(name) == "KATALOGKORZENIA")
                d.setDataRoot(v.asText());
            else if (rt::upper(name) == "KATALOGDANYCH")
                d.setYearFolder(v.asText());
        });
    }
    return d;
}

Dictionary::Impl& Dictionary::impl() const { return *impl_; }

void Dictionary::declare(TableDef def)
{
    def = normalised(std::move(def));
    std::lock_guard lock(impl().mutex);
    impl().defs[def.name] = std::move(def);
}

const TableDef* Dictionary::find(std::string_view name) const
{
    std::lock_guard lock(impl().mutex);
    auto it = impl().defs.find(rt::upper(name));
    return it == impl().defs.end() ? nullptr : &it->second;
}

std::vector<std::string> Dictionary::names() const
{
    std::lock_guard lock(impl().mutex);
    std::vector<std::string> out;
    for (const auto& [n, d] : impl().defs)
        out.push_back(d.name);
    return out;
}

void Dictionary::setDataRoot(std::filesystem::path root) { impl().root = std::move(root); }
void Dictionary::setYear(int year)
{
    impl().year = year;
    impl().yearFolder.clear();
}
void Dictionary::setYearFolder(std::filesystem::path folder) { impl().yearFolder = std::move(folder); }
const std::filesystem::path& Dictionary::dataRoot() const { return impl().root; }
int Dictionary::year() const { return impl().year; }

int rokKsiegowy(int rok)
{
    if (rok > 0)
        return rok;
    const int r = rt::Zmienne::instance().integer("RokKsiegowy");
    return r > 0 ? r : Dictionary::instance().year();
}

std::filesystem::path Dictionary::folderOfYear(int y) const
{
    return y == year() ? folderPath(Folder::Year) : dataRoot() / std::to_string(y);
}

std::filesystem::path Dictionary::folderPath(Folder f) const
{
    switch (f) {
    case Folder::Shared:
        return impl().root / "Tabele";
    case Folder::Year:
        if (!impl().yearFolder.empty())
            return impl().yearFolder;
        return impl().root / std::to_string(impl().year);
    case Folder::Root:
        return impl().root;
    case Folder::Temporary: {
        std::lock_guard lock(impl().mutex);
        return impl().temporary.path();
    }
    }
    return impl().root;
}

namespace {
std::filesystem::path uniqueTemporaryName(const std::filesystem::path& folder, const TableDef& def)
{
    const std::string stem = std::filesystem::path(def.fileName).stem().string();
    return folder / (stem + "-" + std::to_string(::getpid()) + "-" +
                     std::to_string(g_temporaryCounter++) + ".dbf");
}
} // namespace

std::filesystem::path Dictionary::pathOf(const TableDef& def) const
{
    if (def.folder == Folder::Temporary)
        return uniqueTemporaryName(folderPath(Folder::Temporary), def);
    return folderPath(def.folder) / def.fileName;
}

// ---- opening dictionary tables ------------------------------------------------------

std::unique_ptr<WorkArea> openTable(const TableDef& declared, bool exclusive,
                                    const std::filesystem::path& folder)
{
    const TableDef def = normalised(declared);
    std::filesystem::path path;
    if (def.folder == Folder::Temporary)
        path = folder.empty() ? Dictionary::instance().pathOf(def) : uniqueTemporaryName(folder, def);
    else
        path = resolveCase(folder.empty() ? Dictionary::instance().pathOf(def) : folder / def.fileName);

    if (!std::filesystem::exists(path)) {
        DbfFile::create(path, def.fields, def.writeInitialRows ? def.initialRows : std::vector<Row>{});
    } else {
        // Cheap look first; the rewrite takes the folder lock and sole use.
        std::optional<std::vector<FieldDef>> layout;
        {
            auto probe = DbfFile::open(path, false);
            layout = targetLayout(probe->fields(), def.fields);
        }
        if (layout)
            restructure(path, def.fields);
    }
    auto file = DbfFile::open(path, exclusive);
    if (def.folder == Folder::Temporary)
        file->odroczLicznik();
    auto area = std::make_unique<DbfWorkArea>(std::move(file), def.indexes);
    area->goTop();
    return area;
}

// ---- Utilkit dictionary services ----------------------------------------------------

bool XDLISSQLTABLE(std::string_view) { return false; }

int XDLLENGTH(std::string_view table, std::string_view field)
{
    const TableDef* def = Dictionary::instance().find(table);
    if (!def)
        return 0;
    const std::string up = rt::upper(field);
    for (const FieldDef& f : def->fields)
        if (f.name == up)
            return f.width;
    return 0;
}

std::vector<Row> XDLDATA(std::string_view table)
{
    const TableDef* def = Dictionary::instance().find(table);
    return def ? def->initialRows : std::vector<Row>{};
}

} // namespace tbl
