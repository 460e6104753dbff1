// Reading a recognised document into the entry form, offscreen, with the OCR test double
// in `oOCRApi`: the service not ready, no file, the picked file attached, the document's own
// PDF or image recognised without a dialog, more than one document, the number cut to its
// field, the receipt date, sale or cost options, the UID conflict, marks and amounts.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "support/DaneWpisow.h"

#include "cardkit/KartotekaKlientow.h"
#include "corekit/IniFile.h"
#include "corekit/OknoZZalacznikami.h"
#include "gui/Pilot.h"
#include "scankit/SerwisOCRTestowy.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <fstream>

using ksiegi::EdycjaWpisu;
using rt::Date;
using rt::Decimal;
namespace fs = std::filesystem;

namespace {

Decimal D(const char* t) { return *Decimal::parse(t); }

using Pola = std::vector<std::pair<std::string, rt::Value>>;

std::shared_ptr<scankit::OcrLedgerEntry> dokument(const Pola& pola)
{
    auto d = std::make_shared<scankit::OcrLedgerEntry>();
    for (const auto& [n, v] : pola)
        d->ustaw(n, v);
    return d;
}

// A purchase invoice as the service recognises it.
Pola fakturaZakupu()
{
    return {{"NAZWA_PEL", std::string("Hurtpol Sp. z o.o.")},
            {"ADRES", std::string("ul. Długa 5")},
            {"KOD", std::string("00-001")},
            {"MIASTO", std::string("Warszawa")},
            {"NIP_KOD", std::string("PL")},
            {"NIP", std::string("526-025-02-74")},
            {"SPRZEDAZ", std::string("0")},
            {"OPIS", std::string("Zakup towarów")},
            {"NUMER_DOK", std::string("FZ 44/03/2025")},
            {"DATA", Date(2025, 3, 10)},
            {"DATA_ZDAR", Date(2025, 3, 9)},
            {"DATA_OTRZ", Date(2025, 3, 12)},
            {"TERMIN_P", Date(2025, 3, 24)},
            {"NOTATKI", std::string("z OCR")},
            {"FORMA_P", std::string("przelew")},
            {"WALUTA", std::string("PLN")},
            {"KURS", Decimal(0)},
            {"OZN_VAT", std::string("")},
            {"UID", std::string("")},
            {"KSEF_TYP", std::string("")},
            {"KSEF_REF", std::string("5260250274-20250310-0123456789AB-01")},
            {"KSEF_DATA", Date(2025, 3, 11)},
            {"NETTO22", D("1000.00")},
            {"VAT22", D("230.00")},
            {"NETTO07", D("200.00")},
            {"VAT07", D("16.00")},
            {"NETTO0", D("50.00")},
            {"GTU_06", std::string("1")},
            {"GTU_02", std::string("")},
            {"TP", true}};
}

class OcrWpisuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        serwis = std::make_shared<scankit::SerwisOCRTestowy>();
        scankit::SerwisOCR::zainstaluj(serwis);
        cardkit::Klient k;
        k.skrot = "HURTPOL";
        k.nazwaPelna = "Hurtpol Sp. z o.o.";
        k.nipKod = "PL";
        k.nip = "5260250274";
        cardkit::KartotekaKlientow::zapisz(k);
        // Cost documents go into purchase register 2, revenue into the sales register.
        opcje({{"KosztDomyslnyRejestr", "2"}, {"PrzychodDomyslnyRejestr", "1"}});
    }
    void TearDown() override
    {
        scankit::SerwisOCR::zainstaluj(nullptr);
        rt::setMessageFace(nullptr);
    }

    void opcje(const std::vector<std::pair<std::string, std::string>>& klucze)
    {
        corekit::IniFile ini(katalog.korzen() / "Ustawienia.ini");
        for (const auto& [k, v] : klucze)
            ini.update("ImportowanieDokumentow", k, v);
        ini.save();
    }

    fs::path plik(const std::string& nazwa)
    {
        const fs::path p = katalog.korzen() / "skany" / nazwa;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "%PDF-1.4\n";
        return p;
    }

    // A new editor whose file dialog "picks" the given file (never shown in tests).
    std::unique_ptr<EdycjaWpisu> edytor(const std::string& wybrany = {})
    {
        auto e = std::make_unique<EdycjaWpisu>("Wprowadzanie dokumentu");
        EXPECT_TRUE(e->Init());
        e->bWybierzPlikOCR = [this, wybrany] {
            ++wyborow;
            return wybrany;
        };
        return e;
    }

    testy::KatalogDanych katalog;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    std::shared_ptr<scankit::SerwisOCRTestowy> serwis;
    int wyborow = 0;
};

