// Set-up hooks and the guarded shutdown of Kalvero.
#include "kalvero/shell/Zakonczenie.h"

#include "appkit/Aplikacja.h"
#include "appkit/KrokiAplikacji.h"
#include "corekit/Logowanie.h"
#include "corekit/Siec.h"
#include "kalvero/shell/PoNazwie.h"
#include "kalvero/shell/Start.h"
#include "optionkit/Opcje.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Guard.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <chrono>
#include <thread>

namespace kalvero {

void Zakonczenie::ERRORSYS() { appkit::AppErrorSys(); }

void Zakonczenie::DBESYS() { appkit::AppDbeSys(false); }

void Zakonczenie::APPSYS()
{
    auto& z = rt::Zmienne::instance();
    if (!z.object<optionkit::Opcje>("Opcje"))
        z.set("Opcje", rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<optionkit::Opcje>())));
    appkit::AppAppSys();
    const std::string sep = z.object<optionkit::Opcje>("Opcje")->separatorDaty();
    formatDaty = "dd" + sep + "mm" + sep + "yyyy";
}

bool Zakonczenie::krok(std::string_view nazwa, const std::function<void()>& fn)
{
    bool ok = true;
    try {
        fn();
    } catch (...) {
        // At exit even the end of the program or a missing answer only ends the step.
        rt::Diagnostyka::raportujBlad(nazwa, rt::errorText(std::current_exception()));
        ok = false;
    }
    if (poKroku)
        poKroku(nazwa);
    return ok;
}

void Zakonczenie::AppExit(int kodWyjscia)
{
    auto& z = rt::Zmienne::instance();
    // Every error inside a step leaves the step; the handler in force comes back at the end.
    const rt::ErrorHandler poprzedni = rt::setErrorHandler([](const rt::ErrorInfo& e) {
        throw rt::Error(e.text);
    });
    auto app = appkit::Aplikacja::biezaca();
    const bool chmura = app && app->Parametr("-c");

    krok("KSeF:zakoncz", [] { PoNazwie::klasowa("KSeF", "zakoncz"); });
    krok("ZakonczenieFormularza", [] { PoNazwie::funkcja("ZakonczenieFormularza", {}, false); });
    krok("UstawieniaOkna:zakoncz", [] { PoNazwie::klasowa("UstawieniaOkna", "zakoncz", {}, false); });
    krok("PulaZbiorow:zamknijWszystkie", [] { tbl::PULAZBIOROW().zamknijWszystkie(); });
    krok("Opcje:zapisz", [&] {
        auto opcje = z.object<optionkit::Opcje>("Opcje");
        if (opcje && kodWyjscia == 0) {
            // The year in use is the one the next start opens.
            opcje->set("RokKsiegowy", z.get("RokKsiegowy"));
            opcje->zapisz();
        }
    });
    krok("Siec:wyloguj", [] {
        if (!corekit::Siec::wersjaSieciowa)
            return;
        corekit::Logowanie::wyloguj();
        PoNazwie::klasowa("KontrolaUzytkownikow", "zakoncz", {}, false);
        PoNazwie::klasowa("UstawieniaSerwera", "zakoncz", {}, false);
    });
    krok("Zamknij obszary robocze", [] {
        tbl::WorkAreas::instance().closeAll();
        Start::zwolnijBlokade();
    });
    krok("Deindeksowanie", [] {
        if (!rt::Diagnostyka::wlaczona())
            PoNazwie::utworz("Deindeksowanie");
    });
    krok("PoziomZabezpieczen:deinicjalizacja",
         [] { PoNazwie::klasowa("PoziomZabezpieczen", "deinicjalizacja", {}, false); });
    krok("Officekit:zachowajInformacje", [&] {
        if (!z.text("gFirma").empty() && kodWyjscia == 0)
            PoNazwie::klasowa("Officekit", "zachowajInformacje");
    });
    krok("Officekit:checkIn", [&] {
        if (!z.text("gFirma").empty() && kodWyjscia == 0)
            PoNazwie::klasowa("Officekit", "checkIn");
    });
    // Only data this run took from the cloud goes back: after a failed check-out there is
    // nothing of ours to send, and another computer may hold the archive.
    krok("ArchiwumWChmurze:checkIn", [&] {
        if (chmura && chmuraPobrana)
            PoNazwie::klasowa("ArchiwumWChmurze", "checkIn");
    });
    rt::guardedQuiet([] { rt::Diagnostyka::zakoncz(); });
    rt::guardedQuiet([] {
        for (int i = 0; i < 20; ++i) {
            const rt::Value ile = PoNazwie::klasowa("KontrolerPlikowTymczasowych", "ilosc", {}, false);
            if (!ile.isNumber() || ile.asNumber().toInt64() == 0)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(pauzaPlikowTymczasowych));
        }
    });
    if (poKroku)
        poKroku("Pliki tymczasowe");
    rt::setErrorHandler(poprzedni);
    appkit::AppAppExit();
}

} // namespace kalvero
