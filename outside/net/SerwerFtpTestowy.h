// A real FTP server on 127.0.0.1 for the tests of the FTP client and the office data mode:
// the system's pyftpdlib serving one folder for one user, started on a free port and
// stopped with the object. Plain FTP only, never public.
#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace net {

class SerwerFtpTestowy {
public:
    // `zapis`: the user may write, rename and delete; else the folder is read-only.
    // Throws std::runtime_error when the server does not answer within a few seconds.
    SerwerFtpTestowy(const std::filesystem::path& folder, const std::string& uzytkownik, const std::string& haslo,
                     bool zapis = true);
    ~SerwerFtpTestowy();
    SerwerFtpTestowy(const SerwerFtpTestowy&) = delete;
    SerwerFtpTestowy& operator=(const SerwerFtpTestowy&) = delete;

    int port() const { return port_; }
    // "ftp://127.0.0.1:<port>/"
    std::string adres() const;
    // Freezes the server (it answers nothing, connections stay open) and lets it go on.
    void wstrzymaj();
    void wznow();
    // Stops the server now (also done by the destructor); later connections are refused.
    void zatrzymaj();

    // Whether the server's program can be run here.
    static bool dostepny();

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

} // namespace net
