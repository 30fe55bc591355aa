"""Holds the reader's kernels to the careful reader, which defines the
grammar: token streams, each read by the reader as built normally, with
small blocks (so that tokens cross blocks and sub-blocks), with SSE2 alone,
and with the portable kernel, must give the same numbers with the same
lines, or the same refusal, as the careful reader alone gives.

First the aimed streams: a byte just outside the digits ('/' and ':', and
the same with the top bit set) at the start, inside and at the end of a
token that each path of the reader converts (a sub-block parted by single
blanks and LFs, converted whole; one with a wider gap, a token at a time;
a token of 17 digits, byte by byte); and each kind of white space (blank,
tab, LF, vertical tab, form feed, CR, CR LF, LF CR) between short tokens
of random lengths, so that it falls at every place of a sub-block and of
its windows, where every token's line must come out right.  Then RUNS
random streams, which mix every kind of token and space: several blanks,
tabs, CR LF and lone CRs, vertical tabs and form feeds, signs, leading
zeros, 15 to 20 digits, the ends of the 64-bit range and just past them,
and junk bytes, mostly good so that a stream runs a while before a
refusal ends it.

    python3 tests/reader.py CAREFUL RUNS READER... [--emulator ...]
"""

import random
import sys

from harness import emulated_run, options

LO, HI = -2**63, 2**63 - 1
SPACES = [b" "] * 12 + [b"\n"] * 8 + [b"  ", b"\t", b"\r\n", b"\r", b"\v", b"\f", b" \n ", b"\n\n", b"\t \r\n"]
JUNK = [b"x", b"1x", b"\x017", b"\x0012", b"a5", b"\x1f9", b"\x7f3", b"-", b"+", b"+-1", b"--1", b"1-2", b"12345678-", b"\x00", b"1\x01", b"\xff7",
        b"1.5", b"0x10", b"\xef\xbb\xbf1"]


def number(rng):
    kind = rng.randrange(10)
    if kind < 4:
        v = rng.randint(-10**9, 10**9)
    elif kind == 4:
        v = rng.choice([LO, HI, LO + 1, HI - 1, 0, -1, 1])
    elif kind == 5:
        v = rng.randint(-10**rng.randint(14, 19), 10**rng.randint(14, 19))
    elif kind == 6:
        v = rng.choice([HI + 1, LO - 1, 10**19, -10**19, 2**64, 10**20])
    else:
        v = rng.randint(-999, 999)
    text = str(v).encode()
    if rng.random() < 0.1:  # leading zeros, or a plus sign
        sign, digits = (text[:1], text[1:]) if text[:1] == b"-" else (b"", text)
        text = sign + b"0" * rng.choice([1, 2, 5, 10, 18]) + digits
    if rng.random() < 0.05 and text[:1] != b"-":
        text = b"+" + text
    return text


def stream(rng):
    k = rng.randint(0, 200)
    toks = [number(rng) for _ in range(3 + 2 * k)]
    toks[2] = str(k + rng.choice([0, 0, 0, 0, 1, -1])).encode()
    for _ in range(rng.choice([0, 0, 0, 1])):
        toks[rng.randrange(len(toks))] = rng.choice(JUNK)
    wide = rng.random() < 0.3
    out = rng.choice([b"", b"", b" ", b"\n"])
    for t in toks:
        out += t + (rng.choice(SPACES) if wide else rng.choice([b" ", b"\n"]))
    if rng.random() < 0.2:
        out = out.rstrip()
    return out


# Bytes just below '0' and above '9', and the same with the top bit set,
# which a test of seven bits could take for digits.
NEAR = [b"/", b":", b"\xaf", b"\xb0", b"\xb9", b"\xba"]
WHITE = [b" ", b"\t", b"\n", b"\v", b"\f", b"\r", b"\r\n", b"\n\r"]


def aimed(rng):
    """The aimed streams, each with its name."""
    for bad in NEAR:
        for path, digits, gap in [("whole", "1234567", b" "), ("one at a time", "1234567", b"  "),
                                  ("byte by byte", "12345678901234567", b" ")]:
            for at in [0, 3, len(digits)]:
                token = digits[:at].encode() + bad + digits[at:].encode()
                toks = [b"%d" % rng.randint(-999, 999) for _ in range(2 * 60)]
                toks[rng.randrange(40, 80)] = token
                data = b"0 0 60\n" + b"".join(t + (gap if j == 30 else rng.choice([b" ", b"\n"]))
                                              for j, t in enumerate(toks))
                yield f"{token!r} read {path}", data
    for ws in WHITE:
        out = [b"0 0 20000\n"]
        for _ in range(40000):
            out.append(b"%d" % rng.randrange(10 ** rng.randint(0, 3)))
            out.append(rng.choice([b" ", b"\n", ws, ws + ws]))
        yield f"{ws!r} at every place of a sub-block", b"".join(out)


def main():
    opts = options(__doc__)
    careful, runs, readers = opts.exe, int(opts.rest[0]), opts.rest[1:]
    emu = list(opts.emulator)
    rng = random.Random(26)
    failed = 0

    def check(name, data):
        nonlocal failed
        want = emulated_run(emu + [careful], data, bool(emu))
        for exe in readers:
            got = emulated_run(emu + [exe], data, bool(emu))
            if got != want:
                failed += 1
                print(f"FAIL {name}: {exe} differs from the careful reader on {data[:300]!r}"
                      + ("..." if len(data) > 300 else ""))
                print(f"  careful: {str(want)[:300]}")
                print(f"  {exe}: {str(got)[:300]}")
                break

    streams = list(aimed(rng))
    for name, data in streams:
        check(name, data)
    for r in range(runs):
        if failed >= 3:
            break
        check(f"run {r}", stream(rng))
    print(f"{len(streams)} aimed streams and {runs} random ones, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
