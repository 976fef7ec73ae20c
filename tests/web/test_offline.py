#!/usr/bin/python3
"""The site kept for use with no network, in every engine, and installable. The manifest has what
Chromium needs to install the page (asked of Chromium), in Spanish, with its icons the sizes it
says. After a first visit another
with the server gone shows the first screen and takes a whole run's first steps. A new build
replaces the kept copy whole: one of whose files comes with other bytes than its list says (a
host halfway through an update) is not kept at all and the old copy stays, and a whole one
replaces the old copy file for file once the old page is gone."""
import json
import os
import shutil
import struct
import sys
import urllib.request

import browser
from browser import Browser, Site, check_screen, expect

sys.path.insert(0, os.path.join(browser.HERE, "..", "..", "web"))
import keep_site  # noqa: E402

ENGINES = browser.ENGINES

# Resolves once the page is controlled by a service worker.
CONTROLLED_SCRIPT = """
const done = arguments[arguments.length - 1];
if (!('serviceWorker' in navigator)) { done(false); return; }
if (navigator.serviceWorker.controller) { done(true); return; }
navigator.serviceWorker.addEventListener('controllerchange', () => done(true));
"""
# Asks for a new version of the worker and resolves with the state the new one came to:
# 'installed' (waiting for the old page to go), 'redundant' (its install failed) or 'none'.
UPDATE_SCRIPT = """
const done = arguments[arguments.length - 1];
(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update();
  const worker = registration.installing || registration.waiting;
  if (!worker) return 'none';
  const settled = () => ['installed', 'redundant', 'activated'].includes(worker.state);
  if (!settled()) await new Promise((resolve) => worker.addEventListener('statechange', () => settled() && resolve()));
  return worker.state;
})().then(done, (error) => done('error: ' + error.message));
"""
# Resolves with whether the page is the newest worker's, with none waiting behind it.
NEWEST_SCRIPT = """
const done = arguments[arguments.length - 1];
navigator.serviceWorker.getRegistration().then(
  (r) => done(!r.waiting && !r.installing && r.active !== null && r.active === navigator.serviceWorker.controller));
"""
# Every kept cache, and the SHA-256 of each file it holds by its path in the site.
CACHES_SCRIPT = """
const done = arguments[arguments.length - 1];
(async () => {
  const kept = {};
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    kept[name] = {};
    for (const request of await cache.keys()) {
      const bytes = await (await cache.match(request)).arrayBuffer();
      const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
      kept[name][new URL(request.url).pathname.slice(1)] = Array.from(hash, (b) => b.toString(16).padStart(2, '0')).join('');
    }
  }
  return kept;
})().then(done, (error) => done('error: ' + error.message));
"""


def check_manifest(page, site, site_dir):
    with urllib.request.urlopen(site.url + "manifest.webmanifest") as response:
        kind = response.headers["Content-Type"]
        manifest = json.load(response)
    expect(kind == "application/manifest+json", "the manifest is served as %s" % kind)
    expected = {"lang": "es", "start_url": ".", "scope": ".", "display": "standalone"}
    for field, value in expected.items():
        expect(manifest.get(field) == value, "the manifest's %s is %r" % (field, manifest.get(field)))
    for field in ("name", "short_name", "theme_color", "background_color"):
        expect(manifest.get(field), "the manifest has no %s" % field)
    expect("numerológica" in manifest["name"], "the manifest's name is not in Spanish: %r" % manifest["name"])
    sizes = set()
    for icon in manifest["icons"]:
        with open(os.path.join(site_dir, icon["src"]), "rb") as f:
            head = f.read(24)
        expect(head[:8] == b"\x89PNG\r\n\x1a\n" and icon["type"] == "image/png", "%s is not a PNG" % icon["src"])
        width, height = struct.unpack(">II", head[16:24])
        expect(icon["sizes"] == "%dx%d" % (width, height), "%s is %dx%d, not %s" % (icon["src"], width, height, icon["sizes"]))
        sizes.add((icon["sizes"], icon["purpose"]))
    expect({("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")} <= sizes, "the icons are %s" % sizes)
    if page.engine == "chromium":
        errors = page.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
        expect(errors == [], "Chromium would not install the page: %s" % errors)


