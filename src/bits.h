// The few things the program asks of the machine that standard C++17 does
// not name: counts of trailing and leading zero bits and of one bits, the high half of
// a 128-bit product, the byte order, and four hints, a function always
// inlined, a rare branch, a prefetch and memory made ready; and the two
// integer types every file uses.  Each uses what the compiler or the
// system offers, with a portable fallback that is always right, which
// RAYTALLY_PORTABLE takes everywhere (knobs.h), so that the tests run
// them too.

#pragma once

#include <cstddef>
#include <cstdint>

#include "knobs.h"

#if RAYTALLY_MACHINE && defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif
#if RAYTALLY_MACHINE && defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

// A function that the hot loop counts on inline, at any optimizer level:
// a judge builds with -O2, where GCC leaves small functions such as the
// exact test out of line, and drops calls to the prefetching ones, which it
// takes for pure.  GCC and Clang refuse to build a call they cannot inline
// so; MSVC does its best.
#if defined(__GNUC__) || defined(__clang__)
#define RAYTALLY_INLINE inline __attribute__((always_inline))
#elif defined(_MSC_VER)
#define RAYTALLY_INLINE __forceinline
#else
#define RAYTALLY_INLINE inline
#endif

// A function kept out of line, for a path the hot loop rarely takes, so
// that its registers and code stay out of the way of the common path.
#if defined(__GNUC__) || defined(__clang__)
#define RAYTALLY_OUTLINE __attribute__((noinline, cold))
#elif defined(_MSC_VER)
#define RAYTALLY_OUTLINE __declspec(noinline)
#else
#define RAYTALLY_OUTLINE
#endif

