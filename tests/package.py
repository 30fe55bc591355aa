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
  verdict, and every wrong answer passed the samples;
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

from harness import emulated_run

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Answers that a setter adds to the package, which check must judge, or
# say why not: one in Python 3, and a file in no language check runs.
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
FOLDERS = {"accepted": "AC", "wrong_answer": "WA", "time_limit_exceeded": "TLE", "run_time_error": "RTE"}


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
        cmd = [self.opts.cxx, "-std=c++17", "-O2", source, "-o", exe]
        if self.run_cmd:
            cmd.insert(1, "-static")
        p = subprocess.run(cmd, capture_output=True, text=True)
        return p.returncode == 0, p.stderr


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


def memory(judge, opts, pkg, bins):
    """A package whose memory limit is 64 MiB, its samples and an answer
    that holds 256 MiB, then prints 0: check must give it RTE on the first
    sample, and the model answer AC."""
    small = os.path.join(opts.work, "memory")
    shutil.rmtree(small, ignore_errors=True)
    shutil.copytree(os.path.join(pkg, "data", "sample"), os.path.join(small, "data", "sample"))
    yml = read(os.path.join(pkg, "problem.yaml"))
    with open(os.path.join(small, "problem.yaml"), "w") as f:
        f.write(re.sub(r"^  memory: \d+$", "  memory: 64", yml, flags=re.M))
    for name in [".timelimit"]:
        if os.path.exists(os.path.join(pkg, name)):
            shutil.copy(os.path.join(pkg, name), small)
    os.makedirs(os.path.join(small, "submissions", "run_time_error"))
    os.makedirs(os.path.join(small, "submissions", "accepted"))
    shutil.copy(os.path.join(pkg, "submissions", "accepted", "raytally.cpp"), os.path.join(small, "submissions", "accepted"))
    with open(os.path.join(small, "submissions", "run_time_error", "hog.cpp"), "w") as f:
        f.write(MEMORY_HOG)
    if judge.run_cmd:
        judge.check(judge.build(os.path.join(small, "submissions", "run_time_error", "hog.cpp"),
                                os.path.join(bins, "run_time_error-hog.exe"))[0], "the memory hog does not build")
    status, out = judge.run(opts.gen, b"", ["check", small, "--cxx", opts.cxx, "--work", bins])
    table = out.decode(errors="replace")
    if judge.run_cmd:
        # Wine neither holds a job to its memory nor gives a peak: check
        # claims no memory, and the hog's answer, 0, is wrong.
        judge.check(re.search(r"^hog.cpp +run_time_error +WA +sample/01 +\S+ s +-", table, re.M),
                    f"check claims a memory that Wine does not give:\n{table}")
        return
    judge.check(status == 0 and re.search(r"^hog.cpp +run_time_error +RTE +sample/01 \(memory\) ", table, re.M)
                and re.search(r"^raytally.cpp +accepted +AC ", table, re.M)
                and re.search(r"memory limit 64 MiB; 2 of 2 submissions", table, re.M),
                f"check does not hold the answers to a memory limit of 64 MiB:\n{table}")


