// Wrong answer: the reduced direction as text, the two numbers written one
// after the other with nothing between them.  (1, 25) and (12, 5) both
// read "125", so two rays share a key.  Broken by the family `digits`,
// which plants such pairs.
#include <cstdio>
#include <iostream>
#include <map>
#include <numeric>
#include <string>

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::map<std::string, long long> rays;
	long long same = 0, best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		long long g = std::gcd(dx, dy);
		best = std::max(best, ++rays[std::to_string(dx / g) + std::to_string(dy / g)]);
	}
	std::printf("%lld\n", same + best);
}
