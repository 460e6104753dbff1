// Entry of the bookkeeping program: checks that a display exists, then runs the shell.
#include "kalvero/shell/Start.h"

int main(int argc, char** argv) { return kalvero::start(argc, argv); }
