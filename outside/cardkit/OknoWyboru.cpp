#include "cardkit/OknoWyboru.h"

#include "corekit/OknoModalne.h"
#include "corekit/Przegladarka.h"
#include "corekit/PrzyciskZIkona.h"

#include <algorithm>

namespace cardkit {

int OknoWyboru::wybierz(const std::string& tytul, const std::vector<Kolumna>& kolumny, const rt::Array& wiersze,
                        int biezacy, const Edycja& edycja)
{
    const gui::Size rozmiar(edycja ? 620 : 520, 360);
    corekit::OknoModalne okno(rozmiar, tytul);
    okno.create();
    auto* lista = new corekit::Przegladarka(okno.drawingArea(), &okno, gui::Pos(10, 45),
                                            gui::Size(rozmiar.w - 20, rozmiar.h - 55), wiersze);
    for (std::size_t i = 0; i < kolumny.size(); ++i)
        lista->addColumn(static_cast<int>(i) + 1, kolumny[i].szerokosc, kolumny[i].naglowek, kolumny[i].typ);
    lista->create();
    lista->nPos = wiersze.empty() ? 0 : std::clamp(biezacy, 1, static_cast<int>(wiersze.size()));
    lista->refreshAll();

    int wybrany = 0;
    auto zatwierdz = [&] {
        if (lista->nPos < 1 || lista->nPos > lista->nWiersze())
            return;
        wybrany = lista->nPos;
        okno.destroy();
    };
    lista->ItemSelected = zatwierdz;

    if (edycja) {
        // The editor runs inside the chooser's loop; the list takes the rows it read.
        auto edytuj = [&](int wiersz) {
            rt::Array nowe = lista->aArray;
            const std::optional<int> zapisany = edycja(wiersz, nowe);
            if (!zapisany || !okno.status())
                return;
            lista->aArray = std::move(nowe);
            lista->nPos = *zapisany > 0 ? std::min(*zapisany, lista->nWiersze())
                                        : std::min(std::max(lista->nPos, 1), lista->nWiersze());
            lista->refreshAll();
            lista->setFocus();
        };
        auto* nowy = new corekit::PrzyciskZIkona(okno.drawingArea(), gui::Pos(10, 10), gui::Size(100, 25), "Nowy", 6);
        nowy->create();
        nowy->activate = [edytuj] { edytuj(0); };
        auto* popraw = new corekit::PrzyciskZIkona(okno.drawingArea(), gui::Pos(120, 10), gui::Size(100, 25),
                                                   "Popraw", 8);
        popraw->create();
        popraw->activate = [&, edytuj] {
            if (lista->nPos >= 1 && lista->nPos <= lista->nWiersze())
                edytuj(lista->nPos);
        };
    }

    auto* ok = new corekit::PrzyciskZIkona(okno.drawingArea(), gui::Pos(rozmiar.w - 220, 10), gui::Size(100, 25),
                                           "Wybierz", 9);
    ok->create();
    ok->setDefault();
    ok->activate = zatwierdz;
    auto* anuluj = new corekit::PrzyciskZIkona(okno.drawingArea(), gui::Pos(rozmiar.w - 110, 10),
                                               gui::Size(100, 25), "Anuluj", 24);
    anuluj->create();
    anuluj->setCancel();
    anuluj->activate = [&okno] { okno.destroy(); };
    okno.showModal();
    return wybrany;
}

} // namespace cardkit
