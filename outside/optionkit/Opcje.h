// The options object `Opcje` of a program: named options with defaults, read from and
// saved to the user's settings store "Opcje". Typed readers for the options the programs
// use; any option is also reachable by name (macros, options pages).
#pragma once

#include "runtime/Value.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace optionkit {

// Options of the SQL-server connection (`Opcje:sql`).
class OpcjeSql : public rt::Object {
public:
    std::string className() const override { return "OpcjeSql"; }
    bool wczytaj();                       // reads the store; true when read
    bool skonfigurowany() const { return !serwer.empty() && !baza.empty(); }
    std::string serwer;                   // host of the SQL server; empty: none configured
    std::string baza;
    std::string uzytkownik;               // the password is never kept here
    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;
};

class Opcje : public rt::Object {
public:
    Opcje();
    std::string className() const override { return "Opcje"; }

    // The process's options object, kept in the process-wide variable `Opcje`; created
    // (with defaults) on first use.
    static std::shared_ptr<Opcje> biezace();

    bool wczytaj();                       // reads the store; a missing file keeps defaults
    bool zapisz();                        // writes every option; false when it cannot

    rt::Value get(std::string_view name) const;          // NIL for an unknown option
    void set(std::string_view name, rt::Value v);        // unknown names are added

    std::string interfejs() const;                       // "MDI" or "TDI"
    bool darkMode() const;
    int trybMenu() const;
    std::string separatorDaty() const;                   // "." by default
    std::string compoundDBE() const;                     // table engine name
    int maxIloscIkonPaskaNarzedzi() const;
    int wielkoscPaskaNarzedzi() const;                   // 1 small, 2 large
    bool uwzgledniajNiezaksiegowaneDokumenty() const;
    std::string Nowosci() const;                         // show-again flag of the what's-new window
    rt::Date ArchiwumOstatnie() const;                   // date of the last backup
    OpcjeSql& sql() { return *sql_; }

    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;

private:
    std::map<std::string, rt::Value> values_;            // key: upper-case name
    std::map<std::string, std::string> names_;           // key -> name as declared
    std::shared_ptr<OpcjeSql> sql_;
};

} // namespace optionkit
