"""Tests the setters' tools: raytally-validate on a table of inputs, and
raytally-gen's arguments, the validity of what it writes and its bytes.

    python3 tests/kit.py VALIDATOR validate tests/validate.txt
    python3 tests/kit.py GEN gen VALIDATOR tests/gen.txt [update]

The validator's table is in the form of cases.txt: a name, the input and
"valid" or the message expected after "raytally-validate: ", separated by
" | "; flags for the validator may follow the name in brackets.

The validator must also refuse bad arguments with status 2.  For the
generator, every family at bounds from 1 to 2^62 - 1 and sizes
from 0 up must write a test that the validator accepts with the same
bounds and exactly K points; bad arguments must be refused with one line
and status 2; and the tests named in gen.txt must have the digests written
there, which were taken from the 64-bit Linux build: the same arguments
give the same bytes in every build.  With update, gen.txt is written
anew from this build."""

import copy
import hashlib
import re
import sys

from cases import cases
from harness import Program, options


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


# Arguments that raytally-gen must refuse, and a phrase of its message.
REFUSED = [
    ([], "usage: raytally-gen FAMILY K SEED"),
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
    (["random", "10", "1", "--max-k", "5"], "usage:"),
    (["random", "10", "1", "--seed", "5"], 'unknown option "--seed"'),
    (["package"], "usage:"),
    (["package", "dir", "--max", "12"], "--max must be at least 13"),
    (["package", "dir", "--max-k", "2"], "--max-k must be at least 3"),
    (["package", "dir", "--max-k", "10000001"], "--max-k must be a whole number from 1 to 10000000"),
]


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

    for args, phrase in REFUSED:
        total += 1
        wrong = refused(prog, "raytally-gen", args, phrase, b"")
        if wrong:
            fail(wrong)

    for f in families:
        for c in [1, 2, 13, 10**9, 2**62 - 1]:
            for k in [0, 1, 7, 300]:
                total += 1
                status, out, err = prog.run(b"", [f, str(k), "5", "--max", str(c)])
                bounds = ["--max", str(c), "--min-k", str(k), "--max-k", str(k)]
                vs, _, verr = validator.run(out, bounds)
                if status != 0 or err or vs != 42:
                    fail(f"raytally-gen {f} {k} 5 --max {c} exits {status} ({err!r}), "
                         f"and the validator with {' '.join(bounds)} exits {vs}: {verr!r}")

    with open(table) as t:
        rows = [line.split() for line in t if line.strip() and not line.startswith("#")]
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
    return total, failed


def main():
    opts = options(__doc__)
    what, rest = opts.rest[0], opts.rest[1:]
    if what == "validate":
        total, failed = validate(Program(opts), rest[0])
    else:
        other = copy.copy(opts)
        other.exe = rest[0]
        total, failed = gen(Program(opts), Program(other), rest[1], rest[2:] == ["update"])
    print(f"{total - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
