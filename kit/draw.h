// A picture of one test: the reference point, the points, each ray as a
// spoke whose width shows how many points it holds, and the answer's ray
// (or the rays that tie for it) picked out with its count.  Where the
// answer's ray has a neighbour too close in angle to be told apart at the
// picture's scale, a fan beside the plot spreads the nearest rays out, with
// their counts and the angles between them.
//
//     std::string svg = draw::picture(text_of_a_test);
//
// The test is read as raytally reads its input, and refused with the line
// and the words raytally's message would have.  The SVG stands alone: no
// script, no link, no font but the generic sans-serif.  Every number in it
// is an integer (the drawing is laid out in tenths of a pixel), and every
// one is computed with integers, from which rays the points share
// (exactly, by the answer of common.h, as the program decides) to where a
// spoke ends and where each label goes: so the same test gives the same
// bytes on every platform, x87 and MinGW builds too.  No label lies over
// another or over a dot; one that finds no free place is left out, and the
// side says so.  A test of any size gives a picture under 1 MB: past a few
// thousand points it draws a sample of them, and past a few thousand rays
// the heaviest.
//
// The same layout can be rasterised (draw::figure): the shapes, without the
// text, as a PNG, for a problem statement, whose checkers take no SVG.

#pragma once

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "common.h"

namespace {
namespace draw {

// ---- Reading a test -----------------------------------------------------------
//
// As raytally reads its input (its README's Input and Errors, and
// src/reader/careful.h and src/reader/refuse.h): integers separated by
// any white space, each an optional sign and one or more digits, leading
// zeros and all, every signed 64-bit value; a negative k means no points,
// and nothing after the k-th point is read.  A refusal is one line with
// the line of the input and the words of raytally's message.

struct test_points {
	pt ref{0, 0};
	std::vector<pt> pts;
};

// The C locale's white space: blank, tab, newline, vertical tab, form feed
// and carriage return.
bool is_space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

struct reader {
	std::string_view text;
	std::size_t at = 0;  // the byte read next
	i64 line = 1;        // the line of the last token read, or 1 before any
	bool any = false;    // whether a whole token has been read
	i64 k = 0;           // how many points the test announces
	i64 nread = -2;      // how many points are read; -2 and -1 in the header

	unsigned char byte(std::size_t j) const { return static_cast<unsigned char>(text[j]); }

	// Whether the white space byte at j ends a line: an LF, or a CR, but an
	// LF just after a CR ends the line only once.
	bool ends_line(std::size_t j) const {
		return byte(j) == '\r' || (byte(j) == '\n' && (j == 0 || byte(j - 1) != '\r'));
	}

	// What is being read: "the count", "point 2 of 4".
	std::string what() const {
		if (nread < 0)
			return nread == -2 ? "the reference point" : "the count";
		return "point " + std::to_string(static_cast<long long>(nread) + 1) + " of " +
		    std::to_string(static_cast<long long>(k));
	}

	// How the opening bytes o read as text in units of w bytes, each an
	// ASCII byte and w - 1 NULs, the ASCII byte first (little-endian) or
	// last: as white space, then a token of digits and signs with at least
	// one digit, then white space or their end.  `ln` is set to the line of
	// the token.
	static bool reads_as_utf(std::string_view o, std::size_t w, bool le, i64 &ln) {
		std::size_t at = le ? 0 : w - 1;
		bool in = false, digits = false;
		int last = 0;
		ln = 1;
		for (std::size_t j = 0; j < o.size(); ++j) {
			auto c = static_cast<unsigned char>(o[j]);
			if (j % w != at) {
				if (c != 0)
					return false;
			} else if (is_space(c)) {
				if (in)
					return digits;
				ln += c == '\r' || (c == '\n' && last != '\r');
				last = c;
			} else if (is_digit(c) || c == '+' || c == '-') {
				in = true;
				digits = digits || is_digit(c);
			} else {
				return false;
			}
		}
		return digits;
	}

	// A test saved as some editors and shells save text, which a user may
	// not see is not plain: refused as raytally refuses it, when its first
	// token is, by its first 64 bytes.
	void refuse_encoding() const {
		struct form {
			std::string_view mark;
			std::size_t w;  // 1: UTF-8
			bool le;
		};
		static const form forms[] = {{{"\xef\xbb\xbf", 3}, 1, true}, {{"\xff\xfe\0\0", 4}, 4, true},
		    {{"\0\0\xfe\xff", 4}, 4, false}, {{"\xff\xfe", 2}, 2, true}, {{"\xfe\xff", 2}, 2, false},
		    {{}, 4, true}, {{}, 4, false}, {{}, 2, true}, {{}, 2, false}};
		std::string_view opening = text.substr(0, 64);
		for (const form &f : forms) {
			if (opening.size() < f.mark.size() || opening.substr(0, f.mark.size()) != f.mark)
				continue;
			if (f.w == 1)
				die(1, "line 1: the input starts with a UTF-8 byte order mark; save it without one");
			i64 ln;
			// Past a mark, any text but the form's is the form's all the same.
			if (reads_as_utf(opening.substr(f.mark.size()), f.w, f.le, ln) || !f.mark.empty())
				die(1,
				    "line %lld: the input is UTF-%d text; save it as ASCII or as UTF-8 without a byte order mark",
				    static_cast<long long>(ln), static_cast<int>(8 * f.w));
		}
	}

	[[noreturn]] void refuse_end() const {
		die(1, "line %lld: unexpected end of input, expected %s", static_cast<long long>(line), what().c_str());
	}

	// Refuses the token from `from`: up to the white space after it, its
	// first 32 bytes shown, control bytes, non-ASCII bytes, quotes and
	// backslashes escaped.
	[[noreturn]] void refuse_token(std::size_t from, const char *why) const {
		const std::size_t shown = 32;
		std::size_t to = from;
		while (to < text.size() && !is_space(byte(to)) && to - from <= shown)
			++to;
		std::string quoted;
		for (std::size_t j = from; j < to && j - from < shown; ++j) {
			unsigned char b = byte(j);
			char hex[5];
			if (b < 0x20 || b >= 0x7f)
				std::snprintf(hex, sizeof hex, "\\x%02x", b), quoted += hex;
			else if (b == '"' || b == '\\')
				quoted += '\\', quoted += static_cast<char>(b);
			else
				quoted += static_cast<char>(b);
		}
		if (!any)
			refuse_encoding();
		die(1, "line %lld: %s: \"%s%s\" (reading %s)", static_cast<long long>(line), why, quoted.c_str(),
		    to - from > shown ? "..." : "", what().c_str());
	}

