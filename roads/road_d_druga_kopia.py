"""Road d: a second copy started while one runs is refused with a message; it ends, the
first goes on."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from droga import droga  # noqa: E402


def main(d):
    d.start()
    pierwsza = d.window("Pierwszy start")
    d.step("pierwsza-kopia")

    druga = d.start(second=True)
    q = d.question()
    d.step("druga-kopia-odmowa")
    if q.text.strip() != "Program został już uruchomiony.":
        d.fail(f"the second copy says '{q.text}', not \"Program został już uruchomiony.\"", q)
    q.press("OK")
    kod = d.wait_exit(program=druga)
    if kod == 0:
        d.fail("the refused second copy ended with exit code 0")
    if d.program.poll() is not None:
        d.fail(f"the first copy ended too (exit code {d.program.returncode})")
    if not pierwsza.is_showing():
        d.fail(f"the first copy's window {pierwsza} is gone")
    d.step("pierwsza-dziala")
    # The first copy still answers its user.
    pierwsza.press("Zamknij")
    kod = d.wait_exit()
    d.log(f"the first copy closed by its user with exit code {kod}")


droga("road_d_druga_kopia", main)
