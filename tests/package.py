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
        return re.sub(r'\\(.)', lambda m: "\n" if m.group(1) == "n" else m.group(1), s[1:-1])
    return s


def layout(judge, pkg, opts):
    """Checks the files of the package; returns its tests, (folder, name),
    samples first, each folder in name order."""
    modern = opts.format == "2025-09"
    statement = "statement" if modern else "problem_statement"
    note = ".yaml" if modern else ".desc"
    groups = "data/test_group.yaml" if modern else "data/testdata.yaml"
    for path in ["problem.yaml", f"{statement}/problem.en.tex", groups, "input_validators/raytally-validate.cpp",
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

    flags = read(os.path.join(pkg, groups))
    want = f'input_validator_args: ["--max", "{opts.c}", "--max-k", "{opts.k}"]\n' if modern else \
        f"input_validator_flags: --max {opts.c} --max-k {opts.k}\n"
    judge.check(flags == want, f"{groups} is {flags!r}, not {want!r}")

    tests = []
    for folder in ["sample", "secret"]:
        names = sorted({f.rsplit(".", 1)[0] for f in os.listdir(os.path.join(pkg, "data", folder))})
        for name in names:
            for ext in [".in", ".ans", note]:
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
    for folder, body in re.findall(r"^  (sample|secret):\n    data:\n((?:      .*\n)+)", text, re.M):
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
            judge.check(unquote(e.get("in", "")) == read(base + ".in") and unquote(e.get("ans", "")) == read(base + ".ans"),
                        f"generators.yaml does not hold {folder}/{name} as it is")
        if not modern:
            judge.check(unquote(e.get("desc", "")) + "\n" == read(base + ".desc"),
                        f"generators.yaml does not give {folder}/{name}'s description")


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
    tests = layout(judge, pkg, opts)
    data = {t: read(os.path.join(pkg, "data", t[0], t[1] + ".in"), "rb") for t in tests}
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

    # The judge: the validator on every test, every submission in order.
    # check runs some hundreds of programs, each slow to start under Wine.
    status, out = judge.run(opts.gen, b"", ["check", pkg, "--cxx", opts.cxx, "--work", bins], patience=1800)
    table = out.decode(errors="replace")
    print(table, end="")
    judge.check(status == 0, f"raytally-gen check exited with {status}")
    judge.check(re.search(rf"^input_validators/raytally-validate.cpp accepts all {len(tests)} tests\r?$", table, re.M),
                "check does not find the validator accepts every test")
    rows = {(m[1], m[0]): (m[2], m[3]) for m in re.findall(r"^(\S+\.cpp) +(\w+) +(\w+) +(\S+) ", table, re.M)}
    for v, f in submissions:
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
        if v in ("accepted", "time_limit_exceeded"):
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

    generators(judge, pkg, tests, [opts.gen, os.path.join(bins, "generator.exe")], modern, pool)

    print(f"{judge.checks - len(judge.failures)} passed, {len(judge.failures)} failed")
    sys.exit(1 if judge.failures else 0)


if __name__ == "__main__":
    main()
