// Too slow: the reduced direction packed as a * 4000000007 + b, which is
// one key a direction at C = 10^9, in an unordered_map given reserve(k),
// hashed by the fold x ^ (x >> 32).  The fold keeps the high half of x and
// so undoes itself: a test picks folds that share one bucket of the count
// reserve(k) gives, and unfolds them into rays; each new ray walks past
// all of them, quadratic time.  Broken by the family `fold`.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <numeric>
#include <unordered_map>
#include <utility>

struct fold {
	std::size_t operator()(long long v) const {
		unsigned long long x = static_cast<unsigned long long>(v);
		return static_cast<std::size_t>(x ^ (x >> 32));
	}
};

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::unordered_map<long long, long long, fold> rays;
	rays.reserve(k > 0 ? k : 0);
	std::map<std::pair<long long, long long>, long long> far;
	long long same = 0, best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		long long g = std::gcd(dx, dy), a = dx / g, b = dy / g;
		if (std::abs(a) <= 2000000000 && std::abs(b) <= 2000000000)
			best = std::max(best, ++rays[a * 4000000007LL + b]);
		else  // a component past 2 * 10^9 packs into no one key: kept apart, so that the fault is time alone
			best = std::max(best, ++far[{a, b}]);
	}
	std::printf("%lld\n", same + best);
}
