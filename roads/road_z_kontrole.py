"""Road z: the self-test of the road checks. A small Qt window (build/bin/road_proba) shows
each fault in turn; the checks must fail the road naming the window, and must pass a sound
window."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from droga import RoadFailure, droga  # noqa: E402

# mode -> (window awaited, words the failure must hold)
BLEDY = {
    "ukryte": ("Próba", ["window 'Próba'", "'Próba' (dialog, hidden"]),
    "za": ("Zasłona", ["'Zasłona'", "behind", "'Próba'"]),
    "zalazek": ("Próba", ["'Próba'", "stub"]),
    "za_maly": ("Próba", ["'Próba'", "smaller than its layout", "'OK'"]),
    "pytanie": ("Próba", ["'Pytanie'", "unanswered", "Czy na pewno?"]),
    "nakladanie": ("Próba", ["'Próba'", "'OK'", "overlaps", "'Drugi'"]),
    "poza": ("Próba", ["'Próba'", "off the screen"]),
}


def main(d):
    proba = os.path.join(d.build, "bin", "road_proba")

    d.start_other([proba, "dobre"])
    d.window("Próba")
    d.step("dobre")
    d.stop()

    for tryb, (tytul, slowa) in BLEDY.items():
        d.start_other([proba, tryb])
        try:
            if tryb == "pytanie":
                d.window(tytul, check=False)
                d.wait(lambda: any(w.role == "alert" for w in d.windows()), "the question to show")
                d.step(tryb)
            else:
                d.window(tytul, timeout=3 if tryb == "ukryte" else 30)
                d.step(tryb)
        except RoadFailure as e:
            tekst = str(e)
            brak = [s for s in slowa if s not in tekst]
            if brak:
                d.fail(f"mode {tryb}: the failure does not name {brak}: {tekst}")
            d.log(f"mode {tryb} fails as it must: {tekst.splitlines()[0]}")
        else:
            d.fail(f"mode {tryb}: the checks passed a faulty window")
        d.stop()


droga("road_z_kontrole", main)
