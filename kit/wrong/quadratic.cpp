// Too slow, but exact: for each point, the points on its ray are counted
// by comparing it with every other point, K^2 comparisons.  Two offsets lie
// on one ray when their cross product is 0 and their dot product positive,
// both taken in 128 bits so that nothing overflows.  Exceeds the time limit
// on every large test.
#include <cstdio>
#include <iostream>
#include <vector>

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::vector<long long> dx, dy;
	long long same = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		if (x == n && y == m) {
			same++;
			continue;
		}
		dx.push_back(x - n);
		dy.push_back(y - m);
	}
	long long best = 0;
	for (std::size_t i = 0; i < dx.size(); i++) {
		long long on = 0;
		for (std::size_t j = 0; j < dx.size(); j++) {
			__int128 cross = (__int128)dx[i] * dy[j] - (__int128)dy[i] * dx[j];
			__int128 dot = (__int128)dx[i] * dx[j] + (__int128)dy[i] * dy[j];
			on += cross == 0 && dot > 0;
		}
		best = std::max(best, on);
	}
	std::printf("%lld\n", same + best);
}
