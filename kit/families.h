// The tests: random numbers of this file's own, where the points of a test
// go, and the families, each built to break one kind of wrong answer.
//
// A test is written in the strict layout that raytally-validate checks (its
// opening comment says it), every coordinate at most C in magnitude.  The
// same arguments give the same bytes on every platform and compiler: the
// random numbers come from a generator of this file's own, never from a
// standard distribution, whose results each library chooses, and no
// floating-point value is ever formed.  The points are drawn one at a
// time, so a test of any size takes no memory to write.

#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <mutex>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common.h"

namespace {
namespace families {

// ---- Random numbers -------------------------------------------------------

// The SplitMix64 step: 64 random-looking bits from any 64.
u64 mix(u64 z) {
	z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
	z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
	return z ^ (z >> 31);
}

// FNV-1a: a 64-bit hash of a text.
u64 fnv(const std::string &s) {
	u64 h = 0xcbf29ce484222325;
	for (char c : s)
		h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3;
	return h;
}

// SplitMix64: 64 random bits a call, the same everywhere.
struct rng {
	u64 s;
	u64 next() { return mix(s += 0x9e3779b97f4a7c15); }
	// A uniform integer from lo to hi, lo <= hi, by rejection: the draws
	// below 2^64 mod the range's size are thrown back, so that every value
	// is as likely.
	i64 in(i64 lo, i64 hi) {
		u64 size = static_cast<u64>(hi) - static_cast<u64>(lo) + 1;
		if (size == 0)
			return static_cast<i64>(next());
		u64 cut = (0 - size) % size, v;
		do
			v = next();
		while (v < cut);
		return static_cast<i64>(static_cast<u64>(lo) + v % size);
	}
	bool one_in(i64 n) { return in(1, n) == 1; }
};

// Deals exact numbers of points to a few heaps in random order, one point
// at a time and with no memory of the points dealt: each deal picks a heap
// with chance in proportion to the points it has still to get, as a deck
// of cards shuffled and then dealt would.  So every heap gets exactly its
// number, however the draws fall.
struct deck {
	std::vector<i64> left;
	i64 total = 0;

	explicit deck(std::vector<i64> sizes) : left(std::move(sizes)) {
		for (i64 s : left)
			total += s;
	}
	std::size_t deal(rng &r) {
		i64 u = r.in(0, total - 1);
		std::size_t j = 0;
		for (; u >= left[j]; ++j)
			u -= left[j];
		--left[j];
		--total;
		return j;
	}
};

// ---- Where the points go --------------------------------------------------

// A file, written a block at a time, and, when the answer is wanted, the
// points' rays (the exact answer of common.h).
struct sink {
	std::FILE *f;
	std::string name;
	i64 c;              // the bound on coordinates, checked for every one written
	bool keep;          // whether to keep the rays, for the answer
	bool swap = false;  // whether to write every point, the reference point too, as (y, x)
	exact seen;         // the reference point, and the rays of the points written when kept
	char buf[1 << 16];
	std::size_t len = 0;

	sink(std::FILE *to, std::string what, i64 bound, bool answer) :
	    f(to), name(std::move(what)), c(bound), keep(answer) {}

	void flush() {
		if (len > 0 && std::fwrite(buf, 1, len, f) != len)
			die(1, "write error: %s: %s", name.c_str(), std::strerror(errno));
		len = 0;
	}
	void num(i64 v) {
		if (len > sizeof buf - 24)
			flush();
		char d[24];
		int j = 0;
		u64 u = mag(v);
		do
			d[j++] = static_cast<char>('0' + u % 10);
		while (u /= 10);
		if (v < 0)
			buf[len++] = '-';
		while (j > 0)
			buf[len++] = d[--j];
	}
	void line(i64 a, i64 b) {
		num(a);
		buf[len++] = ' ';
		num(b);
		buf[len++] = '\n';
	}
	void start(pt r, i64 k) {
		if (swap)
			std::swap(r.x, r.y);
		seen.ref = r;
		put(r, false);
		num(k);
		buf[len++] = '\n';
	}
	void put(pt p, bool point = true) {
		if (swap && point)
			std::swap(p.x, p.y);
		if (p.x < -c || p.x > c || p.y < -c || p.y > c)
			die(1, "internal error: (%lld, %lld) is outside the box", static_cast<long long>(p.x),
			    static_cast<long long>(p.y));
		line(p.x, p.y);
		if (point && keep)
			seen.add(p);
	}
};

// What a family is given: the random numbers, the seed they came from, the
// number of points to write and the bound on coordinates.
struct gen {
	rng r;
	u64 seed;
	i64 k, c;
	sink &out;

	// Which of four ways a family that turns takes in this test: the seed's
	// last two bits, so that a package can give each way its tests.
	int turn() const { return static_cast<int>(seed % 4); }

