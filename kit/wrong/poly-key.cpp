// Wrong: the reduced direction keyed by the polynomial hash ((a + 2^31) *
// (2^32 + 15) + (b + 2^31)) mod (2^61 - 1), counted alone in a std::map,
// with nothing to tell two directions of one key apart.  The differences
// (x, y) of two directions of one key, x (2^32 + 15) + y = 0 mod 2^61 - 1,
// form a lattice whose short vectors Euclid's algorithm finds: one fits in
// the box from C = 268435471, and a test holds such a pair.  Broken by the
// family `poly`.
#include <cstdio>
#include <iostream>
#include <map>
#include <numeric>

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	const unsigned long long mod = (1ULL << 61) - 1, base = (1ULL << 32) + 15;
	std::map<unsigned long long, long long> rays;
	long long same = 0, best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		long long g = std::gcd(dx, dy);
		unsigned long long a = static_cast<unsigned long long>(dx / g + (1LL << 31)) % mod;
		unsigned long long b = static_cast<unsigned long long>(dy / g + (1LL << 31)) % mod;
		__extension__ unsigned __int128 h = static_cast<unsigned __int128>(a) * base + b;
		best = std::max(best, ++rays[static_cast<unsigned long long>(h % mod)]);
	}
	std::printf("%lld\n", same + best);
}
