// OPENWEB through QDesktopServices; the scheme check keeps data-borne texts from opening
// programs or other handlers of the desktop.
#include "gui/OpenWeb.h"

#include "runtime/NameRegistry.h"

#include <QDesktopServices>
#include <QUrl>

namespace gui {

namespace {

OtwieranieStron& hook()
{
    static OtwieranieStron h;
    return h;
}

} // namespace

void ustawOtwieranieStron(OtwieranieStron h) { hook() = std::move(h); }

bool OPENWEB(const std::string& adres)
{
    const QUrl url = QUrl::fromUserInput(QString::fromStdString(adres));
    const QString schemat = url.scheme().toLower();
    if (!url.isValid() || (schemat != "http" && schemat != "https" && schemat != "file"))
        return false;
    if (hook())
        return hook()(adres);
    return QDesktopServices::openUrl(url);
}

RT_REGISTER_FUNCTION("OPENWEB", [](std::span<const rt::Value> a) -> rt::Value {
    return OPENWEB(!a.empty() && a[0].isText() ? a[0].asText() : std::string());
});

} // namespace gui
