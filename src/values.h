// The reader's second stage: the values of the tokens whose ends the first
// stage found (tokens.h), in order, up to the first it cannot vouch for.
// Each token is loaded as the 16 bytes that end where it ends, so that its
// digits are right-aligned with no shift, and two tokens at a time (a
// point's x and y) are combined in one chain of SSE2 multiply-adds, eight
// digits at a time.
//
// Nearly always the tokens are parted by one byte of white space each, so
// that each is the bytes between the end before it and its own end: the
// whole sub-block is converted so first, with one check at the end that
// every token was an optional minus sign and 1 to 16 digits.  Where it was
// not, the tokens are converted again one at a time: a token is an integer
// if the bytes after its last non-digit are digits, at least one, and that
// byte is the white space before the token, or a sign with white space
// before it.  A token of 16 digits or more is read byte by byte there; one
// of 20 or more, or out of range, or not an integer, stops the stage, and is
// left to the careful reader (numbers.h), which defines the grammar and
// says what is wrong.

#pragma once

#include <cstddef>
#include <cstdint>

#include "bits.h"
#include "input.h"
#include "tokens.h"

#ifdef RAYTALLY_SSE2
#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

namespace {

// The second stage reads up to 32 bytes before a token's end (and, byte by
// byte, no further back than the white space before it, which the block or
// the blanks before it hold).
static_assert(before >= 32, "the loads that end at a token's end stay in front of the block");

// How many of the high bits of the 16-bit v are 0, when v is not 0.
RAYTALLY_INLINE int zeros16(unsigned v) {
#if defined(__GNUC__) || defined(__clang__)
	return __builtin_clz(v) - 16;
#elif defined(_MSC_VER)
	unsigned long j;
	_BitScanReverse(&j, v);
	return 15 - static_cast<int>(j);
#else
	int n = 0;
	for (; (v & 0x8000) == 0; v <<= 1)
		++n;
	return n;
#endif
}

// 16 zeros, then 32 bytes of all ones: the 16 from keep + len keep the last
// len bytes of a load, for len up to 16, and stay in the array for len up
// to 32.
alignas(16) const unsigned char keep[48] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255,
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};

// One token, loaded: its digits' values right-aligned in 16 bytes, zeros
// before them, and whether it is negative.
struct loaded {
	__m128i digits;
	bool neg;
};

// Whether each byte is white space, as is_space says (input.h).
constexpr struct white_table {
	bool is[256] = {};
	constexpr white_table() : is() {
		for (int c : {' ', '\t', '\n', '\v', '\f', '\r'})
			is[c] = true;
	}
} white;

// Loads the token that ends just before s, if it has at most 15 digits,
// and a minus sign or none, and is an integer; returns false otherwise.
// Whether the 16 bytes are digits is one compare of their values less '0'
// with their minimum with 9; the highest byte that is not a digit must be
// the white space before the token, or a minus sign with white space
// before it.
RAYTALLY_INLINE bool load_token(const char *s, loaded &t) {
	__m128i d = _mm_sub_epi8(load16(s - 16), _mm_set1_epi8('0'));
	auto non = static_cast<unsigned>(~_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(9)), d))) & 0xffff;
	if (non == 0)
		return false;  // 16 digits or more
	int len = zeros16(non);  // the digits after the last byte that is not one
	t.neg = s[-1 - len] == '-';
	if (len == 0 || !white.is[static_cast<unsigned char>(s[-1 - len - t.neg])])
		return false;
	t.digits = _mm_and_si128(d, _mm_loadu_si128(reinterpret_cast<const __m128i *>(keep + len)));
	return true;
}

// The values of two loaded tokens, written to to[0] and to[1]: pairs of
// digits, then fours, then eights, each step one multiply-add of the
// step before, with both tokens in one register from the fours on, and
// each value as its high eight digits times 10^8 plus its low eight.
RAYTALLY_INLINE void combine(const loaded &a, const loaded &b, i64 *to) {
	// The first digit of a pair is the low byte of a 16-bit lane: times
	// 0x0a01 puts ten times it plus the second in the lane's high byte.
	__m128i pair = _mm_set1_epi16(0x0a01);
	const __m128i four = _mm_set1_epi32(1 << 16 | 100), eight = _mm_set1_epi32(1 << 16 | 10000);
#if defined(__GNUC__) || defined(__clang__)
	// GCC makes the multiply by a constant two shifts and two adds, and
	// copies: more instructions, and no faster.
	__asm__("" : "+x"(pair));
#endif
	__m128i pa = _mm_srli_epi16(_mm_mullo_epi16(a.digits, pair), 8);
	__m128i pb = _mm_srli_epi16(_mm_mullo_epi16(b.digits, pair), 8);
	__m128i q = _mm_packs_epi32(_mm_madd_epi16(pa, four), _mm_madd_epi16(pb, four));
	__m128i e = _mm_madd_epi16(q, eight);  // a's high and low eight, then b's
	__m128i v = _mm_add_epi64(_mm_mul_epu32(e, _mm_set1_epi64x(100000000)), _mm_srli_epi64(e, 32));
	// Negated where the sign says: (v ^ -1) + 1.
	__m128i neg = _mm_set_epi64x(-static_cast<i64>(b.neg), -static_cast<i64>(a.neg));
	v = _mm_sub_epi64(_mm_xor_si128(v, neg), neg);
	_mm_storeu_si128(reinterpret_cast<__m128i *>(to), v);
}

