// The extended device over Qt PrintSupport: QPrinter for the printer back-end, QPdfWriter
// for PDF files. Pages are recorded and sent whole at each page break.
#include "drukarka/printers/DrukarkaExt.h"

#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/StronaDruku.h"
#include "runtime/CodePage.h"
#include "runtime/Diagnostyka.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace drukarka {

struct DrukarkaExt::Wyjscie {
    std::unique_ptr<QPdfWriter> pdf;
    std::unique_ptr<QPrinter> drukarka;
    std::unique_ptr<WyjscieStron> strony;
};

DrukarkaExt::DrukarkaExt(Zaplecze zaplecze) : zaplecze_(zaplecze), strona_(std::make_unique<StronaDruku>(2110, 2960)) {}

DrukarkaExt::~DrukarkaExt() = default;

bool DrukarkaExt::isDerivedFrom(std::string_view cls) const
{
    return rt::upper(cls) == "DRUKARKAEXT" || rt::Object::isDerivedFrom(cls);
}

void DrukarkaExt::blad(const std::string& tekst)
{
    bledy_.push_back(tekst);
    rt::Diagnostyka::trace("DrukarkaExt: " + tekst + (devName_.empty() ? std::string() : " (" + devName_ + ")"));
}

void DrukarkaExt::create(const std::string& nazwa)
{
    devName_ = nazwa;
    if (zaplecze_ == Zaplecze::Pdf) {
        plik_ = nazwa;
        return;
    }
    if (QPrinterInfo::printerInfo(QString::fromStdString(nazwa)).isNull())
        blad("Nie można utworzyć drukarki");
}

std::string DrukarkaExt::GetDefaultPrinterName() { return QPrinterInfo::defaultPrinterName().toStdString(); }

std::vector<std::string> DrukarkaExt::ListPrinters()
{
    std::vector<std::string> wynik;
    for (const QString& n : QPrinterInfo::availablePrinterNames())
        wynik.push_back(n.toStdString());
    return wynik;
}

void DrukarkaExt::setNumCopies(int kopie)
{
    if (zaplecze_ != Zaplecze::Drukarka)
        return;
    if (kopie < 1) {
        blad("Nie można ustawić liczby kopii");
        return;
    }
    kopie_ = kopie;
}

int DrukarkaExt::setOrientation(std::optional<int> orientacja)
{
    if (zaplecze_ != Zaplecze::Drukarka)
        return 1;
    if (orientacja)
        orientacja_ = *orientacja == 2 ? 2 : 1;
    return orientacja_;
}

std::vector<double> DrukarkaExt::paperSize()
{
    if (zaplecze_ != Zaplecze::Drukarka)
        return {2960, 2110, 0, 0, 2960, 2110};
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(devName_));
    if (info.isNull()) {
        blad("Nie można pobrać wielkości papieru");
        return {0, 0, 0, 0, 0, 0};
    }
    const QSizeF mm = info.defaultPageSize().size(QPageSize::Millimeter);
    return arkusz(mm.width(), mm.height(), orientacja_);
}

int DrukarkaExt::printerStatus()
{
    if (zaplecze_ != Zaplecze::Drukarka)
        return StatusOk;
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(devName_));
    if (info.isNull())
        return StatusNiepodlaczona;
    if (info.state() == QPrinter::Error)
        return StatusNiedostepna;
    return StatusOk;
}

bool DrukarkaExt::rysujeTeraz() const { return !StanDruku::liczenieStron(); }

bool DrukarkaExt::otworzWyjscie()
{
    if (wyjscie_)
        return wyjscie_->strony != nullptr;
    wyjscie_ = std::make_unique<Wyjscie>();
    QPagedPaintDevice* urzadzenie = nullptr;
    if (zaplecze_ == Zaplecze::Pdf) {
        wyjscie_->pdf = std::make_unique<QPdfWriter>(QString::fromStdString(plik_.string()));
        wyjscie_->pdf->setResolution(600);
        wyjscie_->pdf->setCreator(QStringLiteral("Drukarka"));
        urzadzenie = wyjscie_->pdf.get();
    } else {
        wyjscie_->drukarka = std::make_unique<QPrinter>(QPrinter::HighResolution);
        wyjscie_->drukarka->setPrinterName(QString::fromStdString(devName_));
        wyjscie_->drukarka->setFullPage(true);
        wyjscie_->drukarka->setCopyCount(kopie_);
        if (!wyjscie_->drukarka->isValid()) {
            blad("Nie można rozpocząć wydruku");
            return false;
        }
        urzadzenie = wyjscie_->drukarka.get();
    }
    wyjscie_->strony = std::make_unique<WyjscieStron>(urzadzenie);
    return true;
}

