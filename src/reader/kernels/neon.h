// The NEON kernel, which every 64-bit ARM has: a window is four loads of 16
// bytes, and a token's digits one.  NEON has no movemask, so a window's
// compares become a bitmap by keeping one bit of each byte, a different
// bit for each of eight bytes, and adding neighbours three times.

#pragma once

#include "../../knobs.h"

#if RAYTALLY_KERNELS && defined(__aarch64__) && defined(__ARM_NEON)
#ifdef RAYTALLY_KERNEL
#error "two kernels for one machine: say in their files which the build takes"
#endif
#define RAYTALLY_KERNEL neon

#include <arm_neon.h>

#include <cstddef>
#include <cstdint>

#include "../../bits.h"
#include "../window.h"

namespace {

struct neon {
	// In a struct, as a vector type's attributes would not pass into a
	// template's argument.
	struct digits {
		uint8x16_t v;
	};

	static RAYTALLY_INLINE uint8x16_t load16(const char *s) {
		return vld1q_u8(reinterpret_cast<const std::uint8_t *>(s));
	}

	// The bitmap of four compares of 16 bytes, the first lowest.
	static RAYTALLY_INLINE u64 bitmap(uint8x16_t a, uint8x16_t b, uint8x16_t c, uint8x16_t d) {
		const uint8x16_t bit = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
		uint8x16_t ab = vpaddq_u8(vandq_u8(a, bit), vandq_u8(b, bit));
		uint8x16_t cd = vpaddq_u8(vandq_u8(c, bit), vandq_u8(d, bit));
		uint8x16_t all = vpaddq_u8(ab, cd);
		return vgetq_lane_u64(vreinterpretq_u64_u8(vpaddq_u8(all, all)), 0);
	}

	// White space is the blank, or tab to CR: c - '\t' <= 4 as unsigned
	// bytes.  The tabs to CRs are rare, but a test for them costs as much as
	// finding them.
	static RAYTALLY_INLINE window classify(const char *w) {
		uint8x16_t c[4], white[4], lf[4], cr[4];
		for (int j = 0; j < 4; ++j) {
			c[j] = load16(w + 16 * j);
			white[j] = vorrq_u8(
			    vceqq_u8(c[j], vdupq_n_u8(' ')), vcleq_u8(vsubq_u8(c[j], vdupq_n_u8('\t')), vdupq_n_u8(4)));
			lf[j] = vceqq_u8(c[j], vdupq_n_u8('\n'));
			cr[j] = vceqq_u8(c[j], vdupq_n_u8('\r'));
		}
		u64 crs = 0;
		if (RAYTALLY_RARE(vmaxvq_u8(vorrq_u8(vorrq_u8(cr[0], cr[1]), vorrq_u8(cr[2], cr[3]))) != 0))
			crs = bitmap(cr[0], cr[1], cr[2], cr[3]);
		return {bitmap(white[0], white[1], white[2], white[3]), bitmap(lf[0], lf[1], lf[2], lf[3]), crs};
	}

	static RAYTALLY_INLINE int popcount(u64 v) { return static_cast<int>(vaddv_u8(vcnt_u8(vcreate_u8(v)))); }

	static RAYTALLY_INLINE digits load_digits(const char *end) {
		return {vsubq_u8(load16(end - 16), vdupq_n_u8('0'))};
	}
	static RAYTALLY_INLINE digits keep_last(digits d, std::size_t len) {
		return {vandq_u8(d.v, vld1q_u8(keep + len))};
	}
	static RAYTALLY_INLINE digits gather(digits seen, digits d) { return {vmaxq_u8(seen.v, d.v)}; }
	static RAYTALLY_INLINE bool all_digits(digits seen) { return vmaxvq_u8(seen.v) <= 9; }
	// The compare narrowed to four bits a byte, the first lowest: its high
	// zeros, four a byte, are the digits at the end.
	static RAYTALLY_INLINE int digits_at_end(digits d) {
		uint8x8_t non = vshrn_n_u16(vreinterpretq_u16_u8(vcgtq_u8(d.v, vdupq_n_u8(9))), 4);
		return leading_zeros(vget_lane_u64(vreinterpret_u64_u8(non), 0)) / 4;
	}

	// Pairs of digits, then fours, then eights, each a multiply of every
	// other lane and a sum of neighbours; the value is its high eight digits
	// times 10^8 plus its low eight.
	static RAYTALLY_INLINE i64 value(const token<digits> &t) {
		const uint8x16_t ten = {10, 1, 10, 1, 10, 1, 10, 1, 10, 1, 10, 1, 10, 1, 10, 1};
		const uint16x8_t hundred = {100, 1, 100, 1, 100, 1, 100, 1};
		const uint32x4_t tenthousand = {10000, 1, 10000, 1};
		uint16x8_t pairs = vpaddlq_u8(vmulq_u8(t.d.v, ten));
		uint32x4_t fours = vpaddlq_u16(vmulq_u16(pairs, hundred));
		uint64x2_t eights = vpaddlq_u32(vmulq_u32(fours, tenthousand));
		u64 v = vgetq_lane_u64(eights, 0) * 100000000 + vgetq_lane_u64(eights, 1);
		return static_cast<i64>(t.neg ? 0 - v : v);
	}
	static RAYTALLY_INLINE void values(const token<digits> &a, const token<digits> &b, i64 *to) {
		to[0] = value(a);
		to[1] = value(b);
	}

	template <class F>
	static auto run(F stage) {
		return stage(neon{});
	}
};

}  // namespace

#endif
