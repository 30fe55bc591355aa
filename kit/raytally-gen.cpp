// raytally-gen: write tests for raytally, each built to break one wrong
// answer, or a whole problem package that holds them, or judge a package.
//
//     raytally-gen FAMILY K SEED [--max C]    one test with K points
//     raytally-gen --list [--tab]             the families, and what each breaks
//     raytally-gen package DIR [--max C] [--max-k K] [--format F] [--author NAME]...
//                  [--license L] [--rights-owner NAME] [--uuid U]
//     raytally-gen check DIR [--cxx CXX] [--work DIR]
//     raytally-gen stress SOLUTION [--cxx CXX] [--seconds S] [--seed N] [--max C] [--out FILE]
//     raytally-gen draw [FILE] [-o OUT]       a test's picture, as an SVG
//     raytally-gen COMMAND --help             a command's usage, and what it does
//
// The tests (families.h) are written in the strict layout that
// raytally-validate checks, the same bytes for the same arguments on every
// platform; the package (package.h) holds them with everything a judge
// imports; the check (check.h) judges a package as a judge would; the
// picture (draw.h) shows a test; the stress (stress.h) finds the smallest
// test an answer fails; and common.h holds what they share, the exact
// answer among it.
//
//     g++ -std=c++17 -O2 single/raytally-gen.cpp -o raytally-gen

#include <filesystem>
#include <string>
#include <vector>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "check.h"
#include "draw.h"
#include "families.h"
#include "package.h"
#include "stress.h"

namespace {

// The usage of each command, as --help after it prints it.
const char *const test_usage = "usage: raytally-gen FAMILY K SEED [--max C]\n       raytally-gen --list [--tab]\n";
const char *const package_usage =
    "usage: raytally-gen package DIR [--max C] [--max-k K] [--format legacy|2025-09] [--author NAME]...\n"
    "                    [--license L] [--rights-owner NAME] [--uuid U]\n";
const char *const check_usage = "usage: raytally-gen check DIR [--cxx CXX] [--work DIR]\n";
const char *const stress_usage =
    "usage: raytally-gen stress SOLUTION [--cxx CXX] [--seconds S] [--seed N] [--max C] [--out FILE]\n";
const char *const draw_usage = "usage: raytally-gen draw [FILE] [-o OUT]\n";

// What --help after a command says of it, below its usage.
const char *const package_help =
    "\nWrites a problem package into DIR, a folder that is empty or not there yet, in a folder that is;\n"
    "DIR's name is the problem's short name. --max C (10^9) bounds the coordinates, --max-k K\n"
    "(200000) the points; --format picks the layout (legacy); the rest is problem.yaml's metadata.\n";
const char *const check_help =
    "\nJudges the package in DIR as a judge would: builds the validator and every submission (C++,\n"
    "C, Java, Kotlin, Rust, Python 3; a file or a folder), validates every test, runs every\n"
    "submission, and prints one line each. --cxx names the C++ compiler (c++), whose C compiler\n"
    "beside it builds C; --work keeps the built programs in DIR.\n";
const char *const stress_help =
    "\nFinds the smallest test that the answer in SOLUTION (a program in any language check runs)\n"
    "fails: --seconds S (60) of tests that grow, from seed N (1), coordinates up to C (10^9);\n"
    "--out FILE writes the test there, and its picture beside it.\n";
const char *const draw_help = "\nDraws the test in FILE, or on standard input, as an SVG on OUT, or standard output.\n";

// Refuses the command line with one line, status 2: the usage of one
// command, or of them all.
[[noreturn]] void usage(const char *of = nullptr, const std::string &why = "") {
	if (of) {
		std::string u(of), name = check::words(u).size() > 2 ? check::words(u)[2] : "";
		u.erase(u.find('\n'));
		bool named = !name.empty() && name[0] >= 'a' && name[0] <= 'z';  // a command, not FAMILY
		die(2, "%s%s; raytally-gen %s--help says more", why.c_str(), u.c_str(),
		    named ? (name + " ").c_str() : "");
	}
	die(2,
	    "usage: raytally-gen FAMILY K SEED [--max C] | --list | --help | package DIR [options] | check DIR "
	    "[options] | stress SOLUTION [options] | draw [FILE] [-o OUT]; raytally-gen --help says more");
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
	const char *commands;  // "t" one test, "p" package, "c" check, "s" stress
	std::vector<std::string> values;
};

// The command line, read: the words that are not options, and the values
// of each option.
struct line {
	std::vector<std::string> pos;
	std::vector<option> options{{"--max", "tps", {}}, {"--max-k", "p", {}}, {"--format", "p", {}},
	    {"--author", "p", {}}, {"--license", "p", {}}, {"--rights-owner", "p", {}}, {"--uuid", "p", {}},
	    {"--cxx", "cs", {}}, {"--work", "c", {}}, {"--seconds", "s", {}}, {"--seed", "s", {}}, {"--out", "s", {}}};

