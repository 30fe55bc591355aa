// raytally-gen: write tests for raytally, each built to break one wrong
// answer, or a whole problem package that holds them.
//
//     raytally-gen FAMILY K SEED [--max C]    one test with K points
//     raytally-gen --list                     the families, and what each breaks
//     raytally-gen package DIR [--max C] [--max-k K]
//
// A test is written in the strict layout that raytally-validate checks: the
// reference point on line 1, k on line 2, then one point a line, integers
// without leading zeros or plus signs, LF line ends, every coordinate at
// most C in magnitude (10^9 unless --max says otherwise, at most 2^62 - 1,
// so that every offset fits in a signed 64-bit integer).  The same
// arguments give the same bytes on every platform and compiler: the random
// numbers come from a generator of this file's own, never from a standard
// distribution, whose results each library chooses.  The points are drawn
// one at a time, so a test of any size takes no memory to write.
//
//     g++ -std=c++17 -O2 raytally-gen.cpp -o raytally-gen

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <string>
#include <tuple>
#include <utility>
#include <vector>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using i64 = std::int64_t;
using u64 = std::uint64_t;

[[noreturn]] void die(int status, const char *fmt, ...) {
	std::va_list ap;
	va_start(ap, fmt);
	std::fputs("raytally-gen: ", stderr);
	std::vfprintf(stderr, fmt, ap);
	std::fputc('\n', stderr);
	va_end(ap);
	std::exit(status);
}

constexpr u64 most = (u64{1} << 62) - 1;  // the largest C
constexpr i64 maxk = (i64{1} << 31) - 1;  // the largest K

// SplitMix64: 64 random bits a call, the same everywhere.
struct rng {
	u64 s;
	u64 next() {
		u64 z = s += 0x9e3779b97f4a7c15;
		z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
		z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
		return z ^ (z >> 31);
	}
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

struct pt {
	i64 x, y;
};

bool operator==(pt p, pt q) { return p.x == q.x && p.y == q.y; }

// Where the points go: a file, written a block at a time, and, when the
// answer is wanted, a list of the points' rays.
struct sink {
	std::FILE *f;
	std::string name;
	i64 c;      // the bound on coordinates, checked for every one written
	bool keep;  // whether to keep the rays, for the answer
	pt ref{0, 0};
	std::vector<std::tuple<bool, u64, bool, u64>> rays;
	i64 same = 0;
	char buf[1 << 16];
	std::size_t len = 0;

	sink(std::FILE *to, std::string what, i64 bound, bool answer) : f(to), name(std::move(what)), c(bound), keep(answer) {}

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
		u64 u = v < 0 ? 0 - static_cast<u64>(v) : static_cast<u64>(v);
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
		ref = r;
		put(r, false);
		num(k);
		buf[len++] = '\n';
	}
	void put(pt p, bool point = true) {
		if (p.x < -c || p.x > c || p.y < -c || p.y > c)
			die(1, "internal error: (%lld, %lld) is outside the box", static_cast<long long>(p.x),
			    static_cast<long long>(p.y));
		line(p.x, p.y);
		if (point && keep)
			count(p);
	}
	// The ray of a point, exactly: the signs of the offset and its
	// magnitudes divided by their gcd.
	void count(pt p) {
		u64 a = p.x < ref.x ? static_cast<u64>(ref.x) - static_cast<u64>(p.x) : static_cast<u64>(p.x) - static_cast<u64>(ref.x);
		u64 b = p.y < ref.y ? static_cast<u64>(ref.y) - static_cast<u64>(p.y) : static_cast<u64>(p.y) - static_cast<u64>(ref.y);
		if (a == 0 && b == 0) {
			++same;
			return;
		}
		u64 g = std::gcd(a, b);
		rays.emplace_back(p.x < ref.x, a / g, p.y < ref.y, b / g);
	}
	// The answer: the points equal to the reference point, which lie on
	// every ray, and the largest number of the others on one ray.
	i64 answer() {
		std::sort(rays.begin(), rays.end());
		i64 best = 0, run = 0;
		for (std::size_t j = 0; j < rays.size(); ++j) {
			run = j > 0 && rays[j] == rays[j - 1] ? run + 1 : 1;
			best = std::max(best, run);
		}
		return same + best;
	}
};

// What a family is given: the random numbers, the number of points to
// write and the bound on coordinates.
struct gen {
	rng r;
	i64 k, c;
	sink &out;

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
		i64 s = most;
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
	// Directions small enough that a ray from the middle of the box has
	// room for many points, or at least one in a small box.
	i64 small() const { return std::max<i64>(1, std::min<i64>(1000, c - c / 2)); }
};

// The families.  Each draws its reference point, writes it with out.start,
// then writes k points.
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
	return gen::step(ref, d, g.r.in(1, g.reach(ref, d)));
}

