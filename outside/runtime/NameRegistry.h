// The name registry: functions and classes callable by their names at run time (macro
// texts, "create by class name", calls across libraries that may not link each other).
#pragma once

#include "Error.h"
#include "Value.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// A plain function as the registry keeps it: positional arguments in, one value out.
using Function = std::function<Value(std::span<const Value>)>;

// A class object: what `EdycjaWpisu()` returns. Its `new` message creates an instance
// through the constructor; class operations can be added as further messages.
class ClassObject : public Object {
public:
    using Constructor = std::function<Value(std::span<const Value>)>;
    ClassObject(std::string name, Constructor constructor);

    std::string className() const override { return name_; }
    Value send(std::string_view message, std::span<const Value> args) override;
    bool hasMember(std::string_view message) const override;
    bool isDerivedFrom(std::string_view cls) const override;

    // A class operation reached as `Klasa():operacja(...)`.
    void addClassMethod(std::string_view name, Function f);

private:
    std::string name_;
    Constructor constructor_;
    std::vector<std::pair<std::string, Function>> methods_;  // key folded
};

// One registry per process. Names are case-insensitive ("UruchomPit28b" = "URUCHOMPIT28B");
// functions and classes share one name space, because a class is called through its
// class function. Safe to use from any thread; registration normally happens while the
// libraries load.
class NameRegistry {
public:
    static NameRegistry& instance();

    // A second registration of a name already taken throws rt::Error: two libraries
    // claiming one name is a build mistake that must not go unnoticed.
    void registerFunction(std::string_view name, Function f);
    // The class object is made on first use and kept for the process (class variables
    // live in it).
    void registerClassObject(std::string_view name,
                             std::function<std::shared_ptr<Object>()> makeClassObject);
    // Shorthand: a ClassObject whose `new` calls the constructor.
    void registerClass(std::string_view name, ClassObject::Constructor constructor);
    // For tests and for code that replaces a service: removes the name if present.
    void unregister(std::string_view name);

    // `Name()` can be called: a plain function or a class function.
    bool functionExists(std::string_view name) const;
    bool classExists(std::string_view name) const;

    // Calls the function, or returns the class object of a class. An unknown name throws
    // rt::Error "Nieznana funkcja: <name>".
    Value call(std::string_view name, std::span<const Value> args = {}) const;
    // An unknown class throws rt::Error "Nieznana klasa: <name>".
    std::shared_ptr<Object> classObject(std::string_view name) const;
    // `Klasa():new(args...)`.
    Value create(std::string_view className, std::span<const Value> args = {}) const;

    // The registered spellings, for diagnostics.
    std::vector<std::string> names() const;

    // A name the program reaches but whose library is not part of this version: a plain
    // function or class ("ZmienMagazyn") or a class operation ("Klasa:operacja"), with
    // what it does in words. Calling it tells the user so (POWIADOMIENIE with
    // unavailableMessage) and gives NIL instead of the error "Nieznana funkcja"; a
    // registered name always wins over the mark.
    void markUnavailable(std::string_view name, std::string description);
    // The description of a marked name; empty when the name is not marked.
    std::string unavailable(std::string_view name) const;
    // "Funkcja „<description>” nie jest jeszcze dostępna w tej wersji programu."
    static std::string unavailableMessage(std::string_view description);
    // Tells the user that the marked name is not available; false for a name not marked.
    bool reportUnavailable(std::string_view name) const;

private:
    NameRegistry() = default;
    struct Impl;
    Impl& impl() const;
};

// Shorthands for the common calls.
inline bool functionExists(std::string_view name) { return NameRegistry::instance().functionExists(name); }
inline bool classExists(std::string_view name) { return NameRegistry::instance().classExists(name); }
inline Value callByName(std::string_view name, std::span<const Value> args = {}) {
    return NameRegistry::instance().call(name, args);
}
inline Value createByClassName(std::string_view cls, std::span<const Value> args = {}) {
    return NameRegistry::instance().create(cls, args);
}

// Case folding of registry names (ASCII letters; other bytes unchanged).
std::string foldName(std::string_view name);

// Static registrars: one object per name at namespace scope in the library that owns
// the name, so it is registered when that shared library loads. (In a static library an
// unreferenced object file would be dropped with its registrar: keep them in shared ones.)
struct FunctionRegistrar {
    FunctionRegistrar(std::string_view name, Function f) {
        NameRegistry::instance().registerFunction(name, std::move(f));
    }
};
struct ClassRegistrar {
    ClassRegistrar(std::string_view name, ClassObject::Constructor constructor) {
        NameRegistry::instance().registerClass(name, std::move(constructor));
    }
    ClassRegistrar(std::string_view name, std::function<std::shared_ptr<Object>()> make) {
        NameRegistry::instance().registerClassObject(name, std::move(make));
    }
};

} // namespace rt

#define RT_REGISTRY_CONCAT2(a, b) a##b
#define RT_REGISTRY_CONCAT(a, b) RT_REGISTRY_CONCAT2(a, b)
// RT_REGISTER_FUNCTION("ZmianaRokuKsiegowego", [](std::span<const rt::Value> a) { ... });
#define RT_REGISTER_FUNCTION(name, ...)                                                    \
    static const ::rt::FunctionRegistrar RT_REGISTRY_CONCAT(rtFunctionRegistrar_, __LINE__)( \
        name, __VA_ARGS__)
// RT_REGISTER_CLASS("EdycjaWpisu", [](std::span<const rt::Value> a) -> rt::Value { ... });
// RT_MARK_UNAVAILABLE("ZmienMagazyn", "Zmiana domyślnego magazynu");
#define RT_MARK_UNAVAILABLE(name, description)                                                \
    static const bool RT_REGISTRY_CONCAT(rtUnavailable_, __LINE__) =                          \
        (::rt::NameRegistry::instance().markUnavailable(name, description), true)
#define RT_REGISTER_CLASS(name, ...)                                                     \
    static const ::rt::ClassRegistrar RT_REGISTRY_CONCAT(rtClassRegistrar_, __LINE__)( \
        name, __VA_ARGS__)
