// Stress: an answer run against the exact answer on tests that grow,
// until it fails, and the failing test then shrunk until none of the
// shrink's moves makes it smaller with the failure kept, so that what is
// left shows the fault.
//
// The plan of tests is a function of the seed alone: the edge cases (no
// points, every point at the reference point, points on the axes), tiny
// random tests, a few points in a box a few units wide, where most faults
// of a method already show; then every family at small sizes (but those
// aimed at time alone); then rounds of random tests and those families at
// larger sizes and bounds, the sizes
// growing for four rounds, then at their largest until the time is up.  A
// test's seed comes from the seed given and the test's place alone (a
// family's test, from its family, size and bound, so that a kit with a new
// family keeps every other test), and the random numbers from families.h,
// so the same seed gives the same tests in the same order everywhere.
//
// An answer that is slow to start, as Python and Java are, skips ahead
// through the plan by a rule that keeps the tests where they are: at the
// start of each section of the plan up to the largest sizes, stress takes
// the rate at which tests have ended so far and runs every s-th test of
// the section, s the least power of two at which the sections left up to
// the largest sizes end by half the time.  A fast answer runs every
// test; a slow one still reaches the largest sizes, and every test it
// runs is the one of that number on any machine.
//
// Tests run on up to 8 processors, each taking the next test of the plan;
// the failure is the first failing test in the plan's order, whichever
// ended first, so the number of processors changes how soon it is found,
// never which it is.
//
// The shrink, as QuickCheck's and Hypothesis's: passes of moves in a fixed
// order, each kept only if the answer still fails the same way (a wrong
// answer, the same crash, or too slow): fewer points by delta debugging
// (Zeller's ddmin), the whole test moved so that the reference point comes
// toward the origin, each coordinate toward 0, and the points put in
// order, round after round until a whole round keeps no move.  A value
// goes toward 0 by bisection, so that a coordinate of 10^9 takes some 30
// runs, not 10^9.  The shrink is bounded in runs, not seconds, so it
// ends with the same test on every machine; only when the time given runs
// out first does it stop short, and then it says so.
//
// The expected answer is the exact one of common.h; raytally itself is
// never run.

#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

#include "check.h"
#include "draw.h"
#include "families.h"
#include "progress.h"

