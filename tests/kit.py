"""Tests the setters' tools: raytally-validate on a table of inputs, and
raytally-gen's arguments, the validity of what it writes, its bytes, and
what its families break.

    python3 tests/kit.py VALIDATOR validate tests/validate.txt
    python3 tests/kit.py GEN gen VALIDATOR tests/gen.txt [update]     (and tests/draw.txt)
    python3 tests/kit.py GEN hash BUCKETS
    python3 tests/kit.py GEN stress VALIDATOR RAYTALLY CXX

The validator's table is in the form of cases.txt: a name, the input and
"valid" or the message expected after "raytally-validate: ", separated by
" | "; flags for the validator may follow the name in brackets.

The validator must also refuse bad arguments with status 2.  For the
generator, every family at bounds from 1 to 2^62 - 1 and sizes
from 0 up must write a test that the validator accepts with the same
bounds and exactly K points; bad arguments must be refused with one line
and status 2; and the tests named in gen.txt must have the digests written
there, which were taken from the 64-bit Linux build: the same arguments
give the same bytes in every build, and every family must have a line
there.  So must the pictures that `raytally-gen draw` makes of the tests
named in draw.txt, beside gen.txt, which are laid out in integers for
that.  With update, gen.txt and draw.txt are written anew from this build.

The family `packed` must break a direction packed into one integer as
a * P + b for every P a contestant might pick up to 2C, and with 10^5
points every P from 10^9 to 2C; the family `hash` must make
libstdc++'s unordered_map walk past hundreds of keys a point under each
obvious hash of a direction, as the program BUCKETS (tests/buckets.cpp)
counts, where a fair hash walks past about one; and so must the families
aimed at the parameters contestants pick, one of them for each: every way
of sizing the table, every table of a fixed size, every shift, every mixer
with no seed, the Fibonacci multiply, every fold x ^ (x >> s) in
cc_hash_table and a quicksort whose pivot is the first element (its
comparisons), where a test of random points walks little under each.

`raytally-gen stress` must find, for wrong answers in C++, Python and C, of
kit/wrong and made here, a test of at most 8 points, valid, on which the
answer (built here with CXX) really differs from RAYTALLY, crashes or
hangs, with its picture beside it and words that name what it did, and
exit 1; find none for docs/simple.cpp in its seconds, and exit 0; reach
the largest sizes with an answer slow to start; print the README's
example as it shows it, on one processor and on eight; show its progress
under a terminal alone; and refuse at once an --out it cannot write."""

import concurrent.futures
import copy
import hashlib
import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree
from collections import Counter

import oracle
from cases import cases
from harness import Program, options
from toolchain import c_compiler


# Arguments that raytally-validate must refuse with status 2, and a phrase
# of its message.
BAD_FLAGS = [
    (["--max"], "--max needs a value"),
    (["--max", "-1"], '--max takes a whole number from 0 to 4611686018427387903, not "-1"'),
    (["--max", "4611686018427387904"], "--max takes a whole number"),
    (["--max-k", "2147483648"], "--max-k takes a whole number from 0 to 2147483647"),
    (["--min-k", "5", "--max-k", "4"], "--min-k 5 is above --max-k 4"),
    (["--strict"], 'unknown argument "--strict"'),
]


# raytally-validate --bounds: the flags, a test, and the line it must
# print on a valid one (None: refused, with nothing on standard output).
BOUNDS = [
    ("--max 5 --max-k 2 --bounds", b"5 -5\n2\n-5 1\n3 3\n", b"bounds: -C C corner k=max"),
    ("--bounds", b"0 0\n0\n", b"bounds: k=min"),
    ("--max 5 --min-k 1 --bounds", b"0 5\n1\n1 1\n", b"bounds: C k=min"),
    ("--bounds --max 0", b"0 0\n1\n0 0\n", b"bounds: -C C corner"),
    ("--max 5 --bounds", b"1 1\n2\n1 2\n-2 3\n", b"bounds: none"),
    ("--max 5 --bounds", b"1 1\n2\n1 2\n-5 -3\n", b"bounds: -C"),
    ("--max 5 --bounds", b"6 0\n0\n", None),
]