TEST_F(OcrWpisuTest, BezGotowegoSerwisuNicSieNieDzieje)
{
    serwis->gotowy = false;
    auto e = edytor(plik("fv.pdf").string());
    EXPECT_FALSE(e->ocr());
    EXPECT_EQ(wyborow, 0);
    EXPECT_TRUE(serwis->wywolania().empty());
    EXPECT_TRUE(komunikaty->texts().empty());
}

TEST_F(OcrWpisuTest, BezPlikuFalszIFormularzNietkniety)
{
    serwis->przygotuj("fv.pdf", {dokument(fakturaZakupu())});
    auto e = edytor("");
    e->ustawNumerDokumentu("WŁASNY 1");
    EXPECT_FALSE(e->ocr());
    EXPECT_EQ(wyborow, 1);
    EXPECT_TRUE(serwis->wywolania().empty());
    EXPECT_EQ(e->numerDokumentu(), "WŁASNY 1");
}

TEST_F(OcrWpisuTest, PlikBezDokumentuZostawiaFormularz)
{
    const fs::path p = plik("pusty.pdf");
    auto e = edytor(p.string());
    e->ustawNumerDokumentu("WŁASNY 1");
    EXPECT_TRUE(e->ocr());
    ASSERT_EQ(serwis->wywolania().size(), 1u);
    EXPECT_EQ(e->numerDokumentu(), "WŁASNY 1");
    EXPECT_TRUE(e->pliki().empty());
    EXPECT_TRUE(komunikaty->texts().empty());
}

TEST_F(OcrWpisuTest, FakturaZakupuWypelniaFormularzIDolaczaPlik)
{
    const fs::path p = plik("fv.pdf");
    serwis->przygotuj("fv.pdf", {dokument(fakturaZakupu())});
    auto e = edytor(p.string());
    const std::string uid = e->cUID;
    ASSERT_FALSE(uid.empty());

    ASSERT_TRUE(e->ocr());
    EXPECT_TRUE(komunikaty->texts().empty()) << ::testing::PrintToString(komunikaty->texts());
    ASSERT_EQ(serwis->wywolania().size(), 1u);
    EXPECT_EQ(serwis->wywolania()[0].plik, p);
    EXPECT_EQ(serwis->wywolania()[0].zakres, "*");
    EXPECT_EQ(serwis->wywolania()[0].uid, uid);

    EXPECT_EQ(e->kontrahent(), "HURTPOL");
    EXPECT_EQ(e->dokument().daneKontrahenta.nazwaPelna, "Hurtpol Sp. z o.o.");
    EXPECT_EQ(e->dokument().daneKontrahenta.miasto, "Warszawa");
    EXPECT_EQ(e->numerDokumentu(), "FZ 44/03/2025");
    EXPECT_EQ(e->cNumerDokumentu, "FZ 44/03/2025");
    EXPECT_EQ(e->dataDokumentu(), Date(2025, 3, 10));
    EXPECT_EQ(e->dataKsiegowania(), Date(2025, 3, 10));
    EXPECT_EQ(e->dataZdarzeniaGospodarczego(), Date(2025, 3, 9));
    EXPECT_EQ(e->dataOtrzymania(), Date(2025, 3, 12));
    EXPECT_EQ(e->opis(), "Zakup towarów");
    EXPECT_EQ(e->dokument().notatki, "z OCR");
    EXPECT_EQ(e->dokument().formaPlatnosci, "przelew");
    EXPECT_EQ(e->dokument().terminPlatnosci, Date(2025, 3, 24));
    EXPECT_EQ(e->rodzajRejestru(), 2);
    EXPECT_EQ(e->waluta(), "");
    EXPECT_EQ(e->numerKsef(), "5260250274-20250310-0123456789AB-01");
    EXPECT_EQ(e->dKsefData, Date(2025, 3, 11));
    EXPECT_EQ(e->dKsefDataFaktury, Date(2025, 3, 10));
    EXPECT_EQ(e->cUID, uid);
    EXPECT_EQ(e->stawkiVat().wiersz("22").netto, D("1000"));
    EXPECT_EQ(e->stawkiVat().wiersz("22").vat, D("230"));
    EXPECT_EQ(e->stawkiVat().wiersz("07").vat, D("16"));
    EXPECT_EQ(*e->aOznaczeniaSpecjalneVAT, (std::vector<std::string>{"GTU_06", "TP"}));

    // The picked file is now the document's attachment, under its new identifier.
    const std::vector<std::string> pliki = e->pliki();
    ASSERT_EQ(pliki.size(), 1u);
    EXPECT_NE(fs::path(pliki[0]).filename().string().find("fv.pdf"), std::string::npos);
    EXPECT_EQ(e->identyfikator(), "FZ 44/03/2025-" + uid);
}

