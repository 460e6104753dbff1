// Little-endian fields of file headers and whole-buffer positional reads and writes that
// survive interrupted system calls; shared by the DBF, memo and structure-update code.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <sys/types.h>
#include <unistd.h>

namespace tbl::bajty {

inline void putU16(char* p, std::uint16_t v)
{
    p[0] = static_cast<char>(v & 0xFF);
    p[1] = static_cast<char>(v >> 8);
}

inline void putU32(char* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline std::uint16_t getU16(const char* p)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) |
                                      (static_cast<unsigned char>(p[1]) << 8));
}

inline std::uint32_t getU32(const char* p)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

// Writes all n bytes at the offset; false on an error other than an interruption.
inline bool writeAll(int fd, const char* data, std::size_t n, off_t at)
{
    while (n > 0) {
        ssize_t w = ::pwrite(fd, data, n, at);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += w;
        n -= static_cast<std::size_t>(w);
        at += w;
    }
    return true;
}

// Reads up to n bytes at the offset; returns how many were read (short at the file's end).
inline std::size_t readAll(int fd, char* out, std::size_t n, off_t at)
{
    std::size_t done = 0;
    while (done < n) {
        ssize_t r = ::pread(fd, out + done, n - done, at + static_cast<off_t>(done));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (r == 0)
            break;
        done += static_cast<std::size_t>(r);
    }
    return done;
}

} // namespace tbl::bajty
