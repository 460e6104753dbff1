"""Shared road steps: a new company made as a user makes it on the first start.

Road a walks these steps for every legal form; other roads call nowa_firma() to get a
company to work on:

    from firma import nowa_firma, glowne
    m = nowa_firma(d, "fizyczna", "osoba fizyczna", None, "Żółw Jan", "Usługi Żółw Jan", nip("526025030"))

The program must be started (d.start()) on an empty data folder; the function returns the
main window (an Okno) with the company open.
"""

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


def nowa_firma(d, tag, forma, rodzaj, krotka, pelna, numer, archiwum_porzucone=False,
               wlasciciel=WLASCICIEL):
    """From "Pierwszy start" through "Nowa firma", the NIP question skipped, the company
    editor filled and confirmed (every question about an empty field answered "Tak") and,
    for a natural person, the owner's data, to the main window, which it returns.
    archiwum_porzucone: first opens "Mam archiwum" and gives up its file dialog."""
    w = d.window("Pierwszy start")
    d.step(f"{tag}-pierwszy-start")
    if archiwum_porzucone:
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
        for pole, tekst in wlasciciel.items():
            w.type(pole, tekst)
        d.step(f"{tag}-wlasciciel")
        w.press("OK")
        d.gone(w)
    elif rodzaj is None:
        d.fail(f"the owner's editor was not opened for a natural person; window {w} came instead")

    m = d.window(glowne, role="frame", timeout=60)
    d.step(f"{tag}-okno-glowne")
    return m
