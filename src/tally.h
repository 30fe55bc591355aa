// The tally: how many points lie on each ray met.
//
// A ray is looked up in one of two ways (ray.h).  Most rays are looked up by
// the key of their direction: the table holds at most one such ray for each
// key, stored with the first direction it was met by, and a direction
// counts there only when it lies on that very ray.  The keys start coarse
// and are made fine, once, when two rays are first found to share one
// (recount).  A ray whose fine key another ray holds, or whose reduced
// direction is too large for a key, is looked up by its reduced direction
// instead.  Either way a lookup passes at most one entry of its own key or
// direction, so no input can lengthen its search beyond what the seeded
// hash allows (hash.h).
//
// The entries sit in chunks that never move, one list for each way of
// looking up.  The table over them is open addressing, at most three
// quarters full, and holds only where each entry is and some bits of its
// hash, from which it doubles in place (grow), so that it is never held
// twice.  Memory grows with the number of distinct rays only.

#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <vector>

#include "bits.h"
#include "hash.h"
#include "ray.h"

namespace {

// The entry of a ray looked up by key, in 16 bytes.  The components of
// its first direction are below 2^53 in magnitude: each word holds one's
// magnitude in its low 53 bits and its sign in the next, so that a point
// is tested against the entry with the magnitudes it is keyed by.  The ten
// bits above them in each word hold the ray's count modulo 2^20, the low
// half in `a`; what that leaves out goes to `carries`, which rays with more
// than a million points need.
struct qentry {
	u64 a, b;
};
constexpr u64 one = u64{1} << 54;  // 1 in a word's top ten bits
constexpr u64 magnitude = lim - 1;  // a word's low 53 bits
std::map<std::size_t, i64> carries;  // by the entry's index

u64 field(u64 m, u64 neg) { return m | neg << 53; }
qentry pack(const offset &o) { return {field(o.a, o.na), field(o.b, o.nb)}; }
i64 low20(qentry e) { return static_cast<i64>(e.a >> 54 | (e.b >> 54) << 10); }
key entry_key(qentry e) { return key_of(e.a & magnitude, e.b & magnitude); }
u64 entry_hash(qentry e) { return key_hash(entry_key(e), e.a >> 53 & 1, e.b >> 53 & 1); }

// Whether the small offset o and the first direction of entry e have
// components of the same signs.
bool alike(const offset &o, qentry e) { return (((e.a >> 53 ^ o.na) | (e.b >> 53 ^ o.nb)) & 1) == 0; }

// Whether the small offset o lies on the ray of entry e.
bool on(const offset &o, qentry e) {
	return alike(o, e) && parallel(o.a, o.b, e.a & magnitude, e.b & magnitude);
}

// The entry of a ray looked up by its reduced direction.
struct kentry {
	dir d;
	i64 count;
};

// A slot is 0 when empty.  Otherwise its low 32 bits are an entry's index +
// 1, the next bit says which list, and the top `bits` bits are those of the
// entry's hash.  A slot's home is the top bits of its hash, so that these
// tell a slot's home in any table of up to 2^bits slots (grow); the rest of
// them, 31 - k in a table of 2^k slots, let most slots of other entries
// that share a home be passed over without a look at the entry.  Each list
// is indexed in 32 bits: 2^32 - 1 rays, more than 64 GiB of entries, is as
// many as the table holds.
#ifndef RAYTALLY_TAG_BITS
#define RAYTALLY_TAG_BITS 31
#endif
constexpr int bits = RAYTALLY_TAG_BITS;
constexpr u64 low = (u64{1} << 32) - 1, which = low + 1, tag = ~u64{0} << (64 - bits);
static_assert(bits >= 12 && bits <= 31, "the slot's hash bits");

// The slot of the entry with index e - 1 and hash h, in the list of
// reduced directions if `reduced`; with e = 0, what any such slot holds
// above its index.
u64 slot(u64 h, bool reduced, std::size_t e) { return (h & tag) | (reduced ? which : 0) | e; }

// One list of entries, in the order first met.
template <class entry>
struct list {
	static constexpr std::size_t chunk = 1 << 12;
	std::vector<std::unique_ptr<entry[]>> chunks;
	std::size_t size = 0;

