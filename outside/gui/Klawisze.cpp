// Virtual key numbers of the original keyboard layer mapped to Qt keys.
#include "gui/Klawisze.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace gui {

namespace {

// Virtual key number and Qt key, for the keys that have no character.
constexpr std::array<std::pair<int, int>, 20> kKlawisze{{
    {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},     {0x0D, Qt::Key_Return},
    {0x1B, Qt::Key_Escape},    {0x20, Qt::Key_Space},   {0x21, Qt::Key_PageUp},
    {0x22, Qt::Key_PageDown},  {0x23, Qt::Key_End},     {0x24, Qt::Key_Home},
    {0x25, Qt::Key_Left},      {0x26, Qt::Key_Up},      {0x27, Qt::Key_Right},
    {0x28, Qt::Key_Down},      {0x2D, Qt::Key_Insert},  {0x2E, Qt::Key_Delete},
    {0x6A, Qt::Key_multiply},  {0x6B, Qt::Key_Plus},    {0x6D, Qt::Key_Minus},
    {0x6F, Qt::Key_Slash},     {0x0C, Qt::Key_Clear},
}};

int qtKeyOfVk(int vk)
{
    if (vk >= 0x70 && vk <= 0x87)                 // F1 .. F24
        return Qt::Key_F1 + (vk - 0x70);
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return vk;
    for (const auto& [v, k] : kKlawisze)
        if (v == vk)
            return k;
    return 0;
}

int vkOfQtKey(int key)
{
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0x70 + (key - Qt::Key_F1);
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    if (key == Qt::Key_Enter)
        return 0x0D;
    for (const auto& [v, k] : kKlawisze)
        if (k == key)
            return v;
    return 0;
}

} // namespace

QKeySequence Klawisze::sekwencja(int kod)
{
    int mod = 0;
    if (kod & Ctrl) mod |= Qt::CTRL;
    if (kod & Alt) mod |= Qt::ALT;
    if (kod & Shift) mod |= Qt::SHIFT;
    const int reszta = kod & ~(Ctrl | Alt | Shift);
    int key = 0;
    if (reszta >= Baza)
        key = qtKeyOfVk(reszta - Baza);
    else if (reszta > 0 && reszta < 256)
        key = QChar(reszta).toUpper().unicode();
    if (key == 0)
        return {};
    return QKeySequence(key | mod);
}

int Klawisze::kod(int qtKey, Qt::KeyboardModifiers m, const QString& tekst)
{
    if (qtKey == Qt::Key_Shift || qtKey == Qt::Key_Control || qtKey == Qt::Key_Alt ||
        qtKey == Qt::Key_Meta || qtKey == 0)
        return 0;
    const bool ctrl = m & Qt::ControlModifier;
    const bool alt = m & Qt::AltModifier;
    // A plain printable character is its own code.
    if (!ctrl && !alt && tekst.size() == 1 && tekst[0].unicode() >= 32 && tekst[0].unicode() != 127)
        return tekst[0].unicode();
    const int vk = vkOfQtKey(qtKey);
    if (vk == 0)
        return 0;
    int kod = Baza + vk;
    if (m & Qt::ShiftModifier) kod += Shift;
    if (ctrl) kod += Ctrl;
    if (alt) kod += Alt;
    return kod;
}

int Klawisze::kod(const QKeyEvent& e)
{
    return kod(e.key(), e.modifiers(), e.text());
}

} // namespace gui
