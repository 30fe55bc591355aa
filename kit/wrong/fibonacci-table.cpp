// Too slow: the reduced direction packed in 64 bits as (a + 2^31) << 32 |
// (b + 2^31), counted in a table of 2^19 slots of its own, open addressing
// with linear probing, whose slot is the key's Fibonacci hash, (x *
// 0x9e3779b97f4a7c15) >> 45.  The multiply can be undone: a test picks
// products with the same top 19 bits, undoes them into keys, and keeps
// those that unpack to rays; each new ray probes past all of them,
// quadratic time.  Broken by the family `top`.
#include <cstdio>
#include <iostream>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	const int bits = 19;
	std::vector<unsigned long long> keys(1 << bits);
	std::vector<long long> count(1 << bits, 0);  // 0: an empty slot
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
		if (a < -half || a >= half || b < -half || b >= half) {  // packs into no one key: kept apart
			best = std::max(best, ++far[{a, b}]);
			continue;
		}
		unsigned long long key =
		    static_cast<unsigned long long>(a + half) << 32 | static_cast<unsigned long long>(b + half);
		std::size_t s = static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ULL) >> (64 - bits));
		while (count[s] != 0 && keys[s] != key)
			s = (s + 1) & ((1 << bits) - 1);
		keys[s] = key;
		best = std::max(best, ++count[s]);
	}
	std::printf("%lld\n", same + best);
}
