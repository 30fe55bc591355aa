// Wrong answer: Euclid's loop run on a signed component.  C++'s % keeps the
// sign of the dividend, so the loop can end on a negative divisor, and
// dividing by it turns the key of a ray into the key of the opposite ray:
// gcd(4, -2) comes out as -2, and (4, -2) is keyed as (-2, 1), the key of
// (-4, 2).  Broken by the family `euclid`.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <utility>

long long gcd(long long a, long long b) {
	while (b != 0) {
		long long r = a % b;
		a = b;
		b = r;
	}
	return a;
}

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::map<std::pair<long long, long long>, long long> rays;
	long long same = 0, best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		long long g = gcd(std::llabs(dx), dy);
		best = std::max(best, ++rays[{dx / g, dy / g}]);
	}
	std::printf("%lld\n", same + best);
}
