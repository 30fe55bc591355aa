// catalogue: the wrong answers contestants write, made from their parts,
// each judged on the tests of a problem package.
//
//     catalogue DIR [--jobs N] [--all]    the score of the package DIR
//     catalogue DIR --only                and, for each test, the wrong variants only it breaks
//     catalogue --measure TEST            the cost of a counted step, timed on TEST
//
// A contestant's answer is four choices: how it reads the numbers, the key
// it gives a direction, where it keeps the keys (or a sort that counts
// runs), and what it does with a point equal to the reference point.  Each
// choice is a small piece below; every answer of the pieces is a variant,
// and each variant is judged on every test of the package in the judge's
// order, samples first, until its first failure: a wrong answer, a crash,
// or work past the time limit.  The work of a table is not timed but
// counted, as the table does it (the keys walked past in a bucket, the
// slots probed), with a model of the table that this build's library
// grows as it grows its own (tests/catalogue.cpp checks the models against
// the real tables on each test it judges, with --measure), and the count
// is turned into seconds with a measured cost a step.  So a variant that
// takes minutes is judged in a moment, and no run is timed on a shared
// machine.
//
// Each variant is also said to be right or wrong within the package's
// bounds by an argument, given with its piece (`wrong_at` below); the
// score says how many are wrong, how many of those the package breaks,
// which it does not, and whether any said to be right fails a test.  Exit
// status 0 when the package breaks every wrong variant and passes every
// right one, 1 when not, 2 on bad arguments.
//
// Each group of variants that share a reading and a key runs in a process
// of its own, forked, so that a key that divides by zero, or a sort whose
// comparison is no order, crashes that process alone, as it would crash
// the contestant's.  Linux and libstdc++ only (fork, pb_ds, the rehash
// policy of libstdc++).

#include <ext/pb_ds/assoc_container.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using i64 = std::int64_t;
using u64 = std::uint64_t;
using i32 = std::int32_t;
using u32 = std::uint32_t;
__extension__ typedef __int128 wide;

[[noreturn]] void die(int status, const char *what, const std::string &more = "") {
	std::fprintf(stderr, "catalogue: %s%s\n", what, more.c_str());
	std::exit(status);
}

// ---- The cost of a step ---------------------------------------------------
//
// Measured with --measure on this kit's tests of 10^5 points of the
// families that fill one bucket (xor, reserve, combine, mask), on the
// machine of the benchmark: a key walked past in a bucket of unordered_map
// (1.7 to 9.7 ns), in a chain of cc_hash_table (0.85 to 1.35 ns), a slot
// of gp_hash_table probed (0.58 to 0.78 ns), a subtraction of Euclid's
// algorithm by subtraction (0.77 to 1.4 ns); and, timing kit/wrong's
// quicksort.cpp, a comparison of the quicksort 0.57 ns.  The costs of a
// slot, a subtraction and a comparison are taken a little below the least,
// so that work said to be past the limit is so on a machine somewhat
// faster too.  The key of unordered_map and of cc_hash_table are taken at
// 2 and 1.25 ns, above their least: a step costs what the hash makes it
// (its cached code taken modulo the bucket count at every key, or not), and
// the variants the package passes the limit by least, those aimed at in a
// quarter of a test (h(a) ^ (h(b) << s) for s from 10 to 13, and the folds
// in cc_hash_table), take 7 ns and 1.3 ns a step: h(a) ^ (h(b) << 12) with
// reserve(k), counted here 1.1 times the limit, runs 3.8 times it.
constexpr double bucket_ns = 2.0, chain_ns = 1.25, probe_ns = 0.55, subtract_ns = 0.75;
// A comparison of a hand-written quicksort.
constexpr double compare_ns = 0.55;

// ---- The package ----------------------------------------------------------

struct test {
	std::string name;
	i64 n = 0, m = 0;
	std::vector<std::pair<i64, i64>> points;
	i64 answer = 0;
};

struct package {
	u64 c = 0;
	i64 k = 0;
	double limit = 1;
	std::vector<test> tests;
};

std::string slurp(const fs::path &p) {
	std::string s;
	if (std::FILE *f = std::fopen(p.string().c_str(), "rb")) {
		char buf[1 << 16];
		for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
			s.append(buf, n);
		std::fclose(f);
	}
	return s;
}

// The number after `flag` in a text, as the files of the validator's
// bounds give it, in either layout ("--max 100" or "--max", "100").
bool after(const std::string &s, const std::string &flag, u64 &v) {
	for (std::size_t at = 0; (at = s.find(flag, at)) != std::string::npos; at += flag.size()) {
		std::size_t j = at + flag.size();
		if (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '-'))
			continue;
		while (j < s.size() && !std::isdigit(static_cast<unsigned char>(s[j])) && s[j] != '\n' && s[j] != '-')
			++j;
		if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
			v = std::strtoull(s.c_str() + j, nullptr, 10);
			return true;
		}
	}
	return false;
}

package load(const fs::path &root) {
	package p;
	bool c = false, k = false;
	for (const char *f : {"data/testdata.yaml", "data/test_group.yaml", "data/secret/test_group.yaml",
	         "data/secret/testdata.yaml"}) {
		std::string s = slurp(root / f);
		u64 v;
		if (!c && after(s, "--max", v))
			p.c = v, c = true;
		if (!k && after(s, "--max-k", v))
			p.k = static_cast<i64>(v), k = true;
	}
	if (!c || !k)
		die(2, "no bounds (--max and --max-k) in the validator's settings of ", root.string());
	std::string tl = slurp(root / ".timelimit");
	if (tl.empty()) {
		std::string y = slurp(root / "problem.yaml");
		std::size_t at = y.find("time_limit:");
		if (at != std::string::npos)
			tl = y.substr(at + 11);
	}
	if (!tl.empty())
		p.limit = std::atof(tl.c_str());
	for (const char *folder : {"sample", "secret"}) {
		std::vector<fs::path> ins;
		std::error_code ec;
		for (const auto &e : fs::directory_iterator(root / "data" / folder, ec))
			if (e.path().extension() == ".in")
				ins.push_back(e.path());
		std::sort(ins.begin(), ins.end());
		for (const fs::path &in : ins) {
			test t;
			t.name = std::string(folder) + "/" + in.stem().string();
			std::string s = slurp(in);
			char *at = s.data();
			t.n = std::strtoll(at, &at, 10);
			t.m = std::strtoll(at, &at, 10);
			i64 count = std::strtoll(at, &at, 10);
			t.points.resize(static_cast<std::size_t>(std::max<i64>(count, 0)));
			for (auto &pt : t.points) {
				pt.first = std::strtoll(at, &at, 10);
				pt.second = std::strtoll(at, &at, 10);
			}
			fs::path ans = in;
			t.answer = std::atoll(slurp(ans.replace_extension(".ans")).c_str());
			p.tests.push_back(std::move(t));
		}
	}
	if (p.tests.empty())
		die(2, "no tests in ", root.string());
	return p;
}

// ---- How it reads ---------------------------------------------------------
//
// The coordinates read as int, long long or double, and the offset from
// the reference point taken in that type.  As int, a coordinate past 2^31
// fails the read (the answer is then garbage), and an offset past it wraps;
// as double, coordinates and offsets past 2^53 are rounded.  The key is
// given the offset both as an integer and as a double.

enum read_as {
	as_long,
	as_int,
	as_double
};  // long long first: the others are judged as it is where they read the same
const char *const read_names[] = {"long long", "int", "double"};

struct off {
	i64 x, y;
	double fx, fy;
};

// Whether the test can be read at all as `how`.
bool readable(read_as how, const test &t) {
	if (how != as_int)
		return true;
	auto fits = [](i64 v) { return v >= INT32_MIN && v <= INT32_MAX; };
	if (!fits(t.n) || !fits(t.m))
		return false;
	for (auto [x, y] : t.points)
		if (!fits(x) || !fits(y))
			return false;
	return true;
}

off offset(read_as how, i64 x, i64 y, i64 n, i64 m) {
	off o{};
	if (how == as_int) {
		o.x = static_cast<i32>(static_cast<u32>(x) - static_cast<u32>(n));
		o.y = static_cast<i32>(static_cast<u32>(y) - static_cast<u32>(m));
	} else if (how == as_long) {
		o.x = static_cast<i64>(static_cast<u64>(x) - static_cast<u64>(n));
		o.y = static_cast<i64>(static_cast<u64>(y) - static_cast<u64>(m));
	} else {
		o.fx = static_cast<double>(x) - static_cast<double>(n);
		o.fy = static_cast<double>(y) - static_cast<double>(m);
		auto whole = [](double v) {
			return v >= 0x1p63 ? INT64_MAX : v <= -0x1p63 ? INT64_MIN : static_cast<i64>(v);
		};
		o.x = whole(o.fx), o.y = whole(o.fy);
		return o;
	}
	o.fx = static_cast<double>(o.x), o.fy = static_cast<double>(o.y);
	return o;
}

// ---- The key of a direction -----------------------------------------------

