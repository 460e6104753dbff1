"""Road c: the journal "Ewidencja dokumentów zaksięgowanych" on the posted documents of road b.

The preview panel follows the row clicked with the mouse; the summary "Ogólne" shows the
income 650,00 of the three documents and the summary by ledger accounts each account's
amounts; the filter dialog "Wybierz filtr" narrows the list to the documents whose number
holds a text and back; storno of the sale shows the counter-document at once; the purchase
is un-posted back to the entered documents; the cost is deleted, and the panel then shows a
document still in the list, never the deleted one. DZIENNIK and WPISY are read back after
each change.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from droga import _text_of, droga  # noqa: E402
from dokumenty import (DOKUMENTY, KOLUMNY_LISTY, dziennik_z_dokumentami, kliknij_wiersz, koniec_usterek,  # noqa: E402
                       odpowiedz, podokno, pola_obok, pole_obok, sprawdz_kwoty, sprawdz_liste, sprawdz_rekordy, w_przod,
                       wiersze, z_menu)

SPRZEDAZ, KOSZT, ZAKUP = (dok[2] for dok in DOKUMENTY)


def panel(j):
    """The document number the journal's preview panel shows."""
    return _text_of(j.control("Numer dokumentu", "text")).strip()


def panel_pokazuje(d, j, numer, po_czym):
    if not d.wait(lambda: panel(j) == numer, "", 5, soft=True):
        d.fail(f"after {po_czym} the journal's preview panel shows '{panel(j)}', not '{numer}'", j)


def numery_listy(j):
    return [r.get("Numer dokumentu", "").strip() for r in wiersze(j, kolumny=["Numer dokumentu"])]


def lista_to(d, j, numery, po_czym):
    if not d.wait(lambda: sorted(numery_listy(j)) == sorted(numery), "", 10, soft=True):
        d.fail(f"after {po_czym} the journal lists {numery_listy(j)}, expected {numery}", j)


def filtr_numeru(d, j, tekst):
    """"Filtry": the dialog "Wybierz filtr" with the document-number criterion on (tekst) or
    off (None), and OK."""
    j.press("Filtry")
    f = d.window("Wybierz filtr")
    f.check_box("Numer dokumentu", tekst is not None)
    if tekst is not None:
        d.type_into(f, pole_obok(f, "Numer dokumentu", "text", rola_etykiety="check box"), tekst)
    d.shot("filtr" if tekst else "filtr-wylaczony")
    f.press("OK")
    d.gone(f)


def porzuc(d, e):
    """"Anuluj" in an editor; its question whether to close without saving is answered yes."""
    e.press("Anuluj")
    odpowiedz(d, "'Anuluj'", "Czy zamknąć okno?")
    d.gone(e)


def dziennik_zyje(d, rok):
    return [r for r in d.table(f"{rok}/DZIENNIK.dbf") if not r["_deleted"]]


