// The reset of KSIEGA runs only when every table it touches is locked first, so a table
// held elsewhere leaves all of them, and RYCZALT, as they were.
#include "kalvero/company/ZmianaFormyOpodatkowania.h"

#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

#include <filesystem>
#include <vector>

namespace kalvero {

namespace {

bool istnieje(const std::string& nazwa)
{
    const tbl::TableDef* def = tbl::Dictionary::instance().find(nazwa);
    if (!def)
        return false;
    std::error_code ec;
    return std::filesystem::exists(tbl::Dictionary::instance().pathOf(*def), ec);
}

bool maRekordy(const std::string& nazwa)
{
    if (!istnieje(nazwa))
        return false;
    const tbl::TableDef* def = tbl::Dictionary::instance().find(nazwa);
    auto a = tbl::openDbf(tbl::Dictionary::instance().pathOf(*def), false, def);
    a->goTop();
    return !a->eof();
}

} // namespace

std::string ZmianaFormyOpodatkowania::pytanie(bool lRyczalt, bool wpisy, bool konta)
{
    std::string t = "Zmiana formy opodatkowania z ";
    t += lRyczalt ? "Podatkowej Księgi Przychodów i Rozchodów na Ewidencję Przychodów"
                  : "Ewidencji Przychodów na Podatkową Księgę Przychodów i Rozchodów";
    t += " podczas trwania roku księgowego ";
    if (wpisy) {
        t += "oznacza utratę informacji dotyczącej tej ewidencji w danym roku";
        if (konta)
            t += " oraz niektórych ustawień kont księgowych";
    } else if (konta) {
        t += "oznacza utratę niektórych ustawień kont księgowych";
    }
    t += ". Czy na pewno chcesz to zrobić?";
    return t;
}

ZmianaFormyOpodatkowania::ZmianaFormyOpodatkowania(bool lRyczalt)
{
    tbl::WorkAreas& obszary = tbl::WorkAreas::instance();
    const int zanotowany = obszary.selected();

    const bool wpisy = maRekordy("DZIENNIK") || maRekordy("WPISY");
    const bool konta = maRekordy("KONTA") || maRekordy("KONTAK2");
    if (!rt::PYTANIE(pytanie(lRyczalt, wpisy, konta)))
        return;

    std::vector<std::string> zbiory;
    if (wpisy)
        zbiory.insert(zbiory.end(), {"DZIENNIK", "WPISY"});
    if (konta)
        zbiory.insert(zbiory.end(), {"KONTA", "KONTAK2"});

    std::vector<int> otwarte;
    auto zamknij = [&] {
        for (int n : otwarte) {
            if (tbl::WorkArea* a = obszary.find(n))
                a->fileUnlock();
            tbl::ZAMKNIJZBIOR(n);
        }
        otwarte.clear();
        obszary.select(zanotowany);
    };

    for (const std::string& nazwa : zbiory) {
        if (!istnieje(nazwa))
            continue;
        const int n = tbl::OTWORZZBIOR(nazwa);
        if (n <= 0) {
            zamknij();
            return;
        }
        otwarte.push_back(n);
        // The area's own lock: one message for a refusal, ours, which says what stopped.
        if (!obszary.current().forceFileLock()) {
            zamknij();
            rt::NIEPOWODZENIE("Nie można zmienić formy opodatkowania: zbiór " + nazwa +
                              " jest używany na innym stanowisku. Spróbuj ponownie później.");
            return;
        }
    }

    obszary.select(zanotowany);
    tbl::WorkArea* firma = zanotowany ? obszary.find(zanotowany) : nullptr;
    if (!firma || !firma->isLocked()) {
        zamknij();
        rt::NIEPOWODZENIE("Nie można zmienić formy opodatkowania: dane firmy są używane na innym stanowisku.");
        return;
    }

    for (int n : otwarte) {
        tbl::WorkArea* a = obszary.find(n);
        if (!a || !a->isFieldDefined("KSIEGA"))
            continue;
        for (a->goTop(); !a->eof(); a->skip())
            a->put("KSIEGA", 0);
        a->flush();
    }
    zamknij();

    firma->put("RYCZALT", lRyczalt);
    zmieniono_ = true;
}

RT_REGISTER_CLASS("ZmianaFormyOpodatkowania", [](std::span<const rt::Value> a) -> rt::Value {
    ZmianaFormyOpodatkowania z(!a.empty() && a[0].isLogical() && a[0].asLogical());
    return z.zmieniono();
});

} // namespace kalvero
