// The reader alone: raytally's own reader (src/numbers.h) reads the header
// and every point, with every check, and only sums them, so that the
// benchmark can set the reader's time against the memchr floor's.  It
// prints the sum, so that none of the work can be left out.

#include <cstdio>

#include "../src/numbers.h"

int main() {
	input.nread = -2;
	need_number(input.n);
	need_number(input.m);
	input.nread = -1;
	need_number(input.k);
	u64 sum = static_cast<u64>(input.n) + static_cast<u64>(input.m);
	for (input.nread = 0; input.nread < input.k; ++input.nread) {
		i64 x, y;
		if (!take_pair(x, y)) {
			need_number(x);
			need_number(y);
		}
		sum += static_cast<u64>(x) * 31 + static_cast<u64>(y);
	}
	std::printf("%llu\n", static_cast<unsigned long long>(sum));
	return 0;
}
