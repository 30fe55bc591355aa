// raytally-validate: check that standard input is exactly a valid test for
// raytally, in the strict layout a problem's tests keep:
//
//     n m        the reference point
//     k          the number of points
//     x y        k lines, one point each
//
// Each integer is 0 or an optional minus and digits that do not start with
// 0; the two numbers of a line are parted by one space; every line ends in
// LF, and nothing follows the last one.  Every coordinate is at most C in
// magnitude and A <= k <= B.
//
//     raytally-validate [--max C] [--min-k A] [--max-k B] [--bounds] < test.in
//
// It exits 42 for a valid test and 43 for any other input, after one line
// "raytally-validate: line L: ..." on standard error: the exit codes of the
// problem package format's input validators.  A bad argument or a read
// error exits 2, and --help prints the usage and exits 0.  With --bounds,
// a valid test also gets one line on standard output that names the
// bounds it reaches, as testlib's validators report them, so that a setter
// sees which tests reach each: "bounds:" and any of -C and C (a
// coordinate there), corner (the reference point at a corner of the box),
// k=min and k=max (k = A, k = B), or "none".
//
//     g++ -std=c++17 -O2 raytally-validate.cpp -o raytally-validate

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using i64 = std::int64_t;
using u64 = std::uint64_t;

constexpr int valid = 42, invalid = 43, usage = 2;

// The largest C and K, as raytally-gen takes them (kit/common.h): a
// package holds this file alone, so it keeps its own.
constexpr u64 max_c = (u64{1} << 62) - 1, max_k = (u64{1} << 31) - 1;

[[noreturn]] void die(int status, const char *fmt, ...) {
	std::va_list ap;
	va_start(ap, fmt);
	std::fputs("raytally-validate: ", stderr);
	std::vfprintf(stderr, fmt, ap);
	std::fputc('\n', stderr);
	va_end(ap);
	std::exit(status);
}

// Standard input, a block at a time; eof is -1.
unsigned char buf[1 << 16];
std::size_t len, pos;
long line = 1;

int peek() {
	if (pos == len) {
		len = std::fread(buf, 1, sizeof buf, stdin);
		pos = 0;
		if (len == 0) {
			if (std::ferror(stdin))
				die(usage, "read error: %s", std::strerror(errno));
			return -1;
		}
	}
	return buf[pos];
}

void skip() {
	if (buf[pos++] == '\n')
		++line;
}

// What stands where something else was expected, in words.
std::string found(int ch) {
	switch (ch) {
	case -1:
		return "the end of the input";
	case ' ':
		return "a space";
	case '\t':
		return "a tab";
	case '\n':
		return "a line end";
	case '\r':
		return "a carriage return (lines must end in LF alone)";
	}
	char s[32];
	if (ch > ' ' && ch < 127)
		std::snprintf(s, sizeof s, "'%c'", ch);
	else
		std::snprintf(s, sizeof s, "the byte 0x%02x", static_cast<unsigned>(ch));
	return s;
}

[[noreturn]] void bad(const char *fmt, ...) {
	char s[256];
	std::va_list ap;
	va_start(ap, fmt);
	std::vsnprintf(s, sizeof s, fmt, ap);
	va_end(ap);
	die(invalid, "line %ld: %s", line, s);
}

// Where the reader is: -1 on the reference point, 0 on the count, i on the
// i-th point of k; messages name it.
i64 at = -1, k;

std::string where(char field) {
	if (at == 0)
		return "the count k";
	std::string what = at < 0 ? "the reference point" : "point " + std::to_string(at) + " of " + std::to_string(k);
	return field ? std::string("the ") + field + " of " + what : what;
}

// Reads an integer of magnitude at most `largest` (C for a coordinate):
// the field x, y or k.
i64 integer(u64 largest, char field) {
	bool neg = peek() == '-';
	if (neg)
		skip();
	int ch = peek();
	if (ch < '0' || ch > '9')
		bad("expected %s, found %s", where(field).c_str(), found(ch).c_str());
	bool zero = ch == '0';
	u64 v = 0;
	bool over = false;
	int digits = 0;
	for (; ch >= '0' && ch <= '9'; ch = peek()) {
		skip();
		++digits;
		auto d = static_cast<u64>(ch - '0');
		if (v > (largest - d) / 10 || d > largest)
			over = true;
		else
			v = v * 10 + d;
	}
	if (zero && digits > 1)
		bad("%s has a leading zero", where(field).c_str());
	if (zero && neg)
		bad("%s is -0: write 0", where(field).c_str());
	if (over)
		bad("%s is out of range: its magnitude is above %llu", where(field).c_str(),
		    static_cast<unsigned long long>(largest));
	return neg ? -static_cast<i64>(v) : static_cast<i64>(v);
}

u64 magnitude(i64 v) { return v < 0 ? 0 - static_cast<u64>(v) : static_cast<u64>(v); }

