#!/usr/bin/env python3
"""Benchmark: raytally against the textbook answer and the floor.

Builds the release programs, writes the inputs (once, under build/bench),
then runs raytally, the textbook answer (bench/textbook.cpp) and the floor
(bench/floor.cpp: raytally's reader and reduction, no tally) on the same
files, alternating the programs, and prints the median time of each, the
ratios, and the peak memory.  It also times a scaling series of the
`distinct` kind and plots it to docs/scaling.png with gnuplot.

    python3 bench/run.py [--runs N] [--quick] [--replot]
"""

import argparse
import os
import platform
import shutil
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build", "release")
DATA = os.path.join(ROOT, "build", "bench")
PROGRAMS = {
    "raytally": os.path.join(BUILD, "raytally"),
    "textbook": os.path.join(BUILD, "bench", "textbook"),
    "floor": os.path.join(BUILD, "bench", "floor"),
}
GEN = os.path.join(BUILD, "bench", "gen")
# GNU time reports the peak memory of the program alone: a child of this
# script would also count the script's own memory, copied when it forks.
TIME = ["/usr/bin/time", "-f", "%M"]
PLOT = os.path.join(ROOT, "docs", "scaling.png")


def build():
    subprocess.run(["cmake", "--preset", "release"], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", "release", "--target",
                    "raytally", "gen", "textbook", "floor"], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)


def data(kind, count):
    os.makedirs(DATA, exist_ok=True)
    path = os.path.join(DATA, f"{kind}-{count}.txt")
    if not os.path.exists(path):
        with open(path + ".tmp", "wb") as f:
            subprocess.run([GEN, kind, str(count)], stdout=f, check=True)
        os.replace(path + ".tmp", path)
    return path


def once(prog, path):
    """Runs `prog` on the file; returns (seconds, peak KiB, output)."""
    with open(path, "rb") as f:
        start = time.perf_counter()
        p = subprocess.run(TIME + [prog], stdin=f, capture_output=True)
        took = time.perf_counter() - start
    if p.returncode != 0:
        sys.exit(f"{prog} failed on {path} with status {p.returncode}")
    return took, int(p.stderr.split()[-1]), p.stdout.strip()


def measure(names, path, runs):
    """Alternates the programs over `runs` rounds; returns name -> (median
    seconds, peak KiB), having checked that raytally and the textbook agree."""
    times = {n: [] for n in names}
    peak = {n: 0 for n in names}
    outs = {}
    for _ in range(runs):
        for n in names:
            t, rss, out = once(PROGRAMS[n], path)
            times[n].append(t)
            peak[n] = max(peak[n], rss)
            outs[n] = out
    if "textbook" in outs and outs["raytally"] != outs["textbook"]:
        sys.exit(f"raytally printed {outs['raytally']} and the textbook {outs['textbook']} on {path}")
    return {n: (statistics.median(times[n]), peak[n]) for n in names}


def piped_peak(kind, count):
    """Peak KiB of raytally reading `count` points from the generator through a pipe."""
    gen = subprocess.Popen([GEN, kind, str(count)], stdout=subprocess.PIPE)
    p = subprocess.run(TIME + [PROGRAMS["raytally"]], stdin=gen.stdout, capture_output=True)
    gen.stdout.close()
    gen.wait()
    if p.returncode != 0:
        sys.exit("raytally failed on the piped input")
    return int(p.stderr.split()[-1]), p.stdout.strip().decode()


def machine():
    cpu = platform.processor() or "unknown CPU"
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    cpu = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    return f"{cpu}, {os.cpu_count()} cores, {platform.system()} {platform.release()}"


SCALING = os.path.join(DATA, "scaling.dat")


def plot(path):
    """Plots the scaling series saved in SCALING to `path`."""
    if shutil.which("gnuplot") is None:
        print("gnuplot not found: no plot written")
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    script = f"""
set terminal pngcairo size 720,450 font "sans,11" noenhanced
set output "{path}"
set logscale xy
set xrange [7e3:1.5e7]
set xtics ("10 000" 1e4, "100 000" 1e5, "1 000 000" 1e6, "10 000 000" 1e7)
set format y "%g"
set xlabel "points, nearly all on distinct rays (coordinates uniform in ±10^9)"
set ylabel "median time (s)"
set key top left
set grid
plot "{SCALING}" using 1:2 with linespoints pt 7 title "raytally", \\
     "{SCALING}" using 1:3 with linespoints pt 7 title "textbook answer"
"""
    subprocess.run(["gnuplot"], input=script.encode(), check=True)
    print(f"plot written to {os.path.relpath(path, ROOT)}")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--runs", type=int, default=5, help="runs of each program per input (default 5)")
    ap.add_argument("--quick", action="store_true", help="leave out the scaling series")
    ap.add_argument("--replot", action="store_true", help="only redraw the plot of the last series")
    opts = ap.parse_args()
    if opts.replot:
        plot(PLOT)
        return
    build()

    print(f"machine: {machine()}; median of {opts.runs} runs\n")
    print("| input | raytally | textbook | floor | raytally/textbook | raytally/floor "
          "| peak memory: raytally, textbook, floor |")
    print("|---|---|---|---|---|---|---|")
    all3 = ["raytally", "textbook", "floor"]
    for kind, count, label in [("distinct", 10**6, "distinct: 10^6 points in ±10^9"),
                               ("rays", 4 * 10**6, "rays: 4·10^6 points on 64 rays")]:
        r = measure(all3, data(kind, count), opts.runs)
        (t, rt), (b, rb), (f, rf) = r["raytally"], r["textbook"], r["floor"]
        print(f"| {label} | {t:.3f} s | {b:.3f} s | {f:.3f} s | {t / b:.3f} | {t / f:.2f} "
              f"| {rt / 1024:.1f} MiB, {rb / 1024:.1f} MiB, {rf / 1024:.1f} MiB |")
    rss, out = piped_peak("one", 2 * 10**7)
    print(f"\none ray, 2·10^7 points piped in: raytally printed {out}, peak {rss / 1024:.1f} MiB")

    if opts.quick:
        return
    print("\n| points | raytally | textbook | ratio |")
    print("|---|---|---|---|")
    with open(SCALING, "w") as f:
        for count in [10**4, 3 * 10**4, 10**5, 3 * 10**5, 10**6, 3 * 10**6, 10**7]:
            r = measure(["raytally", "textbook"], data("distinct", count), opts.runs)
            t, b = r["raytally"][0], r["textbook"][0]
            print(f"| {count:,} | {t:.4f} s | {b:.4f} s | {t / b:.3f} |")
            f.write(f"{count} {t} {b}\n")
    plot(PLOT)


if __name__ == "__main__":
    main()
