// The pipeline: the points, from the input to the tally, in batches of 16
// that go through three stages, so that a point on a ray met before waits
// for neither its slot nor its entry, even in a table far larger than the
// caches.  Each column below is a round:
//
//     batch t:       read   look   count
//     batch t + 1:          read   look   count
//     batch t + 2:                 read   look   count
//
// A batch is read and the home slots of its points' rays fetched; a round
// later it is looked up in those slots, in the cache by then, and the
// entries found are fetched; a round after that it is counted, its slots and
// entries in the cache.  The batches are a ring of three, indexed by the
// batch number: batch t is ring[t % 3] from its reading to its count, and
// batch t + 3 is read into it the round after.  Whatever the table does while
// a batch is in flight, its points are counted as if they had been looked up
// only then (tally/tally.h); when the keys turn fine, the hashes of the points in
// flight are made anew.

#pragma once

#include <algorithm>
#include <cstddef>

#include "bits.h"
#include "reader/reader.h"
#include "tally/hash.h"
#include "tally/ray.h"
#include "tally/tally.h"

namespace {

constexpr std::size_t batch_size = 16, stages = 3;

struct batch {
	offset o[batch_size];
	u64 h[batch_size];
	look l[batch_size];
	std::size_t size;
};

// The stages
// ----------

// Reads up to a batch of points into b, and fetches their home slots;
// counts in `same` the points equal to (n, m).  The points are first all
// read, then all keyed: the keys' divisions, each waiting on its operands'
// conversion, then overlap with one another, where between the reader's
// steps each would wait alone.  A point equal to (n, m) is told apart only
// as it is keyed, by its offset of 0, so that the reading loop does nothing
// but take numbers.  The reference point, the count and the points read are
// kept in locals, which stay in registers, as the stores into the batch
// could alias the state of reading; the point being read is stored back
// before a read that may refuse the input, whose message names it
// (reader/source.h), and at the end.
void read_batch(reader &in, batch &b, i64 &same) {
	reading &at = in.what();
	const i64 rn = at.n, rm = at.m, done = at.nread;
	const auto read = static_cast<std::size_t>(done < at.k ? std::min<i64>(at.k - done, batch_size) : 0);
	i64 xs[batch_size], ys[batch_size];
	for (std::size_t j = 0; j < read; ++j) {
		if (!in.pair(xs[j], ys[j])) {
			at.nread = done + static_cast<i64>(j);
			in.need(xs[j]);
			in.need(ys[j]);
		}
	}
	at.nread = done + static_cast<i64>(read);
	std::size_t got = 0;  // kept apart from b.size, which the stores could alias
	for (std::size_t j = 0; j < read; ++j) {
		offset o = between(rn, rm, xs[j], ys[j]);
		if (RAYTALLY_RARE((o.a | o.b) == 0)) {
			++same;
			continue;
		}
		b.o[got] = o;
		b.h[got++] = offset_hash(o);
	}
	// The home slots are fetched last, all in a row.  A profile finds the
	// time of a table far larger than the caches on the instructions just
	// after the prefetches, which wait for the memory system: close together
	// they wait together, where one after each key's division waited nearly
	// alone (docs/benchmark.md, "Where the time goes").
	if (!first_table())
		for (std::size_t j = 0; j < got; ++j)
			fetch_home(b.h[j]);
	b.size = got;
}

// Looks up the rays of a batch, and fetches the entries found.
void look_batch(batch &b) {
	for (std::size_t j = 0, got = b.size; j < got; ++j) {
		if (b.o[j].small) {
			const look &l = b.l[j] = look_up(b.h[j]);
			fetch_entry(l);
		}
	}
}

// Counts a batch, each point by count_one(j), which is false for a point
// that the tally leaves for later, such as one whose ray is to be looked
// up by its reduced direction instead: those are counted after the rest
// of the batch.  Returns whether the keys turned fine.
template <class F>
bool count_batch(batch &b, F count_one) {
	std::size_t later = 0, got = b.size;
	for (std::size_t j = 0; j < got; ++j) {
		if (!count_one(j)) {
			b.o[later] = b.o[j];
			b.h[later++] = b.h[j];
		}
	}
	b.size = 0;
	return count_later(b.o, b.h, later);
}

// Counts a batch as soon as it is read.
bool count_now(batch &b) {
	return count_batch(b, [&b](std::size_t j) { return count_point(b.o[j], b.h[j]); });
}

// Counts a batch by the looks taken a round before.
bool count_looked(batch &b) {
	return count_batch(b, [&b](std::size_t j) { return count_by_look(b.o[j], b.h[j], b.l[j]); });
}

// The rounds
// ----------

// Runs the k points of the input through the pipeline; returns how many
// are equal to (n, m).
i64 run_pipeline(reader &in) {
	i64 same = 0;
	// The batches are local, so that the compiler knows that storing into
	// them changes none of the reader's state.
	batch ring[stages];
	for (batch &b : ring)
		b.size = 0;
	reading &at = in.what();
	at.nread = 0;
	// Round t reads batch t, looks up batch t - 1 and counts batch t - 2.
	std::size_t t = 0;
	batch *reading, *looking, *counting;
	auto turn = [&] {
		reading = &ring[t % stages];
		looking = &ring[(t + 2) % stages];
		counting = &ring[(t + 1) % stages];
	};
	turn();
	while (at.nread < at.k || looking->size + counting->size > 0) {
		read_batch(in, *reading, same);
		bool became_fine;
		// While the first table lasts, a batch is counted as soon as it is
		// read, as there is nothing to fetch; the rounds start once the
		// table has grown, and never stop.
		if (first_table() && looking->size + counting->size == 0) {
			became_fine = count_now(*reading);
		} else {
			look_batch(*looking);
			became_fine = count_looked(*counting);
			++t;
			turn();
		}
		if (became_fine)
			for (batch &b : ring)
				for (std::size_t j = 0; j < b.size; ++j)
					b.h[j] = offset_hash(b.o[j]);
	}
	return same;
}

}  // namespace
