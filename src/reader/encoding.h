// Files in another encoding, as some editors and shells save them, which a
// user may not see are not plain text: the input opens with a UTF-8 byte
// order mark, or a UTF-16 or UTF-32 one, or reads as UTF-16 or UTF-32 text
// whose first token is digits and signs.  When the first token is refused
// (refuse.h), such an input is named instead.

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "../bits.h"
#include "../die.h"
#include "bytes.h"
#include "source.h"

namespace {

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

// Stops the program if the input is in one of the encodings above, reading
// on as far as it needs to tell.
void refuse_encoding(source &s) {
	struct form {
		const char *mark;
		std::size_t len, w;  // w = 1: UTF-8
		bool le;
	};
	static const form forms[] = {{"\xef\xbb\xbf", 3, 1, true}, {"\xff\xfe\0\0", 4, 4, true},
	    {"\0\0\xfe\xff", 4, 4, false}, {"\xff\xfe", 2, 2, true}, {"\xfe\xff", 2, 2, false}, {"", 0, 4, true},
	    {"", 0, 4, false}, {"", 0, 2, true}, {"", 0, 2, false}};
	for (const form &f : forms) {
		for (;;) {
			const block &in = s.in();
			const char *opening = in.opening();
			std::size_t nopening = in.opening_size();
			bool all = in.at_eof() || nopening == block::opened;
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
			s.next_block();
		}
	}
}

}  // namespace
