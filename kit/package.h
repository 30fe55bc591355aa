// A problem package: the tests of every family at sizes up to K, the
// statement, the validator, the model answers and the wrong ones, written
// in the layout that ICPC-style judges import, the legacy one or the
// format's version 2025-09, with the source of every test beside them.
//
// A test's seed comes from its family, its size and the bound on
// coordinates alone, so a package written again after a family is added,
// or with a larger K, holds the same bytes for every test it had.

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "draw.h"
#include "families.h"
#include "progress.h"

namespace {
namespace package {

namespace fs = std::filesystem;

// ---- The sources a package holds ------------------------------------------

// Their paths in the tree and their text, defined where the generator
// holds them (the end of kit/raytally-gen.cpp says which builds do); one
// that holds none writes tests but no package.  A text is kept in pieces,
// none of them 16 KB long, as some compilers take no longer string
// literal.
struct source {
	const char *path;
	std::vector<const char *> pieces;
};
#ifdef RAYTALLY_SOURCES
const std::vector<source> &sources();
#else
const std::vector<source> &sources() {
	static const std::vector<source> none;
	return none;
}
#endif

std::string text(const std::string &path) {
	for (const source &s : sources())
		if (path == s.path) {
			std::string t;
			for (const char *p : s.pieces)
				t += p;
			return t;
		}
	die(1, "package: this raytally-gen holds no copy of %s: build it with CMake, or from single/raytally-gen.cpp",
	    path.c_str());
}

// ---- What a package holds -------------------------------------------------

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
constexpr i64 sample_k = 3;   // the most points of a sample

// The edge cases, written by hand.
struct edge {
	const char *name, *in, *ans, *desc;
	i64 k;
};
const edge edges[] = {
    {"no-points", "3 -7\n0\n", "0\n", "no points: the answer is 0", 0},
    {"one-point", "3 -7\n1\n-4 12\n", "1\n", "one point: the answer is 1", 1},
    {"only-reference", "3 -7\n1\n3 -7\n", "1\n",
        "one point, equal to the reference point, which lies on every ray: the answer is 1", 1},
};

// The inputs that the validator must refuse, for the format's
// data/invalid_input/: each slip of the strict layout, and each bound
// passed by one (@C1@ is C + 1); each is a valid test but for its one
// fault.  The one with k = K + 1 is written by the family `random`, as
// its K + 1 points are too many to write out.  No input lacks its last
// line end: BAPCtools' `bt generate` adds one to every input that
// generators.yaml writes out, and would find it valid.
struct refusal {
	const char *name, *in, *desc;
};
const refusal refusals[] = {
    {"coordinate-above-max", "@C1@ 0\n1\n1 1\n", "the reference point's x is C + 1, one above the bound"},
    {"coordinate-below-min", "0 0\n1\n1 -@C1@\n", "a point's y is -(C + 1), one below the bound"},
    {"k-above-max", nullptr, "k = K + 1 points, one more than the bound, each within the box"},
    {"k-negative", "0 0\n-1\n", "k = -1, below 0"},
    {"leading-zero", "0 0\n1\n01 1\n", "a coordinate written with a leading zero"},
    {"minus-zero", "0 -0\n1\n1 1\n", "a coordinate written -0"},
    {"plus-sign", "0 0\n1\n+1 1\n", "a coordinate written with a plus sign"},
    {"not-an-integer", "0 0\n1\n1.5 1\n", "a coordinate that is not an integer"},
    {"two-spaces", "0 0\n1\n1  1\n", "two spaces between the coordinates of a point"},
    {"tab", "0 0\n1\n1\t1\n", "a tab between the coordinates of a point"},
    {"leading-space", " 0 0\n1\n1 1\n", "a space before the reference point"},
    {"trailing-space", "0 0 \n1\n1 1\n", "a space at the end of a line"},
    {"crlf", "0 0\r\n1\r\n1 1\r\n", "lines that end in CR LF"},
    {"blank-line-at-end", "0 0\n1\n1 1\n\n", "an empty line after the last point"},
    {"reference-on-two-lines", "0\n0\n1\n1 1\n", "the reference point's coordinates on two lines"},
    {"three-numbers", "0 0\n1\n1 1 1\n", "three numbers on the line of a point"},
    {"too-few-points", "0 0\n2\n1 1\n", "k = 2 and one point"},
    {"too-many-points", "0 0\n1\n1 1\n2 2\n", "k = 1 and two points"},
};

// ---- The work of the slow wrong answers ---------------------------------------
//
// A wrong answer whose fault is time alone is held when its work, counted
// on the package's own tests as tests/catalogue.cpp counts it, runs past
// the time limit 2.5 times on one of them: twice, as problemtools takes a
// too-slow submission for sure only past the limit times its
// time_safety_margin, 2; and a quarter more, for a judge's machine faster
// than this one.  The work counted: the keys walked past in the buckets of
// libstdc++'s unordered_map (its bucket counts as `growth` gives them), the
// slots probed in pb_ds's gp_hash_table or in a table of a fixed size, the
// comparisons of a quicksort or of every pair.  The count is turned into
// time at each answer's own cost a step (`ns` in `wrongs`): what a step of
// that very answer cost on the machine of the benchmark, alone, on the
// test of 2 * 10^5 points of the family that breaks it, taken a third
// lower.  A step costs what its structure and hash make it, 0.55 ns a slot
// of a Fibonacci table to 8.3 ns a key of unordered_map under splitmix64
// (whose cached hash is taken modulo the bucket count at every key), so
// one cost for all would hold those whose steps are dear only far past
// what they take.
constexpr double taken = 2.0 / 3;

// A ray's direction as signed components, and as a key packed as a * P +
// b and in 64 bits, (a + 2^31) << 32 | (b + 2^31); false when a
// component is past what the answer packs (it keeps those apart, cheaply).
struct dir {
	i64 a, b;
};
bool packed_p(dir d, u64 &key) {
	const i64 widest = 2000000000;  // the largest component packed, 2C at C = 10^9
	key = static_cast<u64>(d.a) * 4000000007 + static_cast<u64>(d.b);
	return d.a >= -widest && d.a <= widest && d.b >= -widest && d.b <= widest;
}
bool packed_64(dir d, u64 &key) {
	const i64 half = i64{1} << 31;
	key = families::pack({d.a, d.b}, false);
	return d.a >= -half && d.a < half && d.b >= -half && d.b < half;
}

// The hash (or, for a table of a fixed size, the key) each answer takes.
bool xor_hash(dir d, u64 &h) { return h = static_cast<u64>(d.a) ^ static_cast<u64>(d.b), true; }
bool combine_hash(dir d, u64 &h) {
	u64 s = static_cast<u64>(d.a) + 0x9e3779b9;
	return h = s ^ (static_cast<u64>(d.b) + 0x9e3779b9 + (s << 6) + (s >> 2)), true;
}
bool fold_hash(dir d, u64 &h) {
	u64 x;
	bool in = packed_p(d, x);
	return h = x ^ (x >> 32), in;
}
bool times31_hash(dir d, u64 &h) { return h = 31 * static_cast<u64>(d.a) + static_cast<u64>(d.b), true; }
bool shift16_hash(dir d, u64 &h) { return h = static_cast<u64>(d.a) ^ (static_cast<u64>(d.b) << 16), true; }
bool fold20_hash(dir d, u64 &h) {
	u64 x;
	bool in = packed_64(d, x);
	return h = x ^ (x >> 20), in;
}
bool splitmix_hash(dir d, u64 &h) {
	u64 x;
	bool in = packed_64(d, x);
	return h = families::mix(x + 0x9e3779b97f4a7c15), in;
}

enum work_kind { w_chain, w_gp, w_cc, w_fixed, w_quick, w_pairs };
struct model {
	work_kind kind;
	bool (*hash)(dir, u64 &) = nullptr;
	i64 reserve = -1;  // w_chain: the argument of reserve, or -1 for none, -2 for k
	u64 slots = 0;     // w_fixed: its size
	bool fibonacci =
	    false;  // w_fixed: slots 2^j by (x * 0x9e3779b97f4a7c15) >> (64 - j), else x mod its size as a signed value
};

// A set of the numbers below n, with the next one above or below any
// number: a bit a number, and above them levels of words, a bit a word.
struct ranks {
	static constexpr std::size_t none = ~std::size_t{0};
	std::vector<std::vector<u64>> level;  // level[0] the numbers; level[i + 1] a bit a nonzero word of level[i]
	explicit ranks(std::size_t n) {
		do {
			n = (n + 63) / 64;
			level.emplace_back(n, 0);
		} while (n > 1);
	}
	void insert(std::size_t v) {
		for (auto &l : level) {
			l[v / 64] |= u64{1} << (v % 64);
			v /= 64;
		}
	}
	std::size_t after(std::size_t v) const {  // the least above v
		for (std::size_t i = 0; i < level.size(); ++i, v /= 64) {
			u64 w = v % 64 == 63 ? 0 : level[i][v / 64] >> (v % 64 + 1) << (v % 64 + 1);
			if (w == 0)
				continue;
			std::size_t at = v / 64 * 64 + static_cast<std::size_t>(__builtin_ctzll(w));
			for (std::size_t j = i; j-- > 0;)
				at = at * 64 + static_cast<std::size_t>(__builtin_ctzll(level[j][at]));
			return at;
		}
		return none;
	}
	std::size_t before(std::size_t v) const {  // the greatest below v
		for (std::size_t i = 0; i < level.size(); ++i, v /= 64) {
			u64 w = level[i][v / 64] & ((u64{1} << (v % 64)) - 1);
			if (w == 0)
				continue;
			std::size_t at = v / 64 * 64 + 63 - static_cast<std::size_t>(__builtin_clzll(w));
			for (std::size_t j = i; j-- > 0;)
				at = at * 64 + 63 - static_cast<std::size_t>(__builtin_clzll(level[j][at]));
			return at;
		}
		return none;
	}
};

// What the models of the tables count with: the rays of one test, in
// their order, each with its id (equal rays, one id); the hash of each
// id, whether the answer keeps its ray in the table (`in`) and whether it
// is there yet (`seen`); the steps so far, at `ns` a step, counted until
// they pass `enough` seconds.
struct counting {
	const model &m;
	const std::vector<dir> &rays;
	const std::vector<std::size_t> &id;
	std::size_t ids;
	double ns, enough, steps = 0;
	std::vector<u64> hash = std::vector<u64>(ids);
	std::vector<bool> in = std::vector<bool>(ids), seen = std::vector<bool>(ids);

