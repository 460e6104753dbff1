// The process-wide name registry of functions and classes, and the generic class object.
#include "NameRegistry.h"

#include "Messages.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <shared_mutex>

namespace rt {

std::string foldName(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// ---------------------------------------------------------------- ClassObject

ClassObject::ClassObject(std::string name, Constructor constructor)
    : name_(std::move(name)), constructor_(std::move(constructor)) {}

void ClassObject::addClassMethod(std::string_view name, Function f) {
    std::string key = foldName(name);
    for (auto& m : methods_)
        if (m.first == key) { m.second = std::move(f); return; }
    methods_.emplace_back(std::move(key), std::move(f));
}

Value ClassObject::send(std::string_view message, std::span<const Value> args) {
    const std::string key = foldName(message);
    if (key == "NEW") {
        if (!constructor_) throw Error("Klasa " + name_ + " nie tworzy obiektów");
        return constructor_(args);
    }
    if (key == "CLASSNAME") return Value(name_);
    for (const auto& m : methods_)
        if (m.first == key) return m.second(args);
    if (NameRegistry::instance().reportUnavailable(name_ + ":" + std::string(message))) return {};
    throw Error("Klasa " + name_ + " nie zna komunikatu: " + std::string(message));
}

bool ClassObject::hasMember(std::string_view message) const {
    const std::string key = foldName(message);
    if (key == "NEW" || key == "CLASSNAME") return true;
    return std::any_of(methods_.begin(), methods_.end(),
                       [&](const auto& m) { return m.first == key; });
}

bool ClassObject::isDerivedFrom(std::string_view cls) const { return foldName(cls) == foldName(name_); }

// ---------------------------------------------------------------- NameRegistry

namespace {
struct Entry {
    std::string spelling;
    Function function;                                   // plain function
    std::function<std::shared_ptr<Object>()> makeClass;  // class
    std::shared_ptr<Object> classObject;                 // made on first use
    bool isClass() const { return static_cast<bool>(makeClass); }
};

// What a missing class marked unavailable gives: the user was told once, every further
// message of the same expression ("Klasa():new()") does nothing.
class UnavailableClass : public Object {
public:
    explicit UnavailableClass(std::string name) : name_(std::move(name)) {}
    std::string className() const override { return name_; }
    Value send(std::string_view, std::span<const Value>) override { return {}; }
    bool hasMember(std::string_view) const override { return true; }

private:
    std::string name_;
};

} // namespace

struct NameRegistry::Impl {
    mutable std::shared_mutex mutex;
    std::map<std::string, Entry> entries;  // key: folded name
    std::map<std::string, std::string> unavailable;  // folded name or "CLASS:MESSAGE" -> description

    void add(std::string_view name, Entry e) {
        if (name.empty()) throw Error("Pusta nazwa w rejestrze nazw");
        std::unique_lock lock(mutex);
        auto [it, inserted] = entries.try_emplace(foldName(name), std::move(e));
        if (!inserted)
            throw Error("Nazwa zarejestrowana dwukrotnie: " + std::string(name) + " (wcześniej " +
                        it->second.spelling + ")");
    }
};

NameRegistry& NameRegistry::instance() {
    static NameRegistry registry;
    return registry;
}

NameRegistry::Impl& NameRegistry::impl() const {
    static Impl theImpl;
    return theImpl;
}

void NameRegistry::registerFunction(std::string_view name, Function f) {
    if (!f) throw Error("Pusta funkcja w rejestrze nazw: " + std::string(name));
    Entry e;
    e.spelling = std::string(name);
    e.function = std::move(f);
    impl().add(name, std::move(e));
}

void NameRegistry::registerClassObject(std::string_view name,
                                       std::function<std::shared_ptr<Object>()> makeClassObject) {
    if (!makeClassObject) throw Error("Pusta klasa w rejestrze nazw: " + std::string(name));
    Entry e;
    e.spelling = std::string(name);
    e.makeClass = std::move(makeClassObject);
    impl().add(name, std::move(e));
}

void NameRegistry::registerClass(std::string_view name, ClassObject::Constructor constructor) {
    std::string spelling(name);
    registerClassObject(name, [spelling, constructor = std::move(constructor)]() {
        return std::make_shared<ClassObject>(spelling, constructor);
    });
}

void NameRegistry::unregister(std::string_view name) {
    std::unique_lock lock(impl().mutex);
    impl().entries.erase(foldName(name));
}

bool NameRegistry::functionExists(std::string_view name) const {
    std::shared_lock lock(impl().mutex);
    return impl().entries.count(foldName(name)) != 0;
}

bool NameRegistry::classExists(std::string_view name) const {
    std::shared_lock lock(impl().mutex);
    auto it = impl().entries.find(foldName(name));
    return it != impl().entries.end() && it->second.isClass();
}

std::shared_ptr<Object> NameRegistry::classObject(std::string_view name) const {
    const std::string key = foldName(name);
    std::function<std::shared_ptr<Object>()> make;
    {
        std::shared_lock lock(impl().mutex);
        auto it = impl().entries.find(key);
        if (it == impl().entries.end() || !it->second.isClass())
            throw Error("Nieznana klasa: " + std::string(name));
        if (it->second.classObject) return it->second.classObject;
        make = it->second.makeClass;
    }
    // Made outside the lock: a class object may look up other names while it is made.
    std::shared_ptr<Object> made = make();
    if (!made) throw Error("Klasa " + std::string(name) + " nie utworzyła obiektu klasy");
    std::unique_lock lock(impl().mutex);
    auto it = impl().entries.find(key);
    if (it == impl().entries.end()) return made;  // unregistered meanwhile
    if (!it->second.classObject) it->second.classObject = made;
    return it->second.classObject;
}

Value NameRegistry::call(std::string_view name, std::span<const Value> args) const {
    Function f;
    {
        std::shared_lock lock(impl().mutex);
        auto it = impl().entries.find(foldName(name));
        if (it == impl().entries.end()) {
            lock.unlock();
            if (reportUnavailable(name)) return Value(std::shared_ptr<Object>(std::make_shared<UnavailableClass>(std::string(name))));
            throw Error("Nieznana funkcja: " + std::string(name));
        }
        if (!it->second.isClass()) f = it->second.function;
    }
    if (f) return f(args);  // called outside the lock: functions may call others by name
    return Value(classObject(name));
}

Value NameRegistry::create(std::string_view className, std::span<const Value> args) const {
    if (!classExists(className) && reportUnavailable(className)) return {};
    return classObject(className)->send("new", args);
}

namespace {
std::string unavailableKey(std::string_view name) {
    // "Klasa:operacja" folds on both sides of the colon alike.
    return foldName(name);
}
} // namespace

void NameRegistry::markUnavailable(std::string_view name, std::string description) {
    if (name.empty()) throw Error("Pusta nazwa w rejestrze nazw");
    std::unique_lock lock(impl().mutex);
    impl().unavailable[unavailableKey(name)] = std::move(description);
}

std::string NameRegistry::unavailable(std::string_view name) const {
    std::shared_lock lock(impl().mutex);
    const auto it = impl().unavailable.find(unavailableKey(name));
    return it == impl().unavailable.end() ? std::string() : it->second;
}

std::string NameRegistry::unavailableMessage(std::string_view description) {
    return "Funkcja „" + std::string(description) + "” nie jest jeszcze dostępna w tej wersji programu.";
}

bool NameRegistry::reportUnavailable(std::string_view name) const {
    const std::string d = unavailable(name);
    if (d.empty()) return false;
    POWIADOMIENIE(unavailableMessage(d));
    return true;
}

std::vector<std::string> NameRegistry::names() const {
    std::shared_lock lock(impl().mutex);
    std::vector<std::string> out;
    out.reserve(impl().entries.size());
    for (const auto& [key, e] : impl().entries) out.push_back(e.spelling);
    return out;
}

} // namespace rt