def refused(prog, name, args, phrase, data):
    """What went wrong, or None, when `name` is run with bad arguments: it
    must exit 2, write nothing on standard output and one line that begins
    with its name and holds `phrase` on standard error."""
    status, out, err = prog.run(data, args)
    lines = err.decode(errors="replace").splitlines()
    if status == 2 and not out and len(lines) == 1 and lines[0].startswith(name + ": ") and phrase in lines[0]:
        return None
    return (f"{name} {' '.join(args)}: expected status 2, no output and one line with {phrase!r}; "
            f"got status {status}, {out[:80]!r}, {err!r}")


def validate(prog, table):
    failed = total = 0
    for args, phrase in BAD_FLAGS:
        total += 1
        wrong = refused(prog, "raytally-validate", args, phrase, b"0 0\n0\n")
        if wrong:
            failed += 1
            print("FAIL: " + wrong)
    for flags, data, line in BOUNDS:
        status, out, _ = prog.run(data, flags.split())
        want = (43, b"") if line is None else (42, prog.line(line.decode()))
        total += 1
        if (status, out) != want:
            failed += 1
            print(f"FAIL: raytally-validate {flags} on {data!r}: expected {want}, got {(status, out)}")
    for no, name, data, expect in cases(table):
        flags = re.search(r"\[(.*)\]", name)
        args = flags.group(1).split() if flags else []
        status, out, err = prog.run(data, args)
        if expect == "valid":
            want = (42, b"", b"")
        else:
            want = (43, b"", prog.line("raytally-validate: " + expect))
        total += 1
        if (status, out, err) != want:
            failed += 1
            print(f"FAIL line {no}: {name}\n  input {data!r}\n  expected {want}\n  got      {(status, out, err)}")
    return total, failed


ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Arguments that raytally-gen must refuse, and a phrase of its message.
# A path is refused before any work, with a missing folder named where the
# slip is, never made.
REFUSED = [
    ([], "usage: raytally-gen FAMILY K SEED [--max C] | --list | --help | package DIR [options] | check DIR "
         "[options] | stress SOLUTION [options] | draw [FILE] [-o OUT]"),
    (["random", "10"], "usage:"),
    (["spiral", "10", "1"], 'unknown family "spiral"'),
    (["random", "-1", "1"], 'K must be a whole number from 0 to 2147483647, not "-1"'),
    (["random", "2147483648", "1"], "K must be a whole number from 0 to 2147483647"),
    (["random", "12x", "1"], 'not "12x"'),
    (["random", "", "1"], 'not ""'),
    (["random", "10", "18446744073709551616"], "SEED must be a whole number from 0 to 18446744073709551615"),
    (["random", "10", "1", "--max", "0"], "--max must be a whole number from 1 to 4611686018427387903"),
    (["random", "10", "1", "--max", "4611686018427387904"], "--max must be a whole number"),
    (["random", "10", "1", "--max", "1e9"], 'not "1e9"'),
    (["random", "10", "1", "--max"], "--max needs a value"),
    (["random", "10", "1", "--max-k", "5"], "a test takes no --max-k; usage: raytally-gen FAMILY K SEED"),
    (["random", "10", "1", "--size", "5"], 'unknown option "--size"'),
    (["random", "10", "1", "--seed", "5"], "usage:"),
    (["random", "10", "1", "--max", "5", "--max", "6"], "--max is given twice"),
    (["random", "10", "1", "--cxx", "g++"], "usage:"),
    (["package"], "usage:"),
    (["package", "dir", "--max", "12"], "--max must be at least 13"),
    (["package", "dir", "--max-k", "2"], "--max-k must be at least 3"),
    (["package", "dir", "--max-k", "10000001"], "--max-k must be a whole number from 1 to 10000000"),
    (["package", "ray-tally"], 'the folder\'s name, "ray-tally", is the problem\'s short name, and must be lower-case'),
    (["package", "out/Ray"], '"Ray"'),
    (["package", "dir", "--format", "2023-07"], '--format must be legacy or 2025-09, not "2023-07"'),
    (["package", "dir", "--license", "cc-by"], '--license must be one of unknown, "public domain", cc0'),
    (["package", "dir", "--license", "cc0"], "--license cc0 needs an --author or a --rights-owner"),
    (["package", "dir", "--license", "public domain", "--rights-owner", "Ada"], "has no rights owner"),
    (["package", "dir", "--author", "Ada, Alan"], "give --author once for each author"),
    (["package", "dir", "--uuid", "1234"], '--uuid must be 32 hexadecimal digits in groups of 8-4-4-4-12, not "1234"'),
    (["package", "dir", "--work", "w"], "package takes no --work; usage: raytally-gen package DIR"),
    (["package", "no-such-folder/raytally"], "raytally-gen: no-such-folder: no such folder"),
    (["package", os.path.join(ROOT, ".ci", "run")], "run: not a folder"),
    (["package", os.path.join(ROOT, "README.md", "raytally")], "README.md: not a folder"),
    (["check"], "usage: raytally-gen check DIR [--cxx CXX] [--work DIR]; raytally-gen check --help says more"),
    (["check", "no-such-package"], "raytally-gen: no-such-package: no such folder"),
    (["check", os.path.join(ROOT, "README.md")], "README.md: not a folder"),
    (["check", ROOT], "holds no problem.yaml"),
    (["check", ROOT, "--work", "no-such-folder/work"], "raytally-gen: no-such-folder: no such folder"),
    (["stress"], "usage: raytally-gen stress SOLUTION"),
    (["stress", "a.cpp", "b.cpp"], "usage:"),
    (["stress", "a.cpp", "--work", "w"], "stress takes no --work"),
    (["stress", "a.cpp", "--out", "no-such-folder/a.in"], "raytally-gen: no-such-folder: no such folder"),
    (["stress", "a.cpp", "--out", ROOT], "a folder, not a file"),
    (["stress", "a.cpp", "--seconds", "0"], '--seconds must be a whole number from 1 to 86400, not "0"'),
    (["stress", "a.cpp", "--seconds", "1.5"], 'not "1.5"'),
    (["stress", "a.cpp", "--seed", "-1"], "--seed must be a whole number from 0 to 18446744073709551615"),
    (["stress", "a.cpp", "--max", "0"], "--max must be a whole number from 1 to 4611686018427387903"),
    (["stress", os.path.join(ROOT, "README.md")], 'README.md: no language\'s files end in ".md"'),
    (["stress", "no-such-answer.java"], "stress: no such file: no-such-answer.java"),
    (["draw", "-x"], 'draw: unknown option "-x"'),
    (["draw", "a.in", "b.in"], "usage: raytally-gen draw [FILE] [-o OUT]"),
    (["draw", "-o"], "draw: -o needs a file"),
    (["draw", "-o", "a.svg", "-o", "b.svg"], "draw: -o is given twice"),
    (["draw", "no-such-test.in"], "raytally-gen: no-such-test.in: No such file or directory"),
    (["draw", "-o", "no-such-folder/a.svg"], "raytally-gen: no-such-folder: no such folder"),
]

