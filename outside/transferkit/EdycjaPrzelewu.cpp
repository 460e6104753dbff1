// The transfer editor's window and its by-name face.
#include "transferkit/EdycjaPrzelewu.h"

#include "corekit/Napis.h"
#include "corekit/PrzyciskZIkona.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "transferkit/ObiektEdycji.h"

#include <memory>

namespace transferkit {
EdycjaPrzelewu* EdycjaPrzelewu::otworz(const std::string& tytul) { return otworzOkno<EdycjaPrzelewu>(tytul); }

EdycjaPrzelewu::EdycjaPrzelewu(const std::string& tytul) : OknoDokumentu<Przelew>(gui::Size(440, 280), tytul)
{
    gui::Kontrolka* o = drawingArea();
    new corekit::Napis(o, {10, 240}, "Data");
    data_ = new corekit::PoleDaty(o, {130, 240});
    new corekit::Napis(o, {10, 210}, "Kwota");
    kwota_ = new corekit::PoleZlotowki(o, {130, 210}, {120, 20});
    kwota_->Ustaw(10, 2, false);
    new corekit::Napis(o, {10, 180}, "Tytułem");
    tytul_ = new corekit::PoleTekstowe(o, {130, 180}, {290, 20}, 140);
    new corekit::Napis(o, {10, 150}, "Odbiorca");
    odbiorca_ = new corekit::PoleTekstowe(o, {130, 150}, {290, 20});
    new corekit::Napis(o, {10, 120}, "Zleceniodawca");
    zleceniodawca_ = new corekit::PoleTekstowe(o, {130, 120}, {290, 20});
    podzielona_ = new corekit::PoleZaznaczenia(o, {10, 90}, {200, 20}, "Podzielona płatność");
    new corekit::Napis(o, {10, 60}, "Kwota VAT");
    kwotaVAT_ = new corekit::PoleZlotowki(o, {130, 60}, {120, 20});
    kwotaVAT_->Ustaw(10, 2, false);
    new corekit::Napis(o, {260, 60}, "NIP");
    nip_ = new corekit::PoleTekstowe(o, {300, 60}, {120, 20}, 13);
    podzielona_->bZmiana = [this] { zmianaPodzielonej(); };
    zmianaPodzielonej();

    auto* ok = new corekit::PrzyciskZIkona(o, {120, 10}, {100, 25}, "OK", 9);
    ok->activate = [this] { zatwierdz(); };
    auto* nie = new corekit::PrzyciskZIkona(o, {230, 10}, {100, 25}, "Anuluj", 24);
    nie->setCancel();
    nie->activate = [this] { anuluj(); };
}

void EdycjaPrzelewu::ustawDate(const rt::Date& data) { data_->ustawDana(data); }
void EdycjaPrzelewu::ustawKwote(const rt::Decimal& kwota) { kwota_->ustawDana(kwota); }
void EdycjaPrzelewu::ustawTytulem(const std::string& tytul) { tytul_->ustawDana(tytul); }
void EdycjaPrzelewu::ustawOdbiorce(const std::optional<std::string>& nazwa) { ustawStrone(odbiorca_, nazwa); }
void EdycjaPrzelewu::ustawZleceniodawce(const std::optional<std::string>& nazwa) { ustawStrone(zleceniodawca_, nazwa); }

void EdycjaPrzelewu::ustawPodzielonaPlatnosc(const rt::Decimal& kwotaVAT, const std::string& nip)
{
    podzielona_->ustawDana(true);
    kwotaVAT_->ustawDana(kwotaVAT);
    nip_->ustawDana(nip);
    zmianaPodzielonej();
}

void EdycjaPrzelewu::ustawStrone(corekit::PoleTekstowe* pole, const std::optional<std::string>& nazwa)
{
    // The company's own side is not typed: it is the company's account.
    if (nazwa) {
        pole->ustawDana(*nazwa);
        pole->enable();
    } else {
        pole->ustawDana(WLASNA_FIRMA);
        pole->disable();
    }
}

std::string EdycjaPrzelewu::strona(const corekit::PoleTekstowe* pole) const
{
    if (!pole->isEnabled())
        return {};
    std::string t = pole->tekst();
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

void EdycjaPrzelewu::zmianaPodzielonej()
{
    if (podzielona_->zaznaczone()) {
        kwotaVAT_->enable();
        nip_->enable();
    } else {
        kwotaVAT_->disable();
        nip_->disable();
    }
}

Przelew EdycjaPrzelewu::przelew() const
{
    Przelew p;
    p.data = data_->data();
    p.kwota = kwota_->liczba();
    p.tytul = tytul_->tekst();
    p.odbiorca = strona(odbiorca_);
    p.zleceniodawca = strona(zleceniodawca_);
    p.podzielonaPlatnosc = podzielona_->zaznaczone();
    if (p.podzielonaPlatnosc) {
        p.kwotaVAT = kwotaVAT_->liczba();
        p.nip = nip_->tekst();
    }
    return p;
}

namespace {

std::optional<std::string> stronaZArgumentu(std::span<const rt::Value> a)
{
    const rt::Value v = argument(a, 0);
    if (v.isText() && v.asText().find_first_not_of(' ') != std::string::npos)
        return v.asText();
    return std::nullopt;
}

rt::Value nowaEdycja(std::span<const rt::Value> a)
{
    EdycjaPrzelewu* okno = EdycjaPrzelewu::otworz(argumentTekst(a, 0));
    auto obsluga = [okno](const std::string& m, std::span<const rt::Value> x) -> std::optional<rt::Value> {
        const rt::Value v = argument(x, 0);
        if (m == "ustawdate")
            okno->ustawDate(v.isDate() ? v.asDate() : rt::Date());
        else if (m == "ustawkwote")
            okno->ustawKwote(v.isNumber() ? v.asNumber() : rt::Decimal());
        else if (m == "ustawtytulem")
            okno->ustawTytulem(argumentTekst(x, 0));
        else if (m == "ustawodbiorce")
            okno->ustawOdbiorce(stronaZArgumentu(x));
        else if (m == "ustawzleceniodawce")
            okno->ustawZleceniodawce(stronaZArgumentu(x));
        else if (m == "ustawpodzielonaplatnosc")
            okno->ustawPodzielonaPlatnosc(v.isNumber() ? v.asNumber() : rt::Decimal(), argumentTekst(x, 1));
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
        "EdycjaPrzelewu", *okno,
        std::vector<std::string>{"ustawDate", "ustawKwote", "ustawTytulem", "ustawOdbiorce", "ustawZleceniodawce",
                                 "ustawPodzielonaPlatnosc", "bNaKoniec", "Ok", "destroy"},
        obsluga));
}

RT_REGISTER_CLASS("EdycjaPrzelewu", nowaEdycja);

} // namespace

} // namespace transferkit
