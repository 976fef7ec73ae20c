"""Checks that each kind of terminal byte lands in its class."""

import unittest

from byte_classes import classify


class ClassifyTest(unittest.TestCase):
    # (bytes sent, {kind: (bytes, count)} expected for the kinds that occur)
    CASES = [
        (b"\x1b[12;40H\x1b[5C\r\n\b", {"moves": (8 + 4 + 3, 5)}),
        (b"\x1b[0m\x1b[93m\x1b[44m", {"colours": (4 + 5 + 5, 3)}),
        (b"\x1b[2J\x1b[K\x1b[12X", {"erases": (4 + 3 + 5, 3)}),
        ("ab █".encode(), {"glyphs": (2 + 3, 3), "blanks": (1, 1)}),
        (b"\x1b[?1049h\x1b[?25l\x1b(B\x07", {"other": (8 + 6 + 3 + 1, 4)}),
    ]

    def test_kinds(self):
        for data, expected in self.CASES:
            with self.subTest(data=data):
                found = {k: v for k, v in classify(data).items() if v != (0, 0)}
                self.assertEqual(found, expected)

    def test_every_byte_is_counted_once(self):
        data = "\x1b[1;1H\x1b[93;44m╔══╗ x\r\n\x1b[K\x1b[?1049l".encode()
        self.assertEqual(sum(b for b, _ in classify(data).values()), len(data))


if __name__ == "__main__":
    unittest.main()