// Euclid's loop on signed values, as `std::__gcd` and hand-written loops
// run it: % keeps the dividend's sign, so the result can be negative.
i64 signed_gcd(i64 a, i64 b) {
	while (b != 0) {
		i64 t = a % b;
		a = b;
		b = t;
	}
	return a;
}

u64 magnitude(i64 v) { return v < 0 ? 0 - static_cast<u64>(v) : static_cast<u64>(v); }

// Euclid by subtraction on the magnitudes; counts its steps, which are as
// many as the quotients of Euclid's loop add up to, so they are counted by
// that loop.
u64 subtract_gcd(u64 a, u64 b, u64 &steps) {
	if (a == 0 || b == 0)
		return a + b;
	while (b != 0) {
		steps += a / b;
		u64 t = a % b;
		a = b;
		b = t;
	}
	--steps;  // the last subtraction leaves a == b and stops
	return a;
}

// Stein's binary gcd, its trailing zeros counted in `bits` bits: with 32,
// as __builtin_ctz counts them in a 64-bit value cut to 32 bits (tzcnt,
// which gives 32 for 0), a value with 33 or more trailing zeros keeps some.
int ctz(u64 v, int bits) {
	if (bits == 32)
		v = static_cast<u32>(v);
	int n = 0;
	while (n < bits && !(v >> n & 1))
		++n;
	return n;
}
u64 stein_gcd(u64 a, u64 b, int bits) {
	if (a == 0 || b == 0)
		return a | b;
	int shift = ctz(a | b, bits);
	a >>= ctz(a, bits);
	do {
		b >>= ctz(b, bits);
		if (a > b)
			std::swap(a, b);
		b -= a;
	} while (b != 0);
	return a << shift;
}

// The reduced pair (a, b), or the slope (p, q) = (dy, dx) reduced, by the
// rule of each.  g is the divisor; a zero offset divides by zero, as the
// contestant's program does.
enum pair_kind {
	gcd_std,
	gcd_signed,
	gcd_subtract,
	gcd_none,
	gcd_stein,
	gcd_stein32,
	slope_kept,
	slope_q,
	slope_p,
	slope_abs
};
const char *const pair_names[] = {"gcd", "gcd signed", "gcd by subtraction", "no gcd", "gcd by Stein",
    "gcd by Stein with a 32-bit ctz", "slope p/q", "slope p/q with q > 0", "slope p/q with p > 0", "slope |p|/|q|"};

struct pair_key {
	pair_kind kind;
	u64 steps = 0;
	using type = std::pair<i64, i64>;
	type operator()(const off &o) {
		volatile i64 g;  // kept, so that a zero divisor divides at run time
		switch (kind) {
		case gcd_signed:
			g = signed_gcd(o.x, o.y);
			break;
		case gcd_subtract:
			g = static_cast<i64>(subtract_gcd(magnitude(o.x), magnitude(o.y), steps));
			break;
		case gcd_none:
			return {o.x, o.y};
		case gcd_stein:
			g = static_cast<i64>(stein_gcd(magnitude(o.x), magnitude(o.y), 64));
			break;
		case gcd_stein32:
			g = static_cast<i64>(stein_gcd(magnitude(o.x), magnitude(o.y), 32));
			break;
		default:
			g = static_cast<i64>(std::gcd(magnitude(o.x), magnitude(o.y)));
			break;
		}
		i64 a = o.x / g, b = o.y / g;
		if (kind < slope_kept)
			return {a, b};
		if ((kind == slope_q && (a < 0 || (a == 0 && b < 0))) ||
		    (kind == slope_p && (b < 0 || (b == 0 && a < 0))))
			a = -a, b = -b;
		if (kind == slope_abs)
			a = std::abs(a), b = std::abs(b);
		return {b, a};
	}
};

// The reduced pair packed into one integer, x first (a * P + b) or y
// first (b * P + a), with wrapping arithmetic, as the contestant's signed
// arithmetic wraps in practice; or the usual 64-bit packing, (a + 2^31) <<
// 32 | (b + 2^31); or a polynomial key (a B + b) mod M, a and b taken mod M
// first, for M = 2^61 - 1, 10^9 + 7 and 998244353 (and 2^64 by wrapping:
// pack_mul).
enum pack_op { pack_mul, pack_shift_add, pack_shift_or, pack_xor, pack_64, pack_poly };
struct packing {
	pack_op op;
	u64 p;  // P, or s for a shift, or B
	bool yfirst;
	u64 mod = 0;  // M
};
const packing packings[] = {
    {pack_mul, 1000000007, false},
    {pack_mul, 1000000009, false},
    {pack_mul, 3000000007, false},
    {pack_mul, 4000000007, false},
    {pack_shift_add, 30, false},
    {pack_shift_add, 31, false},
    {pack_shift_add, 32, false},
    {pack_shift_or, 31, false},
    {pack_shift_or, 32, false},
    {pack_xor, 0, false},
    {pack_mul, 1000000007, true},
    {pack_mul, 1000000009, true},
    {pack_mul, 3000000007, true},
    {pack_mul, 4000000007, true},
    {pack_shift_add, 30, true},
    {pack_shift_add, 31, true},
    {pack_shift_add, 32, true},
    {pack_shift_or, 31, true},
    {pack_shift_or, 32, true},
    {pack_xor, 0, true},
    {pack_64, 0, false},
    {pack_64, 0, true},
};

// The polynomial keys, each counted alone (in std::map): every M and B
// contestants pick, but those of the packings above.
const u64 poly_mods[] = {(u64{1} << 61) - 1, 1000000007, 998244353, 0};  // 0: 2^64, by wrapping
const u64 poly_bases[] = {(u64{1} << 32) + 15, 131, 1000000007, 1000000009, 3000000007, 4000000007};
std::vector<packing> polys() {
	std::vector<packing> v;
	for (u64 m : poly_mods)
		for (u64 b : poly_bases)
			for (bool y : {false, true})
				if (m != 0 || b < 1000000000)
					v.push_back(m ? packing{pack_poly, b, y, m} : packing{pack_mul, b, y});
	return v;
}
const std::vector<packing> poly_keys = polys();

// A difference (x, y), |x|, |y| <= reach, of two directions whose key (a B
// + b) mod M is the same, x B + y = 0 mod M, or (0, 0) when there is none:
// the lattice of such differences has its short vectors among those that
// Euclid's algorithm meets on M and B (each remainder r with its
// coefficient s has r = s B mod M, so (s, -r) is one) and the sums and
// differences of two neighbours, as kit/families.h finds them.
bool lattice_step(u64 mod, u64 base, u64 reach) {
	wide m = mod ? static_cast<wide>(mod) : static_cast<wide>(1) << 64;
	wide r0 = m, r1 = static_cast<wide>(base) % m, s0 = 0, s1 = 1, lim = static_cast<wide>(reach);
	auto fits = [&](wide x, wide y) {
		return !(x == 0 && y == 0) && (x < 0 ? -x : x) <= lim && (y < 0 ? -y : y) <= lim;
	};
	while (true) {
		if (fits(s0, r0) || fits(s1, r1) || fits(s0 + s1, r0 + r1) || fits(s1 - s0, r1 - r0))
			return true;
		if (r1 == 0)
			return false;
		wide q = r0 / r1, r2 = r0 - q * r1, s2 = s0 - q * s1;
		r0 = r1, r1 = r2, s0 = s1, s1 = s2;
	}
}

std::string pack_name(const packing &k) {
	const char *a = k.yfirst ? "b" : "a", *b = k.yfirst ? "a" : "b";
	std::string p = std::to_string(k.p);
	switch (k.op) {
	case pack_mul:
		return std::string(a) + "*" + p + "+" + b;
	case pack_64:
		return std::string("(") + a + "+2^31)<<32|(" + b + "+2^31)";
	case pack_poly:
		return std::string("(") + a + "*" + p + "+" + b + ") mod " + std::to_string(k.mod);
	case pack_shift_add:
		return std::string("(") + a + "<<" + p + ")+" + b;
	case pack_shift_or:
		return std::string("(") + a + "<<" + p + ")|" + b;
	default:
		return std::string(a) + "^" + b;
	}
}

struct packed_key {
	packing pk;
	u64 steps = 0;
	using type = i64;
	type operator()(const off &o) {
		pair_key reduce{gcd_std};
		auto [a, b] = reduce(o);
		if (pk.yfirst)
			std::swap(a, b);
		auto ua = static_cast<u64>(a), ub = static_cast<u64>(b);
		switch (pk.op) {
		case pack_mul:
			return static_cast<i64>(ua * pk.p + ub);
		case pack_64:
			return static_cast<i64>((ua + (u64{1} << 31)) << 32 | (ub + (u64{1} << 31)));
		case pack_poly: {
			auto m = static_cast<i64>(pk.mod);
			auto mod = [&](i64 v) { return static_cast<wide>((v % m + m) % m); };
			return static_cast<i64>((mod(a) * static_cast<wide>(pk.p) + mod(b)) % m);
		}
		case pack_shift_add:
			return static_cast<i64>((ua << pk.p) + ub);
		case pack_shift_or:
			return static_cast<i64>((ua << pk.p) | ub);
		default:
			return static_cast<i64>(ua ^ ub);
		}
	}
};

