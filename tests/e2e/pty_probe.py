#!/usr/bin/env python3
"""Runs the program on a pseudo-terminal, or without one, and checks how it ends.

  pty_probe.py io PROGRAM STDIN STDOUT EXPECTED [TERM [TEXT]]
      STDIN tty|null, STDOUT tty|file|pipe|full|closed (full: /dev/full), EXPECTED the allowed
      statuses, e.g. 100 or 100,101; TERM the terminal type to give it ("-" for none;
      tmux-256color unless given). The program must end with that status and one "Runtime
      error NNN ..." line (NNN its status, holding TEXT when given) on its standard output, or
      on its standard error where standard output takes nothing (full, closed), write no
      escape byte anywhere and leave the terminal's modes as they were.
  pty_probe.py fds PROGRAM LIMIT TEXT
      As io with the terminal for both and status 100, started with at most LIMIT open files
      (ulimit -n): too few for the program, which must say so with TEXT in its report.
  pty_probe.py hangup PROGRAM ctty|noctty|stopped
      Starts the program on a pty (as its controlling terminal or not), waits until it has
      drawn its first screen and sleeps in poll for a key, closes the master side and checks
      that the program ends spending at most SPIN_TICKS ticks of CPU after the close, with
      status 100 every way: with a controlling terminal the kernel also sends SIGHUP, and a
      hangup from a terminal that is gone is a failed read, not a request to stop. stopped: as
      ctty, but stopped by SIGSTOP when the master closes, so that the kernel's SIGHUP and
      SIGCONT reach it before it can see the closed terminal for itself.
  pty_probe.py orphaned PROGRAM
      The program leads a session of its own on a pty, as under `xterm -e`, so that its process
      group is orphaned: a SIGTSTP from outside must not stop it, since nothing would ever
      continue it (the kernel discards the signal's default stop there). A SIGSTOP then, the
      terminal's modes reset while it is stopped, and SIGCONT: it must take raw mode again and
      draw the screen whole, go on taking keys, and end by SIGTERM with the modes given back.
  pty_probe.py blocked PROGRAM [ARGUMENT]
      The program starts with SIGINT blocked, as a launcher may leave it across exec, on a pty
      too small for its screen; Ctrl-C at the small-window notice must end it by SIGINT (no
      abort), the modes given back.
  pty_probe.py background PROGRAM started|moved
      started: the program starts in a background process group of its terminal, as under
      `timeout` or `&`, so that its first change of the terminal's modes stops it; SIGTERM and
      SIGCONT, as `timeout` sends them, must then end it by SIGTERM with the modes untouched.
      moved: it starts in the foreground, and once its first screen is up the terminal (with
      tostop set) is given to another process group; SIGTERM must then end it by SIGTERM, the
      modes given back, without its stopping on the way.
  pty_probe.py stalled PROGRAM SIGNAL [FLOOD]
      Once the first screen is up the terminal stops taking output (its buffer filled, nothing
      read), and a key makes the program draw; while that write waits, FLOOD (0 unless given)
      SIGWINCH and then SIGNAL are sent: SIGNAL must end the program, the modes given back.
  pty_probe.py stalled-resize PROGRAM
      As stalled, but the window shrinks to 60x20 while the write waits, and then the terminal
      reads again: the program must show the small-window notice with no further key.
  pty_probe.py stalled-stop PROGRAM FIRST,SECOND
      As stalled, but SIGTSTP and SIGCONT come while the write waits, each handled before the
      next is sent, and then the terminal reads again. CONT last: the program must go on, the
      screen drawn whole. TSTP last: it must stop with the modes given back, and a SIGCONT then
      brings it back, drawn whole.
  pty_probe.py keypad PROGRAM TERM ON OFF end|TERM|TSTP|SEGV
      Under TERM, whose keypad transmit strings are ON and OFF (given in Python's escapes), the
      program must write ON before its first screen, and OFF after the last ON on its way out:
      at the end of a whole run, by SIGTERM or SIGSEGV at the title, or at a stop by SIGTSTP,
      from which SIGCONT brings it back with ON written again. The cursor's modes, which the
      program never changes, must be left alone every way: TERM's cnorm would also stop a
      cursor from blinking (xterm's holds ESC [ ? 12 l).
  pty_probe.py endkeys PROGRAM RUNS
      RUNS whole runs, the last keys of each streamed as Ctrl-\ and Ctrl-C without a pause
      until the program is gone: each run must end with status 0, however many come after the
      terminal's modes are back.
Exits 0 when every check holds, 1 with a message otherwise. No check bounds how fast anything
happens: a wait gives up only after PATIENCE seconds, which only a hung program needs.
"""
import fcntl
import os
import platform
import resource
import re
import select
import signal
import struct
import sys
import tempfile
import termios
import time

