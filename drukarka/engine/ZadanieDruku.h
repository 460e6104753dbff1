// One print job: its start and end, its document on the preview, the printer or a PDF
// file, the page filter and the page advance. The order of calls of one pass:
//   DrukRozpocznij(); the driver creates PrzestrzenDruku; DRUKARKAPOCZATEK(ps);
//   for every page after the first: DRUKARKANASTEPNASTRONA(ps, page), DRUKARKANOWASTRONA();
//   the page is drawn; DRUKARKAKONIEC(ps); DRUKZAKONCZ().
// The job keeps its state in the print variables (StanDruku); what they cannot hold (drawing
// failures, a job cancelled by the user) is kept by ZadanieDruku.
#pragma once

#include "runtime/Value.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace drukarka {

class PrzestrzenDruku;

// Job start. False when the user answered "no" to the printer-status question: the job is
// then cancelled (nothing is drawn or sent, no "nothing printed" message); the caller still
// runs DRUKZAKONCZ, and may stop at once.
bool DrukRozpocznij();
void DRUKROZPOCZNIJOKNO();
void DRUKARKAPOCZATEK(PrzestrzenDruku* ps, const std::optional<std::string>& nazwa = {});
void DRUKARKAWZNOW(PrzestrzenDruku* ps);
void DRUKARKAKONIEC(PrzestrzenDruku* ps);
void DRUKZAKONCZ();
void DRUKZAKONCZOKNO();
// `Drukarka` when drawing must go through the extended printer device, else NIL.
rt::Value USTALDRUKARKEDLAODRUK();

// The failure message of a job in which no page matched the page filter.
inline constexpr const char* TekstNicNieWydrukowano =
    "Nic nie zostało wydrukowane. Proszę sprawdź parametry wydruku (zakres strony, wszystkie strony).";

// Page filter and page advance.
// Does the page match one item of the page list ("3", "1-4", ...).
bool DRUKARKASTRONAPASUJE(const std::string& pozycja, double strona);
// 0 the page is not printed; 1 printed, no page advance yet in the job; 2 printed after one.
int DRUKARKANASTEPNASTRONA(PrzestrzenDruku* ps, double strona);
void DRUKARKANOWASTRONA(std::optional<int> orientacja = {});
void DRUKARKASTWORZNASTEPNASTRONE(std::optional<int> orientacja = {});
void NOWASTRONAEXT();

// Job state that the print variables do not hold.
class ZadanieDruku {
public:
    // Records a failed drawing step of the current job (text, line, box, ...). The job goes
    // on; DRUKZAKONCZ tells the user that the printout may be incomplete.
    static void zglosBladRysowania(const std::string& opis);
    // Failures recorded since the current job started (kept after DRUKZAKONCZ until the
    // next job starts).
    static const std::vector<std::string>& bledyRysowania();
    // The user refused to start the current job at the printer-status question.
    static bool anulowane();
    // Pages that reached the output in the current (or last) job.
    static int wydrukowaneStrony();
    // Called by DrukRozpocznij; tests may call it to start from a clean job state.
    static void wyczysc();
    // For the page advance: a printed page began on the output.
    static void stronaRozpoczeta();
    static void anuluj();
};

// Runs a whole printout to a PDF file without any dialog: for tests and unattended runs.
// The page filter, counting option and margins are those in the print variables; the file
// goes to `katalog` under `nazwa` made fit for a file name (".pdf" added).
struct ZadanieDoPDF {
    std::filesystem::path katalog;
    std::string nazwa = "wydruk";
    int orientacja = 1;                   // layout of the printout: 1 portrait, 2 landscape
    int orientacjaPapieru = 0;            // paper orientation; 0: as the layout
    bool moznaNaDwoch = false;            // the printout allows the two-sheet layout
    double szerokosc = 2110;              // logical page width (DrukarkaPX)
    int liczbaStron = 1;                  // pages of the printout, numbered from DrukarkaPoczatkowa
    bool liczStrony = false;              // counting pass first (StronaMaksLicz)
    // Draws one page (number as printed); StanDruku::stronaMaks() gives the counted total.
    std::function<void(int strona)> rysujStrone;
};
struct WynikZadania {
    std::filesystem::path plik;           // the finished PDF (empty when none was made)
    bool anulowane = false;
    int wydrukowaneStrony = 0;            // pages that reached the PDF in the last pass
    double stronaMaks = 0;                // StronaMaks after the job
    std::vector<std::string> bledy;       // drawing failures of the last pass
};
WynikZadania wydrukujDoPDF(const ZadanieDoPDF& zadanie);

} // namespace drukarka
