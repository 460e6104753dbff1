"""Road helpers for the windows that open inside the main window's area (MDI children) and
for opening a function and closing what it opened.

The checks of droga.py look at top-level windows; a window the program opens inside the
main window is no X window of its own, so these helpers check it the same way through
AT-SPI: shown, at least 150x50 and its layout's size (no control outside it), no two
controls overlapping, lying in the main window, and in front (the keyboard focus is in it).

    from okna_wewnetrzne import wewnetrzne, sprawdz_wewnetrzne, otworz_i_zamknij

    wewnetrzne(d, m)                  # the child windows shown in the main window m (Okno)
    sprawdz_wewnetrzne(d, m, c)       # the checks above for child c, failing the road
    otworz_i_zamknij(d, m, "Opcje programu", lambda: m.press("Opcje programu"))
        # runs the action, waits for what it opens (a top-level window, a child window or
        # a message box), checks it, closes it as a user does (Esc, "Anuluj", "Zamknij",
        # Ctrl+F4 for a child window, the message's button) and waits until the main
        # window is back alone with nothing left over; returns ("window"|"child"|"message",
        # title or message text)
"""

import re

from droga import Okno, _extents, _inside

# Roles of a titled window placed in the main window's area.
CHILD_ROLES = {"frame", "internal frame", "dialog"}

# Texts a user must never see in a message: the program's internals.
RAW_TEXTS = [
    (re.compile(r"Nieznana funkcja"), "an unknown-function error"),
    (re.compile(r"nie zna komunikatu"), "an unknown-message error"),
    (re.compile(r"^Obiekt\b|\bObiekt [A-Z]\w+"), "a raw object name"),
    (re.compile(r"\*\*"), "raw '**' markers"),
    (re.compile(r"\b[A-Z]{2,}_[A-Z0-9_]+\b"), "a raw field or constant name"),
    (re.compile(r"\b[A-Z][a-z]+[A-Z]\w*\(\)?:|\w+\(\):\w+"), "a raw macro text"),
]
POLISH = re.compile(r"[A-Za-ząćęłńóśźżĄĆĘŁŃÓŚŹŻ]{3,}")

# Buttons that close a window without changing anything, in the order a user tries them.
CLOSE_BUTTONS = ("Anuluj", "Zamknij", "Wyjdź", "Cancel", "Close")
# Answers that leave a message without doing anything.
MESSAGE_BUTTONS = ("OK", "Nie", "Anuluj", "Zamknij", "Tak")


def wewnetrzne(d, m):
    """The titled windows shown inside the main window m's area (the children of its
    window area, a "layered pane"; the tool bar's captions are no windows)."""
    import pyatspi
    out = []
    stack = [m.acc]
    while stack:
        a = stack.pop()
        try:
            n = a.childCount
        except Exception:
            continue
        for i in range(n):
            try:
                c = a.getChildAtIndex(i)
                if c is None or not c.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                r = c.getRoleName()
                if r == "layered pane":
                    for j in range(c.childCount):
                        k = c.getChildAtIndex(j)
                        if k is not None and k.getRoleName() in CHILD_ROLES and \
                                k.getState().contains(pyatspi.STATE_SHOWING):
                            out.append(Okno(d, k))
                    continue
                if r in ("menu bar", "tool bar", "table", "tree", "list", "combo box", "push button"):
                    continue
                stack.append(c)
            except Exception:
                continue
    return out


def w_przodzie(d, m, c):
    """The child window c is in front: the keyboard focus is in it. (The bridge's
    hit-test takes the first child window under a point, not the topmost, so it cannot
    tell which one lies in front; the window area gives the active one the focus.)"""
    import pyatspi
    stack = [c.acc]
    n = 0
    while stack and n < 3000:
        a = stack.pop()
        n += 1
        try:
            st = a.getState()
            if st.contains(pyatspi.STATE_FOCUSED):
                return True
            if not st.contains(pyatspi.STATE_SHOWING) and a != c.acc:
                continue
            stack.extend(a.getChildAtIndex(i) for i in range(a.childCount))
        except Exception:
            continue
    return False


