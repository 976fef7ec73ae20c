#!/usr/bin/env python3
"""Runs a program as an interactive shell runs a command: a foreground job in a process group
of its own, whose parent (this) is in the same session. Its group is then not orphaned, so
SIGTSTP may stop it, and nothing here continues it: the test sends SIGCONT.

  job.py PIDFILE PROGRAM [ARGUMENT...]

Writes the program's pid to PIDFILE once it runs, takes the terminal back when it ends, and
exits with its status as a shell reports it (128 + the signal for one that ended it).
"""
import os
import signal
import sys


def main(argv):
    pidfile, program = argv[1], argv[2:]
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)  # to give the terminal and take it back
    pid = os.fork()
    if pid == 0:
        os.setpgid(0, 0)
        os.tcsetpgrp(0, os.getpid())
        signal.signal(signal.SIGTTOU, signal.SIG_DFL)
        with open(pidfile + ".new", "w", encoding="ascii") as f:
            f.write(f"{os.getpid()}\n")
        os.rename(pidfile + ".new", pidfile)
        os.execvp(program[0], program)
    try:
        os.setpgid(pid, pid)
        os.tcsetpgrp(0, pid)
    except OSError:
        pass  # the child has done both already
    _, status = os.waitpid(pid, 0)  # without WUNTRACED: a stop is not an end
    os.tcsetpgrp(0, os.getpgrp())
    sys.exit(os.WEXITSTATUS(status) if os.WIFEXITED(status) else 128 + os.WTERMSIG(status))


if __name__ == "__main__":
    main(sys.argv)
