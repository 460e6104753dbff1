// Qt face of the messages service: building the box for each kind and reading the answer.
#include "gui/QtMessageFace.h"
#include "gui/OknoBazowe.h"

#include "runtime/Error.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <vector>

namespace gui {

namespace {

using rt::MessageKind;

bool pytanieTakNie(MessageKind k) {
    return k == MessageKind::Pytanie || k == MessageKind::PytanieZMozliwosciaUkrycia ||
           k == MessageKind::PytanieZMozliwosciaZapamietania;
}

// The program's texts break lines with CR LF or a lone CR.
QString tekst(const std::string& s) {
    QString t = QString::fromStdString(s);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QMessageBox::Icon ikona(MessageKind k) {
    switch (k) {
    case MessageKind::Niepowodzenie: return QMessageBox::Warning;
    case MessageKind::BladKrytyczny: return QMessageBox::Critical;
    case MessageKind::Pytanie:
    case MessageKind::PytanieZMozliwosciaUkrycia:
    case MessageKind::PytanieZMozliwosciaZapamietania:
    case MessageKind::PytanieCustomowe: return QMessageBox::Question;
    case MessageKind::Powiadomienie:
    case MessageKind::PowiadomienieZMozliwosciaUkrycia:
    case MessageKind::PowiadomienieNaCzas: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

std::string QtMessageFace::htmlPogrubien(const std::string& s) {
    const QString t = tekst(s);
    const QStringList czesci = t.split(QStringLiteral("**"));
    // Marks come in pairs: an odd count of parts means every "**" has its partner.
    if (czesci.size() < 3 || czesci.size() % 2 == 0) return {};
    QString html;
    for (qsizetype i = 0; i < czesci.size(); ++i) {
        QString c = czesci[i].toHtmlEscaped();
        c.replace(QLatin1Char('\n'), QLatin1String("<br>"));
        html += i % 2 ? QLatin1String("<b>") + c + QLatin1String("</b>") : c;
    }
    return html.toStdString();
}

std::string QtMessageFace::tytulDomyslny(MessageKind kind) {
    switch (kind) {
    case MessageKind::Niepowodzenie: return "Niepowodzenie";
    case MessageKind::BladKrytyczny: return "Błąd krytyczny";
    case MessageKind::Pytanie:
    case MessageKind::PytanieZMozliwosciaUkrycia:
    case MessageKind::PytanieZMozliwosciaZapamietania:
    case MessageKind::PytanieCustomowe: return "Pytanie";
    case MessageKind::Powiadomienie:
    case MessageKind::PowiadomienieZMozliwosciaUkrycia:
    case MessageKind::PowiadomienieNaCzas: return "Powiadomienie";
    }
    return {};
}

rt::Answer QtMessageFace::show(const rt::Message& m) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!qobject_cast<QApplication*>(app))
        throw rt::Error("Brak aplikacji okienkowej do pokazania komunikatu: \"" + m.text + "\"");
    if (QThread::currentThread() == app->thread()) return pokaz(m);
    rt::Answer answer;
    QMetaObject::invokeMethod(app, [&] { answer = pokaz(m); }, Qt::BlockingQueuedConnection);
    return answer;
}

rt::Answer QtMessageFace::pokaz(const rt::Message& m) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QString::fromStdString(m.title.empty() ? tytulDomyslny(m.kind) : m.title));
    const std::string html = htmlPogrubien(m.text);
    if (html.empty()) {
        box.setTextFormat(Qt::PlainText);  // a "<" in a message is text, not markup
        box.setText(tekst(m.text));
    } else {
        box.setTextFormat(Qt::RichText);
        box.setText(QString::fromStdString(html));
    }
    box.setIcon(ikona(m.kind));

    QAbstractButton* tak = nullptr;
    std::vector<QAbstractButton*> przyciski;
    if (pytanieTakNie(m.kind)) {
        tak = box.addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
        QAbstractButton* nie = box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
        box.setDefaultButton(static_cast<QPushButton*>(tak));
        box.setEscapeButton(nie);
    } else if (m.kind == MessageKind::PytanieCustomowe && !m.buttons.empty()) {
        for (const auto& caption : m.buttons)
            przyciski.push_back(box.addButton(QString::fromStdString(caption), QMessageBox::ActionRole));
        box.setDefaultButton(static_cast<QPushButton*>(przyciski.front()));
        box.setEscapeButton(przyciski.back());
    } else {
        QAbstractButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(static_cast<QPushButton*>(ok));
        box.setEscapeButton(ok);
    }

    QCheckBox* pole = nullptr;
    if (m.kind == MessageKind::PytanieZMozliwosciaUkrycia ||
        m.kind == MessageKind::PowiadomienieZMozliwosciaUkrycia)
        pole = new QCheckBox(QStringLiteral("Nie pokazuj więcej"));
    else if (m.kind == MessageKind::PytanieZMozliwosciaZapamietania)
        pole = new QCheckBox(QStringLiteral("Zapamiętaj odpowiedź"));
    if (pole) box.setCheckBox(pole);  // the box owns it

    if (m.kind == MessageKind::PowiadomienieNaCzas && m.timeoutSeconds > 0)
        QTimer::singleShot(m.timeoutSeconds * 1000, &box, [&box] { box.done(0); });

    box.exec();
    box.hide();
    // Qt gives the activation back to the main frame; the window the user worked in gets
    // the front and the focus again.
    OknoBazowe::przywrocFront();

    rt::Answer answer;
    QAbstractButton* klikniety = box.clickedButton();
    if (tak) {
        answer.choice = klikniety == tak ? 1 : 0;
    } else if (!przyciski.empty()) {
        answer.choice = static_cast<int>(przyciski.size()) - 1;
        for (std::size_t i = 0; i < przyciski.size(); ++i)
            if (przyciski[i] == klikniety) answer.choice = static_cast<int>(i);
    }
    answer.remember = pole && pole->isChecked();
    return answer;
}

} // namespace gui
