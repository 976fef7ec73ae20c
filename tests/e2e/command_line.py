#!/usr/bin/env python3
"""The built program's command line: what it writes where, and its exit status.

  command_line.py PATH/TO/vidorazo PATH/TO/run_screens

--help and --version on standard output with status 0; a wrong command line named on standard
error with status 2 and the terminal left as it was, untouched; the reading with no terminal
at all, with a one-line warning on standard error when letters of the name do not count; output
that cannot be written (a full disk, a closed pipe, a file past its size limit) reported as
"Runtime error 101" on standard error with that status. Exits 0 when every check holds, 1 listing
the others. Headings and prompts are named as the program has them (run_screens --texts).
"""
import fcntl
import json
import os
import re
import resource
import subprocess
import sys
import tempfile
import termios
import textwrap
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
VERSION = re.search(r"project\(vidorazo VERSION ([0-9.]+)", (ROOT / "CMakeLists.txt").read_text()).group(1)
JSON_KEYS = ["nombre", "fecha", "temperamento", "destino", "final", "exterior", "interior", "cuentas",
             "presentes", "ausentes", "fracasos", "saturno"]
JUAN = ["JUAN PEREZ", "25/12/1960"]
REPORT = re.compile(r"Runtime error 101 \S[^\n]*\n")

problems = []
TEXTS = {}  # run_screens --texts: the program's headings and prompts


def prompt(name):
    return TEXTS["prompts"][name]


def check(label, condition, detail=""):
    print(f"{'ok' if condition else 'FAIL'}: {label}" + (f" ({detail})" if not condition and detail else ""))
    if not condition:
        problems.append(label)


def no_terminal_env():
    env = {k: v for k, v in os.environ.items() if k != "TERM"}
    env.update(LANG="C.UTF-8", LC_ALL="C.UTF-8")
    return env


def run(program, args, stdout=subprocess.PIPE, stdin=subprocess.DEVNULL, preexec_fn=None):
    """Runs with no controlling terminal, no TERM and standard input at its end; SIGPIPE and
    SIGXFSZ as a shell leaves them, not ignored as Python has them."""
    return subprocess.run([program, *args], stdin=stdin, stdout=stdout, stderr=subprocess.PIPE,
                          env=no_terminal_env(), start_new_session=True, check=False, preexec_fn=preexec_fn)


def on_a_terminal(program, args):
    """Runs with a pty as controlling terminal, standard input and output; standard error apart.
    Returns (status, what reached the terminal, stderr, whether the terminal modes changed)."""
    master, slave = os.openpty()
    before = termios.tcgetattr(slave)

    def take_terminal():
        os.setsid()
        fcntl.ioctl(0, termios.TIOCSCTTY, 0)

    child = subprocess.Popen([program, *args], stdin=slave, stdout=slave, stderr=subprocess.PIPE,
                             env=dict(no_terminal_env(), TERM="xterm-256color"), preexec_fn=take_terminal)
    os.close(slave)
    seen = bytearray()
    while True:
        try:
            chunk = os.read(master, 65536)
        except OSError:  # EIO: the program ended and closed the terminal, all of it read
            break
        if not chunk:
            break
        seen += chunk
    err = child.stderr.read()
    status = child.wait()
    changed = termios.tcgetattr(master) != before
    os.close(master)
    return status, bytes(seen), err, changed


def plain_lines_problem(text):
    for n, line in enumerate(text.split("\n"), 1):
        if len(line) > 80:
            return f"line {n} has {len(line)} columns"
        if any(ord(c) < 32 or c == "\x7f" or 0x2500 <= ord(c) <= 0x259F for c in line):
            return f"line {n} holds a control, box or block character: {line!r}"
    return None


def help_and_version(program):
    helps = [run(program, [flag]) for flag in ("--help", "-h")]
    usage = helps[0].stdout.decode("utf-8")
    for flag, done in zip(("--help", "-h"), helps):
        check(f"{flag}: status 0, usage on stdout, nothing on stderr",
              done.returncode == 0 and done.stdout == helps[0].stdout and usage.startswith("Uso: vidorazo")
              and not done.stderr, f"status {done.returncode}, stderr {done.stderr!r}")
    for option in ("--texto", "--json", "--pareja", "--help", "-h", "--version", "-V"):
        check(f"--help names {option}", re.search(rf"(^|[ ,]){re.escape(option)}\b", usage, re.M) is not None)
    check("--help fits 80 columns", plain_lines_problem(usage) is None, plain_lines_problem(usage))
    for flag in ("--version", "-V"):
        done = run(program, [flag])
        check(f"{flag}: 'vidorazo {VERSION}', status 0", done.returncode == 0 and
              done.stdout == f"vidorazo {VERSION}\n".encode() and not done.stderr,
              f"status {done.returncode}, stdout {done.stdout!r}, stderr {done.stderr!r}")


