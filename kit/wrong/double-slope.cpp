// Wrong answer: the slope dy / dx kept as a double.  Neighbouring rays far
// from the reference point, such as (t, t + 1) and (t + 1, t + 2) for t near
// 10^9, have slopes that differ by less than a double can tell apart, so
// they are counted as one ray.  Broken by the family `double`.
#include <cstdio>
#include <iostream>
#include <limits>
#include <map>
#include <utility>

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::map<std::pair<double, bool>, long long> rays;
	long long same = 0, best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		double inf = std::numeric_limits<double>::infinity();
		double slope = dx == 0 ? (dy > 0 ? inf : -inf) : double(dy) / double(dx);
		best = std::max(best, ++rays[{slope, dx > 0}]);
	}
	std::printf("%lld\n", same + best);
}
