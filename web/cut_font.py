#!/usr/bin/env python3
"""Cuts a font down to the console's glyphs and writes it as WOFF2 for the page.

    cut_font.py SOURCE GLYPHS OUTPUT

GLYPHS is a UTF-8 file of every character the console shows from the font; a character the
font has no glyph for is an error, so the page can never fall back to another font for one
cell. The hinting goes: the page draws at whatever size the window gives, where the outlines
alone render as well, in about half the bytes.
"""
import sys

from fontTools import subset


def cut(source, glyphs_file, output):
    with open(glyphs_file, encoding="utf-8") as f:
        text = f.read()
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = []  # one glyph per cell: no ligatures or other substitutions
    options.name_IDs = ["*"]  # the copyright and licence names stay with the font
    options.notdef_outline = True
    options.hinting = False
    font = subset.load_font(source, options)
    cmap = font.getBestCmap()
    missing = sorted({c for c in text if ord(c) not in cmap})
    if missing:
        raise SystemExit("cut_font: %s has no glyph for %s" % (source, " ".join("U+%04X" % ord(c) for c in missing)))
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    subset.save_font(font, output, options)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    cut(*sys.argv[1:])
