// raytally: read a reference point and k points, all integers, and print the
// largest number of those points that lie on one ray from the reference point.
//
// Each point other than the reference point is reduced to the key of its ray
// (ray.h), and a hash table counts the points per key.  A point equal to the
// reference point lies on every ray, so it is counted apart and added to the
// largest count at the end.

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include "ray.h"
#include "scan.h"

#if defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
#include <xmmintrin.h>
#endif

namespace {

i64 n, m;  // the reference point
i64 k;     // how many points the input announces
i64 x, y;  // the point being read
i64 i;     // how many points have been read; -2 and -1 in the header
i64 ans;   // the result

// The tally.  `chk` holds one entry per ray met, in the order first met, in
// chunks of `chunk` entries that never move, so that it grows without copying
// what it holds.  `slots` is an open-addressing hash table over the entries,
// at most half full: a slot is 0 when empty, or else the entry's index + 1
// in the low 40 bits and the top 24 bits of the key's hash above them, so
// that most slots that hold another key are passed over without a look at
// its entry.
struct entry {
	u64 a, b;  // the key (ray.h)
	i64 count;
};
constexpr std::size_t chunk = 1 << 12;
std::vector<std::unique_ptr<entry[]>> chk;
std::size_t rays;  // the number of entries
std::vector<u64> slots(1 << 12);
constexpr u64 low = (u64{1} << 40) - 1;

entry &at(std::size_t e) { return chk[e / chunk][e % chunk]; }

// The hash is Thorup's pair-multiply over the key's four 32-bit halves with
// a seed drawn for each run, under which two given keys agree in the top 32
// bits with probability at most 2^-31, whatever they are: an input cannot be
// built to collide.  SplitMix64's finalizer then spreads those bits over all
// 64, for the slot index and the tag.
u64 seed[5];

void sow() {
	try {
		std::random_device rd;
		for (u64 &s : seed)
			s = u64{rd()} << 32 | rd();
	} catch (const std::exception &) {
		// No source of randomness: fall back on the clock.
		auto s = static_cast<u64>(std::chrono::steady_clock::now().time_since_epoch().count());
		for (u64 &t : seed)
			t = s = s * 0x9e3779b97f4a7c15 + 1;
	}
}

u64 hash(u64 a, u64 b) {
	u64 h = ((a & 0xffffffff) + seed[0]) * ((a >> 32) + seed[1]) +
	    ((b & 0xffffffff) + seed[2]) * ((b >> 32) + seed[3]) + seed[4];
	h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9;
	h = (h ^ (h >> 27)) * 0x94d049bb133111eb;
	return h ^ (h >> 31);
}

void prefetch(const void *addr) {
#if defined(__GNUC__) || defined(__clang__)
	__builtin_prefetch(addr);
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
	_mm_prefetch(static_cast<const char *>(addr), _MM_HINT_T0);
#else
	(void)addr;
#endif
}

// Points are counted in batches: the slot of each point's key is fetched
// from memory while the rest of the batch is read, so that the lookups that
// follow rarely wait for it.
constexpr std::size_t batch = 16;

// Puts the entry with index `e` and hash `h` into the first free slot, when
// the table is rebuilt.
void place(std::size_t e, u64 h) {
	std::size_t mask = slots.size() - 1, j = h & mask;
	while (slots[j] != 0)
		j = (j + 1) & mask;
	slots[j] = (h & ~low) | (e + 1);
}

// Doubles the table and puts every entry back, fetching the slot of the
// entry `ahead` places on while it puts one.
void grow() {
	slots.assign(2 * slots.size(), 0);
	constexpr std::size_t ahead = 32;
	for (std::size_t e = 0; e < rays; ++e) {
		if (e + ahead < rays) {
			entry &f = at(e + ahead);
			prefetch(&slots[hash(f.a, f.b) & (slots.size() - 1)]);
		}
		place(e, hash(at(e).a, at(e).b));
	}
}

// Counts one more point on the ray with key (a, b) and hash h, and returns
// its count.
i64 tally(u64 a, u64 b, u64 h) {
	std::size_t mask = slots.size() - 1, j = h & mask;
	for (; slots[j] != 0; j = (j + 1) & mask) {
		u64 s = slots[j];
		if ((s & ~low) == (h & ~low)) {
			entry &e = at((s & low) - 1);
			if (e.a == a && e.b == b)
				return ++e.count;
		}
	}
	if (rays % chunk == 0) {
		if (rays == low - low % chunk)
			throw std::bad_alloc();  // no more indices
		chk.emplace_back(new entry[chunk]);
	}
	at(rays++) = {a, b, 1};
	if (2 * rays > slots.size())
		grow();
	else
		slots[j] = (h & ~low) | rays;  // the free slot the search ended on
	return 1;
}

// Reads the next value, which the input must hold.
void get(i64 &v) {
	if (num(v))
		return;
	char what[64];
	if (i < 0)
		std::snprintf(what, sizeof what, "the %s", i == -2 ? "reference point" : "count");
	else
		std::snprintf(what, sizeof what, "point %lld of %lld", static_cast<long long>(i) + 1,
		    static_cast<long long>(k));
	ends(what);
}

void run() {
	i = -2;
	get(n);
	get(m);
	i = -1;
	get(k);
	sow();
	i64 same = 0;  // points equal to (n, m)
	i64 best = 0;  // the largest count in the tally

	u64 ka[batch], kb[batch], kh[batch];
	for (i = 0; i < k;) {
		std::size_t got = 0;
		for (; got < batch && i < k; ++i) {
			get(x);
			get(y);
			if (x == n && y == m) {
				++same;
				continue;
			}
			auto [a, b] = ray(n, m, x, y);
			ka[got] = a;
			kb[got] = b;
			kh[got] = hash(a, b);
			prefetch(&slots[kh[got] & (slots.size() - 1)]);
			++got;
		}
		for (std::size_t j = 0; j < got; ++j) {
			i64 c = tally(ka[j], kb[j], kh[j]);
			if (best < c)
				best = c;
		}
	}
	ans = same + best;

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
