// Wrong answer: each ray named by its angle, atan2(dy, dx) taken in long
// double, whose 64-bit mantissa is 11 bits finer than a double's.  Angles
// of magnitude 2 or more, near +-3pi/4, are spaced 2^-62, about
// 2.2 * 10^-19, apart, more than the angle between neighbouring rays
// (t, t + 1) and (t + 1, t + 2) for t near 2 * 10^9, so such rays are
// counted as one.  Broken by the family `angle`, in its tests whose rays
// point left.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::map<long double, long long> rays;
	long long same = 0, best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		best = std::max(best, ++rays[std::atan2((long double)dy, (long double)dx)]);
	}
	std::printf("%lld\n", same + best);
}
