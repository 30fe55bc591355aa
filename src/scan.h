// Reading the integers of standard input, and refusing anything else.
//
// The input is read in blocks into a fixed buffer, so memory does not grow
// with it.  An integer is an optional sign and one or more ASCII digits, with
// white space (or the end of the input) on both sides; anything else stops
// the program with a message that names the line and quotes the token.

#pragma once

#include <algorithm>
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
#else
#include <unistd.h>
#endif
// On x86-64 the reader classifies the input with SSE2, which every x86-64
// has; elsewhere, or with RAYTALLY_SWAR or RAYTALLY_PORTABLE defined, it
// reads eight bytes at a time in portable C++ (SWAR).
#if !defined(RAYTALLY_PORTABLE) && !defined(RAYTALLY_SWAR) && \
    (defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2))
#define RAYTALLY_SSE2 1
#include <emmintrin.h>
#endif

#include "bits.h"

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
// them, so that the fast paths can load eight bytes at a time anywhere in a
// token, and a window of 64 from anywhere up to the end.  The byte before
// `buf` is the last one of the block before, so that a line end can look
// back at the byte before it.
constexpr std::size_t block = 1 << 16, pad = 64;
char store[1 + block + pad];
char *const buf = store + 1;
const char *p = buf, *end = buf;
bool eof;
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

// Reads at most n bytes into `to`, as many as the input has ready: one
// read of the file, which waits for the input only while it has nothing at
// all, so that the answer never waits for bytes the program does not need.
// Returns 0 at the end of the input.
std::size_t some(char *to, std::size_t n) {
#ifdef _WIN32
	// Read bytes as they are: no CR LF folding, no end at a Ctrl-Z.
	static bool binary = _setmode(0, _O_BINARY) != -1;
	(void)binary;
#endif
	for (;;) {
#ifdef _WIN32
		int r = _read(0, to, static_cast<unsigned>(n));
#else
		ssize_t r = ::read(0, to, n);
#endif
		if (r >= 0)
			return static_cast<std::size_t>(r);
		if (errno != EINTR)
			die("read error: %s", std::strerror(errno));
	}
}

// The first bytes of the input, kept for the check of its encoding.
constexpr std::size_t opened = 64;
char opening[opened];
std::size_t nopening;

