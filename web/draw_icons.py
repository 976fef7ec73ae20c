#!/usr/bin/env python3
"""Draws the site's icons as PNG files from geometry alone: the console's yellow on blue, a
double-line frame as the report pages have, and the Saturn square of a name with the cells of
its present values filled. The maskable icon keeps all of it inside the middle circle that any
mask leaves, on a background that runs to the edges.

    draw_icons.py SITE
"""
import os
import struct
import sys
import zlib

BLUE = (0x00, 0x00, 0xAA)
YELLOW = (0xFF, 0xFF, 0x55)
# The square's cells, top row first, filled for the values of JUAN PEREZ (1 3 5 7 8 9).
FILLED = [(0, 0), (1, 0), (0, 1), (1, 1), (2, 1), (0, 2)]
# (file, size, maskable)
ICONS = [("icon-192.png", 192, False), ("icon-512.png", 512, False), ("icon-maskable-512.png", 512, True)]


def rectangles(size, maskable):
    """The yellow rectangles of one icon, in pixels: (left, top, right, bottom), right and bottom
    excluded."""
    # The frame's outer edge, as a share of the size; a maskable icon's corners may be cut away.
    outer = 0.22 if maskable else 0.06
    stroke = max(2, round(size * 0.025))
    rects = []
    for inset in (0, 2 * stroke):
        a, b = round(size * outer) + inset, size - round(size * outer) - inset
        rects += [(a, a, b, a + stroke), (a, b - stroke, b, b), (a, a, a + stroke, b), (b - stroke, a, b, b)]
    inner = round(size * outer) + 4 * stroke
    span = size - 2 * inner
    cell, gap = span // 3, max(1, span // 24)
    start = inner + (span - 3 * cell) // 2
    for column, row in FILLED:
        x, y = start + column * cell, start + row * cell
        rects.append((x + gap, y + gap, x + cell - gap, y + cell - gap))
    return rects


def pixels(size, maskable):
    rows = [bytearray(bytes(BLUE) * size) for _ in range(size)]
    for left, top, right, bottom in rectangles(size, maskable):
        for y in range(top, bottom):
            rows[y][3 * left:3 * right] = bytes(YELLOW) * (right - left)
    return rows


def png(size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\0" + bytes(row) for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)  # 8-bit RGB
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main(site):
    os.makedirs(site, exist_ok=True)
    for name, size, maskable in ICONS:
        with open(os.path.join(site, name), "wb") as f:
            f.write(png(size, pixels(size, maskable)))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    main(sys.argv[1])
