#!/usr/bin/python3
"""Makes the README's picture of the web edition, doc/web.png: the page in headless Chromium at
1024x720 on the temperament page of the run JUAN PEREZ, 25/12/1960.

    doc/make_web_picture.py [SITE_DIR [OUT_FILE]]     (build-web/site and doc/web.png by default)

Needs the site (make web), chromium, chromium-driver and python3-selenium.
"""
import os
import shutil
import sys
import tempfile

DOC = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(DOC, "..", "tests", "web"))
import browser  # noqa: E402  the browser tests' harness

# The shot is taken two frames after the last key.
SETTLED = "requestAnimationFrame(() => requestAnimationFrame(arguments[0]))"


def main():
    site_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(DOC, "..", "build-web", "site")
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(DOC, "web.png")
    if not os.path.isfile(os.path.join(site_dir, "index.html")):
        sys.exit("make_web_picture: no site in %s (make web builds it)" % site_dir)
    work = tempfile.mkdtemp(prefix="vz-web-picture-")
    site = browser.Site(site_dir)
    page = browser.Browser(work, 1024, 720)
    try:
        # A steady cursor: the shot does not depend on the moment of its blink.
        page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
        if page.open(site.url) != "waiting":
            sys.exit("make_web_picture: the page did not start: %s" % page.message())
        page.send(" ")
        page.send("JUAN PEREZ\n")
        page.send("25/12/1960\n")
        if not any("TEMPERAMENTO" in row for row in page.rows()):
            sys.exit("make_web_picture: no temperament page")
        page.driver.execute_async_script(SETTLED)
        with open(out, "wb") as f:
            f.write(page.screenshot_png())
    finally:
        page.close()
        site.close()
        shutil.rmtree(work, ignore_errors=True)
    print(out)


if __name__ == "__main__":
    main()
