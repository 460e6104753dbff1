// Identity of the Fiskalizacja library: its name and version, shown in the About window and traces.

namespace fiskalizacja {
const char* nazwaBiblioteki() { return "Fiskalizacja"; }
const char* wersjaBiblioteki() { return "2025.1"; }
} // namespace fiskalizacja