void rays(gen &g) {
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

// Rays through the reference point both ways: straight up and down, which
// get half of the points, left and right, and a few others.
void opposite(gen &g) {
	pt ref = g.middle();
	std::vector<pt> dirs{{1, 0}, {0, 1}, {0, 1}, {0, 1}};
	for (i64 j = g.r.in(0, 3); j > 0; --j)
		dirs.insert(dirs.begin(), g.direction(g.small()));
	g.out.start(ref, g.k);
	for (i64 i = 0; i < g.k; ++i)
		g.out.put(on(g, ref, dirs, true));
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
		pt d = dirs[static_cast<std::size_t>(g.r.in(0, static_cast<i64>(dirs.size()) - 1))];
		g.out.put(gen::step(ref, d, g.r.in(1, g.reach(ref, d))));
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
	i64 sx = g.r.one_in(2) ? 1 : -1, sy = g.r.one_in(2) ? 1 : -1, near = g.c / 8;
	pt ref{sx * (g.c - g.r.in(0, near)), sy * (g.c - g.r.in(0, near))};
	std::vector<pt> dirs(static_cast<std::size_t>(g.r.in(1, 4)));
	for (pt &d : dirs) {
		d = g.direction(g.small());
		d = {-sx * std::abs(d.x), -sy * std::abs(d.y)};
	}
	g.out.start(ref, g.k);
	for (i64 i = 0; i < g.k; ++i) {
		if (g.r.one_in(2)) {
			i64 cx = g.r.one_in(2) ? 1 : -1, cy = g.r.one_in(2) ? 1 : -1;
			g.out.put({cx * (g.c - g.r.in(0, near)), cy * (g.c - g.r.in(0, near))});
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

struct family {
	const char *name;
	void (*make)(gen &);
	const char *what;    // what the test holds
	const char *breaks;  // the wrong answers it breaks
};

const family families[] = {
    {"random", anywhere, "random points in the box, most rays holding one point",
        "answers that assume a ray holds two points; slow answers, at large K"},
    {"rays", rays, "a few rays with many points each, at many distances, in random order",
        "answers that key a ray by its offset unreduced, or count only neighbours in the input"},
    {"double", doubles, "neighbouring rays (t, t+1) whose slopes are equal as doubles, and their opposites",
        "slopes or angles kept as double, and atan2"},
    {"ldouble", ldoubles, "neighbouring rays (t, t+1) from a corner, t up to 2C",
        "slopes kept as 64-bit-mantissa long double, once C is above about 3*10^9"},
    {"opposite", opposite, "rays both ways through the reference point, half the points straight up and down",
        "counting lines in place of rays, and sign normalisation that loses the vertical direction"},
    {"euclid", euclid, "rays (a, -b) whose gcd by Euclid's loop on signed values is negative, and their opposites",
        "a gcd without magnitudes, which sends a ray onto its opposite"},
    {"axes", axes, "the reference point at a corner or side of the box, points on the axes from it",
        "32-bit offsets (they reach 2C) and overflow in x - n; zero components"},
    {"reference", reference, "a quarter of the points equal to the reference point",
        "division by a zero gcd, and answers that leave such points out (they lie on every ray)"},
    {"large", large, "coordinates near +-C, offsets near 2C",
        "32-bit reads, and cross products or comparisons that overflow 64 bits"},
    {"repeat", repeat, "one point given for half of the points",
        "answers that count each distinct point once"},
};

const family *find(const std::string &name) {
	for (const family &f : families)
		if (name == f.name)
			return &f;
	return nullptr;
}

// Every family's stream of random numbers differs for one seed.
rng seeded(const family &f, u64 seed) {
	u64 h = 0xcbf29ce484222325;  // FNV-1a of the name
	for (const char *p = f.name; *p; ++p)
		h = (h ^ static_cast<unsigned char>(*p)) * 0x100000001b3;
	return {seed ^ h};
}

// Writes one test; returns its answer if out.keep.
i64 write(const family &f, i64 k, u64 seed, i64 c, sink &out) {
	gen g{seeded(f, seed), k, c, out};
	f.make(g);
	out.flush();
	return out.keep ? out.answer() : -1;
}

// A number from the command line, all digits, from lo to hi.
u64 number(const char *what, const std::string &s, u64 lo, u64 hi) {
	u64 v = 0;
	bool ok = !s.empty() && s.size() <= 20;
	for (char ch : s) {
		auto d = static_cast<u64>(ch - '0');
		ok = ok && ch >= '0' && ch <= '9' && v <= (UINT64_MAX - d) / 10;
		if (ok)
			v = v * 10 + d;
	}
	if (!ok || v < lo || v > hi)
		die(2, "%s must be a whole number from %llu to %llu, not \"%s\"", what,
		    static_cast<unsigned long long>(lo), static_cast<unsigned long long>(hi), s.c_str());
	return v;
}

// The sources a package holds, as kit/embed.py copies them in from the
// tree at the end of this file: their paths in the tree and their text.
struct source {
	const char *path, *text;
};
const std::vector<source> &sources();

const char *text(const std::string &path) {
	for (const source &s : sources())
		if (path == s.path)
			return s.text;
	die(1, "internal error: %s is not built in", path.c_str());
}

// The wrong answers a package holds, the family that breaks each, and the
// least C at which it does: below it, the answer is right on every test
// within the bounds, and it is left out.
struct wrong {
	const char *file, *verdict, *family;
	u64 from;
	const char *fault;
};

const wrong wrongs[] = {
    {"double-slope.cpp", "wrong_answer", "double", 200000000, "the slope dy/dx as a double"},
    {"atan2.cpp", "wrong_answer", "double", 100000000, "the angle atan2(dy, dx) as a double"},
    {"long-double-slope.cpp", "wrong_answer", "ldouble", 3000000000, "the slope dy/dx as a long double"},
    {"vertical-line.cpp", "wrong_answer", "opposite", 1, "straight up and straight down counted as one ray"},
    {"signed-euclid.cpp", "wrong_answer", "euclid", 1, "Euclid's loop on a signed component"},
    {"int32.cpp", "wrong_answer", "axes", 3000000000, "coordinates read and subtracted as 32-bit ints"},
    {"cross-overflow.cpp", "wrong_answer", "large", u64{1} << 32,
        "an angular sort by 64-bit cross products, which overflow"},
    {"reference-crash.cpp", "run_time_error", "reference", 1, "division by the zero gcd of the reference point"},
    {"reference-left-out.cpp", "wrong_answer", "reference", 1, "points equal to the reference point left out"},
    {"distinct-points.cpp", "wrong_answer", "repeat", 1, "each distinct point counted once"},
};

namespace fs = std::filesystem;

std::FILE *create(const fs::path &path) {
	fs::create_directories(path.parent_path());
	std::FILE *f = std::fopen(path.string().c_str(), "wb");
	if (!f)
		die(1, "cannot create %s: %s", path.string().c_str(), std::strerror(errno));
	return f;
}

void close(std::FILE *f, const fs::path &path) {
	if (std::fclose(f) != 0)
		die(1, "write error: %s: %s", path.string().c_str(), std::strerror(errno));
}

void save(const fs::path &path, const std::string &s) {
	std::FILE *f = create(path);
	if (std::fwrite(s.data(), 1, s.size(), f) != s.size())
		die(1, "write error: %s: %s", path.string().c_str(), std::strerror(errno));
	close(f, path);
}

// A text with each @NAME@ replaced.
std::string fill(std::string s, const std::vector<std::pair<std::string, std::string>> &values) {
	for (const auto &[name, value] : values)
		for (std::size_t at; (at = s.find(name)) != std::string::npos;)
			s.replace(at, name.size(), value);
	return s;
}

// The worked examples, which every wrong answer gets right.
struct sample {
	const char *in, *ans, *desc;
};
const sample samples[] = {
    {"0 0\n3\n2 4\n1 2\n-1 -2\n", "2\n",
        "(2, 4) and (1, 2) lie on one ray from (0, 0); (-1, -2) lies on the opposite ray"},
    {"10 -5\n3\n12 -1\n11 -3\n13 1\n", "3\n",
        "the offsets from (10, -5) are (2, 4), (1, 2) and (3, 6): one ray at three distances"},
    {"-5 -5\n2\n-3 -1\n-4 -3\n", "2\n", "negative coordinates: the offsets are (2, 4) and (1, 2)"},
};
constexpr i64 sample_c = 13;  // the largest coordinate of the samples

void package(const std::string &dir, u64 c, i64 kmax) {
	fs::path root(dir);
	std::error_code ec;
	if (fs::exists(root, ec) && !fs::is_empty(root, ec))
		die(2, "package: %s exists and is not empty", dir.c_str());
	auto cs = std::to_string(c), ks = std::to_string(kmax);

	save(root / "problem.yaml",
	    "name: Ray tally\n"
	    "author: raytally\n"
	    "license: unknown\n"
	    "validation: default\n"
	    "limits:\n"
	    "  time_multiplier: 5\n"
	    "  time_safety_margin: 2\n"
	    "  memory: 1024\n");
	save(root / "problem_statement" / "problem.en.tex", fill(text("kit/problem.en.tex"), {{"@MAX@", cs}, {"@MAXK@", ks}}));
	save(root / "data" / "testdata.yaml", "input_validator_flags: '--max " + cs + " --max-k " + ks + "'\n");
	save(root / "input_validators" / "raytally-validate.cpp", text("kit/raytally-validate.cpp"));
	save(root / "submissions" / "accepted" / "raytally.cpp", text("single/raytally.cpp"));
	save(root / "submissions" / "accepted" / "simple.cpp", text("docs/simple.cpp"));

	int no = 0;
	for (const sample &s : samples) {
		char name[8];
		std::snprintf(name, sizeof name, "%02d", ++no);
		fs::path base = root / "data" / "sample" / name;
		save(base.string() + ".in", s.in);
		save(base.string() + ".ans", s.ans);
		save(base.string() + ".desc", std::string(s.desc) + "\n");
	}

	// The secret tests: three edge cases by hand, then every family at
	// every size from 8 up to K, the smaller sizes first, so that a judge
	// meets a wrong answer's failure early.
	struct test {
		std::string name, desc;
		const family *f;
		i64 k;
		std::string in, ans;
	};
	std::vector<test> tests{
	    {"no-points", "no points: the answer is 0", nullptr, 0, "3 -7\n0\n", "0\n"},
	    {"one-point", "one point: the answer is 1", nullptr, 1, "3 -7\n1\n-4 12\n", "1\n"},
	    {"only-reference", "one point, equal to the reference point, which lies on every ray: the answer is 1",
	        nullptr, 1, "3 -7\n1\n3 -7\n", "1\n"},
	};
	std::vector<i64> sizes;
	for (i64 s = 8; s < kmax; s = s == 8 ? 100 : s * 10)
		sizes.push_back(s);
	sizes.push_back(kmax);
	for (i64 k : sizes)
		for (const family &f : families)
			tests.push_back({std::string(f.name) + "-" + std::to_string(k), "", &f, k, "", ""});
	int width = std::max<int>(2, static_cast<int>(std::to_string(tests.size()).size()));
	no = 0;
	for (test &t : tests) {
		std::string prefix = std::to_string(++no);
		prefix.insert(0, static_cast<std::size_t>(width) - std::min(prefix.size(), static_cast<std::size_t>(width)), '0');
		fs::path base = root / "data" / "secret" / (prefix + "-" + t.name);
		fs::path in = base.string() + ".in";
		std::string ans = t.ans, desc = t.desc;
		if (t.f) {
			auto seed = static_cast<u64>(no);
			std::FILE *f = create(in);
			sink out(f, in.string(), static_cast<i64>(c), true);
			ans = std::to_string(write(*t.f, t.k, seed, static_cast<i64>(c), out)) + "\n";
			close(f, in);
			desc = std::string("family ") + t.f->name + ": " + t.f->what + ".\nBreaks " + t.f->breaks +
			    ".\nMade by: raytally-gen " + t.f->name + " " + std::to_string(t.k) + " " + std::to_string(seed) +
			    " --max " + cs;
		} else {
			save(in, t.in);
		}
		save(base.string() + ".ans", ans);
		save(base.string() + ".desc", desc + "\n");
	}

	std::string in, out;
	for (const wrong &w : wrongs) {
		std::string line = "- `" + std::string(w.verdict) + "/" + w.file + "`: " + w.fault + "; broken by `" +
		    w.family + "`";
		if (c >= w.from) {
			save(root / "submissions" / w.verdict / w.file, text(std::string("kit/wrong/") + w.file));
			in += line + ".\n";
		} else {
			out += line + " once C is at least " + std::to_string(w.from) + ".\n";
		}
	}
	save(root / "README.md",
	    "# Ray tally: a problem package\n\n"
	    "Made by `raytally-gen package` with `--max " + cs + " --max-k " + ks + "`: every coordinate is at most " +
	        cs + " in magnitude, and 0 <= k <= " + ks + ".\n\n"
	    "- `problem.yaml`, and the statement in `problem_statement/problem.en.tex`.\n"
	    "- `data/sample`: the worked examples.\n"
	    "- `data/secret`: three edge cases, then every family of `raytally-gen` at sizes from 8 points up to " + ks +
	        "; each test's `.desc` names its family, what it breaks, and the command that makes it again.\n"
	    "- `data/testdata.yaml`: the bounds, passed to the input validator as its flags.\n"
	    "- `input_validators/raytally-validate.cpp`: accepts (exit 42) exactly the tests in the strict layout "
	    "within the bounds, and rejects (exit 43) anything else.\n"
	    "- `submissions/accepted`: `raytally.cpp`, the model answer as one file, and `simple.cpp`, the method on "
	    "one screen.\n\n"
	    "The wrong answers, each with its fault named in its opening comment:\n\n" + in +
	    (out.empty() ? std::string()
	                 : "\nLeft out, as they are right on every test within these bounds:\n\n" + out) +
	    "\nThe license in `problem.yaml` is `unknown`: set it before the problem is published.\n");
}

void usage() {
	die(2, "usage: raytally-gen FAMILY K SEED [--max C] | raytally-gen --list | "
	       "raytally-gen package DIR [--max C] [--max-k K]");
}

}  // namespace

int main(int argc, char **argv) {
	std::vector<std::string> args(argv + 1, argv + argc), pos;
	if (args.size() == 1 && args[0] == "--list") {
		for (const family &f : families)
			std::printf("%-10s %s: breaks %s\n", f.name, f.what, f.breaks);
		return std::fflush(stdout) == 0 ? 0 : 1;
	}
	u64 c = 1000000000;
	i64 kmax = 200000;
	bool haskmax = false;
	for (std::size_t a = 0; a < args.size(); ++a) {
		if (args[a] == "--max" || args[a] == "--max-k") {
			if (a + 1 == args.size())
				die(2, "%s needs a value", args[a].c_str());
			if (args[a] == "--max")
				c = number("--max", args[a + 1], 1, most);
			else
				kmax = static_cast<i64>(number("--max-k", args[a + 1], 1, 10000000)), haskmax = true;
			++a;
		} else if (args[a].compare(0, 2, "--") == 0) {
			die(2, "unknown option \"%s\"", args[a].c_str());
		} else {
			pos.push_back(args[a]);
		}
	}
	if (!pos.empty() && pos[0] == "package") {
		if (pos.size() != 2)
			usage();
		if (c < static_cast<u64>(sample_c))
			die(2, "package: --max must be at least %lld, the largest coordinate of the samples",
			    static_cast<long long>(sample_c));
		if (kmax < 3)
			die(2, "package: --max-k must be at least 3, the most points of a sample");
		package(pos[1], c, kmax);
		return 0;
	}
	if (pos.size() != 3 || haskmax)
		usage();
	const family *f = find(pos[0]);
	if (!f)
		die(2, "unknown family \"%s\"; raytally-gen --list names them", pos[0].c_str());
	auto k = static_cast<i64>(number("K", pos[1], 0, static_cast<u64>(maxk)));
	u64 seed = number("SEED", pos[2], 0, UINT64_MAX);
#ifdef _WIN32
	_setmode(_fileno(stdout), _O_BINARY);
#endif
	sink out(stdout, "standard output", static_cast<i64>(c), false);
	write(*f, k, seed, static_cast<i64>(c), out);
	if (std::fflush(stdout) != 0)
		die(1, "write error: standard output: %s", std::strerror(errno));
	return 0;
}

// ---- the sources a package holds, copied in by kit/embed.py: do not edit below ----

namespace {

const std::vector<source> &sources() {
	static const std::vector<source> all{
	    {"kit/problem.en.tex", R"raytally(\problemname{Ray Tally}

You stand at a point of the integer plane, the \emph{reference point}, and
look out along a ray: a half-line that starts where you stand.  Some points
of the plane have been marked.  Which ray passes through the most of them?

A point lies on a ray if it is on the half-line, at any distance from the
reference point.  Two points on one line through the reference point but
on opposite sides of it lie on different rays.  A marked point equal to the
reference point lies on every ray.

\section*{Input}

The first line holds two integers $n$ and $m$, the reference point
$(n, m)$.  The second line holds an integer $k$, the number of marked
points.  Each of the next $k$ lines holds two integers $x$ and $y$, a
marked point $(x, y)$.  The same point may be marked more than once; each
mark counts.

Every coordinate is at most @MAX@ in absolute value, and
$0 \le k \le @MAXK@$.

\section*{Output}

Output the largest number of marked points that lie on one ray from the
reference point ($0$ if there are none).
)raytally"},
	    {"kit/raytally-validate.cpp", R"raytally(// raytally-validate: check that standard input is exactly a valid test for
// raytally, in the strict layout a problem's tests keep:
//
//     n m        the reference point
//     k          the number of points
//     x y        k lines, one point each
//
// Each integer is 0 or an optional minus and digits that do not start with
// 0; the two numbers of a line are parted by one space; every line ends in
// LF, and nothing follows the last one.  Every coordinate is at most C in
// magnitude and A <= k <= B.
//
//     raytally-validate [--max C] [--min-k A] [--max-k B] < test.in
//
// It exits 42 for a valid test and 43 for any other input, after one line
// "raytally-validate: line L: ..." on standard error; a bad argument or a
// read error exits 2.  These are the exit codes of the problem package
// format's input validators.
//
//     g++ -std=c++17 -O2 raytally-validate.cpp -o raytally-validate

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using i64 = std::int64_t;
using u64 = std::uint64_t;

constexpr int valid = 42, invalid = 43, usage = 2;

[[noreturn]] void quit(int status, const char *fmt, ...) {
	std::va_list ap;
	va_start(ap, fmt);
	std::fputs("raytally-validate: ", stderr);
	std::vfprintf(stderr, fmt, ap);
	std::fputc('\n', stderr);
	va_end(ap);
	std::exit(status);
}

// Standard input, a block at a time; eof is -1.
unsigned char buf[1 << 16];
std::size_t len, pos;
long line = 1;

int peek() {
	if (pos == len) {
		len = std::fread(buf, 1, sizeof buf, stdin);
		pos = 0;
		if (len == 0) {
			if (std::ferror(stdin))
				quit(usage, "read error: %s", std::strerror(errno));
			return -1;
		}
	}
	return buf[pos];
}

void skip() {
	if (buf[pos++] == '\n')
		++line;
}

// What stands where something else was expected, in words.
std::string found(int c) {
	switch (c) {
	case -1: return "the end of the input";
	case ' ': return "a space";
	case '\t': return "a tab";
	case '\n': return "a line end";
	case '\r': return "a carriage return (lines must end in LF alone)";
	}
	char s[32];
	if (c > ' ' && c < 127)
		std::snprintf(s, sizeof s, "'%c'", c);
	else
		std::snprintf(s, sizeof s, "the byte 0x%02x", static_cast<unsigned>(c));
	return s;
}

[[noreturn]] void bad(const char *fmt, ...) {
	char s[256];
	std::va_list ap;
	va_start(ap, fmt);
	std::vsnprintf(s, sizeof s, fmt, ap);
	va_end(ap);
	quit(invalid, "line %ld: %s", line, s);
}

// Where the reader is: -1 on the reference point, 0 on the count, i on the
// i-th point of k; messages name it.
i64 at = -1, k;

std::string where(char field) {
	if (at == 0)
		return "the count k";
	std::string what = at < 0 ? "the reference point" : "point " + std::to_string(at) + " of " + std::to_string(k);
	return field ? std::string("the ") + field + " of " + what : what;
}

// Reads an integer of magnitude at most lim: the field x, y or k.
i64 integer(u64 lim, char field) {
	bool neg = peek() == '-';
	if (neg)
		skip();
	int c = peek();
	if (c < '0' || c > '9')
		bad("expected %s, found %s", where(field).c_str(), found(c).c_str());
	bool zero = c == '0';
	u64 v = 0;
	bool over = false;
	int digits = 0;
	for (; c >= '0' && c <= '9'; c = peek()) {
		skip();
		++digits;
		auto d = static_cast<u64>(c - '0');
		if (v > (lim - d) / 10 || d > lim)
			over = true;
		else
			v = v * 10 + d;
	}
	if (zero && digits > 1)
		bad("%s has a leading zero", where(field).c_str());
	if (zero && neg)
		bad("%s is -0: write 0", where(field).c_str());
	if (over)
		bad("%s is out of range: its magnitude is above %llu", where(field).c_str(),
		    static_cast<unsigned long long>(lim));
	return neg ? -static_cast<i64>(v) : static_cast<i64>(v);
}

// One space between the two numbers of a line.
void space() {
	if (peek() != ' ')
		bad("expected one space between the coordinates of %s, found %s", where(0).c_str(),
		    found(peek()).c_str());
	skip();
}

void end() {
	if (peek() != '\n')
		bad("expected a line end after %s, found %s", where(0).c_str(), found(peek()).c_str());
	skip();
}

// A command-line number from lo to hi.
u64 arg(const char *name, const char *text, u64 lo, u64 hi) {
	u64 v = 0;
	bool ok = *text != '\0';
	for (const char *p = text; *p && ok; ++p) {
		ok = *p >= '0' && *p <= '9' && v <= (hi - static_cast<u64>(*p - '0')) / 10;
		v = v * 10 + static_cast<u64>(*p - '0');
	}
	if (!ok || v < lo || v > hi)
		quit(usage, "%s takes a whole number from %llu to %llu, not \"%s\"", name,
		    static_cast<unsigned long long>(lo), static_cast<unsigned long long>(hi), text);
	return v;
}

}  // namespace

int main(int argc, char **argv) {
#ifdef _WIN32
	_setmode(_fileno(stdin), _O_BINARY);
#endif
	u64 lim = 1000000000, lo = 0, hi = (u64{1} << 31) - 1;
	for (int a = 1; a < argc; a += 2) {
		std::string flag = argv[a];
		if (flag != "--max" && flag != "--min-k" && flag != "--max-k")
			quit(usage, "unknown argument \"%s\"; usage: raytally-validate [--max C] [--min-k A] [--max-k B] < FILE", argv[a]);
		if (a + 1 == argc)
			quit(usage, "%s needs a value", argv[a]);
		if (flag == "--max")
			lim = arg(argv[a], argv[a + 1], 0, (u64{1} << 62) - 1);
		else if (flag == "--min-k")
			lo = arg(argv[a], argv[a + 1], 0, (u64{1} << 31) - 1);
		else
			hi = arg(argv[a], argv[a + 1], 0, (u64{1} << 31) - 1);
	}
	if (lo > hi)
		quit(usage, "--min-k %llu is above --max-k %llu", static_cast<unsigned long long>(lo),
		    static_cast<unsigned long long>(hi));

	integer(lim, 'x');
	space();
	integer(lim, 'y');
	end();
	at = 0;
	k = integer((u64{1} << 63) - 1, 'k');
	if (k < static_cast<i64>(lo) || k > static_cast<i64>(hi))
		bad("k = %lld is outside the range allowed, %llu to %llu", static_cast<long long>(k),
		    static_cast<unsigned long long>(lo), static_cast<unsigned long long>(hi));
	end();
	for (at = 1; at <= k; ++at) {
		integer(lim, 'x');
		space();
		integer(lim, 'y');
		end();
	}
	if (peek() != -1)
		bad("expected the end of the input after the last point, found %s", found(peek()).c_str());
	return valid;
}
)raytally"},
	    {"single/raytally.cpp", R"raytally(// raytally 1.0.0, as one file: it reads a reference point and k points,
// all integers, and prints the largest number of those points that lie on
// one ray from the reference point.
//
// Generated by single/make.py from the files of src/, in reading order:
// src/bits.h, src/die.h, src/input.h, src/refuse.h, src/numbers.h,
// src/ray.h, src/hash.h, src/table.h, src/tally.h, src/pipeline.h,
// src/main.cpp.
// Change those, then run `python3 single/make.py`.
//
//     g++ -std=c++17 -O2 raytally.cpp -o raytally
//     ./raytally < points.txt

// ---- src/bits.h ------------------------------------------------------------

// The few things the program asks of the machine that standard C++17 does
// not name: counts of trailing zero bits and of one bits, the high half of
// a 128-bit product, the byte order, and three hints, a rare branch, a
// prefetch and memory made ready; and the two integer types every file
// uses.  Each uses what the compiler or the system offers, with a
// portable fallback that is always right; building with RAYTALLY_PORTABLE
// defined takes the fallbacks everywhere, so that the tests can run them
// too.

#include <cstddef>
#include <cstdint>

#if !defined(RAYTALLY_PORTABLE) && defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif
#if !defined(RAYTALLY_PORTABLE) && defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

using i64 = std::int64_t;
using u64 = std::uint64_t;

// How many of the low bits of v are 0: 64 when v is 0.
int ctz(u64 v) {
#if !defined(RAYTALLY_PORTABLE) && (defined(__GNUC__) || defined(__clang__))
	return v != 0 ? __builtin_ctzll(v) : 64;
#elif !defined(RAYTALLY_PORTABLE) && defined(_MSC_VER) && defined(_M_X64)
	unsigned long j;
	return _BitScanForward64(&j, v) ? static_cast<int>(j) : 64;
#else
	if (v == 0)
		return 64;
	int n = 0;
	for (; (v & 1) == 0; v >>= 1)
		++n;
	return n;
#endif
}

// How many bits of v are 1.
[[maybe_unused]] int popcount(u64 v) {
#if !defined(RAYTALLY_PORTABLE) && (defined(__GNUC__) || defined(__clang__)) && defined(__POPCNT__)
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
u64 mulhi(u64 a, u64 b) {
#if !defined(RAYTALLY_PORTABLE) && defined(__SIZEOF_INT128__)
	__extension__ typedef unsigned __int128 u128;
	return static_cast<u64>(static_cast<u128>(a) * b >> 64);
#elif !defined(RAYTALLY_PORTABLE) && defined(_MSC_VER) && defined(_M_X64)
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
#if !defined(RAYTALLY_PORTABLE) && defined(__BYTE_ORDER__)
constexpr bool little = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
#elif !defined(RAYTALLY_PORTABLE) && defined(_MSC_VER)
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
void prefetch(const void *addr) {
#if !defined(RAYTALLY_PORTABLE) && (defined(__GNUC__) || defined(__clang__))
	__builtin_prefetch(addr);
#elif !defined(RAYTALLY_PORTABLE) && defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))
	_mm_prefetch(static_cast<const char *>(addr), _MM_HINT_T0);
#else
	(void)addr;
#endif
}

// Asks the system to give the whole pages in [from, from + n) their memory
// now, in one call, where they would otherwise fault in one at a time as
// they are first written, which costs more.  Linux does (since 5.14); with
// any other system, or if it refuses, nothing changes.
void populate(void *from, std::size_t n) {
#if !defined(RAYTALLY_PORTABLE) && defined(__linux__) && defined(MADV_POPULATE_WRITE)
	static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
	auto start = reinterpret_cast<std::uintptr_t>(from), stop = start + n;
	start = (start + page - 1) / page * page;
	stop = stop / page * page;
	if (stop > start)
		(void)madvise(reinterpret_cast<void *>(start), stop - start, MADV_POPULATE_WRITE);
#else
	(void)from;
	(void)n;
#endif
}

}  // namespace

// ---- src/die.h -------------------------------------------------------------

// How the program stops when it cannot go on: one line on standard error,
// "raytally: " and what went wrong, and exit status 1.  The reader stops
// so on bad input (refuse.h) and when standard input cannot be read
// (input.h), main.cpp when the answer cannot be written or memory runs out.

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void die(const char *fmt, ...) {
	std::va_list ap;
	va_start(ap, fmt);
	std::fputs("raytally: ", stderr);
	std::vfprintf(stderr, fmt, ap);
	std::fputc('\n', stderr);
	va_end(ap);
	std::exit(1);
}

}  // namespace

// ---- src/input.h -----------------------------------------------------------

// Standard input, a block at a time, and the position in it: the byte read
// next and the line of the last token read.  The readers of numbers
// (numbers.h) move the position; the refusals (refuse.h) read what the
// buffer keeps for them, the first bytes of the token being read and of
// the input.
//
// The input is read in blocks into a fixed buffer, so memory does not grow
// with it, by single reads that take what the input has ready, so that the
// answer never waits for bytes the program does not need.

#include <cerrno>
#include <cstddef>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// The block
// ---------
//
// The block being read is buf[0, end - buf), and `p` is the next byte.  The
// bytes from `end` on are NULs, which are neither white space nor digits:
// the scanning loops stop there without a bounds check of their own and then
// look whether they stopped at the end of the block.  There are `pad` of
// them, so that the fast paths can load eight bytes at a time anywhere in a
// token, and a window of 64 from anywhere up to the end.  The byte before
// `buf` is the last one of the block before, so that a line end can look
// back at the byte before it.
constexpr std::size_t block = 1 << 16, pad = 64;
char store[1 + block + pad];
char *const buf = store + 1;
const char *p = buf, *end = buf;
bool eof;
bool any_token;  // whether a whole token has been read

// The line of the last token read, or 1 before any.  No token holds a line
// end, and the white space after one is counted only once the next token is
// found, so that the end of the input names the line where the last token
// is, not a blank one after it.
i64 line = 1;

// What the block keeps for the refusals
// -------------------------------------
//
// The first bytes of the token being read, for error messages.  They are
// copied here only by the careful reader, when a refill is about to
// overwrite them; `token` marks where the token's bytes that are still in
// `buf` begin, or is null.
constexpr std::size_t shown = 32;
char head[shown];
std::size_t nhead;
bool head_cut;  // the token is longer than `head`
const char *token;

// Copies the bytes [from, to) to the token's head, as far as it has room.
void copy_head(const char *from, const char *to) {
	while (from < to && nhead < shown)
		head[nhead++] = *from++;
	head_cut |= from < to;
}

// The first bytes of the input, kept for the check of its encoding.
constexpr std::size_t opened = 64;
char opening[opened];
std::size_t nopening;

// Reading
// -------

// Reads at most n bytes into `to`, as many as the input has ready: one
// read of the file, which waits for the input only while it has nothing at
// all, so that the answer never waits for bytes the program does not need.
// Returns 0 at the end of the input.
std::size_t read_some(char *to, std::size_t n) {
#ifdef _WIN32
	// Read bytes as they are: no CR LF folding, no end at a Ctrl-Z.
	static bool binary = _setmode(0, _O_BINARY) != -1;
	(void)binary;
#endif
	for (;;) {
#ifdef _WIN32
		int r = _read(0, to, static_cast<unsigned>(n));
#else
		ssize_t r = ::read(0, to, n);
#endif
		if (r >= 0)
			return static_cast<std::size_t>(r);
		if (errno != EINTR)
			die("read error: %s", std::strerror(errno));
	}
}

// Reads the next block.  Returns false at the end of the input.
bool refill() {
	if (token != nullptr) {
		copy_head(token, end);
		token = end;
	}
	if (eof)
		return false;
	if (end > buf)
		buf[-1] = end[-1];
	std::size_t r = read_some(buf, block);
	if (r == 0) {
		eof = true;
		return false;
	}
	p = buf;
	end = buf + r;
	std::memset(buf + r, 0, pad);
	for (std::size_t j = 0; j < r && nopening < opened; ++j)
		opening[nopening++] = buf[j];
	if (token != nullptr)
		token = buf;
	return true;
}

// The byte at `p`, reading the next block if need be, or -1 at the end of
// the input.
int peek_byte() {
	if (p == end && !refill())
		return -1;
	return static_cast<unsigned char>(*p);
}

// What the bytes are
// ------------------

// The C locale's white space: blank, tab, newline, vertical tab, form feed
// and carriage return.
bool is_space(int c) { return c == ' ' || static_cast<unsigned>(c - '\t') < 5; }
bool is_digit(int c) { return static_cast<unsigned>(c - '0') < 10; }

// Whether the white space byte at `s` ends a line: an LF, or a CR, but an
// LF just after a CR ends the line only once, so that LF, CR LF and CR
// alone all work as line ends.
bool ends_line(const char *s) { return *s == '\r' || (*s == '\n' && s[-1] != '\r'); }

}  // namespace

// ---- src/refuse.h ----------------------------------------------------------

// The refusals: anything that is not a valid input stops the program with
// one line that names the line of the input and what was being read, and
// quotes the bad token.  A first token that is refused may be the first
// sign of a file saved in another encoding, which is then named instead.

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

// The hook
// --------
//
// Writes what is being read into `to`, as "the count" or "point 2 of 4",
// for the messages below.  Only the program above the reader knows it, so
// the program defines this hook (main.cpp): the one call from the reader up
// into the program.
void name_reading(char *to, std::size_t size);

// The end of the input
// --------------------

// Stops the program at the end of the input, before what is being read,
// and names the line where the last token was, where the reader should
// look.
[[noreturn]] void refuse_end() {
	char what[64];
	name_reading(what, sizeof what);  // the hook, up into main.cpp
	die("line %lld: unexpected end of input, expected %s", static_cast<long long>(line), what);
}

// Files in another encoding
// -------------------------

// How the opening bytes o[0, n) read as text in units of w bytes, each an
// ASCII byte and w - 1 NULs, with the ASCII byte first (little-endian) or
// last: as white space, then a token of digits and signs with at least one
// digit, then white space or their end.  The verdict is `unsure` while all of
// them fit but the token is not yet over, unless `all` says that no more
// will come.  `ln` is set to the line the token is on.
enum class verdict { no, yes, unsure };

verdict read_as_utf(const char *o, std::size_t n, std::size_t w, bool le, bool all, i64 &ln) {
	std::size_t at = le ? 0 : w - 1;
	bool in = false, digits = false;
	int last = 0;
	ln = 1;
	for (std::size_t j = 0; j < n; ++j) {
		int c = static_cast<unsigned char>(o[j]);
		if (j % w != at) {
			if (c != 0)
				return verdict::no;
		} else if (is_space(c)) {
			if (in)
				return digits ? verdict::yes : verdict::no;
			ln += c == '\r' || (c == '\n' && last != '\r');
			last = c;
		} else if (is_digit(c) || c == '+' || c == '-') {
			in = true;
			digits |= is_digit(c);
		} else {
			return verdict::no;
		}
	}
	return !all ? verdict::unsure : digits ? verdict::yes : verdict::no;
}

// Files as some editors and shells save them, which a user may not see are
// not plain text: the input opens with a UTF-8 byte order mark, or a UTF-16
// or UTF-32 one, or reads as UTF-16 or UTF-32 text whose first token is
// digits and signs.  Called when the first token is rejected, it reads on
// as far as it needs to tell, and stops the program if the input is one of
// these.
void refuse_encoding() {
	struct form {
		const char *mark;
		std::size_t len, w;  // w = 1: UTF-8
		bool le;
	};
	static const form forms[] = {{"\xef\xbb\xbf", 3, 1, true}, {"\xff\xfe\0\0", 4, 4, true},
	    {"\0\0\xfe\xff", 4, 4, false}, {"\xff\xfe", 2, 2, true}, {"\xfe\xff", 2, 2, false},
	    {"", 0, 4, true}, {"", 0, 4, false}, {"", 0, 2, true}, {"", 0, 2, false}};
	for (const form &f : forms) {
		for (;;) {
			bool all = eof || nopening == opened;
			if (std::memcmp(opening, f.mark, std::min(nopening, f.len)) != 0)
				break;
			if (nopening >= f.len) {
				if (f.w == 1)
					die("line 1: the input starts with a UTF-8 byte order mark; save it without one");
				i64 ln;
				verdict t = read_as_utf(opening + f.len, nopening - f.len, f.w, f.le, all, ln);
				if (t == verdict::yes || (t == verdict::no && f.len > 0))
					die("line %lld: the input is UTF-%d text; save it as ASCII or as UTF-8 without a "
					    "byte order mark",
					    static_cast<long long>(ln), static_cast<int>(8 * f.w));
				if (t == verdict::no)
					break;
			}
			if (all)
				break;
			p = end;
			refill();
		}
	}
}

// A bad token
// -----------

// Rejects the token being read: the rest of it is read for the message,
// and a long one is cut short.  Control bytes, non-ASCII bytes, quotes and
// backslashes are escaped, so the message stays one plain line.
[[noreturn]] void refuse_token(const char *why) {
	copy_head(token, p);
	token = nullptr;
	for (int c; !head_cut && (c = peek_byte()) >= 0 && !is_space(c); ++p)
		copy_head(p, p + 1);
	char text[4 * shown + 1], *t = text;
	for (std::size_t j = 0; j < nhead; ++j) {
		auto b = static_cast<unsigned char>(head[j]);
		if (b < 0x20 || b >= 0x7f)
			t += std::snprintf(t, 5, "\\x%02x", b);
		else if (b == '"' || b == '\\')
			*t++ = '\\', *t++ = static_cast<char>(b);
		else
			*t++ = static_cast<char>(b);
	}
	*t = '\0';
	if (!any_token)
		refuse_encoding();
	char what[64];
	name_reading(what, sizeof what);  // the hook, up into main.cpp
	die("line %lld: %s: \"%s%s\" (reading %s)", static_cast<long long>(line), why, text,
	    head_cut ? "..." : "", what);
}

}  // namespace

// ---- src/numbers.h ---------------------------------------------------------

// The readers of numbers: each takes the next integer of the input at `p`
// (input.h), and leaves `p` where the token ends.  An integer is an
// optional sign and one or more ASCII digits, with white space (or the end
// of the input) on both sides; the careful reader, byte by byte, defines
// that grammar and refuses anything else (refuse.h).  The fast readers
// take the common tokens, eight digits at a time, and leave to the careful
// one whatever they cannot vouch for: a token across a block, 20 digits or
// more, out of range, or not an integer.

#include <cstddef>
#include <cstdint>
#include <cstring>

// On x86-64 the reader classifies the input with SSE2, which every x86-64
// has; elsewhere, or with RAYTALLY_SWAR or RAYTALLY_PORTABLE defined, it
// reads eight bytes at a time in portable C++ (SWAR).
#if !defined(RAYTALLY_PORTABLE) && !defined(RAYTALLY_SWAR) && \
    (defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2))
#define RAYTALLY_SSE2 1
#include <emmintrin.h>
#endif

namespace {

// The careful reader
// ------------------

// Reads the token at `p` byte by byte, across blocks, with every check.
i64 read_careful() {
	token = p;
	nhead = 0;
	head_cut = false;
	int c = peek_byte();
	bool neg = c == '-';
	if (c == '-' || c == '+')
		c = (++p, peek_byte());
	// The magnitude is gathered in 64 unsigned bits.  Once it passes
	// (2^64 - 1 - 9) / 10 the next digit could wrap it, so `big` remembers
	// that, and the remaining digits are read only to find the token's end.
	u64 v = 0;
	bool big = false, digits = false;
	for (; is_digit(c); c = (++p, peek_byte())) {
		big |= v > (UINT64_MAX - 9) / 10;
		v = v * 10 + static_cast<unsigned>(c - '0');
		digits = true;
	}
	if (!digits || (c >= 0 && !is_space(c)))
		refuse_token("not an integer");
	if (big || v > static_cast<u64>(INT64_MAX) + neg)
		refuse_token("out of range");
	token = nullptr;
	return static_cast<i64>(neg ? 0 - v : v);
}

// Eight bytes at a time
// ----------------------

// The fast path reads eight bytes at a time as one 64-bit word, the first
// byte lowest, and works on all eight at once.
u64 load_word(const char *s) {
	if constexpr (little) {
		u64 w;
		std::memcpy(&w, s, 8);
		return w;
	} else {
		u64 w = 0;
		for (int j = 7; j >= 0; --j)
			w = w << 8 | static_cast<unsigned char>(s[j]);
		return w;
	}
}

constexpr u64 ones = 0x0101010101010101, highs = 0x80 * ones;

// How many of the bytes of w, from the first, are ASCII digits.  The top
// bit of each byte is set aside, so that adding to the other seven cannot
// carry into the next byte: the sums' top bits then tell whether a byte is
// at least '0' and whether it is above '9'.
int count_digits(u64 w) {
	u64 low7 = w & ~highs;
	u64 ge0 = low7 + (0x80 - '0') * ones, gt9 = low7 + (0x7f - '9') * ones;
	u64 non = (~ge0 | gt9 | w) & highs;  // the top bit of each non-digit
	return ctz(non) / 8;   // 8 when there is none
}

// The value of the first `len` bytes of w, 1 to 8 digits: they are moved
// to the top, with zeros below, and eight digits are combined in three
// steps of pairs (Lemire's method).  Subtracting '0' from every byte cannot
// borrow out of a digit, so what the non-digits do is shifted out.
u64 word_value(u64 w, int len) {
	w = (w - '0' * ones) << (64 - 8 * len);
	w = (w * 10 + (w >> 8)) & 0x00ff00ff00ff00ff;
	w = (w * 100 + (w >> 16)) & 0x0000ffff0000ffff;
	return (w * 10000 + (w >> 32)) & 0xffffffff;
}

constexpr u64 tens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

#ifdef RAYTALLY_SSE2
// The SSE2 reader
// ---------------
//
// The SSE2 reader, on x86-64, where SSE2 is always there.  It classifies
// the 64 bytes from `p` into bitmaps, one bit a byte: white space, digits,
// signs and line ends.  A token starts at a byte that is not white space
// after one that is, and ends at the white space after it, so that the
// starts and the ends of the tokens are two more bitmaps, taken in step
// with a count of trailing zeros each.  The tokens before the first byte
// that is neither white space, nor a digit, nor a sign that starts a
// token, and that end inside the window, are read, each combined eight
// digits at a time, up to the first that is empty, longer than 19 digits
// or out of range.  Their values wait in `found` for next_number(), while
// `p` and `line` move on to the last of them at once: nothing else looks at
// either before all are taken.  Whatever stops the reader is left to the one
// below, and so to the careful reader, which defines the grammar.

// The value of the `len` digits at s, 1 to 19 of them, eight at a time.
u64 value_at(const char *s, int len) {
	if (len <= 8)
		return word_value(load_word(s), len);
	u64 u = word_value(load_word(s), 8);
	if (len == 9)  // the usual length of a coordinate below 10^9, so taken apart
		return u * 10 + static_cast<unsigned>(s[8] - '0');
	if (len <= 16)
		return u * tens[len - 8] + word_value(load_word(s + 8), len - 8);
	return (u * tens[8] + word_value(load_word(s + 8), 8)) * tens[len - 16] +
	    word_value(load_word(s + 16), len - 16);
}

i64 found[32];           // a window holds at most 32 tokens
unsigned nfound, taken;  // how many are found, and taken

u64 mask16(__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); }

// The bitmap of the bytes c in the 64 from w.
u64 byte_map(const char *w, char c) {
	u64 m = 0;
	for (int j = 0; j < 64; j += 16) {
		__m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(w + j));
		m |= mask16(_mm_cmpeq_epi8(v, _mm_set1_epi8(c))) << j;
	}
	return m;
}

bool scan_window() {
	const char *w = p;
	u64 sp = 0, dg = 0, mi = 0, cr = 0, lf = 0;
	for (int j = 0; j < 64; j += 16) {
		__m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(w + j));
		// Blank, or tab to carriage return: c - '\t' <= 4 as unsigned bytes.
		__m128i t = _mm_sub_epi8(c, _mm_set1_epi8('\t'));
		__m128i s = _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(t, _mm_set1_epi8(4)), t),
		    _mm_cmpeq_epi8(c, _mm_set1_epi8(' ')));
		__m128i d = _mm_sub_epi8(c, _mm_set1_epi8('0'));
		sp |= mask16(s) << j;
		dg |= mask16(_mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(9)), d)) << j;
		mi |= mask16(_mm_cmpeq_epi8(c, _mm_set1_epi8('-'))) << j;
		cr |= mask16(_mm_cmpeq_epi8(c, _mm_set1_epi8('\r'))) << j;
		lf |= mask16(_mm_cmpeq_epi8(c, _mm_set1_epi8('\n'))) << j;
	}
	// `p` is where a token ended, or the start of the input (next_number), so the
	// byte before the window counts as white space: a token there has
	// ended.
	u64 starts = ~sp & (sp << 1 | 1), ends = sp & ~(sp << 1 | 1);
	u64 sg = mi & starts;
	u64 bad = ~(sp | dg | sg);
	// Plus signs are rare, so they are looked for only in a window with a
	// byte that none of the bitmaps above takes.
	if (RAYTALLY_RARE(bad != 0)) {
		sg |= byte_map(w, '+') & starts;
		bad = ~(sp | dg | sg);
	}
	ends &= (bad - 1) & ~bad;  // the tokens that end before the first bad byte
	// Where each token's digits begin, after its sign if it has one, and
	// the negative ones, marked there.
	u64 digs = (starts & ~sg) | sg << 1, neg = (mi & starts) << 1;
	// An LF just after a CR ends no line of its own (ends_line); the byte before
	// the window ends a token, so it is no CR.
	u64 el = cr | (lf & ~(cr << 1));
	nfound = taken = 0;
	unsigned last = 0;  // where the last token read ends
	for (; digs != 0 && ends != 0; digs &= digs - 1, ends &= ends - 1) {
		auto ds = static_cast<unsigned>(ctz(digs)), en = static_cast<unsigned>(ctz(ends));
		unsigned len = en - ds;
		u64 minus = neg >> ds & 1;
		if (len - 1 > 18)
			break;
		u64 u = value_at(w + ds, static_cast<int>(len));
		if (len == 19 && u > static_cast<u64>(INT64_MAX) + minus)  // 18 digits always fit
			break;
		found[nfound++] = static_cast<i64>(minus ? 0 - u : u);
		last = en;
	}
	if (nfound == 0)
		return false;
	line += popcount(el & ((u64{1} << last) - 1));
	p = w + last;
	any_token = true;
	return true;
}
#endif