def uuids(judge, opts, work):
    """The default uuid: the same for the same short name, authors and
    bounds, wherever the package is written; another for other bounds or
    authors."""
    shutil.rmtree(work, ignore_errors=True)
    got = {}
    for key, args in [("a", []), ("b", []), ("k", ["--max-k", "4"]), ("c", ["--max", "14"]),
                      ("who", ["--author", "Alan Turing"])]:
        pkg = os.path.join(work, key, "raytally")
        args = ["--author", "Ada Lovelace"] + args + ([] if "--max-k" in args else ["--max-k", "3"])
        status, _ = judge.run(opts.gen, b"", ["package", pkg] + args)
        judge.check(status == 0, f"raytally-gen package {' '.join(args)} exited with {status}")
        got[key] = re.search(r"^uuid: (.*)$", read(os.path.join(pkg, "problem.yaml")), re.M).group(1)
    judge.check(got["a"] == got["b"], "the same package written twice gets two uuids")
    judge.check(len({got["a"], got["k"], got["c"], got["who"]}) == 4, f"other bounds or authors, the same uuid: {got}")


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

    # Under an emulator, the programs are built first, named as check names
    # them; so is the package's own copy of the generator, everywhere.
    sources = [(os.path.join(pkg, "generators", "raytally-gen.cpp"), os.path.join(bins, "generator.exe"))]
    if judge.run_cmd:
        sources.append((os.path.join(pkg, "input_validators", "raytally-validate.cpp"),
                        os.path.join(bins, "validator-raytally-validate.exe")))
        sources += [(os.path.join(pkg, "submissions", v, f), os.path.join(bins, f"{v}-{f[:-4]}.exe"))
                    for v, f in submissions]
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for (src, _), (ok, err) in zip(sources, pool.map(lambda s: judge.build(*s), sources)):
            judge.check(ok, f"{src} does not build:\n{err}")
    if judge.failures:
        sys.exit(1)

    # The judge: the validator on every test, every submission in order,
    # with a Python answer and a file check does not judge added.  check
    # runs some hundreds of programs, each slow to start under Wine.
    with open(os.path.join(pkg, "submissions", "accepted", "dict.py"), "w", newline="\n") as f:
        f.write(PYTHON_ANSWER)
    with open(os.path.join(pkg, "submissions", "accepted", "notes.txt"), "w") as f:
        f.write("not a submission\n")
    status, out = judge.run(opts.gen, b"", ["check", pkg, "--cxx", opts.cxx, "--work", bins], patience=1800)
    table = out.decode(errors="replace")
    print(table, end="")
    rows = {(m[1], m[0]): (m[2], m[3]) for m in re.findall(r"^(\S+\.(?:cpp|py)) +(\w+) +(\w+) +(\S+) ", table, re.M)}

    # Wine now and then ends a run with status 1 and nothing written (see
    # harness.py), which check, as a judge would, calls a run-time error.
    # Under an emulator, such a verdict where the folder says otherwise is
    # Wine's if the program, run again on that test, gives its answer.
    def wines(v, f):
        verdict, first = rows.get((v, f), (None, None))
        if not judge.run_cmd or verdict != "RTE" or FOLDERS[v] == "RTE" or not first.startswith(("sample/", "secret/")):
            return False
        test = os.path.join(pkg, "data", first)
        got, printed = judge.run(os.path.join(bins, f"{v}-{f[:-4]}.exe"), read(test + ".in", "rb"))
        if got != 0 or printed.split() != read(test + ".ans", "rb").split():
            return False
        print(f"{v}/{f}: Wine ended its run on {first}, which gives the answer when run again")
        return True

    explained = [(v, f) for v, f in submissions if wines(v, f)]
    judge.check(status == 0 or explained, f"raytally-gen check exited with {status}")
    judge.check(re.search(rf"^input_validators/raytally-validate.cpp accepts all {len(tests)} tests\r?$", table, re.M),
                "check does not find the validator accepts every test")
    judge.check(re.search(r"^submissions/accepted/notes.txt not judged: check builds C\+\+ \(.cpp\) and runs Python 3 "
                          r"\(.py\) only\r?$", table, re.M), "check does not say it left notes.txt out, and why")
    if judge.run_cmd:  # no Python for Windows programs under Wine
        judge.check(re.search(r"^submissions/accepted/dict.py not judged: no pypy3 or python3 on the PATH\r?$", table, re.M),
                    "check does not say it left the Python answer out, and why")
    else:
        submissions.append(("accepted", "dict.py"))
    judge.check(re.search(r"submissions got their folder's verdict; 1 not judged, above\r?$", table, re.M) or judge.run_cmd,
                "check does not count what it did not judge")
    for v, f in [s for s in submissions if s not in explained]:
        verdict, first = rows.get((v, f), (None, None))
        judge.check(verdict == FOLDERS[v], f"check gives {v}/{f} the verdict {verdict}, not {FOLDERS[v]}")
        judge.check(v == "accepted" or (first or "").startswith("secret/"), f"{v}/{f} fails the sample {first}")

    # The validator on the junk and the changed tests that judges try.
    ext = ".exe" if judge.run_cmd else ""
    validator = os.path.join(bins, "validator-raytally-validate" + ext)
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
        exe = os.path.join(bins, f"{v}-{f[:-4]}{ext}")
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
    uuids(judge, opts, os.path.join(opts.work, "uuid"))

    print(f"{judge.checks - len(judge.failures)} passed, {len(judge.failures)} failed")
    sys.exit(1 if judge.failures else 0)


if __name__ == "__main__":
    main()
