// Benchmark of the journal window: a year of posted documents written straight into
// DZIENNIK through the table layer, then (a) the window "Ewidencja dokumentów
// zaksięgowanych" opened offscreen by name until its first page is shown (it stands on the
// last row), (b) the contractor criterion applied as the filter dialog's OK applies it,
// and (c) a "document number contains" criterion.
// Usage: bench_dziennik [documents]   (default 50000). Exit code 1 when a filtered row
// count is wrong.
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/journal/PlanDziennika.h"

#include "corekit/ProstaPrzegladarka.h"
#include "gui/OknoBazowe.h"
#include "DziennikLawki.h"
#include "Pomiar.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QApplication>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

using lawka::Clock;
using lawka::seconds;

// oFirma, oUstawieniaFirmy, Opcje: a VAT payer keeping the tax book.
class Obiekt : public rt::Object {
public:
    explicit Obiekt(std::map<std::string, rt::Value> c) : czlonki_(std::move(c)) {}
    std::string className() const override { return "Obiekt"; }
    rt::Value send(std::string_view m, std::span<const rt::Value>) override
    {
        for (const auto& [k, v] : czlonki_)
            if (rt::foldName(k) == rt::foldName(m))
                return v;
        return {};
    }
    bool hasMember(std::string_view m) const override
    {
        for (const auto& [k, v] : czlonki_)
            if (rt::foldName(k) == rt::foldName(m))
                return true;
        return false;
    }

private:
    std::map<std::string, rt::Value> czlonki_;
};

rt::Value obiekt(std::map<std::string, rt::Value> c)
{
    return rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<Obiekt>(std::move(c))));
}

// Rows the window's list holds once read to its end.
int wierszeListy(ksiegi::PlanDziennika& p)
{
    p.Przegladarka->skoczNaKoniec();
    return p.Przegladarka->iloscWierszy();
}

} // namespace

int main(int argc, char** argv)
{
    const int liczba = argc > 1 ? std::stoi(argv[1]) : 50000;
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    rt::setMessageFace(std::make_shared<rt::ScriptedMessages>());
    const fs::path korzen = lawka::korzenDanych("bench-dziennik");
    auto& z = rt::Zmienne::instance();
    z.set("RokKsiegowy", 2025);
    z.set("MiesiacKsiegowy", 12);
    z.set("Ryczalt", false);
    z.set("TypNumeracji", 0);
    z.set("oFirma", obiekt({{"pkpir", true}, {"ryczalt", false}, {"CzyWVAT", true}}));
    z.set("oUstawieniaFirmy", obiekt({}));
    z.set("Opcje", obiekt({{"darkMode", false}}));

    constexpr int Szukany = 7;
    int oczekiwaneKontrahenta = 0, oczekiwaneNumeru = 0;
    Clock::time_point t0 = Clock::now();
    lawka::wypelnijDziennik(2025, liczba, [&](const lawka::DokumentDziennika& d) {
        oczekiwaneKontrahenta += d.kontrahent == Szukany ? 1 : 0;
        oczekiwaneNumeru += d.numer.find("77") != std::string::npos ? 1 : 0;
    });
    std::printf("journal of %d documents written in %.3f s\n", liczba, seconds(t0));

    // (a) The window by name, shown, standing on the last row with its first page painted.
    t0 = Clock::now();
    const rt::Value v = rt::NameRegistry::instance().create("PlanDziennika");
    ksiegi::PlanDziennika* p = nullptr;
    for (gui::OknoBazowe* o : gui::OknoBazowe::otwarte())
        if (auto* d = dynamic_cast<ksiegi::PlanDziennika*>(o))
            p = d;
    QApplication::processEvents();
    const double czasOtwarcia = seconds(t0);
    if (!p || !v.isLogical()) {
        std::printf("the journal window did not open\n");
        return 1;
    }
    const int wszystkie = p->Przegladarka->iloscWierszy();
    std::printf("(a) journal window opened on %d rows in %.3f s (target 0.5 s)\n", wszystkie, czasOtwarcia);

    // (b) The contractor criterion, as the dialog's OK hands it over, and the first page.
    ksiegi::FiltrDziennika::Zaznaczniki zaz{};
    ksiegi::FiltrDziennika::Wartosci war = p->filtrDziennika().Filtr;
    zaz[6] = true;
    war[6] = std::string("kontrahent ") + std::to_string(Szukany);
    t0 = Clock::now();
    p->aktualizujFiltr(zaz, war);
    QApplication::processEvents();
    const double czasFiltra = seconds(t0);
    const int poFiltrze = wierszeListy(*p);
    std::printf("(b) contractor filter: %d rows (expected %d) in %.3f s (target 0.5 s)\n", poFiltrze,
                oczekiwaneKontrahenta, czasFiltra);

    // (c) Document number contains "77".
    zaz = {};
    zaz[13] = true;
    war[13] = std::string("77");
    t0 = Clock::now();
    p->aktualizujFiltr(zaz, war);
    QApplication::processEvents();
    const double czasNumeru = seconds(t0);
    const int poNumerze = wierszeListy(*p);
    std::printf("(c) number-contains filter: %d rows (expected %d) in %.3f s\n", poNumerze, oczekiwaneNumeru,
                czasNumeru);

    p->destroy();
    QApplication::processEvents();
    tbl::WorkAreas::instance().closeAll();
    std::error_code ec;
    fs::remove_all(korzen, ec);
    const bool dobrze = wszystkie == liczba && poFiltrze == oczekiwaneKontrahenta && poNumerze == oczekiwaneNumeru;
    return dobrze ? 0 : 1;
}
