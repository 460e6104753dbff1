"""Road a: the first start on an empty data folder, a new company in each legal form.

For each form, on its own fresh folders: "Pierwszy start" -> "Nowa firma" -> NIP skipped ->
the company editor filled -> OK -> "Tak" -> the owner's data where asked (a natural person)
-> the main window. Then the program is ended and started again: it opens straight on the
company. The FIRMA and WSPOLNIK tables hold what was typed.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from droga import droga  # noqa: E402
from firma import WLASCICIEL, glowne, nip, nowa_firma  # noqa: E402

# (legal form, kind of entity or None, short name, full name)
FORMY = [
    ("osoba fizyczna", None, "Żółw Jan", "Usługi Żółw Jan Żółwiński"),
    ("osoba nie fizyczna", "spółka cywilna", "Gęś s.c.", "Gęś i Łabędź spółka cywilna"),
    ("osoba nie fizyczna", "spółka jawna", "Sójka sp.j.", "Sójka i Wspólnicy spółka jawna"),
    ("osoba nie fizyczna", "spółka komandytowa", "Ćma sp.k.", "Ćma spółka komandytowa"),
    ("osoba nie fizyczna", "spółka partnerska", "Źrebię sp.p.", "Źrebię spółka partnerska"),
    ("osoba nie fizyczna", "spółka z o.o.", "Łoś sp. z o.o.", "Łoś spółka z ograniczoną odpowiedzialnością"),
]
KODY_RODZAJU = {"spółka cywilna": "C", "spółka jawna": "J", "spółka komandytowa": "K",
                "spółka partnerska": "P", "spółka z o.o.": "O"}


def jedna_forma(d, n, forma, rodzaj, krotka, pelna):
    tag = "fizyczna" if rodzaj is None else rodzaj.replace(" ", "-").replace(".", "")
    d.folders(tag)
    d.start()
    numer = nip(f"52602503{n}")
    m = nowa_firma(d, tag, forma, rodzaj, krotka, pelna, numer, archiwum_porzucone=(n == 0))
    d.stop()

    lata = d.years()
    if len(lata) != 1:
        d.fail(f"one year folder expected in the data folder, found {lata}")
    rok = lata[0]
    firma = [r for r in d.table(f"{rok}/FIRMA.dbf") if not r["_deleted"]]
    if len(firma) != 1:
        d.fail(f"FIRMA holds {len(firma)} records, one expected: {firma}")
    r = firma[0]
    oczekiwane = {"NAZWASKR": krotka, "NAZWAPELNA": pelna, "NIP": numer,
                  "FORMA_PRAW": "F" if rodzaj is None else "P", "RODZ_PODM": KODY_RODZAJU.get(rodzaj, "")}
    for pole, wartosc in oczekiwane.items():
        if r.get(pole) != wartosc:
            d.fail(f"FIRMA.{pole} holds '{r.get(pole)}', typed '{wartosc}'")
    wspolnicy = [x for x in d.table(f"{rok}/WSPOLNIK.dbf") if not x["_deleted"]]
    if rodzaj is None:
        if len(wspolnicy) != 1 or wspolnicy[0]["IMIE"] != WLASCICIEL["Imię"] or \
                wspolnicy[0]["NAZWISKO"] != WLASCICIEL["Nazwisko"]:
            d.fail(f"WSPOLNIK does not hold the owner typed {WLASCICIEL}: {wspolnicy}")
    elif wspolnicy:
        d.fail(f"WSPOLNIK holds owners nobody typed: {wspolnicy}")
    d.log(f"{tag}: FIRMA and WSPOLNIK hold what was typed; main window {m}")

    # Started again: straight to the main window with the company.
    d.start()
    m = d.window(glowne, role="frame", timeout=60)
    if krotka not in m.title and pelna not in m.title:
        d.fail(f"the main window {m} does not show the company '{krotka}'")
    d.step(f"{tag}-ponownie")
    d.stop()


def main(d):
    for n, (forma, rodzaj, krotka, pelna) in enumerate(FORMY):
        jedna_forma(d, n, forma, rodzaj, krotka, pelna)


droga("road_a_pierwszy_start", main)
