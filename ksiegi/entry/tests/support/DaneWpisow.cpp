// Entry test fixtures: data root, company variables, settlements stand-in.
#include "DaneWpisow.h"

#include "runtime/CodePage.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <atomic>
#include <unistd.h>

namespace testy {

KatalogDanych::KatalogDanych(int rok, int miesiac)
{
    static std::atomic<int> licznik{0};
    korzen_ = std::filesystem::temp_directory_path() /
              ("wpisy-" + std::to_string(::getpid()) + "-" + std::to_string(licznik++));
    std::filesystem::create_directories(korzen_);
    tbl::Dictionary::instance().setDataRoot(korzen_);
    tbl::Dictionary::instance().setYear(rok);
    auto& z = rt::Zmienne::instance();
    z.set("RokKsiegowy", rok);
    z.set("MiesiacKsiegowy", miesiac);
    z.set("Ryczalt", false);
    z.set("WVat", true);
    z.set("RejestryNVat", false);
    // A VAT payer keeping the tax book, selected as the program selects it; it books
    // settlements (a setting no column of the row holds).
    firma = firmaprogramu::wybierz({{"NIP", std::string("5260250274")}});
    firma->set("KsiegujRozrachunki", true);
    ustawienia = firmaprogramu::ustawienia();
}

KatalogDanych::~KatalogDanych()
{
    tbl::WorkAreas::instance().closeAll();
    tbl::Dictionary::instance().setDataRoot(".");
    rt::Zmienne::instance().clear();
    std::error_code ec;
    std::filesystem::remove_all(korzen_, ec);
}

ZaplatyTestowe::ZaplatyTestowe()
{
    auto& r = rt::NameRegistry::instance();
    r.unregister("FunkcjeRozliczenia");
    r.registerClassObject("FunkcjeRozliczenia", [this] {
        auto k = std::make_shared<rt::ClassObject>("FunkcjeRozliczenia", [](std::span<const rt::Value>) { return rt::Value(); });
        k->addClassMethod("UsunZaplateDoDokumentu", [this](std::span<const rt::Value>) {
            ++usunieto;
            zaplaty.erase(tbl::WorkAreas::instance().current().getC("NUMER_DOK"));
            return rt::Value(true);
        });
        k->addClassMethod("WprowadzZaplateDoDokumentu", [this](std::span<const rt::Value>) {
            ++wprowadzono;
            const tbl::WorkArea& w = tbl::WorkAreas::instance().current();
            zaplaty[w.getC("NUMER_DOK")] = w.getN("WARTOSC_Z").toString(2);
            return rt::Value(true);
        });
        return std::static_pointer_cast<rt::Object>(k);
    });
}

ZaplatyTestowe::~ZaplatyTestowe()
{
    rt::NameRegistry::instance().unregister("FunkcjeRozliczenia");
}

KartyWpisow zapiszKarty()
{
    KartyWpisow k;
    k.hurtpol.skrot = "HURTPOL";
    k.hurtpol.nazwaPelna = "Hurtpol Sp. z o.o.";
    k.hurtpol.ulica = "ul. Długa 5";
    k.hurtpol.kod = "00-001";
    k.hurtpol.miasto = "Warszawa";
    k.hurtpol.nipKod = "PL";
    k.hurtpol.nip = "5260250274";
    k.hurtpol.formaZaplaty = "przelew";
    cardkit::KartotekaKlientow::zapisz(k.hurtpol);

    k.towary.rok = 2025;
    k.towary.konto = 402;
    k.towary.nazwa = "Zakup towarów";
    k.towary.ksiega = 10;
    k.towary.rejestr = 5;
    k.towary.zdarzenie = "Zakup towarów handlowych";
    k.towary.bezOdlP = *rt::Decimal::parse("0");
    cardkit::PlanKont::zapisz(k.towary);
    return k;
}

} // namespace testy
