"""Checks the verdicts of make bench's table: times and memory judged as ratios to the yardstick
of the same run, whatever the machine's load makes of them, and unjudged where none was measured."""

import unittest

import goals
import web_bench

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
            (1.0, None, 2.0, "-"),  # none asked for: shown, not judged
        ]
        for ours, yardstick, most, wanted in cases:
            with self.subTest(ours=ours, yardstick=yardstick, most=most):
                self.assertEqual(goals.ratio_row("F", ours, yardstick, "bare", most, str)[3], wanted)

    def test_row_shows_both_figures_and_the_ratio(self):
        self.assertEqual(goals.ratio_row("Start", 0.003, 0.0015, "bare ncurses", 2.5, goals.ms),
                         ("Start", "3.000 ms (bare ncurses 1.500 ms, x2.00)", "<= 2.5 x bare ncurses", "yes"))
        self.assertEqual(goals.ratio_row("Key", 0.02, None, "reference", 0.5, goals.ms, "9 keys"),
                         ("Key", "20.000 ms (9 keys; no reference)", "<= 0.5 x reference", "-"))


def visits(first_ms, second_ms, work_ms, kb, key_ms):
    """measure()'s figures for three rounds whose medians are the given ones: one round of each
    figure an outlier a mean would follow."""
    def three(x):
        return [x, x * 0.9, x * 5]

    first = [(ms, work, b * 1000) for ms, work, b in zip(three(first_ms), three(work_ms), three(kb))]
    second = [(ms, 0, 0) for ms in three(second_ms)]
    return first, second, three(key_ms)


class WebRowsTest(unittest.TestCase):
    def test_times_against_the_reference_bytes_by_their_bound(self):
        # ours and the reference's (first visit, second visit, main thread ms, first visit KB,
        # key ms), the reference None where none was measured; the verdicts in the rows' order
        cases = [
            # A loaded machine: each time past the goal it had in ms, the reference slowed alike.
            ((2000, 1000, 600, 90, 30), (6000, 3300, 3700, 200, 45), ["yes"] * 5),
            # A fast machine: each time within those ms, yet no faster than the reference allows.
            ((900, 450, 280, 90, 15), (2000, 1000, 1000, 200, 15), ["NO", "NO", "NO", "yes", "NO"]),
            # Bytes are not moved by load: a half of the reference's is still past the bound.
            ((900, 300, 150, 150, 10), (2900, 1600, 1800, 300, 21.8), ["yes", "yes", "yes", "NO", "yes"]),
            # No reference: the times shown unjudged, the bytes still judged.
            ((900, 300, 150, 90, 10), None, ["-", "-", "-", "yes", "-"]),
            ((5000, 5000, 5000, 101, 500), None, ["-", "-", "-", "NO", "-"]),
        ]
        for ours, theirs, wanted in cases:
            with self.subTest(ours=ours, theirs=theirs):
                table = web_bench.rows(visits(*ours), 80000, visits(*theirs) if theirs else None)
                self.assertEqual([row[3] for row in table], wanted)

    def test_rows_show_the_medians_and_the_reference(self):
        first, second, main, size, key = web_bench.rows(visits(1160, 500, 360, 90, 20), 73700,
                                                        visits(2900, 1600, 1800, 204, 21.8))
        self.assertEqual(first[1:], ("1160 ms (reference 2900 ms, x0.40; 3 visits)", "<= 0.345 x reference", "NO"))
        self.assertEqual(main[1], "360 ms (reference 1800 ms, x0.20; first visits)")
        self.assertEqual(size[1:], ("90.0 KB (site 73.7 KB gzip; reference 204.0 KB)", "<= 100.0 KB", "yes"))
        self.assertEqual(key[1], "20.0 ms (reference 21.8 ms, x0.92; 3 keys)")

    def test_lighthouse_scores_each_at_least_its_goal(self):
        cases = [((95, 100), "yes"), ((100, 100), "yes"), ((94, 100), "NO"), ((100, 99), "NO")]
        for scores, wanted in cases:
            with self.subTest(scores=scores):
                self.assertEqual(web_bench.lighthouse_row(scores, (76, 100))[3], wanted)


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
