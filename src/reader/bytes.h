// What the bytes of the input are to the reader: white space, digits and
// line ends, as the careful reader (careful.h) reads them, which defines
// the grammar; the kernels (kernels/) find the same bytes many at a time.

#pragma once

namespace {

// The C locale's white space: blank, tab, newline, vertical tab, form feed
// and carriage return.
constexpr bool is_space(int c) { return c == ' ' || static_cast<unsigned>(c - '\t') < 5; }
constexpr bool is_digit(int c) { return static_cast<unsigned>(c - '0') < 10; }

// Whether the white space byte at `s` ends a line: an LF, or a CR, but an
// LF just after a CR ends the line only once, so that LF, CR LF and CR
// alone all work as line ends.
inline bool ends_line(const char *s) { return *s == '\r' || (*s == '\n' && s[-1] != '\r'); }

// Whether each byte is white space, as is_space says, for a look-up where
// a test of the byte would cost a branch or two.
constexpr struct white_table {
	bool is[256] = {};
	constexpr white_table() : is() {
		for (int c = 0; c < 256; ++c)
			is[c] = is_space(c);
	}
	constexpr bool operator[](char c) const { return is[static_cast<unsigned char>(c)]; }
} spaces;

}  // namespace
