// Reading and writing of the tool-bar list; every operation opens the store afresh.
#include "kalvero/shell/PasekNarzedzi.h"

#include "optionkit/Opcje.h"
#include "runtime/Value.h"

namespace kalvero {

std::shared_ptr<corekit::MagazynUstawien> PasekNarzedzi::ini()
{
    auto m = corekit::Ustawienia::ini(Magazyn, false);
    m->odswiez();
    return m;
}

std::string PasekNarzedzi::klucz(int n) { return "Przycisk " + rt::STRTRIM(rt::Decimal(n)); }

int PasekNarzedzi::limit() { return optionkit::Opcje::biezace()->maxIloscIkonPaskaNarzedzi(); }

std::vector<std::string> PasekNarzedzi::odczytaj()
{
    std::vector<std::string> lista;
    auto m = ini();
    const int max = limit();
    for (int n = 1; n <= max; ++n) {
        std::string v = m->get(Sekcja, klucz(n));
        if (v.empty())
            break;
        lista.push_back(std::move(v));
    }
    return lista;
}

void PasekNarzedzi::zapisz(const std::vector<std::string>& lista)
{
    auto m = ini();
    const int max = limit();
    for (int n = 1; n <= max; ++n)
        m->update(Sekcja, klucz(n), n <= static_cast<int>(lista.size()) ? lista[static_cast<std::size_t>(n - 1)] : "");
    m->save();
}

void PasekNarzedzi::dodaj(const std::string& nazwa)
{
    auto m = ini();
    const int max = limit();
    for (int n = 1; n <= max; ++n) {
        if (m->get(Sekcja, klucz(n)).empty()) {
            m->update(Sekcja, klucz(n), nazwa);
            break;
        }
    }
    m->save();
}

void PasekNarzedzi::usun(const std::string& nazwa)
{
    auto m = ini();
    const int max = limit();
    for (int n = 1; n <= max; ++n) {
        const std::string v = m->get(Sekcja, klucz(n));
        if (v.empty())
            break;
        if (v != nazwa)
            continue;
        int k = n;
        for (; k < max; ++k) {
            const std::string nastepny = m->get(Sekcja, klucz(k + 1));
            if (nastepny.empty())
                break;
            m->update(Sekcja, klucz(k), nastepny);
        }
        m->update(Sekcja, klucz(k), "");
        break;
    }
    m->save();
}

} // namespace kalvero
