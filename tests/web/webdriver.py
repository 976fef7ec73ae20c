"""WebDriver's commands for the engines that have no ChromeDriver: WebKitWebDriver speaks them
over HTTP, Firefox over its own Marionette socket (Debian packages no geckodriver). Both take the
same commands with the same parameters and answer with the same values; only the transport and
the commands' names differ, so one Session carries each."""
import json
import os
import socket
import subprocess
import time
import urllib.error
import urllib.request

# The key of an element's reference in WebDriver's JSON.
ELEMENT = "element-6066-11e4-a52e-4f735466cecf"


class WebDriverError(Exception):
    def __init__(self, error, message):
        super().__init__("%s: %s" % (error, message))
        self.error = error


class Session:
    """The commands the tests use, by WebDriver's names; `command` is the transport's."""

    def command(self, name, params=None):
        raise NotImplementedError

    def navigate(self, url):
        self.command("Navigate", {"url": url})

    def refresh(self):
        self.command("Refresh", {})

    def execute(self, script, args=()):
        return self.command("ExecuteScript", {"script": script, "args": list(args)})

    def execute_async(self, script, args=()):
        return self.command("ExecuteAsyncScript", {"script": script, "args": list(args)})

    def script_timeout(self, seconds):
        self.command("SetTimeouts", {"script": int(seconds * 1000)})

    def perform(self, actions):
        self.command("PerformActions", {"actions": actions})
        self.command("ReleaseActions", {})

    def element(self, element_id):
        found = self.command("FindElement", {"using": "css selector", "value": "#" + element_id})
        return found[ELEMENT]

    def click(self, element_id):
        self.command("ElementClick", {"id": self.element(element_id)})

    def screenshot(self):
        return self.command("TakeScreenshot", {})

    def window_rect(self, width, height):
        return self.command("SetWindowRect", {"width": width, "height": height})


def wait_for(what, ready, process, patience):
    """Polls `ready` until it gives something other than None; fails if `process` ends first."""
    end = time.monotonic() + patience
    while time.monotonic() < end:
        value = ready()
        if value is not None:
            return value
        if process.poll() is not None:
            raise WebDriverError("no session", "%s ended (status %d) before it was ready" % (what, process.returncode))
        time.sleep(0.05)
    raise WebDriverError("no session", "%s was not ready within %d s" % (what, patience))


class HttpSession(Session):
    """A session of a WebDriver server on 127.0.0.1:`port`."""

    ROUTES = {
        "Navigate": ("POST", "url"), "Refresh": ("POST", "refresh"),
        "ExecuteScript": ("POST", "execute/sync"), "ExecuteAsyncScript": ("POST", "execute/async"),
        "SetTimeouts": ("POST", "timeouts"), "PerformActions": ("POST", "actions"),
        "ReleaseActions": ("DELETE", "actions"), "FindElement": ("POST", "element"),
        "ElementClick": ("POST", "element/{id}/click"), "TakeScreenshot": ("GET", "screenshot"),
        "SetWindowRect": ("POST", "window/rect"),
    }

    def __init__(self, port, capabilities, server, patience):
        self.base = "http://127.0.0.1:%d" % port

        def status():
            try:
                return self.request("GET", "/status")
            except (OSError, WebDriverError):
                return None

        wait_for("the WebDriver server", status, server, patience)
        self.path = "/session/" + self.request("POST", "/session", {"capabilities": {"alwaysMatch": capabilities}})["sessionId"]

    def request(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json; charset=utf-8"})
        try:
            with urllib.request.urlopen(request) as response:
                return json.load(response)["value"]
        except urllib.error.HTTPError as failure:
            value = json.load(failure)["value"]
            raise WebDriverError(value.get("error"), value.get("message")) from None

    def command(self, name, params=None):
        method, route = self.ROUTES[name]
        route = route.format(**(params or {}))
        return self.request(method, "%s/%s" % (self.path, route), params if method == "POST" else None)

    def quit(self):
        self.request("DELETE", self.path)


class MarionetteSession(Session):
    """A session over Firefox's Marionette socket: length-prefixed JSON, a hello first, then
    [0, id, name, params] answered by [1, id, error, result]."""

    def __init__(self, port_file, browser, patience):
        def port():
            try:
                with open(port_file, encoding="ascii") as f:
                    return int(f.read())
            except (OSError, ValueError):
                return None

        self.socket = socket.create_connection(("127.0.0.1", wait_for("Firefox's Marionette", port, browser, patience)))
        self.stream = self.socket.makefile("rb")
        self.last_id = 0
        self.receive()  # the hello
        self.command_as("WebDriver:NewSession", {"strictFileInteractability": True})

    def receive(self):
        length = b""
        while not length.endswith(b":"):
            byte = self.stream.read(1)
            if not byte:
                raise WebDriverError("no session", "Firefox closed the Marionette connection")
            length += byte
        return json.loads(self.stream.read(int(length[:-1])))

    def command_as(self, name, params):
        self.last_id += 1
        data = json.dumps([0, self.last_id, name, params or {}]).encode()
        self.socket.sendall(b"%d:%s" % (len(data), data))
        while True:
            kind, number, error, result = self.receive()
            if kind == 1 and number == self.last_id:
                break
        if error:
            raise WebDriverError(error.get("error"), error.get("message"))
        # Marionette wraps a command's single value in {"value": ...}.
        return result["value"] if isinstance(result, dict) and list(result) == ["value"] else result

    def command(self, name, params=None):
        return self.command_as("WebDriver:" + name, params)

    def in_chrome(self, script, args=()):
        """Runs `script` in the browser's own privileged scope."""
        self.command_as("Marionette:SetContext", {"value": "chrome"})
        try:
            return self.execute(script, args)
        finally:
            self.command_as("Marionette:SetContext", {"value": "content"})

    def quit(self):
        try:
            self.command_as("Marionette:Quit", {})
        finally:
            self.socket.close()


def free_port():
    """A port free now on 127.0.0.1, for a server that cannot be told to pick one itself."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Xvfb:
    """An X server of this test's own, on a display it picks free."""

    def __init__(self, width, height):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % (width, height), "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        with os.fdopen(read, "rb") as told:
            number = told.readline().strip()
        if not number:
            self.process.wait()
            raise WebDriverError("no session", "Xvfb did not start (status %s)" % self.process.returncode)
        self.display = ":" + number.decode()

    def close(self):
        self.process.terminate()
        self.process.wait()
