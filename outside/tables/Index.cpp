// Key texts and the sorted in-memory orders.
#include "Index.h"

#include "runtime/CodePage.h"

#include <algorithm>
#include <cstring>

namespace tbl {

namespace {

bool entryLess(const MemIndex::Entry& a, const MemIndex::Entry& b)
{
    int c = a.key.compare(b.key);
    return c < 0 || (c == 0 && a.rec < b.rec);
}

} // namespace

std::string keyFromRecord(const FieldDef& f, const char* raw, bool upperCase)
{
    const std::size_t w = static_cast<std::size_t>(f.width);
    switch (f.type) {
    case FieldType::Character: {
        std::string k = rt::toUtf8(std::string_view(raw, w), rt::CodePage::Cp852);
        return upperCase ? rt::upper(k) : k;
    }
    case FieldType::Numeric: {
        if (!std::memchr(raw, '-', w))
            return std::string(raw, w);
        rt::Decimal d = dbf::decodeNumber(f, raw, dbf::Where{nullptr, 0, &f});
        std::string mag = d.abs().toString(f.decimals);
        std::string k(1, '\x01');
        if (mag.size() + 1 < w)
            k.append(w - 1 - mag.size(), '9');  // complemented leading zeros
        for (char c : mag)
            k.push_back(c >= '0' && c <= '9' ? static_cast<char>('9' - (c - '0')) : c);
        return k;
    }
    case FieldType::Date:
        return std::string(raw, w);
    case FieldType::Logical:
        return (raw[0] == 'T' || raw[0] == 't' || raw[0] == 'Y' || raw[0] == 'y') ? "T" : "F";
    case FieldType::Memo:
        break;
    }
    return {};
}

std::string indexKey(const FieldDef& f, const rt::Value& v, bool caseInsensitive)
{
    if (f.type == FieldType::Memo)
        throw TableError("Pole notatki " + f.name + " nie może być kluczem indeksu");
    std::string raw(static_cast<std::size_t>(f.width), ' ');
    dbf::encode(f, v, raw.data(), dbf::Where{nullptr, 0, &f});
    return keyFromRecord(f, raw.data(), caseInsensitive);
}

MemIndex::MemIndex(IndexDef def, const DbfFile& file) : def_(std::move(def))
{
    for (const std::string& name : def_.keyFields) {
        const std::string up = rt::upper(name);
        int found = -1;
        for (std::size_t i = 0; i < file.fields().size(); ++i)
            if (file.fields()[i].name == up)
                found = static_cast<int>(i);
        if (found < 0)
            throw TableError("Indeks " + def_.tag + " tabeli " + file.path().string() +
                             " używa nieznanego pola " + name);
        const FieldDef& f = file.fields()[static_cast<std::size_t>(found)];
        if (f.type == FieldType::Memo)
            throw TableError("Indeks " + def_.tag + " tabeli " + file.path().string() +
                             " nie może używać pola notatki " + f.name);
        fieldIdx_.push_back(found);
        fieldOff_.push_back(file.offset(found));
        fieldDefs_.push_back(f);
    }
    if (fieldIdx_.empty())
        throw TableError("Indeks " + def_.tag + " tabeli " + file.path().string() + " nie ma pól");
}

std::string MemIndex::keyOf(const char* record) const
{
    std::string k;
    for (std::size_t i = 0; i < fieldDefs_.size(); ++i)
        k += keyFromRecord(fieldDefs_[i], record + fieldOff_[i], def_.caseInsensitive);
    return k;
}

bool MemIndex::fresh(DbfFile& file) const
{
    return built_ && count_ == file.refreshCount() && stamp_ == file.stamp();
}

void MemIndex::build(DbfFile& file)
{
    entries_.clear();
    stamp_ = file.stamp();
    count_ = file.refreshCount();
    entries_.reserve(count_);
    const std::size_t len = file.recordLength();
    const std::uint32_t chunk = static_cast<std::uint32_t>(std::max<std::size_t>(1, (512 * 1024) / len));
    std::vector<char> buf(static_cast<std::size_t>(chunk) * len);
    for (std::uint32_t first = 1; first <= count_; first += chunk) {
        const std::uint32_t n = std::min(chunk, count_ - first + 1);
        file.read(first, n, buf.data());
        for (std::uint32_t i = 0; i < n; ++i)
            entries_.push_back(Entry{keyOf(buf.data() + static_cast<std::size_t>(i) * len), first + i});
    }
    std::sort(entries_.begin(), entries_.end(), entryLess);
    built_ = true;
}

void MemIndex::restamp(DbfFile& file)
{
    stamp_ = file.stamp();
    count_ = file.count();
}

std::size_t MemIndex::position(const std::string& key, std::uint32_t rec) const
{
    Entry probe{key, rec};
    auto it = std::lower_bound(entries_.begin(), entries_.end(), probe, entryLess);
    if (it != entries_.end() && it->rec == rec && it->key == key)
        return static_cast<std::size_t>(it - entries_.begin());
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].rec == rec)
            return i;
    return entries_.size();
}

std::size_t MemIndex::lowerBound(std::string_view key) const
{
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const Entry& e, std::string_view k) { return e.key < k; });
    return static_cast<std::size_t>(it - entries_.begin());
}

void MemIndex::insert(std::uint32_t rec, std::string key)
{
    Entry e{std::move(key), rec};
    auto it = std::upper_bound(entries_.begin(), entries_.end(), e, entryLess);
    entries_.insert(it, std::move(e));
}

void MemIndex::update(std::uint32_t rec, const std::string& oldKey, std::string newKey)
{
    if (oldKey == newKey)
        return;
    std::size_t p = position(oldKey, rec);
    if (p < entries_.size())
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(p));
    insert(rec, std::move(newKey));
}

} // namespace tbl
