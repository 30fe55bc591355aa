// The portable kernel, for any machine, in standard C++: eight bytes at a
// time as one 64-bit word, the first byte lowest, with each byte's answer
// in its top bit.  The reader takes it where no kernel for the machine is
// built (kernel.h), and with RAYTALLY_PORTABLE (knobs.h), so that the tests
// hold it to the careful reader too.

#pragma once

#include <cstddef>
#include <cstring>

#include "../../bits.h"
#include "../window.h"

namespace {

struct portable {
	static constexpr u64 ones = 0x0101010101010101, highs = 0x80 * ones, low7 = ~highs;

	// Eight bytes, the first lowest, on a machine of either byte order.
	static RAYTALLY_INLINE u64 load_word(const char *s) {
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

	// The top bit of each byte of w that is 0.  The top bits are set aside,
	// so that adding to the other seven cannot carry into the next byte.
	static RAYTALLY_INLINE u64 zero_bytes(u64 w) { return ~(((w & low7) + low7) | w) & highs; }
	// The top bit of each byte of w that is c.
	static RAYTALLY_INLINE u64 bytes_of(u64 w, unsigned char c) { return zero_bytes(w ^ (c * ones)); }
	// The top bit of each byte of w from lo to hi, which are below 128.
	static RAYTALLY_INLINE u64 bytes_in(u64 w, unsigned char lo, unsigned char hi) {
		u64 v = w & low7;
		return (v + (0x80 - lo) * ones) & ~(v + (0x7f - hi) * ones) & ~w & highs;
	}
	// The top bits of the bytes, one bit a byte, the first lowest: each moves
	// by a product to a place of its own in the top byte, with no carries,
	// as the eight terms land on distinct bits.
	static RAYTALLY_INLINE u64 gather_bits(u64 tops) { return (tops >> 7) * 0x0102040810204080 >> 56; }

	static RAYTALLY_INLINE window classify(const char *w) {
		window out = {0, 0, 0};
		for (std::size_t j = 0; j < window_bytes; j += 8) {
			u64 x = load_word(w + j);
			u64 white = bytes_of(x, ' ') | bytes_in(x, '\t', '\r');
			out.white |= gather_bits(white) << j;
			out.lf |= gather_bits(bytes_of(x, '\n')) << j;
			out.cr |= gather_bits(bytes_of(x, '\r')) << j;
		}
		return out;
	}

	static RAYTALLY_INLINE int popcount(u64 v) { return ::popcount(v); }

	// The 16 bytes: lo the first eight, hi the last.
	struct digits {
		u64 lo, hi;
	};

	// Each byte less '0', as unsigned bytes: the top bits are set aside so
	// that no byte borrows from the next.
	static RAYTALLY_INLINE u64 less_zero(u64 w) { return ((w | highs) - '0' * ones) ^ (~w & highs); }
	static RAYTALLY_INLINE digits load_digits(const char *end) {
		return {less_zero(load_word(end - 16)), less_zero(load_word(end - 8))};
	}
	// The last n bytes of a word, n from 0 to 8.
	static RAYTALLY_INLINE u64 top_bytes(std::size_t n) { return n == 0 ? 0 : ~u64{0} << (64 - 8 * n); }
	static RAYTALLY_INLINE digits keep_last(digits d, std::size_t len) {
		if (len >= 16)
			return d;
		if (len <= 8)
			return {0, d.hi & top_bytes(len)};
		return {d.lo & top_bytes(len - 8), d.hi};
	}
	// The top bit of each byte above 9.
	static RAYTALLY_INLINE u64 non_digits(u64 w) { return (((w & low7) + (0x7f - 9) * ones) | w) & highs; }
	static RAYTALLY_INLINE digits gather(digits seen, digits d) {
		return {seen.lo | non_digits(d.lo), seen.hi | non_digits(d.hi)};
	}
	static RAYTALLY_INLINE bool all_digits(digits seen) { return ((seen.lo | seen.hi) & highs) == 0; }
	static RAYTALLY_INLINE int digits_at_end(digits d) {
		u64 hi = non_digits(d.hi);
		return hi != 0 ? leading_zeros(hi) / 8 : 8 + leading_zeros(non_digits(d.lo)) / 8;
	}

	// The value of eight digits, the first most significant, combined in
	// three steps of pairs (Lemire's method).
	static RAYTALLY_INLINE u64 eight(u64 w) {
		w = (w * 10 + (w >> 8)) & 0x00ff00ff00ff00ff;
		w = (w * 100 + (w >> 16)) & 0x0000ffff0000ffff;
		return (w * 10000 + (w >> 32)) & 0xffffffff;
	}
	static RAYTALLY_INLINE i64 value(const token<digits> &t) {
		u64 v = eight(t.d.lo) * 100000000 + eight(t.d.hi);
		return static_cast<i64>(t.neg ? 0 - v : v);
	}
	static RAYTALLY_INLINE void values(const token<digits> &a, const token<digits> &b, i64 *to) {
		to[0] = value(a);
		to[1] = value(b);
	}

	template <class F>
	static auto run(F stage) {
		return stage(portable{});
	}
};

}  // namespace
