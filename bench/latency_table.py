"""Turns Google Benchmark JSON files into the latency table: per command the
click-to-repaint median, the formulas' share and the widgets' share, and
the formulas' throughput.  Usage: latency_table.py RESULT.json..."""
import json
import sys

rows = {}
for path in sys.argv[1:]:
    for b in json.load(open(path))["benchmarks"]:
        if b.get("aggregate_name", "median") != "median" or b.get("error_occurred"):
            continue
        kind, name = b["run_name"].split("/", 1)
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
        rows.setdefault(name, {})[kind] = b["real_time"] * scale  # µs

print("| command | click → repainted | formulas | widgets | designs/s |")
print("| --- | ---: | ---: | ---: | ---: |")
for name, r in rows.items():
    click = r.get("click")
    if click is None and "formula" not in r:
        continue
    f = r.get("formula")
    cells = [f"{click:8.1f} µs" if click else "—",
             f"{f:8.3f} µs" if f is not None else "n/a",
             f"{click - f:8.1f} µs" if click and f is not None else "—",
             f"{1e6 / f:,.0f}" if f else "—"]
    print(f"| {name} | " + " | ".join(cells) + " |")
for name, r in rows.items():
    if "numbers" in r:
        print(f"| {name} (number rule, for the record) | — | {r['numbers']:8.3f} µs | — | {1e6 / r['numbers']:,.0f} |")