# arguments, what standard error must name
WRONG = [
    (["--hepl"], "«--hepl»"),
    (["-x"], "«-x»"),
    (["JUAN PEREZ", "25/12/1960"], "«JUAN PEREZ»"),
    ([""], "«»"),
    (["--texto=JUAN"], "«--texto=JUAN»"),
    (["--texto"], "--texto"),
    (["--json", "JUAN PEREZ"], "fecha"),
    (["--texto", "JUAN PEREZ", "25/12/1960", "sobra"], "«sobra»"),
    (["--help", "de más"], "«de más»"),
    (["-V", "-h"], "«-h»"),
    (["--bad\x1b[2J"], "«--bad?[2J»"),
    (["-\u009b2J\u009d0;x\u0007"], "«-?2J?0;x?»"),  # C1 controls as UTF-8
    ([b"-\x9b2J\x9d0;x\x07"], "«-?2J?0;x?»"),  # as raw 8-bit bytes
    (["--texto", "--json", "25/12/1960"], "«--json»"),
    (["--texto", "-JUAN", "25/12/1960"], "«-JUAN»"),
    (["--pareja", "JUAN PEREZ"], "segunda persona"),
    (["--pareja", "--json"], "--pareja --json"),
    (["--pareja", "--json", "JUAN PEREZ"], "segunda persona"),
    (["--pareja", "JUAN", "ANA", "LUIS"], "«LUIS»"),
    (["--pareja", "-JUAN", "ANA"], "«-JUAN»"),
    (["--pareja", "JUAN", "--json", "ANA"], "«--json»"),
    (["--json", "--pareja", "JUAN", "ANA"], "«--pareja»"),
]


def wrong_command_lines(program):
    for args, named in WRONG:
        status, tty, err, changed = on_a_terminal(program, args)
        text = err.decode("utf-8", "replace")
        lines = text.split("\n")
        check(f"{args!r}: status 2, stderr names {named!r} and points to --help, the terminal untouched",
              status == 2 and lines[0].startswith("vidorazo: ") and named in lines[0] and "--help" in lines[1]
              and len(lines) == 3 and lines[2] == "" and tty == b"" and not changed,
              f"status {status}, stderr {text!r}, terminal got {tty!r}, modes changed {changed}")


def reading_without_terminal(program):
    text = run(program, ["--texto", *JUAN])
    out = text.stdout.decode("utf-8")
    check("--texto with no terminal: status 0, the reading, nothing on stderr",
          text.returncode == 0 and out.startswith(prompt("nombre") + "JUAN PEREZ\n") and not text.stderr,
          f"status {text.returncode}, stderr {text.stderr!r}")
    check("--texto: lines of 80 columns at most, no control, box or block", plain_lines_problem(out) is None,
          plain_lines_problem(out))
    check("--texto: ends with one line end", out.endswith(".\n") and not out.endswith("\n\n"))
    dashed = run(program, ["--texto", "--", "-JUAN", "25/12/1960"])
    check("--texto -- -JUAN: the reading of the name -JUAN",
          dashed.returncode == 0 and dashed.stdout.startswith((prompt("nombre") + "-JUAN\n").encode()),
          f"status {dashed.returncode}, stdout {dashed.stdout[:80]!r}, stderr {dashed.stderr!r}")
    data = run(program, ["--json", *JUAN])
    try:
        reading = json.loads(data.stdout.decode("utf-8"))
    except ValueError as error:
        reading = {"error": str(error)}
    check("--json with no terminal: status 0, one object with the documented keys in order",
          data.returncode == 0 and list(reading) == JSON_KEYS and not data.stderr,
          f"status {data.returncode}, keys {list(reading)}, stderr {data.stderr!r}")
    check("--json: the numbers of JUAN PEREZ 25/12/1960",
          [reading.get(k, {}).get("numero") for k in JSON_KEYS[2:7]] == [8, 8, 7, 3, 5]
          and reading.get("cuentas") == [2, 0, 1, 0, 3, 0, 1, 1, 1])
    keyboard, typist = os.pipe()  # held open and never written: reading it would wait for ever
    pipe_in = run(program, ["--texto", *JUAN], stdin=keyboard)
    os.close(keyboard)
    os.close(typist)
    check("--texto with a keyboard that never types: the same reading", pipe_in.stdout == text.stdout)
    status, tty, err, changed = on_a_terminal(program, ["--texto", *JUAN])
    check("--texto on a terminal: the same reading, not one escape byte, the modes as they were",
          status == 0 and tty.replace(b"\r\n", b"\n") == text.stdout and not changed and not err,
          f"status {status}, stderr {err!r}, modes changed {changed}")


