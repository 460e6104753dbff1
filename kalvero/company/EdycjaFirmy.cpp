// The company editor: mode and checks before the window, loading the year's row into the
// slots, change detection, required fields and the save with its side effects. The save
// writes nothing unless it holds the row's lock, and then says so and keeps the window.
#include "kalvero/company/EdycjaFirmy.h"

#include "companykit/Firma.h"
#include "corekit/CustomMenu.h"
#include "corekit/GrupaZakladek.h"
#include "corekit/LayoutManager.h"
#include "corekit/Napis.h"
#include "corekit/Panel.h"
#include "corekit/PoleEmail.h"
#include "corekit/PoleEndpoint.h"
#include "corekit/PoleEori.h"
#include "corekit/PoleIln.h"
#include "corekit/PoleKodu.h"
#include "corekit/PoleKraju.h"
#include "corekit/PoleOpisu.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleUrzeduSkarbowego.h"
#include "corekit/PoleWojewodztwa.h"
#include "corekit/RamkaGrupujaca.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleKontaBankowego.h"
#include "corekit/PoleMikrorachunku.h"
#include "corekit/PoleNipu.h"
#include "corekit/PoleRegonu.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZwijane.h"
#include "corekit/PrzyciskMiesiecy.h"
#include "corekit/Siec.h"
#include "kalvero/company/DaneZRejestrow.h"
#include "kalvero/company/PoleStatusuPodatnika.h"
#include "kalvero/company/ZmianaFormyOpodatkowania.h"
#include "gui/UchwytOkna.h"
#include "optionkit/Opcje.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"
#include "tables/Xql.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace kalvero {

bool EdycjaFirmy::lOdswiezDateRozpoczeciaDzialalnosci = false;

namespace {

std::string tekst(const rt::Value& v) { return rt::STRTRIM(v); }

// A service of another library reached by name: `Klasa():operacja(args)`; NIL when the
// class is not there.
rt::Value operacjaKlasy(std::string_view klasa, std::string_view operacja, std::span<const rt::Value> args = {})
{
    if (!rt::classExists(klasa))
        return {};
    auto k = rt::NameRegistry::instance().classObject(klasa);
    if (!k->hasMember(operacja))
        return {};
    return k->send(operacja, args);
}

// Passes focus events of the window to the editor's setInputFocus.
class StrazFokusu : public QObject {
public:
    StrazFokusu(EdycjaFirmy* e, QObject* rodzic) : QObject(rodzic), e_(e) {}
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        if (ev->type() == QEvent::WindowActivate)
            e_->setInputFocus();
        return QObject::eventFilter(o, ev);
    }

private:
    EdycjaFirmy* e_;
};

} // namespace

EdycjaFirmy::EdycjaFirmy(const std::string& cTitle, const rt::Value& nRecno, corekit::Odswiezalny* oBrowser)
    : OknoEdycji(cTitle.empty() ? std::string("Edycja danych firmy") : cTitle, 0, 1, oBrowser)
{
    const long n = nRecno.isNumber() ? static_cast<long>(nRecno.asNumber().toInt64()) : -1;
    lNowyRok_ = n == -2;
    lNowaFirma_ = n == 0;
    rok_ = rt::Zmienne::instance().integer("RokKsiegowy");
}

EdycjaFirmy::~EdycjaFirmy() = default;

bool EdycjaFirmy::init()
{
    if (corekit::Siec::wersjaSieciowa) {
        const std::string opcja = "Otworzenie okna \"Firma\"";
        const rt::Value a[] = {rt::Value(opcja)};
        const rt::Value dostep = operacjaKlasy("KontrolaUzytkownikow", "dostep", a);
        if (dostep.isLogical() && !dostep.asLogical()) {
            rt::NIEPOWODZENIE("Nie posiadasz wystarczających uprawnień aby skorzystać z opcji:\r" + opcja);
            return false;
        }
    }
    const rt::Value gOkno = rt::Zmienne::instance().get("GOkno");
    if (gOkno.isObject() && gOkno.asObject()->hasMember("IloscOkien")) {
        const rt::Value ile = gOkno.asObject()->send("IloscOkien", {});
        if (ile.isNumber() && ile.asNumber() > rt::Decimal(0)) {
            if (!rt::PYTANIE("Przed rozpoczęciem edycji danych firmy należy zamknąć wszystkie okna. "
                             "Czy chcesz to zrobić teraz?"))
                return false;
            gOkno.asObject()->send("ZamknijOkna", {});
        }
    }
    optionkit::Opcje::biezace()->wczytaj();

    if (tbl::XDLISSQLTABLE("FIRMA") && !tbl::XQLEXISTS("#SELECT * FROM FIRMA WHERE ROK=" + std::to_string(rok_))) {
        tbl::SelectGuard straz;
        if (tbl::XQL("#SELECT * FROM FIRMA")) {
            if (tbl::RECAPPEND(true)) {
                tbl::WorkAreas::instance().current().put("ROK", rok_);
                tbl::RECUNLOCK();
            }
            tbl::XQLCLOSE();
        }
    }
    return true;
}

bool EdycjaFirmy::Init()
{
    if (!init())
        return false;
    if (!OknoEdycji::Init())
        return false;
    if (widget())
        widget()->installEventFilter(new StrazFokusu(this, widget()));
    return true;
}

bool EdycjaFirmy::naWierszuRoku()
{
    tbl::WorkArea* a = obszar();
    if (!a)
        return false;
    tbl::WorkAreas::instance().select(WorkSpace);
    for (a->goTop(); !a->eof(); a->skip())
        if (a->getN("ROK").toInt64() == rok_)
            return true;
    return false;
}

bool EdycjaFirmy::logiczne(int n) const
{
    gui::Kontrolka* k = Pole.get(n);
    if (!k)
        return false;
    const rt::Value v = k->pobierzDana();
    return v.isLogical() && v.asLogical();
}

void EdycjaFirmy::ustaw(int n, const rt::Value& v)
{
    if (gui::Kontrolka* k = Pole.get(n))
        k->ustawDana(v);
}

void EdycjaFirmy::wlacz(int n, bool w)
{
    if (gui::Kontrolka* k = Pole.get(n))
        w ? k->enable() : k->disable();
}

void EdycjaFirmy::pokaz(int n, bool p)
{
    if (gui::Kontrolka* k = Pole.get(n))
        p ? k->show() : k->hide();
}

void EdycjaFirmy::wylaczIWyczysc(int n)
{
    wlacz(n, false);
    ustaw(n, false);
}

void EdycjaFirmy::WypelnijPola()
{
    if (!lNowaFirma_ && naWierszuRoku())
        zaladuj();
    if (widget())
        widget()->update();
}