# The system calls poll() may make, by machine; the program waits only in poll.
POLL_CALLS = {"x86_64": {7, 271}, "aarch64": {73}}.get(platform.machine(), set())
PASTE_ON, PASTE_OFF = b"\x1b[?2004h", b"\x1b[?2004l"
REPORT = re.compile(rb"Runtime error (\d{3}) \S.*\n")
FIRST_SCREEN = (b"V I D O R A Z O", b"NOMBRE Y APELLIDOS")
NOTICE = b"Pulse Ctrl-C para salir."
PATIENCE = 60.0
# CPU a program may spend ending after its terminal closed: many times what ending takes (even
# sanitized), and what a loop on the closed terminal spends in a fraction of a second.
SPIN_TICKS = 10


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


def proc_stat(pid):
    """The process state letter and its user plus system CPU time in clock ticks (a zombie's too)."""
    with open(f"/proc/{pid}/stat", encoding="ascii") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return fields[0], int(fields[11]) + int(fields[12])


def wait_exit(pid):
    """The wait status once the child ends, or None after PATIENCE seconds."""
    end = time.monotonic() + PATIENCE
    while time.monotonic() < end:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            return status
        time.sleep(0.01)
    return None


def kill_and_fail(pid, message):
    os.kill(pid, signal.SIGKILL)
    try:
        os.waitpid(pid, 0)
    except ChildProcessError:
        pass  # a session leader's child: the leader reaps it
    problem(message)


def drain(fd, into):
    """Reads what the program writes to `fd` until its every writer has closed it (EOF, or EIO on a
    pty master); False if that has not happened after PATIENCE seconds."""
    end = time.monotonic() + PATIENCE
    while time.monotonic() < end:
        if select.select([fd], [], [], 0.05)[0]:
            try:
                chunk = os.read(fd, 65536)
            except OSError:
                return True
            if not chunk:
                return True
            into.extend(chunk)
    return False


def read_ready(fd, into):
    """Reads what `fd` holds now, without waiting; False once it is closed."""
    while select.select([fd], [], [], 0)[0]:
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            return False
        if not chunk:
            return False
        into.extend(chunk)
    return True


def io_case(program, stdin_kind, stdout_kind, expected, term, text, open_files=None):
    master, slave = os.openpty()
    set_size(slave)
    out_read, out_write = os.pipe()
    err_read, err_write = os.pipe()
    modes_before = termios.tcgetattr(slave)
    out_file = tempfile.TemporaryFile()
    full = os.open("/dev/full", os.O_WRONLY)
    stdout = {"tty": slave, "pipe": out_write, "file": out_file.fileno(), "full": full, "closed": None}[stdout_kind]
    pid = os.fork()
    if pid == 0:
        os.setsid()
        fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
        os.dup2(slave if stdin_kind == "tty" else os.open(os.devnull, os.O_RDONLY), 0)
        os.dup2(err_write, 2)
        if stdout is None:
            os.close(1)
        else:
            os.dup2(stdout, 1)
        if open_files is not None:
            os.closerange(3, resource.getrlimit(resource.RLIMIT_NOFILE)[0])  # what ctest may pass on
            resource.setrlimit(resource.RLIMIT_NOFILE, (open_files, open_files))
        os.execve(program, [program], environment(term))
    os.close(slave)
    os.close(out_write)
    os.close(err_write)
    os.close(full)
    tty_bytes, out_bytes, err_bytes = bytearray(), bytearray(), bytearray()
    drain(out_read, out_bytes)
    status = wait_exit(pid)
    if status is None:
        kill_and_fail(pid, f"stdin {stdin_kind}, stdout {stdout_kind}, TERM {term}: still running after {PATIENCE:g} s")
    # The program is gone, so each of these ends once what it wrote is read.
    drain(master, tty_bytes)
    drain(err_read, err_bytes)
    out_file.seek(0)
    out_bytes.extend(out_file.read())
    if not os.WIFEXITED(status):
        problem(f"stdin {stdin_kind}, stdout {stdout_kind}, TERM {term}: ended by signal {os.WTERMSIG(status)}")
    code = os.WEXITSTATUS(status)
    where = {"tty": tty_bytes.replace(b"\r\n", b"\n"), "full": err_bytes, "closed": err_bytes}.get(stdout_kind, out_bytes)
    label = f"stdin {stdin_kind}, stdout {stdout_kind}, TERM {term}: status {code}, output {bytes(where)!r}"
    if open_files is not None:
        label = f"at most {open_files} open files, {label}"
    if code not in expected:
        problem(f"{label}; expected status {' or '.join(map(str, expected))}")
    match = REPORT.fullmatch(bytes(where))
    if not match or int(match.group(1)) != code:
        problem(f"{label}; expected one line 'Runtime error {code:03d} <place>'")
    if text.encode() not in match.group(0):
        problem(f"{label}; the report does not say {text!r}")
    if termios.tcgetattr(master) != modes_before:
        problem(f"{label}; the terminal modes were left changed")
    for name, data in (("terminal", tty_bytes), ("standard output", out_bytes), ("standard error", err_bytes)):
        if b"\x1b" in data:
            problem(f"{label}; an escape byte was written to the {name}: {bytes(data)!r}")
    print(f"ok: {label}")


