// The AVX2 kernel, beside SSE2's, for a processor that has AVX2, BMI and
// POPCNT (and a system that keeps the AVX registers), asked once at run
// time: a judge's build is for SSE2 alone, and runs on any x86-64, but most
// processors have more.  A window is two compares of 32 bytes, the lowest
// end of a bitmap is found and cleared in one instruction each (tzcnt,
// blsr), a window's ends are counted in one (popcnt), and every SSE2 step
// of the digits takes three operands, which spares most of its copies.
//
// With GCC or Clang on x86-64 only: not with clang-cl, whose libraries may
// lack the processor's description that __builtin_cpu_supports reads.

#pragma once

#include "../../knobs.h"
#include "sse2.h"

#if RAYTALLY_RUN_TIME_KERNELS && defined(RAYTALLY_KERNEL_SSE2) && !defined(RAYTALLY_WIDE_KERNEL) && \
    (defined(__GNUC__) || defined(__clang__)) && !defined(_MSC_VER) && defined(__x86_64__)
#define RAYTALLY_WIDE_KERNEL avx2

#include <immintrin.h>

#include <cstdint>

#include "../../bits.h"
#include "../window.h"

#define RAYTALLY_AVX2 __attribute__((target("avx2,bmi,popcnt")))

namespace {

struct avx2 : sse2 {
	// Whether the processor has all three, asked once, at the start.
	static inline const bool usable = [] {
		__builtin_cpu_init();
		return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
		    __builtin_cpu_supports("popcnt");
	}();

	// The blanks and LFs of the 32 bytes from w + j, as in SSE2's classify(),
	// with their LFs marked in `lf` and their other bytes up to the blank in
	// `odd`.
	static RAYTALLY_AVX2 RAYTALLY_INLINE u64 part(const char *w, std::size_t j, __m256i &odd, u64 &lf) {
		__m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(w + j));
		__m256i l = _mm256_cmpeq_epi8(c, _mm256_set1_epi8('\n'));
		__m256i s = _mm256_or_si256(l, _mm256_cmpeq_epi8(c, _mm256_set1_epi8(' ')));
		__m256i low = _mm256_cmpeq_epi8(_mm256_min_epu8(c, _mm256_set1_epi8(' ')), c);
		odd = _mm256_or_si256(odd, _mm256_andnot_si256(s, low));
		lf |= u64{static_cast<std::uint32_t>(_mm256_movemask_epi8(l))} << j;
		return u64{static_cast<std::uint32_t>(_mm256_movemask_epi8(s))} << j;
	}

	static RAYTALLY_AVX2 inline window classify(const char *w) {
		__m256i odd = _mm256_setzero_si256();
		u64 lf = 0;
		u64 sep = part(w, 0, odd, lf) | part(w, 32, odd, lf);
		if (RAYTALLY_RARE(!_mm256_testz_si256(odd, odd)))
			return classify_odd(w, sep, lf);
		return {sep, lf, 0};
	}

	static RAYTALLY_AVX2 inline int popcount(u64 v) { return __builtin_popcountll(v); }

	// The stage is built for AVX2 whole: `flatten` builds everything it
	// calls into it, SSE2's steps too, which then take three operands.
	template <class F>
	static RAYTALLY_AVX2 RAYTALLY_WHOLE_STORES __attribute__((flatten)) auto run(F stage) {
		return stage(avx2{});
	}
};

}  // namespace

#endif