// The next number
// ---------------

// Takes the next two integers into `u` and `v` if the window has found
// both; returns false, with nothing taken, otherwise.
bool take_pair(i64 &u, i64 &v) {
#ifdef RAYTALLY_SSE2
	if (taken + 2 <= nfound) {
		u = found[taken];
		v = found[taken + 1];
		taken += 2;
		return true;
	}
#endif
	(void)u;
	(void)v;
	return false;
}

// Reads the next integer into `v`.  Returns false at the end of the input.
// Every way through leaves `p` where the token read ends.
bool next_number(i64 &v) {
#ifdef RAYTALLY_SSE2
	if (taken < nfound || scan_window()) {
		v = found[taken++];
		return true;
	}
#endif
	// The scanning works on copies of `p` and `line`, which the compiler
	// can keep in registers; `line` moves on only when a token is found.
	const char *q = p;
	i64 ln = line;
	for (;;) {
		for (; is_space(*q); ++q)
			ln += ends_line(q);
		if (q < end)
			break;
		p = q;
		if (!refill())
			return false;
		q = p;
	}
	line = ln;
	// Most tokens have at most 19 digits, which cannot wrap 64 unsigned
	// bits, end inside the block and are in range.  They are read eight
	// digits at a time; anything else goes to the careful reader, which
	// also says what is wrong.
	const char *s = q;
	bool neg = *q == '-';
	q += neg || *q == '+';
	int len = count_digits(load_word(q));
	if (len > 0) {
		u64 u = word_value(load_word(q), len);
		q += len;
		if (len == 8) {
			len = count_digits(load_word(q));
			if (len > 0)
				u = u * tens[len] + word_value(load_word(q), len);
			q += len;
			for (int more = len == 8 ? 3 : 0; more > 0 && is_digit(*q); --more)
				u = u * 10 + static_cast<unsigned>(*q++ - '0');
		}
		if (is_space(*q) && u <= static_cast<u64>(INT64_MAX) + neg) {
			p = q;
			v = static_cast<i64>(neg ? 0 - u : u);
			any_token = true;
			return true;
		}
	}
	p = s;
	v = read_careful();
	any_token = true;
	return true;
}

