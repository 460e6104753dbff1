// FTP client of the office data mode: files fetched from and sent to one folder of a server,
// over explicit TLS with the server's certificate checked unless plain FTP is allowed.
// Failures come back as a readable Polish text without user name or password, never as throws.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace net {

// "ftp://[user[:password]@]host[:port]/path"; user and password may be percent-encoded.
struct AdresFtp {
    std::string host;
    int port = 21;
    std::string sciezka;      // decoded, relative to the log-in folder, no leading '/'
    std::string uzytkownik;   // decoded; empty when the address has none
    std::string haslo;

    static std::optional<AdresFtp> z(const std::string& adres);
    // The address for messages and logs: no user, no password.
    std::string doPokazania() const;
};

// The address with its user and password (when any) as "***", for logs and messages.
std::string ukryjDaneLogowania(const std::string& adres);

struct WynikFtp {
    bool ok = false;
    bool brakPliku = false;   // the server has no such file
    std::string blad;         // empty when ok
};

class KlientFtp {
public:
    struct Ustawienia {
        std::string uzytkownik;   // used when the address has none
        std::string haslo;
        bool bezSzyfrowania = false;   // plain FTP allowed (passwords then travel in the clear)
        std::string plikCA;            // certificates to trust besides the system's
        std::chrono::milliseconds czasPolaczenia{std::chrono::seconds(30)};
        // A transfer that moves nothing for this long is broken off.
        std::chrono::milliseconds czasBezruchu{std::chrono::seconds(60)};
    };

    // `folder`: an FTP address of a folder; a file name after the last '/' is ignored.
    KlientFtp(const std::string& folder, Ustawienia ustawienia);
    // False when `folder` was not an FTP address; every operation then fails.
    bool poprawny() const { return adres_.has_value(); }

    // The file `nazwa` of the folder into the local file (replaced; removed on failure).
    WynikFtp pobierz(const std::string& nazwa, const std::filesystem::path& plik) const;
    WynikFtp pobierzTekst(const std::string& nazwa, std::string& tresc) const;
    // Sent under a temporary name and renamed over `nazwa` once whole: a broken transfer
    // never leaves a half file under the real name.
    WynikFtp wyslij(const std::string& nazwa, const std::filesystem::path& plik) const;
    WynikFtp wyslijTekst(const std::string& nazwa, const std::string& tresc) const;
    WynikFtp usun(const std::string& nazwa) const;

private:
    std::optional<AdresFtp> adres_;
    std::string folder_;   // relative to the log-in folder, with a trailing '/' when not empty
    Ustawienia ust_;
};

} // namespace net
