// What a kernel (kernels/) gives the reader's two stages, which are written
// once against it (tokens.h, values.h): a window of 64 bytes as bitmaps,
// and the digits of a token as a 16-byte load.  A kernel is a struct of
// static functions:
//
//     window classify(const char *w)
//         the bitmaps of the 64 bytes at w; all 64 may be read
//     int popcount(u64 v)
//         how many bits of v are 1
//     digits load_digits(const char *end)
//         the 16 bytes before `end`, each less '0', so that a digit is its
//         value and any other byte is above 9
//     digits keep_last(digits d, std::size_t len)
//         the last `len` bytes of d (len below 32; 16 or more keeps all),
//         and zeros before them
//     digits gather(digits seen, digits d)
//         `seen` with d gathered in, so that all_digits() tells whether
//         every byte gathered was a digit; gathering starts from digits{}
//     bool all_digits(digits seen)
//     int digits_at_end(digits d)
//         how many of the last bytes of d are digits, 16 if all are
//     void values(const token<digits> &a, const token<digits> &b, i64 *to)
//         the values of two tokens of at most 16 digits into to[0], to[1]
//     auto run(F stage)
//         stage(kernel{}), built for the kernel's machine
//
// A kernel that a processor may lack also has `static const bool usable`,
// asked once (kernels/avx2.h).

#pragma once

#include <cstddef>

#include "../bits.h"

namespace {

// A window, a bit for each byte, the first byte lowest: its white space,
// its LFs and its CRs (the line ends are the CRs, and the LFs not just
// after one: tokens.h).
struct window {
	u64 white, lf, cr;
};

// A window is 64 bytes: the first stage starts one at any byte of the
// block, and reads all 64, which stay in the block and its padding.
constexpr std::size_t window_bytes = 64;

// One token's digits, loaded: their values right-aligned, zeros before
// them, and whether the token is negative.
template <class digits>
struct token {
	digits d;
	bool neg;
};

// 16 zeros, then 32 bytes of all ones: the 16 from keep + len keep the last
// len bytes of a 16-byte load, for len up to 16, and stay in the array for
// len up to 31, as a kernel's keep_last() may use them.
alignas(16) constexpr unsigned char keep[48] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255,
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
    255, 255, 255, 255};

}  // namespace
