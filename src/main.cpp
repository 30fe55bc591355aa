// raytally: read a reference point and k points, all integers, and print the
// largest number of those points that lie on one ray from the reference point.
//
// The program reads the input (numbers.h), turns each point other than the
// reference point into a direction along its ray (ray.h), and counts the
// points per ray (tally.h).  A point equal to the reference point lies on
// every ray, so it is counted apart and added to the largest count at the end.

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "bits.h"
#include "die.h"
#include "numbers.h"
#include "ray.h"
#include "tally.h"

namespace {

i64 n, m;  // the reference point
i64 k;     // how many points the input announces
i64 x, y;  // the point being read
i64 i;     // how many points have been read; -2 and -1 in the header
i64 ans;   // the result

// The hook that the refusals call (refuse.h): writes what is being read
// into `to`, for messages.
void name_reading(char *to, std::size_t size) {
	if (i < 0)
		std::snprintf(to, size, "the %s", i == -2 ? "reference point" : "count");
	else
		std::snprintf(to, size, "point %lld of %lld", static_cast<long long>(i) + 1,
		    static_cast<long long>(k));
}

// Points are counted in batches of 16, in a pipeline of three.  While a
// batch is read, the home slot of each point's ray is fetched; while the
// next one is read, those slots, in the cache by then, are peeked at and
// the entries they lead to fetched; and while the one after that is read,
// the batch is counted, its slots and entries in the cache.  So a point on
// a ray met before waits for neither, even in a table far larger than the
// caches.  Whatever the table does while a batch is in flight, its points
// are counted as if they had been looked up only then (tally.h); when the
// keys become fine, the hashes of the points in flight are made anew.
constexpr std::size_t batch = 16, stages = 3;

struct flight {
	offset o[batch];
	u64 h[batch];
	look l[batch];
	std::size_t n;
};

// Reads up to a batch of points into b, and fetches their home slots;
// counts in `same` the points equal to (n, m).
void read(flight &b, i64 &same) {
	std::size_t got = 0;  // kept apart from b.n, which the stores could alias
	for (; got < batch && i < k; ++i) {
		if (!take_pair(x, y)) {
			need_number(x);
			need_number(y);
		}
		if (x == n && y == m) {
			++same;
			continue;
		}
		b.o[got] = between(n, m, x, y);
		b.h[got] = offset_hash(b.o[got]);
		fetch_home(b.h[got]);
		++got;
	}
	b.n = got;
}

// Looks up the rays of a batch, and fetches the entries found.
void peek(flight &b) {
	for (std::size_t j = 0, got = b.n; j < got; ++j) {
		if (b.o[j].small) {
			const look &l = b.l[j] = look_up(b.h[j]);
			fetch_entry(l);
		}
	}
}

// Counts a batch, by the looks taken if `looked`.  A point that the tally
// leaves for later, such as one whose ray is to be looked up by its
// reduced direction instead, is counted after the rest of the batch.
void count(flight &b, bool looked, flight *pipe) {
	std::size_t later = 0, got = b.n;
	for (std::size_t j = 0; j < got; ++j) {
		if (!(looked ? count_by_look(b.o[j], b.h[j], b.l[j]) : count_point(b.o[j], b.h[j]))) {
			b.o[later] = b.o[j];
			b.h[later++] = b.h[j];
		}
	}
	b.n = 0;
	if (count_later(b.o, b.h, later))
		for (std::size_t f = 0; f < stages; ++f)
			for (std::size_t j = 0; j < pipe[f].n; ++j)
				pipe[f].h[j] = offset_hash(pipe[f].o[j]);
}

void run() {
	i = -2;
	need_number(n);
	need_number(m);
	i = -1;
	need_number(k);
	start_tally();
	i64 same = 0;  // points equal to (n, m)

	// The first table stays in the cache, entries and all: while it lasts,
	// there is nothing to fetch, and a batch is counted as soon as it is
	// read.  The pipeline starts once the table has grown, and never stops.
	// Its batches are local, so that the compiler knows that storing into
	// them changes none of the reader's state.
	flight pipe[stages];
	flight *now = &pipe[0], *peeked = &pipe[1], *counted = &pipe[2];
	for (flight &f : pipe)
		f.n = 0;
	i = 0;
	while (i < k || peeked->n + counted->n > 0) {
		read(*now, same);
		if (first_table() && peeked->n + counted->n == 0) {
			count(*now, false, pipe);
		} else {
			peek(*peeked);
			count(*counted, true, pipe);
			std::swap(now, counted);   // the batch counted takes the next points
			std::swap(counted, peeked);  // the one peeked at is counted next
		}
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
