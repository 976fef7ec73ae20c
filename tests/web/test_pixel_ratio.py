#!/usr/bin/python3
"""A change of device pixel ratio that keeps the window's size in CSS pixels (the window moved to
a screen of another density) is no zoom: the console then has the size, in CSS and in device
pixels, it has when the page is opened on that screen, and it is drawn whole there. In Firefox,
which can change the ratio of one page as a screen does, with the media query events that come
with it (ChromeDriver's emulated ratio sends none)."""
import browser
from browser import Browser, Site, check_screen, expect
from test_display import canvas_image, check_cells, check_letters

ENGINES = ("firefox",)
WIDTH, HEIGHT = 1024, 768
# The console's size once the page has had two frames to follow the change.
GEOMETRY = """
const done = arguments[arguments.length - 1];
requestAnimationFrame(() => requestAnimationFrame(() => {
  const canvas = document.getElementById('console');
  const r = canvas.getBoundingClientRect();
  done({css: [r.width, r.height], device: [canvas.width, canvas.height], ratio: devicePixelRatio});
}));
"""


def test(site_dir, run_screens, work, engine):
    title = browser.expected_screens(run_screens, work)[0]
    with Site(site_dir) as site, Browser(work, WIDTH, HEIGHT, engine=engine) as page:
        opened = {}
        for ratio in (2, 1):
            page.set_pixel_ratio(ratio)
            expect(page.open(site.url) == "waiting", "opened at %dx: the page did not start: %s" % (ratio, page.message()))
            opened[ratio] = page.js_async(GEOMETRY)
        expect(opened[1] != opened[2], "the console is the same at 1x and 2x: %s" % opened[1])
        for ratio in (2, 1, 2):
            page.set_pixel_ratio(ratio)
            moved = page.js_async(GEOMETRY)
            expect(moved == opened[ratio], "moved to a %dx screen: the console is %s, not %s as when opened there"
                   % (ratio, moved, opened[ratio]))
            check_screen(page, title, "moved to a %dx screen" % ratio)
            image, rows = canvas_image(page), page.js("return window.vidorazo.rows()")
            check_cells(image, rows, page.js("return window.vidorazo.cursor()"), "moved to a %dx screen" % ratio)
            check_letters(image, rows, "moved to a %dx screen" % ratio)


if __name__ == "__main__":
    browser.run(test)
