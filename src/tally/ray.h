// The ray from a reference point through a point, as a key to count it by.
//
// Every point other than the reference point (n, m) lies on exactly one ray
// from it.  The usual key of that ray is its offset (x - n, y - m) divided by
// the gcd of the offset's components, but the gcd costs more than the rest of
// a point's work together.  So for magnitudes below 2^53 the key is instead
// a quotient of |y - m| by |x - n| to about twice double precision, from two
// IEEE divisions of exact values (`key_of`): a function of the real number
// |y - m| / |x - n| alone, so that every point of one ray gives the same
// key, while the signs of the offset tell the ray from its opposite.  The
// tally finds a candidate by the key, and always confirms it with an exact
// test (`parallel`).
//
// Coordinates span the whole signed 64-bit range, where x - n can overflow,
// so the offset is never formed as a signed value: |x - n| always fits in 64
// unsigned bits, and its sign is kept aside.  Magnitudes of 2^53 and more
// are divided by their gcd first; a ray whose reduced direction is still
// that large has only such points, and is keyed by that direction alone.
//
// The sections below: exact arithmetic, which the key needs; offsets and
// directions; the key, with why every point of a ray gives the same one,
// when two rays share one, and why keys start coarse; and the exact test.

#pragma once

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>

#include "../bits.h"

