// Payments of book documents in ZAPLATK and the registrar of the settlement functions.
// ZAPLATK is opened on its own here, so the caller's selection and record stay as they were.
#include "basekit/FunkcjeRozliczenia.h"

#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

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
