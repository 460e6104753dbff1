// Multi-line field on a QPlainTextEdit. Qt keeps lines with LF; the value keeps CR LF.
#include "corekit/PoleOpisu.h"

#include "gui/ObslugaBledow.h"

#include <QFrame>
#include <QPlainTextEdit>

namespace corekit {

namespace {

std::string naLF(const std::string& s)
{
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n'))
            r += s[i];
    return r;
}

std::string naCRLF(const std::string& s)
{
    std::string r;
    r.reserve(s.size() + s.size() / 20);
    for (char c : s) {
        if (c == '\n')
            r += '\r';
        r += c;
    }
    return r;
}

} // namespace

PoleOpisu::PoleOpisu(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, bool przewijanieWPoziomie,
                     bool przewijanieWPionie, bool edytowalneTak)
    : Kontrolka(parent, pos, size)
{
    edycja_ = new QPlainTextEdit;
    edycja_->setLineWrapMode(przewijanieWPoziomie ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    edycja_->setHorizontalScrollBarPolicy(przewijanieWPoziomie ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edycja_->setVerticalScrollBarPolicy(przewijanieWPionie ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edycja_->setReadOnly(!edytowalneTak);
    zainstaluj(edycja_);
    QObject::connect(edycja_, &QPlainTextEdit::textChanged, edycja_, [this] {
        if (zmieniany_ || edycja_->isReadOnly())
            return;
        zSygnalu("Pole opisu", [this] {
            const std::string poprzedni = tekst_;
            tekst_ = naCRLF(gui::ss(edycja_->toPlainText()));
            poZmianieUzytkownika(rt::Value(poprzedni));
        });
    });
}

QWidget* PoleOpisu::widgetFokusu() const { return edycja_; }

void PoleOpisu::ustawDana(const rt::Value& v)
{
    std::string t;
    if (v.isText())
        t = v.asText();
    else if (!v.isNil())
        t = v.toDisplay();
    tekst_ = t;
    zmieniany_ = true;
    edycja_->setPlainText(gui::qs(naLF(t)));
    zmieniany_ = false;
}

rt::Value PoleOpisu::pobierzDana() const { return tekst_; }

std::string PoleOpisu::tekst() const { return tekst_; }

void PoleOpisu::poZmianieUzytkownika(const rt::Value& poprzednia)
{
    Kontrolka::poZmianieUzytkownika(poprzednia);
}

void PoleOpisu::edytowalne(bool e) { edycja_->setReadOnly(!e); }

bool PoleOpisu::czyEdytowalne() const { return !edycja_->isReadOnly(); }

void PoleOpisu::ramka(bool r) { edycja_->setFrameShape(r ? QFrame::StyledPanel : QFrame::NoFrame); }

bool PoleOpisu::maRamke() const { return edycja_->frameShape() != QFrame::NoFrame; }

} // namespace corekit