namespace {
namespace stress {

namespace fs = std::filesystem;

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

// The answer, exactly, as the package's answers are written: the oracle of
// common.h.
i64 right_answer(const trial &t) {
	exact e{t.ref};
	for (pt p : t.points)
		e.add(p);
	return e.answer();
}

bool inside(const trial &t, i64 c) {
	auto in = [c](pt p) { return p.x >= -c && p.x <= c && p.y >= -c && p.y <= c; };
	return in(t.ref) && std::all_of(t.points.begin(), t.points.end(), in);
}

// ---- The tests --------------------------------------------------------------

// What the points of a random test are: anything, or every one at the
// reference point, or on the four rays along the axes from it, or both.
enum class shape { random, reference, axes, both };

// A random test built so that its points share rays: each point is the
// reference point, a point given before, a point on the ray of one given
// before or on its opposite ray, on a ray along an axis, or anywhere; of
// a shape but random, only those the shape names.  With `origin` the
// reference point is (0, 0), where the rays along the axes are the axes.
trial scattered(u64 seed, i64 k, i64 c, shape s = shape::random, bool origin = false) {
	families::sink none(nullptr, "", c, false);
	families::gen g{{seed}, seed, k, c, none};
	trial t;
	t.ref = origin ? pt{0, 0} : g.any();
	for (i64 i = 0; i < k; ++i) {
		pt p = g.any(), q = t.points.empty() ? t.ref : t.points[static_cast<std::size_t>(g.r.in(0, i - 1))];
		i64 how = s == shape::random ? g.r.in(0, 7)
		    : s == shape::reference  ? 0
		    : s == shape::axes       ? 4
		                             : g.r.in(0, 1) * 4;
		if (how == 0)
			p = t.ref;
		else if (how == 1 && !t.points.empty())
			p = q;
		else if (how <= 4) {
			pt d{0, 0};
			if (how == 4) {
				// One of the axes with room for a point: from anywhere in the
				// box, two of them at least.
				static const pt axes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
				std::vector<pt> room;
				for (pt a : axes)
					if (g.reach(t.ref, a) > 0)
						room.push_back(a);
				d = room[static_cast<std::size_t>(g.r.in(0, static_cast<i64>(room.size()) - 1))];
			} else if (!(q == t.ref)) {
				// Offsets reach 2C < 2^63 and fit.
				i64 dx = q.x - t.ref.x, dy = q.y - t.ref.y, e = std::gcd(dx, dy),
				    sign = how == 3 ? -1 : 1;
				d = {sign * dx / e, sign * dy / e};
			}
			if (!(d == pt{0, 0}) && g.reach(t.ref, d) > 0)
				p = g.along(t.ref, d);
		}
		t.points.push_back(p);
	}
	return t;
}

// The edge cases, first of all: no points, from anywhere and from the
// origin; one point and several, every one at the reference point; points
// on the axes alone, from anywhere and from the origin, and with points
// at the reference point among them.
struct edge {
	i64 k;
	shape s;
	bool origin;
};
const edge edges[] = {{0, shape::random, false}, {0, shape::random, true}, {1, shape::reference, false},
    {5, shape::reference, true}, {8, shape::axes, false}, {8, shape::axes, true}, {8, shape::both, false}};

// The test a family writes, through a file, as it writes every test.
trial from_family(const families::family &f, i64 k, u64 seed, i64 c, const fs::path &file) {
	std::FILE *to = std::fopen(file.string().c_str(), "wb");
	if (!to)
		die(1, "stress: cannot write %s: %s", file.string().c_str(), std::strerror(errno));
	families::sink s(to, file.string(), c, false);
	families::write(f, k, seed, c, s);
	if (std::fclose(to) != 0)
		die(1, "stress: write error: %s", file.string().c_str());
	return parse(check::slurp(file));
}

// The stages, and one test's place in them: its number in the plan, its
// family (none for a random test), its size, its bound and its own seed.
enum stage { edge_case, tiny, small, larger };
const char *const stage_names[] = {"edge cases", "tiny random", "of the families at small sizes", "larger"};

struct planned {
	u64 number;  // from 1
	stage at;
	const families::family *f;
	i64 k, c;
	u64 seed;
	shape s;
	bool origin;
};

// The plan, in sections: the 7 edge cases, with coordinates up to 10;
// 1000 tiny random tests, up to 8 points and coordinates up to 10; every
// family at sizes up to 100 and bounds 10, 1000, 10^6 and C; then rounds,
// one a section, of a random test and one of every family at each bound
// from 100 to C, with sizes up to 100 in the first round, twice that in
// each next, up to 1000 from the fifth round on.
struct plan {
	u64 seed;
	i64 c;
	std::vector<i64> small_bounds, large_bounds;

	static constexpr u64 tiny_tests = 1000;
	static constexpr i64 small_sizes[] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 100};
	// The families tried: all but those aimed at time alone, whose tests
	// at a thousand points take a hash they defeat a moment still.
	std::vector<const families::family *> tried;
	u64 kinds;
	static constexpr std::size_t growing = 3 + 4;  // the sections before the largest sizes

	plan(u64 s, i64 bound) : seed(s), c(bound) {
		for (const families::family &f : families::all)
			if (f.least == 0)
				tried.push_back(&f);
		kinds = tried.size();
		small_bounds = up_to_c({10, 1000, 1000000});
		large_bounds = up_to_c({100, 10000, 1000000, 1000000000, 1000000000000, 1000000000000000,
		    1000000000000000000, static_cast<i64>(max_c)});
	}

	std::vector<i64> up_to_c(std::vector<i64> v) const {
		for (i64 &b : v)
			b = std::min(b, c);
		v.push_back(c);
		std::sort(v.begin(), v.end());
		v.erase(std::unique(v.begin(), v.end()), v.end());
		return v;
	}

	// The seed of one test, from the plan's seed and the test's place.
	u64 own(const char *what, u64 a, u64 b) const {
		return families::mix(seed ^ families::mix(families::fnv(what) ^ families::mix(a ^ families::mix(b))));
	}

	u64 length(std::size_t section) const {
		if (section == 0)
			return std::size(edges);
		if (section == 1)
			return tiny_tests;
		if (section == 2)
			return kinds * std::size(small_sizes) * small_bounds.size();
		return (kinds + 1) * large_bounds.size();
	}

	// The number of the first test at the largest sizes.
	u64 first_largest() const {
		u64 n = 1;
		for (std::size_t j = 0; j < growing; ++j)
			n += length(j);
		return n;
	}

