// Print variables and their defaults. DRUKARKAINIT sets every one of them unconditionally:
// the host calls it once at start-up, before the print options are read.
#include "drukarka/engine/DrukarkaInit.h"

#include "drukarka/pdf/DrukarkaPDF.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

namespace drukarka {

namespace {

rt::Value marginesy(int v) { return rt::Array{v, v, v, v}; }   // a new array each time

} // namespace

void DRUKARKAINIT()
{
    auto& z = rt::Zmienne::instance();
    const rt::Value nil;
    const rt::Value brak = false;   // declared without a value
    const rt::Value pusty = std::string();

    // Devices and printer choice.
    z.set("Drukarka", brak);
    z.set("NazwaDrukarki", brak);
    z.set("ListaDrukarek", brak);
    z.set("DrukarkaOstatniaObiekt", brak);
    z.set("DrukarkaOstatniaNazwa", pusty);
    z.set("DrukarkaPrzetrzymanaNaFalszywa", nil);
    z.set("DrukarkaZainicjalizowana", false);
    z.set("DrukarkePrzeinicjalizuj", false);
    z.set("lDrukarkeZawszePrzeinicjalizuj", false);
    z.set("DrukarkaSterownikDrukarki", 0);
    z.set("DrukarkaKorzystajZPrinter", nil);
    z.set("oDruk", nil);
    z.set("oDrukPDF", nil);
    z.set("PrzestrzenDruku", brak);
    z.set("nVellumdll", nil);
    z.set("lWyborDrukarkiPomin", false);
    z.set("lWyborDrukarkiKorzystaZListBoxa", false);
    z.set("DrukarkaLogo", brak);

    // Job and page state.
    z.set("DrukarkaTrybDrukowania", 0);
    z.set("lDrukRozpoczety", brak);
    z.set("DrukarkaPisz", brak);
    z.set("DrukarkaPiszPoprzednia", brak);
    z.set("DrukarkaPisalCokolwiek", brak);
    z.set("DrukarkaPierwszaByla", brak);
    z.set("DrukarkaPierwszaDrukowanaJuzByla", brak);
    z.set("DrukarkaOstatnia", brak);
    z.set("StronaMaks", 0);
    z.set("StronaMaksLicz", false);
    z.set("StronaMaksLiczTeraz", false);
    z.set("aDrukarkaSegmenty", brak);
    z.set("nDrukarkaIlSegmenty", 0);
    z.set("NazwaWydruku", "Wydruk programu " + z.text("NazwaProgramu"));
    z.set("cNazwaWydrukuNaTenWydruk", nil);
    z.set("cProponowanaNazwaWydruku", nil);
    z.set("cProponowanyKontrahentWydruku", nil);
    z.set("DrukarkaJezykWydruku", pusty);
    z.set("DrukarkaJezykWydrukuZapamietany", brak);

    // Page filter.
    z.set("DrukarkaWszystkie", true);
    z.set("DrukarkaStrony", pusty);
    z.set("DrukarkaPoczatkowa", 1);
    z.set("DrukarkaParzyste", true);
    z.set("DrukarkaNieparzyste", true);
    z.set("lResetujOpcjePrzedKazdymWydrukiem", false);

    // Orientation, duplex, paper and copies.
    z.set("DrukarkaOrientacja", 1);
    z.set("DrukarkaOrientacjaPreferowana", 1);
    z.set("lDrukarkaOrientacjaKorzystajZAutomatycznej", true);
    z.set("lOrientacjaZDrukarki", false);
    z.set("DrukarkaOrientacjaFaktury", 1);
    z.set("DrukarkaDupleks", 1);
    z.set("lDupleksZDrukarki", true);
    z.set("DrukarkaLiczbaKopii", 1);
    z.set("DrukarkaMaksEgzemplarzyNaRaz", 10);
    z.set("DrukarkaNaDwoch", false);
    z.set("DrukarkaDwieStrony", false);
    z.set("DrukarkaMono", true);
    z.set("DrukarkaZacieniowanie", true);

    // Print area.
    for (const char* n : {"DrukarkaX", "DrukarkaY", "DrukarkaWX", "DrukarkaWY", "DrukarkaPX", "DrukarkaPY",
                          "DrukarkaPapierX", "DrukarkaPapierY", "DrukarkaMnoznikSkali"})
        z.set(n, brak);
    z.set("DrukarkaMargines", marginesy(50));
    z.set("DrukarkaMarginesPDF", marginesy(50));
    z.set("DrukarkaMarginesF", marginesy(0));
    z.set("DrukarkaAktualneMarginesy", marginesy(0));
    z.set("lDrukarkaZawszeDopasujDoSzerokosciStrony", true);

    // Text, dates, rules and signature.
    z.set("DrukarkaCzcionka", pusty);
    z.set("DrukarkaDate", true);
    z.set("DrukarkaFormatDaty", pusty);
    z.set("lDrukarkaLiczbyBezSeparatorow", false);
    z.set("DrukarkaLiniePionowe", true);
    z.set("DrukarkaLiniePoziome", true);
    z.set("DrukarkaLiniaPionowaZapamietana", 0);
    z.set("cDrukarkaPodpis", pusty);

    // Company block and page header.
    z.set("DrukarkaWydrukFirmy", 0);
    z.set("DrukarkaUproszczonyNaglowek", brak);
    z.set("NieDrukujInformacjiOStronie", false);

    // PDF output.
    z.set("lDrukPDF", false);
    z.set("lDrukPDFZakonczony", false);
    z.set("cDrukPDFNazwaPliku", pusty);
    z.set("cDrukPDFNazwaPlikuWlasciwa", nil);
    z.set("cDrukPDFNazwaPlikuTymczasowa", nil);
    z.set("cDrukPDFHaslo", pusty);
    z.set("nDrukPDFPlikNr", brak);
    z.set("lDrukPDFPokazujPDF", true);
    z.set("lDrukPDFDoWysylki", brak);
    z.set("lDrukPDFPusty", brak);
    z.set("lDrukPDFAutomatyczny", false);
    z.set("cDrukPDFAutomatyczny", pusty);
    z.set("WymusWydrukDoPlikuPDF", nil);
    z.set("DrukarkaPDFKorzystajZVellum", false);
    z.set("DrukarkaPDFZapamietajOstatniKatalog", true);
    z.set("DrukarkaPDFOstatniKatalog", pusty);
    z.set("DrukarkaPDFZamieniajPusteZnakiNaPodkreslenia", false);
    z.set("DrukarkaPDFPrefiks", pusty);
    z.set("DrukarkaPDFosadzCzcionke", true);
    z.set("DrukarkaPDFOtwierajPDFPoWydruku", true);
    z.set("DrukarkaPDFPodpisz", false);
    z.set("lDrukarkaDrukujPlikiJakoJedenWydruk", false);

    // E-mail sending of the next PDF printout.
    z.set("nDrukPDFRezultatWyslania", RezultatWysylki::Blad);
    z.set("cDrukPDFWyslijNaAdresEMail", pusty);
    z.set("cDrukPDFWyslijNaAdresEMailOpis", pusty);
    z.set("cDrukPDFWyslijNaAdresPlik", pusty);
    z.set("cDrukPDFWyslijNaAdresPlikProponowanaNazwa", pusty);
    z.set("cDrukPDFWyslijTemat", pusty);
    z.set("cDrukPDFWyslijTresc", pusty);
    z.set("aDrukPDFWyslijZalaczniki", nil);
    z.set("lDrukPDFWyslijInteraktywny", true);
    z.set("lDrukPDFWyslijInformujOStanieWysylki", true);
    z.set("DrukarkaPDFPokazZalacznik", true);

    // Per-company layout options, read by name by other printouts.
    z.set("DrukarkaUproszczonyNaglowekKPiR", pusty);
    z.set("DrukarkaUproszczonyNaglowekVAT", pusty);
    z.set("DrukarkaDokladnyNaglowekNaKazdejStronieKPiR", false);
    z.set("DrukarkaDokladnyNaglowekNaKazdejStronieVAT", false);
    z.set("DrukarkaKPIRDataDokumentu", brak);
    z.set("DrukarkaIloscWierszyKontrahentaKPiR", "3");
    z.set("DrukarkaOddzielnyAdresKPiR", false);
    z.set("DrukujPelneOpisyUwagiPKPiR", false);
    z.set("DrukujPelneOpisyUwagiEwidencjiDokumentowZaksiegowanych", false);
    z.set("DrukarkaRozmiarCzcionkiPKPiR", 0);
    z.set("DrukarkaRozmiarCzcionkiVAT", brak);
    z.set("DrukarkaLPKPiRZMiesiacem", true);
    z.set("DrukarkaNumerDokumentuKPiRWWieluLiniach", false);
    z.set("DrukarkaNumerDokumentuVATWWieluLiniach", false);
    z.set("DrukarkaNazwaSkroconaVAT", false);
    z.set("DrukarkaPustaKolumnaEwidencjiVAT", false);
    z.set("DrukarkaDrukujPKWIUNaRachunku", true);
    z.set("DrukarkaDrukujPKWIUczyEAN", 6);
    z.set("DrukarkaDrukujPKWIUNaWZ", true);
    z.set("DrukarkaDrukujPKWIUczyEANWZ", 6);
    z.set("DrukarkaDrukujPKWIUNaPZ", false);
    z.set("DrukarkaDrukujPKWIUczyEANPZ", 6);
    z.set("DrukarkaDrukujPodpisOdbiorcyNaFakturze", true);
    z.set("DrukarkaDrukujPodpisOdbiorcyNaParagonie", true);
    z.set("DrukarkaDrukujPodpisOdbiorcyNaRachunku", true);
    z.set("DrukujFaktureCalaOdRazu", true);
    z.set("DrukarkaDataFA", false);
    z.set("DrukarkaNazwaSkroconaNaKopertach", false);
    z.set("DrukarkaNotyKorygujaceOryginalKopia", false);
    z.set("cDrukarkaNotaKsiegowaUznaniowa", "NOTA UZNANIOWA");
    z.set("cDrukarkaNotaKsiegowaObciazeniowa", "NOTA OBCIĄŻENIOWA");
    z.set("cDrukarkaPodmiotEwidencjiNajmu", pusty);
    z.set("DrukarkaZUSwRyczalcie", false);
    z.set("lSpisZNaturyDrukujWszystkie", true);
    z.set("DrukarkaWydrukListyPlac", 3);
    z.set("DrukarkaWydrukListyPlacZeSzczegolami", 3);
    z.set("lDrukarkaWydrukListyPlacSumy", true);
    z.set("lDrukarkaWydrukListyPlacSumyTylkoRazem", false);
    z.set("lDrukarkaWydrukListyPlacDataWyplaty", true);
    z.set("lDrukarkaWydrukKartyPrzychodowSzczegolowy", false);
    z.set("DrukarkaWydrukKartyPrzychodowDrukujMiesiacNaliczenia", 1);
    z.set("lDrukarkaWydrukKartyPrzychodowDrukujUwagi", false);
    z.set("lDrukarkaPodrozSluzbowaPodpisy", false);
    z.set("DrukarkaWysrodkowanaLP", false);
    z.set("DrukarkaDrukujDokumentyZLP", false);
}

namespace {
RT_REGISTER_FUNCTION("DRUKARKAINIT", [](std::span<const rt::Value>) -> rt::Value {
    DRUKARKAINIT();
    return {};
});
} // namespace

} // namespace drukarka
