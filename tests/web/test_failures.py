#!/usr/bin/python3
"""What the page says when it cannot run: a file of the site missing or broken, a browser with no
WebAssembly, and an exception inside a run. Each time a Spanish message stands in the page,
announced as an alert, and the page is not left loading. With its style refused (a host that
rewrites the page, so that the policy's hash no longer admits it) the run works, and the static
message that it could not start is not shown over it."""

import os

import browser
from browser import Browser, Site, check_screen, expect

PROGRAM = "No se pudo cargar el programa"
# (what is done to the site, file, the message's start and the detail it names)
SITE_CASES = [
    ("missing", "vidorazo.wasm", PROGRAM, "vidorazo.wasm: 404"),
    ("broken", "vidorazo.wasm", PROGRAM, ""),
    ("missing", "vidorazo-mono.woff2", "No se pudo cargar el tipo de letra de la consola", "vidorazo-mono.woff2"),
]


def refused_style(site_dir, work):
    """A copy of the site whose style block is not the one its policy's hash admits, as from a
    host that rewrites the page: the browser refuses the style."""
    folder = browser.site_with(site_dir, work, "missing", "index.html")
    with open(os.path.join(site_dir, "index.html"), encoding="utf-8") as f:
        html = f.read()
    expect(html.count("<style>") == 1, "the page has no style block of its own")
    with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
        f.write(html.replace("<style>", "<style>/* rewritten */"))
    return folder


# Makes the first frame the program hands the page throw inside the run, as a fault in the
# page's side of the seam would.
BREAK_FIRST_FRAME = """
const slice = Uint8Array.prototype.slice;
let frames = 0;
Uint8Array.prototype.slice = function (...range) {
  if (this.length >= 1 << 20 && ++frames === 1) throw new Error('fallo de prueba');
  return slice.apply(this, range);
};
"""


def check_message(page, start, detail, label):
    state = page.settle(0)
    message = page.message()
    expect(state == "failed", "%s: the page is %s, not failed (message %r)" % (label, state, message))
    expect(message.startswith(start) and detail in message, "%s: the page says %r" % (label, message))
    role = page.js("return document.getElementById('message').getAttribute('role')")
    expect(page.shown("message") and role == "alert", "%s: the message is not shown as an alert" % label)
    expect(not page.shown("again"), "%s: \"Otra persona\" is offered" % label)


def check_without_style(page, site_dir, run_screens, work):
    title = browser.expected_screens(run_screens, work)[0]
    label = "the style refused"
    with Site(refused_style(site_dir, work)) as site:
        expect(page.open(site.url) == "waiting", "%s: the page did not start (%s)" % (label, page.message()))
        styled = page.js("return getComputedStyle(document.body).marginTop === '0px'")
        expect(not styled, "%s: the browser applied the style all the same" % label)
        check_screen(page, title, label)
        stalled = page.driver.find_element("id", "stalled")
        expect(not stalled.is_displayed(), "%s: the page says %r over a working run" % (label, stalled.text))


def test(site_dir, run_screens, work):
    with Browser(work) as page:
        check_without_style(page, site_dir, run_screens, work)
        for change, name, start, detail in SITE_CASES:
            with Site(browser.site_with(site_dir, work, change, name)) as site:
                page.driver.get(site.url)
                check_message(page, start, detail, "%s %s" % (name, change))

        with Site(site_dir) as site:
            page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": BREAK_FIRST_FRAME})
            page.driver.get(site.url)
            check_message(page, "El programa se detuvo por un error interno", "fallo de prueba", "a throw in the run")

    # As in browsers whose hardened modes take WebAssembly away.
    with Site(site_dir) as site, Browser(work) as page:
        page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": "delete globalThis.WebAssembly;"})
        page.driver.get(site.url)
        check_message(page, "Este navegador no puede ejecutar WebAssembly", "", "no WebAssembly")
        expect(page.errors() == [], "the console has errors without WebAssembly: %s" % page.errors())


if __name__ == "__main__":
    browser.run(test)
