// The process-wide named variables that the programs and every library share
// (KatalogProgramu, RokKsiegowy, oFirma, Opcje, GOkno, ...). Other libraries and macro
// texts look them up by name, so the names are the interface; typed readers sit on top.
// UI thread only, like every reader and writer of these variables.
#pragma once

#include "Value.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Zmienne {
public:
    static Zmienne& instance();

    // Creates the variable with the value; a variable that exists keeps its value.
    void declare(std::string_view name, Value initial = {});
    bool exists(std::string_view name) const;
    // NIL when the variable does not exist (use exists() to tell the two apart).
    Value get(std::string_view name) const;
    // Assigns, declaring the variable when it does not exist yet.
    void set(std::string_view name, Value v);
    // Removes every variable (tests and a fresh start of a run only).
    void clear();
    std::vector<std::string> names() const;

    // Typed readers: NIL reads as "", 0, false, the empty date.
    std::string text(std::string_view name) const;
    Decimal number(std::string_view name) const;
    int integer(std::string_view name) const;
    bool logical(std::string_view name) const;
    Date date(std::string_view name) const;
    template <class T> std::shared_ptr<T> object(std::string_view name) const
    {
        const Value v = get(name);
        return v.isObject() ? std::dynamic_pointer_cast<T>(v.asObject()) : nullptr;
    }

    // Told of every assignment (and declaration) with the name as declared.
    using Observer = std::function<void(const std::string& name, const Value& value)>;
    int observe(Observer o);
    void unobserve(int id);

private:
    Zmienne() = default;
    struct Impl;
    std::shared_ptr<Impl> impl_;
    Impl& impl() const;
};

// Keeps the listed variables (existing or not) and puts them back on every way out of a
// scope, errors included: the moment a year, a data folder or a company is switched.
class ZachowajZmienne {
public:
    ZachowajZmienne(std::initializer_list<std::string_view> names);
    ~ZachowajZmienne();
    ZachowajZmienne(const ZachowajZmienne&) = delete;
    ZachowajZmienne& operator=(const ZachowajZmienne&) = delete;
private:
    struct Saved {
        std::string name;
        bool existed;
        Value value;
    };
    std::vector<Saved> saved_;
};

// Folder variables hold texts ending with a separator ("/home/u/Kalvero/Dane/"); this
// turns one into a path, and a path into such a text.
std::filesystem::path katalog(std::string_view variableName);
std::string tekstKatalogu(const std::filesystem::path& p);

} // namespace rt
