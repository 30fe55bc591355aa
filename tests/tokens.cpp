// The reader on its own, for the tests that hold its fast paths to the
// careful reader (tests/reader.py, tests/fuzz.sh): reads a header and its
// points as the program does, and prints every number read, one a line,
// then "end", or stops with the program's refusal.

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
	std::printf("%lld %lld %lld\n", static_cast<long long>(n), static_cast<long long>(m),
	    static_cast<long long>(k));
	for (i64 i = 0; i < k; ++i) {
		i64 x, y;
		if (!take_pair(x, y)) {
			need_number(x);
			need_number(y);
		}
		std::printf("%lld %lld\n", static_cast<long long>(x), static_cast<long long>(y));
	}
	std::printf("end\n");
	return 0;
}
