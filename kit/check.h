// Judging a package as a judge would: first the setter's mistakes that
// make a judging meaningless (a test without its answer, a folder of
// submissions no judge knows, a test the validator refuses); then every
// program, a file or a folder, built from its source as the judges build
// its language (C++, C, Java, Kotlin, Rust) or checked for the
// interpreter (Python 3), the validator run on every input and on every
// input it must refuse, and every submission on the tests in the judge's
// order, samples first, until its first failure, each run timed and held
// to the package's time limit and memory limit.  It prints which tests
// reach each bound, one line a submission, whether each got the verdict
// of its folder, and what it did not judge and why.
//
// Programs are started directly, never through a shell, so no path or
// name in the package can change what is run.

#pragma once

#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// The kit's own headers before windows.h, whose macros (near, far) would
// meet their names.
#include "families.h"
#include "package.h"
#include "progress.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX 1  // no macros min and max, which would hide std::min and std::max
#endif
#include <windows.h>
// (psapi.h after windows.h, whose types it takes.)
#include <psapi.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {
namespace check {

namespace fs = std::filesystem;

// ---- Running a program ------------------------------------------------------

// How a run ended: its exit status, or that it was killed at its deadline
// or for its memory, the time it took, in seconds, and its peak memory.
// The time is its processor time, or the time by the clock where that is
// less, as under Wine, which reports the processor time of another process
// than the one asked about.
struct ended {
	bool started = false, killed = false, swollen = false;  // killed at the deadline; past the memory limit
	int status = 0;  // the exit status; on Unix, 128 + the signal that ended it
	double seconds = 0;
	double cpu =
	    0;  // its processor time alone, as problemtools times a run (the time by the clock where none is given)
	u64 peak = 0;  // the most memory it held at once, in bytes, as the system counts it (0 where it cannot)
};

constexpr u64 mib = u64{1} << 20;

double since(std::chrono::steady_clock::time_point t) {
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

#ifdef _WIN32
// A command line that gives each argument back as it is to a program that
// splits its line as the C runtime does: quoted, with the backslashes
// before a quote doubled.
std::string quote(const std::string &arg) {
	std::string q = "\"";
	std::size_t slashes = 0;
	for (char c : arg) {
		if (c == '\\') {
			++slashes;
			continue;
		}
		q.append(c == '"' ? 2 * slashes + 1 : slashes, '\\');
		slashes = 0;
		q += c;
	}
	q.append(2 * slashes, '\\');
	return q + "\"";
}

HANDLE open_for(const std::string &path, bool writing) {
	SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
	return CreateFileA(path.c_str(), writing ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
	    &sa, writing ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// A job that holds a process to `memory` bytes of committed memory (0 for
// no limit), past which its allocations fail, as a judge's limit makes
// them; and it keeps the process's peak when it has ended.
HANDLE memory_job(u64 memory) {
	HANDLE job = CreateJobObjectA(nullptr, nullptr);
	if (job && memory > 0) {
		JOBOBJECT_EXTENDED_LIMIT_INFORMATION li{};
		li.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY;
		li.ProcessMemoryLimit = static_cast<SIZE_T>(memory);
		SetInformationJobObject(job, JobObjectExtendedLimitInformation, &li, sizeof li);
	}
	return job;
}

// The most memory an ended process held: the job's peak of committed
// memory, or else the process's peak working set; 0 where the system (as
// Wine) gives neither.
u64 peak_of(HANDLE job, HANDLE process) {
	JOBOBJECT_EXTENDED_LIMIT_INFORMATION li{};
	if (job && QueryInformationJobObject(job, JobObjectExtendedLimitInformation, &li, sizeof li, nullptr) &&
	    li.PeakProcessMemoryUsed > 0)
		return li.PeakProcessMemoryUsed;
	PROCESS_MEMORY_COUNTERS pmc{};
	return K32GetProcessMemoryInfo(process, &pmc, sizeof pmc) ? pmc.PeakWorkingSetSize : 0;
}

// Runs argv with standard input from `in`, standard output to `out` and
// standard error to `err` (files; "" for none), and kills it after `limit`
// seconds of wall-clock time.  It is held to `memory` bytes (0 for no
// limit) by a job, and its peak memory is read once it ends.
ended run(const std::vector<std::string> &argv, const std::string &in, const std::string &out, const std::string &err,
    double limit, u64 memory = 0) {
	ended e;
	std::string line;
	for (const std::string &a : argv)
		line += (line.empty() ? "" : " ") + quote(a);
	HANDLE hin = open_for(in.empty() ? "NUL" : in, false), hout = open_for(out.empty() ? "NUL" : out, true),
	       herr = open_for(err.empty() ? "NUL" : err, true);
	STARTUPINFOA si{};
	si.cb = sizeof si;
	si.dwFlags = STARTF_USESTDHANDLES;
	si.hStdInput = hin;
	si.hStdOutput = hout;
	si.hStdError = herr;
	PROCESS_INFORMATION pi{};
	std::vector<char> cmd(line.begin(), line.end());
	cmd.push_back('\0');
	auto start = std::chrono::steady_clock::now();
	HANDLE job = memory_job(memory);
	if (hin != INVALID_HANDLE_VALUE && hout != INVALID_HANDLE_VALUE && herr != INVALID_HANDLE_VALUE &&
	    CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW | CREATE_SUSPENDED, nullptr,
	        nullptr, &si, &pi)) {
		e.started = true;
		if (job)
			AssignProcessToJobObject(job, pi.hProcess);
		ResumeThread(pi.hThread);
		if (WaitForSingleObject(pi.hProcess, static_cast<DWORD>(limit * 1000)) == WAIT_TIMEOUT) {
			TerminateProcess(pi.hProcess, 1);
			WaitForSingleObject(pi.hProcess, INFINITE);
			e.killed = true;
		}
		DWORD code = 0;
		GetExitCodeProcess(pi.hProcess, &code);
		e.status = static_cast<int>(code);
		e.seconds = e.cpu = since(start);
		FILETIME made, gone, kernel, user;
		if (GetProcessTimes(pi.hProcess, &made, &gone, &kernel, &user)) {
			auto ticks = [](FILETIME t) {
				return (static_cast<u64>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
			};
			e.cpu = static_cast<double>(ticks(kernel) + ticks(user)) / 1e7;
			e.seconds = std::min(e.seconds, e.cpu);
		}
		e.peak = peak_of(job, pi.hProcess);
		e.swollen = memory > 0 && e.peak > memory;
		CloseHandle(pi.hProcess);
		CloseHandle(pi.hThread);
	}
	for (HANDLE h : {hin, hout, herr})
		if (h != INVALID_HANDLE_VALUE)
			CloseHandle(h);
	if (job)
		CloseHandle(job);
	return e;
}
#else
// The memory a running process holds now, in bytes, where the system says
// (Linux's /proc), else 0.
u64 resident(pid_t pid) {
	char path[64];
	std::snprintf(path, sizeof path, "/proc/%ld/statm", static_cast<long>(pid));
	unsigned long long size = 0, pages = 0;
	if (std::FILE *f = std::fopen(path, "r")) {
		if (std::fscanf(f, "%llu %llu", &size, &pages) != 2)
			pages = 0;
		std::fclose(f);
	}
	return static_cast<u64>(pages) * static_cast<u64>(sysconf(_SC_PAGESIZE));
}

// The largest resident set of a usage, in bytes.
u64 maxrss(const rusage &ru) {
#ifdef __APPLE__
	return static_cast<u64>(ru.ru_maxrss);  // in bytes there
#else
	return static_cast<u64>(ru.ru_maxrss) * 1024;  // in KiB
#endif
}

// Runs argv with standard input from `in`, standard output to `out` and
// standard error to `err` (files; "" for none), and kills it after `limit`
// seconds of wall-clock time, or as soon as it is seen to hold more than
// `memory` bytes (0 for no limit).  Its peak memory is its largest
// resident set, as wait4 reports it, or as seen while it ran.
ended run(const std::vector<std::string> &argv, const std::string &in, const std::string &out, const std::string &err,
    double limit, u64 memory = 0) {
	ended e;
	std::vector<char *> args;
	for (const std::string &a : argv)
		args.push_back(const_cast<char *>(a.c_str()));
	args.push_back(nullptr);
	std::fflush(nullptr);
	// The child's largest resident set, as wait4 reports it, starts at
	// what it held when forked, a copy of this process: past this process's
	// own peak it is the program's, and below it, it says nothing.
	rusage self{};
	getrusage(RUSAGE_SELF, &self);
	u64 inherited = maxrss(self);
	pid_t pid = fork();
	if (pid < 0)
		return e;
	if (pid == 0) {
		// The child: its three streams, then the program, or status 127.
		int fd[3] = {open(in.empty() ? "/dev/null" : in.c_str(), O_RDONLY),
		    open(out.empty() ? "/dev/null" : out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
		    open(err.empty() ? "/dev/null" : err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)};
		for (int j = 0; j < 3; ++j)
			if (fd[j] < 0 || dup2(fd[j], j) < 0)
				_exit(127);
		execvp(args[0], args.data());
		_exit(127);
	}
	e.started = true;
	auto start = std::chrono::steady_clock::now();
	auto deadline = start + std::chrono::duration<double>(limit);
	int st = 0;
	rusage ru{};
	for (auto nap = std::chrono::microseconds(100);; nap = std::min(2 * nap, std::chrono::microseconds(20000))) {
		pid_t got = wait4(pid, &st, WNOHANG, &ru);
		if (got == pid || (got < 0 && errno != EINTR))
			break;
		e.peak = std::max(e.peak, resident(pid));
		bool late = std::chrono::steady_clock::now() > deadline;
		if (late || (memory > 0 && e.peak > memory)) {
			kill(pid, SIGKILL);
			while (wait4(pid, &st, 0, &ru) < 0 && errno == EINTR) {
			}
			e.killed = late;
			break;
		}
		std::this_thread::sleep_for(nap);
	}
	e.status = WIFEXITED(st) ? WEXITSTATUS(st) : WIFSIGNALED(st) ? 128 + WTERMSIG(st) : 1;
	auto secs = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
	e.cpu = secs(ru.ru_utime) + secs(ru.ru_stime);
	e.seconds = std::min(e.cpu, since(start));
	if (maxrss(ru) > inherited)
		e.peak = std::max(e.peak, maxrss(ru));
	e.swollen = memory > 0 && e.peak > memory;
	return e;
}
#endif

// ---- Reading a package ------------------------------------------------------

std::string slurp(const fs::path &path) {
	std::string s;
	if (std::FILE *f = std::fopen(path.string().c_str(), "rb")) {
		char buf[1 << 16];
		for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
			s.append(buf, n);
		std::fclose(f);
	}
	return s;
}

std::vector<std::string> words(const std::string &s) {
	std::vector<std::string> w;
	std::size_t at = 0;
	for (;;) {
		at = s.find_first_not_of(" \t\n\r\f\v", at);
		if (at == std::string::npos)
			return w;
		std::size_t to = s.find_first_of(" \t\n\r\f\v", at);
		w.push_back(s.substr(at, to - at));
		at = to;
	}
}

// The value after "key:" on the first line that starts with it (after
// indentation), without quotes around it, or "".
std::string value(const std::string &text, const std::string &key) {
	for (std::size_t at = 0; at < text.size();) {
		std::size_t end = text.find('\n', at);
		std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
		at = end == std::string::npos ? text.size() : end + 1;
		std::size_t k = line.find_first_not_of(' ');
		if (k == std::string::npos || line.compare(k, key.size() + 1, key + ":") != 0)
			continue;
		std::string v = line.substr(k + key.size() + 1);
		v.erase(0, v.find_first_not_of(' '));
		v.erase(v.find_last_not_of(" \r") + 1);
		if (v.size() >= 2 && (v[0] == '\'' || v[0] == '"') && v.back() == v[0])
			v = v.substr(1, v.size() - 2);
		return v;
	}
	return "";
}

// One input of a package: its name ("sample/01"), its path without .in,
// and the validator's arguments for it.
struct input {
	std::string name;
	fs::path base;
	std::vector<std::string> flags;
};

// What a package says about how to judge it, read by the table of
// layouts: the time and memory limits, the tests, samples first, each
// folder in name order, and the inputs the validator must refuse.
struct judged {
	const package::layout *form = nullptr;
	double limit = 1;  // seconds
	u64 memory = 0;    // bytes; 0 when problem.yaml gives none
	std::vector<input> tests, refused;
};

// The validator's arguments for the tests of a folder: those of its own
// settings file, or else of data/'s.
std::vector<std::string> flags_for(const fs::path &root, const package::layout &l, const std::string &folder) {
	fs::path own = root / "data" / folder / l.settings;
	std::string v = value(slurp(fs::is_regular_file(own) ? own : root / "data" / l.settings), l.args_key);
	for (char &ch : v)
		if (ch == '[' || ch == ']' || ch == ',' || ch == '"' || ch == '\'')
			ch = ' ';
	return words(v);
}

std::vector<input> inputs(const fs::path &root, const package::layout &l, const std::string &folder) {
	std::vector<std::string> names;
	std::error_code ec;
	for (const auto &e : fs::directory_iterator(root / "data" / folder, ec))
		if (e.path().extension() == ".in")
			names.push_back(e.path().stem().string());
	std::sort(names.begin(), names.end());
	std::vector<input> out;
	for (const std::string &n : names)
		out.push_back({folder + "/" + n, root / "data" / folder / n, flags_for(root, l, folder)});
	return out;
}

judged read_package(const fs::path &root) {
	judged j;
	std::string yml = slurp(root / "problem.yaml");
	j.form = package::layout_named(value(yml, "problem_format_version"));
	if (!j.form)
		j.form = &package::layouts[0];  // no version: the legacy layout
	std::string limit = *j.form->limit_file ? slurp(root / j.form->limit_file) : value(yml, "time_limit");
	if (!words(limit).empty())
		j.limit = std::atof(words(limit)[0].c_str());
	if (std::string m = value(yml, "memory"); !m.empty())
		j.memory = static_cast<u64>(std::atof(m.c_str()) * static_cast<double>(mib));
	for (const char *folder : j.form->data) {
		std::vector<input> &to = folder == std::string(j.form->refused) ? j.refused : j.tests,
		                   got = inputs(root, *j.form, folder);
		to.insert(to.end(), got.begin(), got.end());
	}
	return j;
}

// ---- The languages ------------------------------------------------------------

// The languages a judge takes, as the format's table of languages names
// them and the endings of their files (appendix/languages.md of the
// problem package format; an ending it puts in parentheses, which names
// no language alone, is left out).  check builds and runs the first six
// as problemtools and BAPCtools do; of a program in any other, it says
// that it does not run it.
enum class lang { cpp, c, java, kotlin, rust, python, other };
struct language {
	const char *name;
	std::vector<std::string> endings;
	lang is = lang::other;
};
const language languages[] = {
    {"C++", {".cc", ".cpp", ".cxx", ".c++", ".C"}, lang::cpp},
    {"C", {".c"}, lang::c},
    {"Java", {".java"}, lang::java},
    {"Kotlin", {".kt"}, lang::kotlin},
    {"Rust", {".rs"}, lang::rust},
    {"Python 3", {".py", ".py3"}, lang::python},
    {"Ada", {".adb", ".ads"}},
    {"Algol 68", {".a68"}},
    {"APL", {".apl"}},
    {"Bash", {".sh"}},
    {"COBOL", {".cob"}},
    {"Crystal", {".cr"}},
    {"C#", {".cs"}},
    {"D", {".d"}},
    {"Dart", {".dart"}},
    {"Elixir", {".ex"}},
    {"Erlang", {".erl"}},
    {"Forth", {".fth", ".4th", ".forth", ".frt"}},
    {"Fortran", {".f90"}},
    {"F#", {".fs"}},
    {"Gerbil", {".ss"}},
    {"Go", {".go"}},
    {"Haskell", {".hs"}},
    {"JavaScript", {".js"}},
    {"Julia", {".jl"}},
    {"Common Lisp", {".lisp", ".cl"}},
    {"Lua", {".lua"}},
    {"Modula-2", {".mod", ".def"}},
    {"Nim", {".nim"}},
    {"Objective-C", {".m"}},
    {"OCaml", {".ml"}},
    {"Odin", {".odin"}},
    {"Pascal", {".pas"}},
    {"Perl", {".pm"}},
    {"PHP", {".php"}},
    {"Prolog", {".pl"}},
    {"Python 2", {".py2"}},
    {"Racket", {".rkt"}},
    {"Ruby", {".rb"}},
    {"Scala", {".scala"}},
    {"Simula", {".sim"}},
    {"Smalltalk", {".st"}},
    {"Snobol", {".sno"}},
    {"Swift", {".swift"}},
    {"TypeScript", {".ts"}},
    {"Visual Basic", {".vb"}},
    {"Zig", {".zig"}},
};

// The language of a file, by its ending, or none.
const language *language_of(const fs::path &file) {
	std::string ext = file.extension().string();
	for (const language &l : languages)
		if (std::find(l.endings.begin(), l.endings.end(), ext) != l.endings.end())
			return &l;
	return nullptr;
}

// A program's sources, as the format reads a program: one file, or every
// file of its language in a folder and below it, in name order, the
// folder's other files left aside.  A folder whose files are of two
// languages, or of none, has no language, and `why` says so.
struct program_files {
	const language *lang = nullptr;
	std::vector<fs::path> files;
	std::string why;
};

program_files sources_of(const fs::path &src) {
	program_files s;
	std::error_code ec;
	if (!fs::is_directory(src, ec)) {
		s.lang = language_of(src);
		s.files = {src};
		if (!s.lang)
			s.why = "no language's files end in \"" + src.extension().string() + "\"";
		return s;
	}
	std::vector<std::string> seen;
	for (auto it = fs::recursive_directory_iterator(src, ec); !ec && it != fs::recursive_directory_iterator();
	     it.increment(ec)) {
		const language *l = fs::is_regular_file(it->path(), ec) ? language_of(it->path()) : nullptr;
		if (!l)
			continue;
		if (s.lang && s.lang != l && std::find(seen.begin(), seen.end(), l->name) == seen.end())
			seen.push_back(l->name);
		if (!s.lang)
			s.lang = l, seen.push_back(l->name);
		s.files.push_back(it->path());
	}
	std::sort(s.files.begin(), s.files.end());
	if (seen.size() > 1) {
		s.why = "a folder of files in " + seen[0];
		for (std::size_t j = 1; j < seen.size(); ++j)
			s.why += (j + 1 == seen.size() ? " and " : ", ") + seen[j];
		s.why += ", where a program is in one language";
		s.lang = nullptr;
	} else if (!s.lang) {
		s.why = "a folder that holds no file of any language";
	}
	return s;
}

// Why check cannot run a program, a file or a folder, whatever is
// installed: it is in no language, or in one check does not run; or "".
std::string unrunnable(const fs::path &src) {
	program_files s = sources_of(src);
	if (!s.lang)
		return s.why;
	return s.lang->is == lang::other ? std::string(s.lang->name) + ", which check does not run" : "";
}

// ---- Building and running a program -------------------------------------------

// How a program is run: the file it was built to, or the interpreter or
// virtual machine and its entry point.
struct program {
	std::vector<std::string> argv;  // empty when check cannot build or run it, and `why` in prepare() says why
	bool ok = false;                // built, or its Python compiled, without an error
	const char *language = "";      // its language's name
	std::string missing;            // the compiler or interpreter not on the PATH, when that is why
};

// The path of a program on the PATH, or "".
std::string on_path(const std::string &name) {
	const char *path = std::getenv("PATH");
#ifdef _WIN32
	const char sep = ';';
	const std::string ext = ".exe";
#else
	const char sep = ':';
	const std::string ext;
#endif
	std::string all = path ? path : "";
	for (std::size_t at = 0; at <= all.size();) {
		std::size_t to = all.find(sep, at);
		if (to == std::string::npos)
			to = all.size();
		fs::path p = fs::path(all.substr(at, to - at)) / (name + ext);
		std::error_code ec;
		if (to > at && fs::is_regular_file(p, ec))
			return p.string();
		at = to + 1;
	}
	return "";
}

// A compiler named as --cxx names one: a path, which must be a file, or a
// name, looked for on the PATH; "" when it is neither.
std::string found(const std::string &tool) {
	std::error_code ec;
	if (tool.find_first_of("/\\") != std::string::npos)
		return fs::is_regular_file(tool, ec) || fs::is_regular_file(tool + ".exe", ec) ? tool : "";
	return on_path(tool);
}

// The C compiler beside a C++ compiler: g++ gives gcc, clang++ clang and
// c++ cc, with the same prefix and suffix (x86_64-w64-mingw32-g++-posix
// gives x86_64-w64-mingw32-gcc-posix, /usr/bin/g++-12 /usr/bin/gcc-12);
// any other gives cc.
std::string c_compiler(const std::string &cxx) {
	std::size_t base = cxx.find_last_of("/\\");
	base = base == std::string::npos ? 0 : base + 1;
	for (auto [from, to] : {std::pair{"clang++", "clang"}, std::pair{"g++", "gcc"}, std::pair{"c++", "cc"}}) {
		std::size_t at = cxx.rfind(from);
		if (at != std::string::npos && at >= base)
			return cxx.substr(0, at) + to + cxx.substr(at + std::strlen(from));
	}
	return cxx.substr(0, base) + "cc";
}

// The interpreter of Python 3 answers: pypy3 where it is installed, as
// problemtools runs them, else python3.
const std::string &python() {
	static const std::string found = [] {
		std::string p = on_path("pypy3");
		return p.empty() ? on_path("python3") : p;
	}();
	return found;
}

// Whether `made`, a program built, is newer than every one of its sources,
// so that a check with --work need not build it again.
bool fresh(const fs::path &made, const std::vector<fs::path> &files) {
	std::error_code ec;
	auto when = fs::last_write_time(made, ec);
	if (ec)
		return false;
	for (const fs::path &f : files)
		if (fs::last_write_time(f, ec) > when || ec)
			return false;
	return true;
}

// Runs a compiler, its words in `log`; whether it built.  Paths are given
// with forward slashes, which every compiler reads.
bool compile(std::vector<std::string> argv, const std::vector<fs::path> &files, const fs::path &log,
    const std::vector<std::string> &after = {}) {
	for (const fs::path &f : files)
		argv.push_back(f.generic_string());
	argv.insert(argv.end(), after.begin(), after.end());
	ended e = run(argv, "", log.string(), log.string(), 300);
	return e.started && !e.killed && e.status == 0;
}

// Adds a line to a build's log, after the compiler's words.
void note(const fs::path &log, const std::string &line) {
	if (std::FILE *f = std::fopen(log.string().c_str(), "ab")) {
		std::fprintf(f, "%s\n", line.c_str());
		std::fclose(f);
	}
}

// The file of a folder's program that the judges take as its entry point:
// the one the format names, else the first whose name starts with "main",
// as problemtools and BAPCtools take it, else the first.
fs::path entry(const std::vector<fs::path> &files, const std::string &named) {
	for (const fs::path &f : files)
		if (f.filename() == named)
			return f;
	for (const fs::path &f : files) {
		std::string n = f.filename().string();
		std::transform(n.begin(), n.end(), n.begin(),
		    [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
		if (n.compare(0, 4, "main") == 0)
			return f;
	}
	return files.front();
}

// A program from its source, a file or a folder, named `stem` in the work
// folder, built or checked as the judges build each language (problemtools'
// and BAPCtools' commands), with `memory` bytes (0 for no limit) as the
// heap of a Java or Kotlin program:
// - C++: `cxx -std=c++17 -O2`, and on Windows -static;
// - C: `gcc -O2 -std=gnu11 ... -lm`, with the C compiler beside cxx;
// - Java: `javac -encoding UTF-8`, run as `java -Dfile.encoding=UTF-8
//   -XX:+UseSerialGC -Xss64m -Xms<memory>m -Xmx<memory>m`, its class the
//   file's name, or Main for a folder, the format's entry point;
// - Kotlin: `kotlinc`, run by `kotlin` with the same flags, its class
//   FileKt, or MainKt for a folder;
// - Rust: `rustc -O --crate-type bin --edition=2021`, from main.rs in a
//   folder;
// - Python 3: each file compiled without writing beside it (as problemtools
//   compiles it, but with no __pycache__ in the package), run by pypy3 or
//   python3, from __main__.py in a folder.
// A program built since its sources last changed is not built again.
// Returns no argv for a source that check does not judge, and says why in
// `why`; `missing` is then the compiler it lacks, if that is why.
program prepare(const std::string &cxx, const fs::path &src, const fs::path &work, const std::string &stem,
    std::string &why, u64 memory = 0) {
	program p;
	program_files s = sources_of(src);
	if (!s.lang) {
		why = s.why;
		return p;
	}
	p.language = s.lang->name;
	bool folder = s.files.size() != 1 || s.files[0] != src;
	fs::path log = work / (stem + ".log"), made = work / stem;
#ifdef _WIN32
	const std::string exe = ".exe";
	const std::vector<std::string> statically{
	    "-static"};  // so that it runs without the compiler's libraries on the path
#else
	const std::string exe;
	const std::vector<std::string> statically;
#endif
	// The tools of the language, each on the PATH, or the first missing.
	auto tools = [&](std::initializer_list<std::string> names) {
		std::vector<std::string> paths;
		for (const std::string &n : names) {
			paths.push_back(found(n));
			if (paths.back().empty()) {
				p.missing = n;
				why = n.find_first_of("/\\") != std::string::npos ? "there is no " + n
				                                                  : n + " is not on the PATH";
				return std::vector<std::string>{};
			}
		}
		return paths;
	};
	std::string heap = std::to_string(memory / mib) + "m";
	std::vector<std::string> jvm{"-Dfile.encoding=UTF-8", "-XX:+UseSerialGC", "-Xss64m"};
	if (memory > 0)
		jvm.insert(jvm.end(), {"-Xms" + heap, "-Xmx" + heap});
	switch (s.lang->is) {
	case lang::cpp:
	case lang::c: {
		made += exe;
		p.argv = {made.string()};
		if ((p.ok = fresh(made, s.files)))
			break;
		std::string compiler = s.lang->is == lang::cpp ? cxx : c_compiler(cxx);
		std::vector<std::string> t = tools({compiler});
		if (t.empty())
			return program{{}, false, p.language, p.missing};
		std::vector<std::string> argv{compiler};
		argv.insert(argv.end(), statically.begin(), statically.end());
		if (s.lang->is == lang::cpp)
			argv.insert(argv.end(), {"-std=c++17", "-O2", "-o", made.generic_string()});
		else
			argv.insert(argv.end(), {"-O2", "-std=gnu11", "-o", made.generic_string()});
		p.ok = compile(argv, s.files, log,
		    s.lang->is == lang::c ? std::vector<std::string>{"-lm"} : std::vector<std::string>{});
		break;
	}
	case lang::java:
	case lang::kotlin: {
		bool java = s.lang->is == lang::java;
		std::vector<std::string> t = java ? tools({"javac", "java"}) : tools({"kotlinc", "kotlin"});
		if (t.empty())
			return program{{}, false, p.language, p.missing};
		std::string main = folder ? "Main" : src.stem().string();
		if (!java && !folder && !main.empty())
			main[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(main[0])));
		main += java ? "" : "Kt";
		p.argv = {t[1]};
		for (const std::string &flag : jvm)
			p.argv.push_back(java ? flag : flag[1] == 'X' ? "-J" + flag : flag);
		p.argv.insert(p.argv.end(), {"-cp", made.string(), main});
		fs::path built = made / (main + ".class");
		if ((p.ok = fresh(built, s.files)))
			break;
		std::error_code ec;
		fs::remove_all(made, ec);
		fs::create_directories(made, ec);
		p.ok = java ? compile({t[0], "-encoding", "UTF-8", "-d", made.generic_string()}, s.files, log)
		            : compile({t[0], "-d", made.generic_string(), "--"}, s.files, log);
		if (p.ok && !fs::exists(built, ec)) {
			note(log,
			    "raytally-gen check: no class " + main + ", which " +
			        (folder ? "the format runs in a folder of " : "a judge runs of ") +
			        src.filename().string());
			p.ok = false;
		}
		break;
	}
	case lang::rust: {
		made += exe;
		p.argv = {made.string()};
		if ((p.ok = fresh(made, s.files)))
			break;
		std::vector<std::string> t = tools({"rustc"});
		if (t.empty())
			return program{{}, false, p.language, p.missing};
		p.ok = compile({t[0], "-O", "--crate-type", "bin", "--edition=2021", "-o", made.generic_string()},
		    {entry(s.files, "main.rs")}, log);
		break;
	}
	case lang::python: {
		if (python().empty()) {
			why = "neither pypy3 nor python3 is on the PATH";
			p.missing = "python3";
			return program{{}, false, p.language, p.missing};
		}
		p.argv = {python(), entry(s.files, "__main__.py").string()};
		std::vector<std::string> argv{
		    python(), "-c", "import sys; [compile(open(f, 'rb').read(), f, 'exec') for f in sys.argv[1:]]"};
		p.ok = compile(argv, s.files, log);
		break;
	}
	case lang::other:
		why = std::string(s.lang->name) + ", which check does not run";
		return program{{}, false, p.language, ""};
	}
	return p;
}

// ---- The validator ------------------------------------------------------------

// The bounds a test can reach, as raytally-validate --bounds names them,
// and in words.
struct bound {
	const char *name, *words;
};
const bound bounds_reached[] = {
    {"-C", "a coordinate at -C"},
    {"C", "a coordinate at C"},
    {"corner", "the reference point at a corner of the box"},
    {"k=min", "k at its least"},
    {"k=max", "k = K"},
};

// The first line of a file that holds more than white space, or "".
std::string first_line(const fs::path &path) {
	std::string s = slurp(path);
	for (std::size_t at = 0; at < s.size();) {
		std::size_t end = std::min(s.find('\n', at), s.size());
		std::string line = s.substr(at, end - at);
		line.erase(line.find_last_not_of(" \t\r") + 1);
		if (!words(line).empty())
			return line;
		at = end + 1;
	}
	return "";
}

// What a validator found: how many tests it refused, and how many inputs
// to refuse it accepted.
struct validated {
	std::size_t refused = 0, let = 0;
};

// Runs a validator on every test, which it must accept, and on every input
// to refuse, which it must not; it names each test it refuses with the
// validator's own line on it.  With raytally-validate, which tells, it
// also prints which tests reach each bound.
validated validate(const program &v, const std::string &name, const judged &pkg, const fs::path &work,
    progress::line &bar, const std::function<void(const input &)> &ran) {
	bool tells = false;
	std::vector<std::vector<std::string>> reached(std::size(bounds_reached));
	if (!pkg.tests.empty()) {
		std::vector<std::string> argv = v.argv;
		argv.push_back("--bounds");
		argv.insert(argv.end(), pkg.tests[0].flags.begin(), pkg.tests[0].flags.end());
		tells = run(argv, pkg.tests[0].base.string() + ".in", "", "", 60).status == 42;
	}
	fs::path said = work / "validator.out", err = work / "validator.err";
	validated got;
	for (const input &t : pkg.tests) {
		std::vector<std::string> argv = v.argv;
		if (tells)
			argv.push_back("--bounds");
		argv.insert(argv.end(), t.flags.begin(), t.flags.end());
		ended e = run(argv, t.base.string() + ".in", said.string(), err.string(), 60);
		ran(t);
		if (e.status != 42) {
			bar.clear();
			std::string line = first_line(err);
			if (line.empty())
				line = first_line(said);
			std::printf("%s refuses %s (exit %d): %s\n", name.c_str(), t.name.c_str(), e.status,
			    line.empty() ? "it says nothing" : line.c_str());
			++got.refused;
		}
		std::vector<std::string> w = tells ? words(slurp(said)) : std::vector<std::string>{};
		for (std::size_t b = 0; b < std::size(bounds_reached); ++b)
			if (std::find(w.begin(), w.end(), bounds_reached[b].name) != w.end())
				reached[b].push_back(t.name);
	}
	std::error_code ec;
	fs::remove(said, ec);
	fs::remove(err, ec);
	bar.clear();
	if (got.refused == 0)
		std::printf("%s accepts all %zu tests\n", name.c_str(), pkg.tests.size());
	for (const input &t : pkg.refused) {
		std::vector<std::string> argv = v.argv;
		argv.insert(argv.end(), t.flags.begin(), t.flags.end());
		ended e = run(argv, t.base.string() + ".in", "", "", 60);
		ran(t);
		if (e.status == 42) {
			bar.clear();
			std::printf("%s accepts %s, an input it must refuse\n", name.c_str(), t.name.c_str());
			++got.let;
		}
	}
	bar.clear();
	if (!pkg.refused.empty() && got.let == 0)
		std::printf("%s refuses all %zu invalid inputs\n", name.c_str(), pkg.refused.size());
	if (tells && got.refused == 0) {
		std::printf("the bounds the tests reach:\n");
		for (std::size_t b = 0; b < std::size(bounds_reached); ++b)
			if (reached[b].empty())
				std::printf("  %-44s no test\n", bounds_reached[b].words);
			else
				std::printf("  %-44s %zu test%s, the first %s\n", bounds_reached[b].words,
				    reached[b].size(), reached[b].size() == 1 ? "" : "s", reached[b][0].c_str());
	}
	return got;
}

// ---- The setter's mistakes ----------------------------------------------------

// Names each test that lacks its answer or its input (an input to refuse
// has no answer); returns how many.
std::size_t unpaired(const fs::path &root, const package::layout &l) {
	std::size_t found = 0;
	for (const char *folder : l.data) {
		std::vector<std::string> in, ans;
		std::error_code ec;
		for (const auto &e : fs::directory_iterator(root / "data" / folder, ec)) {
			if (e.path().extension() == ".in")
				in.push_back(e.path().stem().string());
			else if (e.path().extension() == ".ans")
				ans.push_back(e.path().stem().string());
		}
		std::sort(in.begin(), in.end());
		std::sort(ans.begin(), ans.end());
		for (const std::string &n : in)
			if (folder != std::string(l.refused) && !std::binary_search(ans.begin(), ans.end(), n)) {
				std::printf("data/%s/%s.in has no answer: there is no %s.ans beside it\n", folder,
				    n.c_str(), n.c_str());
				++found;
			}
		for (const std::string &n : ans)
			if (!std::binary_search(in.begin(), in.end(), n)) {
				std::printf("data/%s/%s.ans has no input: there is no %s.in beside it\n", folder,
				    n.c_str(), n.c_str());
				++found;
			}
	}
	return found;
}

// Names each folder under submissions/ that is not one of the folders a
// verdict goes with, whose submissions a judge would pass over or
// misjudge; returns how many.
std::size_t strangers(const fs::path &root) {
	std::size_t found = 0;
	std::string known;
	for (const package::folder &x : package::folders)
		known += std::string(known.empty()                                          ? ""
		                 : &x == &package::folders[std::size(package::folders) - 1] ? " or "
		                                                                            : ", ") +
		    x.name + "/";
	std::error_code ec;
	for (const auto &e : fs::directory_iterator(root / "submissions", ec)) {
		std::string n = e.path().filename().string();
		bool known_one = std::any_of(std::begin(package::folders), std::end(package::folders),
		    [&](const package::folder &x) { return n == x.name; });
		if (fs::is_directory(e.path(), ec) && !known_one && n[0] != '.') {
			std::printf("submissions/%s/ is a folder check does not know: a submission goes in %s\n",
			    n.c_str(), known.c_str());
			++found;
		}
	}
	return found;
}

// ---- The judge ----------------------------------------------------------------

// One submission judged: its verdict, the first test it failed, and its
// slowest run and most memory.
struct row {
	std::string file, folder, verdict, failure = "-", slowest = "-", memory = "-";
	bool matches = false;
	double cpu = 0;      // the most processor time of a run
	std::string cpu_on;  // the test of that run
};

// The judge's verdict on one run, or "" when the run is right.
std::string verdict_of(const ended &e, const judged &pkg, const input &t, const fs::path &out) {
	if (!e.started || e.swollen || (!e.killed && e.status != 0))
		return "RTE";
	if (e.killed || e.seconds > pkg.limit)
		return "TLE";
	return words(slurp(out)) != words(slurp(t.base.string() + ".ans")) ? "WA" : "";
}

// Runs a submission on the tests in order until its first failure; `ran`
// is told of each test as it is done, or passed over after the failure.
row judge(const program &p, const judged &pkg, const fs::path &out, const std::function<void(const input &)> &ran) {
	row r;
	r.verdict = "AC";
	double slowest = 0;
	u64 peak = 0;
	for (const input &t : pkg.tests) {
		if (r.verdict != "AC") {
			ran(t);
			continue;
		}
		ended e = run(p.argv, t.base.string() + ".in", out.string(), "", 2 * pkg.limit + 1, pkg.memory);
		ran(t);
		slowest = std::max(slowest, e.seconds);
		peak = std::max(peak, e.peak);
		if (e.cpu > r.cpu)
			r.cpu = e.cpu, r.cpu_on = t.name;
		if (std::string v = verdict_of(e, pkg, t, out); !v.empty()) {
			r.verdict = v;
			r.failure = t.name + (e.swollen ? " (memory)" : "");
		}
	}
	char t[32];
	std::snprintf(t, sizeof t, "%.2f s", slowest);
	r.slowest = t;
	if (peak > 0) {
		std::snprintf(t, sizeof t, "%llu MiB", static_cast<unsigned long long>((peak + mib - 1) / mib));
		r.memory = t;
	}
	return r;
}

void print_table(const std::vector<row> &rows, const judged &pkg, std::size_t skipped) {
	std::size_t w[5] = {10, 6, 7, 13, 7};
	for (const row &r : rows) {
		w[0] = std::max(w[0], r.file.size());
		w[1] = std::max(w[1], r.folder.size());
		w[3] = std::max(w[3], r.failure.size());
	}
	auto line = [&](const std::string &a, const std::string &b, const std::string &c, const std::string &d,
	                const std::string &e, const std::string &f, const char *note) {
		std::printf("%-*s  %-*s  %-*s  %-*s  %-*s  %s%s\n", static_cast<int>(w[0]), a.c_str(),
		    static_cast<int>(w[1]), b.c_str(), static_cast<int>(w[2]), c.c_str(), static_cast<int>(w[3]),
		    d.c_str(), static_cast<int>(w[4]), e.c_str(), f.c_str(), note);
	};
	line("submission", "folder", "verdict", "first failure", "slowest", "memory", "");
	std::size_t matched = 0;
	for (const row &r : rows) {
		line(r.file, r.folder, r.verdict, r.failure, r.slowest, r.memory,
		    r.matches ? "" : "  (not its folder's verdict)");
		matched += r.matches;
	}
	std::printf("time limit %g s, memory limit %llu MiB; %zu of %zu submissions got their folder's verdict",
	    pkg.limit, static_cast<unsigned long long>(pkg.memory / mib), matched, rows.size());
	if (skipped > 0)
		std::printf("; %zu not judged, above", skipped);
	std::printf("\n");
}

// What the checkers make of the accepted answers' time.  problemtools
// sets the limit of a legacy package itself, from the slowest run of an
// accepted answer in processor time, times the package's time_multiplier:
// its release rounds that to the nearest second, its newest commit up; a
// package whose own limit (.timelimit, the statement) is another is
// judged under two limits.  In 2025-09 the limit is the package's, and
// must be at least ac_to_time_limit times that run.
void inferred(const std::vector<row> &rows, const judged &pkg, const fs::path &root) {
	const row *slow = nullptr;
	for (const row &r : rows)
		if (r.folder == "accepted" && r.verdict == "AC" && (!slow || r.cpu > slow->cpu))
			slow = &r;
	if (!slow)
		return;
	std::string yml = slurp(root / "problem.yaml");
	bool legacy = *pkg.form->limit_file != '\0';
	std::string key = legacy ? value(yml, "time_multiplier") : value(yml, "ac_to_time_limit");
	double times = key.empty() ? (legacy ? 5 : 2) : std::atof(key.c_str()), exact = times * slow->cpu;
	char said[400];
	if (legacy) {
		// (near and far are macros of windows.h.)
		double rounded = std::max(1.0, std::floor(exact + 0.5)), upward = std::max(1.0, std::ceil(exact));
		std::snprintf(said, sizeof said,
		    "problemtools sets its own limit from the slowest accepted run, %.2f s of processor time (%s on %s): "
		    "%g times it is %.2f s, %g s rounded at its release and %g s rounded up at its newest commit, %s",
		    slow->cpu, slow->file.c_str(), slow->cpu_on.c_str(), times, exact, rounded, upward,
		    rounded == pkg.limit && upward == pkg.limit ? "as the package's limit"
		                                                : "where the package's limit is another");
	} else {
		std::snprintf(said, sizeof said,
		    "the slowest accepted run, %.2f s of processor time (%s on %s), %g times over, is %.2f s, %s the time limit",
		    slow->cpu, slow->file.c_str(), slow->cpu_on.c_str(), times, exact,
		    exact <= pkg.limit ? "within" : "past");
	}
	std::printf("%s\n", said);
}

// The programs of a folder, files and folders, in name order.
std::vector<fs::path> listed(const fs::path &dir) {
	std::vector<fs::path> all;
	std::error_code ec;
	for (const auto &e : fs::directory_iterator(dir, ec))
		if (e.path().filename().string()[0] != '.')
			all.push_back(e.path());
	std::sort(all.begin(), all.end());
	return all;
}

// A program's name in the work folder: its own, with every dot a dash,
// so that simple.cpp and simple.py are two.
std::string stem_of(const fs::path &src) {
	std::string s = src.filename().string();
	std::replace(s.begin(), s.end(), '.', '-');
	return s;
}

// A program to build, and what became of it.
struct entrant {
	fs::path src;
	std::string name, stem;               // as check prints it; in the work folder
	const package::folder *in = nullptr;  // its folder of submissions, or none for a validator
	program p;
	std::string why;  // why check cannot build or run it, if it cannot
};

// The programs of a package: its validators, then its submissions, each
// folder's in name order.
std::vector<entrant> entrants_of(const fs::path &root) {
	std::vector<entrant> all;
	for (const fs::path &v : listed(root / "input_validators"))
		all.push_back(
		    {v, "input_validators/" + v.filename().string(), "validator-" + stem_of(v), nullptr, {}, ""});
	for (const package::folder &x : package::folders)
		for (const fs::path &s : listed(root / "submissions" / x.name))
			all.push_back({s,
			    std::string("submissions/") + x.name + "/" + s.filename().string() +
			        (fs::is_directory(s) ? "/" : ""),
			    std::string(x.name) + "-" + stem_of(s), &x, {}, ""});
	return all;
}

// What the building found: the programs that do not build, the
// submissions not judged, and the mistakes of the setter's among them (a
// validator that cannot be built or run).
struct builds {
	std::size_t unbuilt = 0, skipped = 0, mistakes = 0;
};

// Builds every program first, so that what cannot be built or run is
// named before the judging, and a missing compiler once for all the
// programs that need it.
builds build_all(
    std::vector<entrant> &all, const std::string &cxx, const fs::path &work, const judged &pkg, progress::line &bar) {
	builds b;
	struct lack {
		std::string tool, why;
		const char *language;
		std::size_t programs;
	};
	std::vector<lack> lacking;
	for (std::size_t j = 0; j < all.size(); ++j) {
		entrant &e = all[j];
		bar.say("check: building %s, %zu of %zu programs", e.name.c_str(), j + 1, all.size());
		e.p = prepare(cxx, e.src, work, e.stem, e.why, pkg.memory);
		bar.clear();
		if (!e.p.missing.empty()) {
			auto l = std::find_if(
			    lacking.begin(), lacking.end(), [&](const lack &x) { return x.tool == e.p.missing; });
			if (l == lacking.end())
				l = lacking.insert(lacking.end(), {e.p.missing, e.why, e.p.language, 0});
			++l->programs;
			e.in ? ++b.skipped : ++b.mistakes;
		} else if (e.p.argv.empty() && (e.p.language[0] || fs::is_directory(e.src))) {
			std::printf("%s not judged: %s\n", e.name.c_str(), e.why.c_str());
			e.in ? ++b.skipped : ++b.mistakes;
		} else if (e.p.argv.empty()) {
			std::printf("%s is no program: %s\n", e.name.c_str(), e.why.c_str());
		} else if (!e.p.ok) {
			std::printf(
			    "%s does not build: see %s\n", e.name.c_str(), (work / (e.stem + ".log")).string().c_str());
			++b.unbuilt;
			b.mistakes += !e.in;
		}
	}
	for (const lack &l : lacking)
		std::printf("%s: %s, so %zu program%s in %s %s not judged\n", l.language, l.why.c_str(), l.programs,
		    l.programs == 1 ? "" : "s", l.language, l.programs == 1 ? "is" : "are");
	return b;
}

// The runs, for the progress line: each validator on every input, and
// every submission on every test, weighed by the bytes of the input.
// Told of each run as it ends, or passed over, it shows how many are done
// and the time left; `now` names the program running.
struct runs_shown {
	progress::line &bar;
	double heavy = 0, done = 0;
	std::size_t runs = 0, ran = 0;
	std::string now;

	static double weight(const input &t) {
		std::error_code ec;
		auto bytes = fs::file_size(t.base.string() + ".in", ec);
		return 4096.0 + (ec ? 0.0 : static_cast<double>(bytes));
	}
	runs_shown(progress::line &line, const std::vector<entrant> &all, const judged &pkg) : bar(line) {
		double validators = 0, entrants = 0;
		for (const entrant &e : all)
			(e.in ? entrants : validators) += e.p.ok ? 1 : 0;
		for (const input &t : pkg.tests)
			heavy += (validators + entrants) * weight(t);
		for (const input &t : pkg.refused)
			heavy += validators * weight(t);
		runs = static_cast<std::size_t>(validators) * (pkg.tests.size() + pkg.refused.size()) +
		    static_cast<std::size_t>(entrants) * pkg.tests.size();
	}
	void operator()(const input &t) {
		done += weight(t);
		std::string left = progress::time_left(bar.spent(), done, heavy);
		bar.say("check: %s on %s, %zu of %zu runs%s%s", now.c_str(), t.name.c_str(), ++ran, runs,
		    left.empty() ? "" : ", ", left.c_str());
	}
};

// Every submission that check can run, judged, in the order of `all`: a
// submission that does not build gets CE, and its runs are passed over.
std::vector<row> judge_all(std::vector<entrant> &all, const judged &pkg, const fs::path &work, runs_shown &shown) {
	std::vector<row> rows;
	std::function<void(const input &)> one = [&](const input &t) { shown(t); };
	for (entrant &e : all) {
		if (!e.in || e.p.argv.empty())
			continue;
		shown.now = e.name.substr(std::strlen("submissions/"));
		row r;
		if (e.p.ok) {
			r = judge(e.p, pkg, work / (e.stem + ".out"), one);
		} else {
			r.verdict = "CE";
			for (const input &t : pkg.tests)
				one(t);
		}
		r.file = e.src.filename().string() + (fs::is_directory(e.src) ? "/" : "");
		r.folder = e.in->name;
		r.matches = r.verdict == e.in->verdict;
		rows.push_back(r);
	}
	return rows;
}

// Judges the package at `dir`, building with `cxx` in the folder `work`;
// returns the exit status: 0 when every submission was judged and got its
// folder's verdict and the validators accepted every test and refused
// every input to refuse.  A package with a mistake of the setter's, found
// before the judging (a test without its answer or its input, a folder of
// submissions check does not know, a test the validator refuses, or a
// validator it cannot build or run), is not judged.
int judge_package(const std::string &dir, const std::string &cxx, const std::string &work_dir) {
	fs::path root(dir);
	if (!fs::is_regular_file(root / "problem.yaml"))
		die(2, "check: %s holds no problem.yaml", dir.c_str());
	judged pkg = read_package(root);
	bool own = work_dir.empty();
	fs::path work = work_dir;
	if (own) {
		fs::path tmp = fs::temp_directory_path();
		for (int n = 1; !fs::create_directory(work = tmp / ("raytally-check-" + std::to_string(n))); ++n) {
		}
	}
	fs::create_directories(work);
	progress::line bar;
	std::size_t mistakes = unpaired(root, *pkg.form) + strangers(root);
	std::vector<entrant> all = entrants_of(root);
	builds b = build_all(all, cxx, work, pkg, bar);
	mistakes += b.mistakes;
	runs_shown shown(bar, all, pkg);
	std::function<void(const input &)> one = [&](const input &t) { shown(t); };

	bool fine = true;
	for (entrant &e : all)
		if (!e.in && e.p.ok) {
			shown.now = e.name;
			validated v = validate(e.p, e.name, pkg, work, bar, one);
			mistakes += v.refused;
			fine = fine && v.let == 0;
		}
	auto tidy = [&] {
		if (b.unbuilt > 0)
			std::printf(
			    "the logs of the programs that do not build are kept in %s\n", work.string().c_str());
		else if (own) {
			std::error_code ec;
			fs::remove_all(work, ec);
		}
	};
	if (mistakes > 0) {
		std::printf("the package is not judged: put right the %zu fault%s above first\n", mistakes,
		    mistakes == 1 ? "" : "s");
		tidy();
		return 1;
	}

	std::vector<row> rows = judge_all(all, pkg, work, shown);
	for (const row &r : rows)
		fine = fine && r.matches;
	bar.clear();
	print_table(rows, pkg, b.skipped);
	inferred(rows, pkg, root);
	tidy();
	return fine && b.skipped == 0 ? 0 : 1;
}

}  // namespace check
}  // namespace
