// Company blocks. FIRMA keeps one company row per accounting year, so the block looks up
// the row of the open year instead of taking whichever row comes first.
#include "drukarka/engine/BlokFirmy.h"

#include "drukarka/engine/Tekst.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <filesystem>

namespace drukarka {

namespace {

// Where a table of the year folder lies: by the host's declaration when it has one,
// otherwise by the table's usual file name. Never created here.
std::optional<std::filesystem::path> plikTabeli(const char* nazwa)
{
    auto& slownik = tbl::Dictionary::instance();
    std::filesystem::path plik;
    if (const tbl::TableDef* def = slownik.find(nazwa)) {
        plik = slownik.pathOf(*def);
    } else {
        tbl::TableDef najmniejsza;
        najmniejsza.name = nazwa;
        najmniejsza.fileName = std::string(nazwa) + ".dbf";
        najmniejsza.folder = tbl::Folder::Year;
        plik = slownik.pathOf(najmniejsza);
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(plik, ec))
        return std::nullopt;
    return plik;
}

std::unique_ptr<tbl::WorkArea> otworz(const char* nazwa)
{
    const auto plik = plikTabeli(nazwa);
    if (!plik)
        return nullptr;
    try {
        return tbl::openDbf(*plik);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string pole(const tbl::WorkArea& a, const char* nazwa)
{
    return a.isFieldDefined(nazwa) ? rt::przytnij(a.getC(nazwa)) : std::string();
}

int otwartyRok()
{
    const int rok = rt::Zmienne::instance().integer("RokKsiegowy");
    return rok != 0 ? rok : tbl::Dictionary::instance().year();
}

std::string zamien(const std::string& tekst, char co, const std::string& naCo)
{
    std::string wynik;
    for (char z : tekst) {
        if (z == co)
            wynik += naCo;
        else
            wynik += z;
    }
    return wynik;
}

enum class Wariant { Pelny, ST, Skrocony };

double blok(Wariant wariant, PrzestrzenDruku* oPS, double nX, double nY, double nSzerokosc, double nWysokosc,
            bool lNIP, bool lWieleLinii)
{
    const std::optional<DaneFirmy> firma = WczytajDaneFirmy();
    if (!firma)
        return nY;
    nY -= 20;
    nX += 20;
    nSzerokosc -= 20;
    auto linia = [&](const std::string& tekst) {
        DrukujTekst(oPS, PunktDruku{nX, nY - nWysokosc}, nSzerokosc, nWysokosc, tekst);
        nY -= nWysokosc;
    };
    if (lWieleLinii) {
        PunktDruku p{nX, nY - nWysokosc};
        nY -= DRUKUJTEKSTCALYWWIELULINIACH(oPS, p, nSzerokosc, nWysokosc,
                                           rt::przytnij(zamien(firma->nazwaPelna, '#', "\r\n")), 0, nWysokosc);
    } else {
        linia(rt::przytnij(zamien(firma->nazwaPelna, '#', " ")));
    }
    if (wariant != Wariant::Skrocony) {
        linia(AdresFirmy(*firma));
        if (lNIP) {
            std::optional<std::string> pesel;
            if (wariant == Wariant::Pelny && !firma->nip.empty())
                pesel = PeselPierwszegoWspolnika();
            const std::string numery = NumeryFirmy(*firma, wariant == Wariant::ST, pesel);
            if (!numery.empty())
                linia(numery);
        }
    }
    if (wariant != Wariant::ST)
        nY -= 20;
    return nY;
}

} // namespace

std::optional<DaneFirmy> WczytajDaneFirmy()
{
    auto firma = otworz("FIRMA");
    if (!firma)
        return std::nullopt;
    try {
        firma->goTop();
        if (firma->isFieldDefined("ROK")) {
            const int rok = otwartyRok();
            while (!firma->eof() && firma->getN("ROK").toInt64() != rok)
                firma->skip();
        }
        if (firma->eof())
            return std::nullopt;
        DaneFirmy d;
        d.nazwaPelna = pole(*firma, "NAZWAPELNA");
        d.kod = pole(*firma, "KOD");
        d.miejscowosc = pole(*firma, "MIEJSCOWOS");
        d.poczta = pole(*firma, "POCZTA");
        d.ulica = pole(*firma, "ULICA");
        d.nrDomu = pole(*firma, "NRDOMU");
        d.nrLokalu = pole(*firma, "NRLOKALU");
        d.nip = pole(*firma, "NIP");
        d.regon = pole(*firma, "REGON");
        return d;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> PeselPierwszegoWspolnika()
{
    auto wspolnik = otworz("WSPOLNIK");
    if (!wspolnik)
        return std::nullopt;
    try {
        wspolnik->goTop();
        if (wspolnik->eof())
            return std::nullopt;
        return pole(*wspolnik, "PESEL");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string AdresFirmy(const DaneFirmy& f)
{
    const bool wlasnaPoczta = f.poczta.empty() || f.poczta == f.miejscowosc;
    std::string t = wlasnaPoczta ? rt::przytnij(f.kod + " " + f.miejscowosc) : f.miejscowosc;
    if (!f.ulica.empty()) {
        if (!t.empty())
            t += ",";
        t = rt::przytnij(t + " " + f.ulica);
    }
    t += " ";
    if (!f.nrDomu.empty())
        t += f.nrDomu;
    if (!f.nrLokalu.empty())
        t += "/" + f.nrLokalu;
    if (!wlasnaPoczta) {
        if (!t.empty())
            t += ", ";
        t = rt::przytnij(t + f.kod + " " + f.poczta);
    }
    return rt::przytnij(t);
}

std::string NumeryFirmy(const DaneFirmy& f, bool lST, const std::optional<std::string>& pesel)
{
    std::string t;
    if (!f.nip.empty()) {
        if (lST) {
            t += "NIP : " + f.nip;
        } else {
            const std::string nipBezKresek = rt::przytnij(zamien(f.nip, '-', ""));
            if (pesel && pesel->substr(0, 10) == nipBezKresek)
                t += "PESEL: " + rt::przytnij(*pesel);
            else
                t += "NIP: " + f.nip;
        }
    }
    if (!f.regon.empty())
        t += (lST ? "     REGON : " : "     REGON: ") + f.regon;
    return rt::przytnij(t);
}

double DrukujFirme(PrzestrzenDruku* oPS, double nX, double nY, double nSzerokosc, double nWysokosc,
                   const rt::Value&, bool lNIP, bool lWieleLinii)
{
    return blok(Wariant::Pelny, oPS, nX, nY, nSzerokosc, nWysokosc, lNIP, lWieleLinii);
}

double DRUKUJFIRMEST(PrzestrzenDruku* oPS, double nX, double nY, double nSzerokosc, double nWysokosc,
                     const rt::Value&, bool lNIP, bool lWieleLinii)
{
    return blok(Wariant::ST, oPS, nX, nY, nSzerokosc, nWysokosc, lNIP, lWieleLinii);
}

double DrukujFirmeSkrocona(PrzestrzenDruku* oPS, double nX, double nY, double nSzerokosc, double nWysokosc,
                           const rt::Value&, bool, bool lWieleLinii)
{
    return blok(Wariant::Skrocony, oPS, nX, nY, nSzerokosc, nWysokosc, false, lWieleLinii);
}

std::string DRUKADRESFIRMY()
{
    const std::optional<DaneFirmy> f = WczytajDaneFirmy();
    if (!f)
        return {};
    std::string t = f->kod + " " + f->miejscowosc + ", " + f->ulica;
    if (!f->nrDomu.empty())
        t += " " + f->nrDomu;
    if (!f->nrLokalu.empty())
        t += "/" + f->nrLokalu;
    return t;
}

} // namespace drukarka
