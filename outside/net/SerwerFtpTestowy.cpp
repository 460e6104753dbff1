// SerwerFtpTestowy: /usr/bin/python3 -m pyftpdlib as a child process, its output dropped.
#include "net/SerwerFtpTestowy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace net {
namespace {

const char* const python = "/usr/bin/python3";

int wolnyPort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t dl = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &dl) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

// The server is ready once it greets a connection with "220".
bool wita(int port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = false;
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        char bufor[4] = {};
        ok = ::recv(s, bufor, 3, MSG_WAITALL) == 3 && std::string(bufor, 3) == "220";
    }
    ::close(s);
    return ok;
}

} // namespace

bool SerwerFtpTestowy::dostepny()
{
    if (::access(python, X_OK) != 0)
        return false;
    pid_t pid = -1;
    char* const argv[] = {const_cast<char*>(python), const_cast<char*>("-c"),
                          const_cast<char*>("import pyftpdlib"), nullptr};
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_addopen(&akcje, 2, "/dev/null", O_WRONLY, 0);
    const int blad = posix_spawn(&pid, python, &akcje, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&akcje);
    int status = 0;
    return blad == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

SerwerFtpTestowy::SerwerFtpTestowy(const std::filesystem::path& folder, const std::string& uzytkownik,
                                   const std::string& haslo, bool zapis)
{
    for (int proba = 0; proba < 3 && pid_ < 0; ++proba) {
        port_ = wolnyPort();
        std::vector<std::string> argumenty = {python, "-m", "pyftpdlib", "-i", "127.0.0.1", "-p", std::to_string(port_),
                                              "-d", folder.string(), "-u", uzytkownik, "-P", haslo};
        if (zapis)
            argumenty.push_back("-w");
        std::vector<char*> argv;
        for (auto& a : argumenty)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t akcje;
        posix_spawn_file_actions_init(&akcje);
        posix_spawn_file_actions_addopen(&akcje, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&akcje, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        const int blad = posix_spawn(&pid, python, &akcje, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&akcje);
        if (blad != 0)
            break;
        const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        bool gotowy = false;
        int status = 0;
        while (!gotowy && std::chrono::steady_clock::now() < koniec) {
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;   // ended at once: most likely the port was taken meanwhile
                break;
            }
            gotowy = wita(port_);
            if (!gotowy)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (gotowy)
            pid_ = pid;
        else if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
    }
    if (pid_ < 0)
        throw std::runtime_error("the test FTP server did not start");
}

SerwerFtpTestowy::~SerwerFtpTestowy() { zatrzymaj(); }

std::string SerwerFtpTestowy::adres() const { return "ftp://127.0.0.1:" + std::to_string(port_) + "/"; }

void SerwerFtpTestowy::wstrzymaj()
{
    if (pid_ > 0)
        ::kill(pid_, SIGSTOP);
}

void SerwerFtpTestowy::wznow()
{
    if (pid_ > 0)
        ::kill(pid_, SIGCONT);
}

void SerwerFtpTestowy::zatrzymaj()
{
    if (pid_ < 0)
        return;
    int status = 0;
    ::kill(pid_, SIGCONT);
    ::kill(pid_, SIGTERM);
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::waitpid(pid_, &status, WNOHANG) != pid_) {
        if (std::chrono::steady_clock::now() > koniec) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid_ = -1;
}

} // namespace net
