#!/usr/bin/python3
"""What the page says when it cannot run: a file of the site missing or broken, a browser with no
WebAssembly, and an exception inside a run. Each time a Spanish message stands in the page,
announced as an alert, and the page is not left loading."""

import browser
from browser import Browser, Site, expect

PROGRAM = "No se pudo cargar el programa"
# (what is done to the site, file, the message's start and the detail it names)
SITE_CASES = [
    ("missing", "vidorazo.wasm", PROGRAM, "vidorazo.wasm: 404"),
    ("broken", "vidorazo.wasm", PROGRAM, ""),
    ("missing", "vidorazo-mono.woff2", "No se pudo cargar el tipo de letra de la consola", "vidorazo-mono.woff2"),
    ("missing", "vidorazo.mjs", PROGRAM, "vidorazo.mjs"),
]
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
    shown = page.driver.find_element("id", "message")
    expect(shown.is_displayed() and shown.get_attribute("role") == "alert", "%s: the message is not shown as an alert" % label)
    expect(not page.driver.find_element("id", "again").is_displayed(), "%s: \"Otra persona\" is offered" % label)


def test(site_dir, run_screens, work):
    with Browser(work) as page:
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
