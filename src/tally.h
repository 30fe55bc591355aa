// The tally: how many points lie on each ray met.
//
// A ray is looked up in one of two ways (ray.h).  Most rays are looked up by
// the quotient of their direction: the table holds at most one such ray for
// each quotient, stored with the first direction it was met by, and a
// direction counts there only when it lies on that very ray.  A ray whose
// quotient another ray holds, or whose reduced direction is too large for a
// quotient, is looked up by its reduced direction instead.  Either way a
// lookup passes at most one entry of its own quotient or key, so no input
// can lengthen its search beyond what the seeded hash allows.
//
// The entries sit in chunks that never move, one list for each way of
// looking up.  The table over them is open addressing, at most three
// quarters full, and holds only where each entry is: when it grows it is
// freed first and rebuilt from the entries, so that the table is never held
// twice.  Memory grows with the number of distinct rays only.

#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include "ray.h"

#if defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
#include <xmmintrin.h>
#endif

namespace {

using i64 = std::int64_t;

void prefetch(const void *addr) {
#if defined(__GNUC__) || defined(__clang__)
	__builtin_prefetch(addr);
#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
	_mm_prefetch(static_cast<const char *>(addr), _MM_HINT_T0);
#else
	(void)addr;
#endif
}

// The hash is Thorup's pair-multiply over the four 32-bit halves of its two
// words, with a seed drawn for each run, under which two given inputs agree
// in the top 32 bits with probability at most 2^-31, whatever they are: an
// input cannot be built to collide.  SplitMix64's finalizer then spreads
// those bits over all 64, for the slot index and the tag.  The two ways of
// looking up add different seed words, so that their keys do not meet.
u64 seed[6];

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

u64 hash(u64 a, u64 b, bool exact) {
	u64 h = ((a & 0xffffffff) + seed[0]) * ((a >> 32) + seed[1]) +
	    ((b & 0xffffffff) + seed[2]) * ((b >> 32) + seed[3]) + seed[4 + exact];
	h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9;
	h = (h ^ (h >> 27)) * 0x94d049bb133111eb;
	return h ^ (h >> 31);
}

// The hash of a small direction, by its quotient and its signs.
u64 qhash(dir d) {
	double q = quotient(d);
	u64 bits;
	std::memcpy(&bits, &q, sizeof bits);
	return hash(bits, sign(d.a) << 1 | sign(d.b), false);
}

u64 xhash(dir d) { return hash(d.a, d.b, true); }

struct entry {
	dir d;
	i64 count;
};

// One list of entries, in the order first met.
struct list {
	static constexpr std::size_t chunk = 1 << 12;
	std::vector<std::unique_ptr<entry[]>> chunks;
	std::size_t size = 0;

	entry &operator[](std::size_t e) { return chunks[e / chunk][e % chunk]; }

	void add(dir d) {
		if (size % chunk == 0)
			chunks.emplace_back(new entry[chunk]);
		(*this)[size++] = {d, 0};
	}
};

list quot, keyed;  // looked up by quotient, and by reduced direction

// A slot is 0 when empty.  Otherwise its low 40 bits are an entry's index +
// 1, the next bit says which list, and the top 23 bits are those of the
// entry's hash, so that most slots of other entries are passed over without
// a look at the entry.
constexpr u64 low = (u64{1} << 40) - 1, which = low + 1, tag = ~(low | which);

struct deleter {
	void operator()(u64 *s) const { std::free(s); }
};
std::unique_ptr<u64[], deleter> slots;
std::size_t mask;  // the table's size - 1, a power of 2 less 1

// Makes the table `size` slots, all empty.  A larger table is the old one
// made larger by realloc, which can move its pages rather than copy them,
// so that the pages it already has are not handed out afresh.
void table(std::size_t size) {
	u64 *s = static_cast<u64 *>(std::realloc(slots.get(), size * sizeof(u64)));
	if (s == nullptr)
		throw std::bad_alloc();
	(void)slots.release();
	slots.reset(s);
	std::memset(s, 0, size * sizeof(u64));
	mask = size - 1;
}

u64 *home(u64 h) { return &slots[h & mask]; }

// Puts an entry into the first free slot from its home, when the table is
// rebuilt.
void place(u64 s, u64 h) {
	std::size_t j = h & mask;
	while (slots[j] != 0)
		j = (j + 1) & mask;
	slots[j] = s;
}

// Empties the table and doubles it, then puts the entries back.  Each
// entry's hash is computed `ahead` entries before it is placed, and its
// home slot fetched meanwhile.
void grow() {
	table(2 * (mask + 1));
	constexpr std::size_t ahead = 16;
	u64 ring[ahead];
	for (bool exact : {false, true}) {
		list &l = exact ? keyed : quot;
		for (std::size_t e = 0; e < l.size + ahead; ++e) {
			if (e >= ahead) {
				u64 h = ring[e % ahead];
				place((h & tag) | (exact ? which : 0) | (e - ahead + 1), h);
			}
			if (e < l.size) {
				ring[e % ahead] = exact ? xhash(l[e].d) : qhash(l[e].d);
				prefetch(home(ring[e % ahead]));
			}
		}
	}
}

void start() {
	sow();
	table(1 << 12);
}

// Adds an entry for d to the list and the table, at the free slot `j` its
// search ended on.  Returns its count.
i64 &add(bool exact, dir d, u64 h, std::size_t j) {
	list &l = exact ? keyed : quot;
	if (l.size == low)
		throw std::bad_alloc();  // no more indices
	l.add(d);
	std::size_t e = l.size;
	if (4 * (quot.size + keyed.size) > 3 * (mask + 1))
		grow();
	else
		slots[j] = (h & tag) | (exact ? which : 0) | e;
	return l[e - 1].count;
}

// The count of the ray with reduced direction d and hash h.
i64 &byray(dir d, u64 h) {
	std::size_t j = h & mask;
	for (; slots[j] != 0; j = (j + 1) & mask) {
		u64 s = slots[j];
		if ((s & ~low) == ((h & tag) | which)) {
			entry &e = keyed[(s & low) - 1];
			if (e.d.a == d.a && e.d.b == d.b)
				return e.count;
		}
	}
	return add(true, d, h, j);
}

// The count of the ray of direction d, with its hash h: qhash(d) if d is
// small, xhash(d) if not.
i64 &count(dir d, bool small, u64 h) {
	if (!small)
		return byray(d, h);
	std::size_t j = h & mask;
	for (; slots[j] != 0; j = (j + 1) & mask) {
		u64 s = slots[j];
		if ((s & ~low) == (h & tag)) {
			entry &e = quot[(s & low) - 1];
			if (same(d, e.d))
				return e.count;
			if (quotient(d) == quotient(e.d) && ((d.a ^ e.d.a) | (d.b ^ e.d.b)) >> 63 == 0) {
				// Another ray holds this quotient.
				dir r = reduce(d);
				return byray(r, xhash(r));
			}
		}
	}
	return add(false, d, h, j);
}

}  // namespace