// Exact arithmetic
// ----------------
//
// The keys must be IEEE doubles, computed as the source says.  Fast
// floating-point modes may replace b / a by b * (1 / a), which two points of
// one ray can round differently, or assume that no value is infinite, as
// the key of a vertical ray is.  A compiler that says it was asked for
// either (GCC and Clang define these macros, MSVC _M_FP_FAST) is refused.
// Clang says nothing of -freciprocal-math, alone or in
// -funsafe-math-optimizations, and under it computes 1 / a once for both
// divisions of a key: so for Clang this file asks for precise arithmetic
// itself, which turns those flags off here.  Clang 14 does so only on x86,
// and warns of the request elsewhere, so it is made only there; on 64-bit
// ARM those flags are left to whoever passes them.  The other flags that no macro
// shows cannot change a key: it is made of conversions of integers below
// 2^53 and of divisions, with no sum or product of doubles that
// reassociation (-fassociative-math) could reorder, no zero whose sign
// matters (-fno-signed-zeros), no trap (-fno-trapping-math: the division
// by zero of a vertical ray's key raises only a flag, which nothing reads)
// and no change of rounding mode (-frounding-math).
static_assert(std::numeric_limits<double>::is_iec559 && DBL_MANT_DIG == 53);
#if defined(__FAST_MATH__) || defined(__RECIPROCAL_MATH__) || defined(_M_FP_FAST) || \
    (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "raytally needs exact IEEE arithmetic: build it without -ffast-math, its parts or /fp:fast"
#endif
#if defined(__clang__) && (defined(__x86_64__) || defined(__i386__))
#pragma float_control(precise, on, push)
#endif

namespace {

// Offsets and directions
// ----------------------

// Magnitudes below this convert to double exactly.
constexpr u64 lim = u64{1} << 53;

// |b - a|, exact for any two signed 64-bit values.  It asks whether b < a,
// as between() does for the sign, so that the two share one comparison.
RAYTALLY_INLINE u64 dist(i64 a, i64 b) {
	auto ua = static_cast<u64>(a), ub = static_cast<u64>(b);
	return b < a ? ua - ub : ub - ua;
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
		b += d & below;                       // min(a, b)
		a = ((d ^ below) - below) >> ctz(d);  // |a - b|, made odd
	}
	return a << shift;
}

// A magnitude below 2^53 as a double: exact, and through a signed value,
// which converts in one instruction.
RAYTALLY_INLINE double as_double(u64 v) { return static_cast<double>(static_cast<i64>(v)); }

// A direction, as the tally keeps the rays it looks up as they are: its
// two components in wrapping unsigned arithmetic.  It is the reduced
// direction, the step from the reference point to the first lattice point
// on the ray: its magnitudes may need all 64 bits, so its top bits are not
// signs, but with the reference point fixed it still names the ray exactly.
struct dir {
	u64 a, b;
};

// The offset from (n, m) to a point (x, y) that differs, as the tally
// takes it: the magnitudes of its components and whether each is negative.
// A small offset, with both magnitudes below 2^53, is kept as it is, and
// looked up by its key; any other is reduced, and looked up by its
// direction.
struct offset {
	u64 a, b;
	bool na, nb;
	bool small;
};

// The magnitudes (a, b) of an offset divided by their gcd: kept out of
// line for the offsets with a magnitude of 2^53 or more, which only inputs
// with points that far from (n, m) have.
RAYTALLY_OUTLINE dir reduced(u64 a, u64 b) {
	u64 g = gcd(a, b);
	return {a / g, b / g};
}

RAYTALLY_INLINE offset between(i64 n, i64 m, i64 x, i64 y) {
	bool na = x < n, nb = y < m;
	u64 a = dist(n, x), b = dist(m, y);
	if (RAYTALLY_RARE((a | b) >= lim)) {
		dir r = reduced(a, b);
		a = r.a;
		b = r.b;
	}
	return {a, b, na, nb, (a | b) < lim};
}

// The reduced form of an offset: every offset along one ray has the same.
offset reduce(const offset &o) {
	u64 g = gcd(o.a, o.b);
	return {o.a / g, o.b / g, o.na, o.nb, false};
}

// The direction of a reduced offset.
RAYTALLY_INLINE dir dir_of(const offset &o) { return {o.na ? 0 - o.a : o.a, o.nb ? 0 - o.b : o.b}; }

// The key
// -------
//
// The key of a small direction with magnitudes a and b, not both 0, is the
// quotient q = fl(b / a) and, once the keys are fine, its correction q2,
// each as the bits of a double (on the axes, q is infinity or 0, and q2
// is 0).
//
// The real number b / a is q + D / 2^shift, where q = M / 2^shift with M an
// integer of 53 bits (0 <= shift <= 105, as 2^-53 <= q < 2^53), and
// |D| <= 1/2, since q is b / a correctly rounded.  Then
// R = b 2^shift - M a = D a is an integer
// with |R| <= a / 2 < 2^52, so computing it modulo 2^64 gives it exactly,
// and q2 = fl(R / a) = fl(D).

// One key for every point of a ray
// --------------------------------
//
// Both q and D depend on b / a alone, and each division rounds a real
// number that depends on b / a alone: so does the key.  Nothing here
// multiplies and adds doubles, so no contraction into a fused multiply-add
// can change it; extended precision (x87) can round q or q2 twice, which is
// again a function of the real number rounded, and the bits are taken from
// memory as doubles, so it too gives one key per ray.

// Rays that share a key
// ---------------------
//
// Two rays with the same q and magnitudes below 2^53 differ in b / a by at
// least 1 / (a a'), so in D by at least 2^shift / (a a'), which is more than
// 2^-54 (for shift < 52, a and a' are below about 2^(shift + 1), as
// b < 2^53 and b / a >= 2^(52 - shift); and a a' < 2^106 always): more than the width of
// the reals of magnitude at most 1/2 that round to any one double.
// So with correctly rounded division no two rays share a key.  Rounded
// twice, as x87 arithmetic rounds to 64 bits and then to 53, two rays do,
// when their corrections differ by just over one unit in the last place
// and lie by a rounding midpoint: neighbours (t, t + 1) and (t + 1, t + 2)
// share a fine key for about half of the t from 2^53 - 2^40 to 2^53.
// The tally then keys the later ray by its reduced direction.

// Coarse keys first
// -----------------
//
// The keys start coarse, q alone with q2 at 0, which saves the second
// division and about a twelfth of the time of a point on a ray met
// before.  Two rays share a q only when they are neighbours far out: an
// input built to break slopes held in doubles is made of them, but an
// ordinary one rarely has two.  The first time two rays share a coarse
// key, the tally makes the keys fine for the rest of the run, and rebuilds
// its table with them (tally.h).  A build with RAYTALLY_COARSE_KEY keeps
// them coarse, so that the tests reach the fallback for rays that share a
// key.
bool fine_keys;

// The bits of a double.
RAYTALLY_INLINE u64 bits_of(double v) {
	u64 w;
	std::memcpy(&w, &v, sizeof w);
	return w;
}

struct key {
	u64 q, q2;
};

// On the axes the division alone gives q, with no test of its own: IEEE
// division gives b / 0 = infinity for b > 0, and 0 / a = +0 for a > 0, and
// the default floating-point environment, which the program never changes,
// answers a division by zero so rather than with a trap.  Only the
// correction, 0 there, needs the axes told apart.
//
// The two ways out are tested apart, the coarse keys' first: so written,
// Clang branches once on fine_keys, where from one condition it tested the
// axes on every point as well (9 instructions a point; GCC builds the
// same code either way).
RAYTALLY_INLINE key key_of(u64 a, u64 b) {
	u64 q = bits_of(as_double(b) / as_double(a));
	if (!fine_keys)
		return {q, 0};
	if (a == 0 || b == 0)
		return {q, 0};
	auto shift = static_cast<unsigned>(1075 - (q >> 52));
	u64 mq = (q & ((u64{1} << 52) - 1)) | u64{1} << 52;
	auto r = static_cast<i64>((shift < 64 ? b << shift : 0) - mq * a);
	return {q, bits_of(static_cast<double>(r) / as_double(a))};
}

bool operator==(key u, key v) { return u.q == v.q && u.q2 == v.q2; }

// The exact test
// --------------

// Whether two offsets with alike signs and magnitudes (a, b) and (c, d)
// lie on one ray: their cross product is 0.  With the signs alike,
// its two terms have one sign, so it is 0 exactly when the products of the
// magnitudes are equal, which are compared in full, all 128 bits, in
// integer arithmetic.
RAYTALLY_INLINE bool parallel(u64 a, u64 b, u64 c, u64 d) { return a * d == b * c && mulhi(a, d) == mulhi(b, c); }

}  // namespace

#if defined(__clang__) && (defined(__x86_64__) || defined(__i386__))
#pragma float_control(pop)
#endif
