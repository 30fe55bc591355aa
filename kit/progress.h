// Progress on a terminal: one line on standard error, written over as a
// long step goes (the counts done and the time left), and wiped when the
// step ends.  When standard error is not a terminal nothing at all is
// written, so that logs and CI stay as they were.

#pragma once

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {
namespace progress {

bool stderr_is_terminal() {
#ifdef _WIN32
	return _isatty(_fileno(stderr)) != 0;
#else
	return isatty(2) != 0;
#endif
}

// The time left for a step that has done `done` of `total` in `spent`
// seconds, as the progress line says it: "about 12 s left", or "" while
// too little is done to tell.
[[maybe_unused]] std::string time_left(double spent, double done, double total) {
	if (done <= 0 || done >= total || spent < 0.5)
		return "";
	double left = spent * (total - done) / done;
	char s[48];
	if (left < 90)
		std::snprintf(s, sizeof s, "about %.0f s left", left);
	else
		std::snprintf(s, sizeof s, "about %.0f min left", left / 60);
	return s;
}

// The line of one step.
class line {
public:
	line() : on_(stderr_is_terminal()), start_(std::chrono::steady_clock::now()) {}
	line(const line &) = delete;
	line &operator=(const line &) = delete;
	~line() { clear(); }

	// The seconds since the step began.
	double spent() const {
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
	}

	// Shows the line, printf-style, at most ten times a second: a step
	// may call it for every unit of its work.
	void say(const char *fmt, ...) {
		if (!on_)
			return;
		auto now = std::chrono::steady_clock::now();
		if (shown_ > 0 && now - last_ < std::chrono::milliseconds(100))
			return;
		last_ = now;
		char text[160];
		std::va_list ap;
		va_start(ap, fmt);
		int n = std::vsnprintf(text, sizeof text, fmt, ap);
		va_end(ap);
		auto len = n < 0 ? std::size_t{0} : std::min(static_cast<std::size_t>(n), sizeof text - 1);
		// Blanks over what is left of a longer line before, as a console
		// without escape sequences (older Windows) has no "erase to end".
		std::fprintf(stderr, "\r%s%*s", text, static_cast<int>(shown_ > len ? shown_ - len : 0), "");
		std::fflush(stderr);
		shown_ = len;
	}

	// Wipes the line, so that what is printed next starts on a clean one.
	void clear() {
		if (!on_ || shown_ == 0)
			return;
		std::fprintf(stderr, "\r%*s\r", static_cast<int>(shown_), "");
		std::fflush(stderr);
		shown_ = 0;
	}

private:
	bool on_;
	std::size_t shown_ = 0;
	std::chrono::steady_clock::time_point start_, last_;
};

}  // namespace progress
}  // namespace