// The bounds the test reaches, for --bounds: a coordinate at -C, one at C.
bool at_low, at_high;

// Reads a coordinate, of magnitude at most c, and notes whether it is at
// a bound.
i64 coordinate(u64 c, char field) {
	i64 v = integer(c, field);
	at_low = at_low || (magnitude(v) == c && v <= 0);
	at_high = at_high || (magnitude(v) == c && v >= 0);
	return v;
}

// One space between the two numbers of a line.
void space() {
	if (peek() != ' ')
		bad("expected one space between the coordinates of %s, found %s", where(0).c_str(),
		    found(peek()).c_str());
	skip();
}

void end() {
	if (peek() != '\n')
		bad("expected a line end after %s, found %s", where(0).c_str(), found(peek()).c_str());
	skip();
}

// A command-line number from lo to hi.
u64 arg(const char *name, const char *text, u64 lo, u64 hi) {
	u64 v = 0;
	bool ok = *text != '\0';
	for (const char *p = text; *p && ok; ++p) {
		ok = *p >= '0' && *p <= '9' && v <= (hi - static_cast<u64>(*p - '0')) / 10;
		v = v * 10 + static_cast<u64>(*p - '0');
	}
	if (!ok || v < lo || v > hi)
		die(usage, "%s takes a whole number from %llu to %llu, not \"%s\"", name,
		    static_cast<unsigned long long>(lo), static_cast<unsigned long long>(hi), text);
	return v;
}

// What the arguments ask for: the bound C on coordinates, A <= k <= B, and
// whether to name the bounds a valid test reaches.
struct asked {
	u64 c = 1000000000, lo = 0, hi = max_k;
	bool tell = false;
};

asked read_args(int argc, char **argv) {
	asked q;
	for (int a = 1; a < argc; ++a) {
		std::string flag = argv[a];
		if (flag == "--bounds") {
			q.tell = true;
			continue;
		}
		if (flag != "--max" && flag != "--min-k" && flag != "--max-k")
			die(usage,
			    "unknown argument \"%s\"; usage: raytally-validate [--max C] [--min-k A] [--max-k B] [--bounds] < FILE",
			    argv[a]);
		if (++a == argc)
			die(usage, "%s needs a value", argv[a - 1]);
		u64 v = arg(argv[a - 1], argv[a], 0, flag == "--max" ? max_c : max_k);
		(flag == "--max" ? q.c : flag == "--min-k" ? q.lo : q.hi) = v;
	}
	if (q.lo > q.hi)
		die(usage, "--min-k %llu is above --max-k %llu", static_cast<unsigned long long>(q.lo),
		    static_cast<unsigned long long>(q.hi));
	return q;
}

}  // namespace

int main(int argc, char **argv) {
#ifdef _WIN32
	_setmode(_fileno(stdin), _O_BINARY);
#endif
	if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
		std::fputs(
		    "usage: raytally-validate [--max C] [--min-k A] [--max-k B] [--bounds] < FILE\n"
		    "Exits 42 when FILE is a valid test for raytally in the strict layout, every coordinate at most\n"
		    "C in magnitude (10^9 by default) and A <= k <= B, and 43 otherwise, after one line that says\n"
		    "why.  --bounds prints the bounds a valid test reaches.  See raytally-validate(1).\n",
		    stdout);
		return std::fflush(stdout) == 0 ? 0 : usage;
	}
	asked q = read_args(argc, argv);
	u64 c = q.c, lo = q.lo, hi = q.hi;
	i64 n = coordinate(c, 'x');
	space();
	i64 m = coordinate(c, 'y');
	end();
	bool corner = magnitude(n) == c && magnitude(m) == c;
	at = 0;
	k = integer((u64{1} << 63) - 1, 'k');
	if (k < static_cast<i64>(lo) || k > static_cast<i64>(hi))
		bad("k = %lld is outside the range allowed, %llu to %llu", static_cast<long long>(k),
		    static_cast<unsigned long long>(lo), static_cast<unsigned long long>(hi));
	end();
	for (at = 1; at <= k; ++at) {
		coordinate(c, 'x');
		space();
		coordinate(c, 'y');
		end();
	}
	if (peek() != -1)
		bad("expected the end of the input after the last point, found %s", found(peek()).c_str());
	if (q.tell) {
		std::string said = std::string(at_low ? " -C" : "") + (at_high ? " C" : "") +
		    (corner ? " corner" : "") + (k == static_cast<i64>(lo) ? " k=min" : "") +
		    (k == static_cast<i64>(hi) ? " k=max" : "");
		if (std::printf("bounds:%s\n", said.empty() ? " none" : said.c_str()) < 0 || std::fflush(stdout) != 0)
			die(usage, "write error: %s", std::strerror(errno));
	}
	return valid;
}
