// OPENWEB: opens an address (a web page or a local file) in the user's default browser.
// Tests and unattended runs put a hook in its place, so no browser ever starts there.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace gui {

// The program's own addresses. True when the address was handed over: an http or https
// address, or a local file in one of the program's folders (the program folder, the data
// root, the temporary folder, or a folder let in with dopuscKatalogPlikow) that is a plain,
// not executable file. Anything else is refused (false), never passed to the shell.
bool OPENWEB(const std::string& adres);
// Addresses that come from data (macro texts call OPENWEB by name and reach this one): only
// http and https.
bool OPENWEBZDANYCH(const std::string& adres);
// A folder the user chose for the program's output (a printout to PDF): OPENWEB may open
// its files from now on.
void dopuscKatalogPlikow(const std::filesystem::path& katalog);

// Replaces the browser: every later OPENWEB goes to the hook (its answer is OPENWEB's).
// An empty hook puts the default browser back.
using OtwieranieStron = std::function<bool(const std::string& adres)>;
void ustawOtwieranieStron(OtwieranieStron hook);

} // namespace gui
