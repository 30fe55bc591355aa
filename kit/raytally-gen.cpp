// raytally-gen: write tests for raytally, each built to break one wrong
// answer, or a whole problem package that holds them, or judge a package.
//
//     raytally-gen FAMILY K SEED [--max C]    one test with K points
//     raytally-gen --list                     the families, and what each breaks
//     raytally-gen package DIR [--max C] [--max-k K] [--format F] [--author NAME]...
//                  [--license L] [--rights-owner NAME] [--uuid U]
//     raytally-gen check DIR [--cxx CXX] [--work DIR]
//     raytally-gen draw [FILE] [-o OUT]       a test's picture, as an SVG
//
// The tests (families.h) are written in the strict layout that
// raytally-validate checks, the same bytes for the same arguments on every
// platform; the package (package.h) holds them with everything a judge
// imports; the check (check.h) judges a package as a judge would; the
// picture (draw.h) shows a test.
//
//     g++ -std=c++17 -O2 single/raytally-gen.cpp -o raytally-gen

#include <filesystem>
#include <string>
#include <vector>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "families.h"
#include "package.h"
#include "check.h"
#include "draw.h"

namespace {

const char *const usage_text =
    "usage: raytally-gen FAMILY K SEED [--max C]\n"
    "       raytally-gen --list\n"
    "       raytally-gen package DIR [--max C] [--max-k K] [--format legacy|2025-09] [--author NAME]...\n"
    "                    [--license L] [--rights-owner NAME] [--uuid U]\n"
    "       raytally-gen check DIR [--cxx CXX] [--work DIR]\n"
    "       raytally-gen draw [FILE] [-o OUT]\n";

[[noreturn]] void usage() {
	die(2, "usage: raytally-gen FAMILY K SEED [--max C] | --list | --help | package DIR [options] | check DIR "
	       "[options]; raytally-gen --help says more");
}

// A number from the command line, all digits, from lo to hi.
u64 number(const char *what, const std::string &s, u64 lo, u64 hi) {
	u64 v = 0;
	bool ok = !s.empty() && s.size() <= 20;
	for (char ch : s) {
		auto d = static_cast<u64>(ch - '0');
		ok = ok && ch >= '0' && ch <= '9' && v <= (UINT64_MAX - d) / 10;
		if (ok)
			v = v * 10 + d;
	}
	if (!ok || v < lo || v > hi)
		die(2, "%s must be a whole number from %llu to %llu, not \"%s\"", what,
		    static_cast<unsigned long long>(lo), static_cast<unsigned long long>(hi), s.c_str());
	return v;
}

// The options, each with its value, and which of the commands takes it.
struct option {
	const char *name;
	const char *commands;  // "t" one test, "p" package, "c" check
	std::vector<std::string> values;
};

// raytally-gen draw [FILE] [-o OUT]: the test in FILE, or on standard
// input, drawn as an SVG on OUT, or standard output.
int draw_command(const std::vector<std::string> &args) {
	std::string in, out;
	for (std::size_t a = 1; a < args.size(); ++a) {
		if (args[a] == "-o") {
			if (a + 1 == args.size())
				die(2, "draw: -o needs a file");
			if (!out.empty())
				die(2, "draw: -o is given twice");
			out = args[++a];
		} else if (args[a].size() > 1 && args[a][0] == '-') {
			die(2, "draw: unknown option \"%s\"", args[a].c_str());
		} else if (!in.empty()) {
			die(2, "usage: raytally-gen draw [FILE] [-o OUT]");
		} else {
			in = args[a];
		}
	}
	std::string text;
	std::FILE *f = stdin;
#ifdef _WIN32
	_setmode(_fileno(stdin), _O_BINARY);
	_setmode(_fileno(stdout), _O_BINARY);
#endif
	if (!in.empty() && in != "-" && !(f = std::fopen(in.c_str(), "rb")))
		die(1, "draw: cannot open %s: %s", in.c_str(), std::strerror(errno));
	char buf[1 << 16];
	for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
		text.append(buf, n);
	if (std::ferror(f))
		die(1, "draw: read error: %s: %s", in.empty() ? "standard input" : in.c_str(), std::strerror(errno));
	if (f != stdin)
		std::fclose(f);
	std::string svg = draw_svg(text);
	std::FILE *to = out.empty() ? stdout : std::fopen(out.c_str(), "wb");
	if (!to)
		die(1, "draw: cannot create %s: %s", out.c_str(), std::strerror(errno));
	const char *name = out.empty() ? "standard output" : out.c_str();
	if (std::fwrite(svg.data(), 1, svg.size(), to) != svg.size() || (to == stdout ? std::fflush(to) : std::fclose(to)) != 0)
		die(1, "write error: %s: %s", name, std::strerror(errno));
	return 0;
}

int run_command(const std::vector<std::string> &args) {
	if (!args.empty() && args[0] == "draw")
		return draw_command(args);
	if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
		std::fputs(usage_text, stdout);
		std::fputs("\nThe families (raytally-gen --list says what each breaks):", stdout);
		for (const family &f : families)
			std::printf(" %s", f.name);
		std::fputs("\nSee raytally-gen(1).\n", stdout);
		return std::fflush(stdout) == 0 ? 0 : 1;
	}
	if (args.size() == 1 && args[0] == "--list") {
		for (const family &f : families)
			std::printf("%-10s %s: breaks %s\n", f.name, f.what, f.breaks);
		return std::fflush(stdout) == 0 ? 0 : 1;
	}
	option options[] = {{"--max", "tp", {}}, {"--max-k", "p", {}}, {"--format", "p", {}}, {"--author", "p", {}},
	    {"--license", "p", {}}, {"--rights-owner", "p", {}}, {"--uuid", "p", {}}, {"--cxx", "c", {}}, {"--work", "c", {}}};
	std::vector<std::string> pos;
	for (std::size_t a = 0; a < args.size(); ++a) {
		if (args[a].compare(0, 2, "--") != 0) {
			pos.push_back(args[a]);
			continue;
		}
		option *o = nullptr;
		for (option &x : options)
			if (args[a] == x.name)
				o = &x;
		if (!o)
			die(2, "unknown option \"%s\"", args[a].c_str());
		if (a + 1 == args.size())
			die(2, "%s needs a value", args[a].c_str());
		if (!o->values.empty() && std::string(o->name) != "--author")
			die(2, "%s is given twice", o->name);
		o->values.push_back(args[++a]);
	}
	const char *command = pos.empty() ? "t" : pos[0] == "package" ? "p" : pos[0] == "check" ? "c" : "t";
	for (const option &o : options)
		if (!o.values.empty() && !std::strchr(o.commands, *command))
			usage();
	// Every value of an option, and its one value or `otherwise`.
	auto all = [&](const std::string &name) -> const std::vector<std::string> & {
		for (const option &o : options)
			if (name == o.name)
				return o.values;
		die(1, "internal error: no option %s", name.c_str());
	};
	auto one = [&](const char *name, const std::string &otherwise) {
		return all(name).empty() ? otherwise : all(name)[0];
	};
	u64 c = all("--max").empty() ? 1000000000 : number("--max", one("--max", ""), 1, most);