// The reduced pair written out as digits, with a space between or none.
struct string_key {
	bool sep;
	u64 steps = 0;
	using type = std::string;
	type operator()(const off &o) {
		pair_key reduce{gcd_std};
		auto [a, b] = reduce(o);
		return std::to_string(a) + (sep ? " " : "") + std::to_string(b);
	}
};

// An angle: atan2 in float, double or long double (atan2l), or atan2 in
// double kept in a long double, in (-pi, pi] or moved into [0, 2 pi).
enum angle_kind { ang_float, ang_double, ang_ldouble_of_double, ang_ldouble };
const char *const angle_names[] = {"atan2 as float", "atan2 as double", "atan2 kept in long double", "atan2l"};

template <class T>
struct angle_key {
	angle_kind kind;
	bool positive;  // in [0, 2 pi)
	u64 steps = 0;
	using type = T;
	type operator()(const off &o) {
		T a;
		if (kind == ang_float)
			a = std::atan2(static_cast<float>(o.fy), static_cast<float>(o.fx));
		else if (kind == ang_ldouble)
			a = static_cast<T>(atan2l(static_cast<long double>(o.fy), static_cast<long double>(o.fx)));
		else
			a = static_cast<T>(std::atan2(o.fy, o.fx));
		if (positive && a < 0)
			a += static_cast<T>(2 * 3.14159265358979323846264338327950288L);
		return a;
	}
};

// The slope dy / dx as a floating-point value, with the side (dx < 0, or
// straight down) beside it, and straight up and down as infinity.
template <class T>
struct slope_key {
	u64 steps = 0;
	using type = std::pair<bool, T>;
	type operator()(const off &o) {
		bool side = o.x < 0 || (o.x == 0 && o.y < 0);
		if (o.x == 0)
			return {side, std::numeric_limits<T>::infinity()};
		return {side, static_cast<T>(o.fy) / static_cast<T>(o.fx)};
	}
};

// ---- Where it is kept -------------------------------------------------------
//
// std::map, whose lookups take at most about 2 log2 K comparisons, never
// near the limit; or an unordered_map that grows from empty or is given
// reserve(k) first, or sized as contestants size it (reserve(2^j),
// max_load_factor), under a hash; or pb_ds gp_hash_table (open addressing,
// linear probing) or cc_hash_table (chaining), both of which take the hash
// modulo a power of two; or a table of a fixed size, open addressing with
// linear probing, that takes the key modulo its size, its low or high bits,
// or a Fibonacci multiply.  The hashes, each as contestants write it over
// std::hash, which is the identity for integers in libstdc++.

enum hash_kind {
	h_xor,
	h_shift,
	h_sum,
	h_31,
	h_combine,
	h_mix,
	h_identity,
	h_fold,
	h_std,
	h_split0,
	h_fmix,
	h_mul,
	h_folds
};
const char *const hash_names[] = {"h(a)^h(b)", "h(a)^(h(b)<<s)", "h(a)+h(b)", "31*a+b", "hash_combine",
    "splitmix64 seeded at run time", "identity", "x^(x>>32)", "std::hash", "splitmix64 with no seed", "fmix64",
    "x*0x9e3779b97f4a7c15", "x^(x>>s)"};

constexpr u64 golden = 0x9e3779b97f4a7c15;
u64 splitmix(u64 z) {
	z += golden;
	z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
	z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
	return z ^ (z >> 31);
}
u64 fmix(u64 k) {
	k = (k ^ (k >> 33)) * 0xff51afd7ed558ccd;
	k = (k ^ (k >> 33)) * 0xc4ceb9fe1a85ec53;
	return k ^ (k >> 33);
}
u64 seed;  // of the seeded hash, drawn at run time as a contestant's is: no test can aim at it

enum table_kind { t_map, t_grown, t_reserved, t_gp, t_cc, t_sized, t_fixed };
const char *const table_names[] = {"std::map", "unordered_map", "unordered_map with reserve(k)", "gp_hash_table",
    "cc_hash_table", "unordered_map", "fixed table"};

// The ways of sizing an unordered_map of t_sized, as kit/families.h sweeps
// them: reserve(2^j) for j from 10 to 22, reserve(2k), reserve(4k), and
// max_load_factor(1/4) or (1/2), grown from empty or then given reserve(k).
constexpr int sizings = 19;
std::string sizing_name(int s) {
	if (s < 13)
		return "reserve(2^" + std::to_string(10 + s) + ")";
	if (s < 15)
		return s == 13 ? "reserve(2k)" : "reserve(4k)";
	return std::string("max_load_factor(") + (s % 2 ? "0.25" : "0.5") + ")" + (s < 17 ? "" : ", reserve(k)");
}

// The fixed tables: 2^16 to 2^22 slots by the low bits, the high bits and
// a Fibonacci multiply (x * 0x9e3779b97f4a7c15 >> (64 - j)), and the primes
// contestants pick near 10^5, 2 * 10^5, 10^6 and 2^20 by the key mod p.
enum fixed_index { by_mod, by_low, by_high, by_fibonacci };
struct fixed_table {
	u64 size;
	int bits;  // log2 of a power of two
	fixed_index index;
};
std::vector<fixed_table> fixed_tables() {
	std::vector<fixed_table> v;
	for (int j = 16; j <= 22; ++j)
		for (fixed_index x : {by_low, by_high, by_fibonacci})
			v.push_back({u64{1} << j, j, x});
	for (u64 p : {100003u, 200003u, 1000003u, 1048573u, 1048583u})
		v.push_back({p, 0, by_mod});
	return v;
}
const std::vector<fixed_table> fixeds = fixed_tables();

struct store {
	table_kind table;
	hash_kind hash;
	int shift = 1;  // of h_shift and h_folds
	int at = 0;     // the sizing of t_sized, or the fixed table of t_fixed
};

u64 hash_of(const store &st, const std::pair<i64, i64> &k) {
	auto a = static_cast<u64>(k.first), b = static_cast<u64>(k.second);
	switch (st.hash) {
	case h_xor:
		return a ^ b;
	case h_shift:
		return a ^ (b << st.shift);
	case h_sum:
		return a + b;
	case h_31:
		return 31 * a + b;
	case h_combine: {
		u64 s = a + 0x9e3779b9;
		return s ^ (b + 0x9e3779b9 + (s << 6) + (s >> 2));
	}
	default:
		return splitmix(splitmix(a + seed) + b);
	}
}
u64 hash_of(const store &st, i64 k) {
	auto x = static_cast<u64>(k);
	switch (st.hash) {
	case h_fold:
		return x ^ (x >> 32);
	case h_mix:
		return splitmix(x + seed);
	case h_split0:
		return splitmix(x);
	case h_fmix:
		return fmix(x);
	case h_mul:
		return x * golden;
	case h_folds:
		return x ^ (x >> st.shift);
	default:
		return x;
	}
}
u64 hash_of(const store &, const std::string &k) { return std::hash<std::string>()(k); }
template <class T>
u64 hash_of(const store &, T k) {
	return std::hash<T>()(k);
}
template <class T>
u64 hash_of(const store &, const std::pair<bool, T> &k) {
	return std::hash<T>()(k.second) ^ k.first;
}

std::string store_name(const store &s) {
	if (s.table == t_map)
		return table_names[0];
	std::string h = s.hash == h_shift ? "h(a)^(h(b)<<" + std::to_string(s.shift) + ")"
	    : s.hash == h_folds           ? "x^(x>>" + std::to_string(s.shift) + ")"
	                                  : hash_names[s.hash];
	if (s.table == t_sized)
		return std::string("unordered_map with ") + sizing_name(s.at) + ", " + h;
	if (s.table == t_fixed) {
		const fixed_table &f = fixeds[static_cast<std::size_t>(s.at)];
		static const char *const by[] = {
		    "the key mod its size", "the low bits", "the high bits", "a Fibonacci multiply"};
		return "fixed table of " + (f.bits ? "2^" + std::to_string(f.bits) : std::to_string(f.size)) +
		    " slots by " + by[f.index];
	}
	return std::string(table_names[s.table]) + ", " + h;
}

