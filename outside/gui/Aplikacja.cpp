// The programs' Qt application object: creation, the messages face, the test instance.
#include "gui/Aplikacja.h"

#include "gui/QtMessageFace.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <atomic>

namespace gui {

namespace {
std::atomic<Aplikacja*> gBiezaca{nullptr};
std::atomic<bool> gTlumaczenia{false};

// Where Debian's qt6-translations-l10n puts Qt's own catalogues, after Qt's configured path.
QStringList folderyTlumaczen()
{
    QStringList f{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const char* d : {"/usr/share/qt6/translations", "/usr/lib/qt6/translations"})
        if (!f.contains(QLatin1String(d)))
            f << QLatin1String(d);
    return f;
}
} // namespace

bool Aplikacja::przygotujQt(QCoreApplication& app) {
    if (!QIcon::themeSearchPaths().contains(QStringLiteral("/usr/share/icons")))
        QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << QStringLiteral("/usr/share/icons"));
    QIcon::setThemeName(QStringLiteral("breeze"));
    // Kept for the process (not owned by one application: tests make several in turn).
    static QTranslator* tlumacz = nullptr;
    if (!tlumacz) {
        auto* t = new QTranslator;
        for (const QString& f : folderyTlumaczen()) {
            if (t->load(QStringLiteral("qtbase_pl"), f)) {
                tlumacz = t;
                break;
            }
        }
        if (!tlumacz) {
            delete t;
            return false;
        }
    }
    app.installTranslator(tlumacz);
    gTlumaczenia = true;
    return true;
}

bool Aplikacja::tlumaczeniaQt() { return gTlumaczenia; }

Aplikacja::Aplikacja(int& argc, char** argv, const std::string& nazwa, const std::string& wersja)
    : Aplikacja(argc, argv, nazwa, wersja, true) {}

Aplikacja::Aplikacja(int& argc, char** argv, const std::string& nazwa, const std::string& wersja,
                     bool twarzQt)
    : nazwa_(nazwa) {
    if (QCoreApplication::instance())
        throw rt::Error("Aplikacja została już utworzona w tym procesie.");
    QCoreApplication::setApplicationName(QString::fromStdString(nazwa));
    QCoreApplication::setOrganizationName(QStringLiteral("Kalvero"));
    if (!wersja.empty()) QCoreApplication::setApplicationVersion(QString::fromStdString(wersja));
    qt_ = std::make_unique<QApplication>(argc, argv);
    // Window layouts are given in 96-dpi pixels for a narrow 8-point sans face; a font
    // metric-compatible with the one they were drawn for keeps labels inside their room.
    if (QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    przygotujQt(*qt_);
    if (twarzQt) {
        twarz_ = std::make_shared<QtMessageFace>();
        rt::setMessageFace(twarz_);
    }
    gBiezaca = this;
}

Aplikacja::~Aplikacja() {
    // Messages after the application is gone go to the default face, not to dead widgets.
    if (twarz_ && &rt::messageFace() == twarz_.get()) rt::setMessageFace(nullptr);
    gBiezaca = nullptr;
}

int Aplikacja::exec() { return QApplication::exec(); }

QApplication& Aplikacja::qt() { return *qt_; }

Aplikacja* Aplikacja::biezaca() { return gBiezaca; }

Aplikacja& Aplikacja::dlaTestow() {
    static Aplikacja* aplikacja = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char program[] = "kalvero-test";
        static char* argv[] = {program, nullptr};
        // Never destroyed: widgets of static objects in tests may outlive any exit order.
        return new Aplikacja(argc, argv, "Kalvero", {}, false);
    }();
    return *aplikacja;
}

} // namespace gui
