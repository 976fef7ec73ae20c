"""Harness for the web edition's tests in headless Chromium.

Each test script is run as `test_x.py SITE_DIR RUN_SCREENS`. It serves the site on 127.0.0.1,
drives a headless Chromium through ChromeDriver (selenium) with a new empty profile, and waits on
the page's own state (window.vidorazo and its 'vidorazostate' events), never on the clock: the
screen is read when the run waits for a key with its frame drawn, and a screen that differs then
is a failure at once. A wait gives up only after a patience kept for a hung page. Chromium, ChromeDriver or selenium missing is a skip (exit status 77), or a
failure where VIDORAZO_WEB_REQUIRED=1.
"""
import io
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "web"))
import serve  # noqa: E402

SKIP = 77
COLUMNS, ROWS = 80, 25
# The 16 colours of the page's palette by PC text colour (blue is 1, yellow 14).
PALETTE = [
    (0x00, 0x00, 0x00), (0x00, 0x00, 0xAA), (0x00, 0xAA, 0x00), (0x00, 0xAA, 0xAA),
    (0xAA, 0x00, 0x00), (0xAA, 0x00, 0xAA), (0xAA, 0x55, 0x00), (0xAA, 0xAA, 0xAA),
    (0x55, 0x55, 0x55), (0x55, 0x55, 0xFF), (0x55, 0xFF, 0x55), (0x55, 0xFF, 0xFF),
    (0xFF, 0x55, 0x55), (0xFF, 0x55, 0xFF), (0xFF, 0xFF, 0x55), (0xFF, 0xFF, 0xFF),
]
# Screen text row by row, trailing blanks trimmed, as run_screens writes it.
ROWS_SCRIPT = "return window.vidorazo.rows().map((row) => row.trimEnd());"
# Resolves once window.vidorazo.waits passes `after` with the run waiting, or the run ended or
# failed; event-driven, so it costs nothing while the page works.
SETTLE_SCRIPT = """
const [after, done] = arguments;
const settled = () => {
  const s = window.vidorazo;
  return s && (s.state === 'failed' || s.state === 'ended' || (s.state === 'waiting' && s.waits > after));
};
if (settled()) { done(window.vidorazo.state); return; }
const listener = () => {
  if (!settled()) return;
  window.removeEventListener('vidorazostate', listener);
  done(window.vidorazo.state);
};
window.addEventListener('vidorazostate', listener);
"""
# Seconds any wait on the page may take before the test gives up: only a hung page ever needs
# it, so no wait here is a bound on how fast anything happens (as PATIENCE in tests/e2e/lib.sh).
PATIENCE_S = 60


class TestFailure(Exception):
    pass


def skip(reason):
    """Ends the test as skipped; where the tools are required (CI), as failed."""
    if os.environ.get("VIDORAZO_WEB_REQUIRED") == "1":
        print("FAIL: " + reason, file=sys.stderr)
        sys.exit(1)
    print("SKIP: " + reason)
    sys.exit(SKIP)


def find_tools():
    """The Chromium, the ChromeDriver and selenium, or a skip that names what is missing."""
    chromium = os.environ.get("VIDORAZO_CHROMIUM") or next(
        (p for p in map(shutil.which, ("chromium", "chromium-browser", "google-chrome")) if p), None)
    driver = os.environ.get("VIDORAZO_CHROMEDRIVER") or shutil.which("chromedriver")
    if not chromium:
        skip("no Chromium (apt-get install chromium, or set VIDORAZO_CHROMIUM)")
    if not driver:
        skip("no ChromeDriver (apt-get install chromium-driver, or set VIDORAZO_CHROMEDRIVER)")
    try:
        import selenium  # noqa: F401
    except ImportError:
        skip("no selenium for %s (apt-get install python3-selenium)" % sys.executable)
    return chromium, driver


def arguments():
    if len(sys.argv) != 3:
        sys.exit("usage: %s SITE_DIR RUN_SCREENS" % sys.argv[0])
    site, run_screens = sys.argv[1:]
    if not os.path.isfile(os.path.join(site, "index.html")):
        sys.exit("no site in %s" % site)
    return site, run_screens


def expected_screens(run_screens, work, name="JUAN PEREZ", date="25/12/1960", answer="S"):
    """run_screens' model of a whole run: a list of screens, each a list of 25 rows."""
    folder = tempfile.mkdtemp(dir=work)
    subprocess.run([run_screens, folder, name, date, answer], check=True)
    screens = []
    for file in sorted(os.listdir(folder)):
        with open(os.path.join(folder, file), encoding="utf-8") as f:
            screens.append(f.read().split("\n")[:ROWS])
    return screens