	if (*command == 'c') {
		if (pos.size() != 2)
			usage();
#ifdef _WIN32
		const char *cxx = "g++";
#else
		const char *cxx = "c++";
#endif
		return check(pos[1], one("--cxx", cxx), one("--work", ""));
	}
	if (*command == 'p') {
		if (pos.size() != 2)
			usage();
		request q;
		q.dir = pos[1];
		q.c = c;
		if (!all("--max-k").empty())
			q.kmax = static_cast<i64>(number("--max-k", one("--max-k", ""), 1, 10000000));
		std::string format = one("--format", "legacy");
		if (format != "legacy" && format != "2025-09")
			die(2, "--format must be legacy or 2025-09, not \"%s\"", format.c_str());
		q.modern = format == "2025-09";
		q.authors = all("--author");
		q.license = one("--license", q.license);
		q.rights_owner = one("--rights-owner", "");
		q.uuid = one("--uuid", "");
		package(q);
		return 0;
	}
	if (pos.size() != 3)
		usage();
	const family *f = find(pos[0]);
	if (!f)
		die(2, "unknown family \"%s\"; raytally-gen --list names them", pos[0].c_str());
	auto k = static_cast<i64>(number("K", pos[1], 0, static_cast<u64>(maxk)));
	u64 seed = number("SEED", pos[2], 0, UINT64_MAX);
#ifdef _WIN32
	_setmode(_fileno(stdout), _O_BINARY);
#endif
	sink out(stdout, "standard output", static_cast<i64>(c), false);
	write(*f, k, seed, static_cast<i64>(c), out);
	if (std::fflush(stdout) != 0)
		die(1, "write error: standard output: %s", std::strerror(errno));
	return 0;
}

}  // namespace

int main(int argc, char **argv) {
	try {
		return run_command(std::vector<std::string>(argv + 1, argv + argc));
	} catch (const std::filesystem::filesystem_error &e) {
		die(1, "%s", e.what());
	}
}
