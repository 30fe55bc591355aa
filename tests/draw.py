"""Tests the pictures: `raytally-gen draw`, and the pictures of a package.

    python3 tests/draw.py GEN --cxx CXX --work DIR [--emulator WORD]...

- draw reads what raytally reads: every case of tests/cases.txt, where
  raytally refuses the input, is refused by draw with status 1 and the
  same line, begun with "raytally-gen: draw: " in place of "raytally: ";
  where raytally answers, draw's picture says the same answer, and its
  labels and its fan are as below.  (Its bad arguments are in kit.py's
  table, and the bytes of its pictures, the same in every build, in
  tests/draw.txt.)
- The default package (`raytally-gen package`: K = 2 * 10^5, C = 10^9), in
  both layouts, holds a picture beside every test, NAME.svg, the bytes
  that `raytally-gen draw NAME.in` writes.  Each is an SVG that XML
  parses, that reaches nothing outside it (no script, no link, no style
  or font fetched), is under 1 MB, and says the test's answer, the .ans,
  and, when points equal the reference point, that they count toward it;
  where it spreads the rays nearest the answer's apart in a fan, they are
  the test's rays with their counts, in order of angle, and the angles
  between them are as said.  Its labels lie in the picture, none over
  another, over a dot or a ring, or over a red spoke: each label's box
  is reckoned as the layout reckons it, from a fixed width a character
  of its size.  All the pictures together are at most a tenth of the
  tests' bytes.  The figures that README.md and docs/setters.md give of
  the default package, in one phrase each, are what it holds: its number
  of tests, the MB of its data/ in each layout, the MB of its pictures
  and the KB of the largest, each as rounded there.  No picture lies beside an input the validator must
  refuse.  The second layout's pictures are the first's.  Where
  rsvg-convert (Debian's librsvg2-bin) is installed, each is drawn by it
  without an error; where it is not, that part is skipped, and said so.
- The statement's figure is a sound PNG (its chunks' CRCs, its zlib
  stream, its size), which the statement names in \\illustration.
- The input visualizer, input_visualizer/raytally-draw.cpp, built with
  CXX, writes beside a test, as the format calls it, the bytes of draw,
  and refuses a test as draw does, begun with "raytally-draw: ";
  BAPCtools' generators.yaml of the legacy layout calls it so too."""

import argparse
import bisect
import concurrent.futures
import glob
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zlib
from fractions import Fraction

import oracle
from cases import cases
from harness import emulated_run, retried

CASES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "cases.txt")
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The case of cases.txt on which the input visualizer's refusal is tried.
VISUALIZER_REFUSES = "a word for a point"

# The docs that give the default package's figures, and the phrase that
# gives them: its tests, the MB of data/ in each layout, the MB of the
# pictures and the KB of the largest (MB 10^6 bytes, KB 10^3).
FIGURES_IN = ["README.md", os.path.join("docs", "setters.md")]
FIGURES = re.compile(r"\s+".join(r"(\d+) tests, (\d+) MB in `data/` \((\d+) MB in 2025-09, with its invalid inputs\), "
                                 r"of which (\d+\.\d) MB are the pictures, the largest (\d+) KB".split(" ")))

# What no picture may hold: anything that reaches outside it.
OUTSIDE = re.compile(rb"<script|href|url\(|@import|<style|<image|<foreignObject|<link", re.I)


def options():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("gen", help="the raytally-gen binary")
    ap.add_argument("--cxx", required=True, help="the C++ compiler that builds the input visualizer")
    ap.add_argument("--emulator", action="append", default=[],
                    help="command that runs a built program (for a cross build); repeat it for each word")
    ap.add_argument("--work", required=True, help="a folder for the packages")
    return ap.parse_args()


