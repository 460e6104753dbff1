// Messages: the scripted face answers from its script and records everything, an
// unprepared question fails loudly, and hidden/remembered messages stay hidden.
#include "runtime/Messages.h"

#include <gtest/gtest.h>

#include <map>

using namespace rt;

namespace {

class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        face = std::make_shared<ScriptedMessages>();
        setMessageFace(face);
        setHiddenMessageStore(nullptr);
    }
    void TearDown() override {
        setMessageFace(nullptr);
        setHiddenMessageStore(nullptr);
    }
    std::shared_ptr<ScriptedMessages> face;
};

// A store standing in for the settings file, to see what the service writes there.
class RecordingStore : public HiddenMessageStore {
public:
    std::optional<int> get(const std::string& key) override {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    void set(const std::string& key, int value) override { values[key] = value; }
    std::map<std::string, int> values;
};

} // namespace

TEST_F(MessagesTest, QuestionsAreAnsweredInOrderAndEveryMessageIsRecorded) {
    face->answer(true);
    face->answer(false);
    NIEPOWODZENIE("Nie udało się");
    EXPECT_TRUE(PYTANIE("Czy zapisać?", "Zapis"));
    POWIADOMIENIE("Zapisano");
    EXPECT_FALSE(PYTANIE("Czy usunąć?"));
    EXPECT_EQ(face->pendingAnswers(), 0u);

    const std::vector<std::string> expected{"Nie udało się", "Czy zapisać?", "Zapisano", "Czy usunąć?"};
    EXPECT_EQ(face->texts(), expected);
    const auto& rec = face->recorded();
    ASSERT_EQ(rec.size(), 4u);
    EXPECT_EQ(rec[0].kind, MessageKind::Niepowodzenie);
    EXPECT_EQ(rec[1].kind, MessageKind::Pytanie);
    EXPECT_EQ(rec[1].title, "Zapis");
    EXPECT_EQ(rec[2].kind, MessageKind::Powiadomienie);
    EXPECT_EQ(rec[3].kind, MessageKind::Pytanie);
}

TEST_F(MessagesTest, QuestionWithoutPreparedAnswerFailsLoudlyQuotingIt) {
    POWIADOMIENIE("Notices need no answer");
    try {
        PYTANIE("Czy na pewno usunąć firmę?");
        FAIL() << "an unprepared question must throw";
    } catch (const UnansweredQuestion& e) {
        EXPECT_NE(std::string(e.what()).find("\"Czy na pewno usunąć firmę?\""), std::string::npos) << e.what();
    }
    // It was still recorded, so the failing test can show what was asked.
    ASSERT_EQ(face->recorded().size(), 2u);
    EXPECT_EQ(face->recorded()[1].text, "Czy na pewno usunąć firmę?");
}

TEST_F(MessagesTest, DefaultFaceAnswersNothing) {
    setMessageFace(nullptr);
    EXPECT_NO_THROW(POWIADOMIENIE("tekst"));
    EXPECT_THROW(PYTANIE("Kontynuować?"), UnansweredQuestion);
    EXPECT_THROW(PytanieCustomowe("Co zrobić?", "", {"Tak", "Nie", "Anuluj"}), UnansweredQuestion);
    auto* scripted = dynamic_cast<ScriptedMessages*>(&messageFace());
    ASSERT_NE(scripted, nullptr);
    EXPECT_EQ(scripted->recorded().size(), 3u);
}

TEST_F(MessagesTest, FatalMessageIsShownThenEndsTheCaller) {
    bool wentOn = false;
    try {
        BLADKRYTYCZNY("Brak pliku Kontrola.dbf");
        wentOn = true;
    } catch (const FatalError& e) {
        EXPECT_STREQ(e.what(), "Brak pliku Kontrola.dbf");
    }
    EXPECT_FALSE(wentOn);
    ASSERT_EQ(face->recorded().size(), 1u);
    EXPECT_EQ(face->recorded()[0].kind, MessageKind::BladKrytyczny);
}

