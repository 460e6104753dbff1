"""Road e: every function of the catalogue and every fixed tool-bar button opens usably.

On a company made as road a makes it (a natural person), in one run of the program:
- the start-up notices in the main window are checked and closed;
- each fixed button of the tool bar (period, warehouse, register, documents counted, notes,
  "Dodaj nową funkcję") is pressed by its name: what it opens, a window or a message, is
  checked (shown, in front, its layout's size, no overlapping controls; a message in Polish
  with no internal text) and closed as a user does; the main window is back alone;
- through "Dodaj nową funkcję" -> "Edytuj" -> "Dodaj" the function picker puts every row of
  the catalogue FUNKCJE on the tool bar; each of these buttons is then pressed by the
  function's name and what it opens is checked and closed the same way;
- the entries of the "Program" and "Pomoc" menus are chosen by mouse the same way; those
  that open a web page must hand its address to the desktop's browser (a stand-in
  xdg-open on the program's PATH writes it down). "Internetowa aktualizacja aplikacji" asks
  the network and "Zakończ" ends the program: they are left out.
Every failing function is named at the end; the road goes on after one fails.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from droga import droga  # noqa: E402
from firma import nip, nowa_firma  # noqa: E402
from okna_wewnetrzne import Wyniki, otworz_i_zamknij, sprawdz_wewnetrzne, wewnetrzne, zostaw_czysto  # noqa: E402

OKRES = "Naciśnij jeśli chcesz zmienić okres księgowy"
MAGAZYN = "Naciśnij jeśli chcesz zmienić domyślny magazyn"
EWIDENCJA = "Naciśnij jeśli chcesz zmienić ewidencję"
DOKUMENTY = "Naciśnij jeśli chcesz zmienić, które dokumenty są uwzględniane"
NOTATKI = "Naciśnij jeśli chcesz edytować notatki firmy"
DODAJ = "Dodaj nową funkcję"
EDYTOR = "Edycja paska narzędzi"

# The notices the first start shows in the main window (the news, the backup never made and
# the history of changes), with the button that puts them off.
POWIADOMIENIA = {"O nowościach": "Zamknij", "Kopia bezpieczeństwa": "Odłóż", "Historia zmian": "Zamknij"}

# The history of changes shipped in the program folder (InstPath): with it "Historia zmian"
# opens its window instead of saying the file is missing.
POPRAWKI = "Kalvero\r\n\r\nWersja 1.0\r\n- Okna otwierają się w pełnym rozmiarze.\r\n- Pasek narzędzi nazywa swoje przyciski.\r\n"


def krotko(nazwa):
    return nazwa.replace("Naciśnij jeśli chcesz ", "")


def powiadomienia(d, m):
    """The start-up notices (each of them comes on this first start): checked and put off
    as they come; then none is left."""
    widziane = set()

    def nastepne():
        kids = wewnetrzne(d, m)
        for c in kids:
            if c.title not in POWIADOMIENIA:
                d.fail(f"an unexpected window {c} opened in the main window at the start")
        if kids:
            return kids[0]
        return None if len(widziane) < len(POWIADOMIENIA) else "koniec"
    while True:
        c = d.wait(nastepne, f"the start-up notices {sorted(set(POWIADOMIENIA) - widziane)}", 30)
        if c == "koniec":
            break
        sprawdz_wewnetrzne(d, m, c, front=False)
        d.step(f"powiadomienie-{c.title}")
        c.press(POWIADOMIENIA[c.title])
        d.gone(c)
        widziane.add(c.title)
    zostaw_czysto(d, m, "the start-up notices")


def menu_dodaj(d, m):
    """"Dodaj nową funkcję" -> its menu's "Edytuj". The pop-up menu is no window of the
    accessibility tree (Qt leaves pop-ups out): it is awaited as a new X window and its
    single entry taken by the keyboard."""
    przed = {t[0] for t in d.x_toplevels()}
    d.click(m.control(DODAJ, "push button"))
    menu = d.wait(lambda: next((t for t in d.x_toplevels() if t[0] not in przed), None),
                  f"the menu of '{DODAJ}'", 10)
    d.step("menu-dodaj", check=False)
    if menu[4] < 40 or menu[5] < 10:
        d.fail(f"the menu of '{DODAJ}' is a stub of {menu[4]}x{menu[5]}")
    d.key("Down", "Return")


def dokumenty(d, m):
    """The documents-counted button: its notice; the unposted documents' button joins it
    on the tool bar; pressed again, the bar counts as before."""
    def ile():
        return len([c for c in m.controls("push button") if (c.name or "").strip() == DOKUMENTY])
    if ile() != 1:
        d.fail(f"{ile()} buttons '{DOKUMENTY}' shown on the tool bar at the start, one expected")
    otworz_i_zamknij(d, m, krotko(DOKUMENTY), lambda: m.press(DOKUMENTY))
    d.wait(lambda: ile() == 2, "the unposted documents' button to show on the tool bar", 10)
    d.step("dokumenty-niezaksiegowane")
    m.press(DOKUMENTY)
    d.wait(lambda: ile() == 1, "the unposted documents' button to go when pressed again", 10)
    zostaw_czysto(d, m, krotko(DOKUMENTY) + " again")


def funkcje_na_pasek(d, m, funkcje):
    """Every function of the catalogue put on the tool bar through the editor's picker."""
    menu_dodaj(d, m)
    e = d.window(EDYTOR, has="Dodaj")
    for f in funkcje:
        e.press("Dodaj")
        p = d.window(DODAJ, has="OK")
        cell = p.control(f, "table cell")
        d.click(cell)
        d.wait(lambda: cell.getState().contains(d.pyatspi.STATE_SELECTED), f"row '{f}' of the picker to be chosen", 5)
        p.press("OK")
        d.gone(p)
        d.wait(lambda: e.find(f) is not None, f"'{f}' in the list of {EDYTOR}", 10)
    d.step("pasek-edycja")
    e.press("OK")
    d.gone(e)
    for f in funkcje:
        m.control(f, "push button", timeout=15)
    zostaw_czysto(d, m, EDYTOR)
    d.step("pasek-z-funkcjami")


