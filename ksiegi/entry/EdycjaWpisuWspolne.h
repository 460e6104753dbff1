// Shared helpers of the entry editor's files: the process-wide variables it reads and the
// outside services it reaches by name (absent services are reported, never a crash).
#pragma once

#include "runtime/Date.h"
#include "runtime/Value.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace ksiegi::wpis {

int rokKsiegowy();
int miesiacKsiegowy();
bool zmiennaLogiczna(std::string_view nazwa);
// A member of the company object `oFirma` (NIL when there is none).
rt::Value firma(std::string_view czlonek);
bool firmaCzyWVAT();
rt::Value ustawieniaFirmy(std::string_view czlonek);
// A member of the options object `Opcje` (NIL when there is none).
rt::Value opcja(std::string_view czlonek);
std::string tekst(const rt::Value& v);
bool logiczna(const rt::Value& v);

// `Klasa():operacja(args)` of a class registered by another library; nullopt when the
// class or its operation is not there.
bool jestOperacja(std::string_view klasa, std::string_view operacja);
std::optional<rt::Value> wywolajKlase(std::string_view klasa, std::string_view operacja,
                                      std::initializer_list<rt::Value> args = {});

std::string przytnij(const std::string& s);
// A currency code other than the home currency.
bool obcaWaluta(const std::string& kod);
// Whether the company's activity was suspended in a month: `oFirma:zawieszona(month)`;
// without that member the company's `ZAWIESZONA` text is read as twelve marks, one a
// month, blank or "0" for an active month.
bool miesiacZawieszony(int miesiac, const std::string& zawieszona);
// Whether a date of the open year falls in a month the company's activity was suspended
// (the company's `ZAWIESZONA`, read as above); an empty date or another year never is.
bool dataWOkresieZawieszonym(const rt::Date& data);

} // namespace ksiegi::wpis