TEST_F(MessagesTest, CustomQuestionReturnsTheChosenButton) {
    face->answerChoice(2);
    face->answerChoice(3);
    EXPECT_EQ(PytanieCustomowe("Zapisać zmiany?", "Zamknięcie", {"Tak", "Nie", "Anuluj"}), 2);
    const std::vector<std::string> buttons{"Tak", "Nie", "Anuluj"};
    EXPECT_EQ(face->recorded()[0].buttons, buttons);
    // A script that picks a button the question does not have is a broken script.
    EXPECT_THROW(PytanieCustomowe("Zapisać zmiany?", "", buttons), Error);
}

TEST_F(MessagesTest, RememberedAnswerReturnsWithoutAsking) {
    using Fn = bool (*)(const std::string&, const std::string&);
    const std::pair<Fn, MessageKind> cases[] = {
        {&PYTANIEZMOZLIWOSCIAUKRYCIA, MessageKind::PytanieZMozliwosciaUkrycia},
        {&PYTANIEZMOZLIWOSCIAZAPAMIETANIA, MessageKind::PytanieZMozliwosciaZapamietania},
    };
    for (const auto& [ask, kind] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        SetUp();
        face->answer(false);                   // not remembered: asked again next time
        face->answer(true, /*remember=*/true);
        EXPECT_FALSE(ask("Wysłać e-mail?", ""));
        EXPECT_TRUE(ask("Wysłać e-mail?", ""));
        EXPECT_TRUE(ask("Wysłać e-mail?", ""));  // remembered: no answer left, none needed
        EXPECT_EQ(face->recorded().size(), 2u);
        EXPECT_EQ(face->recorded()[0].kind, kind);
        EXPECT_EQ(face->recorded()[0].hideKey, "Wysłać e-mail?");  // key defaults to the text

        // Another key is another question, even with the same text.
        EXPECT_THROW(ask("Wysłać e-mail?", "inny-klucz"), UnansweredQuestion);
    }
}

TEST_F(MessagesTest, RememberedNoStaysNo) {
    face->answer(false, true);
    EXPECT_FALSE(PYTANIEZMOZLIWOSCIAZAPAMIETANIA("Usunąć pliki tymczasowe?", "tmp"));
    EXPECT_FALSE(PYTANIEZMOZLIWOSCIAZAPAMIETANIA("Usunąć pliki tymczasowe?", "tmp"));
    EXPECT_EQ(face->recorded().size(), 1u);
}

TEST_F(MessagesTest, HiddenNoticeIsNotShownAgain) {
    POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Nowa wersja programu", "nowosci");
    POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Nowa wersja programu", "nowosci");
    EXPECT_EQ(face->recorded().size(), 2u) << "not hidden by the user: shown each time";

    face->hideNotices(true);
    POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Nowa wersja programu", "nowosci");
    face->hideNotices(false);
    POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Nowa wersja programu", "nowosci");
    POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Inna informacja", "inna");
    ASSERT_EQ(face->recorded().size(), 4u);
    EXPECT_EQ(face->recorded()[3].text, "Inna informacja");
    EXPECT_EQ(face->recorded()[2].kind, MessageKind::PowiadomienieZMozliwosciaUkrycia);
}

TEST_F(MessagesTest, ProgramStoreKeepsAndSuppliesTheChoices) {
    auto store = std::make_shared<RecordingStore>();
    store->values["archiwum"] = 1;  // remembered in an earlier run
    setHiddenMessageStore(store);

    EXPECT_TRUE(PYTANIEZMOZLIWOSCIAUKRYCIA("Zrobić archiwum?", "archiwum"));
    EXPECT_TRUE(face->recorded().empty());

    face->answer(false, true);
    EXPECT_FALSE(PYTANIEZMOZLIWOSCIAUKRYCIA("Pobrać aktualizację?", "aktualizacja"));
    face->hideNotices(true);
    POWIADOMIENIEZMOZLIWOSCIAUKRYCIA("Kopia zapasowa jest stara", "kopia");
    EXPECT_EQ(store->values.at("aktualizacja"), 0);
    EXPECT_EQ(store->values.count("kopia"), 1u);
}

TEST_F(MessagesTest, TimedNoticeCarriesItsTimeAndTakesNoAnswer) {
    PowiadomienieNaCzas("Zapisano fakturę", 5);
    ASSERT_EQ(face->recorded().size(), 1u);
    EXPECT_EQ(face->recorded()[0].kind, MessageKind::PowiadomienieNaCzas);
    EXPECT_EQ(face->recorded()[0].timeoutSeconds, 5);
}
