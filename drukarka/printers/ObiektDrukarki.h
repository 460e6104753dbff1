// The printer object `Drukarka`: the run time's printer (DrukarkaSystemowa) or the extended
// device over the printer back-end (DrukarkaExt). The engine sends it these messages under
// a local error trap: a printer without a method throws rt::Error, as does a failing one.
#pragma once

#include "runtime/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace drukarka {

class ObiektDrukarki : public rt::Object {
public:
    // Printer status codes of printerStatus().
    static constexpr int StatusOk = 1;
    static constexpr int StatusBrakPamieci = -5;
    static constexpr int StatusNiepodlaczona = -6;
    static constexpr int StatusNiedostepna = -7;

    // Creates the printer of that name ("" the system's default printer).
    virtual void create(const std::string& nazwa) = 0;
    virtual std::string devName() const = 0;
    virtual std::vector<std::string> list() const;
    virtual void destroy() {}
    // With a value sets the orientation; returns the orientation in force (1 or 2).
    virtual int setOrientation(std::optional<int> orientacja) = 0;
    // Duplex: only the run time's printer has these; the default throws.
    virtual int setDuplexMode(std::optional<int> dupleks);
    virtual int getDuplexMode();
    virtual void setNumCopies(int kopie) = 0;
    // {paper width, paper height, left, bottom, right, top} in tenths of a millimetre.
    virtual std::vector<double> paperSize() = 0;
    virtual int printerStatus() { return StatusOk; }

    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;

protected:
    // A sheet given in millimetres as paperSize() answers it: tenths of a millimetre,
    // printable all over, turned for landscape (orientation 2).
    static std::vector<double> arkusz(double szerokoscMm, double wysokoscMm, int orientacja);
};

} // namespace drukarka
