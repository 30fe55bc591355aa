// Wrong answer: a ray named by its slope as a fraction in lowest terms, with
// a positive denominator, and by which side of the reference point it lies
// on, told by the sign of dx alone.  Straight up and straight down both have
// dx = 0, so the two vertical rays are counted as one line.  Broken by the
// family `opposite`.
#include <cstdio>
#include <iostream>
#include <map>
#include <numeric>
#include <tuple>

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::map<std::tuple<long long, long long, bool>, long long> rays;
	long long same = 0, best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		long long g = std::gcd(dx, dy);
		long long p = dy / g, q = dx / g;  // the slope p / q
		if (q < 0) {
			p = -p;
			q = -q;
		}
		if (q == 0)
			p = 1;
		best = std::max(best, ++rays[{p, q, dx > 0}]);
	}
	std::printf("%lld\n", same + best);
}
