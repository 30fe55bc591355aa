// The reader's second stage: the values of the tokens whose ends the first
// stage found (tokens.h), in order, up to the first it cannot vouch for.
// Each token is loaded as the 16 bytes that end where it ends (window.h),
// so that its digits are right-aligned with no shift, and two tokens at a
// time (a point's x and y) are combined by the kernel.
//
// Nearly always the tokens are parted by one byte of white space each, so
// that each is the bytes between the end before it and its own end: the
// whole sub-block is converted so first, with one check at the end that
// every token was an optional minus sign and 1 to 16 digits.  Where it was
// not, the tokens are converted again one at a time: a token is an integer
// if the bytes after its last non-digit are digits, at least one, and that
// byte is the white space before the token, or a sign with white space
// before it.  A token of 16 digits or more is read byte by byte there; one
// of 20 or more, or out of range, or not an integer, stops the stage, which
// says where, and leaves it to the careful reader (careful.h), which
// defines the grammar and says what is wrong.

#pragma once

#include <cstddef>
#include <cstdint>

#include "../bits.h"
#include "block.h"
#include "bytes.h"
#include "tokens.h"
#include "window.h"

namespace {

// The second stage reads up to 32 bytes before a token's end (and, byte by
// byte, no further back than the white space before it, which the block or
// the blanks before it hold).
static_assert(block::before >= 32, "the loads that end at a token's end stay in front of the block");

// Loads the token that ends just before s, if it has at most 15 digits,
// and a minus sign or none, and is an integer; returns false otherwise.
// The highest byte that is not a digit must be the white space before the
// token, or a minus sign with white space before it.
template <class K>
RAYTALLY_INLINE bool load_token(const char *s, token<typename K::digits> &t) {
	typename K::digits d = K::load_digits(s);
	int len = K::digits_at_end(d);
	if (len == 16)
		return false;  // 16 digits or more
	t.neg = s[-1 - len] == '-';
	if (len == 0 || !spaces[s[-1 - len - t.neg]])
		return false;
	t.d = K::keep_last(d, static_cast<std::size_t>(len));
	return true;
}

// The value of the token that ends just before s, of at most 19 digits and
// in range, byte by byte, for those load_token() does not take (16 digits
// or more, a plus sign); returns false for any other token.
inline bool long_token(const char *s, i64 &v) {
	const char *d = s;
	while (is_digit(static_cast<unsigned char>(d[-1])) && s - d < 20)
		--d;
	if (d == s || s - d >= 20)
		return false;
	bool neg = d[-1] == '-', sign = neg || d[-1] == '+';
	if (!spaces[d[-1 - sign]])
		return false;
	u64 u = 0;
	for (; d < s; ++d)
		u = u * 10 + static_cast<unsigned>(*d - '0');  // 19 digits cannot wrap
	if (u > static_cast<u64>(INT64_MAX) + neg)
		return false;
	v = static_cast<i64>(neg ? 0 - u : u);
	return true;
}

// Converts the tokens of the sub-block from sub.ends[from] on into to[],
// one at a time, up to the first it cannot vouch for; returns how many.
// `to` has room for one more value than there are tokens.
template <class K>
RAYTALLY_INLINE std::size_t convert_each(const sub_block &sub, std::size_t from, i64 *to) {
	std::size_t j = from, got = 0;
	const char *base = sub.base;
	const token<typename K::digits> none = {typename K::digits{}, false};
	while (j < sub.nends) {
		token<typename K::digits> a, b;
		const char *s = base + sub.ends[j];
		if (!load_token<K>(s, a)) {
			if (!long_token(s, to[got]))
				break;
			++got, ++j;
			continue;
		}
		if (j + 1 < sub.nends && load_token<K>(base + sub.ends[j + 1], b)) {
			K::values(a, b, to + got);
			got += 2, j += 2;
		} else {
			K::values(a, none, to + got);
			++got, ++j;
		}
	}
	return got;
}

// Where the tokens are parted by one byte of white space each, as nearly
// all are, a token is the bytes between the end before it and its own end:
// its length is known without looking at it.  Loads the token that ends at
// base + e, the one before it at base + prev, so: its digits kept by that
// length, gathered into `seen`, and its number of digits less 1 or'ed into
// `lengths`, for the check in convert_parted().
template <class K>
RAYTALLY_INLINE token<typename K::digits> load_parted(
    const char *base, std::size_t prev, std::size_t e, typename K::digits &seen, std::size_t &lengths) {
	bool neg = base[prev + 1] == '-';
	std::size_t len = e - prev - 1 - neg;  // its digits, if it is an integer
	lengths |= len - 1;
	// Its digits' values, and zeros before them: a byte of the token that is
	// no digit is more than 9 less '0'.
	typename K::digits d = K::keep_last(K::load_digits(base + e), len & 31);
	seen = K::gather(seen, d);
	return {d, neg};
}

// Converts the tokens of the sub-block from sub.ends[from] on into to[],
// all of them, as if each were one byte of white space after the one
// before it, an optional minus sign and 1 to 16 digits; returns whether
// they all were.  Nothing is looked at but the bytes between their ends, so
// that one check at the end covers every token: every byte of their digits
// a digit, and every length 1 to 16 digits, which 16 digits, less than
// 10^16, cannot take out of range.  `to` has room for one more value than
// there are tokens.
template <class K>
RAYTALLY_INLINE bool convert_parted(const sub_block &sub, std::size_t from, i64 *to) {
	const char *base = sub.base;
	const std::uint16_t *ends = sub.ends;
	std::size_t j = from, n = sub.nends;
	// The end before the first token, at `base` if it is the sub-block's first.
	const std::size_t prev0 = j > 0 ? ends[j - 1] : 0;
	std::size_t prev = prev0, lengths = 0;
	typename K::digits seen{};
	for (; j + 2 <= n; j += 2, to += 2) {
		std::size_t e = ends[j], f = ends[j + 1];
		auto a = load_parted<K>(base, prev, e, seen, lengths);
		auto b = load_parted<K>(base, e, f, seen, lengths);
		K::values(a, b, to);
		prev = f;
	}
	if (j < n) {
		const token<typename K::digits> none = {typename K::digits{}, false};
		K::values(load_parted<K>(base, prev, ends[j], seen, lengths), none, to);
	}
	// The end before the first token is white space too: at `base`, where a
	// token ended (tokens.h), or one of the ends; it costs nothing to check.
	return K::all_digits(seen) && lengths < 16 && spaces[base[prev0]];
}

// Runs the second stage with kernel K: converts the tokens of the
// sub-block from sub.ends[from] on into to[], up to the first it cannot
// vouch for, and returns how many; the token after them, if any, is where
// it stopped.  `to` has room for one more value than there are tokens.  All
// at once if they are parted by one byte each and short, else one at a
// time; a sub-block with a CR is taken one at a time straight away, as CR
// LF is two bytes.
template <class K>
RAYTALLY_INLINE std::size_t convert(const sub_block &sub, std::size_t from, i64 *to) {
	if (!sub.crs && convert_parted<K>(sub, from, to))
		return sub.nends - from;
	return convert_each<K>(sub, from, to);
}

}  // namespace
