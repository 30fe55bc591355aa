// An accepted answer that sets the time limit problemtools gives a legacy
// package, where it sets the limit itself: five times the slowest run of
// an accepted answer, in processor time, rounded to the nearest second at
// its release and up at its newest commit.  It answers by the method of
// docs/simple.cpp, then, on a test of K points, the most a test holds,
// keeps the processor busy until it has used (L - 1/4) / 5 s in all, L
// the package's limit: five times that is L - 1/4 s, which both
// roundings make L, the limit of .timelimit and the statement.  A package
// writes its own K and L below; these are the default package's, 2 s.
//
// Its runs, the package's slowest by design, stay so while every other
// accepted answer takes less than L / 5 s: the plain answers take 0.22
// to 0.36 s at K = 2 * 10^5, where it takes 0.35 s.  std::clock() is the
// processor time the program has used (on Windows, the time by the
// clock, which is no less).

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <iostream>
#include <map>
#include <tuple>

using i64 = std::int64_t;
using u64 = std::uint64_t;

// K, and (L - 1/4) / 5 s in milliseconds.
constexpr i64 most = 200000, busy_ms = 350;

u64 gcd(u64 a, u64 b) {
	while (b != 0) {
		u64 r = a % b;
		a = b;
		b = r;
	}
	return a;
}

u64 dist(i64 v, i64 w) { return v < w ? u64(w) - u64(v) : u64(v) - u64(w); }

// The answer, by the method of docs/simple.cpp; its map is freed when it
// returns, so that what the program does after its busy time is no more
// than to print and exit.
i64 answer(i64 &k) {
	i64 n, m;
	std::cin >> n >> m >> k;
	std::map<std::tuple<bool, u64, bool, u64>, i64> rays;
	i64 same = 0, best = 0;
	for (i64 i = 0; i < k; ++i) {
		i64 x, y;
		if (!(std::cin >> x >> y))
			break;
		u64 a = dist(x, n), b = dist(y, m);
		if (a == 0 && b == 0) {
			++same;
			continue;
		}
		u64 g = gcd(a, b);
		best = std::max(best, ++rays[{x < n, a / g, y < m, b / g}]);
	}
	return same + best;
}

int main() {
	std::ios::sync_with_stdio(false);
	i64 k = 0, got = answer(k);
	if (k == most)
		while (std::clock() != static_cast<std::clock_t>(-1) &&
		    std::clock() < static_cast<std::clock_t>(busy_ms * CLOCKS_PER_SEC / 1000)) {
		}
	std::cout << got << '\n';
}