def main(d):
    m, w, rok, j, numery = dziennik_z_dokumentami(d)

    # The preview panel follows the mouse.
    for n in (SPRZEDAZ, ZAKUP, KOSZT):
        kliknij_wiersz(d, j, "Numer dokumentu", n)
        panel_pokazuje(d, j, n, f"a click on the row of {n}")
    d.shot("panel-po-kliknieciu")

    # Summaries of the journal.
    z_menu(d, j, "Zestawienie", "o")
    z = d.window("Zestawienie")
    d.step("zestawienie-ogolne")
    for wiersz, (brutto, netto) in {"Przychód": ("2460,00", "2000,00"), "Koszty": ("1580,00", "1350,00"),
                                    "Dochód": ("880,00", "650,00")}.items():
        pola = [_text_of(c).strip() for c in pola_obok(z, wiersz, "text")]
        if pola[:2] != [brutto, netto]:
            d.fail(f"the summary 'Ogólne' shows {wiersz} {pola} (gross, net, VAT); the documents make "
                   f"{brutto} gross, {netto} net", z)
    z.press("OK")
    d.gone(z)
    z_menu(d, j, "Zestawienie", "k")
    z = d.window("Zestawienie według kont księgowych")
    d.shot("zestawienie-wg-kont")
    sprawdz_kwoty(d, z, {("Konto księgowe", "700"): {"Netto": "2000,00", "Brutto": "2460,00"},
                         ("Konto księgowe", "402"): {"Netto": "350,00", "Brutto": "350,00"},
                         ("Konto księgowe", "330"): {"Netto": "1000,00", "Brutto": "1230,00"}},
                  "the summary by ledger accounts")
    z.press("OK")
    d.gone(z)

    # The filter narrows the list and is taken off again.
    filtr_numeru(d, j, "PAR")
    lista_to(d, j, [KOSZT], "the filter on the number 'PAR'")
    d.shot("po-filtrze")
    filtr_numeru(d, j, None)
    lista_to(d, j, numery, "the filter was taken off")

    # The posted-document editor opened after "Tak", and the clone editor: each in front,
    # nothing overlapping; given up, the journal comes back to the front.
    kliknij_wiersz(d, j, "Numer dokumentu", KOSZT)
    j.press("Edytuj")
    odpowiedz(d, "'Edytuj'", "edytować zaksięgowany")
    e = podokno(d, m, "Edycja zaksięgowanego dokumentu")
    d.step("edycja-zaksiegowanego")
    porzuc(d, e)
    w_przod(d, m, j, "the posted document's editor was given up")
    kliknij_wiersz(d, j, "Numer dokumentu", KOSZT)
    j.press("Klonuj")
    k = podokno(d, m, "Klonowanie dokumentu")
    d.step("klonowanie")
    porzuc(d, k)
    w_przod(d, m, j, "the clone editor was given up")

    # Storno of the sale: the counter-document shows at once.
    kliknij_wiersz(d, j, "Numer dokumentu", SPRZEDAZ)
    j.press("Storno")
    s = d.window("Storno")
    d.shot("storno")
    s.press("OK")
    q = d.question()
    if q.text.strip() != "Został utworzony dokument stornujący.":
        d.fail(f"storno says '{q.text}'", q)
    q.press("OK")
    d.gone(q)
    d.gone(s)
    w_przod(d, m, j, "the storno")
    brutto = lambda: sorted(r.get("Brutto", "").strip() for r in wiersze(j, kolumny=KOLUMNY_LISTY)
                           if r.get("Numer dokumentu", "").strip() == SPRZEDAZ)
    if not d.wait(lambda: brutto() == ["-2460,00", "2460,00"], "", 10, soft=True):
        d.fail(f"after the storno the journal shows the sale with gross {brutto()}, "
               "not the document and its counter-document -2460,00 at once", j)
    d.step("po-stornie")
    zywe = dziennik_zyje(d, rok)
    storno = [r for r in zywe if r["NUMER_DOK"] == SPRZEDAZ and r.get("BRUTTO") == "-2460.00"]
    if len(zywe) != 4 or len(storno) != 1 or storno[0].get("STORNO") is not True:
        d.fail(f"after the storno DZIENNIK holds {[(r['NUMER_DOK'], r.get('BRUTTO'), r.get('STORNO')) for r in zywe]}")

    # Un-posting the purchase: it goes back to the entered documents.
    kliknij_wiersz(d, j, "Numer dokumentu", ZAKUP)
    j.press("Odksięguj")
    odpowiedz(d, "'Odksięguj'", "odksięgować")
    lista_to(d, j, [SPRZEDAZ, SPRZEDAZ, KOSZT], "un-posting the purchase")
    d.shot("po-odksiegowaniu")
    if any(r["NUMER_DOK"] == ZAKUP for r in dziennik_zyje(d, rok)):
        d.fail("the un-posted purchase is still in DZIENNIK")
    sprawdz_rekordy(d, "WPISY", rok, [ZAKUP])
    if panel(j) == ZAKUP:
        d.fail("after un-posting, the journal's preview panel still shows the purchase", j)
    # The list of entered documents shows it when the user comes back to it.
    x, y, ww, hh = w.extents()
    d.xdotool("mousemove", "--sync", str(x + 60), str(y + 8), "click", "1")
    w_przod(d, m, w, "a click on the title of the entered documents")
    sprawdz_liste(d, w, [ZAKUP], "the list of entered documents after un-posting")
    d.shot("wpisy-po-odksiegowaniu")
    x, y, ww, hh = j.extents()
    d.xdotool("mousemove", "--sync", str(x + ww - 120), str(y + 8), "click", "1")
    w_przod(d, m, j, "a click on the journal's title")

    # Deleting the cost: gone from the list and the table; the panel shows a document
    # still in the list.
    kliknij_wiersz(d, j, "Numer dokumentu", KOSZT)
    panel_pokazuje(d, j, KOSZT, f"a click on the row of {KOSZT}")
    j.press("Usuń")
    odpowiedz(d, "'Usuń'", KOSZT)
    lista_to(d, j, [SPRZEDAZ, SPRZEDAZ], "deleting the cost")
    d.step("po-usunieciu")
    if panel(j) not in (SPRZEDAZ,):
        d.fail(f"after deleting {KOSZT} the journal's preview panel shows '{panel(j)}', "
               "not a document of the list", j)
    if any(r["NUMER_DOK"] == KOSZT for r in dziennik_zyje(d, rok)):
        d.fail("the deleted cost is still a live record of DZIENNIK")
    kliknij_wiersz(d, j, "Numer dokumentu", SPRZEDAZ)
    panel_pokazuje(d, j, SPRZEDAZ, "a click after the deletion")
    sprawdz_rekordy(d, "WPISY", rok, [ZAKUP])
    koniec_usterek(d)


droga("road_c_dziennik", main)
