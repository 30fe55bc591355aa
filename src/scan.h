// Reading the integers of standard input, and refusing anything else.
//
// The input is read in blocks into a fixed buffer, so memory does not grow
// with it.  An integer is an optional sign and one or more ASCII digits, with
// white space (or the end of the input) on both sides; anything else stops
// the program with a message that names the line and quotes the token.

#pragma once

#include <bit>
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using i64 = std::int64_t;
using u64 = std::uint64_t;

[[noreturn]] void die(const char *fmt, ...) {
	std::va_list ap;
	va_start(ap, fmt);
	std::fputs("raytally: ", stderr);
	std::vfprintf(stderr, fmt, ap);
	std::fputc('\n', stderr);
	va_end(ap);
	std::exit(1);
}

// The block being read is buf[0, end - buf), and `p` is the next byte.  The
// bytes from `end` on are NULs, which are neither white space nor digits:
// the scanning loops stop there without a bounds check of their own and then
// look whether they stopped at the end of the block.  There are `pad` of
// them, so that the fast path can load eight bytes at a time anywhere in a
// token.  The byte before `buf` is the last one of the block before, so
// that a line end can look back at the byte before it.
constexpr std::size_t block = 1 << 16, pad = 16;
char store[1 + block + pad];
char *const buf = store + 1;
const char *p = buf, *end = buf;
bool eof;
u64 before;     // the bytes of the input before `buf`
bool any;       // whether a whole token has been read

// The line of the last token read, or 1 before any.  No token holds a line
// end, and the white space after one is counted only once the next token is
// found, so that the end of the input names the line where the last token
// is, not a blank one after it.
i64 line = 1;

// The first bytes of the token being read, for error messages.  They are
// copied here only by the careful reader, when a refill is about to
// overwrite them; `tok` marks where the token's bytes that are still in
// `buf` begin, or is null.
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
	if (eof)
		return false;
#ifdef _WIN32
	// Read bytes as they are: no CR LF folding, no end at a Ctrl-Z.
	static bool binary = _setmode(_fileno(stdin), _O_BINARY) != -1;
	(void)binary;
#endif
	if (end > buf)
		buf[-1] = end[-1];
	before += static_cast<u64>(end - buf);
	std::size_t r = std::fread(buf, 1, block, stdin);
	if (r == 0) {
		if (std::ferror(stdin))
			die("read error: %s", std::strerror(errno));
		eof = true;
		return false;
	}
	p = buf;
	end = buf + r;
	std::memset(buf + r, 0, pad);
	if (tok != nullptr)
		tok = buf;
	return true;
}

int peek() {
	if (p == end && !fill())
		return -1;
	return static_cast<unsigned char>(*p);
}

// The C locale's white space: blank, tab, newline, vertical tab, form feed
// and carriage return.
bool space(int c) { return c == ' ' || static_cast<unsigned>(c - '\t') < 5; }
bool digit(int c) { return static_cast<unsigned>(c - '0') < 10; }

// Whether the white space byte at `s` ends a line: an LF, or a CR, but an
// LF just after a CR ends the line only once, so that LF, CR LF and CR
// alone all work as line ends.
bool eol(const char *s) { return *s == '\r' || (*s == '\n' && s[-1] != '\r'); }

// Stops the program at the end of the input, before `what` was read, and
// names the line where the last token was, where the reader should look.
[[noreturn]] void ends(const char *what) {
	die("line %lld: unexpected end of input, expected %s", static_cast<long long>(line), what);
}

// Files as some editors and shells save them, which a user may not see are
// not plain text: the input's first bytes are those of a UTF-8 byte order
// mark, or of a UTF-16 one, or its first token has a NUL at every other
// byte and ASCII digits or signs between, as UTF-16 text has.
void encoding(i64 at, bool start, const char *t, std::size_t n) {
	auto opens = [&](const char *mark) {
		std::size_t len = std::strlen(mark);
		return start && n >= len && std::memcmp(t, mark, len) == 0;
	};
	if (opens("\xef\xbb\xbf"))
		die("line 1: the input starts with a UTF-8 byte order mark; save it without one");
	bool utf16 = opens("\xff\xfe") || opens("\xfe\xff");
	for (std::size_t odd = 0; odd < 2 && !utf16 && n >= 2; ++odd) {
		bool seen = false, alike = true;
		for (std::size_t j = 0; j < n && alike; ++j) {
			int c = static_cast<unsigned char>(t[j]);
			alike = j % 2 == odd ? c == 0 : digit(c) || c == '-' || c == '+';
			seen |= digit(c);
		}
		utf16 = alike && seen;
	}
	if (utf16)
		die("line %lld: the input is UTF-16 text; save it as ASCII or UTF-8", static_cast<long long>(at));
}