// The stores each type of key may be kept in; `wide_key`, for the 64-bit
// packing, adds those that only it is aimed at: the mixers with no seed,
// the Fibonacci multiply, and, x first, cc_hash_table with the fold x ^ (x
// >> s) for every s; and the shifts past 1 are aimed at the pair written x
// first alone.
std::vector<store> stores_for(int type, bool wide_key = false,
    bool yfirst = false) {  // 0 pair, 1 integer, 2 string, 3 floating, 4 slope, 6 alone
	std::vector<store> s{{t_map, h_std}};
	auto both = [&](hash_kind h, int shift = 1) {
		s.push_back({t_grown, h, shift});
		s.push_back({t_reserved, h, shift});
	};
	if (type == 0) {
		for (hash_kind h : {h_xor, h_shift, h_sum, h_31, h_combine, h_mix})
			both(h);
		for (hash_kind h : {h_xor, h_shift, h_sum, h_31})
			for (int z = 0; z < sizings; ++z)
				s.push_back({t_sized, h, 1, z});
		for (int shift = 2; shift <= 32 && !yfirst; ++shift)
			both(h_shift, shift);
	}
	if (type == 1) {
		for (hash_kind h : {h_identity, h_fold, h_mix})
			both(h);
		for (table_kind t : {t_gp, t_cc})
			for (hash_kind h : {h_identity, h_mix})
				s.push_back({t, h});
		for (int z = 0; z < sizings; ++z)
			s.push_back({t_sized, h_identity, 1, z});
		for (std::size_t f = 0; f < fixeds.size(); ++f)
			if (fixeds[f].index != by_fibonacci || wide_key)
				s.push_back({t_fixed, h_identity, 1, static_cast<int>(f)});
		if (wide_key)
			for (hash_kind h : {h_split0, h_fmix, h_mul})
				both(h);
		for (int shift = 1; shift <= 32 && wide_key && !yfirst; ++shift)
			s.push_back({t_cc, h_folds, shift});
	}
	if (type == 2 || type == 3)
		both(h_std);
	return s;
}
constexpr std::size_t most_stores = 160;

// The work of unordered_map on a run of lookups, each of a key with hash
// h, new or met before: the keys in the bucket it goes to, which the
// lookup walks past, and, when the table grows, the keys it moves.  The
// bucket counts are those of a real unordered_map of this library sized
// the same way and given as many keys, so that it grows as the
// contestant's does; a key goes to the bucket of its hash modulo the count.
using steps = std::vector<std::pair<u64, u64>>;  // (keys, the bucket count from then on)
struct bucket_counts {
	std::map<std::pair<int, i64>, steps> of;  // by sizing (-2 grown, -1 reserve(k), or t_sized's) and k
	bucket_counts() = default;
	static steps run(i64 reserve, float load, i64 keys) {
		std::unordered_map<u64, char> m;
		if (load != 1)
			m.max_load_factor(load);
		if (reserve >= 0)
			m.reserve(static_cast<std::size_t>(reserve));
		steps s{{0, m.bucket_count()}};
		for (i64 i = 0; i < keys; ++i) {
			m.emplace(static_cast<u64>(i), 0);
			if (m.bucket_count() != s.back().second)
				s.push_back({static_cast<u64>(i) + 1, m.bucket_count()});
		}
		return s;
	}
	explicit bucket_counts(const std::vector<i64> &ks) {
		i64 most = 0;
		for (i64 k : ks)
			most = std::max(most, k);
		steps grown = run(-1, 1, most);
		std::vector<steps> alike(sizings);  // those that do not depend on k
		for (int z = 0; z < sizings; ++z)
			if (z < 13 || z == 15 || z == 16)
				alike[static_cast<std::size_t>(z)] = run(z < 13 ? i64{1} << (10 + z) : -1,
				    z == 15       ? 0.25f
				        : z == 16 ? 0.5f
				                  : 1,
				    most);
		for (i64 k : ks) {
			if (of.count({-2, k}))
				continue;
			k = std::max<i64>(k, 0);
			of[{-2, k}] = grown;
			of[{-1, k}] = run(k, 1, k);
			for (int z = 0; z < sizings; ++z)
				of[{z, k}] = !alike[static_cast<std::size_t>(z)].empty()
				    ? alike[static_cast<std::size_t>(z)]
				    : run(z == 13       ? 2 * k
				              : z == 14 ? 4 * k
				                        : k,
				          z < 17        ? 1
				              : z == 17 ? 0.25f
				                        : 0.5f,
				          k);
		}
	}
};
bucket_counts counts;  // for the tests judged

struct grown_model {
	const steps &by;
	std::size_t next = 1;
	std::vector<u64> hashes;
	std::vector<u32> size;
	u64 work = 0, walked = 0;  // walked: the keys walked past in lookups alone
	// sizing: -2 grown from empty, -1 reserve(k), else one of t_sized's.
	grown_model(int sizing, i64 k) : by(counts.of.at({sizing, std::max<i64>(k, 0)})) {
		size.assign(by[0].second, 0);
	}
	void look(u64 h, bool fresh) {
		u64 w = size[h % size.size()];
		work += w;
		walked += w;
		if (!fresh)
			return;
		hashes.push_back(h);
		if (next < by.size() && by[next].first == hashes.size()) {
			u64 now = by[next++].second;
			size.assign(now, 0);
			for (u64 g : hashes)
				++size[g % now];
			work += hashes.size();
		} else {
			++size[h % size.size()];
		}
	}
};

// pb_ds's tables: 8 slots to start, doubled before an insertion once they
// hold half less one (hash_load_check_resize_trigger, load 0.5); a key's
// slot or chain is its hash modulo the size.  gp_hash_table probes the
// slots from there one after another, comparing each key it finds, until
// the key or an empty slot: counted are the keys compared; the first empty
// slot from a slot is found by a union-find over the slots.  cc_hash_table
// walks the chain: counted are the keys in it.  A fixed table (`fixed` set)
// probes as gp_hash_table does, from the slot its index gives, and never
// grows: once full, the next new key probes for ever.
struct pbds_model {
	bool open;  // gp_hash_table or a fixed table, else cc_hash_table
	const fixed_table *fixed = nullptr;
	u64 slots = 8, grow_at = 3;
	bool grow = false;
	std::vector<u64> hashes;
	std::vector<u64> at;     // open: the slot of each key
	std::vector<i64> owner;  // open: the key in each slot, or -1
	std::vector<u64> next;   // open: union-find towards the first empty slot
	std::vector<u32> size;   // cc: the keys in each chain
	// A fixed table far larger than its keys keeps its slots in maps instead.
	bool sparse = false;
	std::unordered_map<u64, i64> sparse_owner;
	std::unordered_map<u64, u64> sparse_next;
	u64 work = 0, walked = 0;  // walked: the keys compared in lookups alone
	explicit pbds_model(bool gp, const fixed_table *f = nullptr, std::size_t keys = 0) : open(gp || f), fixed(f) {
		if (f)
			slots = f->size, grow_at = ~u64{0}, sparse = slots > 16 * (keys + 1);
		rebuild();
	}
	u64 &link(u64 s) {
		if (!sparse)
			return next[s];
		auto it = sparse_next.find(s);
		return it != sparse_next.end() ? it->second : sparse_next.emplace(s, s).first->second;
	}
	void own(u64 s, i64 key) {
		if (sparse)
			sparse_owner[s] = key;
		else
			owner[s] = key;
	}
	u64 home(u64 h) const {
		if (!fixed)
			return h & (slots - 1);
		switch (fixed->index) {
		case by_mod:
			return h % slots;
		case by_low:
			return h & (slots - 1);
		case by_high:
			return h >> (64 - fixed->bits);
		default:
			return (h * golden) >> (64 - fixed->bits);
		}
	}
	u64 gap(u64 from, u64 to) const {
		return (to + slots - from) % slots;
	}  // the slots probed from one to the other
	u64 after(u64 s) const { return s + 1 == slots ? 0 : s + 1; }
	u64 empty_from(u64 s) {
		u64 r = s;
		while (link(r) != r)
			r = link(r);
		while (link(s) != r) {
			u64 t = link(s);
			link(s) = r;
			s = t;
		}
		return r;
	}
	void place(std::size_t key) {
		u64 h = home(hashes[key]);
		if (!open) {
			++size[h];
			return;
		}
		u64 e = empty_from(h);
		work += gap(h, e);  // the slots a move probes
		own(e, static_cast<i64>(key));
		at[key] = e;
		link(e) = after(e);
	}
	void rebuild() {
		if (sparse)
			return;  // a fixed table: built once, empty
		std::vector<i64> old = owner;
		owner.assign(slots, -1);
		next.resize(slots);
		std::iota(next.begin(), next.end(), u64{0});
		size.assign(open ? 0 : slots, 0);
		if (open) {
			for (i64 key : old)  // in the order of the old slots, as resize_imp moves them
				if (key >= 0)
					place(static_cast<std::size_t>(key));
		} else {
			for (std::size_t key = 0; key < hashes.size(); ++key)
				place(key);
			work += hashes.size();
		}
	}
	void look(u64 h, std::size_t id, bool fresh) {
		if (fixed && fresh && hashes.size() == slots) {  // full: the probe never ends
			work = walked = u64{1} << 50;
			return;
		}
		u64 s = home(h);
		u64 w = !fresh ? (open ? gap(s, at[id]) + 1 : size[s]) : open ? gap(s, empty_from(s)) : size[s];
		work += w;
		walked += w;
		if (!fresh)
			return;
		bool grew = grow;
		if (grow) {
			slots *= 2;
			grow_at = slots / 2 - 1;
			rebuild();
		}
		hashes.push_back(h);
		at.push_back(0);
		if (open) {
			u64 e = empty_from(home(h));
			if (grew) {  // the search again, in the new slots
				work += gap(home(h), e);
				walked += gap(home(h), e);
			}
			own(e, static_cast<i64>(hashes.size() - 1));
			at.back() = e;
			link(e) = after(e);
		} else {
			++size[h & (slots - 1)];
		}
		grow = hashes.size() >= grow_at;
	}
};

// ---- The reference point ------------------------------------------------------

