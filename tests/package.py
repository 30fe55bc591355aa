"""Judges a problem package from `raytally-gen package` as a judge would.

It makes the package, in the legacy layout or in the format's version
2025-09, then has `raytally-gen check` build every program in it from its
source with the compiler given and judge it, and checks:

- the layout: problem.yaml with the format's keys, the statement with the
  same name and the bounds, samples and secret tests with their .ans and
  their description, the validator's arguments, the time limit, the
  validator, the submissions, the generators, and every wrong answer of
  kit/wrong either in the package or named in its README as left out;
- the validator: `check` finds it accepts every test, and it rejects the
  junk and the changed tests that judges try on it;
- every .ans is what the built raytally prints;
- the table that `check` prints: every submission got its folder's
  verdict, and every wrong answer passed the samples, the package's own
  answers in C++, Python and Java and those a setter adds in Python, C
  and Java, files and folders, among them; a language whose compiler is
  missing is named in one line, its programs not judged, and check exits 1;
- the memory limit, for C++ and Java;
- the setter's mistakes, each named before the judging, after which check
  judges nothing and exits 1: a test without its answer or its input, a
  folder of submissions it does not know, a test the validator refuses,
  with the validator's line; a compiler that is missing, and a program
  that does not build, whose log is kept where check says;
- the line of progress on a terminal's standard error, for package and
  check, and nothing at all on standard error in a pipe;
- every wrong answer, run on the tests of the family that its README line
  names, fails one of them; and an answer too slow for the bounds, left
  out, is right on every test;
- generators/generators.yaml writes every test again: each generated
  test's command gives the .in's bytes, with the package's own copy of the
  generator too, and each test written out is the files' text.

Answers are compared token by token, as the package's default validation
does.  Under an emulator (a Windows build under Wine), which cannot wait
for the compilers it would start, the programs are built first, where
`check` finds them built."""

import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import threading

from harness import emulated_run
from toolchain import c_compiler

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Answers that a setter adds to the package, which check must judge, or
# say why not: one in Python 3, one in C, as a file, and two folders, in
# C (a wrong answer that counts each distinct point once) and in Java (an
# accepted one); and a file in no language.
PYTHON_ANSWER = """import sys
from math import gcd


def main():
    w = sys.stdin.buffer.read().split()
    n, m, k = int(w[0]), int(w[1]), int(w[2])
    same, rays = 0, {}
    for i in range(k):
        a, b = int(w[3 + 2 * i]) - n, int(w[4 + 2 * i]) - m
        if a == 0 and b == 0:
            same += 1
            continue
        g = gcd(a, b)
        rays[a // g, b // g] = rays.get((a // g, b // g), 0) + 1
    print(same + max(rays.values(), default=0))


main()
"""

C_ANSWER = """#include <stdio.h>
#include <stdlib.h>

typedef struct { long long a, b; } ray;

static long long gcd(long long a, long long b) { return b ? gcd(b, a % b) : a; }

static int order(const void *p, const void *q) {
    const ray *x = p, *y = q;
    return x->a != y->a ? (x->a < y->a ? -1 : 1) : x->b != y->b ? (x->b < y->b ? -1 : 1) : 0;
}

int main(void) {
    long long n, m, k, same = 0, c = 0, best = 0;
    if (scanf("%lld %lld %lld", &n, &m, &k) != 3)
        return 1;
    ray *r = malloc(sizeof(ray) * (size_t)(k > 0 ? k : 1));
    for (long long i = 0; i < k; ++i) {
        long long x, y;
        if (scanf("%lld %lld", &x, &y) != 2)
            return 1;
        long long a = x - n, b = y - m;
        if (a == 0 && b == 0) {
            ++same;
            continue;
        }
        long long g = gcd(llabs(a), llabs(b));
        r[c].a = a / g, r[c].b = b / g, ++c;
    }
    qsort(r, (size_t)c, sizeof(ray), order);
    for (long long i = 0, j; i < c; i = j) {
        for (j = i; j < c && r[j].a == r[i].a && r[j].b == r[i].b; ++j) {
        }
        if (j - i > best)
            best = j - i;
    }
    printf("%lld\\n", same + best);
    return 0;
}
"""

# Each distinct point once: the points sorted and told apart in one file,
# counted by ray in the other.
C_FOLDER = {
    "main.c": """#include <stdio.h>
#include <stdlib.h>

long long count(long long n, long long m, long long k, long long (*p)[2]);

static int order(const void *a, const void *b) {
    const long long *x = a, *y = b;
    return x[0] != y[0] ? (x[0] < y[0] ? -1 : 1) : x[1] != y[1] ? (x[1] < y[1] ? -1 : 1) : 0;
}

int main(void) {
    long long n, m, k, d = 0;
    if (scanf("%lld %lld %lld", &n, &m, &k) != 3)
        return 1;
    long long (*p)[2] = malloc(sizeof *p * (size_t)(k > 0 ? k : 1));
    for (long long i = 0; i < k; ++i)
        if (scanf("%lld %lld", &p[i][0], &p[i][1]) != 2)
            return 1;
    qsort(p, (size_t)(k > 0 ? k : 0), sizeof *p, order);
    for (long long i = 0; i < k; ++i)
        if (d == 0 || order(p[d - 1], p[i]) != 0)
            p[d][0] = p[i][0], p[d][1] = p[i][1], ++d;
    printf("%lld\\n", count(n, m, d, p));
    return 0;
}
""",
    "count.c": """#include <stdlib.h>

static long long gcd(long long a, long long b) { return b ? gcd(b, a % b) : a; }

long long count(long long n, long long m, long long k, long long (*p)[2]) {
    long long same = 0, best = 0;
    for (long long i = 0; i < k; ++i) {
        long long a = p[i][0] - n, b = p[i][1] - m, on = 0;
        if (a == 0 && b == 0) {
            ++same;
            continue;
        }
        long long g = gcd(llabs(a), llabs(b));
        for (long long j = 0; j < k; ++j) {
            long long c = p[j][0] - n, e = p[j][1] - m;
            long long h = c == 0 && e == 0 ? 0 : gcd(llabs(c), llabs(e));
            on += h != 0 && c / h == a / g && e / h == b / g;
        }
        if (on > best)
            best = on;
    }
    return same + best;
}
""",
}

