// A picture of one test: the reference point, the points, each ray as a
// spoke whose width shows how many points it holds, and the answer's ray
// (or the rays that tie for it) picked out with its count.  Where the
// answer's ray has a neighbour too close in angle to be told apart at the
// picture's scale, a fan beside the plot spreads the nearest rays out, with
// their counts and the angles between them.
//
//     std::string svg = draw_svg(text_of_a_test);
//
// The SVG stands alone: no script, no link, no font but the generic
// sans-serif.  Every number in it is an integer (the drawing is laid out
// in tenths of a pixel), and every one is computed with integers, from
// which rays the points share (exactly, by the gcd of the offsets, as the
// program decides) to where a spoke ends: so the same test gives the same
// bytes on every platform, x87 and MinGW builds too.  A test of any size
// gives a picture under 1 MB: past a few thousand points it draws a sample
// of them, and past a few thousand rays the heaviest.
//
// The same layout can be rasterised (draw_png): the shapes, without the
// text, as a PNG, for a problem statement, whose checkers take no SVG.

#pragma once

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdarg>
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

namespace {

namespace sketch {

// ---- What the picture needs of its own ---------------------------------------
//
// It stands alone, so that the package's input visualizer is this file
// and a main.

using i64 = std::int64_t;
using u64 = std::uint64_t;

const char *who = "raytally-gen: draw";  // the start of an error's line

[[noreturn]] void fail(const char *fmt, ...) {
	std::va_list ap;
	va_start(ap, fmt);
	std::fprintf(stderr, "%s: ", who);
	std::vfprintf(stderr, fmt, ap);
	std::fputc('\n', stderr);
	va_end(ap);
	std::exit(1);
}

constexpr u64 most = (u64{1} << 62) - 1;  // the largest magnitude of a coordinate
constexpr i64 maxk = (i64{1} << 31) - 1;  // the most points

struct pt {
	i64 x, y;
};
bool operator==(pt p, pt q) { return p.x == q.x && p.y == q.y; }

// |v - w|, exact for any two signed 64-bit values.
u64 dist(i64 v, i64 w) { return v < w ? static_cast<u64>(w) - static_cast<u64>(v) : static_cast<u64>(v) - static_cast<u64>(w); }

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

u64 mag(i64 v) { return v < 0 ? 0 - static_cast<u64>(v) : static_cast<u64>(v); }

// The sign of u x v = ux vy - uy vx, exactly, for components of at most
// 2^63 - 1 in magnitude.
int cross_sign(i64 ux, i64 uy, i64 vx, i64 vy) {
	// p = ux vy and q = uy vx, each a sign and a magnitude.
	bool pn = (ux < 0) != (vy < 0), qn = (uy < 0) != (vx < 0);
	u128v p = mul(mag(ux), mag(vy)), q = mul(mag(uy), mag(vx));
	bool pz = p.hi == 0 && p.lo == 0, qz = q.hi == 0 && q.lo == 0;
	pn = pn && !pz, qn = qn && !qz;
	if (pn != qn)
		return pn ? -1 : 1;                   // p - q has the sign of p
	int by = q < p ? 1 : p < q ? -1 : 0;  // |p| against |q|
	return pn ? -by : by;
}

// |u x v| exactly, as 128 bits.
u128v cross_mag(i64 ux, i64 uy, i64 vx, i64 vy) {
	bool pn = (ux < 0) != (vy < 0), qn = (uy < 0) != (vx < 0);
	u128v p = mul(mag(ux), mag(vy)), q = mul(mag(uy), mag(vx));
	auto add = [](u128v a, u128v b) { return u128v{a.hi + b.hi + (a.lo + b.lo < a.lo), a.lo + b.lo}; };
	auto sub = [](u128v a, u128v b) { return u128v{a.hi - b.hi - (a.lo < b.lo), a.lo - b.lo}; };
	if (pn != qn)
		return add(p, q);
	return q < p ? sub(p, q) : sub(q, p);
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

// ---- The test, and its rays -------------------------------------------------

struct test_points {
	pt ref{0, 0};
	std::vector<pt> pts;
};

// The text of a test: the reference point, k, and k points, integers of
// at most 2^62 - 1 in magnitude, separated by white space.
test_points parse(std::string_view text) {
	std::size_t at = 0;
	int number = 0;
	auto next = [&](const char *what) -> i64 {
		++number;
		while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t'))
			++at;
		bool neg = at < text.size() && text[at] == '-';
		if (neg)
			++at;
		u64 v = 0;
		std::size_t from = at;
		while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
			v = v * 10 + static_cast<u64>(text[at] - '0');
			if (v > most)
				fail("number %d (%s) is more than 2^62 - 1 in magnitude", number, what);
			++at;
		}
		if (at == from)
			fail("number %d (%s) is missing or not an integer", number, what);
		if (at < text.size() && !(text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t'))
			fail("number %d (%s) is not an integer", number, what);
		return neg ? -static_cast<i64>(v) : static_cast<i64>(v);
	};
	test_points t;
	t.ref.x = next("the reference point's x");
	t.ref.y = next("the reference point's y");
	i64 k = next("k");
	if (k < 0 || k > maxk)
		fail("k is %lld, not from 0 to %lld", static_cast<long long>(k), static_cast<long long>(maxk));
	t.pts.reserve(static_cast<std::size_t>(std::min<i64>(k, static_cast<i64>(text.size() / 4 + 1))));
	for (i64 i = 0; i < k; ++i) {
		i64 x = next("a point's x"), y = next("a point's y");
		t.pts.push_back({x, y});
	}
	while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t'))
		++at;
	if (at != text.size())
		fail("more than k points");
	return t;
}

// A ray from the reference point: its direction reduced by the gcd of the
// offset's magnitudes, with their signs; its points; the farthest of them.
struct ray {
	i64 dx, dy;
	i64 count;
	pt far;
	u64 reach;  // max(|offset|) of the farthest point
};

// Which half of the turn a direction lies in: from the angle 0 up to,
// not including, pi, or from pi on.
int half(i64 dx, i64 dy) { return dy > 0 || (dy == 0 && dx > 0) ? 0 : 1; }

// Whether u comes before v counterclockwise from the angle 0, exactly.
bool before(const ray &u, const ray &v) {
	int hu = half(u.dx, u.dy), hv = half(v.dx, v.dy);
	if (hu != hv)
		return hu < hv;
	return cross_sign(u.dx, u.dy, v.dx, v.dy) > 0;
}

struct tally {
	std::vector<ray> rays;  // counterclockwise from the angle 0
	i64 same = 0;           // points equal to the reference point
	i64 best = 0;           // the most points on one ray
	std::vector<std::pair<i64, pt>> many;  // the points given most often, more than once, with how often
	i64 answer() const { return same + best; }
};

tally count(const test_points &t) {
	struct key {
		i64 dx, dy;
		u64 reach;
		std::size_t i;
	};
	std::vector<key> keys;
	tally r;
	for (std::size_t i = 0; i < t.pts.size(); ++i) {
		pt p = t.pts[i];
		u64 a = dist(p.x, t.ref.x), b = dist(p.y, t.ref.y);
		if (a == 0 && b == 0) {
			++r.same;
			continue;
		}
		u64 g = std::gcd(a, b);
		// |offset| <= 2^63 - 2, so the reduced components fit in an i64.
		i64 dx = static_cast<i64>(a / g), dy = static_cast<i64>(b / g);
		keys.push_back({p.x < t.ref.x ? -dx : dx, p.y < t.ref.y ? -dy : dy, std::max(a, b), i});
	}
	std::sort(keys.begin(), keys.end(), [](const key &u, const key &v) {
		return std::tie(u.dx, u.dy, u.reach, u.i) < std::tie(v.dx, v.dy, v.reach, v.i);
	});
	i64 times = 0;  // how often the point of keys[j] is given, up to it
	for (std::size_t j = 0; j < keys.size(); ++j) {
		const key &q = keys[j];
		if (j == 0 || q.dx != keys[j - 1].dx || q.dy != keys[j - 1].dy)
			r.rays.push_back({q.dx, q.dy, 0, t.pts[q.i], 0});
		ray &y = r.rays.back();
		++y.count;
		if (q.reach >= y.reach)
			y.reach = q.reach, y.far = t.pts[q.i];
		r.best = std::max(r.best, y.count);
		// One point is one ray and one reach: its copies lie together.
		times = j > 0 && y.count > 1 && q.reach == keys[j - 1].reach ? times + 1 : 1;
		if (times >= 2 && (j + 1 == keys.size() || keys[j + 1].dx != q.dx || keys[j + 1].dy != q.dy ||
		                      keys[j + 1].reach != q.reach))
			r.many.push_back({times, t.pts[q.i]});
	}
	// The three given most, and of as many the least in (x, y).
	auto more = [](const std::pair<i64, pt> &u, const std::pair<i64, pt> &v) {
		return std::make_tuple(-u.first, u.second.x, u.second.y) < std::make_tuple(-v.first, v.second.x, v.second.y);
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
	std::vector<segment> frames;  // thin lines: the plot's frame
	i64 plot_x = 0, plot_y = 0, plot_side = 0;  // the plot's square
};

const char *const ink = "#222222";
const char *const grey = "#777777";
const char *const spoke_colour = "#7b8fa3";
const char *const point_colour = "#1f5f9f";
const char *const answer_colour = "#d62728";
const char *const answer_point_colour = "#7f1213";  // a point on an answer's ray
const char *const ref_colour = "#000000";

std::string num(i64 v) { return std::to_string(v); }
std::string dir(i64 dx, i64 dy) { return "(" + num(dx) + ", " + num(dy) + ")"; }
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
	rough nu = root(plus(times(of(mag(u.dx)), of(mag(u.dx))), times(of(mag(u.dy)), of(mag(u.dy)))));
	rough nv = root(plus(times(of(mag(v.dx)), of(mag(v.dx))), times(of(mag(v.dy)), of(mag(v.dy)))));
	return over(of(cross_mag(u.dx, u.dy, v.dx, v.dy)), times(nu, nv));
}

// Whether two rays are less than a right angle apart: u . v = ux vx +
// uy vy > 0.
bool acute(const ray &u, const ray &v) {
	bool pn = (u.dx < 0) != (v.dx < 0), qn = (u.dy < 0) != (v.dy < 0);  // the signs of ux vx and uy vy
	u128v p = mul(mag(u.dx), mag(v.dx)), q = mul(mag(u.dy), mag(v.dy)), zero{0, 0};
	return pn == qn ? !pn && (zero < p || zero < q) : pn ? p < q : q < p;
}

// Whether two rays are apart by less than the plot shows: under 1/256 of
// a radian (a pixel at 256 pixels out).
bool close(const ray &u, const ray &v) { return acute(u, v) && below(gap(u, v), norm(1, -8)); }

constexpr i64 most_points = 4000;  // dots drawn, at most
constexpr std::size_t most_rays = 1500;  // spokes drawn, at most
constexpr std::size_t most_named = 8;    // answer rays in red, at most
constexpr std::size_t most_lone = 200;   // rays, at most, for those of one point to be drawn

layout lay_out(const test_points &t, const tally &c) {
	layout l;
	l.width = 9600;
	l.height = 6400;
	auto k = static_cast<i64>(t.pts.size());

	// The box of the data, the reference point in it.
	i64 minx = t.ref.x, maxx = t.ref.x, miny = t.ref.y, maxy = t.ref.y;
	for (pt p : t.pts) {
		minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
		miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
	}
	frame f{300, 500, 5600, 250, minx, miny, 0, dist(maxx, minx), dist(maxy, miny)};
	f.span = std::max<u64>(std::max(f.spanx, f.spany), 1);
	l.plot_x = f.px, l.plot_y = f.py, l.plot_side = f.side;
	l.frames.push_back({f.px, f.py, f.px + f.side, f.py, 10, "#bbbbbb"});
	l.frames.push_back({f.px + f.side, f.py, f.px + f.side, f.py + f.side, 10, "#bbbbbb"});
	l.frames.push_back({f.px + f.side, f.py + f.side, f.px, f.py + f.side, 10, "#bbbbbb"});
	l.frames.push_back({f.px, f.py + f.side, f.px, f.py, 10, "#bbbbbb"});

	l.labels.push_back({f.px, 320, 170, "start", ink,
	    "reference point " + dir(t.ref.x, t.ref.y) + ", " + plural(k, "point", "points") + ": the answer is " +
	        num(c.answer()),
	    true});
	l.labels.push_back({f.px, f.py + f.side + 220, 120, "start", grey,
	    "x from " + num(minx) + " to " + num(maxx) + ", y from " + num(miny) + " to " + num(maxy)});

	// The spokes: the heaviest rays, every answer ray among them, widths
	// by the square root of their share of the heaviest.
	std::vector<std::size_t> order(c.rays.size());
	for (std::size_t j = 0; j < order.size(); ++j)
		order[j] = j;
	std::size_t drawn = std::min(order.size(), most_rays);
	std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(drawn), order.end(),
	    [&](std::size_t a, std::size_t b) { return c.rays[a].count != c.rays[b].count ? c.rays[a].count > c.rays[b].count : a < b; });
	// Of more than most_lone rays, those of one point are left to their
	// dots: as spokes they would only fill the plot.
	bool lone = c.rays.size() <= most_lone;
	while (!lone && drawn > 0 && c.rays[order[drawn - 1]].count == 1)
		--drawn;
	// A spoke up to 4 pixels wider than the thinnest, by the square root
	// of its share of the heaviest ray, and of the points (times 10): so
	// that where the rays hold a few points each among many, they stay
	// thin, lest they fill the plot.  In the fan, by the first alone.
	auto off = static_cast<u64>(std::max<i64>(1, k - c.same));
	auto fan_width = [&](i64 n) { return 8 + static_cast<i64>(isqrt(static_cast<u64>(n) * 1600 / static_cast<u64>(c.best))); };
	auto width = [&](i64 n) {
		return std::min(fan_width(n), 8 + static_cast<i64>(isqrt(static_cast<u64>(n) * 4000 / off)));
	};
	i64 rx = f.x(t.ref.x), ry = f.y(t.ref.y);

	// The answer's rays, in red; of more than most_named that tie, as many,
	// evenly in the order of angle.
	std::vector<std::size_t> answers, red;
	for (std::size_t j = 0; j < c.rays.size(); ++j)
		if (c.rays[j].count == c.best)
			answers.push_back(j);
	for (std::size_t j = 0, m = std::min(answers.size(), most_named); j < m; ++j)
		red.push_back(answers[j * answers.size() / m]);

	std::vector<std::size_t> shown(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(drawn));
	// Lightest first, so that heavy spokes lie on top, the answer's last.
	for (std::size_t j = shown.size(); j-- > 0;) {
		const ray &y = c.rays[shown[j]];
		if (!std::binary_search(red.begin(), red.end(), shown[j]))
			l.segments.push_back({rx, ry, f.x(y.far.x), f.y(y.far.y), width(y.count), spoke_colour});
	}
	// Whether a point lies on one of the answer's rays: its dot is drawn
	// over their spokes.
	std::vector<std::pair<i64, i64>> best_dirs;
	for (std::size_t j : red)
		best_dirs.emplace_back(c.rays[j].dx, c.rays[j].dy);
	std::sort(best_dirs.begin(), best_dirs.end());
	auto on_best = [&](pt p) {
		u64 a = dist(p.x, t.ref.x), b = dist(p.y, t.ref.y), g = std::gcd(a, b);
		auto dx = static_cast<i64>(a / g), dy = static_cast<i64>(b / g);
		return std::binary_search(best_dirs.begin(), best_dirs.end(),
		    std::make_pair(p.x < t.ref.x ? -dx : dx, p.y < t.ref.y ? -dy : dy));
	};

	// The points: those at distinct tenths of a pixel, a sample of them
	// past most_points, every n-th in the order of the input.
	std::vector<pt> at;
	{
		// A bit for each place of the plot's square.
		auto side = static_cast<std::size_t>(f.side + 1);
		std::vector<bool> taken(side * side);
		std::vector<std::size_t> first;  // the first point of each place, in input order
		for (std::size_t i = 0; i < t.pts.size(); ++i) {
			if (t.pts[i] == t.ref)
				continue;
			auto at_x = static_cast<std::size_t>(f.x(t.pts[i].x) - f.px), at_y = static_cast<std::size_t>(f.y(t.pts[i].y) - f.py);
			if (!taken[at_y * side + at_x]) {
				taken[at_y * side + at_x] = true;
				first.push_back(i);
			}
		}
		auto places = static_cast<i64>(first.size());
		i64 keep = std::min(places, most_points);
		for (i64 j = 0; j < keep; ++j)
			at.push_back(t.pts[first[static_cast<std::size_t>(j * places / keep)]]);
		i64 r = places <= 100 ? 40 : places <= 1000 ? 22 : 12;
		std::vector<std::array<i64, 4>> boxes;  // the labels placed: left, top, right, bottom
		for (pt p : at) {
			if (on_best(p))
				l.top_dots.push_back({f.x(p.x), f.y(p.y), r, answer_point_colour, false});
			else
				l.dots.push_back({f.x(p.x), f.y(p.y), r, point_colour, false});
			// A few points: each with its coordinates, beside it where no
			// other label is, or none.
			if (k - c.same <= 12) {
				std::string text = dir(p.x, p.y);
				i64 x = f.x(p.x), y = f.y(p.y), w = static_cast<i64>(text.size()) * 62;  // 110 high, about 62 a character
				bool right = x < f.px + f.side * 2 / 3;
				for (i64 dy : {-50, 150, -180, 280}) {
					i64 lx = right ? x + 70 : x - 70 - w, ly = y + dy;  // the box from (lx, ly - 110) to (lx + w, ly)
					bool free = true;
					for (const auto &b : boxes)
						free = free && (lx + w < b[0] || b[2] < lx || ly < b[1] || b[3] < ly - 110);
					if (free) {
						boxes.push_back({lx, ly - 110, lx + w, ly});
						l.labels.push_back({right ? lx : lx + w, ly, 110, right ? "start" : "end", grey, text});
						break;
					}
				}
			}
		}
	}

	// The answer's rays, on top, each with its count at its end.
	for (std::size_t j : red) {
		const ray &y = c.rays[j];
		i64 ex = f.x(y.far.x), ey = f.y(y.far.y);
		l.top_segments.push_back({rx, ry, ex, ey, width(y.count) + 10, answer_colour});
		{
			// The count just past the spoke's end, away from the reference
			// point, by a step of about 15 pixels along it.
			i64 vx = ex - rx, vy = ey - ry;
			i64 len = static_cast<i64>(isqrt(static_cast<u64>(vx * vx + vy * vy)));
			i64 lx = len > 0 ? ex + vx * 180 / len : ex + 180, ly = len > 0 ? ey + vy * 180 / len : ey;
			lx = std::clamp<i64>(lx, f.px + 80, f.px + f.side - 80);
			ly = std::clamp<i64>(ly, f.py + 150, f.py + f.side - 60);
			l.labels.push_back({lx, ly + 50, 150, "middle", answer_colour, num(y.count), true});
		}
	}

	// The points given more than once, the three given most, with how
	// many times.
	for (const auto &[times, p] : c.many) {
		i64 x = f.x(p.x), y = f.y(p.y);
		bool right = x < f.px + f.side * 2 / 3;
		l.labels.push_back({x + (right ? 70 : -70), y + 150, 120, right ? "start" : "end", point_colour,
		    "\xc3\x97" + num(times), true});
	}

	// The reference point.
	l.top_dots.push_back({rx, ry, 70, ref_colour, true});
	if (c.same > 0)
		l.labels.push_back({rx + 110, ry - 90, 140, "start", ref_colour, "+" + num(c.same), true});

	// ---- The side: what the picture shows, in words.
	i64 sx = 6300, sy = 900, line = 200;
	auto say = [&](const std::string &s, const char *colour = ink, i64 size = 130, bool bold = false) {
		l.labels.push_back({sx, sy, size, "start", colour, s, bold});
		sy += line * size / 130;
	};
	// A direction's size of type: smaller for long numbers, so that the
	// line fits the side.
	auto fit = [&](const ray &y) -> i64 { return dir(y.dx, y.dy).size() > 30 ? 100 : 130; };
	say("answer " + num(c.answer()), answer_colour, 200, true);
	sy += 40;
	if (c.rays.empty()) {
		say(k == 0 ? "no points: the answer is 0" : "every point is the reference point,");
		if (k > 0)
			say("which lies on every ray");
	} else if (answers.size() == 1) {
		say(plural(c.best, "point", "points") + " on the red ray", answer_colour);
		say("  " + dir(c.rays[answers[0]].dx, c.rays[answers[0]].dy), answer_colour, fit(c.rays[answers[0]]));
	} else {
		say(num(static_cast<i64>(answers.size())) + " rays tie, " + plural(c.best, "point", "points") + " each:", answer_colour);
		for (std::size_t j = 0; j < red.size() && j < 2; ++j)
			say("  " + dir(c.rays[red[j]].dx, c.rays[red[j]].dy), answer_colour, fit(c.rays[red[j]]));
		if (answers.size() > 2)
			say("  and " + num(static_cast<i64>(answers.size() - 2)) + " more" +
			        (answers.size() > red.size() ? ", " + num(static_cast<i64>(red.size())) + " of all in red" : ", in red"),
			    answer_colour);
	}
	if (c.same > 0 && !c.rays.empty()) {
		say("+ " + plural(c.same, "point", "points") + " at the reference point,");
		say("  which lie on every ray, counted too");
	}
	sy += 60;
	say("the ring is the reference point", grey, 110);
	if (!c.rays.empty()) {
		say(plural(static_cast<i64>(c.rays.size()), "ray", "rays") + ", a spoke's width its count" +
		        (drawn == most_rays ? ";" : ""), grey, 110);
		if (drawn == most_rays)
			say("the " + num(static_cast<i64>(drawn)) + " heaviest drawn", grey, 110);
		if (!lone)
			say("(those of one point as their dots alone)", grey, 110);
		// How many places the points take, and how many are drawn.
		i64 places = 0;
		for (const auto *ds : {&l.dots, &l.top_dots})
			for (const dot &d : *ds)
				places += d.colour == point_colour || d.colour == answer_point_colour;
		say(plural(k - c.same, "point", "points") + " off the reference point" + (k - c.same > places ? ";" : ""), grey, 110);
		if (k - c.same > places)
			say(plural(places, "dot", "dots") + (places >= most_points ? ", a sample, evenly in input order" : ", some points at one place"), grey, 110);
	}

	// ---- The fan: the answer's ray among its nearest neighbours by angle,
	// spread apart, when one of them is too close to tell apart above.
	if (!answers.empty() && c.rays.size() >= 2) {
		std::size_t n = c.rays.size(), a = answers[0];
		const ray &mid = c.rays[a];
		const ray &ccw = c.rays[(a + 1) % n], &cw = c.rays[(a + n - 1) % n];
		if (close(mid, ccw) || close(mid, cw)) {
			std::size_t right = std::min<std::size_t>(3, (n - 1) / 2), left = std::min<std::size_t>(3, n - 1 - right);
			std::size_t fan = left + 1 + right;
			// Unit vectors at -36, -24, ..., 36 degrees from straight up, in
			// thousandths: sin and cos rounded.
			static const i64 sines[] = {-588, -407, -208, 0, 208, 407, 588};
			static const i64 cosines[] = {809, 914, 978, 1000, 978, 914, 809};
			sy += 120;
			say("the rays nearest the answer's by angle, which", ink, 115, true);
			say("look as one in the plot, spread apart:", ink, 115, true);
			i64 reach = 1000, cx = 7600, cy = sy + 400 + reach;
			// The ray at slot j of the fan, from the left: counterclockwise first.
			auto at_slot = [&](std::size_t j) -> const ray & { return c.rays[(a + n + left - j) % n]; };
			for (std::size_t j = 0; j < fan; ++j) {
				std::size_t slot = 3 - left + j;
				const ray &y = at_slot(j);
				bool top = y.count == c.best;
				const char *colour = top ? answer_colour : spoke_colour;
				i64 ex = cx + sines[slot] * reach / 1000, ey = cy - cosines[slot] * reach / 1000;
				(top ? l.top_segments : l.segments).push_back({cx, cy, ex, ey, fan_width(y.count) + (top ? 10 : 0), colour});
				// Each count past its spoke's tip, every other one farther out,
				// so that long counts do not meet.
				i64 out = reach + 150 + static_cast<i64>(slot % 2) * 170;
				l.labels.push_back({cx + sines[slot] * out / 1000, cy - cosines[slot] * out / 1000 + 40, 120, "middle",
				    top ? answer_colour : grey, num(y.count), true});
			}
			l.top_dots.push_back({cx, cy, 50, ref_colour, true});
			// The directions, from the left, and how far apart they are.
			sy = cy + 260;
			// The angles between neighbours, those under 1/64 of a radian, where
			// the sine that gap() finds is the angle to two figures.
			rough lo, hi, small = norm(1, -6);
			bool wide = false, any = false;
			for (std::size_t j = 0; j < fan; ++j) {
				const ray &y = at_slot(j);
				say(dir(y.dx, y.dy) + ": " + plural(y.count, "point", "points"), y.count == c.best ? answer_colour : grey, 100);
				if (j + 1 < fan) {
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
			say("neighbours " + apart + " rad apart" + (wide ? "; others wider" : ""), ink, 100, true);
		}
	}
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
	                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(l.width / 10) + "\" height=\"" +
	    num(l.height / 10) + "\" viewBox=\"0 0 " + num(l.width) + " " + num(l.height) + "\">\n" +
	    "<rect width=\"" + num(l.width) + "\" height=\"" + num(l.height) + "\" fill=\"#ffffff\"/>\n";
	// Lines of one width and colour in one path, in the order drawn.
	auto lines = [&](const std::vector<segment> &segs, const char *extra) {
		for (std::size_t j = 0; j < segs.size();) {
			std::size_t e = j;
			std::string d;
			while (e < segs.size() && segs[e].width == segs[j].width && segs[e].colour == segs[j].colour) {
				d += "M" + num(segs[e].x1) + " " + num(segs[e].y1) + "L" + num(segs[e].x2) + " " + num(segs[e].y2);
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
				s += "<circle cx=\"" + num(d.x) + "\" cy=\"" + num(d.y) + "\" r=\"" + num(d.r) + "\" fill=\"none\" stroke=\"" +
				    d.colour + "\" stroke-width=\"" + num(std::max<i64>(10, d.r / 3)) + "\"/>\n";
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
		s += "<text x=\"" + num(t.x) + "\" y=\"" + num(t.y) + "\" font-family=\"sans-serif\" font-size=\"" + num(t.size) +
		    "\"" + (t.bold ? " font-weight=\"bold\"" : "") + " text-anchor=\"" + t.anchor + "\" fill=\"" + t.colour +
		    "\">" + escape(t.text) + "</text>\n";
	return s + "</svg>\n";
}

// ---- The PNG ----------------------------------------------------------------

// Colours as "#rrggbb".
struct rgb {
	int r, g, b;
};
rgb colour_of(const char *hex) {
	auto digit = [](char ch) { return ch <= '9' ? ch - '0' : ch - 'a' + 10; };
	return {digit(hex[1]) * 16 + digit(hex[2]), digit(hex[3]) * 16 + digit(hex[4]), digit(hex[5]) * 16 + digit(hex[6])};
}

// An RGB image, drawn on with shapes whose edges are smoothed by 4 x 4
// samples a pixel, in integers: the shapes' coordinates and the samples'
// are in quarters of the layout's tenths of a pixel.
struct raster {
	i64 w, h, x0, y0, step;  // the layout's tenths at pixel (0, 0), and per pixel
	std::vector<unsigned char> px;

	raster(i64 width, i64 height, i64 left, i64 top, i64 tenths)
	    : w(width), h(height), x0(left), y0(top), step(tenths), px(static_cast<std::size_t>(3 * width * height), 255) {}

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
						n += inside(4 * x0 + (4 * x + i) * step + step / 2, 4 * y0 + (4 * y + j) * step + step / 2);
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
		fill(std::min(s.x1, s.x2) - m, std::min(s.y1, s.y2) - m, std::max(s.x1, s.x2) + m, std::max(s.y1, s.y2) + m,
		    colour_of(s.colour), opacity, [&](i64 x, i64 y) {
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
	static const int extra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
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

}  // namespace sketch

// The picture of a test, given as its text, as an SVG.
[[maybe_unused]] std::string draw_svg(std::string_view test) {
	sketch::test_points t = sketch::parse(test);
	sketch::tally c = sketch::count(t);
	return sketch::svg(sketch::lay_out(t, c));
}

// The plot of the picture, without its words, as a PNG image `side`
// pixels square, for a statement's figure: its lines and dots `bold`
// times as wide, to be seen at the size of a figure.
[[maybe_unused]] std::string draw_png(std::string_view test, std::int64_t side, std::int64_t bold) {
	sketch::test_points t = sketch::parse(test);
	sketch::tally c = sketch::count(t);
	sketch::layout l = sketch::lay_out(t, c);
	for (auto *v : {&l.segments, &l.top_segments})
		for (auto &s : *v)
			s.width *= bold;
	for (auto *v : {&l.dots, &l.top_dots})
		for (auto &d : *v)
			d.r *= bold;
	std::int64_t step = l.plot_side / side;
	sketch::raster r(side, side, l.plot_x + (l.plot_side - step * side) / 2, l.plot_y + (l.plot_side - step * side) / 2, step);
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
	return sketch::png(r);
}

}  // namespace
