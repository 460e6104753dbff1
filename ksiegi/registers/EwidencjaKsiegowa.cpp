// The register engine: copying documents into a register's work table, the VAT deduction
// ratios of a year and the non-deductible VAT split into the book columns.
#include "ksiegi/registers/EwidencjaKsiegowa.h"

#include "corekit/PoleRejestru.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/registers/CzlonkiObiektow.h"
#include "ksiegi/registers/UkladPol.h"
#include "ksiegi/registers/WierszFirmyRoku.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/EnumeratorRekordow.h"
#include "tables/Tables.h"
#include "tables/Xql.h"

#include <algorithm>
#include <array>
#include <memory>

namespace ksiegi {

using rt::Decimal;

namespace {

const Decimal STO(100);

Decimal r2(const Decimal& x) { return rt::ZAOKRAGLIJ(x, 2); }
// r2(a × b / 100) without an intermediate rounding.
Decimal procent(const Decimal& a, const Decimal& b) { return (a * b).divide(STO, 2); }

// What a blank field of a new record reads as: NIL, 0, false, the empty date, blanks.
bool pustaWartosc(const rt::Value& v)
{
    if (v.isText())
        return v.asText().find_first_not_of(' ') == std::string::npos;
    return v.isNil() || ((v.isNumber() || v.isLogical() || v.isDate()) && v.isEmpty());
}

tbl::WorkArea& biezacy() { return tbl::WorkAreas::instance().current(); }

int rejestr()
{
    const tbl::WorkArea& a = biezacy();
    return static_cast<int>(UkladPol::dla(a).liczba(a, "REJESTR").toInt64());
}

// The data root of another company for the length of one scope: the variable
// KatalogKorzenia and the tables' root, both put back on every way out.
class PrzelaczKorzen {
public:
    explicit PrzelaczKorzen(const std::string& katalog)
    {
        if (katalog.empty())
            return;
        zachowane_ = std::make_unique<rt::ZachowajZmienne>(std::initializer_list<std::string_view>{"KatalogKorzenia"});
        korzen_ = tbl::Dictionary::instance().dataRoot();
        rt::Zmienne::instance().set("KatalogKorzenia", katalog);
        tbl::Dictionary::instance().setDataRoot(katalog);
    }
    ~PrzelaczKorzen()
    {
        if (!zachowane_)
            return;
        zachowane_.reset();
        tbl::Dictionary::instance().setDataRoot(korzen_);
    }
    PrzelaczKorzen(const PrzelaczKorzen&) = delete;
    PrzelaczKorzen& operator=(const PrzelaczKorzen&) = delete;

private:
    std::unique_ptr<rt::ZachowajZmienne> zachowane_;
    std::filesystem::path korzen_;
};

struct WspolczynnikiFirmy {
    Decimal wspSpVat;
    Decimal wspSpVatA;
};

// The ratio fields of the company's row of a year, from that year's FIRMA; none without a row.
std::optional<WspolczynnikiFirmy> wierszFirmy(int rok)
{
    std::optional<WspolczynnikiFirmy> w;
    wierszFirmyRoku(rok, [&](const tbl::WorkArea& f) {
        auto liczba = [&](std::string_view pole) {
            const rt::Value v = f.isFieldDefined(pole) ? f.get(pole) : rt::Value();
            return v.isNumber() ? v.asNumber() : Decimal(100);
        };
        w = WspolczynnikiFirmy{liczba("WSP_SPVAT"), liczba("WSP_SPVATA")};
    });
    return w;
}

// The row of the year, else of the nearest year: year − 1, year + 1, year − 2, ... up to 10.
std::optional<WspolczynnikiFirmy> wierszFirmyLubSasiada(int rok)
{
    if (auto w = wierszFirmy(rok))
        return w;
    for (int d = 1; d <= 10; ++d) {
        if (auto w = wierszFirmy(rok - d))
            return w;
        if (auto w = wierszFirmy(rok + d))
            return w;
    }
    return std::nullopt;
}

} // namespace

void EwidencjaKsiegowa::init(int obszar)
{
    tbl::WorkAreas& w = tbl::WorkAreas::instance();
    if (obszar == 0)
        obszar = w.selected();
    nWorkSpace = obszar;
    w.select(obszar);
    aStruct.clear();
    for (const tbl::FieldDef& f : w.current().fields())
        if (f.name != "NR" && f.name != "ROK_KS")
            aStruct.push_back(f.name);
    katalogDanych.clear();
    wspSpVAT.reset();
    uwzgledniajNiezaksiegowaneDokumenty = czlonki::ustawiony("Opcje", "uwzgledniajNiezaksiegowaneDokumenty");
}

void EwidencjaKsiegowa::kopiuj(int numer, bool oblicz, const std::function<void()>& blok)
{
    tbl::WorkAreas& w = tbl::WorkAreas::instance();
    const int zrodlo = w.selected();
    const tbl::WorkArea& z = w.current();
    w.select(nWorkSpace);
    struct Powrot {
        int obszar;
        ~Powrot() { tbl::WorkAreas::instance().select(obszar); }
    } powrot{zrodlo};
    tbl::WorkArea& cel = w.current();
    // The prepared list of COPYRECORDFAST: source and target positions of the fields of
    // aStruct, made once per source layout.
    const UkladPol& uz = UkladPol::dla(z);
    if (ukladZrodla_ != &uz) {
        const UkladPol& uc = UkladPol::dla(cel);
        kopia_.clear();
        for (const std::string& pole : aStruct) {
            const int s = uz[pole];
            const int t = uc[pole];
            if (s < 0 || t < 0)
                throw tbl::TableError("Tabela " + (s < 0 ? z.describe() : cel.describe()) + " nie ma pola " + pole);
            kopia_.emplace_back(s, t);
        }
        poleNumeru_ = uc["NR"];
        ukladZrodla_ = &uz;
    }
    if (!cel.append())
        return;
    for (const auto& [zrodloPola, celPola] : kopia_) {
        if (cel.copyFieldBytes(celPola, z, zrodloPola))
            continue;
        const rt::Value v = z.get(zrodloPola);
        // The new record is blank, and a blank field reads as the empty value: empty
        // values need no write (a blank memo would only take the memo file's lock).
        if (pustaWartosc(v))
            continue;
        cel.put(celPola, v);
    }
    if (poleNumeru_ >= 0)
        cel.put(poleNumeru_, rt::Value(numer));
    if (oblicz)
        obliczBezOdliczen();
    if (blok) {
        w.select(nWorkSpace);
        blok();
        w.select(nWorkSpace);
    }
    cel.recUnlock();
}

void EwidencjaKsiegowa::uzupelnijRokKsiegowy(int rok)
{
    tbl::WorkArea& a = biezacy();
    const UkladPol& u = UkladPol::dla(a);
    if (!u.ma("ROK_KS"))
        return;
    if (!a.isLocked())
        a.recLock();
    u.zapisz(a, "ROK_KS", rt::Value(rok));
}

void EwidencjaKsiegowa::uzupelnijRokKsiegowy(const tbl::EnumeratorRekordow& enumerator)
{
    uzupelnijRokKsiegowy(enumerator.Rok);
}

void EwidencjaKsiegowa::przygotuj()
{
    przegladajDokumenty(std::string(ZapisKsiegowy::DZIENNIK));
    if (uwzgledniajNiezaksiegowaneDokumenty)
        przegladajDokumenty(std::string(ZapisKsiegowy::WPISY));
}

int EwidencjaKsiegowa::rokVat()
{
    const tbl::WorkArea& a = biezacy();
    const UkladPol& u = UkladPol::dla(a);
    if (const long long r = u.liczba(a, "ROK_VAT").toInt64(); r != 0)
        return static_cast<int>(r);
    if (u.ma("ROK"))
        if (const long long r = u.liczba(a, "ROK").toInt64(); r != 0)
            return static_cast<int>(r);
    const rt::Date d = u.data(a, "DATA");
    return d.empty() ? rt::Zmienne::instance().integer("RokKsiegowy") : d.year();
}

Decimal EwidencjaKsiegowa::okreslWspSpVAT(int rok)
{
    using corekit::PoleRejestru;
    const int r = rejestr();
    if (PoleRejestru::nabycieZwiazaneZCzynnosciamiOpodatkowanymi(r))
        return STO;
    if (wspSpVAT)
        return *wspSpVAT;
    if (PoleRejestru::nabycieZwiazaneZCzynnosciamiZwolnionymi(r))
        return Decimal(0);
    if (PoleRejestru::nabycieZwiazaneZCzynnosciamiOpodatkowanymiIZwolnionymi(r)) {
        PrzelaczKorzen przelacz(katalogDanych);
        if (auto f = wierszFirmy(rok))
            return f->wspSpVat == STO ? f->wspSpVatA : f->wspSpVat;
        return STO;
    }
    return STO;
}

Decimal EwidencjaKsiegowa::okreslWspSpVATA(int rok)
{
    using corekit::PoleRejestru;
    const int r = rejestr();
    if (PoleRejestru::nabycieZwiazaneZCzynnosciamiOpodatkowanymi(r))
        return STO;
    if (PoleRejestru::nabycieZwiazaneZCzynnosciamiOpodatkowanymiIZwolnionymi(r)) {
        if (wspSpVAT)
            return *wspSpVAT;
        PrzelaczKorzen przelacz(katalogDanych);
        if (auto f = wierszFirmyLubSasiada(rok))
            return f->wspSpVatA;
        return STO;
    }
    if (PoleRejestru::nabycieZwiazaneZCzynnosciamiZwolnionymi(r)) {
        if (wspSpVAT)
            return Decimal(0);
        PrzelaczKorzen przelacz(katalogDanych);
        if (auto f = wierszFirmyLubSasiada(rok))
            return f->wspSpVatA == STO ? STO : Decimal(0);
        return STO;
    }
    return STO;
}

void EwidencjaKsiegowa::obliczBezOdliczen()
{
    tbl::WorkArea& a = biezacy();
    const UkladPol& u = UkladPol::dla(a);
    const std::vector<std::string>& kody = ZapisKsiegowy::kodyStawek();
    std::vector<Decimal> vat0(kody.size());
    int grupZVat = 0;
    for (std::size_t i = 0; i < kody.size(); ++i) {
        vat0[i] = u.liczba(a, "VAT" + kody[i]);
        if (!vat0[i].isZero())
            ++grupZVat;
    }
    if (grupZVat == 0)
        return;

    const int y = rokVat();
    const Decimal w = okreslWspSpVAT(y);
    const Decimal wa = okreslWspSpVATA(y);
    const bool recznie = w != STO && wa == STO;
    const Decimal P0 = u.liczba(a, "BEZODL_P");
    if (P0.isZero() && w == STO)
        return;
    if (!a.isLocked())
        a.recLock();

    const bool najpierwVat = y >= 2017 && czlonki::ustawiony("oFirma", "BezOdliczenNajpierwVAT") &&
                             u.liczba(a, "MIES_VAT") >= Decimal(czlonki::liczba("oFirma", "BezOdliczenNajpierwVATMiesiac"));
    // V split by P into the non-deductible part B and the deductible part D.
    auto podziel = [&](const Decimal& V, const Decimal& P) {
        if (najpierwVat) {
            const Decimal D = procent(STO - P, V);
            return std::pair{V - D, D};
        }
        const Decimal B = procent(P, V);
        return std::pair{B, V - B};
    };

    // First pass: the VAT that the ratio keeps from deduction, group by group.
    std::vector<Decimal> nieodliczonyGrupy(kody.size());
    if (w != STO) {
        Decimal nieodl = u.liczba(a, "VAT_NIEODL");
        for (std::size_t i = 0; i < kody.size(); ++i) {
            if (vat0[i].isZero())
                continue;
            const Decimal V1 = vat0[i] - podziel(vat0[i], P0).first;
            nieodliczonyGrupy[i] = V1 - procent(w, V1);
            nieodl += nieodliczonyGrupy[i];
        }
        u.zapisz(a, "VAT_NIEODL", nieodl);
    }

    // Second pass: the non-deductible parts move into BEZODL and the book columns.
    const Decimal N0 = u.liczba(a, "VAT_NIEODL");
    const Decimal limit = u.liczba(a, "MAXODL");
    const bool netto = czlonki::ustawiony("oFirma", "NettoProcentOdliczeniaVAT");
    const bool kolumny = u.ma("K_7");
    Decimal P = P0;
    Decimal S(0);
    for (std::size_t i = 0; i < kody.size(); ++i) {
        Decimal V = vat0[i];
        if (V.isZero())
            continue;
        Decimal N = u.liczba(a, "NETTO" + kody[i]);
        Decimal vr(0), nr(0);
        if (w != STO) {
            const Decimal Vw = procent(w, V);
            const Decimal Nw = procent(w, N);
            vr = V - Vw;
            nr = N - Nw;
            V = Vw;
            N = Nw;
        }
        auto [B, D] = podziel(V, P);
        if (limit > Decimal(0) && S + D >= limit) {
            D = std::max(limit - S, Decimal(0));
            B = V - D;
            // A group that the ratio left without VAT gives no new percentage.
            if (!V.isZero())
                P = (STO * B).divide(V, 12);
        }
        Decimal nb(0);
        if (netto) {
            nb = procent(P, N);
            N -= nb;
        }
        V -= B;
        S += D;
        u.zapisz(a, "BEZODL", u.liczba(a, "BEZODL") + nb + nr + vr + B);
        u.zapisz(a, "VAT_BEZODL", u.liczba(a, "VAT_BEZODL") + B + vr);
        u.zapisz(a, "NETTO" + kody[i], N);
        u.zapisz(a, "VAT" + kody[i], V);

        if (!kolumny)
            continue;
        Decimal T(0);
        bool jakasNiepusta = false;
        for (const char* k : {"K_7", "K_8", "K_10", "K_11", "K_13", "K_14"})
            if (u.ma(k)) {
                const Decimal W = u.liczba(a, k);
                T += W;
                jakasNiepusta = jakasNiepusta || !W.isZero();
            }
        if (!jakasNiepusta)
            continue;
        Decimal A = vr + B;
        if (recznie) {
            // Booked by hand, the ratio part stays in VAT_NIEODL: the columns take only
            // the share that the law makes non-deductible. With VAT in several groups each
            // group gives back its own ratio part, not the whole record's.
            A -= grupZVat == 1 ? N0 : nieodliczonyGrupy[i];
        }
        Decimal R = A;
        // Without a base for the shares (the summed columns cancel out) the whole amount
        // goes to the document's main column.
        if (!T.isZero()) {
            for (int k = 7; k <= 17; ++k) {
                const std::string pole = "K_" + std::to_string(k);
                if (!u.ma(pole))
                    continue;
                const Decimal W = u.liczba(a, pole);
                if (W.isZero())
                    continue;
                const Decimal czesc = (A * W).divide(T, 2);
                R = r2(R - czesc);
                u.zapisz(a, pole, W + czesc);
            }
        }
        const std::string glowna = "K_" + std::to_string(u.liczba(a, "KSIEGA").toInt64());
        if (!R.isZero() && u.ma(glowna))
            u.zapisz(a, glowna, u.liczba(a, glowna) + R);
    }
}

void EwidencjaKsiegowa::przenumeruj(int porzadek, int numer)
{
    tbl::WorkArea& a = biezacy();
    a.setOrder(porzadek);
    const bool wDzienniku = czlonki::ustawiony("oUstawieniaFirmy", "PKPIR_NR");
    const int rokKsiegowy = rt::Zmienne::instance().integer("RokKsiegowy");
    const tbl::TableDef* def = tbl::Dictionary::instance().find(ZapisKsiegowy::DZIENNIK);
    // The journal of each folder year, opened once for the whole renumbering.
    std::vector<std::pair<int, std::unique_ptr<tbl::EnumeratorRekordow>>> dzienniki;
    auto dziennik = [&](int rok) -> tbl::WorkArea* {
        for (auto& [r, e] : dzienniki)
            if (r == rok)
                return e->obszar() ? tbl::WorkAreas::instance().find(e->obszar()) : nullptr;
        auto e = std::make_unique<tbl::EnumeratorRekordow>(std::string(ZapisKsiegowy::DZIENNIK), 0);
        e->OdRoku = e->DoRoku = rok;
        e->Otworz();
        e->Nastepny();
        dzienniki.emplace_back(rok, std::move(e));
        const int obszar = dzienniki.back().second->obszar();
        tbl::WorkArea* j = obszar ? tbl::WorkAreas::instance().find(obszar) : nullptr;
        if (j)
            j->setOrder(13);   // ROK + UID
        return j;
    };
    const UkladPol& u = UkladPol::dla(a);
    const bool maRokKs = u.ma("ROK_KS");
    // The order first: NR is part of the index keys, so writing it must not move the walk.
    // A row that has its number already and needs no journal write is left alone.
    struct Wiersz {
        std::uint32_t rekord;
        Decimal nr;
        Decimal pkpir;
    };
    std::vector<Wiersz> kolejnosc;
    // The order from the table's declaration when the dictionary knows it (one read-ahead
    // walk), else by walking the index.
    const tbl::TableDef* tabela = tbl::Dictionary::instance().find(a.alias());
    if (tabela && porzadek > 0 && static_cast<std::size_t>(porzadek) <= tabela->indexes.size() &&
        tabela->fields == a.fields()) {
        const std::vector<std::uint32_t> rekordy =
            tbl::kolejnoscIndeksu(a, tabela->indexes[static_cast<std::size_t>(porzadek - 1)]);
        std::vector<Wiersz> wgRekordu(a.recCount() + 1);
        a.setOrder(0);
        for (a.goTop(); !a.eof(); a.skip(1))
            wgRekordu[a.recNo()] = {a.recNo(), u.liczba(a, "NR"), u.liczba(a, "PKPIR")};
        a.setOrder(porzadek);
        for (const std::uint32_t r : rekordy)
            kolejnosc.push_back(wgRekordu[r]);
    } else {
        for (a.goTop(); !a.eof(); a.skip(1))
            kolejnosc.push_back({a.recNo(), u.liczba(a, "NR"), u.liczba(a, "PKPIR")});
    }
    for (const Wiersz& w : kolejnosc) {
        const bool doDziennika = wDzienniku && def && w.pkpir != Decimal(numer);
        if (!doDziennika && w.nr == Decimal(numer)) {
            ++numer;
            continue;
        }
        a.goTo(w.rekord);
        if (doDziennika) {
            const std::string uid = u.tekst(a, "UID");
            int rok = maRokKs ? static_cast<int>(u.liczba(a, "ROK_KS").toInt64()) : 0;
            if (rok == 0)
                rok = rokKsiegowy;
            tbl::WorkArea* j = uid.empty() ? nullptr : dziennik(rok);
            if (j) {
                const tbl::FieldDef& fRok = j->fields()[static_cast<std::size_t>(j->fieldIndex("ROK"))];
                const tbl::FieldDef& fUid = j->fields()[static_cast<std::size_t>(j->fieldIndex("UID"))];
                const std::string klucz = tbl::indexKey(fRok, rt::Value(u.liczba(a, "ROK"))) + tbl::indexKey(fUid, rt::Value(uid));
                if (j->seek(klucz) && j->getC("UID") == uid && j->recLock()) {
                    j->put("PKPIR", rt::Value(numer));
                    j->recUnlock();
                }
            }
        }
        if (w.nr != Decimal(numer)) {
            if (!a.isLocked())
                a.recLock();
            u.zapisz(a, "NR", rt::Value(numer));
            a.recUnlock();
        }
        ++numer;
    }
    tbl::WorkAreas::instance().select(a.number());
    dzienniki.clear();
    tbl::WorkAreas::instance().select(a.number());
    a.goTop();
}

} // namespace ksiegi

