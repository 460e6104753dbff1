// Network sections as OFD locks on per-section lock files of the data root; the entries of
// this process are counted so that a nested entry does not lock itself out.
#include "corekit/SekcjaSieciowa.h"

#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Value.h"
#include "tables/Locks.h"
#include "tables/Tables.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <unistd.h>

namespace corekit {

namespace {

struct Wejscie {
    int fd = -1;
    int licznik = 0;
    pid_t pid = 0;   // a forked child inherits the map but is another workstation
};

std::mutex& mutex()
{
    static std::mutex m;
    return m;
}

// Sections held by this process, by lock file (two data roots never share an entry).
// Entries a forked child inherited are dropped there: its copy of the descriptor shares
// the parent's lock, which the child must not take for its own.
std::map<std::filesystem::path, Wejscie>& wejscia()
{
    static std::map<std::filesystem::path, Wejscie> w;
    const pid_t ja = ::getpid();
    for (auto it = w.begin(); it != w.end();) {
        if (it->second.pid != ja) {
            ::close(it->second.fd);
            it = w.erase(it);
        } else {
            ++it;
        }
    }
    return w;
}

std::uint32_t fnv1a(const std::string& s)
{
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

} // namespace

std::filesystem::path SekcjaSieciowa::plikBlokady(const std::string& nazwa)
{
    // Readable part of the name plus a hash of the whole, so that names differing only in
    // letters outside ASCII still get files of their own.
    std::string czytelna;
    for (unsigned char c : nazwa) {
        const bool znak = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (znak)
            czytelna += static_cast<char>(c);
        else if (czytelna.empty() || czytelna.back() != '_')
            czytelna += '_';
    }
    char hash[9];
    std::snprintf(hash, sizeof hash, "%08x", fnv1a(nazwa));
    std::filesystem::path korzen = tbl::Dictionary::instance().dataRoot();
    if (korzen.empty())
        korzen = ".";
    return korzen / ("Sekcja-" + czytelna + "-" + hash + ".lck");
}

std::string SekcjaSieciowa::komunikatZajetej(const std::string& nazwa)
{
    return "Operację \"" + nazwa + "\" wykonuje teraz inne stanowisko.\r\n\r\nSpróbuj ponownie, gdy zostanie zakończona.";
}

bool SekcjaSieciowa::wejdz(const std::string& nazwa) { return wejdz(nazwa, tbl::lockWait()); }

bool SekcjaSieciowa::wejdz(const std::string& nazwa, std::chrono::milliseconds czekaj)
{
    const std::filesystem::path plik = plikBlokady(nazwa);
    std::string blad;
    {
        std::lock_guard lock(mutex());
        auto& w = wejscia();
        if (auto it = w.find(plik); it != w.end()) {
            ++it->second.licznik;
            return true;
        }
        const int fd = ::open(plik.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            blad = "Nie można utworzyć pliku blokady " + plik.string() + ": " + std::strerror(errno);
        } else {
            bool wszedl = false;
            try {
                wszedl = tbl::locks::lockWithin(fd, tbl::locks::Kind::Write, 0, 1, czekaj, plik.c_str());
            } catch (const std::exception& e) {
                blad = e.what();
            }
            if (wszedl) {
                w[plik] = Wejscie{fd, 1, ::getpid()};
                return true;
            }
            ::close(fd);
            if (blad.empty())
                blad = komunikatZajetej(nazwa);
        }
    }
    // Reported outside the lock: the message face may run an event loop.
    rt::NIEPOWODZENIE(blad);
    return false;
}

void SekcjaSieciowa::opusc(const std::string& nazwa)
{
    const std::filesystem::path plik = plikBlokady(nazwa);
    std::lock_guard lock(mutex());
    auto& w = wejscia();
    auto it = w.find(plik);
    if (it == w.end())
        return;
    if (--it->second.licznik > 0)
        return;
    // Closing the description drops its OFD lock.
    ::close(it->second.fd);
    w.erase(it);
}

bool SekcjaSieciowa::trzymana(const std::string& nazwa)
{
    const std::filesystem::path plik = plikBlokady(nazwa);
    std::lock_guard lock(mutex());
    return wejscia().count(plik) > 0;
}

namespace {

// `SekcjaSieciowa()` is the class object; `wejdz` and `opusc` are its operations.
RT_REGISTER_CLASS("SekcjaSieciowa", std::function<std::shared_ptr<rt::Object>()>([] {
    auto k = std::make_shared<rt::ClassObject>("SekcjaSieciowa", [](std::span<const rt::Value>) -> rt::Value {
        throw rt::Error("SekcjaSieciowa ma tylko operacje klasy.");
    });
    using A = std::span<const rt::Value>;
    k->addClassMethod("wejdz", [](A a) -> rt::Value { return SekcjaSieciowa::wejdz(rt::argumentTekst(a, 0)); });
    k->addClassMethod("opusc", [](A a) -> rt::Value {
        SekcjaSieciowa::opusc(rt::argumentTekst(a, 0));
        return {};
    });
    return std::static_pointer_cast<rt::Object>(k);
}));

} // namespace

} // namespace corekit