void EdycjaFirmy::zaladuj()
{
    tbl::WorkArea& a = *obszar();
    if (a.getC("FORMAT_FA").empty() && tbl::RECLOCK()) {
        a.put("FORMAT_FA", a.getN("TYP_NUMER").isZero() ? std::string("    NNNNN/RRRR/CCCCCCCCC")
                                                        : std::string(" NNNNN/MM/RRRR/CCCCCCCCC"));
        a.flush();
        // Released at once: the row must not stay locked while the user edits.
        tbl::RECUNLOCK();
    }
    lOdswiezDateRozpoczeciaDzialalnosci = false;

    auto c = [&](const char* pole) { return rt::Value(a.getC(pole)); };
    auto l = [&](const char* pole) { return a.isFieldDefined(pole) && a.getL(pole); };

    ustaw(1, c("NAZWASKR"));
    ustaw(2, c("NAZWAPELNA"));
    if (auto* nip = pole<corekit::PoleNipu>(3))
        nip->ustawDana(c("NIP"), a.getC("NIP_KOD"));
    const std::string forma = a.getC("FORMA_PRAW");
    ustaw(23, forma.empty() ? std::string("F") : forma);
    // The drop-down does not report a value set by the program: apply the legal form here.
    zmianaFormyPrawnej();
    if (forma == "P") {
        const std::string rodzaj = a.getC("RODZ_PODM");
        ustaw(27, rodzaj.empty() ? std::string(" ") : rodzaj);
    }
    if (auto* m = pole<corekit::PoleMikrorachunku>(21))
        m->ustawDana(c("MIKRO_R"), c("NIP"));
    ustaw(4, c("REGON"));
    ustaw(232, c("EORI"));
    ustaw(5, c("URZADSKARB"));
    ustaw(6, l("WVAT"));
    ustaw(224, !a.getC("WVAT12").empty());
    ustaw(225, c("WVAT12"));
    ustaw(227, !a.getC("ZAWIESZONA").empty());
    pokaz(228, logiczne(227));
    ustaw(228, c("ZAWIESZONA"));
    const std::string status = a.getC("STATUS_POD");
    ustaw(233, status.empty() ? std::string(" ") : status);
    ustaw(218, l("REJ_NVAT"));
    ustaw(231, l("SME"));
    zmianaVAT();

    ustaw(7, l("RYCZALT"));
    ustaw(18, !l("RYCZALT") && !l("BEZ_F_OPD") && !l("KARTA_POD"));
    ustaw(24, l("KARTA_POD"));
    ustaw(25, l("BEZ_F_OPD"));
    ustaw(226, l("PNS2022"));
    const char* adres[] = {"KRAJ", "WOJEWODZTW", "POWIAT", "GMINA", "ULICA", "NRDOMU", "NRLOKALU", "MIEJSCOWOS", "KOD", "POCZTA"};
    for (int i = 0; i < 10; ++i)
        ustaw(8 + i, c(adres[i]));
    if (auto* konto = pole<corekit::PoleKontaBankowego>(19))
        konto->ustawDana(c("KONTO"), a.getC("WALUTA"));
    ustaw(20, c("KONTO_VAT"));
    ustaw(28, c("RODZAJ_DZ"));
    ustaw(29, rt::Value(a.getD("DATA_R_DZ")));
    ustaw(30, c("TELEFON"));
    for (int i = 1; i <= 4; ++i) {
        ustaw(30 + i, l(("VAT_KW" + std::to_string(i)).c_str()));
        ustaw(131 + i, l(("VAT_UE_KW" + std::to_string(i)).c_str()));
        ustaw(38 + i, l(("RYCZ_KW" + std::to_string(i)).c_str()));
    }
    ustaw(43, c("EMAIL"));
    ustaw(223, c("EMAIL_US"));
    ustaw(60, c("MIEJSCE_DZ"));
    ustaw(123, c("ODDZIAL"));
    ustaw(125, c("BDO"));
    ustaw(22, c("ILN"));
    ustaw(26, c("ENDPOINT"));
    ustaw(127, c("KRS"));
    ustaw(126, c("ZEZWOLENIE"));
    ustaw(139, c("VAT7IMIE"));
    ustaw(140, c("VAT7NAZ"));
    ustaw(141, c("VAT7TEL"));
    ustaw(154, a.getC("M_KAS").find('T') != std::string::npos);
    ustaw(155, c("M_KAS"));
    ustaw(156, a.getC("M_KASR").find('T') != std::string::npos);
    ustaw(157, c("M_KASR"));
    ustaw(80, l("M_KASS"));
    ustaw(176, c("PODZWO_F"));
    ustaw(187, rt::Value(a.getN("PODZWO_T") + rt::Decimal(1)));
    ustaw(205, c("ADRES_KOR"));
    ustaw(229, l("RYCZALT_N"));

    zmianaVAT();
    zmianaRyczaltu();
    zmianaPowrotuNaSkale();
    ustaw(230, l("KAS_PIT"));

    auto oFirma = rt::Zmienne::instance().object<companykit::Firma>("oFirma");
    if (oFirma && oFirma->formaPrawna() == "F" && tekst(Pole[23]->pobierzDana()) == "F") {
        auto* b = new corekit::PrzyciskZIkona(drawingArea(), {0, 0}, {120, 25}, "     Dane właściciela", 79);
        b->create();
        b->activate = [] {
            const rt::Value args[] = {rt::Value(std::string()), rt::Value(false)};
            if (rt::classExists("PlanWlasciciela"))
                rt::createByClassName("PlanWlasciciela", args);
        };
        Przycisk.dodaj(b);
        organizujPrzyciski();
    }
}

