#!/usr/bin/python3
"""What the static page says on its own when its script never runs: the script missing or
broken, and the page opened from its file (file://, where the
browser runs no module). A Spanish message stands in the page within seconds, as an alert, and
the loading message is gone; where the script runs, the message never shows, and with scripts
off only the <noscript> line does."""
import os

import browser
from browser import PATIENCE_S, Browser, Site, expect

STALLED = "El programa de esta página no ha podido arrancar."
# (label, file, what is done to it)
CASES = [
    ("the script missing", "page.mjs", "missing"),
    ("the script broken", "page.mjs", "broken"),
]


def check_stalled(page, label):
    from selenium.webdriver.support.ui import WebDriverWait

    stalled = page.driver.find_element("id", "stalled")
    WebDriverWait(page.driver, PATIENCE_S).until(lambda _: stalled.is_displayed(), "%s: no message" % label)
    expect(stalled.text.startswith(STALLED) and stalled.get_attribute("role") == "alert",
           "%s: the page says %r" % (label, stalled.text))
    loading = page.driver.find_element("id", "message")
    expect(not loading.is_displayed(), "%s: the page still says %r" % (label, loading.text))


def test(site_dir, run_screens, work):
    with Browser(work) as page:
        for label, name, change in CASES:
            with Site(browser.site_with(site_dir, work, change, name)) as site:
                page.driver.get(site.url)
                check_stalled(page, label)
        page.driver.get("file://" + os.path.abspath(os.path.join(site_dir, "index.html")))
        check_stalled(page, "opened from its file")

        with Site(site_dir) as site:
            expect(page.open(site.url) == "waiting", "the page did not start: %s" % page.message())
            shown = page.js("return getComputedStyle(document.getElementById('stalled')).display")
            expect(shown == "none", "the message that the script never ran is there (%s)" % shown)

            # With scripts off the <noscript> line alone speaks: the styles' own rules, whatever the time.
            page.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
            page.driver.get(site.url)
            shown = [page.driver.find_element("css selector", s).value_of_css_property("display")
                     for s in ("#stalled", "#message", "noscript p")]
            expect(shown == ["none", "none", "block"], "with scripts off the stalled, loading and noscript "
                   "messages are shown as %s" % shown)


if __name__ == "__main__":
    browser.run(test)
