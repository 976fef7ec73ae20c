"""Harness for the web edition's tests in three browser engines: headless Chromium through
ChromeDriver (selenium), headless Firefox through its Marionette socket, and WebKitGTK through
WebKitWebDriver on an Xvfb of the test's own (webdriver.py speaks to the last two).

Each test script is run as `test_x.py SITE_DIR RUN_SCREENS [ENGINE]`, Chromium by default; a script
that sets ENGINES = browser.ENGINES runs in each engine (tests/web/CMakeLists.txt registers it once
an engine), its test() then getting the engine's name. It serves the site on 127.0.0.1, drives the
browser with a new empty profile, and waits on the page's own state (window.vidorazo and its
'vidorazostate' events), never on the clock: the screen is read when the run waits for a key with
its frame drawn, and a screen that differs then is a failure at once. A wait gives up only after a
patience kept for a hung page. A browser or its driver missing is a skip (exit status 77), or a
failure where VIDORAZO_WEB_REQUIRED=1.
"""
import inspect
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

import webdriver

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "web"))
import serve  # noqa: E402

SKIP = 77
# The engines every test that says ENGINES = ENGINES runs in; the first is every other test's.
ENGINES = ("chromium", "firefox", "webkit")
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
# Resolves once the console's size and layout are those the page works out for the viewport it
# has (window.vidorazo.arranged()), that viewport lower than `below` CSS pixels where given, or
# once the page failed before it could lay anything out: a click then lands where the page shows
# its target.
ARRANGED_SCRIPT = """
const [below, done] = arguments;
const settled = () => {
  const s = window.vidorazo;
  return s && (s.state === 'failed' || (s.arranged() && (below === null || innerHeight < below)));
};
if (settled()) { done(true); return; }
const listener = () => {
  if (!settled()) return;
  for (const name of ['vidorazoarranged', 'vidorazostate']) window.removeEventListener(name, listener);
  done(true);
};
for (const name of ['vidorazoarranged', 'vidorazostate']) window.addEventListener(name, listener);
"""
# Until the page's viewport is the one asked for, looked at each frame.
VIEWPORT_SCRIPT = """
const [width, height, done] = arguments;
const look = () => (innerWidth === width && innerHeight === height ? done(true) : requestAnimationFrame(look));
look();
"""
# Seconds any wait on the page may take before the test gives up: only a hung page ever needs
# it, so no wait here is a bound on how fast anything happens (as PATIENCE in tests/e2e/lib.sh).
PATIENCE_S = 60
# A desynchronized canvas in headless Chromium on a loaded machine (stress-ng --cpu 30 on 15
# cores) stops the page's animation frames for good, so the run never shows its next screen;
# Chromium with a display, under the same load, does not. So the tests draw as Firefox and WebKit
# do, which ignore the hint; the bench, which times the hint, keeps it.
SYNCHRONIZED_CANVAS = """
const getContext = HTMLCanvasElement.prototype.getContext;
HTMLCanvasElement.prototype.getContext = function (kind, options) {
  return getContext.call(this, kind, options && {...options, desynchronized: false});
};
"""


class TestFailure(Exception):
    pass


def skip(reason):
    """Ends the test as skipped; where the tools are required (CI), as failed."""
    if os.environ.get("VIDORAZO_WEB_REQUIRED") == "1":
        print("FAIL: " + reason, file=sys.stderr)
        sys.exit(1)
    print("SKIP: " + reason)
    sys.exit(SKIP)


