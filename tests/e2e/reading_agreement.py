#!/usr/bin/env python3
"""The reading agrees with the interactive run, input by input.

  reading_agreement.py PATH/TO/vidorazo PATH/TO/run_screens

For each name and date of the table below, run_screens plays the interactive run in the
console model (S at the question) and writes its screens; the built program is asked for the
same name and date with --json and with --texto. The numbers, counts, missing values, failures
and Saturn cells read off the screens must be those of the JSON, every text of the JSON must be
the words of its screen, and the plain text must hold the words of the result screens in their
order. Exits 0 when every input agrees, 1 listing what did not.
"""
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

# name, date: accents, Ñ, lower case, digits and signs, 11 and 22, odd and short dates, an
# empty name and an empty date, a name past 50 characters, a date past ten.
INPUTS = [
    ("JUAN PEREZ", "25/12/1960"),
    ("MARIA LOPEZ GARCIA", "10/10/1982"),  # temperament 11, destiny 22
    ("NUÑEZ", "29/09/1998"),  # destiny 11
    ("JOSÉ", "1/1/1960"),  # eight characters: the line end is read as digits
    ("juan perez", "25/12/60"),  # no letter counts
    ("", "01/01/1970"),
    ("Ana ROSA", "1/1/60"),  # six characters: an empty extra line
    ("LUIS 14 O'NEILL-PAZ", "25-12-1960"),
    ("ROBERTO FRANCISCO GOMEZ", ""),  # every value present; the date is four empty lines
    ("DAVID MENDOZA", "00/00/0000"),  # inner 22, five failures
    ("MARIA DE LOS ANGELES FERNANDEZ DE LA REGUERA Y GONZALEZ DEL CAMPO", "25/12/1960 en Soria"),
    ("  Núñez ÑANDU  ", "AA/AA/AAAA"),  # destiny 10, which has no text
]

