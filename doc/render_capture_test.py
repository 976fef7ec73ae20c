#!/usr/bin/env python3
"""Tests of render_capture.py:  python3 doc/render_capture_test.py  (the drawing test needs PIL)."""

import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no __pycache__ left in doc/
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import render_capture as rc  # noqa: E402

try:
    import PIL  # noqa: F401
    HAVE_PIL = True
except ImportError:
    HAVE_PIL = False

E = "\x1b["
YELLOW, BLUE, GREY, BLACK = (0xFF, 0xFF, 0x55), (0x00, 0x00, 0xAA), (0xAA, 0xAA, 0xAA), (0, 0, 0)
BROWN = (0xAA, 0x55, 0x00)


def colours(cell):
    return cell.fg, cell.bg


class ColourCodes(unittest.TestCase):
    # (SGR sequence before "x", the colours of "x")
    CASES = [
        ("", (GREY, BLACK)),
        (E + "93m" + E + "44m", (YELLOW, BLUE)),
        (E + "33;44m", (BROWN, BLUE)),
        (E + "1;33;44m", (YELLOW, BLUE)),  # an 8-colour terminal's yellow
        (E + "1m" + E + "22;33m", (BROWN, BLACK)),
        (E + "37m" + E + "40m", (GREY, BLACK)),
        (E + "38;5;11m" + E + "48;5;4m", (YELLOW, BLUE)),
        (E + "38;5;196;48;5;16m", ((255, 0, 0), (0, 0, 0))),
        (E + "38;5;232m" + E + "48;5;255m", ((8, 8, 8), (238, 238, 238))),
        (E + "38;2;1;2;3;48;5;21m", ((1, 2, 3), (0, 0, 255))),
        (E + "100m" + E + "97m", ((255, 255, 255), (0x55, 0x55, 0x55))),
        (E + "93;44m" + E + "0m", (GREY, BLACK)),
        (E + "93;44m" + E + "m", (GREY, BLACK)),
        (E + "93;44m" + E + "39m", (GREY, BLUE)),
        (E + "93;44m" + E + "49m", (YELLOW, BLACK)),
    ]

    def test_codes(self):
        for sgr, expected in self.CASES:
            with self.subTest(sgr=repr(sgr)):
                grid = rc.parse_capture(sgr + "x\n", cols=2, rows=1)
                self.assertEqual(grid[0][0].char, "x")
                self.assertEqual(colours(grid[0][0]), expected)


class Grid(unittest.TestCase):
    def test_state_carries_over_rows_and_fills_trimmed_cells(self):
        # tmux writes a change of colour only where it happens, and trims trailing blanks.
        capture = E + "93m" + E + "44m╔═╗\n║\n" + E + "37m" + E + "40mab\n"
        grid = rc.parse_capture(capture, cols=4, rows=4)
        self.assertEqual(["".join(c.char for c in row) for row in grid], ["╔═╗ ", "║   ", "ab  ", "    "])
        self.assertEqual({colours(c) for row in grid[:2] for c in row}, {(YELLOW, BLUE)})
        self.assertEqual({colours(c) for row in grid[2:] for c in row}, {(GREY, BLACK)})

    def test_rejects_what_it_cannot_draw_right(self):
        cases = [
            ("an unknown code", E + "5mx\n", 80, 25),
            ("a malformed 256-colour code", E + "38;5mx\n", 80, 25),
            ("a colour out of range", E + "48;5;256mx\n", 80, 25),
            ("a cursor movement", E + "2Jx\n", 80, 25),
            ("a row wider than the grid", "abc\n", 2, 25),
            ("more rows than the grid", "a\nb\nc\n", 80, 2),
        ]
        for what, capture, cols, rows in cases:
            with self.subTest(what):
                with self.assertRaises(ValueError):
                    rc.parse_capture(capture, cols, rows)


@unittest.skipUnless(HAVE_PIL, "PIL is not installed (apt-get install python3-pil)")
class Drawing(unittest.TestCase):
    def test_blocks_and_lines_meet_and_every_cell_has_its_background(self):
        capture = E + "93m" + E + "44m██\n██ ║\n   ║\n"
        grid = rc.parse_capture(capture, cols=4, rows=3)
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "out.png")
            rc.render(grid, path)
            from PIL import Image
            image = Image.open(path).convert("RGB")
        cell_w, cell_h = image.width // 4, image.height // 3
        block = image.crop((0, 0, 2 * cell_w, 2 * cell_h))
        self.assertEqual(block.getcolors(), [(block.width * block.height, YELLOW)])
        # The trimmed blanks at the end of the first row are blue, not black.
        self.assertEqual(image.crop((2 * cell_w, 0, 4 * cell_w, cell_h)).getcolors(), [(2 * cell_w * cell_h, BLUE)])
        # The double vertical line runs on without a break from one row into the next.
        lit_columns = [x for x in range(3 * cell_w, 4 * cell_w)
                       if all(image.getpixel((x, y)) != BLUE for y in range(cell_h, 3 * cell_h))]
        self.assertGreaterEqual(len(lit_columns), 2, "no column of the double line is lit all the way down")


if __name__ == "__main__":
    unittest.main()
