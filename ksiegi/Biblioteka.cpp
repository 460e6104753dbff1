// Identity of the Ksiegi library: its name and version, shown in the About window and traces.

namespace ksiegi {
const char* nazwaBiblioteki() { return "Ksiegi"; }
const char* wersjaBiblioteki() { return "2025.1"; }
} // namespace ksiegi
