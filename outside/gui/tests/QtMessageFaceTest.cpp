// Tests of the Qt message boxes, offscreen: a timer finds the modal box, notes what it
// shows, presses a button or a key, and the answer is checked.
#include "gui/Aplikacja.h"
#include "gui/QtMessageFace.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <thread>

namespace {

using rt::MessageKind;

// What the box looked like when the driver found it.
struct Seen {
    bool found = false;
    std::string title, text, checkBox;
    std::vector<std::string> buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::string defaultButton;
};

// Drives the next modal box: polls until one is up, records it and runs `act` on it. If no
// box comes within five seconds the driver gives up, so a broken face fails, never hangs.
class Driver : public QObject {
public:
    explicit Driver(std::function<void(QMessageBox&)> act) : act_(std::move(act)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        clock_.start();
        timer_.start();
    }
    Seen seen;

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (clock_.elapsed() > 5000) timer_.stop();
            return;
        }
        timer_.stop();
        seen.found = true;
        seen.title = box->windowTitle().toStdString();
        seen.text = box->text().toStdString();
        seen.icon = box->icon();
        if (box->checkBox()) seen.checkBox = box->checkBox()->text().toStdString();
        for (QAbstractButton* b : box->buttons()) seen.buttons.push_back(b->text().toStdString());
        if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text().toStdString();
        if (act_) act_(*box);
    }
    std::function<void(QMessageBox&)> act_;
    QTimer timer_;
    QElapsedTimer clock_;
};

QAbstractButton* button(QMessageBox& box, const std::string& caption) {
    for (QAbstractButton* b : box.buttons())
        if (b->text().toStdString() == caption) return b;
    ADD_FAILURE() << "no button " << caption;
    return nullptr;
}

std::function<void(QMessageBox&)> click(std::string caption, bool tick = false) {
    return [caption, tick](QMessageBox& box) {
        if (tick) {
            if (box.checkBox()) box.checkBox()->setChecked(true);
            else ADD_FAILURE() << "no check box";
        }
        if (QAbstractButton* b = button(box, caption)) b->click();
        else box.done(0);
    };
}

void pressEscape(QMessageBox& box) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &press);
}

// Button order as laid out differs between styles; compare as sets where order is Qt's.
std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

class QtMessageFaceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { gui::Aplikacja::dlaTestow(); }
    gui::QtMessageFace face;
};