// Reads the next integer into `v`, which the input must hold: at its end,
// the program stops.
void need_number(i64 &v) {
	if (!next_number(v))
		refuse_end();
}

}  // namespace

// ---- src/ray.h -------------------------------------------------------------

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

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>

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
// itself, which turns those flags off here.  The other flags that no macro
// shows cannot change a key: it is made of conversions of integers below
// 2^53 and of divisions, with no sum or product of doubles that
// reassociation (-fassociative-math) could reorder, no zero whose sign
// matters (-fno-signed-zeros), no trap (-fno-trapping-math) and no change
// of rounding mode (-frounding-math).
static_assert(std::numeric_limits<double>::is_iec559 && DBL_MANT_DIG == 53);
#if defined(__FAST_MATH__) || defined(__RECIPROCAL_MATH__) || defined(_M_FP_FAST) || \
    (defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__)
#error "raytally needs exact IEEE arithmetic: build it without -ffast-math, -freciprocal-math, -ffinite-math-only or /fp:fast"
#endif
#ifdef __clang__
#pragma float_control(precise, on, push)
#endif

namespace {

// Offsets and directions
// ----------------------

// Magnitudes below this convert to double exactly.
constexpr u64 lim = u64{1} << 53;

// |b - a|, exact for any two signed 64-bit values.
u64 dist(i64 a, i64 b) {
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

// A magnitude below 2^53 as a double: exact, and through a signed value,
// which converts in one instruction.
double as_double(u64 v) { return static_cast<double>(static_cast<i64>(v)); }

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

offset between(i64 n, i64 m, i64 x, i64 y) {
	u64 a = dist(n, x), b = dist(m, y);
	if ((a | b) >= lim) {
		u64 g = gcd(a, b);
		a /= g;
		b /= g;
	}
	return {a, b, x < n, y < m, (a | b) < lim};
}

// The reduced form of an offset: every offset along one ray has the same.
offset reduce(const offset &o) {
	u64 g = gcd(o.a, o.b);
	return {o.a / g, o.b / g, o.na, o.nb, false};
}

// The direction of a reduced offset.
dir dir_of(const offset &o) { return {o.na ? 0 - o.a : o.a, o.nb ? 0 - o.b : o.b}; }

// The key
// -------
//
// The key of a small direction with magnitudes a and b, not both 0, is the
// quotient q = fl(b / a) and, once the keys are fine, its correction q2,
// each as the bits of a double (on the axes, q is infinity or 0, and q2
// is 0).
//
// The real number b / a is q + D / 2^s, where q = M / 2^s with M an integer
// of 53 bits (0 <= s <= 105, as 2^-53 <= q < 2^53), and |D| <= 1/2, since q
// is b / a correctly rounded.  Then R = b 2^s - M a = D a is an integer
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
// least 1 / (a a'), so in D by at least 2^s / (a a'), which is more than
// 2^-54 (for s < 52, a and a' are below about 2^(s+1), as b < 2^53 and
// b / a >= 2^(52 - s); and a a' < 2^106 always): more than the width of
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
// its table with them (tally.h).  Building with RAYTALLY_COARSE_KEY keeps
// them coarse, so that the tests reach the fallback for rays that share a
// key.
bool fine_keys;

// The bits of a double.
u64 bits_of(double v) {
	u64 w;
	std::memcpy(&w, &v, sizeof w);
	return w;
}

struct key {
	u64 q, q2;
};

key key_of(u64 a, u64 b) {
	if (a == 0)
		return {bits_of(std::numeric_limits<double>::infinity()), 0};
	if (b == 0)
		return {0, 0};
	u64 q = bits_of(as_double(b) / as_double(a));
	if (!fine_keys)
		return {q, 0};
	auto s = static_cast<unsigned>(1075 - (q >> 52));
	u64 mq = (q & ((u64{1} << 52) - 1)) | u64{1} << 52;
	auto r = static_cast<i64>((s < 64 ? b << s : 0) - mq * a);
	return {q, bits_of(static_cast<double>(r) / as_double(a))};
}

bool operator==(key k, key l) { return k.q == l.q && k.q2 == l.q2; }

// The exact test
// --------------

// Whether two offsets with alike signs and magnitudes (a, b) and (c, d)
// lie on one ray: their cross product is 0.  With the signs alike,
// its two terms have one sign, so it is 0 exactly when the products of the
// magnitudes are equal, which are compared in full, all 128 bits, in
// integer arithmetic.
bool parallel(u64 a, u64 b, u64 c, u64 d) { return a * d == b * c && mulhi(a, d) == mulhi(b, c); }

}  // namespace

#ifdef __clang__
#pragma float_control(pop)
#endif

// ---- src/hash.h ------------------------------------------------------------

// The tally's hashes, drawn afresh for each run from universal families, so
// that no input can be built to make its lookups collide.
//
// Both hash a pair of 64-bit words by Thorup's pair-multiply: the four
// 32-bit halves, each plus a random 64-bit seed, multiplied in pairs and
// added, modulo 2^64.  Two different pairs then agree in the top l bits
// with probability about 2^-l over the seeds, and only top bits are used.
// A small direction is hashed by its key (ray.h), the sign of its first
// component in the quotient's sign bit, which is otherwise 0, and the sign
// of its second as one of two random numbers added; a large direction by
// its two components, with seeds of its own.

#include <chrono>
#include <cstdint>
#include <exception>
#include <random>

namespace {

u64 seeds[12];

void seed_hashes() {
	try {
		std::random_device rd;
		for (u64 &s : seeds)
			s = u64{rd()} << 32 | rd();
	} catch (const std::exception &) {
		// No source of randomness: fall back on the clock.
		auto s = static_cast<u64>(std::chrono::steady_clock::now().time_since_epoch().count());
		for (u64 &t : seeds)
			t = s = s * 0x9e3779b97f4a7c15 + 1;
	}
}

// The product of the halves of x, each plus a seed: one word's share.
u64 word_share(u64 x, const u64 *s) { return ((x & 0xffffffff) + s[0]) * ((x >> 32) + s[1]); }

u64 pair_hash(u64 x, u64 y, const u64 *s) { return word_share(x, s) + word_share(y, s + 2) + s[4]; }

// The hash of a small offset with key k and signs na and nb (1 where
// negative).  A coarse key's q2 is 0, so that the pair's second product
// would be a constant: it is left out.
inline u64 key_hash(key k, u64 na, u64 nb) {
	u64 x = k.q | na << 63;
	if (!fine_keys)
		return word_share(x, seeds) + seeds[5 + nb];
	return pair_hash(x, k.q2, seeds) + seeds[5 + nb];
}

// The hash of a direction looked up as it is: a large one, or a small one
// reduced.
u64 dir_hash(dir d) { return pair_hash(d.a, d.b, seeds + 7); }

// The hash the tally first looks an offset up by.
u64 offset_hash(const offset &o) {
	return o.small ? key_hash(key_of(o.a, o.b), o.na, o.nb) : dir_hash(dir_of(o));
}

}  // namespace

// ---- src/table.h -----------------------------------------------------------

// The table under the tally: open addressing over entries it never reads,
// at most three quarters full.  Its slots say where each entry is and hold
// the top bits of the entry's hash, from which the table doubles in place,
// so that it is never held twice.  The tally (tally.h) keeps the entries,
// in two lists, says which entry a search has found, and gives the hashes
// of all its entries when the table must be rebuilt from them.
//
// The sections below: the slot; the table and a slot's home; the search
// from a home, which every look-up and insertion goes through; doubling in
// place; and the rebuild.

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// The slot
// --------
//
// A slot is one 64-bit word, 0 when empty.  A full slot holds the top bits
// of an entry's hash, which of the two lists the entry is in, and its index
// there, plus 1 so that no full slot is 0:
//
//            63 .............. 33   32   31 ................ 0
//    empty:   0 ..............  0    0    0 ................ 0
//     full:   h ..............  h    l    e ................ e
//
//    h  the top hash_bits bits of the entry's hash, 31 of them; a test
//       build may keep fewer (RAYTALLY_TAG_BITS), and the bits below them
//       down to the list's are then 0
//    l  the list: 0 for a ray looked up by its key, 1 for one looked up by
//       its reduced direction
//    e  the entry's index in its list, + 1
//
// A slot's home is the top bits of its hash, so that `h` tells a slot's
// home in any table of up to 2^hash_bits slots (doubling in place); the
// rest of `h`, hash_bits - k bits in a table of 2^k slots, lets most slots
// of other entries that share a home be passed over without a look at the
// entry.  Each list is indexed in 32 bits: 2^32 - 1 rays, more than 64 GiB
// of entries, is as many as the table holds.
#ifndef RAYTALLY_TAG_BITS
#define RAYTALLY_TAG_BITS 31
#endif
constexpr int hash_bits = RAYTALLY_TAG_BITS;
constexpr u64 index_mask = (u64{1} << 32) - 1, list_mask = index_mask + 1,
              hash_mask = ~u64{0} << (64 - hash_bits);
static_assert(hash_bits >= 12 && hash_bits <= 31, "the slot's hash bits");

// The slot of the entry with index e - 1 and hash h, in the list of
// reduced directions if `by_dir`; with e = 0, what any such slot holds
// above its index.
u64 slot_word(u64 h, bool by_dir, std::size_t e) {
	return (h & hash_mask) | (by_dir ? list_mask : 0) | e;
}

// The table and a slot's home
// ---------------------------

// The table starts with 2^least slots, 32 KiB.  A test build may start it
// smaller (RAYTALLY_LEAST), so that small inputs reach the doublings and
// the pipeline (pipeline.h), which starts once the table has grown.
#ifndef RAYTALLY_LEAST
#define RAYTALLY_LEAST 12
#endif
constexpr int least = RAYTALLY_LEAST;
static_assert(least >= 2 && least <= hash_bits, "the first table's size");

struct deleter {
	void operator()(u64 *s) const { std::free(s); }
};
std::unique_ptr<u64[], deleter> slots;
int order;  // the table has 2^order slots
std::size_t mask;  // 2^order - 1
unsigned stamp;  // how many times the table has been made anew

// Makes the table 2^k slots, the first `kept` of which it had before and
// keeps; the rest are empty.  It is made larger by realloc, which can move
// its pages rather than copy them, so that the table is never held twice.
void make_table(int k, std::size_t kept) {
	std::size_t size = std::size_t{1} << k;
	u64 *s = static_cast<u64 *>(std::realloc(slots.get(), size * sizeof(u64)));
	if (s == nullptr)
		throw std::bad_alloc();
	(void)slots.release();
	slots.reset(s);
	populate(s + kept, (size - kept) * sizeof(u64));
	std::memset(s + kept, 0, (size - kept) * sizeof(u64));
	order = k;
	mask = size - 1;
	++stamp;
}

// Whether the table is still its first, which stays in the cache.
bool first_table() { return order == least; }

// Whether n entries are more than the table holds: three quarters of its
// slots.
bool crowded(std::size_t n) { return 4 * n > 3 * (mask + 1); }

std::size_t home(u64 h) { return static_cast<std::size_t>(h >> (64 - order)); }

// Fetches the slots a search from hash h's home is likely to pass: the home's
// cache line and, when the home lies in that line's second half, the next
// one, which the slot four on then lies in.  The first table, of 32 KiB,
// stays in the cache while the points are counted, so that it is not
// worth the instructions.
void fetch_home(u64 h) {
	if (first_table())
		return;
	std::size_t j = home(h);
	prefetch(&slots[j]);
	prefetch(&slots[(j + 4) & mask]);
}

// The search from a home
// ----------------------

// Goes through the slots from hash h's home up to the first free one, and
// stops early at a slot of the list of reduced directions if `by_dir`,
// with h's hash bits, whose entry `match` takes, given its index: returns
// the slot where it stopped, the entry's or the free one.  The slots of
// other entries are passed over without a look at their entries.
template <class F>
inline std::size_t search(u64 h, bool by_dir, F match) {
	std::size_t j = home(h);
	for (u64 s; (s = slots[j]) != 0; j = (j + 1) & mask)
		if ((s & ~index_mask) == slot_word(h, by_dir, 0) &&
		    match(static_cast<std::size_t>(s & index_mask) - 1))
			break;
	return j;
}

// Puts slot s with hash h into the first free slot from its home.
void place(u64 s, u64 h) { slots[search(h, false, [](std::size_t) { return false; })] = s; }

// Doubling in place
// -----------------
//
// A slot's new home, the top bits of its hash taken one bit further, is
// twice its old home or one more.  The old slots are taken up from the last
// one back, each cleared and put in the first free slot from its new home.
// The slots its search passes are then all of the new table, as every old
// slot after it has been taken up already, so none is left behind a gap.
// A slot whose new home lies before its old place, or whose search would
// reach the end of the table, could pass old slots still to come: it waits
// until they have all been taken up.
//
// A table of 2^hash_bits slots has no room for the new homes in its slots:
// it is rebuilt from the entries, by `from_entries(k)`, which the tally
// gives, as only the tally knows the entries.
template <class F>
void grow(F from_entries) {
	std::size_t size = mask + 1;
	if (order < hash_bits) {
		make_table(order + 1, size);
		std::vector<u64> later;
		for (std::size_t g = size; g > 0; g -= 8) {
			// The full slots of the eight up to g, the last one lowest: a
			// loop over them mispredicts once, where a test of each slot
			// would about every other time.
			unsigned full = 0;
			for (unsigned i = 0; i < 8; ++i)
				full |= unsigned{slots[g - 1 - i] != 0} << i;
			for (; full != 0; full &= full - 1) {
				std::size_t o = g - 1 - static_cast<std::size_t>(ctz(full));
				u64 s = slots[o];
				slots[o] = 0;
				std::size_t j = home(s);
				while (j >= o && slots[j] != 0 && j < mask)
					++j;
				if (j >= o && slots[j] == 0)
					slots[j] = s;
				else
					later.push_back(s);
			}
		}
		for (u64 s : later)
			place(s, s);
		return;
	}
	from_entries(order + 1);
}

// The rebuild
// -----------

// Makes the table 2^k slots, empty, and puts every entry in it: the
// `nkeys` entries of the list by key, then the `ndirs` of the list by
// reduced direction, each entry's hash, hash_of(by_dir, e) for the entry
// with index e, computed `ahead` entries before it is placed and its home
// fetched meanwhile.
template <class F>
void rebuild(int k, std::size_t nkeys, std::size_t ndirs, F hash_of) {
	make_table(k, 0);
	constexpr std::size_t ahead = 16;
	u64 hashes[ahead];
	for (bool by_dir : {false, true}) {
		std::size_t n = by_dir ? ndirs : nkeys;
		for (std::size_t e = 0; e < n + ahead; ++e) {
			if (e >= ahead) {
				u64 h = hashes[e % ahead];
				place(slot_word(h, by_dir, e - ahead + 1), h);
			}
			if (e < n) {
				hashes[e % ahead] = hash_of(by_dir, e);
				prefetch(&slots[home(hashes[e % ahead])]);
			}
		}
	}
}

}  // namespace

