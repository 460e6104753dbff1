// The attachment store of record windows. Identifiers come from data (document numbers
// such as "FV/1/2025"): they are never used as a path, only through `safe`, which makes
// one file-name component of them, and every stored path is checked to lie in the store.
#include "corekit/OknoZZalacznikami.h"
#include "runtime/Value.h"

#include "corekit/OknoEdycji.h"
#include "corekit/PrzyciskZIkona.h"
#include "gui/OpenWeb.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QUrl>

#include <algorithm>

namespace corekit {

namespace fs = std::filesystem;

namespace {

using rt::przytnij;

int rokOtwarty(int rok) { return tbl::rokKsiegowy(rok); }

bool zTejSamejRodziny(const fs::path& plik, const fs::path& katalog)
{
    return plik.parent_path().lexically_normal() == katalog.lexically_normal();
}

} // namespace

std::string OknoZZalacznikami::safe(const std::string& tekst)
{
    static const char* hex = "0123456789ABCDEF";
    std::string w;
    for (const unsigned char c : tekst) {
        const bool zostaje = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == ' ' || c == '.' || c == '_' || c == '-' || c >= 0x80;
        if (zostaje) {
            w += static_cast<char>(c);
        } else {
            w += '%';
            w += hex[c >> 4];
            w += hex[c & 15];
        }
    }
    // "." and ".." name folders, never files.
    if (w == "." || w == "..")
        w = std::string(w.size() == 1 ? "%2E" : "%2E%2E");
    return w;
}

bool OknoZZalacznikami::identyfikatorPoprawny(const std::string& identyfikator)
{
    if (przytnij(identyfikator).empty())
        return false;
    return std::none_of(identyfikator.begin(), identyfikator.end(),
                        [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

fs::path OknoZZalacznikami::nazwaKataloguFunkcja(int rok, const std::string& opis)
{
    const int r = rokOtwarty(rok);
    return tbl::Dictionary::instance().dataRoot() / (r >= 2021 ? std::to_string(r) : std::string("Dokumenty")) /
           safe(opis);
}

fs::path OknoZZalacznikami::nazwaPlikuFunkcja(const std::string& identyfikator, int rok, const std::string& opis)
{
    return nazwaKataloguFunkcja(rok, opis) / safe(przytnij(identyfikator));
}

std::vector<std::string> OknoZZalacznikami::zalaczniki(const std::string& opis, const std::string& identyfikator,
                                                       int rok)
{
    std::vector<std::string> w;
    if (!identyfikatorPoprawny(identyfikator))
        return w;
    const fs::path katalog = nazwaKataloguFunkcja(rok, opis);
    const std::string prefiks = safe(przytnij(identyfikator)) + hypen;
    std::error_code ec;
    for (fs::directory_iterator it(katalog, ec), koniec; !ec && it != koniec; it.increment(ec)) {
        const std::string nazwa = it->path().filename().string();
        if (it->is_regular_file(ec) && nazwa.size() > prefiks.size() && nazwa.compare(0, prefiks.size(), prefiks) == 0)
            w.push_back(it->path().string());
    }
    std::sort(w.begin(), w.end());
    return w;
}

bool OknoZZalacznikami::czyIstniejaZalaczniki(const std::string& opis, const std::string& identyfikator, int rok)
{
    return !zalaczniki(opis, identyfikator, rok).empty();
}

bool OknoZZalacznikami::usunWszystkieZalaczniki(const std::string& opis, const std::string& identyfikator, int rok)
{
    bool wszystkie = true;
    for (const std::string& p : zalaczniki(opis, identyfikator, rok)) {
        std::error_code ec;
        if (!fs::remove(p, ec) || ec)
            wszystkie = false;
    }
    return wszystkie;
}

bool OknoZZalacznikami::istniejaZalaczniki(const std::string& identyfikator, int rok)
{
    return czyIstniejaZalaczniki("Dokument ksiegowy", identyfikator, rok);
}

bool OknoZZalacznikami::usunZalaczniki(const std::string& identyfikator, int rok)
{
    return usunWszystkieZalaczniki("Dokument ksiegowy", identyfikator, rok);
}

int OknoZZalacznikami::rok() const { return rokOtwarty(nRok); }

std::string OknoZZalacznikami::identyfikator() const
{
    return identyfikator_ ? przytnij(identyfikator_()) : std::string();
}

std::vector<std::string> OknoZZalacznikami::pliki() const { return zalaczniki(opis_, identyfikator(), rok()); }

bool OknoZZalacznikami::saZalaczniki() const { return !pliki().empty(); }

void OknoZZalacznikami::dodajZalaczniki(OknoEdycji& okno, const std::string& opis, bool przycisk,
                                        std::function<std::string()> identyfikator)
{
    okno_ = &okno;
    if (!przytnij(opis).empty())
        opis_ = przytnij(opis);
    identyfikator_ = std::move(identyfikator);
    if (!przycisk)
        return;
    auto* p = new PrzyciskZIkona(okno.drawingArea(), {}, gui::Size(25, 25), "", 0);
    p->create(rt::Value("Naciśnij jeśli chcesz dodać załącznik do dokumentu lub zobaczyć załączniki"));
    p->activate = [this] {
        // Only a user at the screen is asked for a file; unattended runs just list.
        if (dynamic_cast<rt::ScriptedMessages*>(&rt::messageFace()) == nullptr) {
            const std::string plik = wybierzPlik();
            if (!plik.empty())
                dodajPlik(plik);
        }
        pokazListe();
    };
    okno.dodajMalyPrzycisk(p);
    przycisk_ = p;
}

std::string OknoZZalacznikami::wybierzPlik()
{
    QWidget* rodzic = okno_ ? okno_->widget() : nullptr;
    return QFileDialog::getOpenFileName(rodzic, QStringLiteral("Wybierz załącznik")).toStdString();
}

void OknoZZalacznikami::pokazListe()
{
    const std::vector<std::string> l = pliki();
    if (l.empty()) {
        rt::POWIADOMIENIE("Dokument nie ma załączników.");
        return;
    }
    const std::string prefiks = safe(identyfikator()) + hypen;
    std::string tekst = "Załączniki dokumentu:";
    for (const std::string& p : l)
        tekst += "\r\n" + fs::path(p).filename().string().substr(prefiks.size());
    rt::POWIADOMIENIE(tekst);
}

bool OknoZZalacznikami::dodajPlik(const std::string& sciezka)
{
    const std::string id = identyfikator();
    if (!identyfikatorPoprawny(id)) {
        rt::NIEPOWODZENIE("Załącznik można dodać dopiero do dokumentu z numerem.");
        return false;
    }
    const fs::path zrodlo(sciezka);
    std::error_code ec;
    if (!fs::is_regular_file(zrodlo, ec)) {
        rt::NIEPOWODZENIE("Nie ma pliku " + sciezka + ".");
        return false;
    }
    const fs::path katalog = nazwaKataloguFunkcja(rok(), opis_);
    const fs::path cel = katalog / (safe(id) + hypen + safe(zrodlo.filename().string()));
    if (!zTejSamejRodziny(cel, katalog)) {
        rt::NIEPOWODZENIE("Nieprawidłowa nazwa załącznika.");
        return false;
    }
    fs::create_directories(katalog, ec);
    if (ec || !fs::copy_file(zrodlo, cel, fs::copy_options::overwrite_existing, ec) || ec) {
        rt::NIEPOWODZENIE("Nie udało się dodać załącznika " + zrodlo.filename().string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool OknoZZalacznikami::zmianaIdentyfikatora(const std::string& stary)
{
    return zmianaIdentyfikatora(stary, identyfikator());
}

bool OknoZZalacznikami::zmianaIdentyfikatora(const std::string& stary, const std::string& nowy)
{
    if (przytnij(stary) == przytnij(nowy))
        return true;
    const std::vector<std::string> dotad = zalaczniki(opis_, stary, rok());
    if (dotad.empty())
        return true;
    if (!identyfikatorPoprawny(nowy)) {
        rt::NIEPOWODZENIE("Dokument ma załączniki: nie można zapisać go bez numeru.");
        return false;
    }
    const fs::path katalog = nazwaKataloguFunkcja(rok(), opis_);
    const std::size_t dlugoscStarego = safe(przytnij(stary)).size() + hypen.size();
    std::vector<std::pair<fs::path, fs::path>> ruchy;
    for (const std::string& p : dotad) {
        const fs::path z(p);
        const fs::path cel = katalog / (safe(przytnij(nowy)) + hypen + z.filename().string().substr(dlugoscStarego));
        std::error_code ec;
        if (fs::exists(cel, ec)) {
            rt::NIEPOWODZENIE("Załącznik " + cel.filename().string() +
                              " już istnieje: załączniki dokumentu nie zostały przeniesione.");
            return false;
        }
        ruchy.emplace_back(z, cel);
    }
    // All or nothing: a failed rename puts back the files already moved.
    for (std::size_t i = 0; i < ruchy.size(); ++i) {
        std::error_code ec;
        fs::rename(ruchy[i].first, ruchy[i].second, ec);
        if (ec) {
            for (std::size_t j = 0; j < i; ++j) {
                std::error_code ignoruj;
                fs::rename(ruchy[j].second, ruchy[j].first, ignoruj);
            }
            rt::NIEPOWODZENIE("Nie udało się przenieść załączników dokumentu: " + ec.message());
            return false;
        }
    }
    return true;
}

bool OknoZZalacznikami::pokazZalacznik()
{
    const std::vector<std::string> l = pliki();
    if (l.empty() || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return false;
    return gui::OPENWEB(QUrl::fromLocalFile(QString::fromStdString(l.front())).toString().toStdString());
}

namespace {

std::string tekstArg(std::span<const rt::Value> a, std::size_t i)
{
    return i < a.size() && a[i].isText() ? a[i].asText() : std::string();
}

int rokArg(std::span<const rt::Value> a, std::size_t i)
{
    return i < a.size() && a[i].isNumber() ? static_cast<int>(a[i].asNumber().toInt64()) : 0;
}

// Class operations as the import reaches them: (kind, flag, identifier[, year]).
RT_REGISTER_CLASS("OknoZZalacznikami", std::function<std::shared_ptr<rt::Object>()>([] {
    auto k = std::make_shared<rt::ClassObject>("OknoZZalacznikami", [](std::span<const rt::Value>) -> rt::Value {
        throw rt::Error("Klasa OknoZZalacznikami jest bazą okien; ma tylko operacje klasy.");
    });
    using A = std::span<const rt::Value>;
    k->addClassMethod("czyIstniejaZalaczniki", [](A a) -> rt::Value {
        return OknoZZalacznikami::czyIstniejaZalaczniki(tekstArg(a, 0), tekstArg(a, 2), rokArg(a, 3));
    });
    k->addClassMethod("usunWszystkieZalaczniki", [](A a) -> rt::Value {
        return OknoZZalacznikami::usunWszystkieZalaczniki(tekstArg(a, 0), tekstArg(a, 2), rokArg(a, 3));
    });
    k->addClassMethod("safe", [](A a) -> rt::Value { return OknoZZalacznikami::safe(tekstArg(a, 0)); });
    k->addClassMethod("hypen", [](A) -> rt::Value { return OknoZZalacznikami::hypen; });
    // (flag, year, kind)
    k->addClassMethod("nazwaKataloguFunkcja", [](A a) -> rt::Value {
        return OknoZZalacznikami::nazwaKataloguFunkcja(rokArg(a, 1), tekstArg(a, 2)).string();
    });
    // (nothing, identifier, flag, year, kind)
    k->addClassMethod("nazwaPlikuFunkcja", [](A a) -> rt::Value {
        return OknoZZalacznikami::nazwaPlikuFunkcja(tekstArg(a, 1), rokArg(a, 3), tekstArg(a, 4)).string();
    });
    return std::static_pointer_cast<rt::Object>(k);
}));

} // namespace

} // namespace corekit
