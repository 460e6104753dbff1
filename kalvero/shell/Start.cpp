// Start of Kalvero. The full start-up sequence (switches, data mode, single-instance
// lock, company choice) grows here; today it opens the main window on the data folder
// beside the program.
#include "kalvero/shell/Start.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace kalvero {

const char* nazwaProgramu();

static bool displayAvailable()
{
    auto set = [](const char* name) { const char* v = std::getenv(name); return v && *v; };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

int start(int argc, char** argv)
{
    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "Kalvero needs a display. Without one, run it under a virtual display:\n"
                     "  xvfb-run -a build/bin/kalvero\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(nazwaProgramu());
    const auto programFolder = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
    const auto dataRoot = programFolder / "Dane";
    std::filesystem::create_directories(dataRoot);

    QMainWindow window;
    window.setWindowTitle(QString::fromUtf8(nazwaProgramu()));
    auto* label = new QLabel(QString::fromUtf8("Folder danych: %1").arg(QString::fromStdString(dataRoot.string())));
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(1024, 700);
    window.show();
    return QApplication::exec();
}

} // namespace kalvero
