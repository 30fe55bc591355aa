// The reader: the integers of the input, in order, for the program.  It
// holds the input as it reads it (source.h: the block, the position and
// the state of reading), the sub-block its stages work on, and the values
// they found.  A sub-block at a time, the first stage (tokens.h) finds
// where its tokens end and the second (values.h) converts them, up to the
// first token it cannot vouch for, which the careful reader (careful.h)
// reads, or refuses, exactly where and on the line it is; then the second
// stage goes on after it in the same sub-block.  A token the sub-block does
// not hold whole, such as one across blocks, is the careful reader's too.
//
// The values wait in `found_` for next() and pair().  Nothing looks at the
// position or the line while they wait, so the two are moved on only once
// all are taken, to the end of the last one and its line.  A program reads
// one input, with one reader, in static storage.

#pragma once

#include <cstddef>

#include "../bits.h"
#include "../knobs.h"
#include "careful.h"
#include "kernel.h"
#include "refuse.h"
#include "source.h"
#include "tokens.h"
#include "values.h"

namespace {

class reader {
public:
	// What is being read, for the refusals: main.cpp and the pipeline move
	// it on.
	reading &what() { return src_.what; }

	// Takes the next two integers into `u` and `v` if the stages have found
	// both; returns false, with nothing taken, otherwise.
	RAYTALLY_INLINE bool pair(i64 &u, i64 &v) {
		if (taken_ + 2 > nfound_)
			return false;
		u = found_[taken_];
		v = found_[taken_ + 1];
		taken_ += 2;
		return true;
	}

	// Reads the next integer into `v`.  Returns false at the end of the input.
	RAYTALLY_INLINE bool next(i64 &v) {
		if (taken_ < nfound_) {
			v = found_[taken_++];
			return true;
		}
		return next_found(v);
	}

	// Reads the next integer into `v`, which the input must hold: at its end,
	// the program stops.
	void need(i64 &v) {
		if (!next(v))
			refuse_end(settled());
	}

	// The line of the last token taken, or 1 before any.
	i64 line() const {
		if (taken_ == 0)
			return src_.line;
		std::size_t e = sub_.ends[first_ + taken_ - 1];
		return with_kernel([this, e](auto k) { return sub_.line_at<decltype(k)>(e); });
	}

private:
	source src_;
	sub_block sub_;
	i64 found_[sub_bytes / 2 + 1];  // a value for each token, and room for one more
	std::size_t first_ = 0;         // the sub-block's token that found_[0] is
	std::size_t nfound_ = 0, taken_ = 0;
	std::size_t next_ = 0;  // the sub-block's first token neither converted nor read
	bool stopped_ = false;  // whether the second stage stopped at it

	// The source, with the position and the line moved on to the last value
	// taken.
	source &settled() {
		if (nfound_ > 0) {
			std::size_t e = sub_.ends[first_ + nfound_ - 1];
			src_.line = line();
			src_.seek(sub_.base + e);
			nfound_ = taken_ = 0;
		}
		return src_;
	}

	// Reads the next integer into `v` once every value found is taken: the
	// stages find the next values, or the careful reader reads the next
	// token.
	bool next_found(i64 &v) {
		settled();
		if constexpr (knobs::careful_only)
			return read_careful(src_, v);
		if (next_ == sub_.nends) {
			// The sub-block is read: the next one starts where the last token
			// ended, if the block holds more.
			if (src_.position() == src_.in().end())
				return read_careful(src_, v);
			with_kernel([this](auto k) {
				find_tokens<decltype(k)>(sub_, src_.position(), src_.in().end(), src_.line);
			});
			next_ = 0;
			stopped_ = false;
			if (sub_.nends == 0)
				return read_careful(src_, v);  // no token ends in it: the next runs past its end
		}
		if (!stopped_) {
			std::size_t got =
			    with_kernel([this](auto k) { return convert<decltype(k)>(sub_, next_, found_); });
			first_ = next_;
			next_ += got;
			stopped_ = next_ < sub_.nends;
			if (got > 0) {
				nfound_ = got;
				taken_ = 1;
				src_.any_token = true;
				v = found_[0];
				return true;
			}
		}
		// The second stage stopped at token next_: the careful reader reads
		// it from the end of the token before, and the second stage goes on
		// after it.
		src_.seek(sub_.base + (next_ > 0 ? sub_.ends[next_ - 1] : 0));
		++next_;
		stopped_ = false;
		return read_careful(src_, v);
	}
};

}  // namespace
