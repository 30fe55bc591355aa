// Wrong answer: coordinates read and subtracted as 32-bit ints.  A
// coordinate beyond 2^31 - 1 cannot be read, and an offset from one corner
// of the box to the other, 2C, overflows once C reaches 2^30.  Broken by the
// families `axes` and `large` once C reaches about 3 * 10^9.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <numeric>
#include <utility>

int main() {
	int n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::map<std::pair<int, int>, int> rays;
	int same = 0, best = 0;
	for (int i = 0; i < k; i++) {
		std::cin >> x >> y;
		int dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		int g = std::gcd(std::abs(dx), std::abs(dy));
		best = std::max(best, ++rays[{dx / g, dy / g}]);
	}
	std::printf("%d\n", same + best);
}
