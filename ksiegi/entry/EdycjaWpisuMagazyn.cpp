// Turning a sales or warehouse document into a book entry: the kind steers the title, the
// correcting mark, which dates the booking follows and whether the VAT rows stay open.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/EdycjaWpisuKontrolki.h"

#include "corekit/PoleDaty.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "ksiegi/entry/RegulyRozliczenia.h"

namespace ksiegi {

EdycjaWpisu& EdycjaWpisu::dokumentMagazynowy(const DokumentMagazynowy& d)
{
    WypelnijPola(false, true, false);
    cSymbol = d.symbol;
    const std::string& s = d.symbol;
    if (wGrupie(s, "FA |KFA|FZ |KFZ|FW |KFW|FP |KFP"))
        setTitle("Księgowanie faktury " + wpis::przytnij(d.numer));
    else if (wGrupie(s, "RA |KRA"))
        setTitle("Księgowanie rachunku " + wpis::przytnij(d.numer));
    else if (wGrupie(s, "PA |KPA"))
        setTitle("Księgowanie paragonu " + wpis::przytnij(d.numer));
    else
        setTitle("Księgowanie dokumentu " + wpis::przytnij(d.numer2));
    cTitle = title();
    bNaKoniec = d.naKoniec;
    stawkiWlaczone_ = wGrupie(s, "PZ |KPZ|RR |KRR");
    const rt::Date dataVat = d.dataDostawy.empty() ? d.data : d.dataDostawy;
    dDataDokumentu = d.data;
    dDataFaktury = d.dataFaktury;
    nWartoscZaplaty = d.zaplacono;
    cFormaZaplaty = d.formaPlatnosci;
    dTerminZaplaty = d.terminPlatnosci;
    nTypTransakcji = d.typTransakcji;

    ustawPole(4, d.kontrahent);
    ustawPole(5, d.numer);
    if (!d.edytowalne)
        for (int n : {4, 5})
            if (gui::Kontrolka* k = Pole.get(n))
                k->disable();
    ustawPole(6, d.dataFaktury);
    UstawieniaVat vat = ustawieniaVat();
    vat.ustawDana(dataVat);
    ustawUstawieniaVat(vat);
    ustawPole(30, cFormaZaplaty);
    ustawPole(31, dTerminZaplaty);

    if (wpis::obcaWaluta(d.waluta)) {
        ustawPole(13, d.waluta);
        zmianaWaluty(false);
        ustawKurs(KursWaluty{d.kurs, d.tabela, d.dataTabeli});
        ustawKursVAT(KursWaluty{d.kurs, d.tabela, d.dataTabeli});
        if (d.doZaplaty) {
            ustawPole(36, *d.doZaplaty);
            nDoZaplatyWPU = d.doZaplaty;
        }
    } else {
        ustawPole(13, wpis::przytnij(d.waluta).empty() ? std::string() : d.waluta);
    }

    if (wGrupie(s, "PZ |KPZ|RR |KRR|FW |KFW")) {
        ustawPole(16, d.data);
        ustawPole(7, d.data);
    } else {
        const rt::Date zrodlo = wpis::logiczna(wpis::firma("ksiegowanieSprzedazyDataKsiegowaniaWgDatyWystFaktury"))
                                    ? d.dataFaktury
                                    : d.data;
        // A source in another year unlocks the year of the booking date.
        if (corekit::PoleDaty* ks = data(16)) {
            if (!zrodlo.empty() && zrodlo.year() != rokKsiegowy())
                ks->Pole[3]->enable();
            else
                ks->Pole[3]->disable();
            ks->ustawDana(zrodlo);
        }
        ustawPole(7, wpis::logiczna(wpis::firma("ksiegowanieSprzedazyDataZdarzeniaWgDatyWystFaktury")) ? d.dataFaktury
                                                                                                     : d.data);
    }
    ustawKorekta(wGrupie(s, "KWZ|KPZ|KFA|KRR|KFW|KFZ"));
    return *this;
}

EdycjaWpisu& EdycjaWpisu::UaktualnijInformacjeORozliczeniuCalosciDlaDokumentuMagazynowego()
{
    ustawPole(33, false);
    ustawPole(31, dTerminZaplaty.empty() ? dataDokumentu() : dTerminZaplaty);
    if (nWartoscZaplaty) {
        ustawPole(32, *nWartoscZaplaty);
        if (*nWartoscZaplaty == doZaplaty() && *nWartoscZaplaty != rt::Decimal(0)) {
            ustawPole(33, true);
            return *this;
        }
    }
    return aktualizujRozliczCalosc();
}

} // namespace ksiegi
