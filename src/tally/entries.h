// The entries of the tally, one for each ray met, in chunks that never
// move, one list for each way of looking a ray up (tally.h): a ray looked
// up by key in 16 bytes, with its first direction and its count packed, and
// one looked up by its reduced direction in 24.

#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "../bits.h"
#include "hash.h"
#include "ray.h"
#include "table.h"

namespace {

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
constexpr u64 one = u64{1} << 54;   // 1 in a word's top ten bits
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

}  // namespace