bool EdycjaFirmy::SaZmiany()
{
    if (!naWierszuRoku())
        return true;
    tbl::WorkArea& a = *obszar();
    auto rozne = [&](int n, const char* kolumna) {
        gui::Kontrolka* k = Pole.get(n);
        return k && tekst(k->pobierzDana()) != tekst(rt::Value(a.getC(kolumna)));
    };
    auto kol = [&](const char* kolumna) { return a.isFieldDefined(kolumna) && a.getL(kolumna); };
    auto rozneL = [&](int n, const char* kolumna) { return Pole.get(n) && logiczne(n) != kol(kolumna); };

    static const std::pair<int, const char*> teksty[] = {
        {1, "NAZWASKR"},   {2, "NAZWAPELNA"}, {3, "NIP"},        {4, "REGON"},      {232, "EORI"},
        {5, "URZADSKARB"}, {23, "FORMA_PRAW"}, {27, "RODZ_PODM"}, {43, "EMAIL"},     {223, "EMAIL_US"},
        {60, "MIEJSCE_DZ"}, {123, "ODDZIAL"},  {125, "BDO"},      {22, "ILN"},       {26, "ENDPOINT"},
        {127, "KRS"},      {126, "ZEZWOLENIE"}, {139, "VAT7IMIE"}, {140, "VAT7NAZ"},  {141, "VAT7TEL"},
        {8, "KRAJ"},       {9, "WOJEWODZTW"}, {10, "POWIAT"},     {11, "GMINA"},     {12, "ULICA"},
        {13, "NRDOMU"},    {14, "NRLOKALU"},  {15, "MIEJSCOWOS"}, {16, "KOD"},       {17, "POCZTA"},
        {28, "RODZAJ_DZ"}, {30, "TELEFON"},   {176, "PODZWO_F"},  {205, "ADRES_KOR"}};
    for (const auto& [n, kolumna] : teksty)
        if (rozne(n, kolumna))
            return true;
    if (auto* nip = pole<corekit::PoleNipu>(3); nip && nip->pobierzKod() != a.getC("NIP_KOD"))
        return true;

    auto miesiace = [&](int pole, int przycisk, const char* nie) {
        auto* b = this->pole<corekit::PrzyciskMiesiecy>(przycisk);
        if (pole && !logiczne(pole))
            return std::string();
        return b ? b->PobierzDana("C", "T", nie) : std::string();
    };
    if (rozneL(6, "WVAT") || miesiace(224, 225, "N") != a.getC("WVAT12") ||
        miesiace(227, 228, "N") != a.getC("ZAWIESZONA") || rozne(233, "STATUS_POD") || rozneL(218, "REJ_NVAT") ||
        (Pole.get(231) ? logiczne(231) : false) != kol("SME") || rozneL(7, "RYCZALT") ||
        logiczne(18) != (!kol("RYCZALT") && !kol("BEZ_F_OPD") && !kol("KARTA_POD")) || rozneL(24, "KARTA_POD") ||
        rozneL(25, "BEZ_F_OPD"))
        return true;
    if (auto* data = pole<corekit::PoleDaty>(29); data && !(data->data() == a.getD("DATA_R_DZ")))
        return true;
    for (int i = 1; i <= 4; ++i)
        if (rozneL(30 + i, ("VAT_KW" + std::to_string(i)).c_str()))
            return true;

    if (rozneL(226, "PNS2022") || rozneL(229, "RYCZALT_N") || rozneL(230, "KAS_PIT"))
        return true;

    for (int i = 1; i <= 4; ++i)
        if ((Pole.get(132) && rozneL(131 + i, ("VAT_UE_KW" + std::to_string(i)).c_str())) ||
            rozneL(38 + i, ("RYCZ_KW" + std::to_string(i)).c_str()))
            return true;
    if (miesiace(0, 155, "F") != a.getC("M_KAS") || miesiace(0, 157, "F") != a.getC("M_KASR") ||
        rozneL(80, "M_KASS"))
        return true;
    if (gui::Kontrolka* k = Pole.get(187); k && !(k->pobierzDana() == rt::Value(a.getN("PODZWO_T") + rt::Decimal(1))))
        return true;

    auto* konto = pole<corekit::PoleKontaBankowego>(19);
    auto* kontoVat = pole<corekit::PoleKontaBankowego>(20);
    if ((konto && (konto->cKonto() != a.getC("KONTO") || konto->cWaluta() != a.getC("WALUTA"))) ||
        (kontoVat && kontoVat->cKonto() != a.getC("KONTO_VAT")))
        return true;
    return rozne(21, "MIKRO_R");
}

bool EdycjaFirmy::PolaWypelnione()
{
    if (tekst(Pole[1]->pobierzDana()).empty())
        return NieprawidlowePole("Pole nazwy skróconej firmy nie zostało wypełnione", 1);
    if (tekst(Pole[2]->pobierzDana()).empty())
        return NieprawidlowePole("Pole nazwy pełnej nie zostało wypełnione", 2);
    if (auto* nip = pole<corekit::PoleNipu>(3); !nip || nip->brakWartosci())
        return NieprawidlowePole("Pole NIPu firmy nie zostało wypełnione", 3);
    auto* regon = pole<corekit::PoleRegonu>(4);
    if (regon->brakWartosci()) {
        if (!rt::PYTANIE("Pole numeru REGON firmy nie zostało wypełnione. Czy chcesz mimo to kontynuować?")) {
            UstawZakladke(std::string("Informacje ogólne"));
            regon->setFocus();
            return false;
        }
    } else if (!regon->waliduj(true)) {
        UstawZakladke(std::string("Informacje ogólne"));
        regon->setFocus();
        return false;
    }
    if (tekst(Pole[5]->pobierzDana()).empty() &&
        !rt::PYTANIE("Pole urzędu skarbowego nie zostało wypełnione. Czy chcesz mimo to kontynuować?")) {
        UstawZakladke(std::string("Informacje ogólne"));
        Pole[5]->setFocus();
        return false;
    }
    return true;
}

