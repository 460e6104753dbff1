// The purpose's note is written only together with a card that exists, so a purpose
// never points at a missing card after pobierz(.., true).
#include "cardkit/KartotekaKontrahentowSpecjalnych.h"

#include "cardkit/KartotekaKlientow.h"
#include "cardkit/TabeleKartotek.h"
#include "runtime/NameRegistry.h"

#include <QString>

namespace cardkit {

namespace {

using T = TabeleKartotek;

// The purpose's noted short name, "" when none.
std::string zanotowany(const std::string& cel)
{
    auto a = T::doOdczytu(T::kontrahenciSpecjalni());
    if (!a)
        return {};
    for (; !a->eof(); a->skip())
        if (T::przytnij(T::tekst(*a, "CEL")) == cel)
            return T::przytnij(T::tekst(*a, "NAZWA_SKR"));
    return {};
}

void zanotuj(const std::string& cel, const std::string& skrot)
{
    auto a = T::doZapisu(T::kontrahenciSpecjalni());
    bool jest = false;
    for (; !a->eof(); a->skip())
        if (T::przytnij(T::tekst(*a, "CEL")) == cel) {
            jest = true;
            break;
        }
    if (jest)
        T::zablokuj(*a);
    else if (!a->append())
        throw tbl::TableError("Nie można dopisać kontrahenta specjalnego do " + a->describe() + ".");
    a->put("CEL", cel);
    a->put("NAZWA_SKR", skrot);
    a->flush();
    a->recUnlock();
}

// At most n characters (not bytes) of a UTF-8 text.
std::string znaki(const std::string& s, int n)
{
    const QString q = QString::fromStdString(s);
    return q.size() <= n ? s : q.left(n).toStdString();
}

} // namespace

std::string KartotekaKontrahentowSpecjalnych::pobierz(const std::string& celPodany, bool utworz)
{
    const std::string cel = T::przytnij(celPodany);
    if (cel.empty())
        return {};
    std::string skrot = zanotowany(cel);
    if (!skrot.empty() && KartotekaKlientow::znajdz(skrot))
        return skrot;
    if (!utworz)
        return {};
    if (skrot.empty())
        skrot = T::przytnij(znaki(cel, 40));
    if (!KartotekaKlientow::znajdz(skrot)) {
        Klient k;
        k.skrot = skrot;
        k.nazwaPelna = cel;
        KartotekaKlientow::zapisz(k);
    }
    zanotuj(cel, skrot);
    return skrot;
}

namespace {

RT_REGISTER_CLASS("KartotekaKontrahentowSpecjalnych", []() -> std::shared_ptr<rt::Object> {
    auto k = std::make_shared<rt::ClassObject>("KartotekaKontrahentowSpecjalnych",
                                               [](std::span<const rt::Value>) -> rt::Value { return {}; });
    k->addClassMethod("pobierz", [](std::span<const rt::Value> a) -> rt::Value {
        const rt::Value u = rt::argument(a, 1);
        return KartotekaKontrahentowSpecjalnych::pobierz(rt::argumentTekst(a, 0), u.isLogical() && u.asLogical());
    });
    return k;
});

} // namespace

} // namespace cardkit
