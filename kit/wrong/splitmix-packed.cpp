// Too slow: the reduced direction packed in 64 bits as (a + 2^31) << 32 |
// (b + 2^31), in an unordered_map hashed by splitmix64 with no random
// offset.  splitmix64 mixes well, but every step of it can be undone: a
// test picks hashes that share one bucket, undoes them into keys, and
// keeps those that unpack to rays; each new ray walks past all of them,
// quadratic time.  Adding a seed drawn at run time (the clock) would leave
// a test nothing to aim at.  Broken by the family `mixed`.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <numeric>
#include <unordered_map>
#include <utility>

struct splitmix64 {
	std::size_t operator()(unsigned long long z) const {
		z += 0x9e3779b97f4a7c15;
		z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
		z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
		return static_cast<std::size_t>(z ^ (z >> 31));
	}
};

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::unordered_map<unsigned long long, long long, splitmix64> rays;
	std::map<std::pair<long long, long long>, long long> far;
	long long same = 0, best = 0;
	const long long half = 1LL << 31;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		long long g = std::gcd(dx, dy), a = dx / g, b = dy / g;
		if (a >= -half && a < half && b >= -half && b < half)
			best = std::max(best,
			    ++rays[static_cast<unsigned long long>(a + half) << 32 |
			        static_cast<unsigned long long>(b + half)]);
		else  // a component past 2^31 packs into no one key: kept apart, so that the fault is time alone
			best = std::max(best, ++far[{a, b}]);
	}
	std::printf("%lld\n", same + best);
}