JAVA_FOLDER = {
    "Main.java": """import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.util.HashMap;
import java.util.StringTokenizer;

public class Main {
    static BufferedReader in = new BufferedReader(new InputStreamReader(System.in), 1 << 16);
    static StringTokenizer words = new StringTokenizer("");

    static long next() throws IOException {
        while (!words.hasMoreTokens())
            words = new StringTokenizer(in.readLine());
        return Long.parseLong(words.nextToken());
    }

    public static void main(String[] args) throws IOException {
        long n = next(), m = next(), k = next();
        HashMap<Ray, Integer> rays = new HashMap<>();
        int same = 0, best = 0;
        for (long i = 0; i < k; ++i) {
            Ray r = Ray.of(next() - n, next() - m);
            if (r == null)
                ++same;
            else
                best = Math.max(best, rays.merge(r, 1, Integer::sum));
        }
        System.out.println(same + best);
    }
}
""",
    "Ray.java": """public final class Ray implements Comparable<Ray> {
    final long a, b;

    private Ray(long a, long b) {
        this.a = a;
        this.b = b;
    }

    static long gcd(long a, long b) { return b == 0 ? a : gcd(b, a % b); }

    // The ray through the offset (a, b), or null for (0, 0).
    static Ray of(long a, long b) {
        if (a == 0 && b == 0)
            return null;
        long g = gcd(Math.abs(a), Math.abs(b));
        return new Ray(a / g, b / g);
    }

    @Override public boolean equals(Object o) { return o instanceof Ray && ((Ray) o).a == a && ((Ray) o).b == b; }
    @Override public int hashCode() { return Long.hashCode(a * 0x9E3779B97F4A7C15L ^ b); }
    @Override public int compareTo(Ray o) { return a != o.a ? Long.compare(a, o.a) : Long.compare(b, o.b); }
}
""",
}

# An answer that holds 256 MiB at once, for the memory limit.
# Its stores are volatile, so that no compiler may leave the memory out
# (Clang drops a vector that is written and read back as a constant).
MEMORY_HOG = """#include <cstdio>
#include <cstdlib>
int main() {
    std::size_t size = 256u << 20;
    volatile char *v = static_cast<char *>(std::malloc(size));
    for (std::size_t i = 0; i < size; i += 4096)
        v[i] = 1;
    std::printf("%d\\n", v[size / 2] - 1);
}
"""
# The same in Java, which the memory limit holds as its heap, as judges
# run Java.
JAVA_HOG = """public class Hog {
    public static void main(String[] args) {
        byte[][] held = new byte[256][];
        for (int i = 0; i < held.length; ++i)
            held[i] = new byte[1 << 20];
        System.out.println(held[128][5]);
    }
}
"""
# A wrong answer that prints -1 when its heap is held to the memory limit,
# as judges run Java, and crashes when it is not.
JAVA_HEAP = """public class Heap {
    public static void main(String[] args) {
        if (Runtime.getRuntime().maxMemory() > (64L << 20))
            System.exit(1);
        System.out.println(-1);
    }
}
"""
FOLDERS = {"accepted": "AC", "wrong_answer": "WA", "time_limit_exceeded": "TLE", "run_time_error": "RTE"}


def stem(f):
    """The name check gives a program in its work folder."""
    return f.rstrip("/").replace(".", "-")


def add(path, text):
    """Writes a file, or a folder of files from a dict."""
    if isinstance(text, dict):
        os.makedirs(path, exist_ok=True)
        for name, body in text.items():
            add(os.path.join(path, name), body)
        return
    with open(path, "w", newline="\n") as f:
        f.write(text)


def options():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("gen", help="the raytally-gen binary")
    ap.add_argument("raytally", help="the raytally binary")
    ap.add_argument("--cxx", required=True, help="the C++ compiler that builds the package's programs")
    ap.add_argument("--emulator", action="append", default=[],
                    help="command that runs a built program (for a cross build); repeat it for each word")
    ap.add_argument("--work", required=True, help="a folder for the package and its programs")
    ap.add_argument("--max", dest="c", type=int, required=True, help="the package's bound on coordinates")
    ap.add_argument("--max-k", dest="k", type=int, required=True, help="the package's bound on k")
    ap.add_argument("--format", default="legacy", choices=["legacy", "2025-09"], help="the package's format")
    return ap.parse_args()


class Judge:
    def __init__(self, opts):
        self.opts = opts
        self.run_cmd = list(opts.emulator)
        self.failures = []
        self.checks = 0

    def check(self, ok, what):
        self.checks += 1
        if not ok:
            self.failures.append(what)
            print("FAIL: " + what)
        return ok

    def run(self, exe, data, args=(), patience=120):
        """Runs a built program; returns (status, stdout). Under an emulator,
        a run that Wine ends badly is tried again, as in harness.py."""
        status, out, _ = emulated_run(self.run_cmd + [exe] + list(args), data, bool(self.run_cmd), patience)
        return status, out

    def build(self, source, exe):
        """Builds a C++ or C program, a file or a folder, as check builds it."""
        files = sorted(os.path.join(source, f) for f in os.listdir(source)) if os.path.isdir(source) else [source]
        if files[0].endswith(".c"):
            cmd = [c_compiler(self.opts.cxx), "-O2", "-std=gnu11", "-o", exe] + files + ["-lm"]
        else:
            cmd = [self.opts.cxx, "-std=c++17", "-O2", "-o", exe] + files
        if self.run_cmd:
            cmd.insert(1, "-static")
        p = subprocess.run(cmd, capture_output=True, text=True)
        return p.returncode == 0, p.stderr

    # What this machine runs, as check finds it: Java and Python, which a
    # Windows build under Wine finds on no PATH of its own.
    def has(self, *tools):
        return not self.run_cmd and all(shutil.which(t) for t in tools)


