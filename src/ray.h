// The ray from a reference point through a point, as a key to count it by.
//
// Every point other than the reference point (n, m) lies on exactly one ray
// from it.  The usual key of that ray is its offset (x - n, y - m) divided by
// the gcd of the offset's components, but the gcd costs more than the rest of
// a point's work together.  So the key is instead found by a quotient: for
// magnitudes below 2^53, |y - m| / |x - n| in IEEE double precision.  Both
// magnitudes convert to double exactly, and the division is correctly
// rounded, so the quotient is a function of the real number |y - m| / |x - n|
// alone: every point of one ray gives the same quotient, and the signs of the
// offset tell the ray from its opposite.  The converse fails (many rays share
// a quotient), so the tally only finds a candidate by the quotient and always
// confirms it with an exact test (`same`).
//
// Coordinates span the whole signed 64-bit range, where x - n can overflow,
// so the offset is never formed as a signed value: |x - n| always fits in 64
// unsigned bits, and its sign is kept aside.  Magnitudes of 2^53 and more
// are divided by their gcd first; a ray whose reduced direction is still
// that large has only such points, and is keyed by that direction alone.

#pragma once

#include <cfloat>
#include <cstdint>
#include <limits>

#include "bits.h"

// The quotients must be IEEE doubles, computed as the source says.  Fast
// floating-point modes may replace b / a by b * (1 / a), which two points of
// one ray can round differently.
static_assert(std::numeric_limits<double>::is_iec559 && DBL_MANT_DIG == 53);
#if defined(__FAST_MATH__) || defined(__RECIPROCAL_MATH__) || defined(_M_FP_FAST) || \
    (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "raytally needs exact IEEE arithmetic: build it without -ffast-math, -freciprocal-math or /fp:fast"
#endif

namespace {

using u64 = std::uint64_t;

// Magnitudes below this convert to double exactly.
constexpr u64 lim = u64{1} << 53;

// |b - a|, exact for any two signed 64-bit values.
u64 dist(std::int64_t a, std::int64_t b) {
	auto ua = static_cast<u64>(a), ub = static_cast<u64>(b);
	return a < b ? ub - ua : ua - ub;
}

// The greatest common divisor of a and b, not both 0, by the binary method:
// take out the common factors of 2, then, with both odd, replace the larger
// by their difference, stripped of its factors of 2, until the two are
// equal.  The loop is written with masks rather than comparisons, so that it
// has no branch to mispredict but its exit: `below` is all ones when a < b.
u64 gcd(u64 a, u64 b) {
	if (a == 0 || b == 0)
		return a | b;
	int shift = ctz(a | b);
	a >>= ctz(a);
	b >>= ctz(b);
	while (a != b) {
		u64 d = a - b, below = 0 - u64{a < b};
		b += d & below;                                    // min(a, b)
		a = ((d ^ below) - below) >> ctz(d);  // |a - b|, made odd
	}
	return a << shift;
}

// A magnitude below 2^53, or a small direction's component, as a double:
// exact, and through a signed value, which converts in one instruction.
double real(u64 v) { return static_cast<double>(static_cast<std::int64_t>(v)); }

// A direction, as the tally keeps it: its two components in wrapping
// unsigned arithmetic.  A small direction, with magnitudes below 2^53, is
// any offset along its ray, and the sign of each component is its top bit.
// A large one is the reduced direction, the step from the reference point
// to the first lattice point on the ray: its magnitudes may need all 64
// bits, so its top bits are not signs, but with the reference point fixed
// it still names the ray exactly.
struct dir {
	u64 a, b;
};

u64 sign(u64 v) { return v >> 63; }
u64 mag(u64 v) { return sign(v) ? 0 - v : v; }

// The direction with magnitudes a and b (not both 0) and the given signs.
dir make(u64 a, bool na, u64 b, bool nb) { return {na ? 0 - a : a, nb ? 0 - b : b}; }

// The offset from (n, m) to a point (x, y) that differs, as the tally
// takes it: its direction `d`, which is the offset as it is when both
// magnitudes are below 2^53 and reduced otherwise, and whether that
// direction is small.
struct offset {
	dir d;
	bool small;
};

offset between(std::int64_t n, std::int64_t m, std::int64_t x, std::int64_t y) {
	u64 a = dist(n, x), b = dist(m, y);
	if ((a | b) >= lim) {
		u64 g = gcd(a, b);
		a /= g;
		b /= g;
	}
	return {make(a, x < n, b, y < m), (a | b) < lim};
}

// The reduced form of a small direction: every direction along one ray
// has the same.
dir reduce(dir d) {
	u64 a = mag(d.a), b = mag(d.b), g = gcd(a, b);
	return make(a / g, sign(d.a), b / g, sign(d.b));
}

// The quotient of a small direction: |b| / |a|, or infinity when a is 0.
// It is never negative; the signs of the components are hashed beside it.
double quotient(dir d) {
	u64 a = mag(d.a), b = mag(d.b);
	return a != 0 ? real(b) / real(a) : std::numeric_limits<double>::infinity();
}

// Whether two small directions have components of the same signs.
bool alike(dir d, dir e) { return (((d.a ^ e.a) | (d.b ^ e.b)) >> 63) == 0; }

// Whether two small directions lie on one ray: their cross product is 0 and
// their components have the same signs.  The cross product's terms reach
// 2^106, so they are compared twice, modulo 2^64 and as doubles.  Each
// double is the exact product rounded, within 2^-53 of it, so when the
// doubles are equal the exact terms differ by less than 2^-53 * 2^107 =
// 2^54; two integers that close and equal modulo 2^64 are equal.  Equal
// terms give equal doubles, so the test is exact both ways.
bool same(dir d, dir e) {
	return alike(d, e) && d.a * e.b == d.b * e.a && real(d.a) * real(e.b) == real(d.b) * real(e.a);
}

}  // namespace
