// Backup of the data root.
#include "kalvero/years/BackUp.h"

#include "optionkit/Opcje.h"
#include "runtime/Date.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iterator>
#include <vector>

namespace kalvero {

namespace fs = std::filesystem;

namespace {

std::uint32_t crc32(const std::vector<char>& dane)
{
    static const auto tablica = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : dane)
        c = tablica[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void u16(std::string& s, std::uint16_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}
void u32(std::string& s, std::uint32_t v)
{
    u16(s, static_cast<std::uint16_t>(v & 0xFFFF));
    u16(s, static_cast<std::uint16_t>(v >> 16));
}

// MS-DOS time and date of now, as ZIP entries keep them.
std::pair<std::uint16_t, std::uint16_t> czasDos()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    const auto czas = static_cast<std::uint16_t>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
    const auto data = static_cast<std::uint16_t>(((tm.tm_year - 80) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
    return {czas, data};
}

} // namespace

int BackUp::spakuj(const fs::path& zrodlo, const fs::path& zip)
{
    std::ofstream out(zip, std::ios::binary | std::ios::trunc);
    if (!out)
        throw rt::Error("Nie można zapisać pliku " + zip.generic_string());
    const auto [czas, data] = czasDos();
    std::string centralny;
    std::uint32_t przesuniecie = 0;
    int pozycji = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(zrodlo, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || fs::equivalent(it->path(), zip, ec))
            continue;
        std::ifstream in(it->path(), std::ios::binary);
        if (!in)
            throw rt::Error("Nie można odczytać pliku " + it->path().generic_string());
        const std::vector<char> dane{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (dane.size() >= 0xFFFFFFFFu)
            throw rt::Error("Plik jest zbyt duży dla kopii: " + it->path().generic_string());
        const std::string nazwa = it->path().lexically_relative(zrodlo).generic_string();
        // Beyond these limits the plain ZIP fields would wrap and the archive would be unreadable.
        if (pozycji >= 0xFFFF || std::uint64_t{przesuniecie} + 30 + nazwa.size() + dane.size() >= 0xFFFFFFFFu)
            throw rt::Error("Dane są zbyt duże dla jednego archiwum kopii (ponad 65534 pliki lub 4 GB)");
        const std::uint32_t crc = crc32(dane);
        const auto rozmiar = static_cast<std::uint32_t>(dane.size());
        std::string naglowek;
        u32(naglowek, 0x04034b50);
        u16(naglowek, 20);
        u16(naglowek, 0x0800);   // names in UTF-8
        u16(naglowek, 0);        // stored
        u16(naglowek, czas);
        u16(naglowek, data);
        u32(naglowek, crc);
        u32(naglowek, rozmiar);
        u32(naglowek, rozmiar);
        u16(naglowek, static_cast<std::uint16_t>(nazwa.size()));
        u16(naglowek, 0);
        naglowek += nazwa;
        out.write(naglowek.data(), static_cast<std::streamsize>(naglowek.size()));
        out.write(dane.data(), static_cast<std::streamsize>(dane.size()));

        u32(centralny, 0x02014b50);
        u16(centralny, 20);
        u16(centralny, 20);
        u16(centralny, 0x0800);
        u16(centralny, 0);
        u16(centralny, czas);
        u16(centralny, data);
        u32(centralny, crc);
        u32(centralny, rozmiar);
        u32(centralny, rozmiar);
        u16(centralny, static_cast<std::uint16_t>(nazwa.size()));
        u16(centralny, 0);
        u16(centralny, 0);
        u16(centralny, 0);
        u16(centralny, 0);
        u32(centralny, 0);
        u32(centralny, przesuniecie);
        centralny += nazwa;
        przesuniecie += static_cast<std::uint32_t>(naglowek.size()) + rozmiar;
        ++pozycji;
    }
    std::string koniec;
    u32(koniec, 0x06054b50);
    u16(koniec, 0);
    u16(koniec, 0);
    u16(koniec, static_cast<std::uint16_t>(pozycji));
    u16(koniec, static_cast<std::uint16_t>(pozycji));
    u32(koniec, static_cast<std::uint32_t>(centralny.size()));
    u32(koniec, przesuniecie);
    u16(koniec, 0);
    out.write(centralny.data(), static_cast<std::streamsize>(centralny.size()));
    out.write(koniec.data(), static_cast<std::streamsize>(koniec.size()));
    out.close();
    if (!out)
        throw rt::Error("Nie można zapisać pliku " + zip.generic_string());
    return pozycji;
}

BackUp::BackUp()
{
    auto& z = rt::Zmienne::instance();
    const rt::Value okno = z.get("GOkno");
    if (okno.isObject() && okno.asObject()->hasMember("IloscOkien")) {
        const rt::Value ile = okno.asObject()->send("IloscOkien", {});
        if (ile.isNumber() && ile.asNumber().toInt64() != 0) {
            rt::POWIADOMIENIE("Należy zamknąć wszystkie okna, aby wykonać kopię bezpieczeństwa.");
            return;
        }
    }
    const fs::path program = rt::katalog("KatalogProgramu");
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(program / "Dane" / "Temp", ec))
        if (e.is_regular_file(ec))
            fs::remove(e.path(), ec);
    const fs::path korzen = rt::katalog("KatalogKorzenia");
    if (korzen.empty() || !fs::is_directory(korzen, ec)) {
        rt::NIEPOWODZENIE("Brak danych do wykonania kopii bezpieczeństwa.");
        return;
    }
    fs::create_directories(program / "Kopie", ec);
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char znacznik[32];
    std::strftime(znacznik, sizeof znacznik, "%Y%m%d-%H%M%S", &tm);
    const std::string opis = z.text("NazwaProgramu").empty() ? "Kalvero" : z.text("NazwaProgramu");
    const fs::path zip = program / "Kopie" / (opis + "-" + znacznik + ".zip");
    try {
        const int plikow = spakuj(korzen, zip);
        archiwum_ = zip;
        rt::Diagnostyka::trace("BackUp: " + zip.generic_string() + ", plików " + std::to_string(plikow));
    } catch (const std::exception& e) {
        fs::remove(zip, ec);
        rt::NIEPOWODZENIE(std::string("Nie udało się wykonać kopii bezpieczeństwa: ") + e.what());
        return;
    }
    if (auto opcje = z.object<optionkit::Opcje>("Opcje"))
        opcje->set("ArchiwumOstatnie", rt::Date::today());
    rt::POWIADOMIENIE("Kopia bezpieczeństwa została zapisana w pliku " + zip.generic_string());
}

namespace {
RT_REGISTER_CLASS("BackUp", [](std::span<const rt::Value>) -> rt::Value {
    return rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<BackUp>()));
});
} // namespace

} // namespace kalvero
