"""Start-up to first painted frame and peak memory of each program against
the baseline dialog, on the platform Qt is given (QT_QPA_PLATFORM): runs
interleaved, medians, ratios.  Usage: startup.py RUNS BASELINE PROGRAM..."""
import os
import statistics
import subprocess
import sys
import time

runs = int(sys.argv[1])
baseline, programs = sys.argv[2], sys.argv[3:]
env = dict(os.environ, SUITE_EXIT_AFTER_FIRST_PAINT="1")


def once(program):
    start = time.monotonic_ns()
    child = subprocess.Popen([program], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    out = child.stdout.read().decode()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = status
    painted = [int(w.split()[1]) for w in out.splitlines() if w.startswith("first-paint ")]
    if not painted:
        raise SystemExit(f"{program} reported no first paint")
    return (painted[0] - start) / 1e6, usage.ru_maxrss / 1024.0  # ms, MiB


samples = {p: [] for p in [baseline] + programs}
for _ in range(runs):
    for p in samples:  # interleaved: drifts of the machine hit every program alike
        samples[p].append(once(p))

platform = os.environ.get("QT_QPA_PLATFORM", "")
base_t = statistics.median(t for t, _ in samples[baseline])
base_m = statistics.median(m for _, m in samples[baseline])
for p in samples:
    t = statistics.median(t for t, _ in samples[p])
    m = statistics.median(m for _, m in samples[p])
    print(f"| {platform:9} | {os.path.basename(p):15} | {t:7.1f} ms | {t / base_t:5.2f}x "
          f"| {m:6.1f} MiB | {m / base_m:5.2f}x |")
