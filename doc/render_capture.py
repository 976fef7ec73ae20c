#!/usr/bin/env python3
"""Draws a `tmux capture-pane -p -e` capture as a PNG that looks like the terminal.

    render_capture.py CAPTURE OUT.png [--cols 80] [--rows 25] [--font TTF] [--size 20]

Every cell of the grid is drawn, trailing blanks and missing rows included, in the colours in
force where the capture left off; tmux carries its SGR state from one row to the next. Colours
are the 16-colour text palette of a PC console. A code or an escape the parser does not know
is an error rather than a silently wrong picture.
"""

import argparse
import re
import sys
from typing import NamedTuple

DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"

# Terminal colours 0-15 (red is 1, blue is 4) in the text palette's shades.
ANSI_16 = (
    (0x00, 0x00, 0x00), (0xAA, 0x00, 0x00), (0x00, 0xAA, 0x00), (0xAA, 0x55, 0x00),
    (0x00, 0x00, 0xAA), (0xAA, 0x00, 0xAA), (0x00, 0xAA, 0xAA), (0xAA, 0xAA, 0xAA),
    (0x55, 0x55, 0x55), (0xFF, 0x55, 0x55), (0x55, 0xFF, 0x55), (0xFF, 0xFF, 0x55),
    (0x55, 0x55, 0xFF), (0xFF, 0x55, 0xFF), (0x55, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
)
DEFAULT_FG = 7
DEFAULT_BG = 0
CUBE_LEVELS = (0, 95, 135, 175, 215, 255)

ESCAPE = re.compile(r"\x1b(\[([0-9;]*)m)?")


class Cell(NamedTuple):
    char: str
    fg: tuple
    bg: tuple


def colour_256(n):
    if n < 16:
        return ANSI_16[n]
    if n < 232:
        n -= 16
        return (CUBE_LEVELS[n // 36], CUBE_LEVELS[n // 6 % 6], CUBE_LEVELS[n % 6])
    grey = 8 + 10 * (n - 232)
    return (grey, grey, grey)


class Pen:
    """The SGR state: a colour is a palette index or an (r, g, b) triple."""

    def __init__(self):
        self.reset()

    def reset(self):
        self.fg, self.bg, self.bold = DEFAULT_FG, DEFAULT_BG, False

    def colours(self):
        fg = self.fg
        # As on a PC console, bold shows a dark foreground in its bright shade.
        if isinstance(fg, int) and fg < 8 and self.bold:
            fg += 8
        return resolve(fg), resolve(self.bg)

    def apply(self, params):
        codes = [int(p) if p else 0 for p in params.split(";")]
        i = 0
        while i < len(codes):
            i = self._apply_one(codes, i)

    def _apply_one(self, codes, i):
        code = codes[i]
        if code in (38, 48):
            colour, i = extended_colour(codes, i)
            setattr(self, "fg" if code == 38 else "bg", colour)
            return i
        for low, attr, base in SIMPLE_COLOURS:
            if low <= code <= low + 7:
                setattr(self, attr, base + code - low)
                return i + 1
        if code not in SIMPLE_CODES:
            raise ValueError(f"unsupported SGR code {code} in {codes}")
        SIMPLE_CODES[code](self)
        return i + 1


# (first code, attribute, first palette index) of each run of eight colour codes.
SIMPLE_COLOURS = ((30, "fg", 0), (40, "bg", 0), (90, "fg", 8), (100, "bg", 8))
SIMPLE_CODES = {
    0: Pen.reset,
    1: lambda pen: setattr(pen, "bold", True),
    22: lambda pen: setattr(pen, "bold", False),
    39: lambda pen: setattr(pen, "fg", DEFAULT_FG),
    49: lambda pen: setattr(pen, "bg", DEFAULT_BG),
}


def extended_colour(codes, i):
    """Reads 38;5;n or 38;2;r;g;b (or 48;...) at codes[i]; returns the colour and the next index."""
    kind = codes[i + 1] if i + 1 < len(codes) else None
    if kind == 5 and i + 2 < len(codes) and codes[i + 2] < 256:
        return codes[i + 2], i + 3
    if kind == 2 and i + 4 < len(codes) and all(c < 256 for c in codes[i + 2:i + 5]):
        return tuple(codes[i + 2:i + 5]), i + 5
    raise ValueError(f"malformed extended colour in {codes}")


def resolve(colour):
    return colour if isinstance(colour, tuple) else colour_256(colour)


def parse_capture(text, cols=80, rows=25):
    """The grid of the capture: `rows` lists of `cols` cells each."""
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if len(lines) > rows:
        raise ValueError(f"{len(lines)} rows in the capture, more than {rows}")
    pen = Pen()
    grid = []
    for number, line in enumerate(lines, 1):
        row = parse_line(line, pen)
        if len(row) > cols:
            raise ValueError(f"row {number} has {len(row)} cells, more than {cols}")
        # Trimmed blanks: the colours in force where the row's text ends.
        grid.append(row + [Cell(" ", *pen.colours())] * (cols - len(row)))
    return grid + [[Cell(" ", *pen.colours())] * cols] * (rows - len(grid))


def parse_line(line, pen):
    row = []
    pos = 0
    for match in ESCAPE.finditer(line):
        row.extend(Cell(c, *pen.colours()) for c in line[pos:match.start()])
        if match.group(1) is None:
            raise ValueError(f"escape sequence other than SGR: {line[match.start():match.start() + 8]!r}")
        pen.apply(match.group(2))
        pos = match.end()
    row.extend(Cell(c, *pen.colours()) for c in line[pos:])
    return row


def render(grid, out_path, font_path=DEFAULT_FONT, size=20):
    from PIL import Image, ImageDraw, ImageFont  # only the drawing needs PIL

    font = ImageFont.truetype(font_path, size)
    width = round(font.getlength("M"))
    top, height = block_rows(font)
    cells = {}

    def cell_image(cell):
        # Each glyph is clipped to its own cell, so a block or a line that is a little wider than
        # the cell cannot spill into the next one.
        if cell not in cells:
            image = Image.new("RGB", (width, height), cell.bg)
            ImageDraw.Draw(image).text((0, -top), cell.char, font=font, fill=cell.fg, anchor="la")
            cells[cell] = image
        return cells[cell]

    picture = Image.new("RGB", (width * len(grid[0]), height * len(grid)))
    for y, row in enumerate(grid):
        for x, cell in enumerate(row):
            picture.paste(cell_image(cell), (x * width, y * height))
    picture.save(out_path, optimize=True)


def block_rows(font):
    """The first row and the number of rows that the full block covers whole, drawn from the top.

    Cells of exactly that height make blocks and box lines meet from row to row: the block's
    half-covered edge rows fall outside the cell instead of showing as faint stripes.
    """
    from PIL import Image, ImageDraw

    ascent, descent = font.getmetrics()
    mask = Image.new("L", (round(font.getlength("M")), ascent + descent + 2), 0)
    ImageDraw.Draw(mask).text((0, 0), "\u2588", font=font, fill=255, anchor="la")
    middle = mask.width // 2
    full = [y for y in range(mask.height) if mask.getpixel((middle, y)) == 255]
    if not full:
        raise ValueError("the font has no full block to size the cells by")
    return full[0], full[-1] - full[0] + 1


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("capture")
    parser.add_argument("out")
    parser.add_argument("--cols", type=int, default=80)
    parser.add_argument("--rows", type=int, default=25)
    parser.add_argument("--font", default=DEFAULT_FONT)
    parser.add_argument("--size", type=int, default=20)
    args = parser.parse_args(argv)
    with open(args.capture, encoding="utf-8") as capture:
        grid = parse_capture(capture.read(), args.cols, args.rows)
    render(grid, args.out, args.font, args.size)


if __name__ == "__main__":
    main(sys.argv[1:])