# Each command's --help: its usage, on standard output, and status 0.
COMMANDS = ["package", "check", "stress", "draw"]


def gen(prog, validator, table, update):
    failed = total = 0

    def fail(what):
        nonlocal failed
        failed += 1
        print("FAIL: " + what)

    status, out, err = prog.run(b"", ["--list"])
    families = [line.split()[0] for line in out.decode().splitlines()]
    total += 1
    if status != 0 or len(families) < 10 or err:
        fail(f"--list exits {status} with {out!r} and {err!r}")
    status, out, err = prog.run(b"", ["--help"])
    total += 1
    if status != 0 or not out.startswith(b"usage: raytally-gen FAMILY K SEED") or b"check DIR" not in out or err:
        fail(f"--help exits {status} with {out[:80]!r} and {err!r}")

    for name in COMMANDS:
        for flag in ["--help", "-h"]:
            total += 1
            status, out, err = prog.run(b"", [name, flag])
            if status != 0 or not out.startswith(f"usage: raytally-gen {name}".encode()) or err:
                fail(f"{name} {flag} exits {status} with {out[:80]!r} and {err!r}")

    for args, phrase in REFUSED:
        total += 1
        wrong = refused(prog, "raytally-gen", args, phrase, b"")
        if wrong:
            fail(wrong)

    # Each family at each bound and size, the runs side by side, as there
    # are some hundreds of them (slow under an emulator).
    def valid(f, c, k):
        status, out, err = prog.run(b"", [f, str(k), "5", "--max", str(c)])
        bounds = ["--max", str(c), "--min-k", str(k), "--max-k", str(k)]
        vs, _, verr = validator.run(out, bounds)
        if status != 0 or err or vs != 42:
            return (f"raytally-gen {f} {k} 5 --max {c} exits {status} ({err!r}), "
                    f"and the validator with {' '.join(bounds)} exits {vs}: {verr!r}")
        return None

    runs = [(f, c, k) for f in families for c in [1, 2, 13, 10**9, 2**62 - 1] for k in [0, 1, 7, 300]]
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for wrong in pool.map(lambda run: valid(*run), runs):
            total += 1
            if wrong:
                fail(wrong)

    with open(table) as t:
        rows = [line.split() for line in t if line.strip() and not line.startswith("#")]
    total += 1
    missing = sorted(set(families) - {row[0] for row in rows})
    if missing and not update:
        fail(f"{table} has no line for the families {missing}: add lines for them, then run this with update")
    lines = ["# family K seed C: the SHA-256 of what raytally-gen writes, from the 64-bit Linux build\n"]
    for f, k, seed, c, digest in rows:
        total += 1
        status, out, _ = prog.run(b"", [f, k, seed, "--max", c])
        got = hashlib.sha256(out).hexdigest()
        lines.append(f"{f} {k} {seed} {c} {got}\n")
        if status != 0 or (got != digest and not update):
            fail(f"raytally-gen {f} {k} {seed} --max {c} writes other bytes than the 64-bit build: {got}")
    if update:
        with open(table, "w") as t:
            t.writelines(lines)

    # The pictures: the same rows, the digest of the SVG of the test.
    pictures = os.path.join(os.path.dirname(table), "draw.txt")
    with open(pictures) as t:
        rows = [line.split() for line in t if line.strip() and not line.startswith("#")]
    total += 1
    missing = sorted(set(families) - {row[0] for row in rows})
    if missing and not update:
        fail(f"{pictures} has no line for the families {missing}: add lines for them, then run this with update")
    lines = ["# family K seed C: the SHA-256 of the SVG that raytally-gen draw makes of the test, "
             "from the 64-bit Linux build\n"]
    for f, k, seed, c, digest in rows:
        total += 1
        _, test, _ = prog.run(b"", [f, k, seed, "--max", c])
        status, out, err = prog.run(test, ["draw"])
        got = hashlib.sha256(out).hexdigest()
        lines.append(f"{f} {k} {seed} {c} {got}\n")
        if status != 0 or err or (got != digest and not update):
            fail(f"raytally-gen {f} {k} {seed} --max {c} | raytally-gen draw exits {status} ({err!r}) "
                 f"and writes other bytes than the 64-bit build: {got}")
    if update:
        with open(pictures, "w") as t:
            t.writelines(lines)

    # Within the points, the round numbers plus 0, 1, 7 or 9 at C = 10^9;
    # at C = 10^18, with 114 round numbers, the round numbers and each plus 7.
    for k, c, pluses, every in [(1000, 10**9, (0, 1, 7, 9), False), (2000, 10**18, (0, 7), False),
                                (100000, 10**9, (), True)]:
        total += 1
        status, out, _ = prog.run(b"", ["packed", str(k), "3", "--max", str(c)])
        wrong = packed_survivors(out, c, pluses, every)
        if status != 0 or wrong:
            fail(f"raytally-gen packed {k} 3 --max {c} leaves packed keys standing: {wrong}")
    return total, failed


