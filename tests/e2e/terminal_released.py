#!/usr/bin/env python3
"""Waits until no process but the given ones holds the terminal on standard input open.

  terminal_released.py PID...

What a run started that outlives it and still writes to the terminal is waited for: Wine's
console host, which gives the terminal its modes back as it ends, after the program it hosts has
ended. Gives up after PATIENCE seconds, which only a process that never lets go needs; exits 0
either way, so that what it left is then seen by the checks that follow."""
import os
import stat
import sys
import time

PATIENCE = 60.0


def holders(device, spared):
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) in spared:
            continue
        try:
            fds = os.listdir(f"/proc/{entry}/fd")
        except OSError:
            continue  # gone, or a zombie's
        for fd in fds:
            try:
                st = os.stat(f"/proc/{entry}/fd/{fd}")
            except OSError:
                continue
            if stat.S_ISCHR(st.st_mode) and st.st_rdev == device:
                found.append(int(entry))
                break
    return found


def main(argv):
    device = os.fstat(0).st_rdev
    spared = {os.getpid(), *map(int, argv[1:])}
    end = time.monotonic() + PATIENCE
    while holders(device, spared) and time.monotonic() < end:
        time.sleep(0.01)


if __name__ == "__main__":
    main(sys.argv)