def tokens(b):
    return b.split()


def mutations(data, rng):
    """The changes of a valid test that a judge's checker makes, each of
    which a strict validator must reject."""
    text = data.decode()
    yield "a space after every white space", re.sub(r"(\s)", r"\1 ", text).encode()
    yield "a space at the end of every line", text.replace("\n", " \n").encode()
    yield "every line end doubled", text.replace("\n", "\n\n").encode()
    yield "0000000000 before every integer", re.sub(r"(-?\d+)", r"0000000000\1", text).encode()
    junk = "".join(chr(rng.randint(32, 126)) for _ in range(200))
    yield "200 random characters appended", (text + junk).encode()


def junk(rng):
    yield "an empty file", b""
    yield "1024 random bytes", bytes(rng.randrange(256) for _ in range(1024))
    yield "the printable characters", bytes(range(32, 127))
    yield "200 random printable characters", bytes(rng.randint(32, 126) for _ in range(200))


def read(path, mode="r"):
    with open(path, mode) as f:
        return f.read()


def unquote(s):
    """A YAML scalar as the package writes it: plain, or in double quotes
    with backslash escapes."""
    s = s.strip()
    if s.startswith('"'):
        escapes = {"n": "\n", "r": "\r", "t": "\t"}
        return re.sub(r'\\(x[0-9a-f]{2}|.)', lambda m: chr(int(m.group(1)[1:], 16)) if len(m.group(1)) == 3
                      else escapes.get(m.group(1), m.group(1)), s[1:-1])
    return s