def find_tools(engine="chromium"):
    """What `engine` is driven with, or a skip that names what is missing: for Chromium its
    binary and ChromeDriver (selenium's), for Firefox its binary, for WebKit WebKitWebDriver
    and Xvfb."""
    def first(variable, names):
        return os.environ.get(variable) or next((p for p in map(shutil.which, names) if p), None)

    if engine == "firefox":
        firefox = first("VIDORAZO_FIREFOX", ("firefox-esr", "firefox"))
        if not firefox:
            skip("no Firefox (apt-get install firefox-esr, or set VIDORAZO_FIREFOX)")
        return (firefox,)
    if engine == "webkit":
        driver, xvfb = first("VIDORAZO_WEBKITDRIVER", ("WebKitWebDriver",)), shutil.which("Xvfb")
        if not driver:
            skip("no WebKitWebDriver (apt-get install webkit2gtk-driver, or set VIDORAZO_WEBKITDRIVER)")
        if not xvfb:
            skip("no Xvfb for WebKitGTK (apt-get install xvfb)")
        return driver, xvfb
    chromium = first("VIDORAZO_CHROMIUM", ("chromium", "chromium-browser", "google-chrome"))
    driver = first("VIDORAZO_CHROMEDRIVER", ("chromedriver",))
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
    """The site, run_screens and the engine the command line names."""
    if len(sys.argv) not in (3, 4) or (len(sys.argv) == 4 and sys.argv[3] not in ENGINES):
        sys.exit("usage: %s SITE_DIR RUN_SCREENS [%s]" % (sys.argv[0], "|".join(ENGINES)))
    site, run_screens = sys.argv[1:3]
    if not os.path.isfile(os.path.join(site, "index.html")):
        sys.exit("no site in %s" % site)
    return site, run_screens, sys.argv[3] if len(sys.argv) == 4 else ENGINES[0]


def program_texts(run_screens):
    """The program's headings, prompts and the couple's texts, as run_screens --texts gives them."""
    return json.loads(subprocess.run([run_screens, "--texts"], stdout=subprocess.PIPE, check=True).stdout)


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


class Keys:
    """WebDriver's code points for keys without a character (selenium's Keys are the same)."""
    BACKSPACE, TAB, ENTER, SHIFT, CONTROL, ALT, ESCAPE = "\ue003", "\ue004", "\ue007", "\ue008", "\ue009", "\ue00a", "\ue00c"
    PAGE_UP, PAGE_DOWN, END, HOME = "\ue00e", "\ue00f", "\ue010", "\ue011"
    INSERT, DELETE, F4 = "\ue016", "\ue017", "\ue034"


# Text typed as characters: these control characters stand for their keys.
TYPED_KEYS = {"\n": Keys.ENTER, "\r": Keys.ENTER, "\b": Keys.BACKSPACE, "\t": Keys.TAB, "\x1b": Keys.ESCAPE}


class ScriptTimeout(Exception):
    pass


