// Stand-in for the registry values the programs read and write (`QUERYREGISTRY`,
// `SETREGISTRY`): an INI file, one section per key path, one entry per value name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace corekit {

// Root keys as the callers pass them.
inline constexpr std::int64_t HKEY_CLASSES_ROOT = 2147483648;
inline constexpr std::int64_t HKEY_CURRENT_USER = 2147483649;
inline constexpr std::int64_t HKEY_LOCAL_MACHINE = 2147483650;
inline constexpr std::int64_t HKEY_USERS = 2147483651;

// The file: $XDG_CONFIG_HOME/Kalvero/registry.ini (default ~/.config/Kalvero/registry.ini).
// Values of HKEY_CURRENT_USER are in the section named by the key path itself, e.g.
// [Software\Kalvero] with InstPath=...; the other three roots above share the file under a
// prefix, e.g. [HKEY_LOCAL_MACHINE\SOFTWARE\Kalvero]. Any other root is refused. Key paths
// compare case-insensitively; leading, trailing and doubled backslashes do not count. The
// default (unnamed) value "" is the entry "@". The backslash lives only in section names.
std::filesystem::path plikRejestru();

// The value as text; "" when the root, key or value does not exist. The file is read at
// every call, so values written by another program are seen.
std::string QUERYREGISTRY(std::int64_t root, std::string_view key, std::string_view valueName);
// Writes the value, creating the key. rt::Error for a refused root, an empty key path or a
// file that cannot be written.
void SETREGISTRY(std::int64_t root, std::string_view key, std::string_view valueName,
                 std::string_view value);

} // namespace corekit
