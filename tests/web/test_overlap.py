#!/usr/bin/python3
"""Nothing moves the console off the page or covers it: at browser zoom of 125% to 300% every
cell can be scrolled to and the lines below stay clear of it; the sign that the keys have left
the console (after Shift+Tab, or a click beside it) moves no row of it and covers no border."""
import time

import browser
from browser import Browser, Site, check_screen, expect

# The console's and the help line's boxes in main's scrolled content (CSS px, main scrolled to
# its start), main's scrollable size, and the sign's box in the viewport, once two frames passed.
GEOMETRY = """
const done = arguments[arguments.length - 1];
requestAnimationFrame(() => requestAnimationFrame(() => {
  const main = document.querySelector('main');
  main.scrollTo(0, 0);
  const origin = main.getBoundingClientRect();
  const box = (id) => {
    const element = document.getElementById(id);
    if (!element.checkVisibility()) return null;
    const r = element.getBoundingClientRect();
    return [r.left - origin.left, r.top - origin.top, r.right - origin.left, r.bottom - origin.top];
  };
  done({console: box('console'), help: box('help'), away: box('away'), scroll: [main.scrollWidth, main.scrollHeight],
        ratio: devicePixelRatio});
}));
"""
# The console's outline is 2 px wide, drawn outside its box.
OUTLINE = 2


def geometry(page):
    return page.driver.execute_async_script(GEOMETRY)


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def zoom(page, width, height, factor):
    page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": round(width / factor), "height": round(height / factor), "deviceScaleFactor": factor, "mobile": False})


def check_zoomed(page, g, label):
    left, top, right, bottom = g["console"]
    expect(left >= -0.5 and top >= -0.5, "%s: the console starts at %s, where no scrolling reaches" % (label, g["console"]))
    expect(right <= g["scroll"][0] + 0.5 and bottom <= g["scroll"][1] + 0.5,
           "%s: the console ends at %s, beyond what scrolls into view (%s)" % (label, g["console"], g["scroll"]))
    expect(not overlaps(g["console"], g["help"]), "%s: the console %s covers the help line %s" % (label, g["console"], g["help"]))


def check_sign(page, before, label):
    g = geometry(page)
    expect(g["away"] is not None, "%s: no sign that the keys have left the console" % label)
    expect(all(abs(a - b) < 0.5 for a, b in zip(g["console"], before["console"])),
           "%s: the sign moved the console from %s to %s" % (label, before["console"], g["console"]))
    left, top, right, bottom = g["console"]
    border = [left - OUTLINE, bottom - OUTLINE, right + OUTLINE, bottom + OUTLINE]
    expect(not overlaps(g["away"], border), "%s: the sign %s covers the console's bottom border" % (label, g["away"]))


def test(site_dir, run_screens, work):
    from selenium.webdriver.common.keys import Keys

    screens = browser.expected_screens(run_screens, work)
    with Site(site_dir) as site, Browser(work, 1280, 800) as page:
        expect(page.open(site.url) == "waiting", "the page did not start: %s" % page.message())
        width, height = page.js("return [innerWidth, innerHeight]")
        before = geometry(page)
        page.press(Keys.SHIFT, Keys.TAB)
        check_sign(page, before, "Shift+Tab")
        page.press(Keys.TAB)
        page.js("document.activeElement.blur()")  # as a click beside the console leaves it
        check_sign(page, before, "a click beside the console")
        page.js("document.getElementById('keys').focus()")
        for factor in (1.25, 1.5, 2, 3):
            label = "zoomed to %d%%" % (factor * 100)
            zoom(page, width, height, factor)
            deadline = time.monotonic() + browser.PATIENCE_S
            g = geometry(page)
            while abs(g["ratio"] - factor) > 0.01 and time.monotonic() < deadline:
                g = geometry(page)
            check_zoomed(page, g, label)
        page.send(" ")
        check_screen(page, screens[1], "the name prompt, zoomed")
        expect(page.errors() == [], "the console has errors: %s" % page.errors())


if __name__ == "__main__":
    browser.run(test)
