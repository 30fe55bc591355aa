// The method of raytally on one screen: the largest number of points that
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
