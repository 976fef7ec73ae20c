#!/usr/bin/python3
"""Measures the web edition in headless Chromium on a phone's profile (412x823, 150 ms latency,
1.6 Mbit/s down, 750 kbit/s up, the CPU slowed 4x), served from this machine as a static host
would serve it: by web/serve.py (HTTP/1.1, gzip where a host compresses) and, where nginx is
installed, by nginx over HTTP/2 with a throwaway certificate (nginx_site.py).

A first visit is a navigation with the browser's cache off; a second visit one with the site in
the cache. For each, the page times itself from the navigation's start to the first screen,
taken once its frame is drawn (window.vidorazo.timing.firstScreen: the build's own cells,
drawn while the program loads, where the page has them). A first visit also gives the time of
the run's own first frame, drawn (timing.runScreen, or the first screen on a page without it),
the first frame with the screen's words laid out below the console (on the phone, the first
screen's words in readable type), the main thread's work up to the first screen (CDP
Performance.getMetrics' TaskDuration, taken once the run waits for its first key), its bytes
(Resource Timing) and its requests (the network events of the page, up to its service worker's
keeping the site). A whole run after each second visit (JUAN PEREZ, 25/12/1960, S at the
question) times each key by the browser's Event Timing: the page's own work for it (the
handlers' time, with the run's frame that they bring) and its time to the frame presented. The
site's size is what its files weigh as sent. With --reference, another build of the site is
measured in the same way in the same run, each figure beside its own, and the times are judged
as ratios to the reference's (goals.py); without one they are shown unjudged, since a busy
machine's times alone say nothing. With --lighthouse (the path of a Lighthouse 12 command, from
npm: a tool of this bench only, never of the site), its mobile performance, accessibility and
best practices scores are added. Prints the figures as rows for pty_bench.py's table (--rows-out writes them as
JSON for it).
"""
import argparse
import gzip
import json
import os
import statistics
import subprocess
import sys
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "web"))
import browser  # noqa: E402  the browser tests' harness: server, Chromium, waits on the page
import goals  # noqa: E402
import nginx_site  # noqa: E402
import serve  # noqa: E402

NAME, DATE = "JUAN PEREZ\n", "25/12/1960\n"
PHONE = (412, 823)
NETWORK = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8, "uploadThroughput": 750e3 / 8}
CPU_SLOWDOWN = 4

# Resolves once the site's service worker is active, with its copy of the site kept.
KEPT = """const done = arguments[arguments.length - 1];
navigator.serviceWorker.ready.then(() => done(true), (error) => done('error: ' + error.message));"""
TRANSFERRED = """return [performance.getEntriesByType('navigation')[0]]
    .concat(performance.getEntriesByType('resource')).reduce((n, e) => n + e.transferSize, 0);"""
# Set before any page of the site runs: window.wordsShownAt, the time of the first frame in
# which the screen's words below the console are laid out (the first screen's, on the phone).
WATCH_WORDS = """(() => {
  const look = (now) => {
    const p = document.querySelector('#words p');
    if (p && p.textContent.trim() && p.getClientRects().length > 0) window.wordsShownAt = now;
    else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
})();"""
# Keeps the Event Timing entries of the keys from here on (those of 16 ms and more: the least
# the browser reports) in window.keyEntries.
WATCH_KEYS = """window.keyEntries = [];
new PerformanceObserver((list) => window.keyEntries.push(...list.getEntries()
  .filter((e) => e.interactionId > 0)
  .map((e) => ({id: e.interactionId, work: e.processingEnd - e.processingStart, duration: e.duration}))))
  .observe({type: 'event', durationThreshold: 16});"""
# Resolves, two frames on (the last key's entry is reported once its frame is presented), with
# each key's page work (the sum over its events) and its time to the frame presented.
KEY_TIMES = """const done = arguments[arguments.length - 1];
requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() => {
  const keys = new Map();
  for (const e of window.keyEntries) {
    const key = keys.get(e.id) || {work: 0, presented: 0};
    key.work += e.work;
    key.presented = Math.max(key.presented, e.duration);
    keys.set(e.id, key);
  }
  done([...keys.values()].map((k) => [k.work, k.presented]));
}, 100)));"""


class Visit:
    """One visit's figures: ms to the first screen, and for a first visit ms to its words
    on screen, main-thread ms, bytes, requests and ms to the run's first frame."""

    def __init__(self, ms, paint=None, work=None, size=None, requests=None, run=None):
        self.ms, self.paint, self.work, self.size, self.requests, self.run = ms, paint, work, size, requests, run


