// Registry stand-in on registry.ini: mapping of roots and key paths to sections.
#include "corekit/Rejestr.h"

#include "corekit/IniFile.h"
#include "corekit/Ustawienia.h"
#include "runtime/Error.h"

#include <mutex>
#include <optional>

namespace corekit {

namespace {

std::mutex& blokada() {
    static std::mutex m;
    return m;
}

std::optional<std::string> przedrostek(std::int64_t root) {
    switch (root) {
    case HKEY_CURRENT_USER: return std::string();
    case HKEY_CLASSES_ROOT: return std::string("HKEY_CLASSES_ROOT\\");
    case HKEY_LOCAL_MACHINE: return std::string("HKEY_LOCAL_MACHINE\\");
    case HKEY_USERS: return std::string("HKEY_USERS\\");
    default: return std::nullopt;
    }
}

// "Software\\Kalvero\\" and "\\Software\\\\Kalvero" are the same key "Software\\Kalvero".
std::string sciezkaKlucza(std::string_view key) {
    std::string out;
    for (std::size_t i = 0; i < key.size();) {
        const auto next = key.find('\\', i);
        const auto part = key.substr(i, next == std::string_view::npos ? std::string_view::npos : next - i);
        if (!part.empty()) {
            if (!out.empty()) out += '\\';
            out += part;
        }
        if (next == std::string_view::npos) break;
        i = next + 1;
    }
    return out;
}

std::string nazwaWartosci(std::string_view valueName) {
    return valueName.empty() ? std::string("@") : std::string(valueName);
}

} // namespace

std::filesystem::path plikRejestru() { return Ustawienia::katalogKonfiguracji() / "Kalvero" / "registry.ini"; }

std::string QUERYREGISTRY(std::int64_t root, std::string_view key, std::string_view valueName) {
    const auto pre = przedrostek(root);
    const auto sciezka = sciezkaKlucza(key);
    if (!pre || sciezka.empty()) return {};
    std::lock_guard lock(blokada());
    IniFile ini;
    try {
        ini.load(plikRejestru());
    } catch (const rt::Error&) {
        return {};  // an unreadable file reads as an empty registry
    }
    return ini.get(*pre + sciezka, nazwaWartosci(valueName));
}

void SETREGISTRY(std::int64_t root, std::string_view key, std::string_view valueName,
                 std::string_view value) {
    const auto pre = przedrostek(root);
    const auto sciezka = sciezkaKlucza(key);
    if (!pre) throw rt::Error("Nieobsługiwany klucz główny rejestru: " + std::to_string(root) + ".");
    if (sciezka.empty()) throw rt::Error("Pusta ścieżka klucza rejestru.");
    std::lock_guard lock(blokada());
    IniFile ini;
    ini.load(plikRejestru());
    ini.update(*pre + sciezka, nazwaWartosci(valueName), value);
    ini.save();
}

} // namespace corekit