def kept_copy(page, label):
    """The one kept cache's name, and the SHA-256 of each file it holds."""
    kept = page.js_async(CACHES_SCRIPT)
    expect(isinstance(kept, dict) and len(kept) == 1, "%s: the caches are %s" % (label, list(kept) if isinstance(kept, dict) else kept))
    return next(iter(kept.items()))


def check_build_kept(page, folder, label):
    """The kept copy holds exactly the files of the build in `folder`; returns its name."""
    name, files = kept_copy(page, label)
    want = worker_list(folder)
    expect(keep_site.file_digests(folder, want) == want, "%s: the worker's list is not the build's files" % label)
    expect({"index.html", "page.mjs", "vidorazo.wasm", "manifest.webmanifest"} <= set(want),
           "%s: the worker lists only %s" % (label, sorted(want)))
    expect(files == want, "%s: the kept files differ from the build's: %s" % (
        label, sorted(p for p in set(files) | set(want) if files.get(p) != want.get(p))))
    return name


def worker_list(folder):
    """The files the build's service worker lists, with their digests."""
    with open(os.path.join(folder, keep_site.WORKER), encoding="utf-8") as f:
        text = f.read()
    start = text.index("const FILES = ") + len("const FILES = ")
    return json.loads(text[start:text.index(";\n", start)])


def rebuild(folder, marker, listed):
    """Another build in `folder`, its licences changed; unless `listed`, they change again once
    its worker's list is written, as on a host halfway through copying a build."""
    template = os.path.join(browser.HERE, "..", "..", "web", "service_worker.js")
    changed = os.path.join(folder, "licencias.txt")
    with open(changed, "a", encoding="utf-8") as f:
        f.write("%s\n" % marker)
    keep_site.main(folder, template, list(worker_list(folder)))
    if not listed:
        with open(changed, "a", encoding="utf-8") as f:
            f.write("not this build's\n")


def visit(page, url, label):
    page.go(url)
    expect(page.settle(0) == "waiting", "%s: the page did not start (%s)" % (label, page.message()))


def visit_new_build(page, url):
    """Leaves the old build's page and visits again, until the page is the new worker's: it takes
    over once no page of the old one is open, which the browser may see only after the next
    navigation went to the old one (then that page goes too, and the next try is the new one's)."""
    for _ in range(10):
        page.go("about:blank")
        visit(page, url, "visit after the new build")
        if page.js_async(NEWEST_SCRIPT):
            return
    raise browser.TestFailure("the new build's worker never took over")


def test(site_dir, run_screens, work, engine):
    screens = browser.expected_screens(run_screens, work)
    folder = os.path.join(work, "site")
    shutil.copytree(site_dir, folder)
    with Browser(work, engine=engine) as page:
        with Site(folder) as site:
            visit(page, site.url, "first visit")
            check_manifest(page, site, folder)
            expect(page.js_async(CONTROLLED_SCRIPT), "no service worker took the page")
            first = check_build_kept(page, folder, "first visit")
            port = site.server.server_address[1]

        visit(page, site.url, "offline")
        check_screen(page, screens[0], "offline, title screen")
        page.send("x")
        check_screen(page, screens[1], "offline, introduction")

        with Site(folder, port=port) as site:
            kept = kept_copy(page, "before the updates")
            rebuild(folder, "a build halfway", listed=False)
            state = page.js_async(UPDATE_SCRIPT)
            expect(state == "redundant", "a build whose files are not its list's was kept (%s)" % state)
            expect(kept_copy(page, "after a build halfway") == kept, "the kept copy did not stay as it was")

            rebuild(folder, "a whole build", listed=True)
            state = page.js_async(UPDATE_SCRIPT)
            expect(state == "installed", "the new build was not installed (%s)" % state)
            visit_new_build(page, site.url)
            second = check_build_kept(page, folder, "new build")
            expect(second != first, "the new build is kept under the old version's name %s" % first)
            licences = page.js("return fetch('licencias.txt').then((r) => r.text())")
            expect("a whole build" in licences, "the page is served the old build's licences")


if __name__ == "__main__":
    browser.run(test)
