#!/usr/bin/env python3
"""Runs the program on a pseudo-terminal, or without one, and checks how it ends.

  pty_probe.py io PROGRAM STDIN STDOUT EXPECTED [TERM]
      STDIN tty|null, STDOUT tty|file|pipe, EXPECTED the allowed statuses, e.g. 100 or 100,101;
      TERM the terminal type to give it ("-" for none; tmux-256color unless given).
      The program must end at once with that status and one "Runtime error NNN ..." line
      (NNN its status) on its standard output, write no escape byte anywhere and leave the
      terminal's modes as they were.
  pty_probe.py hangup PROGRAM ctty|noctty
      Starts the program on a pty (as its controlling terminal or not), waits for its first
      screen, closes the master side and checks that the program ends within a second
      without spending CPU. With no controlling terminal it must exit with status 100;
      with one, the hangup signal may end it instead.
Exits 0 when every check holds, 1 with a message otherwise.
"""
import fcntl
import os
import re
import select
import signal
import struct
import sys
import tempfile
import termios
import time

REPORT = re.compile(rb"Runtime error (\d{3}) \S.*\n")
FIRST_SCREEN = (b"V I D O R A Z O", b"NOMBRE Y APELLIDOS")


def problem(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def set_size(fd, rows=25, cols=80):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))


def environment(term="tmux-256color"):
    env = dict(os.environ)
    env.update(TERM=term, LANG="C.UTF-8", LC_ALL="C.UTF-8")
    if term == "-":
        del env["TERM"]
    return env


def wait_exit(pid, limit):
    """(status, rusage, seconds) once the child ends, or None after `limit` seconds."""
    start = time.monotonic()
    while time.monotonic() - start < limit:
        done, status, usage = os.wait4(pid, os.WNOHANG)
        if done:
            return status, usage, time.monotonic() - start
        time.sleep(0.01)
    return None


def kill_and_fail(pid, message):
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    problem(message)


def drain(fd, into, limit):
    """Reads what the program writes to `fd` until it closes or `limit` seconds pass."""
    end = time.monotonic() + limit
    while time.monotonic() < end:
        ready, _, _ = select.select([fd], [], [], 0.05)
        if ready:
            try:
                chunk = os.read(fd, 65536)
            except OSError:
                return
            if not chunk:
                return
            into.extend(chunk)


def io_case(program, stdin_kind, stdout_kind, expected, term):
    master, slave = os.openpty()
    set_size(slave)
    out_read, out_write = os.pipe()
    err_read, err_write = os.pipe()
    modes_before = termios.tcgetattr(slave)
    out_file = tempfile.TemporaryFile()
    stdout = {"tty": slave, "pipe": out_write, "file": out_file.fileno()}[stdout_kind]
    pid = os.fork()
    if pid == 0:
        os.setsid()
        fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
        os.dup2(slave if stdin_kind == "tty" else os.open(os.devnull, os.O_RDONLY), 0)
        os.dup2(stdout, 1)
        os.dup2(err_write, 2)
        os.execve(program, [program], environment(term))
    os.close(slave)
    os.close(out_write)
    os.close(err_write)
    tty_bytes, out_bytes, err_bytes = bytearray(), bytearray(), bytearray()
    drain(out_read, out_bytes, 5)
    ended = wait_exit(pid, 5)
    if ended is None:
        kill_and_fail(pid, f"stdin {stdin_kind}, stdout {stdout_kind}, TERM {term}: still running after 5 s")
    drain(master, tty_bytes, 0.2)
    drain(err_read, err_bytes, 0.2)
    out_file.seek(0)
    out_bytes.extend(out_file.read())
    status = ended[0]
    if not os.WIFEXITED(status):
        problem(f"stdin {stdin_kind}, stdout {stdout_kind}, TERM {term}: ended by signal {os.WTERMSIG(status)}")
    code = os.WEXITSTATUS(status)
    where = tty_bytes.replace(b"\r\n", b"\n") if stdout_kind == "tty" else out_bytes
    label = f"stdin {stdin_kind}, stdout {stdout_kind}, TERM {term}: status {code}, output {bytes(where)!r}"
    if code not in expected:
        problem(f"{label}; expected status {' or '.join(map(str, expected))}")
    match = REPORT.fullmatch(bytes(where))
    if not match or int(match.group(1)) != code:
        problem(f"{label}; expected one line 'Runtime error {code:03d} <place>'")
    if termios.tcgetattr(master) != modes_before:
        problem(f"{label}; the terminal modes were left changed")
    for name, data in (("terminal", tty_bytes), ("standard output", out_bytes), ("standard error", err_bytes)):
        if b"\x1b" in data:
            problem(f"{label}; an escape byte was written to the {name}: {bytes(data)!r}")
    print(f"ok: {label}")


def hangup_case(program, kind):
    master, slave = os.openpty()
    set_size(slave)
    pid = os.fork()
    if pid == 0:
        os.setsid()
        if kind == "ctty":
            fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
        for fd in (0, 1, 2):
            os.dup2(slave, fd)
        os.execve(program, [program], environment())
    os.close(slave)
    seen = bytearray()
    end = time.monotonic() + 20
    while not any(text in seen for text in FIRST_SCREEN):
        if time.monotonic() > end:
            kill_and_fail(pid, f"{kind}: no first screen after 20 s; got {bytes(seen[-400:])!r}")
        if os.waitpid(pid, os.WNOHANG)[0]:
            problem(f"{kind}: ended before its first screen; wrote {bytes(seen[-400:])!r}")
        drain(master, seen, 0.1)
    drain(master, seen, 0.1)  # the rest of the frame, so the program is waiting for a key
    os.close(master)
    ended = wait_exit(pid, 1.0)
    if ended is None:
        kill_and_fail(pid, f"{kind}: still running 1 s after the terminal was closed")
    status, usage, seconds = ended
    cpu = usage.ru_utime + usage.ru_stime
    how = f"exit {os.WEXITSTATUS(status)}" if os.WIFEXITED(status) else f"signal {os.WTERMSIG(status)}"
    label = f"{kind}: ended {seconds:.3f} s after the close by {how}, {cpu:.3f} s of CPU in all"
    allowed = {("exit", 100)} | ({("signal", signal.SIGHUP)} if kind == "ctty" else set())
    got = ("exit", os.WEXITSTATUS(status)) if os.WIFEXITED(status) else ("signal", os.WTERMSIG(status))
    if got not in allowed:
        problem(f"{label}; expected exit 100" + (" or SIGHUP" if kind == "ctty" else ""))
    if cpu > 0.5:
        problem(f"{label}; too much CPU: a busy loop?")
    print(f"ok: {label}")


def main(argv):
    if len(argv) in (6, 7) and argv[1] == "io":
        term = argv[6] if len(argv) == 7 else "tmux-256color"
        io_case(argv[2], argv[3], argv[4], {int(s) for s in argv[5].split(",")}, term)
    elif len(argv) == 4 and argv[1] == "hangup" and argv[3] in ("ctty", "noctty"):
        hangup_case(argv[2], argv[3])
    else:
        print(__doc__)
        sys.exit(2)


if __name__ == "__main__":
    main(sys.argv)
