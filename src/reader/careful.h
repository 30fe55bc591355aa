// The careful reader: a token at a time, byte by byte, across blocks, with
// every check.  It defines the grammar: an integer is an optional sign and
// one or more ASCII digits, with white space (or the end of the input) on
// both sides, and in the signed 64-bit range; anything else is refused
// (refuse.h).  The reader (reader.h) reads with it what its stages leave.

#pragma once

#include <cstdint>

#include "../bits.h"
#include "bytes.h"
#include "refuse.h"
#include "source.h"

namespace {

// Reads the token at the position, which is not white space.
i64 read_token(source &s) {
	s.token.start();
	int c = s.peek();
	bool neg = c == '-';
	if (c == '-' || c == '+') {
		s.token.keep(static_cast<char>(c));
		c = (s.step(), s.peek());
	}
	// The magnitude is gathered in 64 unsigned bits.  Once it passes
	// (2^64 - 1 - 9) / 10 the next digit could wrap it, so `big` remembers
	// that, and the remaining digits are read only to find the token's end.
	u64 v = 0;
	bool big = false, digits = false;
	for (; is_digit(c); c = (s.step(), s.peek())) {
		s.token.keep(static_cast<char>(c));
		big |= v > (UINT64_MAX - 9) / 10;
		v = v * 10 + static_cast<unsigned>(c - '0');
		digits = true;
	}
	if (!digits || (c >= 0 && !is_space(c)))
		refuse_token(s, "not an integer");
	if (big || v > static_cast<u64>(INT64_MAX) + neg)
		refuse_token(s, "out of range");
	s.any_token = true;
	return static_cast<i64>(neg ? 0 - v : v);
}

// Reads the next integer into `v`, past the white space before it, and
// counts the lines it passes.  Returns false at the end of the input.
bool read_careful(source &s, i64 &v) {
	i64 line = s.line;
	int c;
	for (; (c = s.peek()) >= 0 && is_space(c); s.step())
		line += ends_line(s.position());
	if (c < 0)
		return false;
	s.line = line;
	v = read_token(s);
	return true;
}

}  // namespace
