// The preview editors as other libraries see them by name: `new`(title, work area, record,
// browser, date) makes the editor, which then lives on its own until the user closes it;
// the object answers `status`, `lPodglad`, `lMozliwoscOdksiegowania` and `destroy`.
#pragma once

#include "ksiegi/entry/EdycjaWpisu.h"
#include "runtime/NameRegistry.h"

#include <QPointer>

#include <memory>
#include <span>
#include <string>

namespace ksiegi::podglad {

struct Argumenty {
    explicit Argumenty(std::span<const rt::Value> a)
    {
        auto arg = [&](std::size_t i) { return i < a.size() ? a[i] : rt::Value(); };
        tytul = arg(0).isText() ? arg(0).asText() : std::string();
        obszar = arg(1).isNumber() ? static_cast<int>(arg(1).asNumber().toInt64()) : 0;
        rekord = arg(2).isNumber() ? static_cast<long>(arg(2).asNumber().toInt64()) : 0;
        data = arg(4).isDate() ? arg(4).asDate() : rt::Date();
    }
    std::string tytul;
    int obszar = 0;
    long rekord = 0;
    rt::Date data;
};

class ObiektPodgladu : public rt::Object {
public:
    ObiektPodgladu(EdycjaWpisu* e, std::string klasa) : e_(e), uchwyt_(e->uchwyt()), klasa_(std::move(klasa)) {}
    std::string className() const override { return klasa_; }
    bool hasMember(std::string_view m) const override
    {
        const std::string n = rt::foldName(m);
        return n == "STATUS" || n == "DESTROY" || n == "LPODGLAD" || n == "LMOZLIWOSCODKSIEGOWANIA";
    }
    rt::Value send(std::string_view m, std::span<const rt::Value>) override
    {
        const std::string n = rt::foldName(m);
        const bool zyje = !uchwyt_.isNull();
        if (n == "STATUS")
            return rt::Value(zyje ? e_->status() : 0);
        if (n == "DESTROY") {
            if (zyje)
                e_->destroy();
            return {};
        }
        if (n == "LPODGLAD")
            return rt::Value(zyje && e_->lPodglad.value_or(false));
        if (n == "LMOZLIWOSCODKSIEGOWANIA")
            return rt::Value(zyje && e_->lMozliwoscOdksiegowania.value_or(false));
        throw rt::Error(klasa_ + " nie zna komunikatu " + std::string(m) + ".");
    }

private:
    EdycjaWpisu* e_;
    QPointer<QObject> uchwyt_;   // gone once the window ended
    std::string klasa_;
};

// Initialises the editor and hands it over to itself; NIL when it did not open.
inline rt::Value utworz(std::unique_ptr<EdycjaWpisu> e, const std::string& klasa)
{
    if (!e->Init())
        return {};
    EdycjaWpisu* okno = e.get();
    gui::OknoBazowe::samodzielne(std::move(e));
    return rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<ObiektPodgladu>(okno, klasa)));
}

} // namespace ksiegi::podglad