// ---- src/tally.h -----------------------------------------------------------

// The tally: how many points lie on each ray met.
//
// A ray is looked up in one of two ways (ray.h).  Most rays are looked up by
// the key of their direction: the table holds at most one such ray for each
// key, stored with the first direction it was met by, and a direction
// counts there only when it lies on that very ray.  The keys start coarse
// and are made fine, once, when two rays are first found to share one
// (count_later).  A ray whose fine key another ray holds, or whose reduced
// direction is too large for a key, is looked up by its reduced direction
// instead.  Either way a lookup passes at most one entry of its own key or
// direction, so no input can lengthen its search beyond what the seeded
// hash allows (hash.h).
//
// The entries sit in chunks that never move, one list for each way of
// looking up.  The table over them (table.h) holds only where each entry
// is and some bits of its hash.  Memory grows with the number of distinct
// rays only.
//
// What the rest of the program calls: start_tally and largest (main.cpp);
// count_point, look_up and fetch_entry, count_by_look and count_later, and
// of the table fetch_home and first_table (pipeline.h).  Nothing outside
// reads the tally's state.

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <new>
#include <vector>

namespace {

// The entries
// -----------

// The entry of a ray looked up by key, in 16 bytes.  The components of
// its first direction are below 2^53 in magnitude: each word holds one's
// magnitude in its low 53 bits and its sign in the next, so that a point
// is tested against the entry with the magnitudes it is keyed by.  The ten
// bits above them in each word hold the ray's count modulo 2^20, the low
// half in `a`; what that leaves out goes to `carries`, which rays with more
// than a million points need.
struct key_entry {
	u64 a, b;
};
constexpr u64 one = u64{1} << 54;  // 1 in a word's top ten bits
constexpr u64 magnitude = lim - 1;  // a word's low 53 bits
std::map<std::size_t, i64> carries;  // by the entry's index

u64 pack_field(u64 m, u64 neg) { return m | neg << 53; }
key_entry pack_entry(const offset &o) { return {pack_field(o.a, o.na), pack_field(o.b, o.nb)}; }
i64 low_count(key_entry e) { return static_cast<i64>(e.a >> 54 | (e.b >> 54) << 10); }
key entry_key(key_entry e) { return key_of(e.a & magnitude, e.b & magnitude); }
u64 entry_hash(key_entry e) { return key_hash(entry_key(e), e.a >> 53 & 1, e.b >> 53 & 1); }

// Whether the small offset o and the first direction of entry e have
// components of the same signs.
bool same_signs(const offset &o, key_entry e) {
	return (((e.a >> 53 ^ o.na) | (e.b >> 53 ^ o.nb)) & 1) == 0;
}

// Whether the small offset o lies on the ray of entry e.
bool lies_on(const offset &o, key_entry e) {
	return same_signs(o, e) && parallel(o.a, o.b, e.a & magnitude, e.b & magnitude);
}

// The entry of a ray looked up by its reduced direction.
struct dir_entry {
	dir d;
	i64 count;
};

// One list of entries, in the order first met.
template <class entry>
struct list {
	static constexpr std::size_t chunk = 1 << 12;
	std::vector<std::unique_ptr<entry[]>> chunks;
	std::size_t size = 0;

