// Standard input, a block at a time, and the position in it: the byte read
// next and the line of the last token read.  The readers of numbers
// (numbers.h) move the position; the refusals (refuse.h) read what the
// buffer keeps for them, the first bytes of the token being read and of
// the input.
//
// The input is read in blocks into a fixed buffer, so memory does not grow
// with it, by single reads that take what the input has ready, so that the
// answer never waits for bytes the program does not need.

#pragma once

#include <cerrno>
#include <cstddef>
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

// The line of the last token read, or 1 before any.  No token holds a line
// end, and the white space after one is counted only once the next token is
// found, so that the end of the input names the line where the last token
// is, not a blank one after it.
i64 line = 1;

// What the block keeps for the refusals
// -------------------------------------
//
// The first bytes of the token being read, for error messages.  They are
// copied here only by the careful reader, when a refill is about to
// overwrite them; `token` marks where the token's bytes that are still in
// `buf` begin, or is null.
constexpr std::size_t shown = 32;
char head[shown];
std::size_t nhead;
bool head_cut;  // the token is longer than `head`
const char *token;

// Copies the bytes [from, to) to the token's head, as far as it has room.
void copy_head(const char *from, const char *to) {
	while (from < to && nhead < shown)
		head[nhead++] = *from++;
	head_cut |= from < to;
}

// The first bytes of the input, kept for the check of its encoding.
constexpr std::size_t opened = 64;
char opening[opened];
std::size_t nopening;

// Reading
// -------

// Reads at most n bytes into `to`, as many as the input has ready: one
// read of the file, which waits for the input only while it has nothing at
// all, so that the answer never waits for bytes the program does not need.
// Returns 0 at the end of the input.
std::size_t read_some(char *to, std::size_t n) {
#ifdef _WIN32
	// Read bytes as they are: no CR LF folding, no end at a Ctrl-Z.
	static bool binary = _setmode(0, _O_BINARY) != -1;
	(void)binary;
#endif
	for (;;) {
#ifdef _WIN32
		int r = _read(0, to, static_cast<unsigned>(n));
#else
		ssize_t r = ::read(0, to, n);
#endif
		if (r >= 0)
			return static_cast<std::size_t>(r);
		if (errno != EINTR)
			die("read error: %s", std::strerror(errno));
	}
}

// Reads the next block.  Returns false at the end of the input.
bool refill() {
	if (token != nullptr) {
		copy_head(token, end);
		token = end;
	}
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
	if (token != nullptr)
		token = buf;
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
