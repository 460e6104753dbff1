// Diagnostics: the trace file of diagnostic mode (switch -d) and the record of errors that
// guarded steps swallow. Process-wide; every call is safe from any thread.
//
// Secrets (passwords, tokens, private keys, PINs) are never given to trace() or
// raportujBlad(): callers pass them through maskSecret()/maskSecrets() first. The file
// is a plain text that users send to support.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace rt {

class Diagnostyka {
public:
    // Diagnostic mode on; the trace file is opened for appending (its folder is made if
    // missing). Throws rt::Error when the file cannot be opened.
    static void wlacz(const std::filesystem::path& path);
    static bool wlaczona();
    // One line "yyyy-mm-dd hh:mm:ss.mmm text"; nothing when diagnostic mode is off.
    static void trace(std::string_view text);
    // Always recorded: into the trace file when diagnostic mode is on, else into the error
    // log the program set, else on stderr. `step` names what was being done.
    static void raportujBlad(std::string_view step, std::string_view errorText);
    static void raportujBlad(std::string_view errorText) { raportujBlad({}, errorText); }
    // Where errors go while diagnostic mode is off (empty path: stderr).
    static void ustawPlikBledow(const std::filesystem::path& path);
    // Closes the trace file; diagnostic mode is off afterwards.
    static void zakoncz();

    // Writes "+Class:method" now and "-Class:method" when the scope ends (also through
    // an exception), when diagnostic mode is on.
    class Zakres {
    public:
        Zakres(std::string_view cls, std::string_view method);
        ~Zakres();
        Zakres(const Zakres&) = delete;
        Zakres& operator=(const Zakres&) = delete;
    private:
        std::string name_;
        bool traced_ = false;
    };
};

// "***" for any secret: a log must not even show how long the secret is.
std::string maskSecret(std::string_view secret);
// The text with every occurrence of each non-empty secret replaced by "***", for lines
// that quote requests or replies holding a secret.
std::string maskSecrets(std::string_view text, std::initializer_list<std::string_view> secrets);
// One address ("ftp://user:password@host/path") with its whole user part as "***". The user
// part runs to the address's last "@", so a password with an unencoded "/" or "@" is masked
// whole.
std::string maskAddressCredentials(std::string_view address);
// Every address ("scheme://...") in a text masked as above, up to its last "@" before the
// line's end or the next address that is not an e-mail address after it. The trace, the
// error record and the messages pass their texts through it.
std::string maskAddressCredentialsInText(std::string_view text);

} // namespace rt
