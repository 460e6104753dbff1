// NIP field over a text field; number checks from the domain basics.
#include "corekit/PoleNipu.h"

#include "basekit/Identyfikatory.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"

namespace corekit {

PoleNipu::PoleNipu(gui::Kontrolka* parent, gui::Pos pos, gui::Size size) : PoleTekstowe(parent, pos, size, 20) {}

void PoleNipu::ustawDana(const rt::Value& v)
{
    PoleTekstowe::ustawDana(v.isText() ? rt::Value(v.asText()) : rt::Value(std::string()));
}

void PoleNipu::ustawDana(const rt::Value& numer, const std::string& kod)
{
    const std::string n = numer.isText() ? basekit::rozdzielNIP(numer.asText()).numer : std::string();
    PoleTekstowe::ustawDana(kod.empty() || n.empty() ? n : kod + n);
}

rt::Value PoleNipu::pobierzDana() const { return basekit::rozdzielNIP(tekst()).numer; }

std::string PoleNipu::pobierzKod() const { return basekit::rozdzielNIP(tekst()).kod; }

bool PoleNipu::brakWartosci() const { return pobierzDana().asText().empty(); }

bool PoleNipu::waliduj(bool pokaz) const
{
    const std::string kod = pobierzKod();
    if (!kod.empty() && kod != "PL")
        return true;
    if (basekit::poprawnyNIP(pobierzDana().asText()))
        return true;
    if (pokaz)
        rt::NIEPOWODZENIE(basekit::KOMUNIKAT_NIP);
    return false;
}

void PoleNipu::rejestrKontrahentow(rt::Block blok, std::vector<std::string> klasy)
{
    blokRejestru_ = std::move(blok);
    klasy_ = std::move(klasy);
}

const std::vector<std::string>& PoleNipu::domyslneRejestry()
{
    static const std::vector<std::string> r = {"REJESTRREGON", "REJESTRKONTRAHENTOW"};
    return r;
}

bool PoleNipu::pobierzZRejestruKontrahentow()
{
    const std::string nip = pobierzDana().asText();
    if (nip.empty() || !blokRejestru_)
        return false;
    const std::vector<std::string>& klasy = klasy_.empty() ? domyslneRejestry() : klasy_;
    // When no register gives an entry the user hears why (the last register's reason),
    // instead of a dialog that silently stays as it was.
    std::string ostatniBlad;
    for (const std::string& klasa : klasy) {
        if (!rt::classExists(klasa))
            continue;
        try {
            const rt::Value rejestr = rt::createByClassName(klasa);
            if (!rejestr.isObject())
                continue;
            const rt::Value args[] = {rt::Value("NIP"), rt::Value(nip)};
            const rt::Value wpis = rejestr.asObject()->send("pobierz", args);
            if (wpis.isEmpty() || !wpis.isObject())
                continue;
            const auto& o = wpis.asObject();
            if (o->hasMember("Blad") && !o->send("Blad", {}).isEmpty()) {
                ostatniBlad = o->send("Blad", {}).toDisplay();
                continue;
            }
            const rt::Value a[] = {wpis};
            blokRejestru_(a);
            return true;
        } catch (const rt::Error& e) {
            // A register that fails is passed over; the next one is asked.
            ostatniBlad = e.what();
        }
    }
    if (!ostatniBlad.empty())
        rt::NIEPOWODZENIE(ostatniBlad);
    return false;
}

} // namespace corekit