def layout(judge, pkg, opts):
    """Checks the files of the package; returns its tests, (folder, name),
    samples first, each folder in name order."""
    modern = opts.format == "2025-09"
    statement = "statement" if modern else "problem_statement"
    note = ".yaml" if modern else ".desc"
    folders = ["sample", "secret", "invalid_input"] if modern else ["sample", "secret"]
    groups = [f"data/{f}/test_group.yaml" for f in folders] if modern else ["data/testdata.yaml"]
    for path in ["problem.yaml", f"{statement}/problem.en.tex", *groups, "input_validators/raytally-validate.cpp",
                 "submissions/accepted/raytally.cpp", "submissions/accepted/simple.cpp", "README.md",
                 "generators/generators.yaml", "generators/raytally-gen.cpp"] + ([] if modern else [".timelimit"]):
        judge.check(os.path.isfile(os.path.join(pkg, path)), f"the package has no {path}")

    yaml = read(os.path.join(pkg, "problem.yaml"))
    keys = dict(re.findall(r"^(\w+):(.*)$", yaml, re.M))
    tex = read(os.path.join(pkg, statement, "problem.en.tex"))
    name = re.search(r"\\problemname\{(.*)\}", tex)
    judge.check(name and unquote(keys.get("name", "")) == name.group(1),
                f"problem.yaml's name {keys.get('name')!r} is not the statement's {name and name.group(1)!r}")
    judge.check(re.fullmatch(r"[0-9a-f]{8}-[0-9a-f]{4}-5[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}",
                             unquote(keys.get("uuid", ""))), f"problem.yaml has no uuid: {keys.get('uuid')!r}")
    judge.check(unquote(keys.get("license", "")) == "cc by-sa", "problem.yaml does not give the license asked for")
    want = (["problem_format_version", "type", "name", "uuid", "credits", "license", "limits"] if modern
            else ["name", "uuid", "author", "license", "validation", "limits"])
    judge.check(sorted(keys) == sorted(want), f"problem.yaml has the keys {sorted(keys)}, not {sorted(want)}")
    limit = 1 if opts.k <= 100000 else -(-opts.k // 100000)
    if modern:
        judge.check(unquote(keys["problem_format_version"]) == "2025-09" and unquote(keys["type"]) == "pass-fail",
                    "problem.yaml does not give the format version 2025-09 and the type pass-fail")
        judge.check(re.search(rf"^  time_limit: {limit}$", yaml, re.M) and "ac_to_time_limit" in yaml
                    and "time_limit_to_tle" in yaml and "time_multiplier:" not in yaml,
                    f"problem.yaml's limits are not a time limit of {limit} s with its multipliers")
        judge.check(re.search(r'^credits:\n  authors:\n    - "Ada Lovelace"\n', yaml, re.M),
                    "problem.yaml does not credit the author asked for")
    else:
        judge.check(read(os.path.join(pkg, ".timelimit")) == f"{limit}\n", f".timelimit does not say {limit}")
        # The answer that sets the limit problemtools takes: busy, on a test
        # of K points, until it has used (L - 1/4) / 5 s.
        pace = read(os.path.join(pkg, "submissions", "accepted", "pace.cpp"))
        judge.check(f"constexpr i64 most = {opts.k}, busy_ms = {200 * limit - 50};\n" in pace,
                    f"pace.cpp does not hold K = {opts.k} and the time it keeps busy for a limit of {limit} s")
        judge.check(unquote(keys["author"]) == "Ada Lovelace", "problem.yaml does not name the author asked for")
    judge.check(f"${tex_number(opts.c)}$" in tex and tex_number(opts.k) in tex,
                f"the statement does not give the bounds {tex_number(opts.c)} and {tex_number(opts.k)}")

    # The validator's bounds, in the folder of the tests they are for, as
    # the format reads them, and nowhere else.
    want = f'input_validator_args: ["--max", "{opts.c}", "--max-k", "{opts.k}"]\n' if modern else \
        f"input_validator_flags: --max {opts.c} --max-k {opts.k}\n"
    for group in groups:
        flags = read(os.path.join(pkg, group))
        judge.check(flags == want, f"{group} is {flags!r}, not {want!r}")
    settings = sorted(os.path.relpath(os.path.join(d, f), pkg).replace(os.sep, "/")
                      for d, _, files in os.walk(os.path.join(pkg, "data")) for f in files if f.endswith(".yaml")
                      and not os.path.isfile(os.path.join(d, f[:-5] + ".in")))
    judge.check(settings == sorted(groups), f"the data's settings are {settings}, not {sorted(groups)}")

    tests = []
    for folder in folders:
        names = sorted({f.rsplit(".", 1)[0] for f in os.listdir(os.path.join(pkg, "data", folder))} - {"test_group"})
        for name in names:
            for ext in [".in", note] + ([] if folder == "invalid_input" else [".ans"]):
                judge.check(os.path.isfile(os.path.join(pkg, "data", folder, name + ext)),
                            f"data/{folder}/{name} has no {ext}")
            if modern:
                judge.check(re.fullmatch(r'description: ".*"\n', read(os.path.join(pkg, "data", folder, name + note))),
                            f"data/{folder}/{name}.yaml holds no description")
            tests.append((folder, name))
    return tests


def tex_number(v):
    """A bound as the statement writes it."""
    s = str(v).rstrip("0")
    zeros = len(str(v)) - len(s)
    if zeros >= 3 and len(s) == 1:
        return f"10^{{{zeros}}}" if s == "1" else f"{s} \\cdot 10^{{{zeros}}}"
    return str(v)


def wrong_answers(judge, pkg, readme):
    """The wrong answers the README names, each with its family; checks
    that they are those of kit/wrong, and that each left out is said to
    be."""
    family = dict(re.findall(r"^- `(\w+/[\w-]+\.cpp)`: .*; broken by `(\w+)`", readme, re.M))
    kit = sorted(os.listdir(os.path.join(ROOT, "kit", "wrong")))
    named = sorted(os.path.basename(s) for s in family)
    judge.check(named == kit, f"the package's README names the wrong answers {named}, not those of kit/wrong, {kit}")
    submissions = []  # (verdict folder, file)
    for verdict in FOLDERS:
        d = os.path.join(pkg, "submissions", verdict)
        for f in sorted(os.listdir(d)) if os.path.isdir(d) else []:
            submissions.append((verdict, f))
            if verdict != "accepted":
                judge.check(f"{verdict}/{f}" in family, f"the README does not say which family breaks {verdict}/{f}")
    for s in set(family) - {f"{v}/{f}" for v, f in submissions}:
        judge.check(re.search(rf"^Left out.*\n(\n- .*)*\n- `{re.escape(s)}`", readme, re.M),
                    f"{s} is neither in the package nor named as left out")
    return family, submissions


def generators(judge, pkg, tests, gens, modern, pool):
    """Checks that generators/generators.yaml writes every test again, with
    each generator in `gens`: literal tests are the files' text, and a
    generated test's command gives the .in's bytes."""
    text = read(os.path.join(pkg, "generators", "generators.yaml"))
    entries = {}
    for folder, body in re.findall(r"^  (sample|secret|invalid_input):\n(?:    test_group.yaml:\n      .*\n)?"
                                   r"    data:\n((?:      .*\n)+)", text, re.M):
        for name, rest in re.findall(r'^      "([^"]+)":\n((?:        .*\n)+)', body, re.M):
            entries[(folder, name)] = dict(re.findall(r"^        (in|ans|generate|desc): (.*)$", rest, re.M))
            if modern:
                judge.check(re.search(r'^        yaml:\n          description: ".*"$', rest, re.M),
                            f"generators.yaml gives no description for {folder}/{name}")
    judge.check(sorted(entries) == sorted(tests), "generators.yaml does not hold every test of the package")
    commands = [(gen, tuple(e["generate"].split()[1:])) for e in entries.values() if "generate" in e for gen in gens]
    made = dict(zip(commands, pool.map(lambda c: judge.run(c[0], b"", c[1]), commands)))
    for (folder, name), e in sorted(entries.items()):
        base = os.path.join(pkg, "data", folder, name)
        if "generate" in e:
            words = e["generate"].split()
            if not judge.check(words[0] == "raytally-gen", f"{folder}/{name} is not made by raytally-gen"):
                continue
            for gen in gens:
                status, out = made[(gen, tuple(words[1:]))]
                judge.check(status == 0 and out == read(base + ".in", "rb"),
                            f"{os.path.basename(gen)} {' '.join(words[1:])} does not write {folder}/{name}.in")
        else:
            ans = "" if folder == "invalid_input" else read(base + ".ans")
            judge.check(unquote(e.get("in", "")) == read(base + ".in", "rb").decode() and unquote(e.get("ans", "")) == ans,
                        f"generators.yaml does not hold {folder}/{name} as it is")
        if not modern:
            judge.check(unquote(e.get("desc", "")) + "\n" == read(base + ".desc"),
                        f"generators.yaml does not give {folder}/{name}'s description")


def small(opts, pkg, name, memory=None, validator=False):
    """A small package made from the package's samples and edge cases
    (and its validator), with its problem.yaml (and another memory limit)."""
    to = os.path.join(opts.work, name)
    shutil.rmtree(to, ignore_errors=True)
    shutil.copytree(os.path.join(pkg, "data", "sample"), os.path.join(to, "data", "sample"))
    os.makedirs(os.path.join(to, "data", "secret"))
    for f in os.listdir(os.path.join(pkg, "data", "secret")):
        if re.match(r"\d+-(no-points|one-point|only-reference)\.", f) or f == "test_group.yaml":
            shutil.copy(os.path.join(pkg, "data", "secret", f), os.path.join(to, "data", "secret"))
    for f in ["data/testdata.yaml", ".timelimit"] + (["input_validators"] if validator else []):
        if os.path.isdir(os.path.join(pkg, f)):
            shutil.copytree(os.path.join(pkg, f), os.path.join(to, f))
        elif os.path.exists(os.path.join(pkg, f)):
            shutil.copy(os.path.join(pkg, f), os.path.join(to, f))
    yml = read(os.path.join(pkg, "problem.yaml"))
    with open(os.path.join(to, "problem.yaml"), "w") as f:
        f.write(yml if memory is None else re.sub(r"^  memory: \d+$", f"  memory: {memory}", yml, flags=re.M))
    for v in FOLDERS:
        os.makedirs(os.path.join(to, "submissions", v))
    shutil.copy(os.path.join(pkg, "submissions", "accepted", "raytally.cpp"), os.path.join(to, "submissions", "accepted"))
    return to


def memory(judge, opts, pkg, bins):
    """A package whose memory limit is 64 MiB, its samples and answers
    that hold 256 MiB, then print 0, in C++ and in Java: check must give
    them RTE on the first sample, and the model answers AC, the Java one
    too, with the limit as its heap, which a Java answer that reads it
    finds."""
    to = small(opts, pkg, "memory", memory=64)
    add(os.path.join(to, "submissions", "run_time_error", "hog.cpp"), MEMORY_HOG)
    java = judge.has("javac", "java")
    if java:
        add(os.path.join(to, "submissions", "run_time_error", "Hog.java"), JAVA_HOG)
        add(os.path.join(to, "submissions", "wrong_answer", "Heap.java"), JAVA_HEAP)
        shutil.copy(os.path.join(pkg, "submissions", "accepted", "Simple.java"), os.path.join(to, "submissions", "accepted"))
    if judge.run_cmd:
        judge.check(judge.build(os.path.join(to, "submissions", "run_time_error", "hog.cpp"),
                                os.path.join(bins, "run_time_error-hog-cpp.exe"))[0], "the memory hog does not build")
    status, out = judge.run(opts.gen, b"", ["check", to, "--cxx", opts.cxx, "--work", bins])
    table = out.decode(errors="replace")
    if judge.run_cmd:
        # Wine neither holds a job to its memory nor gives a peak: check
        # claims no memory, and the hog's answer, 0, is wrong.
        judge.check(re.search(r"^hog.cpp +run_time_error +WA +sample/01 +\S+ s +-", table, re.M),
                    f"check claims a memory that Wine does not give:\n{table}")
        return
    n = 5 if java else 2
    judge.check(status == 0 and re.search(r"^hog.cpp +run_time_error +RTE +sample/01 \(memory\) ", table, re.M)
                and re.search(r"^raytally.cpp +accepted +AC ", table, re.M)
                and re.search(rf"memory limit 64 MiB; {n} of {n} submissions", table, re.M),
                f"check does not hold the answers to a memory limit of 64 MiB:\n{table}")
    if java:
        judge.check(re.search(r"^Hog.java +run_time_error +RTE +sample/01 ", table, re.M)
                    and re.search(r"^Heap.java +wrong_answer +WA +sample/01 ", table, re.M)
                    and re.search(r"^Simple.java +accepted +AC ", table, re.M),
                    f"check does not hold Java to a memory limit of 64 MiB:\n{table}")


def mistakes(judge, opts, pkg, bins):
    """The setter's mistakes, each named before the judging, after which
    check judges nothing and exits 1: a test without its answer, an answer
    without its test, a folder of submissions misspelled, a test the
    validator refuses, named with the validator's own line; then a
    compiler that is missing, a language whose compiler is missing, and a
    program that does not build, whose log is kept where check says."""
    to = small(opts, pkg, "mistakes", validator=True)
    secret = os.path.join(to, "data", "secret")
    lone = sorted(f for f in os.listdir(secret) if f.endswith(".ans"))[0][:-4]
    os.remove(os.path.join(secret, lone + ".ans"))
    add(os.path.join(to, "data", "sample", "09.ans"), "1\n")
    add(os.path.join(secret, "0001-zero.in"), "0 0\n1\n01 1\n")
    add(os.path.join(secret, "0001-zero.ans"), "1\n")
    os.makedirs(os.path.join(to, "submissions", "wrong_answers"))
    shutil.copy(os.path.join(ROOT, "kit", "wrong", "distinct-points.cpp"), os.path.join(to, "submissions", "wrong_answers"))
    validator = os.path.join(bins, "validator-raytally-validate-cpp" + (".exe" if judge.run_cmd else ""))
    _, _, said = emulated_run([*judge.run_cmd, validator, "--max", str(opts.c), "--max-k", str(opts.k)],
                              b"0 0\n1\n01 1\n", bool(judge.run_cmd))
    status, out = judge.run(opts.gen, b"", ["check", to, "--cxx", opts.cxx, "--work", bins])
    table = out.decode(errors="replace")
    for line in [f"data/secret/{lone}.in has no answer: there is no {lone}.ans beside it",
                 "data/sample/09.ans has no input: there is no 09.in beside it",
                 "submissions/wrong_answers/ is a folder check does not know: a submission goes in accepted/, "
                 "wrong_answer/, time_limit_exceeded/ or run_time_error/",
                 "input_validators/raytally-validate.cpp refuses secret/0001-zero (exit 43): " +
                 said.decode(errors="replace").strip(),
                 "the package is not judged: put right the 4 faults above first"]:
        judge.check(re.search(rf"^{re.escape(line)}\r?$", table, re.M), f"check does not say {line!r}:\n{table}")
    judge.check(status == 1 and "first failure" not in table, f"check judges a package with mistakes:\n{table}")
    if judge.run_cmd:
        return  # a Windows check under Wine starts no compiler

    # No C++ compiler: the validator cannot be built, and nothing is judged.
    to = small(opts, pkg, "compilers", validator=True)
    status, out = judge.run(opts.gen, b"", ["check", to, "--cxx", "no-such-compiler"])
    table = out.decode(errors="replace")
    judge.check(status == 1 and re.search(r"^C\+\+: no-such-compiler is not on the PATH, so 2 programs in C\+\+ are "
                                          r"not judged$", table, re.M) and "is not judged: put right the 1 fault" in table,
                f"check does not name the missing compiler, once, and judge nothing:\n{table}")

    # A program that does not build: its log is kept where check says, and
    # holds the compiler's words; a language without its compiler is named.
    add(os.path.join(to, "submissions", "accepted", "broken.c"), "int main(void) { return undeclared; }\n")
    kotlin = not shutil.which("kotlinc")
    if kotlin:
        add(os.path.join(to, "submissions", "wrong_answer", "zero.kt"), "fun main() { println(0) }\n")
    status, out = judge.run(opts.gen, b"", ["check", to, "--cxx", opts.cxx])
    table = out.decode(errors="replace")
    log = re.search(r"^submissions/accepted/broken.c does not build: see (\S+)$", table, re.M)
    judge.check(status == 1 and log and os.path.isfile(log.group(1)) and "undeclared" in read(log.group(1))
                and re.search(r"^broken.c +accepted +CE ", table, re.M)
                and f"the logs of the programs that do not build are kept in {os.path.dirname(log.group(1))}" in table,
                f"check does not keep the log of a program that does not build where it says:\n{table}")
    if log:
        shutil.rmtree(os.path.dirname(log.group(1)), ignore_errors=True)
    judge.check(not kotlin or re.search(r"^Kotlin: kotlinc is not on the PATH, so 1 program in Kotlin is not judged$",
                                        table, re.M), f"check does not name Kotlin, which it cannot build:\n{table}")


def uuids(judge, opts, work):
    """The default uuid: the same for the same short name, authors and
    bounds, wherever the package is written; another for other bounds or
    authors."""
    shutil.rmtree(work, ignore_errors=True)
    got = {}
    for key, args in [("a", []), ("b", []), ("k", ["--max-k", "4"]), ("c", ["--max", "14"]),
                      ("who", ["--author", "Alan Turing"])]:
        pkg = os.path.join(work, key, "raytally")
        os.makedirs(os.path.dirname(pkg))
        args = ["--author", "Ada Lovelace"] + args + ([] if "--max-k" in args else ["--max-k", "3"])
        status, _ = judge.run(opts.gen, b"", ["package", pkg] + args)
        judge.check(status == 0, f"raytally-gen package {' '.join(args)} exited with {status}")
        got[key] = re.search(r"^uuid: (.*)$", read(os.path.join(pkg, "problem.yaml")), re.M).group(1)
    judge.check(got["a"] == got["b"], "the same package written twice gets two uuids")
    judge.check(len({got["a"], got["k"], got["c"], got["who"]}) == 4, f"other bounds or authors, the same uuid: {got}")


def shown(judge, opts, small_package):
    """On a terminal, package and check show one line of progress on
    standard error, written over with the counts as they go, and wiped at
    the end; in a pipe they write nothing at all there."""
    if judge.run_cmd:
        return  # no terminal for a program under Wine
    import pty
    work = os.path.join(opts.work, "shown")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    for args, counted in [(["package", os.path.join(work, "{}", "raytally"), "--max-k", "3000"],
                           rb"\rpackage: writing \S+, \d+ of \d+ tests"),
                          (["check", small_package, "--cxx", opts.cxx, "--work", os.path.join(opts.work, "bin")],
                           rb"\rcheck: \S+ on \S+, \d+ of \d+ runs")]:
        for terminal in [True, False]:
            argv = [opts.gen] + [a.format("terminal" if terminal else "pipe") for a in args]
            if args[0] == "package":
                os.makedirs(os.path.dirname(os.path.dirname(argv[2])), exist_ok=True)
                os.makedirs(os.path.dirname(argv[2]))
            if not terminal:
                p = subprocess.run(argv, capture_output=True)
                judge.check(p.returncode == 0 and p.stderr == b"",
                            f"{args[0]} exits {p.returncode} and writes on standard error in a pipe: {p.stderr[:200]!r}")
                continue
            main, other = pty.openpty()
            p = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=other)
            os.close(other)
            said = []

            def drain():
                while True:
                    try:
                        chunk = os.read(main, 65536)
                    except OSError:
                        return
                    if not chunk:
                        return
                    said.append(chunk)
            reader = threading.Thread(target=drain)
            reader.start()
            p.wait()
            reader.join()
            os.close(main)
            err = b"".join(said)
            judge.check(p.returncode == 0 and re.search(counted, err) and re.search(rb"\r +\r$", err),
                        f"{args[0]} on a terminal exits {p.returncode} and shows no line of counts, wiped at the end: "
                        f"{err[-300:]!r}")