def question_screen(screens):
    """The index in `screens` of the page that asks whether to see the rest (its key is the answer)."""
    return next(i for i, s in enumerate(screens) if any("¿" in row for row in s))


def site_with(site_dir, work, change, name):
    """A copy of the site (links to its files) with `name` missing or cut to half its size."""
    folder = os.path.join(work, "%s-%s" % (change, name))
    os.makedirs(folder)
    for entry in os.listdir(site_dir):
        if entry != name:
            os.symlink(os.path.abspath(os.path.join(site_dir, entry)), os.path.join(folder, entry))
    if change == "broken":
        with open(os.path.join(site_dir, name), "rb") as f:
            data = f.read()
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data[: len(data) // 2])
    return folder


class Closing:
    """`with` closes it at the end of the block, however the block ends."""

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()


class Site(Closing):
    """The site served on 127.0.0.1 from `folder` until closed, by `handler` (a host of another
    kind: a serve.SiteHandler that answers otherwise). Requests for the files named in
    `held` are answered only after release(), and not at all once it is closed. `port` 0 is any
    free one; another site on a closed one's port is the same origin again."""

    def __init__(self, folder, held=(), port=0, handler=serve.SiteHandler):
        self.server = serve.make_server(folder, port, quiet=True, handler_base=handler)
        self.gate = threading.Event()
        self.closed = False
        if held:
            self.server.RequestHandlerClass = held_back(self.server.RequestHandlerClass, set(held), self)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]

    def release(self):
        self.gate.set()

    def close(self):
        self.closed = True
        self.gate.set()
        self.server.shutdown()
        self.server.server_close()


def held_back(handler, names, site):
    """`handler`, answering requests for `names` only once the site releases them; one the site
    closes on gets no answer (its browser may be gone)."""

    class Held(handler):
        def answer(self, with_body):
            if urllib.parse.urlsplit(self.path).path.lstrip("/") in names:
                site.gate.wait()
                if site.closed:
                    return
            super().answer(with_body)

    return Held


class Browser(Closing):
    """A headless Chromium with a new profile; `mobile` emulates a phone of that CSS size;
    `load_strategy` is how much of a page the driver waits for on get() (WebDriver's names);
    `network_log` keeps the page's network events in the driver's performance log."""

    def __init__(self, work, width=1280, height=900, mobile=False, extra_args=(), load_strategy="normal",
                 network_log=False):
        from selenium import webdriver
        from selenium.webdriver.chrome.options import Options
        from selenium.webdriver.chrome.service import Service

        chromium, driver = find_tools()
        options = Options()
        options.binary_location = chromium
        options.page_load_strategy = load_strategy
        flags = ["--headless=new", "--disable-quic", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--disable-default-apps",
                 # WebGL in a headless browser needs the software rasteriser.
                 "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                 "--window-size=%d,%d" % (width, height),
                 "--user-data-dir=" + tempfile.mkdtemp(prefix="chromium-", dir=work)]
        if mobile:
            flags.append("--force-device-scale-factor=3")
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium will not start as root with its sandbox
        for flag in flags + list(extra_args):
            options.add_argument(flag)
        # The performance log holds the page's network events, for a bench to count its requests.
        options.set_capability("goog:loggingPrefs", dict({"browser": "ALL"}, **({"performance": "ALL"} if network_log else {})))
        self.driver = webdriver.Chrome(service=Service(driver), options=options)
        self.driver.set_script_timeout(PATIENCE_S)
        if mobile:
            # The pixel ratio comes from the flag: an emulated one leaves ResizeObserver's device
            # pixel sizes in CSS pixels, which the WebGL renderer then takes for its canvas.
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": 0, "mobile": True})
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.logs = []

    def close(self):
        self.driver.quit()

    def open(self, url):
        self.driver.get(url)
        return self.settle(0)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def waits(self):
        return self.js("return window.vidorazo ? window.vidorazo.waits : 0")

    def state(self):
        return self.js("return window.vidorazo ? window.vidorazo.state : 'none'")

    def settle(self, after):
        """Waits until the run waits for a key for the (after+1)th time, or has ended or failed."""
        from selenium.common.exceptions import TimeoutException

        try:
            return self.driver.execute_async_script(SETTLE_SCRIPT, after)
        except TimeoutException:
            raise TestFailure("the page neither waited for a key again nor ended within %d s (state %s, message %r)"
                              % (PATIENCE_S, self.state(), self.message())) from None

    def rows(self):
        return self.js(ROWS_SCRIPT)

    def message(self):
        # A browser's own error page has no message of ours: its address says what failed.
        return self.js("const m = document.getElementById('message'); return m ? m.textContent : location.href")

    def send(self, *keys):
        """Types `keys` (text or selenium Keys) into the focused element and waits for the run
        to take them in; returns the state it then has."""
        from selenium.webdriver.common.action_chains import ActionChains

        before = self.waits()
        ActionChains(self.driver).send_keys(*keys).perform()
        return self.settle(before)

    def press(self, *keys):
        """Presses `keys` together (modifiers first) without waiting for anything."""
        from selenium.webdriver.common.action_chains import ActionChains

        chain = ActionChains(self.driver)
        for key in keys[:-1]:
            chain.key_down(key)
        chain.send_keys(keys[-1])
        for key in reversed(keys[:-1]):
            chain.key_up(key)
        chain.perform()

    def chord(self, *keys):
        """Presses `keys` together and waits for the run to take them in, as send() does."""
        before = self.waits()
        self.press(*keys)
        return self.settle(before)

    def console_entries(self):
        """What the page logged since the last call (errors, warnings, messages)."""
        self.logs += self.driver.get_log("browser")
        return self.logs

    def errors(self):
        return [e for e in self.console_entries() if e["level"] in ("SEVERE", "WARNING")]

    def screenshot_png(self):
        return self.driver.get_screenshot_as_png()

    def screen_rect(self):
        """The console's canvas in CSS pixels, and the device pixel ratio."""
        return self.js("""
            const r = document.querySelector('#screen canvas').getBoundingClientRect();
            return {left: r.left, top: r.top, width: r.width, height: r.height, ratio: devicePixelRatio};""")


