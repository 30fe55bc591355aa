// raytally-draw: the input visualizer of a problem package, which draws a
// test as raytally-gen draw does, called as the package format calls one.
//
//     raytally-draw INPUT [ANSWER [ARGS...]]
//
// writes the picture of the test in INPUT beside it: INPUT's name with
// .svg in place of .in (testcase.in gives testcase.svg, the name BAPCtools'
// `bt generate` takes).  The answer and any further arguments are not
// needed: the picture counts the rays itself.  A test it cannot read is
// refused as raytally-gen draw refuses it, in raytally's words, begun
// with "raytally-draw:".
//
//     g++ -std=c++17 -O2 raytally-draw.cpp -o raytally-draw

#include <string>

#include "draw.h"

int main(int argc, char **argv) {
	who = "raytally-draw";
	if (argc < 2) {
		std::fputs("usage: raytally-draw INPUT [ANSWER [ARGS...]]\n", stderr);
		return 2;
	}
	std::string in = argv[1], out = in;
	if (out.size() > 3 && out.compare(out.size() - 3, 3, ".in") == 0)
		out.resize(out.size() - 3);
	out += ".svg";
	std::FILE *f = std::fopen(in.c_str(), "rb");
	if (!f)
		die(1, "cannot open %s: %s", in.c_str(), std::strerror(errno));
	std::string text;
	char buf[1 << 16];
	for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
		text.append(buf, n);
	if (std::ferror(f))
		die(1, "read error: %s: %s", in.c_str(), std::strerror(errno));
	std::fclose(f);
	std::string svg = draw::picture(text);
	std::FILE *to = std::fopen(out.c_str(), "wb");
	if (!to)
		die(1, "cannot create %s: %s", out.c_str(), std::strerror(errno));
	if (std::fwrite(svg.data(), 1, svg.size(), to) != svg.size() || std::fclose(to) != 0)
		die(1, "write error: %s: %s", out.c_str(), std::strerror(errno));
	return 0;
}
