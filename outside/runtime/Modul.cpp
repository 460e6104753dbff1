// Name of this platform module, for traces and error reports.
namespace outside::runtime {
const char* nazwaModulu() { return "runtime"; }
} // namespace outside::runtime
