// The messages service: the scripted face, face and store selection, and the Utilkit
// message functions built on them.
#include "Messages.h"

#include "Diagnostyka.h"

#include <algorithm>
#include <mutex>

namespace rt {

namespace {

bool isQuestion(MessageKind k) {
    return k == MessageKind::Pytanie || k == MessageKind::PytanieZMozliwosciaUkrycia ||
           k == MessageKind::PytanieZMozliwosciaZapamietania || k == MessageKind::PytanieCustomowe;
}

// Selection is locked so that a face set by one thread is seen whole by another; the
// face itself is used from the UI thread only.
std::mutex& selectionMutex() { static std::mutex m; return m; }
std::shared_ptr<MessageFace>& faceSlot() { static std::shared_ptr<MessageFace> f; return f; }
std::shared_ptr<HiddenMessageStore>& storeSlot() { static std::shared_ptr<HiddenMessageStore> s; return s; }

std::shared_ptr<MessageFace> currentFace() {
    std::lock_guard lock(selectionMutex());
    if (!faceSlot()) faceSlot() = std::make_shared<ScriptedMessages>();
    return faceSlot();
}

std::shared_ptr<HiddenMessageStore> currentStore() {
    std::lock_guard lock(selectionMutex());
    if (!storeSlot()) storeSlot() = std::make_shared<MemoryHiddenMessageStore>();
    return storeSlot();
}

Answer show(MessageKind kind, const std::string& text, const std::string& title = {},
            const std::string& key = {}) {
    Message m;
    m.kind = kind;
    m.text = maskAddressCredentialsInText(text);
    m.title = title;
    m.hideKey = key;
    // Held while the face shows the message, so a face replaced meanwhile stays alive.
    const std::shared_ptr<MessageFace> face = currentFace();
    return face->show(m);
}

} // namespace

// ---------------------------------------------------------------- ScriptedMessages

Answer ScriptedMessages::show(const Message& m) {
    recorded_.push_back(m);
    if (!isQuestion(m.kind)) {
        Answer a;
        a.remember = hideNotices_ && m.kind == MessageKind::PowiadomienieZMozliwosciaUkrycia;
        return a;
    }
    if (answers_.empty()) throw UnansweredQuestion("Pytanie bez przygotowanej odpowiedzi: \"" + m.text + "\"");
    const Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

void ScriptedMessages::answer(bool yes, bool remember) { answers_.push_back(Answer{yes ? 1 : 0, remember}); }

void ScriptedMessages::answerChoice(int choice) { answers_.push_back(Answer{choice, false}); }

std::vector<std::string> ScriptedMessages::texts() const {
    std::vector<std::string> out;
    out.reserve(recorded_.size());
    for (const auto& m : recorded_) out.push_back(m.text);
    return out;
}

void ScriptedMessages::clear() {
    recorded_.clear();
    answers_.clear();
}

// ---------------------------------------------------------------- selection

void setMessageFace(std::shared_ptr<MessageFace> face) {
    std::lock_guard lock(selectionMutex());
    faceSlot() = std::move(face);
}

MessageFace& messageFace() { return *currentFace(); }

void setHiddenMessageStore(std::shared_ptr<HiddenMessageStore> store) {
    std::lock_guard lock(selectionMutex());
    storeSlot() = std::move(store);
}

HiddenMessageStore& hiddenMessageStore() { return *currentStore(); }

std::optional<int> MemoryHiddenMessageStore::get(const std::string& key) {
    auto it = std::find_if(values_.begin(), values_.end(), [&](const auto& kv) { return kv.first == key; });
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryHiddenMessageStore::set(const std::string& key, int value) {
    auto it = std::find_if(values_.begin(), values_.end(), [&](const auto& kv) { return kv.first == key; });
    if (it != values_.end()) it->second = value;
    else values_.emplace_back(key, value);
}

// ---------------------------------------------------------------- Utilkit

void NIEPOWODZENIE(const std::string& text) { show(MessageKind::Niepowodzenie, text); }

void POWIADOMIENIE(const std::string& text) { show(MessageKind::Powiadomienie, text); }

bool PYTANIE(const std::string& text, const std::string& title) {
    return show(MessageKind::Pytanie, text, title).choice == 1;
}

void BLADKRYTYCZNY(const std::string& text) {
    show(MessageKind::BladKrytyczny, text);
    throw FatalError(text);
}

namespace {
// A remembered answer returns without asking; a ticked box remembers the answer given.
bool rememberedQuestion(MessageKind kind, const std::string& text, const std::string& key) {
    const std::string k = key.empty() ? text : key;
    const std::shared_ptr<HiddenMessageStore> store = currentStore();
    if (auto remembered = store->get(k)) return *remembered != 0;
    const Answer a = show(kind, text, {}, k);
    const bool yes = a.choice == 1;
    if (a.remember) store->set(k, yes ? 1 : 0);
    return yes;
}
} // namespace

bool PYTANIEZMOZLIWOSCIAUKRYCIA(const std::string& text, const std::string& key) {
    return rememberedQuestion(MessageKind::PytanieZMozliwosciaUkrycia, text, key);
}

bool PYTANIEZMOZLIWOSCIAZAPAMIETANIA(const std::string& text, const std::string& key) {
    return rememberedQuestion(MessageKind::PytanieZMozliwosciaZapamietania, text, key);
}

void POWIADOMIENIEZMOZLIWOSCIAUKRYCIA(const std::string& text, const std::string& key) {
    const std::string k = key.empty() ? text : key;
    const std::shared_ptr<HiddenMessageStore> store = currentStore();
    if (store->get(k)) return;  // hidden for good
    if (show(MessageKind::PowiadomienieZMozliwosciaUkrycia, text, {}, k).remember) store->set(k, 1);
}

int PytanieCustomowe(const std::string& text, const std::string& title, const std::vector<std::string>& buttons) {
    Message m;
    m.kind = MessageKind::PytanieCustomowe;
    m.text = maskAddressCredentialsInText(text);
    m.title = title;
    m.buttons = buttons;
    const std::shared_ptr<MessageFace> face = currentFace();
    const int choice = face->show(m).choice;
    if (choice < 0 || static_cast<std::size_t>(choice) >= buttons.size())
        throw Error("Odpowiedź " + std::to_string(choice) + " spoza przycisków pytania: \"" + text + "\"");
    return choice;
}

void PowiadomienieNaCzas(const std::string& text, int seconds) {
    Message m;
    m.kind = MessageKind::PowiadomienieNaCzas;
    m.text = maskAddressCredentialsInText(text);
    m.timeoutSeconds = seconds;
    const std::shared_ptr<MessageFace> face = currentFace();
    face->show(m);
}

} // namespace rt
