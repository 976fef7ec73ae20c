"""Checks the pty driver: its steps, times and failures on a scripted program with a clock of its
own, then the real pty on tiny shell programs whose every pause is a wait for the driver's key."""

import unittest

try:
    import pyte  # noqa: F401 (the driver's terminal emulator)
except ImportError:
    raise unittest.SkipTest("pyte is not installed (apt-get install python3-pyte)")

import pty_bench  # noqa: E402
from pty_steps import CLOSED, EXITED, OUTPUT, Event, RunFailed

MS = 1_000_000
QUIET, TIMEOUT = 0.040, 5.0


class ScriptedProgram:
    """Answers its start and then each key with events at set delays after it, on a clock that
    moves only while the driver waits."""

    def __init__(self, *replies, status=0):
        self.now = self.spawn_ns = 0
        self.replies = iter(replies)
        self.pending = []
        self.pressed = []  # (time, key)
        self.status = status
        self._answer()

    def _answer(self):
        for delay_ms, kind, data in next(self.replies, []):
            self.pending.append(Event(kind, self.now + int(delay_ms * MS), data))
        self.pending.sort(key=lambda e: e.ns)

    def clock(self):
        return self.now

    def events(self, wait_ns):
        if self.pending and self.pending[0].ns <= self.now + wait_ns:
            self.now = max(self.now, self.pending[0].ns)
            due = [e for e in self.pending if e.ns <= self.now]
            self.pending = self.pending[len(due):]
            return due
        self.now += wait_ns
        return []

    def press(self, key):
        self.pressed.append((self.now, key))
        self._answer()

    def finish(self):
        return self.status


def text(ms, data):
    return ms, OUTPUT, data


ENDS = [(10, EXITED, b""), (11, CLOSED, b"")]


def play(program):
    return pty_bench.play(program, pty_bench.bare_keys, QUIET, TIMEOUT, max_keys=5)


class ScriptedRunTest(unittest.TestCase):
    def test_steps_and_their_times(self):
        program = ScriptedProgram(
            [text(3, b"A"), text(3 + 39, b"B")],  # a pause shorter than the quiet time
            [text(2, b"CD"), text(2 + 41, b"E")],  # E comes once the step is over: in the next one
            ENDS)
        run = play(program)
        self.assertEqual([(s.kind, s.data, round(s.seconds * 1e3, 6)) for s in run.steps],
                         [("first", b"AB", 42), ("page", b"CD", 2), ("exit", b"E", 10)])
        # Each key goes the quiet time after the step's last byte.
        self.assertEqual([at / MS for at, _ in program.pressed], [42 + 40, 82 + 2 + 40])


    def test_how_a_run_ends(self):
        # (what, the answer to the one key, bytes of that step, ms from the key to the exit)
        cases = [
            ("bytes, then the end within the quiet time", [text(1, b"Z")] + ENDS, b"Z", 10),
            ("the end seen before the terminal closes", [(5, EXITED, b""), (30, CLOSED, b"")], b"", 5),
            ("the terminal closed before the end is seen", [(5, CLOSED, b""), (30, EXITED, b"")], b"", 30),
        ]
        for what, answer, data, ms in cases:
            with self.subTest(what):
                run = play(ScriptedProgram([text(1, b"A")], answer, status=3))
                self.assertEqual([s.kind for s in run.steps], ["first", "exit"])
                self.assertEqual(run.steps[1].data, data)
                self.assertAlmostEqual(run.steps[1].seconds, ms / 1e3)
                self.assertEqual(run.status, 3)

    def test_each_key_is_chosen_on_the_screen_its_step_left(self):
        program = ScriptedProgram([text(1, b"\x1b[2;3HXY")], [text(1, b"\x1b[2;3HZ")], ENDS)
        seen = []

        def keys(index, screen):
            seen.append(screen.display[1][:5])
            return " ", "page"

        run = pty_bench.play(program, keys, QUIET, TIMEOUT)
        self.assertEqual(seen, ["  XY ", "  ZY "])
        self.assertEqual(run.screen_text[1][:5], "  ZY ")

    def test_failures(self):
        cases = [
            ("no output within 5.0 s", ScriptedProgram([])),
            ("no output within", ScriptedProgram([text(1, b"A")], [])),
            ("the terminal closed but the program did not end", ScriptedProgram([text(1, b"A")], [(1, CLOSED, b"")])),
            ("ended without writing anything", ScriptedProgram(ENDS)),
            ("still running after 5 keys", ScriptedProgram(*[[text(1, b"A")]] * 7)),
        ]
        for message, program in cases:
            with self.subTest(message):
                with self.assertRaisesRegex(RunFailed, message):
                    play(program)


# Raw mode first, as the program sets it, so that each key arrives alone and is not echoed.
RAW = "stty raw -echo; "
KEY = "head -c1 >/dev/null; "
# Only for a hung shell: every step here ends at a wait for a key or at the end.
PATIENCE = 60.0


def play_shell(script, timeout=PATIENCE):
    program = pty_bench.PtyProgram(["/bin/sh", "-c", RAW + script])
    return pty_bench.play(program, pty_bench.bare_keys, QUIET, timeout)


class PtyTest(unittest.TestCase):
    # (shell program, kinds of its steps, bytes of each step, exit status, (row, column, text) shown)
    CASES = [
        ("printf A; " + KEY + "printf BC; " + KEY, ["first", "page", "exit"], [1, 2, 0], 0, (0, 0, "ABC")),
        ("printf '\\033[2;3HXY'; " + KEY + "exit 3", ["first", "exit"], [8, 0], 3, (1, 2, "XY")),
    ]

    def test_steps_exit_and_screen(self):
        for script, kinds, nbytes, status, (row, column, shown) in self.CASES:
            with self.subTest(script=script):
                run = play_shell(script)
                self.assertEqual([s.kind for s in run.steps], kinds)
                self.assertEqual([s.nbytes for s in run.steps], nbytes)
                self.assertEqual(run.status, status)
                self.assertTrue(all(s.seconds > 0 for s in run.steps), run.steps)
                self.assertEqual(run.screen_text[row][column:column + len(shown)], shown)

    def test_silent_program_fails_and_is_killed(self):
        with self.assertRaisesRegex(RunFailed, "no output"):
            play_shell("exec sleep 600", timeout=0.3)


if __name__ == "__main__":
    unittest.main()
