// The detail panel, column texts, own edit and delete, and row colours of the lists whose
// rows are book documents.
#include "ksiegi/journal/PlanDokumentu.h"

#include "basekit/FunkcjeKsiegowe.h"
#include "basekit/FunkcjeMagazynu.h"
#include "cardkit/PoleKlienta.h"
#include "cardkit/PrzyciskOznaczenSpecjalnychVAT.h"
#include "corekit/Napis.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleNipu.h"
#include "corekit/PoleRejestru.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleTypuTransakcji.h"
#include "corekit/PoleZlotowki.h"
#include "corekit/RamkaGrupujaca.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "ksiegi/entry/KolumnyKsiegi.h"
#include "ksiegi/journal/FunkcjeDokumentuKsiegowego.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

namespace ksiegi {

namespace {

tbl::WorkArea* obszar(int numer) { return numer != 0 ? tbl::WorkAreas::instance().find(numer) : nullptr; }

// A field of the current record; NIL at the end of the table or for a missing field.
rt::Value pole(const tbl::WorkArea* a, std::string_view nazwa)
{
    return a && !a->eof() && a->isFieldDefined(nazwa) ? a->get(nazwa) : rt::Value();
}

int liczba(const tbl::WorkArea* a, std::string_view nazwa) { return a && !a->eof() ? tbl::liczbaZPola(*a, nazwa) : 0; }

rt::Decimal kwota(const tbl::WorkArea* a, std::string_view nazwa)
{
    return a && !a->eof() ? tbl::kwotaZPola(*a, nazwa) : rt::Decimal(0);
}

std::string tekst(const tbl::WorkArea* a, std::string_view nazwa)
{
    const rt::Value v = pole(a, nazwa);
    return v.isText() ? v.asText() : std::string();
}

rt::Date data(const tbl::WorkArea* a, std::string_view nazwa)
{
    const rt::Value v = pole(a, nazwa);
    return v.isDate() ? v.asDate() : rt::Date();
}

bool niepusta(const rt::Value& v)
{
    if (v.isNumber())
        return !v.asNumber().isZero();
    if (v.isLogical())
        return v.asLogical();
    if (v.isText())
        return !rt::przytnij(v.asText()).empty();
    if (v.isDate())
        return !v.asDate().empty();
    return false;
}

// The lump-sum company went back to the tax book and the row is booked from that day on.
bool poPowrocieNaPKPiR(const tbl::WorkArea& a)
{
    if (!wpis::logiczna(wpis::firma("powrotNaPkpir")))
        return false;
    const rt::Date powrot = basekit::FunkcjeKsiegowe::dataPowrotuNaPKPiR();
    if (powrot.empty())
        return false;
    tbl::SelectGuard wybor;
    tbl::WorkAreas::instance().select(a.number());
    return basekit::FunkcjeKsiegowe::dataKsiegowania() >= powrot;
}

// "8.5%": a rate without the zeros after its last digit.
std::string tekstStawki(const rt::Decimal& d)
{
    std::string t = d.toString(2);
    if (t.find('.') != std::string::npos) {
        while (!t.empty() && t.back() == '0')
            t.pop_back();
        if (!t.empty() && t.back() == '.')
            t.pop_back();
    }
    return t + "%";
}

} // namespace

bool PlanDokumentu::init(gui::Kontrolka* rodzic, gui::Size rozmiar, const std::string& tytul, int zarezerwowane,
                         const rt::Value& pomoc)
{
    if (!PlanDokumentuZaksiegowanego::init(rodzic, rozmiar, tytul, zarezerwowane + WysokoscZbiornika, pomoc))
        return false;
    tworzZbiornik();
    return true;
}

void PlanDokumentu::tworzZbiornik()
{
    using corekit::Napis;
    using corekit::PoleDaty;
    using corekit::PoleTekstowe;
    using corekit::PoleZlotowki;
    PoleZbiornika.nowa(16);
    Zbiornik = new corekit::RamkaGrupujaca(drawingArea(), {}, gui::Size(SzerokoscZbiornika, WysokoscZbiornika));
    gui::Kontrolka* z = Zbiornik;
    auto kwotowe = [z](gui::Pos p, gui::Size s, const std::string& jednostka, int cyfry, bool ujemne) {
        auto* f = new PoleZlotowki(z, p, s, jednostka);
        f->Ustaw(cyfry, 2, ujemne);
        f->create();
        return f;
    };
    const bool ryczalt = rt::Zmienne::instance().get("Ryczalt").isLogical() && rt::Zmienne::instance().get("Ryczalt").asLogical();

    // Left column, top row first; the fields start right of the longest label.
    new Napis(z, gui::Pos(10, 107), "Kontrahent");
    auto* klient = new cardkit::PoleKlienta(z, gui::Pos(115, 107), gui::Size(250, 20));
    klient->create();
    PoleZbiornika[1] = klient;
    new Napis(z, gui::Pos(10, 82), "NIP");
    auto* nip = new corekit::PoleNipu(z, gui::Pos(115, 82), gui::Size(95, 20));
    nip->create();
    PoleZbiornika[2] = nip;
    if (!ryczalt) {
        new Napis(z, gui::Pos(215, 82), "Zaliczenie KUP");
        PoleZbiornika[14] = kwotowe(gui::Pos(305, 82), gui::Size(40, 20), "%", 3, false);
    }
    new Napis(z, gui::Pos(10, 57), "Numer dokumentu");
    auto* numer = new PoleTekstowe(z, gui::Pos(115, 57), gui::Size(115, 20), 45);
    numer->create();
    PoleZbiornika[3] = numer;
    new Napis(z, gui::Pos(235, 57), "Data");
    auto* dataDok = new PoleDaty(z, gui::Pos(270, 57));
    dataDok->create();
    PoleZbiornika[4] = dataDok;
    new Napis(z, gui::Pos(10, 32), "Opis zdarzenia gosp.");
    auto* opis = new PoleTekstowe(z, gui::Pos(115, 32), gui::Size(250, 20), 50);
    opis->create();
    PoleZbiornika[5] = opis;
    Dodatek = new Napis(z, gui::Pos(10, 7), "Data sprzedaży");
    auto* dataDod = new PoleDaty(z, gui::Pos(115, 7));
    dataDod->create();
    PoleZbiornika[10] = dataDod;
    new Napis(z, gui::Pos(220, 7), "Msc VAT");
    auto* mscVat = new PoleDaty(z, gui::Pos(268, 7));
    mscVat->tylkoMiesiacIRok();
    mscVat->create();
    PoleZbiornika[11] = mscVat;

    // Right column.
    new Napis(z, gui::Pos(370, 107), "Rejestr VAT");
    auto* rejestr = new PoleTekstowe(z, gui::Pos(450, 107), gui::Size(280, 20), 50);
    rejestr->create();
    PoleZbiornika[6] = rejestr;
    new Napis(z, gui::Pos(370, 82), "Transakcja");
    auto* transakcja = new PoleTekstowe(z, gui::Pos(450, 82), gui::Size(280, 20), 50);
    transakcja->create();
    PoleZbiornika[13] = transakcja;
    new Napis(z, gui::Pos(370, 57), "Ozn. dok.");
    auto* ozn = new PoleTekstowe(z, gui::Pos(450, 57), gui::Size(80, 20), 3);
    ozn->create();
    PoleZbiornika[15] = ozn;
    PoleZbiornika[16] = new cardkit::PrzyciskOznaczenSpecjalnychVAT(z, gui::Pos(530, 57), gui::Size(200, 20));
    new Napis(z, gui::Pos(370, 32), "Netto:");
    PoleZbiornika[7] = kwotowe(gui::Pos(450, 32), gui::Size(90, 20), "zł", 10, true);
    new Napis(z, gui::Pos(575, 32), "VAT");
    PoleZbiornika[8] = kwotowe(gui::Pos(620, 32), gui::Size(90, 20), "zł", 10, true);
    new Napis(z, gui::Pos(370, 7), "Brutto");
    PoleZbiornika[9] = kwotowe(gui::Pos(450, 7), gui::Size(90, 20), "zł", 10, true);
    new Napis(z, gui::Pos(575, 7), "Odliczenie VAT");
    PoleZbiornika[12] = kwotowe(gui::Pos(660, 7), gui::Size(50, 20), "%", 3, false);

    for (gui::Kontrolka* k : PoleZbiornika)
        if (k)
            k->disable();
}

void PlanDokumentu::drawingAreaResize()
{
    const gui::Size s = drawingAreaCurrentSize();
    if (Zbiornik)
        Zbiornik->setPos(gui::Pos((s.w - Zbiornik->currentSize().w) / 2, s.h - Odleglosc + 5), false);
    PlanDokumentuZaksiegowanego::drawingAreaResize();
}

void PlanDokumentu::setInputFocus()
{
    UaktualnijZbiornik();
    PlanDokumentuZaksiegowanego::setInputFocus();
}

PlanDokumentu& PlanDokumentu::UaktualnijZbiornik()
{
    if (PoleZbiornika.empty())
        return *this;
    const tbl::WorkArea* a = obszar(WorkSpace);
    if (a)
        tbl::WorkAreas::instance().select(WorkSpace);
    // A document deleted a moment ago is not shown: the panel stays blank until a row is.
    if (a && !a->eof() && a->deleted())
        a = nullptr;
    const bool wiersz = a && !a->eof();
    const int rejestr = liczba(a, "REJESTR");
    const int typ = liczba(a, "TYP_FAKT");
    if (auto* k = dynamic_cast<cardkit::PoleKlienta*>(PoleZbiornika[1]))
        k->ustawDana(rt::Value(tekst(a, "NAZWA_SKR")));
    if (auto* n = dynamic_cast<corekit::PoleNipu*>(PoleZbiornika[2]))
        n->ustawDana(rt::Value(tekst(a, "NIP")), tekst(a, "NIP_KOD"));
    PoleZbiornika[3]->ustawDana(rt::Value(tekst(a, "NUMER_DOK")));
    PoleZbiornika[4]->ustawDana(rt::Value(data(a, "DATA")));
    PoleZbiornika[5]->ustawDana(rt::Value(tekst(a, "OPIS")));
    PoleZbiornika[6]->ustawDana(rt::Value(corekit::PoleRejestru::nazwa(rejestr)));
    PoleZbiornika[7]->ustawDana(rt::Value(wiersz ? FunkcjeDokumentuKsiegowego::sumaNetto(*a) : rt::Decimal(0)));
    PoleZbiornika[8]->ustawDana(rt::Value(wiersz ? FunkcjeDokumentuKsiegowego::sumaVat(*a) : rt::Decimal(0)));
    PoleZbiornika[9]->ustawDana(rt::Value(wiersz ? FunkcjeDokumentuKsiegowego::sumaBrutto(*a) : rt::Decimal(0)));
    rt::Date dodatkowa;
    if (wiersz)
        dodatkowa = rejestr == 1 ? FunkcjeDokumentuKsiegowego::dataSprzedazy(*a) : FunkcjeDokumentuKsiegowego::dataOtrzymania(*a);
    PoleZbiornika[10]->ustawDana(rt::Value(dodatkowa));
    PoleZbiornika[11]->ustawDana(rt::Value(wiersz ? FunkcjeDokumentuKsiegowego::miesiacVat(*a) : rt::Date()));
    PoleZbiornika[12]->ustawDana(rt::Value(rt::Decimal(100) - kwota(a, "BEZODL_P")));
    PoleZbiornika[13]->ustawDana(rt::Value(corekit::PoleTypuTransakcji::typTransakcji(typ, rejestr)));
    if (gui::Kontrolka* kup = PoleZbiornika[14])
        kup->ustawDana(rt::Value(rt::Decimal(100) - kwota(a, "BEZKUP_P")));
    PoleZbiornika[15]->ustawDana(rt::Value(tekst(a, "OZN_VAT")));
    if (auto* o = dynamic_cast<cardkit::PrzyciskOznaczenSpecjalnychVAT*>(PoleZbiornika[16])) {
        if (wiersz)
            o->wczytaj(*a);
        else
            o->wyczysc();
    }
    if (Dodatek)
        Dodatek->setCaption(rejestr == 1 ? "Data sprzedaży" : "Data wpływu");
    const std::string jednostka = basekit::FunkcjeMagazynu::wartosciDokumentuZapisaneWWalucieObcej(typ)
                                      ? rt::przytnij(tekst(a, "WALUTA"))
                                      : std::string("zł");
    for (int n : {7, 8, 9})
        if (auto* f = dynamic_cast<corekit::PoleZlotowki*>(PoleZbiornika[n]))
            f->setSymbol(jednostka);
    return *this;
}

PlanDokumentu& PlanDokumentu::Usun(bool lBezPytania, const rt::Value& drugi)
{
    (void)drugi;   // the deletion service of this suite takes no third argument
    tbl::WorkArea* a = obszar(WorkSpace);
    if (!a)
        return *this;
    tbl::WorkAreas::instance().select(WorkSpace);
    bool dalej = lBezPytania;
    if (!dalej && !a->eof())
        dalej = rt::PYTANIE("Czy jesteś pewien, że chcesz usunąć zaznaczony dokument " + rt::przytnij(a->getC("NUMER_DOK")) +
                            " z dnia " + rt::przytnij(a->getD("DATA").toString()) +
                            ". Dane o tym dokumencie zostaną utracone bezpowrotnie?");
    if (dalej && !a->eof() && FunkcjeDokumentuKsiegowego::usunDokumentKsiegowy(*a, cTabela)) {
        // The list goes on standing on a document: the next one, else the last.
        a->skip(1);
        if (a->eof())
            a->goBottom();
    }
    tbl::WorkAreas::instance().select(WorkSpace);
    return *this;
}

corekit::OknoEdycji* PlanDokumentu::Edytuj(const std::string& tytul) { return Plan::edytuj(tytul); }

std::string PlanDokumentu::stawkaRyczaltu(const rt::Value& stawki) const
{
    const tbl::WorkArea* a = obszar(WorkSpace);
    if (!a || a->eof())
        return {};
    tbl::WorkAreas::instance().select(WorkSpace);
    if (!wpis::logiczna(wpis::firma("ryczalt")) || poPowrocieNaPKPiR(*a) || !rt::przytnij(tekst(a, "NUMER_REJ")).empty())
        return {};
    const int ksiega = liczba(a, "KSIEGA");
    if (ksiega == 5 || ksiega <= 0)
        return {};
    // The rate of the code's position: from the caller's list, else the year's rates.
    const int pozycja = KolumnyKsiegi::stawkaRyczaltuBazaDoCombo(ksiega);
    if (stawki.isArray()) {
        const rt::Array& s = stawki.asArray();
        if (pozycja >= 1 && pozycja <= static_cast<int>(s.size()) && s[static_cast<std::size_t>(pozycja - 1)].isNumber())
            return tekstStawki(s[static_cast<std::size_t>(pozycja - 1)].asNumber());
        return {};
    }
    const std::vector<rt::Decimal> roczne = KolumnyKsiegi::stawkiRyczaltu(wpis::rokKsiegowy());
    if (pozycja < 1 || pozycja > static_cast<int>(roczne.size()) || roczne[static_cast<std::size_t>(pozycja - 1)].isZero())
        return {};
    return tekstStawki(roczne[static_cast<std::size_t>(pozycja - 1)]);
}

std::string PlanDokumentu::kolumnaKsiazki() const
{
    const tbl::WorkArea* a = obszar(WorkSpace);
    if (!a || a->eof())
        return {};
    tbl::WorkAreas::instance().select(WorkSpace);
    if (!wpis::logiczna(wpis::firma("pkpir")) && !poPowrocieNaPKPiR(*a))
        return {};
    if (!rt::przytnij(tekst(a, "NUMER_REJ")).empty())
        return {};
    const int ksiega = liczba(a, "KSIEGA");
    if (ksiega == 0)
        return {};
    // The suite numbers tax-book columns by their printed numbers in every layout.
    return std::to_string(ksiega);
}

std::string PlanDokumentu::wspolnik() const
{
    const tbl::WorkAreas& w = tbl::WorkAreas::instance();
    const tbl::WorkArea* a = w.selected() > 0 ? w.find(w.selected()) : nullptr;
    const std::string pesel = rt::przytnij(tekst(a, "PESEL"));
    if (pesel.empty())
        return {};
    const rt::Value lista = wpis::firma("aWspolnik");
    if (lista.isArray())
        for (const rt::Value& o : lista.asArray()) {
            if (!o.isObject() || !o.asObject())
                continue;
            auto czlonek = [&o](std::string_view n) {
                return o.asObject()->hasMember(n) ? rt::przytnij(wpis::tekst(o.asObject()->send(n, {}))) : std::string();
            };
            if (czlonek("pesel") == pesel)
                return rt::przytnij(czlonek("nazwisko") + " " + czlonek("imie"));
        }
    return pesel;
}

rt::Value PlanDokumentu::colorBlock(const BlokKoloru& poprzedni)
{
    rt::Value tlo;
    rt::Value pismo;
    if (niezgodnaWartosc())
        tlo = rt::Value(kolorNiezgodnosci());
    if (zaznaczony())
        tlo = rt::Value(KolorZaznaczenia);
    const tbl::WorkAreas& w = tbl::WorkAreas::instance();
    const tbl::WorkArea* a = w.selected() > 0 ? w.find(w.selected()) : nullptr;
    if (rt::przytnij(tekst(a, "OZN_VAT")) == "FP" || niepusta(pole(a, "N_ZDROW")) || niepusta(pole(a, "ZDROW")) ||
        niepusta(pole(a, "NSP_OGOL")))
        pismo = rt::Value(KolorSzary);
    if (!tlo.isNil() || !pismo.isNil())
        return rt::Value(rt::Array{pismo, tlo});
    if (poprzedni)
        return poprzedni();
    return {};
}

} // namespace ksiegi
