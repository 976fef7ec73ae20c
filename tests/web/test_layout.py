#!/usr/bin/python3
"""The console scaled to the window from a desktop to a phone: the whole 80x25 screen inside the
window, as large as the room allows, its proportions kept, drawn at the screen's own resolution,
with the keyboard focused on load, and enlarged by browser zoom; on a phone, a tap on the
console focuses it again, and typing then goes to the run."""
import sys
import time

import browser
from browser import Browser, Site, check_screen, expect

try:
    import PIL  # noqa: F401
except ImportError:
    browser.skip("no PIL for %s (apt-get install python3-pil)" % sys.executable)

GEOMETRY = """
const done = arguments[arguments.length - 1];
// Two frames: the resize observed, the console fitted and drawn.
requestAnimationFrame(() => requestAnimationFrame(() => {
  const box = document.getElementById('screen').getBoundingClientRect();
  const canvas = document.querySelector('#screen canvas');
  const r = canvas.getBoundingClientRect();
  done({left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height,
        box: {left: box.left, top: box.top, width: box.width, height: box.height},
        canvas: [canvas.width, canvas.height], ratio: devicePixelRatio,
        viewport: [innerWidth, innerHeight], scroll: [document.documentElement.scrollWidth,
                                                     document.documentElement.scrollHeight],
        focused: document.activeElement === document.getElementById('keys')});
}));
"""


def geometry(page):
    return page.driver.execute_async_script(GEOMETRY)


def check_aspect(g, reference, label):
    """Width over height as at the reference size, but for the rounding of a cell to whole device
    pixels, which may move each side of either cell by up to one pixel."""
    def cell(m):
        return m["width"] * m["ratio"] / browser.COLUMNS, m["height"] * m["ratio"] / browser.ROWS

    (w, h), (rw, rh) = cell(g), cell(reference)
    tolerance = 1 / w + 1 / h + 1 / rw + 1 / rh
    aspect, wanted = g["width"] / g["height"], reference["width"] / reference["height"]
    expect(abs(aspect / wanted - 1) <= tolerance, "%s: the console's proportions are %.3f, not %.3f (cells of %.1fx%.1f"
           " device pixels)" % (label, aspect, wanted, w, h))


def check_fit(g, label):
    """Inside the window, one side filling its room, at the device's resolution."""
    width, height = g["viewport"]
    expect(g["left"] >= 0 and g["top"] >= 0 and g["right"] <= width and g["bottom"] <= height,
           "%s: the console (%s) is not inside the %dx%d window" % (label, g, width, height))
    expect(g["scroll"][0] <= width, "%s: the page scrolls sideways (%s)" % (label, g["scroll"]))
    room = g["box"]
    # The font size moves in quarter points, and a cell in whole device pixels.
    filled = max(g["width"] / room["width"], g["height"] / room["height"])
    expect(filled >= 0.9, "%s: the console fills only %.0f%% of its room (%s)" % (label, filled * 100, g))
    device = [round(g["width"] * g["ratio"]), round(g["height"] * g["ratio"])]
    expect(all(abs(c - d) <= 1 for c, d in zip(g["canvas"], device)),
           "%s: the canvas has %s pixels for %s device pixels: stretched, not crisp" % (label, g["canvas"], device))


# The title screen is mostly yellow and blue; drawn whole at any size, their shares of the
# console's pixels stay within a few hundredths (the glyphs' edges differ).
SHARE_TOLERANCE = 0.03


def check_drawn_whole(page, reference, label):
    shares = browser.colour_shares(browser.screen_image(page), (14, 1))
    expect(all(abs(a - b) <= SHARE_TOLERANCE for a, b in zip(shares, reference)),
           "%s: yellow and blue fill %.3f and %.3f of the console, not %.3f and %.3f as at 1280x900: not all of"
           " the screen is drawn at this size" % (label, shares[0], shares[1], reference[0], reference[1]))


def check_zoom(page, unzoomed):
    """Browser zoom at 200%: half the CSS pixels, each two device pixels. The console keeps its
    size in CSS pixels, so it is twice as large on the screen, not fitted back to the window (but
    for its cells' rounding, now to finer pixels: up to one unzoomed pixel a cell)."""
    width, height = unzoomed["viewport"]
    page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width // 2, "height": height // 2, "deviceScaleFactor": 2 * unzoomed["ratio"], "mobile": False})
    # The emulated zoom reaches the page as more than one change on a busy machine: wait for the
    # console to settle on its size rather than judge the first frame after it.
    def zoomed(g):
        return (abs(g["width"] - unzoomed["width"]) <= browser.COLUMNS / unzoomed["ratio"]
                and g["canvas"][0] >= 2 * unzoomed["canvas"][0] - browser.COLUMNS)
    deadline = time.monotonic() + browser.PATIENCE_S
    g = geometry(page)
    while not zoomed(g) and time.monotonic() < deadline:
        g = geometry(page)
    expect(zoomed(g),
           "zoomed to 200%%: the console is %.0f CSS px (%d device px) wide, not %.0f (%d)"
           % (g["width"], g["canvas"][0], unzoomed["width"], 2 * unzoomed["canvas"][0]))
    page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def test(site_dir, run_screens, work):
    screens = browser.expected_screens(run_screens, work)
    with Site(site_dir) as site:
        with Browser(work, 1280, 900) as page:
            expect(page.open(site.url) == "waiting", "the page did not start: %s" % page.message())
            check_screen(page, screens[0], "title screen")
            g = geometry(page)
            expect(g["focused"], "the keyboard is not focused on load")
            check_fit(g, "1280x900")
            reference = g
            shares = browser.colour_shares(browser.screen_image(page), (14, 1))
            for width, height in ((1600, 500), (600, 1000), (1024, 768)):
                page.driver.set_window_size(width, height)
                g = geometry(page)
                check_fit(g, "%dx%d" % (width, height))
                check_aspect(g, reference, "%dx%d" % (width, height))
                check_drawn_whole(page, shares, "%dx%d" % (width, height))
            check_zoom(page, g)
            expect(page.errors() == [], "the console has errors: %s" % page.errors())

        for width, height in ((360, 740), (740, 360)):
            label = "phone %dx%d" % (width, height)
            with Browser(work, width, height, mobile=True) as page:
                expect(page.open(site.url) == "waiting", "%s: the page did not start: %s" % (label, page.message()))
                check_screen(page, screens[0], label + ", title screen")
                g = geometry(page)
                check_fit(g, label)
                check_aspect(g, reference, label)
                check_drawn_whole(page, shares, label)
                page.js("document.activeElement.blur()")
                expect(not geometry(page)["focused"], "%s: the keyboard kept the focus" % label)
                x, y = (g["left"] + g["right"]) / 2, (g["top"] + g["bottom"]) / 2
                for kind in ("touchStart", "touchEnd"):
                    points = [{"x": x, "y": y}] if kind == "touchStart" else []
                    page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
                expect(geometry(page)["focused"], "%s: a tap on the console does not focus the keyboard" % label)
                page.send("x")
                check_screen(page, screens[1], label + ", a key typed after the tap")
                expect(page.errors() == [], "%s: the console has errors: %s" % (label, page.errors()))


if __name__ == "__main__":
    browser.run(test)