	// The next integer, which the test must hold.  The line moves on only
	// when a token is found, so that the end of the test names the line of
	// its last token, not a blank one after it.
	i64 next() {
		std::size_t j = at;
		i64 ln = line;
		for (; j < text.size() && is_space(byte(j)); ++j)
			ln += ends_line(j);
		if (j == text.size())
			refuse_end();
		line = ln;
		std::size_t from = j;
		bool neg = byte(j) == '-';
		if (byte(j) == '-' || byte(j) == '+')
			++j;
		// Past (2^64 - 1 - 9) / 10 the next digit could wrap the magnitude:
		// `big` remembers it, and the digits after are read to find the end.
		u64 v = 0;
		bool big = false, digits = false;
		for (; j < text.size() && is_digit(byte(j)); ++j) {
			big = big || v > (UINT64_MAX - 9) / 10;
			v = v * 10 + static_cast<u64>(byte(j) - '0');
			digits = true;
		}
		if (!digits || (j < text.size() && !is_space(byte(j))))
			refuse_token(from, "not an integer");
		if (big || v > static_cast<u64>(INT64_MAX) + neg)
			refuse_token(from, "out of range");
		at = j;
		any = true;
		return static_cast<i64>(neg ? 0 - v : v);
	}
};

test_points parse(std::string_view text) {
	reader r{text};
	test_points t;
	t.ref.x = r.next();
	t.ref.y = r.next();
	r.nread = -1;
	r.k = r.next();
	// Room for the points the text can hold, not for any k it announces.
	t.pts.reserve(static_cast<std::size_t>(std::clamp<i64>(r.k, 0, static_cast<i64>(text.size() / 4 + 1))));
	for (r.nread = 0; r.nread < r.k; ++r.nread) {
		i64 x = r.next(), y = r.next();
		t.pts.push_back({x, y});
	}
	return t;
}

// ---- Wide products --------------------------------------------------------

// An unsigned 128-bit value, for the products of two 64-bit ones.
struct u128v {
	u64 hi, lo;
};
bool operator<(u128v a, u128v b) { return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo; }

// a * b exactly: by the compiler's 128-bit integers where it has them,
// else from 32-bit halves.
u128v mul(u64 a, u64 b) {
#ifdef __SIZEOF_INT128__
	__extension__ typedef unsigned __int128 wide;
	wide p = static_cast<wide>(a) * b;
	return {static_cast<u64>(p >> 64), static_cast<u64>(p)};
#endif
	u64 a0 = a & 0xffffffff, a1 = a >> 32, b0 = b & 0xffffffff, b1 = b >> 32;
	u64 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
	u64 mid = (p00 >> 32) + (p01 & 0xffffffff) + (p10 & 0xffffffff);
	return {p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (mid << 32) | (p00 & 0xffffffff)};
}

// The product of two signed components, as a sign and a 128-bit magnitude.
struct product {
	bool neg;
	u128v mag;
};
product signed_product(u64 a, bool an, u64 b, bool bn) {
	u128v m = mul(a, b);
	return {an != bn && (m.hi != 0 || m.lo != 0), m};
}

// The sign of p - q, exactly.
int sign_of_difference(product p, product q) {
	if (p.neg != q.neg)
		return p.neg ? -1 : 1;                        // p - q has the sign of p
	int by = q.mag < p.mag ? 1 : p.mag < q.mag ? -1 : 0;  // |p| against |q|
	return p.neg ? -by : by;
}

// The sign of u x v = ux vy - uy vx, exactly.
int cross_sign(const direction &u, const direction &v) {
	return sign_of_difference(signed_product(u.x, u.xneg, v.y, v.yneg), signed_product(u.y, u.yneg, v.x, v.xneg));
}

// ---- Rough numbers ----------------------------------------------------------

// A positive number as m * 2^e with m from 2^31 to 2^32 - 1, or zero (m
// 0): enough to say how far apart two rays are, and the same everywhere,
// as only integers make it.
struct rough {
	u64 m = 0;
	int e = 0;
};

rough norm(u64 m, int e) {
	if (m == 0)
		return {};
	while (m >= (u64{1} << 32))
		m >>= 1, ++e;
	while (m < (u64{1} << 31))
		m <<= 1, --e;
	return {m, e};
}
rough of(u128v v) {
	int e = 0;
	while (v.hi != 0)
		v.lo = (v.lo >> 1) | (v.hi << 63), v.hi >>= 1, ++e;
	return norm(v.lo, e);
}
rough of(u64 v) { return norm(v, 0); }
rough times(rough a, rough b) { return a.m == 0 || b.m == 0 ? rough{} : norm(a.m * b.m, a.e + b.e); }
rough over(rough a, rough b) { return a.m == 0 ? rough{} : norm((a.m << 31) / b.m, a.e - b.e - 31); }
rough plus(rough a, rough b) {
	if (a.e < b.e)
		std::swap(a, b);
	if (b.m == 0 || a.e - b.e >= 40)
		return a;
	return norm(a.m + (b.m >> (a.e - b.e)), a.e);
}
u64 isqrt(u64 v) {
	u64 r = 0;
	for (u64 bit = u64{1} << 62; bit != 0; bit >>= 2) {
		if (v >= r + bit) {
			v -= r + bit;
			r = (r >> 1) + bit;
		} else {
			r >>= 1;
		}
	}
	return r;
}
rough root(rough a) {
	if (a.m == 0)
		return a;
	u64 m = a.m << 30;  // from 2^61: its root has 31 bits or so
	int e = a.e - 30;
	if (e % 2 != 0)
		m >>= 1, ++e;
	return norm(isqrt(m), e / 2);
}
// Whether a is below b.
bool below(rough a, rough b) {
	if (a.m == 0 || b.m == 0)
		return a.m == 0 && b.m != 0;
	return a.e != b.e ? a.e < b.e : a.m < b.m;
}

// |u x v| = |ux vy - uy vx|, roughly.  The two products have opposite
// signs only when u and v lie on opposite sides of the reference point in
// x (or in y), where |ux| + |vx| is at most the span of the coordinates,
// 2^64 - 1: so |ux vy| + |uy vx| <= (2^64 - 1)^2, and the sum fits in 128
// bits.
rough cross_rough(const direction &u, const direction &v) {
	product p = signed_product(u.x, u.xneg, v.y, v.yneg), q = signed_product(u.y, u.yneg, v.x, v.xneg);
	u128v a = p.mag, b = q.mag;
	if (p.neg != q.neg)
		return of(u128v{a.hi + b.hi + (a.lo + b.lo < a.lo), a.lo + b.lo});
	if (a < b)
		std::swap(a, b);
	return of(u128v{a.hi - b.hi - (a.lo < b.lo), a.lo - b.lo});
}

// A rough number in decimal with two figures: "1.2e-19", "0.031", "3.1".
std::string decimal(rough a) {
	if (a.m == 0)
		return "0";
	// Tens off or on until a is from 2^-5 to 16, then a fixed-point value
	// v with 40 fraction bits, stepped by tens into [1, 10).
	int ten = 0;
	while (a.e + 32 > 4)
		a = over(a, of(u64{10})), ++ten;
	while (a.e + 32 < -4)
		a = times(a, of(u64{10})), --ten;
	u64 v = a.m << (a.e + 40);
	const u64 one = u64{1} << 40;
	while (v >= 10 * one)
		v /= 10, ++ten;
	while (v < one)
		v *= 10, --ten;
	u64 figures = (v * 10 + one / 2) / one;  // from 10 to 100
	if (figures == 100)
		figures = 10, ++ten;
	std::string f = std::to_string(figures);
	if (ten < -2 || ten > 2)
		return f.substr(0, 1) + "." + f.substr(1) + "e" + std::to_string(ten);
	int point = 1 + ten;  // where the decimal point goes among the figures
	if (point <= 0)
		return "0." + std::string(static_cast<std::size_t>(-point), '0') + f;
	if (point >= 2)
		return f + std::string(static_cast<std::size_t>(point - 2), '0');
	return f.substr(0, 1) + "." + f.substr(1);
}

// ---- The rays -----------------------------------------------------------------

// A ray from the reference point: its direction; its points; the farthest
// of them.
struct ray {
	direction d;
	i64 count;
	pt farthest;
	u64 reach;  // max(|offset|) of the farthest point
};

// Which half of the turn a direction lies in: from the angle 0 up to,
// not including, pi, or from pi on.
int half(const direction &d) { return (d.y > 0 && !d.yneg) || (d.y == 0 && !d.xneg) ? 0 : 1; }

// Whether u comes before v counterclockwise from the angle 0, exactly.
bool before(const ray &u, const ray &v) {
	int hu = half(u.d), hv = half(v.d);
	if (hu != hv)
		return hu < hv;
	return cross_sign(u.d, v.d) > 0;
}

struct tally {
	std::vector<ray> rays;                 // counterclockwise from the angle 0
	i64 same = 0;                          // points equal to the reference point
	i64 best = 0;                          // the most points on one ray
	i64 distinct = 0;                      // distinct points off the reference point
	std::vector<std::pair<i64, pt>> many;  // the points given most often, more than once, with how often
	i64 answer() const { return same + best; }
};

tally count(const test_points &t) {
	struct key {
		direction d;
		u64 reach;
		std::size_t i;
	};
	// The rays as the exact answer keys them (common.h), each point's with
	// its reach and its place in the input.
	exact seen{t.ref};
	for (pt p : t.pts)
		seen.add(p);
	std::vector<key> keys;
	tally r;
	r.same = seen.same;
	for (std::size_t i = 0, j = 0; i < t.pts.size(); ++i) {
		pt p = t.pts[i];
		if (!(p == t.ref))
			keys.push_back({seen.rays[j++], std::max(dist(p.x, t.ref.x), dist(p.y, t.ref.y)), i});
	}
	std::sort(keys.begin(), keys.end(), [](const key &u, const key &v) {
		return u.d < v.d || (u.d == v.d && std::tie(u.reach, u.i) < std::tie(v.reach, v.i));
	});
	i64 times = 0;  // how often the point of keys[j] is given, up to it
	for (std::size_t j = 0; j < keys.size(); ++j) {
		const key &q = keys[j];
		if (j == 0 || !(q.d == keys[j - 1].d))
			r.rays.push_back({q.d, 0, t.pts[q.i], 0});
		ray &y = r.rays.back();
		++y.count;
		if (q.reach >= y.reach)
			y.reach = q.reach, y.farthest = t.pts[q.i];
		r.best = std::max(r.best, y.count);
		// One point is one ray and one reach: its copies lie together.
		times = j > 0 && y.count > 1 && q.reach == keys[j - 1].reach ? times + 1 : 1;
		r.distinct += times == 1;
		if (times >= 2 && (j + 1 == keys.size() || !(keys[j + 1].d == q.d) || keys[j + 1].reach != q.reach))
			r.many.push_back({times, t.pts[q.i]});
	}
	// The three given most, and of as many the least in (x, y).
	auto more = [](const std::pair<i64, pt> &u, const std::pair<i64, pt> &v) {
		return std::make_tuple(-u.first, u.second.x, u.second.y) <
		    std::make_tuple(-v.first, v.second.x, v.second.y);
	};
	std::size_t top = std::min<std::size_t>(3, r.many.size());
	std::partial_sort(r.many.begin(), r.many.begin() + static_cast<std::ptrdiff_t>(top), r.many.end(), more);
	r.many.resize(top);
	// No two rays have one direction: the order is total, and std::sort's
	// the same everywhere.
	std::sort(r.rays.begin(), r.rays.end(), [](const ray &u, const ray &v) { return before(u, v); });
	return r;
}

// ---- The layout -------------------------------------------------------------

// A drawing in tenths of a pixel, as shapes and text.
struct segment {
	i64 x1, y1, x2, y2, width;
	const char *colour;
};
struct dot {
	i64 x, y, r;
	const char *colour;
	bool ring;  // an outline of width r / 3, not a disc
};
struct label {
	i64 x, y, size;
	const char *anchor;  // start, middle or end
	const char *colour;
	std::string text;
	bool bold = false;
};
struct layout {
	i64 width, height;
	std::vector<segment> segments, top_segments;  // under the points, and over them
	std::vector<dot> dots, top_dots;
	std::vector<label> labels;
	std::vector<segment> frames;                // thin lines: the plot's frame
	i64 plot_x = 0, plot_y = 0, plot_side = 0;  // the plot's square
};

const char *const ink = "#222222";
const char *const grey = "#777777";
const char *const spoke_colour = "#7b8fa3";
const char *const point_colour = "#1f5f9f";
const char *const answer_colour = "#d62728";
const char *const answer_point_colour = "#7f1213";  // a point on an answer's ray
const char *const ref_colour = "#000000";
const char *const times_sign = "\xc3\x97";  // U+00D7, in UTF-8

std::string num(i64 v) { return std::to_string(static_cast<long long>(v)); }
std::string dir(const direction &d) {
	return std::string("(") + (d.xneg ? "-" : "") + std::to_string(static_cast<unsigned long long>(d.x)) + ", " +
	    (d.yneg ? "-" : "") + std::to_string(static_cast<unsigned long long>(d.y)) + ")";
}
std::string point_text(pt p) { return "(" + num(p.x) + ", " + num(p.y) + ")"; }
std::string plural(i64 n, const char *one, const char *many) { return num(n) + " " + (n == 1 ? one : many); }

// floor(a * b / c), for a <= c and b < 2^20: a and c keep their 40 top
// bits, which is far finer than a picture needs.
i64 scale(u64 a, i64 b, u64 c) {
	while (c >= (u64{1} << 40))
		a >>= 1, c >>= 1;
	return static_cast<i64>(a * static_cast<u64>(b) / c);
}

// The plot: a square from (px, py), side side, where data fits with
// margin pad, centred, the same scale on both axes, y upwards.
struct frame {
	i64 px, py, side, pad;
	i64 minx, miny;
	u64 span, spanx, spany;
	i64 x(i64 v) const {
		i64 inner = side - 2 * pad;
		return px + pad + scale(dist(v, minx), inner, span) + scale(span - spanx, inner, span) / 2;
	}
	i64 y(i64 v) const {
		i64 inner = side - 2 * pad;
		return py + side - pad - scale(dist(v, miny), inner, span) - scale(span - spany, inner, span) / 2;
	}
};

// The angle between two rays, roughly: |u x v| / (|u| |v|), its sine.
rough gap(const ray &u, const ray &v) {
	rough nu = root(plus(times(of(u.d.x), of(u.d.x)), times(of(u.d.y), of(u.d.y))));
	rough nv = root(plus(times(of(v.d.x), of(v.d.x)), times(of(v.d.y), of(v.d.y))));
	return over(cross_rough(u.d, v.d), times(nu, nv));
}

// Whether two rays are less than a right angle apart: u . v = ux vx +
// uy vy > 0, that is ux vx - (-uy vy) > 0.
bool acute(const ray &u, const ray &v) {
	product q = signed_product(u.d.y, !u.d.yneg, v.d.y, v.d.yneg);  // -uy vy
	return sign_of_difference(signed_product(u.d.x, u.d.xneg, v.d.x, v.d.xneg), q) > 0;
}

// Whether two rays are apart by less than the plot shows: under 1/256 of
// a radian (a pixel at 256 pixels out).
bool close(const ray &u, const ray &v) { return acute(u, v) && below(gap(u, v), norm(1, -8)); }

constexpr i64 most_points = 4000;        // dots drawn, at most
constexpr std::size_t most_rays = 1500;  // spokes drawn, at most
constexpr std::size_t most_named = 8;    // answer rays in red, at most
constexpr std::size_t most_lone = 200;   // rays, at most, for those of one point to be drawn

// ---- Where the labels go ----------------------------------------------------------
//
// A label's box is reckoned from a fixed width a character: 64/100 of the
// type's size, 78/100 in bold, at least what a common sans-serif sets the
// labels' characters in (DejaVu Sans, the widest of them: a digit 0.64,
// in bold 0.70, and a bold "+" or "x" sign with a digit 0.77 a
// character); and from 4/5 of the size above the baseline, over the
// digits and brackets, to 1/4 below, under the descenders.  A label takes
// the first of its places that lies in its region and meets no label
// placed before it, no dot, no ring and no red spoke, each by 2 pixels at
// least; of those, first one that crosses no other spoke either.  Where
// none is free, it is left out, and the side says so.  All of it is in
// integers, so the labels go to the same places everywhere.

struct box {
	i64 l, t, r, b;
};

// The characters of a UTF-8 string: its bytes but the continuing ones.
i64 glyphs(const std::string &s) {
	i64 n = 0;
	for (char ch : s)
		n += (static_cast<unsigned char>(ch) & 0xc0) != 0x80;
	return n;
}
i64 text_width(const std::string &s, i64 size, bool bold) { return glyphs(s) * size * (bold ? 78 : 64) / 100; }

box box_of(const label &t) {
	i64 w = text_width(t.text, t.size, t.bold);
	i64 l = t.anchor[0] == 's' ? t.x : t.anchor[0] == 'm' ? t.x - w / 2 : t.x - w;
	return {l, t.y - t.size * 4 / 5, l + w, t.y + t.size / 4};
}

// The words of s, in lines at most `width` wide where the words allow.
std::vector<std::string> wrap(const std::string &s, i64 size, bool bold, i64 width) {
	std::vector<std::string> lines;
	std::string line;
	for (std::size_t i = 0; i <= s.size();) {
		std::size_t j = std::min(s.find(' ', i), s.size());
		std::string word = s.substr(i, j - i), longer = line.empty() ? word : line + " " + word;
		if (!line.empty() && text_width(longer, size, bold) > width)
			lines.push_back(line), line = word;
		else
			line = longer;
		i = j + 1;
	}
	lines.push_back(line);
	return lines;
}

// The label t moved just clear of (x, y), by `off` in the direction (ux,
// uy), a unit vector in thousandths: its box's centre is as far out as
// the box's edge needs, so that every point of the box is `off` or more
// along the direction from (x, y).
label beside(label t, i64 x, i64 y, i64 ux, i64 uy, i64 off) {
	t.x = 0, t.y = 0, t.anchor = "start";
	box b = box_of(t);
	i64 w = b.r - b.l, h = b.b - b.t;
	i64 out = off + (w / 2 * std::abs(ux) + h / 2 * std::abs(uy)) / 1000 + 1;
	i64 left = x + ux * out / 1000 - w / 2, top = y + uy * out / 1000 - h / 2;
	t.anchor = ux > 300 ? "start" : ux < -300 ? "end" : "middle";
	t.x = ux > 300 ? left : ux < -300 ? left + w : left + w / 2;
	t.y = top - b.t;
	return t;
}

// The label t moved to a corner or a side of (x, y) by `off`: to the east
// (ex 1), the west (-1) or neither (0, centred), and to the south (sy 1),
// the north (-1) or neither.  A corner is off * 0.707 out each way, so that
// the box's nearest corner is `off` from (x, y).
label toward(label t, i64 x, i64 y, int ex, int sy, i64 off) {
	t.x = 0, t.y = 0, t.anchor = "start";
	box b = box_of(t);
	i64 h = b.b - b.t, d = ex != 0 && sy != 0 ? off * 707 / 1000 : off;
	t.anchor = ex > 0 ? "start" : ex < 0 ? "end" : "middle";
	t.x = ex > 0 ? x + d : ex < 0 ? x - d : x;
	i64 top = sy > 0 ? y + d : sy < 0 ? y - d - h : y - h / 2;
	t.y = top - b.t;
	return t;
}

// The places of a point's label: east, then the rest of the east side,
// north and south, and the west side; or from the west, for a mark in the
// right third of the plot; `off` out, then 15 and 30 pixels farther.
std::vector<label> compass(const label &t, i64 x, i64 y, bool west, i64 off) {
	static const int sides[][2] = {{1, 0}, {1, -1}, {1, 1}, {0, -1}, {0, 1}, {-1, 0}, {-1, -1}, {-1, 1}};
	std::vector<label> v;
	for (i64 out : {off, off + 150, off + 300})
		for (const auto &q : sides)
			v.push_back(toward(t, x, y, west ? -q[0] : q[0], q[1], out));
	return v;
}

struct placer {
	layout &l;
	std::vector<box> taken;  // the labels placed
	static constexpr i64 clearance = 20;

