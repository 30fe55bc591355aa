// The knobs: the macros a build may define to change what the program is
// made of.  Each is read here and nowhere else, and turned into what the
// rest of the program tests; a release build, and a judge's, sets none.
// They are for the tests, which hold every fallback to the path it stands
// in for, and reach with small inputs what only large ones reach.
//
//     RAYTALLY_PORTABLE     the portable fallbacks everywhere: the helpers
//                           of bits.h and the reader's portable kernel
//     RAYTALLY_CAREFUL      every token read by the careful reader alone
//                           (reader/careful.h), which defines the grammar
//     RAYTALLY_NARROW       no kernel taken at run time: on x86-64, SSE2
//                           alone, where the processor has AVX2
//     RAYTALLY_BLOCK=N      the input read in blocks of N bytes, not 64 KiB
//     RAYTALLY_LEAST=N      the tally's first table 2^N slots, not 2^12
//     RAYTALLY_TAG_BITS=N   N bits of the hash in each slot, not 31
//     RAYTALLY_COARSE_KEY   the keys kept coarse (tally/ray.h)
//
// The reader the build takes follows from the first three: with
// RAYTALLY_CAREFUL, the careful reader alone; with RAYTALLY_PORTABLE, the
// portable kernel; else the first kernel in reader/kernel.h whose machine
// the build targets, and beside it the kernel a processor may have more of,
// asked at run time, unless RAYTALLY_NARROW (reader/kernel.h names both).

#pragma once

#include <cstddef>

// The derived macros, which follow from the knobs: this file sets the
// first three, and the kernels the last two (reader/kernel.h).
#if defined(RAYTALLY_MACHINE) || defined(RAYTALLY_KERNELS) || defined(RAYTALLY_RUN_TIME_KERNELS) || \
    defined(RAYTALLY_KERNEL) || defined(RAYTALLY_WIDE_KERNEL)
#error "that macro follows from the knobs (knobs.h): set those"
#endif

// Whether to use what the compiler and the system offer beyond C++17
// (bits.h), or only the portable fallbacks, which are always right.
#ifdef RAYTALLY_PORTABLE
#define RAYTALLY_MACHINE 0
#else
#define RAYTALLY_MACHINE 1
#endif

// Whether the reader may take a kernel built for the machine, and one the
// processor is asked for at run time.
#if defined(RAYTALLY_PORTABLE) || defined(RAYTALLY_CAREFUL)
#define RAYTALLY_KERNELS 0
#else
#define RAYTALLY_KERNELS 1
#endif
#if RAYTALLY_KERNELS && !defined(RAYTALLY_NARROW)
#define RAYTALLY_RUN_TIME_KERNELS 1
#else
#define RAYTALLY_RUN_TIME_KERNELS 0
#endif

namespace knobs {

// Every token read by the careful reader alone.
#ifdef RAYTALLY_CAREFUL
constexpr bool careful_only = true;
#else
constexpr bool careful_only = false;
#endif

// The bytes of a block of input (reader/block.h).
#ifdef RAYTALLY_BLOCK
constexpr std::size_t block = RAYTALLY_BLOCK;
#else
constexpr std::size_t block = std::size_t{1} << 16;
#endif

// The tally's first table has 2^least slots (tally/table.h).
#ifdef RAYTALLY_LEAST
constexpr int least = RAYTALLY_LEAST;
#else
constexpr int least = 12;
#endif

// The bits of an entry's hash that a slot holds (tally/table.h).
#ifdef RAYTALLY_TAG_BITS
constexpr int tag_bits = RAYTALLY_TAG_BITS;
#else
constexpr int tag_bits = 31;
#endif

// The keys stay coarse (tally/ray.h).
#ifdef RAYTALLY_COARSE_KEY
constexpr bool coarse_only = true;
#else
constexpr bool coarse_only = false;
#endif

}  // namespace knobs
