// Name and version of the annual-return program.
namespace orvelan {
const char* nazwaProgramu() { return "Orvelan2025"; }
const char* wersjaProgramu() { return "2025.1"; }
} // namespace orvelan