def sprawdz_wewnetrzne(d, m, c, front=True):
    """The checks of a window inside the main window (see the top of this file)."""
    import pyatspi
    st = c.acc.getState()
    if not st.contains(pyatspi.STATE_SHOWING):
        d.fail(f"window {c} in the main window is not showing", c)
    e = c.extents()
    me = m.extents()
    if not e:
        d.fail(f"window {c} in the main window has no place", c)
    if e[2] < 150 or e[3] < 50:
        d.fail(f"window {c} in the main window is a stub of {e[2]}x{e[3]}", c)
    if me and not _inside(e, me):
        d.fail(f"window {c} at {e} lies outside the main window {me}", c)
    d._check_controls(c, e)
    if front and not d.wait(lambda: w_przodzie(d, m, c), "", 3, soft=True):
        d.fail(f"window {c} opened in the main window without the focus (not in front)", c)


def sprawdz_komunikat(d, nazwa, q):
    """A message a user reads: Polish words, no internal text."""
    tekst = (q.text or "").strip()
    if not POLISH.search(tekst):
        d.fail(f"'{nazwa}' gave a message without words: '{tekst}'", q)
    for wzor, co in RAW_TEXTS:
        if wzor.search(tekst) or wzor.search(q.title or ""):
            d.fail(f"'{nazwa}' gave a message with {co}: '{q.title}': {tekst}", q)


def sprawdz_tytul(d, nazwa, w):
    """A window's title names it in words, with no internal text."""
    t = (w.acc.name or "").strip()
    if not POLISH.search(t):
        d.fail(f"'{nazwa}' opened a window without a title: '{t}'", w)
    for wzor, co in RAW_TEXTS:
        if wzor.search(t):
            d.fail(f"'{nazwa}' opened a window titled with {co}: '{t}'", w)


def _otwarte(d, m):
    tops = [w for w in d.windows() if w.acc != m.acc]
    return tops, wewnetrzne(d, m)


def _zamknij_okno(d, m, w, wewnatrz):
    """Closes a window as a user does: Esc, then a closing button, then (a child window)
    Ctrl+F4; returns how it was closed."""
    def zamkniete():
        if not w.is_showing():
            return True
        return d.windows() and any(x.role == "alert" for x in d.windows())

    xid = None if wewnatrz else d.xid(w)
    if xid:
        d.xdotool("windowfocus", "--sync", xid)
    try:
        w.acc.queryComponent().grabFocus()
    except Exception:
        pass
    d.key("Escape")
    if d.wait(zamkniete, "", 3, soft=True):
        return "Esc"
    for b in CLOSE_BUTTONS:
        if w.find(b, "push button") is not None:
            w.press(b)
            if d.wait(zamkniete, "", 5, soft=True):
                return f"'{b}'"
    if wewnatrz:
        d.key("ctrl+F4")
        if d.wait(zamkniete, "", 3, soft=True):
            return "Ctrl+F4"
    d.fail(f"window {w} does not close by Esc, {', '.join(CLOSE_BUTTONS)}"
           + (" or Ctrl+F4" if wewnatrz else ""), w)


def _odpowiedz(d, nazwa, q):
    sprawdz_komunikat(d, nazwa, q)
    for b in MESSAGE_BUTTONS:
        if q.find(b, "push button") is not None:
            q.press(b)
            d.gone(q)
            return b
    d.fail(f"the message of '{nazwa}' has no button to close it", q)


