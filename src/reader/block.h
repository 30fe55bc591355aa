// Standard input, a block at a time, into a fixed buffer, so that memory
// does not grow with the input, by single reads that take what the input
// has ready, so that the answer never waits for bytes the program does not
// need.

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

#include "../bits.h"
#include "../die.h"
#include "../knobs.h"

namespace {

// Reads at most `most` bytes into `to`, as many as the input has ready: one
// read of the file, which waits for the input only while it has nothing at
// all.  Returns 0 at the end of the input.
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

// The block being read is [begin(), end()).  The `pad` bytes after it are
// NULs, which are neither white space nor digits: a scan stops there
// without a bounds check of its own, and a window of the first stage
// (tokens.h) may start at any byte of the block.  The `before` bytes in
// front of it may be read too, by the second stage, which loads each token
// as the bytes that end where it ends (values.h): they are blanks, so that
// a token at the start of the input has white space before it, but for the
// last one, which is the last byte of the block before, so that a line end
// can look back at the byte before it.  The first bytes of the input are
// kept for the check of its encoding (encoding.h).
class block {
public:
	static constexpr std::size_t size = knobs::block, before = 64, pad = 64, opened = 64;
	static_assert(size >= 1, "a block holds a byte at least");

	const char *begin() const { return store_ + before; }
	const char *end() const { return store_ + before + filled_; }
	bool at_eof() const { return eof_; }
	// The first bytes of the input, as many as have been read, up to `opened`.
	const char *opening() const { return opening_; }
	std::size_t opening_size() const { return nopening_; }

	// Reads the next block.  Returns false at the end of the input.
	bool refill() {
		if (eof_)
			return false;
		char *buf = store_ + before;
		if (filled_ > 0)
			buf[-1] = buf[filled_ - 1];
		else
			std::memset(store_, ' ', before);
		std::size_t r = read_some(buf, size);
		if (r == 0) {
			eof_ = true;
			return false;
		}
		filled_ = r;
		std::memset(buf + r, 0, pad);
		for (std::size_t j = 0; j < r && nopening_ < opened; ++j)
			opening_[nopening_++] = buf[j];
		return true;
	}

private:
	// The bytes, in static storage (a program reads one input), so that
	// they take no room in the program's file; the blanks in front of the
	// first block are written by its refill.
	alignas(64) static inline char store_[before + size + pad];
	std::size_t filled_ = 0;
	bool eof_ = false;
	char opening_[opened] = {};
	std::size_t nopening_ = 0;
};

}  // namespace
