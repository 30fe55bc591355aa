// How the program stops when it cannot go on: one line on standard error,
// "raytally: " and what went wrong, and exit status 1.  The reader stops
// so on bad input (reader/refuse.h) and when standard input cannot be read
// (reader/block.h), main.cpp when the answer cannot be written or memory runs out.

#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void die(const char *fmt, ...) {
	std::va_list ap;
	va_start(ap, fmt);
	std::fputs("raytally: ", stderr);
	std::vfprintf(stderr, fmt, ap);
	std::fputc('\n', stderr);
	va_end(ap);
	std::exit(1);
}

}  // namespace
