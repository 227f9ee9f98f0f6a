#!/usr/bin/env python3
"""Prints the benchmark table from the runners' JSON files in the given results folder.

usage: make_table.py RESULTS_FOLDER [--quick]
"""

import json
import os
import platform
import statistics
import sys

START_UP_GOAL = 1.10
RSS_GOAL = 1.15
HANDLER_GOAL_MS = 2.0
# Laying a window out again after a resize: within one frame at 60 Hz.
RELAYOUT_GOAL_MS = 16.0

HANDLERS = [
    "Learn 1 Next",
    "Learn 2 page",
    "Self Test Next",
    "Learn 2 match click",
    "open Learn 1",
    "open Learn 2",
    "open Self Test",
    "Learn 1 relayout",
]
HANDLER_CAPTIONS = {
    "Learn 1 Next": "Learn 1 Next",
    "Learn 2 page": "Learn 2 page: Next, four pictures",
    "Self Test Next": "Self Test Next",
    "Learn 2 match click": "Learn 2 match click completing a pair",
    "open Learn 1": "Open Learn 1, list read included",
    "open Learn 2": "Open Learn 2, list read included",
    "open Self Test": "Open Self Test, list read included",
    "Learn 1 relayout": "Learn 1 laid out again after a resize, flag included",
}
HANDLER_GOALS = {"Learn 1 relayout": RELAYOUT_GOAL_MS}


def load(folder, name):
    with open(os.path.join(folder, name), encoding="utf-8") as file:
        return json.load(file)


def machine():
    model = platform.processor() or "unknown CPU"
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as file:
            for line in file:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    return f"{model}, {os.cpu_count()} cores"


def met(value, goal):
    return "yes" if value <= goal else "NO"


def main():
    folder = sys.argv[1]
    quick = "--quick" in sys.argv[2:]
    startup = load(folder, "startup.json")
    mapped = load(folder, "mapped.json")
    handlers = load(folder, "handlers.json")

    (program, bare) = startup["programs"]
    runs = len(program["milliseconds"])
    start_v = statistics.median(program["milliseconds"])
    start_b = statistics.median(bare["milliseconds"])
    rss_v = statistics.median(program["maxrss_kb"]) / 1024
    rss_b = statistics.median(bare["maxrss_kb"]) / 1024
    (x_program, x_bare) = mapped["programs"]
    x_runs = len(x_program["milliseconds"])
    map_v = statistics.median(x_program["milliseconds"])
    map_b = statistics.median(x_bare["milliseconds"])

    aggregates = {}
    repetitions = 0
    for entry in handlers["benchmarks"]:
        if entry.get("run_type") != "aggregate":
            continue
        name = entry["run_name"].split("/")[0]
        aggregates.setdefault(name, {})[entry["aggregate_name"]] = entry["real_time"]
        repetitions = entry.get("repetitions", repetitions)

    rows = [
        ("Start-up to first paint, offscreen",
         f"{start_v / start_b:.2f}x", f"<= {START_UP_GOAL:.2f}x", met(start_v / start_b, START_UP_GOAL),
         f"{start_v:.1f} ms", f"{start_b:.1f} ms"),
        ("Peak RSS at first paint, offscreen",
         f"{rss_v / rss_b:.2f}x", f"<= {RSS_GOAL:.2f}x", met(rss_v / rss_b, RSS_GOAL),
         f"{rss_v:.1f} MB", f"{rss_b:.1f} MB"),
        ("Start-up to window mapped, Xvfb",
         f"{map_v / map_b:.2f}x", "-", "-", f"{map_v:.1f} ms", f"{map_b:.1f} ms"),
    ]
    for name in HANDLERS:
        goal = HANDLER_GOALS.get(name, HANDLER_GOAL_MS)
        figures = aggregates.get(name)
        if not figures:
            rows.append((HANDLER_CAPTIONS[name] + " (median / worst)", "-",
                         f"median <= {goal:g} ms", "NO (not run)", "-", "-"))
            continue
        median = figures["median"]
        rows.append((HANDLER_CAPTIONS[name] + " (median / worst)", "-",
                     f"median <= {goal:g} ms", met(median, goal),
                     f"{median:.2f} / {figures['max']:.2f} ms", "-"))

    header = ("Measure", "Vexlore / bare", "Goal", "Met", "Vexlore (this machine)",
              "Bare window (this machine)")
    widths = [max(len(row[i]) for row in rows + [header]) for i in range(len(header))]

    def line(cells):
        return "| " + " | ".join(cell.ljust(width) for cell, width in zip(cells, widths)) + " |"

    print(line(header))
    print("|" + "|".join("-" * (width + 2) for width in widths) + "|")
    for row in rows:
        print(line(row))
    print()
    print(f"Start-up: medians of {runs} offscreen and {x_runs} Xvfb start-ups of each, taking turns in A B, B A order.")
    print(f"Actions: median / worst of {repetitions} single handler calls each, timed alone, offscreen.")
    print(f"This machine: {machine()}; Release build (-O2).")
    if quick:
        print("Quick run: too few runs for these figures to mean much.")


if __name__ == "__main__":
    main()
