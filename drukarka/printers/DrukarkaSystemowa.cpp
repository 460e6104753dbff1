// The run time's printer over QPrinterInfo and QPrinter.
#include "drukarka/printers/DrukarkaSystemowa.h"

#include "runtime/Error.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace drukarka {

void DrukarkaSystemowa::create(const std::string& nazwa)
{
    const QPrinterInfo info = nazwa.empty() ? QPrinterInfo::defaultPrinter()
                                            : QPrinterInfo::printerInfo(QString::fromStdString(nazwa));
    if (info.isNull())
        throw rt::Error(nazwa.empty() ? std::string("Brak drukarki domyślnej.") : "Drukarka niedostępna: " + nazwa);
    devName_ = info.printerName().toStdString();
    utworzona_ = true;
}

std::vector<std::string> DrukarkaSystemowa::list() const
{
    std::vector<std::string> wynik;
    for (const QString& n : QPrinterInfo::availablePrinterNames())
        wynik.push_back(n.toStdString());
    return wynik;
}

int DrukarkaSystemowa::setOrientation(std::optional<int> orientacja)
{
    if (orientacja)
        orientacja_ = *orientacja == 2 ? 2 : 1;
    return orientacja_;
}

int DrukarkaSystemowa::setDuplexMode(std::optional<int> dupleks)
{
    if (dupleks && *dupleks >= 1 && *dupleks <= 3)
        dupleks_ = *dupleks;
    return dupleks_;
}

void DrukarkaSystemowa::setNumCopies(int kopie)
{
    if (kopie < 1)
        throw rt::Error("Niepoprawna liczba kopii.");
    kopie_ = kopie;
}

std::vector<double> DrukarkaSystemowa::paperSize()
{
    if (!utworzona_)
        throw rt::Error("Drukarka nie została utworzona.");
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(devName_));
    const QSizeF mm = (info.isNull() ? QPageSize(QPageSize::A4) : info.defaultPageSize()).size(QPageSize::Millimeter);
    return arkusz(mm.width(), mm.height(), orientacja_);
}

int DrukarkaSystemowa::printerStatus()
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(devName_));
    if (!utworzona_ || info.isNull())
        return StatusNiepodlaczona;
    if (info.state() == QPrinter::Error)
        return StatusNiedostepna;
    return StatusOk;
}

std::unique_ptr<QPrinter> DrukarkaSystemowa::nowyQPrinter(const std::string& dokument) const
{
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setPrinterName(QString::fromStdString(devName_));
    p->setFullPage(true);
    p->setCopyCount(kopie_);
    p->setDocName(QString::fromStdString(dokument));
    p->setDuplex(dupleks_ == 1 ? QPrinter::DuplexNone
                               : (dupleks_ == 2 ? QPrinter::DuplexShortSide : QPrinter::DuplexLongSide));
    return p;
}

} // namespace drukarka
