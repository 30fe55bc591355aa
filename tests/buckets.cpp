// Counts the work of the tables a contestant might write on a test, for
// the reduced direction (a, b) of each point: the keys in the bucket of
// libstdc++'s unordered_map its key goes to, which a lookup walks past,
// under the obvious hashes of a direction, the bucket counts contestants
// set (reserve, max_load_factor), every shift s of h(a) ^ (h(b) << s) and
// the mixers with no seed; the keys that pb_ds's cc_hash_table compares
// under the fold x ^ (x >> s), for every s; the slots that a table of a
// fixed size probes; and the comparisons of a quicksort whose pivot is the
// first element.
// Prints one line each, its name and that count over the number of points.
// A fair hash walks past about one key a point; a hash that a test
// defeats, past hundreds.
//
//     buckets < test.in
#include <ext/pb_ds/assoc_container.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <numeric>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

using key = std::pair<long long, long long>;
using u64 = std::uint64_t;

// Walks in an unordered_map given max_load_factor(load) (unless 1) and
// then reserve(n) (unless n < 0).
template <class K, class hash>
double steps(const std::vector<K> &keys, long long n = -1, float load = 1) {
	std::unordered_map<K, long long, hash> m;
	if (load != 1)
		m.max_load_factor(load);
	if (n >= 0)
		m.reserve(static_cast<std::size_t>(n));
	double walked = 0;
	for (const K &k : keys) {
		walked += static_cast<double>(m.bucket_size(m.bucket(k)));
		++m[k];
	}
	return keys.empty() ? 0 : walked / static_cast<double>(keys.size());
}

long long h(long long v) { return static_cast<long long>(std::hash<long long>()(v)); }

struct xored {
	std::size_t operator()(const key &k) const { return static_cast<std::size_t>(h(k.first) ^ h(k.second)); }
};
template <int s>
struct shifted {
	std::size_t operator()(const key &k) const {
		return static_cast<std::size_t>(static_cast<u64>(h(k.first)) ^ (static_cast<u64>(h(k.second)) << s));
	}
};
struct summed {
	std::size_t operator()(const key &k) const {
		return static_cast<std::size_t>(h(k.first)) + static_cast<std::size_t>(h(k.second));
	}
};
struct packed {  // a * P + b into std::hash, with P above every b
	std::size_t operator()(const key &k) const { return std::hash<long long>()(k.first * 4000000007LL + k.second); }
};
u64 mix(u64 z) {
	z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
	z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
	return z ^ (z >> 31);
}
struct fair {  // SplitMix64 of both: the control
	std::size_t operator()(const key &k) const {
		return static_cast<std::size_t>(mix(mix(static_cast<u64>(k.first)) + static_cast<u64>(k.second)));
	}
};
// The mixers with no seed, over a key packed in 64 bits.
struct splitmix {
	std::size_t operator()(u64 x) const { return static_cast<std::size_t>(mix(x + 0x9e3779b97f4a7c15)); }
};
struct fmix {
	std::size_t operator()(u64 k) const {
		k = (k ^ (k >> 33)) * 0xff51afd7ed558ccd;
		k = (k ^ (k >> 33)) * 0xc4ceb9fe1a85ec53;
		return static_cast<std::size_t>(k ^ (k >> 33));
	}
};
struct multiply {
	std::size_t operator()(u64 x) const { return static_cast<std::size_t>(x * 0x9e3779b97f4a7c15); }
};

// The key (a + 2^31) << 32 | (b + 2^31), or y first.
u64 pack64(const key &k, bool yfirst) {
	auto a = static_cast<u64>(k.first + (1LL << 31)), b = static_cast<u64>(k.second + (1LL << 31));
	return yfirst ? b << 32 | (a & 0xffffffff) : a << 32 | (b & 0xffffffff);
}

// The slots a table of `slots` slots probes, open addressing with linear
// probing, from the slot `home` gives each key; -1 when it fills.
template <class index>
double probes(const std::vector<u64> &keys, u64 slots, index home) {
	std::vector<u64> at(slots);
	std::vector<char> used(slots, 0);
	double probed = 0;
	u64 held = 0;
	for (u64 k : keys) {
		u64 s = home(k);
		while (used[s] && at[s] != k) {
			++probed;
			s = s + 1 == slots ? 0 : s + 1;
		}
		if (!used[s] && ++held == slots)
			return -1;
		used[s] = 1;
		at[s] = k;
	}
	return keys.empty() ? 0 : probed / static_cast<double>(keys.size());
}

