// Tests of the application object: the program's way (Qt face of the messages, name and
// version) and the test way (offscreen, scripted messages kept). One application at a time.
#include "gui/Aplikacja.h"
#include "gui/QtMessageFace.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>

namespace {

TEST(AplikacjaTest, ProgramApplicationInstallsTheQtFaceUntilItEnds) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 2;
    char program[] = "kalvero";
    char sw[] = "-d";
    char* argv[] = {program, sw, nullptr};
    {
        gui::Aplikacja app(argc, argv, "Kalvero", "2025.1");
        EXPECT_EQ(gui::Aplikacja::biezaca(), &app);
        EXPECT_EQ(QCoreApplication::applicationName(), "Kalvero");
        EXPECT_EQ(QCoreApplication::applicationVersion(), "2025.1");
        EXPECT_EQ(QCoreApplication::arguments(), (QStringList{"kalvero", "-d"}));
        EXPECT_EQ(&app.qt(), qApp);
        EXPECT_NE(dynamic_cast<gui::QtMessageFace*>(&rt::messageFace()), nullptr);

        int argc2 = 1;
        EXPECT_THROW(gui::Aplikacja(argc2, argv, "Drugi"), rt::Error);
        EXPECT_EQ(gui::Aplikacja::biezaca(), &app);
    }
    EXPECT_EQ(gui::Aplikacja::biezaca(), nullptr);
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
    // No box may be shown once the application is gone: the scripted default is back.
    EXPECT_NE(dynamic_cast<rt::ScriptedMessages*>(&rt::messageFace()), nullptr);
}

TEST(AplikacjaTest, TestApplicationIsOneOffscreenInstanceWithScriptedMessages) {
    auto script = std::make_shared<rt::ScriptedMessages>();
    rt::setMessageFace(script);
    gui::Aplikacja& a = gui::Aplikacja::dlaTestow();
    EXPECT_EQ(&gui::Aplikacja::dlaTestow(), &a);
    EXPECT_EQ(gui::Aplikacja::biezaca(), &a);
    EXPECT_EQ(QGuiApplication::platformName(), "offscreen");
    EXPECT_EQ(a.nazwa(), "Kalvero");
    EXPECT_EQ(&rt::messageFace(), script.get());
    rt::setMessageFace(nullptr);
}

TEST(AplikacjaTest, QtsOwnDialogsAndButtonsSpeakPolish) {
    gui::Aplikacja::dlaTestow();
    ASSERT_TRUE(gui::Aplikacja::tlumaczeniaQt()) << "qtbase_pl.qm (qt6-translations-l10n) is not installed";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Anuluj");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString(), "&Tak");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open").toStdString(), "Otwórz");
    EXPECT_EQ(QIcon::themeName().toStdString(), "breeze");
}

} // namespace
