// The printout classes and the company-block and page-header functions by name, for
// callers that reach the library through the name registry (macro texts, other libraries
// by name). Arguments are positional; one of the wrong kind takes its default. Members
// are read by their name and assigned by "_" and the name.
#include "drukarka/engine/Argumenty.h"
#include "drukarka/engine/BlokFirmy.h"
#include "drukarka/engine/DrukarkaTabela.h"
#include "drukarka/engine/DrukarkaTabelaUklad.h"
#include "drukarka/engine/DrukarkaUtil.h"
#include "drukarka/engine/Naglowek.h"
#include "drukarka/engine/ParametryWydruku.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/Wydruk.h"
#include "runtime/CodePage.h"
#include "runtime/NameRegistry.h"

#include <functional>
#include <map>
#include <type_traits>

namespace drukarka {

namespace {

using Argumenty = std::span<const rt::Value>;

using argumenty::calkowita;
using argumenty::liczba;
using argumenty::logiczna;
using argumenty::opcjaCalkowita;
using argumenty::napis;
rt::Value liczbaWartosc(double v) { return rt::Value(rt::Decimal::fromDouble(v, 8)); }
PunktDruku punkt(Argumenty a, std::size_t i)
{
    if (i < a.size() && a[i].isArray()) {
        const rt::Array& p = a[i].asArray();
        const auto n = [&](std::size_t k) { return k < p.size() && p[k].isNumber() ? p[k].asNumber().toDouble() : 0.0; };
        return {n(0), n(1)};
    }
    return {};
}
PrzestrzenDruku* przestrzen(Argumenty a, std::size_t i)
{
    if (i < a.size() && a[i].isObject())
        if (auto* ps = dynamic_cast<PrzestrzenDruku*>(a[i].asObject().get()))
            return ps;
    return StanDruku::przestrzen().get();
}

// An object whose messages are a table of handlers.
class ObiektZWiadomosciami : public rt::Object {
public:
    using Obsluga = std::function<rt::Value(Argumenty)>;
    rt::Value send(std::string_view message, Argumenty args) override
    {
        const auto it = wiadomosci_.find(rt::upper(message));
        if (it == wiadomosci_.end())
            return rt::Object::send(message, args);
        return it->second(args);
    }
    bool hasMember(std::string_view message) const override { return wiadomosci_.count(rt::upper(message)) > 0; }

protected:
    void wiadomosc(const std::string& nazwa, Obsluga o) { wiadomosci_[rt::upper(nazwa)] = std::move(o); }
    rt::Value ja() { return rt::Value(shared_from_this()); }
    template <class T> void czlonek(const std::string& nazwa, T& pole)
    {
        wiadomosc(nazwa, [&pole](Argumenty) { return rt::Value(pole); });
        wiadomosc("_" + nazwa, [&pole](Argumenty a) {
            if constexpr (std::is_same_v<T, bool>) {
                if (!a.empty() && a[0].isLogical())
                    pole = a[0].asLogical();
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (!a.empty() && a[0].isText())
                    pole = a[0].asText();
            } else {
                if (!a.empty() && a[0].isNumber())
                    pole = static_cast<T>(a[0].asNumber().toInt64());
            }
            return rt::Value(pole);
        });
    }

private:
    std::map<std::string, Obsluga> wiadomosci_;
};

class ObiektTabeli : public ObiektZWiadomosciami {
public:
    std::string className() const override { return "DrukarkaTabela"; }
    ObiektTabeli()
    {
        czlonek("cNazwa", t.cNazwa);
        czlonek("lPodpis", t.lPodpis);
        czlonek("lFormatujMiejscaPoPrzecinku", t.lFormatujMiejscaPoPrzecinku);
        czlonek("lPomijajPusteWiersze", t.lPomijajPusteWiersze);
        czlonek("lWierszeWJednejLinii", t.lWierszeWJednejLinii);
        czlonek("lZezwolNaLegende", t.lZezwolNaLegende);
        czlonek("nIloscWierszy", t.nIloscWierszy);
        wiadomosc("nSzerokoscCalosci", [this](Argumenty) { return liczbaWartosc(t.nSzerokoscCalosci); });
        wiadomosc("Init", [this](Argumenty) { t.Init(); return ja(); });
        wiadomosc("IloscWierszy", [this](Argumenty a) {
            t.IloscWierszy(calkowita(a, 0, 1), logiczna(a, 1, false));
            return ja();
        });
        wiadomosc("DodajFiltr", [this](Argumenty a) { t.DodajFiltr(napis(a, 0)); return ja(); });
        wiadomosc("NaglowekDodaj", [this](Argumenty a) {
            const rt::Value xWiersze = a.size() > 8 && (a[8].isNumber() || a[8].isLogical()) ? a[8] : rt::Value(0);
            std::optional<std::string> typ;
            if (a.size() > 12 && a[12].isText())
                typ = a[12].asText();
            return rt::Value(t.NaglowekDodaj(calkowita(a, 0, 1), napis(a, 1), liczba(a, 2, 1), logiczna(a, 3, false),
                                             logiczna(a, 4, false), calkowita(a, 5, 0), calkowita(a, 6, -1),
                                             calkowita(a, 7, 1), xWiersze, calkowita(a, 9, 1), calkowita(a, 10, 1),
                                             logiczna(a, 11, true), typ));
        });
        wiadomosc("NrKolumny", [this](Argumenty a) { return rt::Value(t.NrKolumny(napis(a, 0))); });
        wiadomosc("Dodaj", [this](Argumenty a) {
            t.Dodaj(calkowita(a, 0, 0), rt::argument(a, 1), rt::argument(a, 2), logiczna(a, 3, false));
            return ja();
        });
        wiadomosc("NastepnyWiersz", [this](Argumenty) { t.NastepnyWiersz(); return ja(); });
        wiadomosc("Przygotuj", [this](Argumenty a) {
            t.Przygotuj(argumenty::opcjaLiczba(a, 0), logiczna(a, 1, false));
            return ja();
        });
        wiadomosc("Czysc", [this](Argumenty) { t.Czysc(); return ja(); });
        wiadomosc("DrukujNaglowek", [this](Argumenty a) {
            return liczbaWartosc(t.DrukujNaglowek(liczba(a, 0, 0), liczba(a, 1, 0), liczba(a, 2, 40),
                                                  logiczna(a, 3, false), logiczna(a, 4, false)));
        });
        wiadomosc("DrukujWiersz", [this](Argumenty a) {
            return liczbaWartosc(t.DrukujWiersz(calkowita(a, 0, 0), liczba(a, 1, 0), liczba(a, 2, 0), liczba(a, 3, 40),
                                                logiczna(a, 4, false), calkowita(a, 5, 1), opcjaCalkowita(a, 6),
                                                liczba(a, 7, 0)));
        });
        wiadomosc("DodrukujZamkniecie", [this](Argumenty a) {
            t.DodrukujZamkniecie(liczba(a, 0, 0), liczba(a, 1, 0), liczba(a, 2, 0));
            return rt::Value();
        });
        wiadomosc("DrukujSumyWyczysc", [this](Argumenty) { t.DrukujSumyWyczysc(); return ja(); });
        wiadomosc("DrukujSumyDodaj", [this](Argumenty a) { t.DrukujSumyDodaj(calkowita(a, 0, 0)); return ja(); });
        wiadomosc("DrukujSumyNastepnaStrona", [this](Argumenty) { t.DrukujSumyNastepnaStrona(); return ja(); });
        wiadomosc("DrukujSumy", [this](Argumenty a) {
            return liczbaWartosc(t.DrukujSumy(liczba(a, 0, 0), liczba(a, 1, 0), liczba(a, 2, 40), logiczna(a, 3, false),
                                              logiczna(a, 4, false)));
        });
        wiadomosc("Drukuj", [this](Argumenty) { t.Drukuj(); return rt::Value(); });
        wiadomosc("PolozenieKolumny", [this](Argumenty a) {
            return liczbaWartosc(t.PolozenieKolumny(calkowita(a, 0, 0), liczba(a, 1, 0)));
        });
        wiadomosc("SzerokoscKolumny", [this](Argumenty a) {
            return liczbaWartosc(t.SzerokoscKolumny(calkowita(a, 0, 0), liczba(a, 1, 0)));
        });
        wiadomosc("CzyDrukowacKomorke", [this](Argumenty a) {
            return rt::Value(t.CzyDrukowacKomorke(calkowita(a, 0, 0), calkowita(a, 1, 0)));
        });
    }
    DrukarkaTabela t;
};

class ObiektUkladu : public ObiektZWiadomosciami {
public:
    std::string className() const override { return "DrukarkaTabelaUklad"; }
    ObiektUkladu()
    {
        wiadomosc("Init", [this](Argumenty) { u.Init(); return ja(); });
        wiadomosc("DodajKolumne", [this](Argumenty a) { return rt::Value(u.DodajKolumne(liczba(a, 0, 0))); });
        wiadomosc("UstalSzerokoscPodzial", [this](Argumenty a) {
            return rt::Value(u.UstalSzerokoscPodzial(liczba(a, 0, 0)));
        });
        wiadomosc("NumerKolumnyPodzialu", [this](Argumenty a) {
            return rt::Value(u.NumerKolumnyPodzialu(calkowita(a, 0, 1)));
        });
        wiadomosc("Polozenie", [this](Argumenty a) { return liczbaWartosc(u.Polozenie(calkowita(a, 0, 1))); });
        wiadomosc("Szerokosc", [this](Argumenty a) {
            return liczbaWartosc(u.Szerokosc(calkowita(a, 0, 1), calkowita(a, 1, 1)));
        });
        wiadomosc("SzerokoscDo", [this](Argumenty a) {
            return liczbaWartosc(u.SzerokoscDo(calkowita(a, 0, 1), calkowita(a, 1, 1)));
        });
    }
    DrukarkaTabelaUklad u;
};

class ObiektWydruku : public ObiektZWiadomosciami {
public:
    std::string className() const override { return "Wydruk"; }
    explicit ObiektWydruku(Argumenty a)
        : w(argumenty::opcjaNapis(a, 0))
    {
        czlonek("Aktywny", w.Aktywny);
        czlonek("NowaStrona", w.NowaStrona);
        czlonek("Strona", w.Strona);
        wiadomosc("Init", [this](Argumenty b) {
            w.Init(argumenty::opcjaNapis(b, 0));
            return ja();
        });
        wiadomosc("BezWyboruDrukarki", [this](Argumenty b) { w.BezWyboruDrukarki(logiczna(b, 0, true)); return ja(); });
        wiadomosc("BezPodgladu", [this](Argumenty b) { w.BezPodgladu(logiczna(b, 0, true)); return ja(); });
        wiadomosc("Rozpocznij", [this](Argumenty b) {
            w.Rozpocznij(calkowita(b, 0, 1), liczba(b, 1, 2110), liczba(b, 2, 2960), logiczna(b, 3, false),
                         argumenty::opcjaLogiczna(b, 4));
            return ja();
        });
        wiadomosc("Poczatek", [this](Argumenty b) { return rt::Value(w.Poczatek(opcjaCalkowita(b, 0))); });
        wiadomosc("PobierzOrientacjeUzytkownika", [this](Argumenty) { return rt::Value(w.PobierzOrientacjeUzytkownika()); });
        wiadomosc("NastepnaStrona", [this](Argumenty b) { w.NastepnaStrona(opcjaCalkowita(b, 0)); return ja(); });
        wiadomosc("Naglowek", [this](Argumenty b) {
            return liczbaWartosc(w.Naglowek(napis(b, 0), liczba(b, 1, 80), calkowita(b, 2, 0)));
        });
        wiadomosc("Koniec", [this](Argumenty) { return rt::Value(w.Koniec()); });
        wiadomosc("Tekst", [this](Argumenty b) {
            w.Tekst(punkt(b, 0), liczba(b, 1, 0), liczba(b, 2, 40), napis(b, 3), calkowita(b, 4, 0),
                    logiczna(b, 5, false), calkowita(b, 6, 1));
            return rt::Value();
        });
        wiadomosc("UstawNieDrukujFirmy", [this](Argumenty) { w.UstawNieDrukujFirmy(); return ja(); });
        wiadomosc("UstawDrukFirmyPelnejNaKazdejStronie", [this](Argumenty) {
            w.UstawDrukFirmyPelnejNaKazdejStronie();
            return ja();
        });
        wiadomosc("UstawDrukFirmySkroconejNaKazdejStronie", [this](Argumenty) {
            w.UstawDrukFirmySkroconejNaKazdejStronie();
            return ja();
        });
        wiadomosc("UstawDrukFirmyPelnejNaPierwszejStronie", [this](Argumenty) {
            w.UstawDrukFirmyPelnejNaPierwszejStronie();
            return ja();
        });
    }
    Wydruk w;
};

class ObiektParametrow : public ObiektZWiadomosciami {
public:
    std::string className() const override { return "ParametryWydruku"; }
    ObiektParametrow()
    {
        wiadomosc("nOrientacja", [this](Argumenty) { return p.nOrientacja; });
        wiadomosc("nWysokoscCzcionki", [this](Argumenty) { return p.nWysokoscCzcionki; });
        wiadomosc("lWartosciWWieluLiniach", [this](Argumenty) { return p.lWartosciWWieluLiniach; });
        wiadomosc("Init", [this](Argumenty) { return ja(); });
        wiadomosc("Orientacja", [this](Argumenty a) { p.Orientacja(rt::argument(a, 0)); return ja(); });
        wiadomosc("OrientacjaPozioma", [this](Argumenty) { p.OrientacjaPozioma(); return ja(); });
        wiadomosc("OrientacjaPionowa", [this](Argumenty) { p.OrientacjaPionowa(); return ja(); });
        wiadomosc("WysokoscCzcionki", [this](Argumenty a) { p.WysokoscCzcionki(rt::argument(a, 0)); return ja(); });
        wiadomosc("WartosciWWieluLiniach", [this](Argumenty a) {
            p.WartosciWWieluLiniach(logiczna(a, 0, true));
            return ja();
        });
    }
    ParametryWydruku p;
};

class ObiektDrukarkaUtil : public ObiektZWiadomosciami {
public:
    std::string className() const override { return "DrukarkaUtil"; }
    ObiektDrukarkaUtil()
    {
        wiadomosc("Init", [this](Argumenty) { return ja(); });
    }
};

const ParametryWydruku* parametry(Argumenty a)
{
    if (!a.empty() && a[0].isObject())
        if (auto* o = dynamic_cast<ObiektParametrow*>(a[0].asObject().get()))
            return &o->p;
    return nullptr;
}

template <class T> rt::Value nowy(T* o) { return rt::Value(std::shared_ptr<rt::Object>(o)); }

std::shared_ptr<rt::Object> klasa(const char* nazwa, rt::ClassObject::Constructor konstruktor,
                                  std::vector<std::pair<const char*, rt::Function>> metodyKlasy = {})
{
    auto k = std::make_shared<rt::ClassObject>(nazwa, std::move(konstruktor));
    for (auto& [n, f] : metodyKlasy)
        k->addClassMethod(n, std::move(f));
    return k;
}

RT_REGISTER_CLASS("DrukarkaTabela", [](Argumenty) { return nowy(new ObiektTabeli); });
RT_REGISTER_CLASS("DrukarkaTabelaUklad", [](Argumenty) { return nowy(new ObiektUkladu); });
RT_REGISTER_CLASS("Wydruk", [](Argumenty a) { return nowy(new ObiektWydruku(a)); });
RT_REGISTER_CLASS("ParametryWydruku", std::function<std::shared_ptr<rt::Object>()>([] {
    return klasa("ParametryWydruku", [](Argumenty) { return nowy(new ObiektParametrow); },
                 {{"WezOrientacja", [](Argumenty a) { return ParametryWydruku::WezOrientacja(parametry(a), rt::argument(a, 1)); }},
                  {"WezWysokoscCzcionki",
                   [](Argumenty a) { return ParametryWydruku::WezWysokoscCzcionki(parametry(a), rt::argument(a, 1)); }},
                  {"WezWartosciWWieluLiniach", [](Argumenty a) {
                       return rt::Value(ParametryWydruku::WezWartosciWWieluLiniach(parametry(a), logiczna(a, 1, false)));
                   }}});
}));

// The corner arrays of a boxed field are the caller's: they are written back.
void oddajRogi(Argumenty a, const PunktDruku& r1, const PunktDruku& r2)
{
    if (a.size() > 2 && a[2].isArray())
        a[2].asArray() = rt::Array{liczbaWartosc(r1.x), liczbaWartosc(r1.y)};
    if (a.size() > 3 && a[3].isArray())
        a[3].asArray() = rt::Array{liczbaWartosc(r2.x), liczbaWartosc(r2.y)};
}

RT_REGISTER_CLASS("DrukarkaUtil", std::function<std::shared_ptr<rt::Object>()>([] {
    return klasa("DrukarkaUtil", [](Argumenty) { return nowy(new ObiektDrukarkaUtil); },
                 {{"ProstePole",
                   [](Argumenty a) {
                       PunktDruku r1 = punkt(a, 2), r2 = punkt(a, 3);
                       DrukarkaUtil::ProstePole(napis(a, 0), napis(a, 1), r1, r2, liczba(a, 4, 30), logiczna(a, 5, false),
                                                logiczna(a, 6, false), liczba(a, 7, -1), logiczna(a, 8, false),
                                                logiczna(a, 9, false));
                       oddajRogi(a, r1, r2);
                       return rt::callByName("DrukarkaUtil");
                   }},
                  {"ProstePoleWieleLinii", [](Argumenty a) {
                       PunktDruku r1 = punkt(a, 2), r2 = punkt(a, 3);
                       const double dol = DrukarkaUtil::ProstePoleWieleLinii(
                           napis(a, 0), napis(a, 1), r1, r2, liczba(a, 4, 30), logiczna(a, 5, false),
                           logiczna(a, 6, false), liczba(a, 7, -1), logiczna(a, 8, false), logiczna(a, 9, false),
                           logiczna(a, 10, false));
                       oddajRogi(a, r1, r2);
                       return liczbaWartosc(dol);
                   }}});
}));

// Company blocks and page headers.
rt::Value blok(double (*f)(PrzestrzenDruku*, double, double, double, double, const rt::Value&, bool, bool), Argumenty a)
{
    return liczbaWartosc(f(przestrzen(a, 0), liczba(a, 1, 0), liczba(a, 2, 0), liczba(a, 3, 0), liczba(a, 4, 0),
                           rt::argument(a, 5), logiczna(a, 6, true), logiczna(a, 7, false)));
}
RT_REGISTER_FUNCTION("DrukujFirme", [](Argumenty a) { return blok(&DrukujFirme, a); });
RT_REGISTER_FUNCTION("DRUKUJFIRMEST", [](Argumenty a) { return blok(&DRUKUJFIRMEST, a); });
RT_REGISTER_FUNCTION("DrukujFirmeSkrocona", [](Argumenty a) { return blok(&DrukujFirmeSkrocona, a); });
RT_REGISTER_FUNCTION("DRUKADRESFIRMY", [](Argumenty) { return rt::Value(DRUKADRESFIRMY()); });
RT_REGISTER_FUNCTION("DRUKNAGLOWEK", [](Argumenty a) {
    return liczbaWartosc(DRUKNAGLOWEK(liczba(a, 0, 0), przestrzen(a, 1), calkowita(a, 2, 1), calkowita(a, 3, 2), napis(a, 4)));
});
RT_REGISTER_FUNCTION("DRUKNAGLOWEKSTRONY", [](Argumenty a) {
    return liczbaWartosc(
        DRUKNAGLOWEKSTRONY(liczba(a, 0, 0), przestrzen(a, 1), calkowita(a, 2, 1), calkowita(a, 3, 0), liczba(a, 4, 0)));
});
RT_REGISTER_FUNCTION("DRUKNAGLOWEKSTRONYUPROSZCZONY", [](Argumenty a) {
    return liczbaWartosc(DRUKNAGLOWEKSTRONYUPROSZCZONY(liczba(a, 0, 0), przestrzen(a, 1), calkowita(a, 2, 1),
                                                       calkowita(a, 3, 0), liczba(a, 4, 0)));
});

} // namespace

} // namespace drukarka
