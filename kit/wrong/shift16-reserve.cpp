// Too slow: the reduced directions counted in an unordered_map given
// reserve(k), hashed by h(a) ^ (h(b) << 16).  For one hash H the low 16
// bits of a are fixed, its high bits free, and b follows from them, so
// rays that share a hash are many; past that a test takes hashes alike
// modulo the bucket count.  Each new ray walks past all the rays of its
// bucket: quadratic time.  Broken by the sweep of shifts, the family
// `shifts4` at the default bounds.
#include <cstdio>
#include <functional>
#include <iostream>
#include <numeric>
#include <unordered_map>
#include <utility>

struct pairhash {
	std::size_t operator()(const std::pair<long long, long long> &p) const {
		return std::hash<long long>()(p.first) ^ (std::hash<long long>()(p.second) << 16);
	}
};

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::unordered_map<std::pair<long long, long long>, long long, pairhash> rays;
	rays.reserve(static_cast<std::size_t>(k > 0 ? k : 0));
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
