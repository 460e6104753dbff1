// OS locks of the table engine: fcntl OFD byte-range locks on the .dbf, placed in a region
// beyond any real file size, so they exclude other processes and other open descriptions
// of the same file and vanish with the process that held them.
#pragma once

#include <chrono>
#include <cstdint>
#include <sys/types.h>

namespace tbl {

namespace locks {

// Byte layout of the lock region.
constexpr off_t UseByte = 0x3FFFFFFE;        // read lock: the table is open; write lock: sole use
constexpr off_t HeaderByte = 0x3FFFFFFF;     // appends and memo allocation
constexpr off_t RecordBase = 0x40000000;     // record n is locked at RecordBase + n
constexpr off_t FileSpan = 0x100000000LL;    // the whole-file lock covers every record byte

enum class Kind { Read, Write };

// One attempt; false when another description holds a conflicting lock. Other failures
// throw TableError naming `what`.
bool tryLock(int fd, Kind kind, off_t start, off_t len, const char* what);
// Retries until granted or `wait` ran out.
bool lockWithin(int fd, Kind kind, off_t start, off_t len, std::chrono::milliseconds wait,
                const char* what);
void unlock(int fd, off_t start, off_t len);

} // namespace locks
} // namespace tbl