def plausible(c, pluses):
    """The P a contestant might pick up to 2C: round numbers from 10^9 (d 10^j,
    2^j, C, 2C), each plus one of `pluses`."""
    rounds = {c, 2 * c} | {d * 10**j for d in range(1, 10) for j in range(19)} | {2**j for j in range(63)}
    return sorted(r + plus for r in rounds for plus in pluses if 10**9 <= r + plus <= 2 * c)


def packed_survivors(test, c, pluses, every):
    """The P, among the plausible ones and every 997th of the first 10^5
    from 10^9 (or, with `every`, all from 10^9 to 2C), under which a
    direction packed as a * P + b gives the right answer."""
    ref, points = oracle.read(test)
    rays, answer = oracle.rays(ref, points)[0], oracle.answer(ref, points)
    if not every:
        survivors = []
        for p in plausible(c, pluses) + list(range(10**9, 10**9 + 100000, 997)):
            packed = Counter()
            for (a, b), n in rays.items():
                packed[a * p + b] += n
            if max(packed.values()) == answer:
                survivors.append(p)
        return survivors[:5]
    # Every P: (a, b) and (a - 1, b') share a key when b' - b = P, so the P
    # a pair of rays whose counts together pass the answer covers are the
    # differences of their b.  The rays (1, b') lie in runs of consecutive
    # b', so each ray (a, b) covers intervals of P, merged here.
    ones = sorted(b for (a, b), n in rays.items() if a == 1)
    runs, intervals = [], []
    for b in ones:
        if runs and b == runs[-1][1] + 1:
            runs[-1][1] = b
        else:
            runs.append([b, b])
    for (a, b), n in rays.items():
        if a == 2 and n + 1 > answer:
            intervals += [(lo - b, hi - b) for lo, hi in runs]
    reach = 10**9 - 1
    for lo, hi in sorted(intervals):
        if lo > reach + 1:
            break
        reach = max(reach, hi)
    return [] if reach >= 2 * c else [f"every P from {reach + 1} on"]


