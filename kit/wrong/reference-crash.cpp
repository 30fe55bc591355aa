// Run-time error: a point equal to the reference point has the offset
// (0, 0), whose gcd is 0, and dividing by it ends the program.  Broken by
// the family `reference`.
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
	long long best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		long long g = gcd(std::llabs(dx), std::llabs(dy));
		best = std::max(best, ++rays[{dx / g, dy / g}]);
	}
	std::printf("%lld\n", best);
}
