#!/usr/bin/env python3
"""Benchmark: raytally against the textbook answer and two floors.

Builds the release programs, and the one file as a judge builds it, writes
the inputs (once, under build/bench), then runs, alternating them on the
same files:

  judge      single/raytally.cpp built as a judge builds it, with
             `g++ -std=c++17 -O2` and nothing else (SSE2 only): the program
             measured, to which every ratio is taken
  release    the release build (CMake's release preset: -O3, linked
             statically)
  clang      single/raytally.cpp built with `clang++ -std=c++17 -O2`, where
             clang++ is found
  before     with --against COMMIT only: the one file of that commit, built
             as the judge's is
  textbook   bench/textbook.cpp: unsynchronised iostreams, std::map keyed by
             the reduced direction, Euclid's loop
  read       the reading floor, bench/floors.cpp: a 1 MiB buffer and a digit
             loop that only sums the tokens, with no checks
  gcd        the gcd floor: the same reader plus std::gcd reduction of every
             offset, and no tally
  memchr     the memchr floor, bench/floors.cpp: standard input read in
             64 KiB blocks with read(), every newline found with memchr

and then, on `rays` and `distinct`, the reading alone against the speed of
memory, each as a multiple of the memchr floor's time, in the release build
and in the judge's, and in the judge's with SSE2 alone (-DRAYTALLY_NARROW,
as on a processor without AVX2, which the reader otherwise takes where it
finds it):

  reader     raytally's reader alone, bench/reader.cpp: the header and
             every point read with every check, and only summed

and then the one file as GCC and Clang build it, each against the release
build, in three times as many rounds of their own.

The inputs are `distinct` (points in ±10^9, nearly all on rays of their
own), `rays` (many points on 64 rays), `repeats` (4·10^6 points on 10^6
rays, most met several times, in a table far larger than the caches), and
two built to break answers that use a floating-point slope: `antifloat`
(neighbouring rays (t, t+1) whose slopes are equal as doubles, most met
twice or more) and `sharedq` (10^6 rays that all share one double
quotient).  It prints the median time of each, the judge's build's ratios
to the others (the median of the ratios within each round), and the peak
memory (GNU time's maximum resident set) of each, with everything pinned
to one processor where the system allows.  It then times a
scaling series of the `distinct` kind up to 10^7 points, with the peak
memory per ray, and plots it to docs/scaling.png with gnuplot.

Needs GNU time (/usr/bin/time, Debian package `time`) and, for the plot,
gnuplot (Debian package `gnuplot-nox`), which --quick does without.

    python3 bench/run.py [--runs N] [--quick] [--replot] [--cpu N] [--against COMMIT]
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
    "release": os.path.join(BUILD, "raytally"),
    "textbook": os.path.join(BUILD, "bench", "textbook"),
    "read": os.path.join(BUILD, "bench", "readfloor"),
    "gcd": os.path.join(BUILD, "bench", "gcdfloor"),
    "memchr": os.path.join(BUILD, "bench", "memchrfloor"),
    "reader": os.path.join(BUILD, "bench", "reader"),
    # The judge's build, made by the compiler alone as a judge makes it,
    # and, with --against, that of an earlier commit's one file.
    "reader -O2": os.path.join(BUILD, "bench", "reader-O2"),
    # The same with SSE2 alone, as on a processor without AVX2.
    "reader -O2 narrow": os.path.join(BUILD, "bench", "reader-O2-narrow"),
    "judge": os.path.join(BUILD, "bench", "raytally-O2"),
    # The one file as a judge with Clang builds it, where clang++ is found.
    "clang": os.path.join(BUILD, "bench", "raytally-clang-O2"),
    "before": os.path.join(BUILD, "bench", "raytally-before"),
}
JUDGE = ["g++", "-std=c++17", "-O2"]
CLANG = ["clang++", "-std=c++17", "-O2"]
GEN = os.path.join(BUILD, "bench", "gen")
# GNU time reports the peak memory of the program alone: a child of this
# script would also count the script's own memory, copied when it forks.
GNU_TIME = "/usr/bin/time"
TIME = [GNU_TIME, "-f", "%M"]
PLOT = os.path.join(ROOT, "docs", "scaling.png")
SCALING = os.path.join(DATA, "scaling.dat")
MIB = 1 << 20


def tools(replot, quick):
    """Stops before any measuring if a tool the run needs is missing: GNU
    time to measure, gnuplot only to plot."""
    missing = []
    if not replot and not os.access(GNU_TIME, os.X_OK):
        missing.append(f"GNU time ({GNU_TIME}; Debian package: time)")
    if not quick and shutil.which("gnuplot") is None:
        missing.append("gnuplot (Debian package: gnuplot-nox)")
    if missing:
        sys.exit("bench/run.py needs " + " and ".join(missing))


def build():
    subprocess.run(["cmake", "--preset", "release"], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", "release", "--target",
                    "raytally", "gen", "textbook", "readfloor", "gcdfloor", "memchrfloor",
                    "reader"], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    for name, src in [("reader -O2", "bench/reader.cpp"), ("judge", "single/raytally.cpp")]:
        subprocess.run(JUDGE + [src, "-o", PROGRAMS[name]], cwd=ROOT, check=True)
    subprocess.run(JUDGE + ["-DRAYTALLY_NARROW", "bench/reader.cpp", "-o", PROGRAMS["reader -O2 narrow"]],
                   cwd=ROOT, check=True)
    if shutil.which(CLANG[0]):
        subprocess.run(CLANG + ["single/raytally.cpp", "-o", PROGRAMS["clang"]], cwd=ROOT, check=True)


def build_before(commit):
    """Builds the one file of an earlier commit as the judge's is built."""
    src = PROGRAMS["before"] + ".cpp"
    with open(src, "wb") as f:
        subprocess.run(["git", "show", f"{commit}:single/raytally.cpp"], cwd=ROOT,
                       stdout=f, check=True)
    subprocess.run(JUDGE + [src, "-o", PROGRAMS["before"]], check=True)