	bool meets(box b, const dot &d) const {
		i64 r = (d.ring ? d.r + std::max<i64>(10, d.r / 3) / 2 : d.r) + clearance;
		i64 dx = std::clamp(d.x, b.l, b.r) - d.x, dy = std::clamp(d.y, b.t, b.b) - d.y;
		return dx * dx + dy * dy < r * r;
	}
	// Whether the spoke s crosses the box widened by half its width and the
	// clearance: whether the line meets the widened box's span and has
	// corners of the box on both sides (or one on it).
	bool crosses(box b, const segment &s) const {
		i64 m = s.width / 2 + clearance;
		box e{b.l - m, b.t - m, b.r + m, b.b + m};
		if (std::max(s.x1, s.x2) < e.l || std::min(s.x1, s.x2) > e.r || std::max(s.y1, s.y2) < e.t ||
		    std::min(s.y1, s.y2) > e.b)
			return false;
		i64 dx = s.x2 - s.x1, dy = s.y2 - s.y1;
		int sides = 0;
		for (i64 x : {e.l, e.r})
			for (i64 y : {e.t, e.b}) {
				i64 c = dx * (y - s.y1) - dy * (x - s.x1);
				sides |= c > 0 ? 1 : c < 0 ? 2 : 3;
			}
		return sides == 3;
	}
	bool free(box b, box region, bool clear) const {
		if (b.l < region.l || b.t < region.t || b.r > region.r || b.b > region.b)
			return false;
		for (const box &o : taken)
			if (b.l < o.r + clearance && o.l < b.r + clearance && b.t < o.b + clearance &&
			    o.t < b.b + clearance)
				return false;
		for (const auto *ds : {&l.dots, &l.top_dots})
			for (const dot &d : *ds)
				if (meets(b, d))
					return false;
		for (const segment &s : l.top_segments)
			if (crosses(b, s))
				return false;
		if (clear)
			for (const segment &s : l.segments)
				if (crosses(b, s))
					return false;
		return true;
	}
	// A label in a place of its own: the title, the lines of the side.
	void fix(const label &t) {
		l.labels.push_back(t);
		taken.push_back(box_of(t));
	}
	// Places a label at the first free of its places; false if none is.
	bool place(const std::vector<label> &places, box region) {
		for (bool clear : {true, false})
			for (const label &t : places)
				if (free(box_of(t), region, clear)) {
					fix(t);
					return true;
				}
		return false;
	}
};

// The layout, made in steps, each of which leaves what the next ones need:
// the plot's frame and the title, the spokes, the dots, the labels of the
// plot, the lines of the side, and the fan.  The steps place their labels
// in this order, the weightiest first, so that a label placed earlier
// keeps its place.
struct composer {
	const test_points &t;
	const tally &c;
	layout l;
	placer room{l, {}};
	frame f{};
	i64 k = 0, rx = 0, ry = 0;  // the points; the reference point in the plot

