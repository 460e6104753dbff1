// The quick start of a new company and the copy of a register entry into the company form.
#include "kalvero/company/DaneZRejestrow.h"

#include "corekit/Napis.h"
#include "corekit/OknoEdycji.h"
#include "corekit/OknoModalne.h"
#include "corekit/PoleKodu.h"
#include "corekit/PoleMikrorachunku.h"
#include "corekit/PoleNipu.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleUrzeduSkarbowego.h"
#include "corekit/PrzyciskZIkona.h"

#include <QString>

namespace kalvero {
namespace {

// A member of the entry; NIL when the entry is no object or has no such member.
rt::Value czlonek(const rt::Value& wpis, std::string_view nazwa) {
    if (!wpis.isObject() || !wpis.asObject() || !wpis.asObject()->hasMember(nazwa)) return {};
    return wpis.asObject()->send(nazwa, {});
}

QString jakoTekst(const rt::Value& v) {
    return v.isText() ? QString::fromStdString(v.asText()) : QString();
}

rt::Value zTekstu(const QString& t) { return rt::Value(t.toStdString()); }

} // namespace

DaneZRejestrow::DaneZRejestrow(corekit::OknoEdycji& edytor) : edytor_(edytor) {}

rt::Block DaneZRejestrow::blokWypelnienia() {
    return [this](std::span<const rt::Value> a) -> rt::Value {
        return wypelnijZRejestruKontrahentow(a.empty() ? rt::Value() : a[0]);
    };
}

void DaneZRejestrow::szybkiStart() {
    corekit::OknoModalne oOkno({300, 80}, "Tworzenie nowej firmy", edytor_.widget());
    oOkno.create();
    gui::Kontrolka* obszar = oOkno.drawingArea();
    new corekit::Napis(obszar, {10, 45}, "NIP");
    auto* oNIP = new corekit::PoleNipu(obszar, {90, 45});
    oNIP->create(35);
    // The block fills the editor's form, not the dialog; only the REGON register is asked.
    oNIP->rejestrKontrahentow(blokWypelnienia(), {"REJESTRREGON"});

    const int w = oOkno.drawingAreaCurrentSize().w;
    auto* ok = new corekit::PrzyciskZIkona(obszar, {(w - 210) / 2, 10}, {100, 25}, "OK", 9);
    ok->activate = [this, oNIP, &oOkno] {
        // Entry copied first (inside the look-up), then the VAT status, then the close.
        if (!oNIP->pobierzZRejestruKontrahentow()) return;
        if (sprawdzWVat) sprawdzWVat(oNIP->pobierzDana().asText());
        oOkno.destroy();
    };
    auto* pomin = new corekit::PrzyciskZIkona(obszar, {(w - 210) / 2 + 110, 10}, {100, 25}, "Pomiń", 78);
    pomin->activate = [&oOkno] { oOkno.destroy(); };

    oOkno.show();
    oOkno.setFocus();
    oNIP->setFocus();
    oOkno.petlaZdarzen();
}

rt::Value DaneZRejestrow::wypelnijZRejestruKontrahentow(const rt::Value& oWpis) {
    auto& Pole = edytor_.Pole;
    auto ustaw = [&](int n, const rt::Value& v) {
        if (gui::Kontrolka* k = Pole.get(n)) k->ustawDana(v);
    };
    auto pusty = [&](int n) {
        gui::Kontrolka* k = Pole.get(n);
        return !k || k->pobierzDana().isEmpty();
    };

    if (const rt::Value nazwa = czlonek(oWpis, "nazwa"); !nazwa.isEmpty()) {
        if (Pole.get(1) && pusty(1)) {
            // The short name as long as the field takes, counted in characters.
            const QString skrocona = jakoTekst(czlonek(oWpis, "nazwaSkrocona"));
            auto* pole1 = dynamic_cast<corekit::PoleTekstowe*>(Pole.get(1));
            const int dlugosc = pole1 && pole1->maksymalnaDlugosc() > 0 ? pole1->maksymalnaDlugosc() : 40;
            ustaw(1, zTekstu(skrocona.left(dlugosc)));
        }
        ustaw(2, nazwa);
    }
    if (const rt::Value nip = czlonek(oWpis, "NIP"); !nip.isEmpty()) {
        ustaw(3, nip);
        if (auto* mikro = dynamic_cast<corekit::PoleMikrorachunku*>(Pole.get(21)); mikro && Pole.get(3))
            mikro->ustawDana(rt::Value(), Pole.get(3)->pobierzDana());
    }
    if (const rt::Value regon = czlonek(oWpis, "Regon"); !regon.isEmpty()) ustaw(4, regon);
    if (const rt::Value adres = czlonek(oWpis, "Adres"); !adres.isEmpty()) ustawAdres(adres.isText() ? adres.asText() : adres.toDisplay());
    if (const rt::Value kod = czlonek(oWpis, "KodPocztowy"); !kod.isEmpty()) {
        ustaw(16, kod);
        if (auto* pole16 = dynamic_cast<corekit::PoleKodu*>(Pole.get(16)))
            pole16->aktualizujUrzadSkarbowy(dynamic_cast<corekit::PoleUrzeduSkarbowego*>(Pole.get(5)));
    }
    if (const rt::Value miejscowosc = czlonek(oWpis, "Miejscowosc"); !miejscowosc.isEmpty()) {
        ustaw(15, miejscowosc);
        ustaw(17, miejscowosc);
    }
    if (const rt::Value v = czlonek(oWpis, "Kraj"); !v.isEmpty()) ustaw(8, v);
    if (const rt::Value v = czlonek(oWpis, "Wojewodztwo"); !v.isEmpty()) ustaw(9, v);
    if (const rt::Value v = czlonek(oWpis, "Powiat"); !v.isEmpty()) ustaw(10, v);
    if (const rt::Value v = czlonek(oWpis, "Gmina"); !v.isEmpty()) ustaw(11, v);
    // The start date is always cleared first: an entry without one empties the field.
    ustaw(29, rt::Date());
    if (const rt::Value data = czlonek(oWpis, "DataRozpoczeciaDzialalnosci"); !data.isEmpty())
        ustaw(29, data.isDate() ? data : rt::Value(rt::PARSUJDATE(data.isText() ? data.asText() : data.toDisplay())));
    if (const rt::Value v = czlonek(oWpis, "Email"); !v.isEmpty() && pusty(43)) ustaw(43, v);
    if (const rt::Value v = czlonek(oWpis, "Telefon"); !v.isEmpty() && pusty(30)) ustaw(30, v);
    if (const rt::Value v = czlonek(oWpis, "formaPrawna"); !v.isEmpty()) ustaw(23, v);
    return {};
}

// "ul. Długa 5/12" -> street, house number, flat number (slots 12, 13, 14). A part the
// text does not hold leaves its field as it was.
void DaneZRejestrow::ustawAdres(const std::string& adres) {
    auto& Pole = edytor_.Pole;
    auto ustaw = [&](int n, const QString& t) {
        if (gui::Kontrolka* k = Pole.get(n)) k->ustawDana(zTekstu(t));
    };
    QString cAdres = QString::fromStdString(adres);
    if (cAdres.left(3).toLower() == QLatin1String("ul.")) cAdres = cAdres.mid(3).trimmed();
    if (const qsizetype p = cAdres.lastIndexOf(QLatin1Char('/')); p >= 0) {
        ustaw(14, cAdres.mid(p + 1));
        cAdres = cAdres.left(p);
    }
    if (const qsizetype p = cAdres.lastIndexOf(QLatin1Char(' ')); p >= 0 && p + 1 < cAdres.size()) {
        const QChar c = cAdres.at(p + 1);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ustaw(13, cAdres.mid(p + 1));
            cAdres = cAdres.left(p).trimmed();
        }
    }
    ustaw(12, cAdres);
}

} // namespace kalvero
