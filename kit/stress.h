// Stress: an answer run against the exact answer on tests that grow,
// until it fails, and the failing test then shrunk until nothing more can
// go without the failure going too, so that what is left shows the fault.
//
// The tests come in three stages: tiny random tests, a few points in a box
// a few units wide, where most faults of a method already show; then every
// family at small sizes; then random tests and every family at larger
// sizes and bounds, round after round, until the time is up.  The tests'
// seeds come from the seed given and the tests' numbers alone, and the
// random numbers from families.h, so the same seed gives the same tests in
// the same order on every platform, and the same first failure.
//
// The shrinking, as QuickCheck's and Hypothesis's: delta debugging
// (Zeller's ddmin) over the points, the whole test moved so that the
// reference point comes toward the origin, each coordinate toward 0, and
// the points put in order, each step kept only if the answer still fails
// the same way, over and over until a whole round changes nothing.
//
// The expected answer is computed here, exactly, as docs/simple.cpp
// computes it; raytally itself is never run.

#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "families.h"
#include "check.h"
#include "draw.h"

namespace {

// Its own names, apart from the rest of the generator's.
namespace stressing {

// ---- A test in memory -------------------------------------------------------

// A test as stress tries it on an answer.
struct trial {
	pt ref{0, 0};
	std::vector<pt> points;
};

bool operator==(const trial &s, const trial &t) { return s.ref == t.ref && s.points == t.points; }

// The test in the strict layout that raytally-validate checks.
std::string text_of(const trial &t) {
	auto line = [](i64 a, i64 b) { return std::to_string(a) + " " + std::to_string(b) + "\n"; };
	std::string s = line(t.ref.x, t.ref.y) + std::to_string(t.points.size()) + "\n";
	for (pt p : t.points)
		s += line(p.x, p.y);
	return s;
}

// A test in that layout, which this file wrote: whitespace and integers.
trial parse(const std::string &text) {
	std::vector<i64> v;
	const char *at = text.c_str();
	for (char *end;; at = end) {
		long long x = std::strtoll(at, &end, 10);
		if (end == at)
			break;
		v.push_back(x);
	}
	trial t;
	if (v.size() >= 3)
		t.ref = {v[0], v[1]};
	for (std::size_t j = 3; j + 1 < v.size(); j += 2)
		t.points.push_back({v[j], v[j + 1]});
	return t;
}

// The answer, exactly, as the sink that writes a package's answers counts
// it: the rays by sign and magnitude over the gcd, and the points equal to
// the reference point toward every ray.
i64 right_answer(const trial &t) {
	sink s(nullptr, "", 0, true);
	s.ref = t.ref;
	for (pt p : t.points)
		s.count(p);
	return s.answer();
}

bool inside(const trial &t, i64 c) {
	auto in = [c](pt p) { return p.x >= -c && p.x <= c && p.y >= -c && p.y <= c; };
	return in(t.ref) && std::all_of(t.points.begin(), t.points.end(), in);
}

// ---- The tests --------------------------------------------------------------

// A random test built so that its points share rays: each point is the
// reference point, a point given before, a point on the ray of one given
// before or on its opposite ray, on a ray along an axis, or anywhere.
trial scattered(u64 seed, i64 k, i64 c) {
	sink none(nullptr, "", c, false);
	gen g{{seed}, seed, k, c, none};
	trial t;
	t.ref = g.any();
	for (i64 i = 0; i < k; ++i) {
		pt p = g.any(), q = t.points.empty() ? t.ref : t.points[static_cast<std::size_t>(g.r.in(0, i - 1))];
		i64 how = g.r.in(0, 7);
		if (how == 0)
			p = t.ref;
		else if (how == 1 && !t.points.empty())
			p = q;
		else if (how <= 4) {
			pt d{0, 0};
			if (how == 4) {
				static const pt axes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
				d = axes[g.r.in(0, 3)];
			} else if (!(q == t.ref)) {
				// Offsets reach 2C < 2^63 and fit.
				i64 dx = q.x - t.ref.x, dy = q.y - t.ref.y, e = std::gcd(dx, dy), s = how == 3 ? -1 : 1;
				d = {s * dx / e, s * dy / e};
			}
			if (!(d == pt{0, 0}) && g.reach(t.ref, d) > 0)
				p = g.along(t.ref, d);
		}
		t.points.push_back(p);
	}
	return t;
}

// The test a family writes, through a file, as it writes every test.
trial from_family(const family &f, i64 k, u64 seed, i64 c, const fs::path &file) {
	std::FILE *to = std::fopen(file.string().c_str(), "wb");
	if (!to)
		die(1, "stress: cannot write %s: %s", file.string().c_str(), std::strerror(errno));
	sink s(to, file.string(), c, false);
	write(f, k, seed, c, s);
	if (std::fclose(to) != 0)
		die(1, "stress: write error: %s", file.string().c_str());
	return parse(slurp(file));
}

// The stages, and one test's place in them: its family (none for a random
// test), its size, its bound and its own seed.
enum stage { tiny, small, larger };
const char *const stage_names[] = {"tiny random", "of the families at small sizes", "larger"};

struct planned {
	stage at;
	const family *f;
	i64 k, c;
	u64 seed;
};

// The tests in order: 1000 tiny random ones, up to 8 points and
// coordinates up to 10; every family at sizes up to 100 and bounds 10,
// 1000, 10^6 and C; then rounds of a random test and one of every family,
// at each bound from 100 to C, with sizes up to 100 in the first round,
// twice that in each next, up to 1000.
struct plan {
	u64 seed;
	i64 cmax;
	u64 made = 0;
	std::vector<i64> bounds;  // of the current stage, each at most C
	std::size_t bound = 0, size = 0, kind = 0;
	int round = 0;

