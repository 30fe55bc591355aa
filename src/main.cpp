// raytally: read a reference point and k points, all integers, and print the
// largest number of those points that lie on one ray from the reference point.
//
// The program reads the header with the reader (reader/reader.h), runs the
// points through the pipeline (pipeline.h), which turns each point other
// than the reference point into a direction along its ray (tally/ray.h)
// and counts the points per ray (tally/tally.h), and prints the answer.  A point equal to the reference point
// lies on every ray, so it is counted apart and added to the largest count
// at the end.

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>

#include "bits.h"
#include "die.h"
#include "pipeline.h"
#include "reader/reader.h"
#include "tally/tally.h"

namespace {

reader in;

// Reads the reference point and the count of points.
void read_header() {
	reading &at = in.what();
	at.nread = -2;
	in.need(at.n);
	in.need(at.m);
	at.nread = -1;
	in.need(at.k);
}

// Writes the answer, one line.
void print(i64 ans) {
	char out[24];
	auto r = std::to_chars(out, out + sizeof out - 1, ans);
	*r.ptr++ = '\n';
	auto len = static_cast<std::size_t>(r.ptr - out);
	if (std::fwrite(out, 1, len, stdout) != len || std::fflush(stdout) != 0)
		die("write error: %s", std::strerror(errno));
}

void run() {
	read_header();
	start_tally();
	i64 same = run_pipeline(in);  // the points equal to (n, m)
	print(same + largest());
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
