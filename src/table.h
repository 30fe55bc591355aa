// The table under the tally: open addressing over entries it never reads,
// at most three quarters full.  Its slots say where each entry is and hold
// the top bits of the entry's hash, from which the table doubles in place,
// so that it is never held twice.  The tally (tally.h) keeps the entries,
// in two lists, says which entry a search has found, and gives the hashes
// of all its entries when the table must be rebuilt from them.
//
// The sections below: the slot; the table and a slot's home; the search
// from a home, which every look-up and insertion goes through; doubling in
// place; and the rebuild.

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
//     full:   h ..............  h    l    e ................ e
//
//    h  the top hash_bits bits of the entry's hash, 31 of them; a test
//       build may keep fewer (RAYTALLY_TAG_BITS), and the bits below them
//       down to the list's are then 0
//    l  the list: 0 for a ray looked up by its key, 1 for one looked up by
//       its reduced direction
//    e  the entry's index in its list, + 1
//
// A slot's home is the top bits of its hash, so that `h` tells a slot's
// home in any table of up to 2^hash_bits slots (doubling in place); the
// rest of `h`, hash_bits - k bits in a table of 2^k slots, lets most slots
// of other entries that share a home be passed over without a look at the
// entry.  Each list is indexed in 32 bits: 2^32 - 1 rays, more than 64 GiB
// of entries, is as many as the table holds.
#ifndef RAYTALLY_TAG_BITS
#define RAYTALLY_TAG_BITS 31
#endif
constexpr int hash_bits = RAYTALLY_TAG_BITS;
constexpr u64 index_mask = (u64{1} << 32) - 1, list_mask = index_mask + 1,
              hash_mask = ~u64{0} << (64 - hash_bits);
static_assert(hash_bits >= 12 && hash_bits <= 31, "the slot's hash bits");

// The slot of the entry with index e - 1 and hash h, in the list of
// reduced directions if `by_dir`; with e = 0, what any such slot holds
// above its index.
RAYTALLY_INLINE u64 slot_word(u64 h, bool by_dir, std::size_t e) {
	return (h & hash_mask) | (by_dir ? list_mask : 0) | e;
}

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
	void operator()(u64 *s) const { std::free(s); }
};
std::unique_ptr<u64[], deleter> slots;
int order;  // the table has 2^order slots
std::size_t mask;  // 2^order - 1
unsigned stamp;  // how many times the table has been made anew

// Makes the table 2^k slots, the first `kept` of which it had before and
// keeps; the rest are empty.  It is made larger by realloc, which can move
// its pages rather than copy them, so that the table is never held twice.
void make_table(int k, std::size_t kept) {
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

// Whether the table is still its first, which stays in the cache.
RAYTALLY_INLINE bool first_table() { return order == least; }

// Whether n entries are more than the table holds: three quarters of its
// slots.
bool crowded(std::size_t n) { return 4 * n > 3 * (mask + 1); }

RAYTALLY_INLINE std::size_t home(u64 h) { return static_cast<std::size_t>(h >> (64 - order)); }

// Fetches the slots a search from hash h's home is likely to pass: the home's
// cache line and, when the home lies in that line's second half, the next
// one, which the slot four on then lies in.  The first table, of 32 KiB,
// stays in the cache while the points are counted, so that it is not
// worth the instructions.
RAYTALLY_INLINE void fetch_home(u64 h) {
	if (first_table())
		return;
	std::size_t j = home(h);
	prefetch(&slots[j]);
	prefetch(&slots[(j + 4) & mask]);
}

// The search from a home
// ----------------------

// Goes through the slots from hash h's home up to the first free one, and
// stops early at a slot of the list of reduced directions if `by_dir`,
// with h's hash bits, whose entry `match` takes, given its index: returns
// the slot where it stopped, the entry's or the free one.  The slots of
// other entries are passed over without a look at their entries.
template <class F>
RAYTALLY_INLINE std::size_t search(u64 h, bool by_dir, F match) {
	std::size_t j = home(h);
	for (u64 s; (s = slots[j]) != 0; j = (j + 1) & mask)
		if ((s & ~index_mask) == slot_word(h, by_dir, 0) &&
		    match(static_cast<std::size_t>(s & index_mask) - 1))
			break;
	return j;
}

// Puts slot s with hash h into the first free slot from its home.
void place(u64 s, u64 h) { slots[search(h, false, [](std::size_t) { return false; })] = s; }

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
// it is rebuilt from the entries, by `from_entries(k)`, which the tally
// gives, as only the tally knows the entries.
template <class F>
void grow(F from_entries) {
	std::size_t size = mask + 1;
	if (order < hash_bits) {
		make_table(order + 1, size);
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
				std::size_t j = home(s);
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
	from_entries(order + 1);
}

// The rebuild
// -----------

// Makes the table 2^k slots, empty, and puts every entry in it: the
// `nkeys` entries of the list by key, then the `ndirs` of the list by
// reduced direction, each entry's hash, hash_of(by_dir, e) for the entry
// with index e, computed `ahead` entries before it is placed and its home
// fetched meanwhile.
template <class F>
void rebuild(int k, std::size_t nkeys, std::size_t ndirs, F hash_of) {
	make_table(k, 0);
	constexpr std::size_t ahead = 16;
	u64 hashes[ahead];
	for (bool by_dir : {false, true}) {
		std::size_t n = by_dir ? ndirs : nkeys;
		for (std::size_t e = 0; e < n + ahead; ++e) {
			if (e >= ahead) {
				u64 h = hashes[e % ahead];
				place(slot_word(h, by_dir, e - ahead + 1), h);
			}
			if (e < n) {
				hashes[e % ahead] = hash_of(by_dir, e);
				prefetch(&slots[home(hashes[e % ahead])]);
			}
		}
	}
}

}  // namespace
