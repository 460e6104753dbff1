// INI file object (`INIFILE`): sections of "key=value" lines. A save changes only what was
// updated and keeps every other line, comments included. UTF-8 inside; CP1250 files read too.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corekit {

// Use: construct, `load` a path (a missing file keeps what is held) or a text, `get` and
// `update`, then `save`. Section and key names compare case-insensitively (Polish letters
// included); the spelling first written is kept in the file.
//
// A save of an object loaded from its own path merges: it reads the file again and replays
// this object's changes on it, so keys that another program wrote meanwhile survive. The
// file is written to a temporary file in the same folder and renamed over the old one.
class IniFile {
public:
    IniFile() = default;
    // The same as a new object followed by `load(path)`.
    explicit IniFile(const std::filesystem::path& path);

    // Reads the file. A missing file is no error: what the object holds stays and false is
    // returned. An unreadable file throws rt::Error.
    bool load(const std::filesystem::path& path);
    // Replaces the content with the text; the path stays as it was.
    void loadText(std::string_view text);

    // The value, or "" when the section or the key is missing.
    std::string get(std::string_view section, std::string_view key) const;
    // The value, or nothing when missing (for callers that tell "" from absent).
    std::optional<std::string> find(std::string_view section, std::string_view key) const;
    bool hasSection(std::string_view section) const;

    // Sets a key, creating the section and the key when missing. Names and values are one
    // line each: a line break in any of them, an empty key, a key with "=" or beginning with
    // "[", ";" or "#", or a section name with "]" throws rt::Error (callers that keep
    // several lines escape them first).
    void update(std::string_view section, std::string_view key, std::string_view value);
    // Removes the key; false when it was not there. (`delete` is a C++ keyword.)
    bool deleteKey(std::string_view section, std::string_view key);
    // Empties the section: its keys go, the section's header stays.
    void clear(std::string_view section);

    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

    // Writes to the path given at construction or load; rt::Error when there is none or the
    // file cannot be written. Missing folders are created.
    void save();
    // Writes to another path (no merging) and makes it the object's path.
    void save(const std::filesystem::path& path);

    // The file's text as `save` would write it.
    std::string text() const;
    const std::filesystem::path& path() const { return path_; }
    // True when there are changes not yet saved.
    bool modified() const { return !pending_.empty(); }

    // Case-folded form used to compare names.
    static std::string fold(std::string_view name);

private:
    struct Line {
        std::string raw;   // the line as read (or as last rendered)
        std::string key;   // empty for blank lines, comments and lines without "="
        std::string value;
    };
    struct Section {
        std::string name;  // empty for the lines before the first header
        bool header = false;
        std::string raw;   // the header line as read
        std::vector<Line> lines;
    };
    enum class OpKind { Update, Delete, Clear };
    struct Op {
        OpKind kind;
        std::string section, key, value;
    };

    Section* findSection(std::string_view name);
    const Section* findSection(std::string_view name) const;
    void apply(const Op& op);
    void parse(std::string_view text);
    void write(const std::filesystem::path& path) const;

    std::filesystem::path path_;
    std::filesystem::path loadedFrom_;  // merge base of `save`, empty when none
    std::vector<Section> sections_;
    std::vector<Op> pending_;
    std::string eol_ = "\n";
    bool bom_ = false;
};

} // namespace corekit
