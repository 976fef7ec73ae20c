#!/usr/bin/python3
"""A whole run in the page, in every engine (JUAN PEREZ, 25/12/1960, S at the question), typed as
keys: the name first mistyped with an ñ and wiped with Esc, a letter of each line taken back with
Backspace. Every screen is the same as in the console model; the colours of chosen cells read
back from the pixels drawn; the page asks nothing of another origin, its policy allows no other
and no inline code but its own style block, and it logs nothing; the reading saved is the very
bytes `vidorazo --texto` writes; "Otra persona" then starts a new run."""
import base64
import hashlib
import sys

import browser
from browser import PALETTE, Browser, Keys, Site, check_screen, expect
from test_ending import CLICKS_SCRIPT, focused, native_reading, saved_file

ENGINES = browser.ENGINES

try:
    import PIL  # noqa: F401
except ImportError:
    browser.skip("no PIL for %s (apt-get install python3-pil)" % sys.executable)

# (screen index, column, row, colours): cells 1-based as in the console, and the set of colours
# drawn in the middle of each. The title's full blocks are yellow on blue, as are the pages; the
# closing screen is light grey on black.
CELLS = [
    (0, 1, 1, {14}), (0, 80, 1, {1}), (0, 40, 22, {14}), (0, 1, 25, {1}),
    (3, 2, 5, {1}), (3, 80, 25, {1}),
    (-1, 80, 1, {0}), (-1, 2, 2, {0}), (-1, 80, 25, {0}),
]
# Line glyphs are antialiased at their edges; their middle is the colour itself.
GLYPH_CELLS = [(3, 1, 5, 14, 1), (3, 12, 7, 14, 1), (-1, 40, 1, 7, 0), (-1, 1, 2, 7, 0)]


def check_cells(page, screen_index, label):
    image, rows = browser.screen_image(page), page.rows()
    for index, column, row, colours in CELLS:
        if index == screen_index:
            seen, want = browser.cell_colours(image, column, row), {PALETTE[c] for c in colours}
            expect(seen == want, "%s, cell (%d, %d): drawn in %s, not %s" % (label, column, row, sorted(seen), want))
    for index, column, row, foreground, background in GLYPH_CELLS:
        if index == screen_index:
            seen = browser.cell_colours(image, column, row)
            glyph = (rows[row - 1] + " " * 80)[column - 1]
            expect({PALETTE[foreground], PALETTE[background]} <= seen,
                   "%s, %r at (%d, %d): drawn in %s, without %s on %s" % (
                       label, glyph, column, row, sorted(seen), PALETTE[foreground], PALETTE[background]))


# What the Content-Security-Policy may allow: this site only, WebAssembly's compiling, and in
# style-src the page's own style block by its hash.
ALLOWED_SOURCES = {"'self'", "'none'", "'wasm-unsafe-eval'"}

CSP_SCRIPT = """return document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content ?? ''"""
# The page's inline style blocks and scripts, and whether its style applies (page.css takes the
# body's margin away).
INLINE_SCRIPT = """return {styles: [...document.querySelectorAll('style')].map((s) => s.textContent),
  scripts: [...document.querySelectorAll('script:not([src])')].length,
  styled: getComputedStyle(document.body).marginTop === '0px'}"""


def check_policy(page):
    policy = page.js(CSP_SCRIPT)
    directives = {d.split()[0]: d.split()[1:] for d in policy.split(";") if d.strip()}
    expect(directives.get("default-src") == ["'none'"], "the policy does not start from nothing: %r" % policy)
    inline = page.js(INLINE_SCRIPT)
    expect(len(inline["styles"]) == 1 and inline["scripts"] == 0,
           "the page has %d style blocks and %d inline scripts, not one and none" % (len(inline["styles"]), inline["scripts"]))
    digest = base64.b64encode(hashlib.sha256(inline["styles"][0].encode("utf-8")).digest()).decode("ascii")
    expect(directives.get("style-src") == ["'self'", "'sha256-%s'" % digest],
           "the policy's style-src is %s, not the site and the page's style block" % directives.get("style-src"))
    expect(inline["styled"], "the page's style block does not apply")
    for name, sources in directives.items():
        wider = [s for s in sources if s not in ALLOWED_SOURCES and not (name == "style-src" and s == "'sha256-%s'" % digest)]
        expect(not wider, "the policy's %s allows %s" % (name, wider))


def typed(screens, text):
    """The name prompt with `text` typed, as the model's prompt shows JUAN PEREZ."""
    row = next(i for i, (empty, full) in enumerate(zip(screens[1], screens[2])) if "JUAN PEREZ" in full and empty != full)
    at = screens[2][row].index("JUAN PEREZ")
    field = screens[1][row].ljust(at + len(text))
    return screens[1][:row] + [(field[:at] + text + field[at + len(text):]).rstrip()] + screens[1][row + 1:]


def test(site_dir, run_screens, work, engine):
    screens = browser.expected_screens(run_screens, work)
    question = browser.question_screen(screens)
    with Site(site_dir) as site, Browser(work, engine=engine) as page:
        page.on_new_document(CLICKS_SCRIPT)  # saved_file sees what Enter presses
        expect(page.open(site.url) == "waiting", "the page did not start: %s" % page.message())
        check_screen(page, screens[0], "title screen")
        check_cells(page, 0, "title screen")
        page.send("x")
        check_screen(page, screens[1], "introduction, name prompt")
        page.send("PEÑA ñ")
        check_screen(page, typed(screens, "PEÑA ñ"), "a name with ñ typed")
        page.send(Keys.ESCAPE)
        check_screen(page, screens[1], "the name wiped with Esc")
        page.send("JUAN PEREA\bZ\n")
        check_screen(page, screens[2], "introduction, date prompt")
        state = page.send("25/12/1961\b0\n")
        for index in range(3, len(screens) - 1):
            check_screen(page, screens[index], "screen %d" % (index + 1))
            if index == 3:
                check_cells(page, 3, "temperament page")
            state = page.send("S" if index == question else " ")
        expect(state == "ended", "the run did not end after the last page (state %s)" % state)
        check_screen(page, screens[-1], "closing screen")
        check_cells(page, -1, "closing screen")

        check_policy(page)
        foreign = page.js("""return performance.getEntriesByType('resource').map(e => e.name)
                             .filter(n => !n.startsWith(location.origin));""")
        expect(foreign == [], "requests to other origins: %s" % foreign)
        expect(page.errors() == [], "the console has errors: %s" % page.errors())

        expect(page.shown("again") and page.text("again") == "Otra persona", "no \"Otra persona\" after the run")
        # The focus is where no key does anything, until a button is chosen (test_ending.py).
        expect(focused(page) == "controls", "the buttons' group does not have the focus")
        page.press(Keys.TAB)
        name = saved_file(page, "the reading", native_reading("JUAN PEREZ", "25/12/1960"))
        expect(name == "lectura-juan-perez.txt", "the reading saved as %s" % name)
        before = page.waits()
        page.click("again")
        expect(page.settle(before) == "waiting", "the new run did not start: %s" % page.message())
        check_screen(page, screens[0], "title screen of the second run")
        expect(not page.shown("again"), "\"Otra persona\" still shown during the second run")
        page.send("x")
        check_screen(page, screens[1], "introduction of the second run")
        expect(page.errors() == [], "the console has errors: %s" % page.errors())


if __name__ == "__main__":
    browser.run(test)
