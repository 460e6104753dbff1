// The run time's printer object: a system printer reached through Qt PrintSupport. Unlike
// the extended device, `create` raises an error when the printer is not available.
#pragma once

#include "drukarka/printers/ObiektDrukarki.h"

#include <memory>
#include <string>

class QPrinter;

namespace drukarka {

class DrukarkaSystemowa : public ObiektDrukarki {
public:
    std::string className() const override { return "XbpPrinter"; }

    // Throws rt::Error when the printer (or, for "", a default printer) does not exist.
    void create(const std::string& nazwa) override;
    std::string devName() const override { return devName_; }
    std::vector<std::string> list() const override;
    int setOrientation(std::optional<int> orientacja) override;
    int setDuplexMode(std::optional<int> dupleks) override;
    int getDuplexMode() override { return dupleks_; }
    void setNumCopies(int kopie) override;
    std::vector<double> paperSize() override;
    int printerStatus() override;

    bool utworzona() const { return utworzona_; }
    // A Qt printer set up with this object's settings, for the presentation space.
    std::unique_ptr<QPrinter> nowyQPrinter(const std::string& dokument) const;

private:
    std::string devName_;
    bool utworzona_ = false;
    int orientacja_ = 1;
    int dupleks_ = 1;
    int kopie_ = 1;
};

} // namespace drukarka