// The comparisons of a quicksort whose pivot is the first element, with
// Lomuto's partition, as contestants write it.
double quicksort(std::vector<key> v) {
	double compared = 0;
	std::vector<std::pair<long long, long long>> parts{{0, static_cast<long long>(v.size()) - 1}};
	while (!parts.empty()) {
		auto [lo, hi] = parts.back();
		parts.pop_back();
		if (lo >= hi)
			continue;
		long long i = lo;
		for (long long j = lo + 1; j <= hi; ++j, ++compared)
			if (v[static_cast<std::size_t>(j)] < v[static_cast<std::size_t>(lo)])
				std::swap(v[static_cast<std::size_t>(++i)], v[static_cast<std::size_t>(j)]);
		std::swap(v[static_cast<std::size_t>(lo)], v[static_cast<std::size_t>(i)]);
		parts.push_back({lo, i - 1});
		parts.push_back({i + 1, hi});
	}
	return v.empty() ? 0 : compared / static_cast<double>(v.size());
}

// The keys cc_hash_table compares under the fold x ^ (x >> s).
std::uint64_t compared = 0;
struct counted {
	bool operator()(u64 a, u64 b) const {
		++compared;
		return a == b;
	}
};
template <int s>
struct folded {
	std::size_t operator()(u64 x) const { return static_cast<std::size_t>(x ^ (x >> s)); }
};
template <int s>
void folds(const std::vector<u64> &keys) {
	compared = 0;
	__gnu_pbds::cc_hash_table<u64, long long, folded<s>, counted> table;
	for (u64 x : keys)
		++table[x];
	std::printf(
	    "ccfold%d %.1f\n", s, keys.empty() ? 0 : static_cast<double>(compared) / static_cast<double>(keys.size()));
	if constexpr (s < 32)
		folds<s + 1>(keys);
}

template <int s>
void shifts(const std::vector<key> &keys, long long k) {
	std::printf("shift%d grown %.1f\n", s, steps<key, shifted<s>>(keys));
	std::printf("shift%d reserved %.1f\n", s, steps<key, shifted<s>>(keys, k));
	if constexpr (s < 32)
		shifts<s + 1>(keys, k);
}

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
	std::printf("h(a)^h(b) %.1f\n", steps<key, xored>(keys));
	std::printf("h(a)^(h(b)<<1) %.1f\n", steps<key, shifted<1>>(keys));
	std::printf("h(a)+h(b) %.1f\n", steps<key, summed>(keys));
	std::printf("a*P+b %.1f\n", steps<key, packed>(keys));
	std::printf("fair %.1f\n", steps<key, fair>(keys));
	// h(a) + h(b) with each way of sizing the table.
	std::printf("sum grown %.1f\n", steps<key, summed>(keys));
	std::printf("sum reserve(k) %.1f\n", steps<key, summed>(keys, k));
	for (int j = 10; j <= 22; ++j)
		std::printf("sum reserve(2^%d) %.1f\n", j, steps<key, summed>(keys, 1LL << j));
	std::printf("sum reserve(2k) %.1f\n", steps<key, summed>(keys, 2 * k));
	std::printf("sum reserve(4k) %.1f\n", steps<key, summed>(keys, 4 * k));
	for (float load : {0.25f, 0.5f}) {
		std::printf("sum max_load_factor(%g) %.1f\n", load, steps<key, summed>(keys, -1, load));
		std::printf("sum max_load_factor(%g) reserve(k) %.1f\n", load, steps<key, summed>(keys, k, load));
	}
	shifts<2>(keys, k);
	for (bool yfirst : {false, true}) {
		std::vector<u64> wide;
		for (const key &d : keys)
			wide.push_back(pack64(d, yfirst));
		const char *side = yfirst ? "y" : "x";
		std::printf("splitmix-%s grown %.1f\n", side, steps<u64, splitmix>(wide));
		std::printf("splitmix-%s reserved %.1f\n", side, steps<u64, splitmix>(wide, k));
		std::printf("fmix-%s grown %.1f\n", side, steps<u64, fmix>(wide));
		std::printf("fmix-%s reserved %.1f\n", side, steps<u64, fmix>(wide, k));
		std::printf("multiply-%s grown %.1f\n", side, steps<u64, multiply>(wide));
		std::printf("multiply-%s reserved %.1f\n", side, steps<u64, multiply>(wide, k));
		for (int j = 16; j <= 22; ++j)
			std::printf("fibonacci-%s 2^%d %.1f\n", side, j,
			    probes(wide, u64{1} << j, [j](u64 v) { return (v * 0x9e3779b97f4a7c15) >> (64 - j); }));
		if (!yfirst)
			folds<1>(wide);
	}
	std::vector<u64> by_p;
	for (const key &d : keys)
		by_p.push_back(static_cast<u64>(d.first) * 4000000007 + static_cast<u64>(d.second));
	for (u64 p : {100003u, 200003u, 1000003u, 1048573u, 1048583u})
		std::printf("fixed %llu %.1f\n", static_cast<unsigned long long>(p), probes(by_p, p, [p](u64 v) {
			return static_cast<u64>(
			    (static_cast<long long>(v) % static_cast<long long>(p) + static_cast<long long>(p)) %
			    static_cast<long long>(p));
		}));
	std::printf("quicksort %.1f\n", quicksort(keys));
}
