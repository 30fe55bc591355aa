// What every part of the kit shares: the integers, a point, how a program
// of the kit stops, the bounds its arguments may reach, and the exact
// answer to a test, which the families' sink writes into a package, the
// picture says and stress holds an answer to.
//
// Its names are in the anonymous namespace itself, where every header's
// own namespace sees them (HACKING.md says how the kit's names are kept).

#pragma once

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <tuple>
#include <vector>

namespace {

using i64 = std::int64_t;
using u64 = std::uint64_t;

// ---- Stopping -------------------------------------------------------------

// The start of an error's line: the program's name, with "draw" after it
// while raytally-gen draw reads and draws a test, or raytally-draw's own.
const char *who = "raytally-gen";

// Stops the program with one line on standard error, "WHO: " and what
// went wrong, and the status: 1 for a failure, 2 for bad arguments.
[[noreturn]] void die(int status, const char *fmt, ...) {
	std::va_list ap;
	va_start(ap, fmt);
	std::fprintf(stderr, "%s: ", who);
	std::vfprintf(stderr, fmt, ap);
	std::fputc('\n', stderr);
	va_end(ap);
	std::exit(status);
}

// ---- The bounds -----------------------------------------------------------

constexpr u64 max_c = (u64{1} << 62) - 1;  // the largest C, the bound on coordinates
constexpr i64 max_k = (i64{1} << 31) - 1;  // the largest K, the number of points

// ---- Points ---------------------------------------------------------------

struct pt {
	i64 x, y;
};

bool operator==(pt p, pt q) { return p.x == q.x && p.y == q.y; }

// |v - w|, exact for any two signed 64-bit values.
u64 dist(i64 v, i64 w) {
	return v < w ? static_cast<u64>(w) - static_cast<u64>(v) : static_cast<u64>(v) - static_cast<u64>(w);
}

// |v|, exact for every signed 64-bit value.
u64 mag(i64 v) { return v < 0 ? 0 - static_cast<u64>(v) : static_cast<u64>(v); }

// ---- The exact answer -----------------------------------------------------
//
// The kit's oracle, as docs/simple.cpp computes the answer, never as
// raytally does: a point's ray is the signs of its offset from the
// reference point and the offset's magnitudes divided by their gcd, and a
// point equal to the reference point lies on every ray.  Two points lie on
// one ray exactly when their directions are equal.

// A direction from the reference point: the magnitudes of its components
// and their signs (never negative when 0).  An offset's magnitude reaches
// 2^64 - 1, so a component is kept as an unsigned value and a sign.
struct direction {
	u64 x, y;
	bool xneg, yneg;
};
bool operator<(const direction &u, const direction &v) {
	return std::tie(u.xneg, u.x, u.yneg, u.y) < std::tie(v.xneg, v.x, v.yneg, v.y);
}
bool operator==(const direction &u, const direction &v) {
	return u.x == v.x && u.y == v.y && u.xneg == v.xneg && u.yneg == v.yneg;
}

// The direction of p from ref, which it is not: the offsets' magnitudes
// reduced by their gcd, with their signs.
direction direction_of(pt ref, pt p) {
	u64 a = dist(p.x, ref.x), b = dist(p.y, ref.y), g = std::gcd(a, b);
	return {a / g, b / g, p.x < ref.x, p.y < ref.y};
}

// The answer to a test, a point at a time: the points equal to the
// reference point, and the ray of each other one, in the order of the
// points (the package counts the slow answers' work in that order).
struct exact {
	pt ref;
	i64 same = 0;
	std::vector<direction> rays;

	explicit exact(pt from = {0, 0}) : ref(from) {}

	void add(pt p) {
		if (p == ref)
			++same;
		else
			rays.push_back(direction_of(ref, p));
	}

	// The most points on one ray, the points at the reference point
	// counted too.
	i64 answer() const {
		std::vector<direction> sorted = rays;
		std::sort(sorted.begin(), sorted.end());
		i64 best = 0, run = 0;
		for (std::size_t j = 0; j < sorted.size(); ++j) {
			run = j > 0 && sorted[j] == sorted[j - 1] ? run + 1 : 1;
			best = std::max(best, run);
		}
		return same + best;
	}
};

}  // namespace
