// Payments of book documents in ZAPLATK and the registrar of the settlement functions.
// ZAPLATK is opened on its own here, so the caller's selection and record stay as they were.
#include "basekit/FunkcjeRozliczenia.h"

#include "basekit/Kursy.h"
#include "basekit/Waluta.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <algorithm>

namespace basekit {

namespace {

using namespace tbl::pola;

// The fields the readers of payments use; widths follow the book record's.
const tbl::Declare zaplatk{tbl::TableDef{
    "ZAPLATK",
    "ZAPLATK.dbf",
    tbl::Folder::Year,
    {N("ROK", 4), C("NAZWA_SKR", 40), C("NUMER_DOK", 45), D("DATA_DOK"), D("DATA"), N("KWOTA", 14, 2),
     C("WALUTA", 3)},
    {{"DOKUMENT", {"ROK", "NAZWA_SKR", "NUMER_DOK", "DATA_DOK"}, false}},
    {}}};

struct Dokument {
    std::string nazwaSkr;
    std::string numer;
    rt::Date data;
};

Dokument biezacyDokument(const tbl::WorkArea& a)
{
    return {a.getC("NAZWA_SKR"), a.getC("NUMER_DOK"), a.getD("DATA")};
}

bool nalezy(const tbl::WorkArea& z, int rok, const Dokument& d)
{
    return z.getN("ROK") == rt::Decimal(rok) && z.getC("NAZWA_SKR") == d.nazwaSkr &&
           z.getC("NUMER_DOK") == d.numer && z.getD("DATA_DOK") == d.data;
}

std::unique_ptr<tbl::WorkArea> otworzZaplaty(int rok)
{
    return tbl::openTable(*tbl::Dictionary::instance().find("ZAPLATK"), false, FunkcjeRozliczenia::folderRoku(rok));
}

rt::Decimal pole(const tbl::WorkArea& a, std::string_view nazwa)
{
    return a.isFieldDefined(nazwa) ? a.getN(nazwa) : rt::Decimal();
}

} // namespace

std::filesystem::path FunkcjeRozliczenia::folderRoku(int rok)
{
    const tbl::Dictionary& d = tbl::Dictionary::instance();
    const int otwarty = rt::Zmienne::instance().integer("RokKsiegowy");
    if (rok <= 0 || rok == otwarty || (otwarty <= 0 && rok == d.year()))
        return d.folderPath(tbl::Folder::Year);
    return d.dataRoot() / std::to_string(rok);
}

bool FunkcjeRozliczenia::WprowadzZaplateDoDokumentu(int rok)
{
    const tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    if (a.eof())
        return true;
    const rt::Decimal kwota = pole(a, "WARTOSC_Z");
    if (pole(a, "ROZL_TYP").isZero() || kwota.isZero())
        return true;
    const Dokument d = biezacyDokument(a);
    rt::Date termin = a.isFieldDefined("TERMIN_P") ? a.getD("TERMIN_P") : rt::Date();
    if (termin.empty())
        termin = d.data;
    try {
        auto z = otworzZaplaty(rok);
        if (!z->append()) {
            rt::NIEPOWODZENIE("Nie można wprowadzić zapłaty dokumentu " + d.numer +
                              ": tabela zapłat jest zablokowana przez innego użytkownika.");
            return false;
        }
        z->put("ROK", rok);
        z->put("NAZWA_SKR", d.nazwaSkr);
        z->put("NUMER_DOK", d.numer);
        z->put("DATA_DOK", d.data);
        z->put("DATA", termin);
        z->put("KWOTA", kwota);
        z->put("WALUTA", a.isFieldDefined("WALUTA") ? a.getC("WALUTA") : std::string());
        z->flush();
        z->recUnlock();
        return true;
    } catch (const std::exception& e) {
        rt::NIEPOWODZENIE("Nie można wprowadzić zapłaty dokumentu " + d.numer + ": " + e.what());
        return false;
    }
}

bool FunkcjeRozliczenia::UsunZaplateDoDokumentu(int rok)
{
    const tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    if (a.eof())
        return true;
    const Dokument d = biezacyDokument(a);
    try {
        auto z = otworzZaplaty(rok);
        // The whole table is locked so that no payment of the document is added half-way.
        if (!z->forceFileLock()) {
            rt::NIEPOWODZENIE("Nie można usunąć zapłat dokumentu " + d.numer +
                              ": tabela zapłat jest zablokowana przez innego użytkownika.");
            return false;
        }
        for (z->goTop(); !z->eof(); z->skip())
            if (nalezy(*z, rok, d))
                z->deleteRecord();
        z->flush();
        z->fileUnlock();
        return true;
    } catch (const std::exception& e) {
        rt::NIEPOWODZENIE("Nie można usunąć zapłat dokumentu " + d.numer + ": " + e.what());
        return false;
    }
}

namespace {

// The sign-aware cap: a part of `wartosc` no larger than it and not of the other sign.
rt::Decimal wGranicach(const rt::Decimal& kwota, const rt::Decimal& wartosc)
{
    const rt::Decimal zero;
    if (wartosc >= zero)
        return std::clamp(kwota, zero, wartosc);
    return std::clamp(kwota, wartosc, zero);
}

} // namespace

rt::Decimal FunkcjeRozliczenia::wartoscRozrachunkuWWalucie()
{
    const tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    if (a.eof())
        return {};
    const rt::Decimal r = pole(a, "WARTOSC_R");
    if (!r.isZero())
        return r;
    return Waluta::krajowa(tbl::tekstZPola(a, "WALUTA")) ? pole(a, "BRUTTO") : rt::Decimal();
}

rt::Decimal FunkcjeRozliczenia::wartoscRozrachunku()
{
    const tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    const std::string waluta = tbl::tekstZPola(a, "WALUTA");
    const rt::Decimal w = wartoscRozrachunkuWWalucie();
    if (Waluta::krajowa(waluta))
        return w;
    return rt::ZAOKRAGLIJ(Kursy::przelicz(w, pole(a, "KURS"), waluta), 2);
}

rt::Decimal FunkcjeRozliczenia::doZaplaty()
{
    tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    if (a.eof())
        return {};
    const std::string waluta = tbl::tekstZPola(a, "WALUTA");
    const bool krajowa = Waluta::krajowa(waluta);
    const rt::Decimal kurs = pole(a, "KURS");
    const rt::Decimal wartosc = wartoscRozrachunkuWWalucie();
    const int rok = static_cast<int>(pole(a, "ROK").toInt64());
    const Dokument d = biezacyDokument(a);

    rt::Decimal zaplacono;
    if (const tbl::TableDef* def = tbl::Dictionary::instance().find("ZAPLATK")) {
        const std::filesystem::path folder = folderRoku(rok);
        std::error_code ec;
        if (std::filesystem::exists(folder / def->fileName, ec)) {
            auto z = tbl::openTable(*def, false, folder);
            for (z->goTop(); !z->eof(); z->skip())
                if (nalezy(*z, rok, d)) {
                    const std::string w = z->getC("WALUTA");
                    const rt::Decimal kwota = z->getN("KWOTA");
                    if (Waluta::krajowa(w) == krajowa && (krajowa || Waluta::normalizuj(w) == Waluta::normalizuj(waluta)))
                        zaplacono += kwota;
                    else if (Waluta::krajowa(w) && !kurs.isZero())
                        zaplacono += kwota.divide(kurs, 2);
                }
        }
    }

    // The records of the document before this one take their part of the payments first.
    const std::uint32_t tenRekord = a.recNo();
    for (a.goTop(); !a.eof() && a.recNo() != tenRekord; a.skip())
        if (a.getN("ROK") == rt::Decimal(rok) && a.getC("NAZWA_SKR") == d.nazwaSkr && a.getC("NUMER_DOK") == d.numer &&
            a.getD("DATA") == d.data)
            zaplacono -= wGranicach(zaplacono, wartoscRozrachunkuWWalucie());
    a.goTo(tenRekord);

    const rt::Decimal reszta = wartosc - wGranicach(zaplacono, wartosc);
    if (krajowa || reszta == wartosc)
        return krajowa ? reszta : wartoscRozrachunku();
    return rt::ZAOKRAGLIJ(Kursy::przelicz(reszta, kurs, waluta), 2);
}

namespace {

int rokArg(std::span<const rt::Value> a)
{
    if (!a.empty() && a[0].isNumber())
        return static_cast<int>(a[0].asNumber().toInt64());
    return rt::Zmienne::instance().integer("RokKsiegowy");
}

RT_REGISTER_CLASS("FunkcjeRozliczenia", std::function<std::shared_ptr<rt::Object>()>([] {
    auto k = std::make_shared<rt::ClassObject>("FunkcjeRozliczenia", [](std::span<const rt::Value>) -> rt::Value {
        throw rt::Error("Klasa FunkcjeRozliczenia ma tylko operacje klasy.");
    });
    using A = std::span<const rt::Value>;
    k->addClassMethod("WprowadzZaplateDoDokumentu",
                      [](A a) -> rt::Value { return FunkcjeRozliczenia::WprowadzZaplateDoDokumentu(rokArg(a)); });
    k->addClassMethod("UsunZaplateDoDokumentu",
                      [](A a) -> rt::Value { return FunkcjeRozliczenia::UsunZaplateDoDokumentu(rokArg(a)); });
    return std::static_pointer_cast<rt::Object>(k);
}));

} // namespace

} // namespace basekit