	// Test j of a section, whose number in the plan is `number`.
	planned at(std::size_t section, u64 j, u64 number) const {
		i64 tiny_c = std::min<i64>(c, 10);
		if (section == 0) {
			const edge &e = edges[j];
			return {number, edge_case, nullptr, e.k, tiny_c, own("edge", j, 0), e.s, e.origin};
		}
		if (section == 1) {
			u64 s = own("tiny", j, 0);
			families::rng r{s};
			const i64 cs[] = {1, 2, 3, 5, 10};
			return {number, tiny, nullptr, r.in(0, 8), std::min(c, cs[r.in(0, 4)]), families::mix(s),
			    shape::random, false};
		}
		if (section == 2) {
			const families::family &f = *tried[j % kinds];
			i64 k = small_sizes[j / kinds % std::size(small_sizes)],
			    bound = small_bounds[j / kinds / std::size(small_sizes)];
			return {number, small, &f, k, bound, own(f.name, static_cast<u64>(k), static_cast<u64>(bound)),
			    shape::random, false};
		}
		auto round = static_cast<int>(section - 2);
		const families::family *f = j % (kinds + 1) == 0 ? nullptr : tried[j % (kinds + 1) - 1];
		i64 bound = large_bounds[j / (kinds + 1)];
		families::rng r{own(f ? f->name : "random", static_cast<u64>(round), static_cast<u64>(bound))};
		i64 k = r.in(1, std::min<i64>(1000, 100 << std::min(round - 1, 4)));
		return {number, larger, f, k, bound, r.next(), shape::random, false};
	}

	trial test(const planned &t, const fs::path &file) const {
		return t.f ? from_family(*t.f, t.k, t.seed, t.c, file) : scattered(t.seed, t.k, t.c, t.s, t.origin);
	}
};

// ---- Running the answer -----------------------------------------------------

enum class fault { none, wrong, crash, slow };

struct outcome {
	fault what = fault::none;
	std::string printed;  // what it wrote, for a wrong answer
	std::string said;     // the line of standard error that names a crash, if any
	check::ended run;
};

// The same failure: the same fault, and for a crash the same status.
bool same(const outcome &a, const outcome &b) {
	return a.what == b.what && (a.what != fault::crash || a.run.status == b.run.status);
}

// A test of at most a thousand points takes a right answer milliseconds
// once it has started, in any language; one still running after this
// long by the clock is stopped, and fails.  The clock, not processor
// time: a JVM's processor time counts its JIT and GC threads too, which
// on a tiny test can pass a second while the run takes a fraction of it.
constexpr double stopped = 2;

// The line of standard error that says why a program ended: the last one
// not indented (a traceback's lines are, and so is the stack of a Java
// exception) and not a note, cut to 100 bytes, control bytes as '?'.
std::string last_words(const std::string &err) {
	std::string found;
	std::size_t at = 0;
	while (at < err.size()) {
		std::size_t end = err.find('\n', at);
		if (end == std::string::npos)
			end = err.size();
		std::string line = err.substr(at, end - at);
		at = end + 1;
		while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
			line.pop_back();
		if (!line.empty() && line[0] != ' ' && line[0] != '\t' && line.compare(0, 5, "note:") != 0)
			found = line;
	}
	if (found.size() > 100)
		found = found.substr(0, 97) + "...";
	for (char &ch : found)
		if (static_cast<unsigned char>(ch) < 32 || ch == 127)
			ch = '?';
	return found;
}

struct answer {
	std::vector<std::string> argv;
	fs::path in, out, err;

