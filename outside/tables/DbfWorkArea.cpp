// DBF work area: record buffer, read-ahead while walking, orders, filter, locks.
#include "DbfWorkArea.h"
#include "Xql.h"

#include "Locks.h"
#include "runtime/CodePage.h"

#include <algorithm>
#include <cstring>

namespace tbl {

namespace {
constexpr std::size_t ReadAheadBytes = 256 * 1024;
}

DbfWorkArea::DbfWorkArea(std::unique_ptr<DbfFile> file, std::vector<IndexDef> indexes)
    : file_(std::move(file)), indexDefs_(std::move(indexes))
{
    for (const IndexDef& d : indexDefs_)
        indexes_.push_back(std::make_unique<MemIndex>(d, *file_));
    rec_ = file_->blankRecord();
    recno_ = file_->count() + 1;
}

DbfWorkArea::~DbfWorkArea()
{
    try {
        flush();
        if (modified_)
            file_->touchDate();
    } catch (...) {
        // Nothing sensible is left to do with a failing write while closing.
    }
}

// ---- reading ------------------------------------------------------------------------

void DbfWorkArea::load(std::uint32_t recno, Ahead ahead)
{
    flush();   // a record appended to a deferred-count table is on disk only from here
    const std::size_t len = file_->recordLength();
    if (cacheCount_ && recno >= cacheFirst_ && recno < cacheFirst_ + cacheCount_) {
        std::memcpy(rec_.data(), cache_.data() + static_cast<std::size_t>(recno - cacheFirst_) * len, len);
    } else if (ahead == Ahead::None && recno != ostatnioWczytany_ + 1) {
        file_->read(recno, 1, rec_.data());
        ostatnioWczytany_ = recno;
    } else {
        // An order that walks the file forward (a journal kept in booking order) reads ahead
        // like the natural order does.
        if (ahead == Ahead::None)
            ahead = Ahead::Forward;
        ostatnioWczytany_ = 0;
        const std::uint32_t k = static_cast<std::uint32_t>(std::max<std::size_t>(1, ReadAheadBytes / len));
        const std::uint32_t count = std::max(file_->count(), recno);
        std::uint32_t first = recno, n = 1;
        if (ahead == Ahead::Forward) {
            n = std::min(k, count - recno + 1);
        } else {
            first = recno > k ? recno - k + 1 : 1;
            n = recno - first + 1;
        }
        cache_.resize(static_cast<std::size_t>(n) * len);
        cacheCount_ = 0;
        file_->read(first, n, cache_.data());
        cacheFirst_ = first;
        cacheCount_ = n;
        std::memcpy(rec_.data(), cache_.data() + static_cast<std::size_t>(recno - first) * len, len);
    }
    recno_ = recno;
    eof_ = false;
}

void DbfWorkArea::setEof()
{
    rec_ = file_->blankRecord();
    recno_ = file_->count() + 1;
    eof_ = true;
}

bool DbfWorkArea::visible()
{
    if (rec_[0] == '*')
        return false;
    return !filter_ || filter_(*this);
}

MemIndex* DbfWorkArea::activeIndex()
{
    if (order_ == 0)
        return nullptr;
    MemIndex* idx = indexes_[static_cast<std::size_t>(order_ - 1)].get();
    if (!idx->fresh(*file_))
        idx->build(*file_);
    return idx;
}

std::size_t DbfWorkArea::currentPosition(MemIndex& idx)
{
    const std::string key = idx.keyOf(rec_.data());
    std::size_t p = idx.position(key, recno_);
    if (p == idx.entries().size()) {
        idx.build(*file_);
        p = idx.position(key, recno_);
        if (p == idx.entries().size())
            p = std::min(idx.lowerBound(key), idx.entries().empty() ? 0 : idx.entries().size() - 1);
    }
    return p;
}

void DbfWorkArea::goTop()
{
    flush();
    dropCache();
    bof_ = false;
    if (MemIndex* idx = activeIndex()) {
        const auto& e = idx->entries();
        for (std::size_t p = 0; p < e.size(); ++p) {
            load(e[p].rec, Ahead::None);
            if (visible())
                return;
        }
    } else {
        const std::uint32_t count = file_->refreshCount();
        for (std::uint32_t r = 1; r <= count; ++r) {
            load(r, Ahead::Forward);
            if (visible())
                return;
        }
    }
    setEof();
    bof_ = true;
}

void DbfWorkArea::goBottom()
{
    flush();
    dropCache();
    bof_ = false;
    if (MemIndex* idx = activeIndex()) {
        const auto& e = idx->entries();
        for (std::size_t p = e.size(); p > 0; --p) {
            load(e[p - 1].rec, Ahead::None);
            if (visible())
                return;
        }
    } else {
        for (std::uint32_t r = file_->refreshCount(); r >= 1; --r) {
            load(r, Ahead::Backward);
            if (visible())
                return;
        }
    }
    setEof();
    bof_ = true;
}

void DbfWorkArea::skip(long n)
{
    flush();
    if (n == 0) {
        if (!eof_) {
            dropCache();
            load(recno_, Ahead::None);
        }
        return;
    }
    bof_ = false;
    if (MemIndex* idx = activeIndex()) {
        const auto& e = idx->entries();
        if (n > 0) {
            if (eof_)
                return;
            std::size_t p = currentPosition(*idx);
            while (n > 0) {
                if (++p >= e.size()) {
                    setEof();
                    return;
                }
                load(e[p].rec, Ahead::None);
                if (visible())
                    --n;
            }
        } else {
            std::size_t p = eof_ ? e.size() : currentPosition(*idx);
            while (n < 0) {
                if (p == 0) {
                    goTop();
                    bof_ = true;
                    return;
                }
                load(e[--p].rec, Ahead::None);
                if (visible())
                    ++n;
            }
        }
        return;
    }
    if (n > 0) {
        if (eof_)
            return;
        std::uint32_t r = recno_;
        while (n > 0) {
            ++r;
            // Other processes append: look at the header again before calling it the end.
            if (r > file_->count() && r > file_->refreshCount()) {
                setEof();
                return;
            }
            load(r, Ahead::Forward);
            if (visible())
                --n;
        }
    } else {
        std::uint32_t r = eof_ ? file_->refreshCount() + 1 : recno_;
        while (n < 0) {
            if (r <= 1) {
                goTop();
                bof_ = true;
                return;
            }
            load(--r, Ahead::Backward);
            if (visible())
                ++n;
        }
    }
}

void DbfWorkArea::goTo(std::uint32_t recno)
{
    flush();
    dropCache();
    bof_ = false;
    if (recno >= 1 && (recno <= file_->count() || recno <= file_->refreshCount()))
        load(recno, Ahead::None);
    else
        setEof();
}

bool DbfWorkArea::pustyRekord() const
{
    return !eof_ && rec_.find_first_not_of(' ') == std::string::npos;
}

bool rekordPusty(const WorkArea& a)
{
    const auto* d = dynamic_cast<const DbfWorkArea*>(&a);
    return d && d->pustyRekord();
}

std::uint32_t DbfWorkArea::recNo() const { return eof_ ? file_->count() + 1 : recno_; }

std::uint32_t DbfWorkArea::recCount() const { return file_->refreshCount(); }

rt::Value DbfWorkArea::get(int i) const
{
    const auto& fs = file_->fields();
    if (i < 0 || static_cast<std::size_t>(i) >= fs.size())
        throw TableError("Tabela " + describe() + " nie ma pola numer " + std::to_string(i + 1));
    const FieldDef& f = fs[static_cast<std::size_t>(i)];
    const char* raw = rec_.data() + file_->offset(i);
    if (f.type != FieldType::Memo)
        return dbf::decode(f, raw, file_->where(recno_, i));
    const std::uint32_t block = dbf::memoBlock(raw, file_->where(recno_, i));
    if (block == 0)
        return rt::Value(std::string());
    const std::string text = file_->memo()->read(block, file_->where(recno_, i).text());
    return rt::Value(rt::toUtf8(text, rt::CodePage::Cp852));
}

// ---- orders and filter --------------------------------------------------------------

void DbfWorkArea::setOrder(int order)
{
    if (order < 0 || static_cast<std::size_t>(order) > indexes_.size())
        throw TableError("Tabela " + describe() + " nie ma indeksu numer " + std::to_string(order));
    flush();
    order_ = order;
}

int DbfWorkArea::orderByTag(std::string_view tag) const
{
    const std::string up = rt::upper(tag);
    for (std::size_t i = 0; i < indexDefs_.size(); ++i)
        if (rt::upper(indexDefs_[i].tag) == up)
            return static_cast<int>(i + 1);
    return -1;
}

bool DbfWorkArea::seek(std::string_view key, bool soft)
{
    flush();
    dropCache();
    MemIndex* idx = activeIndex();
    if (!idx)
        throw TableError("Szukanie w tabeli " + describe() + " bez ustawionego indeksu");
    const std::string k = idx->def().caseInsensitive ? rt::upper(key) : std::string(key);
    const auto& e = idx->entries();
    bof_ = false;
    for (std::size_t p = idx->lowerBound(k); p < e.size(); ++p) {
        load(e[p].rec, Ahead::None);
        if (!visible())
            continue;
        const bool found = e[p].key.compare(0, k.size(), k) == 0;
        if (found || soft)
            return found;
        break;
    }
    setEof();
    return false;
}

void DbfWorkArea::setFilter(std::function<bool(const WorkArea&)> filter) { filter_ = std::move(filter); }

void DbfWorkArea::clearFilter() { filter_ = nullptr; }

// ---- locks --------------------------------------------------------------------------

bool DbfWorkArea::lockGranted(bool granted)
{
    if (granted) {
        locked_.insert(recno_);
        // Another process may have changed the record before we got it.
        dropCache();
        if (!dirty_)
            load(recno_, Ahead::None);
    }
    return granted;
}

bool DbfWorkArea::recLock()
{
    // A read-only file takes no write lock: say so rather than fail on the descriptor.
    file_->wymagajZapisu();
    if (eof_)
        return false;
    if (file_->exclusive() || fileLocked_ || locked_.count(recno_)) {
        locked_.insert(recno_);
        return true;
    }
    return lockGranted(locks::tryLock(file_->fd(), locks::Kind::Write, locks::RecordBase + recno_, 1,
                                      file_->path().c_str()));
}

bool DbfWorkArea::forceRecLock()
{
    if (eof_)
        return false;
    if (recLock())
        return true;
    return lockGranted(locks::lockWithin(file_->fd(), locks::Kind::Write, locks::RecordBase + recno_, 1,
                                         lockWait(), file_->path().c_str()));
}

void DbfWorkArea::recUnlock()
{
    flush();
    if (!fileLocked_ && !file_->exclusive() && !locked_.empty())
        locks::unlock(file_->fd(), locks::RecordBase, locks::FileSpan);
    locked_.clear();
}

bool DbfWorkArea::fileLock()
{
    file_->wymagajZapisu();
    if (fileLocked_ || file_->exclusive()) {
        fileLocked_ = true;
        return true;
    }
    if (!locks::tryLock(file_->fd(), locks::Kind::Write, locks::RecordBase, locks::FileSpan,
                        file_->path().c_str()))
        return false;
    return fileLockGranted();
}

// Another process may have written while we waited: read the current record afresh.
bool DbfWorkArea::fileLockGranted()
{
    fileLocked_ = true;
    dropCache();
    if (!eof_ && !dirty_)
        load(recno_, Ahead::None);
    return true;
}

bool DbfWorkArea::forceFileLock()
{
    if (fileLock())
        return true;
    if (!locks::lockWithin(file_->fd(), locks::Kind::Write, locks::RecordBase, locks::FileSpan,
                           lockWait(), file_->path().c_str()))
        return false;
    return fileLockGranted();
}

void DbfWorkArea::fileUnlock()
{
    flush();
    // One unlock over the region drops the record locks of this description too.
    if (fileLocked_ && !file_->exclusive())
        locks::unlock(file_->fd(), locks::RecordBase, locks::FileSpan);
    fileLocked_ = false;
    locked_.clear();
}

bool DbfWorkArea::isLocked() const
{
    return !eof_ && (file_->exclusive() || fileLocked_ || locked_.count(recno_) > 0);
}

// ---- writing ------------------------------------------------------------------------

void DbfWorkArea::requireWritable(int field) const
{
    if (!eof_ && isLocked())
        return;
    const std::string what = field >= 0 ? ", pole " + file_->fields()[static_cast<std::size_t>(field)].name : "";
    if (eof_)
        throw TableError("Brak bieżącego rekordu do zapisu w tabeli " + describe() + what);
    throw TableError("Rekord " + std::to_string(recno_) + " tabeli " + describe() + " nie jest zablokowany" + what);
}

std::vector<std::string> DbfWorkArea::currentKeys() const
{
    std::vector<std::string> keys(indexes_.size());
    for (std::size_t i = 0; i < indexes_.size(); ++i)
        if (indexes_[i]->built())
            keys[i] = indexes_[i]->keyOf(rec_.data());
    return keys;
}

void DbfWorkArea::beforeWrite()
{
    // An order that another process overtook is rebuilt on next use instead of patched.
    for (auto& idx : indexes_)
        if (idx->built() && !idx->fresh(*file_))
            idx->invalidate();
}

void DbfWorkArea::afterWrite(std::uint32_t recno, const std::vector<std::string>& oldKeys)
{
    for (std::size_t i = 0; i < indexes_.size(); ++i) {
        MemIndex& idx = *indexes_[i];
        if (!idx.built())
            continue;
        if (i < oldKeys.size() && !oldKeys[i].empty())
            idx.update(recno, oldKeys[i], idx.keyOf(rec_.data()));
        else
            idx.invalidate();
        if (idx.built())
            idx.restamp(*file_);
    }
}

void DbfWorkArea::put(int i, const rt::Value& v)
{
    const auto& fs = file_->fields();
    if (i < 0 || static_cast<std::size_t>(i) >= fs.size())
        throw TableError("Tabela " + describe() + " nie ma pola numer " + std::to_string(i + 1));
    requireWritable(i);
    const FieldDef& f = fs[static_cast<std::size_t>(i)];
    char* raw = rec_.data() + file_->offset(i);
    if (!dirty_)
        keysAtLoad_ = currentKeys();
    if (f.type == FieldType::Memo) {
        if (!v.isNil() && !v.isText())
            throw TableError("Wartość nie pasuje do pola notatki w " + file_->where(recno_, i).text());
        const std::string text = v.isNil() ? std::string() : rt::fromUtf8(v.asText(), rt::CodePage::Cp852);
        const std::uint32_t old = dbf::memoBlock(raw, file_->where(recno_, i));
        if (!file_->lockHeader())
            throw TableError("Nie można zapisać notatki: tabela " + describe() + " jest zajęta");
        std::uint32_t block = 0;
        try {
            block = file_->memo()->write(text, old);
        } catch (...) {
            file_->unlockHeader();
            // The record must not reach the file without its note: the changes made to it
            // so far are dropped and it is read again as the file holds it.
            if (dirty_ && !file_->licznikOdroczony()) {
                dirty_ = false;
                dropCache();
                load(recno_, Ahead::None);
            }
            throw;
        }
        file_->unlockHeader();
        dbf::putMemoBlock(block, raw);
    } else {
        char buf[256];
        dbf::encode(f, v, buf, file_->where(recno_, i));
        std::memcpy(raw, buf, static_cast<std::size_t>(f.width));
    }
    dirty_ = true;
    modified_ = true;
}

bool DbfWorkArea::copyFieldBytes(int i, const WorkArea& from, int j)
{
    const auto* z = dynamic_cast<const DbfWorkArea*>(&from);
    if (!z || z->eof_)
        return false;
    const auto& fs = file_->fields();
    const auto& zfs = z->file_->fields();
    if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= fs.size() || static_cast<std::size_t>(j) >= zfs.size())
        return false;
    const FieldDef& f = fs[static_cast<std::size_t>(i)];
    const FieldDef& zf = zfs[static_cast<std::size_t>(j)];
    if (f.type == FieldType::Memo || f.type != zf.type || f.width != zf.width || f.decimals != zf.decimals)
        return false;
    requireWritable(i);
    if (!dirty_)
        keysAtLoad_ = currentKeys();
    std::memcpy(rec_.data() + file_->offset(i), z->rec_.data() + z->file_->offset(j),
                static_cast<std::size_t>(f.width));
    dirty_ = true;
    modified_ = true;
    return true;
}

