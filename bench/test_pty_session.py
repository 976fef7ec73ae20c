"""Checks the pty driver on tiny shell programs: steps, exit detection, status and failures."""

import unittest

import pty_bench

QUIET, TIMEOUT = 0.1, 2.0
# Raw mode first, as the program sets it, so that each key arrives alone and is not echoed.
RAW = "stty raw -echo; "
KEY = "head -c1 >/dev/null; "


def play(script):
    return pty_bench.play(["/bin/sh", "-c", RAW + script], pty_bench.bare_keys, QUIET, TIMEOUT)


class SessionTest(unittest.TestCase):
    # (shell program, kinds of its steps, bytes of each step, exit status)
    CASES = [
        ("printf A; " + KEY + "printf BC; " + KEY, ["first", "page", "exit"], [1, 2, 0], 0),
        ("printf A; " + KEY + "printf Z; exit 3", ["first", "exit"], [1, 1], 3),
        # A pause shorter than the quiet time does not end a step.
        ("printf A; sleep 0.005; printf B; " + KEY, ["first", "exit"], [2, 0], 0),
    ]

    def test_steps_and_exit(self):
        for script, kinds, nbytes, status in self.CASES:
            with self.subTest(script=script):
                run = play(script)
                self.assertEqual([s.kind for s in run.steps], kinds)
                self.assertEqual([s.nbytes for s in run.steps], nbytes)
                self.assertEqual(run.status, status)
                self.assertTrue(all(s.seconds > 0 for s in run.steps), run.steps)

    def test_screen_follows_the_output(self):
        run = play("printf '\\033[2;3HXY'; " + KEY)
        self.assertEqual(run.screen_text[1][2:4], "XY")

    def test_silent_program_fails(self):
        with self.assertRaisesRegex(pty_bench.RunFailed, "no output"):
            pty_bench.play(["/bin/sh", "-c", "sleep 5"], pty_bench.bare_keys, QUIET, 0.3)


if __name__ == "__main__":
    unittest.main()