BOX = "║╔╗╚╝═╠╣╦╩╬"
GRID_ROWS = range(6, 13)
TEXTS = {}  # run_screens --texts: the program's headings and prompts
SATURN_CELLS = [(14 + 4 * (k % 3), 7 + 2 * (k // 3)) for k in range(9)]  # (column, row) of 1 to 9


def unwrapped(rows):
    """Rows of a screen as running text: split words joined, blanks made one."""
    out = ""
    for row in rows:
        row = " ".join(row.split())
        if not row:
            continue
        if len(out) >= 2 and out[-1] == "-" and out[-2] not in " -" and row[0] not in " -":
            out = out[:-1] + row
        else:
            out = f"{out} {row}" if out else row
    return out


class Page:
    def __init__(self, path):
        self.rows = path.read_text(encoding="utf-8").split("\n")[:25]
        self.rows += [""] * (25 - len(self.rows))

    def row(self, n):
        """Row n (1-based) without the frame's sides."""
        text = self.rows[n - 1]
        return text[1:78] if text.startswith("║") else text

    def content(self, first, last):
        return [self.row(n) for n in range(first, last + 1)]

    def heading(self):
        return self.row(3).strip(" " + BOX)

    def statement(self):
        return unwrapped(self.content(7, 8))

    def text(self):
        return unwrapped(self.content(10, 24)) or None

    def cell(self, column, row):
        return self.rows[row - 1][column - 1] if len(self.rows[row - 1]) >= column else " "

    def words(self, with_heading):
        rows = [self.row(n) for n in range(2, 25)]
        if self.heading() == TEXTS["headings"]["saturno"]:
            rows = [r for n, r in enumerate(rows, 2) if n not in GRID_ROWS]
        if self.row(10).lstrip().startswith("¿Quiere ver"):
            rows[10 - 2] = ""  # the question is the run's, not the reading's
        rows = ["".join(" " if c in BOX else c for c in r) for r in rows]
        if not with_heading:
            rows = rows[3:]
        return unwrapped(rows).split()


def screens_of(run_screens, name, date, work):
    folder = Path(work) / "screens"
    subprocess.run([run_screens, str(folder), name, date, "S"], check=True)
    files = sorted(folder.glob("*.txt"))
    return [Page(f) for f in files[3:-1]]  # the result pages: after the entry, before the close


def program(vidorazo, option, name, date):
    """The reading; standard error holds one warning line when a letter of the name does not count."""
    done = subprocess.run([vidorazo, option, name, date], capture_output=True, check=False)
    uncounted = any(c.isalpha() and not "A" <= c <= "Z" for c in name)
    err = done.stderr.decode("utf-8", "replace")
    warned = err.startswith("vidorazo: aviso: ") and err.count("\n") == 1 and err.endswith("\n")
    if done.returncode != 0 or not (warned if uncounted else err == ""):
        raise AssertionError(f"{option}: status {done.returncode}, stderr {err!r}")
    return done.stdout.decode("utf-8")


def stored_date(date):
    """Positions 3 to 12 of the record: the date line, its line end, then empty lines."""
    return (date + "\r\n" + "\r\n" * 5)[:10]


def check(vidorazo, run_screens, name, date):
    problems = []

    def expect(what, got, wanted):
        if got != wanted:
            problems.append(f"{what}: reading {got!r}, screens {wanted!r}")

    with tempfile.TemporaryDirectory() as work:
        pages = screens_of(run_screens, name, date, work)
    reading = json.loads(program(vidorazo, "--json", name, date))
    text = program(vidorazo, "--texto", name, date)

    expect("nombre", reading["nombre"], name[:50])
    expect("fecha", reading["fecha"], stored_date(date))
    for key, page in zip(("temperamento", "destino", "final", "exterior", "interior"), pages[:5]):
        number = int(re.fullmatch(r"NUMERO = (-?\d+)", page.statement()).group(1))
        expect(f"{key} numero", reading[key]["numero"], number)
        expect(f"{key} texto", reading[key]["texto"], page.text())
    rest = pages[5:]
    present = [p for p in rest if p.statement().startswith("El número ")]
    absent = [p for p in rest if p.statement().startswith("El numero ")]
    listing = next(p for p in rest if p.statement().startswith("Los números que no posee"))
    failures, saturn = rest[-2], rest[-1]

    seen = [tuple(map(int, re.match(r"El número (\d) aparece (\d+) veces", p.statement()).groups())) for p in present]
    expect("presentes", [(v["numero"], v["veces"]) for v in reading["presentes"]], seen)
    expect("presentes texto", [v["texto"] for v in reading["presentes"]], [p.text() for p in present])
    counts = dict(seen)
    expect("cuentas", reading["cuentas"], [counts.get(k, 0) for k in range(1, 10)])
    listed = re.sub(r"^Los números que no posee son los siguientes: ?", "", listing.statement())
    missing = [] if listed == "POSEE TODOS LOS NUMEROS" else [int(k) for k in listed.split()]
    expect("ausentes", [v["numero"] for v in reading["ausentes"]], missing)
    expect("ausentes paginas", [int(p.statement().split()[2]) for p in absent], missing)
    expect("ausentes texto", [v["texto"] for v in reading["ausentes"]], [p.text() for p in absent])
    match = re.match(r"La aparición del número 4 en (\d+) ocasiones", failures.statement())
    expect("fracasos veces", reading["fracasos"]["veces"], int(match.group(1)) if match else 0)
    expect("fracasos texto", reading["fracasos"]["texto"], failures.statement())
    cells = [int(c) if c != " " else None for c in (saturn.cell(x, y) for x, y in SATURN_CELLS)]
    expect("saturno casillas", reading["saturno"]["casillas"], [cells[0:3], cells[3:6], cells[6:9]])
    expect("saturno texto", reading["saturno"]["texto"], unwrapped(saturn.content(13, 23)))

    # The plain text: the name and date lines, then the words of the result screens in order
    # (a heading that the screens repeat page after page comes once), the grid apart.
    lines = text.split("\n")
    expect("texto, nombre", lines[0], (TEXTS["prompts"]["nombre"] + name[:50]).rstrip())
    expect("texto, fecha", lines[1], (TEXTS["prompts"]["fecha"] + stored_date(date).split("\r")[0]).rstrip())
    grid = [line for line in lines if re.fullmatch(r" +[-1-9] [-1-9] [-1-9]", line)]
    expect("texto, cuadrado", [line.split() for line in grid],
           [[str(c) if c else "-" for c in cells[r:r + 3]] for r in (0, 3, 6)])
    words = [w for line in lines[2:] if line not in grid for w in line.split()]
    wanted = []
    for i, page in enumerate(pages):
        wanted += page.words(with_heading=i == 0 or page.heading() != pages[i - 1].heading())
    if words != wanted:
        at = next((i for i, (a, b) in enumerate(zip(words, wanted)) if a != b), min(len(words), len(wanted)))
        problems.append(f"texto, palabra {at + 1}: reading {' '.join(words[at:at + 8])!r}, "
                        f"screens {' '.join(wanted[at:at + 8])!r} (after {' '.join(wanted[max(0, at - 5):at])!r})")
    for n, line in enumerate(lines, 1):
        if len(line) > 80 or any(ord(c) < 32 or c in BOX for c in line):
            problems.append(f"texto, línea {n}: {line!r}")
    return problems


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    TEXTS.update(json.loads(subprocess.run([argv[2], "--texts"], stdout=subprocess.PIPE, check=True).stdout))
    failed = False
    for name, date in INPUTS:
        problems = check(argv[1], argv[2], name, date)
        print(f"{'ok' if not problems else 'FAIL'}: {name!r} {date!r}")
        for problem in problems:
            print(f"    {problem}")
        failed |= bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
