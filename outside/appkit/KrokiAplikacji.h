// The application library's set-up steps that the run time calls before a program's entry,
// its exit step, and the version check at start.
#pragma once

namespace appkit {

// Installs the program's error handler: the error is shown as a failure message and
// recorded in the diagnostics.
void AppErrorSys();
// The table engine of this platform is ready when its library loads; the argument (create
// the SQL engine too) is accepted for the callers' sake.
void AppDbeSys(bool sql);
void AppAppSys();
void AppAppExit();
// No update server exists for this build; the check finds nothing newer.
void SprawdzWersjePrzyUruchomieniu();

} // namespace appkit
