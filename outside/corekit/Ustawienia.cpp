// Named settings stores: folders, the process-wide table of open stores, the hidden-messages
// store.
#include "corekit/Ustawienia.h"

#include "runtime/Error.h"

#include <charconv>
#include <cstdlib>
#include <map>

#include <pwd.h>
#include <unistd.h>

namespace corekit {

namespace {

struct Stan {
    std::mutex mutex;
    std::optional<std::filesystem::path> katalog;
    std::optional<std::filesystem::path> katalogUzytkownika;
    std::map<std::filesystem::path, std::shared_ptr<MagazynUstawien>> otwarte;
};

Stan& stan() {
    static Stan s;
    return s;
}

std::optional<std::filesystem::file_time_type> czasPliku(const std::filesystem::path& p) {
    std::error_code ec;
    const auto t = std::filesystem::last_write_time(p, ec);
    if (ec) return std::nullopt;
    return t;
}

std::shared_ptr<MagazynUstawien> otworz(const std::filesystem::path& plik) {
    auto& s = stan();
    const auto klucz = std::filesystem::absolute(plik).lexically_normal();
    std::shared_ptr<MagazynUstawien> m;
    {
        std::lock_guard lock(s.mutex);
        auto& slot = s.otwarte[klucz];
        if (!slot) slot = std::make_shared<MagazynUstawien>(klucz);
        m = slot;
    }
    m->odswiez();
    return m;
}

} // namespace

MagazynUstawien::MagazynUstawien(std::filesystem::path plik) : plik_(std::move(plik)) {
    ini_.load(plik_);
    czasPliku_ = czasPliku(plik_);
}

std::string MagazynUstawien::get(std::string_view section, std::string_view key) const {
    std::lock_guard lock(mutex_);
    return ini_.get(section, key);
}

void MagazynUstawien::update(std::string_view section, std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    ini_.update(section, key, value);
}

bool MagazynUstawien::deleteKey(std::string_view section, std::string_view key) {
    std::lock_guard lock(mutex_);
    return ini_.deleteKey(section, key);
}

void MagazynUstawien::clear(std::string_view section) {
    std::lock_guard lock(mutex_);
    ini_.clear(section);
}

void MagazynUstawien::save() {
    std::lock_guard lock(mutex_);
    ini_.save();
    czasPliku_ = czasPliku(plik_);
}

std::vector<std::string> MagazynUstawien::keys(std::string_view section) const {
    std::lock_guard lock(mutex_);
    return ini_.keys(section);
}

void MagazynUstawien::odswiez() {
    std::lock_guard lock(mutex_);
    if (ini_.modified()) return;
    const auto teraz = czasPliku(plik_);
    if (teraz == czasPliku_) return;
    IniFile nowy;
    nowy.load(plik_);  // a file deleted meanwhile leaves an empty store
    ini_ = std::move(nowy);
    czasPliku_ = teraz;
}

std::filesystem::path Ustawienia::katalogKonfiguracji() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = ::getpwuid(::getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    if (!home || !*home) throw rt::Error("Nie można ustalić katalogu domowego użytkownika.");
    return std::filesystem::path(home) / ".config";
}

void Ustawienia::ustawKatalog(const std::filesystem::path& katalog) {
    std::lock_guard lock(stan().mutex);
    stan().katalog = katalog;
}

std::filesystem::path Ustawienia::katalog() {
    {
        std::lock_guard lock(stan().mutex);
        if (stan().katalog) return *stan().katalog;
    }
    return katalogKonfiguracji() / "Kalvero";
}

void Ustawienia::ustawKatalogUzytkownika(const std::filesystem::path& katalog) {
    std::lock_guard lock(stan().mutex);
    stan().katalogUzytkownika = katalog;
}

std::filesystem::path Ustawienia::katalogUzytkownika() {
    {
        std::lock_guard lock(stan().mutex);
        if (stan().katalogUzytkownika) return *stan().katalogUzytkownika;
    }
    return katalogKonfiguracji() / "Kalvero" / "Uzytkownik";
}

void Ustawienia::przywrocDomyslne() {
    std::lock_guard lock(stan().mutex);
    stan().katalog.reset();
    stan().katalogUzytkownika.reset();
    stan().otwarte.clear();
}

std::filesystem::path Ustawienia::sciezka(std::string_view name, bool flag) {
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string_view::npos || name.find('\0') != std::string_view::npos)
        throw rt::Error("Nieprawidłowa nazwa ustawień: \"" + std::string(name) + "\".");
    return (flag ? katalog() : katalogUzytkownika()) / (std::string(name) + ".ini");
}

std::shared_ptr<MagazynUstawien> Ustawienia::ini(std::string_view name, bool flag) {
    return otworz(sciezka(name, flag));
}

bool Ustawienia::plik(std::string_view name, bool flag) {
    std::error_code ec;
    return std::filesystem::is_regular_file(sciezka(name, flag), ec);
}

std::shared_ptr<MagazynUstawien> Ustawienia::iniWskazany(const std::filesystem::path& plik) {
    return otworz(plik);
}

// ---------------------------------------------------------------------------------------

namespace {
constexpr std::string_view kSekcjaUkrytych = "Ukryte";
}

UkryteKomunikaty::UkryteKomunikaty(std::shared_ptr<MagazynUstawien> magazyn)
    : magazyn_(magazyn ? std::move(magazyn) : Ustawienia::ini("Komunikaty", false)) {}

std::string UkryteKomunikaty::kluczWPliku(std::string_view key) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const auto c = static_cast<unsigned char>(key[i]);
        const bool naKoncu = i == 0 || i + 1 == key.size();
        if (c < 0x20 || c == 0x7F || c == '%' || c == '=' || c == '[' || c == ']' || c == ';' ||
            c == '#' || c == '"' || (c == ' ' && naKoncu)) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out.empty() ? std::string("%") : out;
}

std::optional<int> UkryteKomunikaty::get(const std::string& key) {
    magazyn_->odswiez();
    const std::string v = magazyn_->get(kSekcjaUkrytych, kluczWPliku(key));
    int n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (v.empty() || ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return n;
}

void UkryteKomunikaty::set(const std::string& key, int value) {
    magazyn_->update(kSekcjaUkrytych, kluczWPliku(key), std::to_string(value));
    magazyn_->save();
}

void UkryteKomunikaty::zainstaluj() { rt::setHiddenMessageStore(std::make_shared<UkryteKomunikaty>()); }

} // namespace corekit
