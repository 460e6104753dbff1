// OPENWEB: opens an address (a web page or a local file) in the user's default browser.
// Tests and unattended runs put a hook in its place, so no browser ever starts there.
#pragma once

#include <functional>
#include <string>

namespace gui {

// True when the address was handed over. Addresses are opened only with the schemes
// http, https and file; anything else is refused (false), never passed to the shell.
bool OPENWEB(const std::string& adres);

// Replaces the browser: every later OPENWEB goes to the hook (its answer is OPENWEB's).
// An empty hook puts the default browser back.
using OtwieranieStron = std::function<bool(const std::string& adres)>;
void ustawOtwieranieStron(OtwieranieStron hook);

} // namespace gui
