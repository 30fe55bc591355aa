// Wrong answer: the points are put in a set first, so a point given twice
// counts once.  Broken by the family `repeat`.
#include <cstdio>
#include <iostream>
#include <map>
#include <numeric>
#include <set>
#include <utility>

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::set<std::pair<long long, long long>> points;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		points.insert({x, y});
	}
	std::map<std::pair<long long, long long>, long long> rays;
	long long same = 0, best = 0;
	for (auto [px, py] : points) {
		long long dx = px - n, dy = py - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		long long g = std::gcd(dx, dy);
		best = std::max(best, ++rays[{dx / g, dy / g}]);
	}
	std::printf("%lld\n", same + best);
}
