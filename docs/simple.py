# The method of raytally on one screen, in Python 3: the largest number of
# points that lie on one ray from a reference point.  Like docs/simple.cpp,
# it trusts its input; it is the package's accepted answer in Python.
#
#     python3 docs/simple.py < examples/sample.txt

import sys
from math import gcd


def main():
    words = sys.stdin.buffer.read().split()
    n, m, k = int(words[0]), int(words[1]), int(words[2])
    # A ray from (n, m) is named by the offset of any of its points divided
    # by the gcd of its two components: the signs stay, and every point of
    # the ray, at any distance, gives the same name.  Python's integers are
    # exact at any size, so the offsets never overflow.
    rays = {}
    same = 0  # points equal to (n, m): they lie on every ray
    best = 0  # the largest count of a ray
    for i in range(3, 3 + 2 * k, 2):
        a, b = int(words[i]) - n, int(words[i + 1]) - m
        if a == 0 and b == 0:
            same += 1
            continue
        g = gcd(a, b)
        key = (a // g, b // g)
        count = rays.get(key, 0) + 1
        rays[key] = count
        best = max(best, count)
    print(same + best)


main()
