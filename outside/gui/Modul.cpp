// Name of this platform module, for traces and error reports.
namespace outside::gui {
const char* nazwaModulu() { return "gui"; }
} // namespace outside::gui
