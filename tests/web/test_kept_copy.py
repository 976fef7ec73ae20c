#!/usr/bin/python3
"""The kept copy is never worse than the network. On a host that redirects /index.html to / (a
default of common static hosts) every later visit starts, online and offline. Files of the kept
copy damaged on the visitor's disk are fetched again and the copy mended, so the next visit
starts and the one after it does with no network. The server answers a revalidation of an
unchanged file with a 304."""
import urllib.error
import urllib.parse
import urllib.request

import browser
import serve
from browser import Browser, Site, check_screen, expect
from test_offline import CONTROLLED_SCRIPT, kept_copy, visit, worker_list

# Puts other bytes in place of some of the kept files: arguments are the paths and their bytes.
DAMAGE_SCRIPT = """
const [damaged, done] = arguments;
(async () => {
  const [name] = await caches.keys();
  const cache = await caches.open(name);
  for (const [path, text] of Object.entries(damaged)) {
    const kept = await cache.match(path);
    await cache.put(path, new Response(text, {headers: kept.headers}));
  }
  return name;
})().then(done, (error) => done('error: ' + error.message));
"""


class RedirectingHost(serve.SiteHandler):
    """A host that sends /index.html to / for good."""

    def answer(self, with_body):
        if urllib.parse.urlsplit(self.path).path == "/index.html":
            self.send_response(301)
            self.send_header("Location", "/")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        super().answer(with_body)


def start_controlled(page, url, label):
    visit(page, url, label)
    expect(page.driver.execute_async_script(CONTROLLED_SCRIPT), "%s: no service worker took the page" % label)


def check_redirecting_host(page, site_dir, screens):
    with Site(site_dir, handler=RedirectingHost) as site:
        start_controlled(page, site.url, "redirecting host, first visit")
        for label in ("redirecting host, reload", "redirecting host, another visit"):
            page.driver.get("about:blank")
            visit(page, site.url, label)
            check_screen(page, screens[0], label)
        port = site.server.server_address[1]
    page.driver.refresh()
    expect(page.settle(0) == "waiting", "redirecting host, offline: the page did not start (%s)" % page.message())
    check_screen(page, screens[0], "redirecting host, offline")
    return port


def check_damaged_copy(page, site_dir, screens):
    want = worker_list(site_dir)
    script = next(name for name in want if name.endswith(".mjs"))
    damaged = {"index.html": "<!doctype html><p>dañado", script: "export {", "vidorazo.wasm": "\0asm"}
    with Site(site_dir) as site:
        start_controlled(page, site.url, "before the damage")
        name = page.driver.execute_async_script(DAMAGE_SCRIPT, damaged)
        expect(not name.startswith("error"), "the kept copy could not be damaged: %s" % name)
        page.driver.get("about:blank")
        visit(page, site.url, "a visit with the kept copy damaged")
        check_screen(page, screens[0], "a visit with the kept copy damaged")
        expect(kept_copy(page, "after the damage") == (name, want), "the kept copy was not mended")
    page.driver.refresh()
    expect(page.settle(0) == "waiting", "mended copy, offline: the page did not start (%s)" % page.message())
    page.send("x")
    check_screen(page, screens[1], "mended copy, offline")


def check_revalidation(site_dir):
    with Site(site_dir) as site:
        with urllib.request.urlopen(site.url + "licencias.txt") as response:
            tag = response.headers["ETag"]
        expect(tag, "the server sends no ETag")
        request = urllib.request.Request(site.url + "licencias.txt", headers={"If-None-Match": tag})
        try:
            with urllib.request.urlopen(request) as response:
                status = response.status
        except urllib.error.HTTPError as error:
            status = error.code
        expect(status == 304, "an unchanged file revalidated is answered %s, not 304" % status)


def test(site_dir, run_screens, work):
    screens = browser.expected_screens(run_screens, work)
    check_revalidation(site_dir)
    with Browser(work) as page:
        check_redirecting_host(page, site_dir, screens)
    with Browser(work) as page:
        check_damaged_copy(page, site_dir, screens)


if __name__ == "__main__":
    browser.run(test)
