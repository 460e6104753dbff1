// Entry of the annual-return program.
#include "gui/Aplikacja.h"

#include <QApplication>
#include <QMainWindow>

#include <cstdio>
#include <cstdlib>

namespace orvelan {
const char* nazwaProgramu();
}

int main(int argc, char** argv)
{
    auto set = [](const char* name) { const char* v = std::getenv(name); return v && *v; };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "Orvelan2025 needs a display. Without one, run it under a virtual display:\n"
                             "  xvfb-run -a build/bin/orvelan2025\n");
        return 2;
    }
    QApplication app(argc, argv);
    gui::Aplikacja::przygotujQt(app);
    QMainWindow window;
    window.setWindowTitle(QString::fromUtf8(orvelan::nazwaProgramu()));
    window.resize(1024, 700);
    window.show();
    return QApplication::exec();
}
