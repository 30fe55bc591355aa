// Too slow: the reduced direction packed as a * 4000000007 + b, counted in
// a table of 10^6 + 3 slots of its own, open addressing with linear
// probing, whose slot is the key mod 10^6 + 3.  Rays with a and b fixed
// modulo that prime all start probing at one slot, and each new ray probes
// past all of them: quadratic time.  Broken by the sweep of table sizes,
// the family `sweep4` at the default bounds.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	const long long slots = 1000003;
	std::vector<long long> keys(slots), count(slots, 0);  // 0: an empty slot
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
		if (std::abs(a) > 2000000000 || std::abs(b) > 2000000000) {  // packs into no one key: kept apart
			best = std::max(best, ++far[{a, b}]);
			continue;
		}
		long long key = a * 4000000007LL + b, s = (key % slots + slots) % slots;
		while (count[s] != 0 && keys[s] != key)
			s = s + 1 == slots ? 0 : s + 1;
		keys[s] = key;
		best = std::max(best, ++count[s]);
	}
	std::printf("%lld\n", same + best);
}