# Menu entries left out: the network update check and the end of the program.
MENU_POMINIETE = ("Internetowa aktualizacja aplikacji", "Zakończ")
# Menu entries that open a web page, with the address the browser must get.
STRONY = {"Pomoc zdalna": "https://www.kalvero.pl/pomoc-zdalna", "Kalvero w Internecie": "https://www.kalvero.pl"}


def przegladarka(d):
    """A stand-in for the desktop's xdg-open that writes down each address it is given;
    returns the extra environment of the program and the file of addresses."""
    folder = os.path.join(d.root, "bin")
    os.makedirs(folder, exist_ok=True)
    zapis = os.path.join(d.root, "adresy.txt")
    skrypt = os.path.join(folder, "xdg-open")
    with open(skrypt, "w") as f:
        f.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{zapis}"\n')
    os.chmod(skrypt, 0o755)
    return {"PATH": folder + os.pathsep + os.environ.get("PATH", "")}, zapis


def adresy(zapis):
    try:
        with open(zapis, encoding="utf-8") as f:
            return [x.strip() for x in f if x.strip()]
    except FileNotFoundError:
        return []


def pozycje_menu(d, m):
    """(menu, entry) of the "Program" and "Pomoc" menus, as their accessible names read."""
    bar = d.wait(lambda: next(iter(m.controls("menu bar")), None), "the main window's menu bar", 10)
    out = []
    for i in range(bar.childCount):
        t = bar.getChildAtIndex(i)
        if t is None or t.name not in ("Program", "Pomoc"):
            continue
        for j in range(t.childCount):
            pop = t.getChildAtIndex(j)
            for k in range(pop.childCount if pop is not None else 0):
                it = pop.getChildAtIndex(k)
                if it is not None and it.getRoleName() == "menu item" and it.name:
                    out.append((t.name, it.name))
    if not out:
        d.fail("the main window's menus 'Program' and 'Pomoc' hold no entries")
    return out


