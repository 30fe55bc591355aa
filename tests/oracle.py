"""The exact answer to a test, for the tests: the kit's oracle
(kit/common.h) in Python's integers, never raytally's own method.  A
point's ray is its offset from the reference point divided by the gcd of
the offset's components, which keeps their signs, and a point equal to the
reference point lies on every ray."""

import math
from collections import Counter


def read(data):
    """The reference point and the points of a test, str or bytes, as
    raytally reads them: integers parted by any white space, the first k
    points after k, none when k is negative."""
    v = data.split()
    n, m, k = (int(t) for t in v[:3])
    return (n, m), [(int(v[3 + 2 * i]), int(v[4 + 2 * i])) for i in range(max(k, 0))]


def rays(ref, points):
    """The rays of the points, each its reduced offset with the number of
    points on it, and the number of points equal to the reference point."""
    n, m = ref
    counts, same = Counter(), 0
    for x, y in points:
        dx, dy = x - n, y - m
        if dx == 0 and dy == 0:
            same += 1
            continue
        g = math.gcd(dx, dy)
        counts[(dx // g, dy // g)] += 1
    return counts, same


def answer(ref, points):
    """The largest number of the points on one ray from ref."""
    counts, same = rays(ref, points)
    return same + max(counts.values(), default=0)
