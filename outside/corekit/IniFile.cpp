// INI file object: parsing that keeps every line, case-insensitive look-up, merging save
// through a temporary file and rename.
#include "corekit/IniFile.h"

#include "runtime/CodePage.h"
#include "runtime/Error.h"

#include <QString>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corekit {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) { ++i; continue; }
        int n = 0;
        unsigned cp = 0;
        if (c >= 0xC2 && c <= 0xDF) { n = 1; cp = c & 0x1F; }
        else if (c >= 0xE0 && c <= 0xEF) { n = 2; cp = c & 0x0F; }
        else if (c >= 0xF0 && c <= 0xF4) { n = 3; cp = c & 0x07; }
        else return false;
        if (i + static_cast<std::size_t>(n) >= s.size()) return false;
        for (std::size_t k = 1; k <= static_cast<std::size_t>(n); ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(n) + 1;
    }
    return true;
}

std::string unquote(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return std::string(v);
}

// Values with blanks at either end, or in quotes themselves, are written in quotes so that
// reading them back gives the same text.
std::string renderEntry(const std::string& key, const std::string& value) {
    const bool quote = !value.empty() &&
                       (isBlank(value.front()) || isBlank(value.back()) ||
                        (value.size() >= 2 && value.front() == '"' && value.back() == '"'));
    return key + "=" + (quote ? "\"" + value + "\"" : value);
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

std::string fileText(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

} // namespace

std::string IniFile::fold(std::string_view name) {
    const auto t = trim(name);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())).toCaseFolded().toStdString();
}

IniFile::IniFile(const std::filesystem::path& path) { load(path); }

bool IniFile::load(const std::filesystem::path& path) {
    path_ = path;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        loadedFrom_ = path;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path, ec))
        throw rt::Error("Nie można odczytać pliku " + fileText(path) + ".");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw rt::Error("Nie można odczytać pliku " + fileText(path) + ".");
    parse(bytes);
    pending_.clear();
    loadedFrom_ = path;
    return true;
}

void IniFile::loadText(std::string_view text) {
    parse(text);
    pending_.clear();
    loadedFrom_.clear();
}

void IniFile::parse(std::string_view text) {
    sections_.clear();
    bom_ = text.substr(0, kBom.size()) == kBom;
    if (bom_) text.remove_prefix(kBom.size());
    std::string utf8 = validUtf8(text) ? std::string(text) : rt::toUtf8(text, rt::CodePage::Cp1250);
    eol_ = utf8.find("\r\n") != std::string::npos ? "\r\n" : "\n";

    sections_.push_back(Section{});  // lines before the first header
    Section* current = &sections_.back();
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t end = utf8.find('\n', pos);
        if (end == std::string::npos) end = utf8.size();
        std::string raw = utf8.substr(pos, end - pos);
        pos = end + 1;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();

        const auto t = trim(raw);
        if (!t.empty() && t.front() == '[' && t.find(']') != std::string_view::npos) {
            const std::string name(trim(t.substr(1, t.find(']') - 1)));
            if (Section* same = findSection(name); same && same->header) {
                current = same;  // a repeated section continues the first one
            } else {
                sections_.push_back(Section{name, true, raw, {}});
                current = &sections_.back();
            }
            continue;
        }
        Line line{raw, {}, {}};
        const auto eq = t.find('=');
        if (!t.empty() && t.front() != ';' && t.front() != '#' && eq != std::string_view::npos &&
            !trim(t.substr(0, eq)).empty()) {
            line.key = std::string(trim(t.substr(0, eq)));
            line.value = unquote(trim(t.substr(eq + 1)));
        }
        current->lines.push_back(std::move(line));
    }
}

IniFile::Section* IniFile::findSection(std::string_view name) {
    const auto f = fold(name);
    for (auto& s : sections_)
        if ((s.header || f.empty()) && fold(s.name) == f) return &s;
    return nullptr;
}

const IniFile::Section* IniFile::findSection(std::string_view name) const {
    return const_cast<IniFile*>(this)->findSection(name);
}

std::optional<std::string> IniFile::find(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    if (!s) return std::nullopt;
    const auto f = fold(key);
    for (const auto& l : s->lines)
        if (!l.key.empty() && fold(l.key) == f) return l.value;
    return std::nullopt;
}

std::string IniFile::get(std::string_view section, std::string_view key) const {
    return find(section, key).value_or(std::string());
}

bool IniFile::hasSection(std::string_view section) const { return findSection(section) != nullptr; }

