// Process-wide named variables: a case-insensitive map of values with observers.
#include "Zmienne.h"

#include "CodePage.h"

#include <map>
#include <mutex>

namespace rt {

struct Zmienne::Impl {
    struct Entry {
        std::string name;   // as first declared
        Value value;
    };
    mutable std::recursive_mutex mutex;
    std::map<std::string, Entry> vars;   // key: upper-case name
    std::map<int, Observer> observers;
    int nextObserver = 1;
};

Zmienne& Zmienne::instance()
{
    static Zmienne z;
    return z;
}

Zmienne::Impl& Zmienne::impl() const
{
    static std::once_flag once;
    std::call_once(once, [this] { const_cast<Zmienne*>(this)->impl_ = std::make_shared<Impl>(); });
    return *impl_;
}

namespace {
std::string key(std::string_view name) { return upper(name); }
} // namespace

void Zmienne::declare(std::string_view name, Value initial)
{
    std::map<int, Observer> observers;
    std::string declared;
    {
        std::lock_guard lock(impl().mutex);
        auto [it, inserted] = impl().vars.try_emplace(key(name), Impl::Entry{std::string(name), std::move(initial)});
        if (!inserted)
            return;
        observers = impl().observers;
        declared = it->second.name;
        initial = it->second.value;
    }
    for (auto& [id, o] : observers)
        o(declared, initial);
}

bool Zmienne::exists(std::string_view name) const
{
    std::lock_guard lock(impl().mutex);
    return impl().vars.count(key(name)) != 0;
}

Value Zmienne::get(std::string_view name) const
{
    std::lock_guard lock(impl().mutex);
    auto it = impl().vars.find(key(name));
    return it == impl().vars.end() ? Value() : it->second.value;
}

void Zmienne::set(std::string_view name, Value v)
{
    std::map<int, Observer> observers;
    std::string declared;
    {
        std::lock_guard lock(impl().mutex);
        auto it = impl().vars.find(key(name));
        if (it == impl().vars.end())
            it = impl().vars.emplace(key(name), Impl::Entry{std::string(name), Value()}).first;
        it->second.value = v;
        declared = it->second.name;
        observers = impl().observers;
    }
    for (auto& [id, o] : observers)
        o(declared, v);
}

void Zmienne::clear()
{
    std::lock_guard lock(impl().mutex);
    impl().vars.clear();
}

std::vector<std::string> Zmienne::names() const
{
    std::lock_guard lock(impl().mutex);
    std::vector<std::string> out;
    for (const auto& [k, e] : impl().vars)
        out.push_back(e.name);
    return out;
}

std::string Zmienne::text(std::string_view name) const
{
    const Value v = get(name);
    return v.isText() ? v.asText() : (v.isNil() ? std::string() : v.toDisplay());
}

Decimal Zmienne::number(std::string_view name) const
{
    const Value v = get(name);
    return v.isNumber() ? v.asNumber() : Decimal();
}

int Zmienne::integer(std::string_view name) const
{
    return static_cast<int>(number(name).toInt64());
}

bool Zmienne::logical(std::string_view name) const
{
    const Value v = get(name);
    return v.isLogical() && v.asLogical();
}

Date Zmienne::date(std::string_view name) const
{
    const Value v = get(name);
    return v.isDate() ? v.asDate() : Date();
}

int Zmienne::observe(Observer o)
{
    std::lock_guard lock(impl().mutex);
    const int id = impl().nextObserver++;
    impl().observers.emplace(id, std::move(o));
    return id;
}

void Zmienne::unobserve(int id)
{
    std::lock_guard lock(impl().mutex);
    impl().observers.erase(id);
}

ZachowajZmienne::ZachowajZmienne(std::initializer_list<std::string_view> names)
{
    auto& z = Zmienne::instance();
    for (auto n : names)
        saved_.push_back({std::string(n), z.exists(n), z.get(n)});
}

ZachowajZmienne::~ZachowajZmienne()
{
    auto& z = Zmienne::instance();
    // Restored in reverse, so that observers see the outermost value last.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
        if (it->existed || z.exists(it->name))
            z.set(it->name, it->value);
}

std::filesystem::path katalog(std::string_view variableName)
{
    return std::filesystem::path(Zmienne::instance().text(variableName));
}

std::string tekstKatalogu(const std::filesystem::path& p)
{
    std::string s = p.generic_string();
    if (!s.empty() && s.back() != '/')
        s += '/';
    return s;
}

} // namespace rt
