// raytally: read a reference point and k points, all integers, and print the
// largest number of those points that lie on one ray from the reference point.
//
// The program reads the input (scan.h), turns each point other than the
// reference point into a direction along its ray (ray.h), and counts the
// points per ray (tally.h).  A point equal to the reference point lies on
// every ray, so it is counted apart and added to the largest count at the end.

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <new>

#include "ray.h"
#include "scan.h"
#include "tally.h"

namespace {

i64 n, m;  // the reference point
i64 k;     // how many points the input announces
i64 x, y;  // the point being read
i64 i;     // how many points have been read; -2 and -1 in the header
i64 ans;   // the result

void reading(char *to, std::size_t size) {
	if (i < 0)
		std::snprintf(to, size, "the %s", i == -2 ? "reference point" : "count");
	else
		std::snprintf(to, size, "point %lld of %lld", static_cast<long long>(i) + 1,
		    static_cast<long long>(k));
}

// Reads the next value, which the input must hold.
void get(i64 &v) {
	if (!num(v))
		ends();
}

// Points are counted in batches: the home slot of each point's ray is
// fetched from memory while the rest of the batch is read, so that the
// lookups that follow rarely wait for it.
constexpr std::size_t batch = 16;

void run() {
	i = -2;
	get(n);
	get(m);
	i = -1;
	get(k);
	start();
	i64 same = 0;  // points equal to (n, m)

	offset o[batch];
	u64 h[batch];
	for (i = 0; i < k;) {
		std::size_t got = 0;
		for (; got < batch && i < k; ++i) {
			if (!both(x, y)) {
				get(x);
				get(y);
			}
			if (x == n && y == m) {
				++same;
				continue;
			}
			o[got] = between(n, m, x, y);
			h[got] = hash(o[got]);
			fetch(h[got]);
			++got;
		}
		// A point that the tally leaves for later, such as one whose ray
		// is to be looked up by its reduced direction instead, is counted
		// after the rest of the batch.
		std::size_t later = 0;
		for (std::size_t j = 0; j < got; ++j) {
			if (!tally(o[j], h[j])) {
				o[later] = o[j];
				h[later++] = h[j];
			}
		}
		recount(o, h, later);
	}
	ans = same + largest();

	char out[24];
	auto r = std::to_chars(out, out + sizeof out - 1, ans);
	*r.ptr++ = '\n';
	auto len = static_cast<std::size_t>(r.ptr - out);
	if (std::fwrite(out, 1, len, stdout) != len || std::fflush(stdout) != 0)
		die("write error: %s", std::strerror(errno));
}

}  // namespace

int main() {
	try {
		run();
	} catch (const std::bad_alloc &) {
		die("out of memory");
	}
	return 0;
}
