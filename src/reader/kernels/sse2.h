// The SSE2 kernel, which every x86-64 has, and 32-bit x86 built for it: a
// window is four loads of 16 bytes, and a token's digits one.

#pragma once

#include "../../knobs.h"

#if RAYTALLY_KERNELS && (defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2))
#ifdef RAYTALLY_KERNEL
#error "two kernels for one machine: say in their files which the build takes"
#endif
#define RAYTALLY_KERNEL sse2
#define RAYTALLY_KERNEL_SSE2 1

#include <emmintrin.h>

#include <cstddef>

#include "../../bits.h"
#include "../window.h"

namespace {

// GCC would gather the first stage's eight positions a window (tokens.h)
// into a vector register, one insert at a time, to store them at once:
// more instructions, and slower.
#if defined(__GNUC__) && !defined(__clang__)
#define RAYTALLY_WHOLE_STORES __attribute__((optimize("no-tree-slp-vectorize")))
#else
#define RAYTALLY_WHOLE_STORES
#endif

struct sse2 {
	// In a struct, as a vector type's attributes would not pass into a
	// template's argument.
	struct digits {
		__m128i v;
	};

	static RAYTALLY_INLINE u64 mask16(__m128i v) { return static_cast<unsigned>(_mm_movemask_epi8(v)); }
	static RAYTALLY_INLINE __m128i load16(const char *s) {
		return _mm_loadu_si128(reinterpret_cast<const __m128i *>(s));
	}

	// The window's bitmaps where it holds a byte up to the blank that is no
	// blank or LF, whose blanks and LFs are `sep` and LFs `lf`.  The CRs of
	// CR LF line ends are most of those bytes, and then all; else white
	// space is the blank, or tab to CR: c - '\t' <= 4 as unsigned bytes.
	static RAYTALLY_OUTLINE window classify_odd(const char *w, u64 sep, u64 lf) {
		u64 cr = 0, low = 0;
		for (std::size_t j = 0; j < window_bytes; j += 16) {
			__m128i c = load16(w + j);
			cr |= mask16(_mm_cmpeq_epi8(c, _mm_set1_epi8('\r'))) << j;
			low |= mask16(_mm_cmpeq_epi8(_mm_min_epu8(c, _mm_set1_epi8(' ')), c)) << j;
		}
		if ((low & ~sep) == cr)
			return {sep | cr, lf, cr};
		u64 white = 0;
		for (std::size_t j = 0; j < window_bytes; j += 16) {
			__m128i c = load16(w + j);
			__m128i t = _mm_sub_epi8(c, _mm_set1_epi8('\t'));
			white |= mask16(_mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(t, _mm_set1_epi8(4)), t),
			             _mm_cmpeq_epi8(c, _mm_set1_epi8(' '))))
			    << j;
		}
		return {white, lf, cr};
	}

	// Nearly every input holds no white space but blanks and LFs, which two
	// compares find; the bytes up to the blank, which hold all the others,
	// are a third, and only in a window where those are not all blanks and
	// LFs are tabs, CRs and the rest looked for.
	static RAYTALLY_INLINE window classify(const char *w) {
		__m128i odd = _mm_setzero_si128();
		u64 lf = 0;
		// The blanks and LFs of the 16 bytes from w + j, with their LFs
		// marked in `lf` and their other bytes up to the blank in `odd`.
		auto part = [w, &odd, &lf](std::size_t j) {
			__m128i c = load16(w + j);
			__m128i l = _mm_cmpeq_epi8(c, _mm_set1_epi8('\n'));
			__m128i s = _mm_or_si128(l, _mm_cmpeq_epi8(c, _mm_set1_epi8(' ')));
			odd = _mm_or_si128(
			    odd, _mm_andnot_si128(s, _mm_cmpeq_epi8(_mm_min_epu8(c, _mm_set1_epi8(' ')), c)));
			lf |= mask16(l) << j;
			return mask16(s) << j;
		};
		static_assert(window_bytes == 64, "a window is four parts");
		u64 sep = part(0) | part(16) | part(32) | part(48);
		if (RAYTALLY_RARE(_mm_movemask_epi8(odd) != 0))
			return classify_odd(w, sep, lf);
		return {sep, lf, 0};
	}

	static RAYTALLY_INLINE int popcount(u64 v) { return ::popcount(v); }

	static RAYTALLY_INLINE digits load_digits(const char *end) {
		return {_mm_sub_epi8(load16(end - 16), _mm_set1_epi8('0'))};
	}
	static RAYTALLY_INLINE digits keep_last(digits d, std::size_t len) {
		return {_mm_and_si128(d.v, load16(reinterpret_cast<const char *>(keep + len)))};
	}
	static RAYTALLY_INLINE digits gather(digits seen, digits d) { return {_mm_max_epu8(seen.v, d.v)}; }
	// A byte is a digit if it equals its minimum with 9.
	static RAYTALLY_INLINE unsigned digit_map(digits d) {
		return static_cast<unsigned>(
		    _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(d.v, _mm_set1_epi8(9)), d.v)));
	}
	static RAYTALLY_INLINE bool all_digits(digits seen) { return digit_map(seen) == 0xffff; }
	static RAYTALLY_INLINE int digits_at_end(digits d) {
		return leading_zeros(u64{~digit_map(d) & 0xffff} << 48 | u64{1} << 47);
	}

	// Pairs of digits, then fours, then eights, each step one multiply-add
	// of the step before, with both tokens in one register from the fours
	// on, and each value as its high eight digits times 10^8 plus its low
	// eight.
	static RAYTALLY_INLINE void values(const token<digits> &a, const token<digits> &b, i64 *to) {
		// The first digit of a pair is the low byte of a 16-bit lane: times
		// 0x0a01 puts ten times it plus the second in the lane's high byte.
		__m128i pair = _mm_set1_epi16(0x0a01);
		const __m128i four = _mm_set1_epi32(1 << 16 | 100), eight = _mm_set1_epi32(1 << 16 | 10000);
#if defined(__GNUC__) || defined(__clang__)
		// GCC makes the multiply by a constant two shifts and two adds, and
		// copies: more instructions, and no faster.
		__asm__("" : "+x"(pair));
#endif
		__m128i pa = _mm_srli_epi16(_mm_mullo_epi16(a.d.v, pair), 8);
		__m128i pb = _mm_srli_epi16(_mm_mullo_epi16(b.d.v, pair), 8);
		__m128i q = _mm_packs_epi32(_mm_madd_epi16(pa, four), _mm_madd_epi16(pb, four));
		__m128i e = _mm_madd_epi16(q, eight);  // a's high and low eight, then b's
		__m128i v = _mm_add_epi64(_mm_mul_epu32(e, _mm_set1_epi64x(100000000)), _mm_srli_epi64(e, 32));
		// Negated where the sign says: (v ^ -1) + 1.
		__m128i neg = _mm_set_epi64x(-static_cast<i64>(b.neg), -static_cast<i64>(a.neg));
		v = _mm_sub_epi64(_mm_xor_si128(v, neg), neg);
		_mm_storeu_si128(reinterpret_cast<__m128i *>(to), v);
	}

	template <class F>
	static RAYTALLY_WHOLE_STORES auto run(F stage) {
		return stage(sse2{});
	}
};

}  // namespace

#endif