	// Whether to count the j-th ray: there is one, and the steps are not yet
	// past `enough`.
	bool more(std::size_t j) const { return j < rays.size() && steps * ns * 1e-9 <= enough; }
	double seconds() const { return steps * ns * 1e-9; }
};

// pb_ds's cc_hash_table: chains in 8 slots, doubled before an insertion
// once they hold half less one, a key's chain its hash's low bits; counted
// are the keys of the chain, and those a doubling moves.
void count_cc(counting &w) {
	u64 slots = 8;
	std::vector<u64> keys;
	std::vector<std::uint32_t> size(slots, 0);
	for (std::size_t j = 0; w.more(j); ++j) {
		std::size_t i = w.id[j];
		if (!w.in[i])
			continue;
		w.steps += size[w.hash[i] & (slots - 1)];
		if (w.seen[i])
			continue;
		w.seen[i] = true;
		if (keys.size() + 1 >= slots / 2) {
			slots *= 2;
			size.assign(slots, 0);
			for (u64 h : keys)
				++size[h & (slots - 1)];
			w.steps += static_cast<double>(keys.size());
		}
		keys.push_back(w.hash[i]);
		++size[w.hash[i] & (slots - 1)];
	}
}

// libstdc++'s unordered_map: a key's bucket its hash modulo the bucket
// count, which grows as `growth` gives it; counted are the keys of the
// bucket, and those a rehash moves.
void count_chains(counting &w) {
	std::vector<std::pair<i64, i64>> counts = families::growth(
	    w.m.reserve == -2 ? static_cast<i64>(w.rays.size()) : w.m.reserve, 1, static_cast<i64>(w.ids));
	std::size_t next = 1;
	auto count = static_cast<u64>(counts[0].second);
	std::vector<u64> keys;
	std::vector<std::uint32_t> size(count, 0);
	for (std::size_t j = 0; w.more(j); ++j) {
		std::size_t i = w.id[j];
		if (!w.in[i])
			continue;
		w.steps += size[w.hash[i] % count];
		if (w.seen[i])
			continue;
		w.seen[i] = true;
		keys.push_back(w.hash[i]);
		if (next < counts.size() && counts[next].first == static_cast<i64>(keys.size()) - 1) {
			count = static_cast<u64>(counts[next++].second);
			size.assign(count, 0);
			for (u64 h : keys)
				++size[h % count];
			w.steps += static_cast<double>(keys.size());
		} else {
			++size[w.hash[i] % count];
		}
	}
}

// A quicksort whose pivot is the first element compares each key with the
// pivots above it: its ancestors in the search tree that the keys build in
// their order, where a key's parent is the later inserted of its
// neighbours in order (equal keys in the order they came).  The
// neighbours are found among the ranks inserted so far.
void count_quicksort(counting &w) {
	const std::vector<dir> &rays = w.rays;
	std::vector<std::size_t> by(rays.size()), rank(rays.size());
	std::iota(by.begin(), by.end(), std::size_t{0});
	std::sort(by.begin(), by.end(), [&](std::size_t u, std::size_t v) {
		return rays[u].a != rays[v].a ? rays[u].a < rays[v].a
		    : rays[u].b != rays[v].b  ? rays[u].b < rays[v].b
		                              : u < v;
	});
	for (std::size_t r = 0; r < by.size(); ++r)
		rank[by[r]] = r;
	ranks seen_ranks(rays.size());
	std::vector<double> depth(rays.size());
	for (std::size_t j = 0; w.more(j); ++j) {
		std::size_t r = rank[j], below = seen_ranks.before(r), above = seen_ranks.after(r);
		double d = 0;
		if (below != ranks::none)
			d = depth[below] + 1;
		if (above != ranks::none)
			d = std::max(d, depth[above] + 1);
		depth[r] = d;
		seen_ranks.insert(r);
		w.steps += d;
	}
}

// Open addressing with linear probing: pb_ds's gp_hash_table (8 slots,
// doubled before an insertion once they hold half less one, its keys
// moved in the order of their old slots) or a table of a fixed size.
// The first empty slot from a slot is found by a union-find.  Returns
// false when a table of a fixed size is full, where the next new key
// probes for ever.
bool count_probes(counting &w) {
	const model &m = w.m;
	bool fixed = m.kind == w_fixed;
	u64 slots = fixed ? m.slots : 8;
	int bits = 0;
	while ((u64{1} << bits) < slots)
		++bits;
	std::vector<std::size_t> owner(slots, w.ids), at(w.ids);
	std::vector<u64> next(slots);
	std::iota(next.begin(), next.end(), u64{0});
	auto home = [&](u64 h) {
		if (!fixed)
			return h & (slots - 1);
		if (m.fibonacci)
			return (h * 0x9e3779b97f4a7c15) >> (64 - bits);
		auto x = static_cast<i64>(h), p = static_cast<i64>(slots);
		return static_cast<u64>((x % p + p) % p);
	};
	auto empty_from = [&](u64 s) {
		u64 r = s;
		while (next[r] != r)
			r = next[r];
		while (next[s] != r) {
			u64 t = next[s];
			next[s] = r;
			s = t;
		}
		return r;
	};
	auto place = [&](std::size_t i) {
		u64 h = home(w.hash[i]), e = empty_from(h);
		w.steps += static_cast<double>((e + slots - h) % slots);
		owner[e] = i;
		at[i] = e;
		next[e] = e + 1 == slots ? 0 : e + 1;
	};
	std::size_t held = 0;
	for (std::size_t j = 0; w.more(j); ++j) {
		std::size_t i = w.id[j];
		if (!w.in[i])
			continue;
		u64 h = home(w.hash[i]);
		if (w.seen[i]) {
			w.steps += static_cast<double>((at[i] + slots - h) % slots) + 1;
			continue;
		}
		if (fixed && held + 1 >= slots)
			return false;
		if (!fixed && held + 1 >= slots / 2) {  // grows: its keys move in the order of their old slots
			std::vector<std::size_t> old = owner;
			slots *= 2;
			owner.assign(slots, w.ids);
			next.resize(slots);
			std::iota(next.begin(), next.end(), u64{0});
			for (std::size_t o : old)
				if (o < w.ids)
					place(o);
			h = home(w.hash[i]);
		}
		w.seen[i] = true;
		place(i);
		++held;
	}
	return true;
}

// The work of one answer on the rays of one test, in their order, each with
// its id (equal rays, one id), in seconds; it stops counting past `enough`.
double work(const model &m, double ns, const std::vector<dir> &rays, const std::vector<std::size_t> &id,
    std::size_t ids, double enough) {
	auto n = static_cast<double>(rays.size());
	if (m.kind == w_pairs)
		return n * n / 2 * ns * 1e-9;
	if (n * n / 2 * ns * 1e-9 <= enough)
		return n * n / 2 * ns * 1e-9;  // at most every key in one bucket: never past it
	counting w{m, rays, id, ids, ns, enough};
	for (std::size_t j = 0; j < rays.size(); ++j)
		w.in[id[j]] = !m.hash || m.hash(rays[j], w.hash[id[j]]);
	if (m.kind == w_cc)
		count_cc(w);
	else if (m.kind == w_chain)
		count_chains(w);
	else if (m.kind == w_quick)
		count_quicksort(w);
	else if (!count_probes(w))
		return 1e18;
	return w.seconds();
}

// The wrong answers a package holds, the folder of each, the family that
// breaks it, and the least C, and the least K, at which it does: below
// them, the answer is right on every test within the bounds, and it is
// left out.  One too slow (`slow`) is held by its counted work instead.
struct wrong {
	const char *file, *folder, *family;
	u64 from;
	i64 kfrom;
	const char *fault;
	model slow{w_pairs};
	double ns = 0;  // too slow: what a step cost, in ns, as measured (above); 0 for the others
	bool timed() const { return ns > 0; }  // whether `slow` decides
};

const wrong wrongs[] = {
    {"double-slope.cpp", "wrong_answer", "double", 200000000, 1, "the slope dy/dx as a double"},
    {"atan2.cpp", "wrong_answer", "double", 100000000, 1, "the angle atan2(dy, dx) as a double"},
    {"long-double-atan2.cpp", "wrong_answer", "angle", 1000000000, 100, "the angle atan2(dy, dx) as a long double"},
    {"long-double-slope.cpp", "wrong_answer", "ldouble", 3000000000, 1, "the slope dy/dx as a long double"},
    {"vertical-line.cpp", "wrong_answer", "opposite", 1, 100, "straight up and straight down counted as one ray"},
    {"horizontal-line.cpp", "wrong_answer", "opposite", 1, 100, "straight left and straight right counted as one ray"},
    {"signed-euclid.cpp", "wrong_answer", "euclid", 1, 1, "Euclid's loop on a signed component"},
    {"int32.cpp", "wrong_answer", "axes", 3000000000, 1, "coordinates read and subtracted as 32-bit ints"},
    {"packed-key.cpp", "wrong_answer", "packed", 500000004, 100,
        "the direction packed into one integer as a * (10^9 + 7) + b"},
    {"cross-overflow.cpp", "wrong_answer", "large", u64{1} << 32, 1,
        "an angular sort by 64-bit cross products, which overflow"},
    {"reference-crash.cpp", "run_time_error", "reference", 1, 1, "division by the zero gcd of the reference point"},
    {"reference-left-out.cpp", "wrong_answer", "reference", 1, 1, "points equal to the reference point left out"},
    {"distinct-points.cpp", "wrong_answer", "repeat", 1, 1, "each distinct point counted once"},
    {"unordered-xor.cpp", "time_limit_exceeded", "xor", 1, 1,
        "an unordered_map hashed by h(a) ^ h(b), which the test makes quadratic", {w_chain, xor_hash}, 4.2},
    {"quadratic.cpp", "time_limit_exceeded", "sorted", 1, 1, "every point compared with every other", {w_pairs}, 3.2},
    {"packed-yfirst.cpp", "wrong_answer", "ypacked", 500000004, 100,
        "the direction packed y first, as b * (10^9 + 7) + a, in an unordered_map with reserve(k)"},
    {"string-key.cpp", "wrong_answer", "digits", 1000, 8,
        "the direction as its two numbers' digits, with nothing between"},
    {"half-plane-y.cpp", "wrong_answer", "halves", 1, 1, "an angular sort whose half-plane test is y < 0 alone"},
    {"hash-combine.cpp", "time_limit_exceeded", "combine", 1, 1,
        "an unordered_map hashed by boost's hash_combine written by hand, which the test makes quadratic",
        {w_chain, combine_hash}, 2.7},
    {"fold-reserve.cpp", "time_limit_exceeded", "fold", 1, 1,
        "a * 4000000007 + b in an unordered_map with reserve(k) and the fold hash x ^ (x >> 32), made quadratic",
        {w_chain, fold_hash, -2}, 2.9},
    {"gp-identity.cpp", "time_limit_exceeded", "mask", 1, 1,
        "a * 4000000007 + b in pb_ds's gp_hash_table with its identity hash, made quadratic", {w_gp, packed_p}, 0.6},
    {"reserve-pow2.cpp", "time_limit_exceeded", "sweep6", 1, 1,
        "an unordered_map given reserve(1 << 20), hashed by 31 * h(a) + h(b), made quadratic",
        {w_chain, times31_hash, 1 << 20}, 1.97},
    {"shift16-reserve.cpp", "time_limit_exceeded", "shifts4", 1, 1,
        "an unordered_map given reserve(k), hashed by h(a) ^ (h(b) << 16), made quadratic", {w_chain, shift16_hash, -2},
        5.7},
    {"splitmix-packed.cpp", "time_limit_exceeded", "mixed", 1, 1,
        "(a + 2^31) << 32 | (b + 2^31) in an unordered_map hashed by splitmix64 with no seed, made quadratic",
        {w_chain, splitmix_hash}, 8.3},
    {"fibonacci-table.cpp", "time_limit_exceeded", "top", 1, 1,
        "(a + 2^31) << 32 | (b + 2^31) in a table of 2^19 slots by a Fibonacci multiply, made quadratic",
        {w_fixed, packed_64, -1, u64{1} << 19, true}, 0.55},
    {"fixed-prime.cpp", "time_limit_exceeded", "sweep4", 1, 1,
        "a * 4000000007 + b in a table of 10^6 + 3 slots by the key mod its size, made quadratic",
        {w_fixed, packed_p, -1, 1000003}, 0.61},
    {"cc-fold20.cpp", "time_limit_exceeded", "folds", 1, 1,
        "(a + 2^31) << 32 | (b + 2^31) in pb_ds's cc_hash_table with the fold x ^ (x >> 20), made quadratic",
        {w_cc, fold20_hash}, 1.28},
    {"quicksort.cpp", "time_limit_exceeded", "sorted", 1, 1,
        "a quicksort written by hand whose pivot is the first element, quadratic on points in order", {w_quick}, 0.57},
    {"poly-key.cpp", "wrong_answer", "poly", 268435471, 8,
        "a polynomial key ((a + 2^31) (2^32 + 15) + (b + 2^31)) mod (2^61 - 1), counted alone"},
    {"stein32.cpp", "wrong_answer", "zeros", u64{1} << 33, 8,
        "Stein's gcd with __builtin_ctz, a 32-bit count of trailing zeros"},
};

// The time limit: a second for each 10^5 points of the largest test, and
// at least one.  That is about ten times what the method at its plainest
// (docs/simple.cpp, iostreams and std::map) takes, and a tenth of what a
// quadratic answer or a hash that the tests defeat takes, at K = 2 * 10^5.
i64 time_limit(i64 kmax) { return std::max<i64>(1, (kmax + 99999) / 100000); }

// The sizes of a package's tests, below its K: 8, 100, 1000, and so on.
i64 next_size(i64 s) { return s == 8 ? 100 : s * 10; }

// The seed of the test of family f with k points and coordinates up to
// c: a hash of the three, whose last two bits are the turn of the size k,
// so that a family that turns, as `angle` and `opposite` do, takes each of
// its four ways in turn at the sizes 8, 100, 1000, and so on.
u64 seed_of(const families::family &f, i64 k, u64 c) {
	int turn = 0;
	for (i64 s = 8; s < k; s = next_size(s))
		++turn;
	u64 h = families::mix(families::fnv(f.name) ^ families::mix(static_cast<u64>(k) ^ families::mix(c)));
	return (h & ~u64{3}) | static_cast<u64>(turn % 4);
}

// The sizes of a package's tests: 8, 100, 1000, ..., each below K, then K.
std::vector<i64> sizes_up_to(i64 kmax) {
	std::vector<i64> sizes;
	for (i64 s = 8; s < kmax; s = next_size(s))
		sizes.push_back(s);
	sizes.push_back(kmax);
	return sizes;
}

// ---- SHA-1, for a package's uuid --------------------------------------------

// The SHA-1 digest of a text, as a UUID of version 5 takes it.
std::vector<unsigned char> sha1(const std::string &text) {
	std::vector<unsigned char> m(text.begin(), text.end());
	u64 bits = 8 * static_cast<u64>(m.size());
	m.push_back(0x80);
	while (m.size() % 64 != 56)
		m.push_back(0);
	for (int j = 7; j >= 0; --j)
		m.push_back(static_cast<unsigned char>(bits >> (8 * j)));
	std::uint32_t h[5] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
	auto rot = [](std::uint32_t v, int s) { return static_cast<std::uint32_t>(v << s | v >> (32 - s)); };
	for (std::size_t at = 0; at < m.size(); at += 64) {
		std::uint32_t w[80];
		for (std::size_t j = 0; j < 16; ++j)
			w[j] = static_cast<std::uint32_t>(
			    m[at + 4 * j] << 24 | m[at + 4 * j + 1] << 16 | m[at + 4 * j + 2] << 8 | m[at + 4 * j + 3]);
		for (std::size_t j = 16; j < 80; ++j)
			w[j] = rot(w[j - 3] ^ w[j - 8] ^ w[j - 14] ^ w[j - 16], 1);
		std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
		for (std::size_t j = 0; j < 80; ++j) {
			std::uint32_t f, k;
			if (j < 20)
				f = (b & c) | (~b & d), k = 0x5a827999;
			else if (j < 40)
				f = b ^ c ^ d, k = 0x6ed9eba1;
			else if (j < 60)
				f = (b & c) | (b & d) | (c & d), k = 0x8f1bbcdc;
			else
				f = b ^ c ^ d, k = 0xca62c1d6;
			std::uint32_t t = rot(a, 5) + f + e + k + w[j];
			e = d, d = c, c = rot(b, 30), b = a, a = t;
		}
		h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e;
	}
	std::vector<unsigned char> out;
	for (std::uint32_t v : h)
		for (int s = 24; s >= 0; s -= 8)
			out.push_back(static_cast<unsigned char>(v >> s));
	return out;
}

// The UUID of version 5 of a name in raytally's own namespace (itself the
// version 5 UUID of "raytally" in the URL namespace), so that the same short
// name and authors always give the same uuid.
std::string uuid_of(const std::string &name) {
	static const unsigned char space[16] = {
	    0xe0, 0x4c, 0x24, 0x19, 0x52, 0x0b, 0x5d, 0x44, 0x9b, 0x26, 0x2f, 0x1a, 0xd5, 0x07, 0x7d, 0x5e};
	std::vector<unsigned char> d = sha1(std::string(reinterpret_cast<const char *>(space), 16) + name);
	d[6] = static_cast<unsigned char>((d[6] & 0x0f) | 0x50);
	d[8] = static_cast<unsigned char>((d[8] & 0x3f) | 0x80);
	std::string s;
	for (int j = 0; j < 16; ++j) {
		char hex[3];
		std::snprintf(hex, sizeof hex, "%02x", d[static_cast<std::size_t>(j)]);
		s += hex;
		if (j == 3 || j == 5 || j == 7 || j == 9)
			s += '-';
	}
	return s;
}

// Whether s is a UUID as the format writes one: 8-4-4-4-12 hexadecimal
// digits.
bool is_uuid(const std::string &s) {
	if (s.size() != 36)
		return false;
	for (std::size_t j = 0; j < s.size(); ++j) {
		bool dash = j == 8 || j == 13 || j == 18 || j == 23;
		char c = s[j];
		if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
			return false;
	}
	return true;
}

// ---- Writing files ----------------------------------------------------------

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

// A text with each @NAME@ replaced, the search going on after each value
// put in, which may hold its name.
std::string fill(std::string s, const std::vector<std::pair<std::string, std::string>> &values) {
	for (const auto &[name, value] : values)
		for (std::size_t at = 0; (at = s.find(name, at)) != std::string::npos; at += value.size())
			s.replace(at, name.size(), value);
	return s;
}

// A text as a YAML scalar in double quotes: quotes and backslashes
// escaped, and every control character, which YAML would fold or refuse,
// so that no name, description or input to refuse can change the file's
// structure or its bytes.
std::string yaml(const std::string &s) {
	std::string q = "\"";
	for (char c : s) {
		if (c == '"' || c == '\\')
			q += '\\', q += c;
		else if (c == '\n')
			q += "\\n";
		else if (c == '\r')
			q += "\\r";
		else if (c == '\t')
			q += "\\t";
		else if (static_cast<unsigned char>(c) < 0x20) {
			char hex[8];
			std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned>(c));
			q += hex;
		} else
			q += c;
	}
	return q + "\"";
}

// A bound as the statement writes it: 10^j, or d \cdot 10^j, when it is
// one, else in digits.
std::string tex_number(u64 v) {
	int zeros = 0;
	u64 lead = v;
	while (lead >= 10 && lead % 10 == 0)
		lead /= 10, ++zeros;
	if (zeros >= 3 && lead == 1)
		return "10^{" + std::to_string(zeros) + "}";
	if (zeros >= 3 && lead < 10)
		return std::to_string(lead) + " \\cdot 10^{" + std::to_string(zeros) + "}";
	return std::to_string(v);
}

// ---- The two layouts --------------------------------------------------------

// The folders of submissions, each with the verdict its submissions must
// get and the rule for them that the format's version 2025-09 writes in
// submissions/submissions.yaml (its defaults, and that only the accepted
// ones bound the time limit).
struct folder {
	const char *name, *verdict, *rule;
};
const folder folders[] = {
    {"accepted", "AC", "  permitted: [AC]\n"},
    {"wrong_answer", "WA", "  permitted: [AC, WA]\n  required: [WA]\n  use_for_time_limit: false\n"},
    {"time_limit_exceeded", "TLE", "  permitted: [AC, TLE]\n  required: [TLE]\n"},
    {"run_time_error", "RTE", "  permitted: [AC, RTE]\n  required: [RTE]\n  use_for_time_limit: false\n"},
};

// What the setter asks of a package.
struct layout;
struct request {
	std::string dir;
	u64 c = 1000000000;
	i64 kmax = 200000;
	std::vector<std::string> authors;
	std::string license = "unknown", rights_owner, uuid;
	const layout *form = nullptr;  // the legacy layout or the format's version 2025-09
};

// Where a layout keeps each thing and how it writes it: `package` writes a
// package from this table, and `check` reads one by it.
struct layout {
	const char *format;              // as --format names it; problem.yaml's problem_format_version, or "" in legacy
	const char *statement;           // the folder of the statement
	const char *settings;            // the file of the settings of the tests below it: the validator's arguments
	const char *args_key;            // the key of those arguments in it
	bool settled_each;               // whether each folder of tests holds that file, or data/ alone
	std::vector<const char *> data;  // the folders of tests under data/, in the judge's order
	const char *refused;             // the folder of inputs that the validator must refuse, or ""
	const char *note;                // the extension of a test's description
	const char *limit_file;          // the file of the time limit, or "" when problem.yaml holds it
	bool rules;                      // whether submissions/submissions.yaml gives each folder's rule
	const char *top;                 // the README's line on problem.yaml and the statement
	const char *note_is;             // the README's words on a test's description
	const char *limit_is;            // the README's words on where the time limit is
	std::string (*args)(const std::string &c, const std::string &k);        // the line of the arguments
	std::string (*described)(const std::string &desc, const char *indent);  // a description, as its file holds it
	std::string (*metadata)(const request &q, const std::string &limit);    // problem.yaml
	const char *visualizer;  // generators.yaml's line that has bt generate draw the pictures, or "" when it
	                         // runs input_visualizer/ of itself
};

const char *const title = "Ray Tally";  // the problem's name, as its statement gives it

std::string legacy_args(const std::string &c, const std::string &k) {
	return "input_validator_flags: --max " + c + " --max-k " + k + "\n";
}

// Line for line as BAPCtools writes it from generators.yaml.
std::string modern_args(const std::string &c, const std::string &k) {
	return "input_validator_args: [\"--max\", \"" + c + "\", \"--max-k\", \"" + k + "\"]\n";
}

// A .desc is the text; generators.yaml gives it as `desc`.
std::string legacy_described(const std::string &desc, const char *indent) {
	return *indent ? std::string(indent) + "desc: " + yaml(desc) + "\n" : desc + "\n";
}

// A test's .yaml gives it as `description`; generators.yaml under `yaml`.
std::string modern_described(const std::string &desc, const char *indent) {
	std::string in(indent);
	return (in.empty() ? "" : in + "yaml:\n" + in + "  ") + "description: " + yaml(desc) + "\n";
}

// How many times the slowest accepted run the time limit is at least: in
// the legacy layout, where problemtools sets the limit itself, five times
// that run, which pace.cpp makes the package's own.
constexpr i64 ac_to_time_limit = 5;

std::string legacy_metadata(const request &q, const std::string &) {
	std::string authors;
	for (const std::string &a : q.authors)
		authors += (authors.empty() ? "" : " and ") + a;
	return "name: " + yaml(title) + "\n" + "uuid: " + yaml(q.uuid) + "\n" +
	    (q.authors.empty() ? "" : "author: " + yaml(authors) + "\n") +
	    (q.rights_owner.empty() ? "" : "rights_owner: " + yaml(q.rights_owner) + "\n") +
	    "license: " + yaml(q.license) + "\n" + "validation: default\n" + "limits:\n" +
	    "  time_multiplier: " + std::to_string(ac_to_time_limit) + "\n" + "  time_safety_margin: 2\n" +
	    "  memory: 1024\n";
}

std::string modern_metadata(const request &q, const std::string &limit) {
	std::string credits;
	for (const std::string &a : q.authors)
		credits += (credits.empty() ? "credits:\n  authors:\n" : "") + std::string("    - ") + yaml(a) + "\n";
	return "problem_format_version: \"2025-09\"\n" + std::string("type: pass-fail\n") + "name: " + yaml(title) +
	    "\n" + "uuid: " + yaml(q.uuid) + "\n" + credits +
	    (q.rights_owner.empty() ? "" : "rights_owner: " + yaml(q.rights_owner) + "\n") +
	    "license: " + yaml(q.license) + "\n" + "limits:\n" + "  time_limit: " + limit + "\n" +
	    "  time_multipliers:\n" + "    ac_to_time_limit: " + std::to_string(ac_to_time_limit) + "\n" +
	    "    time_limit_to_tle: 2\n" + "  memory: 1024\n";
}

const layout layouts[] = {
    {"legacy", "problem_statement", "testdata.yaml", "input_validator_flags", false, {"sample", "secret"}, "", ".desc",
        ".timelimit", false,
        "- `problem.yaml` (the legacy format), the time limit in `.timelimit`, and the statement in "
        "`problem_statement/problem.en.tex`.\n",
        "`.desc`",
        "It is in `.timelimit`, which BAPCtools and DOMjudge read. problemtools sets its own from the accepted "
        "answers, five times the slowest run in processor time, rounded (up, at its newest commit), which the "
        "plain answers alone would leave to the judge's machine and interpreter: `pace.cpp` answers, then keeps "
        "the processor busy on each test of K points until it has used a fifth of a quarter second less than "
        "the limit, so that problemtools sets the same limit while every other accepted answer takes less than "
        "a fifth of it. `raytally-gen check` prints the limit problemtools would set.",
        legacy_args, legacy_described, legacy_metadata,
        "visualizer: /input_visualizer/raytally-draw.cpp testcase.in testcase.ans\n"},
    {"2025-09", "statement", "test_group.yaml", "input_validator_args", true, {"sample", "secret", "invalid_input"},
        "invalid_input", ".yaml", "", true,
        "- `problem.yaml` (format version 2025-09), and the statement in `statement/problem.en.tex`.\n",
        "`.yaml` (its `description`)", "It is `limits.time_limit` in `problem.yaml`.", modern_args, modern_described,
        modern_metadata, ""},
};

const layout *layout_named(const std::string &format) {
	for (const layout &l : layouts)
		if (format == l.format)
			return &l;
	return nullptr;
}

// ---- The package ------------------------------------------------------------

const char *const licenses[] = {"unknown", "public domain", "cc0", "cc by", "cc by-sa", "educational", "permission"};

// The problem's short name: the name of the package's folder.
std::string shortname(const request &q) {
	fs::path dir = fs::path(q.dir).lexically_normal();
	std::string s = dir.filename().string();
	return s.empty() ? dir.parent_path().filename().string() : s;
}

// Checks the metadata the setter asked for as the format's checkers
// would; a package they would refuse is not written.
void settle_metadata(const request &q) {
	std::string name = shortname(q);
	bool fine = !name.empty();
	for (char ch : name)
		fine = fine && ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'));
	if (!fine)
		die(2,
		    "package: the folder's name, \"%s\", is the problem's short name, and must be lower-case letters and "
		    "digits only",
		    name.c_str());
	bool known = false;
	for (const char *l : licenses)
		known = known || q.license == l;
	if (!known)
		die(2,
		    "package: --license must be one of unknown, \"public domain\", cc0, \"cc by\", \"cc by-sa\", "
		    "educational, permission, not \"%s\"",
		    q.license.c_str());
	if (q.license == "public domain" && !q.rights_owner.empty())
		die(2, "package: a problem in the public domain has no rights owner");
	if (q.license != "unknown" && q.license != "public domain" && q.authors.empty() && q.rights_owner.empty())
		die(2, "package: --license %s needs an --author or a --rights-owner", q.license.c_str());
	for (char ch : q.rights_owner)
		if (static_cast<unsigned char>(ch) < 0x20)
			die(2, "package: --rights-owner is one line of text");
	for (const std::string &a : q.authors) {
		bool one = !a.empty() && a.find(',') == std::string::npos && a.find('&') == std::string::npos &&
		    a.find(" and ") == std::string::npos;
		for (char ch : a)
			one = one && static_cast<unsigned char>(ch) >= 0x20;
		if (!one)
			die(2,
			    "package: an --author is one name on one line, with no \",\", \"&\" or \" and \": give "
			    "--author once for each author");
	}
}

// Checks the bounds and the metadata, and fills in the uuid: by default
// one made from the short name, the authors and the bounds, so that the
// package written again keeps its identity, and the problem written at
// other bounds, which is another problem to a judge, gets another.
void settle(request &q) {
	if (q.c < static_cast<u64>(sample_c))
		die(2, "package: --max must be at least %lld, the largest coordinate of the samples",
		    static_cast<long long>(sample_c));
	if (q.kmax < sample_k)
		die(2, "package: --max-k must be at least %lld, the most points of a sample",
		    static_cast<long long>(sample_k));
	settle_metadata(q);
	if (q.uuid.empty()) {
		std::string who = shortname(q);
		for (const std::string &a : q.authors)
			who += "\n" + a;
		q.uuid = uuid_of(who + "\n--max " + std::to_string(q.c) + " --max-k " + std::to_string(q.kmax));
	} else if (!is_uuid(q.uuid)) {
		die(2, "package: --uuid must be 32 hexadecimal digits in groups of 8-4-4-4-12, not \"%s\"",
		    q.uuid.c_str());
	}
}

// The wrong answers that the bounds break, and those they leave out: one
// too slow by the work counted on the package's tests (`slowest`, each
// answer's most, in multiples of the time limit), which must pass
// the limit 2.5 times at the answer's cost a step (as above).
constexpr double well_past = 2.5;
bool breaks(const wrong &w, const request &q, const std::map<std::string, double> &slowest) {
	if (w.timed()) {
		auto at = slowest.find(w.file);
		return at != slowest.end() && at->second > well_past;
	}
	return q.c >= w.from && q.kmax >= w.kfrom;
}

// Each slow answer's work on one test's rays, as a multiple of the time
// limit, kept in `slowest` when it is the most so far.
void count_work(const families::sink &out, double limit, std::map<std::string, double> &slowest) {
	const std::vector<direction> &seen = out.seen.rays;
	std::vector<dir> rays;
	std::vector<std::size_t> order(seen.size()), id(seen.size());
	for (const direction &d : seen)
		rays.push_back({d.xneg ? static_cast<i64>(0 - d.x) : static_cast<i64>(d.x),
		    d.yneg ? static_cast<i64>(0 - d.y) : static_cast<i64>(d.y)});
	std::iota(order.begin(), order.end(), std::size_t{0});
	std::sort(order.begin(), order.end(), [&](std::size_t u, std::size_t v) { return seen[u] < seen[v]; });
	std::size_t ids = 0;
	for (std::size_t j = 0; j < order.size(); ++j) {
		if (j > 0 && !(seen[order[j]] == seen[order[j - 1]]))
			++ids;
		id[order[j]] = ids;
	}
	ids += !order.empty();
	for (const wrong &w : wrongs) {
		if (!w.timed())
			continue;
		double &worst = slowest[w.file];
		if (worst > well_past)
			continue;  // held already
		worst = std::max(worst, work(w.slow, w.ns * taken, rays, id, ids, well_past * limit) / limit);
	}
}

// One test of a package: its folder and name, its input, answer (none for
// an input to refuse) and description, and, for a generated one, the
// command that writes it.
struct test {
	std::string folder, name, in, ans, desc, command;
	const families::family *f = nullptr;
	i64 k = 0;
	u64 seed = 0;
};

// The tests written out: the samples, the edge cases, and the inputs to
// refuse, if the layout has them.  The secret tests are named by their
// size, so that a judge meets them from the smallest and a wrong answer's
// failure early, and so that a test keeps its name when a family is added.
std::string sized(const request &q, i64 k, const std::string &what) {
	std::string s = std::to_string(k), width = std::to_string(q.kmax);
	return std::string(width.size() - s.size(), '0') + s + "-" + what;
}

std::vector<test> written_out(const request &q) {
	std::vector<test> tests;
	int no = 0;
	for (const sample &s : samples) {
		char nm[8];
		std::snprintf(nm, sizeof nm, "%02d", ++no);
		tests.push_back({"sample", nm, s.in, s.ans, s.desc, ""});
	}
	for (const edge &e : edges)
		tests.push_back({"secret", sized(q, e.k, e.name), e.in, e.ans, e.desc, ""});
	if (!*q.form->refused)
		return tests;
	std::string c1 = std::to_string(q.c + 1);
	for (const refusal &r : refusals) {
		test t{q.form->refused, r.name, r.in ? fill(r.in, {{"@C1@", c1}}) : "", "", r.desc, ""};
		if (!r.in) {
			t.f = families::find("random");
			t.k = q.kmax + 1;
			t.seed = seed_of(*t.f, t.k, q.c);
			t.command = "random " + std::to_string(t.k) + " " + std::to_string(t.seed) + " --max " +
			    std::to_string(q.c);
			t.desc += ".\nMade by: raytally-gen " + t.command;
		}
		tests.push_back(std::move(t));
	}
	return tests;
}

// Whether a package holds family f's test of k points: every family at
// every size from 8 up to 1000, and at K when K is at most 10^4; those
// aimed at time alone at K alone.  The tests between, which the catalogue
// (tests/catalogue.cpp --only) finds to break nothing that the others do
// not, are left out, so that a package at the default bounds holds under
// 150 MB; and so are the families of the sweep past the tests it has at K.
bool holds(const families::family &f, i64 k, i64 kmax) {
	std::string name = f.name;
	if (name.compare(0, 5, "sweep") == 0 && name.size() > 5 &&
	    static_cast<std::size_t>(name[5] - '0') > families::sweeps(kmax))
		return false;  // the sweep has fewer tests at this K
	if (f.least > 0)
		return k == kmax;
	return k <= 1000 || (k == kmax && kmax <= 10000);
}

// The tests of the families that the package holds, in name order.
std::vector<test> generated(const request &q) {
	std::vector<test> made;
	for (i64 k : sizes_up_to(q.kmax))
		for (const families::family &f : families::all) {
			if (!holds(f, k, q.kmax))
				continue;
			u64 seed = seed_of(f, k, q.c);
			std::string command = std::string(f.name) + " " + std::to_string(k) + " " +
			    std::to_string(seed) + " --max " + std::to_string(q.c);
			made.push_back({"secret", sized(q, k, f.name), "", "",
			    std::string("family ") + f.name + ": " + f.what + ".\nBreaks " + f.breaks +
			        ".\nMade by: raytally-gen " + command,
			    command, &f, k, seed});
		}
	std::sort(made.begin(), made.end(), [](const test &a, const test &b) { return a.name < b.name; });
	return made;
}

// What a file holds.
std::string contents(const fs::path &path) {
	std::FILE *f = std::fopen(path.string().c_str(), "rb");
	if (!f)
		die(1, "cannot open %s: %s", path.string().c_str(), std::strerror(errno));
	std::string s;
	char buf[1 << 16];
	for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
		s.append(buf, n);
	bool bad = std::ferror(f) != 0;
	std::fclose(f);
	if (bad)
		die(1, "read error: %s", path.string().c_str());
	return s;
}

// Writes one test's files, and beside a valid one its picture; a
// generated one is written as it is made, its answer kept, and the work of
// the slow answers on it counted.
void save_test(const request &q, const fs::path &root, test &t, std::map<std::string, double> &slowest) {
	fs::path base = root / "data" / t.folder / t.name, in = base.string() + ".in";
	if (t.f) {
		std::FILE *file = create(in);
		families::sink out(file, in.string(), static_cast<i64>(q.c), t.folder == "secret");
		i64 answer = families::write(*t.f, t.k, t.seed, static_cast<i64>(q.c), out);
		close(file, in);
		if (t.folder == "secret") {
			t.ans = std::to_string(answer) + "\n";
			count_work(out, static_cast<double>(time_limit(q.kmax)), slowest);
		}
	} else {
		save(in, t.in);
	}
	if (t.folder != q.form->refused) {
		save(base.string() + ".ans", t.ans);
		save(base.string() + ".svg", draw::picture(t.f ? contents(in) : t.in));
	}
	save(base.string() + q.form->note, q.form->described(t.desc, ""));
}

// The validator's bounds, as the file of the data's settings holds them.
std::string bounds(const request &q) { return q.form->args(std::to_string(q.c), std::to_string(q.kmax)); }

// generators/generators.yaml: every test again, those written out as
// they are, the others by the command of their description, so that a
// setter who keeps the package's sources can write its data again with
// BAPCtools' `bt generate`, which also removes what it does not list.  The
// generator is generators/raytally-gen.cpp, which holds no randomness but
// its own.
std::string generators(const request &q, const std::vector<test> &tests) {
	std::string s = "# The tests of this package, for BAPCtools' `bt generate`: each generated test is written by\n"
	                "# generators/raytally-gen.cpp, with the command of its description, answered by the\n"
	                "# model answer, and drawn beside it (NAME.svg) by input_visualizer/raytally-draw.cpp.\n"
	                "solution: /submissions/accepted/raytally.cpp\n" +
	    std::string(q.form->visualizer) +
	    "generators:\n"
	    "  raytally-gen:\n"
	    "    - raytally-gen.cpp\n";
	if (!q.form->settled_each)
		s += std::string(q.form->settings) + ":\n  " + bounds(q);
	s += "data:\n";
	for (const char *folder : q.form->data) {
		s += "  " + std::string(folder) + ":\n";
		if (q.form->settled_each)
			s += "    " + std::string(q.form->settings) + ":\n      " + bounds(q);
		s += "    data:\n";
		for (const test &t : tests) {
			if (t.folder != folder)
				continue;
			s += "      " + yaml(t.name) + ":\n";
			if (t.command.empty())
				s += "        in: " + yaml(t.in) + "\n" +
				    (t.folder == q.form->refused ? "" : "        ans: " + yaml(t.ans) + "\n");
			else
				s += "        generate: raytally-gen " + t.command + "\n";
			s += q.form->described(t.desc, "        ");
		}
	}
	return s;
}

// Writes the data and generators/, and returns the tests, in order, and in
// `slowest` the most work of each slow answer on them.
std::vector<test> data(const request &q, const fs::path &root, std::map<std::string, double> &slowest) {
	std::vector<test> tests = written_out(q), made = generated(q);
	tests.insert(tests.end(), made.begin(), made.end());
	// On a terminal, the tests written and the time left, weighed by their
	// points, with as much again a test for its picture and its files.
	progress::line bar;
	double heavy = 0, done = 0;
	auto weight = [](const test &t) { return 2000.0 + static_cast<double>(t.k); };
	for (const test &t : tests)
		heavy += weight(t);
	for (std::size_t j = 0; j < tests.size(); ++j) {
		std::string left = progress::time_left(bar.spent(), done, heavy);
		bar.say("package: writing %s/%s, %zu of %zu tests%s%s", tests[j].folder.c_str(), tests[j].name.c_str(),
		    j + 1, tests.size(), left.empty() ? "" : ", ", left.c_str());
		save_test(q, root, tests[j], slowest);
		done += weight(tests[j]);
	}
	bar.clear();
	if (q.form->settled_each)
		for (const char *folder : q.form->data)
			save(root / "data" / folder / q.form->settings, bounds(q));
	else
		save(root / "data" / q.form->settings, bounds(q));
	save(root / "generators" / "generators.yaml", generators(q, tests));
	save(root / "generators" / "raytally-gen.cpp", text("generators/raytally-gen.cpp"));
	save(root / "input_visualizer" / "raytally-draw.cpp", text("input_visualizer/raytally-draw.cpp"));
	save(root / "input_visualizer" / "README.md",
	    "# The input visualizer\n\n"
	    "`raytally-draw.cpp` drew the picture beside each test, `data/*/NAME.svg`: the reference point, the points, "
	    "each ray as a spoke as wide as its count, the answer's ray (or rays) in red with its count, and, where "
	    "the rays nearest the answer's are too close in angle to tell apart, a fan that spreads them out. It is "
	    "the command `raytally-gen draw` as one file.\n\n"
	    "    g++ -std=c++17 -O2 raytally-draw.cpp -o raytally-draw\n"
	    "    ./raytally-draw data/secret/NAME.in data/secret/NAME.ans    # writes data/secret/NAME.svg\n\n"
	    "It is called as the format calls an input visualizer, `raytally-draw INPUT ANSWER [ARGS...]`, and writes "
	    "INPUT's name with `.svg` in place of `.in`; it needs neither the answer nor arguments. BAPCtools' `bt "
	    "generate` runs it on every test" +
	        std::string(*q.form->visualizer ? ", as `visualizer` in `generators/generators.yaml` says" : "") +
	        ".\n");
	return tests;
}

// Writes the submissions: the model answers, and the wrong answers the
// bounds break.  Returns the README's lines on the wrong answers.
std::string submissions(const request &q, const fs::path &root, const std::map<std::string, double> &slowest) {
	save(root / "submissions" / "accepted" / "raytally.cpp", text("single/raytally.cpp"));
	save(root / "submissions" / "accepted" / "simple.cpp", text("docs/simple.cpp"));
	save(root / "submissions" / "accepted" / "simple.py", text("docs/simple.py"));
	save(root / "submissions" / "accepted" / "Simple.java", text("docs/Simple.java"));
	// In the legacy layout, where problemtools sets the time limit itself
	// from the slowest accepted run, the answer that makes that the
	// package's own limit, with its K and L.
	if (*q.form->limit_file) {
		i64 limit = time_limit(q.kmax);
		i64 busy_ms = (1000 * limit - 250) / ac_to_time_limit;  // (L - 1/4) / 5 s
		save(root / "submissions" / "accepted" / "pace.cpp",
		    fill(text("kit/pace.cpp"),
		        {{"most = 200000, busy_ms = 350;",
		            "most = " + std::to_string(q.kmax) + ", busy_ms = " + std::to_string(busy_ms) + ";"}}));
	}
	std::string in, out;
	for (const wrong &w : wrongs) {
		std::string line =
		    "- `" + std::string(w.folder) + "/" + w.file + "`: " + w.fault + "; broken by `" + w.family + "`";
		if (breaks(w, q, slowest)) {
			save(root / "submissions" / w.folder / w.file, text(std::string("kit/wrong/") + w.file));
			in += line + ".\n";
		} else if (w.timed()) {
			char worst[32];
			std::snprintf(worst, sizeof worst, "%.2f", slowest.count(w.file) ? slowest.at(w.file) : 0.0);
			out += line +
			    " once its counted work on a test passes the time limit 2.5 times at its cost a step "
			    "(here at most " +
			    worst +
			    " times it: it may still run past the limit, but too near it for every judge to "
			    "time it out).\n";
		} else {
			out += line + " once C is at least " + std::to_string(w.from) +
			    (w.kfrom > 1 ? " and K at least " + std::to_string(w.kfrom) : std::string()) + ".\n";
		}
	}
	if (q.form->rules) {
		std::string rules =
		    "# What each folder's submissions must do on the tests (the format's defaults), and\n"
		    "# that only the accepted ones bound the time limit, which problem.yaml sets.\n";
		for (const folder &f : folders)
			rules += std::string(f.name) + ":\n" + f.rule;
		save(root / "submissions" / "submissions.yaml", rules);
	}
	return "\n\nThe wrong answers, each with its fault named in its opening comment:\n\n" + in +
	    (out.empty()
	            ? std::string()
	            : "\nLeft out, as they are right, or fast enough, on every test within these bounds:\n\n" + out);
}

// The package's README: what it holds, where, and why its time limit is
// what it is.
std::string readme(const request &q, const std::string &wrong_lines) {
	const layout &l = *q.form;
	auto cs = std::to_string(q.c), ks = std::to_string(q.kmax), tl = std::to_string(time_limit(q.kmax));
	std::string settings = l.settled_each ? "`data/sample/" + std::string(l.settings) + "`, `data/secret/" +
	        l.settings + "` and `data/" + l.refused + "/" + l.settings + "`"
	                                      : "`data/" + std::string(l.settings) + "`";
	return "# Ray Tally: a problem package\n\n"
	       "Made by `raytally-gen package` with `--max " +
	    cs + " --max-k " + ks + "`: every coordinate is at most " + cs + " in magnitude, and 0 <= k <= " + ks +
	    ".\n\n" + l.top +
	    "- `data/sample`: the worked examples.\n"
	    "- `data/secret`: three edge cases, then every family of `raytally-gen` at those of 8, 100 and 1000 points "
	    "below " +
	    ks + ", and at " + ks +
	    " when that is at most 10^4, but those aimed at time alone, which fill one "
	    "bucket of a hash table, at " +
	    ks + " alone; named by size, and each test's " + l.note_is +
	    " names its family, what it breaks, and the command that makes it again.\n" +
	    (*l.refused ? "- `data/" + std::string(l.refused) +
	                "`: inputs the validator must refuse, each a valid test but for one slip of the strict layout or "
	                "one bound passed by one.\n"
	                : "") +
	    "- " + settings +
	    ": the bounds, passed to the input validator as its arguments.\n"
	    "- `input_validators/raytally-validate.cpp`: accepts (exit 42) exactly the tests in the strict layout "
	    "within the bounds, and rejects (exit 43) anything else.\n"
	    "- `submissions/accepted`: `raytally.cpp`, the model answer as one file, and the method on one screen in "
	    "three languages, `simple.cpp`, `simple.py` and `Simple.java`, which a judge runs with pypy3 or CPython, "
	    "and with the memory limit as Java's heap" +
	    (*l.limit_file ? "; and `pace.cpp`, which sets the limit problemtools takes (below)" : "") + ".\n" +
	    (l.rules ? "- `submissions/submissions.yaml`: what each folder's submissions must do.\n" : "") +
	    "- `generators/`: `generators.yaml` and the generator, `raytally-gen.cpp`, from which BAPCtools' `bt "
	    "generate` writes every test again.\n"
	    "- `data/*/NAME.svg`: a picture of each test, for the judges, drawn by `input_visualizer/raytally-draw.cpp`; "
	    "the statement's figure, `" +
	    std::string(l.statement) +
	    "/sample.png`, is the first sample's.\n\n"
	    "The time limit is " +
	    tl +
	    " s: a second for each 10^5 points of the largest test, and at least one, "
	    "set by that rule rather than from timing the accepted answers, so that it does not move from one run to "
	    "the next. On the tests of 2 * 10^5 points, on the machine where the kit's figures were measured, the "
	    "method at its plainest took at most 0.17 s of processor time in C++ (`simple.cpp`), 0.29 s in Python "
	    "under CPython and 0.22 s under PyPy (`simple.py`) and 0.17 s in Java (`Simple.java`); an `unordered_map` "
	    "hashed by h(a) ^ h(b) 8.9 s on the test that defeats it, and the exact quadratic answer 64 s. " +
	    l.limit_is + wrong_lines +
	    (q.license == "unknown"
	            ? "\nThe license in `problem.yaml` is `unknown`: set it before the problem is published.\n"
	            : std::string());
}

// ---- Paths ------------------------------------------------------------------

// A path as given, without a separator at its end, so that its folder is
// the one above it.
fs::path plain(const std::string &path) {
	fs::path p = fs::path(path).lexically_normal();
	return p.filename().empty() && p.has_parent_path() ? p.parent_path() : p;
}

// Refuses, before any work, a folder that is not there, or is a file: one
// line, `raytally-gen: PATH: reason`, status 2, as every refused path.
void need_folder(const fs::path &dir) {
	std::error_code ec;
	fs::file_status st = fs::status(dir, ec);
	if (ec && st.type() != fs::file_type::not_found)
		die(2, "%s: %s", dir.string().c_str(), ec.message().c_str());
	if (!fs::exists(st))
		die(2, "%s: no such folder", dir.string().c_str());
	if (!fs::is_directory(st))
		die(2, "%s: not a folder", dir.string().c_str());
}

// Refuses a path to be written, a file or (`folder`) a folder, that is
// there as the other kind, or whose folder is not there: a path with a
// slip in it is not made, folder by folder, where the slip points.
void need_place(const std::string &path, bool folder) {
	fs::path p = plain(path);
	std::error_code ec;
	fs::file_status st = fs::status(p, ec);
	if (fs::exists(st)) {
		if (folder != fs::is_directory(st))
			die(2, "%s: %s", p.string().c_str(), folder ? "not a folder" : "a folder, not a file");
		return;
	}
	fs::path up = p.parent_path();
	need_folder(up.empty() ? fs::path(".") : up);
}

void write(request q) {
	settle(q);
	// The folder, made here, alone: its own folder must be there.
	need_place(q.dir, true);
	fs::path root = plain(q.dir);
	std::error_code ec;
	if (fs::exists(root, ec) && !fs::is_empty(root, ec))
		die(2, "package: %s exists and is not empty", q.dir.c_str());
	if (!fs::create_directory(root, ec) && ec)
		die(2, "%s: %s", root.string().c_str(), ec.message().c_str());
	const layout &l = *q.form;
	std::string tl = std::to_string(time_limit(q.kmax));
	save(root / "problem.yaml", l.metadata(q, tl));
	if (*l.limit_file)
		save(root / l.limit_file, tl + "\n");
	save(root / l.statement / "problem.en.tex",
	    fill(text("kit/problem.en.tex"),
	        {{"@NAME@", title}, {"@MAX@", tex_number(q.c)}, {"@MAXK@", tex_number(static_cast<u64>(q.kmax))}}));
	save(root / l.statement / "sample.png", draw::figure(samples[0].in, 400, 2));
	save(root / "input_validators" / "raytally-validate.cpp", text("kit/raytally-validate.cpp"));
	std::map<std::string, double> slowest;
	data(q, root, slowest);
	save(root / "README.md", readme(q, submissions(q, root, slowest)));
}

}  // namespace package
}  // namespace
