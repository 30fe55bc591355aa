// Too slow: the reduced directions sorted by a quicksort written by hand
// whose pivot is the first element (Lomuto's partition), then counted in
// runs.  On points already in the order of their directions, or in the
// reverse order, every pivot is the least or the greatest of its part, and
// the sort takes k^2 / 2 comparisons: quadratic time.  Broken by the
// family `sorted`.
#include <cstdio>
#include <iostream>
#include <numeric>
#include <utility>
#include <vector>

using dir = std::pair<long long, long long>;

void quicksort(std::vector<dir> &v, long long lo, long long hi) {
	while (lo < hi) {
		dir pivot = v[lo];
		long long i = lo;
		for (long long j = lo + 1; j <= hi; j++)
			if (v[j] < pivot)
				std::swap(v[++i], v[j]);
		std::swap(v[lo], v[i]);
		if (i - lo < hi - i) {  // the smaller side first, so that the stack stays shallow
			quicksort(v, lo, i - 1);
			lo = i + 1;
		} else {
			quicksort(v, i + 1, hi);
			hi = i - 1;
		}
	}
}

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::vector<dir> dirs;
	long long same = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0) {
			same++;
			continue;
		}
		long long g = std::gcd(dx, dy);
		dirs.push_back({dx / g, dy / g});
	}
	quicksort(dirs, 0, static_cast<long long>(dirs.size()) - 1);
	long long best = 0, run = 0;
	for (std::size_t j = 0; j < dirs.size(); j++) {
		run = j > 0 && dirs[j] == dirs[j - 1] ? run + 1 : 1;
		best = std::max(best, run);
	}
	std::printf("%lld\n", same + best);
}
