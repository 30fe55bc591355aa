// Too slow: the reduced directions counted in an unordered_map given
// reserve(1 << 20), hashed by 31 * h(a) + h(b).  reserve(1 << 20) gives
// 1056323 buckets whatever k is, and libstdc++ hashes an integer to itself,
// so rays with a and b fixed modulo 1056323 all fall into one bucket, and
// each new ray walks past all of them: quadratic time.  Broken by the
// sweep of bucket counts, the family `sweep6` at the default bounds.
#include <cstdio>
#include <functional>
#include <iostream>
#include <numeric>
#include <unordered_map>
#include <utility>

struct pairhash {
	std::size_t operator()(const std::pair<long long, long long> &p) const {
		return 31 * std::hash<long long>()(p.first) + std::hash<long long>()(p.second);
	}
};

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::unordered_map<std::pair<long long, long long>, long long, pairhash> rays;
	rays.reserve(1 << 20);
	long long same = 0, best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		long long g = std::gcd(dx, dy);
		best = std::max(best, ++rays[{dx / g, dy / g}]);
	}
	std::printf("%lld\n", same + best);
}
