"""Shared steps of the document roads (b, c): a company on the tax book paying VAT, the
document functions put on the tool bar, book documents entered and posted.

    from dokumenty import firma_ksiega_vat, podokno
    m = firma_ksiega_vat(d)        # the main window, welcome windows closed
    w = podokno(d, m, "Wprowadzanie dokumentów księgowych")   # a window inside m, checked
"""
from droga import _extents, _text_of, drzewo, komorka, tabela_tekstow
from firma import nip, nowa_firma
from okna_wewnetrzne import sprawdz_wewnetrzne, wewnetrzne

FIRMA = ("osoba fizyczna", None, "Żółw Jan", "Usługi Żółw Jan Żółwiński")


def pokaz(w):
    """Prints a window's controls (for writing a road)."""
    print(f"{w} ({w.role})")
    print("\n".join(drzewo(w)))


def podokno(d, m, tytul, has=None, timeout=30, check=True):
    """Waits for a window shown inside the main window m with that title (or a function of
    the title) and, with `has`, a control of that name; checks it as droga checks
    top-level windows (in front included) and returns it."""
    dopasuj = tytul if callable(tytul) else (lambda t: t == tytul)

    def szukaj():
        for c in wewnetrzne(d, m):
            if dopasuj(c.title) and (has is None or c.find(has) is not None):
                return c
        return None
    c = d.wait(szukaj, f"window '{tytul}' inside the main window" + (f" with '{has}'" if has else ""), timeout)
    if check:
        sprawdz_wewnetrzne(d, m, c, front=False)
        if not d.wait(lambda: z_fokusem(c), "", 5, soft=True):
            d.fail(f"window {c} opened behind another window in the main window (the focus is not in it)", c)
    return c


def z_fokusem(c):
    """The window c inside the main window is the one the user works in: the main window's
    area marks it focused (its active window). Hit tests through AT-SPI do not see which of
    two overlapping windows inside the main window lies on top."""
    import pyatspi
    try:
        return c.acc.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        return False


def firma_ksiega_vat(d, tag="firma"):
    """A natural person keeping the tax book ("Podatkowa Księga Przychodów i Rozchodów"),
    VAT payer, made on the first start; the welcome windows that open with it are put
    away. Returns the main window."""
    forma, rodzaj, krotka, pelna = FIRMA

    def ksiega_i_vat(f):
        f.check_box("Podatkowa Księga Przychodów i Rozchodów", True)
        f.check_box("Firma w VAT", True)
    d.start()
    m = nowa_firma(d, tag, forma, rodzaj, krotka, pelna, nip("526025030"), przed_ok=ksiega_i_vat)
    # The backup reminder and the news open in the main window on the first day.
    for tytul, przycisk in (("Kopia bezpieczeństwa", "Odłóż"), ("O nowościach", "Zamknij")):
        w = podokno(d, m, tytul, check=False, timeout=15)
        w.press(przycisk)
        d.gone(w)
    return m


def tabela(w, nr=0):
    """The nr-th shown table control of window w."""
    tabele = w.controls("table")
    if len(tabele) <= nr:
        w.d.fail(f"window {w} shows no table #{nr}", w)
    return tabele[nr]


def wiersze(w, nr=0, kolumny=None):
    """The rows of a window's table as dicts by column heading (headings' line breaks read
    as spaces); with `kolumny` only those columns are read."""
    t = tabela_tekstow(tabela(w, nr), kolumny)
    return [dict(zip(t[0], r)) for r in t[1:]]


