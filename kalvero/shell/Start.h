// Start of Kalvero: display check, application object, main window, event loop.
#pragma once

namespace kalvero {
int start(int argc, char** argv);
} // namespace kalvero
