// The journal's filter dialog: rows placed top-down in two columns of equal length, every
// control loaded from the stored slot and read back on OK without any check.
#include "ksiegi/journal/OknoFiltruDziennika.h"

#include "cardkit/PoleFormyZaplaty.h"
#include "cardkit/PoleKontaKsiegowego.h"
#include "cardkit/PoleKsiegi.h"
#include "cardkit/PoleOznaczeniaDokumentuVAT.h"
#include "cardkit/PoleTekstuZHistoria.h"
#include "cardkit/PoleWaluty.h"
#include "cardkit/PrzyciskOznaczenSpecjalnychVAT.h"
#include "corekit/Napis.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleKraju.h"
#include "corekit/PolePrzegladarki.h"
#include "corekit/PoleRejestru.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleTypuTransakcji.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZwijane.h"
#include "corekit/PrzyciskZIkona.h"
#include "ksiegi/period/Miesiace.h"
#include "ksiegi/registers/CzlonkiObiektow.h"
#include "runtime/Zmienne.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ksiegi {

void PRZESUNWDOLYDLAFILTROW(int& x, int& y, int startY, int krok)
{
    y -= krok;
    if (y < 40) {
        y = startY;
        x += 410;
    }
}

namespace {

using gui::Pos;
using gui::Size;

constexpr int KROK = 30;
constexpr int ROZWINIETA = 180;   // a drop-down stands this much lower with its list's height

// A month chosen from the twelve names; its value is the month number.
corekit::PoleZwijane* poleMiesiaca(gui::Kontrolka* rodzic, Pos p)
{
    auto* pole = new corekit::PoleZwijane(rodzic, Pos(p.x, p.y - ROZWINIETA), Size(260, 200));
    for (int m = 1; m <= 12; ++m)
        pole->addItem(nazwaMiesiaca(m), m);
    return pole;
}

// A short text of the given characters only (the account mask, the VAT year). The limit
// holds for typing; a stored value is shown and given back as it is.
corekit::PoleTekstowe* poleWybiorcze(gui::Kontrolka* rodzic, Pos p, int dlugosc, const std::string& znaki)
{
    auto* pole = new corekit::PoleTekstowe(rodzic, p, Size(90, 20), dlugosc);
    if (auto* e = qobject_cast<QLineEdit*>(pole->widgetFokusu())) {
        const QString wzor = "[" + QRegularExpression::escape(QString::fromStdString(znaki)) + "]{0," +
                             QString::number(dlugosc) + "}";
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(wzor), e));
    }
    return pole;
}

// The special VAT markings travel as one text of names separated by commas.
rt::Value oznaczeniaJakoTablica(const rt::Value& v)
{
    rt::Array a;
    if (v.isText())
        for (const std::string& n : rt::ASPLIT(v.asText(), ","))
            if (!rt::przytnij(n).empty())
                a.push_back(rt::przytnij(n));
    return a;
}

std::string oznaczeniaJakoTekst(const rt::Value& v)
{
    std::vector<std::string> nazwy;
    if (v.isArray())
        for (const rt::Value& e : v.asArray())
            if (e.isText())
                nazwy.push_back(e.asText());
    return rt::AJOIN(nazwy, ",");
}

// Rows: one per slot and the document-date row; without the author rows two fewer.
int liczbaWierszyFiltra()
{
    const bool autorzy = czlonki::ustawiony("Opcje", "PokazAutoraZmianTabelach");
    return static_cast<int>(FiltrDziennika::LICZBA) + 1 - (autorzy ? 0 : 2);
}

int wysokoscOkna(int wiersze) { return 45 + KROK * ((wiersze + 1) / 2); }

} // namespace

