// Unattended message face: a log of messages and answers from a list.
#include "appkit/TwarzBezobslugowa.h"

#include "runtime/CodePage.h"
#include "runtime/Value.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace appkit {

TwarzBezobslugowa::TwarzBezobslugowa(std::filesystem::path plik, const std::string& odpowiedzi)
    : plik_(std::move(plik))
{
    if (!odpowiedzi.empty())
        for (const auto& o : rt::ASPLIT(odpowiedzi, ","))
            odpowiedzi_.push_back(rt::upper(o));
}

std::shared_ptr<TwarzBezobslugowa> TwarzBezobslugowa::zeSrodowiska()
{
    const char* plik = std::getenv("KALVERO_KOMUNIKATY");
    if (!plik || !*plik)
        return nullptr;
    const char* odp = std::getenv("KALVERO_ODPOWIEDZI");
    return std::make_shared<TwarzBezobslugowa>(plik, odp ? odp : "");
}

const char* TwarzBezobslugowa::nazwaRodzaju(rt::MessageKind kind)
{
    switch (kind) {
    case rt::MessageKind::Niepowodzenie: return "NIEPOWODZENIE";
    case rt::MessageKind::Powiadomienie: return "POWIADOMIENIE";
    case rt::MessageKind::Pytanie: return "PYTANIE";
    case rt::MessageKind::BladKrytyczny: return "BLADKRYTYCZNY";
    case rt::MessageKind::PytanieZMozliwosciaUkrycia: return "PYTANIEZMOZLIWOSCIAUKRYCIA";
    case rt::MessageKind::PowiadomienieZMozliwosciaUkrycia: return "POWIADOMIENIEZMOZLIWOSCIAUKRYCIA";
    case rt::MessageKind::PytanieZMozliwosciaZapamietania: return "PYTANIEZMOZLIWOSCIAZAPAMIETANIA";
    case rt::MessageKind::PytanieCustomowe: return "PYTANIECUSTOMOWE";
    case rt::MessageKind::PowiadomienieNaCzas: return "POWIADOMIENIENACZAS";
    }
    return "KOMUNIKAT";
}

void TwarzBezobslugowa::zapisz(const std::string& linia) const
{
    if (!plik_.empty()) {
        std::ofstream out(plik_, std::ios::app | std::ios::binary);
        out << linia << '\n';
    }
    std::fprintf(stderr, "%s\n", linia.c_str());
}

rt::Answer TwarzBezobslugowa::show(const rt::Message& m)
{
    std::string tekst = m.text;
    for (auto& c : tekst)
        if (c == '\r') c = ' ';
        else if (c == '\n') c = ' ';
    zapisz(std::string(nazwaRodzaju(m.kind)) + ": " + tekst);
    const bool pytanie = m.kind == rt::MessageKind::Pytanie || m.kind == rt::MessageKind::PytanieZMozliwosciaUkrycia ||
                         m.kind == rt::MessageKind::PytanieZMozliwosciaZapamietania ||
                         m.kind == rt::MessageKind::PytanieCustomowe;
    if (!pytanie)
        return {};
    if (odpowiedzi_.empty()) {
        zapisz("BRAK ODPOWIEDZI: " + tekst);
        throw BrakOdpowiedzi("Brak odpowiedzi na pytanie: " + m.text);
    }
    const std::string o = odpowiedzi_.front();
    odpowiedzi_.pop_front();
    rt::Answer a;
    if (o == "T" || o == "TAK")
        a.choice = m.kind == rt::MessageKind::PytanieCustomowe ? 0 : 1;
    else if (o == "N" || o == "NIE")
        a.choice = m.kind == rt::MessageKind::PytanieCustomowe ? 1 : 0;
    else {
        const int n = std::atoi(o.c_str());
        if (n < 1)
            throw BrakOdpowiedzi("Nieprawidłowa odpowiedź \"" + o + "\" na pytanie: " + m.text);
        a.choice = m.kind == rt::MessageKind::PytanieCustomowe ? n - 1 : (n == 1 ? 1 : 0);
    }
    zapisz("ODPOWIEDZ: " + o);
    return a;
}

} // namespace appkit