WARNING = "vidorazo: aviso: en el nombre solo cuentan las mayúsculas de la A a la Z; no cuentan: "
# name, the letters the warning names (None: no warning), a name of the same length whose
# letters that count are the same, so its reading holds the same numbers
UNCOUNTED = [
    ("juan PEREZ", "j, u, a, n", "     PEREZ"),
    ("NUÑEZ", "Ñ", "NU EZ"),
    ("JOSÉ Núñez", "É, ú, ñ, e, z", "JOS  N    "),
    ("MARIA ßeta", "ß, e, t, a", "MARIA     "),
    ("JUAN PEREZ", None, None),
    ("O'NEILL-PAZ 14 ×÷ €", None, None),
]


def uncounted_letters(program):
    for name, letters, same in UNCOUNTED:
        for option in ("--texto", "--json"):
            done = run(program, [option, name, "25/12/1960"])
            err = done.stderr.decode("utf-8", "replace")
            wanted = f"{WARNING}{letters}\n" if letters else ""
            check(f"{option} {name!r}: status 0, stderr {'the warning' if letters else 'empty'}",
                  done.returncode == 0 and err == wanted, f"status {done.returncode}, stderr {err!r}")
            if same is None:
                continue
            plain = run(program, [option, same, "25/12/1960"])
            if option == "--texto":
                ours, theirs = (d.stdout.decode("utf-8").split("\n", 1) for d in (done, plain))
                check(f"--texto {name!r}: the reading of {same!r} but for its name",
                      ours[0] == prompt("nombre") + name and ours[1] == theirs[1], f"first line {ours[0]!r}")
            else:
                ours, theirs = (json.loads(d.stdout) for d in (done, plain))
                check(f"--json {name!r}: the reading of {same!r} but for its name",
                      ours.pop("nombre") == name and theirs.pop("nombre") == same and ours == theirs)


# two names, each given as typed, and a date for the single reading of each
COUPLES = [
    ("JUAN PEREZ", "MARIA LOPEZ GARCIA"),  # 2 missing
    ("JUAN PEREZ", "TOMAS DOMINGO"),  # together complete
    ("JUAN PEREZ", "JUAN PEREZ"),
    ("", "juan Núñez"),  # an empty name, and one with letters that do not count
    (" " * 50 + "ABCDEFGHI", "-ANA"),  # past the 50 characters nothing counts; a name after --
]


def single(program, option, name):
    return run(program, [option, "--", name, "25/12/1960"])


def saturn_rows(plain):
    """The three grid rows of a single plain reading, a block after its heading."""
    lines = plain.split("\n")
    at = lines.index(TEXTS["headings"]["saturno"])
    return lines[at + 2:at + 5]


