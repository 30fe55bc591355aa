// Judging a package as a judge would: every program built from its source
// (C++) or checked and run by the interpreter (Python 3), the validator run
// on every input and on every input it must refuse, and every submission on
// the tests in the judge's order, samples first, until its first failure,
// each run timed and held to the package's time limit and memory limit.
// It prints which tests reach each bound, one line a submission, whether
// each got the verdict of its folder, and what it did not judge and why.
//
// Programs are started directly, never through a shell, so no path or
// name in the package can change what is run.

#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX 1  // no macros min and max, which would hide std::min and std::max
#endif
#include <windows.h>
#include <psapi.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "families.h"
#include "package.h"
#include "progress.h"

namespace {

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
	return CreateFileA(path.c_str(), writing ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa,
	    writing ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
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
		e.seconds = since(start);
		FILETIME made, gone, kernel, user;
		if (GetProcessTimes(pi.hProcess, &made, &gone, &kernel, &user)) {
			auto ticks = [](FILETIME t) { return (static_cast<u64>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
			e.seconds = std::min(e.seconds, static_cast<double>(ticks(kernel) + ticks(user)) / 1e7);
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
	e.seconds = std::min(secs(ru.ru_utime) + secs(ru.ru_stime), since(start));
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
	const layout *form = nullptr;
	double limit = 1;  // seconds
	u64 memory = 0;    // bytes; 0 when problem.yaml gives none
	std::vector<input> tests, refused;
};

// The validator's arguments for the tests of a folder: those of its own
// settings file, or else of data/'s.
std::vector<std::string> flags_for(const fs::path &root, const layout &l, const std::string &folder) {
	fs::path own = root / "data" / folder / l.settings;
	std::string v = value(slurp(fs::is_regular_file(own) ? own : root / "data" / l.settings), l.args_key);
	for (char &ch : v)
		if (ch == '[' || ch == ']' || ch == ',' || ch == '"' || ch == '\'')
			ch = ' ';
	return words(v);
}

std::vector<input> inputs(const fs::path &root, const layout &l, const std::string &folder) {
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
	j.form = layout_named(value(yml, "problem_format_version"));
	if (!j.form)
		j.form = &layouts[0];  // no version: the legacy layout
	std::string limit = *j.form->limit_file ? slurp(root / j.form->limit_file) : value(yml, "time_limit");
	if (!words(limit).empty())
		j.limit = std::atof(words(limit)[0].c_str());
	if (std::string m = value(yml, "memory"); !m.empty())
		j.memory = static_cast<u64>(std::atof(m.c_str()) * static_cast<double>(mib));
	for (const char *folder : j.form->data) {
		std::vector<input> &to = folder == std::string(j.form->refused) ? j.refused : j.tests, got = inputs(root, *j.form, folder);
		to.insert(to.end(), got.begin(), got.end());
	}
	return j;
}

// ---- Building and running a program -------------------------------------------

// How a program is run: the file it was built to, or the interpreter
// and its source.
struct program {
	std::vector<std::string> argv;
	bool ok = false;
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

// The interpreter of Python 3 answers: pypy3 where it is installed, as
// problemtools runs them, else python3.
const std::string &python() {
	static const std::string found = [] {
		std::string p = on_path("pypy3");
		return p.empty() ? on_path("python3") : p;
	}();
	return found;
}

// Builds a C++ program from its one source file as a judge would, unless
// the work folder holds it built since the source last changed.  Paths are
// given with forward slashes, which every compiler reads.
bool build(const std::string &cxx, const fs::path &src, const fs::path &exe, const fs::path &log) {
	std::error_code ec;
	if (fs::exists(exe, ec) && fs::last_write_time(exe, ec) >= fs::last_write_time(src, ec) && !ec)
		return true;
	std::vector<std::string> argv{cxx, "-std=c++17", "-O2", "-o", exe.generic_string(), src.generic_string()};
#ifdef _WIN32
	argv.insert(argv.begin() + 1, "-static");  // so that it runs without the compiler's libraries on the path
#endif
	ended e = run(argv, "", log.string(), log.string(), 300);
	return e.started && !e.killed && e.status == 0;
}

// A program from its source, named `stem` in the work folder: a C++ file
// built, a Python file compiled without writing beside it (as
// problemtools compiles it, but with no __pycache__ in the package).
// Returns no argv for a source that check does not judge, and says why in
// `why`.
program prepare(const std::string &cxx, const fs::path &src, const fs::path &work, const std::string &stem,
    std::string &why) {
	program p;
	std::string ext = src.extension().string();
	fs::path log = work / (stem + ".log");
	if (ext == ".cpp" || ext == ".cc" || ext == ".cxx") {
#ifdef _WIN32
		fs::path exe = work / (stem + ".exe");
#else
		fs::path exe = work / stem;
#endif
		p.argv = {exe.string()};
		p.ok = build(cxx, src, exe, log);
	} else if (ext == ".py" || ext == ".py3") {
		if (python().empty()) {
			why = "no pypy3 or python3 on the PATH";
			return p;
		}
		p.argv = {python(), src.string()};
		ended e = run({python(), "-c", "import sys; compile(open(sys.argv[1], 'rb').read(), sys.argv[1], 'exec')",
		                  src.string()},
		    "", log.string(), log.string(), 60);
		p.ok = e.started && !e.killed && e.status == 0;
	} else {
		why = fs::is_directory(src) ? "a program in a folder, which check does not build"
		                            : "check builds C++ (.cpp) and runs Python 3 (.py) only";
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

// Runs a validator on every test, which it must accept, and on every input
// to refuse, which it must not; with raytally-validate, which tells, it
// also prints which tests reach each bound.  Returns whether all went so.
bool validate(const program &v, const std::string &name, const judged &pkg, const fs::path &work) {
	bool tells = false;
	std::vector<std::vector<std::string>> reached(std::size(bounds_reached));
	if (!pkg.tests.empty()) {
		std::vector<std::string> argv = v.argv;
		argv.push_back("--bounds");
		argv.insert(argv.end(), pkg.tests[0].flags.begin(), pkg.tests[0].flags.end());
		tells = run(argv, pkg.tests[0].base.string() + ".in", "", "", 60).status == 42;
	}
	fs::path said = work / "bounds.out";
	std::size_t refused = 0;
	for (const input &t : pkg.tests) {
		std::vector<std::string> argv = v.argv;
		if (tells)
			argv.push_back("--bounds");
		argv.insert(argv.end(), t.flags.begin(), t.flags.end());
		ended e = run(argv, t.base.string() + ".in", tells ? said.string() : "", "", 60);
		if (e.status != 42) {
			std::printf("%s exits %d on %s\n", name.c_str(), e.status, t.name.c_str());
			++refused;
		}
		std::vector<std::string> w = tells ? words(slurp(said)) : std::vector<std::string>{};
		for (std::size_t b = 0; b < std::size(bounds_reached); ++b)
			if (std::find(w.begin(), w.end(), bounds_reached[b].name) != w.end())
				reached[b].push_back(t.name);
	}
	std::error_code ec;
	fs::remove(said, ec);
	if (refused == 0)
		std::printf("%s accepts all %zu tests\n", name.c_str(), pkg.tests.size());
	std::size_t let = 0;
	for (const input &t : pkg.refused) {
		std::vector<std::string> argv = v.argv;
		argv.insert(argv.end(), t.flags.begin(), t.flags.end());
		if (run(argv, t.base.string() + ".in", "", "", 60).status == 42) {
			std::printf("%s accepts %s, an input it must refuse\n", name.c_str(), t.name.c_str());
			++let;
		}
	}
	if (!pkg.refused.empty() && let == 0)
		std::printf("%s refuses all %zu invalid inputs\n", name.c_str(), pkg.refused.size());
	if (tells) {
		std::printf("the bounds the tests reach:\n");
		for (std::size_t b = 0; b < std::size(bounds_reached); ++b)
			if (reached[b].empty())
				std::printf("  %-44s no test\n", bounds_reached[b].words);
			else
				std::printf("  %-44s %zu test%s, the first %s\n", bounds_reached[b].words, reached[b].size(),
				    reached[b].size() == 1 ? "" : "s", reached[b][0].c_str());
	}
	return refused == 0 && let == 0;
}

// ---- The judge ----------------------------------------------------------------

// One submission judged: its verdict, the first test it failed, and its
// slowest run and most memory.
struct row {
	std::string file, folder, verdict, failure = "-", slowest = "-", memory = "-";
	bool matches = false;
};

// The judge's verdict on one run, or "" when the run is right.
std::string verdict_of(const ended &e, const judged &pkg, const input &t, const fs::path &out) {
	if (!e.started || e.swollen || (!e.killed && e.status != 0))
		return "RTE";
	if (e.killed || e.seconds > pkg.limit)
		return "TLE";
	return words(slurp(out)) != words(slurp(t.base.string() + ".ans")) ? "WA" : "";
}

// Runs a submission on the tests in order until its first failure.
row judge(const program &p, const judged &pkg, const fs::path &out) {
	row r;
	r.verdict = "AC";
	double slowest = 0;
	u64 peak = 0;
	for (const input &t : pkg.tests) {
		ended e = run(p.argv, t.base.string() + ".in", out.string(), "", 2 * pkg.limit + 1, pkg.memory);
		slowest = std::max(slowest, e.seconds);
		peak = std::max(peak, e.peak);
		if (std::string v = verdict_of(e, pkg, t, out); !v.empty()) {
			r.verdict = v;
			r.failure = t.name + (e.swollen ? " (memory)" : "");
			break;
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
		std::printf("%-*s  %-*s  %-*s  %-*s  %-*s  %s%s\n", static_cast<int>(w[0]), a.c_str(), static_cast<int>(w[1]),
		    b.c_str(), static_cast<int>(w[2]), c.c_str(), static_cast<int>(w[3]), d.c_str(), static_cast<int>(w[4]),
		    e.c_str(), f.c_str(), note);
	};
	line("submission", "folder", "verdict", "first failure", "slowest", "memory", "");
	std::size_t matched = 0;
	for (const row &r : rows) {
		line(r.file, r.folder, r.verdict, r.failure, r.slowest, r.memory, r.matches ? "" : "  (not its folder's verdict)");
		matched += r.matches;
	}
	std::printf("time limit %g s, memory limit %llu MiB; %zu of %zu submissions got their folder's verdict", pkg.limit,
	    static_cast<unsigned long long>(pkg.memory / mib), matched, rows.size());
	if (skipped > 0)
		std::printf("; %zu not judged, above", skipped);
	std::printf("\n");
}

// The sources of a folder, in name order.
std::vector<fs::path> listed(const fs::path &dir) {
	std::vector<fs::path> all;
	std::error_code ec;
	for (const auto &e : fs::directory_iterator(dir, ec))
		if (e.path().filename().string()[0] != '.')
			all.push_back(e.path());
	std::sort(all.begin(), all.end());
	return all;
}

// Judges the package at `dir`, building with `cxx` in the folder `work`;
// returns the exit status: 0 when every submission judged got its folder's
// verdict and the validators accepted every test and refused every input
// to refuse.
int check(const std::string &dir, const std::string &cxx, const std::string &work_dir) {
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
	bool fine = true;
	std::size_t skipped = 0;
	for (const fs::path &v : listed(root / "input_validators")) {
		std::string why, name = "input_validators/" + v.filename().string();
		program p = prepare(cxx, v, work, "validator-" + v.stem().string(), why);
		if (p.argv.empty()) {
			std::printf("%s not run: %s\n", name.c_str(), why.c_str());
			++skipped;
		} else if (!p.ok) {
			std::printf("%s does not build: see %s\n", name.c_str(), (work / ("validator-" + v.stem().string() + ".log")).string().c_str());
			fine = false;
		} else {
			fine = validate(p, name, pkg, work) && fine;
		}
	}
	std::vector<row> rows;
	for (const folder &x : folders)
		for (const fs::path &s : listed(root / "submissions" / x.name)) {
			std::string why, stem = std::string(x.name) + "-" + s.stem().string();
			program p = prepare(cxx, s, work, stem, why);
			if (p.argv.empty()) {
				std::printf("submissions/%s/%s not judged: %s\n", x.name, s.filename().string().c_str(), why.c_str());
				++skipped;
				continue;
			}
			row r = p.ok ? judge(p, pkg, work / (stem + ".out")) : row{};
			if (!p.ok)
				r.verdict = "CE";
			r.file = s.filename().string();
			r.folder = x.name;
			r.matches = r.verdict == x.verdict;
			fine = fine && r.matches;
			rows.push_back(r);
		}
	print_table(rows, pkg, skipped);
	std::error_code ec;
	if (own)
		fs::remove_all(work, ec);
	return fine ? 0 : 1;
}

}  // namespace
