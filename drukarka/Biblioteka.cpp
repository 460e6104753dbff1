// Identity of the Drukarka library: its name and version, shown in the About window and traces.

namespace drukarka {
const char* nazwaBiblioteki() { return "Drukarka"; }
const char* wersjaBiblioteki() { return "2025.1"; }
} // namespace drukarka
