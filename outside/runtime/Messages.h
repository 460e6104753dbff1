// The one messages service. Two faces: Qt message boxes in the programs (outside/gui) and
// a scripted face for tests and unattended runs that records every message and answers
// questions from a prepared list. Every modal question must be answerable by a test.
// UI thread only: messages are modal, and the face and the store are not locked while a
// face shows a message. Worker threads hand a message to the UI thread (rt::postBlock).
#pragma once

#include "Error.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

enum class MessageKind {
    Niepowodzenie,                   // failure
    Powiadomienie,                   // notice
    Pytanie,                         // yes / no
    BladKrytyczny,                   // fatal
    PytanieZMozliwosciaUkrycia,      // question the user may hide for good
    PowiadomienieZMozliwosciaUkrycia,// notice the user may hide for good
    PytanieZMozliwosciaZapamietania, // question whose answer may be remembered
    PytanieCustomowe,                // question with the caller's buttons
    PowiadomienieNaCzas,             // notice that closes itself after a time
};

struct Message {
    MessageKind kind = MessageKind::Powiadomienie;
    std::string text;
    std::string title;
    std::vector<std::string> buttons;  // PytanieCustomowe: captions in order
    int timeoutSeconds = 0;            // PowiadomienieNaCzas
    std::string hideKey;               // the ...ZMozliwosciaUkrycia/Zapamietania key
};

// What a face returns for one message.
struct Answer {
    int choice = 0;           // questions: 1 yes, 0 no; PytanieCustomowe: 0-based button
    bool remember = false;    // the user ticked "do not ask/show again"
};

class MessageFace {
public:
    virtual ~MessageFace() = default;
    virtual Answer show(const Message& m) = 0;
};

// Test and unattended face. Answers are taken in order; a question with no prepared
// answer throws UnansweredQuestion naming the question's text, so a test fails loudly.
class UnansweredQuestion : public Error {
public:
    using Error::Error;
};

class ScriptedMessages : public MessageFace {
public:
    Answer show(const Message& m) override;
    void answer(bool yes, bool remember = false);  // next question answered so
    void answerChoice(int choice);                 // next PytanieCustomowe answered so
    // The "do not show again" box of hideable notices: ticked on every such notice while
    // on (notices take no answer from the queue).
    void hideNotices(bool on) { hideNotices_ = on; }
    const std::vector<Message>& recorded() const { return recorded_; }
    std::vector<std::string> texts() const;        // texts of every recorded message
    std::size_t pendingAnswers() const { return answers_.size(); }
    void clear();
private:
    std::vector<Message> recorded_;
    std::deque<Answer> answers_;
    bool hideNotices_ = false;
};

// Face selection. The default face is a ScriptedMessages with no answers (so an
// unexpected question in a headless run is an error, never a silent "yes").
// Passing nullptr puts a fresh default face back.
void setMessageFace(std::shared_ptr<MessageFace> face);
MessageFace& messageFace();

// Store of hidden notices and remembered answers ("do not show again"). Programs set it
// to their settings file; default: kept in memory for the process.
class HiddenMessageStore {
public:
    virtual ~HiddenMessageStore() = default;
    virtual std::optional<int> get(const std::string& key) = 0;
    virtual void set(const std::string& key, int value) = 0;
};
// Passing nullptr puts a fresh, empty in-memory store back.
void setHiddenMessageStore(std::shared_ptr<HiddenMessageStore> store);
HiddenMessageStore& hiddenMessageStore();
class MemoryHiddenMessageStore : public HiddenMessageStore {
public:
    std::optional<int> get(const std::string& key) override;
    void set(const std::string& key, int value) override;
private:
    std::vector<std::pair<std::string, int>> values_;
};

// Utilkit messages.
void NIEPOWODZENIE(const std::string& text);
void POWIADOMIENIE(const std::string& text);
bool PYTANIE(const std::string& text, const std::string& title = {});
// Shows the fatal box, then throws FatalError: the caller does not go on.
[[noreturn]] void BLADKRYTYCZNY(const std::string& text);
// Key defaults to the text itself when empty.
bool PYTANIEZMOZLIWOSCIAUKRYCIA(const std::string& text, const std::string& key = {});
void POWIADOMIENIEZMOZLIWOSCIAUKRYCIA(const std::string& text, const std::string& key = {});
bool PYTANIEZMOZLIWOSCIAZAPAMIETANIA(const std::string& text, const std::string& key = {});
// Returns the 0-based index of the chosen button.
int PytanieCustomowe(const std::string& text, const std::string& title,
                     const std::vector<std::string>& buttons);
void PowiadomienieNaCzas(const std::string& text, int seconds);

} // namespace rt