def png_problem(data):
    """What is wrong with a PNG file, or None."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return "no PNG signature"
    at, chunks, idat = 8, [], b""
    while at < len(data):
        n, = struct.unpack(">I", data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + n]
        crc, = struct.unpack(">I", data[at + 8 + n:at + 12 + n])
        if zlib.crc32(kind + body) != crc:
            return f"chunk {kind!r}: bad CRC"
        chunks.append(kind)
        if kind == b"IDAT":
            idat += body
        at += 12 + n
    if chunks[0] != b"IHDR" or chunks[-1] != b"IEND":
        return f"chunks {chunks}"
    w, h, depth, colour = struct.unpack(">IIBB", data[16:26])
    try:
        rows = zlib.decompress(idat)
    except zlib.error as e:
        return f"zlib: {e}"
    if (depth, colour) != (8, 2) or len(rows) != h * (1 + 3 * w):
        return f"{w} x {h}, depth {depth}, colour type {colour}: {len(rows)} bytes of rows"
    return None


# The width of a character of a label, as a fraction of its type's size,
# as the layout reckons it (kit/draw.h), regular and bold.
WIDTH = {False: Fraction(64, 100), True: Fraction(78, 100)}
RED = "#d62728"  # the answer's spokes


def seg_box_distance(a, b, box):
    """The distance from the segment ab to the box (left, top, right, bottom)."""
    l, t, r, bt = box
    # The stretch of ab inside the box, if any (Liang and Barsky's clipping).
    lo, hi = 0.0, 1.0
    for p, q in [(a[0] - b[0], a[0] - l), (b[0] - a[0], r - a[0]), (a[1] - b[1], a[1] - t), (b[1] - a[1], bt - a[1])]:
        if p == 0:
            if q < 0:
                break
        elif p < 0:
            lo = max(lo, q / p)
        else:
            hi = min(hi, q / p)
    else:
        if lo <= hi:
            return 0.0

    def point_box(x, y):
        return math.hypot(max(l - x, 0, x - r), max(t - y, 0, y - bt))

    def point_seg(x, y):
        dx, dy = b[0] - a[0], b[1] - a[1]
        u = 0 if dx == dy == 0 else max(0, min(1, ((x - a[0]) * dx + (y - a[1]) * dy) / (dx * dx + dy * dy)))
        return math.hypot(a[0] + u * dx - x, a[1] + u * dy - y)
    return min([point_box(*a), point_box(*b)] + [point_seg(x, y) for x in (l, r) for y in (t, bt)])


def label_problems(top):
    """What is wrong with where the labels of a picture (its parsed SVG) lie:
    each label's box, from the fixed width a character of its size, from
    4/5 of the size above its baseline to 1/4 below, must lie in the
    picture and meet no other label's, no dot or ring, and no red spoke."""
    ns = "{http://www.w3.org/2000/svg}"
    _, _, width, height = map(int, top.get("viewBox").split())
    boxes = []
    for t in top.iter(ns + "text"):
        x, y, size = int(t.get("x")), int(t.get("y")), int(t.get("font-size"))
        w = len(t.text or "") * size * WIDTH[t.get("font-weight") == "bold"]
        left = x - {"start": 0, "middle": w / 2, "end": w}[t.get("text-anchor", "start")]
        boxes.append((left, y - Fraction(4, 5) * size, left + w, y + Fraction(1, 4) * size, t.text))
    discs, spokes = [], []
    for c in top.iter(ns + "circle"):
        discs.append((int(c.get("cx")), int(c.get("cy")), int(c.get("r")) + int(c.get("stroke-width")) / 2))
    for p in top.iter(ns + "path"):
        d, half = p.get("d"), int(p.get("stroke-width")) / 2
        if "h0" in d:
            discs += [(int(x), int(y), half) for x, y in re.findall(r"M(-?\d+) (-?\d+)h0", d)]
        elif p.get("stroke") == RED:
            spokes += [((int(a), int(b)), (int(c), int(e)), half)
                       for a, b, c, e in re.findall(r"M(-?\d+) (-?\d+)L(-?\d+) (-?\d+)", d)]
    discs.sort()
    most = max((r for _, _, r in discs), default=0)
    wrong = []
    for j, (l, t, r, b, text) in enumerate(boxes):
        if l < 0 or t < 0 or r > width or b > height:
            wrong.append(f"the label {text!r} lies outside the picture, {width} x {height}: "
                         f"{float(l), float(t), float(r), float(b)}")
        for l2, t2, r2, b2, text2 in boxes[j + 1:]:
            if l < r2 and l2 < r and t < b2 and t2 < b:
                wrong.append(f"the labels {text!r} and {text2!r} overlap")
        for x, y, radius in discs[bisect.bisect_left(discs, (l - most,)):bisect.bisect_right(discs, (r + most,))]:
            if math.hypot(max(l - x, 0, x - r), max(t - y, 0, y - b)) < radius:
                wrong.append(f"the label {text!r} lies over the dot or ring at ({x}, {y})")
        for a, e, half in spokes:
            if seg_box_distance(a, e, (l, t, r, b)) < half:
                wrong.append(f"the label {text!r} lies over the red spoke from {a} to {e}")
    return wrong


