#!/usr/bin/python3
"""Runs the program under an 80x25 pty as a person would, and measures what the terminal sees.

Each key is pressed once the output has fallen quiet. Everything the program writes is fed to a
terminal emulator (pyte); for each step the bytes sent are set against the least figure of
least_figure.py. Start, key and exit times are taken beside the same times of a bare ncurses
program, and the peak memory of both comes from /usr/bin/time. With the JSON of the model
benchmarks it prints one table of every figure beside its goal (goals.py): each time, and the
memory, as a ratio to the bare program's in the same run.
"""

import argparse
import fcntl
import json
import os
import select
import signal
import statistics
import struct
import sys
import tempfile
import termios
import time
from dataclasses import dataclass, field

import pyte

import goals
from byte_classes import KINDS, classify
from goals import verdict
from least_figure import least_figure, snapshot
from pty_steps import CLOSED, EXITED, OUTPUT, Event, RunFailed, next_wait, step_output

COLUMNS, LINES = 80, 25
ENVIRONMENT = {"TERM": "xterm-256color", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"}
TYPED = "JUAN PEREZ\r25/12/1960\r"
BOX_GLYPHS = " ║╔╗╚╝═╠╣╦╩╬█"


@dataclass
class Step:
    label: str
    kind: str  # "first", "page", "typing" or "exit"
    nbytes: int
    least: int
    seconds: float  # from the key (or spawn) to the last byte, or to the exit for "exit"
    data: bytes = b""


@dataclass
class Run:
    steps: list = field(default_factory=list)
    status: int = 0
    screen_text: list = field(default_factory=list)


class PtyProgram:
    """A program started on a new 80x25 pty, its output and its end seen as timed events."""

    def __init__(self, argv, clock=time.monotonic_ns):
        self.clock = clock
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", LINES, COLUMNS, 0, 0))
        redirect = [(os.POSIX_SPAWN_DUP2, slave, fd) for fd in (0, 1, 2)]
        # posix_spawn, not fork: the exec of a forked interpreter tears down its copied address
        # space, which is none of the program's start. The pty is the child's standard streams
        # but not its controlling terminal, which neither program needs.
        self.spawn_ns = clock()
        self.pid = os.posix_spawn(argv[0], argv, ENVIRONMENT, file_actions=redirect, setsid=True)
        os.close(slave)
        self.master = master
        self.pidfd = os.pidfd_open(self.pid)
        self.closed = self.exited = False

    def events(self, wait_ns):
        """What happens within wait_ns: bytes, the terminal closing, the program's end."""
        watched = ([] if self.closed else [self.master]) + ([] if self.exited else [self.pidfd])
        ready, _, _ = select.select(watched, [], [], wait_ns / 1e9)
        now, seen = self.clock(), []
        if self.pidfd in ready:
            self.exited = True
            seen.append(Event(EXITED, now))
        if self.master in ready:
            try:
                data = os.read(self.master, 65536)
            except OSError:  # EIO: every end of the slave is closed
                data = b""
            self.closed = not data
            seen.append(Event(OUTPUT, now, data) if data else Event(CLOSED, now))
        return seen

    def press(self, key):
        os.write(self.master, key.encode("utf-8"))

    def finish(self):
        """Kills the program if it is still running; its exit status."""
        if not self.exited:
            os.kill(self.pid, signal.SIGKILL)
        _, status = os.waitpid(self.pid, 0)
        os.close(self.pidfd)
        os.close(self.master)
        return os.waitstatus_to_exitcode(status)


def read_step(program, start_ns, quiet, timeout):
    """The program's events from start_ns until its step is over."""
    events = []
    quiet_ns, timeout_ns = int(quiet * 1e9), int(timeout * 1e9)
    while (wait := next_wait(events, start_ns, program.clock(), quiet_ns, timeout_ns)) is not None:
        events += program.events(wait)
    return events


def heading(screen):
    """A short name for the page on the screen: its first row that holds words."""
    for line in screen.display:
        words = line.strip(BOX_GLYPHS).strip()
        if any(ch.isalpha() for ch in words):
            return " ".join(words.split())[:34]
    return "(sin texto)"


def program_keys(index, screen):
    """The person's keys: any key at the title, the name and the date, then S at the question."""
    if index == 0:
        return " ", "page"
    typed_at = index - 1
    if typed_at < len(TYPED):
        last = typed_at == len(TYPED) - 1
        return TYPED[typed_at], "page" if last else "typing"
    return ("S" if "S/N" in "".join(screen.display) else " "), "page"


def bare_keys(index, screen):
    return " ", "page"


def play(program, keys, quiet, timeout, max_keys=80):
    """One run of a PtyProgram (or anything with its clock, events, press and finish), each key
    pressed once the output has fallen quiet."""
    screen = pyte.Screen(COLUMNS, LINES)
    stream = pyte.ByteStream(screen)
    run = Run()

    def step(start_ns, first=False):
        """The output of one step and its least figure."""
        before = snapshot(screen)
        events = read_step(program, start_ns, quiet, timeout)
        out = step_output(events)
        # The emulator is fed only once the step is over: it is slow enough to delay the time
        # stamps of later chunks.
        stream.feed(out.data)
        return out, least_figure(before, snapshot(screen), COLUMNS, LINES, first=first)

    try:
        out, least = step(program.spawn_ns, first=True)
        if out.last_ns is None:
            raise RunFailed("the program ended without writing anything")
        run.steps.append(Step(heading(screen), "first", len(out.data), least,
                              (out.last_ns - program.spawn_ns) / 1e9, out.data))
        for index in range(max_keys):
            if out.exit_ns is not None:
                break
            key, kind = keys(index, screen)
            key_ns = program.clock()
            program.press(key)
            out, least = step(key_ns)
            label = heading(screen) if kind != "typing" else "typing %r" % key
            end_ns = out.last_ns
            if out.exit_ns is not None:
                kind, end_ns = "exit", out.exit_ns
            run.steps.append(Step(label, kind, len(out.data), least, (end_ns - key_ns) / 1e9, out.data))
        else:
            raise RunFailed("still running after %d keys" % max_keys)
    finally:
        run.status = program.finish()
        run.screen_text = list(screen.display)
    return run


def peak_memory_kib(program, keys, quiet, timeout):
    with tempfile.NamedTemporaryFile("r", suffix=".rss") as out:
        run = play(PtyProgram(["/usr/bin/time", "-f", "%M", "-o", out.name, program]), keys, quiet, timeout)
        if run.status != 0:
            raise RunFailed("the run under /usr/bin/time ended with status %d" % run.status)
        return int(out.read().split()[-1])


def median(values):
    values = [v for v in values if v == v]
    return statistics.median(values) if values else float("nan")


def times(runs):
    """Medians over all runs: start, key to page, last key to exit."""
    start = median([r.steps[0].seconds for r in runs])
    key = median([s.seconds for r in runs for s in r.steps if s.kind == "page"])
    exit_ = median([s.seconds for r in runs for s in r.steps if s.kind == "exit"])
    return start, key, exit_


def step_ratios(run):
    first = run.steps[0]
    pages = [s for s in run.steps[1:] if s.kind in ("page", "exit") and s.least > 0]
    return first.nbytes / first.least, median([s.nbytes / s.least for s in pages]), pages


def write_steps(path, runs):
    """Each step of the first run: its bytes by kind (bytes/count) against its least figure."""
    with open(path, "w", encoding="utf-8") as out:
        out.write("%-6s %-34s %6s %6s %6s %8s  %s\n" % ("kind", "screen after the step", "bytes", "least", "ratio", "ms",
                                                   "  ".join("%-11s" % k for k in KINDS)))
        for i, step in enumerate(runs[0].steps):
            ratio = step.nbytes / step.least if step.least else float("nan")
            ms = median([r.steps[i].seconds for r in runs if i < len(r.steps)]) * 1e3
            kinds = classify(step.data)
            out.write("%-6s %-34s %6d %6d %6.3f %8.3f  %s\n" % (
                step.kind, step.label, step.nbytes, step.least, ratio, ms,
                "  ".join("%-11s" % ("%d/%d" % kinds[k]) for k in KINDS)))
        out.write("\nfinal screen:\n" + "\n".join(runs[0].screen_text) + "\n")


def _median_cpu_us(report, name):
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    runs = [b for b in report["benchmarks"] if b["run_name"] == name and "error_occurred" not in b]
    medians = [b for b in runs if b.get("aggregate_name") == "median"]
    chosen = medians or [b for b in runs if b.get("run_type") == "iteration"]
    return median([b["cpu_time"] * scale[b["time_unit"]] for b in chosen]), chosen


def model_figures(cpu_json, cells_json):
    """CPU per run (median of the repetitions) and the allocation counts from the model benchmarks,
    and the CPU of one full screen written cell by cell, the yardstick of the run's."""
    if not cpu_json or not cells_json:
        return None
    with open(cpu_json, encoding="utf-8") as f:
        report = json.load(f)
    cpu_us, whole = _median_cpu_us(report, "BM_WholeRun")
    render_us, rendered = _median_cpu_us(report, "BM_WholeRunRendered")
    screen_us, _ = _median_cpu_us(report, "BM_FullScreenOfCells")
    allocs_per_run = median([b["allocs_per_run"] for b in whole if "allocs_per_run" in b])
    with open(cells_json, encoding="utf-8") as f:
        cells = json.load(f)
    frames = median([b["frames_per_run"] for b in rendered if "frames_per_run" in b])
    return cpu_us, allocs_per_run, cells, render_us, frames, screen_us


def table(program_runs, bare_runs, rss_kib, model, extra_rows=()):
    """`rss_kib` is (ours, the bare program's) or None."""
    rows = []
    first_ratio, page_ratio, pages = step_ratios(program_runs[0])
    first = program_runs[0].steps[0]
    rows.append(("Bytes, first screen", "%d B, least %d: x%.3f" % (first.nbytes, first.least, first_ratio),
                 "<= %.2f x least" % goals.FIRST_SCREEN_BYTES, verdict(first_ratio <= goals.FIRST_SCREEN_BYTES)))
    rows.append(("Bytes, median page-to-page step", "x%.3f over %d steps" % (page_ratio, len(pages)),
                 "<= %.2f x least" % goals.PAGE_STEP_BYTES, verdict(page_ratio <= goals.PAGE_STEP_BYTES)))
    mine, bare = times(program_runs), times(bare_runs)
    named = [("Start to title screen drawn", goals.START), ("Key to next page drawn", goals.KEY),
             ("Last key to exit", goals.EXIT)]
    for (name, most), ours, theirs in zip(named, mine, bare):
        rows.append(goals.ratio_row(name, ours, theirs, "bare ncurses", most, goals.ms))
    if model:
        cpu_us, allocs_per_run, cells, render_us, frames, screen_us = model
        rows.append(goals.ratio_row("CPU, whole run in the model", cpu_us, screen_us, "a screen of cell writes",
                                    goals.MODEL_CPU, lambda us: "%.2f us" % us))
        if frames == frames:  # not NaN: the render benchmark ran
            rows.append(("CPU, the run's frames rendered", "%.1f us (%d frames)" % (render_us, frames),
                         "none (part of key to page)", "-"))
        per_write = cells["allocations"] / cells["cell_writes"]
        rows.append(("Heap allocations", "%g per run, %g per cell write (%d cell writes)"
                     % (allocs_per_run, per_write, cells["cell_writes"]), "0 per cell write",
                     verdict(per_write == 0)))
    if rss_kib is not None:
        rows.append(goals.ratio_row("Peak memory, whole run", *rss_kib, "bare ncurses", goals.PEAK_MEMORY,
                                    lambda kib: "%d KiB" % kib))
    rows += [tuple(r) for r in extra_rows]
    widths = [max(len(r[i]) for r in rows + [("Figure", "Measured (median)", "Goal", "Met")]) for i in range(4)]
    line = "| " + " | ".join("%-*s" % (w, h) for w, h in zip(widths, ("Figure", "Measured (median)", "Goal", "Met"))) + " |"
    out = [line, "|" + "|".join("-" * (w + 2) for w in widths) + "|"]
    out += ["| " + " | ".join("%-*s" % (w, c) for w, c in zip(widths, r)) + " |" for r in rows]
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default="build/vidorazo")
    parser.add_argument("--bare", help="the bare ncurses program to time against")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--quiet-ms", type=float, default=40.0, help="silence that ends a step")
    parser.add_argument("--timeout", type=float, default=5.0)
    parser.add_argument("--cpu-json", help="Google Benchmark JSON of the model benchmarks")
    parser.add_argument("--cells-json", help="output of the cell-write counter")
    parser.add_argument("--steps-out", help="file for the step-by-step bytes of the first run")
    parser.add_argument("--extra-rows", help="JSON rows of other figures for the table (web_bench.py)")
    args = parser.parse_args()
    quiet = args.quiet_ms / 1e3
    program = os.path.abspath(args.program)
    try:
        bare = os.path.abspath(args.bare)
        program_runs, bare_runs, rss_runs = [], [], []
        # Each run of ours beside one of the yardstick's, so that the load moves both alike.
        for _ in range(args.runs):
            program_runs.append(play(PtyProgram([program]), program_keys, quiet, args.timeout))
            bare_runs.append(play(PtyProgram([bare]), bare_keys, quiet, args.timeout))
        for _ in range(3):
            rss_runs.append([peak_memory_kib(p, keys, quiet, args.timeout)
                             for p, keys in ((program, program_keys), (bare, bare_keys))])
        bad = [r.status for r in program_runs if r.status != 0]
        if bad:
            raise RunFailed("the program ended with status %s" % bad)
        counts = {tuple(s.data for s in r.steps) for r in program_runs}
        if len(counts) > 1:
            print("note: the bytes of the steps differ between runs; the first run is reported", file=sys.stderr)
        rss = tuple(median(figures) for figures in zip(*rss_runs))
    except RunFailed as failure:
        print("pty_bench: %s" % failure, file=sys.stderr)
        return 1
    if args.steps_out:
        write_steps(args.steps_out, program_runs)
    extra = []
    if args.extra_rows:
        with open(args.extra_rows, encoding="utf-8") as f:
            extra = json.load(f)
    print(table(program_runs, bare_runs, rss, model_figures(args.cpu_json, args.cells_json), extra))
    return 0


if __name__ == "__main__":
    sys.exit(main())