enum ref_kind { ref_every, ref_out, ref_once, ref_seen, ref_divide };
const char *const ref_names[] = {
    "on every ray", "left out", "counted once", "added to the rays seen so far", "divided by"};
constexpr int refs = 5;

// ---- The variants ---------------------------------------------------------------

// A group: one reading and one key, with every store of its type and every
// reference rule.  Its process judges it on every test.
struct group {
	int type;  // of the key, as stores_for takes it; 5 for a sort, 6 a polynomial key
	int key;   // which of its kind: pair_kind, packing, separator, angle, slope, sort
	std::string name;
	std::vector<store> stores;
};

enum sort_kind { sort_exact, sort_y, sort_cross, sort_atan2, sort_quick_pair, sort_quick_angle };
const char *const sort_names[] = {"sort: half-plane and cross product", "sort: half-plane by y < 0 alone",
    "sort: cross product alone", "sort: by atan2, runs by cross product",
    "quicksort, the first element its pivot, by the reduced pair",
    "quicksort, the first element its pivot, by the angle"};

std::vector<group> groups() {
	std::vector<group> g;
	for (int k = 0; k <= slope_abs; ++k)
		g.push_back({0, k, pair_names[k], stores_for(0, false, k >= slope_kept)});
	for (int k = 0; k < static_cast<int>(std::size(packings)); ++k)
		g.push_back({1, k, "packed " + pack_name(packings[k]),
		    stores_for(1, packings[k].op == pack_64, packings[k].yfirst)});
	for (int k = 0; k < static_cast<int>(poly_keys.size()); ++k)
		g.push_back(
		    {6, k, "polynomial key " + pack_name(poly_keys[static_cast<std::size_t>(k)]), stores_for(6)});
	g.push_back({2, 1, "to_string(a)+\" \"+to_string(b)", stores_for(2)});
	g.push_back({2, 0, "to_string(a)+to_string(b)", stores_for(2)});
	for (int k = 0; k < 8; ++k)
		g.push_back({3, k, std::string(angle_names[k / 2]) + (k % 2 ? " in [0, 2pi)" : " in (-pi, pi]"),
		    stores_for(3)});
	g.push_back({4, 0, "slope dy/dx as double", stores_for(4)});
	g.push_back({4, 1, "slope dy/dx as long double", stores_for(4)});
	for (int k = 0; k < 6; ++k)
		g.push_back({5, k, sort_names[k], {{t_map, h_std}}});
	return g;
}
constexpr int reads = 3;

// What a group's process finds on one test: for each reference rule the
// answer (-1 when it cannot read the test, -2 when it crashes), the work
// of its key (subtractions) and of each store.
struct found {
	i64 answer[refs];
	u64 key_work;
	u64 store_work[most_stores];
};

// Why a variant is wrong within bounds C and K and time limit L, or ""
// when it is right there.  The floating-point keys are wrong from the
// bound at which this kit's families break them (`double` and `angle`):
// below it, nothing here says they are right.
std::string wrong_at(read_as read, const group &g, const store &s, int ref, u64 c, i64 k, double limit) {
	auto kk = static_cast<double>(k);
	double ns = s.table == t_gp || s.table == t_fixed ? probe_ns : s.table == t_cc ? chain_ns : bucket_ns;
	bool huge = kk * kk / 2 * ns * 1e-9 > limit;  // every key in one bucket takes past the limit
	// The keys of a fourth of the points in one bucket: the parameters that
	// this kit's tests aim at three or four to a test (those of the sweep, the
	// shifts past 1, the mixers).
	bool quarter = kk * kk / 32 * ns * 1e-9 > limit;
	bool half = kk * kk / 8 * ns * 1e-9 > limit;    // a half: the fixed tables, whose probes cost less
	bool third = kk * kk / 18 * ns * 1e-9 > limit;  // a third: the folds in cc_hash_table
	if (read == as_int && c > 1073741823)
		return "offsets past 2^31 wrap as int";
	if (read == as_double && c > (u64{1} << 52))
		return "offsets past 2^53 are rounded as double";
	if (ref != ref_every)
		return "points equal to the reference point lie on every ray";
	switch (g.type) {
	case 0:
		if (g.key == gcd_signed)
			return "a negative gcd sends a ray onto its opposite";
		if (g.key == gcd_none)
			return "unreduced offsets of one ray differ";
		if (g.key == slope_q || g.key == slope_p || g.key == slope_abs)
			return "the sign rule merges a ray with another";
		if (g.key == gcd_subtract && kk * 2 * static_cast<double>(c) * subtract_ns * 1e-9 > limit)
			return "subtraction takes 2C steps for (1, 2C)";
		if (g.key == gcd_stein32 && c >= u64{1} << 33)
			return "(2^33, 2^34) has 33 trailing zero bits in each part, past a 32-bit ctz";
		break;
	case 1: {
		const packing &p = packings[g.key];
		if (p.op == pack_xor || p.op == pack_shift_or)
			return "the packing merges two directions";
		if (p.op == pack_64) {
			if (2 * c >= u64{1} << 31)
				return "the 32-bit halves overlap once offsets reach 2^31";
			break;
		}
		u64 mult = p.op == pack_mul ? p.p : u64{1} << p.p;
		if (mult <= 2 * c)
			return "a*P+b merges (a, b) and (a-1, b+P) for P <= 2C";
		if (static_cast<double>(mult) * 2 * static_cast<double>(c) + 2 * static_cast<double>(c) >= 0x1p63)
			return "a*P+b overflows";
		break;
	}
	case 2:
		if (g.key == 0 && c >= 6)
			return "(1, 12) and (11, 2) write the same digits";
		break;
	case 3: {
		static const double from[] = {4096, 5e7, 5e7, 1e9};
		if (static_cast<double>(c) >= from[g.key / 2])
			return "neighbouring rays share an angle";
		break;
	}
	case 4:
		if (static_cast<double>(c) >= (g.key == 0 ? 2e8 : 3e9))
			return "neighbouring rays share a slope";
		break;
	case 6: {
		const packing &p = poly_keys[static_cast<std::size_t>(g.key)];
		if (lattice_step(p.mod, p.p, 2 * c))
			return "two reduced directions within the bounds share the key";
		break;
	}
	default:
		if ((g.key == sort_quick_pair || g.key == sort_quick_angle) && kk * kk / 4 * compare_ns * 1e-9 > limit)
			return "a first-element pivot takes k^2 / 4 comparisons on the points in order";
		if (g.key >= sort_quick_pair)
			break;
		if (g.key == sort_y)
			return "the rays left and right compare equal";
		if (g.key == sort_cross)
			return "opposite rays compare equal";
		if (g.key == sort_atan2 && c >= 50000000)
			return "atan2 puts neighbouring rays out of order";
		if (c > 1073741823)
			return "cross products overflow 64 bits";
		break;
	}
	if (s.table == t_fixed && static_cast<u64>(k) > fixeds[static_cast<std::size_t>(s.at)].size)
		return "more keys than the table has slots";
	bool aimed = s.table == t_sized || (s.hash == h_shift && s.shift > 1) || s.hash == h_split0 ||
	    s.hash == h_fmix || s.hash == h_mul;
	if (s.table != t_map && s.hash != h_mix && s.hash != h_std &&
	    (s.hash == h_folds           ? third
	            : aimed              ? quarter
	            : s.table == t_fixed ? half
	                                 : huge))
		return "a hash that tests can defeat, at this K";
	return "";
}

// ---- Judging one group on every test ---------------------------------------------

// The answers of the reference rules from the groups of the points, in
// order: ids[i] the group of point i, or -1 for a point equal to the
// reference point; zero, the group that key(0, 0) falls into, or -1 when
// it crashes, -2 when its key is of no group.
void answers(const std::vector<i64> &ids, std::size_t groups, i64 zero, i64 out[refs]) {
	std::vector<i64> count(groups + 1, 0), before(groups + 1, -1);
	i64 same = 0;
	for (i64 id : ids) {
		if (id < 0) {
			++same;
			continue;
		}
		if (before[static_cast<std::size_t>(id)] < 0)
			before[static_cast<std::size_t>(id)] = same;
		++count[static_cast<std::size_t>(id)];
	}
	i64 best = 0, seen = 0;
	for (std::size_t j = 0; j < groups; ++j) {
		best = std::max(best, count[j]);
		seen = std::max(seen, count[j] + same - before[j]);
	}
	out[ref_every] = same + best;
	out[ref_out] = best;
	out[ref_once] = best + (same > 0);
	out[ref_seen] = seen;
	if (zero == -1)
		out[ref_divide] = same > 0 ? -2 : best;
	else if (zero == -2)
		out[ref_divide] = std::max(best, same);
	else
		out[ref_divide] = std::max(best, count[static_cast<std::size_t>(zero)] + same);
}

// Whether key(0, 0) crashes, run in a process of its own.
template <class key>
bool crashes(key k, read_as how) {
	std::fflush(nullptr);
	pid_t pid = fork();
	if (pid == 0) {
		off o = offset(how, 0, 0, 0, 0);
		volatile bool v = k(o) == k(o);
		(void)v;
		_exit(0);
	}
	int st = 0;
	waitpid(pid, &st, 0);
	return !(WIFEXITED(st) && WEXITSTATUS(st) == 0);
}

