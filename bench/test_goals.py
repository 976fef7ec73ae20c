"""Checks the verdicts of make bench's table: times and memory judged as ratios to the yardstick
of the same run, whatever the machine's load makes of them."""

import unittest

import goals

try:
    import pyte  # noqa: F401 (pty_bench's terminal emulator)
except ImportError:
    pyte = None

NAN = float("nan")


class RatioRowTest(unittest.TestCase):
    def test_verdicts(self):
        # ours, yardstick, most, verdict
        cases = [
            (2.0, 1.0, 2.0, "yes"),  # at the goal
            (2.001, 1.0, 2.0, "NO"),
            (0.5, 1.0, 2.0, "yes"),
            (1.0, 0.0, 2.0, "NO"),  # no yardstick: nothing to judge by
            (1.0, NAN, 2.0, "NO"),
            (NAN, 1.0, 2.0, "NO"),
        ]
        for ours, yardstick, most, wanted in cases:
            with self.subTest(ours=ours, yardstick=yardstick, most=most):
                self.assertEqual(goals.ratio_row("F", ours, yardstick, "bare", most, str)[3], wanted)

    def test_row_shows_both_figures_and_the_ratio(self):
        self.assertEqual(goals.ratio_row("Start", 0.003, 0.0015, "bare ncurses", 2.5, goals.ms),
                         ("Start", "3.000 ms (bare ncurses 1.500 ms, x2.00)", "<= 2.5 x bare ncurses", "yes"))


@unittest.skipIf(pyte is None, "pyte is not installed (apt-get install python3-pyte)")
class TableTest(unittest.TestCase):
    @staticmethod
    def run_of(start_ms, key_ms, exit_ms):
        import pty_bench

        return pty_bench.Run(steps=[pty_bench.Step("title", "first", 100, 100, start_ms / 1e3),
                                    pty_bench.Step("page", "page", 100, 100, key_ms / 1e3),
                                    pty_bench.Step("end", "exit", 100, 100, exit_ms / 1e3)])

    def verdicts(self, ours, bare, rss_kib):
        import pty_bench

        table = pty_bench.table([self.run_of(*ours)], [self.run_of(*bare)], rss_kib, None)
        names = ("Start to title screen drawn", "Key to next page drawn", "Last key to exit", "Peak memory")
        return [row.split("|")[4].strip() for row in table.splitlines() for name in names
                if row.startswith("| " + name)]

    def test_times_and_memory_against_the_bare_program(self):
        # (start, key, exit) ms of ours and of the bare program, (our, its) peak KiB, verdicts
        cases = [
            # A loaded machine: every time past the old bounds of 3, 0.5 and 1 ms, the ratios within.
            ((6.0, 0.9, 1.8), (3.0, 0.5, 1.0), (4000, 2500), ["yes"] * 4),
            # A fast machine: every figure within the old bounds, the ratios past the goals.
            ((2.0, 0.4, 0.9), (0.5, 0.1, 0.3), (3800, 2000), ["NO"] * 4),
            ((2.0, 0.4, 0.9), (1.0, 0.1, 0.5), (3000, 2000), ["yes", "NO", "yes", "yes"]),
        ]
        for ours, bare, rss, wanted in cases:
            with self.subTest(ours=ours, bare=bare, rss=rss):
                self.assertEqual(self.verdicts(ours, bare, rss), wanted)


if __name__ == "__main__":
    unittest.main()
