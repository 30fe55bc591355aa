"""Runs the program on every file in the given folders and checks it against
the exact answer (tests/oracle.py), the input read by the same grammar: an
input that holds a reference point, a count and that many points, every
token of them an integer in 64 signed bits, must give the right number; any
other must be refused with one line on standard error and status 1.  Prints
the files that are judged wrongly."""

import os
import re
import sys

import oracle
from harness import Program, options

INTEGER = re.compile(rb"[+-]?[0-9]+")


def expected(data):
    """The number the program must print, or None if it must refuse."""
    tokens = iter(re.split(rb"[ \t\n\v\f\r]+", data.strip(b" \t\n\v\f\r")))

    def num():
        t = next(tokens, b"")
        if not INTEGER.fullmatch(t) or not -2**63 <= int(t) < 2**63:
            raise ValueError
        return int(t)

    try:
        n, m, k = num(), num(), num()
        pts = [(num(), num()) for _ in range(max(k, 0))] if k < 10**6 else None
    except ValueError:
        return None
    if pts is None:
        return None  # more points announced than any kept input holds
    return oracle.answer((n, m), pts)


def main():
    opts = options(__doc__)
    prog = Program(opts)
    failed = total = 0
    for folder in opts.rest:
        for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            path = os.path.join(folder, name)
            if not os.path.isfile(path):
                continue
            data = open(path, "rb").read()
            want = expected(data)
            rc, out, err = prog.run(data)
            total += 1
            if want is not None:
                ok = (rc, out, err) == (0, prog.line(str(want)), b"")
            else:
                ok = rc == 1 and out == b"" and err.startswith(b"raytally: ") and err.count(b"\n") == 1
            if not ok:
                failed += 1
                print(f"FAIL {path}: expected {want}, got status {rc}, stdout {out!r}, stderr {err!r}")
    print(f"{total - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