TEST_F(OcrWpisuTest, WlasnyZalacznikRozpoznawanyBezOknaWyboru)
{
    struct Przypadek {
        std::vector<std::string> zalaczone;
        std::string rozpoznany;
    };
    for (const Przypadek& p : std::vector<Przypadek>{
             {{"skan.jpg", "skan.pdf"}, "skan.pdf"},
             {{"skan.JPEG", "opis.txt"}, "skan.JPEG"},
         }) {
        SCOPED_TRACE(p.rozpoznany);
        auto e = edytor("nie-pytaj.pdf");
        e->ustawNumerDokumentu("FZ 1");
        for (const std::string& z : p.zalaczone)
            ASSERT_TRUE(e->dodajPlik(plik(z).string()));
        const std::string zapisany =
            corekit::OknoZZalacznikami::safe(e->identyfikator()) + corekit::OknoZZalacznikami::hypen +
            corekit::OknoZZalacznikami::safe(p.rozpoznany);
        serwis->przygotuj(zapisany, {dokument(fakturaZakupu())});
        const std::size_t wywolan = serwis->wywolania().size();

        ASSERT_TRUE(e->ocr());
        EXPECT_EQ(wyborow, 0);
        ASSERT_EQ(serwis->wywolania().size(), wywolan + 1);
        EXPECT_EQ(serwis->wywolania().back().plik.filename().string(), zapisany);
        // The number goes into the field only; the document's starting number stays.
        EXPECT_EQ(e->numerDokumentu(), "FZ 44/03/2025");
        EXPECT_EQ(e->cNumerDokumentu, "FZ 1");
        // Nothing is attached again: the store holds what was attached under the old number.
        EXPECT_EQ(corekit::OknoZZalacznikami::zalaczniki("Dokument ksiegowy", "FZ 1-" + e->cUID, 0).size(),
                  p.zalaczone.size());
    }
}

TEST_F(OcrWpisuTest, WieleDokumentowKomunikatIPierwszy)
{
    const fs::path p = plik("dwa.pdf");
    Pola drugi = fakturaZakupu();
    drugi[8].second = std::string("DRUGI 2");
    serwis->przygotuj("dwa.pdf", {dokument(fakturaZakupu()), dokument(drugi)});
    auto e = edytor(p.string());
    ASSERT_TRUE(e->ocr());
    ASSERT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_EQ(komunikaty->texts()[0],
              "Plik zawierał więcej niż jeden dokument. W oknie wprowadzania dokumentów księgowych można wprowadzić "
              "tylko pierwszy dokument. W celu wprowadzenia większej liczby dokumentów proszę skorzystać z funkcji "
              "Księgowość\\Operacje\\Importowanie dokumentów");
    EXPECT_EQ(e->numerDokumentu(), "FZ 44/03/2025");
}

TEST_F(OcrWpisuTest, DlugiNumerPrzycietyDoPola)
{
    const int szerokosc = tbl::XDLLENGTH("WPISY", "NUMER_DOK");
    ASSERT_GT(szerokosc, 0);
    Pola d = fakturaZakupu();
    d[8].second = std::string(static_cast<std::size_t>(szerokosc) - 1, 'N') + "ŁŁŁŁ";
    serwis->przygotuj("dlugi.pdf", {dokument(d)});
    auto e = edytor(plik("dlugi.pdf").string());
    ASSERT_TRUE(e->ocr());
    EXPECT_EQ(e->numerDokumentu(), std::string(static_cast<std::size_t>(szerokosc) - 1, 'N') + "Ł");
}

