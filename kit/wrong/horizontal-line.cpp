// Wrong answer: a ray named by its inverse slope dx / dy as a fraction in
// lowest terms, with a positive denominator, and by which side of the
// reference point it lies on, told by the sign of dy alone.  Straight left
// and straight right both have dy = 0, so the two horizontal rays are
// counted as one line.  The mirror of vertical-line.cpp; broken by the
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
		long long p = dx / g, q = dy / g;  // the inverse slope p / q
		if (q < 0) {
			p = -p;
			q = -q;
		}
		if (q == 0)
			p = 1;
		best = std::max(best, ++rays[{p, q, dy > 0}]);
	}
	std::printf("%lld\n", same + best);
}
