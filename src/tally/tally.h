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
// looking up (entries.h).  The table over them (table.h) holds only where each entry
// is and some bits of its hash, in slot words the tally never sees: it
// asks the table for places.  Memory grows with the number of distinct rays
// only.
//
// What the rest of the program calls: start_tally and largest (main.cpp);
// count_point, look_up and fetch_entry, count_by_look and count_later,
// fetch_home and first_table (pipeline.h).  Nothing outside reads the
// tally's state.

#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>

#include "../bits.h"
#include "../knobs.h"
#include "entries.h"
#include "hash.h"
#include "ray.h"
#include "table.h"

namespace {

// The table over the entries
// --------------------------

table tab;

void start_tally() {
	seed_hashes();
	tab.start();
}

// Whether the table is still its first, and the fetch of hash h's home,
// for the pipeline (table.h).
RAYTALLY_INLINE bool first_table() { return tab.first(); }
RAYTALLY_INLINE void fetch_home(u64 h) { tab.fetch_home(h); }

// The hash of entry i of a list, as the table asks for it when it is
// rebuilt from the entries.
u64 hash_of_entry(bool by_dir, std::size_t i) { return by_dir ? dir_hash(bydir[i].d) : entry_hash(bykey[i]); }

// Puts the newest entry of a list, with hash h, into the table at the free
// place `at` its search ended on, and grows the table if it is then more than
// three quarters full.
void index_entry(const place &at, u64 h, bool by_dir) {
	tab.take(at, h, by_dir, (by_dir ? bydir.size : bykey.size) - 1);
	if (tab.crowded(bykey.size + bydir.size))
		tab.grow(bykey.size, bydir.size, hash_of_entry);
}

// Counting a point
// ----------------

// Counts one more point on the ray with reduced direction d and hash h.
void count_dir(dir d, u64 h) {
	place at = tab.search(h, true, [&](std::size_t i) { return bydir[i].d.a == d.a && bydir[i].d.b == d.b; });
	if (at.found()) {
		++bydir[at.entry].count;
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
	place at = tab.search(h, false, [&](std::size_t i) {
		const key_entry &e = bykey[i];
		return lies_on(o, e) || (shared = same_signs(o, e) && key_of(o.a, o.b) == entry_key(e));
	});
	if (!at.found()) {
		add_ray(o, h, at);
		return true;
	}
	if (!shared) {
		count_on(bykey[at.entry], at.entry);
		return true;
	}
	if (!knobs::coarse_only && !fine_keys) {
		tied = true;
		return false;
	}
	o = reduce(o);
	h = dir_hash(dir_of(o));
	fetch_home(h);
	return false;
}

// Looks
// -----

// A look is where the lookup of a ray by key will go: the place of the
// first entry from the ray's home with the bits of its hash, or, with none,
// the free slot where the search ends.  The pipeline takes it ahead of
// counting the point, and fetches the entry found meanwhile (fetch_entry);
// counting a point as soon as it is read takes it then.
using look = place;

RAYTALLY_INLINE look look_up(u64 h) {
	return tab.search(h, false, [](std::size_t) { return true; });
}

// Asks for the entry a look found, if any, to be brought into the cache.
RAYTALLY_INLINE void fetch_entry(const look &l) {
	if (l.found())
		prefetch(&bykey[l.entry]);
}

// Counts a point, as count_by_search does, by look l, trusting it only as
// far as the table cannot have changed since.  The entry it found, if it
// lies on the ray, is the ray's: an entry of another ray with the same key
// lies further on, if at all.  With no entry found, the ray is new if the
// place is still free in the same table (table.h: a place stays true so
// long), as a new entry of this key could only have gone there.  Anything
// else is searched for again.
RAYTALLY_INLINE bool count_by_look(offset &o, u64 &h, const look &l) {
	if (o.small && tab.still_current(l)) {
		if (l.found()) {
			key_entry &e = bykey[l.entry];
			if (lies_on(o, e)) {
				count_on(e, l.entry);
				return true;
			}
		} else if (tab.still_free(l)) {
			add_ray(o, h, l);
			return true;
		}
	}
	return count_by_search(o, h);
}

// Counts a point as soon as it is read, as count_by_search does, with the
// common case first and inline: a ray met before, looked up by key, whose
// entry's slot is its home.  A new ray, even one whose home is free, takes
// the search: it comes once a ray, where a ray met before comes with each
// of its points.
RAYTALLY_INLINE bool count_point(offset &o, u64 &h) {
	std::size_t i;
	if (o.small && tab.at_home(h, i)) {
		key_entry &e = bykey[i];
		if (lies_on(o, e)) {
			count_on(e, i);
			return true;
		}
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
		tab.rebuild(bykey.size, bydir.size, hash_of_entry);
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
