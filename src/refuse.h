// The refusals: anything that is not a valid input stops the program with
// one line that names the line of the input and what was being read, and
// quotes the bad token.  A first token that is refused may be the first
// sign of a file saved in another encoding, which is then named instead.

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "bits.h"
#include "die.h"
#include "input.h"

namespace {

// The record
// ----------
//
// The first bytes of the token being read, for the message that refuses
// it: the careful reader (numbers.h) keeps each byte it takes here, and
// a refusal the rest, as far as there is room.
constexpr std::size_t shown = 32;
char head[shown];
std::size_t nhead;
bool head_cut;  // the token is longer than `head`

// Starts the record of a token.
void start_head() {
	nhead = 0;
	head_cut = false;
}

// Keeps the byte c of the token being read.
void keep_byte(char c) {
	if (nhead < shown)
		head[nhead++] = c;
	else
		head_cut = true;
}

// The end of the input
// --------------------

// Stops the program at the end of the input, before what is being read,
// and names the line where the last token was, where the reader should
// look.
[[noreturn]] void refuse_end() {
	char what[64];
	input.name(what, sizeof what);
	die("line %lld: unexpected end of input, expected %s", static_cast<long long>(input.line), what);
}

// Files in another encoding
// -------------------------

// How the opening bytes o[0, len) read as text in units of w bytes, each an
// ASCII byte and w - 1 NULs, with the ASCII byte first (little-endian) or
// last: as white space, then a token of digits and signs with at least one
// digit, then white space or their end.  The verdict is `unsure` while all of
// them fit but the token is not yet over, unless `all` says that no more
// will come.  `ln` is set to the line the token is on.
enum class verdict { no, yes, unsure };

verdict read_as_utf(const char *o, std::size_t len, std::size_t w, bool le, bool all, i64 &ln) {
	std::size_t at = le ? 0 : w - 1;
	bool in = false, digits = false;
	int last = 0;
	ln = 1;
	for (std::size_t j = 0; j < len; ++j) {
		int c = static_cast<unsigned char>(o[j]);
		if (j % w != at) {
			if (c != 0)
				return verdict::no;
		} else if (is_space(c)) {
			if (in)
				return digits ? verdict::yes : verdict::no;
			ln += c == '\r' || (c == '\n' && last != '\r');
			last = c;
		} else if (is_digit(c) || c == '+' || c == '-') {
			in = true;
			digits |= is_digit(c);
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
void refuse_encoding() {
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
				verdict t = read_as_utf(opening + f.len, nopening - f.len, f.w, f.le, all, ln);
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
			refill();
		}
	}
}

// A bad token
// -----------

// Rejects the token being read: the rest of it is read for the message,
// and a long one is cut short.  Control bytes, non-ASCII bytes, quotes and
// backslashes are escaped, so the message stays one plain line.
[[noreturn]] void refuse_token(const char *why) {
	for (int c; !head_cut && (c = peek_byte()) >= 0 && !is_space(c); ++p)
		keep_byte(static_cast<char>(c));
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
	if (!any_token)
		refuse_encoding();
	char what[64];
	input.name(what, sizeof what);
	die("line %lld: %s: \"%s%s\" (reading %s)", static_cast<long long>(input.line), why, text,
	    head_cut ? "..." : "", what);
}

}  // namespace