class Engine(Closing):
    """What every engine's browser does for a test; each engine's class drives its browser.
    `errors()` is what the page logged as errors or warnings; `downloads` the folder saved files
    go to."""

    engine = None

    def open(self, url):
        self.go(url)
        return self.settle(0)

    def waits(self):
        return self.js("return window.vidorazo ? window.vidorazo.waits : 0")

    def state(self):
        return self.js("return window.vidorazo ? window.vidorazo.state : 'none'")

    def settle(self, after):
        """Waits until the run waits for a key for the (after+1)th time, or has ended or failed."""
        try:
            return self.js_async(SETTLE_SCRIPT, after)
        except ScriptTimeout:
            raise TestFailure("the page neither waited for a key again nor ended within %d s (state %s, message %r)"
                              % (PATIENCE_S, self.state(), self.message())) from None

    def arranged(self, below=None):
        """Waits until the page has laid itself out for the viewport it has now, one lower than
        `below` CSS pixels where given."""
        try:
            self.js_async(ARRANGED_SCRIPT, below)
        except ScriptTimeout:
            raise TestFailure("the page was not laid out for its viewport%s within %d s (viewport %s)" % (
                " lower than %d px" % below if below else "", PATIENCE_S,
                self.js("return [innerWidth, innerHeight]"))) from None

    def after_download(self):
        """Waits for whatever the browser's own window does when a file is saved to have
        reached the page."""

    def rows(self):
        return self.js(ROWS_SCRIPT)

    def message(self):
        # A browser's own error page has no message of ours: its address says what failed.
        return self.js("const m = document.getElementById('message'); return m ? m.textContent : location.href")

    def send(self, *keys):
        """Types `keys` (text, with \\n for Enter and \\b for Backspace, or Keys) into the focused
        element and waits for the run to take them in; returns the state it then has."""
        before = self.waits()
        self.type(*keys)
        return self.settle(before)

    def chord(self, *keys):
        """Presses `keys` together and waits for the run to take them in, as send() does."""
        before = self.waits()
        self.press(*keys)
        return self.settle(before)

    def shown(self, element_id):
        return self.js("const e = document.getElementById(arguments[0]); return !!e && e.checkVisibility()", element_id)

    def text(self, element_id):
        return self.js("return document.getElementById(arguments[0]).innerText", element_id)

    def focused(self):
        return self.js("return document.activeElement.id")

    def errors(self):
        return [e for e in self.console_entries() if e["level"] in ("SEVERE", "WARNING")]

    def screen_rect(self):
        """The console's canvas in CSS pixels, and the device pixel ratio."""
        return self.js("""
            const r = document.querySelector('#screen canvas').getBoundingClientRect();
            return {left: r.left, top: r.top, width: r.width, height: r.height, ratio: devicePixelRatio};""")


class Chromium(Engine):
    """A headless Chromium with a new profile; `mobile` emulates a phone of that CSS size;
    `load_strategy` is how much of a page the driver waits for on get() (WebDriver's names);
    `network_log` keeps the page's network events in the driver's performance log;
    `reduced_motion` asks for reduced motion as the visitor's setting; `desynchronized` leaves
    the canvas the low-latency hint the page gives it (see SYNCHRONIZED_CANVAS)."""

    engine = "chromium"

    def __init__(self, work, width=1280, height=900, mobile=False, extra_args=(), load_strategy="normal",
                 network_log=False, reduced_motion=False, desynchronized=False):
        from selenium import webdriver as selenium_webdriver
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
        self.driver = selenium_webdriver.Chrome(service=Service(driver), options=options)
        self.driver.set_script_timeout(PATIENCE_S)
        if mobile:
            # The pixel ratio comes from the flag: an emulated one leaves ResizeObserver's device
            # pixel sizes in CSS pixels, which the WebGL renderer then takes for its canvas.
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": 0, "mobile": True})
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        if not desynchronized:
            self.on_new_document(SYNCHRONIZED_CANVAS)
        if reduced_motion:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                "features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
        self.downloads = tempfile.mkdtemp(prefix="downloads-", dir=work)
        self.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": self.downloads})
        self.logs = []

    def close(self):
        self.driver.quit()

    def go(self, url):
        self.driver.get(url)

    def reload(self):
        self.driver.refresh()

    def on_new_document(self, script):
        """Runs `script` in every document from the next one on, before the page's own."""
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": script})

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def js_async(self, script, *args):
        from selenium.common.exceptions import TimeoutException

        try:
            return self.driver.execute_async_script(script, *args)
        except TimeoutException:
            raise ScriptTimeout() from None

    def type(self, *keys):
        from selenium.webdriver.common.action_chains import ActionChains

        ActionChains(self.driver).send_keys(*keys).perform()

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

    def click(self, element_id):
        self.arranged()
        self.driver.find_element("id", element_id).click()

    def resize(self, width, height):
        self.driver.set_window_size(width, height)

    def console_entries(self):
        """What the page logged since the last call (errors, warnings, messages)."""
        self.logs += self.driver.get_log("browser")
        return self.logs

    def screenshot_png(self):
        return self.driver.get_screenshot_as_png()


