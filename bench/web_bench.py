#!/usr/bin/python3
"""Measures the web edition in headless Chromium, served from this machine as a static host would
serve it (web/serve.py, gzip where a host compresses).

Each of --runs navigations plays a whole run (JUAN PEREZ, 25/12/1960, S at the question) and the
page times itself: from the navigation to the first screen drawn, and from each key to the
screen it leads to drawn (window.vidorazo.timing, performance.now() and the key event's time).
The site's size is what its files weigh as sent: gzip-compressed where the server compresses,
and what one page load fetched. Each run is followed by the same navigation and keys on a bare
page of text (web_yardstick/), the yardstick the times are judged against. Prints the figures
as rows for pty_bench.py's table (--rows-out writes them as JSON for it).
"""
import argparse
import gzip
import json
import os
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "web"))
import browser  # noqa: E402  the browser tests' harness: server, Chromium, waits on the page
import goals  # noqa: E402
import serve  # noqa: E402

NAME, DATE = "JUAN PEREZ\n", "25/12/1960\n"
YARDSTICK = os.path.join(HERE, "web_yardstick")


def play(page, url):
    """One navigation and a whole run; the page's own timings of it. The navigation starts from a
    blank page, so the last run's page is not torn down inside it."""
    page.driver.get("about:blank")
    if page.open(url) != "waiting":
        raise SystemExit("web_bench: the page did not start: %s" % page.message())
    page.send("x")
    page.send(NAME)
    state = page.send(DATE)
    while state == "waiting":
        question = any("¿" in row for row in page.rows())
        state = page.send("S" if question else " ")
    if state != "ended":
        raise SystemExit("web_bench: the run did not end: %s" % page.message())
    timing = page.js("return window.vidorazo.timing")
    loaded = page.js("""return [performance.getEntriesByType('navigation')[0]]
        .concat(performance.getEntriesByType('resource')).reduce((n, e) => n + e.encodedBodySize, 0);""")
    return timing["firstScreen"], timing["keyToScreen"], loaded


def play_yardstick(page, url, keys):
    """One navigation to the bare page and `keys` keys; its own timings, as play's."""
    page.driver.get("about:blank")
    if page.open(url) != "waiting":
        raise SystemExit("web_bench: the bare page did not start")
    for _ in range(keys):
        page.send(" ")
    timing = page.js("return window.vidorazo.timing")
    return timing["firstScreen"], timing["keyToScreen"]


def site_bytes(site):
    """Every file of the site as the server sends it (gzip level 6 where it compresses)."""
    total = 0
    for name in sorted(os.listdir(site)):
        with open(os.path.join(site, name), "rb") as f:
            data = f.read()
        extension = os.path.splitext(name)[1]
        total += len(data) if extension in serve.COMPRESSED else len(gzip.compress(data, 6, mtime=0))
    return total


def in_ms(ms):
    return "%.1f ms" % ms


def rows(ours, bare, site_total, loaded):
    """`ours` and `bare`: the first screens' times and the keys' times, in ms, of every load."""
    (first, key), (bare_first, bare_key) = ([statistics.median(ms) for ms in figures] for figures in (ours, bare))
    return [
        goals.ratio_row("Web: navigation to first screen drawn", first, bare_first, "bare page",
                        goals.WEB_FIRST_SCREEN, in_ms),
        goals.ratio_row("Web: key to next screen drawn", key, bare_key, "bare page", goals.WEB_KEY, in_ms),
        ("Web: site as transferred (gzip)", "%.1f KB, a page load %.1f KB" % (site_total / 1000, loaded / 1000),
         "<= %d KB" % goals.SITE_KB, goals.verdict(site_total <= goals.SITE_KB * 1000)),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", default="build-web/site")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--rows-out", help="file for the rows, as JSON, for pty_bench.py --extra-rows")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        raise SystemExit("web_bench: no site in %s (make web builds it)" % args.site)
    browser.find_tools()
    work = browser.tempfile.mkdtemp(prefix="vz-web-bench-")
    try:
        with browser.Site(args.site) as site, browser.Site(YARDSTICK) as bare, browser.Browser(work) as page:
            page.open(site.url)  # the first start of a browser profile is not what a visitor waits for
            page.open(bare.url)
            runs, bare_runs = [], []
            for _ in range(args.runs):  # one after the other, so that the load moves both alike
                runs.append(play(page, site.url))
                bare_runs.append(play_yardstick(page, bare.url, len(runs[-1][1])))
    finally:
        browser.shutil.rmtree(work, ignore_errors=True)
    figures = [([first for first, _, *_ in r], [ms for _, keys, *_ in r for ms in keys]) for r in (runs, bare_runs)]
    table = rows(*figures, site_bytes(args.site), runs[0][2])
    if args.rows_out:
        with open(args.rows_out, "w", encoding="utf-8") as f:
            json.dump(table, f)
    for row in table:
        print(" | ".join(row))
    return 0


if __name__ == "__main__":
    sys.exit(main())
