// Wrong answer: the reduced direction packed y first, as b * P + a with
// P = 10^9 + 7, in an unordered_map given reserve(k).  As with packed-key.cpp,
// a spans 2C + 1 values in a test, so once C reaches P / 2 the rays (a, b)
// and (a + P, b - 1) share a key.  The family `packed` plants only pairs
// that share a key packed x first; broken by the family `ypacked`, its
// mirror.
#include <cstdio>
#include <iostream>
#include <numeric>
#include <unordered_map>

int main() {
	const long long P = 1000000007;
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::unordered_map<long long, long long> rays;
	rays.reserve(k > 0 ? k : 0);
	long long same = 0, best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		long long g = std::gcd(dx, dy);
		best = std::max(best, ++rays[dy / g * P + dx / g]);
	}
	std::printf("%lld\n", same + best);
}
