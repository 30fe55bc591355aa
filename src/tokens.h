// The reader's first stage: where the tokens of a sub-block end.  From `p`
// (input.h), which is where a token ended or the start of the input, it
// classifies a sub-block of up to 4 KiB, a 64-byte window at a time, into
// bitmaps of white space and line ends, and writes down where each token
// that ends inside it ends: the white space byte just after it.  The
// positions stay in the first-level cache for the second stage (values.h),
// which reads the tokens there.  It looks at nothing but white space, so it
// cannot be wrong about a token: whatever a token holds is the second
// stage's to judge.
//
#pragma once

#include <cstddef>
#include <cstdint>

#include "bits.h"
#include "input.h"

// The stages use SSE2, which every x86-64 has (RAYTALLY_SSE2); elsewhere,
// or with RAYTALLY_SWAR or RAYTALLY_PORTABLE defined, the reader reads a
// token at a time, eight bytes at once, in portable C++ (numbers.h).
#if !defined(RAYTALLY_PORTABLE) && !defined(RAYTALLY_SWAR) && !defined(RAYTALLY_CAREFUL) && \
    (defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2))
#define RAYTALLY_SSE2 1
#include <emmintrin.h>
#endif

#ifdef RAYTALLY_SSE2

// With GCC or Clang on x86-64, the stages also have a copy built for AVX2,
// BMI and POPCNT, which they take where the processor has all three: a
// judge's build is for SSE2 alone, and runs on any x86-64.  (Not with
// clang-cl, whose libraries may lack the processor's description that
// __builtin_cpu_supports reads.)  A test build with RAYTALLY_NARROW defined
// takes SSE2 everywhere, so that the tests hold that path to the careful
// reader too.
#if !defined(RAYTALLY_NARROW) && (defined(__GNUC__) || defined(__clang__)) && !defined(_MSC_VER) && \
    defined(__x86_64__)
#include <immintrin.h>
#define RAYTALLY_WIDE __attribute__((target("avx2,bmi,popcnt")))
#endif

namespace {

#ifdef RAYTALLY_WIDE
// Whether the processor has AVX2, BMI and POPCNT (and the system keeps the
// AVX registers), asked once.
const bool wide = [] {
	__builtin_cpu_init();
	return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("popcnt");
}();
#endif

// The windows
// -----------

// A window is 64 bytes, one bit of each bitmap per byte, the first byte
// lowest.  The first stage starts a window at any byte of the block, and
// reads all 64: they stay in the block and its padding.
constexpr std::size_t window = 64;
static_assert(pad >= window - 1, "a window from the block's last byte must stay in its padding");

// A sub-block is at most 64 windows, so that its positions (16 bits each)
// and its bitmaps stay in the first-level cache; a smaller block (a test
// build's) has smaller ones, so that its tokens cross sub-blocks too.
constexpr std::size_t sub_windows = block >= 64 * window ? 64 : block >= window ? block / window : 1;
constexpr std::size_t sub_block = sub_windows * window;
static_assert(sub_block <= 1 << 16, "positions in a sub-block fit in 16 bits");

// The white space of a window, a bit for each byte, the first lowest.
class white_map {
public:
	explicit white_map(u64 white) : white_(white) {}
	// The white space bytes just after a token: those after a byte that is
	// not white space.  `white_before` is 1 if the byte before the window
	// is white space, 0 if not.
	u64 token_ends(u64 white_before) const { return white_ & ~(white_ << 1 | white_before); }
	// 1 if the window's last byte is white space, 0 if not.
	u64 last() const { return white_ >> 63; }

private:
	u64 white_;
};

RAYTALLY_INLINE u64 mask16(__m128i v) { return static_cast<unsigned>(_mm_movemask_epi8(v)); }

RAYTALLY_INLINE __m128i load16(const char *s) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(s)); }

// The bitmap of the bytes c in the window at w.
RAYTALLY_INLINE u64 byte_map(const char *w, char c) {
	u64 map = 0;
	for (std::size_t j = 0; j < window; j += 16)
		map |= mask16(_mm_cmpeq_epi8(load16(w + j), _mm_set1_epi8(c))) << j;
	return map;
}

// The white space of the window at w, whose blanks and LFs are `sep`, where
// it holds another byte up to the blank.  The CRs of CR LF line ends are
// most of those bytes, and then all.  `cr` is set if the window holds a CR.
white_map classify_odd(const char *w, u64 sep, bool &cr) {
	u64 crs = byte_map(w, '\r'), low = 0;
	cr |= crs != 0;
	for (std::size_t j = 0; j < window; j += 16) {
		__m128i c = load16(w + j);
		low |= mask16(_mm_cmpeq_epi8(_mm_min_epu8(c, _mm_set1_epi8(' ')), c)) << j;
	}
	if ((low & ~sep) == crs)
		return white_map(sep | crs);
	// White space is the blank, or tab to CR: c - '\t' <= 4 as unsigned
	// bytes.
	u64 white = 0;
	for (std::size_t j = 0; j < window; j += 16) {
		__m128i c = load16(w + j);
		__m128i t = _mm_sub_epi8(c, _mm_set1_epi8('\t'));
		white |= mask16(_mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(t, _mm_set1_epi8(4)), t),
		             _mm_cmpeq_epi8(c, _mm_set1_epi8(' '))))
		    << j;
	}
	return white_map(white);
}