def figures(x):
    """x in decimal with two figures, as the fan writes it."""
    if x == 0:
        return "0"
    ten = math.floor(math.log10(x))
    f = round(x / 10 ** ten * 10)
    if f == 100:
        f, ten = 10, ten + 1
    if -2 <= ten <= 2:
        return f"{f / 10 * 10 ** ten:.{max(0, 1 - ten)}f}"
    return f"{f // 10}.{f % 10}e{ten}"


def between(v, w, u):
    """Whether w lies strictly inside the counterclockwise sweep from v to u."""
    def cross(a, b):
        return a[0] * b[1] - a[1] * b[0]
    if cross(v, u) > 0 or (cross(v, u) == 0 and v[0] * u[0] + v[1] * u[1] > 0):  # less than pi
        return cross(v, w) > 0 and cross(w, u) > 0
    return not (cross(u, w) >= 0 and cross(w, v) >= 0)


def fan_problems(data, said):
    """What is wrong with the fan of a picture, if it has one: its rays, from
    the left, must be the test's, each with its count, each the next
    clockwise from the one before, with no ray of the test between them
    (checked where the test has at most 20000 rays), and the angles
    between those less than 1/64 of a radian apart as said, within a unit
    of the second figure (the picture reckons them to some 30 bits)."""
    if "spread apart" not in said:
        return []
    listed = re.findall(r"\((-?\d+), (-?\d+)\): (\d+) points?", said)
    apart = re.search(r"neighbours (\S+?)(?: to (\S+?))? rad apart(; others wider)?", said)
    counts, _ = oracle.rays(*oracle.read(data))
    wrong = []
    dirs = [(int(x), int(y)) for x, y, _ in listed]
    for (x, y, n), d in zip(listed, dirs):
        if counts.get(d) != int(n):
            wrong.append(f"the fan's ray {d} holds {counts.get(d)} points, not {n}")
    gaps, wide = [], False
    for u, v in zip(dirs, dirs[1:]):
        if len(counts) <= 20000 and any(between(v, w, u) for w in counts):
            wrong.append(f"the fan's ray {v} is not the next clockwise from {u}")
        cross, dot = u[0] * v[1] - u[1] * v[0], u[0] * v[0] + u[1] * v[1]
        sine = Fraction(abs(cross)) / Fraction(math.isqrt((u[0] ** 2 + u[1] ** 2) * (v[0] ** 2 + v[1] ** 2) * 10**40)) * 10**20
        if dot > 0 and sine < Fraction(1, 64):
            gaps.append(sine)
        else:
            wide = True
    if len(dirs) < 2 or not apart or not gaps or bool(apart.group(3)) != wide:
        return wrong + [f"the fan lists {len(dirs)} rays and says {apart and apart.group(0)!r}"]
    for said_gap, true in [(apart.group(1), min(gaps)), (apart.group(2) or apart.group(1), max(gaps))]:
        near = {figures(float(true) * (1 + e)) for e in (-2e-8, 0, 2e-8)}
        if said_gap not in near:
            wrong.append(f"the fan says {said_gap} rad, for {figures(float(true))}")
    return wrong


