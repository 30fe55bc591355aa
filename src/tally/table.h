// The table under the tally: open addressing over entries it never reads,
// at most three quarters full.  Its slots say where each entry is and hold
// the top bits of the entry's hash, from which the table doubles in place,
// with no second table beside it (realloc may still copy the slots, where
// it cannot grow the block where it is).  The slot word is the table's
// own, and so are the table's words, private to the class below: the
// tally (tally.h) keeps the entries, in two lists, and sees only places,
// what a search found and where a new entry may go, as abseil's
// find_or_prepare_insert gives them; it says which entry a search has
// found, and gives the hashes of all its entries when the table must be
// rebuilt from them.
//
// The sections below: the slot; the probe, which every look-up, insertion
// and move of a slot goes through; places; the table and a slot's home;
// doubling in place; and the rebuild.

#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "../bits.h"
#include "../knobs.h"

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
//       build may keep fewer (knobs.h), and the bits below them down to
//       the list's are then 0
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
constexpr int hash_bits = knobs::tag_bits;
constexpr u64 index_field = (u64{1} << 32) - 1, list_bit = index_field + 1, hash_field = ~u64{0} << (64 - hash_bits);
static_assert(hash_bits >= 12 && hash_bits <= 31, "the slot's hash bits");

// What the slot of an entry with hash h holds above its index, in the list
// of reduced directions if `by_dir`.
RAYTALLY_INLINE u64 tag_word(u64 h, bool by_dir) { return (h & hash_field) | (by_dir ? list_bit : 0); }

// The slot of the entry with index i and hash h.
RAYTALLY_INLINE u64 slot_word(u64 h, bool by_dir, std::size_t i) { return tag_word(h, by_dir) | (i + 1); }

// The index of the entry of the slot w, or ~0 if it is free (place::none).
RAYTALLY_INLINE std::size_t index_of(u64 w) { return static_cast<std::size_t>(w & index_field) - 1; }

// Whether the full slot w is of an entry with h's bits, in the list of
// reduced directions if `by_dir`.
RAYTALLY_INLINE bool has_tag(u64 w, u64 h, bool by_dir) { return (w & ~index_field) == tag_word(h, by_dir); }

// How many entries each list may index: 2^32 - 1.
constexpr std::size_t most_entries = index_field;

// The probe
// ---------

// Where a probe stopped: the slot, and the word it holds, 0 if it is free.
struct stop {
	std::size_t slot;
	u64 word;
};

// Goes through the slots of t from j on, in order, wrapping by `mask`, up
// to the first free one or the first full one where `at(j, word)` holds.
template <class F>
RAYTALLY_INLINE stop probe(const u64 *t, std::size_t mask, std::size_t j, F at) {
	u64 w;
	while ((w = t[j]) != 0 && !at(j, w))
		j = (j + 1) & mask;
	return {j, w};
}

// Places
// ------
//
// What the tally sees of the table is places: where a search stopped, the
// slot of the entry it found or the free slot where a new entry of its key
// would go.  A place stays true only while the table is the same (its
// stamp): a table only fills free slots, so if the free slot where a search
// ended is still free in the same table, every slot before it still holds
// what it held, and the search would end there again.
struct place {
	// No entry: the slot is free.  It is what index_of() gives for a free
	// slot's word, 0.
	static constexpr std::size_t none = ~std::size_t{0};

	std::size_t slot;
	std::size_t entry;  // the index of the entry found, or none
	unsigned stamp;     // the table's stamp when it was found

	bool found() const { return entry != none; }
};

// The table and a slot's home
// ---------------------------

// The table starts with 2^least slots, 32 KiB; a test build may start it
// smaller (knobs.h), so that small inputs reach the doublings and the
// pipeline (pipeline.h), which starts once the table has grown.
constexpr int least = knobs::least;
static_assert(least >= 2 && least <= hash_bits, "the first table's size");

class table {
public:
	// Makes the first table, empty.
	void start() { make(least, 0); }

	// Whether the table is still its first.  The first table, of 32 KiB,
	// stays in the cache while the points are counted: fetching its slots
	// ahead (fetch_home) is not worth the instructions, and the pipeline
	// counts each batch as soon as it is read while it lasts.
	RAYTALLY_INLINE bool first() const { return order_ == least; }

	// Whether the table holds more than three quarters of its slots' worth
	// of entries, `entries` of them.
	bool crowded(std::size_t entries) const { return 4 * entries > 3 * (mask_ + 1); }

	// Fetches the slots a search from hash h's home is likely to pass: the
	// home's cache line and, when the home lies in that line's second half,
	// the next one, which the slot four on then lies in; but not in the
	// first table.
	RAYTALLY_INLINE void fetch_home(u64 h) const {
		if (first())
			return;
		std::size_t j = home(h);
		prefetch(&slots_[j]);
		prefetch(&slots_[(j + 4) & mask_]);
	}

	// Searches from hash h's home, up to the first free slot, and stops
	// early at a slot of the list of reduced directions if `by_dir`, with
	// h's bits, whose entry `match` takes, given its index: returns where it
	// stopped, the entry's slot or the free one.  The slots of other entries
	// are passed over without a look at their entries.
	template <class F>
	RAYTALLY_INLINE place search(u64 h, bool by_dir, F match) const {
		stop s = probe(slots_.get(), mask_, home(h),
		    [&](std::size_t, u64 w) { return has_tag(w, h, by_dir) && match(index_of(w)); });
		return {s.slot, index_of(s.word), stamp_};
	}

