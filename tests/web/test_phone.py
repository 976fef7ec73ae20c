#!/usr/bin/python3
"""The page on a phone. Upright (412x823): the console at full width, every word of the screen
readable (no text smaller than 12 CSS px), the screen's words below it as the model has them, no
sideways scrolling, the console in view; with the on-screen keyboard up (the viewport 412x450),
still in view. A tap on the words below the console leaves the keys with it, and the next tap on
the console passes the page. Sideways (844x390): the console takes the height, its rows at least
13 px. The words the HTML itself carries, shown before the program runs, are those of the first
screen."""
import html
import re
import urllib.request

import browser
from browser import Browser, Site, check_screen, expect

# Visible text, its size, and the console's place, once two frames have passed (a resize
# observed and laid out).
MEASURE = """
const done = arguments[arguments.length - 1];
requestAnimationFrame(() => requestAnimationFrame(() => {
  const small = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const element = node.parentElement;
    if (!node.textContent.trim() || element.closest('.unseen, [hidden], noscript, #keys')) continue;
    const rect = element.getBoundingClientRect();
    if (rect.width === 0 || rect.height === 0) continue;
    const size = parseFloat(getComputedStyle(element).fontSize);
    if (size < 12) small.push([node.textContent.trim().slice(0, 40), size]);
  }
  const r = document.getElementById('console').getBoundingClientRect();
  const v = window.visualViewport;
  done({small, layout: document.body.dataset.layout, words: Array.from(document.querySelectorAll('#words :is(h2, p, td)'), (p) => p.textContent),
        console: [r.left, r.top, r.right, r.bottom], viewport: [v.width, v.height],
        scrollWidth: document.documentElement.scrollWidth});
}));
"""


def measure(page):
    return page.driver.execute_async_script(MEASURE)


def letters(texts):
    """Every letter and digit, sorted: what the words below the console must hold of the rows,
    however they are set in paragraphs and in whatever order the boxes are read; the title's
    diamond of x's is a picture, which they leave out."""
    found = sorted(c for text in texts for c in text if c.isalnum())
    if any("xxxxxxx" in text for text in texts):
        for _ in range(25):
            found.remove("x")
    return found


def check_in_view(m, label):
    left, top, right, bottom = m["console"]
    width, height = m["viewport"]
    expect(left >= 0 and top >= 0 and right <= width + 0.5 and bottom <= height + 0.5,
           "%s: the console at %s is not inside the %sx%s viewport" % (label, m["console"], width, height))
    expect(m["scrollWidth"] <= width + 0.5, "%s: the page scrolls sideways (%s wide)" % (label, m["scrollWidth"]))


def resize(page, width, height):
    page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 0, "mobile": True})


def tap(page, selector):
    """A finger's tap in the middle of the first element `selector` finds."""
    x, y = page.js("""const r = document.querySelector(arguments[0]).getBoundingClientRect();
                      return [r.left + r.width / 2, r.top + r.height / 2];""", selector)
    for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
        page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})


def check_tap_on_words(page, screens, index):
    """At a page, a tap on its words keeps the keys at the console; the next tap on the console
    passes the page."""
    label = "upright, a tap on the words of screen %d" % (index + 1)
    waits = page.waits()
    tap(page, "#words p")
    expect(page.focused() == "keys", "%s: the focus went to %r" % (label, page.focused()))
    expect(not page.shown("away"), "%s: the page says the keys no longer reach the console" % label)
    expect(page.waits() == waits and page.state() == "waiting", "%s: the run moved on" % label)
    before = page.waits()
    tap(page, "#console")
    expect(page.settle(before) == "waiting", "%s, then on the console: the page did not pass" % label)
    check_screen(page, screens[index + 1], "%s, then on the console" % label)


def served_words(site):
    with urllib.request.urlopen(site.url) as response:
        page = response.read().decode("utf-8")
    words = re.search(r'<div id="words"[^>]*>(.*?)</div>', page, re.S).group(1)
    return [html.unescape(p) for p in re.findall(r"<(?:h2|p|td)>(.*?)</(?:h2|p|td)>", words, re.S)]


def test(site_dir, run_screens, work):
    screens = browser.expected_screens(run_screens, work)
    with Site(site_dir) as site:
        with Browser(work, 412, 823, mobile=True) as page:
            expect(page.open(site.url) == "waiting", "the page did not start: %s" % page.message())
            for index, keys in ((0, None), (1, "x"), (2, "JUAN PEREZ\n"), (3, "25/12/1960\n")):
                if keys:
                    page.send(keys)
                check_screen(page, screens[index], "upright, screen %d" % (index + 1))
                m = measure(page)
                label = "upright, screen %d" % (index + 1)
                expect(m["layout"] == "upright", "%s: the layout is %s" % (label, m["layout"]))
                expect(not m["small"], "%s: text under 12 px: %s" % (label, m["small"]))
                expect(letters(m["words"]) == letters(screens[index]), "%s: the words below the console are %s, not"
                       " those of %s" % (label, m["words"], screens[index]))
                check_in_view(m, label)
                if index == 0:
                    expect(served_words(site) == m["words"], "the HTML's words %s are not the first screen's %s"
                           % (served_words(site), m["words"]))
            width = m["console"][2] - m["console"][0]
            expect(width >= 412 - 2 * 8 - 80 / 3, "upright: the console is %.0f px wide, not the phone's width" % width)
            check_tap_on_words(page, screens, 3)
            resize(page, 412, 450)  # the on-screen keyboard up
            m = measure(page)
            check_in_view(m, "upright with the keyboard up")
            page.send(" ")
            check_screen(page, screens[5], "upright with the keyboard up, the next page")
            expect(page.errors() == [], "the console has errors: %s" % page.errors())

        with Browser(work, 844, 390, mobile=True) as page:
            expect(page.open(site.url) == "waiting", "sideways: the page did not start: %s" % page.message())
            m = measure(page)
            expect(m["layout"] == "sideways", "sideways: the layout is %s" % m["layout"])
            check_in_view(m, "sideways")
            row = (m["console"][3] - m["console"][1]) / browser.ROWS
            expect(row >= 13, "sideways: the console's rows are %.1f px" % row)
            expect(m["console"][3] - m["console"][1] >= 390 - 2 * 8 - 25 / 3, "sideways: the console does not take the height")
            check_screen(page, screens[0], "sideways, title screen")


if __name__ == "__main__":
    browser.run(test)
