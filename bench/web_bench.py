#!/usr/bin/python3
"""Measures the web edition in headless Chromium on a phone's profile (412x823, 150 ms latency,
1.6 Mbit/s down, 750 kbit/s up, the CPU slowed 4x), served from this machine as a static host
would serve it (web/serve.py, gzip where a host compresses).

A first visit is a navigation with the browser's cache off; a second visit one with the site in
the cache. For each, the page times itself from the navigation's start to the frame that shows
the first screen (window.vidorazo.timing.firstScreen), and the main thread's work up to the
screen is the page's task time (CDP Performance.getMetrics' TaskDuration, taken once the run
waits for its first key). A first visit's bytes are what its requests transferred (Resource
Timing). A whole run after each second visit (JUAN PEREZ, 25/12/1960, S at the question) times
each key, from its event to the frame that shows its screen. The site's size is what its files
weigh as sent. With --reference, another build of the site (the edition drawn by xterm.js, say)
is measured in the same way in the same run, each figure beside its own, and the times are judged
as ratios to the reference's (goals.py); without one they are shown unjudged, since a busy
machine's times alone say nothing. With --lighthouse (the path of a Lighthouse 12 command, from
npm: a tool of this bench only, never of the site), its mobile performance and accessibility
scores are added. Prints the figures as rows for pty_bench.py's table (--rows-out writes them as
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


def phone(work):
    page = browser.Browser(work, *PHONE, mobile=True)
    cdp = page.driver.execute_cdp_cmd
    cdp("Network.enable", {})
    cdp("Network.emulateNetworkConditions", NETWORK)
    cdp("Emulation.setCPUThrottlingRate", {"rate": CPU_SLOWDOWN})
    cdp("Performance.enable", {})
    return page


def task_ms(page):
    metrics = page.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    return 1000 * next(m["value"] for m in metrics if m["name"] == "TaskDuration")


def visit(page, url, cached):
    """One navigation from a blank page: (ms to the first screen, main-thread ms, bytes). A first
    visit finds nothing of the site kept: neither in the browser's cache nor by its service
    worker, which would otherwise serve it with no bytes sent."""
    page.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": not cached})
    page.driver.get("about:blank")
    if not cached:
        parts = urllib.parse.urlsplit(url)
        page.driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                                    {"origin": "%s://%s" % (parts.scheme, parts.netloc), "storageTypes": "all"})
    before = task_ms(page)
    if page.open(url) != "waiting":
        raise SystemExit("web_bench: the page did not start: %s" % page.message())
    work = task_ms(page) - before
    return page.js("return window.vidorazo.timing.firstScreen"), work, page.js(TRANSFERRED)


def play(page, question):
    """A whole run from the first screen, S at the `question`th page (counted from the first
    result page) or, where None, at the page that asks; the page's own times of its keys, and
    the question's place."""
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
    return page.js("return window.vidorazo.timing.keyToScreen"), question


def measure(site_dir, work, runs, question=None):
    """The first and second visits' (ms, main-thread ms, bytes), the keys' times, and the place of
    the run's question, over `runs` rounds."""
    first, second, keys = [], [], []
    kept = os.path.isfile(os.path.join(site_dir, "sw.js"))
    with browser.Site(site_dir) as site, phone(work) as page:
        page.open(site.url)  # the first start of a browser profile is not what a visitor waits for
        for _ in range(runs):
            first.append(visit(page, site.url, cached=False))
            if kept:  # a second visit comes once the first has kept the site, as a visitor's would
                done = page.driver.execute_async_script(KEPT)
                if done is not True:
                    raise SystemExit("web_bench: the site was not kept: %s" % done)
            second.append(visit(page, site.url, cached=True))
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


def lighthouse_scores(command, site_dir, work):
    """Lighthouse's mobile performance and accessibility scores (0-100) for the site served."""
    report = os.path.join(work, "lighthouse.json")
    with browser.Site(site_dir) as site:
        subprocess.run([command, site.url, "--quiet", "--output=json", "--output-path=" + report,
                        "--only-categories=performance,accessibility",
                        "--chrome-flags=--headless=new --no-sandbox"],
                       check=True, env=dict(os.environ, CHROME_PATH=browser.find_tools()[0]))
    with open(report, encoding="utf-8") as f:
        categories = json.load(f)["categories"]
    return tuple(round(100 * categories[name]["score"]) for name in ("performance", "accessibility"))


def lighthouse_row(scores, reference):
    text = "%d / %d" % scores
    if reference:
        text += "; reference %d / %d" % reference
    return ("Web, phone: Lighthouse performance / accessibility", text, ">= %d / %d" % goals.WEB_LIGHTHOUSE,
            goals.verdict(all(s >= g for s, g in zip(scores, goals.WEB_LIGHTHOUSE))))


def figures(first, second, keys):
    """The medians: first and second visit ms, main-thread ms, first visit KB, key ms."""
    return (statistics.median(v[0] for v in first), statistics.median(v[0] for v in second),
            statistics.median(v[1] for v in first), statistics.median(v[2] for v in first) / 1000,
            statistics.median(keys))


def rows(measured, site_total, reference=None):
    """The table's rows from measure()'s figures: the times as ratios to the reference's, unjudged
    without one, and the bytes against a bound of their own, the reference's beside them."""
    first, second, keys = measured
    ours = figures(*measured)
    theirs = figures(*reference) if reference else (None,) * len(ours)

    def timed(name, i, most, shown, note):
        return goals.ratio_row("Web, phone: " + name, ours[i], theirs[i], "reference", most,
                               lambda v: shown % v, note)

    bytes_note = "site %.1f KB gzip" % (site_total / 1000)
    if reference:
        bytes_note += "; reference %.1f KB" % theirs[3]
    return [
        timed("first visit to first screen", 0, goals.WEB_FIRST_VISIT, "%.0f ms", "%d visits" % len(first)),
        timed("second visit to first screen", 1, goals.WEB_SECOND_VISIT, "%.0f ms", "%d visits" % len(second)),
        timed("main thread to first screen", 2, goals.WEB_MAIN_THREAD, "%.0f ms", "first visits"),
        goals.at_most_row("Web, phone: bytes of a first visit", ours[3], goals.WEB_FIRST_VISIT_KB,
                          lambda kb: "%.1f KB" % kb, bytes_note),
        timed("key to its screen's frame", 4, goals.WEB_KEY, "%.1f ms", "%d keys" % len(keys)),
    ]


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
    work = browser.tempfile.mkdtemp(prefix="vz-web-bench-")
    try:
        measured, question = measure(args.site, work, args.runs)
        reference = measure(args.reference, work, args.runs, question)[0] if args.reference else None
        table = rows(measured, site_bytes(args.site), reference)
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
