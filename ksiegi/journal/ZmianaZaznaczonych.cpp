// Bulk changes and attachments of the marked documents of a document list.
#include "ksiegi/journal/ZmianaZaznaczonych.h"

#include "basekit/Ewidencje.h"
#include "basekit/FunkcjeKsiegowe.h"
#include "cardkit/PoleOznaczeniaDokumentuVAT.h"
#include "cardkit/PrzyciskOznaczenSpecjalnychVAT.h"
#include "corekit/CustomMenu.h"
#include "corekit/Napis.h"
#include "corekit/OknoModalne.h"
#include "corekit/OknoOczekiwania.h"
#include "corekit/OknoZZalacznikami.h"
#include "corekit/PlanZaznaczanie.h"
#include "corekit/PoleRejestru.h"
#include "corekit/PoleTypuTransakcji.h"
#include "corekit/PrzyciskZIkona.h"
#include "formprint/Wydruki.h"
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/journal/EdycjaSprzedazy.h"
#include "ksiegi/journal/PlanDokumentu.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QFileDialog>
#include <QGuiApplication>

#include <set>

namespace ksiegi {

namespace fs = std::filesystem;

namespace {

tbl::WorkArea* obszar(int numer) { return numer != 0 ? tbl::WorkAreas::instance().find(numer) : nullptr; }

// Every purchase register counts as one kind: 0 outside the registers, 1 sales, 2 purchases.
int rodzajRejestru(int rejestr) { return rejestr >= 2 ? 2 : rejestr; }

std::string wLiczbie(int n) { return "[" + std::to_string(n) + "]"; }

// The book documents' attachments of the current record of `a`.
std::vector<fs::path> zalacznikiRekordu(const tbl::WorkArea& a)
{
    std::vector<fs::path> pliki;
    const std::string id = EdycjaWpisu::identyfikatorDokumentuFunkcja(a.getC("NUMER_DOK"), a.getC("UID"));
    if (id.empty())
        return pliki;
    for (const std::string& p : corekit::OknoZZalacznikami::zalaczniki("Dokument ksiegowy", id, 0))
        pliki.emplace_back(p);
    return pliki;
}

// A free name in `katalog` for `nazwa`: "nazwa", then "nazwa (2)" and so on before the extension.
fs::path wolnaNazwa(const fs::path& katalog, const fs::path& nazwa)
{
    fs::path cel = katalog / nazwa;
    for (int i = 2; fs::exists(cel); ++i)
        cel = katalog / (nazwa.stem().string() + " (" + std::to_string(i) + ")" + nazwa.extension().string());
    return cel;
}

} // namespace

ZmianaZaznaczonych::ZmianaZaznaczonych(PlanDokumentu& lista, corekit::PlanZaznaczanie& znaczniki)
    : lista_(lista), znaczniki_(znaczniki)
{
}

ZmianaZaznaczonych::~ZmianaZaznaczonych()
{
    if (okno_ && okno_->status())
        okno_->destroy();
}

corekit::OknoModalne* ZmianaZaznaczonych::okno() const { return okno_ && okno_->status() ? okno_.get() : nullptr; }

corekit::CustomMenu& ZmianaZaznaczonych::inne(gui::Kontrolka* przycisk)
{
    QWidget* w = przycisk ? przycisk->widget() : lista_.widget();
    menu_ = std::make_unique<corekit::CustomMenu>(w);
    menu_->create();
    dodajDoInne(*menu_);
    if (w)
        menu_->popup(w, QPoint(0, 0));
    return *menu_;
}

void ZmianaZaznaczonych::dodajDoInne(corekit::CustomMenu& menu)
{
    const int n = znaczniki_.iloscZaznaczonych();
    const bool dziennikDbf = !tbl::XDLISSQLTABLE("DZIENNIK");
    const bool wVat = rt::Zmienne::instance().logical("WVat");
    auto atrybut = [](bool wlaczona) { return wlaczona ? 0 : corekit::CustomMenu::AtrybutWylaczony; };
    menu.addItem("Zmień ~oznaczenie wielu dokumentów " + wLiczbie(n), [this] { edytujWiele(); }, 0,
                 atrybut(dziennikDbf && wVat && n != 0));
    if (basekit::Ewidencje::ewidencjeAktywne())
        menu.addItem("Zmień ~ewidencję wielu dokumentów " + wLiczbie(n), [this] { edytujEwidencjeWielu(); }, 0,
                     atrybut(dziennikDbf && n != 0));
    menu.addSeparator();
    menu.addItem("~Drukuj załączniki " + wLiczbie(n), [this] { drukujZalaczniki(); }, 0, atrybut(n != 0));
    menu.addItem("~Zapisz załączniki " + wLiczbie(n), [this] { zapiszZalaczniki(); }, 0, atrybut(n != 0));
}

corekit::OknoModalne* ZmianaZaznaczonych::otworzOkno(int wysokosc, const std::string& tytul)
{
    if (okno_ && okno_->status())
        okno_->destroy();
    okno_ = std::make_unique<corekit::OknoModalne>(gui::Size(405, wysokosc), tytul, lista_.widget());
    okno_->create();
    return okno_.get();
}

void ZmianaZaznaczonych::przyciskiOkna(std::function<void()> ok)
{
    gui::Kontrolka* da = okno_->drawingArea();
    const int x = (okno_->drawingAreaCurrentSize().w - 210) / 2;
    auto* przyciskOk = new corekit::PrzyciskZIkona(da, gui::Pos(x, 10), gui::Size(100, 25), "OK", 9);
    przyciskOk->ustawSkrotKlawiszowy(65649);
    przyciskOk->activate = std::move(ok);
    przyciskOk->create();
    auto* anuluj = new corekit::PrzyciskZIkona(da, gui::Pos(x + 110, 10), gui::Size(100, 25), "Anuluj", 24);
    corekit::OknoModalne* o = okno_.get();
    anuluj->activate = [o] { o->destroy(); };
    anuluj->create();
}

bool ZmianaZaznaczonych::edytujWiele()
{
    std::set<int> typy;
    std::set<int> rodzaje;
    int typ = 0;
    int rodzaj = 0;
    znaczniki_.dlaKazdegoZaznaczonegoRekordu([&] {
        const tbl::WorkArea& a = tbl::WorkAreas::instance().current();
        typ = tbl::liczbaZPola(a, "TYP_FAKT");
        rodzaj = rodzajRejestru(tbl::liczbaZPola(a, "REJESTR"));
        typy.insert(typ);
        rodzaje.insert(rodzaj);
    });
    if (rodzaje.empty() || typy.empty()) {
        rt::NIEPOWODZENIE(BrakZaznaczonych);
        return false;
    }
    if (rodzaje.size() > 1) {
        rt::NIEPOWODZENIE(RozneRejestry);
        return false;
    }
    const bool jedenTyp = typy.size() == 1;

    const tbl::WorkArea* biezacy = obszar(lista_.WorkSpace);
    const bool naWierszu = biezacy && !biezacy->eof();
    corekit::OknoModalne* o = otworzOkno(135, TytulOznaczenia);
    gui::Kontrolka* da = o->drawingArea();
    new corekit::Napis(da, gui::Pos(10, 105), "Rejestr VAT");
    auto* rejestr = new corekit::PoleRejestru(da, gui::Pos(70, 105 - 280), gui::Size(325, 300));
    rejestr->create();
    rejestr->ustawDana(rt::Value(rodzaj));
    rejestr->disable();
    new corekit::Napis(da, gui::Pos(10, 75), "Transakcja");
    auto* transakcja = new corekit::PoleTypuTransakcji(da, gui::Pos(70, 75 - 280), gui::Size(325, 300));
    transakcja->create();
    transakcja->ustawRodzajRejestru(rodzaj);
    transakcja->ustawTypTransakcji(typ);
    if (!jedenTyp)
        transakcja->disable();
    new corekit::Napis(da, gui::Pos(10, 45), "Ozn. dok.");
    auto* oznaczenie = new cardkit::PoleOznaczeniaDokumentuVAT(da, gui::Pos(70, 45), gui::Size(150, 20));
    oznaczenie->create(rt::Value(std::string("Wybierz typ dokumentu")));
    oznaczenie->ustawRodzajRejestru(rodzaj);
    oznaczenie->ustawDana(rt::Value(naWierszu ? biezacy->getC("OZN_VAT") : std::string()));
    auto* specjalne = new cardkit::PrzyciskOznaczenSpecjalnychVAT(da, gui::Pos(220, 45), gui::Size(155, 20));
    specjalne->create();
    specjalne->ustawRodzajRejestru(rodzaj);
    specjalne->ustawTypTransakcji(0);
    if (naWierszu)
        specjalne->wczytaj(*biezacy);

    przyciskiOkna([this, o, transakcja, oznaczenie, specjalne] {
        tbl::WorkAreas::instance().select(lista_.WorkSpace);
        if (!rt::PYTANIE(PytanieOznaczenia))
            return;
        const std::string ozn = oznaczenie->pobierzDana().isText() ? oznaczenie->pobierzDana().asText() : std::string();
        const std::optional<int> typFaktury =
            transakcja->isEnabled() ? std::optional<int>(transakcja->pobierzTypTransakcji()) : std::nullopt;
        corekit::OknoOczekiwania czekaj("");
        znaczniki_.dlaKazdegoZaznaczonegoRekordu(
            [&] { edytujWieleZapisz(tbl::WorkAreas::instance().current(), ozn, typFaktury, specjalne); }, true);
        czekaj.destroy();
        basekit::FunkcjeKsiegowe::zmianaWDokumentachKsiegowych(lista_.cTabela);
        o->destroy();
    });
    o->show();
    return true;
}

bool ZmianaZaznaczonych::edytujWieleZapisz(tbl::WorkArea& a, const std::string& oznaczenie, std::optional<int> typ,
                                          const cardkit::PrzyciskOznaczenSpecjalnychVAT* oznaczenia)
{
    if (a.eof() || !a.recLock())
        return false;
    a.put("OZN_VAT", rt::Value(oznaczenie));
    if (typ)
        a.put("TYP_FAKT", rt::Value(*typ));
    if (oznaczenia)
        oznaczenia->zapisz(a);
    a.flush();
    a.recUnlock();
    return true;
}

bool ZmianaZaznaczonych::edytujEwidencjeWielu()
{
    int ile = 0;
    znaczniki_.dlaKazdegoZaznaczonegoRekordu([&] { ++ile; });
    if (ile == 0) {
        rt::NIEPOWODZENIE(BrakZaznaczonych);
        return false;
    }
    const tbl::WorkArea* biezacy = obszar(lista_.WorkSpace);
    corekit::OknoModalne* o = otworzOkno(75, TytulEwidencji);
    gui::Kontrolka* da = o->drawingArea();
    new corekit::Napis(da, gui::Pos(10, 45), "Ewidencja");
    auto* ewidencja = new PoleNumeruEwidencji(da, gui::Pos(70, 45), gui::Size(325, 20));
    ewidencja->create();
    if (biezacy && !biezacy->eof())
        ewidencja->ustawDana(rt::Value(tbl::liczbaZPola(*biezacy, "NR_EWID")));
    przyciskiOkna([this, o, ewidencja] {
        tbl::WorkAreas::instance().select(lista_.WorkSpace);
        if (!rt::PYTANIE(PytanieEwidencji))
            return;
        const rt::Value v = ewidencja->pobierzDana();
        const std::optional<int> numer =
            v.isNumber() ? std::optional<int>(static_cast<int>(v.asNumber().toInt64())) : std::nullopt;
        corekit::OknoOczekiwania czekaj("");
        znaczniki_.dlaKazdegoZaznaczonegoRekordu(
            [&] { edytujEwidencjeWieluZapisz(tbl::WorkAreas::instance().current(), numer); }, true);
        czekaj.destroy();
        basekit::FunkcjeKsiegowe::zmianaWDokumentachKsiegowych(lista_.cTabela);
        o->destroy();
    });
    o->show();
    return true;
}

bool ZmianaZaznaczonych::edytujEwidencjeWieluZapisz(tbl::WorkArea& a, std::optional<int> numer)
{
    if (a.eof() || !a.recLock())
        return false;
    a.put("NR_EWID", rt::Value(numer.value_or(0)));
    a.flush();
    a.recUnlock();
    return true;
}

std::vector<fs::path> ZmianaZaznaczonych::zalacznikiZaznaczonych()
{
    std::vector<fs::path> pliki;
    znaczniki_.dlaKazdegoZaznaczonegoRekordu([&] {
        for (fs::path& p : zalacznikiRekordu(tbl::WorkAreas::instance().current()))
            pliki.push_back(std::move(p));
    });
    return pliki;
}

void ZmianaZaznaczonych::drukujZalaczniki()
{
    corekit::OknoOczekiwania czekaj("");
    const std::vector<fs::path> pliki = zalacznikiZaznaczonych();
    czekaj.destroy();
    if (pliki.empty()) {
        rt::POWIADOMIENIE(BrakZalacznikowDoWydruku);
        return;
    }
    rt::Array dane;
    for (const fs::path& p : pliki)
        dane.emplace_back(p.string());
    formprint::Wydruki::zglos(WydrukZalacznikow, TytulZalacznikow, std::move(dane));
}

void ZmianaZaznaczonych::zapiszZalaczniki()
{
    std::optional<fs::path> katalog;
    if (wyborKatalogu) {
        katalog = wyborKatalogu();
    } else if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
               QGuiApplication::platformName() != "offscreen") {
        const QString k = QFileDialog::getExistingDirectory(lista_.widget(), QString::fromUtf8(TytulZalacznikow));
        if (!k.isEmpty())
            katalog = fs::path(k.toStdString());
    }
    if (!katalog || katalog->empty())
        return;
    corekit::OknoOczekiwania czekaj("");
    const std::vector<fs::path> pliki = zalacznikiZaznaczonych();
    int zapisane = 0;
    std::vector<std::string> bledy;
    for (const fs::path& p : pliki) {
        std::error_code ec;
        fs::copy_file(p, wolnaNazwa(*katalog, p.filename()), fs::copy_options::none, ec);
        if (ec)
            bledy.push_back(p.filename().string() + ": " + ec.message());
        else
            ++zapisane;
    }
    czekaj.destroy();
    if (pliki.empty()) {
        rt::POWIADOMIENIE(BrakZalacznikow);
        return;
    }
    std::string tekst = "Zapisano " + std::to_string(zapisane) + " z " + std::to_string(pliki.size()) +
                        " załączników w folderze " + katalog->string() + ".";
    for (const std::string& b : bledy)
        tekst += "\r\n" + b;
    if (bledy.empty())
        rt::POWIADOMIENIE(tekst);
    else
        rt::NIEPOWODZENIE(tekst);
}

} // namespace ksiegi