	// The spokes: the rays in order of weight, the first `drawn` of them
	// drawn; whether those of one point are (`lone`); the answer's rays,
	// and those of them drawn in red.
	std::vector<std::size_t> order, answers, red;
	std::size_t drawn = 0;
	bool lone = true;

	// The dots: the points drawn, where their dots are, in order, how many
	// places of the plot the points take, and the dots' radius.
	std::vector<pt> at;
	std::vector<std::pair<i64, i64>> dotted;
	i64 places = 0, r = 0;

	// What the plot had no room for.
	bool same_out = false, many_in = false;
	i64 counts_out = 0, coordinates_out = 0;
	std::vector<std::pair<i64, pt>> many_out;

	// Where the side's next line goes.
	i64 sx = 6200, sy = 900;

	composer(const test_points &points, const tally &counted) : t(points), c(counted) {
		l.width = 10000;
		l.height = 6400;
		k = static_cast<i64>(t.pts.size());
	}
	composer(const composer &) = delete;  // `room` holds `l`
	composer &operator=(const composer &) = delete;

	// A spoke up to 4 pixels wider than the thinnest, by the square root
	// of its share of the heaviest ray, and of the points (times 10): so
	// that where the rays hold a few points each among many, they stay
	// thin, lest they fill the plot.  In the fan, by the first alone.
	i64 fan_width(i64 n) const {
		return 8 + static_cast<i64>(isqrt(static_cast<u64>(n) * 1600 / static_cast<u64>(c.best)));
	}
	i64 width(i64 n) const {
		auto off = static_cast<u64>(std::max<i64>(1, k - c.same));
		return std::min(fan_width(n), 8 + static_cast<i64>(isqrt(static_cast<u64>(n) * 4000 / off)));
	}

