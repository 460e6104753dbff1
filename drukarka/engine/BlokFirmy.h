// The company block at the top left of printouts: name, address and tax numbers from the
// company row of the open accounting year in FIRMA (and the first owner's PESEL from
// WSPOLNIK), read-only. Tables are opened apart from the caller's work areas, so the
// caller's open tables and selected area are never touched.
#pragma once

#include "drukarka/engine/PrzestrzenDruku.h"

#include <optional>
#include <string>

namespace drukarka {

// Fields of the company row, trimmed.
struct DaneFirmy {
    std::string nazwaPelna;   // NAZWAPELNA; "#" marks where the name may break
    std::string kod;          // KOD
    std::string miejscowosc;  // MIEJSCOWOS
    std::string poczta;       // POCZTA
    std::string ulica;        // ULICA
    std::string nrDomu;       // NRDOMU
    std::string nrLokalu;     // NRLOKALU
    std::string nip;          // NIP
    std::string regon;        // REGON
};

// The row of the open year (`RokKsiegowy`) of FIRMA; nothing when the table cannot be
// opened or holds no row of that year. A table without the year column gives its first row.
std::optional<DaneFirmy> WczytajDaneFirmy();
// PESEL of the first owner in WSPOLNIK; nothing when the table cannot be opened or is empty.
std::optional<std::string> PeselPierwszegoWspolnika();

// The address line of the full block.
std::string AdresFirmy(const DaneFirmy& f);
// The numbers line: "NIP: "/"PESEL: " and "     REGON: " (with `lST` "NIP : " and
// "     REGON : ", never the PESEL); empty with neither number.
std::string NumeryFirmy(const DaneFirmy& f, bool lST, const std::optional<std::string>& pesel);

// The blocks draw from (nX, nY) down and return the y below them; when FIRMA cannot be
// read they draw nothing and return nY. The sixth argument is accepted and not used.
double DrukujFirme(PrzestrzenDruku* oPS, double nX, double nY, double nSzerokosc, double nWysokosc,
                   const rt::Value& xNieUzywany = {}, bool lNIP = true, bool lWieleLinii = false);
double DRUKUJFIRMEST(PrzestrzenDruku* oPS, double nX, double nY, double nSzerokosc, double nWysokosc,
                     const rt::Value& xNieUzywany = {}, bool lNIP = true, bool lWieleLinii = false);
double DrukujFirmeSkrocona(PrzestrzenDruku* oPS, double nX, double nY, double nSzerokosc, double nWysokosc,
                           const rt::Value& xNieUzywany = {}, bool lNIP = true, bool lWieleLinii = false);
// "KOD MIEJSCOWOS, ULICA NRDOMU/NRLOKALU"; the empty text when FIRMA cannot be read.
std::string DRUKADRESFIRMY();

} // namespace drukarka