def otworz_i_zamknij(d, m, nazwa, akcja, timeout=30):
    """Runs a function as a user does (akcja), checks what it opened and closes it."""
    tops0, kids0 = _otwarte(d, m)
    if tops0 or kids0:
        d.fail(f"before '{nazwa}' windows were left open: {tops0 + kids0}")
    akcja()

    def nowe():
        tops, kids = _otwarte(d, m)
        for w in tops:
            if w.role == "alert":
                return ("message", w)
        for w in tops:
            if w.role not in ("popup menu", "menu", "tool tip"):
                return ("window", w)
        if kids:
            return ("child", kids[0])
        return None
    rodzaj, w = d.wait(nowe, f"a window or a message after '{nazwa}'", timeout)
    if rodzaj == "message":
        q = d.question()
        d.step(f"{nazwa}-komunikat")
        odp = _odpowiedz(d, nazwa, q)
        d.log(f"'{nazwa}': message '{q.title}': {q.text!r}, answered '{odp}'")
        opis = q.text
    elif rodzaj == "window":
        # Mapped and settled, then the checks of droga.py with the window in front.
        d.wait(lambda: d.xid(w), f"window {w} of '{nazwa}' to be mapped on the display", 10)
        _ustalone(d, w, nazwa)
        d.awaited = w
        d.check(front=w)
        sprawdz_tytul(d, nazwa, w)
        d.step(f"{nazwa}-okno")
        miejsce, opis = w.extents(), w.acc.name
        jak = _zamknij_okno(d, m, w, False)
        d.log(f"'{nazwa}': window '{opis}' at {miejsce}, closed by {jak}")
    else:
        d.wait(lambda: w.is_showing() and (_extents(w.acc) or (0, 0, 0, 0))[2] > 0,
               f"window {w} in the main window to show", 10)
        _ustalone(d, w, nazwa)
        d.step(f"{nazwa}-okno")
        sprawdz_wewnetrzne(d, m, w)
        sprawdz_tytul(d, nazwa, w)
        miejsce = w.extents()
        jak = _zamknij_okno(d, m, w, True)
        d.log(f"'{nazwa}': window {w} in the main window at {miejsce}, closed by {jak}")
        opis = w.title
    zostaw_czysto(d, m, nazwa)
    return rodzaj, opis


def _ustalone(d, w, nazwa):
    """Waits until the window's place stays the same for a moment (it is laid out)."""
    import time
    ostatnie = [None]

    def stoi():
        e = _extents(w.acc)
        same = e is not None and e == ostatnie[0]
        ostatnie[0] = e
        if not same:
            time.sleep(0.15)
        return same
    d.wait(stoi, f"the window of '{nazwa}' to settle in its place", 10)


def sprzataj(d, m):
    """After a failed function: closes what it left (messages answered, windows closed by
    Esc, their closing buttons or Ctrl+F4) so the road can go on to the next function."""
    import time
    koniec = time.time() + 30
    while time.time() < koniec:
        tops, kids = _otwarte(d, m)
        if not tops and not kids:
            return True
        w = tops[0] if tops else kids[0]
        try:
            if w.role == "alert":
                for b in MESSAGE_BUTTONS:
                    if w.find(b, "push button") is not None:
                        w.press(b)
                        break
            elif w.role in ("popup menu", "menu", "tool tip"):
                d.key("Escape")
            else:
                _zamknij_okno(d, m, w, not tops)
        except Exception:
            pass
        time.sleep(0.3)
    return False


class Wyniki:
    """Runs the functions one after another; a failing one is recorded, what it left is
    closed and the road goes on; koniec() fails the road naming every failed function."""

    def __init__(self, d, m):
        self.d, self.m = d, m
        self.bledy = []

    def sprawdz(self, nazwa, krok):
        from droga import RoadFailure
        try:
            krok()
        except RoadFailure as e:
            self.d.log(f"FAILED '{nazwa}': {e}")
            self.bledy.append(f"'{nazwa}': {str(e).splitlines()[0]}")
            if not sprzataj(self.d, self.m):
                self.koniec()

    def koniec(self):
        if self.bledy:
            self.d.fail(f"{len(self.bledy)} function(s) failed:\n  " + "\n  ".join(self.bledy))


def zostaw_czysto(d, m, nazwa):
    """After a function's window or message is closed: a question that comes on closing
    fails the road; the main window is back alone, in front, with no child window."""
    def czysto():
        tops, kids = _otwarte(d, m)
        return not tops and not kids
    if not d.wait(czysto, "", 10, soft=True):
        tops, kids = _otwarte(d, m)
        co = ", ".join(f"{w} ({w.role})" + (": " + " / ".join(w.labels()) if w.role == "alert" else "")
                       for w in tops + kids)
        d.fail(f"after '{nazwa}' was closed, left over: {co}")
    d.awaited = m
    d.check(front=m)