def phone(work, secure):
    page = browser.Browser(work, *PHONE, mobile=True, network_log=True, desynchronized=True,
                           extra_args=["--ignore-certificate-errors"] if secure else [])
    cdp = page.driver.execute_cdp_cmd
    cdp("Network.enable", {})
    cdp("Network.emulateNetworkConditions", NETWORK)
    cdp("Emulation.setCPUThrottlingRate", {"rate": CPU_SLOWDOWN})
    cdp("Performance.enable", {})
    cdp("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_WORDS})
    return page


def task_ms(page):
    metrics = page.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    return 1000 * next(m["value"] for m in metrics if m["name"] == "TaskDuration")


def requests_sent(page):
    """The page's requests since the last call, from the performance log."""
    count = 0
    for entry in page.driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message["method"] == "Network.requestWillBeSent" and message["params"]["request"]["url"].startswith("http"):
            count += 1
    return count


def visit(page, url, cached, kept):
    """One navigation from a blank page. A first visit finds nothing of the site kept: neither in
    the browser's cache nor by its service worker, which would otherwise serve it with no bytes
    sent; it is counted until the service worker (`kept`, when the site has one) keeps the site,
    as a visitor's would before a second visit."""
    page.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": not cached})
    page.driver.get("about:blank")
    if not cached:
        parts = urllib.parse.urlsplit(url)
        page.driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                                    {"origin": "%s://%s" % (parts.scheme, parts.netloc), "storageTypes": "all"})
    requests_sent(page)
    before = task_ms(page)
    if page.open(url) != "waiting":
        raise SystemExit("web_bench: the page did not start: %s" % page.message())
    work = task_ms(page) - before
    ms = page.js("return window.vidorazo.timing.firstScreen")
    if cached:
        return Visit(ms)
    paint, size = page.js("return window.wordsShownAt ?? NaN"), page.js(TRANSFERRED)
    run = page.js("return window.vidorazo.timing.runScreen ?? window.vidorazo.timing.firstScreen")
    if kept:
        done = page.driver.execute_async_script(KEPT)
        if done is not True:
            raise SystemExit("web_bench: the site was not kept: %s" % done)
    return Visit(ms, paint, work, size, requests_sent(page), run)


def play(page, question):
    """A whole run from the first screen, S at the `question`th page (counted from the first
    result page) or, where None, at the page that asks; each key's (page work, presented) ms
    and the question's place."""
    page.js(WATCH_KEYS)
    page.send("x")
    page.send(NAME)
    state = page.send(DATE)
    at = 0
    while state == "waiting":
        asks = any("¿" in row for row in page.rows()) if question is None else at == question
        if asks:
            question = at
        state = page.send("S" if asks else " ")
        at += 1
    if state != "ended":
        raise SystemExit("web_bench: the run did not end: %s" % page.message())
    return page.driver.execute_async_script(KEY_TIMES), question


def measure(site_dir, work, runs, host, question=None):
    """The first visits, the second visits and the keys' times over `runs` rounds, the site
    served by `host` (browser.Site or nginx_site.NginxSite), and the place of the run's question."""
    first, second, keys = [], [], []
    kept = os.path.isfile(os.path.join(site_dir, "sw.js"))
    with host(site_dir) as site, phone(work, site.url.startswith("https")) as page:
        page.open(site.url)  # the first start of a browser profile is not what a visitor waits for
        for _ in range(runs):
            first.append(visit(page, site.url, False, kept))
            second.append(visit(page, site.url, True, kept))
            times, question = play(page, question)
            keys += times
    return (first, second, keys), question


def site_bytes(site):
    """Every file of the site as the server sends it (gzip level 6 where it compresses)."""
    total = 0
    for name in sorted(os.listdir(site)):
        with open(os.path.join(site, name), "rb") as f:
            data = f.read()
        extension = os.path.splitext(name)[1]
        total += len(data) if extension in serve.COMPRESSED else len(gzip.compress(data, 6, mtime=0))
    return total


LIGHTHOUSE_CATEGORIES = ("performance", "accessibility", "best-practices")


def lighthouse_scores(command, site_dir, work):
    """Lighthouse's mobile performance, accessibility and best practices scores (0-100) for the
    site served."""
    report = os.path.join(work, "lighthouse.json")
    with browser.Site(site_dir) as site:
        subprocess.run([command, site.url, "--quiet", "--output=json", "--output-path=" + report,
                        "--only-categories=" + ",".join(LIGHTHOUSE_CATEGORIES),
                        "--chrome-flags=--headless=new --no-sandbox"],
                       check=True, env=dict(os.environ, CHROME_PATH=browser.find_tools()[0]))
    with open(report, encoding="utf-8") as f:
        categories = json.load(f)["categories"]
    return tuple(round(100 * categories[name]["score"]) for name in LIGHTHOUSE_CATEGORIES)


def lighthouse_row(scores, reference):
    """Each score at least its bound; the reference's, where it was scored, beside them."""
    text = " / ".join("%d" % s for s in scores)
    if reference:
        text += " (reference %s)" % " / ".join("%d" % s for s in reference)
    return ("Web, phone: Lighthouse performance / accessibility / best practices", text,
            ">= %s" % " / ".join("%d" % g for g in goals.WEB_LIGHTHOUSE),
            goals.verdict(all(s >= g for s, g in zip(scores, goals.WEB_LIGHTHOUSE))))