OknoFiltruDziennika::OknoFiltruDziennika(const FiltrDziennika::Zaznaczniki& zaznacznik,
                                         const FiltrDziennika::Wartosci& filtr, Aktualizuj aktualizujFiltr,
                                         QWidget* rodzic)
    : corekit::OknoModalne(Size(830, wysokoscOkna(liczbaWierszyFiltra())), "Wybierz filtr", rodzic),
      aktualizuj_(std::move(aktualizujFiltr)), wiersze_(liczbaWierszyFiltra())
{
    const bool autorzy = wiersze_ == static_cast<int>(FiltrDziennika::LICZBA) + 1;
    create();

    gui::Kontrolka* da = drawingArea();
    const int startY = wysokoscOkna(wiersze_) - 30;
    int x = 10;
    int y = startY;
    const int rok = rt::Zmienne::instance().integer("RokKsiegowy");

    // One row: the slot's check box at x and its control at x + 140, both created with
    // their help topics; then the next row's place.
    auto wiersz = [&](int n, const std::string& napis, auto&& kontrolka, int pomocZ = 0, int pomocP = 0) {
        auto* z = new corekit::PoleZaznaczenia(da, Pos(x, y), napis);
        z->create(pomocZ ? rt::Value(pomocZ) : rt::Value());
        gui::Kontrolka* p = kontrolka(Pos(x + 140, y));
        if (p && p->utworzona() == false && n != 22)
            p->create(pomocP ? rt::Value(pomocP) : rt::Value());
        zaznacznik_[static_cast<std::size_t>(n - 1)] = z;
        pole_[static_cast<std::size_t>(n - 1)] = p;
        PRZESUNWDOLYDLAFILTROW(x, y, startY, KROK);
    };
    auto tekstowe = [&](int dlugosc) {
        return [&, dlugosc](Pos p) { return new corekit::PoleTekstowe(da, p, Size(260, 20), dlugosc); };
    };
    auto zwijane = [&](std::initializer_list<std::pair<const char*, rt::Value>> lista) {
        return [&, pozycje = std::vector<std::pair<const char*, rt::Value>>(lista)](Pos p) {
            auto* pole = new corekit::PoleZwijane(da, Pos(p.x, p.y - ROZWINIETA), Size(260, 200));
            for (const auto& [t, v] : pozycje)
                pole->addItem(t, v);
            return pole;
        };
    };

    wiersz(7, "Kontrahent", [&](Pos p) {
        auto* pole = new corekit::PolePrzegladarki(da, p, Size(240, 20), "KLIENT", {"NAZWA_SKR"}, {"Nazwa skrócona"}, {25});
        pole->Rekord = rt::Array{""};
        return pole;
    }, 802, 803);
    wiersz(18, "NIP", tekstowe(15));
    wiersz(23, "Kraj", [&](Pos p) { return new corekit::PoleKraju(da, Pos(p.x, p.y - ROZWINIETA), Size(240, 200)); });
    wiersz(1, "Miesiąc zaksięgowania", [&](Pos p) { return poleMiesiaca(da, p); }, 169, 170);

    // Row 5: the document-date label and the period chooser that fills "Od" and "Do".
    (new corekit::Napis(da, Pos(x, y), "Data dokumentu"))->create();
    auto* okres = new corekit::PoleZwijane(da, Pos(x + 140, y - ROZWINIETA), Size(110, 200));
    okres->create();
    for (int m = 1; m <= 12; ++m)
        okres->addItem(nazwaMiesiaca(m), m);
    okres->addItem("Cały rok", 13);
    PRZESUNWDOLYDLAFILTROW(x, y, startY, KROK);

    wiersz(11, "Od", [&](Pos p) { return new corekit::PoleDaty(da, p); });
    wiersz(12, "Do", [&](Pos p) { return new corekit::PoleDaty(da, p); });
    okres->itemSelected = [this, okres, rok] {
        const int m = static_cast<int>(okres->pobierzDana().isNumber() ? okres->pobierzDana().asNumber().toInt64() : 0);
        if (m < 1 || m > 13 || rok <= 0)
            return;
        pole_[10]->ustawDana(rt::Date::firstDayOfMonth(rok, m == 13 ? 1 : m));
        pole_[11]->ustawDana(rt::Date::lastDayOfMonth(rok, m == 13 ? 12 : m));
        zaznacznik_[10]->ustawDana(true);
        zaznacznik_[11]->ustawDana(true);
    };

    wiersz(14, "Numer dokumentu", tekstowe(100));
    const bool ryczalt = rt::Zmienne::instance().logical("Ryczalt");
    wiersz(2, cardkit::PoleKsiegi::napis(ryczalt), [&](Pos p) {
        return new cardkit::PoleKsiegi(da, Pos(p.x, p.y - ROZWINIETA), Size(260, 200), ryczalt);
    }, 172, 171);
    wiersz(3, "Rejestr VAT", [&](Pos p) {
        // Without value blocks the field offers every register.
        return new corekit::PoleRejestru(da, Pos(p.x, p.y - 280), Size(260, 300));
    }, 204, 173);
    wiersz(13, "Transakcja", [&](Pos p) {
        auto* pole = new corekit::PoleTypuTransakcji(da, p, Size(260, 20));
        pole->create();
        pole->wszystkie();
        return pole;
    });
    wiersz(4, "Miesiąc VAT", [&](Pos p) { return poleMiesiaca(da, p); }, 174, 175);
    wiersz(25, "Rok VAT", [&](Pos p) { return poleWybiorcze(da, p, 4, "1234567890"); });
    auto oznaczenie = [&](Pos p) {
        auto* pole = new cardkit::PoleOznaczeniaDokumentuVAT(da, p, Size(260, 20));
        pole->create();
        pole->wszystkie();
        return pole;
    };
    wiersz(17, "Ozn. dokumentu", oznaczenie);
    wiersz(24, "Bez ozn. dokumentu", oznaczenie);
    wiersz(22, "Ozn. dokumentu", [&](Pos p) {
        auto* pole = new cardkit::PrzyciskOznaczenSpecjalnychVAT(da, p, Size(240, 20));
        pole->ustawRodzajRejestru(corekit::PoleRejestru::SPRZEDAZ);   // offers every marking
        return pole;
    });
    wiersz(15, "Zły dług", zwijane({{"Korekta VAT związana z nieterminową płatnością", true}, {"Zwykły dokument", false}}));
    wiersz(19, "Zdrowotne", zwijane({{"Nie podlega", true}, {"Podlega", false}}));
    wiersz(5, "Konto księgowe", [&](Pos p) { return new cardkit::PoleKontaKsiegowego(da, p, Size(240, 20)); }, 176, 177);
    wiersz(6, "Format konta ks", [&](Pos p) { return poleWybiorcze(da, p, 3, "1234567890?"); }, 303, 304);
    wiersz(8, "Opis zdarzenia", [&](Pos p) { return new cardkit::PoleOpisuZdarzenia(da, p, Size(240, 20)); });
    wiersz(16, "Rodzaj rozrachunku",
           zwijane({{"Nie podlega rozrachunkom", {}}, {"Należność", {}}, {"Zobowiązanie", {}}}));
    wiersz(10, "Forma płatności", [&](Pos p) { return new cardkit::PoleFormyZaplaty(da, p, Size(240, 20)); });
    wiersz(26, "Waluta", [&](Pos p) { return new cardkit::PoleWaluty(da, p, Size(240, 20)); });
    wiersz(9, "Uwagi", tekstowe(100));
    if (autorzy) {
        wiersz(20, "Autor wpisu", tekstowe(100));
        wiersz(21, "Autor ostatniej zmiany", tekstowe(100));
    }

    if (czlonki::ustawiony("oFirma", "powrotNaPKPiR")) {
        zaznacznik_[1]->disable();
        pole_[1]->disable();
    }
    pole_[14]->ustawDana(true);
    pole_[18]->ustawDana(true);
    pole_[15]->ustawDana(1);

    // The stored filter overrides the first settings.
    for (std::size_t i = 0; i < FiltrDziennika::LICZBA; ++i) {
        if (!pole_[i])
            continue;
        const rt::Value& v = filtr[i];
        if (i == 12)
            static_cast<corekit::PoleTypuTransakcji*>(pole_[i])->ustawTypTransakcji(
                v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : 0);
        else if (i == 21)
            pole_[i]->ustawDana(oznaczeniaJakoTablica(v));
        else
            pole_[i]->ustawDana(v);
        zaznacznik_[i]->ustawDana(zaznacznik[i]);
    }

    const int w = drawingAreaCurrentSize().w;
    auto* przyciskOk = new corekit::PrzyciskZIkona(da, Pos((w - 210) / 2, 10), Size(100, 25), "OK", 9);
    przyciskOk->activate = [this] { ok(); };
    przyciskOk->create(rt::Value(178));
    auto* anuluj = new corekit::PrzyciskZIkona(da, Pos((w - 210) / 2 + 110, 10), Size(100, 25), "Anuluj", 24);
    anuluj->activate = [this] { destroy(); };
    anuluj->create(rt::Value(179));
    przyciski_ = {przyciskOk, anuluj};
}

