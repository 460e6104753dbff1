"""Road b: book documents of a natural person on the tax book who pays VAT.

A company made on the first start (tax book, VAT payer); the document functions put on the
tool bar with the tool-bar editor; three accounts made in the account chooser; in January,
document date 20.01: a sale of 2000 net at 23 % (column 7, account typed), a cost outside the
VAT registers of 350 gross (column 14, account picked with "Wybierz") and a purchase of 1000
net at 23 % (column 10); all three marked and posted. The entered-documents list and the
journal show their gross amounts; "Sumy PKPiR", "Sumy kompaktowe PKPiR" and "Dochód roczny"
of January show revenue 2000,00, costs 1350,00, income 650,00; WPISY and DZIENNIK hold what
was typed.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from droga import droga  # noqa: E402
from dokumenty import dziennik_z_dokumentami, koniec_usterek, sprawdz_kwoty, zakladka  # noqa: E402

PRZYCHOD, KOSZTY, DOCHOD = "2000,00", "1350,00", "650,00"
MIESIAC = {"Przychód": PRZYCHOD, "Koszty": KOSZTY, "Dochód": DOCHOD}
WYLICZENIA = "Wyliczenia dla stycznia"
ROCZNY = {(WYLICZENIA, "3. PRZYCHÓD"): {"Kwota": PRZYCHOD},
          (WYLICZENIA, "minus KOSZTY UZYSKANIA PRZYCHODÓW"): {"Kwota": KOSZTY},
          (WYLICZENIA, "Razem koszty uzyskania przychodu"): {"Kwota": KOSZTY},
          (WYLICZENIA, "DOCHÓD"): {"Kwota": DOCHOD}}


def okno_sum(d, m, funkcja, tytul):
    m.press(funkcja)
    return d.window(tytul)


def main(d):
    m, w, rok, j, numery = dziennik_z_dokumentami(d)

    s = okno_sum(d, m, "Sumy PKPiR", "Sumy")
    d.step("sumy-pkpir")
    sprawdz_kwoty(d, s, {("Opis", "Razem sprzedaż"): {"Styczeń": PRZYCHOD},
                         ("Opis", "Pozostałe wydatki"): {"Styczeń": "350,00"},
                         ("Opis", "Zakup materiałów (surowców) i towarów handlowych wg. cen zakupu"):
                             {"Styczeń": "1000,00"}}, "'Sumy PKPiR', 'Suma miesiąca'")
    for tab in ("Dochód bieżąco", "Dochód narastająco"):
        zakladka(d, s, tab)
        d.shot(f"sumy-pkpir-{tab}")
        sprawdz_kwoty(d, s, {("Miesiąc", "Styczeń"): MIESIAC}, f"'Sumy PKPiR', '{tab}'")
    zakladka(d, s, "Dochód roczny")
    d.shot("sumy-pkpir-dochod-roczny")
    sprawdz_kwoty(d, s, ROCZNY, "'Sumy PKPiR', 'Dochód roczny'")
    s.press("OK")
    d.gone(s)

    s = okno_sum(d, m, "Sumy kompaktowe PKPiR", "Sumy")
    d.shot("sumy-kompaktowe")
    sprawdz_kwoty(d, s, {("Miesiąc", "Styczeń"): {"RAZEM PRZYCHÓD": PRZYCHOD}}, "'Sumy kompaktowe PKPiR'")
    d.key("Escape")
    d.gone(s)

    s = okno_sum(d, m, "Dochód roczny", "Dochód roczny")
    d.step("dochod-roczny")
    sprawdz_kwoty(d, s, ROCZNY, "'Dochód roczny'")
    d.key("Escape")
    d.gone(s)
    koniec_usterek(d)


droga("road_b_dokumenty", main)
