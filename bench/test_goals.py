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


def visits(first_ms, paint_ms, work_ms, kb, requests, second_ms, key_work_ms, key_frame_ms, run_ms=None):
    """measure()'s figures for three rounds whose medians are the given ones: one round of each
    figure an outlier a mean would follow."""
    def three(x):
        return [x, x * 0.9, x * 5] if x is not None else [None] * 3

    first = [web_bench.Visit(*figures) for figures in
             zip(three(first_ms), three(paint_ms), three(work_ms), three(kb * 1000), three(requests), three(run_ms))]
    second = [web_bench.Visit(ms) for ms in three(second_ms)]
    return first, second, list(zip(three(key_work_ms), three(key_frame_ms)))


class WebRowsTest(unittest.TestCase):
    def test_times_against_the_reference_the_rest_by_their_bounds(self):
        # ours and the reference's (first visit, its words on screen, main thread ms, first visit
        # KB and requests, second visit, key work and key frame ms), the reference None where
        # none was measured; the verdicts in the rows' order
        cases = [
            # A loaded machine: the times slow, the reference's alike; the key's work is its own.
            ((1500, 600, 900, 50, 7, 1000, 4, 70), (2500, 2100, 1100, 88, 22, 1000, 10, 100), ["yes"] * 8),
            # A fast machine: each time short, yet not short enough beside the reference's.
            ((800, 500, 480, 50, 7, 600, 2, 60), (1000, 1000, 500, 88, 22, 500, 3, 65),
             ["NO", "NO", "NO", "yes", "yes", "NO", "yes", "NO"]),
            # Bytes, requests and a key's work are not moved by load: past their bounds, they fail.
            ((600, 300, 200, 61, 9, 400, 5.5, 40), (1000, 1000, 500, 200, 30, 500, 20, 65),
             ["yes", "yes", "yes", "NO", "NO", "yes", "NO", "yes"]),
            # No reference: the times shown unjudged, the bounds still judged.
            ((900, 300, 150, 60, 8, 300, 5, 10), None, ["-", "-", "-", "yes", "yes", "-", "yes", "-"]),
        ]
        for ours, theirs, wanted in cases:
            with self.subTest(ours=ours, theirs=theirs):
                table = web_bench.rows(visits(*ours), 80000, visits(*theirs) if theirs else None)
                self.assertEqual([row[3] for row in table], wanted)

    def test_first_visit_judged_by_each_protocol_goal(self):
        # 0.65 of the reference: over HTTP/1.1's goal, within HTTP/2's
        ours, theirs = visits(650, 300, 200, 50, 7, 400, 2, 40), visits(1000, 1000, 500, 88, 22, 500, 3, 65)
        for goal, wanted in ((0.63, "NO"), (0.68, "yes")):
            with self.subTest(goal=goal):
                self.assertEqual(web_bench.rows(ours, 80000, theirs, first_visit=goal)[0][3], wanted)

    def test_rows_show_the_medians_the_reference_and_the_host(self):
        table = web_bench.rows(visits(800, 400, 300, 50, 7, 500, 3, 50, 900), 73700,
                               visits(1200, 1300, 450, 88, 22, 500, 12, 70, 1200), "nginx, HTTP/2")
        first, _, _, size, requests, _, work, _, run = table
        self.assertEqual(first[:2], ("Web, phone (nginx, HTTP/2): first visit to first screen drawn",
                                     "800 ms (reference 1200 ms, x0.67; 3 visits)"))
        self.assertEqual(run, ("Web, phone (nginx, HTTP/2): first visit to the run's first frame",
                               "900 ms (reference 1200 ms, x0.75)", "none (the program's start)", "-"))
        self.assertEqual(size[1:], ("50.0 KB (site 73.7 KB gzip; reference 88.0 KB)", "<= 60.0 KB", "yes"))
        self.assertEqual(requests[1:], ("7 (reference 22)", "<= 8", "yes"))
        self.assertEqual(work[1], "3.0 ms (3 keys, CPU x4; reference 12.0 ms)")

    def test_lighthouse_scores_all_at_their_bound(self):
        # scores, the reference's (None: not scored), verdict: the reference's are only shown
        cases = [((100, 100, 100), (99, 100, 89), "yes"), ((100, 100, 89), (100, 100, 89), "NO"),
                 ((99, 100, 100), None, "NO"), ((100, 100, 100), None, "yes")]
        for scores, reference, wanted in cases:
            with self.subTest(scores=scores, reference=reference):
                row = web_bench.lighthouse_row(scores, reference)
                self.assertEqual(row[3], wanted)
                self.assertEqual(row[2], ">= 100 / 100 / 100")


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
