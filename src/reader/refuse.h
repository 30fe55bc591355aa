// The refusals: anything that is not a valid input stops the program with
// one line that names the line of the input and what was being read, and
// quotes the bad token.  A first token that is refused may be the first
// sign of a file saved in another encoding, which is then named instead
// (encoding.h).

#pragma once

#include <cstddef>
#include <cstdio>

#include "../bits.h"
#include "../die.h"
#include "bytes.h"
#include "encoding.h"
#include "source.h"

namespace {

// Stops the program at the end of the input, before what is being read,
// and names the line where the last token was, where the reader should
// look.
[[noreturn]] void refuse_end(const source &s) {
	char what[64];
	s.what.name(what, sizeof what);
	die("line %lld: unexpected end of input, expected %s", static_cast<long long>(s.line), what);
}

// Rejects the token being read: the rest of it is read for the message,
// and a long one is cut short.  Control bytes, non-ASCII bytes, quotes and
// backslashes are escaped, so the message stays one plain line.
[[noreturn]] void refuse_token(source &s, const char *why) {
	for (int c; !s.token.cut() && (c = s.peek()) >= 0 && !is_space(c); s.step())
		s.token.keep(static_cast<char>(c));
	char text[4 * record::shown + 1], *t = text;
	for (std::size_t j = 0; j < s.token.size(); ++j) {
		auto b = static_cast<unsigned char>(s.token.bytes()[j]);
		if (b < 0x20 || b >= 0x7f)
			t += std::snprintf(t, 5, "\\x%02x", b);
		else if (b == '"' || b == '\\')
			*t++ = '\\', *t++ = static_cast<char>(b);
		else
			*t++ = static_cast<char>(b);
	}
	*t = '\0';
	if (!s.any_token)
		refuse_encoding(s);
	char what[64];
	s.what.name(what, sizeof what);
	die("line %lld: %s: \"%s%s\" (reading %s)", static_cast<long long>(s.line), why, text,
	    s.token.cut() ? "..." : "", what);
}

}  // namespace