TEST_F(OcrWpisuTest, DataOtrzymaniaPozniejszaZDwoch)
{
    struct Przypadek {
        rt::Value data, otrzymania;
        Date oczekiwana;
    };
    for (const Przypadek& p : std::vector<Przypadek>{
             {Date(2025, 3, 10), Date(2025, 3, 5), Date(2025, 3, 10)},
             {Date(2025, 3, 10), Date(2025, 4, 2), Date(2025, 4, 2)},
             {Date(2025, 3, 10), Date(), Date(2025, 3, 10)},
         }) {
        SCOPED_TRACE(p.oczekiwana.toString());
        Pola d = fakturaZakupu();
        d[9].second = p.data;
        d[11].second = p.otrzymania;
        serwis->przygotuj("daty.pdf", {dokument(d)});
        auto e = edytor(plik("daty.pdf").string());
        ASSERT_TRUE(e->ocr());
        EXPECT_EQ(e->dataOtrzymania(), p.oczekiwana);
        EXPECT_EQ(e->miesiacZaliczeniaDoVAT("Z"), p.oczekiwana.month());
    }
}

TEST_F(OcrWpisuTest, SprzedazAlboKosztWybieraOpcje)
{
    for (const auto& [sprzedaz, rejestr] : std::vector<std::pair<std::string, int>>{
             {"1", 1}, {"0", 2}, {"", 2}, {"  ", 2}, {"0.00", 2}}) {
        SCOPED_TRACE("SPRZEDAZ '" + sprzedaz + "'");
        Pola d = fakturaZakupu();
        d[6].second = sprzedaz;
        serwis->przygotuj("sk.pdf", {dokument(d)});
        auto e = edytor(plik("sk.pdf").string());
        ASSERT_TRUE(e->ocr());
        EXPECT_EQ(e->rodzajRejestru(), rejestr);
    }
    // Without VAT import no register is set, and a register the document names is ignored.
    opcje({{"ImportujVAT", "nie"}});
    Pola d = fakturaZakupu();
    d.emplace_back("REJESTR", std::string("5"));
    serwis->przygotuj("bezvat.pdf", {dokument(d)});
    auto e = edytor(plik("bezvat.pdf").string());
    ASSERT_TRUE(e->ocr());
    EXPECT_EQ(e->rodzajRejestru(), 0);
}

TEST_F(OcrWpisuTest, RejestrZDokumentu)
{
    Pola d = fakturaZakupu();
    d.emplace_back("REJESTR", D("3"));
    serwis->przygotuj("rej.pdf", {dokument(d)});
    auto e = edytor(plik("rej.pdf").string());
    ASSERT_TRUE(e->ocr());
    EXPECT_EQ(e->rodzajRejestru(), 3);
}

TEST_F(OcrWpisuTest, InnyUIDNieZastepujeUIDDokumentu)
{
    for (const bool taki : {true, false}) {
        SCOPED_TRACE(taki ? "the same UID" : "another UID");
        komunikaty->clear();
        auto e = edytor(plik("uid.pdf").string());
        const std::string uid = e->cUID;
        Pola d = fakturaZakupu();
        d[18].second = taki ? uid : std::string("inny-uid");
        serwis->przygotuj("uid.pdf", {dokument(d)});
        ASSERT_TRUE(e->ocr());
        EXPECT_EQ(e->cUID, uid);
        EXPECT_EQ(komunikaty->texts(), taki ? std::vector<std::string>{}
                                            : std::vector<std::string>{"Nieprawidłowa zamiana UID"});
        // The fill went on after the message.
        EXPECT_EQ(e->numerDokumentu(), "FZ 44/03/2025");
    }
}

TEST_F(OcrWpisuTest, WalutaObcaZKursem)
{
    Pola d = fakturaZakupu();
    d[15].second = std::string("EUR");
    d[16].second = D("4.2512");
    serwis->przygotuj("eur.pdf", {dokument(d)});
    auto e = edytor(plik("eur.pdf").string());
    ASSERT_TRUE(e->ocr());
    EXPECT_EQ(e->waluta(), "EUR");
    EXPECT_EQ(e->dokument().kurs.kurs, D("4.2512"));
    EXPECT_EQ(e->dokument().kursVat.kurs, D("4.2512"));
}

TEST_F(OcrWpisuTest, UnikajKoduPLDlaKrajowego)
{
    opcje({{"UnikajKodPL", "tak"}});
    serwis->przygotuj("pl.pdf", {dokument(fakturaZakupu())});
    auto e = edytor(plik("pl.pdf").string());
    ASSERT_TRUE(e->ocr());
    EXPECT_EQ(e->dokument().daneKontrahenta.nipKod, "  ");
    EXPECT_EQ(e->dokument().daneKontrahenta.nazwaPelna, "Hurtpol Sp. z o.o.");
}

} // namespace