def waiting_for_key(pid, master, seen):
    """Whether the program sleeps in poll with all it wrote read: so it has drawn its whole screen
    and waits for a key. Read in that order, a program still writing would show a byte unread."""
    if not read_ready(master, seen):
        return False
    state, _ = proc_stat(pid)
    with open(f"/proc/{pid}/wchan", encoding="ascii") as f:
        wchan = f.read()
    return state == "S" and "poll" in wchan and not select.select([master], [], [], 0)[0]


def session_leader(program, slave, ctty=True, arguments=(), before_exec=None):
    """Starts `program` with `arguments` as the leader of a session of its own, the pty `slave`
    its standard input, output and error and, with `ctty`, its controlling terminal; the child
    runs `before_exec` just before the exec. Returns its pid."""
    pid = os.fork()
    if pid == 0:
        os.setsid()
        if ctty:
            fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
        for fd in (0, 1, 2):
            os.dup2(slave, fd)
        if before_exec:
            before_exec()
        os.execve(program, [program, *arguments], environment())
    return pid


def hangup_case(program, kind):
    master, slave = os.openpty()
    set_size(slave)
    pid = session_leader(program, slave, ctty=kind != "noctty")
    os.close(slave)
    seen = bytearray()
    end = time.monotonic() + PATIENCE
    while not (any(text in seen for text in FIRST_SCREEN) and waiting_for_key(pid, master, seen)):
        if os.waitpid(pid, os.WNOHANG)[0]:
            problem(f"{kind}: ended before it waited for a key; wrote {bytes(seen[-400:])!r}")
        if time.monotonic() > end:
            kill_and_fail(pid, f"{kind}: no first screen and key wait after {PATIENCE:g} s; got {bytes(seen[-400:])!r}")
        select.select([master], [], [], 0.01)
        read_ready(master, seen)
    if kind == "stopped":
        os.kill(pid, signal.SIGSTOP)
        until(lambda: state_of(pid) == "T", "a stop by SIGSTOP", pid)
    _, before = proc_stat(pid)
    os.close(master)
    end = time.monotonic() + PATIENCE
    while True:
        state, ticks = proc_stat(pid)
        if ticks - before > SPIN_TICKS:
            kill_and_fail(pid, f"{kind}: spent {ticks - before} ticks of CPU after the terminal closed: a busy loop?")
        if state == "Z":
            break
        if time.monotonic() > end:
            kill_and_fail(pid, f"{kind}: still running {PATIENCE:g} s after the terminal was closed")
        time.sleep(0.01)
    _, status = os.waitpid(pid, 0)
    how = f"exit {os.WEXITSTATUS(status)}" if os.WIFEXITED(status) else f"signal {os.WTERMSIG(status)}"
    label = f"{kind}: ended by {how}, {ticks - before} ticks of CPU after the close"
    if not (os.WIFEXITED(status) and os.WEXITSTATUS(status) == 100):
        problem(f"{label}; expected exit 100")
    print(f"ok: {label}")