def key_actions(keys):
    """WebDriver's key actions typing `keys`, each key down then up."""
    actions = []
    for key in "".join(keys):
        key = TYPED_KEYS.get(key, key)
        actions += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
    return actions


def chord_actions(keys):
    """WebDriver's key actions pressing `keys` together: each down in turn, then up backwards."""
    keys = [TYPED_KEYS.get(key, key) for key in keys]
    return ([{"type": "keyDown", "value": key} for key in keys]
            + [{"type": "keyUp", "value": key} for key in reversed(keys)])


class W3CEngine(Engine):
    """An engine driven through webdriver.Session; each subclass starts its browser and session."""

    def start_session(self, width, height):
        self.session.script_timeout(PATIENCE_S)
        self.new_document_scripts = [PAGE_ERRORS_SCRIPT]
        self.left_behind = []  # what the pages left recorded
        self.resize(width, height)

    def go(self, url):
        self.before_leaving()
        self.session.navigate(url)
        self.after_arriving()

    def reload(self):
        self.before_leaving()
        self.session.refresh()
        self.after_arriving()

    def before_leaving(self):
        self.left_behind += self.recorded(here_only=True)

    def recorded(self, here_only=False):
        here = self.js("return window.vidorazoTestErrors || []")
        return here if here_only else self.left_behind + here

    def after_arriving(self):
        for script in self.new_document_scripts:
            self.js(script)

    def on_new_document(self, script):
        """Runs `script` in every document from the next one on, once it has loaded: these engines'
        WebDriver cannot run it before the page's own scripts."""
        self.new_document_scripts.append(script)

    def js(self, script, *args):
        return self.session.execute(script, args)

    def js_async(self, script, *args):
        try:
            return self.session.execute_async(script, args)
        except webdriver.WebDriverError as failure:
            if failure.error == "script timeout":
                raise ScriptTimeout() from None
            raise

    def type(self, *keys):
        self.session.perform([{"type": "key", "id": "keys", "actions": key_actions(keys)}])

    def press(self, *keys):
        self.session.perform([{"type": "key", "id": "keys", "actions": chord_actions(keys)}])

    def click(self, element_id):
        # The click's point is taken from the layout the page has then: one the page is still to
        # work out again for a new viewport would move its target from under it.
        self.arranged()
        self.session.click(element_id)

    def resize(self, width, height):
        """The viewport `width` x `height` CSS pixels: the window as much larger as its frame is,
        in one step, awaited until the page has that viewport (a busy machine brings it late, and
        a viewport read before it comes is the last one)."""
        self.height = height
        frame = self.js("return [outerWidth - innerWidth, outerHeight - innerHeight]")
        self.session.window_rect(width + frame[0], height + frame[1])
        try:
            self.js_async(VIEWPORT_SCRIPT, width, height)
        except ScriptTimeout:
            raise TestFailure("the viewport did not become %dx%d within %d s (it is %s)" % (
                width, height, PATIENCE_S, self.js("return [innerWidth, innerHeight]"))) from None

    def screenshot_png(self):
        import base64

        return base64.b64decode(self.session.screenshot())