	// The places of a label of a mark at (x, y) of the plot, from the east,
	// or from the west in the plot's right third.
	std::vector<label> around(const label &what, i64 x, i64 y, i64 off) const {
		return compass(what, x, y, x >= f.px + f.side * 2 / 3, off);
	}

	// A line of the side, cut to its width at spaces.
	void say(const std::string &s, const char *colour = ink, i64 size = 130, bool bold = false) {
		for (const std::string &piece : wrap(s, size, bold, l.width - 60 - sx)) {
			room.fix({sx, sy, size, "start", colour, piece, bold});
			sy += 200 * size / 130;
		}
	}

	// The box of the data, the reference point in it, and the plot's frame
	// around it.  The title, in smaller type when long numbers would take
	// it past the width; and the box of the data under the plot, on two
	// lines when one would be wider than the plot.
	void frame_and_title() {
		i64 minx = t.ref.x, maxx = t.ref.x, miny = t.ref.y, maxy = t.ref.y;
		for (pt p : t.pts) {
			minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
			miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
		}
		f = {300, 500, 5600, 250, minx, miny, 0, dist(maxx, minx), dist(maxy, miny)};
		f.span = std::max<u64>(std::max(f.spanx, f.spany), 1);
		l.plot_x = f.px, l.plot_y = f.py, l.plot_side = f.side;
		l.frames.push_back({f.px, f.py, f.px + f.side, f.py, 10, "#bbbbbb"});
		l.frames.push_back({f.px + f.side, f.py, f.px + f.side, f.py + f.side, 10, "#bbbbbb"});
		l.frames.push_back({f.px + f.side, f.py + f.side, f.px, f.py + f.side, 10, "#bbbbbb"});
		l.frames.push_back({f.px, f.py + f.side, f.px, f.py, 10, "#bbbbbb"});
		rx = f.x(t.ref.x), ry = f.y(t.ref.y);

		std::string s = "reference point " + point_text(t.ref) + ", " + plural(k, "point", "points") +
		    ": the answer is " + num(c.answer());
		room.fix({f.px, 320, std::min<i64>(170, (l.width - f.px - 100) * 100 / (glyphs(s) * 78)), "start", ink,
		    s, true});
		std::string xs = "x from " + num(minx) + " to " + num(maxx) + ",",
		            ys = "y from " + num(miny) + " to " + num(maxy);
		label under{f.px, f.py + f.side + 220, 120, "start", grey, xs + " " + ys};
		if (box_of(under).r > f.px + f.side) {
			under.text = xs;
			room.fix(under);
			under.y += 170, under.text = ys;
		}
		room.fix(under);
	}

	// The spokes: the heaviest rays, every answer ray among them, lightest
	// first, so that heavy spokes lie on top; the answer's, in red, are
	// drawn over the dots.  Of more than most_named rays that tie for the
	// answer, as many are red, evenly in the order of angle.
	void spokes() {
		order.resize(c.rays.size());
		for (std::size_t j = 0; j < order.size(); ++j)
			order[j] = j;
		drawn = std::min(order.size(), most_rays);
		std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(drawn), order.end(),
		    [&](std::size_t a, std::size_t b) {
			    return c.rays[a].count != c.rays[b].count ? c.rays[a].count > c.rays[b].count : a < b;
		    });
		// Of more than most_lone rays, those of one point are left to their
		// dots: as spokes they would only fill the plot.
		lone = c.rays.size() <= most_lone;
		while (!lone && drawn > 0 && c.rays[order[drawn - 1]].count == 1)
			--drawn;
		for (std::size_t j = 0; j < c.rays.size(); ++j)
			if (c.rays[j].count == c.best)
				answers.push_back(j);
		for (std::size_t j = 0, m = std::min(answers.size(), most_named); j < m; ++j)
			red.push_back(answers[j * answers.size() / m]);
		for (std::size_t j = drawn; j-- > 0;) {
			const ray &y = c.rays[order[j]];
			if (!std::binary_search(red.begin(), red.end(), order[j]))
				l.segments.push_back(
				    {rx, ry, f.x(y.farthest.x), f.y(y.farthest.y), width(y.count), spoke_colour});
		}
	}

	// The points: those at distinct tenths of a pixel, a sample of them
	// past most_points, every n-th in the order of the input.  A point on
	// one of the answer's red rays has its dot drawn over their spokes.
	void dots() {
		std::vector<direction> best_dirs;
		for (std::size_t j : red)
			best_dirs.push_back(c.rays[j].d);
		std::sort(best_dirs.begin(), best_dirs.end());
		auto on_best = [&](pt p) {
			return std::binary_search(best_dirs.begin(), best_dirs.end(), direction_of(t.ref, p));
		};
		// A bit for each place of the plot's square.
		auto side = static_cast<std::size_t>(f.side + 1);
		std::vector<bool> taken(side * side);
		std::vector<std::size_t> first;  // the first point of each place, in input order
		for (std::size_t i = 0; i < t.pts.size(); ++i) {
			if (t.pts[i] == t.ref)
				continue;
			auto at_x = static_cast<std::size_t>(f.x(t.pts[i].x) - f.px),
			     at_y = static_cast<std::size_t>(f.y(t.pts[i].y) - f.py);
			if (!taken[at_y * side + at_x]) {
				taken[at_y * side + at_x] = true;
				first.push_back(i);
			}
		}
		places = static_cast<i64>(first.size());
		i64 keep = std::min(places, most_points);
		for (i64 j = 0; j < keep; ++j)
			at.push_back(t.pts[first[static_cast<std::size_t>(j * places / keep)]]);
		r = places <= 100 ? 40 : places <= 1000 ? 22 : 12;
		for (pt p : at) {
			if (on_best(p))
				l.top_dots.push_back({f.x(p.x), f.y(p.y), r, answer_point_colour, false});
			else
				l.dots.push_back({f.x(p.x), f.y(p.y), r, point_colour, false});
			dotted.emplace_back(f.x(p.x), f.y(p.y));
		}
		std::sort(dotted.begin(), dotted.end());
		// The answer's rays, on top, and the reference point.
		for (std::size_t j : red)
			l.top_segments.push_back({rx, ry, f.x(c.rays[j].farthest.x), f.y(c.rays[j].farthest.y),
			    width(c.best) + 10, answer_colour});
		l.top_dots.push_back({rx, ry, 70, ref_colour, true});
	}

