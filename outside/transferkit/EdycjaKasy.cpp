// The cash editor's window and its by-name face.
#include "transferkit/EdycjaKasy.h"

#include "corekit/Napis.h"
#include "corekit/PrzyciskZIkona.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "transferkit/ObiektEdycji.h"

#include <cctype>
#include <memory>

namespace transferkit {
namespace {

std::string bezSpacji(std::string t)
{
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

} // namespace

EdycjaKasy* EdycjaKasy::otworz(const std::string& tytul) { return otworzOkno<EdycjaKasy>(tytul); }

EdycjaKasy::EdycjaKasy(const std::string& tytul) : OknoDokumentu<DokumentKasowy>(gui::Size(440, 250), tytul)
{
    gui::Kontrolka* o = drawingArea();
    new corekit::Napis(o, {10, 210}, "Symbol");
    symbol_ = new corekit::PoleTekstowe(o, {130, 210}, {40, 20}, 2);
    new corekit::Napis(o, {10, 180}, "Kwota");
    kwota_ = new corekit::PoleZlotowki(o, {130, 180}, {120, 20});
    kwota_->Ustaw(10, 2, false);
    new corekit::Napis(o, {10, 150}, "Data");
    data_ = new corekit::PoleDaty(o, {130, 150});
    data_->ustawDana(rt::Date::today());
    new corekit::Napis(o, {10, 120}, "Numer dokumentu");
    numer_ = new corekit::PoleTekstowe(o, {130, 120}, {290, 20});
    new corekit::Napis(o, {10, 90}, "Kontrahent");
    kontrahent_ = new corekit::PoleTekstowe(o, {130, 90}, {290, 20});
    new corekit::Napis(o, {10, 60}, "Uwagi");
    uwagi_ = new corekit::PoleTekstowe(o, {130, 60}, {290, 20});

    auto* ok = new corekit::PrzyciskZIkona(o, {120, 10}, {100, 25}, "OK", 9);
    ok->activate = [this] { zatwierdz(); };
    auto* nie = new corekit::PrzyciskZIkona(o, {230, 10}, {100, 25}, "Anuluj", 24);
    nie->setCancel();
    nie->activate = [this] { anuluj(); };
}

void EdycjaKasy::ustawKwote(const rt::Decimal& kwota) { kwota_->ustawDana(kwota); }
void EdycjaKasy::ustawUwagi(const std::string& uwagi) { uwagi_->ustawDana(uwagi); }
void EdycjaKasy::ustawKontrahenta(const std::string& kontrahent) { kontrahent_->ustawDana(kontrahent); }
void EdycjaKasy::ustawNumerDokumentu(const std::string& numer) { numer_->ustawDana(numer); }
void EdycjaKasy::ustawDateDokumentu(const rt::Date& data) { data_->ustawDana(data); }
void EdycjaKasy::ustawSymbol(const std::string& symbol) { symbol_->ustawDana(symbol); }

DokumentKasowy EdycjaKasy::dokument() const
{
    DokumentKasowy d;
    for (unsigned char c : symbol_->tekst())
        if (c != ' ')
            d.symbol.push_back(static_cast<char>(std::toupper(c)));
    d.kwota = kwota_->liczba();
    d.data = data_->data();
    d.numerDokumentu = bezSpacji(numer_->tekst());
    d.kontrahent = bezSpacji(kontrahent_->tekst());
    d.uwagi = bezSpacji(uwagi_->tekst());
    return d;
}

namespace {

rt::Value nowaEdycja(std::span<const rt::Value> a)
{
    EdycjaKasy* okno = EdycjaKasy::otworz(argumentTekst(a, 0));
    auto obsluga = [okno](const std::string& m, std::span<const rt::Value> x) -> std::optional<rt::Value> {
        const rt::Value v = argument(x, 0);
        if (m == "ustawkwote")
            okno->ustawKwote(v.isNumber() ? v.asNumber() : rt::Decimal());
        else if (m == "ustawuwagi")
            okno->ustawUwagi(argumentTekst(x, 0));
        else if (m == "ustawkontrahenta")
            okno->ustawKontrahenta(argumentTekst(x, 0));
        else if (m == "ustawnumerdokumentu")
            okno->ustawNumerDokumentu(argumentTekst(x, 0));
        else if (m == "ustawdatedokumentu")
            okno->ustawDateDokumentu(v.isDate() ? v.asDate() : rt::Date());
        else if (m == "ustawsymbol")
            okno->ustawSymbol(argumentTekst(x, 0));
        else if (m == "bnakoniec" && v.isBlock())
            okno->bNaKoniec = [b = v](std::span<const rt::Value>) { b.eval(); };
        else if (m == "ok")
            return rt::Value(okno->zatwierdz());
        else if (m == "destroy")
            okno->anuluj();
        else
            return std::nullopt;
        return rt::Value();
    };
    return std::shared_ptr<rt::Object>(std::make_shared<ObiektEdycji>(
        "EdycjaKasy", *okno,
        std::vector<std::string>{"ustawKwote", "ustawUwagi", "ustawKontrahenta", "ustawNumerDokumentu",
                                 "ustawDateDokumentu", "ustawSymbol", "bNaKoniec", "Ok", "destroy"},
        obsluga));
}

RT_REGISTER_CLASS("EdycjaKasy", nowaEdycja);

} // namespace

} // namespace transferkit