	outcome operator()(const trial &t) {
		std::string s = text_of(t);
		std::FILE *f = std::fopen(in.string().c_str(), "wb");
		if (!f || std::fwrite(s.data(), 1, s.size(), f) != s.size() || std::fclose(f) != 0)
			die(1, "stress: write error: %s", in.string().c_str());
		outcome o;
		o.run = check::run(argv, in.string(), out.string(), err.string(), stopped);
		if (!o.run.started)
			die(1, "stress: cannot run %s", argv[0].c_str());
		std::string printed = check::slurp(out);
		if (o.run.killed)
			o.what = fault::slow;
		else if (o.run.status != 0) {
			o.what = fault::crash;
			o.said = last_words(check::slurp(err));
		} else if (check::words(printed) != std::vector<std::string>{std::to_string(right_answer(t))}) {
			o.what = fault::wrong;
			std::vector<std::string> w = check::words(printed);
			for (std::size_t j = 0; j < w.size() && j < 8; ++j)
				o.printed += (j ? " " : "") + w[j];
			if (w.size() > 8)
				o.printed += " ...";
		}
		return o;
	}
};

// ---- The search -------------------------------------------------------------

// The processors stress uses: those of its affinity mask where the system
// has one (so `taskset -c 0` gives it one), else all, at most 8.
unsigned processors() {
#ifdef __linux__
	cpu_set_t set;
	CPU_ZERO(&set);
	if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
		return std::min(8u, static_cast<unsigned>(CPU_COUNT(&set)));
#endif
	return std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
}

// "every 4th test": how a stride is said.
std::string every(u64 stride) {
	return "every " + std::to_string(stride) + (stride % 10 == 2 && stride % 100 != 12 ? "nd" : "th") + " test";
}

// The tests of the plan on the answer, one on each processor, each taking
// the next test of the plan to run, until one fails or the time is up.
struct search {
	const plan &p;
	std::chrono::steady_clock::time_point start, deadline;
	progress::line &shown;

	std::mutex m;
	std::condition_variable ended_one;
	std::size_t section = 0;
	u64 next = 0, first = 1, stride = 1;  // the next test of the section, the number of its first, the stride
	i64 running = 0, done = 0;
	i64 ran[4] = {}, largest_k[4] = {}, largest_c[4] = {},
	    at_largest = 0;            // at_largest: the tests run at the largest sizes
	u64 widest[4] = {1, 1, 1, 1};  // the largest stride of each stage
	u64 failed_at = UINT64_MAX;    // the first failing test's number
	planned failing{};
	trial failing_test;
	outcome failing_got;

	search(const plan &pl, std::chrono::steady_clock::time_point from, u64 seconds, progress::line &line) :
	    p(pl), start(from), deadline(from + std::chrono::seconds(seconds)), shown(line) {}

	// The stride of the section now starting: every test at the largest
	// sizes, and up to them the least power of two at which the sections
	// left end by half the time, at the rate of the tests so far.
	u64 stride_now() const {
		if (section >= plan::growing)
			return 1;
		double left =
		    std::chrono::duration<double>(start + (deadline - start) / 2 - std::chrono::steady_clock::now())
		        .count();
		double rate = static_cast<double>(done) / std::max(1e-3, check::since(start)), fit = rate * left;
		u64 s = 1;
		for (;; s *= 2) {
			u64 need = 0, longest = 0;
			for (std::size_t j = section; j < plan::growing; ++j) {
				need += (p.length(j) + s - 1) / s;
				longest = std::max(longest, p.length(j));
			}
			if (static_cast<double>(need) <= fit || s >= longest)
				return s;
		}
	}

	// The next test to run, or false when there is none: the time is up,
	// or a test before it failed.  A section starts once every test before
	// it has ended, so that the rate is that of them all.
	bool take(planned &t) {
		std::unique_lock<std::mutex> lock(m);
		for (;;) {
			if (std::chrono::steady_clock::now() >= deadline || first + next >= failed_at)
				return false;
			if (next < p.length(section))
				break;
			if (running > 0) {
				ended_one.wait(lock);
				continue;
			}
			first += p.length(section);
			++section;
			next = 0;
			stride = stride_now();
		}
		t = p.at(section, next, first + next);
		widest[t.at] = std::max(widest[t.at], stride);
		next += stride;
		++running;
		return true;
	}

	void say_where() {
		static const char *const now[] = {
		    "edge cases", "tiny random tests", "the families at small sizes", "larger tests"};
		double left =
		    std::max(0.0, std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count());
		shown.say("raytally-gen stress: %lld test%s run; now %s%s%s; %.0f s left", static_cast<long long>(done),
		    done == 1 ? "" : "s", now[p.at(section, 0, 0).at], stride > 1 ? ", " : "",
		    stride > 1 ? every(stride).c_str() : "", left);
	}

	void work(answer &a, const fs::path &file) {
		planned t{};
		while (take(t)) {
			trial test = p.test(t, file);
			outcome o = a(test);
			std::lock_guard<std::mutex> lock(m);
			--running;
			++done;
			++ran[t.at];
			at_largest += t.number >= p.first_largest();
			largest_k[t.at] = std::max(largest_k[t.at], t.k);
			largest_c[t.at] = std::max(largest_c[t.at], t.c);
			if (o.what != fault::none && t.number < failed_at) {
				failed_at = t.number;
				failing = t;
				failing_test = test;
				failing_got = o;
			}
			say_where();
			ended_one.notify_all();
		}
	}