class Firefox(W3CEngine):
    """A headless Firefox with a new profile holding `prefs` (about:config's names and values),
    driven through Marionette; `reduced_motion` asks for reduced motion as the visitor's
    setting."""

    engine = "firefox"
    PREFS = {
        "marionette.port": 0,  # any free port; Firefox writes the one it took to MarionetteActivePort
        "browser.startup.page": 0, "browser.startup.homepage": "about:blank",
        "browser.download.folderList": 2, "browser.download.useDownloadDir": True,
        "browser.download.always_ask_before_handling_new_types": False,
        "browser.download.alwaysOpenPanel": False,
        # A page left is gone, as in Chromium, not kept for going back (its worker would wait on it).
        "browser.sessionhistory.max_total_viewers": 0, "fission.bfcacheInParent": False,
    }

    def __init__(self, work, width=1280, height=900, prefs=None, reduced_motion=False):
        (firefox,) = find_tools("firefox")
        profile = tempfile.mkdtemp(prefix="firefox-", dir=work)
        self.downloads = tempfile.mkdtemp(prefix="downloads-", dir=work)
        chosen = dict(self.PREFS, **{"browser.download.dir": self.downloads}, **(prefs or {}))
        if reduced_motion:
            chosen["ui.prefersReducedMotion"] = 1
        with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as f:
            for name, value in chosen.items():
                f.write("user_pref(%s, %s);\n" % (json_value(name), json_value(value)))
        self.log = open(os.path.join(profile, "output.log"), "wb")
        self.process = subprocess.Popen([firefox, "-headless", "-marionette", "-remote-allow-system-access", "-no-remote",
                                         "-profile", profile],
                                        stdout=self.log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                        env=dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1"))
        try:
            self.session = webdriver.MarionetteSession(os.path.join(profile, "MarionetteActivePort"), self.process, PATIENCE_S)
            self.start_session(width, height)
        except BaseException:
            self.stop_process()
            raise

    def console_entries(self):
        """What the site's pages logged: the console service's errors and warnings from their
        start, read from Firefox's own scope, which keeps them across pages, and what the pages
        recorded since they loaded."""
        return self.session.in_chrome(FIREFOX_CONSOLE_SCRIPT) + self.recorded()

    def set_pixel_ratio(self, ratio):
        """The page's device pixel ratio `ratio` with its CSS size kept, as when its window moves
        to a screen of another density; None gives back the screen's own."""
        self.session.in_chrome("gBrowser.selectedBrowser.browsingContext.overrideDPPX = arguments[0]", [ratio or 0])

    def close(self):
        try:
            self.session.quit()
        finally:
            self.stop_process()

    def stop_process(self):
        try:
            self.process.wait(PATIENCE_S)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()


def json_value(value):
    import json

    return json.dumps(value)


# The site's errors and warnings in Firefox's console (sources served from 127.0.0.1), as
# {level, message}, levels named as Chromium's log names them.
FIREFOX_CONSOLE_SCRIPT = """
const ours = (source) => String(source).startsWith('http://127.0.0.1:');
const found = [];
for (const m of Services.console.getMessageArray() || []) {
  if (!(m instanceof Ci.nsIScriptError) || m.isFromChromeContext || !ours(m.sourceName)) continue;
  const level = m.flags & Ci.nsIScriptError.warningFlag ? 'WARNING' : m.flags & Ci.nsIScriptError.infoFlag ? 'INFO' : 'SEVERE';
  found.push({level, message: `${m.sourceName}:${m.lineNumber} ${m.errorMessage}`});
}
return found;
"""

# The page's errors recorded from within it, once each document has loaded: exceptions,
# rejections nobody handled, the policy's refusals, console.error and console.warn.
PAGE_ERRORS_SCRIPT = """
if (!window.vidorazoTestErrors) {
  const seen = window.vidorazoTestErrors = [];
  const note = (level, message) => seen.push({level, message});
  addEventListener('error', (e) => note('SEVERE', `${e.filename}:${e.lineno} ${e.message}`));
  addEventListener('unhandledrejection', (e) => note('SEVERE', 'unhandled rejection: ' + e.reason));
  document.addEventListener('securitypolicyviolation', (e) => note('SEVERE', `policy: ${e.violatedDirective} ${e.blockedURI}`));
  for (const [name, level] of [['error', 'SEVERE'], ['warn', 'WARNING']]) {
    const original = console[name];
    console[name] = (...parts) => { note(level, parts.map(String).join(' ')); original.apply(console, parts); };
  }
}
"""


class WebKit(W3CEngine):
    """WebKitGTK's MiniBrowser on an Xvfb of its own, with a new home folder, driven through
    WebKitWebDriver. Its files saved go to the home's download folder."""

    engine = "webkit"

    def __init__(self, work, width=1280, height=900):
        driver, _ = find_tools("webkit")
        home = tempfile.mkdtemp(prefix="webkit-", dir=work)
        self.downloads = os.path.join(home, "downloads")
        config = os.path.join(home, "config")
        os.makedirs(self.downloads)
        os.makedirs(config)
        with open(os.path.join(config, "user-dirs.dirs"), "w", encoding="utf-8") as f:
            f.write('XDG_DOWNLOAD_DIR="%s"\n' % self.downloads)
        self.log = open(os.path.join(home, "output.log"), "wb")
        self.display = webdriver.Xvfb(max(1920, width + 100), max(1200, height + 200))
        self.process = None
        self.downloads_bar = False
        env = dict(os.environ, DISPLAY=self.display.display, HOME=home, XDG_CONFIG_HOME=config,
                   XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_DATA_HOME=os.path.join(home, "data"))
        env.pop("WAYLAND_DISPLAY", None)
        try:
            # WebKitWebDriver takes the port it is given; another may take it first, so a few tries.
            for attempt in range(3):
                port = webdriver.free_port()
                self.process = subprocess.Popen([driver, "--port=%d" % port], stdout=self.log,
                                                stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, env=env)
                try:
                    self.session = webdriver.HttpSession(
                        port, {"webkitgtk:browserOptions": {"args": ["--automation"]}}, self.process, PATIENCE_S)
                    break
                except webdriver.WebDriverError:
                    self.stop_process()
                    if attempt == 2:
                        raise
            self.start_session(width, height)
        except BaseException:
            self.stop_process()
            self.display.close()
            raise

    def console_entries(self):
        """What the pages recorded since they loaded: WebKitWebDriver has no earlier log."""
        return self.recorded()

    def after_download(self):
        """The first file saved opens the browser's downloads bar, which takes its height from
        the page's viewport (seen: 900 px became 781), sometime after the file is written: the
        page is then laid out again, and a click meanwhile lands off its target."""
        if self.downloads_bar:
            return
        self.arranged(below=self.height)
        self.downloads_bar = True

    def close(self):
        try:
            self.session.quit()
        finally:
            self.stop_process()
            self.display.close()

    def stop_process(self):
        if self.process is None:
            return
        self.process.terminate()
        try:
            self.process.wait(PATIENCE_S)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.process = None


ENGINE_CLASSES = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}


