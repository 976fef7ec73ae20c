"""The goals of make bench's table and the verdict on each figure.

A figure that a busy machine moves (a time, the memory the libraries take) is judged as a ratio
to a yardstick measured in the same run, which the load moves alike; the bytes sent are judged
against their least figure. Only counts that no load can move (heap allocations, the size of the
web site) keep a bound of their own.
"""

# The most each figure may be, as a multiple of its yardstick: each the absolute goal it
# replaces (3 ms, 0.5 ms, 1 ms, 4 MB, 100 us, 300 ms, 16 ms) over the yardstick's figure on the
# machine where those goals were met.
START = 2.5  # start to title screen, against the bare ncurses program's start (1.2 ms)
KEY = 2.0  # key to next page (0.23 ms)
EXIT = 2.0  # last key to exit (0.48 ms)
PEAK_MEMORY = 1.7  # against the bare ncurses program's peak memory (2300 KiB)
MODEL_CPU = 20.0  # the whole run in the model, against one full screen written cell by cell (4.6 us)
WEB_FIRST_SCREEN = 12.0  # navigation to first screen, against a bare page of text (25 ms)
WEB_KEY = 12.0  # key to next screen, against the bare page's redraw (1.3 ms)
FIRST_SCREEN_BYTES = 1.15  # against the least figure
PAGE_STEP_BYTES = 1.10
SITE_KB = 300  # the web site as transferred, a size fixed by the build


def verdict(ok):
    return "yes" if ok else "NO"


def ratio_row(figure, ours, yardstick, yardstick_name, most, shown):
    """A row of the table: ours and the yardstick as `shown` formats them, their ratio, and
    whether it is at most `most`. A yardstick that is not above zero (or NaN, not measured)
    fails."""
    ratio = ours / yardstick if yardstick > 0 else float("nan")
    return (figure, "%s (%s %s, x%.2f)" % (shown(ours), yardstick_name, shown(yardstick), ratio),
            "<= %g x %s" % (most, yardstick_name), verdict(ratio <= most))


def ms(seconds):
    return "%.3f ms" % (seconds * 1e3)