	static constexpr std::size_t tiny_tests = 1000;
	static constexpr i64 small_sizes[] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 100};
	static constexpr std::size_t kinds = 1 + sizeof families / sizeof families[0];

	plan(u64 s, i64 c) : seed(s), cmax(c) {}

	std::vector<i64> up_to_c(std::vector<i64> v) const {
		for (i64 &b : v)
			b = std::min(b, cmax);
		v.push_back(cmax);
		std::sort(v.begin(), v.end());
		v.erase(std::unique(v.begin(), v.end()), v.end());
		return v;
	}

	planned next() {
		u64 own = mix(seed ^ mix(made++));
		rng r{mix(own)};
		if (made <= tiny_tests) {
			const i64 cs[] = {1, 2, 3, 5, 10};
			return {tiny, nullptr, r.in(1, 8), std::min(cmax, cs[r.in(0, 4)]), own};
		}
		if (made == tiny_tests + 1)
			bounds = up_to_c({10, 1000, 1000000});
		if (bound < bounds.size() && round == 0) {
			planned p{small, &families[kind], small_sizes[size], bounds[bound], own};
			if (++kind == kinds - 1) {
				kind = 0;
				if (++size == std::size(small_sizes))
					size = 0, ++bound;
			}
			return p;
		}
		if (round == 0) {
			round = 1;
			bounds = up_to_c({100, 10000, 1000000, 1000000000, 1000000000000, 1000000000000000, 1000000000000000000, static_cast<i64>(max_c)});
			bound = kind = 0;
		}
		i64 most_k = std::min<i64>(1000, 100 << std::min(round - 1, 4));
		planned p{larger, kind == 0 ? nullptr : &families[kind - 1], r.in(1, most_k), bounds[bound], own};
		if (++kind == kinds) {
			kind = 0;
			if (++bound == bounds.size())
				bound = 0, ++round;
		}
		return p;
	}
};

// ---- Running the answer -----------------------------------------------------

enum class fault { none, wrong, crash, slow };

struct outcome {
	fault what = fault::none;
	std::string printed;  // what it wrote, for a wrong answer
	ended run;
};

// A test of at most a thousand points takes the method a millisecond; an
// answer that takes a second of processor time on one is far too slow,
// and one still running after three by the clock is stopped.
constexpr double too_slow = 1, stopped = 3;

struct answer {
	std::vector<std::string> argv;
	fs::path in, out;
	i64 runs = 0;