void DbfWorkArea::deleteRecord()
{
    requireWritable(-1);
    if (!dirty_)
        keysAtLoad_ = currentKeys();
    rec_[0] = '*';
    dirty_ = true;
    modified_ = true;
    flush();
}

void DbfWorkArea::flush()
{
    if (!dirty_ || eof_)
        return;
    beforeWrite();
    file_->write(recno_, rec_.data());
    if (cacheCount_ && recno_ >= cacheFirst_ && recno_ < cacheFirst_ + cacheCount_)
        std::memcpy(cache_.data() + static_cast<std::size_t>(recno_ - cacheFirst_) * rec_.size(),
                    rec_.data(), rec_.size());
    dirty_ = false;
    afterWrite(recno_, keysAtLoad_);
}

bool DbfWorkArea::append()
{
    flush();
    dropCache();
    beforeWrite();
    const bool lockNew = !file_->exclusive() && !fileLocked_;
    const std::string blank = file_->blankRecord();
    const std::uint32_t n = file_->append(blank.data(), lockNew);
    if (n == 0) {
        // Stand nowhere, so that field writes meant for the new record cannot land elsewhere.
        setEof();
        return false;
    }
    locked_.insert(n);
    rec_ = blank;
    recno_ = n;
    eof_ = false;
    bof_ = false;
    modified_ = true;
    if (file_->licznikOdroczony()) {
        // Nothing is on disk yet: the first flush writes the whole record.
        keysAtLoad_ = currentKeys();
        dirty_ = true;
    }
    for (auto& idx : indexes_) {
        if (!idx->built())
            continue;
        idx->insert(n, idx->keyOf(rec_.data()));
        idx->restamp(*file_);
    }
    // SELECT @@IDENTITY answers the record appended last in this process.
    noteAppended(*this);
    return true;
}

} // namespace tbl