# The families aimed at the parameters contestants pick, and the lines of
# BUCKETS that one of them must drive far past a fair hash: every way of
# sizing the table and every fixed table of the sweep, every shift, every
# mixer with no seed, x first and y first, every table of a Fibonacci
# multiply, every fold x ^ (x >> s) in cc_hash_table, and the quicksort.
AIMED = {
    "sweep": ["sweep", "sweep2", "sweep3", "sweep4", "sweep5", "sweep6", "sweep7", "sweep8", "grow", "reserve"],
    "shift": ["shifts", "shifts2", "shifts3", "shifts4", "shifts5", "shifts6", "shifts7", "shifts8", "grow",
              "reserve", "xor"],
    "fold": ["folds", "folds2", "folds3"],
    "mix": ["mixed", "mixed2", "mixed3"],
    "fibonacci": ["top"],
    "quicksort": ["sorted"],
}


def aimed_lines(k):
    sizings = ["sum grown", "sum reserve(k)", "sum reserve(2k)", "sum reserve(4k)"] + \
        [f"sum reserve(2^{j})" for j in range(10, 23)] + \
        [f"sum max_load_factor({f}){r}" for f in ("0.25", "0.5") for r in ("", " reserve(k)")]
    return {
        "sweep": sizings + [f"fixed {p}" for p in (100003, 200003, 1000003, 1048573, 1048583) if p > k],
        "shift": [f"shift{s} {t}" for s in range(2, 33) for t in ("grown", "reserved")],
        "mix": [f"{m}-{side} {t}" for m in ("splitmix", "fmix", "multiply") for side in "xy" for t in ("grown", "reserved")],
        "fibonacci": [f"fibonacci-{side} 2^{j}" for side in "xy" for j in range(16, 23)],
        "quicksort": ["quicksort"],
        "fold": [f"ccfold{s}" for s in range(1, 33)],
    }


def walks(prog, probe, family, k):
    status, test, _ = prog.run(b"", [family, str(k), "5", "--max", "1000000000"])
    ps, out, err = probe.run(test)
    if status != 0 or ps != 0:
        return None
    return dict((line.rsplit(" ", 1)[0], float(line.rsplit(" ", 1)[1])) for line in out.decode().splitlines())


def hashes(prog, probe):
    """The family `hash` under the obvious hashes, and the families aimed at
    the parameters contestants pick under theirs, as BUCKETS counts them,
    against a test of random points, on which every table walks as a fair
    hash does."""
    failed = total = 0

    def fail(what):
        nonlocal failed
        failed += 1
        print("FAIL: " + what)

    for k in [2000, 20000]:
        total += 1
        walked = walks(prog, probe, "hash", k)
        slow = k // 50
        basic = ["h(a)^h(b)", "h(a)^(h(b)<<1)", "h(a)+h(b)", "a*P+b"]
        if walked is None or walked.get("fair", 99) > 2 or any(walked.get(name, 0) < slow for name in basic):
            fail(f"raytally-gen hash {k} 5: keys walked past a point, by hash: "
                 f"{ {n: (walked or {}).get(n) for n in basic + ['fair']} }; each but the fair one should pass {slow}")

    k = 20000
    slow = k // 100  # a part of a test holds some fraction of the points
    lines = aimed_lines(k)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        names = sorted({f for fs in AIMED.values() for f in fs} | {"random"})
        found = dict(zip(names, pool.map(lambda f: walks(prog, probe, f, k), names)))
    total += 1
    fair = found["random"] or {}
    unfair = sorted(n for n, v in fair.items() if (v > 4 and n != "quicksort") or v < 0 or v > 50)
    if not fair or unfair:
        fail(f"on raytally-gen random {k} 5 these walk as no fair hash does: { {n: fair.get(n) for n in unfair} }")
    for target, fs in AIMED.items():
        for line in lines[target]:
            total += 1
            most = max(((found[f] or {}).get(line, 0), f) for f in fs)
            if not all(found[f] for f in fs) or (most[0] < slow and most[0] >= 0):
                fail(f"no family of {fs} makes {line!r} walk past {slow} keys a point at K = {k}: at most {most}")
    return total, failed


ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The method in Python, right, from which the answers in Python below are
# made, each with one fault.
RIGHT_PY = """import sys
from math import gcd
v = list(map(int, sys.stdin.read().split()))
n, m, k = v[:3]
rays, same = {}, 0
for i in range(k):
    dx, dy = v[3 + 2 * i] - n, v[4 + 2 * i] - m
    if dx == 0 and dy == 0:
        same += 1
        continue
    g = gcd(dx, dy)
    key = (dx // g, dy // g)
    rays[key] = rays.get(key, 0) + 1
print(same + max(rays.values(), default=0))
"""

