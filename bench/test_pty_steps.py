"""Checks where the pty driver's steps end, on events whose times the tests choose."""

import unittest

from pty_steps import CLOSED, EXITED, OUTPUT, Event, RunFailed, StepOutput, next_wait, step_output

QUIET, TIMEOUT = 100, 5000  # nanoseconds: only their order matters here
START = 1000


def out(ns, data=b"x"):
    return Event(OUTPUT, ns, data)


class NextWaitTest(unittest.TestCase):
    # (what holds, events of the step, now, the wait expected: None when the step is over)
    CASES = [
        ("no byte yet: wait up to the timeout", [], START, TIMEOUT),
        ("no byte yet, later", [], START + 4000, TIMEOUT - 4000),
        ("a byte: wait the quiet time after it", [out(START + 10)], START + 10, QUIET),
        ("the wait runs from the last byte", [out(START + 10), out(START + 60)], START + 70, QUIET - 10),
        ("a pause shorter than the quiet time keeps the step", [out(START)], START + QUIET - 1, 1),
        ("the quiet time passed: over", [out(START)], START + QUIET, None),
        ("long past it: over", [out(START)], START + 10 * QUIET, None),
        ("closed and ended: over at once", [out(START), Event(CLOSED, START + 1), Event(EXITED, START + 2)],
         START + 2, None),
        ("ended, then closed: over", [Event(EXITED, START), Event(CLOSED, START + 1)], START + 1, None),
        ("closed: wait for the end up to the timeout from the close",
         [out(START), Event(CLOSED, START + 50)], START + 60, TIMEOUT - 10),
        ("ended, terminal still open (something else holds it): the bytes go on",
         [Event(EXITED, START), out(START + 5)], START + 5, QUIET),
    ]

    def test_cases(self):
        for what, events, now, expected in self.CASES:
            with self.subTest(what, events=events, now=now):
                self.assertEqual(next_wait(events, START, now, QUIET, TIMEOUT), expected)

    def test_failures(self):
        cases = [
            ("no output within", [], START + TIMEOUT),
            ("no output within", [Event(EXITED, START)], START + TIMEOUT),
            ("closed but the program did not end", [Event(CLOSED, START)], START + TIMEOUT),
        ]
        for message, events, now in cases:
            with self.subTest(message, events=events, now=now):
                with self.assertRaisesRegex(RunFailed, message):
                    next_wait(events, START, now, QUIET, TIMEOUT)


class StepOutputTest(unittest.TestCase):
    def test_bytes_in_order_with_the_times_of_the_last_byte_and_the_end(self):
        events = [Event(CLOSED, 3), out(10, b"ab"), out(20, b"c"), Event(EXITED, 25)]
        self.assertEqual(step_output(events), StepOutput(b"abc", 20, 25))
        self.assertEqual(step_output([Event(EXITED, 7), Event(CLOSED, 8)]), StepOutput(b"", None, 7))
        self.assertEqual(step_output([out(4, b"z")]), StepOutput(b"z", 4, None))


if __name__ == "__main__":
    unittest.main()
