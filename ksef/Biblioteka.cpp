// Identity of the KSeF library: its name and version, shown in the About window and traces.

namespace ksef {
const char* nazwaBiblioteki() { return "KSeF"; }
const char* wersjaBiblioteki() { return "2025.1"; }
} // namespace ksef
