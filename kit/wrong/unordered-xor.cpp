// Too slow: the reduced directions counted in an unordered_map, hashed by
// the usual h(a) ^ h(b).  libstdc++ hashes an integer to itself and takes
// it modulo the bucket count, a prime from a known list, so rays chosen so
// that a ^ b is the same modulo that prime all fall into one bucket, and
// each new ray walks past all of them: quadratic time.  Broken by the
// family `hash`.
#include <cstdio>
#include <functional>
#include <iostream>
#include <numeric>
#include <unordered_map>
#include <utility>

struct pairhash {
	std::size_t operator()(const std::pair<long long, long long> &p) const {
		return std::hash<long long>()(p.first) ^ std::hash<long long>()(p.second);
	}
};

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::unordered_map<std::pair<long long, long long>, long long, pairhash> rays;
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
