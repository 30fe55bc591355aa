// The input as the reader reads it: the block (block.h), the position in it
// (the byte read next), and the state of reading: what is being read, on
// which line, and the first bytes of the token being read, for its refusal
// (refuse.h).  The careful reader (careful.h) moves the position a byte at
// a time; the reader (reader.h) moves it past the tokens its stages read,
// and back to where a stage stopped.

#pragma once

#include <cstddef>
#include <cstdio>

#include "../bits.h"
#include "block.h"

namespace {

// What is being read: the header as far as it is read, and which point.
// main.cpp and the pipeline move on the point; the refusals name it.
struct reading {
	i64 n = 0, m = 0;  // the reference point
	i64 k = 0;         // how many points the input announces
	i64 nread = -2;    // how many points have been read; -2 and -1 in the header

	// Writes what is being read into `to`, as "the count" or "point 2 of 4".
	void name(char *to, std::size_t size) const {
		if (nread < 0)
			std::snprintf(to, size, "the %s", nread == -2 ? "reference point" : "count");
		else
			std::snprintf(to, size, "point %lld of %lld", static_cast<long long>(nread) + 1,
			    static_cast<long long>(k));
	}
};

// The first bytes of the token being read, for the message that refuses
// it: the careful reader keeps each byte it takes, and a refusal the rest,
// as far as there is room.
class record {
public:
	static constexpr std::size_t shown = 32;

	void start() {
		size_ = 0;
		cut_ = false;
	}
	void keep(char c) {
		if (size_ < shown)
			bytes_[size_++] = c;
		else
			cut_ = true;
	}
	const char *bytes() const { return bytes_; }
	std::size_t size() const { return size_; }
	bool cut() const { return cut_; }  // the token is longer than the record

private:
	char bytes_[shown];
	std::size_t size_;
	bool cut_;
};

class source {
public:
	reading what;
	record token;
	// The line of the last token read, or 1 before any.  No token holds a
	// line end, and the white space after one is counted only once the next
	// token is found, so that the end of the input names the line where the
	// last token is, not a blank one after it.
	i64 line = 1;
	bool any_token = false;  // whether a whole token has been read

	const block &in() const { return in_; }
	const char *position() const { return pos_; }

	// The byte at the position, reading the next block if need be, or -1 at
	// the end of the input.
	int peek() {
		if (pos_ == in_.end() && !next_block())
			return -1;
		return static_cast<unsigned char>(*pos_);
	}
	void step() { ++pos_; }
	// Moves the position to `at`, in the block, where a token ended or the
	// white space before one starts.
	void seek(const char *at) { pos_ = at; }
	// Reads the next block, whatever is left of this one; false at the end
	// of the input.
	bool next_block() {
		if (!in_.refill())
			return false;
		pos_ = in_.begin();
		return true;
	}

private:
	block in_;
	const char *pos_ = in_.begin();
};

}  // namespace
