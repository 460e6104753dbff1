// A small window telling the user to wait while a long step runs: shown at once when made,
// gone when destroyed (or when the object ends). Without an application (a tool run from a
// test) it shows nothing.
#pragma once

#include <QPointer>

#include <string>

class QLabel;
class QWidget;

namespace corekit {

class OknoOczekiwania {
public:
    explicit OknoOczekiwania(const std::string& tekst);
    ~OknoOczekiwania();
    OknoOczekiwania(const OknoOczekiwania&) = delete;
    OknoOczekiwania& operator=(const OknoOczekiwania&) = delete;

    void ustawOpis(const std::string& tekst);
    void destroy();
    std::string tekst() const;          // what the window shows, "" once destroyed
    bool widoczne() const;

private:
    QPointer<QWidget> okno_;
    QPointer<QLabel> napis_;
};

} // namespace corekit