void IniFile::update(std::string_view section, std::string_view key, std::string_view value) {
    const auto s = trim(section);
    const auto k = trim(key);
    if (k.empty() || hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value) ||
        k.find('=') != std::string_view::npos || k.front() == '[' || k.front() == ';' ||
        k.front() == '#' || s.find(']') != std::string_view::npos)
        throw rt::Error("Nieprawidłowa nazwa lub wartość ustawienia: [" + std::string(section) +
                        "] " + std::string(key) + ".");
    Op op{OpKind::Update, std::string(s), std::string(k), std::string(value)};
    apply(op);
    pending_.push_back(std::move(op));
}

bool IniFile::deleteKey(std::string_view section, std::string_view key) {
    const bool had = find(section, key).has_value();
    Op op{OpKind::Delete, std::string(trim(section)), std::string(trim(key)), {}};
    apply(op);
    if (had) pending_.push_back(std::move(op));
    return had;
}

void IniFile::clear(std::string_view section) {
    Op op{OpKind::Clear, std::string(trim(section)), {}, {}};
    apply(op);
    pending_.push_back(std::move(op));
}

void IniFile::apply(const Op& op) {
    Section* s = findSection(op.section);
    const auto fk = fold(op.key);
    auto isKey = [&](const Line& l) { return !l.key.empty() && fold(l.key) == fk; };
    switch (op.kind) {
    case OpKind::Update: {
        if (!s) {
            if (sections_.empty()) sections_.push_back(Section{});
            auto& last = sections_.back().lines;
            if ((sections_.size() > 1 || !last.empty()) && (last.empty() || !trim(last.back().raw).empty()))
                last.push_back(Line{});  // a blank line between sections
            sections_.push_back(Section{op.section, true, "[" + op.section + "]", {}});
            s = &sections_.back();
        }
        auto it = std::find_if(s->lines.begin(), s->lines.end(), isKey);
        if (it != s->lines.end()) {
            it->value = op.value;
            it->raw = renderEntry(it->key, op.value);
            break;
        }
        // A new key goes after the section's last non-blank line, before the blank lines
        // that separate it from the next section.
        auto at = s->lines.end();
        while (at != s->lines.begin() && trim(std::prev(at)->raw).empty()) --at;
        s->lines.insert(at, Line{renderEntry(op.key, op.value), op.key, op.value});
        break;
    }
    case OpKind::Delete:
        if (s) std::erase_if(s->lines, isKey);
        break;
    case OpKind::Clear:
        if (s) std::erase_if(s->lines, [](const Line& l) { return !l.key.empty(); });
        break;
    }
}

std::vector<std::string> IniFile::sections() const {
    std::vector<std::string> out;
    for (const auto& s : sections_)
        if (s.header) out.push_back(s.name);
    return out;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    std::vector<std::string> out;
    std::vector<std::string> seen;
    if (const Section* s = findSection(section))
        for (const auto& l : s->lines) {
            if (l.key.empty()) continue;
            auto f = fold(l.key);
            if (std::find(seen.begin(), seen.end(), f) != seen.end()) continue;
            seen.push_back(std::move(f));
            out.push_back(l.key);
        }
    return out;
}

std::string IniFile::text() const {
    std::string out = bom_ ? std::string(kBom) : std::string();
    for (const auto& s : sections_) {
        if (s.header) out += s.raw + eol_;
        for (const auto& l : s.lines) out += l.raw + eol_;
    }
    return out;
}

void IniFile::save() {
    if (path_.empty()) throw rt::Error("Nie wskazano pliku do zapisania ustawień.");
    std::error_code ec;
    if (!loadedFrom_.empty() && loadedFrom_ == path_ && std::filesystem::exists(path_, ec)) {
        // Another program may have written the file since it was read: start from what is
        // there now and apply this object's changes again.
        IniFile fresh;
        fresh.load(path_);
        for (const auto& op : pending_) fresh.apply(op);
        sections_ = std::move(fresh.sections_);
        eol_ = fresh.eol_;
        bom_ = fresh.bom_;
    }
    write(path_);
    pending_.clear();
    loadedFrom_ = path_;
}

void IniFile::save(const std::filesystem::path& path) {
    path_ = path;
    write(path_);
    pending_.clear();
    loadedFrom_ = path_;
}

void IniFile::write(const std::filesystem::path& path) const {
    const auto fail = [&] { throw rt::Error("Nie można zapisać pliku " + fileText(path) + "."); };
    std::error_code ec;
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::filesystem::create_directories(folder, ec);

    std::string tmp = (folder / (path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) fail();
    const std::string data = text();
    bool ok = true;
    for (std::size_t done = 0; ok && done < data.size();) {
        const auto n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    // The new file gets the old one's permissions; a new file those of a usual user file.
    struct stat st {};
    const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    ok = ok && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        fail();
    }
    // Make the rename itself durable.
    if (const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

} // namespace corekit
