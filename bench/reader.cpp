// The reader alone: raytally's own reader (src/numbers.h) reads the header
// and every point, with every check, as the pipeline reads them
// (src/pipeline.h, read_batch: the point being read kept in a local, and
// stored back before a read that may refuse the input), and only sums
// them, so that the benchmark can set the reader's time against the memchr
// floor's.  It prints the sum, so that none of the work can be left out.

#include <cstdio>

#include "../src/numbers.h"

int main() {
	input.nread = -2;
	need_number(input.n);
	need_number(input.m);
	input.nread = -1;
	need_number(input.k);
	u64 sum = static_cast<u64>(input.n) + static_cast<u64>(input.m);
	for (i64 done = 0, total = input.k; done < total; ++done) {
		i64 x, y;
		if (!take_pair(x, y)) {
			input.nread = done;
			need_number(x);
			need_number(y);
		}
		sum += static_cast<u64>(x) * 31 + static_cast<u64>(y);
	}
	std::printf("%llu\n", static_cast<unsigned long long>(sum));
	return 0;
}