bool EdycjaFirmy::ZapiszZmiany()
{
    tbl::WorkAreas& obszary = tbl::WorkAreas::instance();
    tbl::WorkArea* a = obszar();
    if (!a)
        return false;
    auto zachowajInformacje = [] { operacjaKlasy("Officekit", "zachowajInformacje"); };

    bool nowyWiersz = false;
    if (!naWierszuRoku()) {
        if (!tbl::RECAPPEND(true)) {
            rt::NIEPOWODZENIE("Nie można dodać danych firmy.\r\n" + a->describe());
            zachowajInformacje();
            return false;
        }
        a->put("ROK", rok_);
        nowyWiersz = true;
    }

    const std::string nowyUrzad = tekst(Pole[5]->pobierzDana());
    bool zmianaUrzedu = nowyUrzad != tekst(rt::Value(a->getC("URZADSKARB")));
    if (zmianaUrzedu) {
        zmianaUrzedu = false;
        const int n = tbl::OTWORZZBIOR("WSPOLNIK");
        if (n > 0) {
            tbl::WorkArea& w = obszary.current();
            for (w.goTop(); !w.eof(); w.skip())
                if (!w.getC("PESEL").empty() && w.getC("URZADSKARB") != nowyUrzad)
                    zmianaUrzedu = true;
            tbl::ZAMKNIJZBIOR(n);
        }
        obszary.select(WorkSpace);
    }

    if (!tbl::RECLOCK()) {
        rt::NIEPOWODZENIE("Dane firmy są w tej chwili zmieniane na innym stanowisku. "
                          "Zmiany nie zostały zapisane; spróbuj ponownie później.");
        zachowajInformacje();
        return false;
    }

    auto* konto = pole<corekit::PoleKontaBankowego>(19);
    const std::string stareKonto = a->getC("KONTO");
    const bool zmianaKonta = stareKonto != konto->cKonto();

    if (lNowaFirma_ || nowyWiersz)
        a->put("RYCZALT", logiczne(7));
    else if (a->getL("RYCZALT") != logiczne(7)) {
        ZmianaFormyOpodatkowania zmiana(logiczne(7));
    }
    obszary.select(WorkSpace);

    if (Pole.get(226))
        a->put("PNS2022", logiczne(226));
    if (Pole.get(229))
        a->put("RYCZALT_N", logiczne(229));
    a->put("KARTA_POD", logiczne(24));
    a->put("BEZ_F_OPD", logiczne(25));

    auto t = [&](const char* kolumna, int n) { a->put(kolumna, tekst(Pole[n]->pobierzDana())); };
    auto miesiace = [&](int przycisk, const char* nie) {
        return pole<corekit::PrzyciskMiesiecy>(przycisk)->PobierzDana("C", "T", nie);
    };
    auto* nip = pole<corekit::PoleNipu>(3);
    t("NAZWASKR", 1);
    t("NAZWAPELNA", 2);
    a->put("NIP", nip->pobierzDana());
    a->put("NIP_KOD", nip->pobierzKod());
    t("REGON", 4);
    t("EORI", 232);
    t("FORMA_PRAW", 23);
    t("RODZ_PODM", 27);
    t("URZADSKARB", 5);
    a->put("WVAT", logiczne(6));
    a->put("WVAT12", logiczne(224) ? miesiace(225, "N") : std::string());
    a->put("ZAWIESZONA", logiczne(227) ? miesiace(228, "N") : std::string());
    t("STATUS_POD", 233);
    a->put("REJ_NVAT", logiczne(218));
    a->put("SME", Pole.get(231) ? logiczne(231) : false);
    const char* adres[] = {"KRAJ", "WOJEWODZTW", "POWIAT", "GMINA", "ULICA", "NRDOMU", "NRLOKALU", "MIEJSCOWOS", "KOD", "POCZTA"};
    for (int i = 0; i < 10; ++i)
        t(adres[i], 8 + i);
    a->put("KONTO", konto->cKonto());
    a->put("WALUTA", konto->cWaluta());
    a->put("KONTO_VAT", pole<corekit::PoleKontaBankowego>(20)->cKonto());
    a->put("MIKRO_R", Pole[21]->pobierzDana());
    t("RODZAJ_DZ", 28);
    a->put("DATA_R_DZ", pole<corekit::PoleDaty>(29)->data());
    t("TELEFON", 30);
    for (int i = 1; i <= 4; ++i) {
        a->put("VAT_KW" + std::to_string(i), logiczne(30 + i));
        a->put("RYCZ_KW" + std::to_string(i), logiczne(38 + i));
    }
    t("EMAIL", 43);
    t("EMAIL_US", 223);
    t("MIEJSCE_DZ", 60);
    t("ODDZIAL", 123);
    t("BDO", 125);
    t("ILN", 22);
    t("ENDPOINT", 26);
    t("KRS", 127);
    t("ZEZWOLENIE", 126);
    t("VAT7IMIE", 139);
    t("VAT7NAZ", 140);
    t("VAT7TEL", 141);
    a->put("M_KAS", miesiace(155, "F"));
    a->put("M_KASR", miesiace(157, "F"));
    a->put("M_KASS", logiczne(80));
    a->put("PODZWO_F", Pole[176]->pobierzDana());
    const rt::Value podstawa = Pole[187]->pobierzDana();
    a->put("PODZWO_T", podstawa.isNumber() ? rt::Value(podstawa.asNumber() - rt::Decimal(1)) : rt::Value(0));
    t("ADRES_KOR", 205);
    if (Pole.get(132))
        for (int i = 1; i <= 4; ++i)
            a->put("VAT_UE_KW" + std::to_string(i), logiczne(131 + i));
    if (Pole.get(230) && a->isFieldDefined("KAS_PIT"))
        a->put("KAS_PIT", logiczne(230));

    const std::string noweKonto = konto->cKonto();
    a->flush();
    tbl::RECUNLOCK();

    optionkit::Opcje::biezace()->zapisz();
    auto wybierzFirme = [] {
        if (rt::functionExists("WybierzTaFirme"))
            rt::callByName("WybierzTaFirme");
    };
    wybierzFirme();

    if (zmianaKonta) {
        tbl::SelectGuard straz;
        const rt::Value args[] = {rt::Value(stareKonto), rt::Value(noweKonto)};
        operacjaKlasy("EdycjaKontaBankowego", "SprawdzIZmienWKontrahentachIDokumentach", args);
    }

    auto oFirma = rt::Zmienne::instance().object<companykit::Firma>("oFirma");
    if (zmianaUrzedu && oFirma && oFirma->formaPrawna() == "F" &&
        rt::PYTANIE("Zmieniono urząd skarbowy. Czy chcesz zmienić urząd skarbowy również w danych właściciela?")) {
        {
            tbl::SelectGuard straz;
            const int n = tbl::OTWORZZBIOR("WSPOLNIK");
            if (n > 0) {
                tbl::WorkArea& w = obszary.current();
                for (w.goTop(); !w.eof(); w.skip())
                    if (w.recLock()) {
                        w.put("URZADSKARB", nowyUrzad);
                        w.flush();
                        w.recUnlock();
                    }
                tbl::ZAMKNIJZBIOR(n);
            }
        }
        wybierzFirme();
    }

    zachowajInformacje();
    return true;
}

void EdycjaFirmy::organizujPrzyciski()
{
    OknoEdycji::organizujPrzyciski();
    if ((lNowaFirma_ || lNowyRok_) && Przycisk.size() >= 1 && Przycisk[1]) {
        const gui::Pos p = Przycisk[1]->currentPos();
        Przycisk[1]->setPos(gui::Pos(p.x + 55, p.y));
    }
}

void EdycjaFirmy::UstawZakladke(const rt::Value& xZakladka)
{
    if (!oGrupaZakladek)
        return;
    if (xZakladka.isNumber()) {
        oGrupaZakladek->UstawAktywna(static_cast<int>(xZakladka.asNumber().toInt64()));
        return;
    }
    const std::string napis = tekst(xZakladka);
    oGrupaZakladek->UstawAktywna(napis == "Adres siedziby" ? 2 : 1);
}

rt::Value EdycjaFirmy::setInputFocus()
{
    if (lOdswiezDateRozpoczeciaDzialalnosci) {
        tbl::SelectGuard straz;
        lOdswiezDateRozpoczeciaDzialalnosci = false;
        const int n = tbl::OTWORZZBIOR("FIRMA");
        if (n > 0) {
            tbl::WorkArea& a = tbl::WorkAreas::instance().current();
            for (a.goTop(); !a.eof(); a.skip())
                if (a.getN("ROK").toInt64() == rok_) {
                    ustaw(29, rt::Value(a.getD("DATA_R_DZ")));
                    break;
                }
            tbl::ZAMKNIJZBIOR(n);
        }
    }
    setFocus();
    return {};
}

void EdycjaFirmy::szybkiStart()
{
    if (rejestry_)
        rejestry_->szybkiStart();
}

rt::Value EdycjaFirmy::wypelnijZRejestruKontrahentow(const rt::Value& oWpis)
{
    return rejestry_ ? rejestry_->wypelnijZRejestruKontrahentow(oWpis) : rt::Value();
}

// ---------------------------------------------------------------------------------------
// The form: window, tabs, the identification rows, the taxation and VAT frames of the
// first tab and the seat address of the second.

const char* const EdycjaFirmy::aPodstawa[3] = {
    "zwolnienie ze względu na zakres wykonywanych czynności (art. 43 ust. 1)",
    "zwolnienie ze względu na szczegółowe przepisy (art. 82 ust. 3)",
    "zwolnienie ze względu na nieprzekroczenie limitu wartości sprzedaży w ubiegłym roku podatkowym (art. 113 ust. 1 i 9)",
};

