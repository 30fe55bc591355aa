// The reader's first stage: where the tokens of a sub-block end.  From
// where a token ended, or the start of the input, it classifies a sub-block
// of up to 4 KiB a window at a time (window.h) and writes down where each
// token that ends inside it ends, the white space byte just after it, and
// where lines end.  The positions stay in the
// first-level cache for the second stage (values.h), which reads the tokens
// there.  It looks at nothing but white space, so it cannot be wrong about
// a token: whatever a token holds is the second stage's to judge.

#pragma once

#include <cstddef>
#include <cstdint>

#include "../bits.h"
#include "block.h"
#include "window.h"

namespace {

static_assert(block::pad >= window_bytes - 1, "a window from the block's last byte must stay in its padding");

// A sub-block is at most 64 windows, so that its positions (16 bits each)
// and its bitmaps stay in the first-level cache; a smaller block (a test
// build's) has smaller ones, so that its tokens cross sub-blocks too.
constexpr std::size_t sub_windows = block::size >= 64 * window_bytes ? 64
    : block::size >= window_bytes                                    ? block::size / window_bytes
                                                                     : 1;
constexpr std::size_t sub_bytes = sub_windows * window_bytes;
static_assert(sub_bytes <= 1 << 16, "positions in a sub-block fit in 16 bits");

struct sub_block {
	const char *base = nullptr;
	i64 line = 1;  // the line at `base`
	// Each token's end, from `base`, and room for the eight written past
	// the last (flatten).
	std::uint16_t ends[sub_bytes / 2 + 16];
	std::size_t nends = 0;
	std::size_t windows = 0;
	bool crs = false;            // whether it holds a CR
	u64 line_ends[sub_windows];  // each window's, a bit a byte
	std::size_t lines = 0;       // how many the windows hold

	// The line of the token that ends at base + e, with kernel K: the line
	// at `base` and the line ends before e, counted back from the last
	// window, as the line asked for is nearly always near the end (a
	// sub-block's last token's), or on from the first where that is nearer.
	template <class K>
	RAYTALLY_INLINE i64 line_at(std::size_t e) const {
		std::size_t w = e / window_bytes;
		u64 before = (u64{1} << (e % window_bytes)) - 1;
		i64 at = line;
		if (w < windows / 2) {
			at += K::popcount(line_ends[w] & before);
			for (std::size_t j = 0; j < w; ++j)
				at += K::popcount(line_ends[j]);
		} else {
			at += static_cast<i64>(lines) - K::popcount(line_ends[w] & ~before);
			for (std::size_t j = w + 1; j < windows; ++j)
				at -= K::popcount(line_ends[j]);
		}
		return at;
	}
};

// Writes down the position of each bit of `ends`, plus `at`, from o on;
// `count` is how many bits it has.  Returns where the next go.  Eight are
// written whether there are eight or not (the array has room), so that the
// common window takes no branch on how many tokens it holds.
RAYTALLY_INLINE std::uint16_t *flatten(std::uint16_t *o, u64 ends, std::size_t at, std::size_t count) {
	// Writes the lowest bit's position to o[j], and clears the bit; 63 for
	// none, one instruction, where ctz (bits.h) has a branch or a select.
	auto put = [o, &ends, at](std::size_t j) {
		o[j] = static_cast<std::uint16_t>(at + static_cast<unsigned>(lowest_one(ends | u64{1} << 63)));
		ends &= ends - 1;
	};
	put(0), put(1), put(2), put(3), put(4), put(5), put(6), put(7);
	for (std::size_t j = 8; count > j; ++j)
		put(j);
	return o + count;
}

// Runs the first stage with kernel K on the sub-block from `from`, where a
// token ended: white space, taken as the white space before the first
// window, and no CR; `line` is the line there, and `end` the block's end.
// What it writes down is kept in locals until the end, as a store into the
// sub-block could be taken to change them.
template <class K>
RAYTALLY_INLINE void find_tokens(sub_block &sub, const char *from, const char *end, i64 line) {
	auto left = static_cast<std::size_t>(end - from);
	const std::size_t windows = left >= sub_bytes ? sub_windows : (left + window_bytes - 1) / window_bytes;
	std::uint16_t *o = sub.ends;
	u64 *line_ends = sub.line_ends;
	u64 white_before = 1, crs = 0;
	std::size_t lines = 0;
	for (std::size_t w = 0; w < windows; ++w) {
		window b = K::classify(from + w * window_bytes);
		u64 ends = b.white & ~(b.white << 1 | white_before);
		o = flatten(o, ends, w * window_bytes, static_cast<std::size_t>(K::popcount(ends)));
		white_before = b.white >> 63;
		line_ends[w] = b.lf;
		lines += static_cast<std::size_t>(K::popcount(b.lf));
		crs |= b.cr;
	}
	// The line ends are the LFs, but in a sub-block with a CR, the CRs and
	// the LFs not just after one, as ends_line() says (bytes.h): the
	// windows are classified again for them.
	if (RAYTALLY_RARE(crs != 0)) {
		u64 cr_before = 0;
		lines = 0;
		for (std::size_t w = 0; w < windows; ++w) {
			window b = K::classify(from + w * window_bytes);
			line_ends[w] = b.cr | (b.lf & ~(b.cr << 1 | cr_before));
			lines += static_cast<std::size_t>(K::popcount(line_ends[w]));
			cr_before = b.cr >> 63;
		}
	}
	sub.base = from;
	sub.line = line;
	sub.nends = static_cast<std::size_t>(o - sub.ends);
	sub.windows = windows;
	sub.lines = lines;
	sub.crs = crs != 0;
}

}  // namespace