def data(kind, count):
    os.makedirs(DATA, exist_ok=True)
    path = os.path.join(DATA, f"{kind}-{count}.txt")
    # Written anew when the generator has changed since.
    if not os.path.exists(path) or os.path.getmtime(path) < os.path.getmtime(GEN):
        with open(path + ".tmp", "wb") as f:
            subprocess.run([GEN, kind, str(count)], stdout=f, check=True)
        os.replace(path + ".tmp", path)
    return path


def once(prog, path):
    """Runs `prog` on the file; returns (seconds, peak bytes, output)."""
    with open(path, "rb") as f:
        start = time.perf_counter()
        p = subprocess.run(TIME + [prog], stdin=f, capture_output=True)
        took = time.perf_counter() - start
    if p.returncode != 0:
        sys.exit(f"{prog} failed on {path} with status {p.returncode}")
    return took, int(p.stderr.split()[-1]) * 1024, p.stdout.strip()


def measure(names, path, runs):
    """Alternates the programs over `runs` rounds; returns name -> (median
    seconds, peak bytes, median of the judge's build's time over the
    program's, round by round), having checked that every build of raytally
    and the textbook agree.  Ratios
    taken within a round, between runs a moment apart, hold better than
    ratios of medians when the machine's speed drifts.  Each round starts
    with another program, as a run can gain or lose from the one before it
    (on shared machines the first of a pair has measured up to a fifth
    faster than the same program second)."""
    times = {n: [] for n in names}
    peak = {n: 0 for n in names}
    outs = {}
    for r in range(runs):
        for n in names[r % len(names):] + names[:r % len(names)]:
            t, rss, out = once(PROGRAMS[n], path)
            times[n].append(t)
            peak[n] = max(peak[n], rss)
            outs[n] = out
    for n in ["release", "before", "textbook"]:
        if n in outs and outs[n] != outs["judge"]:
            sys.exit(f"the judge's build printed {outs['judge']} and {n} {outs[n]} on {path}")
    mine = times["judge"]
    return {n: (statistics.median(times[n]), peak[n],
                statistics.median(a / b for a, b in zip(mine, times[n]))) for n in names}