	outcome operator()(const trial &t) {
		std::string s = text_of(t);
		std::FILE *f = std::fopen(in.string().c_str(), "wb");
		if (!f || std::fwrite(s.data(), 1, s.size(), f) != s.size() || std::fclose(f) != 0)
			die(1, "stress: write error: %s", in.string().c_str());
		outcome o;
		o.run = run(argv, in.string(), out.string(), "", stopped);
		++runs;
		if (!o.run.started)
			die(1, "stress: cannot run %s", argv[0].c_str());
		std::string printed = slurp(out);
		if (o.run.killed || o.run.seconds > too_slow)
			o.what = fault::slow;
		else if (o.run.status != 0)
			o.what = fault::crash;
		else if (words(printed) != std::vector<std::string>{std::to_string(right_answer(t))}) {
			o.what = fault::wrong;
			std::vector<std::string> w = words(printed);
			for (std::size_t j = 0; j < w.size() && j < 8; ++j)
				o.printed += (j ? " " : "") + w[j];
			if (w.size() > 8)
				o.printed += " ...";
		}
		return o;
	}
};

// ---- Shrinking --------------------------------------------------------------

// Shrinks a failing test: each change is tried on the answer and kept if
// it fails the same way (a wrong answer may print another wrong number).
// Every test tried is remembered, so none is run twice; past the deadline
// no more are run, and the test found so far is the result.
struct shrinker {
	answer &run;
	fault kind;
	i64 c;
	std::chrono::steady_clock::time_point deadline;
	std::map<std::string, outcome> tried;

	bool fails(const trial &t) {
		if (!inside(t, c))
			return false;
		std::string s = text_of(t);
		auto at = tried.find(s);
		if (at == tried.end()) {
			if (std::chrono::steady_clock::now() > deadline)
				return false;
			at = tried.emplace(s, run(t)).first;
		}
		return at->second.what == kind;
	}
	bool keep(trial &t, const trial &u) {
		if (!fails(u))
			return false;
		t = u;
		return true;
	}

	// Fewer points, by ddmin: the points in n parts, each part alone, then
	// all but each part; the parts twice as many, down to single points,
	// when none of these fails.  The points that stay keep their order.
	void fewer(trial &t) {
		trial u = t;
		u.points.clear();
		if (t.points.empty() || keep(t, u))
			return;
		for (std::size_t n = 2; t.points.size() >= 2;) {
			std::size_t size = t.points.size(), part = (size + n - 1) / n;
			auto at = [](std::vector<pt> &v, std::size_t j) { return v.begin() + static_cast<std::ptrdiff_t>(j); };
			bool cut = false;
			for (std::size_t from = 0; from < size && !cut; from += part) {
				u.points.assign(at(t.points, from), at(t.points, std::min(size, from + part)));
				if ((cut = keep(t, u)))
					n = 2;
			}
			for (std::size_t from = 0; from < size && !cut && n > 2; from += part) {
				u.points = t.points;
				u.points.erase(at(u.points, from), at(u.points, std::min(size, from + part)));
				if ((cut = keep(t, u)))
					n = n - 1;
			}
			if (!cut) {
				if (n >= size)
					break;
				n = std::min(2 * n, size);
			}
		}
	}

	// One integer of the test, now v, toward 0: 0 at once, else halved
	// while the failure stays, then brought down by steps that halve, to
	// single units, so that one less no longer fails.  with(t, v, w) is
	// the test with that integer w.
	template <class change>
	void smaller(trial &t, i64 v, change with) {
		auto to = [&](i64 w) {
			if (!keep(t, with(t, v, w)))
				return false;
			v = w;
			return true;
		};
		if (v == 0 || to(0))
			return;
		while (v / 2 != 0 && to(v / 2)) {
		}
		i64 sign = v < 0 ? -1 : 1;
		for (i64 step = sign * v / 2; step > 0; step /= 2)
			while (sign * v > step && to(v - sign * step)) {
			}
	}

	static i64 &coord(pt &p, int axis) { return axis == 0 ? p.x : p.y; }

	// Each coordinate toward 0: the reference point's, then each point's,
	// first with every point that has the same value there, so that points
	// given twice, or on one axis line, stay so, then alone.
	void smaller(trial &t) {
		for (int axis = 0; axis < 2; ++axis)
			smaller(t, coord(t.ref, axis), [axis](trial u, i64, i64 w) {
				coord(u.ref, axis) = w;
				return u;
			});
		for (std::size_t j = 0; j < t.points.size(); ++j)
			for (int axis = 0; axis < 2; ++axis) {
				smaller(t, coord(t.points[j], axis), [axis](trial u, i64 v, i64 w) {
					for (pt &p : u.points)
						if (coord(p, axis) == v)
							coord(p, axis) = w;
					return u;
				});
				smaller(t, coord(t.points[j], axis), [j, axis](trial u, i64, i64 w) {
					coord(u.points[j], axis) = w;
					return u;
				});
			}
	}

