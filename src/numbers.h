// The readers of numbers: each takes the next integer of the input at `p`
// (input.h), and leaves `p` where the token ends.  An integer is an
// optional sign and one or more ASCII digits, with white space (or the end
// of the input) on both sides; the careful reader, byte by byte, defines
// that grammar and refuses anything else (refuse.h).  The fast readers
// take the common tokens and leave to the careful one whatever they cannot
// vouch for: a token across a block, 20 digits or more, out of range, or
// not an integer.  On x86-64 that is two stages over a sub-block at a time
// (tokens.h, values.h); elsewhere, a token at a time, eight bytes at once.
//
// A test build with RAYTALLY_CAREFUL defined reads every token with the
// careful reader alone, so that the tests can hold the fast readers to it.

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "bits.h"
#include "input.h"
#include "refuse.h"
#include "tokens.h"
#include "values.h"

namespace {

// The careful reader
// ------------------

// Reads the token at `p` byte by byte, across blocks, with every check.
i64 read_careful() {
	start_head();
	int c = peek_byte();
	bool neg = c == '-';
	if (c == '-' || c == '+') {
		keep_byte(static_cast<char>(c));
		c = (++p, peek_byte());
	}
	// The magnitude is gathered in 64 unsigned bits.  Once it passes
	// (2^64 - 1 - 9) / 10 the next digit could wrap it, so `big` remembers
	// that, and the remaining digits are read only to find the token's end.
	u64 v = 0;
	bool big = false, digits = false;
	for (; is_digit(c); c = (++p, peek_byte())) {
		keep_byte(static_cast<char>(c));
		big |= v > (UINT64_MAX - 9) / 10;
		v = v * 10 + static_cast<unsigned>(c - '0');
		digits = true;
	}
	if (!digits || (c >= 0 && !is_space(c)))
		refuse_token("not an integer");
	if (big || v > static_cast<u64>(INT64_MAX) + neg)
		refuse_token("out of range");
	return static_cast<i64>(neg ? 0 - v : v);
}

// Eight bytes at a time
// ----------------------

// The fast path reads eight bytes at a time as one 64-bit word, the first
// byte lowest, and works on all eight at once.
u64 load_word(const char *s) {
	if constexpr (little) {
		u64 w;
		std::memcpy(&w, s, 8);
		return w;
	} else {
		u64 w = 0;
		for (int j = 7; j >= 0; --j)
			w = w << 8 | static_cast<unsigned char>(s[j]);
		return w;
	}
}

constexpr u64 ones = 0x0101010101010101, highs = 0x80 * ones;

// How many of the bytes of w, from the first, are ASCII digits.  The top
// bit of each byte is set aside, so that adding to the other seven cannot
// carry into the next byte: the sums' top bits then tell whether a byte is
// at least '0' and whether it is above '9'.
int count_digits(u64 w) {
	u64 low7 = w & ~highs;
	u64 ge0 = low7 + (0x80 - '0') * ones, gt9 = low7 + (0x7f - '9') * ones;
	u64 non = (~ge0 | gt9 | w) & highs;  // the top bit of each non-digit
	return ctz(non) / 8;   // 8 when there is none
}

// The value of the first `len` bytes of w, 1 to 8 digits: they are moved
// to the top, with zeros below, and eight digits are combined in three
// steps of pairs (Lemire's method).  Subtracting '0' from every byte cannot
// borrow out of a digit, so what the non-digits do is shifted out.
u64 word_value(u64 w, int len) {
	w = (w - '0' * ones) << (64 - 8 * len);
	w = (w * 10 + (w >> 8)) & 0x00ff00ff00ff00ff;
	w = (w * 100 + (w >> 16)) & 0x0000ffff0000ffff;
	return (w * 10000 + (w >> 32)) & 0xffffffff;
}

constexpr u64 tens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

#ifdef RAYTALLY_SSE2
// The two stages
// --------------
//
// On x86-64 the reader takes a sub-block at a time through its two stages
// (tokens.h, values.h), and its values wait in `found` for next_number()
// and take_pair().  Nothing looks at `p` or `line` while they wait, so the
// two are moved on only once all are taken, to the end of the last one and
// its line.  Where the second stage stopped short of the sub-block's end,
// the token it stopped at is read next by the reader below, and so by the
// careful one if need be, which says what is wrong with it; after it, the
// second stage goes on with the same sub-block.

i64 found[sub_block / 2 + 1];  // a value for each token, and room for one more
std::size_t nfound, taken;     // how many are found, and taken
std::size_t next_token;        // the sub-block's first token not yet converted
bool stopped;                  // whether the second stage stopped there

// Finds the next values, once all those found before are taken.  Returns
// false, with `p` and `line` where the last one taken ends, if there are
// none: the reader below is to read the next token.
bool find_values() {
	if (nfound > 0) {
		std::size_t e = sub.ends[next_token - 1];
		p = sub.base + e;
		input.line = sub.line_at(e);
		nfound = taken = 0;
		if (stopped)
			return false;
	} else if (stopped && next_token < sub.nends && p == sub.base + sub.ends[next_token]) {
		++next_token;  // the token the second stage stopped at, read below
		stopped = false;
	} else {
		next_token = sub.nends = 0;
	}
	if (next_token == sub.nends) {
		if (p == end)
			return false;
		find_tokens();
		next_token = 0;
	}
	nfound = values(next_token, found);
	next_token += nfound;
	stopped = next_token < sub.nends;
	any_token |= nfound > 0;
	return nfound > 0;
}
#endif

// The next number
// ---------------

// Takes the next two integers into `u` and `v` if the window has found
// both; returns false, with nothing taken, otherwise.
bool take_pair(i64 &u, i64 &v) {
#ifdef RAYTALLY_SSE2
	if (taken + 2 <= nfound) {
		u = found[taken];
		v = found[taken + 1];
		taken += 2;
		return true;
	}
#endif
	(void)u;
	(void)v;
	return false;
}

// Reads the next integer into `v`.  Returns false at the end of the input.
// Every way through leaves `p` where the token read ends.
bool next_number(i64 &v) {
#ifdef RAYTALLY_SSE2
	if (taken < nfound || find_values()) {
		v = found[taken++];
		return true;
	}
#endif
	// The scanning works on copies of `p` and `line`, which the compiler
	// can keep in registers; `line` moves on only when a token is found.
	const char *q = p;
	i64 ln = input.line;
	for (;;) {
		for (; is_space(*q); ++q)
			ln += ends_line(q);
		if (q < end)
			break;
		p = q;
		if (!refill())
			return false;
		q = p;
	}
	input.line = ln;
#ifndef RAYTALLY_CAREFUL
	// Most tokens have at most 19 digits, which cannot wrap 64 unsigned
	// bits, end inside the block and are in range.  They are read eight
	// digits at a time; anything else goes to the careful reader, which
	// also says what is wrong.
	const char *s = q;
	bool neg = *q == '-';
	q += neg || *q == '+';
	int len = count_digits(load_word(q));
	if (len > 0) {
		u64 u = word_value(load_word(q), len);
		q += len;
		if (len == 8) {
			len = count_digits(load_word(q));
			if (len > 0)
				u = u * tens[len] + word_value(load_word(q), len);
			q += len;
			for (int more = len == 8 ? 3 : 0; more > 0 && is_digit(*q); --more)
				u = u * 10 + static_cast<unsigned>(*q++ - '0');
		}
		if (is_space(*q) && u <= static_cast<u64>(INT64_MAX) + neg) {
			p = q;
			v = static_cast<i64>(neg ? 0 - u : u);
			any_token = true;
			return true;
		}
	}
	q = s;
#endif
	p = q;
	v = read_careful();
	any_token = true;
	return true;
}

// Reads the next integer into `v`, which the input must hold: at its end,
// the program stops.
void need_number(i64 &v) {
	if (!next_number(v))
		refuse_end();
}

}  // namespace
