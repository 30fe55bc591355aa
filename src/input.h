// Standard input, a block at a time, the position in it (the byte read
// next), and the state of reading: what is being read and on which line.
// The readers of numbers (numbers.h) move the position and the line; the
// refusals (refuse.h) name what is being read, and look at the first bytes
// of the input.
//
// The input is read in blocks into a fixed buffer, so memory does not grow
// with it, by single reads that take what the input has ready, so that the
// answer never waits for bytes the program does not need.

#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include "bits.h"
#include "die.h"

namespace {

// The block
// ---------
//
// The block being read is buf[0, end - buf), and `p` is the next byte.  The
// `pad` bytes from `end` on are NULs, which are neither white space nor
// digits: the scanning loops stop there without a bounds check of their own
// and then look whether they stopped at the end of the block; and a window
// of the reader's first stage (tokens.h) may start at any byte of the block.
// The `before` bytes in front of `buf` may be read too, by the second stage,
// which loads each token as the bytes that end where it ends (values.h):
// they are blanks, so that a token at the start of the input has white
// space before it, but for the last one, which is the last byte of the
// block before, so that a line end can look back at the byte before it.
//
// A test build may read smaller blocks (RAYTALLY_BLOCK, in bytes), so that
// small inputs put tokens across blocks, as large ones do.
#ifdef RAYTALLY_BLOCK
constexpr std::size_t block = RAYTALLY_BLOCK;
#else
constexpr std::size_t block = std::size_t{1} << 16;
#endif
constexpr std::size_t before = 64, pad = 64;
static_assert(block >= 1, "a block holds a byte at least");
alignas(64) char store[before + block + pad];
char *const buf = store + before;
const char *p = buf, *end = buf;
bool eof;
bool any_token;  // whether a whole token has been read

// What is being read
// -------------------
//
// The state of reading, in one place: the header as far as it is read,
// which point is being read, and on which line.  main.cpp and the pipeline
// (pipeline.h) move on the point, the readers of numbers (numbers.h) the
// line; the refusals (refuse.h) name them.
struct reading_state {
	i64 n = 0, m = 0;  // the reference point
	i64 k = 0;         // how many points the input announces
	i64 nread = -2;    // how many points have been read; -2 and -1 in the header
	// The line of the last token read, or 1 before any.  No token holds a
	// line end, and the white space after one is counted only once the next
	// token is found, so that the end of the input names the line where the
	// last token is, not a blank one after it.
	i64 line = 1;

	// Writes what is being read into `to`, as "the count" or "point 2 of 4".
	void name(char *to, std::size_t size) const {
		if (nread < 0)
			std::snprintf(to, size, "the %s", nread == -2 ? "reference point" : "count");
		else
			std::snprintf(to, size, "point %lld of %lld", static_cast<long long>(nread) + 1,
			    static_cast<long long>(k));
	}
};

reading_state input;

// The first bytes of the input, kept for the check of its encoding
// (refuse.h).
constexpr std::size_t opened = 64;
char opening[opened];
std::size_t nopening;

// Reading
// -------

// Reads at most `most` bytes into `to`, as many as the input has ready: one
// read of the file, which waits for the input only while it has nothing at
// all, so that the answer never waits for bytes the program does not need.
// Returns 0 at the end of the input.
std::size_t read_some(char *to, std::size_t most) {
#ifdef _WIN32
	// Read bytes as they are: no CR LF folding, no end at a Ctrl-Z.
	static bool binary = _setmode(0, _O_BINARY) != -1;
	(void)binary;
#endif
	for (;;) {
#ifdef _WIN32
		int r = _read(0, to, static_cast<unsigned>(most));
#else
		ssize_t r = ::read(0, to, most);
#endif
		if (r >= 0)
			return static_cast<std::size_t>(r);
		if (errno != EINTR)
			die("read error: %s", std::strerror(errno));
	}
}

// Reads the next block.  Returns false at the end of the input.
bool refill() {
	if (eof)
		return false;
	if (end > buf)
		buf[-1] = end[-1];
	else
		std::memset(store, ' ', before);
	std::size_t r = read_some(buf, block);
	if (r == 0) {
		eof = true;
		return false;
	}
	p = buf;
	end = buf + r;
	std::memset(buf + r, 0, pad);
	for (std::size_t j = 0; j < r && nopening < opened; ++j)
		opening[nopening++] = buf[j];
	return true;
}

// The byte at `p`, reading the next block if need be, or -1 at the end of
// the input.
int peek_byte() {
	if (p == end && !refill())
		return -1;
	return static_cast<unsigned char>(*p);
}

// What the bytes are
// ------------------

// The C locale's white space: blank, tab, newline, vertical tab, form feed
// and carriage return.
bool is_space(int c) { return c == ' ' || static_cast<unsigned>(c - '\t') < 5; }
bool is_digit(int c) { return static_cast<unsigned>(c - '0') < 10; }

// Whether the white space byte at `s` ends a line: an LF, or a CR, but an
// LF just after a CR ends the line only once, so that LF, CR LF and CR
// alone all work as line ends.
bool ends_line(const char *s) { return *s == '\r' || (*s == '\n' && s[-1] != '\r'); }

}  // namespace
