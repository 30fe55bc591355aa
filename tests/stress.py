"""Compares the program with the exact answer on many random inputs.

The inputs are small and drawn from tiny grids, so that shared rays, opposite
rays, axis points, repeated points and the reference point itself come up
often; some are drawn near the ends of the 64-bit range, where offsets do not
fit in 64 signed bits, some from neighbouring directions whose quotients
|dy| / |dx| are equal as doubles, and a few are long enough to cross the
program's input blocks or to hold thousands of rays.  The answer each must
get is the exact one of tests/oracle.py, in Python's integers, which the
offsets past 64 bits do not overflow."""

import random
import sys

import oracle
from harness import Program, options

LO, HI = -2**63, 2**63 - 1


def tiny(rng):
    return rng.randint(-3, 3)


def edge(rng):
    """A value at or near the ends of the range, or a large power of two."""
    choice = rng.randrange(4)
    if choice == 0:
        return LO + rng.randrange(3)
    if choice == 1:
        return HI - rng.randrange(3)
    if choice == 2:
        return rng.choice([-1, 1]) * rng.choice([2**62, 2**61, 3 * 2**61, 3 * 2**60])
    return rng.randint(-2, 2)


def near_edge(rng):
    """Points a small step from an extreme reference point, so that some
    share its rays and the offsets still span the range."""
    base = rng.choice([LO, HI, 0])
    return max(LO, min(HI, base + rng.randint(-4, 4) * rng.choice([1, 2**61])))


def neighbours(rng):
    """A reference point and points along a few neighbouring directions
    (c + i, c + i - j) for c near 2^31, 2^44 or 2^52, whose quotients are
    often equal as doubles, in random quadrants and at multiples that put
    some of the points' offsets past 2^53; sometimes more points than the
    program counts in one batch, so that rays met before and after it
    first finds two rays sharing a quotient are both counted."""
    c = rng.choice([2**31, 2**44, 2**52])
    dirs = []
    for _ in range(rng.randint(2, 5)):
        i, j = rng.randint(-3, 3), rng.randint(1, 2)
        dirs.append((rng.choice([-1, 1]) * (c + i), rng.choice([-1, 1]) * (c + i - j)))
    ref = (rng.randint(-3, 3), rng.randint(-3, 3))
    top = (HI - 3) // (c + 3)
    pts = []
    for _ in range(rng.choice([rng.randint(1, 12), rng.randint(13, 48)])):
        dx, dy = rng.choice(dirs)
        t = rng.choice([1, 2, 3, rng.randint(1, top)])
        pts.append((ref[0] + t * dx, ref[1] + t * dy))
    return ref, pts


def text(rng, ref, count, pts):
    """The input, with a random layout."""
    seps = [" ", "\n", "\t", "\r\n", "  \n"]
    tokens = [*ref, count] + [c for p in pts for c in p]
    words = [str(t) for t in tokens]
    if rng.random() < 0.1:
        # Leading zeros, sometimes more of them than an input block holds.
        j = rng.randrange(len(words))
        t = tokens[j]
        zeros = rng.choice([1, 5, 70000])
        words[j] = ("+" if t >= 0 else "-") + "0" * zeros + str(abs(t))
    out = rng.choice(["", "\n"]) + "".join(w + rng.choice(seps) for w in words)
    if rng.random() < 0.1:
        out += "trailing tokens are never read 1.5\n"
    return out.encode()


def many(rng):
    """Thousands of rays, enough for the tally to grow several times, and
    one of them, met first anywhere in the input, given more points later,
    so that the answer depends on its count surviving the growth; in half
    of them, two rays whose quotients are equal as doubles come somewhere
    in between, so that it must survive the rebuild that they cause too."""
    n, m = rng.randint(-10**6, 10**6), rng.randint(-10**6, 10**6)
    offs = [(rng.randint(-1000, 1000), rng.randint(-1000, 1000)) for _ in range(rng.randint(5000, 20000))]
    j = rng.randrange(len(offs))
    dx, dy = offs[j]
    for t in range(2, 8):
        offs.insert(rng.randint(j + 1, len(offs)), (t * dx, t * dy))
    if rng.random() < 0.5:
        at = rng.randint(0, len(offs))
        offs[at:at] = [(2**31 + 1, 2**31), (2**31 + 2, 2**31 + 1)]
    return (n, m), [(n + dx, m + dy) for dx, dy in offs]


def instance(rng):
    if rng.random() < 0.005:
        return many(rng)
    kind = rng.randrange(100)
    if kind < 15:
        return neighbours(rng)
    if kind < 60:
        draw, k = tiny, rng.randint(0, 12)
    elif kind < 80:
        draw, k = edge, rng.randint(0, 8)
    elif kind < 99:
        draw, k = near_edge, rng.randint(0, 10)
    else:
        draw, k = tiny, rng.randint(15000, 30000)
    ref = (draw(rng), draw(rng))
    pts = [(draw(rng), draw(rng)) for _ in range(k)]
    return ref, pts


def main():
    opts = options(__doc__)
    runs = int(opts.rest[0]) if opts.rest else 2000
    rng = random.Random(20261220)
    prog = Program(opts)
    for run in range(runs):
        ref, pts = instance(rng)
        count = len(pts)
        if rng.random() < 0.05:
            count = -rng.randint(1, 3)  # no points are read
        data = text(rng, ref, count, pts)
        pts_read = pts if count >= 0 else []
        want = oracle.answer(ref, pts_read)
        wrong = prog.check(data, out=str(want))
        if wrong:
            shown = data if len(data) < 2000 else data[:2000] + b"..."
            print(f"FAIL run {run}: reference {ref}, {len(pts)} points\n  input {shown!r}")
            for w in wrong:
                print("  " + w)
            print(f"{run} passed, 1 failed")
            sys.exit(1)
    print(f"{runs} passed, 0 failed")


if __name__ == "__main__":
    main()
