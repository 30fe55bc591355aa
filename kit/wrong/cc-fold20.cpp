// Too slow: the reduced direction packed in 64 bits as (a + 2^31) << 32 |
// (b + 2^31), in pb_ds's cc_hash_table hashed by the fold x ^ (x >> 20).
// The table takes the hash's low bits, and the fold's low 20 bits are
// those of x and of x >> 20: rays with b fixed and a fixed modulo 2^13
// agree in the low 45 bits of x, and so in the bucket at every size up to
// 2^20, and each new ray walks past all of them: quadratic time.  Broken
// by the family `folds`.
#include <ext/pb_ds/assoc_container.hpp>

#include <cstdio>
#include <iostream>
#include <map>
#include <numeric>
#include <utility>

struct fold {
	std::size_t operator()(unsigned long long x) const { return static_cast<std::size_t>(x ^ (x >> 20)); }
};

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	__gnu_pbds::cc_hash_table<unsigned long long, long long, fold> rays;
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