template <class T>
struct fair {
	std::size_t operator()(const T &v) const {
		return static_cast<std::size_t>(splitmix(hash_of(store{t_grown, h_std}, v)));
	}
};
template <>
struct fair<std::pair<i64, i64>> {
	std::size_t operator()(const std::pair<i64, i64> &v) const {
		return static_cast<std::size_t>(hash_of(store{t_grown, h_mix}, v));
	}
};
template <>
struct fair<i64> {
	std::size_t operator()(i64 v) const { return static_cast<std::size_t>(splitmix(static_cast<u64>(v))); }
};

struct equal_ops {  // operator== for pairs of floating types and the rest
	template <class T>
	bool operator()(const T &a, const T &b) const {
		return a == b;
	}
};

// The offsets of a test's points as `how` reads them; false when it cannot
// read the test.
bool offsets(read_as how, const test &t, std::vector<off> &out) {
	out.clear();
	if (!readable(how, t))
		return false;
	for (auto [x, y] : t.points)
		out.push_back(offset(how, x, y, t.n, t.m));
	return true;
}

bool same_offsets(const std::vector<off> &a, const std::vector<off> &b) {
	if (a.size() != b.size())
		return false;
	for (std::size_t j = 0; j < a.size(); ++j)
		if (a[j].x != b[j].x || a[j].y != b[j].y || a[j].fx != b[j].fx || a[j].fy != b[j].fy)
			return false;
	return true;
}

// Judges a group on every test, for each reading: out[r * tests + t].  A
// reading that gives the same offsets as long long on a test has the same
// findings there, and is not judged again.
template <class judge_one>
void each_reading(const package &p, found *out, volatile i64 *at, judge_one one) {
	std::size_t per = p.tests.size();
	std::vector<off> exact, o;
	for (std::size_t t = 0; t < per; ++t) {
		*at = static_cast<i64>(t);
		offsets(as_long, p.tests[t], exact);
		for (read_as r : {as_long, as_int, as_double}) {
			found &f = out[static_cast<std::size_t>(r) * per + t];
			f = found{};
			if (r != as_long && offsets(r, p.tests[t], o) && same_offsets(o, exact)) {
				f = out[t];
				continue;
			}
			if (r != as_long && !readable(r, p.tests[t])) {
				for (i64 &a : f.answer)
					a = -1;
				continue;
			}
			one(r, p.tests[t], r == as_long ? exact : o, f);
		}
	}
	*at = static_cast<i64>(per);
}

template <class key>
void judge_keyed(const package &p, const group &g, key k, found *out, volatile i64 *at) {
	using type = typename key::type;
	bool zero_crashes[reads];
	std::optional<type> zero[reads];
	for (read_as r : {as_long, as_int, as_double}) {
		zero_crashes[r] = crashes(k, r);
		if (!zero_crashes[r])
			zero[r] = k(offset(r, 0, 0, 0, 0));
	}
	each_reading(p, out, at, [&](read_as r, const test &ts, const std::vector<off> &os, found &f) {
		std::unordered_map<type, i64, fair<type>, equal_ops> ids;
		std::vector<i64> order;
		std::vector<i64> looks;  // the group of each lookup's key, -1 - it when new
		k.steps = 0;
		for (const off &o : os) {
			if (o.x == 0 && o.y == 0 && o.fx == 0 && o.fy == 0) {
				order.push_back(-1);
				continue;
			}
			auto [it, fresh] = ids.emplace(k(o), static_cast<i64>(ids.size()));
			order.push_back(it->second);
			looks.push_back(fresh ? -1 - it->second : it->second);
		}
		i64 zid = zero_crashes[r] ? -1 : -2;
		if (zero[r]) {
			auto it = ids.find(*zero[r]);
			zid = it == ids.end() ? -2 : it->second;
		}
		answers(order, ids.size(), zid, f.answer);
		f.key_work = k.steps;
		// The stores: the keys again, in order, with their hashes.
		std::vector<type> keys(ids.size());
		for (auto &[v, id] : ids)
			keys[static_cast<std::size_t>(id)] = v;
		std::vector<u64> hashes(keys.size());
		for (std::size_t s = 0; s < g.stores.size(); ++s) {
			const store &st = g.stores[s];
			if (st.table == t_map)
				continue;
			for (std::size_t j = 0; j < keys.size(); ++j)
				hashes[j] = hash_of(st, keys[j]);
			bool chained = st.table == t_grown || st.table == t_reserved || st.table == t_sized;
			auto points = static_cast<i64>(ts.points.size());
			grown_model um(st.table == t_grown ? -2
			        : st.table == t_reserved   ? -1
			        : st.table == t_sized      ? st.at
			                                   : -2,
			    points);
			pbds_model pb(st.table == t_gp,
			    st.table == t_fixed ? &fixeds[static_cast<std::size_t>(st.at)] : nullptr, ts.points.size());
			for (i64 id : looks) {
				bool fresh = id < 0;
				auto gid = static_cast<std::size_t>(fresh ? -1 - id : id);
				if (chained)
					um.look(hashes[gid], fresh);
				else
					pb.look(hashes[gid], gid, fresh);
			}
			f.store_work[s] = chained ? um.work : pb.work;
		}
	});
}

// The sorts, over the offsets of the points other than the reference
// point (and with it, for the rule that divides by it: the zero offset
// sorts as the others do).  Runs of neighbours that the sort's test calls
// the same ray are counted.
i64 cross(const off &a, const off &b) {
	return static_cast<i64>(
	    static_cast<u64>(a.x) * static_cast<u64>(b.y) - static_cast<u64>(a.y) * static_cast<u64>(b.x));
}

// The comparisons of a quicksort whose pivot is the first element and
// whose partition keeps the order of each side, on `keys` in their order:
// each key is compared with every pivot above it, its ancestors in the
// binary search tree that inserting the keys in their order builds, where
// its parent is the later of its neighbours in order (equal keys ordered
// as they came: the later goes right, as one not less than the pivot).
template <class less_than>
u64 quick_comparisons(const std::vector<std::pair<i64, i64>> &keys, less_than less) {
	auto order = [&](std::size_t i, std::size_t j) {
		return less(keys[i], keys[j]) || (!less(keys[j], keys[i]) && i < j);
	};
	std::map<std::size_t, u64, decltype(order)> depth(order);
	u64 total = 0;
	for (std::size_t i = 0; i < keys.size(); ++i) {
		auto after = depth.upper_bound(i);
		u64 d = 0;
		if (after != depth.end())
			d = after->second + 1;
		if (after != depth.begin())
			d = std::max(d, std::prev(after)->second + 1);
		depth.emplace(i, d);
		total += d;
	}
	return total;
}
bool pair_less(const std::pair<i64, i64> &u, const std::pair<i64, i64> &v) { return u < v; }
bool angle_less(const std::pair<i64, i64> &u, const std::pair<i64, i64> &v) {
	auto half = [](const std::pair<i64, i64> &d) { return d.second < 0 || (d.second == 0 && d.first < 0); };
	if (half(u) != half(v))
		return half(v);
	return static_cast<wide>(u.first) * v.second - static_cast<wide>(u.second) * v.first > 0;
}

void judge_sort(const package &p, const group &g, found *out, volatile i64 *at) {
	if (g.key == sort_quick_pair || g.key == sort_quick_angle) {
		each_reading(p, out, at, [&](read_as, const test &, const std::vector<off> &os, found &f) {
			std::vector<std::pair<i64, i64>> keys;
			i64 same_points = 0;
			pair_key reduce{gcd_std};
			for (const off &o : os) {
				if (o.x == 0 && o.y == 0)
					++same_points;
				else
					keys.push_back(reduce(o));
			}
			f.key_work = g.key == sort_quick_pair ? quick_comparisons(keys, pair_less)
			                                      : quick_comparisons(keys, angle_less);
			std::sort(keys.begin(), keys.end());
			i64 best = 0, run = 0;
			for (std::size_t j = 0; j < keys.size(); ++j) {
				run = j > 0 && keys[j] == keys[j - 1] ? run + 1 : 1;
				best = std::max(best, run);
			}
			f.answer[ref_every] = same_points + best;
			f.answer[ref_out] = best;
			f.answer[ref_once] = best + (same_points > 0);
			f.answer[ref_seen] = -3;
			f.answer[ref_divide] = same_points > 0 ? -2 : best;  // the reduction divides by the zero gcd
		});
		return;
	}
	auto half = [&](const off &a) { return g.key == sort_y ? a.y < 0 : (a.y < 0 || (a.y == 0 && a.x < 0)); };
	std::function<bool(const off &, const off &)> less, same;
	if (g.key == sort_exact || g.key == sort_y) {
		less = [&](const off &a, const off &b) {
			return half(a) != half(b) ? half(a) < half(b) : cross(a, b) > 0;
		};
		same = [&](const off &a, const off &b) { return !less(a, b) && !less(b, a); };
	} else if (g.key == sort_cross) {
		less = [](const off &a, const off &b) { return cross(a, b) > 0; };
		same = [](const off &a, const off &b) { return cross(a, b) == 0; };
	} else {
		less = [](const off &a, const off &b) { return std::atan2(a.fy, a.fx) < std::atan2(b.fy, b.fx); };
		same = [](const off &a, const off &b) {
			return cross(a, b) == 0 && (a.x > 0) == (b.x > 0) && (a.x < 0) == (b.x < 0) &&
			    (a.y > 0) == (b.y > 0) && (a.y < 0) == (b.y < 0);
		};
	}
	auto longest = [&](std::vector<off> v) {
		std::sort(v.begin(), v.end(), less);
		i64 best = 0, run = 0;
		for (std::size_t j = 0; j < v.size(); ++j) {
			run = j > 0 && same(v[j - 1], v[j]) ? run + 1 : 1;
			best = std::max(best, run);
		}
		return best;
	};
	each_reading(p, out, at, [&](read_as, const test &, const std::vector<off> &os, found &f) {
		std::vector<off> v;
		i64 same_points = 0;
		for (const off &o : os) {
			if (o.x == 0 && o.y == 0)
				++same_points;
			else
				v.push_back(o);
		}
		i64 best = longest(v);
		f.answer[ref_every] = same_points + best;
		f.answer[ref_out] = best;
		f.answer[ref_once] = best + (same_points > 0);
		f.answer[ref_seen] = -3;  // not a way a sort is written
		f.answer[ref_divide] = same_points > 0 ? longest(os) : best;
	});
}

