"""Judges a problem package from `raytally-gen package` as a judge would.

It makes the package, then builds every program in it from its source with
the compiler given, as a judge does, and checks:

- the layout: problem.yaml, the statement, samples and secret tests with
  their .ans and .desc, the validator's flags in data/testdata.yaml, the
  validator and the submissions, and every wrong answer of kit/wrong either
  in the package or named in its README as left out;
- the validator: it accepts every test with the package's flags, and
  rejects the junk and the changed tests that judges try on it;
- every .ans is what the built raytally prints;
- every accepted submission gives every .ans;
- every wrong answer passes the samples, and, run on the tests in order as
  a judge runs it, first fails with its folder's verdict (a wrong answer,
  or a run-time error: a non-zero exit), and fails on a test of the family
  that its README line names.

Answers are compared token by token, as the package's `validation: default`
does."""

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

    def run(self, exe, data, args=()):
        """Runs a built program; returns (status, stdout). Under an emulator,
        a run that Wine ends badly is tried again, as in harness.py."""
        status, out, _ = emulated_run(self.run_cmd + [exe] + list(args), data, bool(self.run_cmd))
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


def main():
    opts = options()
    judge = Judge(opts)
    rng = random.Random(18)
    pkg = os.path.join(opts.work, "package")
    bins = os.path.join(opts.work, "bin")
    shutil.rmtree(opts.work, ignore_errors=True)
    os.makedirs(bins)

    status, _ = judge.run(opts.gen, b"", ["package", pkg, "--max", str(opts.c), "--max-k", str(opts.k)])
    if not judge.check(status == 0, f"raytally-gen package exited with {status}"):
        sys.exit(1)

    # The layout.
    for path in ["problem.yaml", "problem_statement/problem.en.tex", "data/testdata.yaml",
                 "input_validators/raytally-validate.cpp", "submissions/accepted/raytally.cpp",
                 "submissions/accepted/simple.cpp", "README.md"]:
        judge.check(os.path.isfile(os.path.join(pkg, path)), f"the package has no {path}")
    with open(os.path.join(pkg, "problem.yaml")) as f:
        yaml = f.read()
    judge.check("name: " in yaml and "validation: default" in yaml, "problem.yaml names no problem or validation")
    with open(os.path.join(pkg, "data", "testdata.yaml")) as f:
        flags = re.fullmatch(r"input_validator_flags: '(.*)'\n", f.read())
    want = f"--max {opts.c} --max-k {opts.k}"
    judge.check(flags and flags.group(1) == want, f"data/testdata.yaml does not give the flags {want}")
    flags = want.split()
    tests = []  # (folder, name), samples first, each folder in name order
    for folder in ["sample", "secret"]:
        names = sorted({f.rsplit(".", 1)[0] for f in os.listdir(os.path.join(pkg, "data", folder))})
        for name in names:
            for ext in ["in", "ans", "desc"]:
                judge.check(os.path.isfile(os.path.join(pkg, "data", folder, f"{name}.{ext}")),
                            f"data/{folder}/{name} has no .{ext}")
            tests.append((folder, name))
    data = {t: open(os.path.join(pkg, "data", t[0], t[1] + ".in"), "rb").read() for t in tests}
    ans = {t: open(os.path.join(pkg, "data", t[0], t[1] + ".ans"), "rb").read() for t in tests}

    with open(os.path.join(pkg, "README.md")) as f:
        readme = f.read()
    family = dict(re.findall(r"^- `(\w+/[\w-]+\.cpp)`: .*; broken by `(\w+)`", readme, re.M))
    kit = sorted(os.listdir(os.path.join(ROOT, "kit", "wrong")))
    named = sorted(os.path.basename(s) for s in family)
    judge.check(named == kit, f"the package's README names the wrong answers {named}, not those of kit/wrong, {kit}")
    submissions = []  # (verdict folder, file)
    for verdict in ["accepted", "wrong_answer", "run_time_error"]:
        d = os.path.join(pkg, "submissions", verdict)
        for f in sorted(os.listdir(d)) if os.path.isdir(d) else []:
            submissions.append((verdict, f))
            if verdict != "accepted":
                judge.check(f"{verdict}/{f}" in family, f"the README does not say which family breaks {verdict}/{f}")
    left_out = set(family) - {f"{v}/{f}" for v, f in submissions}
    for s in left_out:
        judge.check(re.search(rf"^Left out.*\n(\n- .*)*\n- `{re.escape(s)}`", readme, re.M),
                    f"{s} is neither in the package nor named as left out")

    # Build everything, as a judge does.
    sources = [("input_validators", "raytally-validate.cpp")] + [("submissions/" + v, f) for v, f in submissions]
    exes = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        jobs = {}
        for where, f in sources:
            exe = os.path.join(bins, f"{where.replace('/', '-')}-{f[:-4]}.exe")
            jobs[pool.submit(judge.build, os.path.join(pkg, where, f), exe)] = (where, f, exe)
        for job in concurrent.futures.as_completed(jobs):
            where, f, exe = jobs[job]
            ok, err = job.result()
            if judge.check(ok, f"{where}/{f} does not build:\n{err}"):
                exes[(where, f)] = exe
    if judge.failures:
        sys.exit(1)
    validator = exes[("input_validators", "raytally-validate.cpp")]

    # The validator: every test, the junk and the changed tests.
    for t in tests:
        status, _ = judge.run(validator, data[t], flags)
        judge.check(status == 42, f"the validator exits {status} on data/{t[0]}/{t[1]}.in")
    for what, bad in junk(rng):
        status, _ = judge.run(validator, bad, flags)
        judge.check(status == 43, f"the validator exits {status} on {what}")
    small = [t for t in tests if len(data[t]) < 4000]
    for t in small[:8]:
        for what, bad in mutations(data[t], rng):
            status, _ = judge.run(validator, bad, flags)
            judge.check(status == 43, f"the validator exits {status} on data/{t[0]}/{t[1]}.in with {what}")

    # The answers, and the accepted submissions.
    for t in tests:
        status, out = judge.run(opts.raytally, data[t])
        judge.check(status == 0 and tokens(out) == tokens(ans[t]),
                    f"raytally prints {out!r}, not the .ans {ans[t]!r}, on data/{t[0]}/{t[1]}.in")
    for verdict, f in submissions:
        if verdict != "accepted":
            continue
        for t in tests:
            status, out = judge.run(exes[("submissions/accepted", f)], data[t])
            judge.check(status == 0 and tokens(out) == tokens(ans[t]),
                        f"accepted/{f} exits {status} with {out!r} on data/{t[0]}/{t[1]}.in, not {ans[t]!r}")

    # The wrong answers, in the judge's order, and on their own families.
    for verdict, f in submissions:
        if verdict == "accepted":
            continue
        exe = exes[("submissions/" + verdict, f)]
        own = family[f"{verdict}/{f}"]
        first = None  # the first test that fails, and how
        on_own = False
        for t in tests:
            mine = t[0] == "secret" and re.fullmatch(rf"\d+-{own}-\d+", t[1])
            if first and not mine:
                continue
            status, out = judge.run(exe, data[t])
            how = "crash" if status != 0 else "wrong" if tokens(out) != tokens(ans[t]) else None
            if how and not first:
                first = (t, how)
            on_own = on_own or (how and mine)
        name = f"{verdict}/{f}"
        if not judge.check(first, f"{name} passes every test"):
            continue
        (folder, test), how = first
        judge.check(folder == "secret", f"{name} fails the sample {test}")
        judge.check(how == ("crash" if verdict == "run_time_error" else "wrong"),
                    f"{name} first fails on {folder}/{test} by a {'run-time error' if how == 'crash' else 'wrong answer'}")
        judge.check(on_own, f"{name} passes every test of its family, {own}")

    print(f"{judge.checks - len(judge.failures)} passed, {len(judge.failures)} failed")
    sys.exit(1 if judge.failures else 0)


if __name__ == "__main__":
    main()
