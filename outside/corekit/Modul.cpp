// Name of this platform module, for traces and error reports.
namespace outside::corekit {
const char* nazwaModulu() { return "corekit"; }
} // namespace outside::corekit
