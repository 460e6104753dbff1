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
WLASCICIEL = {"Imię": "Jan", "Nazwisko": "Żółwiński"}


def nip(poczatek):
    """A valid NIP from its first nine digits (the check digit appended)."""
    wagi = (6, 5, 7, 2, 3, 4, 5, 6, 7)
    k = sum(int(c) * w for c, w in zip(poczatek, wagi)) % 11
    assert k != 10, poczatek
    return poczatek + str(k)


def glowne(tytul):
    """The main window's title: "Kalvero dla firmy <company>"."""
    return tytul.startswith("Kalvero") and not tytul.endswith("]")


def jedna_forma(d, n, forma, rodzaj, krotka, pelna):
    tag = "fizyczna" if rodzaj is None else rodzaj.replace(" ", "-").replace(".", "")
    d.folders(tag)
    d.start()
    w = d.window("Pierwszy start")
    d.step(f"{tag}-pierwszy-start")
    if n == 0:
        # "Mam archiwum" given up in its file dialog: back to the first-start choice.
        w.press("Mam archiwum")
        plik = d.window("Przywracanie kopii bezpieczeństwa")
        d.step(f"{tag}-mam-archiwum")
        plik.press(next(b for b in ("Anuluj", "Cancel") if plik.find(b, "push button")))
        w = d.window("Pierwszy start", what="the first-start choice again after the restore was given up")
        d.step(f"{tag}-pierwszy-start-ponownie")
    w.press("Nowa firma")

    pytanie_nip = d.window("Tworzenie nowej firmy", has="Pomiń")
    d.step(f"{tag}-nip")
    pytanie_nip.press("Pomiń")

    f = d.window("Tworzenie nowej firmy", has="Nazwa skrócona")
    f.type("Nazwa skrócona", krotka)
    f.type("Nazwa pełna", pelna)
    numer = nip(f"52602503{n}")
    f.type("NIP", numer)
    f.choose("Forma prawna", forma)
    if rodzaj:
        f.choose("Rodzaj podmiotu", rodzaj)
    d.step(f"{tag}-firma")
    f.press("OK")

    # The fields left empty are asked about, one question each: the user goes on.
    pytania = 0
    while True:
        w = d.window(lambda t: t.endswith("[Nowe dane właściciela]") or glowne(t),
                     or_question=True, timeout=60, what="the owner's editor or the main window")
        if w.role != "alert":
            break
        pytania += 1
        if not w.text.endswith("Czy chcesz mimo to kontynuować?"):
            d.fail(f"unexpected message '{w.title}': {w.text}", w)
        d.step(f"{tag}-pytanie-{pytania}")
        w.press("Tak")
        d.gone(w)
    if w.title.endswith("[Nowe dane właściciela]"):
        if rodzaj is not None:
            d.fail(f"the owner's editor {w} opened for '{rodzaj}'")
        for pole, tekst in WLASCICIEL.items():
            w.type(pole, tekst)
        d.step(f"{tag}-wlasciciel")
        w.press("OK")
        d.gone(w)
    elif rodzaj is None:
        d.fail(f"the owner's editor was not opened for a natural person; window {w} came instead")

    m = d.window(glowne, role="frame", timeout=60)
    d.step(f"{tag}-okno-glowne")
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