def against(names, path, runs, base):
    """Alternates the programs as measure() does; returns name -> (median
    seconds, median of the program's time over the base's, round by
    round)."""
    times = {n: [] for n in names}
    for r in range(runs):
        for n in names[r % len(names):] + names[:r % len(names)]:
            times[n].append(once(PROGRAMS[n], path)[0])
    return {n: (statistics.median(times[n]),
                statistics.median(a / b for a, b in zip(times[n], times[base]))) for n in names}


def reading(runs):
    """The reader alone and the whole program, in both builds, as multiples
    of the memchr floor."""
    names = ["memchr", "reader", "reader -O2", "reader -O2 narrow", "release", "judge"]
    print("\n| input | memchr floor | reader / memchr: release, -O2, -O2 with SSE2 alone "
          "| raytally / memchr: release, -O2 |")
    print("|---|---|---|---|")
    for kind, count, label in [("rays", 4 * 10**6, "rays: 4·10^6 points on 64 rays"),
                               ("distinct", 10**6, "distinct: 10^6 points in ±10^9")]:
        r = against(names, data(kind, count), runs, "memchr")
        print(f"| {label} | {r['memchr'][0]:.4f} s "
              f"| {r['reader'][1]:.2f}, {r['reader -O2'][1]:.2f}, {r['reader -O2 narrow'][1]:.2f} "
              f"| {r['release'][1]:.2f}, {r['judge'][1]:.2f} |")


def compilers(inputs, runs):
    """The one file built by each compiler a judge may use, as a multiple
    of the release build's time: the three alternated, `runs` rounds on
    each input, as the ratios sought lie close to 1."""
    names = ["release", "judge"] + (["clang"] if shutil.which(CLANG[0]) else [])
    print("\n| input | release build | g++ -O2 / release | clang++ -O2 / release |")
    print("|---|---|---|---|")
    for kind, count, label in inputs:
        r = against(names, data(kind, count), runs, "release")
        clang = f"{r['clang'][1]:.3f}" if "clang" in r else "no clang++"
        print(f"| {label} | {r['release'][0]:.3f} s | {r['judge'][1]:.3f} | {clang} |")


def pin(cpu):
    """Keeps this script and the programs it runs on one processor, where
    the system allows it, so that no run is moved between processors: the
    processor `cpu`, or the highest one this script may run on."""
    if not hasattr(os, "sched_setaffinity"):
        return "not pinned"
    allowed = os.sched_getaffinity(0)
    if cpu is None:
        cpu = max(allowed)
    elif cpu not in allowed:
        sys.exit(f"--cpu {cpu}: this script may run only on processors {sorted(allowed)}")
    os.sched_setaffinity(0, {cpu})
    return f"pinned to processor {cpu}"


def piped_peak(kind, count):
    """Peak bytes of the judge's build reading `count` points from the
    generator through a pipe."""
    gen = subprocess.Popen([GEN, kind, str(count)], stdout=subprocess.PIPE)
    p = subprocess.run(TIME + [PROGRAMS["judge"]], stdin=gen.stdout, capture_output=True)
    gen.stdout.close()
    gen.wait()
    if p.returncode != 0:
        sys.exit("raytally failed on the piped input")
    return int(p.stderr.split()[-1]) * 1024, p.stdout.strip().decode()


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


def plot(path):
    """Plots the scaling series saved in SCALING to `path`: time above,
    peak memory per ray below."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    script = f"""
set terminal pngcairo size 720,720 font "sans,11" noenhanced
set output "{path}"
set multiplot layout 2,1
set logscale x
set xrange [7e3:1.5e7]
set xtics ("10 000" 1e4, "100 000" 1e5, "1 000 000" 1e6, "10 000 000" 1e7)
set grid
set key top left
set logscale y
set format y "%g"
set ylabel "median time (s)"
set title "points, nearly all on distinct rays (coordinates uniform in ±10^9)"
plot "{SCALING}" using 1:2 with linespoints pt 7 title "raytally (g++ -O2, as a judge builds it)", \\
     "{SCALING}" using 1:3 with linespoints pt 7 title "textbook answer", \\
     "{SCALING}" using 1:4 with linespoints pt 6 dt 2 title "reading floor"
unset logscale y
unset title
set yrange [0:*]
set ylabel "peak memory per ray (bytes)"
set xlabel "points"
plot "{SCALING}" using 1:5 with linespoints pt 7 title "raytally (g++ -O2, as a judge builds it)", \\
     "{SCALING}" using 1:6 with linespoints pt 7 title "textbook answer"