	entry &operator[](std::size_t e) { return chunks[e / chunk][e % chunk]; }

	void add(entry e) {
		if (size == index_mask)
			throw std::bad_alloc();  // no more indices
		if (size % chunk == 0) {
			chunks.emplace_back(new entry[chunk]);
			populate(chunks.back().get(), chunk * sizeof(entry));
		}
		(*this)[size++] = e;
	}

	// Calls f on each entry, in order, a chunk at a time.
	template <class F>
	void each(F f) const {
		for (std::size_t e = 0; e < size; e += chunk) {
			const entry *c = chunks[e / chunk].get();
			for (std::size_t j = 0, got = std::min(chunk, size - e); j < got; ++j)
				f(c[j]);
		}
	}
};

list<key_entry> bykey;  // looked up by key
list<dir_entry> bydir;  // looked up by reduced direction

// The table over the entries
// --------------------------

void start_tally() {
	seed_hashes();
	make_table(least, 0);
}

// Makes the table 2^k slots, and puts every entry in it anew, by its hash
// as it is now.
void rebuild_from_entries(int k) {
	rebuild(k, bykey.size, bydir.size, [](bool by_dir, std::size_t e) {
		return by_dir ? dir_hash(bydir[e].d) : entry_hash(bykey[e]);
	});
}

// Puts the newest entry of a list, its `size`-th, with hash h into the
// table, at the free slot j its search ended on, and grows the table if it
// is then more than three quarters full.
void index_entry(bool by_dir, std::size_t size, u64 h, std::size_t j) {
	slots[j] = slot_word(h, by_dir, size);
	if (crowded(bykey.size + bydir.size))
		grow(rebuild_from_entries);
}

// Counting a point
// ----------------

// Counts one more point on the ray with reduced direction d and hash h.
void count_dir(dir d, u64 h) {
	bool met = false;
	std::size_t j = search(h, true, [&](std::size_t i) {
		dir_entry &e = bydir[i];
		if (e.d.a == d.a && e.d.b == d.b) {
			++e.count;
			met = true;
		}
		return met;
	});
	if (met)
		return;
	bydir.add({d, 1});
	index_entry(true, bydir.size, h, j);
}

// Carries the count of entry i past 2^20, once its low half has wrapped.
void carry(std::size_t i) {
	key_entry &e = bykey[i];
	e.b += one;
	if (e.b < one)
		carries[i] += i64{1} << 20;
}

// Counts one more point on the ray of entry e, the i-th.
inline void count_on(key_entry &e, std::size_t i) {
	e.a += one;
	if (e.a < one)  // the low half of the count wrapped
		carry(i);
}

// Puts a new ray, of the small offset o with hash h, into the table at the
// free slot j.
inline void add_ray(const offset &o, u64 h, std::size_t j) {
	key_entry e = pack_entry(o);
	e.a += one;
	bykey.add(e);
	index_entry(false, bykey.size, h, j);
}

// Whether two rays have been found to share a coarse key: the keys are to
// be made fine (count_later).
bool tied;

// Counts one more point at offset o, with its hash h = offset_hash(o), and
// returns true.  A ray whose key another ray holds is to be looked up by
// its reduced direction instead: then o and h are made that direction and
// its hash, its home is fetched, and the result is false, so that the
// caller can count it later (count_later), when the home is likely to be
// in the cache.  While the keys are coarse, such a ray is instead left as
// it is, to be counted later too, once the keys are fine.
bool count_by_search(offset &o, u64 &h) {
	if (!o.small) {
		count_dir(dir_of(o), h);
		return true;
	}
	bool counted = false, shared = false;
	std::size_t j = search(h, false, [&](std::size_t i) {
		key_entry &e = bykey[i];
		if (lies_on(o, e)) {
			count_on(e, i);
			return counted = true;
		}
		return shared = same_signs(o, e) && key_of(o.a, o.b) == entry_key(e);
	});
	if (counted)
		return true;
	if (!shared) {
		add_ray(o, h, j);
		return true;
	}
#ifndef RAYTALLY_COARSE_KEY
	if (!fine_keys) {
		tied = true;
		return false;
	}
#endif
	o = reduce(o);
	h = dir_hash(dir_of(o));
	fetch_home(h);
	return false;
}

// The same, with the two common cases first and inline, both for rays
// looked up by key: a ray met before whose entry's slot is its home, and a
// new ray whose home is free.  An empty slot can hold what a key's slot
// holds above its index, 0, so it is ruled out first.
inline bool count_point(offset &o, u64 &h) {
	if (o.small) {
		std::size_t j = home(h);
		u64 s = slots[j];
		if (s == 0) {
			add_ray(o, h, j);
			return true;
		}
		if ((s & ~index_mask) == slot_word(h, false, 0)) {
			std::size_t i = (s & index_mask) - 1;
			key_entry &e = bykey[i];
			if (lies_on(o, e)) {
				count_on(e, i);
				return true;
			}
		}
	}
	return count_by_search(o, h);
}

// Looks
// -----

// Where the lookup of a ray by key will go, found ahead of counting its
// point (look_up): the first entry from the ray's home with the bits of
// its hash, or none, and then the free slot where the search ends.  The
// entry found is fetched meanwhile (fetch_entry), and the point counted
// later (count_by_look), trusting its look only as far as the table cannot
// have changed since.
struct look {
	std::size_t entry;  // the entry's index + 1, or 0 for none
	std::size_t free_at;  // with none, the free slot
	unsigned stamp;  // the table's stamp when the look was taken
};

inline look look_up(u64 h) {
	std::size_t j = search(h, false, [](std::size_t) { return true; });
	return {static_cast<std::size_t>(slots[j] & index_mask), j, stamp};
}

// Asks for the entry a look found, if any, to be brought into the cache.
void fetch_entry(const look &l) {
	if (l.entry != 0)
		prefetch(&bykey[l.entry - 1]);
}

// Counts a point, as count_point does, whose ray was looked up ahead, by
// look l.  The entry it found, if it lies on the ray, is the ray's: an
// entry of another ray with the same key lies further on, if at all.  With
// no entry found, the ray is new if the free slot where the look ended is
// still free in the same table: a table only fills free slots, so the
// slots before that one still hold other keys, and a new entry of this key
// could only have gone there.  Anything else is looked up again.
inline bool count_by_look(offset &o, u64 &h, const look &l) {
	if (!o.small || l.stamp != stamp)
		return count_point(o, h);
	if (l.entry != 0) {
		key_entry &e = bykey[l.entry - 1];
		if (lies_on(o, e)) {
			count_on(e, l.entry - 1);
			return true;
		}
	} else if (slots[l.free_at] == 0) {
		add_ray(o, h, l.free_at);
		return true;
	}
	return count_by_search(o, h);
}

// Points left for later
// ---------------------

// Counts the n points at o, with hashes h, that count_point() or
// count_by_look() left for later, and returns whether the keys turned fine
// meanwhile.  If two rays were found to share a coarse key, the keys are
// made fine first and the table rebuilt with them, so that each ray is
// found by its fine key from then on: until then every ray in the table
// has a coarse key of its own, and none has been looked up by its reduced
// direction for want of one, so none is counted in two places.  Those
// points are then hashed again; so must be any others whose hashes were
// taken with the coarse keys.  A point may still meet a ray with its fine
// key and go on to its reduced direction, a second call.
bool count_later(offset *o, u64 *h, std::size_t n) {
	bool turned = tied;
	if (tied) {
		tied = false;
		fine_keys = true;
		rebuild_from_entries(order);
		for (std::size_t j = 0; j < n; ++j) {
			h[j] = offset_hash(o[j]);
			fetch_home(h[j]);
		}
	}
	for (std::size_t j = 0; j < n; ++j)
		while (!count_point(o[j], h[j])) {
		}
	return turned;
}

// The answer
// ----------

// The largest count in the tally, or 0 if it is empty.  It is taken once,
// at the end, from the entries, rather than after every point.
i64 largest() {
	i64 best = 0;
	bykey.each([&](key_entry e) { best = std::max(best, low_count(e)); });
	for (auto [i, c] : carries)
		best = std::max(best, c + low_count(bykey[i]));
	bydir.each([&](const dir_entry &e) { best = std::max(best, e.count); });
	return best;
}

}  // namespace

