#!/usr/bin/python3
"""The closing notice: the run's end is plain (the cursor no longer blinks, the help line no
longer says that a key goes on); its buttons can be reached wherever the notice is seen,
sideways on phones and in a low window; and printing gives the whole reading, on as many
sheets as it takes, on A4 and Letter."""
import base64
import math
import re

import browser
from browser import Browser, Site, check_screen, expect

# The cursor's cell (its underline is drawn over the cell's lowest eighth) as drawn, in every
# frame over four of the cursor's blinks: the distinct pixel data seen.
CURSOR_FRAMES = """
const done = arguments[arguments.length - 1];
const canvas = document.getElementById('console');
const [column, row] = window.vidorazo.cursor();
const w = canvas.width / 80, h = canvas.height / 25;
const context = canvas.getContext('2d');
const seen = new Set();
const start = performance.now();
const frame = () => {
  const data = context.getImageData(Math.round((column - 1) * w), Math.round(row * h - h / 4), Math.round(w), Math.round(h / 4)).data;
  seen.add(Array.from(data).join());
  if (performance.now() - start < 1000) requestAnimationFrame(frame);
  else done(Array.from(seen, (s) => new Set(s.split(',')).size));
};
requestAnimationFrame(frame);
"""
# The buttons shown at the notice and whether each is inside the viewport once the page has
# brought it there; and where the console's top row (the notice's first) then is.
BUTTONS = """
const done = arguments[arguments.length - 1];
requestAnimationFrame(() => requestAnimationFrame(() => {
  const v = window.visualViewport;
  const buttons = Array.from(document.querySelectorAll('#controls button:not([hidden])'), (b) => {
    const r = b.getBoundingClientRect();
    return [b.id, r.top >= 0 && r.left >= 0 && r.bottom <= v.height + 0.5 && r.right <= v.width + 0.5];
  });
  done({buttons, consoleTop: document.getElementById('console').getBoundingClientRect().top});
}));
"""
PAGE = re.compile(rb"/Type\s*/Page[^s]")
# Sheets in points, and the print's line height (page.css: 10pt type, 1.3 lines).
SHEETS = {"A4": (595.28, 841.89), "Letter": (612, 792)}
LINE_PT = 13


def play_to_end(page, screens):
    page.send("x")
    page.send("JUAN PEREZ\n")
    page.send("25/12/1960\n")
    question = browser.question_screen(screens)
    state = None
    for index in range(3, len(screens) - 1):
        state = page.send("S" if index == question else " ")
    expect(state == "ended", "the run did not end (state %s)" % state)
    check_screen(page, screens[-1], "closing notice")


def check_plain_end(page):
    frames = page.driver.execute_async_script(CURSOR_FRAMES)
    expect(len(frames) == 1, "at the end the cursor's cell is drawn %d ways over a second: it still blinks"
           % len(frames))
    help_line = page.js("return document.getElementById('below').innerText")
    expect("cualquiera pasa" not in help_line and "pantalla siguiente" not in help_line,
           "at the end the help line still says a key goes on: %r" % help_line)


def check_print(page, reading):
    lines = sum(1 for _ in reading.splitlines())
    for name, (width, height) in SHEETS.items():
        pdf = page.driver.execute_cdp_cmd("Page.printToPDF", {"paperWidth": width / 72, "paperHeight": height / 72})
        sheets = len(PAGE.findall(base64.b64decode(pdf["data"])))
        least = math.ceil(lines * LINE_PT / height)
        expect(sheets >= least, "printed on %s, the reading's %d lines take %d sheets, not at least %d"
               % (name, lines, sheets, least))


def test(site_dir, run_screens, work):
    screens = browser.expected_screens(run_screens, work)
    with Site(site_dir) as site:
        with Browser(work, 1280, 800) as page:
            expect(page.open(site.url) == "waiting", "the page did not start: %s" % page.message())
            play_to_end(page, screens)
            check_plain_end(page)
            check_print(page, page.js("return document.getElementById('reading').textContent"))
        for width, height, mobile in ((915, 412, True), (844, 390, True), (740, 360, True), (667, 375, True),
                                      (1024, 600, False)):
            label = "%dx%d" % (width, height)
            with Browser(work, width, height, mobile=mobile) as page:
                expect(page.open(site.url) == "waiting", "%s: the page did not start: %s" % (label, page.message()))
                play_to_end(page, screens)
                seen = page.driver.execute_async_script(BUTTONS)
                buttons = seen["buttons"]
                expect(buttons and all(inside for _, inside in buttons),
                       "%s: at the closing notice the buttons in view are %s" % (label, buttons))
                expect(seen["consoleTop"] >= -0.5, "%s: the buttons were brought into view, the notice's first rows"
                       " out of it (the console's top at %.0f px)" % (label, seen["consoleTop"]))


if __name__ == "__main__":
    browser.run(test)
