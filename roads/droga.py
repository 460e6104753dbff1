"""User roads: drive the real program on a real X display, as a user does.

A road is a Python script roads/road_<letter>_<name>.py run by Debian's /usr/bin/python3
(python3-pyatspi lives there); ctest runs each as the test of the same name
(`cd build && ctest -R road_a`), or run one by hand:

    /usr/bin/python3 roads/road_a_pierwszy_start.py --build build

Each road gets its own X display (Xvfb -displayfd picks a free one), its own session bus
(the script re-runs itself under dbus-run-session) with the accessibility bus on it, and its
own HOME, XDG_CONFIG_HOME and program folder (the registry stand-in's InstPath; the data
folder is its Dane/), all under build/road/<road>/, which is emptied at the start. Screenshots
of every step go to build/road/<road>/NN-<step>.png, the program's output to program-N.log.

API (all waits poll with a timeout; a timeout fails the road naming what was awaited and the
windows that are open; no fixed sleep is the synchronisation):

    from droga import Droga, droga

    def main(d):                        # d: Droga
        d.start()                       # starts build/bin/kalvero (xcb, accessibility on)
        w = d.window("Pierwszy start")  # waits for a shown window by title (or a predicate
                                        #   on the title); checks it (see below); -> Okno
        w.press("Nowa firma")           # presses the button named so (AT-SPI action)
        f = d.window("Tworzenie nowej firmy", has="Nazwa skrócona")
                                        # when titles repeat: the one with that control
        f.type("Nazwa skrócona", "Firma") # focuses the field named so and types (xdotool);
                                        #   waits until the field shows the text
        f.choose("Forma prawna", "osoba fizyczna") # a drop-down by keyboard until it shows it
        f.check_box("Firma w VAT", True)
        q = d.question()                # waits for a message box; q.text holds its text
        q.press("Tak")                  # answers it
        d.step("po-pytaniu")            # screenshot NN-po-pytaniu.png and the checks
        code = d.wait_exit()            # waits for the program to end, -> exit code
        rows = d.table("Tabele/FIRMA.dbf") # records read by build/bin/tabela, list of dicts
        d.stop()                        # ends the program when still running

    droga("road_x_name", main)          # at the bottom of the script

Other helpers: d.windows() (shown windows), w.control(name, role=None), w.controls(role),
w.text(name), w.click(name) (mouse click at the control's centre), d.key("Return"),
d.start(extra_args=[...], env={...}), d.program (the running Popen), d.root (folder),
d.data (the data folder), d.fail(message).
Module functions: drzewo(okno) (a window's controls as text lines, to learn their names),
tabela_tekstow(table, kolumny=None) (a table control's cells by row, headings first; only
the named columns are read when given), komorka(table, row, column). The document roads'
own steps (windows inside the main window, accounts, documents) are in dokumenty.py.

Checks, run by d.step() and whenever d.window()/d.question() return, failing the road and
naming the window:
  - every open window is showing: AT-SPI showing and the X window viewable;
  - it lies on the screen;
  - it is at least its layout's size: not smaller than 150x50, and no control lies outside the
    window unless a scrolled or clipping part of the window holds it (a window cut to a title
    stub fails);
  - a window just awaited is in front (topmost in the X stacking order);
  - no two shown controls of a window overlap (AT-SPI extents of the controls; a control
    inside a group frame drawn around it is no overlap; the controls of two windows inside
    the main window's area are not compared: those windows may overlap);
  - no question (message box) is waiting unanswered, unless it is the one just awaited.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time
import traceback

ROOT_ENV = "DROGA_POD_DBUS"
SCREEN_W, SCREEN_H = 1600, 1000

# Roles of the controls whose places the checks compare.
CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "text", "password text",
    "combo box", "spin button", "label", "list", "table", "tree", "tree table",
    "page tab list", "slider", "menu bar", "tool bar", "link", "entry",
}
# Roles that may be drawn around other controls (group frames, panels).
FRAME_ROLES = {"panel", "filler", "frame", "grouping", "section", "scroll pane", "viewport",
               "layered pane", "page tab", "internal frame", "desktop frame"}
WINDOW_ROLES = {"dialog", "frame", "alert", "window", "file chooser"}


class RoadFailure(Exception):
    """A road step failed; the message names what and which window."""


def _repo():
    return os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class Okno:
    """A shown top-level window of the program."""

    def __init__(self, droga, acc):
        self.d = droga
        self.acc = acc
        self.title = acc.name or ""
        self.role = acc.getRoleName()

    def __repr__(self):
        return f"'{self.title}'"

    # --- finding controls
    def _walk(self, acc=None, showing_only=True):
        import pyatspi
        acc = acc or self.acc
        stack = [acc]
        while stack:
            a = stack.pop()
            for i in range(a.childCount - 1, -1, -1):
                try:
                    c = a.getChildAtIndex(i)
                except Exception:
                    continue
                if c is None:
                    continue
                try:
                    st = c.getState()
                except Exception:
                    continue
                if showing_only and not st.contains(pyatspi.STATE_SHOWING):
                    continue
                yield c
                stack.append(c)

    def controls(self, role=None):
        return [c for c in self._walk() if role is None or c.getRoleName() == role]

    def find(self, name, role=None):
        """A shown control by accessible name; a label is taken only when asked for by
        role: otherwise the name leads to the control it labels (a drop-down's name is its
        value, its label names it through the label relation, as screen readers read it)."""
        import pyatspi
        labels = []
        for c in self._walk():
            r = c.getRoleName()
            cname = (c.name or "").strip()
            if r == "label" and role != "label":
                if cname == name:
                    labels.append(c)
                continue
            if cname == name and (role is None or r == role):
                return c
        for lab in labels:
            try:
                for rel in lab.getRelationSet():
                    if rel.getRelationType() == pyatspi.RELATION_LABEL_FOR and rel.getNTargets() > 0:
                        t = rel.getTarget(0)
                        if t is not None and (role is None or t.getRoleName() == role):
                            return t
            except Exception:
                continue
        return None

    def control(self, name, role=None, timeout=10):
        """The shown control with that accessible name (and role), waited for."""
        return self.d.wait(lambda: self.find(name, role),
                           f"control '{name}'" + (f" ({role})" if role else "") + f" in window {self}",
                           timeout)

    def text(self, name):
        c = self.control(name)
        return _text_of(c)

    def press(self, name, role="push button"):
        """Presses a button (or another control with an action) by its accessible name."""
        c = self.control(name, role)
        self.d.press(c)

    def click(self, name, role=None):
        c = self.control(name, role)
        self.d.click(c)

    def type(self, name, text, role=None):
        """Types into the field named so, replacing what it held."""
        c = self.control(name, role)
        self.d.type_into(self, c, text)

    def choose(self, name, item, timeout=10):
        """Picks an item of a drop-down as a user does: a click opens its list, a click on
        the item picks it."""
        import pyatspi
        c = self.control(name, "combo box")
        if _combo_value(c) == item:
            return
        names = [x.name for x in _combo_items(c)]
        if item not in names:
            self.d.fail(f"drop-down '{name}' of window {self} has no '{item}' (items: {names})", self)
        self.d.click(c)

        def shown_item():
            for x in _combo_items(c):
                if x.name == item and x.getState().contains(pyatspi.STATE_SHOWING):
                    e = _extents(x)
                    lst = _extents(x.parent)
                    if e and lst and lst[2] > 0 and e[3] > 0 and _inside((lst[0], e[1], lst[2], e[3]), lst):
                        # Items may be wider than their list: click within the list.
                        return (lst[0] + min(e[2], lst[2]) // 2, e[1] + e[3] // 2)
            return None
        x, y = self.d.wait(shown_item, f"the list of drop-down '{name}' of window {self} to show '{item}'",
                           timeout)
        self.d.xdotool("mousemove", "--sync", str(x), str(y), "click", "1")
        self.d.wait(lambda: _combo_value(c) == item,
                    f"drop-down '{name}' of window {self} to show '{item}' (items: {names})", timeout)

    def check_box(self, name, value):
        import pyatspi
        c = self.control(name, "check box")
        if c.getState().contains(pyatspi.STATE_CHECKED) != value:
            self.d.press(c)
        self.d.wait(lambda: c.getState().contains(pyatspi.STATE_CHECKED) == value,
                    f"check box '{name}' of window {self} to be {'on' if value else 'off'}")

    def is_showing(self):
        import pyatspi
        try:
            return self.acc.getState().contains(pyatspi.STATE_SHOWING)
        except Exception:
            return False

    def extents(self):
        return _extents(self.acc)

    def labels(self):
        return [c.name for c in self.controls("label") if c.name]


def _extents(acc):
    import pyatspi
    try:
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)
    except Exception:
        return None


def _text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except Exception:
        return acc.name


def _combo_items(c):
    out = []
    for i in range(c.childCount):
        ch = c.getChildAtIndex(i)
        if ch is not None and ch.getRoleName() == "list":
            out += [ch.getChildAtIndex(j) for j in range(ch.childCount)]
    return [x for x in out if x is not None]


def _combo_value(c):
    for i in range(c.childCount):
        ch = c.getChildAtIndex(i)
        if ch is not None and ch.getRoleName() == "text":
            return _text_of(ch)
    return c.name


def _inside(a, b, tol=2):
    """Rectangle a lies inside b."""
    return (a[0] >= b[0] - tol and a[1] >= b[1] - tol and
            a[0] + a[2] <= b[0] + b[2] + tol and a[1] + a[3] <= b[1] + b[3] + tol)


def _overlap(a, b, tol=3):
    """Two boxes share more than a border of `tol` pixels (scaled positions round)."""
    w = min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])
    h = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
    return w > tol and h > tol


class Droga:
    def __init__(self, name, build):
        self.name = name
        self.build = os.path.abspath(build)
        self.repo = _repo()
        self.root = os.path.join(self.build, "road", name)
        shutil.rmtree(self.root, ignore_errors=True)
        os.makedirs(self.root)
        self.program = None
        self.other = []            # further programs started (a second copy)
        self.folders()
        self.step_no = 0
        self.runs = 0
        self.awaited = None        # the window just awaited: may be the question in front
        self.log_lines = []
        self._xvfb = None
        self._start_xvfb()
        self._start_a11y()

    def folders(self, sub=None):
        """Fresh HOME, XDG_CONFIG_HOME and program folder (InstPath; data in its Dane/),
        under the road's folder, or under its subfolder `sub` (a road that repeats itself
        on fresh folders). Ends a program still running."""
        self.stop()
        base = os.path.join(self.root, sub) if sub else self.root
        self.home = os.path.join(base, "home")
        self.config = os.path.join(base, "config")
        self.inst = os.path.join(base, "program")
        self.data = os.path.join(self.inst, "Dane")
        for p in (self.home, os.path.join(self.config, "Kalvero"), self.inst):
            shutil.rmtree(p, ignore_errors=True)
            os.makedirs(p)
        with open(os.path.join(self.config, "Kalvero", "registry.ini"), "w", encoding="utf-8") as f:
            f.write(f"[Software\\Kalvero]\nInstPath={self.inst}\n")

    # --- display and buses
    def _start_xvfb(self):
        r, w = os.pipe()
        self._xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24", "-nolisten", "tcp"],
            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.root, "xvfb.log"), "w"))
        os.close(w)
        buf = b""
        deadline = time.time() + 30
        while not buf.endswith(b"\n") and time.time() < deadline:
            chunk = os.read(r, 16)
            if not chunk:
                break
            buf += chunk
        os.close(r)
        if not buf.strip():
            raise RoadFailure("Xvfb gave no display number")
        self.display = ":" + buf.decode().strip()
        os.environ["DISPLAY"] = self.display
        self.log(f"display {self.display}")

    def _start_a11y(self):
        # The accessibility bus and registry must run before the program starts, or the
        # program does not register its windows.
        subprocess.run(["dbus-update-activation-environment", f"DISPLAY={self.display}"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        import pyatspi
        self.pyatspi = pyatspi
        self.desktop = pyatspi.Registry.getDesktop(0)
        self.desktop.childCount

    def env(self, extra=None):
        e = dict(os.environ)
        for k in ("QT_QPA_PLATFORM", "KALVERO_KOMUNIKATY", "KALVERO_ODPOWIEDZI", "WAYLAND_DISPLAY"):
            e.pop(k, None)
        e.update({
            "DISPLAY": self.display, "QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "HOME": self.home, "XDG_CONFIG_HOME": self.config, "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8",
            "XDG_RUNTIME_DIR": self.root,
        })
        e.update(extra or {})
        return e

    # --- the program
    def start(self, args=None, env=None, second=False):
        """Starts build/bin/kalvero; second=True keeps the running one (a second copy)."""
        self.runs += 1
        log = open(os.path.join(self.root, f"program-{self.runs}.log"), "w")
        p = subprocess.Popen([os.path.join(self.build, "bin", "kalvero")] + (args or []),
                             env=self.env(env), cwd=self.root, stdout=log, stderr=subprocess.STDOUT)
        self.log(f"started kalvero {args or ''} pid {p.pid}")
        if second:
            self.other.append(p)
        else:
            self.program = p
        return p

    def start_other(self, argv, env=None):
        """Starts another program on the road's display (the checks' self-test)."""
        self.runs += 1
        log = open(os.path.join(self.root, f"program-{self.runs}.log"), "w")
        self.program = subprocess.Popen(argv, env=self.env(env), cwd=self.root, stdout=log,
                                        stderr=subprocess.STDOUT)
        return self.program

    def wait_exit(self, timeout=30, program=None):
        p = program or self.program
        self.wait(lambda: p.poll() is not None, f"the program (pid {p.pid}) to end", timeout,
                  program_may_end=True)
        self.log(f"pid {p.pid} ended with {p.returncode}")
        return p.returncode

    def stop(self):
        for p in [self.program] + self.other:
            if p is not None and p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()

    def close(self):
        self.stop()
        if self._xvfb and self._xvfb.poll() is None:
            self._xvfb.terminate()
            try:
                self._xvfb.wait(5)
            except subprocess.TimeoutExpired:
                self._xvfb.kill()

    # --- accessibility look-ups
    def _apps(self):
        out = []
        pids = {p.pid for p in [self.program] + self.other if p is not None}
        try:
            n = self.desktop.childCount
        except Exception:
            return out
        for i in range(n):
            try:
                a = self.desktop.getChildAtIndex(i)
                if a is None:
                    continue
                if pids and a.get_process_id() not in pids:
                    continue
                try:
                    a.set_cache_mask(self._nocache())
                except Exception:
                    pass
                out.append(a)
            except Exception:
                continue
        return out

    def _nocache(self):
        from gi.repository import Atspi
        return Atspi.Cache.NONE

    def windows(self, all_states=False):
        """The program's top-level windows that are shown (all_states: hidden ones too)."""
        out = []
        for app in self._apps():
            try:
                n = app.childCount
            except Exception:
                continue
            for i in range(n):
                try:
                    w = app.getChildAtIndex(i)
                    if w is None:
                        continue
                    if all_states or w.getState().contains(self.pyatspi.STATE_SHOWING):
                        out.append(Okno(self, w))
                except Exception:
                    continue
        return out

    def describe_windows(self):
        parts = []
        for w in self.windows(all_states=True):
            showing = w.is_showing()
            e = w.extents()
            extra = ""
            if w.role == "alert":
                extra = " text: " + " / ".join(w.labels())
            parts.append(f"'{w.title}' ({w.role}, {'shown' if showing else 'hidden'}, {e}){extra}")
        return "; ".join(parts) if parts else "none"

    # --- waiting
    def wait(self, cond, what, timeout=20, program_may_end=False, soft=False):
        """Polls cond() until it gives a true value, which it returns; after `timeout`
        seconds the road fails naming `what` (soft: returns None instead)."""
        deadline = time.time() + timeout
        delay = 0.02
        while True:
            try:
                r = cond()
            except RoadFailure:
                raise
            except Exception:
                r = None
            if r:
                return r
            if not program_may_end and self.program is not None and self.program.poll() is not None:
                self.fail(f"the program ended (exit code {self.program.returncode}) while waiting for {what}")
            if time.time() >= deadline:
                if soft:
                    return None
                self.fail(f"timed out after {timeout} s waiting for {what}")
            time.sleep(delay)
            delay = min(delay * 1.5, 0.25)

    def window(self, title, timeout=30, has=None, check=True, what=None, or_question=False, role=None):
        """Waits for a shown window with that title (a text, or a function of the title),
        and, with `has`, holding a control of that name; checks it and returns it. With
        or_question, a message box that comes first is returned instead (role "alert",
        its .text the message)."""
        match = title if callable(title) else (lambda t: t == title)

        def look():
            for w in self.windows():
                if or_question and w.role == "alert":
                    return w
                if match(w.title) and (role is None or w.role == role) and \
                        (has is None or w.find(has) is not None):
                    return w
            return None
        if what is None:
            what = f"window '{title}'" if not callable(title) else "the window"
            if has:
                what += f" with '{has}'"
            if or_question:
                what += " or a message box"
        w = self.wait(look, what, timeout)
        if w.role == "alert":
            w.text = "\n".join(w.labels())
            self.log(f"question '{w.title}': {w.text}")
        self.awaited = w
        if check:
            self.check(front=w)
        return w

    def question(self, timeout=30, check=True):
        """Waits for a message box; returns it (its .text is the message)."""
        def look():
            for w in self.windows():
                if w.role == "alert":
                    return w
            return None
        q = self.wait(look, "a message box", timeout)
        q.text = "\n".join(q.labels())
        self.awaited = q
        self.log(f"question '{q.title}': {q.text}")
        if check:
            self.check(front=q)
        return q

    def gone(self, window, timeout=20):
        self.wait(lambda: not window.is_showing(), f"window {window} to close", timeout)

    # --- input
    def press(self, acc):
        try:
            act = acc.queryAction()
            for i in range(act.nActions):
                if act.getName(i) in ("Press", "press", "click", "Toggle", "toggle"):
                    act.doAction(i)
                    return
            act.doAction(0)
        except Exception:
            self.click(acc)

    def click(self, acc):
        e = _extents(acc)
        if not e or e[2] <= 0:
            self.fail(f"cannot click '{acc.name}': it has no place on the screen")
        x, y = e[0] + e[2] // 2, e[1] + e[3] // 2
        self.xdotool("mousemove", "--sync", str(x), str(y), "click", "1")

    def xdotool(self, *args):
        r = subprocess.run(["xdotool", *args], env=self.env(), capture_output=True, text=True)
        if r.returncode != 0:
            self.fail(f"xdotool {' '.join(args)} failed: {r.stderr.strip()}")
        return r.stdout

    def key(self, *keys):
        self.xdotool("key", "--delay", "30", *keys)

    def focus(self, okno, acc):
        xid = self.xid(okno)
        if xid:
            subprocess.run(["xdotool", "windowfocus", "--sync", xid], env=self.env(),
                           capture_output=True, timeout=10)
        try:
            acc.queryComponent().grabFocus()
        except Exception:
            self.click(acc)
        self.wait(lambda: acc.getState().contains(self.pyatspi.STATE_FOCUSED) or
                  any(c.getState().contains(self.pyatspi.STATE_FOCUSED) for c in
                      [acc.getChildAtIndex(i) for i in range(acc.childCount)] if c is not None),
                  f"control '{acc.name}' of window {okno} to take the focus", 10)

    def type_into(self, okno, acc, text):
        # xdotool maps letters outside the keyboard map (Polish ones) onto a spare key for
        # each one; under load a letter can get lost, so a mismatch is typed again, slower.
        for delay in ("20", "60", "120"):
            self.focus(okno, acc)
            self.key("ctrl+a", "BackSpace")
            if text:
                self.xdotool("type", "--delay", delay, text)
            if self.wait(lambda: _text_of(acc).strip() == text.strip(), "", 3, soft=True):
                return
            self.log(f"field '{acc.name}' holds '{_text_of(acc)}' after typing '{text}': typing again")
        self.fail(f"field '{acc.name}' of window {okno} does not hold '{text}' (holds '{_text_of(acc)}')", okno)

    # --- X windows
    def x_toplevels(self):
        """Viewable top-level X windows, topmost first: (id, title, x, y, w, h)."""
        out = subprocess.run(["xwininfo", "-root", "-children"], env=self.env(),
                             capture_output=True, text=True).stdout
        res = []
        for line in out.splitlines():
            m = re.match(r'\s+(0x[0-9a-f]+) (?:"(.*?)":|\(has no name\)).*?\s(\d+)x(\d+)\+(-?\d+)\+(-?\d+)', line)
            if not m:
                continue
            xid, title = m.group(1), m.group(2) or ""
            w, h, x, y = (int(m.group(i)) for i in (3, 4, 5, 6))
            if w <= 3 and h <= 3:
                continue
            info = subprocess.run(["xwininfo", "-id", xid], env=self.env(), capture_output=True, text=True).stdout
            if "IsViewable" not in info:
                continue
            res.append((xid, title, x, y, w, h))
        return res

    @staticmethod
    def _same(t, e):
        """An X top-level (id, title, x, y, w, h) is the window with AT-SPI extents e."""
        return e is not None and (t[2], t[3], t[4], t[5]) == tuple(e)

    def xid(self, okno):
        e = okno.extents()
        for t in self.x_toplevels():
            if self._same(t, e):
                return t[0]
        return None

    # --- checks
    def check(self, front=None):
        """The checks of every open window (see the top of this file)."""
        wins = self.windows()
        tops = self.x_toplevels()
        for w in wins:
            self._check_window(w, tops)
        for w in wins:
            if w.role == "alert" and (self.awaited is None or w.acc != self.awaited.acc):
                self.fail(f"a question waits unanswered: '{w.title}': {' / '.join(w.labels())}", w)
        if front is not None and tops:
            e = front.extents()
            if not self._same(tops[0], e):
                above = next((w for w in wins if self._same(tops[0], w.extents())), None)
                name = f"'{above.title}'" if above else f"X window {tops[0][0]} '{tops[0][1]}'"
                self.fail(f"window {front} opened behind {name} (the window in front)", front)

    def _check_window(self, w, tops):
        st = w.acc.getState()
        if not (st.contains(self.pyatspi.STATE_SHOWING) and st.contains(self.pyatspi.STATE_VISIBLE)):
            self.fail(f"window {w} is not showing", w)
        e = w.extents()
        if not e:
            self.fail(f"window {w} has no place", w)
        if not any(self._same(t, e) for t in tops):
            self.fail(f"window {w} is not mapped on the display", w)
        x, y, ww, hh = e
        if x < 0 or y < 0 or x + ww > SCREEN_W or y + hh > SCREEN_H:
            self.fail(f"window {w} lies off the screen at {e}", w)
        if ww < 150 or hh < 50:
            self.fail(f"window {w} is a stub of {ww}x{hh}", w)
        self._check_controls(w, e)

    def _check_controls(self, w, we):
        # The controls with their places; those clipped by a part of the window (a scrolled
        # area) are not the window's fault and are left out.
        ctrls = []

        def visit(acc, chain, depth, group=0):
            # Each window inside the main window's area (a frame in its layered pane) is
            # its own group: two such windows may overlap, their controls are not compared.
            in_area = acc.getRoleName() == "layered pane"
            for i in range(acc.childCount):
                try:
                    c = acc.getChildAtIndex(i)
                    if c is None or not c.getState().contains(self.pyatspi.STATE_SHOWING):
                        continue
                    role = c.getRoleName()
                    e = _extents(c)
                except Exception:
                    continue
                if not e or e[2] <= 0 or e[3] <= 0:
                    continue
                # Clipped by an ancestor below the window's own area: scrolled out of view.
                clipped = any(not _inside(e, a) for a in chain[1:])
                if clipped:
                    continue
                own = group
                if in_area and role in ("frame", "internal frame"):
                    own = (group, i)
                if role in CONTROL_ROLES:
                    ctrls.append((c, role, e, own))
                if role in ("combo box", "spin button", "push button", "check box", "radio button",
                            "text", "list", "table", "tree", "tree table", "menu bar", "tool bar"):
                    continue   # their inner parts are theirs
                visit(c, chain + [e], depth + 1, own)
        visit(w.acc, [], 0)
        for c, role, e, _ in ctrls:
            if not _inside(e, we):
                self.fail(f"window {w} is smaller than its layout: '{c.name}' ({role}) at {e} "
                          f"lies outside the window {we}", w)
        n = len(ctrls)
        for i in range(n):
            for j in range(i + 1, n):
                a, b = ctrls[i], ctrls[j]
                if a[3] == b[3] and _overlap(a[2], b[2]):
                    self.fail(f"window {w}: '{a[0].name}' ({a[1]}) at {a[2]} overlaps "
                              f"'{b[0].name}' ({b[1]}) at {b[2]}", w)

    # --- records
    def years(self):
        """The year folders of the data folder, as numbers, oldest first."""
        if not os.path.isdir(self.data):
            return []
        return sorted(int(n) for n in os.listdir(self.data) if n.isdigit() and len(n) == 4)

    def table(self, rel):
        """The records of a table (path relative to the data folder) as dicts, read by
        build/bin/tabela through the project's table layer; "_deleted" marks deleted ones."""
        path = rel if os.path.isabs(rel) else os.path.join(self.data, rel)
        r = subprocess.run([os.path.join(self.build, "bin", "tabela"), path], capture_output=True, text=True)
        if r.returncode != 0:
            self.fail(f"table {rel} cannot be read: {r.stderr.strip()}")
        return json.loads(r.stdout)

    # --- screenshots and reporting
    def shot(self, name):
        self.step_no += 1
        safe = re.sub(r"[^A-Za-z0-9_.-]+", "-", name)
        out = os.path.join(self.root, f"{self.step_no:02d}-{safe}.png")
        shared = os.path.join(os.path.dirname(self.repo), "shared", "tools", "shot")
        tool = shared if os.path.exists(shared) else os.path.join(self.repo, "roads", "shot")
        subprocess.run(["bash", tool, out], env=self.env(), capture_output=True, timeout=60)
        return out

    def step(self, name, check=True):
        self.log(f"step {name}")
        self.shot(name)
        if check:
            self.check()

    def log(self, text):
        line = f"[{self.name} {time.strftime('%H:%M:%S')}] {text}"
        self.log_lines.append(line)
        print(line, flush=True)

    def fail(self, message, window=None):
        try:
            self.shot("failure")
        except Exception:
            pass
        raise RoadFailure(f"{message}\n  open windows: {self.describe_windows()}")


