// Name of this platform module, for traces and error reports.
namespace outside::tables {
const char* nazwaModulu() { return "tables"; }
} // namespace outside::tables
