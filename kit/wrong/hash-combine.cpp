// Too slow: the reduced directions counted in an unordered_map whose hash
// is boost's hash_combine written by hand over std::hash, the identity in
// libstdc++.  Its last step, seed ^ (h(b) + t), can be solved for b, so a
// test finds rays whose hashes share one bucket for the bucket counts of
// a table that grows and of one given reserve(k) alike: each new ray walks
// past all of them, quadratic time.  Broken by the family `combine`.
#include <cstdio>
#include <functional>
#include <iostream>
#include <numeric>
#include <unordered_map>
#include <utility>

struct pairhash {
	std::size_t operator()(const std::pair<long long, long long> &p) const {
		std::size_t seed = 0;
		seed ^= std::hash<long long>()(p.first) + 0x9e3779b9 + (seed << 6) + (seed >> 2);
		seed ^= std::hash<long long>()(p.second) + 0x9e3779b9 + (seed << 6) + (seed >> 2);
		return seed;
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
