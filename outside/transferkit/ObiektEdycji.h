// The face of an editor window reached by name (`EdycjaPrzelewu():new(title)`): messages
// go to the window while it is open; setters yield the object, as the callers chain them.
#pragma once

#include "gui/OknoBazowe.h"
#include "runtime/Value.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace transferkit {

class ObiektEdycji : public rt::Object {
public:
    // The handler gets the message name in lower case; nullopt: no such message.
    using Obsluga = std::function<std::optional<rt::Value>(const std::string&, std::span<const rt::Value>)>;
    // nazwy: the messages the handler answers, for hasMember.
    ObiektEdycji(std::string klasa, gui::OknoBazowe& okno, std::vector<std::string> nazwy, Obsluga obsluga);

    std::string className() const override { return klasa_; }
    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;
    bool otwarte() const { return !uchwyt_.isNull(); }

private:
    std::string klasa_;
    QPointer<QObject> uchwyt_;
    std::vector<std::string> nazwy_;   // lower case
    Obsluga obsluga_;
};

using rt::argument;
using rt::argumentTekst;

} // namespace transferkit