	// The search from hash h's home in the list by key, as far as the home
	// slot alone tells it, the probe's first step: whether the home holds
	// an entry with h's bits, and its index in `i`.  A search must go on
	// where it does not, unless the home is free.  A free slot is told
	// apart first: its bits above the index, all 0, are those of a key
	// whose hash has its top bits 0.
	RAYTALLY_INLINE bool at_home(u64 h, std::size_t &i) const {
		stop s = probe(slots_.get(), mask_, home(h), [](std::size_t, u64) { return true; });
		i = index_of(s.word);
		return s.word != 0 && has_tag(s.word, h, false);
	}

	// Whether the place `at` was found in the table as it is now.
	RAYTALLY_INLINE bool still_current(const place &at) const { return at.stamp == stamp_; }

	// Whether the slot of the place `at`, found in the table as it is now,
	// is still free.
	RAYTALLY_INLINE bool still_free(const place &at) const { return slots_[at.slot] == 0; }

	// Gives the free slot of the place `at`, found in the table as it is
	// now, to the entry with index i and hash h, in the list of reduced
	// directions if `by_dir`.
	RAYTALLY_INLINE void take(const place &at, u64 h, bool by_dir, std::size_t i) {
		slots_[at.slot] = slot_word(h, by_dir, i);
	}

	template <class F>
	void grow(std::size_t nkeys, std::size_t ndirs, F hash_of);
	template <class F>
	void rebuild(std::size_t nkeys, std::size_t ndirs, F hash_of) {
		rebuild_at(order_, nkeys, ndirs, hash_of);
	}

private:
	struct deleter {
		void operator()(u64 *t) const { std::free(t); }
	};
	std::unique_ptr<u64[], deleter> slots_;
	int order_ = 0;         // the table has 2^order_ slots
	std::size_t mask_ = 0;  // 2^order_ - 1
	unsigned stamp_ = 0;    // how many times the table has been made anew

	RAYTALLY_INLINE std::size_t home(u64 h) const { return static_cast<std::size_t>(h >> (64 - order_)); }

	// Puts slot word w, of hash h, into the first free slot from its home.
	void put(u64 w, u64 h) {
		slots_[probe(slots_.get(), mask_, home(h), [](std::size_t, u64) { return false; }).slot] = w;
	}

	// Makes the table 2^new_order slots, the first `kept` of which it had
	// before and keeps; the rest are empty.  It is made larger by realloc,
	// which grows the block where it is when it can, and for a large block
	// moves its pages rather than copy them (mremap, on Linux): so the table
	// is held twice only where realloc must copy it, and then only while it
	// does.
	void make(int new_order, std::size_t kept) {
		std::size_t total = std::size_t{1} << new_order;
		u64 *grown = static_cast<u64 *>(std::realloc(slots_.get(), total * sizeof(u64)));
		if (grown == nullptr)
			throw std::bad_alloc();
		(void)slots_.release();
		slots_.reset(grown);
		populate(grown + kept, (total - kept) * sizeof(u64));
		std::memset(grown + kept, 0, (total - kept) * sizeof(u64));
		order_ = new_order;
		mask_ = total - 1;
		++stamp_;
	}

	template <class F>
	void rebuild_at(int new_order, std::size_t nkeys, std::size_t ndirs, F hash_of);
};

// Doubling in place
// -----------------
//
// A slot's new home, the top bits of its hash taken one bit further, is
// twice its old home or one more.  The old slots are taken up from the last
// one back, each cleared and put in the first free slot from its new home.
// The slots its probe passes are then all of the new table, as every old
// slot after it has been taken up already, so none is left behind a gap.
// A slot whose new home lies before its old place, or whose probe would
// reach the end of the table, could pass old slots still to come: it waits
// until they have all been taken up.
//
// A table of 2^hash_bits slots has no room for the new homes in its slots:
// it is rebuilt from the entries, the `nkeys` of the list by key and the
// `ndirs` of the list by reduced direction, by their hashes, hash_of(by_dir,
// i) for the entry with index i, as only the tally knows the entries.
template <class F>
void table::grow(std::size_t nkeys, std::size_t ndirs, F hash_of) {
	if (order_ >= hash_bits)
		return rebuild_at(order_ + 1, nkeys, ndirs, hash_of);
	std::size_t old = mask_ + 1;
	make(order_ + 1, old);
	// The table's words in locals: a store into a slot could be taken to
	// change `mask_` (both are 64-bit words), which each move would then
	// load again.
	u64 *const t = slots_.get();
	const std::size_t last = mask_;
	const int shift = 64 - order_;
	// The full slots are found 64 at a time, the last one lowest in a
	// mask: a loop over its bits mispredicts once, as it ends, where with
	// eight at a time it did for about every sixth slot moved.  A doubling
	// of 2^16 slots then took 5.4 to 7.1 ns a slot moved, against 6.9 to
	// 8.6 (its fresh pages included).  A table of fewer than 64 slots, in a
	// test build, is one group.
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
				// No wrapping, and no further than the last slot.
				stop s = probe(t, ~std::size_t{0}, j, [last](std::size_t i, u64) { return i >= last; });
				if (s.word == 0) {
					t[s.slot] = w;
					continue;
				}
			}
			later.push_back(w);
		}
	}
	for (u64 w : later)
		put(w, w);
}

// The rebuild
// -----------

// Makes the table 2^new_order slots, empty, and puts every entry in it:
// the `nkeys` entries of the list by key, then the `ndirs` of the list by
// reduced direction, each entry's hash, hash_of(by_dir, i) for the entry
// with index i, computed `ahead` entries before it is put and its home
// fetched meanwhile.
template <class F>
void table::rebuild_at(int new_order, std::size_t nkeys, std::size_t ndirs, F hash_of) {
	make(new_order, 0);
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
				prefetch(&slots_[home(hashes[i % ahead])]);
			}
		}
	}
}

}  // namespace