	// The plot's labels, the weightiest first: the points at the reference
	// point, the answer's counts, the points given most often, and the
	// coordinates of a few points.
	void plot_labels() {
		box plot{f.px + 20, f.py + 20, f.px + f.side - 20, f.py + f.side - 20};
		same_out = c.same > 0 &&
		    !room.place(around({0, 0, 140, "start", ref_colour, "+" + num(c.same), true}, rx, ry, 120), plot);
		// Each count past its spoke's end, away from the reference point, or
		// turned from there by 30, 60 or 90 degrees; 6 pixels past its dot,
		// then 15, 30 and 45 pixels farther.
		for (std::size_t j : red) {
			i64 ex = f.x(c.rays[j].farthest.x), ey = f.y(c.rays[j].farthest.y), vx = ex - rx, vy = ey - ry;
			auto len = static_cast<i64>(isqrt(static_cast<u64>(vx * vx + vy * vy)));
			i64 ux = len > 0 ? vx * 1000 / len : 1000, uy = len > 0 ? vy * 1000 / len : 0;
			static const i64 turns[][2] = {
			    {1000, 0}, {866, 500}, {866, -500}, {500, 866}, {500, -866}, {0, 1000}, {0, -1000}};
			std::vector<label> v;
			for (i64 out : {r + 60, r + 210, r + 360, r + 510})
				for (const auto &q : turns)
					v.push_back(beside({0, 0, 150, "start", answer_colour, num(c.best), true}, ex,
					    ey, (ux * q[0] - uy * q[1]) / 1000, (ux * q[1] + uy * q[0]) / 1000, out));
			counts_out += !room.place(v, plot);
		}
		// The points given more than once, the three given most: beside their
		// dots, if they are drawn.
		for (const auto &[times, p] : c.many) {
			i64 x = f.x(p.x), y = f.y(p.y);
			bool in = std::binary_search(dotted.begin(), dotted.end(), std::make_pair(x, y)) &&
			    room.place(
			        around({0, 0, 120, "start", point_colour, times_sign + num(times), true}, x, y, r + 50),
			        plot);
			if (!in)
				many_out.push_back({times, p});
			many_in = many_in || in;
		}
		// A few points: each with its coordinates.
		if (k - c.same <= 12)
			for (pt p : at)
				coordinates_out += !room.place(
				    around({0, 0, 110, "start", grey, point_text(p)}, f.x(p.x), f.y(p.y), r + 50),
				    plot);
	}

	// The side: the answer and its rays, in words.
	void side_answer() {
		// A direction's size of type: smaller for long numbers.
		auto fit = [&](const ray &y) -> i64 { return dir(y.d).size() > 30 ? 100 : 130; };
		say("answer " + num(c.answer()), answer_colour, 200, true);
		sy += 40;
		if (c.rays.empty()) {
			say(k == 0 ? "no points: the answer is 0"
			           : "every point is the reference point, which lies on every ray");
		} else if (answers.size() == 1) {
			say(plural(c.best, "point", "points") + " on the red ray", answer_colour);
			say(dir(c.rays[answers[0]].d), answer_colour, fit(c.rays[answers[0]]));
		} else {
			say(num(static_cast<i64>(answers.size())) + " rays tie, " + plural(c.best, "point", "points") +
			        " each:",
			    answer_colour);
			for (std::size_t j = 0; j < red.size() && j < 2; ++j)
				say(dir(c.rays[red[j]].d), answer_colour, fit(c.rays[red[j]]));
			if (answers.size() > 2)
				say("and " + num(static_cast<i64>(answers.size() - 2)) + " more" +
				        (answers.size() > red.size()
				                ? ", " + num(static_cast<i64>(red.size())) + " of all in red"
				                : ", in red"),
				    answer_colour);
		}
		if (c.same > 0 && !c.rays.empty())
			say("+ " + plural(c.same, "point", "points") +
			    " at the reference point, which lie on every ray, counted too");
	}

	// The side: what the picture shows, and what the plot has no room for.
	void side_key() {
		sy += 60;
		say("the ring is the reference point", grey, 110);
		if (!c.rays.empty()) {
			say(plural(static_cast<i64>(c.rays.size()), "ray", "rays") + ", a spoke's width its count" +
			        (drawn == most_rays ? "; the " + num(static_cast<i64>(drawn)) + " heaviest drawn" : ""),
			    grey, 110);
			if (!lone)
				say("(those of one point as their dots alone)", grey, 110);
			// How many points there are, how many distinct, and how many dots.
			i64 dots = static_cast<i64>(at.size());
			say(plural(k - c.same, "point", "points") + " off the reference point", grey, 110);
			if (c.distinct < k - c.same)
				say(num(c.distinct) + " of them distinct", grey, 110);
			if (places > most_points)
				say(plural(dots, "dot", "dots") + ": a sample, evenly in input order", grey, 110);
			else if (dots < c.distinct)
				say(plural(dots, "dot", "dots") + ": points too close to tell apart share one", grey,
				    110);
			if (many_in)
				say(std::string(times_sign) + "N: a point given N times", grey, 110);
		}
		std::vector<std::string> missing;
		if (same_out)
			missing.push_back("the +" + num(c.same) + " at the ring");
		if (counts_out > 0)
			missing.push_back(counts_out == 1 ? "the count of a red ray"
			                                  : "the counts of " + num(counts_out) + " red rays");
		for (const auto &[times, p] : many_out)
			missing.push_back(times_sign + num(times) + " at " + point_text(p));
		if (coordinates_out > 0)
			missing.push_back("the coordinates of " + plural(coordinates_out, "point", "points"));
		if (!missing.empty()) {
			std::string s = "no room in the plot for ";
			for (std::size_t j = 0; j < missing.size(); ++j)
				s += (j == 0 ? "" : j + 1 == missing.size() ? " and " : ", ") + missing[j];
			say(s, grey, 110);
		}
	}

	// ---- The fan: the answer's ray among its nearest neighbours by angle,
	// spread apart, when one of them is too close to tell apart above.

	// Unit vectors at -36, -24, ..., 36 degrees from straight up, in
	// thousandths: sin and cos rounded.
	static constexpr i64 sines[] = {-588, -407, -208, 0, 208, 407, 588};
	static constexpr i64 cosines[] = {809, 914, 978, 1000, 978, 914, 809};
	static constexpr i64 reach = 1000;  // a fan spoke's length
	std::size_t mid_at = 0, ray_count = 0, left = 0,
	            fan_size = 0;  // the answer's ray, the rays; the fan's, left of it and in all
	i64 cx = 0, cy = 0;        // the fan's centre

	// The ray at slot j of the fan, from the left: counterclockwise first.
	const ray &at_slot(std::size_t j) const { return c.rays[(mid_at + ray_count + left - j) % ray_count]; }
	// Where the spoke at slot j of the fan ends.
	i64 tip_x(std::size_t j) const { return cx + sines[3 - left + j] * reach / 1000; }
	i64 tip_y(std::size_t j) const { return cy - cosines[3 - left + j] * reach / 1000; }

	void fan() {
		if (answers.empty() || c.rays.size() < 2)
			return;
		std::size_t n = c.rays.size(), a = answers[0];
		const ray &mid = c.rays[a], &ccw = c.rays[(a + 1) % n], &cw = c.rays[(a + n - 1) % n];
		if (!close(mid, ccw) && !close(mid, cw))
			return;
		ray_count = n, mid_at = a;
		std::size_t right = std::min<std::size_t>(3, (n - 1) / 2);
		left = std::min<std::size_t>(3, n - 1 - right);
		fan_size = left + 1 + right;
		sy += 120;
		say("the rays nearest the answer's by angle, which look as one in the plot, spread apart:", ink, 115);
		cx = sx + 1300, cy = sy + 400 + reach;
		for (std::size_t j = 0; j < fan_size; ++j) {
			const ray &y = at_slot(j);
			bool top = y.count == c.best;
			(top ? l.top_segments : l.segments)
			    .push_back({cx, cy, tip_x(j), tip_y(j), fan_width(y.count) + (top ? 10 : 0),
			        top ? answer_colour : spoke_colour});
		}
		l.top_dots.push_back({cx, cy, 50, ref_colour, true});
		sy = cy + 260;
		fan_list();
		fan_counts();
	}