def couple_readings(program):
    for first, second in COUPLES:
        label = f"--pareja {first!r} {second!r}"
        data = run(program, ["--pareja", "--json", "--", first, second])
        text = run(program, ["--pareja", "--", first, second])
        alone = [json.loads(single(program, "--json", name).stdout) for name in (first, second)]
        warnings = b"".join(single(program, "--json", name).stderr for name in (first, second))
        try:
            couple = json.loads(data.stdout.decode("utf-8"))
        except ValueError as error:
            couple = {"error": str(error)}
        check(f"{label} --json: status 0, the keys in order, each name's warning as the single reading's",
              data.returncode == 0 and list(couple) == ["pareja", "casillas", "faltan", "completo", "texto"]
              and data.stderr == warnings == text.stderr, f"status {data.returncode}, keys {list(couple)}, "
              f"stderr {data.stderr!r}, single readings' {warnings!r}")
        if data.returncode != 0 or "pareja" not in couple:
            continue
        check(f"{label} --json: each person's name and cells those of the single reading",
              couple["pareja"] == [{"nombre": r["nombre"], "casillas": r["saturno"]["casillas"]} for r in alone],
              f"{couple['pareja']}")
        cells = [[a or b for a, b in zip(*rows)] for rows in zip(*(r["saturno"]["casillas"] for r in alone))]
        missing = [k for k in range(1, 10) if cells[(k - 1) // 3][(k - 1) % 3] is None]
        check(f"{label} --json: the couple's cells are either's, 'faltan' the blank ones, 'completo'",
              couple["casillas"] == cells and couple["faltan"] == missing and couple["completo"] == (not missing),
              f"{couple['casillas']}, faltan {couple['faltan']}, completo {couple['completo']}")
        check(f"{label} --json: the page's sentence of the couple", couple["texto"] == TEXTS["frase"],
              f"{couple['texto']!r}")
        out = text.stdout.decode("utf-8")
        lines = out.split("\n")
        plain_alone = [single(program, "--texto", name).stdout.decode("utf-8") for name in (first, second)]
        grids = [lines[at + 1:at + 4] for at, line in enumerate(lines)
                 if line.startswith((prompt("primera").rstrip(), prompt("segunda").rstrip(), TEXTS["pareja"]))]
        together = ["    " + " ".join(str(k) if k not in missing else "-" for k in range(r, r + 3))
                    for r in (1, 4, 7)]
        check(f"{label}: each person's grid that of the single --texto, then the couple's",
              grids == [saturn_rows(p) for p in plain_alone] + [together], f"{grids}")
        said = (f"Los números que no tiene ninguno de los dos: {' '.join(map(str, missing))}\n"
                "Juntos no completan el cuadrado.\n" if missing else
                "Entre los dos tienen todos los números, del 1 al 9.\nJuntos completan el cuadrado.\n")
        sentence = "\n" + textwrap.fill(TEXTS["frase"], 76) + "\n"
        check(f"{label}: the names as typed, the missing numbers, the verdict, then the page's sentence",
              text.returncode == 0 and lines[2] == (prompt("primera") + first[:50]).rstrip()
              and lines[7] == (prompt("segunda") + second[:50]).rstrip() and out.endswith("\n" + said + sentence),
              f"status {text.returncode}, {out!r}")
        check(f"{label}: lines of 76 columns at most, no control, box or block",
              all(len(line) <= 76 for line in lines) and plain_lines_problem(out) is None)


def limit_file_size(limit):
    return lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))


def output_that_fails(program):
    for args in (["--texto", *JUAN], ["--json", *JUAN], ["--pareja", "JUAN", "ANA"], ["--help"], ["--version"]):
        with open("/dev/full", "wb") as full:
            done = run(program, args, stdout=full)
        err = done.stderr.decode("utf-8", "replace")
        check(f"{args[0]} to /dev/full: status 101, one 'Runtime error 101' line on stderr",
              done.returncode == 101 and REPORT.fullmatch(err) is not None,
              f"status {done.returncode}, stderr {err!r}")
        read_end, write_end = os.pipe()
        os.close(read_end)  # nobody will ever read: the write meets a closed pipe
        done = run(program, args, stdout=write_end)
        os.close(write_end)
        err = done.stderr.decode("utf-8", "replace")
        check(f"{args[0]} to a closed pipe: status 101 (no SIGPIPE death), one 'Runtime error 101' line",
              done.returncode == 101 and REPORT.fullmatch(err) is not None,
              f"status {done.returncode}, stderr {err!r}")
        whole = run(program, args).stdout
        for limit in (0, len(whole) // 2):
            with tempfile.TemporaryFile() as kept:
                done = run(program, args, stdout=kept, preexec_fn=limit_file_size(limit))
                kept.seek(0)
                written = kept.read()
            err = done.stderr.decode("utf-8", "replace")
            check(f"{args[0]} to a file limited to {limit} bytes: status 101 (no SIGXFSZ death), one "
                  "'Runtime error 101' line, the output's start in the file",
                  done.returncode == 101 and REPORT.fullmatch(err) is not None and whole.startswith(written)
                  and len(written) <= limit, f"status {done.returncode}, stderr {err!r}, {len(written)} bytes")


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    program = argv[1]
    TEXTS.update(json.loads(subprocess.run([argv[2], "--texts"], stdout=subprocess.PIPE, check=True).stdout))
    help_and_version(program)
    wrong_command_lines(program)
    reading_without_terminal(program)
    uncounted_letters(program)
    couple_readings(program)
    output_that_fails(program)
    if problems:
        print(f"{len(problems)} checks failed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
