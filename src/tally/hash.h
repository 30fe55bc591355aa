// The tally's hashes, drawn afresh for each run from universal families, so
// that an input written in advance makes its lookups collide only with the
// small chance below.  The seeds come from std::random_device; where it
// gives none, from the clock, which someone who knew when the program would
// run could guess.
//
// Both hash a pair of 64-bit words by Thorup's pair-multiply: the four
// 32-bit halves, each plus a random 64-bit seed, multiplied in pairs and
// added, modulo 2^64.  Two different pairs then agree in the top l bits
// with probability about 2^-l over the seeds, and only top bits are used.
// A small direction is hashed by its key (ray.h), the sign of its first
// component in the quotient's sign bit, which is otherwise 0, and the sign
// of its second as one of two random numbers added; a large direction by
// its two components, with seeds of its own.

#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <random>

#include "../bits.h"
#include "ray.h"

namespace {

u64 seeds[12];

void seed_hashes() {
	try {
		std::random_device rd;
		for (u64 &seed : seeds)
			seed = u64{rd()} << 32 | rd();
	} catch (const std::exception &) {
		// No source of randomness: fall back on the clock.
		auto tick = static_cast<u64>(std::chrono::steady_clock::now().time_since_epoch().count());
		for (u64 &seed : seeds)
			seed = tick = tick * 0x9e3779b97f4a7c15 + 1;
	}
}

// The product of the halves of x, each plus a seed: one word's share.
RAYTALLY_INLINE u64 word_share(u64 x, const u64 *seed) { return ((x & 0xffffffff) + seed[0]) * ((x >> 32) + seed[1]); }

RAYTALLY_INLINE u64 pair_hash(u64 x, u64 y, const u64 *seed) {
	return word_share(x, seed) + word_share(y, seed + 2) + seed[4];
}

// The hash of a small offset with key `id` and signs na and nb (1 where
// negative).  A coarse key's q2 is 0, so that the pair's second product
// would be a constant: it is left out.
RAYTALLY_INLINE u64 key_hash(key id, u64 na, u64 nb) {
	u64 x = id.q | na << 63;
	if (!fine_keys)
		return word_share(x, seeds) + seeds[5 + nb];
	return pair_hash(x, id.q2, seeds) + seeds[5 + nb];
}

// The hash of a direction looked up as it is: a large one, or a small one
// reduced.
RAYTALLY_INLINE u64 dir_hash(dir d) { return pair_hash(d.a, d.b, seeds + 7); }

// The hash the tally first looks an offset up by.
RAYTALLY_INLINE u64 offset_hash(const offset &o) {
	return o.small ? key_hash(key_of(o.a, o.b), o.na, o.nb) : dir_hash(dir_of(o));
}

}  // namespace
