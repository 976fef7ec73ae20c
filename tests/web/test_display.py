#!/usr/bin/python3
"""The console as the canvas draws it, in every engine, read back from its own pixels at three
sizes: blanks and full blocks one colour each cell, as rows() has them; double lines and blocks
joined with no seam; the cursor blinking, and steady when the visitor asks for reduced motion
(where the engine's driver can ask); once the cursor has left a row for another, nothing of it
stays behind in the cell it left."""
import base64
import io
import sys

import browser
from browser import PALETTE, Browser, ScriptTimeout, Site, TestFailure, check_screen, expect

try:
    from PIL import Image
except ImportError:
    browser.skip("no PIL for %s (apt-get install python3-pil)" % sys.executable)

ENGINES = browser.ENGINES
SIZES = [(1280, 900), (900, 640), (1700, 1100)]

CANVAS = "return document.getElementById('console').toDataURL('image/png')"

# Resolves with whether the cursor was seen lit and unlit within `frames` animation frames (or,
# with `until_both`, as soon as both were seen): lit when the bottom of its cell differs from the
# top, which on a blank cell is the background.
CURSOR_SEEN = """
const [frames, untilBoth, done] = arguments;
const canvas = document.getElementById('console');
const probe = Object.assign(document.createElement('canvas'), {width: canvas.width, height: canvas.height});
const context = probe.getContext('2d', {willReadFrequently: true});
const [column, row] = window.vidorazo.cursor();
const width = canvas.width / 80, height = canvas.height / 25;
const x = Math.floor((column - 0.5) * width);
const seen = new Set();
let left = frames;
const look = () => {
  context.drawImage(canvas, 0, 0);
  const top = context.getImageData(x, (row - 1) * height, 1, 1).data.join();
  const bottom = context.getImageData(x, row * height - 1, 1, 1).data.join();
  seen.add(top !== bottom ? 'lit' : 'unlit');
  if ((untilBoth && seen.size === 2) || --left === 0) done([...seen].sort());
  else requestAnimationFrame(look);
};
requestAnimationFrame(look);
"""


def canvas_image(page):
    data = page.js(CANVAS).split(",", 1)[1]
    return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")


def cell_box(image, column, row):
    width, height = image.width // browser.COLUMNS, image.height // browser.ROWS
    return ((column - 1) * width, (row - 1) * height, column * width, row * height)


def runs(line, glyph):
    """(first, last) columns, 1-based, of each run of two or more `glyph` in `line`."""
    found, start = [], None
    for i, c in enumerate(line + "\0", 1):
        if c == glyph and start is None:
            start = i
        elif c != glyph and start is not None:
            if i - start >= 2:
                found.append((start, i - 1))
            start = None
    return found


def check_cells(image, rows, cursor, label):
    expect(image.width % browser.COLUMNS == 0 and image.height % browser.ROWS == 0,
           "%s: the canvas (%dx%d) is not whole cells" % (label, image.width, image.height))
    for r, line in enumerate(rows, 1):
        for c, glyph in enumerate(line.ljust(browser.COLUMNS), 1):
            if glyph not in " █" or [c, r] == cursor:
                continue
            colours = {colour for _, colour in image.crop(cell_box(image, c, r)).getcolors(1 << 16)}
            expect(len(colours) == 1, "%s: the %r at (%d, %d) is drawn in %s" % (label, glyph, c, r, sorted(colours)))
            expect(glyph != "█" or colours == {PALETTE[14]}, "%s: the block at (%d, %d) is %s" % (label, c, r, colours))


def is_drawn_as_shape(glyph):
    """The box and block glyphs, which the page draws as rectangles rather than from the font."""
    return "\u2500" <= glyph <= "\u259f"


def check_letters(image, rows, label):
    """Every glyph from the font has ink in its own cell."""
    blank = [(c, r, glyph) for r, line in enumerate(rows, 1) for c, glyph in enumerate(line.ljust(browser.COLUMNS), 1)
             if glyph != " " and not is_drawn_as_shape(glyph)
             and len(image.crop(cell_box(image, c, r)).getcolors(1 << 16)) == 1]
    expect(not blank, "%s: %d glyphs are not drawn in their cells, first %s" % (label, len(blank), blank[:5]))