TEST_F(QtMessageFaceTest, EachKindShowsItsButtonsAndGivesTheAnswerClicked) {
    struct Case {
        const char* name;
        MessageKind kind;
        std::vector<std::string> callerButtons;
        std::vector<std::string> buttons;
        std::string checkBox;
        QMessageBox::Icon icon;
        std::function<void(QMessageBox&)> act;
        int choice;
        bool remember;
    };
    const std::vector<Case> cases = {
        {"yes", MessageKind::Pytanie, {}, {"Nie", "Tak"}, "", QMessageBox::Question, click("Tak"), 1, false},
        {"no", MessageKind::Pytanie, {}, {"Nie", "Tak"}, "", QMessageBox::Question, click("Nie"), 0, false},
        {"question escape", MessageKind::Pytanie, {}, {"Nie", "Tak"}, "", QMessageBox::Question, pressEscape, 0, false},
        {"hide question ticked", MessageKind::PytanieZMozliwosciaUkrycia, {}, {"Nie", "Tak"}, "Nie pokazuj więcej",
         QMessageBox::Question, click("Tak", true), 1, true},
        {"hide question not ticked", MessageKind::PytanieZMozliwosciaUkrycia, {}, {"Nie", "Tak"}, "Nie pokazuj więcej",
         QMessageBox::Question, click("Nie"), 0, false},
        {"remember no ticked", MessageKind::PytanieZMozliwosciaZapamietania, {}, {"Nie", "Tak"},
         "Zapamiętaj odpowiedź", QMessageBox::Question, click("Nie", true), 0, true},
        {"custom middle", MessageKind::PytanieCustomowe, {"Zapisz", "Odrzuć", "Anuluj"},
         {"Anuluj", "Odrzuć", "Zapisz"}, "", QMessageBox::Question, click("Odrzuć"), 1, false},
        {"custom escape is last", MessageKind::PytanieCustomowe, {"Zapisz", "Odrzuć", "Anuluj"},
         {"Anuluj", "Odrzuć", "Zapisz"}, "", QMessageBox::Question, pressEscape, 2, false},
        {"notice", MessageKind::Powiadomienie, {}, {"OK"}, "", QMessageBox::Information, click("OK"), 0, false},
        {"failure", MessageKind::Niepowodzenie, {}, {"OK"}, "", QMessageBox::Warning, click("OK"), 0, false},
        {"fatal", MessageKind::BladKrytyczny, {}, {"OK"}, "", QMessageBox::Critical, click("OK"), 0, false},
        {"hide notice ticked", MessageKind::PowiadomienieZMozliwosciaUkrycia, {}, {"OK"}, "Nie pokazuj więcej",
         QMessageBox::Information, click("OK", true), 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Message m;
        m.kind = c.kind;
        m.text = std::string("Treść: ") + c.name;
        m.buttons = c.callerButtons;
        Driver driver(c.act);
        const rt::Answer a = face.show(m);
        ASSERT_TRUE(driver.seen.found);
        EXPECT_EQ(a.choice, c.choice);
        EXPECT_EQ(a.remember, c.remember);
        EXPECT_EQ(sorted(driver.seen.buttons), c.buttons);
        EXPECT_EQ(driver.seen.checkBox, c.checkBox);
        EXPECT_EQ(driver.seen.icon, c.icon);
        EXPECT_EQ(driver.seen.text, m.text);
        EXPECT_EQ(driver.seen.title, gui::QtMessageFace::tytulDomyslny(c.kind));
        EXPECT_EQ(driver.seen.defaultButton, c.callerButtons.empty()
                                                 ? (c.buttons.size() == 2 ? "Tak" : "OK")
                                                 : c.callerButtons.front());
    }
}

TEST_F(QtMessageFaceTest, TextLinesTitleAndMarkupAreShownAsGiven) {
    rt::Message m;
    m.kind = MessageKind::Pytanie;
    m.title = "Edycja danych firmy";
    m.text = "Pierwszy akapit.\r\n\r\nCzy <b>na pewno</b>?\rTak & nie";
    Driver driver(click("Tak"));
    EXPECT_EQ(face.show(m).choice, 1);
    EXPECT_EQ(driver.seen.title, "Edycja danych firmy");
    EXPECT_EQ(driver.seen.text, "Pierwszy akapit.\n\nCzy <b>na pewno</b>?\nTak & nie");
}

TEST_F(QtMessageFaceTest, DoubleStarsMarkBoldWordsAndNeverReachTheScreen) {
    rt::Message m;
    m.kind = MessageKind::Powiadomienie;
    m.text = "Od teraz dokumenty **niezaksięgowane** będą <uwzględniane>.\r\n\r\nTo **wyłączone**.";
    Driver driver(click("OK"));
    face.show(m);
    EXPECT_EQ(driver.seen.text,
              "Od teraz dokumenty <b>niezaksięgowane</b> będą &lt;uwzględniane&gt;.<br><br>To <b>wyłączone</b>.");
    // Texts without a pair of marks stay plain, as given.
    for (const char* zwykly : {"Bez gwiazdek", "Jedna ** gwiazdka", "a ** b ** c ** d"})
        EXPECT_EQ(gui::QtMessageFace::htmlPogrubien(zwykly), "") << zwykly;
}

TEST_F(QtMessageFaceTest, TimedNoticeClosesItselfAfterItsSeconds) {
    rt::Message m;
    m.kind = MessageKind::PowiadomienieNaCzas;
    m.text = "Zamknie się sam";
    m.timeoutSeconds = 1;
    Driver driver(nullptr);  // looks, presses nothing
    QElapsedTimer clock;
    clock.start();
    face.show(m);
    const auto ms = clock.elapsed();
    EXPECT_TRUE(driver.seen.found);
    EXPECT_EQ(driver.seen.buttons, std::vector<std::string>{"OK"});
    EXPECT_GE(ms, 900);
    EXPECT_LT(ms, 4000);
}

TEST_F(QtMessageFaceTest, MessagesServiceAnswersThroughTheBoxes) {
    auto qtFace = std::make_shared<gui::QtMessageFace>();
    rt::setMessageFace(qtFace);
    {
        Driver driver(click("Tak"));
        EXPECT_TRUE(rt::PYTANIE("Czy zapisać zmiany?"));
    }
    {
        Driver driver(click("Wyślij"));
        EXPECT_EQ(rt::PytanieCustomowe("Co zrobić z fakturą?", "Faktura", {"Zapisz", "Wyślij", "Anuluj"}), 1);
        EXPECT_EQ(driver.seen.title, "Faktura");
    }
    {
        Driver driver(click("OK"));
        EXPECT_THROW(rt::BLADKRYTYCZNY("Brak pliku danych"), rt::FatalError);
        EXPECT_EQ(driver.seen.icon, QMessageBox::Critical);
    }
    rt::setMessageFace(nullptr);
}

TEST_F(QtMessageFaceTest, QuestionFromAnotherThreadIsShownOnTheUiThread) {
    rt::Message m;
    m.kind = MessageKind::Pytanie;
    m.text = "Pytanie z wątku roboczego";
    Driver driver(click("Tak"));
    rt::Answer answer;
    bool done = false;
    QEventLoop loop;
    std::thread worker([&] {
        answer = face.show(m);
        QMetaObject::invokeMethod(&loop, [&] { done = true; loop.quit(); }, Qt::QueuedConnection);
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // a hang fails instead of blocking
    loop.exec();
    worker.join();
    EXPECT_TRUE(done);
    EXPECT_TRUE(driver.seen.found);
    EXPECT_EQ(answer.choice, 1);
}

} // namespace