void EdycjaFirmy::TworzPola()
{
    const int rok = rok_;
    const bool od2023 = rok >= 2023, przed2017 = rok < 2017, od2025 = rok >= 2025, w2022 = rok == 2022;

    // Both tabs scroll their rows, so the window can be as low as the main window's area.
    Rozmiar = corekit::LayoutManager::recommendedChildSize({690, 770}, {690, 400});
    WewnetrznyZbior = "FIRMA";
    Rekord = 1;
    aZbiornik.nowa(2);

    oGrupaZakladek = new corekit::GrupaZakladek(drawingArea(), {5, 45}, {5, 5});
    oGrupaZakladek->dodaj("Informacje ogólne");
    oGrupaZakladek->dodaj("Adres siedziby");
    oGrupaZakladek->create();

    Pole.nowa(233);
    rejestry_ = std::make_unique<DaneZRejestrow>(*this);
    rejestry_->sprawdzWVat = [this](const std::string& nip) { sprawdzWVat(nip); };
    Poruszanie = false;
    KluczPowtarzalny = true;
    resize = [this] { oGrupaZakladek->dostosuj(); };

    auto* panel = new corekit::Panel(oGrupaZakladek->zakladka[1], {5, 5}, {660, Rozmiar.h - 110});
    aZbiornik[1] = panel;

    int y = 630 + 25 * (od2023 ? 1 : 0) + 25 * (przed2017 ? 1 : 0) + 25 * (od2025 ? 2 : 0);
    nPierwszyWiersz = y;

    auto napis = [](gui::Kontrolka* rodzic, int x, int wy, const char* t) { return new corekit::Napis(rodzic, {x, wy}, t); };
    // A caption in two lines beside one field: two labels one line high each, so that
    // they neither lie on each other nor on the next row's caption.
    auto napis2 = [&](gui::Kontrolka* rodzic, int x, int wy, const char* t1, const char* t2) {
        for (auto [t, dy] : {std::pair{t1, 10}, std::pair{t2, -5}}) {
            corekit::Napis* n = napis(rodzic, x, wy + dy, t);
            n->setSize(gui::Size(n->currentSize().w, 15));
        }
    };
    auto tekstowe = [](gui::Kontrolka* rodzic, int x, int wy, int w, int max) {
        return new corekit::PoleTekstowe(rodzic, {x, wy}, {w, 20}, max);
    };

    // Row 1: short name, legal form.
    napis(panel, 10, y, "Nazwa skrócona");
    Pole[1] = tekstowe(panel, 110, y, 300, 40);
    Pole[1]->create(30);
    Pole[1]->wymagane();
    napis(panel, 420, y, "Forma prawna");
    auto* forma = new corekit::PoleZwijane(panel, {510, y - 180}, {130, 200});
    forma->create(30);
    forma->addItem("osoba fizyczna", std::string("F"));
    forma->addItem("osoba nie fizyczna", std::string("P"));
    forma->ustawDana(std::string("F"));
    forma->itemSelected = [this] { zmianaFormyPrawnej(); };
    Pole[23] = forma;

    // Row 2: full name, kind of entity.
    y -= 30;
    napis(panel, 10, y, "Nazwa pełna");
    Pole[2] = tekstowe(panel, 110, y, 530, 200);
    Pole[2]->create(31);
    Pole[2]->wymagane();
    auto* etykietaRodzaju = napis(panel, 420, y, "Rodzaj podmiotu");
    auto* rodzaj = new corekit::PoleZwijane(panel, {510, y - 180}, {130, 200});
    rodzaj->create();
    using Rodzaj = std::pair<const char*, const char*>;
    for (const Rodzaj& rp : {Rodzaj{"nieokreślony/inny", " "}, Rodzaj{"spółka cywilna", "C"}, Rodzaj{"spółka jawna", "J"},
                             Rodzaj{"spółka komandytowa", "K"}, Rodzaj{"spółka partnerska", "P"},
                             Rodzaj{"spółka z o.o.", "O"}})
        rodzaj->addItem(rp.first, std::string(rp.second));
    rodzaj->ustawDana(std::string(" "));
    rodzaj->link(etykietaRodzaju);
    rodzaj->hide();
    etykietaRodzaju->hide();
    Pole[27] = rodzaj;

    // Row 3: NIP, REGON, EORI.
    y -= 30;
    napis(panel, 10, y, "NIP");
    auto* nip = new corekit::PoleNipu(panel, {110, y});
    nip->create(35);
    nip->wymagane();
    nip->bZmiana = [this] { zmianaNIPu(); };
    nip->rejestrKontrahentow([this](std::span<const rt::Value> a) -> rt::Value {
        return wypelnijZRejestruKontrahentow(a.empty() ? rt::Value() : a[0]);
    });
    Pole[3] = nip;
    napis(panel, 300, y, "REGON");
    Pole[4] = new corekit::PoleRegonu(panel, {350, y}, {130, 20});
    Pole[4]->create(36);
    napis(panel, 490, y, "EORI");
    Pole[232] = new corekit::PoleEori(panel, {520, y}, {120, 20});
    Pole[232]->create(std::string("Wprowadź numer EORI jeżeli dotyczy"));

    // Row 4: permit, BDO, KRS.
    y -= 30;
    napis(panel, 10, y, "Nr zezwolenia");
    Pole[126] = tekstowe(panel, 110, y, 170, 30);
    Pole[126]->create(1609);
    napis(panel, 300, y, "BDO");
    Pole[125] = tekstowe(panel, 350, y, 130, 30);
    Pole[125]->create(std::string("Wprowadź numer BDO jeżeli dotyczy"));
    napis(panel, 490, y, "KRS");
    Pole[127] = tekstowe(panel, 520, y, 120, 10);
    Pole[127]->create(std::string("Wprowadź numer KRS jeżeli dotyczy"));

    // Row 5: kind of activity, start date.
    y -= 30;
    napis(panel, 10, y, "Rodzaj działalności");
    Pole[28] = tekstowe(panel, 110, y, 320, 50);
    Pole[28]->create(347);
    napis2(panel, 440, y, "Data rozpoczęcia", "działalności");
    auto* data = new corekit::PoleDaty(panel, {530, y});
    data->create(std::string("Wprowadź datę rozpoczęcia działalności gospodarczej"));
    data->mozeBycPuste(true);
    Pole[29] = data;

    // Rows 6-9: tax office, accounts, micro-account.
    y -= 30;
    napis(panel, 10, y, "Urząd skarbowy");
    Pole[5] = new corekit::PoleUrzeduSkarbowego(panel, {110, y - 180}, {510, 200});
    Pole[5]->create(37);
    y -= 30;
    napis(panel, 10, y, "Konto");
    Pole[19] = new corekit::PoleKontaBankowego(panel, {110, y}, {510, 20});
    Pole[19]->create(327);
    y -= 30;
    napis(panel, 10, y, "Konto VAT");
    Pole[20] = new corekit::PoleKontaBankowego(panel, {110, y}, {510, 20});
    Pole[20]->create(327);
    y -= 30;
    napis(panel, 10, y, "Mikrorachunek");
    Pole[21] = new corekit::PoleMikrorachunku(panel, {110, y}, {530, 20});
    Pole[21]->create();

    // Row 10: suspension, taxpayer status.
    y -= 30;
    auto* zawieszona = new corekit::PoleZaznaczenia(panel, {10, y}, "Działalność zawieszona");
    zawieszona->create(std::string());
    Pole[227] = zawieszona;
    auto* miesiaceZawieszenia = new corekit::PrzyciskMiesiecy(panel, corekit::LayoutManager::flowPos(*zawieszona));
    miesiaceZawieszenia->hide();
    Pole[228] = miesiaceZawieszenia;
    zawieszona->selected = [this] {
        auto* b = pole<corekit::PrzyciskMiesiecy>(228);
        if (logiczne(227))
            b->ustawOdMiesiaca(true, rt::Zmienne::instance().integer("MiesiacKsiegowy"));
        pokaz(228, logiczne(227));
    };
    napis(panel, 300, y, "Status podatnika");
    auto* status = new PoleStatusuPodatnika(panel, {400, y}, {240, 20});
    status->create();
    status->ustawDana(std::string(" "));
    Pole[233] = status;

    // Taxation frame.
    const int hPod = 105 + (od2023 ? 25 : 0) + (od2025 ? 25 : 0);
    y -= hPod;
    auto* rPod = new corekit::RamkaGrupujaca(panel, {10, y}, {630, hPod}, "Sposób rozliczenia prowadzonej działalności");
    oRamkaOpodatkowania = rPod;
    auto box = [](gui::Kontrolka* rodzic, int x, int wy, const char* t, const rt::Value& pomoc = {}) {
        auto* b = new corekit::PoleZaznaczenia(rodzic, {x, wy}, t);
        b->create(pomoc);
        return b;
    };
    int r = hPod - 45;
    Pole[18] = box(rPod, 10, r, "Podatkowa Księga Przychodów i Rozchodów",
                   std::string("Zaznacz tę opcję gdy chcesz rozliczać się według Podatkowej Księgi Przychodów i Rozchodów"));
    Pole[24] = box(rPod, 400, r, "Karta podatkowa");
    if (od2023) {
        r -= 25;
        auto* najem = box(rPod, 20, r, "Ewidencja przychodów na potrzeby najmu prywatnego");
        najem->selected = [this] { zmianaFormyOpodatkowania(); };
        Pole[229] = najem;
    }
    r -= 25;
    Pole[7] = box(rPod, 10, r, "Ewidencja przychodów (ryczałt)", 39);
    if (w2022) {
        auto* powrot = box(rPod, 200, r, "Powrót na skalę podatkową",
                           std::string("Zaznacz jeżeli od 1 lipca 2022 chcesz powrócić na skalę podatkową. "
                                       "Dotychczasowe rozliczane miesiące będą według ryczałtu."));
        powrot->selected = [this] { zmianaPowrotuNaSkale(); };
        Pole[226] = powrot;
    }
    Pole[25] = box(rPod, 400, r, "Bez formy opodatkowania");
    for (int n : {7, 18, 24, 25}) {
        gui::Kontrolka* k = Pole[n];
        pole<corekit::PoleZaznaczenia>(n)->selected = [this, k] { zmianaFormyOpodatkowania(k); };
    }
    r -= 25;
    const char* kwartaly[] = {"I Kwartał", "II Kwartał", "III Kwartał", "IV Kwartał"};
    const int xKw[] = {180, 290, 400, 510};
    napis(rPod, 10, r, "Rozliczenie kwartalne ryczałtu");
    for (int i = 0; i < 4; ++i)
        Pole[39 + i] = box(rPod, xKw[i], r, kwartaly[i], 371 + i);
    if (od2025) {
        r -= 25;
        Pole[230] = box(rPod, 10, r, "Kasowy PIT");
    }

    // VAT frame.
    const int hVat = 235 + (przed2017 ? 25 : 0) + (od2025 ? 25 : 0);
    y -= hVat;
    auto* rVat = new corekit::RamkaGrupujaca(panel, {10, y}, {630, hVat}, "Ewidencja VAT");
    oRamkaVat = rVat;
    y -= 30;
    r = hVat - 45;
    auto* wVat = box(rVat, 10, r, "Firma w VAT", 38);
    Pole[6] = wVat;
    auto* osobno = new corekit::PoleZaznaczenia(rVat, corekit::LayoutManager::flowPos(*wVat), "osobno dla każdego miesiąca");
    osobno->create();
    Pole[224] = osobno;
    auto* miesiaceVat = new corekit::PrzyciskMiesiecy(rVat, corekit::LayoutManager::flowPos(*osobno));
    Pole[225] = miesiaceVat;
    auto* nVat = new corekit::PoleZaznaczenia(rVat, corekit::LayoutManager::flowPos(*miesiaceVat),
                                              "VAT na potrzeby VAT-9M/VAT-8/OSS");
    nVat->create();
    Pole[218] = nVat;
    wVat->selected = [this] {
        if (logiczne(224))
            pole<corekit::PrzyciskMiesiecy>(225)->ustawOdMiesiaca(logiczne(6),
                                                                  rt::Zmienne::instance().integer("MiesiacKsiegowy"));
        zmianaVAT();
    };
    osobno->selected = [this] {
        if (logiczne(224))
            pole<corekit::PrzyciskMiesiecy>(225)->ustawOdMiesiaca(logiczne(6), 1);
        zmianaVAT();
    };
    nVat->selected = [this] { zmianaVAT(); };

    r -= 25;
    napis(rVat, 10, r, "Rozliczenie kwartalne VAT-u");
    for (int i = 0; i < 4; ++i) {
        auto* b = box(rVat, xKw[i], r, kwartaly[i], 968 + i);
        b->selected = [this] { zmianaVAT(); };
        Pole[31 + i] = b;
    }
    if (przed2017) {
        r -= 25;
        napis(rVat, 10, r, "Rozliczenie kwartalne VAT-u (UE)");
        const char* podpowiedzi[] = {"VAT-UE wypełniany kwartalnie dla I kwartału", "VAT-UE wypełniany kwartalnie dla II kwartału",
                                     "VAT-UE wypełniany kwartalnie dla III kwartału", "VAT-UE wypełniany kwartalnie dla IV kwartału"};
        for (int i = 0; i < 4; ++i)
            Pole[132 + i] = box(rVat, xKw[i], r, kwartaly[i], std::string(podpowiedzi[i]));
    }
    r -= 25;
    auto* kasowa = box(rVat, 10, r, "Metoda kasowa", 1719);
    Pole[154] = kasowa;
    auto* mKas = new corekit::PrzyciskMiesiecy(rVat, corekit::LayoutManager::flowPos(*kasowa));
    Pole[155] = mKas;
    auto* rozrach = new corekit::PoleZaznaczenia(rVat, corekit::LayoutManager::flowPos(*mKas), "na podst. rozrachunków");
    rozrach->create(1720);
    Pole[156] = rozrach;
    auto* mKasR = new corekit::PrzyciskMiesiecy(rVat, corekit::LayoutManager::flowPos(*rozrach));
    Pole[157] = mKasR;
    Pole[80] = new corekit::PoleZaznaczenia(rVat, corekit::LayoutManager::flowPos(*mKasR), "tylko sprzedaż");
    Pole[80]->create();
    kasowa->selected = [this](const rt::Value& l) {
        if (l.isLogical() && l.asLogical())
            ustaw(155, true);
        zmianaVAT();
    };
    rozrach->selected = [this](const rt::Value& l) {
        if (l.isLogical() && l.asLogical())
            ustaw(157, true);
        zmianaVAT();
    };
    if (od2025) {
        r -= 25;
        auto* sme = box(rVat, 10, r, "Procedura SME");
        sme->selected = [this] { zmianaVAT(); };
        Pole[231] = sme;
    }
    r -= 25;
    napis(rVat, 10, r, "Podatnik lub osoba reprezentująca podatnika:");
    r -= 25;
    napis(rVat, 10, r, "Imię");
    Pole[139] = tekstowe(rVat, 40, r, 120, 25);
    Pole[139]->create();
    napis(rVat, 170, r, "Nazwisko");
    Pole[140] = tekstowe(rVat, 230, r, 130, 25);
    Pole[140]->create();
    napis(rVat, 370, r, "Telefon kontaktowy");
    Pole[141] = tekstowe(rVat, 480, r, 140, 16);
    Pole[141]->create();
    r -= 30;
    napis(rVat, 10, r, "Podstawa zwolnienia z VAT");
    auto* podstawa = new corekit::PoleZwijane(rVat, {180, r - 180}, {330, 200});
    podstawa->create(1768);
    podstawa->addItem("przepis ustawy albo aktu wydanego na podstawie ustawy");
    podstawa->addItem("przepis dyrektywy 2006/112/WE");
    podstawa->addItem("inna podstawa prawna");
    podstawa->ustawDana(1);
    Pole[187] = podstawa;
    oPodstawaZwolnieniaZVAT = new corekit::PrzyciskZIkona(rVat, {520, r - 2}, {100, 25}, "Przykład", 117);
    oPodstawaZwolnieniaZVAT->activate = [this] { podstawaZwolnieniaZVAT(); };
    r -= 50;
    Pole[176] = new corekit::PoleOpisu(rVat, {180, r}, {440, 40}, false, true);
    Pole[176]->create(1767);

    // Second tab: seat address, on a panel of its own that scrolls in a low window.
    auto* strona = new corekit::Panel(oGrupaZakladek->zakladka[2], {5, 5}, {660, Rozmiar.h - 110});
    y = std::max(Rozmiar.h - 135, 440);
    auto wiersz = [&](const char* etykieta, int n, gui::Kontrolka* k, const rt::Value& pomoc) {
        if (etykieta)
            napis(strona, 10, y, etykieta);
        k->create(pomoc);
        Pole[n] = k;
    };
    wiersz("Kraj", 8, new corekit::PoleKraju(strona, {130, y - 180}, {180, 200}), 245);
    y -= 30;
    wiersz("Województwo", 9, new corekit::PoleWojewodztwa(strona, {130, y - 180}, {200, 200}), 246);
    y -= 30;
    wiersz("Powiat", 10, tekstowe(strona, 130, y, 190, 30), 247);
    y -= 30;
    wiersz("Gmina", 11, tekstowe(strona, 130, y, 190, 30), 248);
    y -= 30;
    wiersz("Ulica", 12, tekstowe(strona, 130, y, 190, 50), 249);
    napis(strona, 330, y, "Numer domu");
    wiersz(nullptr, 13, tekstowe(strona, 420, y, 50, 7), 250);
    napis(strona, 480, y, "Numer lokalu");
    wiersz(nullptr, 14, tekstowe(strona, 570, y, 50, 7), 251);
    y -= 30;
    wiersz("Miejscowość", 15, tekstowe(strona, 130, y, 190, 30), 252);
    napis(strona, 330, y, "Kod");
    wiersz(nullptr, 16, new corekit::PoleKodu(strona, {370, y}), 253);
    y -= 30;
    wiersz("Poczta", 17, tekstowe(strona, 130, y, 190, 30), 254);
    y -= 30;
    wiersz("ILN/GLN", 22, new corekit::PoleIln(strona, {130, y}, {200, 20}), std::string("Wprowadź numer ILN/GLN siedziby"));
    y -= 30;
    wiersz("Endpoint", 26, new corekit::PoleEndpoint(strona, {130, y}, {200, 20}), std::string("Wprowadź numer Endpoint"));
    y -= 30;
    wiersz("Telefon/fax", 30, tekstowe(strona, 130, y, 300, 60), 358);
    y -= 30;
    wiersz("E-mail", 43, new corekit::PoleEmail(strona, {130, y}, {300, 20}, 60), 95);
    y -= 30;
    napis2(strona, 10, y, "E-mail do kontaktu", "z Urzędem Skarbowym");
    wiersz(nullptr, 223, new corekit::PoleEmail(strona, {130, y}, {300, 20}, 60), 1840);
    y -= 30;
    napis2(strona, 10, y, "Miejsce prowadzenia", "działalności");
    wiersz(nullptr, 60, tekstowe(strona, 130, y, 510, 100), 1197);
    y -= 30;
    wiersz("Oddział firmy", 123, tekstowe(strona, 130, y, 510, 100), rt::Value());
    y -= 30;
    napis2(strona, 10, y, "Adres", "korespondencyjny");
    wiersz(nullptr, 205, tekstowe(strona, 130, y, 510, 200), 1830);

    panel->arrange();
    strona->arrange();
    zmianaVAT();

    if (lNowaFirma_ || lNowyRok_) {
        if (Przycisk.size() >= 2) {
            Przycisk[2]->destroy();
            Przycisk.usun(2);
        }
        organizujPrzyciski();
        close = [] { rt::POWIADOMIENIE("Należy zakończyć wprowadzanie danych firmy"); };
    }
    if (lNowaFirma_) {
        std::string nazwa = rt::Zmienne::instance().text("gFirma");
        const auto p = nazwa.find_last_of("\\/");
        if (p != std::string::npos)
            nazwa = nazwa.substr(p + 1);
        ustaw(1, nazwa);
        ustaw(8, std::string("Polska"));
        ustaw(18, true);
    }
    if (lNowaFirma_)
        szybkiStart();
    if (!lNowaFirma_ && !lNowyRok_) {
        auto* opcje = new corekit::PrzyciskZIkona(drawingArea(), {0, 0}, {100, 25}, "   Więcej opcji", 157);
        opcje->create();
        opcje->activate = [] { operacjaKlasy("OknoEdycjiOpcji", "Stworz"); };
        Przycisk.dodaj(opcje);
    }
}

