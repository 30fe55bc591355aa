// The reader on its own, for the tests that hold its fast paths to the
// careful reader (tests/reader.py, tests/differ.cpp): reads a header and
// its points as the program does, and prints every number read, one a
// line, then "end", or stops with the program's refusal.  Built with
// TOKENS_ENTRY defined, it is that function, not main, so that two builds
// of the reader can live in one program.

#include <cstdio>

#include "../src/numbers.h"

#ifndef TOKENS_ENTRY
#define TOKENS_ENTRY main
#endif

int TOKENS_ENTRY() {
	input.nread = -2;
	need_number(input.n);
	need_number(input.m);
	input.nread = -1;
	need_number(input.k);
	std::printf("%lld %lld %lld\n", static_cast<long long>(input.n), static_cast<long long>(input.m),
	    static_cast<long long>(input.k));
	for (input.nread = 0; input.nread < input.k; ++input.nread) {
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
