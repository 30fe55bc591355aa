// The floor for the benchmark: raytally's reader and ray reduction with no
// tally.  It prints a checksum of the keys, so that none of the work can be
// left out, and trusts the count of points it is given.

#include <cstdio>

#include "../src/ray.h"
#include "../src/scan.h"

int main() {
	i64 n, m, k, x, y;
	if (!num(n) || !num(m) || !num(k))
		ends("the header");
	u64 sum = 0;
	for (i64 i = 0; i < k; ++i) {
		if (!num(x) || !num(y))
			ends("a point");
		if (x == n && y == m)
			continue;
		auto [a, b] = ray(n, m, x, y);
		sum += a * 31 + b;
	}
	std::printf("%llu\n", static_cast<unsigned long long>(sum));
	return 0;
}
