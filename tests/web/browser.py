"""A web server and a headless Chromium for the page's checks: the server serves one folder on
127.0.0.1 only; the browser is Debian's Chromium, driven over its DevTools protocol. Both run
as processes of their own and are stopped by their process ids."""
import base64
import io
import itertools
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket
from PIL import Image


# Every element of the page, those in shadow roots (where Qt draws its screen) included.
SHADOW_ELEMENTS = """(function all(root) {
    let found = [];
    for (const element of root.querySelectorAll("*")) {
        found.push(element);
        if (element.shadowRoot)
            found = found.concat(all(element.shadowRoot));
    }
    return found;
})(document)"""


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def stop(process):
    """Stops a process we started, by its id, and waits for it."""
    if process.poll() is None:
        os.kill(process.pid, signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.kill(process.pid, signal.SIGKILL)
            process.wait()


# Python's own web server, which sends .wasm files with the type given.
SERVE = """
import functools, http.server, sys
folder, port, wasm_type = sys.argv[1], int(sys.argv[2]), sys.argv[3]
class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": wasm_type,
                      ".webmanifest": "application/manifest+json"}
http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=folder)).serve_forever()
"""


class Server:
    """Python's own web server on a folder, reachable from this machine only, on `port` or a free
    one; it sends .wasm files as `wasm_type`."""

    def __init__(self, folder, wasm_type="application/wasm", port=None):
        self.port = port or free_port()
        self.process = subprocess.Popen([sys.executable, "-c", SERVE, folder, str(self.port), wasm_type],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while True:
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise RuntimeError("the web server did not start")
                time.sleep(0.1)
        self.url = f"http://127.0.0.1:{self.port}/"

    def close(self):
        stop(self.process)


class Browser:
    """Headless Chromium with one page of 1024 x 768 CSS pixels at `scale` device pixels each, in
    the language `language`, with Chromium's command line `flags` beside its own. WebGL is drawn by SwiftShader, on the processor."""

    def __init__(self, language="en-US", scale=1, flags=()):
        self.profile = tempfile.mkdtemp(prefix="vexlore-chromium-")
        flags = [
            "--headless", "--no-sandbox", "--disable-gpu-sandbox",
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--no-first-run", "--disable-quic", "--disable-extensions", "--mute-audio",
            f"--user-data-dir={self.profile}", "--remote-debugging-port=0",
            f"--lang={language}", f"--accept-lang={language}",
            "--window-size=1024,768",
            *flags,
            "about:blank",
        ]
        self.process = subprocess.Popen(["chromium", *flags], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, env={**os.environ, "LANGUAGE": language.replace("-", "_")})
        try:
            self._connect(scale)
        except BaseException:
            self.close()
            raise

    def _connect(self, scale):
        """Waits for the browser's DevTools port and attaches to its page."""
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 60
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise RuntimeError("Chromium did not start")
            time.sleep(0.1)
        with open(port_file) as file:
            port = int(file.readline())
        self.counter = itertools.count(1)
        self.events = []
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=30) as answer:
            targets = json.load(answer)
        page = next(target for target in targets if target["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60,
                                                  suppress_origin=True)
        self.call("Page.enable")
        self.call("Runtime.enable")
        # The window's size includes the browser's own parts: the page's size is set itself.
        self.call("Emulation.setDeviceMetricsOverride", width=1024, height=768, deviceScaleFactor=scale, mobile=False)

    def call(self, method, **params):
        """Sends one DevTools command and returns its result; events met meanwhile are kept."""
        number = next(self.counter)
        self.socket.send(json.dumps({"id": number, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == number:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def events_so_far(self):
        """The events received so far: a command's answer comes after every event sent before it."""
        self.call("Runtime.evaluate", expression="0")
        return self.events

    def wait_for_event(self, method, matches=lambda params: True, seconds=30):
        """The parameters of the first event `method` whose parameters `matches`, among those kept
        so far and those that come within `seconds`; TimeoutError once they are past."""
        deadline = time.monotonic() + seconds
        looked = 0
        while True:
            for event in self.events[looked:]:
                if event["method"] == method and matches(event["params"]):
                    return event["params"]
            looked = len(self.events)
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError(method)
            self.socket.settimeout(left)
            try:
                message = json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                raise TimeoutError(method) from None
            finally:
                self.socket.settimeout(60)
            if "method" in message:
                self.events.append(message)

    def allow_downloads(self, folder):
        """Downloads are saved in `folder` under the names the page gives them, without asking,
        and their progress comes as events (Browser.downloadWillBegin, Browser.downloadProgress)."""
        self.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder, eventsEnabled=True)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def switch_on_screen_reader(self):
        """Presses Qt's hidden switch for screen readers, as a screen reader's user does; returns
        its text."""
        return self.evaluate(f"""(() => {{
            const button = {SHADOW_ELEMENTS}.find(element => element.matches("button.hidden-visually-read-by-screen-reader"));
            if (!button) return null;
            button.click();
            return button.textContent;
        }})()""")

    def accessible_nodes(self):
        """What a screen reader finds on the page, in the page's order: (role, name, value) of
        every node that is not ignored, with a name or a value."""
        self.call("Accessibility.enable")
        nodes = []
        for node in self.call("Accessibility.getFullAXTree")["nodes"]:
            if node.get("ignored"):
                continue
            role = node.get("role", {}).get("value", "")
            name = str(node.get("name", {}).get("value", "")).strip()
            value = str(node.get("value", {}).get("value", "")).strip()
            if role not in ("StaticText", "InlineTextBox") and (name or value):
                nodes.append((role, name, value))
        return nodes

    def screenshot(self):
        """The page as drawn now, as a Pillow image in RGB."""
        data = self.call("Page.captureScreenshot", format="png")["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def key(self, name, text=None, code=None, key_code=0, modifiers=0):
        """Presses and releases one key, as a keyboard does."""
        down = {"type": "keyDown" if text else "rawKeyDown", "key": name, "code": code or name,
                "windowsVirtualKeyCode": key_code, "modifiers": modifiers}
        if text:
            down["text"] = text
        self.call("Input.dispatchKeyEvent", **down)
        self.call("Input.dispatchKeyEvent", type="keyUp", key=name, code=code or name,
                  windowsVirtualKeyCode=key_code, modifiers=modifiers)

    def type(self, text):
        """Types `text` one character at a time, as a keyboard does."""
        for character in text:
            self.key(character, text=character)

    def click(self, x, y):
        """Clicks the left mouse button at (x, y), in CSS pixels of the page."""
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def drag(self, start, end, steps=5):
        """Presses the left mouse button at `start`, moves with it held to `end` and releases it
        there, in CSS pixels of the page."""
        self.call("Input.dispatchMouseEvent", type="mousePressed", x=start[0], y=start[1], button="left",
                  buttons=1, clickCount=1)
        for step in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * step // steps
            y = start[1] + (end[1] - start[1]) * step // steps
            self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y, button="left", buttons=1)
        self.call("Input.dispatchMouseEvent", type="mouseReleased", x=end[0], y=end[1], button="left",
                  buttons=0, clickCount=1)

    def console(self):
        """The console messages and uncaught exceptions so far, as text."""
        lines = []
        for event in self.events:
            if event["method"] == "Runtime.consoleAPICalled":
                lines.append(" ".join(str(arg.get("value", arg.get("description", ""))) for arg in event["params"]["args"]))
            elif event["method"] == "Runtime.exceptionThrown":
                details = event["params"]["exceptionDetails"]
                lines.append("exception: " + details.get("exception", {}).get("description", details.get("text", "")))
        return lines

    def close(self):
        if hasattr(self, "socket"):
            self.socket.close()
        stop(self.process)
        shutil.rmtree(self.profile, ignore_errors=True)


KEYS = {
    "Enter": dict(name="Enter", text="\r", key_code=13),
    "Space": dict(name=" ", text=" ", code="Space", key_code=32),
    "Tab": dict(name="Tab", key_code=9),
    "Shift+Tab": dict(name="Tab", key_code=9, modifiers=8),
    "Alt": dict(name="Alt", code="AltLeft", key_code=18),
    "Right": dict(name="ArrowRight", key_code=39),
    "Left": dict(name="ArrowLeft", key_code=37),
    "Down": dict(name="ArrowDown", key_code=40),
    **{digit: dict(name=digit, text=digit, code=f"Digit{digit}", key_code=ord(digit)) for digit in "1234"},
    "Ctrl+F4": dict(name="F4", code="F4", key_code=115, modifiers=2),
}


def press(browser, *keys):
    for key in keys:
        browser.key(**KEYS[key])