void DrukarkaExt::wyslijStrone()
{
    if (!otworzWyjscie()) {
        strona_ = std::make_unique<StronaDruku>(strona_->szerokosc(), strona_->wysokosc());
        return;
    }
    if (!strona_->pusta())
        ++stronyZTrescia_;
    if (!wyjscie_->strony->wyslij(*strona_))
        blad(zaplecze_ == Zaplecze::Pdf ? "Nie można zapisać pliku PDF" : "Nie można wydrukować strony");
    strona_ = std::make_unique<StronaDruku>(strona_->szerokosc(), strona_->wysokosc());
}

int DrukarkaExt::wyslaneArkusze() const
{
    return wyjscie_ && wyjscie_->strony ? wyjscie_->strony->wyslaneArkusze() : 0;
}

void DrukarkaExt::StartPrinting(const std::string& nazwa)
{
    if (zaplecze_ != Zaplecze::Drukarka)
        return;
    if (!otworzWyjscie())
        return;
    wyjscie_->drukarka->setDocName(QString::fromStdString(nazwa));
    dokument_ = true;
}

void DrukarkaExt::EndPrinting()
{
    if (zaplecze_ != Zaplecze::Drukarka || !dokument_)
        return;
    if (!strona_->pusta() || wyslaneArkusze() == 0)
        wyslijStrone();
    if (wyjscie_ && wyjscie_->strony && !wyjscie_->strony->zakoncz())
        blad("Nie można zakończyć wydruku");
    wyjscie_.reset();
    dokument_ = false;
}

void DrukarkaExt::NewPage(int, int, double dlugosc, double szerokosc)
{
    if (zaplecze_ == Zaplecze::Drukarka && StanDruku::liczenieStron())
        return;
    if (!strona_->pusta())
        wyslijStrone();
    strona_->ustawRozmiar(szerokosc, dlugosc);
}

void DrukarkaExt::Font(const std::string&, const std::string&) {}

void DrukarkaExt::EndPDF(bool)
{
    if (zaplecze_ != Zaplecze::Pdf || zakonczony_)
        return;
    // An empty document still gets its one page, so the file is a valid PDF.
    if (!strona_->pusta() || wyslaneArkusze() == 0)
        wyslijStrone();
    if (wyjscie_ && wyjscie_->strony && !wyjscie_->strony->zakoncz())
        blad("Nie można zapisać pliku PDF");
    wyjscie_.reset();
    zakonczony_ = true;
}

void DrukarkaExt::GraSetColor(int pierwszy, int)
{
    if (rysujeTeraz())
        strona_->kolor(kolorRGB(pierwszy));
}

void DrukarkaExt::GraSetFont(const CzcionkaDruku& f)
{
    czcionka_ = f;
    strona_->czcionka(f);
}

RamkaTekstu DrukarkaExt::GraQueryTextBox(const std::string& tekst)
{
    return zmierzRamke(czcionka_, tekst);
}

void DrukarkaExt::GraStringAt(PunktDruku p, const std::string& tekst)
{
    if (rysujeTeraz())
        strona_->napis(p, tekst);
}

void DrukarkaExt::GraLine(PunktDruku od, PunktDruku do_)
{
    if (rysujeTeraz())
        strona_->linia({std::trunc(od.x), std::trunc(od.y)}, {std::trunc(do_.x), std::trunc(do_.y)});
}

void DrukarkaExt::GraBox(PunktDruku od, PunktDruku do_, int wypelnienie)
{
    if (rysujeTeraz())
        strona_->prostokat({std::trunc(od.x), std::trunc(od.y)}, {std::trunc(do_.x), std::trunc(do_.y)}, wypelnienie);
}

} // namespace drukarka
