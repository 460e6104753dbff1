// Printer object and print font.
#include "drukarka/engine/DrukarkaStworz.h"

#include "drukarka/engine/StanDruku.h"
#include "drukarka/printers/DrukarkaExt.h"
#include "drukarka/printers/DrukarkaSystemowa.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Guard.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"

namespace drukarka {

void USTALDRUKARKAKORZYSTAJZPRINTER()
{
    const int n = StanDruku::calkowita("DrukarkaSterownikDrukarki", -1);
    StanDruku::ustaw("DrukarkaKorzystajZPrinter", n == 0 || n == 2);
}

void DrukarkaStworz()
{
    const rt::Value stara = StanDruku::wartosc("Drukarka");
    if (!stara.isObject())
        StanDruku::ustaw("DrukarkaZainicjalizowana", false);
    if (StanDruku::logiczna("DrukarkaZainicjalizowana") && !StanDruku::logiczna("DrukarkePrzeinicjalizuj"))
        return;
    if (stara.isObject()) {
        if (auto d = std::dynamic_pointer_cast<ObiektDrukarki>(stara.asObject()))
            rt::guardedQuiet([&] { d->destroy(); });
        if (StanDruku::wartosc("oDruk") == stara)
            StanDruku::ustaw("oDruk", rt::Value());
    }
    StanDruku::ustaw("Drukarka", rt::Value());

    USTALDRUKARKAKORZYSTAJZPRINTER();
    const std::string ostatnia = StanDruku::tekst("DrukarkaOstatniaNazwa");
    std::shared_ptr<ObiektDrukarki> drukarka;
    const bool rozszerzona = StanDruku::logiczna("DrukarkaKorzystajZPrinter");
    if (rozszerzona) {
        StanDruku::ustaw("NazwaDrukarki", ostatnia.empty() ? DrukarkaExt::GetDefaultPrinterName() : ostatnia);
        drukarka = std::make_shared<DrukarkaExt>(DrukarkaExt::Zaplecze::Drukarka);
        StanDruku::ustaw("Drukarka", rt::Value(std::shared_ptr<rt::Object>(drukarka)));
        StanDruku::ustaw("oDruk", rt::Value(std::shared_ptr<rt::Object>(drukarka)));
    } else {
        drukarka = std::make_shared<DrukarkaSystemowa>();
        StanDruku::ustaw("Drukarka", rt::Value(std::shared_ptr<rt::Object>(drukarka)));
        StanDruku::ustaw("oDruk", rt::Value());
        StanDruku::ustaw("NazwaDrukarki", drukarka->devName());
        rt::Array lista;
        for (const auto& n : drukarka->list())
            lista.emplace_back(n);
        StanDruku::ustaw("ListaDrukarek", std::move(lista));
    }
    StanDruku::ustaw("DrukarkaZainicjalizowana", true);
    StanDruku::ustaw("DrukarkePrzeinicjalizuj", false);

    std::string blad;
    try {
        drukarka->create(rozszerzona ? StanDruku::tekst("NazwaDrukarki") : ostatnia);
    } catch (const rt::FatalError&) {
        throw;
    } catch (const std::exception& e) {
        blad = e.what();
    }
    if (!blad.empty()) {
        // No half-made printer stays behind: the engine is left without one, the next
        // printout tries again, and PDF output still works.
        rt::Diagnostyka::raportujBlad("DrukarkaStworz", blad);
        StanDruku::ustaw("Drukarka", rt::Value());
        StanDruku::ustaw("oDruk", rt::Value());
        StanDruku::ustaw("DrukarkaZainicjalizowana", false);
        rt::Message m;
        m.kind = rt::MessageKind::BladKrytyczny;
        m.text = TekstBrakDrukarki;
        rt::messageFace().show(m);
        return;
    }
    const std::string nazwa = drukarka->devName();
    StanDruku::ustaw("NazwaDrukarki", nazwa);
    StanDruku::ustaw("DrukarkaOstatniaNazwa", nazwa);
}

std::string CZCIONKAWYDRUKOW()
{
    const rt::Value v = StanDruku::wartosc("DrukarkaCzcionka");
    if (!v.isText() || v.isEmpty())
        return "Arial";
    std::string nazwa = v.asText();
    if (const auto przecinek = nazwa.find(','); przecinek != std::string::npos) {
        nazwa = nazwa.substr(0, przecinek);
        StanDruku::ustaw("DrukarkaCzcionka", nazwa);
    }
    return nazwa;
}

void ZRESETUJDOWYBORUDRUKARKI()
{
    if (!StanDruku::logiczna("lResetujOpcjePrzedKazdymWydrukiem"))
        return;
    StanDruku::ustaw("DrukarkaLiczbaKopii", 1);
    StanDruku::ustaw("DrukarkaWszystkie", true);
}

namespace {
RT_REGISTER_FUNCTION("DrukarkaStworz", [](std::span<const rt::Value>) -> rt::Value {
    DrukarkaStworz();
    return {};
});
RT_REGISTER_FUNCTION("CZCIONKAWYDRUKOW", [](std::span<const rt::Value>) -> rt::Value { return CZCIONKAWYDRUKOW(); });
RT_REGISTER_FUNCTION("ZRESETUJDOWYBORUDRUKARKI", [](std::span<const rt::Value>) -> rt::Value {
    ZRESETUJDOWYBORUDRUKARKI();
    return {};
});
} // namespace

} // namespace drukarka