// The bitmap of the white space of the window at w.  Nearly every input
// holds no white space but blanks and LFs, which two compares find; the
// bytes up to the blank, which hold all the others, are a third, and only
// in a window where those are not all blanks and LFs are tabs, CRs and the
// rest looked for (classify_odd()).  `cr` is set if the window holds a CR.
// Each byte of `lfs_low` and `lfs_high` counts the LFs at two of the
// window's places, so that 127 windows cannot overflow it.
RAYTALLY_INLINE white_map classify(const char *w, bool &cr, __m128i &lfs_low, __m128i &lfs_high) {
	__m128i odd = _mm_setzero_si128();
	// The blanks and LFs of the 16 bytes from w + j, with their LFs counted
	// in `lfs` and their other bytes up to the blank marked in `odd`.
	auto part = [w, &odd](std::size_t j, __m128i &lfs) {
		__m128i c = load16(w + j);
		__m128i lf = _mm_cmpeq_epi8(c, _mm_set1_epi8('\n'));
		__m128i s = _mm_or_si128(lf, _mm_cmpeq_epi8(c, _mm_set1_epi8(' ')));
		lfs = _mm_sub_epi8(lfs, lf);
		odd = _mm_or_si128(odd, _mm_andnot_si128(s, _mm_cmpeq_epi8(_mm_min_epu8(c, _mm_set1_epi8(' ')), c)));
		return mask16(s) << j;
	};
	static_assert(window == 64, "a window is four parts");
	u64 sep = part(0, lfs_low) | part(16, lfs_low) | part(32, lfs_high) | part(48, lfs_high);
	if (RAYTALLY_RARE(_mm_movemask_epi8(odd) != 0))
		return classify_odd(w, sep, cr);
	return white_map(sep);
}


// The sub-block
// -------------

// The index of the lowest bit of v, 63 when v is 0: one instruction, where
// ctz (bits.h) has a branch or a select for 0.
RAYTALLY_INLINE unsigned low_bit(u64 v) { return static_cast<unsigned>(lowest_one(v | u64{1} << 63)); }

// The sum of the 16 bytes of v.
RAYTALLY_INLINE i64 byte_sum(__m128i v) {
	__m128i t = _mm_sad_epu8(v, _mm_setzero_si128());
	return _mm_cvtsi128_si32(t) + _mm_cvtsi128_si32(_mm_srli_si128(t, 8));
}

// How many of the bytes [from, to) end a line, 16 at a time, each byte of
// `sum` counting those at its place for up to 255 rounds: the LFs, and
// with `crs`, the CRs, and the LFs not just after a CR, as ends_line says
// (input.h), which looks at the byte before `from` too.
i64 count_lines(const char *from, const char *to, bool crs) {
	i64 lines = 0;
	const char *s = from;
	const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
	while (to - s >= 16) {
		__m128i sum = _mm_setzero_si128();
		for (int r = 0; r < 255 && to - s >= 16; ++r, s += 16) {
			__m128i ends = _mm_cmpeq_epi8(load16(s), lf);
			if (RAYTALLY_RARE(crs))
				ends = _mm_or_si128(_mm_andnot_si128(_mm_cmpeq_epi8(load16(s - 1), cr), ends),
				    _mm_cmpeq_epi8(load16(s), cr));
			sum = _mm_sub_epi8(sum, ends);
		}
		lines += byte_sum(sum);
	}
	for (; s < to; ++s)
		lines += crs ? is_space(static_cast<unsigned char>(*s)) && ends_line(s) : *s == '\n';
	return lines;
}

// The sub-block: where it starts, and where its tokens end.
struct sub_block_map {
	const char *base = nullptr;
	i64 line = 1;                            // the line at `base`
	std::uint16_t ends[sub_block / 2 + 16];  // each token's end, from `base`
	std::size_t nends = 0;
	std::size_t size = 0;  // its windows' bytes
	i64 lfs = 0;           // the LFs they hold
	bool crs = false;      // whether they hold a CR

	// The line of the token that ends at base + e: the line at `base` and
	// the line ends before it.  Without a CR, those are the LFs: all those
	// of the sub-block but the few after the last token, or those before
	// a token early in the sub-block; with one, they are counted anew.  The
	// byte before `base` ends a token, so it is no CR.
	i64 line_at(std::size_t e) const {
		if (RAYTALLY_RARE(crs) || e < size / 2)
			return line + count_lines(base, base + e, crs);
		return line + lfs - count_lines(base + e, base + size, false);
	}
};

sub_block_map sub;

