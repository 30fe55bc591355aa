// The reader alone: raytally's own reader (src/reader/reader.h) reads the
// header and every point, with every check, as the pipeline reads them
// (src/pipeline.h, read_batch: the point being read kept in a local, and
// stored back before a read that may refuse the input), and only sums
// them, so that the benchmark can set the reader's time against the memchr
// floor's.  It prints the sum, so that none of the work can be left out.

#include <cstdio>

#include "../src/reader/reader.h"

namespace {

reader in;

}  // namespace

int main() {
	reading &at = in.what();
	at.nread = -2;
	in.need(at.n);
	in.need(at.m);
	at.nread = -1;
	in.need(at.k);
	u64 sum = static_cast<u64>(at.n) + static_cast<u64>(at.m);
	for (i64 done = 0, total = at.k; done < total; ++done) {
		i64 x, y;
		if (!in.pair(x, y)) {
			at.nread = done;
			in.need(x);
			in.need(y);
		}
		sum += static_cast<u64>(x) * 31 + static_cast<u64>(y);
	}
	std::printf("%llu\n", static_cast<unsigned long long>(sum));
	return 0;
}