namespace {

using i64 = std::int64_t;
using u64 = std::uint64_t;

// The index of the lowest 1 bit of v, when v is not 0.
//
// Clang without BMI finds it with bsf, which leaves its destination as it
// was when v is 0, so the processor takes the destination as an input: the
// count waits on whatever last wrote that register.  In the doubling
// (tally/table.h) that was the move before's load from the new table, often a
// miss, so the moves went one at a time, and a doubling took about a quarter
// longer than GCC's.  tzcnt is rep bsf, which runs as bsf on a processor
// without BMI, the same for any v but 0; its destination is cleared first,
// as GCC clears it before its own rep bsf, so it waits on nothing.
RAYTALLY_INLINE int lowest_one(u64 v) {
#if RAYTALLY_MACHINE && defined(__clang__) && defined(__x86_64__) && !defined(__BMI__)
	u64 i;
	__asm__("xorl %k0, %k0\n\ttzcnt %1, %0" : "=&r"(i) : "r"(v) : "cc");
	return static_cast<int>(i);
#elif RAYTALLY_MACHINE && (defined(__GNUC__) || defined(__clang__))
	return __builtin_ctzll(v);
#elif RAYTALLY_MACHINE && defined(_MSC_VER) && defined(_M_X64)
	unsigned long j;
	_BitScanForward64(&j, v);
	return static_cast<int>(j);
#else
	int zeros = 0;
	for (; (v & 1) == 0; v >>= 1)
		++zeros;
	return zeros;
#endif
}

// How many of the low bits of v are 0: 64 when v is 0.
RAYTALLY_INLINE int ctz(u64 v) { return v != 0 ? lowest_one(v) : 64; }

// How many of the high bits of v are 0: 64 when v is 0.
RAYTALLY_INLINE int leading_zeros(u64 v) {
#if RAYTALLY_MACHINE && (defined(__GNUC__) || defined(__clang__))
	return v != 0 ? __builtin_clzll(v) : 64;
#elif RAYTALLY_MACHINE && defined(_MSC_VER) && defined(_M_X64)
	unsigned long j;
	return _BitScanReverse64(&j, v) ? 63 - static_cast<int>(j) : 64;
#else
	int zeros = 0;
	for (u64 top = u64{1} << 63; zeros < 64 && (v & top) == 0; top >>= 1)
		++zeros;
	return zeros;
#endif
}

// How many bits of v are 1.
RAYTALLY_INLINE int popcount(u64 v) {
#if RAYTALLY_MACHINE && (defined(__GNUC__) || defined(__clang__)) && defined(__POPCNT__)
	return __builtin_popcountll(v);
#else
	// Sums of 2, 4 and 8 bits side by side, then of the eight bytes.
	v -= v >> 1 & 0x5555555555555555;
	v = (v & 0x3333333333333333) + (v >> 2 & 0x3333333333333333);
	v = (v + (v >> 4)) & 0x0f0f0f0f0f0f0f0f;
	return static_cast<int>(v * 0x0101010101010101 >> 56);
#endif
}

// The high 64 bits of the 128-bit product of a and b.
RAYTALLY_INLINE u64 mulhi(u64 a, u64 b) {
#if RAYTALLY_MACHINE && defined(__SIZEOF_INT128__)
	__extension__ typedef unsigned __int128 u128;
	return static_cast<u64>(static_cast<u128>(a) * b >> 64);
#elif RAYTALLY_MACHINE && defined(_MSC_VER) && defined(_M_X64)
	return __umulh(a, b);
#else
	// Four products of 32-bit halves; the middle terms' sum, with the
	// carry out of the low product, cannot overflow 64 bits.
	u64 a0 = a & 0xffffffff, a1 = a >> 32, b0 = b & 0xffffffff, b1 = b >> 32;
	u64 p01 = a0 * b1, p10 = a1 * b0;
	u64 mid = (a0 * b0 >> 32) + (p01 & 0xffffffff) + (p10 & 0xffffffff);
	return a1 * b1 + (p01 >> 32) + (p10 >> 32) + (mid >> 32);
#endif
}

// Whether the first byte of a word in memory is its lowest.  Where the
// compiler does not say, the answer is false, and words are then put
// together byte by byte, which is right on any machine.
#if RAYTALLY_MACHINE && defined(__BYTE_ORDER__)
constexpr bool little = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
#elif RAYTALLY_MACHINE && defined(_MSC_VER)
constexpr bool little = true;  // every processor MSVC targets is little-endian
#else
constexpr bool little = false;
#endif

// Whether c holds, telling the compiler that it rarely does, so that the
// code for it is kept out of the way of the common path.  A macro, as the
// hint does not always survive a function's inlining.
#if defined(__GNUC__) || defined(__clang__)
#define RAYTALLY_RARE(c) __builtin_expect(!!(c), 0)
#else
#define RAYTALLY_RARE(c) (c)
#endif

// Asks for the memory at addr to be brought into the cache; only a hint.
// On x86 with GCC it is the instruction itself, in asm volatile, which no
// optimizer may drop: GCC 12 at -O2 deletes a call to a function whose
// only effect is __builtin_prefetch, as it counts the hint as none, and the
// pipeline (pipeline.h) is built on these hints.  Clang keeps the builtin
// at every level, and takes it to change no memory; but it takes any asm
// volatile to write all of memory, so that after each such prefetch it
// loaded the table's slots, mask, order and stamp again, in every loop
// that fetches (2% of its instructions on 300,000 distinct rays).  So
// Clang gets the builtin.
RAYTALLY_INLINE void prefetch(const void *addr) {
#if RAYTALLY_MACHINE && defined(__GNUC__) && !defined(__clang__) && (defined(__x86_64__) || defined(__SSE__))
	__asm__ __volatile__("prefetcht0 %0" : : "m"(*static_cast<const char *>(addr)));
#elif RAYTALLY_MACHINE && (defined(__GNUC__) || defined(__clang__))
	__builtin_prefetch(addr);
#elif RAYTALLY_MACHINE && defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
	_mm_prefetch(static_cast<const char *>(addr), _MM_HINT_T0);
#else
	(void)addr;
#endif
}

// Asks the system to give the whole pages in [from, from + bytes) their memory
// now, in one call, where they would otherwise fault in one at a time as
// they are first written, which costs more.  Linux does (since 5.14); with
// any other system, or if it refuses, nothing changes.
void populate(void *from, std::size_t bytes) {
#if RAYTALLY_MACHINE && defined(__linux__) && defined(MADV_POPULATE_WRITE)
	static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
	auto start = reinterpret_cast<std::uintptr_t>(from), stop = start + bytes;
	start = (start + page - 1) / page * page;
	stop = stop / page * page;
	if (stop > start)
		(void)madvise(reinterpret_cast<void *>(start), stop - start, MADV_POPULATE_WRITE);
#else
	(void)from;
	(void)bytes;
#endif
}

}  // namespace