def orphaned_case(program):
    master, slave = os.openpty()
    set_size(slave)
    before = termios.tcgetattr(slave)
    pid = session_leader(program, slave)
    seen = bytearray()
    read_first_screen(master, pid, seen)
    os.kill(pid, signal.SIGTSTP)
    until(lambda: delivered(pid, signal.SIGTSTP) and (in_key_wait(pid) or state_of(pid) == "T"),
          "SIGTSTP handled", pid)
    if state_of(pid) == "T":
        os.kill(pid, signal.SIGCONT)
        kill_and_fail(pid, "SIGTSTP stopped the program in an orphaned process group")
    os.kill(pid, signal.SIGSTOP)
    until(lambda: state_of(pid) == "T", "a stop by SIGSTOP", pid)
    termios.tcsetattr(slave, termios.TCSANOW, before)  # as `stty sane` would meanwhile
    seen.clear()
    os.kill(pid, signal.SIGCONT)
    until(lambda: delivered(pid, signal.SIGCONT), "SIGCONT handled", pid)
    written_before_key_wait(pid, master, os.ttyname(slave), seen, "the key wait after SIGSTOP and SIGCONT")
    lflag = termios.tcgetattr(slave)[3]
    if lflag & (termios.ICANON | termios.ECHO):
        kill_and_fail(pid, "SIGTSTP discarded, then SIGSTOP and SIGCONT: not back in raw mode")
    at = seen.rfind(PASTE_ON)
    if at < 0 or FIRST_SCREEN[0] not in seen[at:]:
        kill_and_fail(pid, f"SIGTSTP discarded, then SIGSTOP and SIGCONT: not drawn whole; wrote {bytes(seen[-300:])!r}")
    os.write(master, b"x")
    until(lambda: read_ready(master, seen) and FIRST_SCREEN[1] in seen, "the next screen after a key", pid)
    os.kill(pid, signal.SIGTERM)
    status, after = ended(pid, master, slave, "SIGTERM after SIGTSTP")
    check_ending(f"SIGTSTP, then SIGTERM, in an orphaned process group: {how_ended(status)}", status,
                 signal.SIGTERM, after, before)
    print("ok: SIGTSTP in an orphaned process group: not stopped; after SIGSTOP and SIGCONT raw and drawn whole,"
          " went on, ended by SIGTERM")


def blocked_case(program, arguments):
    """SIGINT blocked from the start, and Ctrl-C at the small-window notice."""
    master, slave = os.openpty()
    set_size(slave, 20, 60)
    before = termios.tcgetattr(slave)

    def block_sigint():
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
        signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGINT})

    pid = session_leader(program, slave, arguments=arguments, before_exec=block_sigint)
    seen = bytearray()
    label = " ".join(["SIGINT blocked at exec", *arguments])
    until(lambda: read_ready(master, seen) and NOTICE in seen and in_key_wait(pid), f"{label}: the notice", pid)
    os.write(master, b"\x03")
    status, after = ended(pid, master, slave, f"{label}, Ctrl-C")
    label = f"{label}, Ctrl-C at the notice: {how_ended(status)}"
    check_ending(label, status, signal.SIGINT, after, before)
    print(f"ok: {label}")


def ended(pid, master, slave, label):
    """The wait status once the program ends, and the pty's modes then; both ends closed."""
    status = wait_exit(pid)
    if status is None:
        kill_and_fail(pid, f"{label}: still running {PATIENCE:g} s later")
    after = termios.tcgetattr(slave)
    os.close(master)
    os.close(slave)
    return status, after


def check_ending(label, status, sig, after, before):
    """Fails unless `sig` ended the program and the terminal's modes, `after`, are `before`."""
    if not os.WIFSIGNALED(status) or os.WTERMSIG(status) != sig:
        problem(f"{label}; expected signal {sig.name}")
    if after != before:
        problem(f"{label}; the terminal modes were left changed")


def state_of(pid):
    """The process state letter from /proc (R, S, T, Z...), or "gone"."""
    try:
        return proc_stat(pid)[0]
    except OSError:
        return "gone"


def until(condition, what, pid):
    end = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > end:
            kill_and_fail(pid, f"{what} did not happen within {PATIENCE:g} s")
        time.sleep(0.01)


def how_ended(status):
    if os.WIFEXITED(status):
        return f"exit {os.WEXITSTATUS(status)}"
    return f"signal {signal.Signals(os.WTERMSIG(status)).name}"