// ---- src/pipeline.h --------------------------------------------------------

// The pipeline: the points, from the input to the tally, in batches of 16
// that go through three stages, so that a point on a ray met before waits
// for neither its slot nor its entry, even in a table far larger than the
// caches.  Each column below is a round:
//
//     batch t:       read   look   count
//     batch t + 1:          read   look   count
//     batch t + 2:                 read   look   count
//
// A batch is read and the home slots of its points' rays fetched; a round
// later it is looked up in those slots, in the cache by then, and the
// entries found are fetched; a round after that it is counted, its slots and
// entries in the cache.  The batches are a ring of three, indexed by the
// batch number: batch t is ring[t % 3] from its reading to its count, and
// batch t + 3 is read into it the round after.  Whatever the table does while
// a batch is in flight, its points are counted as if they had been looked up
// only then (tally.h); when the keys turn fine, the hashes of the points in
// flight are made anew.

#include <cstddef>

namespace {

// The reference point and the count, which main.cpp reads from the header,
// and the points as they are read.
i64 n, m;   // the reference point
i64 k;      // how many points the input announces
i64 nread;  // how many points have been read; -2 and -1 in the header
i64 x, y;   // the point being read

constexpr std::size_t batch_size = 16, stages = 3;

struct batch {
	offset o[batch_size];
	u64 h[batch_size];
	look l[batch_size];
	std::size_t size;
};

// The stages
// ----------

// Reads up to a batch of points into b, and fetches their home slots;
// counts in `same` the points equal to (n, m).
void read_batch(batch &b, i64 &same) {
	std::size_t got = 0;  // kept apart from b.size, which the stores could alias
	for (; got < batch_size && nread < k; ++nread) {
		if (!take_pair(x, y)) {
			need_number(x);
			need_number(y);
		}
		if (x == n && y == m) {
			++same;
			continue;
		}
		b.o[got] = between(n, m, x, y);
		b.h[got] = offset_hash(b.o[got]);
		fetch_home(b.h[got]);
		++got;
	}
	b.size = got;
}

// Looks up the rays of a batch, and fetches the entries found.
void look_batch(batch &b) {
	for (std::size_t j = 0, got = b.size; j < got; ++j) {
		if (b.o[j].small) {
			const look &l = b.l[j] = look_up(b.h[j]);
			fetch_entry(l);
		}
	}
}

// Counts a batch, each point by count_one(j), which is false for a point
// that the tally leaves for later, such as one whose ray is to be looked
// up by its reduced direction instead: those are counted after the rest
// of the batch.  Returns whether the keys turned fine.
template <class F>
bool count_batch(batch &b, F count_one) {
	std::size_t later = 0, got = b.size;
	for (std::size_t j = 0; j < got; ++j) {
		if (!count_one(j)) {
			b.o[later] = b.o[j];
			b.h[later++] = b.h[j];
		}
	}
	b.size = 0;
	return count_later(b.o, b.h, later);
}

// Counts a batch as soon as it is read.
bool count_now(batch &b) {
	return count_batch(b, [&b](std::size_t j) { return count_point(b.o[j], b.h[j]); });
}

// Counts a batch by the looks taken a round before.
bool count_looked(batch &b) {
	return count_batch(b, [&b](std::size_t j) { return count_by_look(b.o[j], b.h[j], b.l[j]); });
}

// The rounds
// ----------

// Runs the k points through the pipeline; returns how many are equal to
// (n, m).
i64 run_pipeline() {
	i64 same = 0;
	// The batches are local, so that the compiler knows that storing into
	// them changes none of the reader's state.
	batch ring[stages];
	for (batch &b : ring)
		b.size = 0;
	nread = 0;
	// Round t reads batch t, looks up batch t - 1 and counts batch t - 2.
	std::size_t t = 0;
	batch *reading, *looking, *counting;
	auto turn = [&] {
		reading = &ring[t % stages];
		looking = &ring[(t + 2) % stages];
		counting = &ring[(t + 1) % stages];
	};
	turn();
	while (nread < k || looking->size + counting->size > 0) {
		read_batch(*reading, same);
		bool became_fine;
		// While the first table lasts, a batch is counted as soon as it is
		// read, as there is nothing to fetch; the rounds start once the
		// table has grown, and never stop.
		if (first_table() && looking->size + counting->size == 0) {
			became_fine = count_now(*reading);
		} else {
			look_batch(*looking);
			became_fine = count_looked(*counting);
			++t;
			turn();
		}
		if (became_fine)
			for (batch &b : ring)
				for (std::size_t j = 0; j < b.size; ++j)
					b.h[j] = offset_hash(b.o[j]);
	}
	return same;
}

}  // namespace

