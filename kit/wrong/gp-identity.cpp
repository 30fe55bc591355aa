// Too slow: the reduced direction packed as a * 4000000007 + b in pb_ds's
// gp_hash_table, with its default hash, the identity, and its slots a
// power of two: a key's first slot is its low bits.  Rays whose keys agree
// in their low bits, for the largest table the test needs, start probing
// at one slot at every size, and each new ray probes past all the rays
// before it, quadratic time.  Broken by the family `mask`.
#include <ext/pb_ds/assoc_container.hpp>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <numeric>
#include <utility>

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	__gnu_pbds::gp_hash_table<long long, long long> rays;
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