// Reads the next block.  Returns false at the end of the input.
bool fill() {
	if (tok != nullptr) {
		keep(tok, end);
		tok = end;
	}
	if (eof)
		return false;
	if (end > buf)
		buf[-1] = end[-1];
	std::size_t r = some(buf, block);
	if (r == 0) {
		eof = true;
		return false;
	}
	p = buf;
	end = buf + r;
	std::memset(buf + r, 0, pad);
	for (std::size_t j = 0; j < r && nopening < opened; ++j)
		opening[nopening++] = buf[j];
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

// Writes what is being read into `to`, as "the count" or "point 2 of 4",
// for messages; the program that reads defines it.
void reading(char *to, std::size_t size);

// Stops the program at the end of the input, before what is being read,
// and names the line where the last token was, where the reader should
// look.
[[noreturn]] void ends() {
	char what[64];
	reading(what, sizeof what);
	die("line %lld: unexpected end of input, expected %s", static_cast<long long>(line), what);
}

// How the opening bytes o[0, n) read as text in units of w bytes, each an
// ASCII byte and w - 1 NULs, with the ASCII byte first (little-endian) or
// last: as white space, then a token of digits and signs with at least one
// digit, then white space or their end.  The verdict is `unsure` while all of
// them fit but the token is not yet over, unless `all` says that no more
// will come.  `ln` is set to the line the token is on.
enum class verdict { no, yes, unsure };

verdict utf(const char *o, std::size_t n, std::size_t w, bool le, bool all, i64 &ln) {
	std::size_t at = le ? 0 : w - 1;
	bool in = false, digits = false;
	int last = 0;
	ln = 1;
	for (std::size_t j = 0; j < n; ++j) {
		int c = static_cast<unsigned char>(o[j]);
		if (j % w != at) {
			if (c != 0)
				return verdict::no;
		} else if (space(c)) {
			if (in)
				return digits ? verdict::yes : verdict::no;
			ln += c == '\r' || (c == '\n' && last != '\r');
			last = c;
		} else if (digit(c) || c == '+' || c == '-') {
			in = true;
			digits |= digit(c);
		} else {
			return verdict::no;
		}
	}
	return !all ? verdict::unsure : digits ? verdict::yes : verdict::no;
}

// Files as some editors and shells save them, which a user may not see are
// not plain text: the input opens with a UTF-8 byte order mark, or a UTF-16
// or UTF-32 one, or reads as UTF-16 or UTF-32 text whose first token is
// digits and signs.  Called when the first token is rejected, it reads on
// as far as it needs to tell, and stops the program if the input is one of
// these.
void encoding() {
	struct form {
		const char *mark;
		std::size_t len, w;  // w = 1: UTF-8
		bool le;
	};
	static const form forms[] = {{"\xef\xbb\xbf", 3, 1, true}, {"\xff\xfe\0\0", 4, 4, true},
	    {"\0\0\xfe\xff", 4, 4, false}, {"\xff\xfe", 2, 2, true}, {"\xfe\xff", 2, 2, false},
	    {"", 0, 4, true}, {"", 0, 4, false}, {"", 0, 2, true}, {"", 0, 2, false}};
	for (const form &f : forms) {
		for (;;) {
			bool all = eof || nopening == opened;
			if (std::memcmp(opening, f.mark, std::min(nopening, f.len)) != 0)
				break;
			if (nopening >= f.len) {
				if (f.w == 1)
					die("line 1: the input starts with a UTF-8 byte order mark; save it without one");
				i64 ln;
				verdict t = utf(opening + f.len, nopening - f.len, f.w, f.le, all, ln);
				if (t == verdict::yes || (t == verdict::no && f.len > 0))
					die("line %lld: the input is UTF-%d text; save it as ASCII or as UTF-8 without a "
					    "byte order mark",
					    static_cast<long long>(ln), static_cast<int>(8 * f.w));
				if (t == verdict::no)
					break;
			}
			if (all)
				break;
			p = end;
			fill();
		}
	}
}

// Rejects the token being read: the rest of it is read for the message,
// and a long one is cut short.  Control bytes, non-ASCII bytes, quotes and
// backslashes are escaped, so the message stays one plain line.
[[noreturn]] void bad(const char *why) {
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
		encoding();
	char what[64];
	reading(what, sizeof what);
	die("line %lld: %s: \"%s%s\" (reading %s)", static_cast<long long>(line), why, text, cut ? "..." : "",
	    what);
}

// Reads the token at `p` byte by byte, across blocks, with every check.
i64 careful() {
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
		bad("not an integer");
	if (big || v > static_cast<u64>(INT64_MAX) + neg)
		bad("out of range");
	tok = nullptr;
	return static_cast<i64>(neg ? 0 - v : v);
}

// The fast path reads eight bytes at a time as one 64-bit word, the first
// byte lowest, and works on all eight at once.
u64 load(const char *s) {
	if constexpr (little) {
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
	return ctz(non) / 8;   // 8 when there is none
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

#ifdef RAYTALLY_SSE2
// The SSE2 reader, on x86-64, where SSE2 is always there.  It classifies
// the 64 bytes from `p` into bitmaps, one bit a byte: white space, digits,
// signs and line ends.  A token starts at a byte that is not white space
// after one that is, and ends at the white space after it, so that the
// starts and the ends of the tokens are two more bitmaps, taken in step
// with a count of trailing zeros each.  The tokens before the first byte
// that is neither white space, nor a digit, nor a sign that starts a
// token, and that end inside the window, are read, each combined eight
// digits at a time, up to the first that is empty, longer than 19 digits
// or out of range.  Their values wait in `found` for num(), while `p` and
// `line` move on to the last of them at once: nothing else looks at either
// before all are taken.  Whatever stops the reader is left to the one
// below, and so to the careful reader, which defines the grammar.

// The value of the `len` digits at s, 1 to 19 of them, eight at a time.
u64 number(const char *s, int len) {
	if (len <= 8)
		return value(load(s), len);
	u64 u = value(load(s), 8);
	if (len == 9)  // the usual length of a coordinate below 10^9, so taken apart
		return u * 10 + static_cast<unsigned>(s[8] - '0');
	if (len <= 16)
		return u * tens[len - 8] + value(load(s + 8), len - 8);
	return (u * tens[8] + value(load(s + 8), 8)) * tens[len - 16] + value(load(s + 16), len - 16);
}

i64 found[32];           // a window holds at most 32 tokens
unsigned nfound, taken;  // how many are found, and taken

u64 bits16(__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); }

// The bitmap of the bytes c in the 64 from w.
u64 bytes(const char *w, char c) {
	u64 m = 0;
	for (int j = 0; j < 64; j += 16) {
		__m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(w + j));
		m |= bits16(_mm_cmpeq_epi8(v, _mm_set1_epi8(c))) << j;
	}
	return m;
}

bool scan() {
	const char *w = p;
	u64 sp = 0, dg = 0, mi = 0, cr = 0, lf = 0;
	for (int j = 0; j < 64; j += 16) {
		__m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(w + j));
		// Blank, or tab to carriage return: c - '\t' <= 4 as unsigned bytes.
		__m128i t = _mm_sub_epi8(c, _mm_set1_epi8('\t'));
		__m128i s = _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(t, _mm_set1_epi8(4)), t),
		    _mm_cmpeq_epi8(c, _mm_set1_epi8(' ')));
		__m128i d = _mm_sub_epi8(c, _mm_set1_epi8('0'));
		sp |= bits16(s) << j;
		dg |= bits16(_mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(9)), d)) << j;
		mi |= bits16(_mm_cmpeq_epi8(c, _mm_set1_epi8('-'))) << j;
		cr |= bits16(_mm_cmpeq_epi8(c, _mm_set1_epi8('\r'))) << j;
		lf |= bits16(_mm_cmpeq_epi8(c, _mm_set1_epi8('\n'))) << j;
	}
	// `p` is where a token ended, or the start of the input (num), so the
	// byte before the window counts as white space: a token there has
	// ended.
	u64 starts = ~sp & (sp << 1 | 1), ends = sp & ~(sp << 1 | 1);
	u64 sg = mi & starts;
	u64 bad = ~(sp | dg | sg);
	// Plus signs are rare, so they are looked for only in a window with a
	// byte that none of the bitmaps above takes.
	if (RAYTALLY_RARE(bad != 0)) {
		sg |= bytes(w, '+') & starts;
		bad = ~(sp | dg | sg);
	}
	ends &= (bad - 1) & ~bad;  // the tokens that end before the first bad byte
	// Where each token's digits begin, after its sign if it has one, and
	// the negative ones, marked there.
	u64 digs = (starts & ~sg) | sg << 1, neg = (mi & starts) << 1;
	// An LF just after a CR ends no line of its own (eol); the byte before
	// the window ends a token, so it is no CR.
	u64 el = cr | (lf & ~(cr << 1));
	nfound = taken = 0;
	unsigned last = 0;  // where the last token read ends
	for (; digs != 0 && ends != 0; digs &= digs - 1, ends &= ends - 1) {
		auto ds = static_cast<unsigned>(ctz(digs)), en = static_cast<unsigned>(ctz(ends));
		unsigned len = en - ds;
		u64 minus = neg >> ds & 1;
		if (len - 1 > 18)
			break;
		u64 u = number(w + ds, static_cast<int>(len));
		if (len == 19 && u > static_cast<u64>(INT64_MAX) + minus)  // 18 digits always fit
			break;
		found[nfound++] = static_cast<i64>(minus ? 0 - u : u);
		last = en;
	}
	if (nfound == 0)
		return false;
	line += popcount(el & ((u64{1} << last) - 1));
	p = w + last;
	any = true;
	return true;
}
#endif

// Takes the next two integers into `u` and `v` if the window has found
// both; returns false, with nothing taken, otherwise.
bool both(i64 &u, i64 &v) {
#ifdef RAYTALLY_SSE2
	if (taken + 2 <= nfound) {
		u = found[taken];
		v = found[taken + 1];
		taken += 2;
		return true;
	}
#endif
	(void)u;
	(void)v;
	return false;
}

// Reads the next integer into `v`.  Returns false at the end of the input.
// Every way through leaves `p` where the token read ends.
bool num(i64 &v) {
#ifdef RAYTALLY_SSE2
	if (taken < nfound || scan()) {
		v = found[taken++];
		return true;
	}
#endif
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