def Browser(work, *args, engine="chromium", **options):  # noqa: N802  read as the class it makes
    """A browser of `engine` (Chromium unless named), with a new profile; the options are its
    class's."""
    return ENGINE_CLASSES[engine](work, *args, **options)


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


def wait_until(found, patience=PATIENCE_S):
    """What `found()` gives once it gives something, polled, or None after `patience` seconds:
    for what no page event tells, such as a file the browser writes."""
    end = time.monotonic() + patience
    while True:
        value = found()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.05)


def expect(condition, what):
    if not condition:
        raise TestFailure(what)


def run(test):
    """Runs the test and exits with its outcome as the status."""
    sys.exit(main(test))


def main(test):
    """Runs test(site, run_screens, work), or test(site, run_screens, work, engine) for a test of
    every engine, and turns its outcome into an exit status."""
    site, run_screens, engine = arguments()
    for_engines = len(inspect.signature(test).parameters) == 4
    if engine != ENGINES[0] and not for_engines:
        sys.exit("%s runs in %s only" % (os.path.basename(sys.argv[0]), ENGINES[0]))
    find_tools(engine)
    work = tempfile.mkdtemp(prefix="vz-web-")
    try:
        if for_engines:
            test(site, run_screens, work, engine)
        else:
            test(site, run_screens, work)
    except (TestFailure, webdriver.WebDriverError) as failure:
        print("FAIL (%s, %s): %s" % (os.path.basename(sys.argv[0]), engine, failure), file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("PASS")
    return 0
