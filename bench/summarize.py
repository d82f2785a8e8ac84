#!/usr/bin/python3
"""Prints the benchmark table (Markdown) from the results folder of bench/run.sh:
micro.json (Google Benchmark, repetitions with aggregates) and the start
figures of bench_start (start-xvfb.txt, start-offscreen.txt): the program
against the floor, a plain Qt program showing the same hub, as the median of
the per-pair ratios program / floor."""

import json
import pathlib
import sys

UNIT_TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}

# (benchmark name, what it measures, goal in ns or None)
MICRO = [
    ("BM_PodborEV", "Sizing: regulating hydro-elevator (`PodborEV`), per call", 2e3),
    ("BM_PodborDMN", "Sizing: shut-off/regulating valve (`PodborDMN`), per call", 2e3),
    ("BM_PodborLVM", "Sizing: three-way mixing valve (`PodborLVM`), per call", 2e3),
    ("BM_PodborZhN", "Sizing: pressure regulator (`PodborZhN`), per call", 2e3),
    ("BM_FeasibilityStudy", "Feasibility study, heating + hot water, typed inputs to pane lines", None),
    ("BM_FeasibilityCalculations", "Feasibility calculations alone (heating, hot water, payback)", None),
]
REPORTS = [
    ("SizingReport", "sizing report"),
    ("FeasibilityReport", "feasibility report"),
    ("IndividualHeatPointSheet", "individual heat-point questionnaire"),
    ("PlateExchangerSheet", "plate heat-exchanger questionnaire"),
    ("BlockHeatPointSheet", "block heat-point questionnaire"),
]
for name, what in REPORTS:
    MICRO.append((f"BM_Build<{name}>", f"Report built: {what}", None))
for name, what in REPORTS:
    MICRO.append((f"BM_BuildAndWrite<{name}>", f"Report built and written (.xlsx): {what}", 10e6))
MICRO += [
    ("BM_PlateExchangerLongMemo", "Report built and written (.xlsx): plate heat-exchanger questionnaire, 100,000-line memo", 1e9),
    ("BM_FeasibilityLongObjectName", "Report built and written (.xlsx): feasibility report, 100,000-character object name", None),
    ("BM_SaveBlank", "Blank saved (atomic replace, synced to disk)", 1e6),
    ("BM_LoadBlank", "Blank loaded", 1e6),
    ("BM_EncodeBlank", "Blank record encoded in memory", None),
    ("BM_DecodeBlank", "Blank record decoded in memory", None),
    ("BM_ListSizing/1000", "Sizing over a list: 1,000 heat points read, sized (four kinds), written (.xlsx)", 200e6),
    ("BM_ListSizing/4000", "Sizing over a list: 4,000 heat points, the same", None),
    ("BM_FeasibilitySummary/10", "Summary feasibility study: 10 blanks read, studied, written with the chart (.xlsx)", 10e6),
    ("BM_FeasibilitySummary/1000", "Summary feasibility study: 1,000 blanks, the same", 300e6),
    ("BM_FeasibilitySummary/4000", "Summary feasibility study: 4,000 blanks, the same", None),
]


def shown_time(ns):
    if ns >= 1e6:
        return f"{ns / 1e6:.2f} ms"
    if ns >= 1e3:
        return f"{ns / 1e3:.2f} µs"
    return f"{ns:.0f} ns"


def verdict(value, goal):
    if goal is None:
        return "—"
    return "met" if value <= goal else "**missed**"


def start_summary(path):
    """The key=value fields of bench_start's summary line."""
    for line in path.read_text().splitlines():
        if line.startswith("summary "):
            return {key: float(value) for key, value in (field.split("=") for field in line.split()[1:])}
    raise SystemExit(f"no summary line in {path}")


def start_rows(folder):
    rows = []
    for platform, goal in (("Xvfb", 1.0), ("offscreen", None)):
        path = folder / f"start-{platform.lower()}.txt"
        if not path.exists():
            continue
        s = start_summary(path)
        pairs = f"{s['pairs']:.0f} pairs"
        rows.append((f"Start to the hub's first paint, program / floor ({platform}, {pairs})",
                     f"{s['paint_ratio']:.2f}× ({s['program_ms']:.1f} / {s['floor_ms']:.1f} ms)",
                     f"≤ {goal:.2f}×" if goal else "—", verdict(s["paint_ratio"], goal)))
        rows.append((f"Peak memory (RSS) at that paint, program / floor ({platform}, {pairs})",
                     f"{s['memory_ratio']:.2f}× ({s['program_mb']:.1f} / {s['floor_mb']:.1f} MB)",
                     f"≤ {goal:.2f}×" if goal else "—", verdict(s["memory_ratio"], goal)))
        rows.append((f"Task windows created after the first paint: time since start, peak memory ({platform})",
                     f"{s['ready_ms']:.1f} ms, {s['ready_mb']:.1f} MB", "—", "—"))
    return rows


def main():
    folder = pathlib.Path(sys.argv[1])
    rows = start_rows(folder)

    micro = folder / "micro.json"
    data = json.loads(micro.read_text()) if micro.exists() else {"benchmarks": []}
    medians = {}
    for b in data["benchmarks"]:
        if b.get("aggregate_name") == "median":
            medians[b["run_name"]] = b["real_time"] * UNIT_TO_NS[b["time_unit"]]
        elif b.get("run_type") == "iteration" and b["run_name"] not in medians:
            medians.setdefault(b["run_name"], b["real_time"] * UNIT_TO_NS[b["time_unit"]])
    for name, what, goal in MICRO:
        if name not in medians:
            continue
        rows.append((what, shown_time(medians[name]),
                     f"≤ {shown_time(goal)}" if goal else "—", verdict(medians[name], goal)))

    print("| Measure | Median | Goal | |")
    print("|---|---:|---:|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")
    context = data.get("context", {})
    print()
    if context:
        print(f"{context.get('num_cpus', '?')} CPUs at {context.get('mhz_per_cpu', '?')} MHz, "
              f"{context.get('date', '')}; wall-clock medians.")
    print("Start ratios: the median over the pairs of program / floor, each pair started back to back; "
          "peak memory is the resident set's high-water mark at the first paint.")


if __name__ == "__main__":
    main()
