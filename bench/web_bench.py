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
is measured in the same way in the same run, each figure beside its own. With --lighthouse (the
path of a Lighthouse 12 command, from npm: a tool of this bench only, never of the site), its
mobile performance and accessibility scores are added. Prints the figures as
rows for pty_bench.py's table (--rows-out writes them as JSON for it).
"""
import argparse
import gzip
import json
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "web"))
import browser  # noqa: E402  the browser tests' harness: server, Chromium, waits on the page
import serve  # noqa: E402

NAME, DATE = "JUAN PEREZ\n", "25/12/1960\n"
PHONE = (412, 823)
NETWORK = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8, "uploadThroughput": 750e3 / 8}
CPU_SLOWDOWN = 4
FIRST_VISIT_GOAL_MS = 1000
SECOND_VISIT_GOAL_MS = 500
FIRST_BYTES_GOAL_KB = 100
MAIN_THREAD_GOAL_MS = 300
KEY_GOAL_MS = 16
LIGHTHOUSE_GOALS = (95, 100)  # performance, accessibility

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
    """One navigation from a blank page: (ms to the first screen, main-thread ms, bytes)."""
    page.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": not cached})
    page.driver.get("about:blank")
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
    with browser.Site(site_dir) as site, phone(work) as page:
        page.open(site.url)  # the first start of a browser profile is not what a visitor waits for
        for _ in range(runs):
            first.append(visit(page, site.url, cached=False))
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


def verdict(ok):
    return "yes" if ok else "NO"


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
    return ("Web, phone: Lighthouse performance / accessibility", text, ">= %d / %d" % LIGHTHOUSE_GOALS,
            verdict(all(s >= g for s, g in zip(scores, LIGHTHOUSE_GOALS))))


def figures(first, second, keys):
    """The medians: first and second visit ms, main-thread ms, first visit KB, key ms."""
    return (statistics.median(v[0] for v in first), statistics.median(v[0] for v in second),
            statistics.median(v[1] for v in first), statistics.median(v[2] for v in first) / 1000,
            statistics.median(keys))


def rows(measured, site_total, reference=None):
    """The table's rows from measure()'s figures, each beside the reference's where there is one."""
    first, second, keys = measured
    first_ms, second_ms, work_ms, first_kb, key = figures(*measured)
    theirs = figures(*reference) if reference else None

    def beside(i, text, unit):
        if theirs is None:
            return text
        return "%s; reference %.1f %s, x%.2f" % (text, theirs[i], unit, figures(*measured)[i] / theirs[i])

    return [
        ("Web, phone: first visit to first screen", beside(0, "%.0f ms (%d visits)" % (first_ms, len(first)), "ms"),
         "<= %d ms" % FIRST_VISIT_GOAL_MS, verdict(first_ms <= FIRST_VISIT_GOAL_MS)),
        ("Web, phone: second visit to first screen", beside(1, "%.0f ms (%d visits)" % (second_ms, len(second)), "ms"),
         "<= %d ms" % SECOND_VISIT_GOAL_MS, verdict(second_ms <= SECOND_VISIT_GOAL_MS)),
        ("Web, phone: main thread to first screen", beside(2, "%.0f ms (first visits)" % work_ms, "ms"),
         "<= %d ms" % MAIN_THREAD_GOAL_MS, verdict(work_ms <= MAIN_THREAD_GOAL_MS)),
        ("Web, phone: bytes of a first visit", beside(3, "%.1f KB (site %.1f KB gzip)" % (first_kb, site_total / 1000), "KB"),
         "<= %d KB" % FIRST_BYTES_GOAL_KB, verdict(first_kb <= FIRST_BYTES_GOAL_KB)),
        ("Web, phone: key to its screen's frame", beside(4, "%.1f ms (%d keys)" % (key, len(keys)), "ms"),
         "<= %d ms" % KEY_GOAL_MS, verdict(key <= KEY_GOAL_MS)),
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
