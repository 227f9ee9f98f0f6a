#!/usr/bin/env python3
"""The browser's cost: what the page transfers, raw and gzipped, and the time from navigation to
the welcome window drawn, against a bare Qt page (a main window with an MDI area) built with the
same Qt. The two pages load in turns (A B, B A...), each in a fresh headless Chromium with an
empty profile and cache, served from 127.0.0.1; the table gives the ratio of the medians.

    startup.py --page FOLDER --bare FOLDER [--runs N] [--json FILE]

"Drawn" is the last WebGL draw call of the page's start: the page's draw calls are timed (from
the navigation, performance.now()) until none has come for 1.5 s; the program draws nothing more
once its first window is complete."""
import argparse
import gzip
import json
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from browser import Browser, Server  # noqa: E402

# Runs in the page before its own scripts: notes the time of every WebGL draw call.
DRAW_CLOCK = """
window.lastDraw = 0;
for (const context of [WebGLRenderingContext, WebGL2RenderingContext]) {
  for (const name of ["drawArrays", "drawElements"]) {
    const draw = context.prototype[name];
    context.prototype[name] = function (...args) {
      window.lastDraw = performance.now();
      return draw.apply(this, args);
    };
  }
}
"""

VEXLORE_FILES = ["index.html", "qtloader.js", "vexlore.js", "vexlore.wasm", "vexlore-data.pack", "vexlore.svg"]
BARE_FILES = ["bare.html", "qtloader.js", "bench_bare_page.js", "bench_bare_page.wasm"]


def sizes(folder, names):
    result = {}
    for name in names:
        with open(os.path.join(folder, name), "rb") as file:
            data = file.read()
        result[name] = (len(data), len(gzip.compress(data, compresslevel=6)))
    return result


def drawn_after(url):
    """Milliseconds from navigation to the page's last draw of its start."""
    browser = Browser()
    try:
        browser.call("Page.addScriptToEvaluateOnNewDocument", source=DRAW_CLOCK)
        browser.navigate(url)
        deadline = time.monotonic() + 60
        last, since = 0, time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = browser.evaluate("window.lastDraw") or 0
            if now != last:
                last, since = now, time.monotonic()
            elif last and time.monotonic() - since > 1.5:
                return last
        raise RuntimeError(f"{url} did not settle")
    finally:
        browser.close()


def mib(size):
    return f"{size / 1048576:.2f} MiB"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--json")
    options = parser.parse_args()

    vexlore = sizes(options.page, VEXLORE_FILES)
    bare = sizes(options.bare, BARE_FILES)

    page_server, bare_server = Server(options.page), Server(options.bare)
    times = {"vexlore": [], "bare": []}
    try:
        # One unmeasured load of each first: the system's own caches (files, fonts) warm up.
        drawn_after(page_server.url)
        drawn_after(bare_server.url + "bare.html")
        for run in range(options.runs):
            order = [("vexlore", page_server.url), ("bare", bare_server.url + "bare.html")]
            if run % 2:
                order.reverse()
            for name, url in order:
                times[name].append(drawn_after(url))
            print(f"run {run + 1}/{options.runs}: Vexlore {times['vexlore'][-1]:.0f} ms, bare {times['bare'][-1]:.0f} ms",
                  file=sys.stderr)
    finally:
        page_server.close()
        bare_server.close()

    vexlore_ms, bare_ms = statistics.median(times["vexlore"]), statistics.median(times["bare"])
    transfer = sum(gz for _, gz in vexlore.values())
    bare_transfer = sum(gz for _, gz in bare.values())
    data_gz = vexlore["vexlore-data.pack"][1]

    print("| File | Raw | Gzipped |")
    print("|---|---|---|")
    for name, (raw, gz) in list(vexlore.items()) + [("bare: " + n, s) for n, s in bare.items()]:
        print(f"| {name} | {raw:,} B | {gz:,} B |")
    print()
    print("| Measure | Vexlore | Bare page | Ratio | Goal | Met |")
    print("|---|---|---|---|---|---|")
    print(f"| Navigation to first window drawn (median of {options.runs}) | {vexlore_ms:.0f} ms | {bare_ms:.0f} ms "
          f"| {vexlore_ms / bare_ms:.2f}x | <= 1.20x | {'yes' if vexlore_ms <= 1.2 * bare_ms else 'NO'} |")
    print(f"| .wasm, gzipped | {mib(vexlore['vexlore.wasm'][1])} | {mib(bare['bench_bare_page.wasm'][1])} "
          f"| {vexlore['vexlore.wasm'][1] / bare['bench_bare_page.wasm'][1]:.2f}x | - | - |")
    print(f"| Whole transfer, gzipped, against the bare page's plus the data ({mib(data_gz)}) | {mib(transfer)} "
          f"| {mib(bare_transfer + data_gz)} | {transfer / (bare_transfer + data_gz):.2f}x | <= 1.20x "
          f"| {'yes' if transfer <= 1.2 * (bare_transfer + data_gz) else 'NO'} |")
    if options.json:
        with open(options.json, "w") as file:
            json.dump({"times_ms": times, "sizes": {"vexlore": vexlore, "bare": bare}}, file, indent=1)


if __name__ == "__main__":
    main()
