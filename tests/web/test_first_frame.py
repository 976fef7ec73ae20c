#!/usr/bin/python3
"""The title before the program: while the server holds the program (the wasm) back, the page
draws the run's first screen from the build's own cells, with no loading message over it; once
the program has come, the run's own first frame changes nothing: the same rows, cursor and
pixels."""

import browser
from browser import Browser, Site, check_screen, expect

# Resolves once the page has drawn its first screen; polled at each frame, as no event tells of it.
FIRST_DRAWN = """
const done = arguments[arguments.length - 1];
const look = () => (window.vidorazo?.timing.firstScreen ?? null) !== null ? done(true) : requestAnimationFrame(look);
look();
"""
FRAME = """return {state: window.vidorazo.state, rows: window.vidorazo.rows(), cursor: window.vidorazo.cursor(),
  pixels: document.getElementById('console').toDataURL()}"""


def test(site_dir, run_screens, work):
    title = browser.expected_screens(run_screens, work)[0]
    # The held wasm would hold back the load event that get() waits for by default.
    # Reduced motion keeps the cursor steady, lit in both frames whenever they are read.
    with Site(site_dir, held=["vidorazo.wasm"]) as site, \
            Browser(work, load_strategy="eager", reduced_motion=True) as page:
        page.go(site.url)
        page.js_async(FIRST_DRAWN)
        before = page.js(FRAME)
        expect(before["state"] == "loading", "the first screen was drawn with the page %s, not loading" % before["state"])
        check_screen(page, title, "title drawn from the build's cells")
        expect(not page.shown("message"), "a message stands over the title drawn from the build's cells")

        site.release()
        expect(page.settle(0) == "waiting", "the run did not start: %s" % page.message())
        after = page.js(FRAME)
        expect(after["rows"] == before["rows"] and after["cursor"] == before["cursor"],
               "the run's first frame moved the cursor from %s to %s or changed the rows" % (before["cursor"], after["cursor"]))
        expect(after["pixels"] == before["pixels"], "the run's first frame changed the pixels drawn from the build's cells")
        expect(page.errors() == [], "the console has errors: %s" % page.errors())


if __name__ == "__main__":
    browser.run(test)