	// Runs the search on the crew, a thread for each, or on the first alone
	// where threads cannot start (a static glibc before 2.34 without
	// -pthread).  Returns whether a test failed.
	bool run(std::vector<answer> &crew, const fs::path &work_dir) {
		std::vector<std::thread> threads;
		for (std::size_t j = 0; j < crew.size(); ++j) {
			fs::path file = work_dir / ("family-" + std::to_string(j) + ".in");
			try {
				threads.emplace_back([this, &crew, j, file] { work(crew[j], file); });
			} catch (const std::system_error &) {
				break;
			}
		}
		if (threads.empty())
			work(crew[0], work_dir / "family-0.in");
		for (std::thread &t : threads)
			t.join();
		return failed_at != UINT64_MAX;
	}
};

// ---- Shrinking --------------------------------------------------------------

// Shrinks a failing test: each move is tried on the answer and kept if it
// fails the same way (a wrong answer may print another wrong number).
// Every test tried is remembered, so none is run twice.  Past `runs_bound` runs,
// or past the deadline, no more are run, and the test found so far is the
// result.
struct shrinker {
	answer &run;
	outcome failure;
	i64 c;
	std::chrono::steady_clock::time_point deadline;
	progress::line &shown;
	u64 number;  // the failing test's

	static constexpr i64 runs_bound = 5000;
	std::map<std::string, outcome> tried;
	i64 runs = 0;
	bool at_bound = false, out_of_time = false;
	std::size_t least = 0;  // the size of the test kept so far

	shrinker(answer &a, const outcome &o, i64 bound, std::chrono::steady_clock::time_point end,
	    progress::line &line, u64 n) :
	    run(a),
	    failure(o), c(bound), deadline(end), shown(line), number(n) {}

