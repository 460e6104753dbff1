// Foreign currency of an entry: the rate and the VAT rate shown for a foreign currency,
// the rate of the previous working day fetched for a new currency or date, whether the
// amount to pay may be typed, and the conversion of the amount to pay into the home
// currency (into one row of the VAT panel, or into the total without one). How the rate
// field finds its rate is the field's own (cardkit::PoleKursu).
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/EdycjaWpisuKontrolki.h"

#include "basekit/Kursy.h"
#include "ksiegi/entry/EdycjaWpisuTypyTransakcji.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "tables/Tables.h"

#include <QToolTip>
#include <QWidget>

namespace ksiegi {

using wpis::widoczny;
using wpis::wlacz;

namespace {

constexpr const char* PODPOWIEDZ_PRZELICZENIA = "Wartość została przeliczona na podstawie kwoty do zapłaty oraz kursu";

} // namespace

EdycjaWpisu& EdycjaWpisu::zmianaWaluty(bool lPobierz)
{
    const bool wWalucie = wpis::wartosciWWalucieObcej(typTransakcji());
    const std::string kod = waluta();
    const bool krajowa = !wpis::obcaWaluta(kod);

    gui::Kontrolka* doZapl = Pole.get(36);
    gui::Kontrolka* zaplacono = Pole.get(32);
    gui::Kontrolka* calosc = Pole.get(33);
    if (zaplacono && calosc && !zaplacono->isEnabled() && !calosc->isEnabled()) {
        wlacz(doZapl, false);
    } else if (moznaZmienicWartoscRozrachunku(kwota(32), kod)) {
        wlacz(doZapl, true);
    } else {
        wlacz(doZapl, false);
        ustawPole(36, wartoscRozrachunku());
    }

    const std::string jednostka = wpis::przytnij(kod).empty() ? std::string("zł") : wpis::przytnij(kod);
    for (int n : {36, 32})
        if (auto* p = pole<corekit::PoleLiczby>(n))
            p->setSymbol(jednostka);

    cardkit::PoleKursu* kursP = kursPola(15);
    cardkit::PoleKursu* kursV = kursPola(57);
    if (lPobierz) {
        if (kursP)
            kursP->pobierzZDniaPoprzedzajacego();
        if (kursP && kursV)
            kursV->ustaw(kwota(15), kursP->pobierzTabele(), kursP->pobierzDateTabeli());
    } else if (krajowa) {
        // The home currency keeps no rate.
        for (cardkit::PoleKursu* k : {kursP, kursV})
            if (k)
                k->ustaw(rt::Decimal(0), {}, {});
    }

    widoczny(Pole.get(14), !krajowa);
    widoczny(kursP, !krajowa);

    const bool bezKursuVatFirmy = wpis::przytnij(wpis::tekst(wpis::ustawieniaFirmy("KURSVAT"))).empty();
    const bool ukryjKursVat =
        wWalucie || krajowa || (bezKursuVatFirmy && (kwota(57).isZero() || kwota(57) == kwota(15)));
    pokazywaneKursVat_ = !ukryjKursVat;
    widoczny(Pole.get(56), !ukryjKursVat);
    widoczny(kursV, !ukryjKursVat);
    if (calosc) {
        // The box keeps its built size in cargo; next to the VAT rate only the box stands.
        if (calosc->cargo.isNil() && calosc->caption() == "Rozlicz całość")
            calosc->cargo = rt::Array{calosc->currentSize().w, calosc->currentSize().h};
        const gui::Pos p = calosc->currentPos();
        const gui::Size s = calosc->currentSize();
        if (ukryjKursVat) {
            calosc->setPos(gui::Pos(260, p.y));
            calosc->setCaption("Rozlicz całość");
            if (calosc->cargo.isArray() && calosc->cargo.asArray().size() == 2) {
                const rt::Array& r = calosc->cargo.asArray();
                calosc->setSize(gui::Size(static_cast<int>(r[0].asNumber().toInt64()),
                                          static_cast<int>(r[1].asNumber().toInt64())));
            }
        } else {
            calosc->setPos(gui::Pos(120, p.y));
            calosc->setCaption("");
            calosc->setSize(gui::Size(15, s.h));
        }
    }
    if (wWalucie && oPoleStawekVAT)
        oPoleStawekVAT->UtworzStawkiVAT();
    return *this;
}

EdycjaWpisu& EdycjaWpisu::zmianaKursu()
{
    cardkit::PoleKursu* kursP = kursPola(15);
    cardkit::PoleKursu* kursV = kursPola(57);
    // While the VAT rate is hidden it follows the rate.
    if (kursP && kursV && !kursV->isVisible())
        kursV->ustaw(kwota(15), kursP->pobierzTabele(), kursP->pobierzDateTabeli());
    przeliczKwoteWWalucie();
    return *this;
}

void EdycjaWpisu::zmianaKursuVAT()
{
    przeliczKwoteWWalucie();
}

rt::Decimal EdycjaWpisu::kurs() const { return kwota(15); }

bool EdycjaWpisu::moznaZmienicWartoscRozrachunku(const std::optional<rt::Decimal>& /*kwota*/,
                                                 const std::optional<std::string>& kodWaluty)
{
    std::string kod;
    if (kodWaluty) {
        kod = *kodWaluty;
    } else if (tbl::WorkAreas::instance().selected() > 0) {
        const tbl::WorkArea& r = tbl::WorkAreas::instance().current();
        if (r.isFieldDefined("WALUTA") && !r.eof())
            kod = r.getC("WALUTA");
    }
    autoDoZaplatyWPU();
    if (nDoZaplatyWPU)
        return true;
    const bool panel = oPoleStawekVAT ? oPoleStawekVAT->isEnabled() : rodzajRejestru() != 0;
    if (wpis::wartosciWWalucieObcej(typTransakcji()) && panel)
        return false;
    return wpis::obcaWaluta(kod);
}

void EdycjaWpisu::UstalMiejsceKwotyPrzeliczonejZWaluty(bool& lBrutto, std::optional<int>& nStawka,
                                                       std::string& cOpis) const
{
    const int typ = typTransakcji();
    const int rejestr = rodzajRejestru();
    const std::set<std::string> o = oznaczenia();
    const bool marza = o.count("MR_T") > 0 || o.count("MR_UZ") > 0;
    auto ustaw = [&](bool b, std::optional<int> s, const char* t) {
        lBrutto = b;
        nStawka = s;
        cOpis = t;
    };
    if (rejestr == 1 && wpis::mechanizmPodzielonejPlatnosci(typ))
        ustaw(true, std::nullopt, "suma kwot brutto");
    else if (rejestr == 1 && wpis::odwrotneObciazenie(typ, rejestr))
        ustaw(false, -2, "kwota nie podlega");
    else if (rejestr == 1 && typ == corekit::PoleTypuTransakcji::sprzedazZwolniona())
        ustaw(false, -1, "kwota zwolniona");
    else if (rejestr >= 2 && rejestr <= 7 && marza)
        ustaw(false, -2, "kwota nie podlega");
    else if (typ == corekit::PoleTypuTransakcji::krajowa())
        ustaw(true, std::nullopt, "suma kwot brutto");
    else if (rejestr == 1 && (typ == corekit::PoleTypuTransakcji::wewnatrzwspolnotowe() ||
                              typ == corekit::PoleTypuTransakcji::eksportTowarow()))
        ustaw(false, 0, "kwota 0%");
    else
        ustaw(false, std::nullopt, "suma kwot netto");
}

bool EdycjaWpisu::przeliczKwoteWWalucie()
{
    const int typ = typTransakcji();
    const bool wWalucie = wpis::wartosciWWalucieObcej(typ);
    const gui::Kontrolka* walutaPole = Pole.get(13);
    if (!walutaPole || !walutaPole->isEnabled())
        return false;
    const gui::Kontrolka* doZapl = Pole.get(36);
    if (!doZapl || !doZapl->isEnabled()) {
        if (wWalucie)
            Sumuj();
        return false;
    }
    const std::string kod = wpis::przytnij(waluta());
    if (!wpis::obcaWaluta(kod))
        return false;
    const bool panel = oPoleStawekVAT && oPoleStawekVAT->isEnabled();
    auto podpowiedz = [this](gui::Kontrolka* k) {
        ostatniaPodpowiedz = PODPOWIEDZ_PRZELICZENIA;
        if (k && k->widget() && k->widget()->isVisible())
            QToolTip::showText(k->widget()->mapToGlobal(QPoint(0, 0)), QString::fromUtf8(PODPOWIEDZ_PRZELICZENIA),
                               k->widget());
    };
    if (wWalucie) {
        if (panel)
            oPoleStawekVAT->UstawBrutto("22", doZaplaty());
        Sumuj();
        return false;
    }
    if (panel) {
        const rt::Decimal kwotaPLN = rt::ZAOKRAGLIJ(basekit::Kursy::przelicz(doZaplaty(), kwota(57), kod), 2);
        bool brutto = false;
        std::optional<int> stawka;
        std::string opisMiejsca;
        UstalMiejsceKwotyPrzeliczonejZWaluty(brutto, stawka, opisMiejsca);
        const std::string wiersz = stawka ? std::to_string(*stawka) : std::string("22");
        if (brutto)
            oPoleStawekVAT->UstawBrutto(wiersz, kwotaPLN);
        else
            oPoleStawekVAT->UstawNetto(wiersz, kwotaPLN);
        podpowiedz(oPoleStawekVAT);
    } else {
        const rt::Decimal kwotaPLN = rt::ZAOKRAGLIJ(basekit::Kursy::przelicz(doZaplaty(), kwota(15), kod), 2);
        ustawPole(25, kwotaPLN);
        podpowiedz(Pole.get(25));
    }
    Sumuj();
    return false;
}

} // namespace ksiegi