unset multiplot
"""
    subprocess.run(["gnuplot"], input=script.encode(), check=True)
    print(f"plot written to {os.path.relpath(path, ROOT)}")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--runs", type=int, default=5, help="runs of each program per input (default 5)")
    ap.add_argument("--quick", action="store_true", help="leave out the scaling series")
    ap.add_argument("--replot", action="store_true", help="only redraw the plot of the last series")
    ap.add_argument("--cpu", type=int, metavar="N",
                    help="the processor to pin the runs to (default: the highest one allowed)")
    ap.add_argument("--against", metavar="COMMIT",
                    help="also time that commit's single/raytally.cpp, built as the judge's is")
    opts = ap.parse_args()
    tools(opts.replot, opts.quick and not opts.replot)
    if opts.replot:
        plot(PLOT)
        return
    build()
    if opts.against:
        build_before(opts.against)

    print(f"machine: {machine()}; {pin(opts.cpu)}; median of {opts.runs} runs, ratios round by round\n")
    names = (["judge", "release"] + (["before"] if opts.against else [])
             + ["textbook", "memchr", "read", "gcd"])
    heads = {"judge": "judge's build", "release": "release build", "before": f"{opts.against}, built so",
             "textbook": "textbook", "memchr": "memchr floor", "read": "reading floor",
             "gcd": "gcd floor"}
    print("| input | " + " | ".join(heads[n] for n in names) + " | "
          + " | ".join(f"judge / {heads[n]}" for n in names[1:])
          + " | peak memory: judge, textbook |")
    print("|---" * (2 * len(names) + 1) + "|")
    inputs = [("distinct", 10**6, "distinct: 10^6 points in ±10^9"),
              ("rays", 4 * 10**6, "rays: 4·10^6 points on 64 rays"),
              ("repeats", 4 * 10**6, "repeats: 4·10^6 points on 10^6 rays, in random order"),
              ("antifloat", 10**6, "antifloat: 10^6 points (s·t, s·(t+1)), t of 5·10^5 in [10^9, 2·10^9]"),
              ("sharedq", 10**6, "sharedq: 10^6 rays (a, a+1), a just above 2^52")]
    if not opts.quick:
        inputs.append(("distinct", 10**7, "distinct: 10^7 points in ±10^9"))
    done = {}
    for kind, count, label in inputs:
        r = done[kind, count] = measure(names, data(kind, count), opts.runs)
        print(f"| {label} | " + " | ".join(f"{r[n][0]:.3f} s" for n in names) + " | "
              + " | ".join(f"{r[n][2]:.3f}" for n in names[1:])
              + f" | {r['judge'][1] / MIB:.1f} MiB, {r['textbook'][1] / MIB:.1f} MiB |")
    reading(opts.runs)
    compilers(inputs[:5], 3 * opts.runs)
    rss, out = piped_peak("one", 2 * 10**7)
    print(f"\none ray, 2·10^7 points piped in: the judge's build printed {out}, peak {rss / MIB:.1f} MiB")

    if opts.quick:
        return
    print("\n| points | judge's build | textbook | reading floor | judge / textbook "
          "| judge / reading floor | peak bytes per ray: judge, textbook |")
    print("|---|---|---|---|---|---|---|")
    with open(SCALING, "w") as f:
        for count in [10**4, 3 * 10**4, 10**5, 3 * 10**5, 10**6, 3 * 10**6, 10**7]:
            r = done.get(("distinct", count)) or measure(
                ["judge", "textbook", "read"], data("distinct", count), opts.runs)
            (t, pt, _), (b, pb, rb), (fl, _, rf) = r["judge"], r["textbook"], r["read"]
            print(f"| {count:,} | {t:.4f} s | {b:.4f} s | {fl:.4f} s | {rb:.3f} | {rf:.2f} "
                  f"| {pt / count:.0f}, {pb / count:.0f} |")
            f.write(f"{count} {t} {b} {fl} {pt / count} {pb / count}\n")
    plot(PLOT)


if __name__ == "__main__":
    main()
