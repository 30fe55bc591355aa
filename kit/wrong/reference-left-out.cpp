// Wrong answer: points equal to the reference point are skipped.  Such a
// point lies on every ray, so it belongs to the largest group too.  Broken
// by the family `reference`.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <numeric>
#include <utility>

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::map<std::pair<long long, long long>, long long> rays;
	long long best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0)
			continue;
		long long g = std::gcd(dx, dy);
		best = std::max(best, ++rays[{dx / g, dy / g}]);
	}
	std::printf("%lld\n", best);
}
