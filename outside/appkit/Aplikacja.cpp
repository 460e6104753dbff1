// The application object: arguments, version, loading window.
#include "appkit/Aplikacja.h"

#include "runtime/CodePage.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace appkit {

Aplikacja::Aplikacja(std::string numerWersji) : numerWersji_(std::move(numerWersji)) {}

Aplikacja::~Aplikacja() = default;

std::shared_ptr<Aplikacja> Aplikacja::biezaca() { return rt::Zmienne::instance().object<Aplikacja>("oApp"); }

bool Aplikacja::Parametr(std::string_view przelacznik) const
{
    const std::string szukany = rt::upper(przelacznik);
    for (const rt::Value& v : aParametry)
        if (v.isText() && rt::upper(v.asText()) == szukany)
            return true;
    return false;
}

void Aplikacja::ustawParametry(const std::vector<std::string>& argumenty)
{
    aParametry.clear();
    for (const auto& a : argumenty)
        aParametry.emplace_back(a);
}

void Aplikacja::RozpocznijLadowanie(bool pokazOkno)
{
    ladowanie_ = true;
    if (!pokazOkno || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    okno_ = std::make_unique<QWidget>(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    okno_->setObjectName(QStringLiteral("oknoLadowania"));
    auto* uklad = new QVBoxLayout(okno_.get());
    auto* tytul = new QLabel(QString::fromUtf8(rt::Zmienne::instance().text("NazwaProgramu")) + " " +
                             QString::fromStdString(numerWersji_));
    etykieta_ = new QLabel(QString::fromStdString(napis_));
    uklad->addWidget(tytul);
    uklad->addWidget(etykieta_);
    okno_->resize(360, 120);
    okno_->show();
    QCoreApplication::processEvents();
}

void Aplikacja::ustawNapisLadowania(const std::string& napis)
{
    napis_ = napis;
    if (etykieta_) {
        etykieta_->setText(QString::fromStdString(napis));
        QCoreApplication::processEvents();
    }
}

void Aplikacja::ZakonczLadowanie()
{
    ladowanie_ = false;
    etykieta_ = nullptr;
    okno_.reset();
}

QWidget* Aplikacja::oknoLadowania() const { return okno_.get(); }

rt::Value Aplikacja::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::upper(message);
    auto tekst = [&](std::size_t i) { return i < args.size() && args[i].isText() ? args[i].asText() : std::string(); };
    if (m == "APARAMETRY")
        return rt::Value(aParametry);
    if (m == "FIRMA_ID") {
        if (!args.empty())
            firmaId_ = args[0];
        return firmaId_;
    }
    if (m == "CNUMERWERSJI")
        return numerWersji_;
    if (m == "PARAMETR")
        return Parametr(tekst(0));
    if (m == "ROZPOCZNIJLADOWANIE") {
        RozpocznijLadowanie(!args.empty() && args[0].isLogical() && args[0].asLogical());
        return {};
    }
    if (m == "USTAWNAPISLADOWANIA") {
        ustawNapisLadowania(tekst(0));
        return {};
    }
    if (m == "ZAKONCZLADOWANIE") {
        ZakonczLadowanie();
        return {};
    }
    if (m == "SPRAWDZZGODNOSCWERSJI" || m == "SPRAWDZWYMAGANIA")
        return {};
    if (m == "IGNOREFOCUS")
        return false;
    return rt::Object::send(message, args);
}

bool Aplikacja::hasMember(std::string_view message) const
{
    static const char* const nazwy[] = {"APARAMETRY", "FIRMA_ID", "CNUMERWERSJI", "PARAMETR", "ROZPOCZNIJLADOWANIE",
                                        "USTAWNAPISLADOWANIA", "ZAKONCZLADOWANIE", "SPRAWDZZGODNOSCWERSJI",
                                        "SPRAWDZWYMAGANIA", "IGNOREFOCUS"};
    const std::string m = rt::upper(message);
    for (const char* n : nazwy)
        if (m == n)
            return true;
    return false;
}

namespace {
// Aplikacja():new(version)
RT_REGISTER_CLASS("Aplikacja", [](std::span<const rt::Value> a) -> rt::Value {
    const std::string wersja = !a.empty() && a[0].isText() ? a[0].asText() : std::string();
    return rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<Aplikacja>(wersja)));
});
} // namespace

} // namespace appkit
