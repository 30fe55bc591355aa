// Judging a package as a judge would: every program built from its source,
// the validator run on every input, and every submission on the tests in
// the judge's order, samples first, until its first failure, each run
// timed and held to the package's time limit.  It prints one line a
// submission and says whether each got the verdict of its folder.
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
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "families.h"

namespace {

namespace fs = std::filesystem;

// ---- Running a program ------------------------------------------------------

// How a run ended: its exit status, or that it was killed at its deadline,
// and the time it took, in seconds: its processor time, or the time by the
// clock where that is less, as under Wine, which reports the processor
// time of another process than the one asked about.
struct ended {
	bool started = false, killed = false;
	int status = 0;  // the exit status; on Unix, 128 + the signal that ended it
	double seconds = 0;
};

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

// Runs argv with standard input from `in`, standard output to `out` and
// standard error to `err` (files; "" for none), and kills it after `limit`
// seconds of wall-clock time.
ended run(const std::vector<std::string> &argv, const std::string &in, const std::string &out, const std::string &err,
    double limit) {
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
	if (hin != INVALID_HANDLE_VALUE && hout != INVALID_HANDLE_VALUE && herr != INVALID_HANDLE_VALUE &&
	    CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi)) {
		e.started = true;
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
		CloseHandle(pi.hProcess);
		CloseHandle(pi.hThread);
	}
	for (HANDLE h : {hin, hout, herr})
		if (h != INVALID_HANDLE_VALUE)
			CloseHandle(h);
	return e;
}
#else
ended run(const std::vector<std::string> &argv, const std::string &in, const std::string &out, const std::string &err,
    double limit) {
	ended e;
	std::vector<char *> args;
	for (const std::string &a : argv)
		args.push_back(const_cast<char *>(a.c_str()));
	args.push_back(nullptr);
	std::fflush(nullptr);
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
		if (std::chrono::steady_clock::now() > deadline) {
			kill(pid, SIGKILL);
			while (wait4(pid, &st, 0, &ru) < 0 && errno == EINTR) {
			}
			e.killed = true;
			break;
		}
		std::this_thread::sleep_for(nap);
	}
	e.status = WIFEXITED(st) ? WEXITSTATUS(st) : WIFSIGNALED(st) ? 128 + WTERMSIG(st) : 1;
	auto secs = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
	e.seconds = std::min(secs(ru.ru_utime) + secs(ru.ru_stime), since(start));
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

// What a package says about how to judge it: the time limit, the
// validator's arguments and the tests, samples first, each folder in name
// order.
struct judged {
	double limit = 1;
	std::vector<std::string> flags;
	std::vector<std::pair<std::string, fs::path>> tests;  // "sample/01", and the path without .in
};

judged read_package(const fs::path &root) {
	judged j;
	std::string yml = slurp(root / "problem.yaml");
	bool modern = !value(yml, "problem_format_version").empty();
	std::string limit = modern ? value(yml, "time_limit") : slurp(root / ".timelimit");
	if (!words(limit).empty())
		j.limit = std::atof(words(limit)[0].c_str());
	if (modern) {
		// input_validator_args: ["--max", "100", ...]
		std::string v = value(slurp(root / "data" / "test_group.yaml"), "input_validator_args");
		for (char &ch : v)
			if (ch == '[' || ch == ']' || ch == ',' || ch == '"' || ch == '\'')
				ch = ' ';
		j.flags = words(v);
	} else {
		j.flags = words(value(slurp(root / "data" / "testdata.yaml"), "input_validator_flags"));
	}
	for (const char *folder : {"sample", "secret"}) {
		std::vector<std::string> names;
		std::error_code ec;
		for (const auto &e : fs::directory_iterator(root / "data" / folder, ec))
			if (e.path().extension() == ".in")
				names.push_back(e.path().stem().string());
		std::sort(names.begin(), names.end());
		for (const std::string &n : names)
			j.tests.push_back({std::string(folder) + "/" + n, root / "data" / folder / n});
	}
	return j;
}

// ---- The judge ----------------------------------------------------------------

struct verdicts {
	const char *folder, *verdict;
};
const verdicts expected[] = {
    {"accepted", "AC"}, {"wrong_answer", "WA"}, {"time_limit_exceeded", "TLE"}, {"run_time_error", "RTE"}};

// Builds a program from its one source file as a judge would, unless the
// work folder holds it built since the source last changed.  Paths are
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