// Rejects the token being read, which began the input if `start`: the rest
// of it is read for the message, and a long one is cut short.  Control
// bytes, non-ASCII bytes, quotes and backslashes are escaped, so the message
// stays one plain line.
[[noreturn]] void bad(const char *why, bool start) {
	keep(tok, p);
	tok = nullptr;
	for (int c; !cut && (c = peek()) >= 0 && !space(c); ++p)
		keep(p, p + 1);
	char text[4 * shown + 1], *t = text;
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
	if (!any)
		encoding(line, start, head, nhead);
	die("line %lld: %s: \"%s%s\"", static_cast<long long>(line), why, text, cut ? "..." : "");
}

// Reads the token at `p` byte by byte, across blocks, with every check.
i64 careful() {
	bool start = before == 0 && p == buf;
	tok = p;
	nhead = 0;
	cut = false;
	int c = peek();
	bool neg = c == '-';
	if (c == '-' || c == '+')
		c = (++p, peek());
	// The magnitude is gathered in 64 unsigned bits.  Once it passes
	// (2^64 - 1 - 9) / 10 the next digit could wrap it, so `big` remembers
	// that, and the remaining digits are read only to find the token's end.
	u64 v = 0;
	bool big = false, digits = false;
	for (; digit(c); c = (++p, peek())) {
		big |= v > (UINT64_MAX - 9) / 10;
		v = v * 10 + static_cast<unsigned>(c - '0');
		digits = true;
	}
	if (!digits || (c >= 0 && !space(c)))
		bad("not an integer", start);
	if (big || v > static_cast<u64>(INT64_MAX) + neg)
		bad("out of range", start);
	tok = nullptr;
	return static_cast<i64>(neg ? 0 - v : v);
}

// The fast path reads eight bytes at a time as one 64-bit word, the first
// byte lowest, and works on all eight at once.
u64 load(const char *s) {
	if constexpr (std::endian::native == std::endian::little) {
		u64 w;
		std::memcpy(&w, s, 8);
		return w;
	} else {
		u64 w = 0;
		for (int j = 7; j >= 0; --j)
			w = w << 8 | static_cast<unsigned char>(s[j]);
		return w;
	}
}

constexpr u64 ones = 0x0101010101010101, highs = 0x80 * ones;

// How many of the bytes of w, from the first, are ASCII digits.  The top
// bit of each byte is set aside, so that adding to the other seven cannot
// carry into the next byte: the sums' top bits then tell whether a byte is
// at least '0' and whether it is above '9'.
int digits(u64 w) {
	u64 low7 = w & ~highs;
	u64 ge0 = low7 + (0x80 - '0') * ones, gt9 = low7 + (0x7f - '9') * ones;
	u64 non = (~ge0 | gt9 | w) & highs;  // the top bit of each non-digit
	return std::countr_zero(non) / 8;   // 8 when there is none
}

// The value of the first `len` bytes of w, 1 to 8 digits: they are moved
// to the top, with zeros below, and eight digits are combined in three
// steps of pairs (Lemire's method).  Subtracting '0' from every byte cannot
// borrow out of a digit, so what the non-digits do is shifted out.
u64 value(u64 w, int len) {
	w = (w - '0' * ones) << (64 - 8 * len);
	w = (w * 10 + (w >> 8)) & 0x00ff00ff00ff00ff;
	w = (w * 100 + (w >> 16)) & 0x0000ffff0000ffff;
	return (w * 10000 + (w >> 32)) & 0xffffffff;
}

constexpr u64 tens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Reads the next integer into `v`.  Returns false at the end of the input.
bool num(i64 &v) {
	// The scanning works on copies of `p` and `line`, which the compiler
	// can keep in registers; `line` moves on only when a token is found.
	const char *q = p;
	i64 ln = line;
	for (;;) {
		for (; space(*q); ++q)
			ln += eol(q);
		if (q < end)
			break;
		p = q;
		if (!fill())
			return false;
		q = p;
	}
	line = ln;
	// Most tokens have at most 19 digits, which cannot wrap 64 unsigned
	// bits, end inside the block and are in range.  They are read eight
	// digits at a time; anything else goes to the careful reader, which
	// also says what is wrong.
	const char *s = q;
	bool neg = *q == '-';
	q += neg || *q == '+';
	int len = digits(load(q));
	if (len > 0) {
		u64 u = value(load(q), len);
		q += len;
		if (len == 8) {
			len = digits(load(q));
			if (len > 0)
				u = u * tens[len] + value(load(q), len);
			q += len;
			for (int more = len == 8 ? 3 : 0; more > 0 && digit(*q); --more)
				u = u * 10 + static_cast<unsigned>(*q++ - '0');
		}
		if (space(*q) && u <= static_cast<u64>(INT64_MAX) + neg) {
			p = q;
			v = static_cast<i64>(neg ? 0 - u : u);
			any = true;
			return true;
		}
	}
	p = s;
	v = careful();
	any = true;
	return true;
}

}  // namespace
