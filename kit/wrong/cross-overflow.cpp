// Wrong answer: the offsets sorted by angle, comparing two of them by the
// sign of their cross product, taken in 64-bit integers.  Once offsets pass
// about 3 * 10^9 the product overflows, the order is no longer an order,
// and the points of one ray end up apart.  Broken by the family `large`
// once coordinates reach about 2^32.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

struct pt {
	long long x, y;
};

// 0 for angles in [0, pi), 1 for [pi, 2 pi).
int half(pt p) { return p.y > 0 || (p.y == 0 && p.x > 0) ? 0 : 1; }
long long cross(pt p, pt q) { return p.x * q.y - p.y * q.x; }
bool before(pt p, pt q) { return half(p) != half(q) ? half(p) < half(q) : cross(p, q) > 0; }
bool together(pt p, pt q) { return half(p) == half(q) && cross(p, q) == 0; }

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::vector<pt> v;
	long long same = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		if (x == n && y == m)
			same++;
		else
			v.push_back({x - n, y - m});
	}
	std::stable_sort(v.begin(), v.end(), before);
	long long best = 0, run = 0;
	for (std::size_t i = 0; i < v.size(); i++) {
		run = i > 0 && together(v[i - 1], v[i]) ? run + 1 : 1;
		best = std::max(best, run);
	}
	std::printf("%lld\n", same + best);
}
