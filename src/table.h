// The table under the tally: open addressing over entries it never reads,
// at most three quarters full.  Its slots say where each entry is and hold
// the top bits of the entry's hash, from which the table doubles in place,
// with no second table beside it (realloc may still copy the slots, where
// it cannot grow the block where it is).  The slot word is the table's
// own: the tally (tally.h) keeps the entries, in two lists, and sees only
// places, what a search found and where a new entry may go, as abseil's
// find_or_prepare_insert gives them (or, for a home slot alone, which
// entry it holds: home_entry); it says which entry a search has
// found, and gives the hashes of all its entries when the table must be
// rebuilt from them.
//
// The sections below: the slot; the table and a slot's home; places and
// the search from a home, which every look-up and insertion goes through;
// doubling in place; and the rebuild.

#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "bits.h"

namespace {

// The slot
// --------
//
// A slot is one 64-bit word, 0 when empty.  A full slot holds the top bits
// of an entry's hash, which of the two lists the entry is in, and its index
// there, plus 1 so that no full slot is 0:
//
//            63 .............. 33   32   31 ................ 0
//    empty:   0 ..............  0    0    0 ................ 0
//     full:   h ..............  h    l    i ................ i
//
//    h  the top hash_bits bits of the entry's hash, 31 of them; a test
//       build may keep fewer (RAYTALLY_TAG_BITS), and the bits below them
//       down to the list's are then 0
//    l  the list: 0 for a ray looked up by its key, 1 for one looked up by
//       its reduced direction
//    i  the entry's index in its list, + 1
//
// A slot's home is the top bits of its hash, so that `h` tells a slot's
// home in any table of up to 2^hash_bits slots (doubling in place); the
// rest of `h`, hash_bits - order bits in a table of 2^order slots, lets
// most slots of other entries that share a home be passed over without a
// look at the entry.  Each list is indexed in 32 bits: 2^32 - 1 rays, more than 64 GiB
// of entries, is as many as the table holds.
#ifndef RAYTALLY_TAG_BITS
#define RAYTALLY_TAG_BITS 31
#endif
constexpr int hash_bits = RAYTALLY_TAG_BITS;
constexpr u64 index_field = (u64{1} << 32) - 1, list_bit = index_field + 1,
              hash_field = ~u64{0} << (64 - hash_bits);
static_assert(hash_bits >= 12 && hash_bits <= 31, "the slot's hash bits");

// What the slot of an entry with hash h holds above its index, in the list
// of reduced directions if `by_dir`.
RAYTALLY_INLINE u64 tag_word(u64 h, bool by_dir) { return (h & hash_field) | (by_dir ? list_bit : 0); }

// The slot of the entry with index i and hash h.
RAYTALLY_INLINE u64 slot_word(u64 h, bool by_dir, std::size_t i) { return tag_word(h, by_dir) | (i + 1); }

// The index of the entry of the full slot w.
RAYTALLY_INLINE std::size_t index_of(u64 w) { return static_cast<std::size_t>(w & index_field) - 1; }

// How many entries each list may index: 2^32 - 1.
constexpr std::size_t most_entries = index_field;

// The table and a slot's home
// ---------------------------

// The table starts with 2^least slots, 32 KiB.  A test build may start it
// smaller (RAYTALLY_LEAST), so that small inputs reach the doublings and
// the pipeline (pipeline.h), which starts once the table has grown.
#ifndef RAYTALLY_LEAST
#define RAYTALLY_LEAST 12
#endif
constexpr int least = RAYTALLY_LEAST;
static_assert(least >= 2 && least <= hash_bits, "the first table's size");

struct deleter {
	void operator()(u64 *table) const { std::free(table); }
};
std::unique_ptr<u64[], deleter> slots;
int order;  // the table has 2^order slots
std::size_t mask;  // 2^order - 1
unsigned stamp;  // how many times the table has been made anew

// Makes the table 2^new_order slots, the first `kept` of which it had
// before and keeps; the rest are empty.  It is made larger by realloc,
// which grows the block where it is when it can, and for a large block
// moves its pages rather than copy them (mremap, on Linux): so the table is
// held twice only where realloc must copy it, and then only while it does.
void make_table(int new_order, std::size_t kept) {
	std::size_t total = std::size_t{1} << new_order;
	u64 *grown = static_cast<u64 *>(std::realloc(slots.get(), total * sizeof(u64)));
	if (grown == nullptr)
		throw std::bad_alloc();
	(void)slots.release();
	slots.reset(grown);
	populate(grown + kept, (total - kept) * sizeof(u64));
	std::memset(grown + kept, 0, (total - kept) * sizeof(u64));
	order = new_order;
	mask = total - 1;
	++stamp;
}

// Whether the table is still its first.  The first table, of 32 KiB, stays
// in the cache while the points are counted: fetching its slots ahead
// (fetch_home) is not worth the instructions, and the pipeline (pipeline.h)
// counts each batch as soon as it is read while it lasts.
RAYTALLY_INLINE bool first_table() { return order == least; }

// Whether the table holds more than three quarters of its slots' worth of
// entries, `entries` of them.
bool crowded(std::size_t entries) { return 4 * entries > 3 * (mask + 1); }

RAYTALLY_INLINE std::size_t home(u64 h) { return static_cast<std::size_t>(h >> (64 - order)); }

// Fetches the slots a search from hash h's home is likely to pass: the home's
// cache line and, when the home lies in that line's second half, the next
// one, which the slot four on then lies in; but not in the first table.
RAYTALLY_INLINE void fetch_home(u64 h) {
	if (first_table())
		return;
	std::size_t j = home(h);
	prefetch(&slots[j]);
	prefetch(&slots[(j + 4) & mask]);
}

// Places and the search from a home
// ---------------------------------
//
// What the tally sees of the table is places: where a search stopped, the
// slot of the entry it found or the free slot where a new entry of its key
// would go.  A place stays true only while the table is the same (its
// stamp): a table only fills free slots, so if the free slot where a search
// ended is still free in the same table, every slot before it still holds
// what it held, and the search would end there again.

struct place {
	std::size_t slot;
	std::size_t entry;  // the index + 1 of the entry found, or 0: the slot is free
	unsigned stamp;     // the table's stamp when it was found
};

// Goes through the slots from hash h's home up to the first free one, and
// stops early at a slot of the list of reduced directions if `by_dir`,
// with h's hash bits, whose entry `match` takes, given its index: returns
// where it stopped, the entry's slot or the free one.  The slots of other
// entries are passed over without a look at their entries.
template <class F>
RAYTALLY_INLINE place search(u64 h, bool by_dir, F match) {
	std::size_t j = home(h);
	u64 tag = tag_word(h, by_dir), w;
	for (; (w = slots[j]) != 0; j = (j + 1) & mask)
		if ((w & ~index_field) == tag && match(index_of(w)))
			return {j, index_of(w) + 1, stamp};
	return {j, 0, stamp};
}

// The search from hash h's home in the list by key, as far as the home
// slot alone tells it: the index + 1 of the entry there if it has h's
// bits, else 0, when the home is free or a search must go on past it.  A
// free slot needs no test of its own: its index field, 0, gives 0.
RAYTALLY_INLINE std::size_t home_entry(u64 h) {
	u64 w = slots[home(h)];
	return (w & ~index_field) == tag_word(h, false) ? static_cast<std::size_t>(w & index_field) : 0;
}

// Whether the place `at` was found in the table as it is now.
RAYTALLY_INLINE bool still_current(const place &at) { return at.stamp == stamp; }

// Whether the slot of the place `at`, found in the table as it is now, is
// still free.
RAYTALLY_INLINE bool still_free(const place &at) { return slots[at.slot] == 0; }

// Gives the free slot of the place `at`, found in the table as it is now,
// to the entry with index i and hash h, in the list of reduced directions
// if `by_dir`.
RAYTALLY_INLINE void take(const place &at, u64 h, bool by_dir, std::size_t i) {
	slots[at.slot] = slot_word(h, by_dir, i);
}

// Puts slot word w, of hash h, into the first free slot from its home.
void put(u64 w, u64 h) { slots[search(h, false, [](std::size_t) { return false; }).slot] = w; }

// Doubling in place
// -----------------
//
// A slot's new home, the top bits of its hash taken one bit further, is
// twice its old home or one more.  The old slots are taken up from the last
// one back, each cleared and put in the first free slot from its new home.
// The slots its search passes are then all of the new table, as every old
// slot after it has been taken up already, so none is left behind a gap.
// A slot whose new home lies before its old place, or whose search would
// reach the end of the table, could pass old slots still to come: it waits
// until they have all been taken up.
//
// A table of 2^hash_bits slots has no room for the new homes in its slots:
// it is rebuilt from the entries, by `from_entries(new_order)`, which the
// tally gives, as only the tally knows the entries.
template <class F>
void grow(F from_entries) {
	std::size_t old = mask + 1;
	if (order < hash_bits) {
		make_table(order + 1, old);
		// The table's words in locals: a store into a slot could be taken
		// to change `mask` (both are 64-bit words), which each move would
		// then load again.
		u64 *const t = slots.get();
		const std::size_t last = mask;
		const int shift = 64 - order;
		// The full slots are found 64 at a time, the last one lowest in a
		// mask: a loop over its bits mispredicts once, as it ends, where
		// with eight at a time it did for about every sixth slot moved.  A
		// doubling of 2^16 slots then took 5.4 to 7.1 ns a slot moved,
		// against 6.9 to 8.6 (its fresh pages included).  A table of fewer
		// than 64 slots, in a test build, is one group.
		const std::size_t group = old < 64 ? old : 64;
		std::vector<u64> later;
		for (std::size_t g = old; g > 0; g -= group) {
			u64 full = 0;
			for (std::size_t i = 0; i < group; ++i)
				full |= u64{t[g - 1 - i] != 0} << i;
			for (; full != 0; full &= full - 1) {
				std::size_t from = g - 1 - static_cast<std::size_t>(ctz(full));
				u64 w = t[from];
				t[from] = 0;
				auto j = static_cast<std::size_t>(w >> shift);
				if (j >= from) {
					while (t[j] != 0 && j < last)
						++j;
					if (t[j] == 0) {
						t[j] = w;
						continue;
					}
				}
				later.push_back(w);
			}
		}
		for (u64 w : later)
			put(w, w);
		return;
	}
	from_entries(order + 1);
}

// The rebuild
// -----------

// Makes the table 2^new_order slots, empty, and puts every entry in it:
// the `nkeys` entries of the list by key, then the `ndirs` of the list by
// reduced direction, each entry's hash, hash_of(by_dir, i) for the entry
// with index i, computed `ahead` entries before it is put and its home
// fetched meanwhile.
template <class F>
void rebuild(int new_order, std::size_t nkeys, std::size_t ndirs, F hash_of) {
	make_table(new_order, 0);
	constexpr std::size_t ahead = 16;
	u64 hashes[ahead];
	for (bool by_dir : {false, true}) {
		std::size_t entries = by_dir ? ndirs : nkeys;
		for (std::size_t i = 0; i < entries + ahead; ++i) {
			if (i >= ahead) {
				u64 h = hashes[i % ahead];
				put(slot_word(h, by_dir, i - ahead), h);
			}
			if (i < entries) {
				hashes[i % ahead] = hash_of(by_dir, i);
				prefetch(&slots[home(hashes[i % ahead])]);
			}
		}
	}
}

}  // namespace
