"""Checks of the least-figure rule on small screens drawn by the terminal emulator."""

import unittest

try:
    import pyte
except ImportError:
    raise unittest.SkipTest("pyte is not installed (apt-get install python3-pyte)")

from least_figure import CLEAR, least_figure, snapshot

COLUMNS, LINES = 10, 3


def screen_after(*feeds):
    """Snapshots of a small screen: the blank start, then one after each feed of bytes."""
    screen = pyte.Screen(COLUMNS, LINES)
    stream = pyte.ByteStream(screen)
    shots = [snapshot(screen)]
    for data in feeds:
        stream.feed(data)
        shots.append(snapshot(screen))
    return shots


class LeastFigureTest(unittest.TestCase):
    # (what is shown, bytes fed before, bytes fed for the step, least figure of the step)
    CASES = [
        ("one ASCII run", b"", b"abc", 3 + 2),
        ("two runs split by an unchanged cell", b"abc", b"\x1b[HxbZ", 2 + 2 * 2),
        ("runs on two rows", b"", b"ab\x1b[2;1Hcd", 4 + 2 * 2),
        ("multi-byte glyphs", b"", "█═╗".encode(), 9 + 2),
        ("a cell turning blank costs nothing", b"abc", b"\x1b[2J", 0),
        ("blanking splits a run", b"abc", b"\x1b[Hx y", 2 + 2 * 2),
        ("a colour change alone costs the glyph", b"abc", b"\x1b[H\x1b[31mabc", 3 + 2),
        ("an unchanged screen costs nothing", b"abc", b"\x1b[Habc", 0),
        ("a run that ends at the row's end", b"", b"\x1b[1;9Hxyz", 3 + 2 * 2),
    ]

    def test_steps(self):
        for name, before, step, expected in self.CASES:
            with self.subTest(name, before=before, step=step):
                _, old, new = screen_after(before, step)
                self.assertEqual(least_figure(old, new, COLUMNS, LINES), expected)

    def test_first_screen_adds_one_clear(self):
        blank, drawn = screen_after(b"\x1b[44m\x1b[2Jab")
        self.assertEqual(least_figure(blank, drawn, COLUMNS, LINES, first=True), len(CLEAR) + 2 + 2)

    def test_snapshot_does_not_follow_later_drawing(self):
        screen = pyte.Screen(COLUMNS, LINES)
        stream = pyte.ByteStream(screen)
        stream.feed(b"abc")
        shot = snapshot(screen)
        stream.feed(b"\x1b[Hxyz")
        self.assertEqual("".join(c.data for c in shot[0][:3]), "abc")


if __name__ == "__main__":
    unittest.main()
