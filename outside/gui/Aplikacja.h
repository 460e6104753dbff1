// The programs' Qt application object: QApplication with the program's name and version,
// and the Qt face of the messages. The program shells build on it.
#pragma once

#include <memory>
#include <string>

class QApplication;
class QCoreApplication;
class QTranslator;

namespace gui {

class QtMessageFace;

// One per process. The program's main creates it first thing and calls `exec`; the
// settings stores and the hidden-messages store are set up by the program (corekit).
class Aplikacja {
public:
    // argc and argv must outlive the object, as main's do. A second application in the
    // process throws rt::Error.
    Aplikacja(int& argc, char** argv, const std::string& nazwa, const std::string& wersja = {});
    ~Aplikacja();
    Aplikacja(const Aplikacja&) = delete;
    Aplikacja& operator=(const Aplikacja&) = delete;

    int exec();
    QApplication& qt();
    const std::string& nazwa() const { return nazwa_; }

    // The application of this process; nullptr when there is none.
    static Aplikacja* biezaca();

    // Polish texts of Qt's own dialogs and standard buttons (qtbase_pl.qm from Qt's
    // translations folder) and the "breeze" icon theme for Qt's own icons; every program
    // calls it on its application right after creating it. The translator is kept for the
    // process; false when the translations are not installed.
    static bool przygotujQt(QCoreApplication& app);
    static bool tlumaczeniaQt();

    // For tests: the one offscreen application of the test program, made on first use and
    // kept to the end. Messages stay with the scripted face, through which tests answer.
    static Aplikacja& dlaTestow();

private:
    Aplikacja(int& argc, char** argv, const std::string& nazwa, const std::string& wersja, bool twarzQt);

    std::string nazwa_;
    std::unique_ptr<QApplication> qt_;
    std::shared_ptr<QtMessageFace> twarz_;  // the face this object installed, if any
};

} // namespace gui
