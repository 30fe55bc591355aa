"""Runs the table of cases in cases.txt through the built program.

A case is one line: a name, the input and what is expected, separated by
" | ".  The input is written with backslash escapes (\\n, \\t, \\r, \\xHH, ...).
What is expected is either the number the program must print, or
"error: " and the exact message it must write on standard error.  With
--trusting, the program need not refuse anything, so of the error cases
only the early ends are run, and all they must do is end, with status 0,
within a few seconds: a count of 2^63 - 1 before two points must not keep
it reading for ever."""

import codecs
import sys

from harness import Program, options


def cases(path):
    with open(path, encoding="utf-8") as f:
        for no, text in enumerate(f, 1):
            text = text.rstrip("\n")
            if not text.strip() or text.startswith("#"):
                continue
            name, data, expect = (s.strip() for s in text.split(" | "))
            data = codecs.decode(data, "unicode_escape").encode("latin-1")
            yield no, name, data, expect


def main():
    opts = options(__doc__)
    prog = Program(opts)
    failed = total = 0
    for no, name, data, expect in cases(opts.rest[0]):
        early = "unexpected end of input" in expect
        if opts.trusting and expect.startswith("error: ") and not early:
            continue
        total += 1
        if opts.trusting and early:
            wrong = prog.ends(data)
        elif expect.startswith("error: "):
            wrong = prog.check(data, err=expect[len("error: "):])
        else:
            wrong = prog.check(data, out=expect)
        if wrong:
            failed += 1
            print(f"FAIL line {no}: {name}\n  input {data!r}")
            for w in wrong:
                print("  " + w)
    print(f"{total - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
