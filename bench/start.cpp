// Benchmark of the start: the real program (build/bin/kalvero) from its start to its main
// window shown and painted, on a company whose year holds 50,000 posted documents in the
// journal. The company is the one the first user road made (build/road/road_a_pierwszy_start/
// fizyczna/program, a natural person); it is copied, its year's DZIENNIK filled through the
// table layer, and the program started with KALVERO_KONIEC_PO_POKAZANIU=1, which makes it
// print a line once the main window is painted and end.
// Usage: bench_start [runs] [documents]   (default 5 runs, 50000 documents). Runs offscreen
// unless QT_QPA_PLATFORM says otherwise. Exit code 1 when a start fails or the median start
// takes 0.2 s or more; 2 when the road's company is missing (run: ctest -R road_a).
#include "DziennikLawki.h"
#include "Pomiar.h"
#include "tables/Tables.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Starts the program and returns the seconds until it reports its main window painted,
// or a negative number when it ended without.
double jedenStart(const fs::path& program, const fs::path& konfiguracja, const fs::path& dom)
{
    int rura[2];
    if (::pipe(rura) != 0)
        return -1;
    const auto t0 = lawka::Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(rura[1], 1);
        ::close(rura[0]);
        ::close(rura[1]);
        ::setenv("XDG_CONFIG_HOME", konfiguracja.c_str(), 1);
        ::setenv("HOME", dom.c_str(), 1);
        ::setenv("KALVERO_KONIEC_PO_POKAZANIU", "1", 1);
        if (!std::getenv("QT_QPA_PLATFORM"))
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(rura[1]);
    std::string wyjscie;
    double czas = -1;
    char buf[256];
    for (;;) {
        const ssize_t n = ::read(rura[0], buf, sizeof buf);
        if (n <= 0)
            break;
        wyjscie.append(buf, static_cast<std::size_t>(n));
        if (czas < 0 && wyjscie.find("okno główne pokazane") != std::string::npos)
            czas = lawka::seconds(t0);
    }
    ::close(rura[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return czas;
}

} // namespace

int main(int argc, char** argv)
{
    const int przebiegi = argc > 1 ? std::stoi(argv[1]) : 5;
    const int liczba = argc > 2 ? std::stoi(argv[2]) : 50000;
    const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
    const fs::path droga = bin.parent_path() / "road" / "road_a_pierwszy_start" / "fizyczna" / "program";
    if (!fs::exists(droga / "Dane")) {
        std::fprintf(stderr, "bench_start: no company at %s; run the first road first: ctest -R road_a\n",
                     droga.c_str());
        return 2;
    }
    const fs::path korzen = fs::temp_directory_path() / ("bench-start-" + std::to_string(::getpid()));
    const fs::path instalacja = korzen / "program";
    fs::create_directories(korzen / "config" / "Kalvero");
    fs::create_directories(korzen / "home");
    fs::copy(droga, instalacja, fs::copy_options::recursive);
    std::ofstream(korzen / "config" / "Kalvero" / "registry.ini")
        << "[Software\\Kalvero]\nInstPath=" << instalacja.string() << "\n";

    // The year folder of the company, and its journal filled with posted documents.
    int rok = 0;
    for (const auto& e : fs::directory_iterator(instalacja / "Dane"))
        if (e.is_directory() && e.path().filename().string().size() == 4 && std::isdigit(e.path().filename().string()[0]))
            rok = std::max(rok, std::stoi(e.path().filename().string()));
    tbl::Dictionary::instance().setDataRoot(instalacja / "Dane");
    tbl::Dictionary::instance().setYear(rok);
    const auto t0 = lawka::Clock::now();
    lawka::wypelnijDziennik(rok, liczba);
    std::printf("journal of %d posted documents written in %.2f s\n", liczba, lawka::seconds(t0));

    std::vector<double> czasy;
    bool blad = false;
    // One start first: the program's first start on the data rebuilds its indexes.
    jedenStart(bin / "kalvero", korzen / "config", korzen / "home");
    for (int i = 0; i < przebiegi; ++i) {
        const double c = jedenStart(bin / "kalvero", korzen / "config", korzen / "home");
        if (c < 0) {
            std::printf("start %d: the main window was not shown\n", i + 1);
            blad = true;
            continue;
        }
        std::printf("start %d: main window shown after %.3f s\n", i + 1, c);
        czasy.push_back(c);
    }
    fs::remove_all(korzen);
    if (czasy.empty())
        return 1;
    std::sort(czasy.begin(), czasy.end());
    const double mediana = czasy[czasy.size() / 2];
    std::printf("start to main window: median %.3f s, best %.3f s, worst %.3f s (limit 0.2 s)\n", mediana, czasy.front(),
                czasy.back());
    return blad || mediana >= 0.2 ? 1 : 0;
}