# An answer in C that counts lines, not rays: a ray and its opposite are
# one key.
LINES_C = """#include <stdio.h>
#include <stdlib.h>
typedef struct { long long a, b; } line;
static long long gcd(long long a, long long b) { return b ? gcd(b, a % b) : (a < 0 ? -a : a); }
static int order(const void *p, const void *q) {
    const line *x = p, *y = q;
    return x->a != y->a ? (x->a < y->a ? -1 : 1) : x->b != y->b ? (x->b < y->b ? -1 : 1) : 0;
}
int main(void) {
    long long n, m, k, same = 0, c = 0, best = 0;
    if (scanf("%lld %lld %lld", &n, &m, &k) != 3) return 1;
    line *l = malloc(sizeof(line) * (size_t)(k > 0 ? k : 1));
    for (long long i = 0; i < k; ++i) {
        long long x, y;
        if (scanf("%lld %lld", &x, &y) != 2) return 1;
        long long a = x - n, b = y - m, g = gcd(a, b);
        if (g == 0) { ++same; continue; }
        a /= g, b /= g;
        if (a < 0 || (a == 0 && b < 0)) a = -a, b = -b;
        l[c].a = a, l[c].b = b, ++c;
    }
    qsort(l, (size_t)c, sizeof(line), order);
    for (long long i = 0, j; i < c; i = j) {
        for (j = i; j < c && l[j].a == l[i].a && l[j].b == l[i].b; ++j) {}
        if (j - i > best) best = j - i;
    }
    printf("%lld\\n", same + best);
    return 0;
}
"""


def changed(text, old, new):
    """text with old, which it must hold, replaced by new."""
    assert old in text, old
    return text.replace(old, new)


def faulty_cpp(fault):
    """docs/simple.cpp with a fault on the points straight above the
    reference point, more than 3 from it."""
    with open(os.path.join(ROOT, "docs", "simple.cpp")) as f:
        simple = f.read()
    return "#include <csignal>\n#include <cstdlib>\n" + changed(
        simple, "\t\tu64 g = gcd(a, b);", f"\t\tif (a == 0 && y > m + 3)\n\t\t\t{fault};\n\t\tu64 g = gcd(a, b);")


# Answers that stress must break: a file of kit/wrong, or a source made
# here; the words it must print of what the answer did (or a tuple of
# them); the test it must shrink to, where only one can be left; and its
# seconds.
BROKEN = [
    ("vertical-line.cpp", None, "it printed 2", None, 20),
    ("reference-crash.cpp", None, "it was killed by SIGFPE, a division by zero", b"0 0\n1\n0 0\n", 20),
    ("distinct-points.cpp", None, "it printed", None, 20),
    # lines, not rays, in C, which stress builds as check builds C
    ("lines.c", LINES_C, "it printed", None, 20),
    # a ray and its opposite as one key: lines, not rays
    ("lines.py", changed(RIGHT_PY, "    rays[key] =", "    if key < (0, 0):\n        key = (-key[0], -key[1])\n    rays[key] ="),
     "it printed", None, 20),
    ("nothing.py", changed(RIGHT_PY, "rays, same", "if k == 0:\n    sys.exit(0)\nrays, same"), "it printed nothing",
     b"0 0\n0\n", 20),
    ("vertical.py", changed(RIGHT_PY, "g = gcd(dx, dy)", "g = gcd(dx, dy) if dx else 0"),
     'it exited with status 1 ("ZeroDivisionError: ', None, 20),
    ("abort.cpp", faulty_cpp("std::abort()"), "it was killed by SIGABRT", None, 20),
    ("segv.cpp", faulty_cpp("std::raise(SIGSEGV)"), "it was killed by SIGSEGV", None, 20),
    # Each run that still fails takes 2 s, so the shrink, given 5 s, runs
    # out of time.  The loop touches a volatile: one with no effect at all
    # is undefined, and Clang drops it.
    ("loop.cpp", faulty_cpp("for (volatile unsigned spin = 0;; spin = spin + 1) {}"),
     ("it was still running after 2 s by the clock, and was stopped", "where the time ran out before the shrink ended"),
     None, 5),
]


