// raytally: read a reference point and k points, all integers, and print the
// largest number of those points that lie on one ray from the reference point.
//
// A point lies on the ray from (n, m) in direction (a, b) when its offset from
// (n, m) is a non-negative multiple of (a, b).  Every point other than (n, m)
// itself is on exactly one ray with a primitive direction: its offset divided
// by the gcd of the offset's components.  So the answer is the largest number
// of points that share a primitive direction, plus the points equal to (n, m),
// which lie on every ray.
//
// Coordinates span the whole signed 64-bit range, where x - n can overflow.
// The program therefore never forms x - n as a signed value.  It works with
// |x - n|, which always fits in 64 unsigned bits, and keeps the sign aside.

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <numeric>
#include <utility>

namespace {

using i64 = std::int64_t;
using u64 = std::uint64_t;

i64 n, m;  // the reference point
i64 k;     // how many points the input announces
i64 x, y;  // the point being read
i64 i;     // how many points have been read
i64 ans;   // the result

// The points seen per ray.  A ray's key is the step from (n, m) to the first
// lattice point on it, in wrapping unsigned arithmetic.  That point lies
// between (n, m) and any point on the ray, so it fits in 64 bits, and with
// (n, m) fixed the wrapped step names it, and so the ray, exactly.
std::map<std::pair<u64, u64>, i64> chk;

[[noreturn]] void die(const char *msg) {
	std::fprintf(stderr, "raytally: %s\n", msg);
	std::exit(1);
}

// Input is read in blocks.  `line` is the line of the byte at `p`.
char buf[1 << 16];
const char *p = buf, *end = buf;
i64 line = 1;

// The first bytes of the token being read, for error messages.  Bytes are
// copied here only when a refill is about to overwrite them; `tok` marks where
// the token's bytes that are still in `buf` begin, or is null between tokens.
constexpr std::size_t shown = 32;
char head[shown];
std::size_t nhead;
bool cut;  // the token is longer than `head`
const char *tok;

void keep(const char *from, const char *to) {
	while (from < to && nhead < shown)
		head[nhead++] = *from++;
	cut |= from < to;
}

// Reads the next block.  Returns false at the end of the input.
bool fill() {
	if (tok != nullptr) {
		keep(tok, end);
		tok = end;
	}
	std::size_t r = std::fread(buf, 1, sizeof buf, stdin);
	if (r == 0) {
		if (std::ferror(stdin)) {
			char msg[256];
			std::snprintf(msg, sizeof msg, "read error: %s", std::strerror(errno));
			die(msg);
		}
		return false;
	}
	p = buf;
	end = buf + r;
	if (tok != nullptr)
		tok = buf;
	return true;
}

int peek() {
	if (p == end && !fill())
		return -1;
	return static_cast<unsigned char>(*p);
}

// The C locale's white space: blank, tab, newline, vertical tab, form feed and
// carriage return, so that CR LF line ends read like LF ones.
bool space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Says what the input should have held next.
void want(char *msg, std::size_t size) {
	if (i < 0)
		std::snprintf(msg, size, "the %s", i == -2 ? "reference point" : "count");
	else
		std::snprintf(msg, size, "point %lld of %lld", static_cast<long long>(i) + 1,
		    static_cast<long long>(k));
}

[[noreturn]] void ends() {
	// Report the line of the last byte, not the empty one after a final newline.
	i64 last = line - (end > buf && end[-1] == '\n');
	char what[64], msg[128];
	want(what, sizeof what);
	std::snprintf(msg, sizeof msg, "line %lld: unexpected end of input, expected %s",
	    static_cast<long long>(last > 0 ? last : 1), what);
	die(msg);
}

// Rejects the token that starts at line `at`: the rest of it is read for the
// message, and a long one is cut short.  Control bytes, non-ASCII bytes,
// quotes and backslashes are escaped so the message stays one plain line.
[[noreturn]] void bad(i64 at, const char *why) {
	keep(tok, p);
	tok = nullptr;
	for (int c; !cut && (c = peek()) >= 0 && !space(c); ++p)
		keep(p, p + 1);
	char text[4 * shown + 4], *t = text;
	for (std::size_t j = 0; j < nhead; ++j) {
		auto b = static_cast<unsigned char>(head[j]);
		if (b < 0x20 || b >= 0x7f)
			t += std::snprintf(t, 5, "\\x%02x", b);
		else if (b == '"' || b == '\\')
			*t++ = '\\', *t++ = static_cast<char>(b);
		else
			*t++ = static_cast<char>(b);
	}
	*t = '\0';
	char msg[sizeof text + 64];
	std::snprintf(msg, sizeof msg, "line %lld: %s: \"%s%s\"", static_cast<long long>(at),
	    why, text, cut ? "..." : "");
	die(msg);
}

// Reads one integer: an optional sign and one or more decimal digits, between
// white space.  Leading zeros are allowed in any number.
i64 num() {
	int c;
	while ((c = peek()) >= 0 && space(c)) {
		line += c == '\n';
		++p;
	}
	if (c < 0)
		ends();
	i64 at = line;
	nhead = 0;
	cut = false;
	tok = p;
	bool neg = c == '-';
	if (c == '-' || c == '+')
		++p;
	// The magnitude is gathered in 64 unsigned bits.  Once it passes
	// (2^64 - 1 - 9) / 10 the next digit could wrap, so `big` remembers it
	// and the rest of the digits are read only to find where the token ends.
	u64 v = 0;
	bool big = false, digits = false;
	for (;;) {
		for (; p < end; ++p) {
			unsigned d = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
			if (d > 9)
				break;
			big |= v > (UINT64_MAX - 9) / 10;
			v = v * 10 + d;
			digits = true;
		}
		if (p < end || !fill())
			break;
	}
	if (!digits || (p < end && !space(static_cast<unsigned char>(*p))))
		bad(at, "not an integer");
	if (big || v > static_cast<u64>(INT64_MAX) + neg)
		bad(at, "out of range");
	tok = nullptr;
	return static_cast<i64>(neg ? 0 - v : v);
}

// |b - a|, exact for any two signed 64-bit values.
u64 dist(i64 a, i64 b) {
	return a < b ? static_cast<u64>(b) - static_cast<u64>(a)
	             : static_cast<u64>(a) - static_cast<u64>(b);
}

// The step `s` taken toward the side of `a` where `b` is, in wrapping form.
u64 toward(i64 a, i64 b, u64 s) { return b < a ? 0 - s : s; }

void run() {
	i = -2;
	n = num();
	m = num();
	i = -1;
	k = num();
	i64 same = 0;  // points equal to (n, m)
	i64 best = 0;  // the largest count in chk
	for (i = 0; i < k; ++i) {
		x = num();
		y = num();
		u64 a = dist(n, x), b = dist(m, y);
		if (a == 0 && b == 0) {
			++same;
			continue;
		}
		u64 g = std::gcd(a, b);
		i64 c = ++chk[{toward(n, x, a / g), toward(m, y, b / g)}];
		if (best < c)
			best = c;
	}
	ans = same + best;

	char out[24];
	auto r = std::to_chars(out, out + sizeof out - 1, ans);
	*r.ptr++ = '\n';
	auto len = static_cast<std::size_t>(r.ptr - out);
	if (std::fwrite(out, 1, len, stdout) != len || std::fflush(stdout) != 0) {
		char msg[256];
		std::snprintf(msg, sizeof msg, "write error: %s", std::strerror(errno));
		die(msg);
	}
}

}  // namespace

int main() {
	try {
		run();
	} catch (const std::bad_alloc &) {
		die("out of memory");
	}
	return 0;
}
