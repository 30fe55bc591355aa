// The tally: how many points lie on each ray met.
//
// A ray is looked up in one of two ways (ray.h).  Most rays are looked up by
// the key of their direction: the table holds at most one such ray for each
// key, stored with the first direction it was met by, and a direction
// counts there only when it lies on that very ray.  The keys start coarse
// and are made fine once (ray.h, "Coarse keys first"; the switch is
// count_later's).  A ray whose fine key another ray holds, or whose reduced
// direction is too large for a key, is looked up by its reduced direction
// instead.  Either way a lookup passes at most one entry of its own key or
// direction, so that its search is as long as the seeded hash makes it
// (hash.h), whatever the input.
//
// The entries sit in chunks that never move, one list for each way of
// looking up.  The table over them (table.h) holds only where each entry
// is and some bits of its hash, in slot words the tally never sees: it
// asks the table for places.  Memory grows with the number of distinct rays
// only.
//
// What the rest of the program calls: start_tally and largest (main.cpp);
// count_point, look_up and fetch_entry, count_by_look and count_later, and
// of the table fetch_home and first_table (pipeline.h).  Nothing outside
// reads the tally's state.

#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "bits.h"
#include "hash.h"
#include "ray.h"
#include "table.h"

namespace {

// The entries
// -----------

// The entry of a ray looked up by key, in 16 bytes.  The components of
// its first direction are below 2^53 in magnitude: each word holds one's
// magnitude in its low 53 bits and its sign in the next, so that a point
// is tested against the entry with the magnitudes it is keyed by.  The ten
// bits above them in each word hold the ray's count modulo 2^20, the low
// half in `a`; what that leaves out goes to `carries`, which rays with more
// than a million points need.
struct key_entry {
	u64 a, b;
};
constexpr u64 one = u64{1} << 54;  // 1 in a word's top ten bits
constexpr u64 magnitude = lim - 1;  // a word's low 53 bits

// The carries, by the entry's index, kept sorted by it.  At most one ray
// for every 2^20 points has one, and a ray meets the list once in 2^20 of
// its points, so a sorted list, searched by halves, costs nothing; and it
// is all this file's own code, which the memory sanitizer's build sees (a
// std::map would take its balancing from the C++ library, which it does
// not see).
std::vector<std::pair<std::size_t, i64>> carries;

RAYTALLY_INLINE u64 pack_field(u64 mag, u64 neg) { return mag | neg << 53; }
RAYTALLY_INLINE key_entry pack_entry(const offset &o) { return {pack_field(o.a, o.na), pack_field(o.b, o.nb)}; }
i64 low_count(key_entry e) { return static_cast<i64>(e.a >> 54 | (e.b >> 54) << 10); }
key entry_key(key_entry e) { return key_of(e.a & magnitude, e.b & magnitude); }
u64 entry_hash(key_entry e) { return key_hash(entry_key(e), e.a >> 53 & 1, e.b >> 53 & 1); }

// Whether the small offset o and the first direction of entry e have
// components of the same signs.
RAYTALLY_INLINE bool same_signs(const offset &o, key_entry e) {
	return (((e.a >> 53 ^ o.na) | (e.b >> 53 ^ o.nb)) & 1) == 0;
}

// Whether the small offset o lies on the ray of entry e.
RAYTALLY_INLINE bool lies_on(const offset &o, key_entry e) {
	return same_signs(o, e) && parallel(o.a, o.b, e.a & magnitude, e.b & magnitude);
}

// The entry of a ray looked up by its reduced direction.
struct dir_entry {
	dir d;
	i64 count;
};

// One list of entries, in the order first met.
template <class entry>
struct list {
	static constexpr std::size_t chunk = 1 << 12;
	std::vector<std::unique_ptr<entry[]>> chunks;
	std::size_t size = 0;

	entry &operator[](std::size_t i) { return chunks[i / chunk][i % chunk]; }