def cpus(n):
    """Up to n of the processors this process may use, for a child to be
    held to: stress uses those of its affinity mask."""
    mine = sorted(os.sched_getaffinity(0))[:n]
    return lambda: os.sched_setaffinity(0, mine)


def stress_run(prog, args, cwd=None, processors=None, stderr=subprocess.PIPE):
    """raytally-gen stress with args, from the folder cwd, held to that
    many processors, with standard error to `stderr`; returns (status,
    out, err)."""
    cmd = prog.cmd[:-1] + [os.path.abspath(prog.cmd[-1]), "stress"] + args
    p = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=stderr, cwd=cwd, preexec_fn=processors and cpus(processors))
    return p.returncode, p.stdout, p.stderr or b""


def untimed(said):
    """What stress printed, its timings aside."""
    return re.sub(rb"\d+(\.\d+)? s\b", b"T s", said)


def stressed(prog, validator, raytally, cxx):
    """raytally-gen stress on wrong answers, each of which it must break
    with a small valid test, naming what it did; on the method on one
    screen, which it must not; on a right answer slow to start, which must
    reach the largest sizes; on the README's example; and under a
    terminal, where it shows its progress."""
    work = tempfile.mkdtemp(prefix="raytally-kit-stress-")

    def broken(name, source, phrases, least, seconds):
        """What went wrong when stress ran on a wrong answer, or None."""
        phrases = (phrases,) if isinstance(phrases, str) else phrases
        if source is None:
            answer = os.path.join(ROOT, "kit", "wrong", name)
        else:
            answer = os.path.join(work, name)
            with open(answer, "w") as f:
                f.write(source)
        out = os.path.join(work, name + ".in")
        status, said, err = stress_run(prog, [answer, "--seconds", str(seconds), "--out", out, "--cxx", cxx])
        if status != 1 or not os.path.exists(out) or err:
            return f"stress {name} exits {status}, not 1, writes no test or writes on standard error: {said!r} {err!r}"
        with open(out, "rb") as f:
            test = f.read()
        if validator.run(test, [])[0] != 42 or len(test.split()) > 3 + 2 * 8 or (least and test != least):
            return f"stress {name} writes a test that the validator refuses, of more than 8 points, or not {least!r}: {test!r}"
        if answer.endswith(".py"):
            cmd = [sys.executable, answer]
        else:
            cmd = [os.path.join(work, name + ".exe")]
            c = answer.endswith(".c")
            subprocess.run([c_compiler(cxx) if c else cxx, "-O2", "-std=gnu11" if c else "-std=c++17", answer,
                            "-o", cmd[0]], check=True)
        try:
            got = subprocess.run(cmd, input=test, capture_output=True, timeout=10)
            want = raytally.run(test)
            if got.returncode == 0 and got.stdout.split() == want[1].split():
                return f"{name} gives raytally's answer, {want[1]!r}, on the test that stress found: {test!r}"
        except subprocess.TimeoutExpired:
            pass  # too slow indeed
        picture = out + ".svg"
        try:
            xml.etree.ElementTree.parse(picture)
        except (OSError, xml.etree.ElementTree.ParseError) as e:
            return f"stress {name} draws no picture beside its test that parses as XML: {e}"
        if f"the test is in {out}, its picture in {picture}".encode() not in said or \
                not said.startswith(answer.encode() + b" fails test ") or any(p.encode() not in said for p in phrases):
            return f"stress {name} does not say what it found, and {phrases!r}: {said!r}"
        return None

    def accepted():
        status, said, err = stress_run(prog, [os.path.join(ROOT, "docs", "simple.cpp"), "--seconds", "2", "--cxx", cxx])
        if status != 0 or b"passed every test it ran in 2 s" not in said or b"7 edge cases" not in said or err:
            return f"stress docs/simple.cpp exits {status}, not 0: {said!r} {err!r}"
        return None

    def slow_start():
        """A right answer that sleeps 50 ms at its start, on one processor,
        must skip ahead through the plan and reach the largest sizes."""
        answer = os.path.join(work, "slow.py")
        with open(answer, "w") as f:
            f.write("import time\ntime.sleep(0.05)\n" + RIGHT_PY)
        status, said, err = stress_run(prog, [answer, "--seconds", "8"], processors=1)
        largest = re.search(rb"; (\d+) of them at the largest sizes\)", said)
        if status != 0 or not largest or int(largest[1]) == 0 or b"it ran at most every " not in said:
            return f"stress of an answer slow to start reaches no test at the largest sizes: {status} {said!r} {err!r}"
        return None

    def readme(processors):
        """The README's example, run as it says from a folder that has the
        tree's kit/, on that many processors, must print what it shows."""
        with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
            block = re.search(r"```\n\$ build/release/raytally-gen (stress .*)\n((?:.*\n)*?)```", f.read())
        if not block:
            return "README.md shows no example of raytally-gen stress"
        here = os.path.join(work, f"readme-{processors}")
        os.mkdir(here)
        os.symlink(os.path.join(ROOT, "kit"), os.path.join(here, "kit"))
        status, said, err = stress_run(prog, block[1].split()[1:] + ["--cxx", cxx], cwd=here, processors=processors)
        if status != 1 or untimed(said) != untimed(block[2].encode()):
            return f"stress on {processors} processors prints other than the README's example:\n{said.decode()}"
        return None

    def shown():
        """Under a terminal, the progress on standard error, of the search
        and of the shrink: lines written over, then wiped."""
        master, slave = pty.openpty()
        status, said, _ = stress_run(prog, [os.path.join(ROOT, "kit", "wrong", "double-slope.cpp"), "--cxx", cxx],
                                     stderr=slave)
        os.close(slave)
        line = b""
        while True:
            try:
                got = os.read(master, 1 << 16)
            except OSError:  # Linux: the other end is closed
                break
            if not got:
                break
            line += got
        os.close(master)
        number = re.search(rb" fails test (\d+) ", said)
        if status != 1 or not number or \
                not re.match(rb"\rraytally-gen stress: 1 test run; now edge cases; \d+ s left", line) or \
                b"\rraytally-gen stress: shrinking test " + number[1] + b": 1 run, 2 points; " not in line or \
                not re.search(rb"\r +\r$", line):
            return f"stress under a terminal shows no progress, or leaves it: {status} {said!r} {line[:300]!r}"
        return None

    def refused_paths():
        """--out where stress cannot write, refused before the search."""
        wrong = []
        answer = os.path.join(ROOT, "kit", "wrong", "vertical-line.cpp")
        for out, path, reason in [("/no/such/folder/x.in", "/no/such/folder", "no such folder"),
                                  (work, work, "a folder, not a file"), (answer, answer, "is the answer itself")]:
            status, said, err = stress_run(prog, [answer, "--out", out, "--cxx", cxx])
            if (status, said, err) != (2, b"", f"raytally-gen: {path}: {reason}\n".encode()):
                wrong.append(f"stress --out {out} exits {status} with {said!r} {err!r}, not 2 and {reason!r}")
        return "; ".join(wrong) or None

    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        jobs = [pool.submit(broken, *b) for b in BROKEN] + \
            [pool.submit(f) for f in [accepted, slow_start, shown, refused_paths]] + \
            [pool.submit(readme, n) for n in [1, 8]]
        results = [job.result() for job in jobs]
    shutil.rmtree(work, ignore_errors=True)
    for r in results:
        if r:
            print("FAIL: " + r)
    return len(results), sum(1 for r in results if r)


def main():
    opts = options(__doc__)
    what, rest = opts.rest[0], opts.rest[1:]
    if what == "validate":
        total, failed = validate(Program(opts), rest[0])
    elif what == "hash":
        other = copy.copy(opts)
        other.exe = rest[0]
        total, failed = hashes(Program(opts), Program(other))
    elif what == "stress":
        validator, raytally = copy.copy(opts), copy.copy(opts)
        validator.exe, raytally.exe = rest[0], rest[1]
        total, failed = stressed(Program(opts), Program(validator), Program(raytally), rest[2])
    else:
        other = copy.copy(opts)
        other.exe = rest[0]
        total, failed = gen(Program(opts), Program(other), rest[1], rest[2:] == ["update"])
    print(f"{total - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
