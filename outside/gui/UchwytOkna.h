// What `Klasa():new()` gives back for a window made by name: the window's messages for the
// caller, safe to use after the window is gone (status 0, other messages do nothing).
#pragma once

#include "runtime/Value.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gui {

class OknoBazowe;

class UchwytOkna : public rt::Object {
public:
    using Wysylka = std::function<rt::Value(std::string_view message, std::span<const rt::Value> args)>;

    // Without `wlasne` the window belongs to someone else (it deletes itself when closed);
    // with it the handle keeps the window alive (a dialog its caller waits on).
    // metody: the names the dispatch answers (besides "status", "zamknij"/"destroy", "title"
    // and "EVENTLOOP", which every window answers).
    UchwytOkna(std::string klasa, gui::OknoBazowe* okno, std::vector<std::string> metody = {}, Wysylka wysylka = {},
               std::shared_ptr<gui::OknoBazowe> wlasne = {});

    std::string className() const override { return klasa_; }
    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;

    // The window while it exists; null once it is deleted.
    gui::OknoBazowe* okno() const;

private:
    std::string klasa_;
    gui::OknoBazowe* okno_;
    QPointer<QWidget> ramka_;
    std::vector<std::string> metody_;   // folded
    Wysylka wysylka_;
    std::shared_ptr<gui::OknoBazowe> wlasne_;
};

// A window made by name that nobody keeps: handed to itself when it opened (deleted after
// it closes), dropped when it did not. Returns its handle.
rt::Value oknoSamodzielne(std::string klasa, std::unique_ptr<gui::OknoBazowe> okno,
                          std::vector<std::string> metody = {}, UchwytOkna::Wysylka wysylka = {});

} // namespace gui