	// The directions, from the left, and how far apart they are: the
	// angles between neighbours, those under 1/64 of a radian, where the
	// sine that gap() finds is the angle to two figures.
	void fan_list() {
		rough lo, hi, small = norm(1, -6);
		bool wide = false, any = false;
		for (std::size_t j = 0; j < fan_size; ++j) {
			const ray &y = at_slot(j);
			say(dir(y.d) + ": " + plural(y.count, "point", "points"),
			    y.count == c.best ? answer_colour : grey, 100);
			if (j + 1 < fan_size) {
				rough g = gap(y, at_slot(j + 1));
				if (!acute(y, at_slot(j + 1)) || !below(g, small)) {
					wide = true;
					continue;
				}
				if (!any || below(g, lo))
					lo = g;
				if (!any || below(hi, g))
					hi = g;
				any = true;
			}
		}
		std::string apart = decimal(lo) == decimal(hi) ? decimal(lo) : decimal(lo) + " to " + decimal(hi);
		say("neighbours " + apart + " rad apart" + (wide ? "; others wider" : ""), ink, 100);
	}

	// Each count past its spoke's tip, or farther out where that is taken,
	// above the fan's ring.
	void fan_counts() {
		i64 fan_out = 0;
		for (std::size_t j = 0; j < fan_size; ++j) {
			std::size_t slot = 3 - left + j;
			const ray &y = at_slot(j);
			std::vector<label> v;
			for (i64 out : {60, 230, 400, 570})
				v.push_back(beside(
				    {0, 0, 120, "start", y.count == c.best ? answer_colour : grey, num(y.count), true},
				    tip_x(j), tip_y(j), sines[slot], -cosines[slot], out));
			fan_out += !room.place(v, {sx, 0, l.width - 60, cy});
		}
		if (fan_out > 0)
			say("(no room in the fan for " + plural(fan_out, "count", "counts") + "; the list gives them)",
			    grey, 100);
	}
};

layout lay_out(const test_points &t, const tally &c) {
	composer m(t, c);
	m.frame_and_title();
	m.spokes();
	m.dots();
	m.plot_labels();
	m.side_answer();
	m.side_key();
	m.fan();
	// The picture as tall as its lines need, in whole pixels.
	layout l = m.l;
	for (const label &line : l.labels)
		l.height = std::max(l.height, (box_of(line).b + 109) / 10 * 10);
	return l;
}

// ---- The SVG ----------------------------------------------------------------

std::string escape(const std::string &s) {
	std::string o;
	for (char ch : s)
		o += ch == '<' ? "&lt;" : ch == '>' ? "&gt;" : ch == '&' ? "&amp;" : std::string(1, ch);
	return o;
}

std::string svg(const layout &l) {
	std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
	                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
	    num(l.width / 10) + "\" height=\"" + num(l.height / 10) + "\" viewBox=\"0 0 " + num(l.width) + " " +
	    num(l.height) + "\">\n" + "<rect width=\"" + num(l.width) + "\" height=\"" + num(l.height) +
	    "\" fill=\"#ffffff\"/>\n";
	// Lines of one width and colour in one path, in the order drawn.
	auto lines = [&](const std::vector<segment> &segs, const char *extra) {
		for (std::size_t j = 0; j < segs.size();) {
			std::size_t e = j;
			std::string d;
			while (e < segs.size() && segs[e].width == segs[j].width && segs[e].colour == segs[j].colour) {
				d += "M" + num(segs[e].x1) + " " + num(segs[e].y1) + "L" + num(segs[e].x2) + " " +
				    num(segs[e].y2);
				++e;
			}
			s += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + segs[j].colour + "\" stroke-width=\"" +
			    num(segs[j].width) + "\"" + extra + "/>\n";
			j = e;
		}
	};
	lines(l.frames, "");
	// Discs as round dots of a path, a few bytes each; rings as circles.
	auto dots = [&](const std::vector<dot> &ds) {
		for (std::size_t j = 0; j < ds.size();) {
			const dot &d = ds[j];
			if (d.ring) {
				s += "<circle cx=\"" + num(d.x) + "\" cy=\"" + num(d.y) + "\" r=\"" + num(d.r) +
				    "\" fill=\"none\" stroke=\"" + d.colour + "\" stroke-width=\"" +
				    num(std::max<i64>(10, d.r / 3)) + "\"/>\n";
				++j;
				continue;
			}
			std::size_t e = j;
			std::string p;
			while (e < ds.size() && !ds[e].ring && ds[e].r == d.r && ds[e].colour == d.colour) {
				p += "M" + num(ds[e].x) + " " + num(ds[e].y) + "h0";
				++e;
			}
			s += "<path d=\"" + p + "\" stroke=\"" + d.colour + "\" stroke-width=\"" + num(2 * d.r) +
			    "\" stroke-linecap=\"round\"/>\n";
			j = e;
		}
	};
	const char *spoke = " stroke-linecap=\"round\" stroke-opacity=\"0.8\"";
	lines(l.segments, spoke);
	dots(l.dots);
	lines(l.top_segments, spoke);
	dots(l.top_dots);
	for (const label &t : l.labels)
		s += "<text x=\"" + num(t.x) + "\" y=\"" + num(t.y) + "\" font-family=\"sans-serif\" font-size=\"" +
		    num(t.size) + "\"" + (t.bold ? " font-weight=\"bold\"" : "") + " text-anchor=\"" + t.anchor +
		    "\" fill=\"" + t.colour + "\">" + escape(t.text) + "</text>\n";
	return s + "</svg>\n";
}

// ---- The PNG ----------------------------------------------------------------

// Colours as "#rrggbb".
struct rgb {
	int r, g, b;
};
rgb colour_of(const char *hex) {
	auto digit = [](char ch) { return ch <= '9' ? ch - '0' : ch - 'a' + 10; };
	return {
	    digit(hex[1]) * 16 + digit(hex[2]), digit(hex[3]) * 16 + digit(hex[4]), digit(hex[5]) * 16 + digit(hex[6])};
}

// An RGB image, drawn on with shapes whose edges are smoothed by 4 x 4
// samples a pixel, in integers: the shapes' coordinates and the samples'
// are in quarters of the layout's tenths of a pixel.
struct raster {
	i64 w, h, x0, y0, step;  // the layout's tenths at pixel (0, 0), and per pixel
	std::vector<unsigned char> px;

	raster(i64 width, i64 height, i64 left, i64 top, i64 tenths) :
	    w(width), h(height), x0(left), y0(top), step(tenths),
	    px(static_cast<std::size_t>(3 * width * height), 255) {}

