// The reader on its own, for the tests that hold its kernels to the
// careful reader (tests/reader.py, tests/differ.cpp): reads a header and
// its points as the program does, and prints every number read, with the
// line of each point's last token, then "end", or stops with the
// program's refusal.  Built with TOKENS_ENTRY defined, it is that function,
// not main, so that two builds of the reader can live in one program.

#include <cstdio>

#include "../src/reader/reader.h"

#ifndef TOKENS_ENTRY
#define TOKENS_ENTRY main
#endif

namespace {

reader in;

}  // namespace

int TOKENS_ENTRY() {
	reading &at = in.what();
	at.nread = -2;
	in.need(at.n);
	in.need(at.m);
	at.nread = -1;
	in.need(at.k);
	std::printf("%lld %lld %lld line %lld\n", static_cast<long long>(at.n), static_cast<long long>(at.m),
	    static_cast<long long>(at.k), static_cast<long long>(in.line()));
	for (at.nread = 0; at.nread < at.k; ++at.nread) {
		i64 x, y;
		if (!in.pair(x, y)) {
			in.need(x);
			in.need(y);
		}
		std::printf("%lld %lld line %lld\n", static_cast<long long>(x), static_cast<long long>(y),
		    static_cast<long long>(in.line()));
	}
	std::printf("end\n");
	return 0;
}