def check_seamless(image, rows, label):
    """Across a run of ═ every pixel column is the same, and down a run of ║ every pixel row."""
    columns = ["".join(line.ljust(browser.COLUMNS)[c] for line in rows) for c in range(browser.COLUMNS)]
    spans = [("═", (first, r), (last, r)) for r, line in enumerate(rows, 1) for first, last in runs(line, "═")]
    spans += [("║", (c, first), (c, last)) for c, column in enumerate(columns, 1) for first, last in runs(column, "║")]
    expect(spans, "%s: no run of double lines to check" % label)
    for glyph, start, end in spans:
        left, top = cell_box(image, *start)[:2]
        right, bottom = cell_box(image, *end)[2:]
        band = image.crop((left, top, right, bottom))
        if glyph == "═":
            band = band.transpose(Image.Transpose.ROTATE_90)  # its pixel columns become rows
        lines = {tuple(band.getpixel((x, y)) for x in range(band.width)) for y in range(band.height)}
        expect(len(lines) == 1, "%s: %s from %s to %s (column, row) has a seam" % (label, glyph, start, end))


def cursor_seen(page, frames, until_both):
    try:
        return page.js_async(CURSOR_SEEN, frames, until_both)
    except ScriptTimeout:
        raise TestFailure("the cursor did not blink within %d s" % browser.PATIENCE_S) from None


def next_frame(page):
    """Returns once the browser has drawn a frame after this call: what was shown is drawn."""
    page.js_async("requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")


def test(site_dir, run_screens, work, engine):
    screens = browser.expected_screens(run_screens, work)
    with Site(site_dir) as site:
        with Browser(work, engine=engine) as page:
            expect(page.open(site.url) == "waiting", "the page did not start: %s" % page.message())
            for width, height in SIZES:
                label = "%dx%d" % (width, height)
                page.resize(width, height)
                # WebKit's window is resized in two steps, each reaching the page in its own time:
                # two frames after the resize the canvas may still be drawn for the first step.
                page.arranged()
                rows = page.js("return window.vidorazo.rows()")
                expect([row.rstrip() for row in rows] == screens[0], "%s: rows() is not the title screen" % label)
                image = canvas_image(page)
                check_cells(image, rows, page.js("return window.vidorazo.cursor()"), label)
                check_letters(image, rows, label)
                check_seamless(image, rows, label)
            page.send("x")
            check_screen(page, screens[1], "name prompt")
            expect(cursor_seen(page, 1 << 30, True) == ["lit", "unlit"], "the cursor does not blink")
            # The name's row is the same after Enter, but for the cursor that was at its end.
            page.send("JUAN PEREZ\n")
            check_screen(page, screens[2], "date prompt")
            check_cells(canvas_image(page), page.js("return window.vidorazo.rows()"),
                        page.js("return window.vidorazo.cursor()"), "date prompt")

        if engine == "webkit":
            return  # WebKitWebDriver has no way to ask for reduced motion
        with Browser(work, engine=engine, reduced_motion=True) as page:
            expect(page.open(site.url) == "waiting", "the page did not start: %s" % page.message())
            page.send("x")
            # Three of the cursor's blinks at 60 frames a second.
            expect(cursor_seen(page, 45, False) == ["lit"], "the cursor is not steady with reduced motion")
            # The Enter in a frame of its own: it changes no cell of the name's row, which must be
            # drawn again all the same, since the cursor, steady here, has left it.
            page.send("JUAN PEREZ")
            next_frame(page)
            page.send("\n")
            next_frame(page)
            check_screen(page, screens[2], "date prompt, the Enter in a frame of its own")
            check_cells(canvas_image(page), page.js("return window.vidorazo.rows()"),
                        page.js("return window.vidorazo.cursor()"), "date prompt, the Enter in a frame of its own")
            expect(page.errors() == [], "the console has errors: %s" % page.errors())


if __name__ == "__main__":
    browser.run(test)