def figures(first, second, keys):
    """The medians: first visit ms, its words on screen ms, main-thread ms, KB and requests, second
    visit ms, a key's page work ms and its ms to the frame presented, and the first visit's ms
    to the run's first frame (NaN where it was not taken)."""
    median = statistics.median
    nan = float("nan")
    return (median(v.ms for v in first), median(v.paint for v in first), median(v.work for v in first),
            median(v.size for v in first) / 1000, median(v.requests for v in first),
            median(v.ms for v in second),
            median(k[0] for k in keys) if keys else nan, median(k[1] for k in keys) if keys else nan,
            median(v.run for v in first) if all(v.run is not None for v in first) else nan)


def rows(measured, site_total, reference=None, served="serve.py", first_visit=goals.WEB_FIRST_VISIT_HTTP1):
    """The table's rows from measure()'s figures: the times as ratios to the reference's, unjudged
    without one (the first visit's at most `first_visit` of it), and the bytes, requests and a
    key's page work against bounds of their own, the reference's beside them; then, unjudged,
    when the run's own first frame came."""
    first, second, keys = measured
    ours = figures(*measured)
    theirs = figures(*reference) if reference else (None,) * len(ours)
    prefix = "Web, phone (%s): " % served

    def timed(name, i, most, shown, note):
        return goals.ratio_row(prefix + name, ours[i], theirs[i], "reference", most, lambda v: shown % v, note)

    def bounded(name, i, most, shown, note=""):
        if reference:
            note += ("; " if note else "") + "reference " + shown % theirs[i]
        return goals.at_most_row(prefix + name, ours[i], most, lambda v: shown % v, note or None)

    table = [
        timed("first visit to first screen drawn", 0, first_visit, "%.0f ms", "%d visits" % len(first)),
        timed("first visit to its words on screen", 1, goals.WEB_WORDS, "%.0f ms", "their first frame"),
        timed("main thread to first screen", 2, goals.WEB_MAIN_THREAD, "%.0f ms", "first visits"),
        bounded("bytes of a first visit", 3, goals.WEB_FIRST_VISIT_KB, "%.1f KB", "site %.1f KB gzip" % (site_total / 1000)),
        bounded("requests of a first visit", 4, goals.WEB_REQUESTS, "%d"),
        timed("second visit to first screen drawn", 5, goals.WEB_SECOND_VISIT, "%.0f ms", "%d visits" % len(second)),
        bounded("a key's page work", 6, goals.WEB_KEY_WORK_MS, "%.1f ms", "%d keys, CPU x%d" % (len(keys), CPU_SLOWDOWN)),
        timed("key to its frame presented", 7, goals.WEB_KEY_FRAME, "%.0f ms", "Event Timing"),
    ]
    if ours[8] == ours[8]:
        shown = "%.0f ms" % ours[8]
        if reference:
            shown += " (reference %.0f ms, x%.2f)" % (theirs[8], ours[8] / theirs[8])
        table.append((prefix + "first visit to the run's first frame", shown, "none (the program's start)", "-"))
    return table


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", default="build-web/site")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--reference", help="another build of the site, measured beside it in the same run")
    parser.add_argument("--lighthouse", help="the lighthouse command, for its scores (optional)")
    parser.add_argument("--rows-out", help="file for the rows, as JSON, for pty_bench.py --extra-rows")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        raise SystemExit("web_bench: no site in %s (make web builds it)" % args.site)
    browser.find_tools()
    hosts = [("serve.py", browser.Site, goals.WEB_FIRST_VISIT_HTTP1)]
    if nginx_site.available():
        hosts.append(("nginx, HTTP/2", nginx_site.NginxSite, goals.WEB_FIRST_VISIT_HTTP2))
    if len(hosts) == 1:
        print("web_bench: no nginx (apt-get install nginx): the site is measured through serve.py only", file=sys.stderr)
    work = browser.tempfile.mkdtemp(prefix="vz-web-bench-")
    table = []
    try:
        for served, host, first_visit in hosts:
            ours, theirs, question = ([], [], []), ([], [], []), None
            # A round of ours beside one of the reference's, so that the machine's load moves both alike.
            for _ in range(args.runs):
                measured, question = measure(args.site, work, 1, host, question)
                ours = tuple(a + b for a, b in zip(ours, measured))
                if args.reference:
                    theirs = tuple(a + b for a, b in zip(theirs, measure(args.reference, work, 1, host, question)[0]))
            table += rows(ours, site_bytes(args.site), theirs if args.reference else None, served, first_visit)
        if args.lighthouse:
            theirs = lighthouse_scores(args.lighthouse, args.reference, work) if args.reference else None
            table.append(lighthouse_row(lighthouse_scores(args.lighthouse, args.site, work), theirs))
    finally:
        browser.shutil.rmtree(work, ignore_errors=True)
    if args.rows_out:
        with open(args.rows_out, "w", encoding="utf-8") as f:
            json.dump(table, f)
    for row in table:
        print(" | ".join(row))
    return 0


if __name__ == "__main__":
    sys.exit(main())
