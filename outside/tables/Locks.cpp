// OFD byte-range locks with bounded waits (polling, so a stuck holder cannot hang us).
#include "Locks.h"

#include "Tables.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace tbl {

namespace {
std::atomic<long long> g_waitMs{3000};
}

void setLockWait(std::chrono::milliseconds wait) { g_waitMs = wait.count(); }
std::chrono::milliseconds lockWait() { return std::chrono::milliseconds(g_waitMs.load()); }

namespace locks {

bool tryLock(int fd, Kind kind, off_t start, off_t len, const char* what)
{
    struct flock fl {};
    fl.l_type = kind == Kind::Read ? F_RDLCK : F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = len;
    fl.l_pid = 0;
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EACCES)
            return false;
        throw TableError(std::string("Blokada pliku ") + what + " nie powiodła się: " +
                         std::strerror(errno));
    }
}

bool lockWithin(int fd, Kind kind, off_t start, off_t len, std::chrono::milliseconds wait,
                const char* what)
{
    using clock = std::chrono::steady_clock;
    const auto until = clock::now() + wait;
    auto pause = std::chrono::microseconds(200);
    for (;;) {
        if (tryLock(fd, kind, start, len, what))
            return true;
        if (clock::now() >= until)
            return false;
        std::this_thread::sleep_for(pause);
        if (pause < std::chrono::milliseconds(20))
            pause *= 2;
    }
}

void unlock(int fd, off_t start, off_t len)
{
    struct flock fl {};
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = len;
    while (::fcntl(fd, F_OFD_SETLK, &fl) != 0 && errno == EINTR) {
    }
}

} // namespace locks
} // namespace tbl