def read_first_screen(master, pid, seen):
    """Until the program has drawn its first screen and waits for a key."""
    end = time.monotonic() + PATIENCE
    while not (any(text in seen for text in FIRST_SCREEN) and waiting_for_key(pid, master, seen)):
        if time.monotonic() > end:
            kill_and_fail(pid, f"no first screen and key wait after {PATIENCE:g} s; got {bytes(seen[-400:])!r}")
        select.select([master], [], [], 0.01)
        read_ready(master, seen)


def in_session(program, foreground, tostop=False, term="tmux-256color"):
    """Starts `program` on a new pty that is the controlling terminal of a session whose leader
    runs it in a process group of its own, in the foreground or not. Returns the program's pid,
    the master, the slave's name, the modes before, a pipe to tell the leader to take the
    foreground back (a byte) or not (closed), and one on which the leader reports the program's
    wait status."""
    master, slave = os.openpty()
    set_size(slave)
    slave_name = os.ttyname(slave)
    if tostop:
        modes = termios.tcgetattr(slave)
        modes[3] |= termios.TOSTOP
        termios.tcsetattr(slave, termios.TCSANOW, modes)
    before = termios.tcgetattr(master)
    go_read, go_write = os.pipe()
    back_read, back_write = os.pipe()
    report_read, report_write = os.pipe()
    leader = os.fork()
    if leader == 0:
        os.setsid()
        fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
        child = os.fork()
        if child == 0:
            os.read(go_read, 1)
            for fd in (0, 1, 2):
                os.dup2(slave, fd)
            os.execve(program, [program], environment(term))
        for fd in (go_read, back_write, report_read):
            os.close(fd)
        os.setpgid(child, child)
        if foreground:
            os.tcsetpgrp(slave, child)
        os.write(report_write, f"{child}\n".encode())
        os.write(go_write, b"g")
        if os.read(back_read, 1):
            signal.signal(signal.SIGTTOU, signal.SIG_IGN)
            os.tcsetpgrp(slave, os.getpgrp())
        _, status = os.waitpid(child, 0)
        os.write(report_write, f"{status}\n".encode())
        os._exit(0)
    for fd in (slave, go_read, go_write, back_read, report_write):
        os.close(fd)
    pid = int(os.read(report_read, 64).strip())
    return pid, master, slave_name, before, back_write, report_read


def reported_status(report, pid, master):
    """The program's wait status as its session leader reports it, reading its output meanwhile."""
    end = time.monotonic() + PATIENCE
    while True:
        ready, _, _ = select.select([report, master], [], [], 0.05)
        if report in ready:
            return int(os.read(report, 64).strip())
        if master in ready:
            try:
                os.read(master, 65536)
            except OSError:
                pass
        if time.monotonic() > end:
            kill_and_fail(pid, f"still running {PATIENCE:g} s later, in state {state_of(pid)}")


def background_case(program, how):
    pid, master, _, before, back, report = in_session(program, foreground=how == "moved", tostop=how == "moved")
    if how == "started":
        os.close(back)
        until(lambda: state_of(pid) == "T", "a stop at the first change of modes", pid)
    else:
        read_first_screen(master, pid, bytearray())
        os.write(back, b"b")
        os.close(back)
        until(lambda: os.tcgetpgrp(master) != pid, "the move to the background", pid)
        os.kill(pid, signal.SIGTERM)
    if how == "started":
        os.kill(pid, signal.SIGTERM)
        os.kill(pid, signal.SIGCONT)
    status = reported_status(report, pid, master)
    label = f"{how} in the background, then SIGTERM: {how_ended(status)}"
    check_ending(label, status, signal.SIGTERM, termios.tcgetattr(master), before)
    print(f"ok: {label}")


def fill_output(slave_name, master, pid):
    """Writes to the terminal until it takes no more; nothing reads the master from then on. The
    pty moves some of what it holds to the master's read buffer in its own time, which makes room
    again: the writes go on until that buffer is full too."""
    fd = os.open(slave_name, os.O_WRONLY | os.O_NOCTTY | os.O_NONBLOCK)

    def fill():
        try:
            while True:
                os.write(fd, b"." * 4096)
        except BlockingIOError:
            pass

    fill()
    until(lambda: fill() or unread_on(master) >= 4000, "a full read buffer on the master", pid)
    fill()
    os.close(fd)


def unread_on(fd):
    """Bytes typed into the terminal of `fd` that nothing has read yet."""
    return struct.unpack("i", fcntl.ioctl(fd, termios.FIONREAD, b"\0" * 4))[0]


