// The readers of numbers: each takes the next integer of the input at `p`
// (input.h), and leaves `p` where the token ends.  An integer is an
// optional sign and one or more ASCII digits, with white space (or the end
// of the input) on both sides; the careful reader, byte by byte, defines
// that grammar and refuses anything else (refuse.h).  The fast readers
// take the common tokens, eight digits at a time, and leave to the careful
// one whatever they cannot vouch for: a token across a block, 20 digits or
// more, out of range, or not an integer.

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// On x86-64 the reader classifies the input with SSE2, which every x86-64
// has; elsewhere, or with RAYTALLY_SWAR or RAYTALLY_PORTABLE defined, it
// reads eight bytes at a time in portable C++ (SWAR).
#if !defined(RAYTALLY_PORTABLE) && !defined(RAYTALLY_SWAR) && \
    (defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2))
#define RAYTALLY_SSE2 1
#include <emmintrin.h>
#endif

#include "bits.h"
#include "input.h"
#include "refuse.h"

namespace {

// The careful reader
// ------------------

// Reads the token at `p` byte by byte, across blocks, with every check.
i64 read_careful() {
	token = p;
	nhead = 0;
	head_cut = false;
	int c = peek_byte();
	bool neg = c == '-';
	if (c == '-' || c == '+')
		c = (++p, peek_byte());
	// The magnitude is gathered in 64 unsigned bits.  Once it passes
	// (2^64 - 1 - 9) / 10 the next digit could wrap it, so `big` remembers
	// that, and the remaining digits are read only to find the token's end.
	u64 v = 0;
	bool big = false, digits = false;
	for (; is_digit(c); c = (++p, peek_byte())) {
		big |= v > (UINT64_MAX - 9) / 10;
		v = v * 10 + static_cast<unsigned>(c - '0');
		digits = true;
	}
	if (!digits || (c >= 0 && !is_space(c)))
		refuse_token("not an integer");
	if (big || v > static_cast<u64>(INT64_MAX) + neg)
		refuse_token("out of range");
	token = nullptr;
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
// The SSE2 reader
// ---------------
//
// The SSE2 reader, on x86-64, where SSE2 is always there.  It classifies
// the 64 bytes from `p` into bitmaps, one bit a byte: white space, digits,
// signs and line ends.  A token starts at a byte that is not white space
// after one that is, and ends at the white space after it, so that the
// starts and the ends of the tokens are two more bitmaps, taken in step
// with a count of trailing zeros each.  The tokens before the first byte
// that is neither white space, nor a digit, nor a sign that starts a
// token, and that end inside the window, are read, each combined eight
// digits at a time, up to the first that is empty, longer than 19 digits
// or out of range.  Their values wait in `found` for next_number(), while
// `p` and `line` move on to the last of them at once: nothing else looks at
// either before all are taken.  Whatever stops the reader is left to the one
// below, and so to the careful reader, which defines the grammar.

// The value of the `len` digits at s, 1 to 19 of them, eight at a time.
u64 value_at(const char *s, int len) {
	if (len <= 8)
		return word_value(load_word(s), len);
	u64 u = word_value(load_word(s), 8);
	if (len == 9)  // the usual length of a coordinate below 10^9, so taken apart
		return u * 10 + static_cast<unsigned>(s[8] - '0');
	if (len <= 16)
		return u * tens[len - 8] + word_value(load_word(s + 8), len - 8);
	return (u * tens[8] + word_value(load_word(s + 8), 8)) * tens[len - 16] +
	    word_value(load_word(s + 16), len - 16);
}

i64 found[32];           // a window holds at most 32 tokens
unsigned nfound, taken;  // how many are found, and taken

u64 mask16(__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); }

// The bitmap of the bytes c in the 64 from w.
u64 byte_map(const char *w, char c) {
	u64 m = 0;
	for (int j = 0; j < 64; j += 16) {
		__m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(w + j));
		m |= mask16(_mm_cmpeq_epi8(v, _mm_set1_epi8(c))) << j;
	}
	return m;
}

bool scan_window() {
	const char *w = p;
	u64 sp = 0, dg = 0, mi = 0, cr = 0, lf = 0;
	for (int j = 0; j < 64; j += 16) {
		__m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(w + j));
		// Blank, or tab to carriage return: c - '\t' <= 4 as unsigned bytes.
		__m128i t = _mm_sub_epi8(c, _mm_set1_epi8('\t'));
		__m128i s = _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(t, _mm_set1_epi8(4)), t),
		    _mm_cmpeq_epi8(c, _mm_set1_epi8(' ')));
		__m128i d = _mm_sub_epi8(c, _mm_set1_epi8('0'));
		sp |= mask16(s) << j;
		dg |= mask16(_mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(9)), d)) << j;
		mi |= mask16(_mm_cmpeq_epi8(c, _mm_set1_epi8('-'))) << j;
		cr |= mask16(_mm_cmpeq_epi8(c, _mm_set1_epi8('\r'))) << j;
		lf |= mask16(_mm_cmpeq_epi8(c, _mm_set1_epi8('\n'))) << j;
	}
	// `p` is where a token ended, or the start of the input (next_number), so the
	// byte before the window counts as white space: a token there has
	// ended.
	u64 starts = ~sp & (sp << 1 | 1), ends = sp & ~(sp << 1 | 1);
	u64 sg = mi & starts;
	u64 bad = ~(sp | dg | sg);
	// Plus signs are rare, so they are looked for only in a window with a
	// byte that none of the bitmaps above takes.
	if (RAYTALLY_RARE(bad != 0)) {
		sg |= byte_map(w, '+') & starts;
		bad = ~(sp | dg | sg);
	}
	ends &= (bad - 1) & ~bad;  // the tokens that end before the first bad byte
	// Where each token's digits begin, after its sign if it has one, and
	// the negative ones, marked there.
	u64 digs = (starts & ~sg) | sg << 1, neg = (mi & starts) << 1;
	// An LF just after a CR ends no line of its own (ends_line); the byte before
	// the window ends a token, so it is no CR.
	u64 el = cr | (lf & ~(cr << 1));
	nfound = taken = 0;
	unsigned last = 0;  // where the last token read ends
	for (; digs != 0 && ends != 0; digs &= digs - 1, ends &= ends - 1) {
		auto ds = static_cast<unsigned>(ctz(digs)), en = static_cast<unsigned>(ctz(ends));
		unsigned len = en - ds;
		u64 minus = neg >> ds & 1;
		if (len - 1 > 18)
			break;
		u64 u = value_at(w + ds, static_cast<int>(len));
		if (len == 19 && u > static_cast<u64>(INT64_MAX) + minus)  // 18 digits always fit
			break;
		found[nfound++] = static_cast<i64>(minus ? 0 - u : u);
		last = en;
	}
	if (nfound == 0)
		return false;
	line += popcount(el & ((u64{1} << last) - 1));
	p = w + last;
	any_token = true;
	return true;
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
	if (taken < nfound || scan_window()) {
		v = found[taken++];
		return true;
	}
#endif
	// The scanning works on copies of `p` and `line`, which the compiler
	// can keep in registers; `line` moves on only when a token is found.
	const char *q = p;
	i64 ln = line;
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
	line = ln;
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
	p = s;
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
