// The application object `oApp` of a program: its command-line arguments, its version
// number and the loading window shown while the program starts.
#pragma once

#include "runtime/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QWidget;
class QLabel;

namespace appkit {

class Aplikacja : public rt::Object {
public:
    explicit Aplikacja(std::string numerWersji);
    ~Aplikacja() override;
    std::string className() const override { return "Aplikacja"; }

    // The process's application object (variable `oApp`); null before the entry made it.
    static std::shared_ptr<Aplikacja> biezaca();

    rt::Array aParametry;
    const std::string& cNumerWersji() const { return numerWersji_; }

    // Is the switch among the arguments, wherever it stands (letters in either case).
    bool Parametr(std::string_view przelacznik) const;
    void ustawParametry(const std::vector<std::string>& argumenty);

    // Loading phase: the window is shown only when asked for and a Qt application exists.
    void RozpocznijLadowanie(bool pokazOkno);
    void ustawNapisLadowania(const std::string& napis);
    void ZakonczLadowanie();
    bool trwaLadowanie() const { return ladowanie_; }
    std::string napisLadowania() const { return napis_; }
    QWidget* oknoLadowania() const;

    // Nothing to compare against on this platform: the libraries ship with the program.
    void SprawdzZgodnoscWersji() {}
    // The platform's requirements are the ones of the build; nothing left to check at run time.
    void SprawdzWymagania() {}
    // No window of this platform asks to keep its focus away from the loop.
    bool ignoreFocus(const rt::Value&) const { return false; }

    // `firma_id`: the company the host works for, a number; 0 (the programs of this suite)
    // when the host serves no one company. The print engine prints texts without bold when
    // it is not 0. Read with no argument, set with one.
    const rt::Value& firmaId() const { return firmaId_; }

    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;

private:
    std::string numerWersji_;
    rt::Value firmaId_{0};
    bool ladowanie_ = false;
    std::string napis_;
    std::unique_ptr<QWidget> okno_;
    QLabel* etykieta_ = nullptr;
};

} // namespace appkit