// Writes down the position of each bit of `ends`, plus `at`, from
// sub.ends[sub.nends] on; `count` is how many bits it has.  Eight are
// written whether there are eight or not (the array has room), so that the
// common window takes no branch on how many tokens it holds.
RAYTALLY_INLINE void flatten(u64 ends, std::size_t at, std::size_t count) {
	std::uint16_t *o = sub.ends + sub.nends;
	// Writes the lowest bit's position to o[j], and clears the bit.
	auto put = [&o, &ends, at](std::size_t j) {
		o[j] = static_cast<std::uint16_t>(at + low_bit(ends));
		ends &= ends - 1;
	};
	put(0), put(1), put(2), put(3), put(4), put(5), put(6), put(7);
	for (std::size_t j = 8; count > j; ++j)
		put(j);
	sub.nends += count;
}

// Starts the sub-block at `p`, where a token ended: white space, taken as
// the white space before the first window, and no CR.  Returns how many
// windows it has.
std::size_t start_sub_block() {
	sub.base = p;
	sub.line = input.line;
	sub.nends = 0;
	sub.crs = false;
	auto left = static_cast<std::size_t>(end - p);
	std::size_t windows = left >= sub_block ? sub_windows : (left + window - 1) / window;
	sub.size = windows * window;
	static_assert(sub_windows <= 127, "the counts of LFs hold a sub-block's");
	return windows;
}

// GCC would gather flatten()'s eight positions into a vector register, one
// insert at a time, to store them at once: more instructions, and slower.
#if defined(__GNUC__) && !defined(__clang__)
#define RAYTALLY_WHOLE_STORES __attribute__((optimize("no-tree-slp-vectorize")))
#else
#define RAYTALLY_WHOLE_STORES
#endif

// Runs the first stage on the sub-block from `p`, with SSE2.
RAYTALLY_WHOLE_STORES void find_tokens_narrow() {
	std::size_t windows = start_sub_block();
	__m128i lfs_low = _mm_setzero_si128(), lfs_high = _mm_setzero_si128();
	u64 white_before = 1;
	for (std::size_t w = 0; w < windows; ++w) {
		white_map white = classify(p + w * window, sub.crs, lfs_low, lfs_high);
		u64 ends = white.token_ends(white_before);
		flatten(ends, w * window, static_cast<std::size_t>(popcount(ends)));
		white_before = white.last();
	}
	sub.lfs = byte_sum(lfs_low) + byte_sum(lfs_high);
}
#ifdef RAYTALLY_WIDE

// The same with AVX2, BMI and POPCNT, where the processor has them: a
// window is two compares of 32 bytes, the lowest token end of a bitmap is
// found and cleared in one instruction each (tzcnt, blsr), and a window's
// ends are counted in one (popcnt).
RAYTALLY_WIDE RAYTALLY_INLINE white_map classify_wide(const char *w, bool &cr, __m256i &lfs) {
	__m256i odd = _mm256_setzero_si256();
	// The blanks and LFs of the 32 bytes from w + j, as in classify().
	auto part = [w, &odd, &lfs](std::size_t j) RAYTALLY_WIDE {
		__m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(w + j));
		__m256i lf = _mm256_cmpeq_epi8(c, _mm256_set1_epi8('\n'));
		__m256i s = _mm256_or_si256(lf, _mm256_cmpeq_epi8(c, _mm256_set1_epi8(' ')));
		lfs = _mm256_sub_epi8(lfs, lf);
		__m256i low = _mm256_cmpeq_epi8(_mm256_min_epu8(c, _mm256_set1_epi8(' ')), c);
		odd = _mm256_or_si256(odd, _mm256_andnot_si256(s, low));
		return u64{static_cast<std::uint32_t>(_mm256_movemask_epi8(s))} << j;
	};
	u64 sep = part(0) | part(32);
	if (RAYTALLY_RARE(!_mm256_testz_si256(odd, odd)))
		return classify_odd(w, sep, cr);
	return white_map(sep);
}

RAYTALLY_WIDE RAYTALLY_WHOLE_STORES void find_tokens_wide() {
	std::size_t windows = start_sub_block();
	__m256i lfs = _mm256_setzero_si256();  // each byte counts two places a window
	u64 white_before = 1;
	for (std::size_t w = 0; w < windows; ++w) {
		white_map white = classify_wide(p + w * window, sub.crs, lfs);
		u64 ends = white.token_ends(white_before);
		flatten(ends, w * window, static_cast<std::size_t>(__builtin_popcountll(ends)));
		white_before = white.last();
	}
	__m256i t = _mm256_sad_epu8(lfs, _mm256_setzero_si256());
	__m128i u = _mm_add_epi64(_mm256_castsi256_si128(t), _mm256_extracti128_si256(t, 1));
	sub.lfs = _mm_cvtsi128_si64(u) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(u, u));
}
#endif

// Runs the first stage on the sub-block from `p`: finds where its tokens
// end.
void find_tokens() {
#ifdef RAYTALLY_WIDE
	if (wide)
		return find_tokens_wide();
#endif
	find_tokens_narrow();
}

}  // namespace
#endif
