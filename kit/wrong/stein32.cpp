// Wrong from C = 2^33: the gcd by Stein's binary algorithm, its trailing
// zeros counted by __builtin_ctz, which takes an unsigned int: a 64-bit
// value is cut to its low 32 bits first (and a zero low half counted as
// 32, as the tzcnt instruction counts it).  An offset such as (2^33, 2^34)
// has 33 trailing zero bits or more in each part; 32 of them are counted,
// the gcd comes out half too small, and its points are keyed apart from
// the rest of their ray.  Broken by the family `zeros`.
#include <cstdio>
#include <iostream>
#include <map>
#include <utility>

unsigned long long stein(unsigned long long a, unsigned long long b) {
	if (a == 0 || b == 0)
		return a | b;
	auto ctz = [](unsigned long long v) {
		return static_cast<unsigned>(v) == 0 ? 32 : __builtin_ctz(static_cast<unsigned>(v));
	};
	int shift = ctz(a | b);
	a >>= ctz(a);
	do {
		b >>= ctz(b);
		if (a > b)
			std::swap(a, b);
		b -= a;
	} while (b != 0);
	return a << shift;
}

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::map<std::pair<long long, long long>, long long> rays;
	long long same = 0, best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		unsigned long long ax = dx < 0 ? 0 - static_cast<unsigned long long>(dx) : dx;
		unsigned long long ay = dy < 0 ? 0 - static_cast<unsigned long long>(dy) : dy;
		long long g = static_cast<long long>(stein(ax, ay));
		best = std::max(best, ++rays[{dx / g, dy / g}]);
	}
	std::printf("%lld\n", same + best);
}