// ---------------------------------------------------------------------------------------
// Rules of the VAT frame.

void EdycjaFirmy::zmianaVAT()
{
    if (logiczne(6)) {
        for (int n : {20, 31, 32, 33, 34})
            wlacz(n, true);
        wlacz(218, false);
        pokaz(218, false);
        wlacz(154, true);
        if (!logiczne(154)) {
            pokaz(155, false);
            ustaw(155, false);
            wylaczIWyczysc(156);
            pokaz(156, false);
        } else {
            pokaz(155, true);
            wlacz(156, true);
            pokaz(156, true);
        }
        if (!logiczne(156)) {
            pokaz(157, false);
            ustaw(157, false);
            ustaw(80, false);
            pokaz(80, false);
        } else {
            pokaz(157, true);
            pokaz(80, true);
        }
    } else {
        wlacz(20, false);
        ustaw(20, std::string());
        for (int n : {31, 32, 33, 34, 154})
            wylaczIWyczysc(n);
        pokaz(155, false);
        ustaw(155, false);
        wylaczIWyczysc(156);
        pokaz(156, false);
        pokaz(157, false);
        ustaw(157, false);
        pokaz(80, false);
        ustaw(80, false);
        wlacz(218, true);
        pokaz(218, true);
    }
    if (Pole.get(132))
        for (int n : {132, 133, 134, 135})
            wlacz(n, true);
    for (int n : {139, 140, 141})
        wlacz(n, true);
    pokaz(225, logiczne(224));
}

