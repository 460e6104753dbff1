// Name and version of the bookkeeping program.
namespace kalvero {
const char* nazwaProgramu() { return "Kalvero"; }
const char* wersjaProgramu() { return "2025.1"; }
} // namespace kalvero