OknoFiltruDziennika* OknoFiltruDziennika::ustawFiltr(const FiltrDziennika::Zaznaczniki& zaznacznik,
                                                     const FiltrDziennika::Wartosci& filtr,
                                                     Aktualizuj aktualizujFiltr, QWidget* rodzic)
{
    auto okno = std::make_unique<OknoFiltruDziennika>(zaznacznik, filtr, std::move(aktualizujFiltr), rodzic);
    auto* o = okno.get();
    gui::OknoBazowe::samodzielne(std::move(okno));
    o->show();
    o->pole(7)->setFocus();
    return o;
}

FiltrDziennika::Zaznaczniki OknoFiltruDziennika::zaznaczniki() const
{
    FiltrDziennika::Zaznaczniki z{};
    for (std::size_t i = 0; i < FiltrDziennika::LICZBA; ++i)
        z[i] = zaznacznik_[i] && zaznacznik_[i]->zaznaczone();
    return z;
}

FiltrDziennika::Wartosci OknoFiltruDziennika::wartosci() const
{
    FiltrDziennika::Wartosci f;
    for (std::size_t i = 0; i < FiltrDziennika::LICZBA; ++i) {
        gui::Kontrolka* p = pole_[i];
        if (!p) {
            f[i] = std::string();
            continue;
        }
        if (i == 4) {   // the account number; 0 when none is chosen
            const rt::Value k = p->pobierzDana();
            f[i] = k.isNumber() ? k : rt::Value(0);
        } else if (i == 12) {
            f[i] = static_cast<corekit::PoleTypuTransakcji*>(p)->pobierzTypTransakcji();
        } else if (i == 21) {
            f[i] = oznaczeniaJakoTekst(p->pobierzDana());
        } else {
            f[i] = p->pobierzDana();
        }
    }
    return f;
}

corekit::PoleZaznaczenia* OknoFiltruDziennika::zaznacznik(int n) const
{
    return n >= 1 && n <= static_cast<int>(FiltrDziennika::LICZBA) ? zaznacznik_[static_cast<std::size_t>(n - 1)]
                                                                   : nullptr;
}

gui::Kontrolka* OknoFiltruDziennika::pole(int n) const
{
    return n >= 1 && n <= static_cast<int>(FiltrDziennika::LICZBA) ? pole_[static_cast<std::size_t>(n - 1)] : nullptr;
}

void OknoFiltruDziennika::ok()
{
    // The journal applies the filter while the window is still shown.
    if (aktualizuj_)
        aktualizuj_(zaznaczniki(), wartosci());
    destroy();
}

} // namespace ksiegi
