// Named settings stores (`Ustawienia().ini(name, flag)`): one INI file per store, shared by
// every caller in the process; and the store of "do not show again" answers of the messages.
#pragma once

#include "corekit/IniFile.h"
#include "runtime/Messages.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corekit {

// One named store. Safe to use from several threads; `get` on a missing key gives "".
class MagazynUstawien {
public:
    explicit MagazynUstawien(std::filesystem::path plik);

    std::string get(std::string_view section, std::string_view key) const;
    // Sets a value in memory; `save` writes it. Names and value are single lines (IniFile).
    void update(std::string_view section, std::string_view key, std::string_view value);
    bool deleteKey(std::string_view section, std::string_view key);
    // Empties one section.
    void clear(std::string_view section);
    // Writes the store; keys that another program wrote meanwhile are kept. rt::Error when
    // the file cannot be written.
    void save();

    std::vector<std::string> keys(std::string_view section) const;
    const std::filesystem::path& plik() const { return plik_; }

    // Reads the file again when it changed on disk and nothing here is left unsaved.
    void odswiez();

private:
    mutable std::mutex mutex_;
    std::filesystem::path plik_;
    IniFile ini_;
    std::optional<std::filesystem::file_time_type> czasPliku_;
};

// Where the stores live. The flag of `ini` chooses the folder:
// - true: a store of the program, shared by every user of the installation (update and
//   backup reminders, the change history, the office settings). Its folder is the one the
//   program sets with `ustawKatalog` when its paths are known (its Corekit folder plus
//   "Ustawienia"); default $XDG_CONFIG_HOME/Kalvero (~/.config/Kalvero).
// - false: a store of the user on this computer (tool bar, fiscal device, hidden messages).
//   Folder set with `ustawKatalogUzytkownika`; default $XDG_CONFIG_HOME/Kalvero/Uzytkownik.
// The file is "<name>.ini" in that folder. Names that are no plain file name (empty, ".",
// "..", with "/" or "\") throw rt::Error.
class Ustawienia {
public:
    // The same object for every call with the same file, so changes not yet saved are seen
    // by every caller; a file changed on disk meanwhile is read again.
    static std::shared_ptr<MagazynUstawien> ini(std::string_view name, bool flag);
    // True when the store's file exists.
    static bool plik(std::string_view name, bool flag);
    static std::filesystem::path sciezka(std::string_view name, bool flag);
    // A store kept in a file the caller names.
    static std::shared_ptr<MagazynUstawien> iniWskazany(const std::filesystem::path& plik);

    static void ustawKatalog(const std::filesystem::path& katalog);
    static std::filesystem::path katalog();
    static void ustawKatalogUzytkownika(const std::filesystem::path& katalog);
    static std::filesystem::path katalogUzytkownika();
    // Back to the default folders, every shared store dropped (tests).
    static void przywrocDomyslne();

    // The user's configuration folder: $XDG_CONFIG_HOME, else ~/.config.
    static std::filesystem::path katalogKonfiguracji();
};

// "Do not show again" and remembered answers of the messages service, kept in a settings
// store (default: the user's store "Komunikaty", section "Ukryte"). Each answer is saved at
// once. Install it with `zainstaluj()` at program start.
class UkryteKomunikaty : public rt::HiddenMessageStore {
public:
    explicit UkryteKomunikaty(std::shared_ptr<MagazynUstawien> magazyn = {});
    std::optional<int> get(const std::string& key) override;
    void set(const std::string& key, int value) override;

    static void zainstaluj();

    // Message keys are often the message's text: line breaks, "=" and the like are escaped
    // so that any text is a valid INI key.
    static std::string kluczWPliku(std::string_view key);

private:
    std::shared_ptr<MagazynUstawien> magazyn_;
};

} // namespace corekit