// ---- src/main.cpp ----------------------------------------------------------

// raytally: read a reference point and k points, all integers, and print the
// largest number of those points that lie on one ray from the reference point.
//
// The program reads the header, runs the points through the pipeline
// (pipeline.h), which turns each point other than the reference point into
// a direction along its ray (ray.h) and counts the points per ray
// (tally.h), and prints the answer.  A point equal to the reference point
// lies on every ray, so it is counted apart and added to the largest count
// at the end.

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

// The hook that the refusals call (refuse.h): writes what is being read
// into `to`, for messages.
void name_reading(char *to, std::size_t size) {
	if (nread < 0)
		std::snprintf(to, size, "the %s", nread == -2 ? "reference point" : "count");
	else
		std::snprintf(to, size, "point %lld of %lld", static_cast<long long>(nread) + 1,
		    static_cast<long long>(k));
}

// Reads the reference point and the count of points.
void read_header() {
	nread = -2;
	need_number(n);
	need_number(m);
	nread = -1;
	need_number(k);
}

// Writes the answer, one line.
void print(i64 ans) {
	char out[24];
	auto r = std::to_chars(out, out + sizeof out - 1, ans);
	*r.ptr++ = '\n';
	auto len = static_cast<std::size_t>(r.ptr - out);
	if (std::fwrite(out, 1, len, stdout) != len || std::fflush(stdout) != 0)
		die("write error: %s", std::strerror(errno));
}

void run() {
	read_header();
	start_tally();
	i64 same = run_pipeline();  // the points equal to (n, m)
	print(same + largest());
}

}  // namespace

int main() {
	try {
		run();
	} catch (const std::bad_alloc &) {
		die("out of memory");
	}
	return 0;
}
)raytally"},
	    {"docs/simple.cpp", R"raytally(// The method of raytally on one screen: the largest number of points that
// lie on one ray from a reference point.  This version trusts its input;
// the program in src/ checks every token and is much faster.
//
//     g++ -std=c++17 -O2 docs/simple.cpp -o simple && ./simple < examples/sample.txt

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <tuple>

using i64 = std::int64_t;
using u64 = std::uint64_t;

// Euclid's greatest common divisor, for a and b not both 0.
u64 gcd(u64 a, u64 b) {
	while (b != 0) {
		u64 r = a % b;
		a = b;
		b = r;
	}
	return a;
}

// |v - w|, exact for any two signed 64-bit values: the difference is taken
// in unsigned arithmetic, where it always fits, though x - n may not fit
// in a signed value.
u64 dist(i64 v, i64 w) { return v < w ? u64(w) - u64(v) : u64(v) - u64(w); }

int main() {
	std::ios::sync_with_stdio(false);
	i64 n, m, k;  // the reference point, and how many points follow
	std::cin >> n >> m >> k;

	// A ray from (n, m) is named by the direction of any of its points,
	// reduced by the gcd of its components: the signs of the components and
	// their magnitudes divided by the gcd.  Every point of the ray, at any
	// distance, gives the same name, and no other ray does.
	std::map<std::tuple<bool, u64, bool, u64>, i64> chk;
	i64 same = 0;  // points equal to (n, m): they lie on every ray
	i64 best = 0;  // the largest count of a ray
	for (i64 i = 0; i < k; ++i) {
		i64 x, y;
		if (!(std::cin >> x >> y))
			break;  // the input ended early
		u64 a = dist(x, n), b = dist(y, m);
		if (a == 0 && b == 0) {
			++same;
			continue;
		}
		u64 g = gcd(a, b);
		best = std::max(best, ++chk[{x < n, a / g, y < m, b / g}]);
	}
	i64 ans = same + best;
	std::cout << ans << '\n';
}
)raytally"},
	    {"kit/wrong/atan2.cpp", R"raytally(// Wrong answer: each ray named by its angle, atan2(dy, dx), as a double.
// The angles of neighbouring rays far from the reference point differ by
// less than a double can tell apart, so such rays are counted as one.
// Broken by the family `double`.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::map<double, long long> rays;
	long long same = 0, best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		best = std::max(best, ++rays[std::atan2(double(dy), double(dx))]);
	}
	std::printf("%lld\n", same + best);
}
)raytally"},
	    {"kit/wrong/cross-overflow.cpp", R"raytally(// Wrong answer: the offsets sorted by angle, comparing two of them by the
// sign of their cross product, taken in 64-bit integers.  Once offsets pass
// about 3 * 10^9 the product overflows, the order is no longer an order,
// and the points of one ray end up apart.  Broken by the family `large`
// once coordinates reach about 2^32.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

struct pt {
	long long x, y;
};

// 0 for angles in [0, pi), 1 for [pi, 2 pi).
int half(pt p) { return p.y > 0 || (p.y == 0 && p.x > 0) ? 0 : 1; }
long long cross(pt p, pt q) { return p.x * q.y - p.y * q.x; }
bool before(pt p, pt q) { return half(p) != half(q) ? half(p) < half(q) : cross(p, q) > 0; }
bool together(pt p, pt q) { return half(p) == half(q) && cross(p, q) == 0; }

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::vector<pt> v;
	long long same = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		if (x == n && y == m)
			same++;
		else
			v.push_back({x - n, y - m});
	}
	std::stable_sort(v.begin(), v.end(), before);
	long long best = 0, run = 0;
	for (std::size_t i = 0; i < v.size(); i++) {
		run = i > 0 && together(v[i - 1], v[i]) ? run + 1 : 1;
		best = std::max(best, run);
	}
	std::printf("%lld\n", same + best);
}
)raytally"},
	    {"kit/wrong/distinct-points.cpp", R"raytally(// Wrong answer: the points are put in a set first, so a point given twice
// counts once.  Broken by the family `repeat`.
#include <cstdio>
#include <iostream>
#include <map>
#include <numeric>
#include <set>
#include <utility>

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::set<std::pair<long long, long long>> points;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		points.insert({x, y});
	}
	std::map<std::pair<long long, long long>, long long> rays;
	long long same = 0, best = 0;
	for (auto [px, py] : points) {
		long long dx = px - n, dy = py - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		long long g = std::gcd(dx, dy);
		best = std::max(best, ++rays[{dx / g, dy / g}]);
	}
	std::printf("%lld\n", same + best);
}
)raytally"},
	    {"kit/wrong/double-slope.cpp", R"raytally(// Wrong answer: the slope dy / dx kept as a double.  Neighbouring rays far
// from the reference point, such as (t, t + 1) and (t + 1, t + 2) for t near
// 10^9, have slopes that differ by less than a double can tell apart, so
// they are counted as one ray.  Broken by the family `double`.
#include <cstdio>
#include <iostream>
#include <limits>
#include <map>
#include <utility>

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::map<std::pair<double, bool>, long long> rays;
	long long same = 0, best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		double inf = std::numeric_limits<double>::infinity();
		double slope = dx == 0 ? (dy > 0 ? inf : -inf) : double(dy) / double(dx);
		best = std::max(best, ++rays[{slope, dx > 0}]);
	}
	std::printf("%lld\n", same + best);
}
)raytally"},
	    {"kit/wrong/int32.cpp", R"raytally(// Wrong answer: coordinates read and subtracted as 32-bit ints.  A
// coordinate beyond 2^31 - 1 cannot be read, and an offset from one corner
// of the box to the other, 2C, overflows once C reaches 2^30.  Broken by the
// families `axes` and `large` once C reaches about 3 * 10^9.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <numeric>
#include <utility>

int main() {
	int n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::map<std::pair<int, int>, int> rays;
	int same = 0, best = 0;
	for (int i = 0; i < k; i++) {
		std::cin >> x >> y;
		int dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		int g = std::gcd(std::abs(dx), std::abs(dy));
		best = std::max(best, ++rays[{dx / g, dy / g}]);
	}
	std::printf("%d\n", same + best);
}
)raytally"},
	    {"kit/wrong/long-double-slope.cpp", R"raytally(// Wrong answer: the slope dy / dx kept as a long double, which on x86 has a
// 64-bit mantissa.  That tells apart every pair of rays whose offsets are
// below about 3 * 10^9, but not neighbouring rays further out, such as
// (t, t + 1) and (t + 1, t + 2) for t near 10^10.  Broken by the family
// `ldouble` once coordinates reach about 3 * 10^9 (or offsets twice that).
#include <cstdio>
#include <iostream>
#include <limits>
#include <map>
#include <utility>

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::map<std::pair<long double, bool>, long long> rays;
	long long same = 0, best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		long double inf = std::numeric_limits<long double>::infinity();
		long double slope = dx == 0 ? (dy > 0 ? inf : -inf) : (long double)dy / (long double)dx;
		best = std::max(best, ++rays[{slope, dx > 0}]);
	}
	std::printf("%lld\n", same + best);
}
)raytally"},
	    {"kit/wrong/reference-crash.cpp", R"raytally(// Run-time error: a point equal to the reference point has the offset
// (0, 0), whose gcd is 0, and dividing by it ends the program.  Broken by
// the family `reference`.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <utility>

long long gcd(long long a, long long b) {
	while (b != 0) {
		long long r = a % b;
		a = b;
		b = r;
	}
	return a;
}

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::map<std::pair<long long, long long>, long long> rays;
	long long best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		long long g = gcd(std::llabs(dx), std::llabs(dy));
		best = std::max(best, ++rays[{dx / g, dy / g}]);
	}
	std::printf("%lld\n", best);
}
)raytally"},
	    {"kit/wrong/reference-left-out.cpp", R"raytally(// Wrong answer: points equal to the reference point are skipped.  Such a
// point lies on every ray, so it belongs to the largest group too.  Broken
// by the family `reference`.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <numeric>
#include <utility>

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::map<std::pair<long long, long long>, long long> rays;
	long long best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0)
			continue;
		long long g = std::gcd(dx, dy);
		best = std::max(best, ++rays[{dx / g, dy / g}]);
	}
	std::printf("%lld\n", best);
}
)raytally"},
	    {"kit/wrong/signed-euclid.cpp", R"raytally(// Wrong answer: Euclid's loop run on a signed component.  C++'s % keeps the
// sign of the dividend, so the loop can end on a negative divisor, and
// dividing by it turns the key of a ray into the key of the opposite ray:
// gcd(4, -2) comes out as -2, and (4, -2) is keyed as (-2, 1), the key of
// (-4, 2).  Broken by the family `euclid`.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <utility>

long long gcd(long long a, long long b) {
	while (b != 0) {
		long long r = a % b;
		a = b;
		b = r;
	}
	return a;
}

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::map<std::pair<long long, long long>, long long> rays;
	long long same = 0, best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		long long g = gcd(std::llabs(dx), dy);
		best = std::max(best, ++rays[{dx / g, dy / g}]);
	}
	std::printf("%lld\n", same + best);
}
)raytally"},
	    {"kit/wrong/vertical-line.cpp", R"raytally(// Wrong answer: a ray named by its slope as a fraction in lowest terms, with
// a positive denominator, and by which side of the reference point it lies
// on, told by the sign of dx alone.  Straight up and straight down both have
// dx = 0, so the two vertical rays are counted as one line.  Broken by the
// family `opposite`.
#include <cstdio>
#include <iostream>
#include <map>
#include <numeric>
#include <tuple>

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::map<std::tuple<long long, long long, bool>, long long> rays;
	long long same = 0, best = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		long long g = std::gcd(dx, dy);
		long long p = dy / g, q = dx / g;  // the slope p / q
		if (q < 0) {
			p = -p;
			q = -q;
		}
		if (q == 0)
			p = 1;
		best = std::max(best, ++rays[{p, q, dx > 0}]);
	}
	std::printf("%lld\n", same + best);
}
)raytally"},
	};
	return all;
}

}  // namespace