	entry &operator[](std::size_t e) { return chunks[e / chunk][e % chunk]; }

	void add(entry e) {
		if (size == low)
			throw std::bad_alloc();  // no more indices
		if (size % chunk == 0) {
			chunks.emplace_back(new entry[chunk]);
			populate(chunks.back().get(), chunk * sizeof(entry));
		}
		(*this)[size++] = e;
	}

	// Calls f on each entry, in order, a chunk at a time.
	template <class F>
	void each(F f) const {
		for (std::size_t e = 0; e < size; e += chunk) {
			const entry *c = chunks[e / chunk].get();
			for (std::size_t j = 0, got = std::min(chunk, size - e); j < got; ++j)
				f(c[j]);
		}
	}
};

list<qentry> bykey;    // looked up by key
list<kentry> bydir;    // looked up by reduced direction

// The table starts with 2^least slots, 32 KiB.  A test build may start it
// smaller (RAYTALLY_LEAST), so that small inputs reach the doublings and
// the pipeline of main.cpp, which starts once the table has grown.
#ifndef RAYTALLY_LEAST
#define RAYTALLY_LEAST 12
#endif
constexpr int least = RAYTALLY_LEAST;
static_assert(least >= 2 && least <= bits, "the first table's size");

struct deleter {
	void operator()(u64 *s) const { std::free(s); }
};
std::unique_ptr<u64[], deleter> slots;
int order;  // the table has 2^order slots
std::size_t mask;  // 2^order - 1
unsigned stamp;  // how many times the table has been made anew

// Makes the table 2^k slots, the first `kept` of which it had before and
// keeps; the rest are empty.  It is made larger by realloc, which can move
// its pages rather than copy them, so that the table is never held twice.
void table(int k, std::size_t kept) {
	std::size_t size = std::size_t{1} << k;
	u64 *s = static_cast<u64 *>(std::realloc(slots.get(), size * sizeof(u64)));
	if (s == nullptr)
		throw std::bad_alloc();
	(void)slots.release();
	slots.reset(s);
	populate(s + kept, (size - kept) * sizeof(u64));
	std::memset(s + kept, 0, (size - kept) * sizeof(u64));
	order = k;
	mask = size - 1;
	++stamp;
}

std::size_t at(u64 h) { return static_cast<std::size_t>(h >> (64 - order)); }
u64 *home(u64 h) { return &slots[at(h)]; }

// Fetches the slots a search from hash h's home is likely to pass: the home's
// cache line and, when the home lies in that line's second half, the next
// one, which the slot four on then lies in.  The first table, of 32 KiB,
// stays in the cache while the points are counted, so that it is not
// worth the instructions.
void fetch(u64 h) {
	if (order == least)
		return;
	std::size_t j = at(h);
	prefetch(&slots[j]);
	prefetch(&slots[(j + 4) & mask]);
}

// Puts slot s with hash h into the first free slot from its home.
void place(u64 s, u64 h) {
	std::size_t j = at(h);
	while (slots[j] != 0)
		j = (j + 1) & mask;
	slots[j] = s;
}

// Doubles the table.  A slot's new home, the top bits of its hash taken one
// bit further, is twice its old home or one more.  The old slots are taken
// up from the last one back, each cleared and put in the first free slot
// from its new home.  The slots its search passes are then all of the new
// table, as every old slot after it has been taken up already, so none is
// left behind a gap.  A slot whose new home lies before its old place, or
// whose search would reach the end of the table, could pass old slots still
// to come: it waits until they have all been taken up.
//
// A table of more than 2^bits slots has no room for the new home in its
// slots: it is rebuilt from the entries.
void rebuild(int k);

void grow() {
	std::size_t size = mask + 1;
	if (order < bits) {
		table(order + 1, size);
		std::vector<u64> later;
		for (std::size_t g = size; g > 0; g -= 8) {
			// The full slots of the eight up to g, the last one lowest: a
			// loop over them mispredicts once, where a test of each slot
			// would about every other time.
			unsigned full = 0;
			for (unsigned i = 0; i < 8; ++i)
				full |= unsigned{slots[g - 1 - i] != 0} << i;
			for (; full != 0; full &= full - 1) {
				std::size_t o = g - 1 - static_cast<std::size_t>(ctz(full));
				u64 s = slots[o];
				slots[o] = 0;
				std::size_t j = at(s);
				while (j >= o && slots[j] != 0 && j < mask)
					++j;
				if (j >= o && slots[j] == 0)
					slots[j] = s;
				else
					later.push_back(s);
			}
		}
		for (u64 s : later)
			place(s, s);
		return;
	}
	rebuild(order + 1);
}

// Makes the table 2^k slots, empty, and puts every entry in it, each
// entry's hash computed `ahead` entries before it is placed and its home
// fetched meanwhile.
void rebuild(int k) {
	table(k, 0);
	constexpr std::size_t ahead = 16;
	u64 ring[ahead];
	for (bool reduced : {false, true}) {
		std::size_t n = reduced ? bydir.size : bykey.size;
		for (std::size_t e = 0; e < n + ahead; ++e) {
			if (e >= ahead) {
				u64 h = ring[e % ahead];
				place(slot(h, reduced, e - ahead + 1), h);
			}
			if (e < n) {
				ring[e % ahead] = reduced ? dir_hash(bydir[e].d) : entry_hash(bykey[e]);
				prefetch(home(ring[e % ahead]));
			}
		}
	}
}

void start() {
	seed_hashes();
	table(least, 0);
}

// Puts the newest entry of a list, its `size`-th, with hash h into the
// table, at the free slot j its search ended on, and grows the table if it
// is then more than three quarters full.
void settle(bool reduced, std::size_t size, u64 h, std::size_t j) {
	slots[j] = slot(h, reduced, size);
	if (4 * (bykey.size + bydir.size) > 3 * (mask + 1))
		grow();
}

// Counts one more point on the ray with reduced direction d and hash h.
void reduced(dir d, u64 h) {
	std::size_t j = at(h);
	for (; slots[j] != 0; j = (j + 1) & mask) {
		u64 s = slots[j];
		if ((s & ~low) == slot(h, true, 0)) {
			kentry &e = bydir[(s & low) - 1];
			if (e.d.a == d.a && e.d.b == d.b) {
				++e.count;
				return;
			}
		}
	}
	bydir.add({d, 1});
	settle(true, bydir.size, h, j);
}

// Carries the count of entry i past 2^20, once its low half has wrapped.
void carry(std::size_t i) {
	qentry &e = bykey[i];
	e.b += one;
	if (e.b < one)
		carries[i] += i64{1} << 20;
}

// Counts one more point on the ray of entry e, the i-th.
inline void count(qentry &e, std::size_t i) {
	e.a += one;
	if (e.a < one)  // the low half of the count wrapped
		carry(i);
}

// Puts a new ray, of the small offset o with hash h, into the table at the
// free slot j.
inline void first(const offset &o, u64 h, std::size_t j) {
	qentry e = pack(o);
	e.a += one;
	bykey.add(e);
	settle(false, bykey.size, h, j);
}

// Where the lookup of a ray by key will go, found ahead of counting its
// point (peek): the first entry from the ray's home with the bits of its
// hash, or none, and then the free slot where the search ends.  The
// entry found is fetched meanwhile (main.cpp), and the point counted
// later (tally), trusting its look only as far as the table cannot have
// changed since.
struct look {
	std::size_t i;  // the entry's index + 1, or 0 for none
	std::size_t j;  // with none, the free slot
	unsigned stamp;  // the table's stamp when the look was taken
};

inline look peek(u64 h) {
	std::size_t j = at(h);
	for (u64 s; (s = slots[j]) != 0; j = (j + 1) & mask)
		if ((s & ~low) == slot(h, false, 0))
			return {static_cast<std::size_t>(s & low), j, stamp};
	return {0, j, stamp};
}

// Whether two rays have been found to share a coarse key: the keys are to
// be made fine (recount).
bool tied;

// Counts one more point at offset o, with its hash h = offset_hash(o), and
// returns true.  A ray whose key another ray holds is to be looked up by its
// reduced direction instead: then o and h are made that direction and its
// hash, its home is fetched, and the result is false, so that the caller
// can count it later (recount), when the home is likely to be in the
// cache.  While the keys are coarse, such a ray is instead left as it is,
// to be counted later too, once the keys are fine.
bool search(offset &o, u64 &h) {
	if (!o.small) {
		reduced(dir_of(o), h);
		return true;
	}
	std::size_t j = at(h);
	for (; slots[j] != 0; j = (j + 1) & mask) {
		u64 s = slots[j];
		if ((s & ~low) == slot(h, false, 0)) {
			std::size_t i = (s & low) - 1;
			qentry &e = bykey[i];
			if (on(o, e)) {
				count(e, i);
				return true;
			}
			if (alike(o, e) && key_of(o.a, o.b) == entry_key(e)) {
#ifndef RAYTALLY_COARSE_KEY
				if (!fine_keys) {
					tied = true;
					return false;
				}
#endif
				o = reduce(o);
				h = dir_hash(dir_of(o));
				fetch(h);
				return false;
			}
		}
	}
	first(o, h, j);
	return true;
}

// The same, with the two common cases first and inline, both for rays
// looked up by key: a ray met before whose entry's slot is its home, and a
// new ray whose home is free.  An empty slot can hold what a key's slot
// holds above its index, 0, so it is ruled out first.
inline bool tally(offset &o, u64 &h) {
	if (o.small) {
		std::size_t j = at(h);
		u64 s = slots[j];
		if (s == 0) {
			first(o, h, j);
			return true;
		}
		if ((s & ~low) == slot(h, false, 0)) {
			std::size_t i = (s & low) - 1;
			qentry &e = bykey[i];
			if (on(o, e)) {
				count(e, i);
				return true;
			}
		}
	}
	return search(o, h);
}

// The same for a point whose ray was peeked at, by look l.  The entry it
// found, if it lies on the ray, is the ray's: an entry of another ray with
// the same key lies further on, if at all.  With no entry found, the ray
// is new if the free slot where the look ended is still free in the same
// table: a table only fills free slots, so the slots before that one still
// hold other keys, and a new entry of this key could only have gone there.
// Anything else is looked up again.
inline bool tally(offset &o, u64 &h, const look &l) {
	if (!o.small || l.stamp != stamp)
		return tally(o, h);
	if (l.i != 0) {
		qentry &e = bykey[l.i - 1];
		if (on(o, e)) {
			count(e, l.i - 1);
			return true;
		}
	} else if (slots[l.j] == 0) {
		first(o, h, l.j);
		return true;
	}
	return search(o, h);
}

// Counts the n points at o, with hashes h, that tally() left for later.
// If two rays were found to share a coarse key, the keys are made fine
// first and the table rebuilt with them, so that each ray is found by its
// fine key from then on: until then every ray in the table has a coarse
// key of its own, and none has been looked up by its reduced direction
// for want of one, so none is counted in two places.  Those points are
// then hashed again.  A point may still meet a ray with its fine key and
// go on to its reduced direction, a second call.
void recount(offset *o, u64 *h, std::size_t n) {
	if (tied) {
		tied = false;
		fine_keys = true;
		rebuild(order);
		for (std::size_t j = 0; j < n; ++j) {
			h[j] = offset_hash(o[j]);
			fetch(h[j]);
		}
	}
	for (std::size_t j = 0; j < n; ++j)
		while (!tally(o[j], h[j])) {
		}
}

// The largest count in the tally, or 0 if it is empty.  It is taken once,
// at the end, from the entries, rather than after every point.
i64 largest() {
	i64 best = 0;
	bykey.each([&](qentry e) { best = std::max(best, low20(e)); });
	for (auto [i, c] : carries)
		best = std::max(best, c + low20(bykey[i]));
	bydir.each([&](const kentry &e) { best = std::max(best, e.count); });
	return best;
}

}  // namespace