def main():
    opts = options()
    failed = total = 0

    def fail(what):
        nonlocal failed
        failed += 1
        print("FAIL: " + what)

    gen = list(opts.emulator) + [opts.gen]
    emulated = bool(opts.emulator)

    # The table of raytally's cases, drawn.
    def case(row):
        """What is wrong with draw's picture of a case, or its refusal."""
        no, name, data, expect = row
        status, out, err = emulated_run(gen + ["draw"], data, emulated)
        lines = err.decode(errors="replace").splitlines()
        if expect.startswith("error: "):
            want = "raytally-gen: draw: " + expect[len("error: raytally: "):]
            if status != 1 or out or lines != [want]:
                return [f"expected status 1 and {want!r}; got {status}, {out[:60]!r}, {err!r}"]
            return []
        if status != 0 or err:
            return [f"exits {status}: {err!r}"]
        top = ET.fromstring(out)
        said = " ".join(t.text or "" for t in top.iter("{http://www.w3.org/2000/svg}text"))
        wrong = [] if f"the answer is {expect}" in said else [f"it does not say the answer, {expect}"]
        return wrong + fan_problems(data, said) + label_problems(top)

    rows = list(cases(CASES))
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
        for (no, name, data, _), wrong in zip(rows, pool.map(case, rows)):
            total += 1
            for w in wrong:
                fail(f"cases.txt line {no}, {name} ({data[:60]!r}): {w}")

    rsvg = shutil.which("rsvg-convert")
    if not rsvg:
        print("rsvg-convert is not installed (Debian: librsvg2-bin): the pictures are not drawn by it")
    shutil.rmtree(opts.work, ignore_errors=True)
    os.makedirs(opts.work)
    visualizer = None
    held = {}  # each layout's figures: tests, bytes of data/, bytes of the pictures, bytes of the largest
    for layout in ["legacy", "2025-09"]:
        root = os.path.join(opts.work, layout, "raytally")
        os.makedirs(os.path.dirname(root))  # package makes the package's folder alone
        total += 1
        status, _, err = emulated_run(gen + ["package", root, "--format", layout], b"", emulated)
        if status != 0:
            fail(f"raytally-gen package {root} --format {layout} exits {status}: {err!r}")
            continue
        # The tests, and beside each its picture; none beside an input the
        # validator must refuse.
        tests = sorted(glob.glob(os.path.join(root, "data", "sample", "*.in")) +
                       glob.glob(os.path.join(root, "data", "secret", "*.in")))
        pictures = sorted(glob.glob(os.path.join(root, "data", "*", "*.svg")))
        total += 1
        if [p[:-4] for p in pictures] != [t[:-3] for t in tests] or len(tests) < 80:
            fail(f"{layout}: {len(tests)} tests and {len(pictures)} pictures, not one beside each")
        test_bytes = sum(os.path.getsize(t) for t in tests)
        picture_bytes = sum(os.path.getsize(p) for p in pictures)
        total += 1
        if picture_bytes * 10 > test_bytes:
            fail(f"{layout}: the pictures take {picture_bytes} bytes, more than a tenth of the tests' {test_bytes}")
        print(f"{layout}: {len(pictures)} pictures, {picture_bytes} bytes, for {test_bytes} bytes of tests "
              f"({100 * picture_bytes / test_bytes:.1f}%); the largest {max(map(os.path.getsize, pictures))} bytes")
        data_bytes = sum(os.path.getsize(os.path.join(d, f)) for d, _, files in os.walk(os.path.join(root, "data"))
                         for f in files)
        held[layout] = (len(tests), data_bytes, picture_bytes, max(map(os.path.getsize, pictures)))

        def check(test):
            """What is wrong with the picture beside a test."""
            wrong = []
            with open(test, "rb") as f:
                data = f.read()
            with open(test[:-3] + ".svg", "rb") as f:
                svg = f.read()
            with open(test[:-3] + ".ans") as f:
                answer = f.read().strip()
            # The command draws the same, when it runs natively (under an
            # emulator, only for the small tests: the layouts hold the same).
            if not emulated or len(data) < 100000:
                status, out, err = emulated_run(gen + ["draw", test], b"", emulated)
                if status != 0 or out != svg:
                    wrong.append(f"raytally-gen draw {test} exits {status} ({err!r}), not with the package's bytes")
            if len(svg) >= 1 << 20:
                wrong.append(f"{len(svg)} bytes")
            try:
                top = ET.fromstring(svg)
                if top.tag != "{http://www.w3.org/2000/svg}svg":
                    wrong.append(f"its root is {top.tag}")
                said = " ".join(t.text or "" for t in top.iter("{http://www.w3.org/2000/svg}text"))
                wrong += label_problems(top)
            except ET.ParseError as e:
                wrong.append(f"not XML: {e}")
                said = ""
            if OUTSIDE.search(svg):
                wrong.append(f"it reaches outside: {OUTSIDE.search(svg).group(0)!r}")
            if f"the answer is {answer}" not in said or f"answer {answer}" not in said:
                wrong.append(f"it does not say the answer, {answer}")
            # The points equal to the reference point: lines after the
            # second that are the first, in the strict layout.
            lines = data.split(b"\n")
            same = lines[2:].count(lines[0])
            if same and not re.search(rf"\+ {same} points? at the reference point|every point is the reference point|\+{same}\b", said):
                wrong.append(f"it does not say that {same} points at the reference point count")
            wrong += fan_problems(data, said)
            if rsvg:
                p = subprocess.run([rsvg, "--format", "png"], input=svg, capture_output=True)
                if p.returncode != 0 or p.stderr or png_problem(p.stdout):
                    wrong.append(f"rsvg-convert exits {p.returncode}: {p.stderr[:200]!r} {png_problem(p.stdout)}")
            return [f"{test[:-3]}.svg: {w}" for w in wrong]

        def same(test):
            """What is wrong with the picture beside a test of the second
            layout: it must be the first's, beside the test of that name."""
            first = os.path.join(opts.work, "legacy", os.path.relpath(test, os.path.join(opts.work, layout)))
            with open(test[:-3] + ".svg", "rb") as f, open(first[:-3] + ".svg", "rb") as g:
                return [] if f.read() == g.read() else [f"{test[:-3]}.svg: not the legacy layout's picture"]

        with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
            for test, wrong in zip(tests, pool.map(check if layout == "legacy" else same, tests)):
                total += 1
                for w in wrong:
                    fail(w)

        # The statement's figure.
        statement = os.path.join(root, "statement" if layout == "2025-09" else "problem_statement")
        total += 1
        with open(os.path.join(statement, "problem.en.tex")) as f:
            tex = f.read()
        figure = re.search(r"\\illustration\{0?\.\d+\}\{([^}]+)\}\{[^}]+\}", tex)
        if not figure or not os.path.isfile(os.path.join(statement, figure.group(1))):
            fail(f"{layout}: the statement shows no figure it holds: {figure and figure.group(1)}")
        else:
            with open(os.path.join(statement, figure.group(1)), "rb") as f:
                wrong = png_problem(f.read())
            if wrong:
                fail(f"{layout}: the statement's figure {figure.group(1)}: {wrong}")

        # The input visualizer, built once, called as the format calls it.
        source = os.path.join(root, "input_visualizer", "raytally-draw.cpp")
        total += 1
        if visualizer is None:
            visualizer = os.path.join(opts.work, "raytally-draw" + (".exe" if emulated else ""))
            # A Windows build, run under an emulator, is linked statically, so
            # that it needs none of the compiler's libraries.
            static = ["-static"] if emulated else []
            p = subprocess.run([opts.cxx, "-std=c++17", "-O2", source, "-o", visualizer] + static, capture_output=True)
            if p.returncode != 0:
                fail(f"{opts.cxx} {source}: {p.stderr[:400]!r}")
                continue
        work = os.path.join(opts.work, layout + "-visualized")
        os.makedirs(work)

        def visualize(*args):
            p = subprocess.run(list(opts.emulator) + [os.path.abspath(visualizer)] + list(args), cwd=work,
                               capture_output=True)
            return p.returncode, p.stdout, p.stderr
        for test in tests[::9]:
            shutil.copy(test, os.path.join(work, "testcase.in"))
            shutil.copy(test[:-3] + ".ans", os.path.join(work, "testcase.ans"))
            status, _, err = retried(lambda: visualize("testcase.in", "testcase.ans"), emulated)
            drawn = os.path.join(work, "testcase.svg")
            with open(test[:-3] + ".svg", "rb") as f:
                want = f.read()
            if status != 0 or not os.path.isfile(drawn) or open(drawn, "rb").read() != want:
                fail(f"{layout}: raytally-draw testcase.in testcase.ans, for {test}, exits {status} "
                     f"({err[:200]!r}) and does not write the package's picture as testcase.svg")
                break
            os.remove(drawn)
        # It refuses a test as draw does.
        total += 1
        (_, _, data, expect), = [row for row in rows if row[1] == VISUALIZER_REFUSES]
        with open(os.path.join(work, "testcase.in"), "wb") as f:
            f.write(data)
        status, _, err = retried(lambda: visualize("testcase.in"), emulated)
        want = "raytally-draw: " + expect[len("error: raytally: "):]
        if status != 1 or err.decode(errors="replace").splitlines() != [want]:
            fail(f"{layout}: raytally-draw on the case {VISUALIZER_REFUSES!r} exits {status} with {err!r}, not {want!r}")
        if layout == "legacy":
            total += 1
            with open(os.path.join(root, "generators", "generators.yaml")) as f:
                if "\nvisualizer: /input_visualizer/raytally-draw.cpp testcase.in testcase.ans\n" not in f.read():
                    fail("legacy: generators.yaml does not call the input visualizer")

    # The figures the docs give, as rounded there.
    if len(held) == 2:
        (tests, data, pictures, largest), (_, data_2025, _, _) = held["legacy"], held["2025-09"]
        holds = (str(tests), str(round(data / 1e6)), str(round(data_2025 / 1e6)), f"{pictures / 1e6:.1f}",
                 str(round(largest / 1e3)))
        for doc in FIGURES_IN:
            total += 1
            with open(os.path.join(ROOT, doc), encoding="utf-8") as f:
                said = FIGURES.findall(f.read())
            if not said:
                fail(f"{doc} gives no figures of the default package in the phrase the test reads: {FIGURES.pattern}")
            for figures in said:
                if figures != holds:
                    fail(f"{doc} says the default package holds {figures[0]} tests, {figures[1]} MB in data/ "
                         f"({figures[2]} MB in 2025-09), {figures[3]} MB of pictures, the largest {figures[4]} KB; "
                         f"it holds {holds[0]}, {holds[1]} MB ({holds[2]} MB), {holds[3]} MB, {holds[4]} KB")
        print(f"the default package holds {holds[0]} tests, {holds[1]} MB in data/ ({holds[2]} MB in 2025-09), "
              f"{holds[3]} MB of pictures, the largest {holds[4]} KB, as {' and '.join(FIGURES_IN)} say")

    print(f"{total - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
