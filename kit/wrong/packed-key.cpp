// Wrong answer: the reduced direction (a, b) packed into one integer as
// a * P + b, with P = 10^9 + 7, "larger than any coordinate".  But b spans
// 2C + 1 values in a test, so once C reaches P / 2 the rays (a, b) and
// (a - 1, b + P) share a key and are counted as one.  Broken by the family
// `packed`, which plants such pairs for every P a contestant might pick.
#include <cstdio>
#include <iostream>
#include <map>
#include <numeric>

int main() {
	const long long P = 1000000007;
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::map<long long, long long> rays;
	long long same = 0, best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		long long g = std::gcd(dx, dy);
		best = std::max(best, ++rays[dx / g * P + dy / g]);
	}
	std::printf("%lld\n", same + best);
}