	// The whole test moved, so that the reference point comes toward the
	// origin and every offset stays: first all the way, then half as far,
	// and so on, along each axis in turn.
	void toward_origin(trial &t) {
		for (int axis = 0; axis < 2; ++axis)
			for (bool moved = true; moved;) {
				moved = false;
				for (i64 d = -coord(t.ref, axis); d != 0 && !moved; d /= 2) {
					// |p + d| <= 2C fits; inside() keeps the box.
					trial u = t;
					coord(u.ref, axis) += d;
					for (pt &p : u.points)
						coord(p, axis) += d;
					moved = keep(t, u);
				}
			}
	}

	trial shrink(trial t) {
		for (trial before; !(before == t);) {
			before = t;
			fewer(t);
			toward_origin(t);
			smaller(t);
			trial u = t;
			std::sort(u.points.begin(), u.points.end(), [](pt p, pt q) { return std::tie(p.x, p.y) < std::tie(q.x, q.y); });
			if (!(u == t))
				keep(t, u);
		}
		return t;
	}
};

// ---- The command ------------------------------------------------------------

std::string what_it_did(const outcome &o) {
	char s[96];
	switch (o.what) {
	case fault::wrong: return "it printed " + (o.printed.empty() ? std::string("nothing") : o.printed);
	case fault::crash: std::snprintf(s, sizeof s, "it exited with status %d", o.run.status); return s;
	case fault::slow:
		if (o.run.killed)
			std::snprintf(s, sizeof s, "it was still running after %g s, and was stopped", stopped);
		else
			std::snprintf(s, sizeof s, "it took %.2f s, over the %g s that is far too slow for it", o.run.seconds, too_slow);
		return s;
	default: return "it printed the answer";
	}
}

// Stresses the answer in the file `solution` for `seconds`, with tests
// whose coordinates are at most c, from the tests of `seed` on, and writes
// the smallest failing test found to `out`, unless that is "".  Returns
// the exit status: 1 when it found a failing test, 0 when not.
int stress(const std::string &solution, const std::string &cxx, u64 seconds, u64 seed, i64 c, const std::string &out) {
	fs::path src(solution);
	std::error_code ec;
	if (!fs::exists(src, ec))
		die(2, "stress: no such file: %s", solution.c_str());
	if (std::string why = unrunnable(src); !why.empty())
		die(2, "stress: cannot run %s: %s", solution.c_str(), why.c_str());
	fs::path tmp = fs::temp_directory_path(), work;
	for (int n = 1; !fs::create_directory(work = tmp / ("raytally-stress-" + std::to_string(n))); ++n) {
	}

	// The answer, built as check builds one, or its Python checked.
	answer a{{}, work / "test.in", work / "test.out"};
	std::string why;
	program built = prepare(cxx, src, work, "answer", why);
	if (built.argv.empty() || !built.ok) {
		std::string log = slurp(work / "answer.log");
		fs::remove_all(work, ec);
		if (built.argv.empty())
			die(1, "stress: cannot run %s: %s", solution.c_str(), why.c_str());
		std::fputs(log.c_str(), stderr);  // the compiler's words, then ours
		die(1, "stress: %s does not build as %s", solution.c_str(), built.language);
	}
	a.argv = built.argv;

	// The tests, until one fails or the time is up, a batch at a time, one
	// test of a batch on each processor; the first of a batch that fails
	// is the first failure, whichever ends first.
	std::vector<answer> crew;
	unsigned cores = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
	for (unsigned j = 0; j < cores; ++j) {
		std::string n = std::to_string(j);
		crew.push_back({a.argv, work / ("test-" + n + ".in"), work / ("test-" + n + ".out")});
	}
	auto start = std::chrono::steady_clock::now();
	auto deadline = start + std::chrono::seconds(seconds);
	plan p(seed, c);
	i64 ran[3] = {0, 0, 0}, most_k[3] = {0, 0, 0}, most_c[3] = {0, 0, 0};
	std::vector<planned> batch(crew.size());
	std::vector<trial> tests(crew.size());
	std::vector<outcome> got(crew.size());
	std::size_t failed = crew.size();
	while (failed == crew.size() && std::chrono::steady_clock::now() < deadline) {
		for (std::size_t j = 0; j < crew.size(); ++j) {
			planned &t = batch[j] = p.next();
			tests[j] = t.f ? from_family(*t.f, t.k, t.seed, t.c, work / "family.in") : scattered(t.seed, t.k, t.c);
			++ran[t.at];
			most_k[t.at] = std::max(most_k[t.at], t.k);
			most_c[t.at] = std::max(most_c[t.at], t.c);
		}
		std::vector<std::thread> threads;
		for (std::size_t j = 0; j < crew.size(); ++j) {
			auto one = [&, j] { got[j] = crew[j](tests[j]); };
			try {
				threads.emplace_back(one);
			} catch (const std::system_error &) {
				one();  // where threads cannot start, as a static glibc before 2.34 without -pthread
			}
		}
		for (std::thread &t : threads)
			t.join();
		for (failed = 0; failed < crew.size() && got[failed].what == fault::none;)
			++failed;
	}
	if (failed == crew.size()) {
		std::printf("%s passed every test in %llu s: %lld tests,", solution.c_str(), static_cast<unsigned long long>(seconds),
		    static_cast<long long>(ran[0] + ran[1] + ran[2]));
		for (int s = 0; s < 3; ++s)
			if (ran[s] > 0)
				std::printf("%s %lld %s (up to %lld points, coordinates up to %lld)", s ? ";" : "",
				    static_cast<long long>(ran[s]), stage_names[s], static_cast<long long>(most_k[s]),
				    static_cast<long long>(most_c[s]));
		std::printf("; seed %llu\n", static_cast<unsigned long long>(seed));
		fs::remove_all(work, ec);
		return std::fflush(stdout) == 0 ? 0 : 1;
	}

	// The first failure, shrunk, with as long again for it.
	const planned &t = batch[failed];
	double found = since(start);
	auto again = std::chrono::steady_clock::now();
	shrinker s{a, got[failed].what, c, again + std::chrono::seconds(seconds), {}};
	s.tried.emplace(text_of(tests[failed]), got[failed]);
	trial least = s.shrink(tests[failed]);
	std::string text = text_of(least);
	auto plural = [](std::size_t n) { return n == 1 ? "" : "s"; };
	std::printf("%s fails test %llu of seed %llu: %s, %lld point%s, coordinates up to %lld", solution.c_str(),
	    static_cast<unsigned long long>(p.made - crew.size() + failed + 1), static_cast<unsigned long long>(seed),
	    t.f ? t.f->name : t.at == tiny ? "tiny random" : "larger random", static_cast<long long>(t.k),
	    plural(static_cast<std::size_t>(t.k)), static_cast<long long>(t.c));
	if (t.f)
		std::printf(" (raytally-gen %s %lld %llu --max %lld)", t.f->name, static_cast<long long>(t.k),
		    static_cast<unsigned long long>(t.seed), static_cast<long long>(t.c));
	std::printf("\nfound in %.1f s; shrunk by %lld runs in %.1f s to %zu point%s:\n\n%s\n", found,
	    static_cast<long long>(a.runs), since(again), least.points.size(), plural(least.points.size()), text.c_str());
	std::printf("the answer is %lld; %s\n", static_cast<long long>(right_answer(least)),
	    what_it_did(s.tried.at(text)).c_str());
	fs::remove_all(work, ec);
	if (!out.empty()) {
		// The picture beside the test, FILE.svg for FILE.in.
		fs::path picture = fs::path(out).replace_extension(".svg");
		if (picture == fs::path(out))
			picture += ".svg";
		for (const auto &[path, bytes] : {std::pair{fs::path(out), text}, std::pair{picture, draw_svg(text)}}) {
			std::FILE *f = std::fopen(path.string().c_str(), "wb");
			if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0)
				die(1, "stress: write error: %s", path.string().c_str());
		}
		std::printf("the test is in %s, its picture in %s\n", out.c_str(), picture.string().c_str());
	}
	std::fflush(stdout);
	return 1;
}

}  // namespace stressing

using stressing::stress;

}  // namespace