def unread(slave_name):
    fd = os.open(slave_name, os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
    try:
        return unread_on(fd)
    finally:
        os.close(fd)


def polled(pid):
    """The (fd, events) pairs the process sleeps in poll on, or None while it does not: read from
    its memory, so that the key wait (the keyboard, POLLIN) is told from the waiting write."""
    try:
        with open(f"/proc/{pid}/syscall", encoding="ascii") as f:
            call = f.read().split()
        if len(call) < 3 or not call[0].isdigit() or int(call[0]) not in POLL_CALLS:
            return None
        with open(f"/proc/{pid}/mem", "rb") as mem:
            mem.seek(int(call[1], 16))
            data = mem.read(8 * int(call[2], 16))
    except OSError:
        return None
    return [struct.unpack_from("ihh", data, 8 * i)[:2] for i in range(len(data) // 8)]


def in_key_wait(pid):
    fds = polled(pid)
    return bool(fds) and fds[0] == (0, select.POLLIN)


def in_waiting_write(pid):
    fds = polled(pid)
    return bool(fds) and fds[0][1] == select.POLLOUT


def delivered(pid, sig):
    """Whether `sig` is no longer pending for the process: its handler has run."""
    with open(f"/proc/{pid}/status", encoding="ascii") as f:
        masks = dict(line.split(":\t", 1) for line in f if line.startswith(("SigPnd", "ShdPnd")))
    return not any(int(mask, 16) >> (sig - 1) & 1 for mask in masks.values())


def signal_handled(pid, sig):
    """Sends `sig` and returns once its handler has run and the write waits again."""
    os.kill(pid, sig)
    until(lambda: delivered(pid, sig) and in_waiting_write(pid), f"{sig.name} handled in the waiting write", pid)


def written_before_key_wait(pid, master, slave_name, seen, what):
    """Reads what the program writes until it sleeps in its key wait, then all it wrote before:
    a mark written to the terminal after that comes after every byte of the program's. Fails at
    once if the program stops instead."""
    until(lambda: read_ready(master, seen) and (in_key_wait(pid) or state_of(pid) == "T"), what, pid)
    if state_of(pid) == "T":
        kill_and_fail(pid, f"{what}: the program stopped")
    mark = b"<end of what the program wrote>"
    fd = os.open(slave_name, os.O_WRONLY | os.O_NOCTTY)
    os.write(fd, mark)
    os.close(fd)
    until(lambda: read_ready(master, seen) and mark in seen, "the mark written after the program's output", pid)
    del seen[seen.index(mark):]


def stalled_write(program):
    """A session whose program's next frame finds the terminal taking no output, and waits."""
    session = in_session(program, foreground=True)
    pid, master, slave_name, _, back, _ = session
    os.close(back)
    read_first_screen(master, pid, bytearray())
    fill_output(slave_name, master, pid)
    os.write(master, b"x")  # the next screen: a frame that finds no room
    until(lambda: unread(slave_name) == 0 and in_waiting_write(pid), "the read of the key and a waiting write", pid)
    return session


def redrawn(seen):
    """Whether the output ends with raw mode taken again and the screen then drawn whole."""
    at = seen.rfind(PASTE_ON)
    return at >= 0 and FIRST_SCREEN[1] in seen[at:]


def stalled_stop_case(program, order):
    first, second = (signal.Signals["SIG" + name] for name in order.split(","))
    pid, master, slave_name, before, _, report = stalled_write(program)
    signal_handled(pid, first)
    signal_handled(pid, second)
    seen = bytearray()
    label = f"SIG{first.name[3:]} then SIG{second.name[3:]} while a frame waited"
    if second == signal.SIGCONT:
        written_before_key_wait(pid, master, slave_name, seen, f"{label}: the key wait, running")
        if PASTE_OFF in seen or not redrawn(seen):
            problem(f"{label}: not drawn whole, or the modes given back; wrote {bytes(seen[-300:])!r}")
    else:
        until(lambda: read_ready(master, seen) and state_of(pid) == "T", f"{label}: a stop", pid)
        if termios.tcgetattr(master) != before:
            kill_and_fail(pid, f"{label}: stopped with the terminal modes left changed")
        seen.clear()
        os.kill(pid, signal.SIGCONT)
        written_before_key_wait(pid, master, slave_name, seen, f"{label}, then SIGCONT: the key wait")
        if not redrawn(seen):
            problem(f"{label}, then SIGCONT: not drawn whole; wrote {bytes(seen[-300:])!r}")
    os.kill(pid, signal.SIGTERM)
    status = reported_status(report, pid, master)
    if not os.WIFSIGNALED(status) or os.WTERMSIG(status) != signal.SIGTERM:
        problem(f"{label}, then SIGTERM: {how_ended(status)}; expected signal SIGTERM")
    print(f"ok: {label}: " + ("went on, drawn whole" if second == signal.SIGCONT else "stopped, then drawn whole"))


def stalled_case(program, name, flood):
    sig = signal.Signals[name if name.startswith("SIG") else "SIG" + name]
    pid, master, _, before, _, report = stalled_write(program)
    for _ in range(flood):
        os.kill(pid, signal.SIGWINCH)
    os.kill(pid, sig)
    end = time.monotonic() + PATIENCE
    while True:
        ready, _, _ = select.select([report], [], [], 0.05)
        if ready:
            status = int(os.read(report, 64).strip())
            break
        if time.monotonic() > end:
            kill_and_fail(pid, f"{sig.name} with output stalled: still running {PATIENCE:g} s later")
    label = f"{sig.name} with output stalled after {flood} SIGWINCH: {how_ended(status)}"
    check_ending(label, status, sig, termios.tcgetattr(master), before)
    print(f"ok: {label}")


def stalled_resize_case(program):
    pid, master, slave_name, before, _, report = stalled_write(program)
    # Its SIGWINCH wakes the waiting write, which takes the pipe's byte and waits again.
    set_size(master, 20, 60)
    until(lambda: delivered(pid, signal.SIGWINCH) and in_waiting_write(pid), "SIGWINCH handled in the waiting write", pid)
    seen = bytearray()
    written_before_key_wait(pid, master, slave_name, seen, "the key wait after the resize")
    if "demasiado pequeña".encode() not in seen:
        kill_and_fail(pid, f"waits for a key with no small-window notice drawn; wrote {bytes(seen[-300:])!r}")
    os.kill(pid, signal.SIGTERM)
    status = reported_status(report, pid, master)
    label = f"a resize while a frame waited, then SIGTERM: {how_ended(status)}"
    check_ending(label, status, signal.SIGTERM, termios.tcgetattr(master), before)
    print(f"ok: {label}; the notice came with no key")


def keypad_case(program, term, on, off, way):
    pid, master, slave_name, _, back, report = in_session(program, foreground=True, term=term)
    os.close(back)
    seen = bytearray()
    written = bytearray()  # all of it, what the stop wrote too
    read_first_screen(master, pid, seen)
    label = f"TERM={term}, ended by {way}"
    if on not in seen or seen.index(on) > seen.index(FIRST_SCREEN[0]):
        kill_and_fail(pid, f"{label}: keypad mode not turned on before the first screen; wrote {bytes(seen[:300])!r}")

    def turned_off(what):
        if seen.rfind(off) < seen.rfind(on):
            kill_and_fail(pid, f"{label}: keypad mode left on {what}; wrote {bytes(seen[-300:])!r}")

    if way == "TSTP":
        os.kill(pid, signal.SIGTSTP)
        until(lambda: read_ready(master, seen) and state_of(pid) == "T", "a stop by SIGTSTP", pid)
        # What it wrote between that read and its stop is all there now.
        read_ready(master, seen)
        turned_off("while stopped")
        written += seen
        del seen[:]
        os.kill(pid, signal.SIGCONT)
        written_before_key_wait(pid, master, slave_name, seen, "the key wait after SIGCONT")
        if on not in seen:
            kill_and_fail(pid, f"{label}: keypad mode not turned on again after SIGCONT")
        way = "TERM"
    if way == "end":
        os.write(master, b"xA\r1/1/2000\r")
        slave = os.open(slave_name, os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
        # A key for each page, as the program reads them, until it is gone.
        while not select.select([report], [], [], 0)[0]:
            select.select([master], [], [], 0.01)
            read_ready(master, seen)
            if unread_on(slave) == 0 and in_key_wait(pid):
                os.write(master, b" ")
        os.close(slave)
    else:
        os.kill(pid, signal.Signals["SIG" + way])
    status = reported_status_reading(report, pid, master, seen)
    turned_off(f"at its end ({how_ended(status)})")
    written += seen
    for cursor_mode in (b"\x1b[?12", b"\x1b[?25"):
        if cursor_mode in written:
            problem(f"{label}: the cursor's mode {cursor_mode!r} was set; wrote {bytes(written[-300:])!r}")
    print(f"ok: {label}: keypad mode on at the start, off at the end ({how_ended(status)})")


def reported_status_reading(report, pid, master, seen):
    """As reported_status, keeping what the program writes in `seen`."""
    end = time.monotonic() + PATIENCE
    while not select.select([report], [], [], 0.05)[0]:
        read_ready(master, seen)
        if time.monotonic() > end:
            kill_and_fail(pid, f"still running {PATIENCE:g} s later, in state {state_of(pid)}")
    status = int(os.read(report, 64).strip())
    read_ready(master, seen)
    return status


def endkeys_case(program, runs):
    for run in range(runs):
        pid, master, slave_name, before, back, report = in_session(program, foreground=True)
        os.close(back)
        read_first_screen(master, pid, bytearray())
        os.write(master, b"xA\r1/1/2000\r")
        os.set_blocking(master, False)
        slave = os.open(slave_name, os.O_RDONLY | os.O_NOCTTY | os.O_NONBLOCK)
        end = time.monotonic() + PATIENCE
        status = None
        sent = 0
        # Each Ctrl-\ or Ctrl-C passes a page while the run goes on, one at a time as the
        # program reads them; once the modes are back each one the terminal receives is a SIGQUIT
        # or a SIGINT, and they come without a pause until the program is gone.
        while status is None:
            restored = termios.tcgetattr(master)[3] & termios.ISIG
            try:
                os.read(master, 65536)
            except OSError:
                pass
            for _ in range(256 if restored else 1 if unread_on(slave) < 8 else 0):
                sent += 1
                try:
                    os.write(master, b"\x1c" if sent % 2 else b"\x03")
                except OSError:
                    pass
            if select.select([report], [], [], 0)[0]:
                status = int(os.read(report, 64).strip())
            elif time.monotonic() > end:
                kill_and_fail(pid, f"run {run + 1}: still running {PATIENCE:g} s into the stream of keys")
        os.close(slave)
        label = f"run {run + 1} with Ctrl-\\ and Ctrl-C streamed to its end: {how_ended(status)}"
        if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
            problem(f"{label}; expected exit 0")
        if termios.tcgetattr(master) != before:
            problem(f"{label}; the terminal modes were left changed")
        os.close(master)
    print(f"ok: {runs} runs with Ctrl-\\ and Ctrl-C streamed to their end, each with exit 0")


def main(argv):
    if len(argv) in (6, 7, 8) and argv[1] == "io":
        term = argv[6] if len(argv) >= 7 else "tmux-256color"
        text = argv[7] if len(argv) == 8 else ""
        io_case(argv[2], argv[3], argv[4], {int(s) for s in argv[5].split(",")}, term, text)
    elif len(argv) == 5 and argv[1] == "fds":
        io_case(argv[2], "tty", "tty", {100}, "tmux-256color", argv[4], int(argv[3]))
    elif len(argv) == 4 and argv[1] == "hangup" and argv[3] in ("ctty", "noctty", "stopped"):
        hangup_case(argv[2], argv[3])
    elif len(argv) == 3 and argv[1] == "orphaned":
        orphaned_case(argv[2])
    elif len(argv) in (3, 4) and argv[1] == "blocked":
        blocked_case(argv[2], argv[3:])
    elif len(argv) == 4 and argv[1] == "background" and argv[3] in ("started", "moved"):
        background_case(argv[2], argv[3])
    elif len(argv) in (4, 5) and argv[1] == "stalled":
        stalled_case(argv[2], argv[3], int(argv[4]) if len(argv) == 5 else 0)
    elif len(argv) == 3 and argv[1] == "stalled-resize":
        stalled_resize_case(argv[2])
    elif len(argv) == 4 and argv[1] == "stalled-stop" and argv[3] in ("TSTP,CONT", "CONT,TSTP"):
        stalled_stop_case(argv[2], argv[3])
    elif len(argv) == 7 and argv[1] == "keypad" and argv[6] in ("end", "TERM", "TSTP", "SEGV"):
        escaped = [argv[i].encode().decode("unicode_escape").encode("latin-1") for i in (4, 5)]
        keypad_case(argv[2], argv[3], escaped[0], escaped[1], argv[6])
    elif len(argv) == 4 and argv[1] == "endkeys":
        endkeys_case(argv[2], int(argv[3]))
    else:
        print(__doc__)
        sys.exit(2)


if __name__ == "__main__":
    main(sys.argv)
