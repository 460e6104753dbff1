// Special VAT marks: the set, its record columns and the modal check list.
#include "cardkit/PrzyciskOznaczenSpecjalnychVAT.h"

#include "basekit/ZapisKsiegowy.h"

#include "corekit/OknoModalne.h"
#include "corekit/PoleZaznaczenia.h"
#include "tables/Tables.h"

#include <algorithm>
#include <utility>

namespace cardkit {

namespace {

bool znany(const std::string& kod)
{
    const auto& z = PrzyciskOznaczenSpecjalnychVAT::znaneTagiPola();
    return std::find(z.begin(), z.end(), kod) != z.end();
}

rt::Array tablica(const std::set<std::string>& s)
{
    rt::Array a;
    for (const std::string& k : PrzyciskOznaczenSpecjalnychVAT::znaneTagiPola())
        if (s.count(k))
            a.push_back(k);
    return a;
}

} // namespace

PrzyciskOznaczenSpecjalnychVAT::PrzyciskOznaczenSpecjalnychVAT(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : PrzyciskZIkona(parent, pos, size, {}, 0)
{
    activate = [this] { wybierz(); };
    odswiezNapis();
}

const std::vector<std::string>& PrzyciskOznaczenSpecjalnychVAT::znaneTagiPola()
{
    return basekit::ZapisKsiegowy::oznaczeniaSpecjalneVat();
}

std::string PrzyciskOznaczenSpecjalnychVAT::opis(const std::string& kod)
{
    static const std::vector<std::pair<std::string, std::string>> o{
        {"GTU_01", "Napoje alkoholowe"},
        {"GTU_02", "Paliwa"},
        {"GTU_03", "Oleje opałowe i smarowe"},
        {"GTU_04", "Wyroby tytoniowe"},
        {"GTU_05", "Odpady"},
        {"GTU_06", "Urządzenia elektroniczne"},
        {"GTU_07", "Pojazdy i części"},
        {"GTU_08", "Metale szlachetne i nieszlachetne"},
        {"GTU_09", "Leki i wyroby medyczne"},
        {"GTU_10", "Budynki, budowle i grunty"},
        {"GTU_11", "Uprawnienia do emisji gazów"},
        {"GTU_12", "Usługi niematerialne"},
        {"GTU_13", "Usługi transportowe i magazynowe"},
        {"WSTO_EE", "Sprzedaż na odległość i usługi elektroniczne w UE (do progu)"},
        {"IED", "Dostawa przez interfejs elektroniczny"},
        {"SW", "Sprzedaż wysyłkowa z terytorium kraju"},
        {"EE", "Usługi telekomunikacyjne, nadawcze i elektroniczne"},
        {"TP", "Powiązania między nabywcą a dostawcą"},
        {"TT_WNT", "WNT w transakcji trójstronnej"},
        {"TT_D", "Dostawa w transakcji trójstronnej"},
        {"MR_T", "Procedura marży - usługi turystyki"},
        {"MR_UZ", "Procedura marży - towary używane"},
        {"I_42", "Dostawa po imporcie w procedurze 42"},
        {"I_63", "Dostawa po imporcie w procedurze 63"},
        {"B_SPV", "Transfer bonu jednego przeznaczenia"},
        {"B_SPV_DOST", "Dostawa związana z bonem jednego przeznaczenia"},
        {"B_MPV_PROW", "Usługi pośrednictwa przy bonach różnego przeznaczenia"},
        {"ZLY_DLUG", "Korekta z tytułu złych długów"},
        {"KAS_VAT", "Metoda kasowa VAT"}};
    for (const auto& [k, t] : o)
        if (k == kod)
            return t;
    return {};
}

std::string PrzyciskOznaczenSpecjalnychVAT::etykieta(const std::string& kod)
{
    // Two tags are the program's own field names, not codes of the JPK file: the user
    // reads them in words.
    if (kod == "ZLY_DLUG")
        return "Zły dług";
    if (kod == "KAS_VAT")
        return "Metoda kasowa";
    return kod;
}

void PrzyciskOznaczenSpecjalnychVAT::create(const rt::Value& pomoc)
{
    PrzyciskZIkona::create(pomoc);
    odswiezNapis();
}

void PrzyciskOznaczenSpecjalnychVAT::wyczysc()
{
    oznaczenia_.clear();
    odswiezNapis();
}

void PrzyciskOznaczenSpecjalnychVAT::ustawDana(const std::string& kod, bool wlacz)
{
    if (!znany(kod))
        return;
    if (wlacz)
        oznaczenia_.insert(kod);
    else
        oznaczenia_.erase(kod);
    odswiezNapis();
}

void PrzyciskOznaczenSpecjalnychVAT::ustawZKonta(const std::vector<std::string>& kodyKonta)
{
    for (const std::string& k : kodyKonta)
        if (znany(k))
            oznaczenia_.insert(k);
    odswiezNapis();
}

bool PrzyciskOznaczenSpecjalnychVAT::pobierzDana(const std::string& kod) const
{
    return oznaczenia_.count(kod) > 0;
}

void PrzyciskOznaczenSpecjalnychVAT::ustawOznaczenia(const std::set<std::string>& kody)
{
    oznaczenia_.clear();
    for (const std::string& k : kody)
        if (znany(k))
            oznaczenia_.insert(k);
    odswiezNapis();
}

void PrzyciskOznaczenSpecjalnychVAT::ustawDana(const rt::Value& v)
{
    std::set<std::string> s;
    if (v.isArray())
        for (const rt::Value& e : v.asArray())
            if (e.isText())
                s.insert(e.asText());
    ustawOznaczenia(s);
}

rt::Value PrzyciskOznaczenSpecjalnychVAT::pobierzDana() const
{
    return tablica(oznaczenia_);
}

void PrzyciskOznaczenSpecjalnychVAT::wczytaj(const tbl::WorkArea& rekord)
{
    oznaczenia_.clear();
    for (const std::string& k : znaneTagiPola())
        if (rekord.isFieldDefined(k) && rekord.getL(k))
            oznaczenia_.insert(k);
    odswiezNapis();
}

void PrzyciskOznaczenSpecjalnychVAT::zapisz(tbl::WorkArea& rekord) const
{
    for (const std::string& k : znaneTagiPola())
        if (rekord.isFieldDefined(k))
            rekord.put(k, pobierzDana(k));
}

bool PrzyciskOznaczenSpecjalnychVAT::saZmiany(const tbl::WorkArea& rekord) const
{
    for (const std::string& k : znaneTagiPola())
        if (rekord.isFieldDefined(k) && rekord.getL(k) != pobierzDana(k))
            return true;
    return false;
}

std::vector<std::string> PrzyciskOznaczenSpecjalnychVAT::oferowane() const
{
    std::vector<std::string> w;
    for (const std::string& k : znaneTagiPola()) {
        bool tak = oznaczenia_.count(k) > 0;
        if (rejestr_ == 1)
            tak = true;
        else if (rejestr_ >= 2)
            tak = tak || k == "TP" || k == "ZLY_DLUG" || k == "KAS_VAT";
        else if (ksiega_ != 0)
            tak = tak || k == "TP" || k == "ZLY_DLUG";
        if (tak)
            w.push_back(k);
    }
    return w;
}

std::string PrzyciskOznaczenSpecjalnychVAT::napis() const
{
    std::string t;
    for (const rt::Value& k : tablica(oznaczenia_))
        t += (t.empty() ? "" : ", ") + etykieta(k.asText());
    return t.empty() ? "Brak oznaczeń" : t;
}

void PrzyciskOznaczenSpecjalnychVAT::odswiezNapis()
{
    setCaption(napis());
}

bool PrzyciskOznaczenSpecjalnychVAT::wybierz()
{
    const std::vector<std::string> kody = oferowane();
    const int wiersze = std::max<int>(1, static_cast<int>(kody.size() + 1) / 2);
    const int wysokosc = 55 + wiersze * 22;
    corekit::OknoModalne okno(gui::Size(640, wysokosc), "Oznaczenia specjalne VAT");
    okno.create();

    std::vector<std::pair<std::string, corekit::PoleZaznaczenia*>> pola;
    for (std::size_t i = 0; i < kody.size(); ++i) {
        const int kolumna = static_cast<int>(i) / wiersze;
        const int wiersz = static_cast<int>(i) % wiersze;
        const std::string& k = kody[i];
        const std::string o = opis(k);
        const std::string e = etykieta(k);
        const std::string napisPola = o.empty() ? e : e == k ? k + " - " + o : o;
        auto* p = new corekit::PoleZaznaczenia(okno.drawingArea(), {10 + 315 * kolumna, wysokosc - 30 - 22 * wiersz},
                                               gui::Size(310, 20), napisPola);
        p->create();
        p->ustawDana(pobierzDana(k));
        pola.emplace_back(k, p);
    }

    bool zatwierdzone = false;
    auto* ok = new corekit::PrzyciskZIkona(okno.drawingArea(), {210, 10}, gui::Size(100, 25), "OK", 9);
    ok->setDefault();
    ok->activate = [&] {
        zatwierdzone = true;
        okno.destroy();
    };
    auto* anuluj = new corekit::PrzyciskZIkona(okno.drawingArea(), {330, 10}, gui::Size(100, 25), "Anuluj", 24);
    anuluj->setCancel();
    anuluj->activate = [&] { okno.destroy(); };
    ok->create();
    anuluj->create();
    okno.showModal();
    if (!zatwierdzone)
        return false;

    // Marks not listed (none today: set marks are always listed) stay as they were.
    std::set<std::string> nowe = oznaczenia_;
    for (const auto& [k, p] : pola) {
        if (p->zaznaczone())
            nowe.insert(k);
        else
            nowe.erase(k);
    }
    if (nowe == oznaczenia_)
        return false;
    const rt::Value poprzednia = pobierzDana();
    oznaczenia_ = std::move(nowe);
    odswiezNapis();
    poZmianieUzytkownika(poprzednia);
    return true;
}

} // namespace cardkit