	// Every value of an option.
	const std::vector<std::string> &all(const std::string &name) const {
		for (const option &o : options)
			if (name == o.name)
				return o.values;
		die(1, "internal error: no option %s", name.c_str());
	}
	// Its one value, or `otherwise`.
	std::string one(const char *name, const std::string &otherwise) const {
		return all(name).empty() ? otherwise : all(name)[0];
	}
	// The bound on coordinates.
	u64 c() const { return all("--max").empty() ? 1000000000 : number("--max", one("--max", ""), 1, max_c); }
};

// Reads the options, each given once but --author, and refuses one that
// the command (the letter of `commands`) does not take.
line parse(const std::vector<std::string> &args) {
	line l;
	for (std::size_t a = 0; a < args.size(); ++a) {
		if (args[a].compare(0, 2, "--") != 0) {
			l.pos.push_back(args[a]);
			continue;
		}
		option *o = nullptr;
		for (option &x : l.options)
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
	return l;
}

int help() {
	for (const char *u : {test_usage, package_usage, check_usage, stress_usage, draw_usage})
		std::fputs(std::string(u).replace(0, 6, u == test_usage ? "usage:" : "      ").c_str(), stdout);
	std::fputs("\nThe families (raytally-gen --list says what each breaks):", stdout);
	for (const families::family &f : families::all)
		std::printf(" %s", f.name);
	std::fputs("\nraytally-gen COMMAND --help says more of each command. See raytally-gen(1).\n", stdout);
	return std::fflush(stdout) == 0 ? 0 : 1;
}

// One command's usage and what it does, for --help after it.
int help_of(const char *usage_of, const char *what) {
	std::fputs(usage_of, stdout);
	std::fputs(what, stdout);
	std::fputs("See raytally-gen(1).\n", stdout);
	return std::fflush(stdout) == 0 ? 0 : 1;
}

// One line a family: its name, what its tests hold and what they break.
// With --tab, for docs/families.py, which writes docs/families.md from it,
// the fields are split by tabs, and two follow: "time" for a family aimed
// at time alone, else "-"; and the wrong answers of kit/wrong it breaks,
// each as FILE FOLDER C K, the least C and K at which a package holds it,
// split by commas.
int list(bool tab) {
	for (const families::family &f : families::all) {
		if (!tab) {
			std::printf("%-10s %s: breaks %s\n", f.name, f.what, f.breaks);
			continue;
		}
		std::printf("%s\t%s\t%s\t%s\t", f.name, f.what, f.breaks, f.least > 0 ? "time" : "-");
		const char *between = "";
		for (const package::wrong &w : package::wrongs)
			if (std::string(w.family) == f.name) {
				std::printf("%s%s %s %llu %lld", between, w.file, w.folder,
				    static_cast<unsigned long long>(w.from), static_cast<long long>(w.kfrom));
				between = ",";
			}
		std::putchar('\n');
	}
	return std::fflush(stdout) == 0 ? 0 : 1;
}

// The compiler that builds a judged program, unless --cxx names another.
#ifdef _WIN32
const char *const cxx = "g++";
#else
const char *const cxx = "c++";
#endif

int check_command(const line &l) {
	if (l.pos.size() != 2)
		usage(check_usage);
	// The paths, before any work: the package's folder, and the folder
	// of the work, which need not be there yet but whose own folder must.
	package::need_folder(l.pos[1]);
	std::string work = l.one("--work", "");
	if (!work.empty())
		package::need_place(work, true);
	return check::judge_package(l.pos[1], l.one("--cxx", cxx), work);
}

int stress_command(const line &l) {
	if (l.pos.size() != 2)
		usage(stress_usage);
	u64 seconds = number("--seconds", l.one("--seconds", "60"), 1, 86400);
	u64 seed = number("--seed", l.one("--seed", "1"), 0, UINT64_MAX);
	// The file of the test found is written after the whole run: its
	// folder is checked before.
	std::string out = l.one("--out", "");
	if (!out.empty())
		package::need_place(out, false);
	return stress::run(l.pos[1], l.one("--cxx", cxx), seconds, seed, static_cast<i64>(l.c()), out);
}

int package_command(const line &l) {
	if (l.pos.size() != 2)
		usage(package_usage);
	package::request q;
	q.dir = l.pos[1];
	q.c = l.c();
	if (!l.all("--max-k").empty())
		q.kmax = static_cast<i64>(number("--max-k", l.one("--max-k", ""), 1, 10000000));
	std::string format = l.one("--format", "legacy");
	q.form = package::layout_named(format);
	if (!q.form)
		die(2, "--format must be legacy or 2025-09, not \"%s\"", format.c_str());
	q.authors = l.all("--author");
	q.license = l.one("--license", q.license);
	q.rights_owner = l.one("--rights-owner", "");
	q.uuid = l.one("--uuid", "");
	package::write(q);
	return 0;
}

// One test, FAMILY K SEED, on standard output.
int test_command(const line &l) {
	if (l.pos.size() != 3)
		usage(l.pos.empty() ? nullptr : test_usage);
	const families::family *f = families::find(l.pos[0]);
	if (!f)
		die(2, "unknown family \"%s\"; raytally-gen --list names them", l.pos[0].c_str());
	auto k = static_cast<i64>(number("K", l.pos[1], 0, static_cast<u64>(max_k)));
	u64 seed = number("SEED", l.pos[2], 0, UINT64_MAX);
	auto c = static_cast<i64>(l.c());
#ifdef _WIN32
	_setmode(_fileno(stdout), _O_BINARY);
#endif
	families::sink out(stdout, "standard output", c, false);
	families::write(*f, k, seed, c, out);
	if (std::fflush(stdout) != 0)
		die(1, "write error: standard output: %s", std::strerror(errno));
	return 0;
}

// raytally-gen draw [FILE] [-o OUT]: the test in FILE, or on standard
// input, drawn as an SVG on OUT, or standard output.
int draw_command(const std::vector<std::string> &args) {
	std::string in, out;
	for (std::size_t a = 1; a < args.size(); ++a) {
		if (args[a] == "--help" || args[a] == "-h")
			return help_of(draw_usage, draw_help);
	}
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
			usage(draw_usage);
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
	if (!out.empty())
		package::need_place(out, false);
	if (!in.empty() && in != "-" && !(f = std::fopen(in.c_str(), "rb")))
		die(2, "%s: %s", in.c_str(), std::strerror(errno));
	// What goes wrong with the test, from reading it to drawing it, is the
	// command's: "raytally-gen: draw: ...".
	who = "raytally-gen: draw";
	char buf[1 << 16];
	for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
		text.append(buf, n);
	if (std::ferror(f))
		die(1, "read error: %s: %s", in.empty() ? "standard input" : in.c_str(), std::strerror(errno));
	if (f != stdin)
		std::fclose(f);
	std::string svg = draw::picture(text);
	who = "raytally-gen";
	std::FILE *to = out.empty() ? stdout : std::fopen(out.c_str(), "wb");
	if (!to)
		die(2, "%s: %s", out.c_str(), std::strerror(errno));
	const char *name = out.empty() ? "standard output" : out.c_str();
	if (std::fwrite(svg.data(), 1, svg.size(), to) != svg.size() ||
	    (to == stdout ? std::fflush(to) : std::fclose(to)) != 0)
		die(1, "write error: %s: %s", name, std::strerror(errno));
	return 0;
}

// The commands named by their first word, each with the letter of the
// options it takes, its usage and what --help after it says; any other
// first word is a family, for one test.
struct command {
	const char *name, *letter;
	int (*run)(const line &);
	const char *usage, *help;
};
const command commands[] = {{"package", "p", package_command, package_usage, package_help},
    {"check", "c", check_command, check_usage, check_help}, {"stress", "s", stress_command, stress_usage, stress_help}};

int run_command(const std::vector<std::string> &args) {
	// draw reads its own arguments, which are not options of the others.
	if (!args.empty() && args[0] == "draw")
		return draw_command(args);
	bool helps =
	    std::any_of(args.begin(), args.end(), [](const std::string &a) { return a == "--help" || a == "-h"; });
	for (const command &c : commands)
		if (helps && args[0] == c.name)
			return help_of(c.usage, c.help);
	if (helps && args.size() == 1)
		return help();
	if (!args.empty() && args[0] == "--list" && (args.size() == 1 || (args.size() == 2 && args[1] == "--tab")))
		return list(args.size() == 2);
	line l = parse(args);
	command one_test{"a test", "t", test_command, test_usage, ""};
	const command *chosen = &one_test;
	for (const command &c : commands)
		if (!l.pos.empty() && l.pos[0] == c.name)
			chosen = &c;
	for (const option &o : l.options)
		if (!o.values.empty() && !std::strchr(o.commands, *chosen->letter))
			usage(chosen == &one_test && l.pos.size() != 3 ? nullptr : chosen->usage,
			    std::string(chosen->name) + " takes no " + o.name + "; ");
	return chosen->run(l);
}

}  // namespace

int main(int argc, char **argv) {
	try {
		return run_command(std::vector<std::string>(argv + 1, argv + argc));
	} catch (const std::filesystem::filesystem_error &e) {
		// A path that the checks before the work let through, as one that
		// a folder made on the way cannot be written in.
		if (e.path1().empty())
			die(2, "%s", e.what());
		die(2, "%s: %s", e.path1().string().c_str(), e.code().message().c_str());
	}
}

// ---- The sources a package holds ------------------------------------------

// Built with CMake, raytally-gen holds them: the build has single/make.py
// write them into its own folder as raytally-sources.h, anew whenever a
// file they come from changes.  single/raytally-gen.cpp carries them here.
// Built from kit/ alone, it holds none, and writes tests but no package.
#ifdef RAYTALLY_SOURCES
#include "raytally-sources.h"
#endif