namespace ksiegi {
namespace {

// By name, as the entry editor reaches it: `WirtualnyDokument():obliczBezOdliczen()` splits
// the current record of the selected work area (the editor's scratch record).
RT_REGISTER_CLASS("WirtualnyDokument", std::function<std::shared_ptr<rt::Object>()>([] {
    auto k = std::make_shared<rt::ClassObject>("WirtualnyDokument", [](std::span<const rt::Value>) -> rt::Value {
        throw rt::Error("WirtualnyDokument działa na bieżącym rekordzie: obliczBezOdliczen().");
    });
    k->addClassMethod("obliczBezOdliczen", [](std::span<const rt::Value>) {
        WirtualnyDokument().obliczBezOdliczen();
        return rt::Value();
    });
    return std::static_pointer_cast<rt::Object>(k);
}));

} // namespace
void EwidencjaKsiegowa::zapiszNieodliczonyVatRecznie()
{
    tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    const UkladPol& u = UkladPol::dla(a);
    const rt::Decimal nieodl = u.liczba(a, "VAT_NIEODL");
    if (nieodl.isZero())
        return;
    const int rok = rokVat();
    if (okreslWspSpVAT(rok) != rt::Decimal(100) && okreslWspSpVATA(rok) == rt::Decimal(100)) {
        if (!a.isLocked())
            a.recLock();
        u.zapisz(a, "VAT_NIEODA", nieodl);
    }
}

int EwidencjaKsiegowa::numerPoczatkowyWgRodzaju(int miesiac, const std::function<int()>& zPoprzednich)
{
    const rt::Zmienne& z = rt::Zmienne::instance();
    const int typ = z.integer("TypNumeracji");
    const rt::Value numeracja = z.get("NumeracjaMiesiaca");
    rt::Value dana;
    if (miesiac >= 1 && numeracja.isArray() && numeracja.asArray().size() >= static_cast<std::size_t>(miesiac))
        dana = numeracja.asArray()[static_cast<std::size_t>(miesiac - 1)];
    if (typ == 0)
        return 1;
    if (typ == 2 && dana.isNumber() && !dana.asNumber().isZero())
        return static_cast<int>(dana.asNumber().toInt64());
    if (miesiac == 1)
        return 1;
    return zPoprzednich();
}

int EwidencjaKsiegowa::numerPoczatkowyMiesiaca(int rok, int miesiac, const bool& kontekst,
                                               std::array<int, 12>& zapamietane,
                                               const std::function<int(int, int, int)>& wierszeMiesiaca)
{
    const tbl::SelectGuard zaznaczenie;
    const auto i = static_cast<std::size_t>(miesiac - 1);
    if (kontekst && zapamietane[i] != 0)
        return zapamietane[i];
    const int numer = numerPoczatkowyWgRodzaju(miesiac, [&] {
        // Running on: the month before, built, gives its first number and its rows.
        const int n = numerPoczatkowyMiesiaca(rok, miesiac - 1, kontekst, zapamietane, wierszeMiesiaca);
        return n + wierszeMiesiaca(rok, miesiac - 1, n);
    });
    if (kontekst)
        zapamietane[i] = numer;
    return numer;
}

} // namespace ksiegi
