#!/usr/bin/env python3
"""The program with too little memory (ulimit -v), answers and full-screen run alike.

  memory_limit.py PATH/TO/vidorazo

Finds on this machine, by bisection, the lowest address-space limit at which the program gets
past the dynamic loader, and the lowest at which it answers --version; then tries every page
from the first to well past the second. At each limit every request either works as it does with
no limit, or ends with status 101, "Runtime error 101 no queda memoria" on standard error and
nothing on standard output; never an abort or another signal. The full-screen run, on a pty,
either draws its first screen or ends that way with the terminal's modes as they were, and
untouched when memory was too short even for --version. Exits 0 when every check holds, 1
listing the others.
"""
import fcntl
import os
import resource
import select
import signal
import subprocess
import sys
import termios
import time

JUAN = ["JUAN PEREZ", "25/12/1960"]
ANSWERS = [["--texto", *JUAN], ["--json", *JUAN], ["--help"], ["--version"]]
MEMORY_LINE = b"Runtime error 101 no queda memoria\n"
LOADER_FAILED = 127  # the dynamic loader's status, before any of the program runs
FIRST_SCREEN = (b"V I D O R A Z O", b"NOMBRE Y APELLIDOS")
PAGE_KB = 4
ABOVE_KB = 512  # how far past the first limit that answers to try
PATIENCE = 60.0  # only for a program that hangs, never a measure

problems = []


def env():
    return {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}


def limited(kb):
    def apply():
        resource.setrlimit(resource.RLIMIT_AS, (kb * 1024, kb * 1024))
    return apply


def answer(program, args, kb=None):
    return subprocess.run([program, *args], stdin=subprocess.DEVNULL, capture_output=True, env=env(),
                          start_new_session=True, check=False, preexec_fn=limited(kb) if kb else None)


def lowest(works, low, high):
    """The lowest limit in (low, high], a whole page, for which works() holds, assuming it holds at
    high and from there up."""
    while high - low > PAGE_KB:
        middle = (low + high) // 2 // PAGE_KB * PAGE_KB
        if works(middle):
            high = middle
        else:
            low = middle
    return high


def how(status):
    return f"status {status}" if status >= 0 else f"signal {signal.Signals(-status).name}"


def check_answers(program, kb, whole):
    for args in ANSWERS:
        done = answer(program, args, kb)
        worked = done.returncode == 0 and done.stdout == whole[args[0]] and done.stderr == b""
        refused = done.returncode == 101 and done.stderr == MEMORY_LINE and done.stdout == b""
        if not (worked or refused):
            problems.append(f"{args[0]} at {kb} KB: {how(done.returncode)}, stdout {done.stdout[:80]!r}, "
                            f"stderr {done.stderr[:200]!r}")


def drain(fd, into, until):
    """Reads `fd` into `into` until it closes (True) or until() holds (False)."""
    end = time.monotonic() + PATIENCE
    while time.monotonic() < end and not until():
        if select.select([fd], [], [], 0.05)[0]:
            try:
                chunk = os.read(fd, 65536)
            except OSError:  # EIO: every writer of the pty is gone
                return True
            if not chunk:
                return True
            into.extend(chunk)
    return False


def check_run(program, kb, at_start):
    """The full-screen run on a pty as its controlling terminal, standard error apart. With
    memory short `at_start` (too little even for --version) the terminal must not be touched;
    later, its modes must be given back."""
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, b"\x19\x00\x50\x00\x00\x00\x00\x00")  # 25 rows, 80 columns
    before = termios.tcgetattr(slave)

    def take_terminal():
        os.setsid()
        fcntl.ioctl(0, termios.TIOCSCTTY, 0)
        limited(kb)()

    child = subprocess.Popen([program], stdin=slave, stdout=slave, stderr=subprocess.PIPE,
                             env=dict(env(), TERM="xterm-256color"), preexec_fn=take_terminal)
    os.close(slave)
    seen = bytearray()
    ended = drain(master, seen, lambda: any(text in seen for text in FIRST_SCREEN) or child.poll() is not None)
    drew = any(text in seen for text in FIRST_SCREEN)
    if not ended and not drew:
        drain(master, seen, lambda: False)  # it ended: what it wrote before that
    changed = termios.tcgetattr(master) != before
    os.close(master)  # a hangup for a run that drew
    try:
        status = child.wait(timeout=PATIENCE)
    except subprocess.TimeoutExpired:
        child.kill()
        status = child.wait()
    err = child.stderr.read()
    child.stderr.close()
    out_of_memory = status == 101 and err == MEMORY_LINE
    if drew:
        if not (status in (100, -signal.SIGHUP) or out_of_memory):
            problems.append(f"the run at {kb} KB drew, then ended by {how(status)} at a hangup, stderr {err[:200]!r}")
        return "drew"
    if not (out_of_memory and not changed and not (at_start and seen)):
        problems.append(f"the run at {kb} KB: {how(status)}, terminal {bytes(seen[:80])!r}"
                        f"{', modes changed' if changed else ''}, stderr {err[:200]!r}")
    return "refused"


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    program = argv[1]
    whole = {args[0]: answer(program, args).stdout for args in ANSWERS}
    started = lowest(lambda kb: answer(program, ["--version"], kb).returncode != LOADER_FAILED, 0, 1 << 20)
    answered = lowest(lambda kb: answer(program, ["--version"], kb).returncode == 0, started - PAGE_KB, 1 << 20)
    print(f"past the loader from {started} KB, --version answered from {answered} KB")
    runs = {}
    for kb in range(started, answered + ABOVE_KB + 1, PAGE_KB):
        check_answers(program, kb, whole)
        runs.setdefault(check_run(program, kb, kb < answered), []).append(kb)
    print("the run: " + ", ".join(f"{what} at {min(kbs)}-{max(kbs)} KB" for what, kbs in runs.items()))
    if "drew" not in runs:
        problems.append(f"the run never drew, even at {answered + ABOVE_KB} KB")
    for line in problems:
        print(f"FAIL: {line}")
    if not problems:
        print(f"ok: every answer and the run, at every limit from {started} to {answered + ABOVE_KB} KB")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