void EdycjaFirmy::podstawaZwolnieniaZVAT()
{
    menuPodstawy_ = std::make_unique<corekit::CustomMenu>(oPodstawaZwolnieniaZVAT->widget());
    menuPodstawy_->create();
    for (int i = 0; i < 3; ++i) {
        QString napis = QString::fromUtf8(aPodstawa[i]);
        const bool dluzszy = napis.size() > 80;
        napis = napis.left(80);
        napis.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (dluzszy)
            napis += QStringLiteral("...");
        menuPodstawy_->addItem(napis.toStdString(), [this, i] { ustaw(176, std::string(aPodstawa[i])); });
    }
    menuPodstawy_->popup(oPodstawaZwolnieniaZVAT->widget(), QPoint(0, 0));
}

namespace {

// A register answer is taken when it exists, carries no error and says VatCzynny.
bool potwierdzaVat(const rt::Value& odp)
{
    if (odp.isEmpty() || !odp.isObject())
        return false;
    const auto& o = odp.asObject();
    if (o->hasMember("Blad") && !o->send("Blad", {}).isEmpty())
        return false;
    if (!o->hasMember("VatCzynny"))
        return false;
    return !o->send("VatCzynny", {}).isEmpty();
}

rt::Value zapytaj(const rt::Value& rejestr, std::vector<rt::Value> args)
{
    if (!rejestr.isObject())
        return {};
    return rejestr.asObject()->send("pobierz", args);
}

} // namespace