# --- Helpers of the document roads (b, c): dumps, tables, menus --------------------------

def drzewo(okno, acc=None, glebokosc=0, wszystkie=False):
    """The controls of a window as indented lines "role 'name' (x, y, w, h)": what a road
    writer reads to learn the names on screen (showing ones only unless `wszystkie`)."""
    import pyatspi
    acc = acc or okno.acc
    out = []
    for i in range(acc.childCount):
        try:
            c = acc.getChildAtIndex(i)
            if c is None:
                continue
            if not wszystkie and not c.getState().contains(pyatspi.STATE_SHOWING):
                continue
            out.append("  " * glebokosc + f"{c.getRoleName()} '{c.name}' {_extents(c)}")
            if c.getRoleName() not in ("table", "tree table", "list", "tree") or glebokosc < 1:
                out += drzewo(okno, c, glebokosc + 1, wszystkie)
        except Exception:
            continue
    return out


def tabela_tekstow(acc, kolumny=None):
    """The cells of a shown table control (AT-SPI table) as rows of texts, with its column
    headings as the first row; with `kolumny` (headings) only those columns are read (each
    cell is a call over the bus), the others left empty."""
    t = acc.queryTable()
    naglowki = []
    for k in range(t.nColumns):
        h = t.getColumnHeader(k)
        naglowki.append(((h.name if h is not None else "") or t.getColumnDescription(k) or "").replace("\n", " "))
    czytane = [k for k in range(t.nColumns) if kolumny is None or naglowki[k] in kolumny]
    wiersze = [naglowki]
    for r in range(t.nRows):
        wiersz = [""] * t.nColumns
        for k in czytane:
            c = t.getAccessibleAt(r, k)
            wiersz[k] = _text_of(c) if c is not None else ""
        wiersze.append(wiersz)
    return wiersze


