// Text or mark on a tool bar; with autoSize its width follows its text.
#pragma once

#include "gui/Kontrolka.h"

#include <QColor>
#include <QFont>

#include <string>

class QLabel;

namespace corekit {

class ToolBarStatic : public gui::Kontrolka {
public:
    ToolBarStatic(gui::Kontrolka* pasek, gui::Pos pos = {}, gui::Size size = {});

    void setCaption(const std::string& tekst) override;
    std::string caption() const override;
    void ustawDana(const rt::Value& v) override;
    rt::Value pobierzDana() const override { return caption(); }
    void setFont(const QFont& f);
    void setColorFG(const QColor& c);
    QColor colorFG() const;
    // Width follows the text from now on (the size is laid out again).
    void setAutoSize(bool a);
    bool autoSize() const { return autoSize_; }

    int type = 1;
    int options = 6;

protected:
    gui::Size efektywnyRozmiar() const override;

private:
    QLabel* etykieta_;
    bool autoSize_ = false;
};

} // namespace corekit