def screen_image(page):
    """The console as drawn, cut from a screenshot at device resolution (a PIL image)."""
    from PIL import Image

    # The page may still be moving the console (a scroll into view at the end of a run): the
    # screenshot counts only if the console stood in the same place before and after it.
    rect = page.screen_rect()
    while True:
        png = page.screenshot_png()
        after = page.screen_rect()
        if after == rect:
            break
        rect = after
    image = Image.open(io.BytesIO(png)).convert("RGB")
    ratio = rect["ratio"]
    box = [round(v * ratio) for v in (rect["left"], rect["top"], rect["left"] + rect["width"], rect["top"] + rect["height"])]
    return image.crop(box)


def cell_colours(image, column, row):
    """The colours drawn in the middle half of a cell (1-based) of the console's image."""
    width, height = image.width / COLUMNS, image.height / ROWS
    left, top = (column - 0.75) * width, (row - 0.75) * height
    box = (round(left), round(top), round(left + width / 2), round(top + height / 2))
    return {colour for _, colour in image.crop(box).getcolors(maxcolors=1 << 16)}


def colour_shares(image, colours):
    """The share of the image's pixels drawn in each of `colours` (palette numbers)."""
    counts = {colour: n for n, colour in image.getcolors(maxcolors=1 << 20)}
    total = image.width * image.height
    return [counts.get(PALETTE[c], 0) / total for c in colours]


def check_screen(browser, expected, label):
    rows = browser.rows()
    if rows != expected:
        lines = ["%s: the page shows another screen (state %s)" % (label, browser.state())]
        for i, (got, want) in enumerate(zip(rows, expected), 1):
            if got != want:
                lines.append("  row %2d page : %r" % (i, got))
                lines.append("         model: %r" % want)
        raise TestFailure("\n".join(lines))


def expect(condition, what):
    if not condition:
        raise TestFailure(what)


def run(test):
    """Runs test(site, run_screens, work) and exits with its outcome as the status."""
    sys.exit(main(test))


def main(test):
    """Runs test(site, run_screens, work) and turns its outcome into an exit status."""
    site, run_screens = arguments()
    find_tools()
    work = tempfile.mkdtemp(prefix="vz-web-")
    try:
        test(site, run_screens, work)
    except TestFailure as failure:
        print("FAIL (%s): %s" % (os.path.basename(sys.argv[0]), failure), file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("PASS")
    return 0
