#!/usr/bin/env python3
"""The browser's cost: what the page's first visit transfers, compressed with brotli as its
folder publishes it, and the time from navigation to the welcome window drawn, against a bare Qt
page (a main window with an MDI area) built with the same Qt; and the second visit, from the
service worker's cache with the web server stopped. The two pages load in turns (A B, B A...),
each in a fresh headless Chromium with an empty profile and cache, served from 127.0.0.1; the
table gives the ratio of the medians.

    startup.py --page FOLDER --bare FOLDER [--runs N] [--json FILE]

"Drawn" is the last draw call of the page's start (WebGL or a 2D canvas): the page's draw calls are timed (from
the navigation, performance.now()) until none has come for 1.5 s; the program draws nothing more
once its first window is complete."""
import argparse
import json
import os
import statistics
import sys
import time
import urllib.parse

import brotli

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from browser import Browser, Server  # noqa: E402

# Runs in the page before its own scripts: notes the time of every draw call, WebGL's and those of
# the 2D canvases Qt 6.8's browser platform draws widgets in.
DRAW_CLOCK = """
window.lastDraw = 0;
for (const [context, names] of [[WebGLRenderingContext, ["drawArrays", "drawElements"]],
                                [WebGL2RenderingContext, ["drawArrays", "drawElements"]],
                                [CanvasRenderingContext2D, ["putImageData", "drawImage"]]]) {
  for (const name of names) {
    const draw = context.prototype[name];
    context.prototype[name] = function (...args) {
      window.lastDraw = performance.now();
      return draw.apply(this, args);
    };
  }
}
"""


def brotli_size(path):
    """The file's size as the page's folder publishes it compressed: its .br copy, or the file
    compressed as page_index.py compresses it."""
    if os.path.exists(path + ".br"):
        return os.path.getsize(path + ".br")
    with open(path, "rb") as file:
        return len(brotli.compress(file.read(), quality=11))


class Visit:
    """One page in a fresh headless Chromium with an empty profile and cache."""

    def __init__(self):
        self.browser = Browser()
        self.browser.call("Page.addScriptToEvaluateOnNewDocument", source=DRAW_CLOCK)
        self.browser.call("Network.enable")

    def drawn_after(self, url):
        """Milliseconds from navigation to the page's last draw of its start."""
        self.browser.events.clear()
        self.browser.navigate(url)
        deadline = time.monotonic() + 60
        last, since = 0, time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = self.browser.evaluate("window.lastDraw") or 0
            if now != last:
                last, since = now, time.monotonic()
            elif last and time.monotonic() - since > 1.5:
                return last
        raise RuntimeError(f"{url} did not settle")

    def fetched(self):
        """The files of the page's folder that the page asked for since the last navigation."""
        names = set()
        for event in self.browser.events_so_far():
            if event["method"] == "Network.requestWillBeSent":
                path = urllib.parse.urlparse(event["params"]["request"]["url"]).path
                names.add(path.lstrip("/") or "index.html")
        return names

    def failed(self):
        return [event["params"] for event in self.browser.events_so_far() if event["method"] == "Network.loadingFailed"]

    def close(self):
        self.browser.close()


def first_visit(url):
    visit = Visit()
    try:
        drawn = visit.drawn_after(url)
        return drawn, visit.fetched()
    finally:
        visit.close()


def ratio_row(measure, vexlore, bare, unit, goal):
    ratio = vexlore / bare
    met = "yes" if ratio <= goal else "NO"
    return f"| {measure} | {vexlore:.0f} {unit} | {bare:.0f} {unit} | {ratio:.2f}x | <= {goal:.2f}x | {met} |"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--json")
    options = parser.parse_args()

    page_server, bare_server = Server(options.page), Server(options.bare)
    times = {"vexlore": [], "bare": []}
    fetched = {}
    try:
        # One unmeasured load of each first: the system's own caches (files, fonts) warm up.
        _, fetched["vexlore"] = first_visit(page_server.url)
        _, fetched["bare"] = first_visit(bare_server.url + "bare.html")
        for run in range(options.runs):
            order = [("vexlore", page_server.url), ("bare", bare_server.url + "bare.html")]
            if run % 2:
                order.reverse()
            for name, url in order:
                times[name].append(first_visit(url)[0])
            print(f"run {run + 1}/{options.runs}: Vexlore {times['vexlore'][-1]:.0f} ms, bare {times['bare'][-1]:.0f} ms",
                  file=sys.stderr)
        # The second visit: the page kept by its service worker, with the web server gone.
        second = []
        for run in range(max(3, options.runs // 3)):
            visit = Visit()
            try:
                visit.drawn_after(page_server.url)
                visit.browser.evaluate("navigator.serviceWorker.ready.then(() => true)")
                port = page_server.port
                page_server.close()
                second.append(visit.drawn_after(f"http://127.0.0.1:{port}/"))
                if visit.failed():
                    raise RuntimeError(f"the second visit asked the network for something: {visit.failed()}")
                page_server = Server(options.page, port=port)
            finally:
                visit.close()
    finally:
        page_server.close()
        bare_server.close()

    # The browser fetches the service worker itself, outside the page.
    fetched["vexlore"].add("sw.js")
    vexlore_files = {name: (os.path.getsize(os.path.join(options.page, name)), brotli_size(os.path.join(options.page, name)))
                     for name in sorted(fetched["vexlore"]) if os.path.isfile(os.path.join(options.page, name))}
    bare_files = {name: (os.path.getsize(os.path.join(options.bare, name)), brotli_size(os.path.join(options.bare, name)))
                  for name in sorted(fetched["bare"]) if os.path.isfile(os.path.join(options.bare, name))}
    data_br = vexlore_files["vexlore-data.pack"][1]
    transfer = sum(br for _, br in vexlore_files.values())
    bare_transfer = sum(br for _, br in bare_files.values())
    vexlore_ms, bare_ms = statistics.median(times["vexlore"]), statistics.median(times["bare"])
    second_ms = statistics.median(second)

    print("| File the first visit fetches | Raw | Brotli |")
    print("|---|---|---|")
    for name, (raw, br) in list(vexlore_files.items()) + [("bare: " + n, v) for n, v in bare_files.items()]:
        print(f"| {name} | {raw:,} B | {br:,} B |")
    print()
    print("| Measure | Vexlore | Bare page | Ratio | Goal | Met |")
    print("|---|---|---|---|---|---|")
    print(ratio_row(f"Navigation to first window drawn (median of {options.runs})", vexlore_ms, bare_ms, "ms", 1.10))
    print(ratio_row(f"Whole transfer, brotli, against the bare page's plus the data ({data_br / 1048576:.2f} MiB)",
                    transfer / 1024, (bare_transfer + data_br) / 1024, "KiB", 1.05))
    print(f"| .wasm, brotli | {vexlore_files['vexlore.wasm'][1] / 1024:.0f} KiB "
          f"| {bare_files['bench_bare_page.wasm'][1] / 1024:.0f} KiB "
          f"| {vexlore_files['vexlore.wasm'][1] / bare_files['bench_bare_page.wasm'][1]:.2f}x | - | - |")
    print(f"| Second visit, from the service worker's cache with no network: navigation to the welcome window "
          f"(median of {len(second)}) | {second_ms:.0f} ms | - | - | <= 500 ms | {'yes' if second_ms <= 500 else 'NO'} |")
    if options.json:
        with open(options.json, "w") as file:
            json.dump({"times_ms": times, "second_visit_ms": second,
                       "sizes": {"vexlore": vexlore_files, "bare": bare_files}}, file, indent=1)


if __name__ == "__main__":
    main()