// The value of the token that ends just before s, of at most 19 digits and
// in range, byte by byte, for those load_token() does not take (16 digits
// or more, a plus sign); returns false for any other token.
bool long_token(const char *s, i64 &v) {
	const char *d = s;
	while (is_digit(static_cast<unsigned char>(d[-1])) && s - d < 20)
		--d;
	if (d == s || s - d >= 20)
		return false;
	bool neg = d[-1] == '-', sign = neg || d[-1] == '+';
	if (!is_space(static_cast<unsigned char>(d[-1 - sign])))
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
std::size_t convert_each(std::size_t from, i64 *to) {
	std::size_t j = from, got = 0;
	const char *base = sub.base;
	const loaded none = {_mm_setzero_si128(), false};
	while (j < sub.nends) {
		loaded a, b;
		const char *s = base + sub.ends[j];
		if (!load_token(s, a)) {
			if (!long_token(s, to[got]))
				break;
			++got, ++j;
			continue;
		}
		if (j + 1 < sub.nends && load_token(base + sub.ends[j + 1], b)) {
			combine(a, b, to + got);
			got += 2, j += 2;
		} else {
			combine(a, none, to + got);
			++got, ++j;
		}
	}
	return got;
}

// Where the tokens are parted by one byte of white space each, as nearly
// all are, a token is the bytes between the end before it and its own end:
// its length is known without looking at it.  Loads the token that ends at
// base + e, the one before it at base + prev, so: its digits kept by that
// length, their largest byte taken into `most` and its number of digits
// less 1 or'ed into `lengths`, for the check in convert_parted().
RAYTALLY_INLINE loaded load_parted(const char *base, std::size_t prev, std::size_t e, __m128i &most,
    std::size_t &lengths) {
	__m128i d = _mm_sub_epi8(load16(base + e - 16), _mm_set1_epi8('0'));
	bool neg = base[prev + 1] == '-';
	std::size_t len = e - prev - 1 - neg;  // its digits, if it is an integer
	lengths |= len - 1;
	// Its digits' values, and zeros before them: a byte of the token that is
	// no digit is more than 9 less '0'.
	d = _mm_and_si128(d, _mm_loadu_si128(reinterpret_cast<const __m128i *>(keep + (len & 31))));
	most = _mm_max_epu8(most, d);
	return {d, neg};
}

// Converts the tokens of the sub-block from sub.ends[from] on into to[],
// all of them, as if each were one byte of white space after the one
// before it, an optional minus sign and 1 to 16 digits; returns whether
// they all were.  Nothing is looked at but the bytes between their ends, so
// that one check at the end covers every token: the largest byte of their
// digits at most 9 and every length of 1 to 16 digits, which 16 digits,
// less than 10^16, cannot take out of range.  `to` has room for one more
// value than there are tokens.
bool convert_parted(std::size_t from, i64 *to) {
	const char *base = sub.base;
	const std::uint16_t *ends = sub.ends;
	std::size_t j = from, n = sub.nends;
	// The end before the first token, at `base` if it is the sub-block's first.
	const std::size_t prev0 = j > 0 ? ends[j - 1] : 0;
	std::size_t prev = prev0, lengths = 0;
	__m128i most = _mm_setzero_si128();
	for (; j + 2 <= n; j += 2, to += 2) {
		std::size_t e = ends[j], f = ends[j + 1];
		loaded a = load_parted(base, prev, e, most, lengths);
		loaded b = load_parted(base, e, f, most, lengths);
		combine(a, b, to);
		prev = f;
	}
	if (j < n) {
		const loaded none = {_mm_setzero_si128(), false};
		combine(load_parted(base, prev, ends[j], most, lengths), none, to);
	}
	// The end before the first token is white space too: at `base`, where a
	// token ended (tokens.h), or one of the ends; it costs nothing to check.
	bool digits = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(most, _mm_set1_epi8(9)), most)) == 0xffff;
	return digits && lengths < 16 && white.is[static_cast<unsigned char>(base[prev0])];
}

// Converts the tokens of the sub-block from sub.ends[from] on into to[],
// up to the first it cannot vouch for; returns how many.  `to` has room for
// one more value than there are tokens.  All at once if they are parted by
// one byte each and short, else one at a time; a sub-block with a CR is
// taken one at a time straight away, as CR LF is two bytes.
RAYTALLY_INLINE std::size_t convert(std::size_t from, i64 *to) {
	if (!sub.crs && convert_parted(from, to))
		return sub.nends - from;
	return convert_each(from, to);
}

#ifdef RAYTALLY_WIDE
// The same built for AVX2 (tokens.h): the same SSE2 steps, each with three
// operands, which spares most of their copies.  `flatten` builds everything
// it calls into it, so for AVX2 too.
RAYTALLY_WIDE __attribute__((flatten)) std::size_t convert_wide(std::size_t from, i64 *to) {
	return convert(from, to);
}
#endif

// Converts the tokens of the sub-block from sub.ends[from] on into to[], as
// convert() does, with AVX2 where the processor has it.
std::size_t values(std::size_t from, i64 *to) {
#ifdef RAYTALLY_WIDE
	if (wide)
		return convert_wide(from, to);
#endif
	return convert(from, to);
}

}  // namespace
#endif
