// Wrong answer: each ray named by its angle, atan2(dy, dx), as a double.
// The angles of neighbouring rays far from the reference point differ by
// less than a double can tell apart, so such rays are counted as one.
// Broken by the family `double`.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::map<double, long long> rays;
	long long same = 0, best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		best = std::max(best, ++rays[std::atan2(double(dy), double(dx))]);
	}
	std::printf("%lld\n", same + best);
}