// Judges the package at `dir`, building with `cxx` in the folder `work`;
// returns the exit status: 0 when every submission got its folder's
// verdict and the validator accepted every test.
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
	const char *ext =
#ifdef _WIN32
	    ".exe";
#else
	    "";
#endif
	bool fine = true;

	// The validators, on every input.
	std::error_code ec;
	std::vector<fs::path> validators;
	for (const auto &e : fs::directory_iterator(root / "input_validators", ec))
		if (e.path().extension() == ".cpp")
			validators.push_back(e.path());
	std::sort(validators.begin(), validators.end());
	for (const fs::path &v : validators) {
		fs::path exe = work / ("validator-" + v.stem().string() + ext), log = work / ("validator-" + v.stem().string() + ".log");
		if (!build(cxx, v, exe, log)) {
			std::printf("input_validators/%s does not build: see %s\n", v.filename().string().c_str(), log.string().c_str());
			fine = false;
			continue;
		}
		int refused = 0;
		for (const auto &[name, base] : pkg.tests) {
			std::vector<std::string> argv{exe.string()};
			argv.insert(argv.end(), pkg.flags.begin(), pkg.flags.end());
			ended e = run(argv, base.string() + ".in", "", "", 60);
			if (e.status != 42) {
				std::printf("input_validators/%s exits %d on %s\n", v.filename().string().c_str(), e.status, name.c_str());
				++refused;
			}
		}
		if (refused > 0)
			fine = false;
		else
			std::printf("input_validators/%s accepts all %zu tests\n", v.filename().string().c_str(), pkg.tests.size());
	}

	// The submissions, folder by folder.
	struct row {
		std::string file, folder, verdict, failure, slowest;
		bool matches;
	};
	std::vector<row> rows;
	for (const verdicts &x : expected) {
		std::vector<fs::path> subs;
		for (const auto &e : fs::directory_iterator(root / "submissions" / x.folder, ec))
			if (e.path().extension() == ".cpp")
				subs.push_back(e.path());
		std::sort(subs.begin(), subs.end());
		for (const fs::path &s : subs) {
			std::string stem = std::string(x.folder) + "-" + s.stem().string();
			fs::path exe = work / (stem + ext), log = work / (stem + ".log"), out = work / (stem + ".out");
			row r{s.filename().string(), x.folder, "CE", "-", "-", false};
			if (build(cxx, s, exe, log)) {
				r.verdict = "AC";
				double slowest = 0;
				for (const auto &[name, base] : pkg.tests) {
					ended e = run({exe.string()}, base.string() + ".in", out.string(), "", 2 * pkg.limit + 1);
					slowest = std::max(slowest, e.seconds);
					const char *v = !e.started || (!e.killed && e.status != 0) ? "RTE"
					    : e.killed || e.seconds > pkg.limit                  ? "TLE"
					    : words(slurp(out)) != words(slurp(base.string() + ".ans")) ? "WA"
					                                                               : nullptr;
					if (v) {
						r.verdict = v;
						r.failure = name;
						break;
					}
				}
				char t[32];
				std::snprintf(t, sizeof t, "%.2f s", slowest);
				r.slowest = t;
			}
			r.matches = r.verdict == x.verdict;
			fine = fine && r.matches;
			rows.push_back(r);
		}
	}
	std::size_t w[4] = {10, 6, 7, 13};
	for (const row &r : rows) {
		w[0] = std::max(w[0], r.file.size());
		w[1] = std::max(w[1], r.folder.size());
		w[3] = std::max(w[3], r.failure.size());
	}
	std::printf("%-*s  %-*s  %-*s  %-*s  %s\n", static_cast<int>(w[0]), "submission", static_cast<int>(w[1]), "folder",
	    static_cast<int>(w[2]), "verdict", static_cast<int>(w[3]), "first failure", "slowest");
	std::size_t matched = 0;
	for (const row &r : rows) {
		std::printf("%-*s  %-*s  %-*s  %-*s  %s%s\n", static_cast<int>(w[0]), r.file.c_str(), static_cast<int>(w[1]),
		    r.folder.c_str(), static_cast<int>(w[2]), r.verdict.c_str(), static_cast<int>(w[3]), r.failure.c_str(),
		    r.slowest.c_str(), r.matches ? "" : "  (not its folder's verdict)");
		matched += r.matches;
	}
	std::printf("time limit %g s; %zu of %zu submissions got their folder's verdict\n", pkg.limit, matched, rows.size());
	if (own)
		fs::remove_all(work, ec);
	return fine ? 0 : 1;
}

}  // namespace
