"""The goals of make bench's table and the verdict on each figure.

A figure that a busy machine moves (a time, the memory the libraries take) is judged as a ratio
to a yardstick measured in the same run, which the load moves alike; the bytes sent are judged
against their least figure. Only figures that no load can move (heap allocations, the bytes of
the web edition's first visit, Lighthouse's scores) keep a bound of their own.
"""

# The most each figure may be, as a multiple of its yardstick: each the absolute goal it
# replaces (3 ms, 0.5 ms, 1 ms, 4 MB, 100 us) over the yardstick's figure on the machine where
# those goals were met.
START = 2.5  # start to title screen, against the bare ncurses program's start (1.2 ms)
KEY = 2.0  # key to next page (0.23 ms)
EXIT = 2.0  # last key to exit (0.48 ms)
PEAK_MEMORY = 1.7  # against the bare ncurses program's peak memory (2300 KiB)
MODEL_CPU = 20.0  # the whole run in the model, against one full screen written cell by cell (4.6 us)
FIRST_SCREEN_BYTES = 1.15  # against the least figure
PAGE_STEP_BYTES = 1.10

# The web edition on the phone profile, against the page of commit 990e7d8 (one module a file,
# the font with its hinting, no validators) measured in the same run and served the same way.
# Its 22 files gain more from HTTP/2's one connection than our 7 do, hence a goal for each.
WEB_FIRST_VISIT_HTTP1 = 0.63  # the first screen drawn, by serve.py
WEB_FIRST_VISIT_HTTP2 = 0.68  # by nginx over HTTP/2
WEB_WORDS = 0.3  # the first screen's words on screen (their first frame)
WEB_MAIN_THREAD = 0.9
WEB_SECOND_VISIT = 1.0  # no worse
WEB_KEY_FRAME = 0.8  # a key's time to its frame presented
# Bounds of their own: what no load moves, and a key's work that must fit well within a frame.
WEB_FIRST_VISIT_KB = 60  # the bytes a first visit transfers
WEB_REQUESTS = 8
WEB_KEY_WORK_MS = 5  # the page's own work for a key, CPU slowed 4x
WEB_LIGHTHOUSE = (100, 100, 100)  # mobile performance, accessibility and best practices


def verdict(ok):
    return "yes" if ok else "NO"


def ratio_row(figure, ours, yardstick, yardstick_name, most, shown, note=None):
    """A row of the table: ours and the yardstick as `shown` formats them, their ratio, and
    whether it is at most `most`. A yardstick that is not above zero (or NaN, not measured)
    fails; one that is None (none was asked for) leaves the goal unjudged ("-"). `note` (the
    number of samples, say) follows the figures."""
    goal = "<= %.3g x %s" % (most, yardstick_name)
    if yardstick is None:
        return figure, "%s (%sno %s)" % (shown(ours), note + "; " if note else "", yardstick_name), goal, "-"
    ratio = ours / yardstick if yardstick > 0 else float("nan")
    return (figure, "%s (%s %s, x%.2f%s)" % (shown(ours), yardstick_name, shown(yardstick), ratio,
                                             "; " + note if note else ""),
            goal, verdict(ratio <= most))


def at_most_row(figure, ours, most, shown, note=None):
    """A row with a bound of its own: ours as `shown` formats it, and whether it is at most `most`."""
    return (figure, shown(ours) + (" (%s)" % note if note else ""), "<= " + shown(most),
            verdict(ours <= most))


def ms(seconds):
    return "%.3f ms" % (seconds * 1e3)