	void add(entry e) {
		if (size == most_entries)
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
		for (std::size_t i = 0; i < size; i += chunk) {
			const entry *c = chunks[i / chunk].get();
			for (std::size_t j = 0, got = std::min(chunk, size - i); j < got; ++j)
				f(c[j]);
		}
	}
};

list<key_entry> bykey;  // looked up by key
list<dir_entry> bydir;  // looked up by reduced direction

// The table over the entries
// --------------------------

void start_tally() {
	seed_hashes();
	make_table(least, 0);
}

// Makes the table 2^new_order slots, and puts every entry in it anew, by
// its hash as it is now.
void rebuild_from_entries(int new_order) {
	rebuild(new_order, bykey.size, bydir.size, [](bool by_dir, std::size_t i) {
		return by_dir ? dir_hash(bydir[i].d) : entry_hash(bykey[i]);
	});
}

// Puts the newest entry of a list, with hash h, into the table at the free
// place `at` its search ended on, and grows the table if it is then more than
// three quarters full.
void index_entry(const place &at, u64 h, bool by_dir) {
	take(at, h, by_dir, (by_dir ? bydir.size : bykey.size) - 1);
	if (crowded(bykey.size + bydir.size))
		grow(rebuild_from_entries);
}

// Counting a point
// ----------------

// Counts one more point on the ray with reduced direction d and hash h.
void count_dir(dir d, u64 h) {
	place at = search(h, true, [&](std::size_t i) { return bydir[i].d.a == d.a && bydir[i].d.b == d.b; });
	if (at.entry != 0) {
		++bydir[at.entry - 1].count;
		return;
	}
	bydir.add({d, 1});
	index_entry(at, h, true);
}

// Adds 2^20 to the carry of entry i.
void add_carry(std::size_t i) {
	auto at = std::lower_bound(carries.begin(), carries.end(), std::pair<std::size_t, i64>{i, 0},
	    [](const auto &u, const auto &v) { return u.first < v.first; });
	if (at == carries.end() || at->first != i)
		at = carries.insert(at, {i, 0});
	at->second += i64{1} << 20;
}

// Carries the count of entry i past 2^20, once its low half has wrapped.
void carry(std::size_t i) {
	key_entry &e = bykey[i];
	e.b += one;
	if (e.b < one)
		add_carry(i);
}

// Counts one more point on the ray of entry e, the i-th.
RAYTALLY_INLINE void count_on(key_entry &e, std::size_t i) {
	u64 was = e.a;
	e.a = was + one;
	if (RAYTALLY_RARE(e.a < was))  // the low half of the count wrapped: one add and its carry
		carry(i);
}

// Puts a new ray, of the small offset o with hash h, into the table at the
// free place `at`.
inline void add_ray(const offset &o, u64 h, const place &at) {
	key_entry e = pack_entry(o);
	e.a += one;
	bykey.add(e);
	index_entry(at, h, false);
}

// Whether two rays have been found to share a coarse key: the keys are to
// be made fine (count_later).
bool tied;

// Counts one more point at offset o, with its hash h = offset_hash(o), and
// returns true.  A ray whose key another ray holds is to be looked up by
// its reduced direction instead: then o and h are made that direction and
// its hash, its home is fetched, and the result is false, so that the
// caller can count it later (count_later), when the home is likely to be
// in the cache.  While the keys are coarse, such a ray is instead left as
// it is, to be counted later too, once the keys are fine.
bool count_by_search(offset &o, u64 &h) {
	if (!o.small) {
		count_dir(dir_of(o), h);
		return true;
	}
	bool shared = false;
	place at = search(h, false, [&](std::size_t i) {
		const key_entry &e = bykey[i];
		return lies_on(o, e) || (shared = same_signs(o, e) && key_of(o.a, o.b) == entry_key(e));
	});
	if (at.entry == 0) {
		add_ray(o, h, at);
		return true;
	}
	if (!shared) {
		count_on(bykey[at.entry - 1], at.entry - 1);
		return true;
	}
#ifndef RAYTALLY_COARSE_KEY
	if (!fine_keys) {
		tied = true;
		return false;
	}
#endif
	o = reduce(o);
	h = dir_hash(dir_of(o));
	fetch_home(h);
	return false;
}

// The same, with the common case first and inline: a ray met before,
// looked up by key, whose entry's slot is its home.  A new ray, even one
// whose home is free, takes the search: it comes once a ray, where a ray
// met before comes with each of its points.
RAYTALLY_INLINE bool count_point(offset &o, u64 &h) {
	if (o.small) {
		if (std::size_t i = home_entry(h)) {
			key_entry &e = bykey[i - 1];
			if (lies_on(o, e)) {
				count_on(e, i - 1);
				return true;
			}
		}
	}
	return count_by_search(o, h);
}

// Looks
// -----

// A look is where the lookup of a ray by key will go, found ahead of
// counting its point (look_up): the place of the first entry from the
// ray's home with the bits of its hash, or, with none, the free slot where
// the search ends.  The entry found is fetched meanwhile (fetch_entry), and
// the point counted later (count_by_look), trusting its look only as far as
// the table cannot have changed since.
using look = place;

RAYTALLY_INLINE look look_up(u64 h) { return search(h, false, [](std::size_t) { return true; }); }

// Asks for the entry a look found, if any, to be brought into the cache.
RAYTALLY_INLINE void fetch_entry(const look &l) {
	if (l.entry != 0)
		prefetch(&bykey[l.entry - 1]);
}

// Counts a point, as count_point does, whose ray was looked up ahead, by
// look l.  The entry it found, if it lies on the ray, is the ray's: an
// entry of another ray with the same key lies further on, if at all.  With
// no entry found, the ray is new if the place is still free in the same
// table (table.h: a place stays true so long), as a new entry of this key
// could only have gone there.  Anything else is looked up again.
RAYTALLY_INLINE bool count_by_look(offset &o, u64 &h, const look &l) {
	if (!o.small || !still_current(l))
		return count_point(o, h);
	if (l.entry != 0) {
		key_entry &e = bykey[l.entry - 1];
		if (lies_on(o, e)) {
			count_on(e, l.entry - 1);
			return true;
		}
	} else if (still_free(l)) {
		add_ray(o, h, l);
		return true;
	}
	return count_by_search(o, h);
}

// Points left for later
// ---------------------

// Counts the `waiting` points at o, with hashes h, that count_point() or
// count_by_look() left for later, and returns whether the keys turned fine
// meanwhile.  If two rays were found to share a coarse key, the keys are
// made fine first and the table rebuilt with them, so that each ray is
// found by its fine key from then on: until then every ray in the table
// has a coarse key of its own, and none has been looked up by its reduced
// direction for want of one, so none is counted in two places.  Those
// points are then hashed again; so must be any others whose hashes were
// taken with the coarse keys.  A point may still meet a ray with its fine
// key and go on to its reduced direction, a second call.
bool count_later(offset *o, u64 *h, std::size_t waiting) {
	bool turned = tied;
	if (tied) {
		tied = false;
		fine_keys = true;
		rebuild_from_entries(order);
		for (std::size_t j = 0; j < waiting; ++j) {
			h[j] = offset_hash(o[j]);
			fetch_home(h[j]);
		}
	}
	for (std::size_t j = 0; j < waiting; ++j)
		while (!count_point(o[j], h[j])) {
		}
	return turned;
}

// The answer
// ----------

// The largest count in the tally, or 0 if it is empty.  It is taken once,
// at the end, from the entries, rather than after every point.
i64 largest() {
	i64 best = 0;
	bykey.each([&](key_entry e) { best = std::max(best, low_count(e)); });
	for (auto [i, c] : carries)
		best = std::max(best, c + low_count(bykey[i]));
	bydir.each([&](const dir_entry &e) { best = std::max(best, e.count); });
	return best;
}

}  // namespace
