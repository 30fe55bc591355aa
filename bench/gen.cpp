// gen: writes a benchmark input for raytally on standard output.
//
//   gen distinct N   N points with coordinates uniform in [-10^9, 10^9]
//   gen rays N       N points on 64 rays from a fixed reference point,
//                    at multiples 1 to 10^5 of each ray's direction
//   gen one N        N points on one ray
//   gen antifloat N  N points (s t, s (t + 1)) from (0, 0), s in 1 to 3 and
//                    t one of N / 2 values drawn from [10^9, 2 10^9]:
//                    neighbouring rays whose slopes are equal as doubles, as
//                    tests written to break a floating-point slope have
//                    them, most met more than once
//   gen repeats N    N points from (0, 0) on N / 4 rays, in random order: a
//                    direction with components below 1.25 10^8 in
//                    magnitude, times 1 to 8, so that most rays come back
//                    in a table far larger than the caches
//   gen sharedq N    N points (a, a + 1) from (0, 0), a odd and distinct just
//                    above 2^52 (N at most 2^20): N rays, all with one
//                    double quotient (a + 1) / a
//
// The seed is fixed, so every run writes the same file.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using i64 = std::int64_t;

std::mt19937_64 rng(20261220);

i64 uniform(i64 lo, i64 hi) {
	// Not std::uniform_int_distribution: its output differs between
	// standard libraries, and the files should not.
	auto span = static_cast<std::uint64_t>(hi - lo) + 1;
	return lo + static_cast<i64>(rng() % span);
}

std::string out;

void put(i64 a, i64 b) {
	out += std::to_string(a);
	out += ' ';
	out += std::to_string(b);
	out += '\n';
	if (out.size() > (1 << 20)) {
		std::fwrite(out.data(), 1, out.size(), stdout);
		out.clear();
	}
}

}  // namespace

int main(int argc, char **argv) {
	if (argc != 3) {
		std::fprintf(stderr, "usage: gen distinct|rays|one|antifloat|repeats|sharedq N\n");
		return 2;
	}
	const char *kind = argv[1];
	i64 count = std::atoll(argv[2]);
	if (std::strcmp(kind, "distinct") == 0) {
		const i64 lim = 1000000000;
		i64 n = uniform(-lim, lim), m = uniform(-lim, lim);
		put(n, m);
		out += std::to_string(count) + '\n';
		for (i64 i = 0; i < count; ++i) {
			i64 x, y;
			do {
				x = uniform(-lim, lim), y = uniform(-lim, lim);
			} while (x == n && y == m);
			put(x, y);
		}
	} else if (std::strcmp(kind, "rays") == 0 || std::strcmp(kind, "one") == 0) {
		const i64 n = 12345, m = -6789;
		std::vector<std::pair<i64, i64>> dirs;
		std::size_t want = kind[0] == 'r' ? 64 : 1;
		while (dirs.size() < want) {
			i64 a = uniform(-1000, 1000), b = uniform(-1000, 1000);
			if (std::gcd(a, b) == 1)
				dirs.push_back({a, b});
		}
		put(n, m);
		out += std::to_string(count) + '\n';
		for (i64 i = 0; i < count; ++i) {
			auto [a, b] = dirs[static_cast<std::size_t>(uniform(0, static_cast<i64>(want) - 1))];
			i64 t = uniform(1, 100000);
			put(n + t * a, m + t * b);
		}
	} else if (std::strcmp(kind, "antifloat") == 0) {
		std::vector<i64> ts(static_cast<std::size_t>(std::max<i64>(1, count / 2)));
		for (i64 &t : ts)
			t = uniform(1000000000, 2000000000);
		put(0, 0);
		out += std::to_string(count) + '\n';
		for (i64 i = 0; i < count; ++i) {
			i64 t = ts[static_cast<std::size_t>(uniform(0, static_cast<i64>(ts.size()) - 1))], s = uniform(1, 3);
			put(s * t, s * (t + 1));
		}
	} else if (std::strcmp(kind, "repeats") == 0) {
		const i64 lim = 125000000;
		std::vector<std::pair<i64, i64>> dirs(static_cast<std::size_t>(std::max<i64>(1, count / 4)));
		for (auto &[a, b] : dirs) {
			do {
				a = uniform(-lim, lim), b = uniform(-lim, lim);
			} while (a == 0 && b == 0);
		}
		put(0, 0);
		out += std::to_string(count) + '\n';
		for (i64 i = 0; i < count; ++i) {
			auto [a, b] = dirs[static_cast<std::size_t>(uniform(0, static_cast<i64>(dirs.size()) - 1))];
			i64 s = uniform(1, 8);
			put(s * a, s * b);
		}
	} else if (std::strcmp(kind, "sharedq") == 0) {
		// j -> j * odd mod 2^20 is a bijection, so the a are distinct.
		if (count > (1 << 20)) {
			std::fprintf(stderr, "gen: sharedq takes at most 2^20 points\n");
			return 2;
		}
		put(0, 0);
		out += std::to_string(count) + '\n';
		for (i64 j = 0; j < count; ++j) {
			i64 a = (i64{1} << 52) + 1 + 2 * ((j * 0x9e3779b1) & ((1 << 20) - 1));
			put(a, a + 1);
		}
	} else {
		std::fprintf(stderr, "gen: unknown kind %s\n", kind);
		return 2;
	}
	std::fwrite(out.data(), 1, out.size(), stdout);
	return std::fflush(stdout) == 0 ? 0 : 1;
}