def komorka(acc, wiersz, kolumna):
    """The cell accessible of a table control at row (0-based) and column heading or number."""
    t = acc.queryTable()
    if isinstance(kolumna, str):
        naglowki = tabela_tekstow(acc)[0]
        kolumna = naglowki.index(kolumna)
    return t.getAccessibleAt(wiersz, kolumna)


def droga(name, main):
    """Runs the road `main(d)` under its own session bus; exit code 0 when it passes."""
    import argparse
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(_repo(), "build"))
    args = ap.parse_args()
    if os.environ.get(ROOT_ENV) != "1":
        env = dict(os.environ)
        env[ROOT_ENV] = "1"
        os.execvpe("dbus-run-session", ["dbus-run-session", "--", sys.executable, os.path.abspath(sys.argv[0]),
                                        "--build", args.build], env)
    d = None
    try:
        d = Droga(name, args.build)
        main(d)
        d.log("PASSED")
        code = 0
    except RoadFailure as e:
        print(f"ROAD FAILED: {name}: {e}", flush=True)
        code = 1
    except Exception:
        traceback.print_exc()
        if d is not None:
            try:
                print(f"  open windows: {d.describe_windows()}")
                d.shot("failure")
            except Exception:
                pass
        code = 1
    finally:
        if d is not None:
            d.close()
    sys.exit(code)
