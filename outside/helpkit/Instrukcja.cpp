// Manual pages as local files; a topic is a relative path inside the manual's folder.
#include "helpkit/Instrukcja.h"

#include "gui/OpenWeb.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <QUrl>

namespace helpkit {

Instrukcja::Instrukcja(std::string temat) : temat_(std::move(temat)) {}

std::filesystem::path Instrukcja::katalog()
{
    return rt::katalog("KatalogProgramu") / "Instrukcja";
}

std::filesystem::path Instrukcja::strona() const
{
    const std::filesystem::path t = std::filesystem::path(temat_.empty() ? "index.html" : temat_).lexically_normal();
    if (t.is_absolute() || t.empty() || *t.begin() == "..")
        return {};
    return katalog() / t;
}

bool Instrukcja::show() const
{
    const std::filesystem::path p = strona();
    std::error_code ec;
    if (p.empty() || !std::filesystem::is_regular_file(p, ec)) {
        // No manual is installed with this version: say so rather than do nothing.
        rt::POWIADOMIENIE(BrakInstrukcji);
        return false;
    }
    if (!gui::OPENWEB(QUrl::fromLocalFile(QString::fromStdString(p.string())).toString().toStdString())) {
        rt::NIEPOWODZENIE(BrakPrzegladarki);
        return false;
    }
    return true;
}

rt::Value Instrukcja::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::foldName(message);
    if (m == "SHOW" || m == "OPEN")
        return show();
    return Object::send(message, args);
}

bool Instrukcja::hasMember(std::string_view message) const
{
    const std::string m = rt::foldName(message);
    return m == "SHOW" || m == "OPEN";
}

namespace {

RT_REGISTER_CLASS("Instrukcja", [](std::span<const rt::Value> a) -> rt::Value {
    auto i = std::make_shared<Instrukcja>(!a.empty() && a[0].isText() ? a[0].asText() : std::string());
    // A topic opens its page at once; the bare object waits for `show`.
    if (!i->temat().empty())
        i->show();
    return rt::Value(std::shared_ptr<rt::Object>(i));
});

} // namespace

} // namespace helpkit