def kliknij_wiersz(d, w, kolumna, tekst, nr=0, podwojnie=False):
    """Clicks (with the mouse) the cell of the row whose column `kolumna` shows `tekst`."""
    t = tabela(w, nr)

    def cel():
        dane = tabela_tekstow(t, [kolumna] if isinstance(kolumna, str) else None)
        k = dane[0].index(kolumna) if isinstance(kolumna, str) else kolumna
        for i, r in enumerate(dane[1:]):
            if r[k].strip() == tekst:
                return (i, k)
        return None
    i, k = d.wait(cel, f"a row showing '{tekst}' in column '{kolumna}' of window {w}", 10)
    c = komorka(t, i, k)
    e = _extents(c)
    if not e or e[2] <= 0 or e[3] <= 0:
        d.fail(f"the row '{tekst}' of window {w} is not on the screen", w)
    x, y = e[0] + min(e[2] // 2, 40), e[1] + e[3] // 2
    d.xdotool("mousemove", "--sync", str(x), str(y), "click", "--repeat", "2" if podwojnie else "1", "1")
    return i


FUNKCJE = ["Wprowadzanie dokumentów księgowych", "Ewidencja dokumentów zaksięgowanych", "Sumy PKPiR",
           "Sumy kompaktowe PKPiR", "Dochód roczny"]


def dodaj_funkcje(d, m, funkcje):
    """Puts the functions on the main window's tool bar as a user does: the bar's "Dodaj
    nową funkcję" button, its menu's "Edytuj", the tool-bar editor's "Dodaj" with the
    function picked in "Dodaj nową funkcję", and OK; the bar then has a button for each."""
    m.press("Dodaj nową funkcję")
    d.key("e")   # the menu's only entry, "Edytuj"
    e = d.window("Edycja paska narzędzi")
    d.shot("edytor-paska")
    for f in funkcje:
        e.press("Dodaj")
        w = d.window("Dodaj nową funkcję")
        kliknij_wiersz(d, w, "Funkcja", f)
        w.press("OK")
        d.gone(w)
        d.wait(lambda: any(c.name == f for c in e.controls()), f"'{f}' in the tool-bar editor's list", 10)
    d.shot("edytor-paska-funkcje")
    e.press("OK")
    d.gone(e)
    for f in funkcje:
        m.control(f, "push button")
    d.shot("pasek-z-funkcjami")


def pola_obok(w, etykieta, role=None, rola_etykiety="label"):
    """The shown controls (of that role) on the row of the label (or check box, by
    rola_etykiety) and to the right of it, left to right."""
    lab = w.find(etykieta, rola_etykiety)
    if lab is None:
        return []
    le = _extents(lab)
    srodek = le[1] + le[3] // 2
    out = []
    for c in w.controls(role):
        if c.getRoleName() == "label" or c == lab:
            continue
        e = _extents(c)
        if not e or e[2] <= 0 or not (e[1] - 2 <= srodek <= e[1] + e[3] + 2) or e[0] < le[0] + le[2] - 2:
            continue
        out.append((e[0], c))
    return [c for _, c in sorted(out, key=lambda x: x[0])]


def pole_obok(w, etykieta, role=None, timeout=10, rola_etykiety="label"):
    """The control a sighted user reads as labelled so: the shown control (of that role) on
    the label's row, the nearest to the right of it. For forms whose labels do not name
    their fields for screen readers."""
    if rola_etykiety != "label":
        return w.d.wait(lambda: next(iter(pola_obok(w, etykieta, role, rola_etykiety)), None),
                        f"the control ({role or 'any'}) beside '{etykieta}' in window {w}", timeout)

    def szukaj():
        lab = w.find(etykieta, "label")
        if lab is None:
            return None
        le = _extents(lab)
        srodek = le[1] + le[3] // 2
        best = None
        for c in w.controls(role):
            if c.getRoleName() == "label":
                continue
            e = _extents(c)
            if not e or e[2] <= 0 or not (e[1] - 2 <= srodek <= e[1] + e[3] + 2) or e[0] < le[0] + le[2] - 2:
                continue
            if best is None or e[0] < best[0]:
                best = (e[0], c)
        return best[1] if best else None
    return w.d.wait(szukaj, f"the control ({role or 'any'}) beside label '{etykieta}' in window {w}", timeout)


def wybierz_z_listy(d, w, combo, pozycja, timeout=10):
    """Picks an item of the drop-down accessible `combo` by a click on it and on the item
    (the way Okno.choose does for a drop-down found by name); `pozycja` is the item's text
    or a function of it."""
    import pyatspi
    from droga import _combo_items, _combo_value, _inside
    pasuje = pozycja if callable(pozycja) else (lambda t: t == pozycja)
    if pasuje(_combo_value(combo)):
        return _combo_value(combo)
    nazwy = [x.name for x in _combo_items(combo)]
    cel = next((n for n in nazwy if pasuje(n)), None)
    if cel is None:
        d.fail(f"a drop-down of window {w} has no item '{pozycja}' (items: {nazwy})", w)
    d.click(combo)

    def widoczna():
        for x in _combo_items(combo):
            if x.name == cel and x.getState().contains(pyatspi.STATE_SHOWING):
                e = _extents(x)
                lst = _extents(x.parent)
                if e and lst and lst[2] > 0 and e[3] > 0 and _inside((lst[0], e[1], lst[2], e[3]), lst):
                    return (lst[0] + min(e[2], lst[2]) // 2, e[1] + e[3] // 2)
        return None
    x, y = d.wait(widoczna, f"the list of a drop-down of window {w} to show '{cel}'", timeout)
    d.xdotool("mousemove", "--sync", str(x), str(y), "click", "1")
    d.wait(lambda: _combo_value(combo) == cel, f"a drop-down of window {w} to show '{cel}'", timeout)
    return cel


# (number, name, tax-book column, VAT register) of the accounts the roads make.
KONTA = [
    ("700", "Sprzedaż towarów i usług", "7 - Sprzedaż towarów handlowych i usług", "Sprzedaż"),
    ("402", "Pozostałe wydatki", "14 - Pozostałe wydatki", "Poza rejestrami VAT"),
    ("330", "Zakup towarów", "10 - Zakup materiałów (surowców) i towarów handlowych",
     "Zakup pozostały - sprzedaż opodatkowana"),
]


def przycisk_wyboru(w, nazwa):
    """The chooser button ("...") of the field named so."""
    pole = w.control(nazwa, "filler")
    for i in range(pole.childCount):
        c = pole.getChildAtIndex(i)
        if c is not None and c.getRoleName() == "push button":
            return c
    w.d.fail(f"field '{nazwa}' of window {w} has no chooser button", w)


def nowe_konta(d, wybor, konta):
    """In the chooser "Wybór konta księgowego": "Nowy" for each account, its editor filled
    and confirmed; the list then shows it."""
    for numer, nazwa, kolumna, rejestr in konta:
        wybor.press("Nowy")
        k = d.window("Nowe konto księgowe")
        d.type_into(k, pole_obok(k, "Numer konta", "text"), numer)
        d.type_into(k, pole_obok(k, "Nazwa", "text"), nazwa)
        wybierz_z_listy(d, k, pole_obok(k, "Kolumna PKPiR", "combo box"), kolumna)
        wybierz_z_listy(d, k, pole_obok(k, "Rejestr VAT", "combo box"), rejestr)
        k.press("OK")
        d.gone(k)
        d.wait(lambda: any(r.get("Konto", "").strip() == numer for r in wiersze(wybor, kolumny=["Konto"])),
               f"account {numer} in the chooser's list", 10)
    d.shot("konta-w-wyborze")


def wpisz_date(d, w, nazwa, data):
    """Types a date "DD.MM.RRRR" into the three parts of the date field named so."""
    pole = w.control(nazwa, "filler")
    czesci = [pole.getChildAtIndex(i) for i in range(pole.childCount)]
    czesci = sorted((c for c in czesci if c is not None and c.getRoleName() == "text"),
                    key=lambda c: _extents(c)[0])
    for c, t in zip(czesci, data.split(".")):
        d.type_into(w, c, t)


def usterka(d, tekst):
    """Records a fault the road goes on past (the road fails at its end naming each, see
    koniec_usterek): a fault of another part that would otherwise hide what comes after."""
    if not hasattr(d, "usterki"):
        d.usterki = []
    d.log(f"FAULT: {tekst}")
    d.shot("usterka")
    d.usterki.append(tekst)


def koniec_usterek(d):
    if getattr(d, "usterki", None):
        d.fail(f"{len(d.usterki)} fault(s) met on the way:\n  " + "\n  ".join(d.usterki))


def w_przod(d, m, c, po_czym):
    """The window c inside the main window must be in front after `po_czym`; when it is
    not, the fault is recorded and the user brings it forward by a click on its title."""
    import time

    def stale():
        # Held twice: the front may still move on with events pending.
        if not z_fokusem(c):
            return False
        time.sleep(0.5)
        return z_fokusem(c)
    if d.wait(stale, "", 3, soft=True):
        return
    usterka(d, f"window {c} is not in front after {po_czym}")
    x, y, w, h = _extents(c.acc)
    # A point of its title that no other window covers.
    inne = [_extents(o.acc) for o in wewnetrzne(d, m) if o.acc != c.acc]
    punkty = [(px, y + 8) for px in range(x + w - 90, x + 20, -40)]
    wolny = next((p for p in punkty if not any(e and e[0] <= p[0] < e[0] + e[2] and e[1] <= p[1] < e[1] + e[3]
                                                for e in inne)), None)
    if wolny is None:
        d.fail(f"window {c} is covered so that its title cannot be clicked", c)
    d.xdotool("mousemove", "--sync", str(wolny[0]), str(wolny[1]), "click", "1")
    d.wait(lambda: z_fokusem(c), f"window {c} to come in front after a click on its title", 10)


# The three documents of January: (tag, contractor, number, account, how the account is
# given, amounts: ("netto 23", amount) or ("razem", gross)).
DOKUMENTY = [
    ("sprzedaz", "Odbiorca Sp. z o.o.", "FV 1/2026", "700", "wpisane", ("Stawka 23%", "2000")),
    ("koszt", "Stacja Paliw", "PAR 5/2026", "402", "wybrane", ("Razem", "350")),
    ("zakup", "Hurtownia Sp. z o.o.", "FZ 7/2026", "330", "wpisane", ("Stawka 23%", "1000")),
]
DATA_DOKUMENTOW = "20.01"


def wprowadz_dokument(d, m, lista, rok, dok, pytania=None):
    """"Nowy" in the list of entered documents, the editor filled in its own order
    (contractor, account typed or picked in its chooser with "Wybierz", number, date, the
    amount) and OK; questions on the way are answered by `pytania` (text -> button, else
    the road fails naming the question). Returns the editor's last screenshot name."""
    tag, kontrahent, numer, konto, jak, (pole, kwota) = dok
    lista.press("Nowy")
    n = podokno(d, m, "Nowy wprowadzany dokument")
    n.type("Kontrahent", role="text", text=kontrahent)
    if jak == "wpisane":
        n.type("Konto księgowe", role="text", text=konto)
        d.key("Tab")
    else:
        d.press(przycisk_wyboru(n, "Konto księgowe"))
        x = d.window("Wybór konta księgowego")
        kliknij_wiersz(d, x, "Konto", konto)
        x.press("Wybierz")
        d.gone(x)
        w_przod(d, m, n, "an account was picked in the chooser")
        d.wait(lambda: _text_of(n.control("Konto księgowe", "text")).strip() == konto,
               f"the account field to show the picked account {konto}")
    n.type("Numer dokumentu", role="text", text=numer)
    wpisz_date(d, n, "Data dokumentu", f"{DATA_DOKUMENTOW}.{rok}")
    d.key("Tab")
    n.type(pole, role="text", text=kwota)
    d.key("Tab")
    d.shot(f"{tag}-wypelniony")
    n.press("OK")
    while True:
        w = d.wait(lambda: (not n.is_showing() and "zamkniety") or
                   next((q for q in d.windows() if q.role == "alert"), None),
                   f"the editor of '{numer}' to close after OK", 20)
        if w == "zamkniety":
            break
        q = d.question()
        odp = next((b for t, b in (pytania or {}).items() if t in q.text), None)
        if odp is None:
            d.fail(f"saving '{numer}' asks an unexpected question: {q.text}", q)
        d.shot(f"{tag}-pytanie")
        q.press(odp)
        d.gone(q)
    w_przod(d, m, lista, f"the editor of '{numer}' was closed")


# What the three documents must show: number -> (gross in the lists, fields of the record).
OCZEKIWANE = {
    "FV 1/2026": ("2460,00", {"KONTO": "700", "KSIEGA": "7", "REJESTR": "1", "BRUTTO": "2460.00",
                              "NETTO22": "2000.00", "VAT22": "460.00", "K_7": "2000.00",
                              "DATA": "{rok}-01-20", "DATA_SPRZ": "{rok}-01-20", "DATA_DOST": "{rok}-01-20"}),
    "PAR 5/2026": ("350,00", {"KONTO": "402", "KSIEGA": "14", "REJESTR": "0", "BRUTTO": "350.00",
                              "K_14": "350.00", "DATA": "{rok}-01-20"}),
    "FZ 7/2026": ("1230,00", {"KONTO": "330", "KSIEGA": "10", "REJESTR": "5", "BRUTTO": "1230.00",
                              "NETTO22": "1000.00", "VAT22": "230.00", "K_10": "1000.00",
                              "DATA": "{rok}-01-20", "DATA_OTRZ": "{rok}-01-20", "DATA_DOST": "{rok}-01-20"}),
}


KOLUMNY_LISTY = ["Numer dokumentu", "Brutto"]


def sprawdz_liste(d, w, numery, co):
    """The list window w shows exactly the documents `numery`, each with its gross."""
    def zgodne():
        rows = {r.get("Numer dokumentu", "").strip(): r for r in wiersze(w, kolumny=KOLUMNY_LISTY)}
        return set(rows) == set(numery) and all(rows[n].get("Brutto", "").strip() == OCZEKIWANE[n][0] for n in numery)
    if not d.wait(zgodne, "", 10, soft=True):
        pokazane = [(r.get("Numer dokumentu"), r.get("Brutto")) for r in wiersze(w, kolumny=KOLUMNY_LISTY)]
        d.fail(f"{co} shows {pokazane}; expected {[(n, OCZEKIWANE[n][0]) for n in numery]}", w)


def sprawdz_rekordy(d, tabela, rok, numery):
    """The table's live records are exactly the documents `numery`, with what was typed."""
    zywe = [r for r in d.table(f"{rok}/{tabela}.dbf") if not r["_deleted"]]
    po_numerze = {r["NUMER_DOK"]: r for r in zywe}
    if sorted(po_numerze) != sorted(numery) or len(zywe) != len(numery):
        d.fail(f"{tabela} holds {[r['NUMER_DOK'] for r in zywe]}, expected {numery}")
    for n in numery:
        r = po_numerze[n]
        for pole, wartosc in OCZEKIWANE[n][1].items():
            wartosc = wartosc.format(rok=rok)
            if str(r.get(pole, "")) != wartosc and not (wartosc == "0" and r.get(pole) in ("", "0", 0)):
                d.fail(f"{tabela}: document {n} holds {pole}={r.get(pole)!r}, typed/expected {wartosc!r}")
    return po_numerze


def wiersz_tabeli(d, w, kolumna, tekst, kolumny=None):
    """The row of a window's table whose column shows the text (waited for)."""
    return d.wait(lambda: next((r for r in wiersze(w, kolumny=kolumny) if r.get(kolumna, "").strip() == tekst), None),
                  f"a row '{tekst}' in column '{kolumna}' of window {w}", 10)


def zakladka(d, w, nazwa):
    """Shows a tab page of window w by a click on its tab (what it shows is waited for by
    the caller's checks)."""
    d.click(w.control(nazwa, "page tab"))


def sprawdz_kwoty(d, w, oczekiwane, co):
    """Rows of a window's table: {(column of the label, label): {column: amount}}."""
    for (kolumna, etykieta), kwoty in oczekiwane.items():
        r = wiersz_tabeli(d, w, kolumna, etykieta, [kolumna] + list(kwoty))
        for k, v in kwoty.items():
            if r.get(k, "").strip() != v:
                d.fail(f"{co}: '{etykieta}' shows {k} {r.get(k)!r}, the documents make {v!r}", w)


def dokumenty_zaksiegowane(d, m):
    """The company, the functions on the tool bar, the accounts and the three documents
    of January entered and posted. Returns (main window, list of entered documents, year)."""
    m = firma_ksiega_vat(d)
    dodaj_funkcje(d, m, FUNKCJE)
    m.press("Wprowadzanie dokumentów księgowych")
    w = podokno(d, m, "Wprowadzanie dokumentów księgowych")
    d.shot("wpisy")
    # The chart of accounts of a new company is empty: the accounts are made in the
    # chooser of the first document's account field.
    w.press("Nowy")
    n = podokno(d, m, "Nowy wprowadzany dokument")
    d.press(przycisk_wyboru(n, "Konto księgowe"))
    x = d.window("Wybór konta księgowego")
    nowe_konta(d, x, KONTA)
    x.press("Anuluj")
    d.gone(x)
    w_przod(d, m, n, "the account chooser was closed")
    n.press("Anuluj")
    d.gone(n)
    w_przod(d, m, w, "the editor was given up")
    rok = d.years()[-1]
    for dok in DOKUMENTY:
        wprowadz_dokument(d, m, w, rok, dok)
    d.step("wpisy-wprowadzone")
    numery = [dok[2] for dok in DOKUMENTY]
    sprawdz_liste(d, w, numery, "the list of entered documents")
    sprawdz_rekordy(d, "WPISY", rok, numery)
    for dok in DOKUMENTY:
        kliknij_wiersz(d, w, "Numer dokumentu", dok[2])
        w.press("Zaznacz")
    d.shot("wpisy-zaznaczone")
    w.press("Księguj")
    q = d.question()
    if "zaksięgować" not in q.text:
        d.fail(f"'Księguj' asks '{q.text}'", q)
    q.press("Tak")
    d.gone(q)
    d.wait(lambda: tabela(w).queryTable().nRows == 0, "the list of entered documents to be empty after posting")
    d.step("po-ksiegowaniu")
    if [r for r in d.table(f"{rok}/WPISY.dbf") if not r["_deleted"]]:
        d.fail("WPISY still holds live documents after all were posted")
    sprawdz_rekordy(d, "DZIENNIK", rok, numery)
    return m, w, rok


def z_menu(d, okno, przycisk, klawisz):
    """Presses a button that pops a menu up and picks its item by the item's underlined
    letter, once the menu is on the screen (a new top-level X window)."""
    przed = len(d.x_toplevels())
    okno.press(przycisk)
    d.wait(lambda: len(d.x_toplevels()) > przed, f"the menu of '{przycisk}' in window {okno}", 10)
    d.key(klawisz)


def dziennik_z_dokumentami(d):
    """The three documents posted (dokumenty_zaksiegowane) and the journal opened from the
    tool bar, listing them. Returns (main window, list of entered documents, year,
    journal, the documents' numbers)."""
    m, w, rok = dokumenty_zaksiegowane(d, None)
    numery = [dok[2] for dok in DOKUMENTY]
    m.press("Ewidencja dokumentów zaksięgowanych")
    j = podokno(d, m, "Ewidencja dokumentów zaksięgowanych")
    d.step("dziennik")
    sprawdz_liste(d, j, numery, "the journal")
    return m, w, rok, j, numery


def odpowiedz(d, co, fragment, przycisk="Tak"):
    """The question that `co` (what the user did) asks must hold `fragment`; answered with
    `przycisk`, it is waited away."""
    q = d.question()
    if fragment not in q.text:
        d.fail(f"{co} asks '{q.text}'", q)
    q.press(przycisk)
    d.gone(q)
