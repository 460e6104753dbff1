// Qt face of the messages service: each message is a modal QMessageBox with Polish captions.
// Tests use the scripted face instead; this one is what the programs show.
#pragma once

#include "runtime/Messages.h"

#include <string>

namespace gui {

// Questions offer "Tak" and "Nie" (Escape and the close box answer "Nie"); notices "OK".
// The hideable kinds carry the check box "Nie pokazuj więcej", the remembering question
// "Zapamiętaj odpowiedź"; a ticked box comes back as Answer::remember. PytanieCustomowe
// shows the caller's buttons in order, the first as default; Escape chooses the last.
// PowiadomienieNaCzas closes itself after its seconds (or on "OK").
// Called from another thread, the box is shown on the UI thread and the caller waits.
class QtMessageFace : public rt::MessageFace {
public:
    rt::Answer show(const rt::Message& m) override;

    // Window title of a message without its own.
    static std::string tytulDomyslny(rt::MessageKind kind);
    // A text that marks words "**like this**" is shown with them in bold (as rich text,
    // everything else escaped); any other text stays plain. Empty for a plain text.
    static std::string htmlPogrubien(const std::string& tekst);

private:
    rt::Answer pokaz(const rt::Message& m);
};

} // namespace gui
