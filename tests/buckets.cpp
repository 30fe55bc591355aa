// Counts the work of libstdc++'s unordered_map on a test under the hashes a
// contestant might write for a reduced direction (a, b): for each point,
// the keys in the bucket its ray's key goes to, which a lookup walks past.
// Prints one line a hash, its name and that count over the number of
// points.  A fair hash walks past about one key a point; a hash that a test
// defeats, past hundreds.
//
//     buckets < test.in
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <numeric>
#include <unordered_map>
#include <utility>
#include <vector>

using key = std::pair<long long, long long>;

template <class hash>
double steps(const std::vector<key> &keys) {
	std::unordered_map<key, long long, hash> m;
	double walked = 0;
	for (const key &k : keys) {
		walked += static_cast<double>(m.bucket_size(m.bucket(k)));
		++m[k];
	}
	return keys.empty() ? 0 : walked / static_cast<double>(keys.size());
}

long long h(long long v) { return static_cast<long long>(std::hash<long long>()(v)); }

struct xored {
	std::size_t operator()(const key &k) const { return static_cast<std::size_t>(h(k.first) ^ h(k.second)); }
};
struct shifted {
	std::size_t operator()(const key &k) const { return static_cast<std::size_t>(h(k.first) ^ (h(k.second) << 1)); }
};
struct summed {
	std::size_t operator()(const key &k) const {
		return static_cast<std::size_t>(h(k.first)) + static_cast<std::size_t>(h(k.second));
	}
};
struct packed {  // a * P + b into std::hash, with P above every b
	std::size_t operator()(const key &k) const { return std::hash<long long>()(k.first * 4000000007LL + k.second); }
};
struct fair {  // SplitMix64 of both: the control
	static std::uint64_t mix(std::uint64_t z) {
		z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
		z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
		return z ^ (z >> 31);
	}
	std::size_t operator()(const key &k) const {
		return static_cast<std::size_t>(mix(mix(static_cast<std::uint64_t>(k.first)) + static_cast<std::uint64_t>(k.second)));
	}
};

int main() {
	long long n, m, k, x, y;
	std::cin >> n >> m >> k;
	std::vector<key> keys;
	for (long long i = 0; i < k && std::cin >> x >> y; ++i) {
		long long dx = x - n, dy = y - m;
		if (dx == 0 && dy == 0)
			continue;
		long long g = std::gcd(dx, dy);
		keys.push_back({dx / g, dy / g});
	}
	std::printf("h(a)^h(b) %.1f\n", steps<xored>(keys));
	std::printf("h(a)^(h(b)<<1) %.1f\n", steps<shifted>(keys));
	std::printf("h(a)+h(b) %.1f\n", steps<summed>(keys));
	std::printf("a*P+b %.1f\n", steps<packed>(keys));
	std::printf("fair %.1f\n", steps<fair>(keys));
}
