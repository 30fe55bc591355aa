// The benchmark's floors: what reading the input costs, with and without
// the textbook's reduction of every offset, and nothing else.  They read
// standard input through a 1 MiB buffer with a plain digit loop, trust it
// (no checks at all) and keep no tally.  The reading floor only sums the
// tokens; the gcd floor (built with GCD defined) divides every offset by
// std::gcd of its components and sums the results.  Each prints its sum, so
// that none of the work can be left out.
//
// The memchr floor (built with MEMCHR defined) is the speed of memory for
// a reader: standard input read in 64 KiB blocks with read(), as raytally
// reads it, and every newline found with memchr; it prints their count.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numeric>

#ifdef MEMCHR
#include <unistd.h>

int main() {
	static char block[1 << 16];
	unsigned long long lines = 0;
	for (ssize_t r; (r = read(0, block, sizeof block)) != 0;) {
		if (r < 0)
			return 1;
		const char *s = block, *e = block + r;
		while ((s = static_cast<const char *>(std::memchr(s, '\n', static_cast<std::size_t>(e - s)))) != nullptr) {
			++lines;
			++s;
		}
	}
	std::printf("%llu\n", lines);
	return 0;
}
#else

namespace {

using i64 = std::int64_t;
using u64 = std::uint64_t;

char buf[1 << 20];
std::size_t len, pos;

int next() {
	if (pos == len) {
		len = std::fread(buf, 1, sizeof buf, stdin);
		pos = 0;
		if (len == 0)
			return -1;
	}
	return static_cast<unsigned char>(buf[pos++]);
}

i64 num() {
	int c = next();
	while (c == ' ' || c == '\n' || c == '\r' || c == '\t')
		c = next();
	bool neg = c == '-';
	if (neg || c == '+')
		c = next();
	u64 v = 0;
	for (; c >= '0' && c <= '9'; c = next())
		v = v * 10 + static_cast<unsigned>(c - '0');
	return static_cast<i64>(neg ? 0 - v : v);
}

}  // namespace

int main() {
	i64 n = num(), m = num(), k = num();
	u64 sum = static_cast<u64>(n + m);
	for (i64 i = 0; i < k; ++i) {
		i64 x = num(), y = num();
#ifdef GCD
		x -= n;
		y -= m;
		if (i64 g = std::gcd(x, y); g != 0) {
			x /= g;
			y /= g;
		}
#endif
		sum += static_cast<u64>(x) * 31 + static_cast<u64>(y);
	}
	std::printf("%llu\n", static_cast<unsigned long long>(sum));
	return 0;
}
#endif