void judge(const package &p, const group &g, found *out, volatile i64 *at) {
	switch (g.type) {
	case 0:
		judge_keyed(p, g, pair_key{static_cast<pair_kind>(g.key)}, out, at);
		break;
	case 1:
		judge_keyed(p, g, packed_key{packings[g.key]}, out, at);
		break;
	case 6:
		judge_keyed(p, g, packed_key{poly_keys[static_cast<std::size_t>(g.key)]}, out, at);
		break;
	case 2:
		judge_keyed(p, g, string_key{g.key == 1}, out, at);
		break;
	case 3:
		if (g.key / 2 == ang_float)
			judge_keyed(p, g, angle_key<float>{ang_float, g.key % 2 == 1}, out, at);
		else if (g.key / 2 == ang_double)
			judge_keyed(p, g, angle_key<double>{ang_double, g.key % 2 == 1}, out, at);
		else
			judge_keyed(
			    p, g, angle_key<long double>{static_cast<angle_kind>(g.key / 2), g.key % 2 == 1}, out, at);
		break;
	case 4:
		if (g.key == 0)
			judge_keyed(p, g, slope_key<double>{}, out, at);
		else
			judge_keyed(p, g, slope_key<long double>{}, out, at);
		break;
	default:
		judge_sort(p, g, out, at);
		break;
	}
}

// ---- The score --------------------------------------------------------------------

struct verdict {
	std::string test, what;  // the first test failed, and "WA", "RTE", "TLE 12.3x"; "" when none
	std::string slowest;     // for one too slow: the most work on any test, as a multiple of the limit
};

verdict first_failure(const package &p, const group &g, std::size_t s, int ref, const found *f, i64 reached) {
	const store &st = g.stores[s];
	double step_ns = st.table == t_gp || st.table == t_fixed ? probe_ns : st.table == t_cc ? chain_ns : bucket_ns;
	double key_ns = g.type == 5 ? compare_ns : subtract_ns;
	verdict v;
	double most = 0;
	for (std::size_t t = 0; t < p.tests.size(); ++t) {
		if (static_cast<i64>(t) >= reached) {
			if (v.what.empty())
				v = {p.tests[t].name, "RTE", ""};  // the group's process crashed here
			break;
		}
		double seconds =
		    (static_cast<double>(f[t].key_work) * key_ns + static_cast<double>(f[t].store_work[s]) * step_ns) *
		    1e-9;
		most = std::max(most, seconds / p.limit);
		if (!v.what.empty())
			continue;
		char x[32];
		std::snprintf(x, sizeof x, "TLE %.1fx", seconds / p.limit);
		i64 a = f[t].answer[ref];
		if (seconds > p.limit)
			v = {p.tests[t].name, x, ""};
		else if (a == -2)
			v = {p.tests[t].name, "RTE", ""};
		else if (a != p.tests[t].answer)
			v = {p.tests[t].name, "WA", ""};
	}
	if (v.what.compare(0, 3, "TLE") == 0) {
		char x[64];
		std::snprintf(x, sizeof x, " (at most %.1fx)", most);
		v.slowest = x;
	}
	return v;
}

// The tests on which a variant fails, each alone: a wrong answer, a crash
// (the group's process crashed there, and the tests after it are not
// known), or work past the limit.
std::vector<std::size_t> failures(
    const package &p, const group &g, std::size_t s, int ref, const found *f, i64 reached) {
	const store &st = g.stores[s];
	double step_ns = st.table == t_gp || st.table == t_fixed ? probe_ns : st.table == t_cc ? chain_ns : bucket_ns;
	double key_ns = g.type == 5 ? compare_ns : subtract_ns;
	std::vector<std::size_t> out;
	for (std::size_t t = 0; t < p.tests.size(); ++t) {
		if (static_cast<i64>(t) >= reached) {
			out.push_back(t);
			break;
		}
		double seconds =
		    (static_cast<double>(f[t].key_work) * key_ns + static_cast<double>(f[t].store_work[s]) * step_ns) *
		    1e-9;
		if (seconds > p.limit || f[t].answer[ref] == -2 || f[t].answer[ref] != p.tests[t].answer)
			out.push_back(t);
	}
	return out;
}

int score(const std::string &dir, int jobs, bool all, bool only) {
	auto start = std::chrono::steady_clock::now();
	package p = load(dir);
	std::vector<i64> ks;
	for (const test &t : p.tests)
		ks.push_back(static_cast<i64>(t.points.size()));
	counts = bucket_counts(ks);
	std::vector<group> gs = groups();
	std::size_t per = p.tests.size();
	// Shared with the processes: their findings, and how far each got.
	std::size_t bytes = gs.size() * (reads * per * sizeof(found) + sizeof(i64));
	void *mem = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
	if (mem == MAP_FAILED)
		die(1, "out of memory");
	auto *reached = static_cast<i64 *>(mem);
	auto *finds = reinterpret_cast<found *>(reached + gs.size());
	std::size_t next = 0, running = 0;
	while (next < gs.size() || running > 0) {
		while (running < static_cast<std::size_t>(jobs) && next < gs.size()) {
			std::fflush(nullptr);
			pid_t pid = fork();
			if (pid < 0)
				die(1, "cannot fork");
			if (pid == 0) {
				judge(p, gs[next], finds + next * reads * per, reached + next);
				_exit(0);
			}
			++next, ++running;
		}
		int st;
		if (wait(&st) > 0)
			--running;
	}

	// Every variant: a group, one of its stores and a reference rule.
	std::size_t variants = 0, right = 0, wrong = 0, broken = 0, bad = 0;
	std::size_t by[3] = {0, 0, 0};  // WA, RTE, TLE
	std::vector<std::string> lines, survivors, contrary;
	std::vector<std::vector<std::string>> alone(per);  // for --only: the wrong variants that each test alone breaks
	for (std::size_t j = 0; j < gs.size(); ++j)
		for (read_as r : {as_long, as_int, as_double})
			for (std::size_t s = 0; s < gs[j].stores.size(); ++s)
				for (int ref = 0; ref < refs; ++ref) {
					const group &g = gs[j];
					if (g.type == 5 && ref == ref_seen)
						continue;  // not a way a sort is written
					const found *f = finds + (j * reads + static_cast<std::size_t>(r)) * per;
					verdict v = first_failure(p, g, s, ref, f, reached[j]);
					++variants;
					std::string name = std::string(read_names[r]) + " | " + g.name + " | " +
					    (g.type == 5 ? "" : store_name(g.stores[s]) + " | ") + ref_names[ref];
					std::string why = wrong_at(r, g, g.stores[s], ref, p.c, p.k, p.limit);
					std::string line = name + ": " +
					    (why.empty() ? "right" : "wrong (" + why + ")") + ", " +
					    (v.what.empty() ? "passes every test" : v.what + " on " + v.test) +
					    v.slowest;
					if (why.empty()) {
						++right;
						if (!v.what.empty())
							++bad, contrary.push_back(line);
					} else {
						++wrong;
						if (v.what.empty())
							survivors.push_back(line);
						else
							++broken, ++by[v.what[0] == 'W' ? 0 : v.what[0] == 'R' ? 1 : 2];
						if (only) {
							std::vector<std::size_t> at =
							    failures(p, g, s, ref, f, reached[j]);
							if (at.size() == 1)
								alone[at[0]].push_back(name);
						}
					}
					// One line a key and store, read as long long, the reference
					// point on every ray; and one a reading and a reference rule,
					// on the right key kept in std::map.
					bool plain = r == as_long && ref == ref_every;
					bool piece = g.type == 0 && g.key == gcd_std && g.stores[s].table == t_map;
					if (all || plain || piece)
						lines.push_back(line);
				}
	double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	std::printf(
	    "catalogue: %zu variants on %zu tests, C = %llu, K = %lld, time limit %g s; a step taken as %g ns in "
	    "unordered_map, %g ns in cc_hash_table, %g ns in gp_hash_table, a subtraction as %g ns\n",
	    variants, p.tests.size(), static_cast<unsigned long long>(p.c), static_cast<long long>(p.k), p.limit,
	    bucket_ns, chain_ns, probe_ns, subtract_ns);
	for (const std::string &l : lines)
		std::printf("  %s\n", l.c_str());
	std::printf("right within the bounds: %zu, of which %zu fail a test\n", right, bad);
	for (const std::string &l : contrary)
		std::printf("  FAILS, SAID RIGHT: %s\n", l.c_str());
	std::printf(
	    "wrong within the bounds: %zu; broken by the package: %zu (wrong answer %zu, run-time error %zu, too slow %zu); not broken: %zu\n",
	    wrong, broken, by[0], by[1], by[2], survivors.size());
	for (const std::string &l : survivors)
		std::printf("  NOT BROKEN: %s\n", l.c_str());
	if (only) {
		std::printf("the wrong variants that each test alone breaks:\n");
		for (std::size_t t = 0; t < per; ++t) {
			std::printf("  %s: %zu", p.tests[t].name.c_str(), alone[t].size());
			for (std::size_t v = 0; v < alone[t].size() && v < 2; ++v)
				std::printf("%s%s", v ? "; " : " (", alone[t][v].c_str());
			std::printf("%s\n", alone[t].empty() ? "" : alone[t].size() > 2 ? "; ...)" : ")");
		}
	}
	std::printf("scored in %.1f s\n", seconds);
	return bad == 0 && survivors.empty() ? 0 : 1;
}

