// Wrong answer: the slope dy / dx kept as a long double, which on x86 has a
// 64-bit mantissa.  That tells apart every pair of rays whose offsets are
// below about 3 * 10^9, but not neighbouring rays further out, such as
// (t, t + 1) and (t + 1, t + 2) for t near 10^10.  Broken by the family
// `ldouble` once coordinates reach about 3 * 10^9 (or offsets twice that).
#include <cstdio>
#include <iostream>
#include <limits>
#include <map>
#include <utility>

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::map<std::pair<long double, bool>, long long> rays;
	long long same = 0, best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		long double inf = std::numeric_limits<long double>::infinity();
		long double slope = dx == 0 ? (dy > 0 ? inf : -inf) : (long double)dy / (long double)dx;
		best = std::max(best, ++rays[{slope, dx > 0}]);
	}
	std::printf("%lld\n", same + best);
}