def main():
    opts = options()
    judge = Judge(opts)
    rng = random.Random(18)
    pkg = os.path.join(opts.work, "raytally")
    bins = os.path.join(opts.work, "bin")
    shutil.rmtree(opts.work, ignore_errors=True)
    os.makedirs(bins)
    modern = opts.format == "2025-09"

    status, _ = judge.run(opts.gen, b"", ["package", pkg, "--max", str(opts.c), "--max-k", str(opts.k), "--format",
                                          opts.format, "--author", "Ada Lovelace", "--license", "cc by-sa"])
    if not judge.check(status == 0, f"raytally-gen package exited with {status}"):
        sys.exit(1)
    every = layout(judge, pkg, opts)
    tests = [t for t in every if t[0] != "invalid_input"]
    refusals = [t for t in every if t[0] == "invalid_input"]
    judge.check(len(refusals) >= (10 if modern else 0), f"the package has {len(refusals)} invalid inputs")
    data = {t: read(os.path.join(pkg, "data", t[0], t[1] + ".in"), "rb") for t in every}
    ans = {t: read(os.path.join(pkg, "data", t[0], t[1] + ".ans"), "rb") for t in tests}
    family, submissions = wrong_answers(judge, pkg, read(os.path.join(pkg, "README.md")))

    # The answers a setter adds: in Python, in C, a file and a folder, in
    # Java, a folder; and a file in no language, which is no program.
    added = [("accepted", "dict.py", PYTHON_ANSWER), ("accepted", "plain.c", C_ANSWER),
             ("wrong_answer", "distinct/", C_FOLDER), ("accepted", "tree/", JAVA_FOLDER)]
    for v, f, text in added:
        add(os.path.join(pkg, "submissions", v, f.rstrip("/")), text)
        submissions.append((v, f))
    add(os.path.join(pkg, "submissions", "accepted", "notes.txt"), "not a submission\n")

    # Under an emulator, the programs are built first, named as check names
    # them; so is the package's own copy of the generator, everywhere.
    sources = [(os.path.join(pkg, "generators", "raytally-gen.cpp"), os.path.join(bins, "generator.exe"))]
    if judge.run_cmd:
        sources.append((os.path.join(pkg, "input_validators", "raytally-validate.cpp"),
                        os.path.join(bins, "validator-raytally-validate-cpp.exe")))
        sources += [(os.path.join(pkg, "submissions", v, f.rstrip("/")), os.path.join(bins, f"{v}-{stem(f)}.exe"))
                    for v, f in submissions if f.endswith((".cpp", ".c")) or f == "distinct/"]
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for (src, _), (ok, err) in zip(sources, pool.map(lambda s: judge.build(*s), sources)):
            judge.check(ok, f"{src} does not build:\n{err}")
    if judge.failures:
        sys.exit(1)

    # The languages this machine lacks: their programs are not judged,
    # each language named in one line, and check exits 1.
    java, python = ["Simple.java", "tree/"], ["simple.py", "dict.py"]
    lacking = ([] if judge.has("javac", "java") else [("Java", "javac is not on the PATH", java)]) + \
        ([] if judge.has("pypy3") or judge.has("python3") else
         [("Python 3", "neither pypy3 nor python3 is on the PATH", python)])

    # The judge: the validator on every test, every submission in order.
    # check runs some hundreds of programs, each slow to start under Wine.
    # Wine now and then ends the validator's run too, with nothing said,
    # and check, refusing the test, judges nothing: under an emulator, such
    # a refusal of a test that the validator, run again, accepts is Wine's,
    # and check is run again.
    for tries in range(3):
        status, out, err = emulated_run([*judge.run_cmd, opts.gen, "check", pkg, "--cxx", opts.cxx, "--work", bins],
                                        b"", bool(judge.run_cmd), 1800)
        table = out.decode(errors="replace")
        said = re.search(r"^input_validators/raytally-validate.cpp refuses (\S+) \(exit \d+\): it says nothing\r?$",
                         table, re.M)
        if not judge.run_cmd or not said or tries == 2:
            break
        test = os.path.join(pkg, "data", said[1] + ".in")
        if judge.run(os.path.join(bins, "validator-raytally-validate-cpp.exe"), read(test, "rb"),
                     ["--max", str(opts.c), "--max-k", str(opts.k)])[0] != 42:
            break
        print(f"Wine ended the validator's run on {said[1]}, which it accepts when run again: check again")
    print(table, end="")
    # (Under Wine, Wine itself says on it that a crashing program crashed.)
    judge.check(not err or judge.run_cmd, f"check writes on standard error in a pipe: {err[:300]!r}")
    rows = {(m[1], m[0]): (m[2], m[3]) for m in re.findall(r"^(\S+) +(accepted|wrong_answer|time_limit_exceeded|"
                                                           r"run_time_error) +(\w+) +(\S+) ", table, re.M)}

    # Wine now and then ends a run with status 1 and nothing written (see
    # harness.py), which check, as a judge would, calls a run-time error.
    # Under an emulator, such a verdict where the folder says otherwise is
    # Wine's if the program, run again on that test, gives its answer.
    def wines(v, f):
        verdict, first = rows.get((v, f), (None, None))
        if not judge.run_cmd or verdict != "RTE" or FOLDERS[v] == "RTE" or not first.startswith(("sample/", "secret/")):
            return False
        test = os.path.join(pkg, "data", first)
        got, printed = judge.run(os.path.join(bins, f"{v}-{stem(f)}.exe"), read(test + ".in", "rb"))
        if got != 0 or printed.split() != read(test + ".ans", "rb").split():
            return False
        print(f"{v}/{f}: Wine ended its run on {first}, which gives the answer when run again")
        return True

    explained = [(v, f) for v, f in submissions if wines(v, f)]
    judge.check(status == (1 if lacking else 0) or explained, f"raytally-gen check exited with {status}")
    judge.check(re.search(rf"^input_validators/raytally-validate.cpp accepts all {len(tests)} tests\r?$", table, re.M),
                "check does not find the validator accepts every test")
    judge.check(re.search(r'^submissions/accepted/notes.txt is no program: no language\'s files end in ".txt"\r?$',
                          table, re.M), "check does not say that notes.txt is no program")
    skipped = []
    for language, why, which in lacking:
        judge.check(re.search(rf"^{language}: {why}, so {len(which)} programs in {language} are not judged\r?$",
                              table, re.M), f"check does not name, in one line, {language}, which it does not judge")
        skipped += [(v, f) for v, f in submissions if f in which]
    judge.check(re.search(rf"submissions got their folder's verdict{f'; {len(skipped)} not judged, above' if skipped else ''}"
                          r"\r?$", table, re.M), "check does not count what it did not judge")
    # The limit problemtools would set from the slowest accepted run, in
    # the legacy layout, or whether that run fits the package's limit.
    run = r"the slowest accepted run, [\d.]+ s of processor time \((\S+) on (\S+)\)"
    said = re.search(rf"^{run}, 5 times over, is [\d.]+ s, (within|past) the time limit\r?$" if modern else
                     rf"^problemtools sets its own limit from {run}: 5 times it is [\d.]+ s, \d+ s rounded at its "
                     r"release and \d+ s rounded up at its newest commit, (as the package's limit|where the "
                     r"package's limit is another)\r?$", table, re.M)
    judge.check(said and ("accepted", said.group(1)) in submissions and tuple(said.group(2).split("/")) in tests,
                "check does not say what the slowest accepted run makes of the time limit")
    for v, f in [s for s in submissions if s not in explained and s not in skipped]:
        verdict, first = rows.get((v, f), (None, None))
        judge.check(verdict == FOLDERS[v], f"check gives {v}/{f} the verdict {verdict}, not {FOLDERS[v]}")
        judge.check(v == "accepted" or (first or "").startswith("secret/"), f"{v}/{f} fails the sample {first}")

    # The validator on the junk and the changed tests that judges try.
    ext = ".exe" if judge.run_cmd else ""
    validator = os.path.join(bins, "validator-raytally-validate-cpp" + ext)
    flags = ["--max", str(opts.c), "--max-k", str(opts.k)]
    for what, bad in junk(rng):
        status, _ = judge.run(validator, bad, flags)
        judge.check(status == 43, f"the validator exits {status} on {what}")
    for t in [t for t in tests if len(data[t]) < 4000][:8]:
        for what, bad in mutations(data[t], rng):
            status, _ = judge.run(validator, bad, flags)
            judge.check(status == 43, f"the validator exits {status} on data/{t[0]}/{t[1]}.in with {what}")

    # The runs below, some thousands under an emulator, side by side.
    pool = concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2)

    def runs(exe, which):
        return zip(which, pool.map(lambda t: judge.run(exe, data[t]), which))

    # The answers.
    for t, (status, out) in runs(opts.raytally, tests):
        judge.check(status == 0 and tokens(out) == tokens(ans[t]),
                    f"raytally prints {out!r}, not the .ans {ans[t]!r}, on data/{t[0]}/{t[1]}.in")

    # Every wrong answer fails a test of its own family.  A slow one is
    # timed by check only, at bounds where the tests are large enough.
    for v, f in submissions:
        if v in ("accepted", "time_limit_exceeded") or not f.endswith(".cpp"):
            continue
        own = family[f"{v}/{f}"]
        exe = os.path.join(bins, f"{v}-{stem(f)}{ext}")
        fails = False
        for t, (status, out) in runs(exe, [t for t in tests if t[0] == "secret" and re.fullmatch(rf"\d+-{own}", t[1])]):
            fails = fails or status != 0 or tokens(out) != tokens(ans[t])
        judge.check(fails, f"{v}/{f} passes every test of its family, {own}")

    # The answers too slow for these bounds, left out of the package, are
    # right on every test: their fault is time alone.
    slow = [f for f in sorted(os.listdir(os.path.join(ROOT, "kit", "wrong")))
            if family.get(f"time_limit_exceeded/{f}") and ("time_limit_exceeded", f) not in submissions]
    exes = [os.path.join(bins, f"slow-{f[:-4]}.exe") for f in slow]
    built = pool.map(lambda fe: judge.build(os.path.join(ROOT, "kit", "wrong", fe[0]), fe[1])[0], zip(slow, exes))
    for f, exe, ok in zip(slow, exes, built):
        if judge.check(ok, f"kit/wrong/{f} does not build"):
            for t, (status, out) in runs(exe, tests):
                judge.check(status == 0 and tokens(out) == tokens(ans[t]),
                            f"kit/wrong/{f}, too slow, is also wrong on data/{t[0]}/{t[1]}.in: {out!r}")

    # Each invalid input that passes a bound by one is valid at the bound
    # one larger, so that it is refused for that bound alone.
    for t, larger in [(("invalid_input", "coordinate-above-max"), ["--max", str(opts.c + 1), "--max-k", str(opts.k)]),
                      (("invalid_input", "coordinate-below-min"), ["--max", str(opts.c + 1), "--max-k", str(opts.k)]),
                      (("invalid_input", "k-above-max"), ["--max", str(opts.c), "--max-k", str(opts.k + 1)])]:
        if modern and judge.check(t in refusals, f"the package has no invalid input {t[1]}"):
            status, _ = judge.run(validator, data[t], flags)
            judge.check(status == 43, f"the validator exits {status} on data/invalid_input/{t[1]}.in")
            status, _ = judge.run(validator, data[t], larger)
            judge.check(status == 42, f"data/invalid_input/{t[1]}.in is refused at the bound one larger too")
    if modern:
        judge.check(re.search(rf"^input_validators/raytally-validate.cpp refuses all {len(refusals)} invalid inputs\r?$",
                              table, re.M), "check does not find the validator refuses every invalid input")

    generators(judge, pkg, every, [opts.gen, os.path.join(bins, "generator.exe")], modern, pool)
    memory(judge, opts, pkg, bins)
    mistakes(judge, opts, pkg, bins)
    uuids(judge, opts, os.path.join(opts.work, "uuid"))
    shown(judge, opts, os.path.join(opts.work, "memory"))

    print(f"{judge.checks - len(judge.failures)} passed, {len(judge.failures)} failed")
    sys.exit(1 if judge.failures else 0)


if __name__ == "__main__":
    main()