// ---- --measure ----------------------------------------------------------------------

template <class T>
double now_s(T t) {
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

struct counted_eq {
	static u64 calls;
	bool operator()(i64 a, i64 b) const {
		++calls;
		return a == b;
	}
};
u64 counted_eq::calls = 0;

template <hash_kind h>
struct hasher {
	std::size_t operator()(const std::pair<i64, i64> &k) const {
		return static_cast<std::size_t>(hash_of(store{t_grown, h}, k));
	}
	std::size_t operator()(i64 k) const { return static_cast<std::size_t>(hash_of(store{t_grown, h}, k)); }
};

// Times the real tables on the keys of one test and prints the cost of a
// counted step, and checks that each model counts what its table does.
int measure(const std::string &file) {
	package p;
	test t;
	std::string s = slurp(file);
	char *at = s.data();
	t.n = std::strtoll(at, &at, 10);
	t.m = std::strtoll(at, &at, 10);
	i64 k = std::strtoll(at, &at, 10);
	std::vector<std::pair<i64, i64>> keys;
	std::vector<i64> packed;
	pair_key reduce{gcd_std};
	for (i64 i = 0; i < k; ++i) {
		i64 x = std::strtoll(at, &at, 10), y = std::strtoll(at, &at, 10);
		off o = offset(as_long, x, y, t.n, t.m);
		if (o.x == 0 && o.y == 0)
			continue;
		keys.push_back(reduce(o));
		packed.push_back(keys.back().first * 4000000007LL + keys.back().second);
	}
	counts = bucket_counts({k});
	int status = 0;
	auto report = [&](const char *what, double secs, u64 modelled, u64 real) {
		std::printf("%-40s %9.3f s %14llu steps %7.2f ns a step", what, secs,
		    static_cast<unsigned long long>(modelled),
		    modelled ? secs * 1e9 / static_cast<double>(modelled) : 0.0);
		if (real != modelled && real != ~u64{0}) {
			std::printf("  MODEL %llu, TABLE %llu", static_cast<unsigned long long>(modelled),
			    static_cast<unsigned long long>(real));
			status = 1;
		}
		std::printf("\n");
	};
	// sizing: -2 grown, -1 reserve(k), 10 reserve(2^20), 15 max_load_factor(0.25)
	auto pair_table = [&](auto hash_tag, const char *what, int sizing) {
		using H = decltype(hash_tag);
		std::unordered_map<std::pair<i64, i64>, int, H> m;
		grown_model model(sizing, k);
		u64 real = 0;
		bool reserve = sizing == -1 || sizing == 10;
		if (sizing == 15)
			m.max_load_factor(0.25);
		if (sizing == 10)
			m.reserve(std::size_t{1} << 20);
		else if (reserve)
			m.reserve(static_cast<std::size_t>(k));
		for (auto &key : keys) {
			real += m.bucket_size(m.bucket(key));
			model.look(H()(key), m.find(key) == m.end());
			m[key];
		}
		std::unordered_map<std::pair<i64, i64>, int, H> timed;
		if (sizing == 15)
			timed.max_load_factor(0.25);
		if (reserve)
			timed.reserve(sizing == 10 ? std::size_t{1} << 20 : static_cast<std::size_t>(k));
		auto t0 = std::chrono::steady_clock::now();
		for (auto &key : keys)
			++timed[key];
		double secs = now_s(t0);
		report(what, secs, model.walked, real);
	};
	pair_table(hasher<h_xor>{}, "unordered_map, h(a)^h(b)", -2);
	pair_table(hasher<h_xor>{}, "unordered_map reserve(k), h(a)^h(b)", -1);
	pair_table(hasher<h_combine>{}, "unordered_map, hash_combine", -2);
	pair_table(hasher<h_combine>{}, "unordered_map reserve(k), hash_combine", -1);
	pair_table(hasher<h_sum>{}, "unordered_map reserve(k), h(a)+h(b)", -1);
	pair_table(hasher<h_sum>{}, "unordered_map reserve(2^20), h(a)+h(b)", 10);
	pair_table(hasher<h_sum>{}, "unordered_map max_load_factor(0.25), h(a)+h(b)", 15);
	auto gp = [&](bool open) {
		counted_eq::calls = 0;
		pbds_model model(open);
		auto run = [&](auto &table) {
			auto t0 = std::chrono::steady_clock::now();
			for (i64 key : packed) {
				std::size_t before = table.size();
				++table[key];
				(void)before;
			}
			return now_s(t0);
		};
		std::unordered_map<i64, std::size_t, fair<i64>> ids;
		for (i64 key : packed) {
			auto [it, fresh] = ids.emplace(key, ids.size());
			model.look(static_cast<u64>(key), it->second, fresh);
		}
		double secs;
		if (open) {
			__gnu_pbds::gp_hash_table<i64, int, std::hash<i64>, counted_eq> table;
			secs = run(table);
		} else {
			__gnu_pbds::cc_hash_table<i64, int, std::hash<i64>, counted_eq> table;
			secs = run(table);
		}
		report(open ? "gp_hash_table, identity" : "cc_hash_table, identity", secs, model.work, ~u64{0});
		if (open && model.walked != counted_eq::calls) {
			std::printf("  MODEL %llu, TABLE %llu keys compared\n",
			    static_cast<unsigned long long>(model.walked),
			    static_cast<unsigned long long>(counted_eq::calls));
			status = 1;
		}
	};
	gp(true);
	gp(false);
	// Euclid by subtraction, on the offsets of the test.
	u64 subtractions = 0, sum = 0;
	auto t0 = std::chrono::steady_clock::now();
	for (auto &key : keys) {
		u64 a = magnitude(key.first) * 3 + 1, b = magnitude(key.second) * 2 + 1;
		subtract_gcd(a, b, subtractions);
		while (a != b) {
			if (a > b)
				a -= b;
			else
				b -= a;
		}
		sum += a;
	}
	double secs = now_s(t0);
	std::printf("%-40s %9.3f s %14llu steps %7.2f ns a step (%llu)\n", "Euclid by subtraction", secs,
	    static_cast<unsigned long long>(subtractions),
	    subtractions ? secs * 1e9 / static_cast<double>(subtractions) : 0.0,
	    static_cast<unsigned long long>(sum % 10));
	return status;
}

}  // namespace

int main(int argc, char **argv) {
	std::vector<std::string> args(argv + 1, argv + argc);
	if (args.size() == 2 && args[0] == "--measure")
		return measure(args[1]);
	std::string dir;
	int jobs = static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
	bool all = false, only = false;
	seed = static_cast<u64>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
	    static_cast<u64>(getpid()) << 32;
	for (std::size_t a = 0; a < args.size(); ++a) {
		if (args[a] == "--jobs" && a + 1 < args.size())
			jobs = std::max(1, std::atoi(args[++a].c_str()));
		else if (args[a] == "--all")
			all = true;
		else if (args[a] == "--only")
			only = true;
		else if (dir.empty() && args[a].compare(0, 2, "--") != 0)
			dir = args[a];
		else
			die(2, "usage: catalogue DIR [--jobs N] [--all] [--only] | catalogue --measure TEST");
	}
	if (dir.empty())
		die(2, "usage: catalogue DIR [--jobs N] [--all] [--only] | catalogue --measure TEST");
	return score(dir, jobs, all, only);
}