	i64 coord() { return r.in(-c, c); }
	pt any() { return {coord(), coord()}; }
	// A point in the middle of the box, at most c / 2 from the centre.
	pt middle() { return {r.in(-c / 2, c / 2), r.in(-c / 2, c / 2)}; }
	// A random direction with components at most lim (>= 1) in magnitude,
	// reduced: its components have no common divisor above 1.
	pt direction(i64 lim) {
		i64 a, b;
		do {
			a = r.in(-lim, lim);
			b = r.in(-lim, lim);
		} while (a == 0 && b == 0);
		i64 g = std::gcd(a, b);
		return {a / g, b / g};
	}
	// How many steps d can take from p and stay in the box.
	i64 reach(pt p, pt d) const {
		i64 s = max_c;
		if (d.x > 0)
			s = std::min(s, (c - p.x) / d.x);
		if (d.x < 0)
			s = std::min(s, (p.x + c) / -d.x);
		if (d.y > 0)
			s = std::min(s, (c - p.y) / d.y);
		if (d.y < 0)
			s = std::min(s, (p.y + c) / -d.y);
		return s;
	}
	static pt step(pt p, pt d, i64 s) { return {p.x + s * d.x, p.y + s * d.y}; }
	// A point of the ray d from p at a random distance in the box.
	pt along(pt p, pt d) { return step(p, d, r.in(1, reach(p, d))); }
	// Directions small enough that a ray from the middle of the box has
	// room for many points, or at least one in a small box.
	i64 small() const { return std::max<i64>(1, std::min<i64>(1000, c - c / 2)); }
};

// ---- The families ---------------------------------------------------------
//
// Each draws its reference point, writes it with out.start, then writes k
// points with out.put, drawing only from its rng.  C, the bound on
// coordinates, is g.c; a `lim` bounds the components of the directions a
// family draws, which is another thing.

void anywhere(gen &g) {
	g.out.start(g.any(), g.k);
	for (i64 i = 0; i < g.k; ++i)
		g.out.put(g.any());
}

// A point on one of the rays dirs from ref, the j-th picked j + 1 times as
// often as the first, so that the rays have different sizes, at a random
// distance, and on the opposite ray instead when `both` and a coin says so.
pt on(gen &g, pt ref, const std::vector<pt> &dirs, bool both) {
	auto n = static_cast<i64>(dirs.size());
	i64 w = g.r.in(0, n * (n + 1) / 2 - 1), j = 0;
	for (; w >= j + 1; ++j)
		w -= j + 1;
	pt d = dirs[static_cast<std::size_t>(j)];
	if (both && g.r.one_in(2))
		d = {-d.x, -d.y};
	return g.along(ref, d);
}

void few_rays(gen &g) {
	pt ref = g.middle();
	std::vector<pt> dirs(static_cast<std::size_t>(g.r.in(1, 8)));
	for (pt &d : dirs)
		d = g.direction(g.small());
	g.out.start(ref, g.k);
	for (i64 i = 0; i < g.k; ++i)
		g.out.put(on(g, ref, dirs, false));
}

// Rays (t, t + 1) for t in a window of consecutive values just below top,
// each t met about twice: neighbouring slopes 1 + 1 / t differ by about
// 1 / t^2, less than a double (or a long double) tells apart once t is
// large, so a slope held in one counts many rays as one.  The reference
// point is at ref, and the rays point along the signs sx and sy.
void window(gen &g, pt ref, i64 top, i64 sx, i64 sy, bool mirror) {
	i64 w = std::min(top + 1, std::max<i64>(1, g.k / 2 + 1));
	g.out.start(ref, g.k);
	for (i64 i = 0; i < g.k; ++i) {
		i64 t = g.r.in(top - w + 1, top);
		i64 s = mirror && g.r.one_in(2) ? -1 : 1;
		g.out.put({ref.x + s * sx * t, ref.y + s * sy * (t + 1)});
	}
}

void doubles(gen &g) {
	i64 off = g.c / 8;
	pt ref{g.r.in(-off, off), g.r.in(-off, off)};
	window(g, ref, g.c - off - 1, 1, 1, true);
}

void ldoubles(gen &g) {
	i64 sx = g.r.one_in(2) ? 1 : -1, sy = g.r.one_in(2) ? 1 : -1;
	window(g, {-sx * g.c, -sy * g.c}, 2 * g.c - 1, sx, sy, false);
}

// The rays of one quadrant where angles are told apart worst, from the
// corner behind it, so that offsets reach 2C: near its diagonal, (t, t + 1)
// and (t + 1, t), and near its two axes, (t, 1) and (1, t), each for t in a
// window of consecutive values just below 2C and each met about twice.
// Neighbouring rays there differ in angle by about 1 / (2 t^2) near the
// diagonal and 1 / t^2 near an axis, about 10^-19 at C = 10^9: far less
// than the spacing of doubles at +-pi/4, +-pi/2, +-3pi/4 and pi, and near
// +-3pi/4, where long doubles are spaced 2^-62, less than theirs too.  Near
// the angle 0 a double's spacing is as fine as the angle is small, but an
// angle taken in [0, 2 pi) puts the fourth quadrant's there near 2 pi, and
// its -pi/2 near 3pi/2, where long doubles too are spaced wider than that.
// The quadrant turns with the seed: first, second, third, fourth.
void angle(gen &g) {
	static const pt signs[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
	pt s = signs[g.turn()];
	pt ref{-s.x * g.c, -s.y * g.c};
	i64 top = 2 * g.c - 1, w = std::min(top, std::max<i64>(1, g.k / 8 + 1));
	g.out.start(ref, g.k);
	for (i64 i = 0; i < g.k; ++i) {
		i64 t = g.r.in(top - w + 1, top);
		i64 u, v;
		switch (g.r.in(0, 3)) {
		case 0:
			u = t, v = t + 1;
			break;
		case 1:
			u = t + 1, v = t;
			break;
		case 2:
			u = t + 1, v = 1;
			break;
		default:
			u = 1, v = t + 1;
			break;
		}
		g.out.put({ref.x + s.x * u, ref.y + s.y * v});
	}
}

// The four rays along the axes from the reference point, and two or three
// other rays, each with its opposite ray.  One of the four is the heaviest,
// with 5 parts of the points, and every other ray gets 4: so the rays up
// and down together, or left and right, or any ray and its opposite,
// outweigh every single ray, and an answer that counts a line, or merges
// one pair of rays, comes out too large.  Which of the four is heaviest
// turns with the seed: right, up, left, down.
void opposite(gen &g) {
	pt ref = g.middle();
	std::vector<pt> dirs{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
	for (i64 j = g.r.in(2, 3), tries = 0; j > 0 && tries < 1000; ++tries) {
		pt d = g.direction(g.small());
		bool fresh = d.x != 0 && d.y != 0;
		for (pt e : dirs)
			fresh = fresh && !(e == d) && !(e == pt{-d.x, -d.y});
		if (fresh) {
			dirs.push_back(d);
			dirs.push_back({-d.x, -d.y});
			--j;
		}
	}
	// Parts of k / parts points each; what they leave, a point a ray from
	// the heaviest on.
	auto count = static_cast<i64>(dirs.size()), parts = 4 * count + 1, part = g.k / parts;
	auto heavy = static_cast<std::size_t>(g.turn());
	std::vector<i64> sizes(dirs.size());
	for (std::size_t j = 0; j < dirs.size(); ++j) {
		i64 after = static_cast<i64>((j + dirs.size() - heavy) % dirs.size());  // 0 for the heaviest
		i64 left = g.k - parts * part;
		sizes[j] = (j == heavy ? 5 : 4) * part + left / count + (after < left % count);
	}
	deck d(sizes);
	g.out.start(ref, g.k);
	for (i64 i = 0; i < g.k; ++i)
		g.out.put(g.along(ref, dirs[d.deal(g.r)]));
}

// Euclid's loop as C++ runs it on signed values: % keeps the dividend's
// sign, so the result can be negative.
i64 signed_gcd(i64 a, i64 b) {
	while (b != 0) {
		i64 t = a % b;
		a = b;
		b = t;
	}
	return a;
}

// Rays (a, -b), a, b >= 1, whose signed gcd is negative, and their opposite
// rays: dividing by that gcd keys each such ray as its opposite.
void euclid(gen &g) {
	pt ref = g.middle();
	std::vector<pt> dirs;
	for (i64 n = g.r.in(1, 4), tries = 0; static_cast<i64>(dirs.size()) < n && tries < 1000; ++tries) {
		i64 lim = g.small(), a = g.r.in(1, lim), b = g.r.in(1, lim), d = std::gcd(a, b);
		if (signed_gcd(a / d, -b / d) < 0)
			dirs.push_back({a / d, -b / d});
	}
	if (dirs.empty())
		dirs.push_back({1, -1});  // gcd(1, -1) is -1
	g.out.start(ref, g.k);
	for (i64 i = 0; i < g.k; ++i)
		g.out.put(on(g, ref, dirs, true));
}

// The reference point at a corner of the box or at the middle of a side,
// three quarters of the points on the axes from it, which have a zero
// component and reach 2C, the rest anywhere.
void axes(gen &g) {
	const pt at[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
	pt side = at[g.r.in(0, 7)], ref{side.x * g.c, side.y * g.c};
	std::vector<pt> dirs;
	for (pt d : {pt{1, 0}, pt{-1, 0}, pt{0, 1}, pt{0, -1}})
		if (g.reach(ref, d) > 0)
			dirs.push_back(d);
	g.out.start(ref, g.k);
	for (i64 i = 0; i < g.k; ++i) {
		if (g.r.one_in(4)) {
			g.out.put(g.any());
			continue;
		}
		g.out.put(g.along(ref, dirs[static_cast<std::size_t>(g.r.in(0, static_cast<i64>(dirs.size()) - 1))]));
	}
}

// Pairs of rays whose directions, packed into one integer as a * P + b (or
// as (a << s) + b, the same with P = 2^s), share a key.  In one test b
// spans 2C + 1 values, so every P up to 2C has such pairs: (2, b) and
// (1, b + P), with b odd so that (2, b) is reduced.  The ray (2, b) holds
// two points, its one point given twice, and (1, b + P) one, while no ray
// holds more than two: so a packed key counts three where the answer is
// two.
//
// First come the P a contestant might pick: round numbers from 10^9 on
// (d 10^j, 2^j, C and 2C), plus 0, 7, 9, 1, 3, 33, 21 or -1, at most a
// pair each for half of the points.  Then, so that no P is missed, the
// rest of the points cover every P from 10^9 on, as far as they reach:
// rays (1, e + i) for m1 consecutive values, and (2, d - S j) for m2 odd
// values S apart, S <= m1, whose differences are every integer from e - d
// to e - d + m1 - 1 + S (m2 - 1).  Three quarters of 10^5 points cover
// every P to 2C at C = 10^9; 10^4 cover the first 10^7 from 10^9.  What
// the points leave over goes anywhere, most likely a ray of its own.
constexpr i64 least_p = 1000000000;

// The round numbers from 10^9 to top = 2C, each plus one of the usual
// small numbers, in the order a contestant picks them, at most `room`.
std::vector<i64> round_numbers(i64 c, i64 top, std::size_t room) {
	std::vector<i64> rounds{c, top}, ps;
	for (i64 t = 1;; t *= 10) {
		for (i64 d = 1; d <= 9 && d <= top / t; ++d)
			rounds.push_back(d * t);
		if (t > top / 10)
			break;
	}
	for (i64 t = 1;; t *= 2) {
		rounds.push_back(t);
		if (t > top / 2)
			break;
	}
	for (i64 plus : {0, 7, 9, 1, 3, 33, 21, -1})
		for (i64 r : rounds)
			if (r >= least_p - plus && r <= top - plus &&
			    std::find(ps.begin(), ps.end(), r + plus) == ps.end())
				ps.push_back(r + plus);
	ps.resize(std::min(ps.size(), room));
	return ps;
}

// The cover: m1 + 2 m2 points that cover m1 m2 values of P from 10^9, as
// many as `budget` points allow, up to top = 2C.  The rays (1, b') take
// the m1 values of b' at the top of b's range, lo to hi, from `first`; the
// rays (2, b) the odd b from d0 = first - 10^9 down, `m1` apart.
struct cover {
	i64 m1 = 0, m2 = 0, first = 0, d0 = 0;

	cover(i64 budget, i64 top, i64 lo, i64 hi, bool room) {
		i64 want = top - least_p + 1;
		if (room) {
			m1 = std::min(budget / 2, want) / 2 * 2;
			if (m1 > 0)
				m2 = std::min((budget - m1) / 2, (want - 1) / m1 + 1);
		}
		first = hi - m1 + 1;
		if ((first - least_p) % 2 == 0)
			--first;
		d0 = first - least_p;
		if (m2 > 0)
			m2 = d0 < lo ? 0 : std::min(m2, (d0 - lo) / m1 + 1);
		if (m2 <= 0)
			m1 = m2 = 0;
	}
	i64 points() const { return m1 + 2 * m2; }
	// Whether a ray (2, b) of the cover lies at b.
	bool holds(i64 b) const { return m2 > 0 && b <= d0 && b >= d0 - m1 * (m2 - 1) && (d0 - b) % m1 == 0; }
};

// The pairs of the round numbers ps, each with an odd b from lo to hi - P
// where no other ray (2, b) of the test lies: the b of each into bs, its
// P into kept; a P with no such b left is dropped.
void pair_rounds(gen &g, const std::vector<i64> &ps, const cover &cov, i64 lo, i64 hi, std::vector<i64> &bs,
    std::vector<i64> &kept) {
	for (i64 p : ps) {
		i64 odd = lo | 1, values = (hi - p - odd) / 2 + 1;
		for (int tries = 0; tries < 64 && values > 0; ++tries) {
			i64 b = odd + 2 * g.r.in(0, values - 1);
			if (!cov.holds(b) && std::find(bs.begin(), bs.end(), b) == bs.end()) {
				bs.push_back(b);
				kept.push_back(p);
				break;
			}
		}
	}
}

void packed(gen &g) {
	i64 c = g.c;
	// The reference point; -C - m is odd, so that P = 2C has its pair.
	pt ref{g.r.in(-c / 2, std::max<i64>(-c / 2, c - 2)), g.r.in(-c / 2, c / 2)};
	if ((c + ref.y) % 2 == 0)
		ref.y += ref.y < c ? 1 : -1;
	i64 lo = -c - ref.y, hi = c - ref.y;  // the range of b
	i64 top = 2 * c;                      // the largest P that collides
	bool room = top >= least_p && ref.x <= c - 2;

	std::vector<i64> ps = room ? round_numbers(c, top, static_cast<std::size_t>(g.k / 6)) : std::vector<i64>{};
	cover cov(g.k - 3 * static_cast<i64>(ps.size()), top, lo, hi, room);
	std::vector<i64> bs, kept;
	pair_rounds(g, ps, cov, lo, hi, bs, kept);
	i64 rest = g.k - 3 * static_cast<i64>(kept.size()) - cov.points();

	deck d({3 * static_cast<i64>(kept.size()), cov.m1, 2 * cov.m2, rest});
	i64 dealt[4] = {0, 0, 0, 0};
	g.out.start(ref, g.k);
	for (i64 i = 0; i < g.k; ++i) {
		std::size_t heap = d.deal(g.r);
		i64 j = dealt[heap]++;
		auto pair = static_cast<std::size_t>(j / 3);  // in heap 0
		switch (heap) {
		case 0:
			if (j % 3 < 2)
				g.out.put({ref.x + 2, ref.y + bs[pair]});
			else
				g.out.put({ref.x + 1, ref.y + bs[pair] + kept[pair]});
			break;
		case 1:
			g.out.put({ref.x + 1, ref.y + cov.first + j});
			break;
		case 2:
			g.out.put({ref.x + 2, ref.y + cov.d0 - cov.m1 * (j / 2)});
			break;
		default:
			g.out.put(g.any());
			break;
		}
	}
}

// The bucket counts of libstdc++'s unordered_map as it grows one key at a
// time from empty: each the least prime of its list that is at least twice
// the one before.  It hashes an integer to itself, and a key goes to the
// bucket of its hash modulo the count.
const i64 buckets[] = {13, 29, 59, 127, 257, 541, 1109, 2357, 5087, 10273, 20753, 42043, 85229, 172933, 351061, 712697,
    1447153, 2938679, 5967347, 12117689, 24607243, 49969847, 101473717, 206062531, 418451333, 849749479, 1725587117};

// A ray (a, b) with 1 <= a, b <= lim, reduced, drawn uniformly: the rays
// of the families below that fall back to rays anywhere.
pt any_ray(rng &r, i64 lim) {
	for (;;) {
		i64 a = r.in(1, lim), b = r.in(1, lim);
		if (std::gcd(a, b) == 1)
			return pt{a, b};
	}
}

// The rays a family has met so far, and a uniform sample of up to 4096 of
// them, kept as reservoir sampling keeps one, for the points that meet a
// ray again.
struct met_rays {
	static constexpr std::size_t kept = 4096;
	std::vector<pt> sample;
	i64 count = 0;  // how many rays were met

	bool empty() const { return sample.empty(); }
	void add(pt dir, rng &r) {
		if (sample.size() < kept)
			sample.push_back(dir);
		else if (i64 j = r.in(0, count); j < static_cast<i64>(kept))
			sample[static_cast<std::size_t>(j)] = dir;
		++count;
	}
	// One of the sample, drawn uniformly.
	pt again(rng &r) const {
		return sample[static_cast<std::size_t>(r.in(0, static_cast<i64>(sample.size()) - 1))];
	}
};

// Rays that an unordered_map keyed by the direction (a, b), with the
// obvious hash, puts into one bucket.  The test holds as many rays as the
// largest bucket count p it reaches, so that the table has p buckets from
// when it held half of them on.  A third of the rays have a and b fixed
// modulo p, so that every hash that adds multiples of them, h(a) + h(b),
// a * P + b or a + P * b for any P, is fixed modulo p too; a third have
// a ^ b fixed modulo p, for h(a) ^ h(b); and a third a ^ (b << 1), for
// h(a) ^ (h(b) << 1).  Each new ray then walks past all the rays of its
// third met before, and each point beyond the p rays, which lies on a ray
// met before, past half of them: some 10^9 steps at K = 2 * 10^5 for each
// of these hashes, where a fair hash takes 2 * 10^5.  The reference point
// is the corner (-C, -C), so that a and b are positive, and they are kept
// below 2^31, so that a * P + b does not wrap for any P below 4 * 10^9.  A
// box too small for such rays gets rays anywhere.
void hashed(gen &g) {
	i64 p = 0;
	for (i64 b : buckets)
		if (b <= g.k)
			p = b;
	i64 lim = std::min<i64>(2 * g.c, max_k);  // a and b from 1 to lim
	i64 n = p > 0 ? p : g.k, third = n / 3;
	i64 alpha = 1, beta = 1, r = 0;
	if (p > 0 && lim / p >= 2) {
		alpha = g.r.in(1, p);
		beta = g.r.in(1, p);
		r = g.r.in(0, p - 1);
		if (alpha == p && beta == p)
			beta = 1;  // else p would divide every a and b, and no ray of the third be reduced
	} else {
		third = 0;
	}
	// The first third row by row: a = alpha + p u, b = beta + p v, those
	// that are reduced, and from the first row again if the box runs out.
	i64 u = 0, v = 0;
	auto fixed = [&] {
		for (;;) {
			i64 a = alpha + p * u, b = beta + p * v;
			if (a > lim - p)
				u = 0, v = b > lim - p ? 0 : v + 1;
			else
				++u;
			if (std::gcd(a, b) == 1)
				return pt{a, b};
		}
	};
	// The others drawn: the one of a and b that the hash shifts less is
	// drawn, and the other made from it and a multiple of p plus r.
	auto xored = [&](int shift) {
		for (;;) {
			i64 b = g.r.in(1, lim >> shift), a = (b << shift) ^ (r + p * g.r.in(0, lim / p));
			if (a >= 1 && a <= lim && std::gcd(a, b) == 1)
				return pt{a, b};
		}
	};
	met_rays met;  // for the points beyond the p rays
	deck d({third, third, third, n - 3 * third, g.k - n});
	pt ref{-g.c, -g.c};
	g.out.start(ref, g.k);
	for (i64 i = 0; i < g.k; ++i) {
		std::size_t heap = d.deal(g.r);
		if (heap == 4 && met.empty()) {
			// No ray to meet again yet: a new ray now, the repeat later.
			++d.left[4];
			heap = 0;
			while (d.left[heap] == 0)
				++heap;
			--d.left[heap];
		}
		pt dir;
		switch (heap) {
		case 0:
			dir = fixed();
			break;
		case 1:
			dir = xored(0);
			break;
		case 2:
			dir = xored(1);
			break;
		case 3:
			dir = any_ray(g.r, lim);
			break;
		default:
			dir = met.again(g.r);
			break;
		}
		if (heap != 4)
			met.add(dir, g.r);
		g.out.put(gen::step(ref, dir, 1));
	}
}

// A quarter of the points equal to the reference point, one of them in
// the middle of the list for sure, the others on a few rays.
void reference(gen &g) {
	pt ref = g.middle();
	std::vector<pt> dirs(static_cast<std::size_t>(g.r.in(1, 4)));
	for (pt &d : dirs)
		d = g.direction(g.small());
	g.out.start(ref, g.k);
	for (i64 i = 0; i < g.k; ++i)
		g.out.put(i == g.k / 2 || g.r.one_in(4) ? ref : on(g, ref, dirs, false));
}

// The reference point near a corner, and points near the other sides: half
// of them on a few rays, far along, half near the corners.  Offsets are
// about 2C, whose products overflow 64 bits once C passes about 2^31.
void large(gen &g) {
	i64 sx = g.r.one_in(2) ? 1 : -1, sy = g.r.one_in(2) ? 1 : -1, inset = g.c / 8;
	pt ref{sx * (g.c - g.r.in(0, inset)), sy * (g.c - g.r.in(0, inset))};
	std::vector<pt> dirs(static_cast<std::size_t>(g.r.in(1, 4)));
	for (pt &d : dirs) {
		d = g.direction(g.small());
		d = {-sx * std::abs(d.x), -sy * std::abs(d.y)};
	}
	g.out.start(ref, g.k);
	for (i64 i = 0; i < g.k; ++i) {
		if (g.r.one_in(2)) {
			i64 cx = g.r.one_in(2) ? 1 : -1, cy = g.r.one_in(2) ? 1 : -1;
			g.out.put({cx * (g.c - g.r.in(0, inset)), cy * (g.c - g.r.in(0, inset))});
			continue;
		}
		pt d = dirs[static_cast<std::size_t>(g.r.in(0, static_cast<i64>(dirs.size()) - 1))];
		i64 s = g.reach(ref, d);
		g.out.put(gen::step(ref, d, g.r.in(s - s / 4, s)));
	}
}

// One point, other than the reference point, for half of the points, the
// rest anywhere.
void repeat(gen &g) {
	pt ref = g.any(), p;
	do
		p = g.any();
	while (p == ref);
	g.out.start(ref, g.k);
	for (i64 i = 0; i < g.k; ++i)
		g.out.put(g.r.one_in(2) ? p : g.any());
}

// ---- Tests that leave a merge nowhere to hide -------------------------------
//
// A wrong key merges two rays into one.  In these tests every ray holds as
// many points as any other, or as many as the answer, so that any two rays
// a key merges outweigh the answer, whichever two they are.

// The list in a random order, drawn from r alone (Fisher and Yates).
template <class T>
void shuffle(std::vector<T> &v, rng &r) {
	for (std::size_t j = v.size(); j > 1; --j)
		std::swap(v[j - 1], v[static_cast<std::size_t>(r.in(0, static_cast<i64>(j) - 1))]);
}

// Writes the points, already drawn, in a random order.
void shuffled(gen &g, pt ref, std::vector<pt> points) {
	shuffle(points, g.r);
	g.out.start(ref, g.k);
	for (pt p : points)
		g.out.put(p);
}

// Directions of every kind, no two the same: small ones, large ones, the
// four along the axes, and the opposites of those drawn before; two points
// on each, one more ray with one point when k is odd.  A box too small for
// k / 2 directions gives some rays more.
void even(gen &g) {
	pt ref = g.middle();
	i64 lim = std::max<i64>(1, g.c - g.c / 2), rays = std::max<i64>(1, g.k / 2);
	std::vector<pt> dirs;
	std::set<std::pair<i64, i64>> seen;
	auto fresh = [&](pt d) {
		if (seen.insert({d.x, d.y}).second)
			dirs.push_back(d);
	};
	for (pt d : {pt{1, 0}, pt{-1, 0}, pt{0, 1}, pt{0, -1}})
		if (static_cast<i64>(dirs.size()) < rays)
			fresh(d);
	for (i64 tries = 0; static_cast<i64>(dirs.size()) < rays && tries < 8 * rays; ++tries) {
		int kind = static_cast<int>(g.r.in(0, 2));
		pt d = kind == 0 ? g.direction(g.small()) : g.direction(lim);
		if (kind == 2) {
			pt e = dirs[static_cast<std::size_t>(g.r.in(0, static_cast<i64>(dirs.size()) - 1))];
			d = {-e.x, -e.y};
		}
		fresh(d);
	}
	std::vector<pt> points;
	for (i64 i = 0; i < g.k; ++i)
		points.push_back(g.along(ref, dirs[static_cast<std::size_t>(i / 2 % static_cast<i64>(dirs.size()))]));
	shuffled(g, ref, points);
}

// Every reduced direction of the box |x|, |y| <= s, each once, for the
// largest s that k points hold, then the ring outside it, in a random
// order, as far as the points go: every ray holds one point.  A box too
// small for k directions gives them each more, in turn.
void box(gen &g) {
	pt ref = g.middle();
	i64 lim = std::max<i64>(1, g.c - g.c / 2);
	std::vector<pt> dirs;
	for (i64 s = 1; s <= lim && static_cast<i64>(dirs.size()) < g.k; ++s) {
		std::vector<pt> ring;
		for (i64 t = -s; t < s; ++t)
			for (pt d : {pt{t, -s}, pt{s, t}, pt{-t, s}, pt{-s, -t}})
				if (std::gcd(d.x, d.y) == 1)
					ring.push_back(d);
		shuffle(ring, g.r);
		for (pt d : ring)
			if (static_cast<i64>(dirs.size()) < g.k)
				dirs.push_back(d);
	}
	std::vector<pt> points;
	for (i64 i = 0; i < g.k; ++i)
		points.push_back(g.along(ref, dirs[static_cast<std::size_t>(i % static_cast<i64>(dirs.size()))]));
	shuffled(g, ref, points);
}

// Pairs of rays whose components written out one after the other are the
// same digits, (1, 25) and (12, 5), (-3, 14) and (-31, 4): a key made of
// the two numbers' digits with nothing between them merges them.  One ray
// of a pair holds two points and the other one, and no ray more than two,
// so the merged key counts three where the answer is two.  Half the pairs
// have their components swapped, for a key that writes y first.
void digits(gen &g) {
	pt ref = g.middle();
	i64 lim = std::max<i64>(1, g.c - g.c / 2);
	std::string most_digits = std::to_string(lim);  // the digits of the largest component
	auto part = [&](const std::string &s) -> i64 {
		if (s.empty() || s[0] == '0' || s.size() > most_digits.size() ||
		    (s.size() == most_digits.size() && s > most_digits))
			return 0;
		return std::stoll(s);
	};
	std::vector<pt> points;
	while (static_cast<i64>(points.size()) + 3 <= g.k) {
		pt one{0, 0}, two{0, 0};
		for (int tries = 0; tries < 100 && most_digits.size() >= 2; ++tries) {
			auto len = static_cast<std::size_t>(g.r.in(3, static_cast<i64>(2 * most_digits.size())));
			std::string s;
			for (std::size_t j = 0; j < len; ++j)
				s += static_cast<char>('0' + g.r.in(j == 0 ? 1 : 0, 9));
			auto i = static_cast<std::size_t>(g.r.in(1, static_cast<i64>(len) - 2)),
			     j = static_cast<std::size_t>(g.r.in(static_cast<i64>(i) + 1, static_cast<i64>(len) - 1));
			i64 a = part(s.substr(0, i)), b = part(s.substr(i)), u = part(s.substr(0, j)),
			    v = part(s.substr(j));
			if (a > 0 && b > 0 && u > 0 && v > 0 && std::gcd(a, b) == 1 && std::gcd(u, v) == 1) {
				i64 sign = g.r.one_in(2) ? -1 : 1;
				one = {sign * a, b}, two = {sign * u, v};
				break;
			}
		}
		if (one == pt{0, 0}) {  // a box too small for such digits
			one = g.direction(lim);
			two = g.direction(lim);
		}
		if (g.r.one_in(2))
			std::swap(one, two);
		if (g.r.one_in(2)) {
			std::swap(one.x, one.y);
			std::swap(two.x, two.y);
		}
		points.push_back(g.along(ref, one));
		points.push_back(g.along(ref, one));
		points.push_back(g.along(ref, two));
	}
	while (static_cast<i64>(points.size()) < g.k)
		points.push_back(g.any());
	shuffled(g, ref, points);
}

// The family `packed` with x and y swapped, for a key packed y first, as
// b * P + a.
void ypacked(gen &g) {
	g.out.swap = true;
	packed(g);
	g.out.swap = false;
}

// The two rays along one axis and rays in one open half-plane beside it
// only, two points on each: a sort whose half-plane test is y < 0 alone, or
// y > 0, or x < 0 or x > 0, finds the two axis rays alone in one half, where
// its cross products call them equal, and next to each other in whatever
// order the sort leaves them.  The axis and the half turn with the seed:
// horizontal with rays below, then above; vertical with rays left, then
// right.
void halves(gen &g) {
	pt ref = g.middle();
	int way = g.turn();
	pt axis = way < 2 ? pt{1, 0} : pt{0, 1};
	i64 side = way % 2 == 0 ? -1 : 1, lim = std::max<i64>(1, g.c - g.c / 2), rays = std::max<i64>(2, g.k / 2);
	std::vector<pt> dirs{axis, {-axis.x, -axis.y}};
	std::set<std::pair<i64, i64>> seen;
	for (i64 tries = 0; static_cast<i64>(dirs.size()) < rays && tries < 8 * rays; ++tries) {
		pt d = g.direction(g.r.one_in(2) ? g.small() : lim);
		i64 &across = way < 2 ? d.y : d.x;  // the component that says the half
		if (across == 0)
			continue;
		if ((across < 0) != (side < 0))
			d = {-d.x, -d.y};
		if (seen.insert({d.x, d.y}).second)
			dirs.push_back(d);
	}
	std::vector<pt> points;
	for (i64 i = 0; i < g.k; ++i)
		points.push_back(g.along(ref, dirs[static_cast<std::size_t>(i / 2 % static_cast<i64>(dirs.size()))]));
	shuffled(g, ref, points);
}

// ---- Tests that fill one bucket ---------------------------------------------
//
// A contestant's table puts a key into the bucket of its hash modulo the
// bucket count: a prime from libstdc++'s list for unordered_map, a power of
// two for pb_ds.  These tests hold rays whose keys share one bucket under
// one kind of hash, found by solving the hash's last step for the bucket,
// so that each new ray walks past all the rays before it: quadratic time.

// libstdc++'s bucket counts from 17 up: unordered_map takes the least of
// them that holds what it needs (reserve(n) the least at least n; a table
// that grows the least at least twice its count), the fast table below
// for fewer than 14 keys.
const i64 primes[] = {17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 103, 109, 113, 127,
    137, 139, 149, 157, 167, 179, 193, 199, 211, 227, 241, 257, 277, 293, 313, 337, 359, 383, 409, 439, 467, 503, 541,
    577, 619, 661, 709, 761, 823, 887, 953, 1031, 1109, 1193, 1289, 1381, 1493, 1613, 1741, 1879, 2029, 2179, 2357,
    2549, 2753, 2971, 3209, 3469, 3739, 4027, 4349, 4703, 5087, 5503, 5953, 6427, 6949, 7517, 8123, 8783, 9497, 10273,
    11113, 12011, 12983, 14033, 15173, 16411, 17749, 19183, 20753, 22447, 24281, 26267, 28411, 30727, 33223, 35933,
    38873, 42043, 45481, 49201, 53201, 57557, 62233, 67307, 72817, 78779, 85229, 92203, 99733, 107897, 116731, 126271,
    136607, 147793, 159871, 172933, 187091, 202409, 218971, 236897, 256279, 277261, 299951, 324503, 351061, 379787,
    410857, 444487, 480881, 520241, 562841, 608903, 658753, 712697, 771049, 834181, 902483, 976369, 1056323, 1142821,
    1236397, 1337629, 1447153, 1565659, 1693859, 1832561, 1982627, 2144977, 2320627, 2510653, 2716249, 2938679, 3179303,
    3439651, 3721303, 4026031, 4355707, 4712381, 5098259, 5515729, 5967347, 6456007, 6984629, 7556579, 8175383, 8844859,
    9569143, 10352717, 11200489, 12117689, 13109983, 14183539, 15345007, 16601593, 17961079, 19431899, 21023161,
    22744717, 24607243, 26622317, 28802401, 31160981, 33712729, 36473443, 39460231, 42691603, 46187573, 49969847,
    54061849, 58488943, 63278561, 68460391, 74066549, 80131819, 86693767, 93793069, 101473717, 109783337, 118773397,
    128499677, 139022417, 150406843, 162723577, 176048909, 190465427, 206062531, 222936881, 241193053, 260944219,
    282312799, 305431229, 330442829, 357502601, 386778277, 418451333, 452718089, 489790921, 529899637, 573292817,
    620239453, 671030513, 725980837, 785430967, 849749479, 919334987, 994618837, 1076067617, 1164186217, 1259520799,
    1362662261, 1474249943, 1594975441, 1725587117, 1866894511, 2019773507, 2185171673};

// The bucket count of unordered_map::reserve(n).
i64 reserved(i64 n) {
	static const i64 few[] = {2, 2, 2, 3, 5, 5, 7, 7, 11, 11, 11, 11, 13, 13};
	if (n < 14)
		return few[std::max<i64>(n, 0)];
	for (i64 p : primes)
		if (p >= n)
			return p;
	return primes[std::size(primes) - 1];
}

// The largest bucket count an unordered_map that grows from empty passes
// through with at most k keys (from the list `buckets`), or 0.
i64 grown(i64 k) {
	i64 p = 0;
	for (i64 b : buckets)
		if (b <= k)
			p = b;
	return p;
}

// A value v from lo to hi (lo <= hi < 2^63) whose hash, v ^ mask(B) for v in
// the aligned block B it lies in, is r modulo m, drawn at random among
// them, or 0 when there is none.  An aligned block of 2^j values, its mask
// fixed, is a block of 2^j hashes, in which those r modulo m are spaced m
// apart: so the solutions are found block by block, without a search.
// Blocks of fewer than 2^20 values, which hold few solutions, are passed
// over when the range is long enough to hold others.
template <class masks>
u64 solve(rng &r, u64 lo, u64 hi, u64 m, u64 res, masks mask) {
	u64 found = 0, ways = 0, least = hi - lo >= u64{1} << 26 ? u64{1} << 20 : 1;
	if (lo >= least) {  // from the first block of `least` values
		lo = (lo + least - 1) / least * least;
		hi = lo > hi ? lo - 1 : hi;
	}
	for (u64 at = lo; at <= hi;) {
		u64 size = at & (~at + 1);  // the lowest bit of at, to which at is aligned
		if (size == 0 || size > u64{1} << 32)
			size = u64{1} << 32;
		while (size - 1 > hi - at)
			size >>= 1;
		u64 s = mask(at), base = (at ^ s) & ~(size - 1);
		u64 first = size < least ? base + size
		                         : base + (res + m - base % m) % m;  // the least hash from base that is r mod m
		if (first < base + size) {
			u64 n = (base + size - 1 - first) / m + 1;
			// One of the solutions seen so far, each as likely: this block's
			// n of them take the place of the one before with chance n / all.
			ways += n;
			if (static_cast<u64>(r.in(1, static_cast<i64>(std::min<u64>(ways, u64{1} << 62)))) <= n)
				found = (first + m * static_cast<u64>(r.in(0, static_cast<i64>(n) - 1))) ^ s;
		}
		if (at + size - 1 >= hi)
			break;
		at += size;
	}
	return found;
}

// k points from the corner (-C, -C): n rays (a, b), 1 <= a, b <= lim, each
// from make(), which gives 0 when the box is too small for its kind, and
// the other points on rays met before, drawn as the family `hash` draws
// them.  A box too small gets rays anywhere.
template <class maker>
void chained(gen &g, i64 n, maker make) {
	i64 lim = std::min<i64>(2 * g.c, max_k);
	n = std::max<i64>(std::min(n, g.k), 0);
	met_rays met;
	deck d({n, g.k - n});
	pt ref{-g.c, -g.c};
	g.out.start(ref, g.k);
	for (i64 i = 0; i < g.k; ++i) {
		std::size_t heap = d.deal(g.r);
		if (heap == 1 && met.empty()) {
			++d.left[1];
			--d.left[0];
			heap = 0;
		}
		pt dir{0, 0};
		if (heap == 0) {
			for (int tries = 0; tries < 1000 && dir == pt{0, 0}; ++tries) {
				pt e = make(lim, met.count);
				if (e.x >= 1 && e.x <= lim && e.y >= 1 && e.y <= lim && std::gcd(e.x, e.y) == 1)
					dir = e;
			}
			if (dir == pt{0, 0})
				dir = any_ray(g.r, lim);
			met.add(dir, g.r);
		} else {
			dir = met.again(g.r);
		}
		g.out.put(gen::step(ref, dir, 1));
	}
}

// Rays with a and b fixed modulo m: every hash that adds multiples of them
// (h(a) + h(b), 31 * a + b, a * P + b or b * P + a for any P, (a << s) + b)
// is fixed modulo m too.
pt residues(gen &g, i64 lim, i64 m, i64 alpha, i64 beta) {
	if (lim / m < 2)
		return {0, 0};
	return {alpha + m * g.r.in(0, (lim - alpha) / m), beta + m * g.r.in(0, (lim - beta) / m)};
}

// For the table that grows from empty: as many rays as the largest bucket
// count p it reaches, fixed modulo p, so that from half of them on, when
// it has p buckets, all fall into one.
void grow(gen &g) {
	i64 p = std::max<i64>(1, grown(g.k)), alpha = g.r.in(1, p), beta = g.r.in(1, p);
	chained(g, grown(g.k) > 0 ? p : g.k, [&](i64 lim, i64) { return residues(g, lim, p, alpha, beta); });
}

// For the table of reserve(k): k rays fixed modulo the count it gives.
void reserve(gen &g) {
	i64 p = reserved(g.k), alpha = g.r.in(1, p), beta = g.r.in(1, p);
	chained(g, g.k, [&](i64 lim, i64) { return residues(g, lim, p, alpha, beta); });
}

// For pb_ds, whose tables take a hash modulo a power of two, 2^j, at least
// four times the keys, and for tables of a fixed size 2^j up to 2^22
// indexed by the low bits: a and b fixed modulo the largest such 2^j the
// box holds k rays for, so that every key falls into one bucket, or probes
// from one slot, at every size.
void mask(gen &g) {
	i64 m = 8, span = std::min<i64>(2 * g.c, max_k);
	while (m < 4 * g.k)
		m *= 2;
	while (m < (i64{1} << 22) && (span / (2 * m)) * (span / (2 * m)) >= g.k)
		m *= 2;
	i64 alpha = g.r.in(1, m), beta = g.r.in(1, m);
	chained(g, g.k, [&](i64 lim, i64) { return residues(g, lim, m, alpha, beta); });
}

// The highest power of two at most lim.
i64 top_bit(i64 lim) {
	i64 t = 1;
	while (t <= lim / 2)
		t *= 2;
	return t;
}

// The bucket counts of a growing table and of reserve(k) together: keys
// whose hashes are fixed modulo both (their least common multiple) share a
// bucket in either table.
u64 both_counts(i64 k) {
	u64 p = static_cast<u64>(std::max<i64>(1, grown(k))), q = static_cast<u64>(reserved(k));
	return p / std::gcd(p, q) * q;
}

// boost's hash_combine, as contestants write it by hand, over libstdc++'s
// identity hash, seed = a + 0x9e3779b9, then seed ^ (b + 0x9e3779b9 +
// (seed << 6) + (seed >> 2)), for a key written x first or y first: as
// many rays as the largest count p a growing table reaches, their hashes
// r modulo both bucket counts.  For a drawn, b is solved from the last
// step, seed ^ (b + t): b + t over b's range is a run of values, each
// XORed with seed.  About one a in M / (2C) has such a b, for M the
// modulus; where both counts together make M past 32 times 2C (K from
// about 4 * 10^5 at C = 10^9), the rays fill one bucket of the growing
// table alone, so that a test takes no longer to write.
void combined(gen &g, bool yfirst) {
	u64 m = both_counts(g.k), span = static_cast<u64>(std::min<i64>(2 * g.c, max_k));
	if (m / 32 > span && grown(g.k) > 0)
		m = static_cast<u64>(grown(g.k));
	u64 res = static_cast<u64>(g.r.in(0, static_cast<i64>(m) - 1));
	chained(g, grown(g.k) > 0 ? grown(g.k) : g.k, [&](i64 lim, i64) {
		auto a = static_cast<u64>(g.r.in(1, lim));
		u64 s = a + 0x9e3779b9, t = 0x9e3779b9 + (s << 6) + (s >> 2);
		u64 v = solve(g.r, t + 1, t + static_cast<u64>(lim), m, res, [&](u64) { return s; });
		pt d{static_cast<i64>(a), static_cast<i64>(v - t)};
		return v == 0 ? pt{0, 0} : yfirst ? pt{d.y, d.x} : d;
	});
}
void combine(gen &g) { combined(g, false); }
void ycombine(gen &g) { combined(g, true); }

// ---- Tests aimed at the parameters contestants pick ---------------------------
//
// Contestants set a table's size or a hash's constant themselves:
// reserve(1 << 20), max_load_factor(0.25), a table of 10^6 + 3 slots, a
// shift of 16, a mixer with no seed.  These tests are swept over such
// parameters: each holds a few parts (`parted`), each part aimed at one
// parameter by solving for its bucket, as the families above do, and all
// its rays distinct, so that each new ray of a part walks past those of
// its part before it and one test breaks several parameters at once.

// libstdc++'s rehash policy (_Prime_rehash_policy) for max_load_factor(1 /
// d), in integers: the bucket counts a table takes as it is given `keys`
// distinct keys one at a time, after reserve(n) (none when n < 0), each
// with the number of keys it held when it took it.
std::vector<std::pair<i64, i64>> growth(i64 n, i64 d, i64 keys) {
	static const i64 few[] = {1, 2, 2, 3, 5, 5, 7, 7, 11, 11, 11, 11, 13, 13};
	i64 count = 1, resize = 0;  // the table starts with one bucket, and grows at its first key
	auto next = [&](i64 want) {
		i64 p = want < 14 ? few[want] : primes[std::size(primes) - 1];
		if (want >= 14)
			for (i64 q : primes)
				if (q >= want) {
					p = q;
					break;
				}
		resize = p / d;
		return p;
	};
	if (n >= 0) {
		i64 b = next(std::max(d, n * d));
		if (b != count)
			count = b;
		else
			resize = 0;
	}
	std::vector<std::pair<i64, i64>> out{{0, count}};
	for (i64 i = 0; i < keys; ++i)
		if (i + 1 > resize) {
			i64 least = std::max<i64>(i + 1, resize ? 0 : 11) * d;
			if (least >= count) {
				count = next(std::max(least + 1, 2 * count));
				out.push_back({i, count});
			} else {
				resize = count / d;
			}
		}
	return out;
}

// The ways a contestant sizes an unordered_map beyond the two above (grown
// from empty, or reserve(k)): reserve(2^j) for j from 10 to 22,
// reserve(2k) and reserve(4k), and max_load_factor(1/4) or (1/2), grown
// from empty or then given reserve(k).  Each is the reserve's argument for
// k keys (or -1) and d.
constexpr int schedules = 19;
std::pair<i64, i64> schedule(int s, i64 k) {
	if (s < 13)
		return {i64{1} << (10 + s), 1};
	if (s < 15)
		return {(s == 13 ? 2 : 4) * k, 1};
	return {s < 17 ? -1 : k, s % 2 == 1 ? 4 : 2};
}

// The tables of a fixed size that contestants pick: powers of two from
// 2^16 to 2^22 and these primes, near 10^5, 2 * 10^5, 10^6 and 2^20.
const i64 fixed_primes[] = {100003, 200003, 1000003, 1048573, 1048583};

// k points from the corner (-C, -C): `rays` rays dealt to `parts` parts
// evenly, each a new ray (a, b), 1 <= a, b <= lim, from make(part, lim),
// which gives 0 when the box is too small for its kind, and the other
// points on rays met before, drawn as the family `hash` draws them.  The
// parts come in random order, or `in_turn`, one after another, so that a
// part aimed at a table that takes its bucket count late comes last.  A
// box too small gets rays anywhere.
template <class maker>
void parted(gen &g, std::size_t parts, i64 rays, bool in_turn, maker make) {
	i64 lim = std::min<i64>(2 * g.c, max_k);
	rays = std::max<i64>(std::min(rays, g.k), 0);
	std::vector<i64> sizes(parts, rays / static_cast<i64>(parts));
	for (std::size_t j = 0; j < static_cast<std::size_t>(rays % static_cast<i64>(parts)); ++j)
		++sizes[j];
	sizes.push_back(g.k - rays);
	deck d(sizes);
	met_rays met;
	pt ref{-g.c, -g.c};
	g.out.start(ref, g.k);
	for (i64 i = 0; i < g.k; ++i) {
		std::size_t part = 0;
		if (in_turn) {
			while (d.left[part] == 0)
				++part;
			--d.left[part];
			--d.total;
		} else {
			part = d.deal(g.r);
		}
		if (part == parts && met.empty()) {  // no ray to meet again yet: a new ray now, the repeat later
			++d.left[parts];
			part = 0;
			while (d.left[part] == 0)
				++part;
			--d.left[part];
		}
		if (part == parts) {
			g.out.put(gen::step(ref, met.again(g.r), 1));
			continue;
		}
		pt dir{0, 0};
		for (int tries = 0; tries < 1000 && dir == pt{0, 0}; ++tries) {
			pt e = make(part, lim);
			if (e.x >= 1 && e.x <= lim && e.y >= 1 && e.y <= lim && std::gcd(e.x, e.y) == 1)
				dir = e;
		}
		if (dir == pt{0, 0})
			dir = any_ray(g.r, lim);
		met.add(dir, g.r);
		g.out.put(gen::step(ref, dir, 1));
	}
}

// h(a) ^ h(b) and h(a) ^ (h(b) << 1), x first and y first, over libstdc++'s
// identity hash: three parts, of rays with a ^ b, a ^ (b << 1) and b ^ (a
// << 1) the same, each of which shares its whole hash and so a bucket at
// every count.
void xored(gen &g) {
	i64 top = top_bit(std::min<i64>(2 * g.c, max_k)), h[3];
	for (i64 &v : h)
		v = g.r.in(top / 2, top - 1);
	parted(g, 3, g.k, false, [&](std::size_t p, i64) {
		if (p == 0) {
			i64 a = g.r.in(1, top - 1);
			return pt{a, a ^ h[0]};
		}
		if (top < 4)  // a box too small
			return pt{0, 0};
		i64 b = g.r.in(1, top / 2 - 1), a = (b << 1) ^ h[p];
		return p == 2 ? pt{b, a} : pt{a, b};
	});
}

// The fold x ^ (x >> s) of the key packed in 64 bits, x = (a + 2^31) << 32
// | (b + 2^31), for every s from 1 to 32, in pb_ds's cc_hash_table, which
// takes the low bits, at most 20 of them up to 2^20 slots: the fold's low
// 20 bits are those of x ^ those of x >> s.  With b fixed and a fixed
// modulo 2^13, the low 45 bits of x are, and so is the fold of every s up
// to 25: one part, half a test; past that each s has a part of its own,
// b's low 20 bits solved from a and b's high bits so that the fold's low
// 20 bits are r, three to a test.
const std::vector<int> fold_tests[] = {{25, 26}, {27, 28, 29}, {30, 31, 32}};
void folds(gen &g, std::size_t j) {
	const std::vector<int> &s = fold_tests[j];
	const u64 half = u64{1} << 31, low = (u64{1} << 20) - 1;
	i64 lim = std::min<i64>(2 * g.c, max_k), b0[3], alpha[3];
	u64 res[3];
	for (std::size_t p = 0; p < s.size(); ++p) {
		b0[p] = g.r.in(0, (lim - 1) / 2) * 2 + 1;  // odd, so that a modulo 2^13 may be anything
		alpha[p] = g.r.in(0, (i64{1} << 13) - 1);
		res[p] = static_cast<u64>(g.r.in(0, static_cast<i64>(low)));
	}
	parted(g, s.size(), g.k, false, [&](std::size_t p, i64) {
		i64 a = g.r.in(1, lim);
		if (s[p] <= 25) {
			i64 t = lim - alpha[p] < (i64{1} << 13) ? 0 : g.r.in(0, (lim - alpha[p]) >> 13);
			return pt{alpha[p] + (t << 13), b0[p]};
		}
		u64 hi = static_cast<u64>(a) + half, lo = static_cast<u64>(g.r.in(1, lim)) + half;
		lo &= ~low;
		u64 shifted = ((lo >> s[p]) | (hi << (32 - s[p]))) & low;
		lo |= (res[p] ^ shifted) & low;
		return pt{a, static_cast<i64>(lo) - static_cast<i64>(half)};
	});
}
void folds1(gen &g) { folds(g, 0); }
void folds2(gen &g) { folds(g, 1); }
void folds3(gen &g) { folds(g, 2); }

// The moduli of the sweep, in the tests that hold them: the bucket counts
// that the schedules above end at with k keys, but those of the families
// grow and reserve, and the primes of the fixed tables.  A table that takes
// its count from the start is met by a part anywhere, three to a test; one
// that takes it late, only by the keys after that, so its part comes last,
// the second half of a test, after a fixed table's, whose probes cost less
// and so take a half too.
std::vector<std::vector<i64>> sweep_tests(i64 k) {
	// The package asks again and again; stress asks from a thread a processor.
	static std::vector<std::pair<i64, std::vector<std::vector<i64>>>> known;
	static std::mutex guard;
	std::lock_guard<std::mutex> held(guard);
	for (const auto &[at, tests] : known)
		if (at == k)
			return tests;
	std::vector<i64> early, late, fixed;
	for (int s = 0; s < schedules; ++s) {
		auto [n, d] = schedule(s, k);
		std::vector<std::pair<i64, i64>> steps = growth(n, d, k);
		i64 p = steps.back().second;
		if (p == reserved(k) || p == grown(k) || std::find(late.begin(), late.end(), p) != late.end())
			continue;
		early.erase(std::remove(early.begin(), early.end(), p), early.end());
		(steps.back().first > 0 ? late : early).push_back(p);
	}
	for (i64 p : fixed_primes)  // a table of fewer slots than keys fails on any test of k rays
		if (p > k && std::find(early.begin(), early.end(), p) == early.end() &&
		    std::find(late.begin(), late.end(), p) == late.end())
			fixed.push_back(p);
	std::vector<std::vector<i64>> tests;
	for (std::size_t j = 0; j < early.size(); j += 3)
		tests.emplace_back(early.begin() + static_cast<std::ptrdiff_t>(j),
		    early.begin() + static_cast<std::ptrdiff_t>(std::min(j + 3, early.size())));
	for (std::size_t j = 0; j < std::max(late.size(), fixed.size()); ++j) {
		tests.emplace_back();
		if (j < fixed.size())
			tests.back().push_back(fixed[j]);
		if (j < late.size())
			tests.back().push_back(late[j]);
	}
	known.emplace_back(k, tests);
	return tests;
}

// The j-th test of the sweep (from the first again when there are fewer,
// which a package leaves out: `sweeps`), each part with a and b fixed
// modulo one modulus: every hash that adds
// multiples of a and b, a * P + b, (a + 2^31) << 32 | (b + 2^31), h(a) +
// h(b), 31 * a + b, is fixed modulo it too, and so is the index of a fixed
// table by the key mod its size.
void swept(gen &g, std::size_t j) {
	std::vector<std::vector<i64>> tests = sweep_tests(g.k);
	std::vector<i64> mod = tests[j % tests.size()], alpha, beta;
	for (i64 m : mod) {
		alpha.push_back(g.r.in(1, m));
		beta.push_back(g.r.in(1, m));
	}
	parted(g, mod.size(), g.k, true,
	    [&](std::size_t p, i64 lim) { return residues(g, lim, mod[p], alpha[p], beta[p]); });
}
void sweep(gen &g) { swept(g, 0); }
void sweep2(gen &g) { swept(g, 1); }
void sweep3(gen &g) { swept(g, 2); }
void sweep4(gen &g) { swept(g, 3); }
void sweep5(gen &g) { swept(g, 4); }
void sweep6(gen &g) { swept(g, 5); }
void sweep7(gen &g) { swept(g, 6); }
void sweep8(gen &g) { swept(g, 7); }
std::size_t sweeps(i64 k) { return sweep_tests(k).size(); }

// The fold x ^ (x >> 32) of a key packed as a * P + b, and of one packed
// y first, b * P + a: two parts, each as many rays as the largest count a
// growing table reaches, their folds r modulo both bucket counts.  The fold
// keeps the high half of x and so is its own inverse: a fold h drawn r
// modulo both counts gives x = h ^ (h >> 32), and so a and b, kept when
// both are in the box.
void folded(gen &g, u64 p) {
	u64 m = both_counts(g.k), res[2];
	for (u64 &r : res)
		r = static_cast<u64>(g.r.in(0, static_cast<i64>(m) - 1));
	parted(g, 2, grown(g.k) > 0 ? grown(g.k) : g.k, false, [&](std::size_t part, i64 lim) {
		auto ul = static_cast<u64>(lim);
		if (ul >= p || ul > (~u64{0} - ul) / p)
			return pt{0, 0};
		u64 lo = p + 1, hi = ul * p + ul;  // the keys of the box
		if (hi - lo < m)
			return pt{0, 0};
		u64 first = (lo + m - 1 - res[part]) / m, last = (hi - res[part]) / m;
		u64 h = res[part] + m * static_cast<u64>(g.r.in(static_cast<i64>(first), static_cast<i64>(last)));
		u64 x = h ^ (h >> 32);
		pt d{static_cast<i64>(x / p), static_cast<i64>(x % p)};
		return part == 1 ? pt{d.y, d.x} : d;
	});
}
void fold(gen &g) { folded(g, 4000000007); }
void fold3(gen &g) { folded(g, 3000000007); }
void fold31(gen &g) { folded(g, u64{1} << 31); }
void fold32(gen &g) { folded(g, u64{1} << 32); }

// The inverse of an odd number modulo 2^64, by Newton's steps, each of
// which doubles the bits that are right (three to start).
u64 odd_inverse(u64 a) {
	u64 x = a;
	for (int i = 0; i < 5; ++i)
		x *= 2 - a * x;
	return x;
}

// The x with x ^ (x >> s) = y: each step makes s more of its top bits right.
u64 unshift(u64 y, int s) {
	u64 x = y;
	for (int i = s; i < 64; i += s)
		x = y ^ (x >> s);
	return x;
}

// The mixers contestants write with no seed, each undone: splitmix64 (as
// the common custom hash has it, its constant added first, and no random
// offset), murmur3's fmix64, and a multiply by the odd constant
// 0x9e3779b97f4a7c15 (2^64 over the golden ratio).
constexpr u64 golden = 0x9e3779b97f4a7c15;
u64 unsplitmix(u64 h) {
	u64 z = unshift(h, 31) * odd_inverse(0x94d049bb133111eb);
	z = unshift(z, 27) * odd_inverse(0xbf58476d1ce4e5b9);
	return unshift(z, 30) - golden;
}
u64 unfmix(u64 h) {
	u64 k = unshift(h, 33) * odd_inverse(0xc4ceb9fe1a85ec53);
	k = unshift(k, 33) * odd_inverse(0xff51afd7ed558ccd);
	return unshift(k, 33);
}
u64 unmultiply(u64 h) { return h * odd_inverse(golden); }

// The direction (a, b) whose key (a + 2^31) << 32 | (b + 2^31), the usual
// 64-bit packing, or for a key written y first (b + 2^31) << 32 | (a +
// 2^31), is x.
pt unpack(u64 x, bool yfirst) {
	i64 hi = static_cast<i64>(x >> 32) - (i64{1} << 31), lo = static_cast<i64>(x & 0xffffffff) - (i64{1} << 31);
	return yfirst ? pt{lo, hi} : pt{hi, lo};
}

// The key of the direction d in that packing, x first or y first: unpack's
// inverse, for components from -2^31 up to 2^31 - 1.
u64 pack(pt d, bool yfirst) {
	u64 a = static_cast<u64>(d.x) + (u64{1} << 31), b = static_cast<u64>(d.y) + (u64{1} << 31);
	return yfirst ? b << 32 | a : a << 32 | b;
}

// Two parts, for one mixer, the key packed in 64 bits x first, then y
// first: hashes r modulo both bucket counts (as `combine` takes them), each
// undone into a key, kept when it is a ray of the box, as about one in
// seven is; as many rays as `grow` holds.
void mixers(gen &g, u64 (*undo)(u64)) {
	u64 m = both_counts(g.k), res[2];
	for (u64 &r : res)
		r = static_cast<u64>(g.r.in(0, static_cast<i64>(m) - 1));
	parted(g, 2, grown(g.k) > 0 ? grown(g.k) : g.k, false, [&](std::size_t p, i64) {
		u64 h = res[p] +
		    m * static_cast<u64>(g.r.in(0, static_cast<i64>(std::min((~u64{0} - res[p]) / m, u64{1} << 62))));
		return unpack(undo(h), p == 1);
	});
}
void mixed(gen &g) { mixers(g, unsplitmix); }
void mixed2(gen &g) { mixers(g, unfmix); }
void mixed3(gen &g) { mixers(g, unmultiply); }

// h(a) ^ (h(b) << s), the key x first, for s from 2 to 32, a few values of
// s a family.  With a and b below 2^w, the hash is H = (a >> s ^ b) << s |
// (a mod 2^s): for one H, a >> s is free below 2^(w - s), and b follows.
// So for s up to about w - 17 a part shares one whole hash, which falls
// into one bucket of every table, four parts to a test; past that it takes
// hashes r modulo both bucket counts, H = r + M t for t free below 2^(w +
// s) / M, three parts to a test, as many rays as `grow` holds, so that a
// table grown from empty keeps its count long.
const std::vector<int> shift_tests[] = {
    {2, 3, 4, 5}, {6, 7, 8, 9}, {10, 11, 12, 13}, {14, 15, 16}, {17, 18, 19}, {20, 21, 22}, {23, 24, 25}, {26, 27, 28}};
void shifts(gen &g, std::size_t j) {
	const std::vector<int> &s = shift_tests[j];
	i64 lim = std::min<i64>(2 * g.c, max_k), top = top_bit(lim), w = 0;
	if (2 * top - 1 <= lim)
		top *= 2;
	while ((i64{1} << w) < top)
		++w;
	auto parts = static_cast<i64>(s.size());
	u64 m = both_counts(g.k);
	std::vector<u64> res, hash;
	std::vector<bool> whole;
	bool all_whole = true;
	for (int z : s) {
		whole.push_back(z < w && (i64{1} << (w - z)) >= 2 * g.k / parts);
		all_whole = all_whole && whole.back();
		res.push_back(static_cast<u64>(g.r.in(0, static_cast<i64>(m) - 1)));
		hash.push_back(
		    (static_cast<u64>(g.r.in(0, top - 1)) << z) | static_cast<u64>(g.r.in(1, (i64{1} << z) - 1)));
	}
	i64 rays = all_whole || grown(g.k) == 0 ? g.k : grown(g.k);
	parted(g, s.size(), rays, false, [&](std::size_t p, i64) {
		int z = s[p];
		u64 low = (u64{1} << z) - 1, h = hash[p], span = static_cast<u64>(top) << z;
		if (!whole[p]) {
			if (span <= res[p])
				return pt{0, 0};
			h = res[p] +
			    m *
			        static_cast<u64>(
			            g.r.in(0, static_cast<i64>(std::min((span - 1 - res[p]) / m, u64{1} << 62))));
		}
		u64 high = z < w ? static_cast<u64>(g.r.in(0, (i64{1} << (w - z)) - 1)) : 0;
		return pt{static_cast<i64>((high << z) | (h & low)), static_cast<i64>((h >> z) ^ high)};
	});
}
void shifts1(gen &g) { shifts(g, 0); }
void shifts2(gen &g) { shifts(g, 1); }
void shifts3(gen &g) { shifts(g, 2); }
void shifts4(gen &g) { shifts(g, 3); }
void shifts5(gen &g) { shifts(g, 4); }
void shifts6(gen &g) { shifts(g, 5); }
void shifts7(gen &g) { shifts(g, 6); }
void shifts8(gen &g) { shifts(g, 7); }

// For the fixed tables of 2^16 to 2^22 slots indexed by a Fibonacci
// multiply, (x * 0x9e3779b97f4a7c15) >> (64 - j): two parts, each of
// products with the same top 22 bits, undone into keys packed in 64 bits,
// x first, then y first.  Each part's keys are also kept only where the
// other packing's product falls in the first n slots of the other part's
// run, n the size of that part, at 2^22 slots (and so within it at fewer):
// under either packing, linear probing meets one run of all k keys, not of
// half of them, and probes four times as long.  (Those indexed by the high
// bits alone meet the family box, whose keys are all small.)
void top(gen &g) {
	const u64 top22 = (u64{1} << 22) - 1;
	u64 tops[2] = {
	    static_cast<u64>(g.r.in(0, static_cast<i64>(top22))), static_cast<u64>(g.r.in(0, static_cast<i64>(top22)))};
	auto n = static_cast<u64>(g.k / 2 + 1);
	parted(g, 2, g.k, false, [&](std::size_t p, i64 lim) {
		pt first{0, 0};  // a key of the part's own run alone, should none of the tries meet both
		for (int tries = 0; tries < 4000; ++tries) {
			u64 y = tops[p] << 42 | static_cast<u64>(g.r.in(0, (i64{1} << 42) - 1));
			pt d = unpack(unmultiply(y), p == 1);
			if (d.x < 1 || d.x > lim || d.y < 1 || d.y > lim || std::gcd(d.x, d.y) != 1)
				continue;
			if (first == pt{0, 0})
				first = d;
			if (((((pack(d, p == 0) * golden) >> 42) - tops[1 - p]) & top22) < n)
				return d;
		}
		return first;
	});
}

// For a hand-written quicksort whose pivot is the first element: the rays
// (1, b), one point each, in the order of b, which is their order both as
// pairs and by angle, so that every pivot is the least of what is left
// beside it, and the sort takes k^2 / 2 comparisons, Lomuto's partition and
// one that keeps each side's order alike (and the same for a sort into
// the reverse order, which meets each pivot as the greatest).
void sorted(gen &g) {
	pt ref{-g.c, -g.c};
	i64 n = std::max<i64>(1, std::min(g.k, 2 * g.c));
	g.out.start(ref, g.k);
	for (i64 i = 0; i < g.k; ++i) {
		pt d{1, i % n};
		g.out.put(gen::step(ref, d, g.r.in(1, g.reach(ref, d))));
	}
}

// Offsets whose components share 33 trailing zero bits or more, for
// Stein's gcd with a 32-bit count of trailing zeros (__builtin_ctz of a
// 64-bit value), which strips 32 of them where it should strip 33 and, for
// (2^33 u, 2^34 u), gives a gcd half too small, so that those points are
// keyed apart from the rest of their ray.  (Two equal components, or one
// alone with so many zeros, it still reduces right.)  From the corner (-C,
// -C): the ray (1, 2), five parts of the points, and (1, 1) and (2, 1),
// three each; half of the first ray's points at multiples 2^33 u, u odd,
// where offsets reach 2^34 (C from 2^33), the rest at odd multiples.
void zeros(gen &g) {
	pt ref{-g.c, -g.c};
	const pt dirs[] = {{1, 2}, {1, 1}, {2, 1}};
	i64 part = g.k / 11;
	deck d({g.k - 6 * part, 3 * part, 3 * part});
	g.out.start(ref, g.k);
	for (i64 i = 0; i < g.k; ++i) {
		std::size_t j = d.deal(g.r);
		i64 s = g.reach(ref, dirs[j]), z = i64{1} << 33, m;
		if (j == 0 && s >= z && g.r.one_in(2))
			m = z * (2 * g.r.in(0, (s / z - 1) / 2) + 1);
		else
			m = s < 1 ? 0 : 2 * g.r.in(0, (s - 1) / 2) + 1;
		g.out.put(gen::step(ref, dirs[j], m));
	}
}

// ---- Polynomial keys ----------------------------------------------------------
//
// A key (a B + b) mod M of a direction, counted alone, with no check of the
// pair: two directions share it when their difference (x, y) has x B + y =
// 0 mod M, a vector of a lattice of determinant M.  Its short vectors are
// those Euclid's algorithm meets on M and B mod M: each remainder r and its
// coefficient s have r = s B mod M, so (s, -r) is one.  Where a difference
// within the box, |x|, |y| <= 2C, exists, two reduced directions of one
// test share a key; where none does, as for M = 2^64 with B = 2^32 + 15
// at C = 10^9, no test can break the key.

// Euclid's algorithm on M = 2^64 needs 65 bits and a sign, which a 32-bit
// build has no type for, and the test must be the same bytes there: so a
// signed 128-bit integer of two words, two's complement, with the few
// steps it takes.
struct i128 {
	u64 hi, lo;
};
i128 operator+(i128 a, i128 b) {
	u64 lo = a.lo + b.lo;
	return {a.hi + b.hi + (lo < a.lo), lo};
}
i128 operator-(i128 a) { return {~a.hi + (a.lo == 0), 0 - a.lo}; }
i128 operator-(i128 a, i128 b) { return a + -b; }
bool negative(i128 a) { return a.hi >> 63 != 0; }
bool is_zero(i128 a) { return (a.hi | a.lo) == 0; }

// The 128-bit product of a and b, as (high word, low word), from 32-bit
// halves.
std::pair<u64, u64> full_product(u64 a, u64 b) {
	u64 a0 = a & 0xffffffff, a1 = a >> 32, b0 = b & 0xffffffff, b1 = b >> 32;
	u64 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
	u64 mid = (p00 >> 32) + (p01 & 0xffffffff) + (p10 & 0xffffffff);
	return {p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (mid << 32) | (p00 & 0xffffffff)};
}

// a times q, where the product fits in 128 bits.
i128 times(i128 a, u64 q) {
	bool neg = negative(a);
	if (neg)
		a = -a;
	auto [hi, lo] = full_product(a.lo, q);
	i128 p{hi + a.hi * q, lo};
	return neg ? -p : p;
}

// Whether |a| <= most, for most >= 0.
bool within(i128 a, i64 most) {
	if (negative(a))
		a = -a;
	return a.hi == 0 && a.lo <= static_cast<u64>(most);
}

// Whether a * d == b * c, exactly, for any signed 64-bit values.
bool same_products(i64 a, i64 d, i64 b, i64 c) {
	auto sign = [](i64 u, i64 v) { return u == 0 || v == 0 ? 0 : (u < 0) == (v < 0) ? 1 : -1; };
	auto mag = [](i64 v) { return v < 0 ? 0 - static_cast<u64>(v) : static_cast<u64>(v); };
	return sign(a, d) == sign(b, c) && full_product(mag(a), mag(d)) == full_product(mag(b), mag(c));
}

// The moduli and bases contestants pick: M = 2^61 - 1, 10^9 + 7, 998244353
// and 2^64 (0 here, by wrapping), B = 2^32 + 15, 131, and the P of the
// packings above.
const u64 poly_mods[] = {(u64{1} << 61) - 1, 1000000007, 998244353, 0};
const u64 poly_bases[] = {(u64{1} << 32) + 15, 131, 1000000007, 1000000009, 3000000007, 4000000007};

// A difference (x, y) within |x|, |y| <= reach whose x B + y is 0 mod M,
// the least found among Euclid's vectors and the sums and differences of
// two neighbours, or (0, 0) when there is none.
pt lattice_step(u64 mod, u64 base, i64 reach) {
	// r0 = M, and r1 = B mod M, below 2^64 however M is
	i128 r0 = mod ? i128{0, mod} : i128{1, 0}, r1{0, mod ? base % mod : base}, s0{0, 0}, s1{0, 1};
	pt best{0, 0};
	auto fits = [&](i128 x, i128 y) {
		if (negative(x))
			x = -x, y = -y;
		if ((is_zero(x) && is_zero(y)) || !within(x, reach) || !within(y, reach))
			return;
		auto vx = static_cast<i64>(x.lo), vy = static_cast<i64>(y.lo);  // within the reach, the low words
		if (best == pt{0, 0} || std::max(vx, std::abs(vy)) < std::max(best.x, std::abs(best.y)))
			best = {vx, vy};
	};
	while (true) {
		fits(s0, -r0);
		fits(s1, -r1);
		fits(s0 + s1, -(r0 + r1));
		fits(s1 - s0, -(r1 - r0));
		if (is_zero(r1))
			break;
		// r0 / r1, with r1 below 2^64 and r0 at most 2^64, which it is
		// only at the first step, where r1 = B is at least 131.
		u64 q, rem;
		if (r0.hi == 0) {
			q = r0.lo / r1.lo, rem = r0.lo % r1.lo;
		} else {
			q = ~u64{0} / r1.lo, rem = ~u64{0} % r1.lo + 1;
			if (rem == r1.lo)
				++q, rem = 0;
		}
		i128 s2 = s0 - times(s1, q);
		r0 = r1, r1 = {0, rem}, s0 = s1, s1 = s2;
	}
	return best;
}

// Pairs of rays (a, b) and (a + x, b + y), one point each, for each
// modulus, base and order, x first or y first, where such a difference
// fits in the box; what the pairs leave goes anywhere, most likely a ray
// of its own.  So a key that merges a pair counts two where the answer is
// one.
void poly(gen &g) {
	pt ref = g.middle();
	i64 lo[2] = {-g.c - ref.x, -g.c - ref.y}, hi[2] = {g.c - ref.x, g.c - ref.y};
	std::vector<pt> points;
	for (u64 mod : poly_mods)
		for (u64 base : poly_bases)
			for (bool yfirst : {false, true}) {
				pt v = lattice_step(mod, base, 2 * g.c);
				if (v == pt{0, 0} || static_cast<i64>(points.size()) + 2 > g.k)
					continue;
				if (yfirst)
					std::swap(v.x, v.y);
				for (int tries = 0; tries < 100; ++tries) {
					i64 a = g.r.in(std::max(lo[0], lo[0] - v.x), std::min(hi[0], hi[0] - v.x));
					i64 b = g.r.in(std::max(lo[1], lo[1] - v.y), std::min(hi[1], hi[1] - v.y));
					pt one{a, b}, two{a + v.x, b + v.y};
					if (one == pt{0, 0} || two == pt{0, 0} || std::gcd(a, b) != 1 ||
					    std::gcd(two.x, two.y) != 1 || same_products(a, two.y, b, two.x))
						continue;
					points.push_back({ref.x + a, ref.y + b});
					points.push_back({ref.x + two.x, ref.y + two.y});
					break;
				}
			}
	while (static_cast<i64>(points.size()) < g.k)
		points.push_back(g.any());
	shuffled(g, ref, points);
}

struct family {
	const char *name;
	void (*make)(gen &);
	const char *what;    // what the test holds
	const char *breaks;  // the wrong answers it breaks
	i64 least = 0;       // aimed at time alone: held in a package at K alone
};

const family all[] = {
    {"random", anywhere, "random points in the box, most rays holding one point",
        "answers that assume a ray holds two points; slow answers, at large K"},
    {"rays", few_rays, "a few rays with many points each, at many distances, in random order",
        "answers that key a ray by its offset unreduced, or count only neighbours in the input"},
    {"double", doubles, "neighbouring rays (t, t+1) whose slopes are equal as doubles, and their opposites",
        "slopes or angles kept as double, and atan2"},
    {"ldouble", ldoubles, "neighbouring rays (t, t+1) from a corner, t up to 2C",
        "slopes kept as 64-bit-mantissa long double, once C is above about 3*10^9"},
    {"angle", angle,
        "neighbouring rays near the diagonal and the axes of one quadrant, from the corner behind it; "
        "the quadrant turns with the seed",
        "angles kept as double in every quadrant, and as long double near +-3pi/4 (and near 3pi/2 and 2pi when taken in "
        "[0, 2pi)), where they are spaced widest"},
    {"opposite", opposite,
        "the four rays along the axes and a few others, each with its opposite; one axis ray the heaviest, "
        "turning with the seed, every other ray four fifths of it",
        "counting lines in place of rays, and any two opposite rays merged, the vertical or horizontal ones too"},
    {"euclid", euclid, "rays (a, -b) whose gcd by Euclid's loop on signed values is negative, and their opposites",
        "a gcd without magnitudes, which sends a ray onto its opposite"},
    {"axes", axes, "the reference point at a corner or side of the box, points on the axes from it",
        "32-bit offsets (they reach 2C) and overflow in x - n; zero components"},
    {"packed", packed,
        "pairs of rays (2, b), two points, and (1, b + P), one, that share the key a*P + b: for the P a "
        "contestant picks (round numbers from 10^9, and each plus 7, 9, 1, ...), then every P from 10^9 it reaches",
        "a direction packed into one integer as a*P + b or (a << s) + b, for any P (or 2^s) up to 2C"},
    {"hash", hashed,
        "as many rays as a bucket count of libstdc++'s unordered_map they reach, in thirds that each fall into one "
        "bucket under one kind of the obvious pair hashes",
        "unordered_map with h(a) ^ h(b), h(a) ^ (h(b) << 1), h(a) + h(b) or a*P + b as its hash: quadratic time, at large K"},
    {"reference", reference, "a quarter of the points equal to the reference point",
        "division by a zero gcd, and answers that leave such points out (they lie on every ray)"},
    {"large", large, "coordinates near +-C, offsets near 2C",
        "32-bit reads, and cross products or comparisons that overflow 64 bits"},
    {"repeat", repeat, "one point given for half of the points", "answers that count each distinct point once"},
    {"even", even, "rays of every kind, no two the same, two points on each",
        "any key that merges two rays, whichever two: every merge outweighs the answer"},
    {"box", box, "every reduced direction of a small box around the reference point, each once, one point a ray",
        "any key that merges two rays of a small box: a packed key whose parts overlap, a ^ b, (a << s) | b with b < 0; "
        "at large K, tables of a fixed size indexed by the high bits of the key"},
    {"digits", digits,
        "pairs of rays whose components written one after the other are the same digits, (1, 25) and (12, 5)",
        "a key of the two numbers' digits with nothing between them, x or y first"},
    {"ypacked", ypacked, "the family packed with x and y swapped",
        "a direction packed y first, as b*P + a or (b << s) + a"},
    {"halves", halves, "the two rays along one axis and rays in one half-plane beside it; the axis and the half turn",
        "an angular sort whose half-plane test is y < 0 (or y > 0, x < 0, x > 0) alone, which sorts the two axis rays "
        "together as one"},
    {"grow", grow,
        "rays that fall into one bucket of an unordered_map grown from empty, under any hash adding multiples of a and b",
        "unordered_map with a*P + b, b*P + a, h(a) + h(b) or 31*a + b: quadratic time, at large K", 10000},
    {"reserve", reserve,
        "rays that fall into one bucket of an unordered_map after reserve(k), under any hash adding multiples of a and b",
        "unordered_map with reserve(k) and a*P + b, b*P + a, h(a) + h(b) or 31*a + b: quadratic time, at large K",
        10000},
    {"mask", mask,
        "rays whose keys are the same modulo every power of two a pb_ds table takes, under any hash adding multiples of a and b",
        "pb_ds gp_hash_table (one run of probes) and cc_hash_table with the identity hash, and tables of 2^16 to 2^22 slots "
        "indexed by the key's low bits: quadratic time, at large K",
        10000},
    {"xor", xored, "rays in three parts with a ^ b, a ^ (b << 1) and b ^ (a << 1) the same: one whole hash each",
        "unordered_map with h(a) ^ h(b) or h(a) ^ (h(b) << 1), x or y first, grown or reserved: quadratic time, at large K",
        10000},
    {"combine", combine, "rays whose hash_combine(h(a), h(b)) falls into one bucket, grown or after reserve(k)",
        "unordered_map with boost's hash_combine written by hand: quadratic time, at large K", 10000},
    {"ycombine", ycombine,
        "rays whose hash_combine(h(b), h(a)), y first, falls into one bucket, grown or after reserve(k)",
        "unordered_map with hash_combine over a key written y first: quadratic time, at large K", 10000},
    {"fold", fold,
        "rays whose key a*4000000007 + b, or b*4000000007 + a, folded as x ^ (x >> 32), falls into one bucket, grown or after reserve(k)",
        "unordered_map of a*4000000007 + b, x or y first, with the fold hash x ^ (x >> 32): quadratic time, at large K",
        10000},
    {"fold3", fold3, "the same for the key a*3000000007 + b, x or y first",
        "unordered_map of a*3000000007 + b, x or y first, with the fold hash: quadratic time, at large K", 10000},
    {"fold31", fold31, "the same for the key (a << 31) + b, x or y first",
        "unordered_map of (a << 31) + b, x or y first, with the fold hash: quadratic time, at large K", 10000},
    {"fold32", fold32, "the same for the key (a << 32) + b, x or y first",
        "unordered_map of (a << 32) + b, x or y first, with the fold hash: quadratic time, at large K", 10000},
    {"sweep", sweep,
        "rays in parts, a and b fixed modulo one bucket count or table size of the sweep each: the first test of the sweep",
        "unordered_map with reserve(2^j), reserve(2k), reserve(4k) or max_load_factor(1/4 or 1/2), and tables of a fixed "
        "size (100003, 200003, 1000003, 1048573 or 1048583 slots) indexed by the key mod it, under any hash adding multiples "
        "of a and b: quadratic time, at large K",
        10000},
    {"sweep2", sweep2, "the second test of the sweep", "the same", 10000},
    {"sweep3", sweep3, "the third test of the sweep", "the same", 10000},
    {"sweep4", sweep4, "the fourth test of the sweep", "the same", 10000},
    {"sweep5", sweep5, "the fifth test of the sweep", "the same", 10000},
    {"sweep6", sweep6, "the sixth test of the sweep", "the same", 10000},
    {"sweep7", sweep7, "the seventh test of the sweep", "the same", 10000},
    {"sweep8", sweep8, "the eighth test of the sweep", "the same", 10000},
    {"mixed", mixed,
        "rays whose key (a + 2^31) << 32 | (b + 2^31), x or y first, under splitmix64 with no seed, falls into one bucket",
        "unordered_map with splitmix64 and no seed over the 64-bit packing: quadratic time, at large K", 10000},
    {"mixed2", mixed2, "the same under murmur3's fmix64", "the same with fmix64", 10000},
    {"mixed3", mixed3, "the same under a multiply by 0x9e3779b97f4a7c15", "the same with that multiply", 10000},
    {"shifts", shifts1, "rays in parts whose hash h(a) ^ (h(b) << s) falls into one bucket, for s from 2 to 5",
        "unordered_map with h(a) ^ (h(b) << s), grown or reserved: quadratic time, at large K", 10000},
    {"shifts2", shifts2, "the same for s from 6 to 9", "the same", 10000},
    {"shifts3", shifts3, "the same for s from 10 to 13", "the same", 10000},
    {"shifts4", shifts4, "the same for s from 14 to 16", "the same", 10000},
    {"shifts5", shifts5, "the same for s from 17 to 19", "the same", 10000},
    {"shifts6", shifts6, "the same for s from 20 to 22", "the same", 10000},
    {"shifts7", shifts7, "the same for s from 23 to 25", "the same", 10000},
    {"shifts8", shifts8, "the same for s from 26 to 28", "the same", 10000},
    {"folds", folds1,
        "rays in two parts whose key packed in 64 bits, folded as x ^ (x >> s), has the same low 20 bits: for every s up "
        "to 25, b fixed and a fixed modulo 2^13; for 26, b's low bits solved for",
        "pb_ds cc_hash_table (up to 2^20 slots) with the fold x ^ (x >> s) over the key packed in 64 bits: quadratic time, at large K",
        10000},
    {"folds2", folds2, "the same for s from 27 to 29", "the same", 10000},
    {"folds3", folds3, "the same for s from 30 to 32", "the same", 10000},
    {"top", top, "rays whose key packed in 64 bits, x or y first, times 0x9e3779b97f4a7c15 has the same top 22 bits",
        "tables of 2^16 to 2^22 slots indexed by a Fibonacci multiply: quadratic time, at large K", 10000},
    {"sorted", sorted, "the rays (1, b), one point each, in the order of b, as pairs and by angle",
        "a quicksort whose pivot is the first element, by the reduced direction or by the angle: quadratic time, at large K",
        10000},
    {"zeros", zeros,
        "the rays (1, 2), (1, 1) and (2, 1), the first the heaviest, its points at odd multiples and, from C = 2^33, "
        "half of them at multiples of 2^33",
        "Stein's gcd with a 32-bit count of trailing zeros, which reduces (2^33, 2^34) by half too little and splits a ray"},
    {"poly", poly,
        "pairs of rays whose polynomial key (a*B + b) mod M is the same, found by Euclid on the lattice of M and B",
        "a polynomial key counted alone, for M = 2^61 - 1, 10^9 + 7, 998244353 or 2^64 and the usual B, x or y first"},
};

const family *find(const std::string &name) {
	for (const family &f : all)
		if (name == f.name)
			return &f;
	return nullptr;
}

// Writes one test; returns its answer if out.keep.  Every family's stream
// of random numbers differs for one seed.
i64 write(const family &f, i64 k, u64 seed, i64 c, sink &out) {
	gen g{{seed ^ fnv(f.name)}, seed, k, c, out};
	f.make(g);
	out.flush();
	return out.keep ? out.seen.answer() : -1;
}

}  // namespace families
}  // namespace
