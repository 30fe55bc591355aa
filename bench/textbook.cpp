// The textbook answer, kept as the benchmark's reference: unsynchronised
// iostreams, an ordered map keyed by the reduced direction, Euclid's loop.
// It trusts its input: a point equal to the reference point divides by zero,
// and offsets must fit in 64 signed bits.

#include <cstdlib>
#include <iostream>
#include <map>
#include <utility>

long long n, m, k, x, y, ans;
std::map<std::pair<long long, long long>, long long> chk;

int main() {
	std::ios::sync_with_stdio(false);
	std::cin >> n >> m >> k;
	for (int i = 0; i < k; i++) {
		std::cin >> x >> y;
		x -= n;
		y -= m;
		long long a = std::abs(x), b = std::abs(y);
		while (b != 0) {
			long long r = a % b;
			a = b;
			b = r;
		}
		long long c = ++chk[{x / a, y / a}];
		if (ans < c)
			ans = c;
	}
	std::cout << ans << std::endl;
	return 0;
}