void EdycjaFirmy::sprawdzWVat(const std::string& cNIP)
{
    try {
        const rt::Value status = operacjaKlasy("REJESTRKONTRAHENTOW", "statusVAT");
        const rt::Value biala = status.isObject() ? status.asObject()->send("new", {}) : rt::Value();
        if (potwierdzaVat(zapytaj(biala, {rt::Value("NIP"), rt::Value(cNIP)}))) {
            ustaw(6, true);
            zmianaVAT();
        }
    } catch (const rt::Error&) {
        // A failed look-up changes nothing and says nothing.
    }
    try {
        const rt::Value vies = rt::classExists("REJESTRVIES") ? rt::createByClassName("REJESTRVIES") : rt::Value();
        if (potwierdzaVat(zapytaj(vies, {rt::Value("NIP"), rt::Value(cNIP), rt::Value("PL")}))) {
            auto* nip = pole<corekit::PoleNipu>(3);
            if (nip->pobierzKod().empty()) {
                nip->ustawDana(nip->pobierzDana(), "PL");
                pole<corekit::PoleMikrorachunku>(21)->ustawDana(rt::Value(), nip->pobierzDana());
            }
            zmianaVAT();
        }
    } catch (const rt::Error&) {
    }
}

// ---------------------------------------------------------------------------------------
// Rules of the taxation frame, the legal form and the NIP.

void EdycjaFirmy::zmianaFormyOpodatkowania(gui::Kontrolka* pself)
{
    if (pself)
        for (int n : {7, 18, 24, 25})
            ustaw(n, Pole[n] == pself);
    if (Pole.get(230)) {
        if (logiczne(7) || logiczne(18))
            wlacz(230, true);
        else
            wylaczIWyczysc(230);
    }
    zmianaRyczaltu();
}

void EdycjaFirmy::zmianaRyczaltu()
{
    auto wylaczKwartaly = [this] {
        for (int n : {39, 40, 41, 42})
            wylaczIWyczysc(n);
    };
    auto wylaczPowrot = [this] {
        if (Pole.get(226)) {
            wylaczIWyczysc(226);
            zmianaPowrotuNaSkale();
        }
    };
    if (logiczne(7)) {
        for (int n : {39, 40, 41, 42})
            wlacz(n, true);
        if (Pole.get(226))
            wlacz(226, true);
    } else {
        if (Pole.get(229) && logiczne(229)) {
            for (int n : {39, 40, 41, 42})
                wlacz(n, true);
        } else {
            wylaczKwartaly();
        }
        wylaczPowrot();
    }
    if (Pole.get(229)) {
        if (logiczne(18)) {
            wlacz(229, true);
        } else {
            wylaczIWyczysc(229);
            if (!logiczne(7)) {
                wylaczKwartaly();
                wylaczPowrot();
            }
        }
    }
}

void EdycjaFirmy::zmianaPowrotuNaSkale()
{
    if (!Pole.get(226))
        return;
    if (logiczne(226)) {
        wylaczIWyczysc(41);
        wylaczIWyczysc(42);
    } else if (Pole[40]->isEnabled()) {
        wlacz(41, true);
        wlacz(42, true);
    }
}

void EdycjaFirmy::zmianaFormyPrawnej()
{
    const std::string forma = tekst(Pole[23]->pobierzDana());
    if (forma == "F") {
        pokaz(27, false);
        ustaw(27, std::string(" "));
        Pole[2]->setSize({530, 20});
        wlacz(127, false);
        ustaw(127, std::string());
    } else if (forma == "P") {
        pokaz(27, true);
        Pole[2]->setSize({300, 20});
        wlacz(127, true);
    }
}

void EdycjaFirmy::zmianaNIPu()
{
    pole<corekit::PoleMikrorachunku>(21)->ustawDana(rt::Value(), Pole[3]->pobierzDana());
}

namespace {

// `EdycjaFirmy():new(cTitle, cWorkSpace, nRecno, oBrowser)`; the class object also keeps
// the class variable lOdswiezDateRozpoczeciaDzialalnosci.
std::shared_ptr<rt::Object> klasaEdycjiFirmy()
{
    auto k = std::make_shared<rt::ClassObject>("EdycjaFirmy", [](std::span<const rt::Value> a) -> rt::Value {
        const std::string tytul = !a.empty() && a[0].isText() ? a[0].asText() : std::string();
        const rt::Value nRecno = a.size() > 2 ? a[2] : rt::Value();
        auto e = corekit::otworz<EdycjaFirmy>(tytul, nRecno);
        if (!e)
            return {};
        return gui::oknoSamodzielne("EdycjaFirmy", std::move(e));
    });
    k->addClassMethod("lOdswiezDateRozpoczeciaDzialalnosci", [](std::span<const rt::Value> a) -> rt::Value {
        if (!a.empty())
            EdycjaFirmy::lOdswiezDateRozpoczeciaDzialalnosci = a[0].isLogical() && a[0].asLogical();
        return EdycjaFirmy::lOdswiezDateRozpoczeciaDzialalnosci;
    });
    return k;
}

} // namespace

RT_REGISTER_CLASS("EdycjaFirmy", std::function<std::shared_ptr<rt::Object>()>(klasaEdycjiFirmy));

} // namespace kalvero