	// Covers the samples where inside(sx, sy) holds, in the pixels of the
	// box (layout tenths) from (lx, ly) to (hx, hy).
	template <class F>
	void fill(i64 lx, i64 ly, i64 hx, i64 hy, rgb c, int opacity, F inside) {
		i64 px0 = std::max<i64>(0, (lx - x0) / step - 1), px1 = std::min<i64>(w - 1, (hx - x0) / step + 1);
		i64 py0 = std::max<i64>(0, (ly - y0) / step - 1), py1 = std::min<i64>(h - 1, (hy - y0) / step + 1);
		for (i64 y = py0; y <= py1; ++y)
			for (i64 x = px0; x <= px1; ++x) {
				int n = 0;
				for (i64 j = 0; j < 4; ++j)
					for (i64 i = 0; i < 4; ++i)
						n += inside(4 * x0 + (4 * x + i) * step + step / 2,
						    4 * y0 + (4 * y + j) * step + step / 2);
				if (n == 0)
					continue;
				int a = n * opacity / 16;  // of 256
				unsigned char *q = &px[static_cast<std::size_t>(3 * (y * w + x))];
				const int to[3] = {c.r, c.g, c.b};
				for (int k = 0; k < 3; ++k)
					q[k] = static_cast<unsigned char>((q[k] * (256 - a) + to[k] * a) / 256);
			}
	}
	void line(const segment &s, int opacity) {
		i64 ax = 4 * s.x1, ay = 4 * s.y1, bx = 4 * s.x2, by = 4 * s.y2, r = 2 * s.width;  // half the width
		i64 dx = bx - ax, dy = by - ay;
		u64 len2 = static_cast<u64>(dx * dx + dy * dy), r2 = static_cast<u64>(r * r);
		i64 m = s.width / 2 + 1;
		fill(std::min(s.x1, s.x2) - m, std::min(s.y1, s.y2) - m, std::max(s.x1, s.x2) + m,
		    std::max(s.y1, s.y2) + m, colour_of(s.colour), opacity, [&](i64 x, i64 y) {
			    i64 t = (x - ax) * dx + (y - ay) * dy;
			    if (t <= 0 || static_cast<u64>(t) >= len2) {
				    i64 ex = t <= 0 ? x - ax : x - bx, ey = t <= 0 ? y - ay : y - by;
				    return static_cast<u64>(ex * ex + ey * ey) <= r2;
			    }
			    u64 cr = mag((x - ax) * dy - (y - ay) * dx);
			    return cr * cr <= r2 * len2;  // the distance to the line, squared, times len2
		    });
	}
	void disc(const dot &d) {
		i64 cx = 4 * d.x, cy = 4 * d.y;
		i64 stroke = std::max<i64>(10, d.r / 3);
		i64 out = 4 * (d.ring ? d.r + stroke / 2 : d.r), in = d.ring ? 4 * (d.r - stroke / 2) : -1;
		i64 m = out / 4 + 1;
		fill(d.x - m, d.y - m, d.x + m, d.y + m, colour_of(d.colour), 256, [&](i64 x, i64 y) {
			i64 e = (x - cx) * (x - cx) + (y - cy) * (y - cy);
			return e <= out * out && e >= (in < 0 ? -1 : in * in);
		});
	}
};

// Bits into bytes, the first bit the lowest, as deflate packs them.
struct bitstream {
	std::string out;
	u64 acc = 0;
	int n = 0;
	void put(u64 v, int bits) {
		acc |= v << n;
		n += bits;
		while (n >= 8)
			out += static_cast<char>(acc & 0xff), acc >>= 8, n -= 8;
	}
	void code(u64 v, int bits) {  // a Huffman code: its first bit the highest
		u64 r = 0;
		for (int i = 0; i < bits; ++i)
			r |= ((v >> i) & 1) << (bits - 1 - i);
		put(r, bits);
	}
	void end() {
		if (n > 0)
			out += static_cast<char>(acc & 0xff);
		acc = 0, n = 0;
	}
};

// Data compressed by deflate with its fixed codes, as runs of one byte
// (length and distance 1) and literals: enough for a picture of flat
// colours, its rows filtered so that a flat run is a run of zeros.
std::string deflate(const std::string &data) {
	static const int base[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99,
	    115, 131, 163, 195, 227, 258};
	static const int extra[] = {
	    0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
	bitstream b;
	b.put(1, 1);  // the last block
	b.put(1, 2);  // with the fixed codes
	auto symbol = [&](int v) {
		if (v < 144)
			b.code(static_cast<u64>(0x30 + v), 8);
		else if (v < 256)
			b.code(static_cast<u64>(0x190 + v - 144), 9);
		else if (v < 280)
			b.code(static_cast<u64>(v - 256), 7);
		else
			b.code(static_cast<u64>(0xc0 + v - 280), 8);
	};
	for (std::size_t i = 0; i < data.size();) {
		std::size_t run = 0;
		if (i > 0)
			while (run < 258 && i + run < data.size() && data[i + run] == data[i - 1])
				++run;
		if (run < 3) {
			symbol(static_cast<unsigned char>(data[i]));
			++i;
			continue;
		}
		int j = 28;
		while (base[j] > static_cast<int>(run))
			--j;
		symbol(257 + j);
		b.put(static_cast<u64>(static_cast<int>(run) - base[j]), extra[j]);
		b.code(0, 5);  // distance 1
		i += run;
	}
	symbol(256);
	b.end();
	return b.out;
}

std::uint32_t crc32(const std::string &s) {
	std::uint32_t c = 0xffffffff;
	for (char ch : s) {
		c ^= static_cast<unsigned char>(ch);
		for (int k = 0; k < 8; ++k)
			c = (c >> 1) ^ (0xedb88320 & (0 - (c & 1)));
	}
	return ~c;
}

std::string be32(std::uint32_t v) {
	return {static_cast<char>(v >> 24), static_cast<char>(v >> 16 & 0xff), static_cast<char>(v >> 8 & 0xff),
	    static_cast<char>(v & 0xff)};
}

std::string png(const raster &r) {
	std::string rows;
	auto w = static_cast<std::size_t>(r.w);
	for (std::size_t y = 0; y < static_cast<std::size_t>(r.h); ++y) {
		rows += '\1';  // each byte less the one a pixel before it
		for (std::size_t x = 0; x < 3 * w; ++x)
			rows += static_cast<char>(r.px[3 * w * y + x] - (x >= 3 ? r.px[3 * w * y + x - 3] : 0));
	}
	std::uint32_t a = 1, b = 0;  // Adler-32
	for (char ch : rows)
		a = (a + static_cast<unsigned char>(ch)) % 65521, b = (b + a) % 65521;
	std::string z = std::string("\x78\x01") + deflate(rows) + be32(b << 16 | a);
	auto chunk = [](const std::string &type, const std::string &data) {
		return be32(static_cast<std::uint32_t>(data.size())) + type + data + be32(crc32(type + data));
	};
	std::string head = be32(static_cast<std::uint32_t>(r.w)) + be32(static_cast<std::uint32_t>(r.h)) +
	    std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
	return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", head) + chunk("IDAT", z) + chunk("IEND", "");
}

// The picture of a test, given as its text, as an SVG.
[[maybe_unused]] std::string picture(std::string_view test) {
	test_points t = parse(test);
	tally c = count(t);
	return svg(lay_out(t, c));
}

// The plot of the picture, without its words, as a PNG image `side`
// pixels square, for a statement's figure: its lines and dots `bold`
// times as wide, to be seen at the size of a figure.
[[maybe_unused]] std::string figure(std::string_view test, i64 side, i64 bold) {
	test_points t = parse(test);
	tally c = count(t);
	layout l = lay_out(t, c);
	for (auto *v : {&l.segments, &l.top_segments})
		for (auto &s : *v)
			s.width *= bold;
	for (auto *v : {&l.dots, &l.top_dots})
		for (auto &d : *v)
			d.r *= bold;
	i64 step = l.plot_side / side;
	raster r(
	    side, side, l.plot_x + (l.plot_side - step * side) / 2, l.plot_y + (l.plot_side - step * side) / 2, step);
	for (const auto &s : l.frames)
		r.line(s, 256);
	for (const auto &s : l.segments)
		r.line(s, 205);
	for (const auto &d : l.dots)
		r.disc(d);
	for (const auto &s : l.top_segments)
		r.line(s, 205);
	for (const auto &d : l.top_dots)
		r.disc(d);
	return png(r);
}

}  // namespace draw
}  // namespace