	bool fails(const trial &t) {
		if (!inside(t, c))
			return false;
		std::string s = text_of(t);
		auto at = tried.find(s);
		if (at == tried.end()) {
			if (runs >= runs_bound) {
				at_bound = true;
				return false;
			}
			if (std::chrono::steady_clock::now() > deadline) {
				out_of_time = true;
				return false;
			}
			++runs;
			at = tried.emplace(s, run(t)).first;
			double left = std::max(
			    0.0, std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count());
			shown.say("raytally-gen stress: shrinking test %llu: %lld run%s, %zu point%s; %.0f s left",
			    static_cast<unsigned long long>(number), static_cast<long long>(runs), runs == 1 ? "" : "s",
			    least, least == 1 ? "" : "s", left);
		}
		return same(at->second, failure);
	}
	bool keep(trial &t, const trial &u) {
		if (!fails(u))
			return false;
		t = u;
		least = t.points.size();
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
			auto at = [](std::vector<pt> &v, std::size_t j) {
				return v.begin() + static_cast<std::ptrdiff_t>(j);
			};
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

	// One integer of the test, now v, toward 0: to 0 at once; else one unit
	// toward 0, and when that fails too, a bisection between 0, which
	// passes, and v for the value nearest 0 that fails, as if the failure
	// held from some value on.  with(t, v, w) is the test with that integer
	// w.  About 2 runs for a value already at its least, 2 + log2 |v| for
	// any other.
	template <class change>
	void toward_zero(trial &t, i64 v, change with) {
		if (v == 0 || keep(t, with(t, v, 0)))
			return;
		i64 sign = v < 0 ? -1 : 1;
		if (v == sign || !keep(t, with(t, v, v - sign)))
			return;
		// lo passes and hi fails, of one sign, so hi - lo fits.
		i64 lo = 0, hi = v - sign;
		while (sign * (hi - lo) > 1) {
			i64 mid = lo + (hi - lo) / 2;
			if (keep(t, with(t, hi, mid)))
				hi = mid;
			else
				lo = mid;
		}
	}

	static i64 &coord(pt &p, int axis) { return axis == 0 ? p.x : p.y; }

	// Each coordinate toward 0: the reference point's alone, then each
	// point's, first with every point, the reference point too, that has
	// the same value there, so that points given twice, or on one axis
	// line, stay so, then alone.
	void smaller(trial &t) {
		for (int axis = 0; axis < 2; ++axis)
			toward_zero(t, coord(t.ref, axis), [axis](trial u, i64, i64 w) {
				coord(u.ref, axis) = w;
				return u;
			});
		for (std::size_t j = 0; j < t.points.size(); ++j)
			for (int axis = 0; axis < 2; ++axis) {
				toward_zero(t, coord(t.points[j], axis), [axis](trial u, i64 v, i64 w) {
					if (coord(u.ref, axis) == v)
						coord(u.ref, axis) = w;
					for (pt &p : u.points)
						if (coord(p, axis) == v)
							coord(p, axis) = w;
					return u;
				});
				toward_zero(t, coord(t.points[j], axis), [j, axis](trial u, i64, i64 w) {
					coord(u.points[j], axis) = w;
					return u;
				});
			}
	}

	// The whole test moved, every offset kept, so that the reference point
	// comes toward the origin, along each axis in turn.
	void toward_origin(trial &t) {
		for (int axis = 0; axis < 2; ++axis)
			toward_zero(t, coord(t.ref, axis), [axis](trial u, i64 v, i64 w) {
				// |w - v| <= |v| <= C, so |p + w - v| <= 2C fits; inside()
				// keeps the box.
				for (pt &p : u.points)
					coord(p, axis) += w - v;
				coord(u.ref, axis) = w;
				return u;
			});
	}

	// Every point toward the reference point by one amount, along both
	// axes at once, then along each alone, so that the offsets shrink and
	// their differences stay, as a fault of large offsets needs: the least
	// offset that is not 0 toward 0, every other one with it, and the
	// offsets that are 0 as they are.
	void closer(trial &t) {
		for (int axes : {3, 1, 2}) {
			u64 least_offset = 0;
			for (pt p : t.points)
				for (int axis = 0; axis < 2; ++axis)
					if (u64 d = dist(coord(p, axis), coord(t.ref, axis));
					    (axes >> axis & 1) && d > 0 && (least_offset == 0 || d < least_offset))
						least_offset = d;
			// Offsets fit: every point stays between the reference point
			// and where it was, in the box.
			toward_zero(t, static_cast<i64>(least_offset), [axes](trial u, i64 v, i64 w) {
				for (pt &p : u.points)
					for (int axis = 0; axis < 2; ++axis)
						if (i64 r = coord(u.ref, axis), &q = coord(p, axis);
						    (axes >> axis & 1) && q != r)
							q += q < r ? v - w : w - v;
				return u;
			});
		}
	}

	trial shrink(trial t) {
		least = t.points.size();
		for (trial before; !(before == t);) {
			before = t;
			fewer(t);
			toward_origin(t);
			closer(t);
			smaller(t);
			trial u = t;
			std::sort(u.points.begin(), u.points.end(),
			    [](pt p, pt q) { return std::tie(p.x, p.y) < std::tie(q.x, q.y); });
			if (!(u == t))
				keep(t, u);
		}
		return t;
	}
};

// ---- The command ------------------------------------------------------------

// How a crash is named: by its signal on Unix, its exception code on
// Windows, else its exit status.
std::string crash_words(int status) {
#ifdef _WIN32
	switch (static_cast<unsigned>(status)) {
	case 0xC0000094u:
		return "ended with STATUS_INTEGER_DIVIDE_BY_ZERO, a division by zero";
	case 0xC0000005u:
		return "ended with STATUS_ACCESS_VIOLATION, a read or write outside its memory";
	case 0xC00000FDu:
		return "ended with STATUS_STACK_OVERFLOW, a recursion too deep";
	default:
		break;
	}
#else
	// 128 + the signal, as run() gives it.
	switch (status - 128) {
	case SIGFPE:
		return "was killed by SIGFPE, a division by zero (or of the least integer by -1)";
	case SIGSEGV:
		return "was killed by SIGSEGV, a read or write outside its memory (past an array's end, a null pointer, a recursion too deep)";
	case SIGABRT:
		return "was killed by SIGABRT: it aborted, as a failed assert or an exception never caught does";
	case SIGBUS:
		return "was killed by SIGBUS, a bad memory access";
	case SIGILL:
		return "was killed by SIGILL, an illegal instruction (a trap, as a function that returns no value may reach)";
	case SIGKILL:
		return "was killed by SIGKILL";
	default:
		if (status > 128 && status < 128 + 64)
			return "was killed by signal " + std::to_string(status - 128);
	}
#endif
	return "exited with status " + std::to_string(status);
}

std::string what_it_did(const outcome &o) {
	char s[96];
	switch (o.what) {
	case fault::wrong:
		return "it printed " + (o.printed.empty() ? std::string("nothing") : o.printed);
	case fault::crash:
		return "it " + crash_words(o.run.status) +
		    (o.said.empty() ? "" : " (\"" + o.said + "\" on standard error)");
	case fault::slow:
		std::snprintf(s, sizeof s, "it was still running after %g s by the clock, and was stopped", stopped);
		return s;
	default:
		return "it printed the answer";
	}
}

// Refuses at once, before the search, a file that stress could not write
// at the end: one whose folder is not there or that is a folder, as every
// path the kit writes is refused (need_place), the answer itself, or one it
// may not open.  A file that was not there before is not left behind.
void check_writable(const fs::path &path, const fs::path &solution) {
	std::error_code ec;
	std::string name = path.string();
	package::need_place(name, false);
	if (fs::equivalent(path, solution, ec))
		die(2, "%s: is the answer itself", name.c_str());
	bool was = fs::exists(path, ec);
	std::FILE *f = std::fopen(name.c_str(), "ab");
	if (!f)
		die(2, "%s: %s", name.c_str(), std::strerror(errno));
	std::fclose(f);
	if (!was)
		fs::remove(path, ec);
}

// A folder of this run's own for the answer, its tests and what it prints.
fs::path work_folder() {
	fs::path tmp = fs::temp_directory_path(), work;
	for (int n = 1; !fs::create_directory(work = tmp / ("raytally-stress-" + std::to_string(n))); ++n) {
	}
	return work;
}

// The answer in `solution`, built in `work` as check builds one, or its
// Python checked; one that does not build stops stress, with the
// compiler's words before its own.
check::program built_answer(
    const std::string &solution, const std::string &cxx, const fs::path &src, const fs::path &work) {
	std::string why;
	check::program built = check::prepare(cxx, src, work, "answer", why);
	if (built.argv.empty() || !built.ok) {
		std::string log = check::slurp(work / "answer.log");
		std::error_code ec;
		fs::remove_all(work, ec);
		if (built.argv.empty())
			die(1, "stress: cannot run %s: %s", solution.c_str(), why.c_str());
		std::fputs(log.c_str(), stderr);
		die(1, "stress: %s does not build as %s", solution.c_str(), built.language);
	}
	return built;
}

// What stress says when the answer passed every test it ran: how many of
// each stage, how large, and how far it strode.
void say_passed(
    const std::string &solution, u64 seconds, u64 seed, const search &s, std::chrono::steady_clock::time_point start) {
	std::printf("%s passed every test it ran in %llu s, of seed %llu: %lld tests;", solution.c_str(),
	    static_cast<unsigned long long>(seconds), static_cast<unsigned long long>(seed),
	    static_cast<long long>(s.done));
	u64 widest = 1;
	for (int t = 0; t < 4; ++t)
		if (s.ran[t] > 0) {
			std::printf("%s %lld %s (up to %lld points, coordinates up to %lld", t ? ";" : "",
			    static_cast<long long>(s.ran[t]), stage_names[t], static_cast<long long>(s.largest_k[t]),
			    static_cast<long long>(s.largest_c[t]));
			if (t == larger)
				std::printf(
				    "; %lld of them at the largest sizes", static_cast<long long>(s.at_largest));
			std::printf(")");
			widest = std::max(widest, s.widest[t]);
		}
	std::printf("\n");
	if (widest > 1)
		std::printf(
		    "At %.0f tests a second, it ran at most %s before the largest sizes, so as to reach them in half the time.\n",
		    static_cast<double>(s.done) / std::max(1e-3, check::since(start)), every(widest).c_str());
}

// What stress says of the failing test it found, and of the test it shrank
// that to, `least`, in `found` seconds and then `shrunk` more.
void say_failed(const std::string &solution, u64 seed, const search &s, const shrinker &k, const trial &least,
    double found, double shrunk) {
	const planned &t = s.failing;
	auto plural = [](std::size_t n) { return n == 1 ? "" : "s"; };
	std::printf("%s fails test %llu of seed %llu: %s, %lld point%s, coordinates up to %lld", solution.c_str(),
	    static_cast<unsigned long long>(t.number), static_cast<unsigned long long>(seed),
	    t.f                     ? t.f->name
	        : t.at == larger    ? "larger random"
	        : t.at == edge_case ? "an edge case"
	                            : "tiny random",
	    static_cast<long long>(t.k), plural(static_cast<std::size_t>(t.k)), static_cast<long long>(t.c));
	if (t.f)
		std::printf(" (raytally-gen %s %lld %llu --max %lld)", t.f->name, static_cast<long long>(t.k),
		    static_cast<unsigned long long>(t.seed), static_cast<long long>(t.c));
	std::printf("\nfound in %.1f s", found);
	if (s.widest[t.at] > 1)
		std::printf(", running at most %s of its stage at %.0f tests a second", every(s.widest[t.at]).c_str(),
		    static_cast<double>(s.done) / std::max(1e-3, found));
	std::printf("; shrunk by %lld runs in %.1f s to %zu point%s", static_cast<long long>(k.runs), shrunk,
	    least.points.size(), plural(least.points.size()));
	if (k.out_of_time)
		std::printf(
		    ", where the time ran out before the shrink ended (a smaller test may fail too; --seconds gives it longer)");
	else if (k.at_bound)
		std::printf(", where the shrink stopped at its bound of %lld runs (a smaller test may fail too)",
		    static_cast<long long>(shrinker::runs_bound));
	std::string text = text_of(least);
	std::printf(":\n\n%s\nthe answer is %lld; %s\n", text.c_str(), static_cast<long long>(right_answer(least)),
	    what_it_did(k.tried.at(text)).c_str());
}

// Stresses the answer in the file `solution` for `seconds`, with tests
// whose coordinates are at most c, from the tests of `seed` on, and writes
// the smallest failing test found to `out`, unless that is "", and its
// picture to `out` with .svg added.  Returns the exit status: 1 when it
// found a failing test, 0 when not.
int run(const std::string &solution, const std::string &cxx, u64 seconds, u64 seed, i64 c, const std::string &out) {
	fs::path src(solution);
	std::error_code ec;
	if (!fs::exists(src, ec))
		die(2, "stress: no such file: %s", solution.c_str());
	if (std::string why = check::unrunnable(src); !why.empty())
		die(2, "stress: cannot run %s: %s", solution.c_str(), why.c_str());
	// What it writes, checked now rather than after the search: the test,
	// and its picture beside it, named by adding .svg, so that it can
	// never be another file that --out did not name.
	fs::path picture = out + ".svg";
	if (!out.empty())
		for (const fs::path &path : {fs::path(out), picture})
			check_writable(path, src);
	fs::path work = work_folder();
	check::program built = built_answer(solution, cxx, src, work);

	// The tests, until one fails or the time is up.
	std::vector<answer> crew;
	for (unsigned j = 0, n = processors(); j < n; ++j) {
		fs::path at = work / ("test-" + std::to_string(j));
		crew.push_back({built.argv, at.string() + ".in", at.string() + ".out", at.string() + ".err"});
	}
	progress::line shown;
	plan p(seed, c);
	auto start = std::chrono::steady_clock::now();
	search s(p, start, seconds, shown);
	if (!s.run(crew, work)) {
		shown.clear();
		say_passed(solution, seconds, seed, s, start);
		fs::remove_all(work, ec);
		return std::fflush(stdout) == 0 ? 0 : 1;
	}

	// The first failure, shrunk, with as long again for it.
	double found = check::since(start);
	auto again = std::chrono::steady_clock::now();
	shown.clear();  // so that the shrink's line shows at once
	shrinker k(crew[0], s.failing_got, c, again + std::chrono::seconds(seconds), shown, s.failing.number);
	k.tried.emplace(text_of(s.failing_test), s.failing_got);
	trial least = k.shrink(s.failing_test);
	shown.clear();
	say_failed(solution, seed, s, k, least, found, check::since(again));
	fs::remove_all(work, ec);
	if (!out.empty()) {
		std::string text = text_of(least);
		for (const auto &[path, bytes] :
		    {std::pair{fs::path(out), text}, std::pair{picture, draw::picture(text)}}) {
			std::FILE *f = std::fopen(path.string().c_str(), "wb");
			if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0)
				die(1, "stress: write error: %s", path.string().c_str());
		}
		std::printf("the test is in %s, its picture in %s\n", out.c_str(), picture.string().c_str());
	}
	std::fflush(stdout);
	return 1;
}

}  // namespace stress
}  // namespace