def wybierz_z_menu(d, m, menu, pozycja):
    """Opens the menu by a click on its title and clicks the entry."""
    import pyatspi
    bar = next(iter(m.controls("menu bar")))
    t = next(bar.getChildAtIndex(i) for i in range(bar.childCount) if bar.getChildAtIndex(i).name == menu)
    d.click(t)

    def pokazana():
        for j in range(t.childCount):
            pop = t.getChildAtIndex(j)
            for k in range(pop.childCount if pop is not None else 0):
                it = pop.getChildAtIndex(k)
                if it is not None and it.name == pozycja and it.getState().contains(pyatspi.STATE_SHOWING):
                    return it
        return None
    it = d.wait(pokazana, f"entry '{pozycja}' of menu '{menu}' to show", 10)
    d.click(it)


def strona(d, m, nazwa, akcja, adres, zapis):
    """A web page: its address reaches the browser; no window or message of the program."""
    przed = len(adresy(zapis))
    akcja()
    d.wait(lambda: len(adresy(zapis)) > przed, f"the browser to get the address of '{nazwa}'", 20)
    dany = adresy(zapis)[przed]
    if dany.rstrip("/") != adres.rstrip("/"):
        d.fail(f"'{nazwa}' opened '{dany}' in the browser, '{adres}' expected")
    d.log(f"'{nazwa}': the browser got {dany}")
    zostaw_czysto(d, m, nazwa)


def main(d):
    srodowisko, zapis = przegladarka(d)
    with open(os.path.join(d.inst, "Poprawki.text"), "wb") as f:
        f.write(POPRAWKI.encode("cp1250"))
    d.start(env=srodowisko)
    m = nowa_firma(d, "firma", "osoba fizyczna", None, "Żółw Jan", "Usługi Żółw Jan Żółwiński",
                   nip("526025030"))
    powiadomienia(d, m)

    wyniki = Wyniki(d, m)
    # The fixed tool-bar buttons.
    for nazwa in (OKRES, MAGAZYN, EWIDENCJA, NOTATKI):
        wyniki.sprawdz(krotko(nazwa), lambda n=nazwa: otworz_i_zamknij(d, m, krotko(n), lambda: m.press(n)))
    wyniki.sprawdz(krotko(DOKUMENTY), lambda: dokumenty(d, m))
    wyniki.sprawdz(DODAJ, lambda: otworz_i_zamknij(d, m, DODAJ, lambda: menu_dodaj(d, m)))

    # The catalogue, as the program's shared table holds it.
    funkcje = [r["FUNKCJA"].strip() for r in d.table("Tabele/FUNKCJE.dbf") if not r["_deleted"]]
    if not funkcje:
        d.fail("the catalogue FUNKCJE is empty")
    d.log(f"{len(funkcje)} functions in FUNKCJE: {funkcje}")
    funkcje_na_pasek(d, m, funkcje)
    for f in funkcje:
        wyniki.sprawdz(f, lambda n=f: otworz_i_zamknij(d, m, n, lambda: m.press(n)))

    # The menus.
    for menu, pozycja in pozycje_menu(d, m):
        nazwa = pozycja.split("\t")[0]
        if nazwa in MENU_POMINIETE:
            continue
        akcja = (lambda a=menu, b=pozycja: wybierz_z_menu(d, m, a, b))
        if nazwa in STRONY:
            wyniki.sprawdz(f"{menu} / {nazwa}", lambda n=nazwa, a=akcja: strona(d, m, n, a, STRONY[n], zapis))
        else:
            wyniki.sprawdz(f"{menu} / {nazwa}", lambda n=nazwa, a=akcja: otworz_i_zamknij(d, m, f"{menu}-{n}", a))
    wyniki.koniec()
    d.stop()


droga("road_e_funkcje", main)
