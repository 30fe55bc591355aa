// The ray from a reference point through a point, as a key.
//
// Every point other than the reference point (n, m) lies on exactly one ray
// from it, in the direction of its offset divided by the gcd of the offset's
// components.  Coordinates span the whole signed 64-bit range, where x - n can
// overflow, so the offset is never formed as a signed value: |x - n| always
// fits in 64 unsigned bits, and its sign is kept aside.

#pragma once

#include <bit>
#include <cstdint>
#include <utility>

namespace {

// |b - a|, exact for any two signed 64-bit values.
std::uint64_t dist(std::int64_t a, std::int64_t b) {
	auto ua = static_cast<std::uint64_t>(a), ub = static_cast<std::uint64_t>(b);
	return a < b ? ub - ua : ua - ub;
}

// The greatest common divisor of a and b, not both 0, by the binary method:
// take out the common factors of 2, then, with both odd, replace the larger
// by their difference, stripped of its factors of 2, until the two are
// equal.  The loop is written with masks rather than comparisons, so that it
// has no branch to mispredict but its exit: `below` is all ones when a < b.
std::uint64_t gcd(std::uint64_t a, std::uint64_t b) {
	if (a == 0 || b == 0)
		return a | b;
	int shift = std::countr_zero(a | b);
	a >>= std::countr_zero(a);
	b >>= std::countr_zero(b);
	while (a != b) {
		std::uint64_t d = a - b, below = 0 - std::uint64_t{a < b};
		b += d & below;                                  // min(a, b)
		a = ((d ^ below) - below) >> std::countr_zero(d);  // |a - b|, made odd
	}
	return a << shift;
}

// The key of the ray from (n, m) through (x, y), which must differ from
// (n, m): the step from (n, m) to the first lattice point on the ray, in
// wrapping unsigned arithmetic.  That point lies between (n, m) and (x, y),
// so it fits in 64 signed bits, and with (n, m) fixed the wrapped step names
// it, and so the ray, exactly.
std::pair<std::uint64_t, std::uint64_t> ray(std::int64_t n, std::int64_t m, std::int64_t x,
    std::int64_t y) {
	std::uint64_t a = dist(n, x), b = dist(m, y), g = gcd(a, b);
	a /= g;
	b /= g;
	return {x < n ? 0 - a : a, y < m ? 0 - b : b};
}

}  // namespace
