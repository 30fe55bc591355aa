// Wrong answer: an angular sort whose half-plane test is y < 0 alone,
// then runs of equal directions counted.  Straight right and straight left
// both have y = 0 and a cross product of 0, so the sort calls them equal,
// and where it leaves them next to each other they are counted as one
// run.  Broken by the family `halves`, which puts the two rays of one axis
// alone in one half, where every sort leaves them next to each other.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

struct pt {
	long long x, y;
};

bool upper(pt p) { return !(p.y < 0); }

bool before(pt a, pt b) {
	if (upper(a) != upper(b))
		return upper(a);
	return a.x * b.y - a.y * b.x > 0;
}

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::vector<pt> v;
	long long same = 0;
	for (long long i = 0; i < k; i++) {
		std::cin >> x >> y;
		if (x == n && y == m)
			same++;
		else
			v.push_back({x - n, y - m});
	}
	std::sort(v.begin(), v.end(), before);
	long long best = 0, run = 0;
	for (std::size_t i = 0; i < v.size(); i++) {
		run = i > 0 && !before(v[i - 1], v[i]) && !before(v[i], v[i - 1]) ? run + 1 : 1;
		best = std::max(best, run);
	}
	std::printf("%lld\n", same + best);
}
