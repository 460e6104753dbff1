// A window reached by name: what a class function of a window returns to macros and other
// libraries. It answers `status`, `title`, `destroy` and `EVENTLOOP` (waits until the
// window ends) while the window lives.
#pragma once

#include "gui/OknoBazowe.h"
#include "runtime/Value.h"

#include <QPointer>

#include <string>

namespace kalvero {

class ObiektOkna : public rt::Object {
public:
    ObiektOkna(gui::OknoBazowe* okno, std::string klasa);
    std::string className() const override { return klasa_; }
    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;
    // The window while it lives, else null.
    gui::OknoBazowe* okno() const;

private:
    gui::OknoBazowe* okno_;
    QPointer<QObject> uchwyt_;
    std::string klasa_;
};

} // namespace kalvero
