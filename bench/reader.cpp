// The reader alone: raytally's own reader (src/numbers.h) reads the header
// and every point, with every check, and only sums them, so that the
// benchmark can set the reader's time against the memchr floor's.  It
// prints the sum, so that none of the work can be left out.

#include <cstdio>

#include "../src/numbers.h"

namespace {

// The hook that the refusals call (refuse.h).
void name_reading(char *to, std::size_t size) { std::snprintf(to, size, "a number"); }

}  // namespace

int main() {
	i64 n, m, k;
	need_number(n);
	need_number(m);
	need_number(k);
	u64 sum = static_cast<u64>(n) + static_cast<u64>(m);
	for (i64 i = 0; i < k; ++i) {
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
