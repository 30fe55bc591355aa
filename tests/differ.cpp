// The fuzz target that holds the reader to the careful one (tests/fuzz.sh):
// tests/tokens.cpp built four times into this program, as read_fast (the
// reader as built, with small blocks), read_narrow (the same with SSE2
// alone, RAYTALLY_NARROW), read_portable (the portable kernel) and
// read_careful (RAYTALLY_CAREFUL), each run in a child process on the
// input, which must print the same numbers and lines, or the same refusal,
// with the same status; any difference aborts, which the fuzzer keeps as a
// crash.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int read_fast();
int read_narrow();
int read_portable();
int read_careful();

namespace {

// A temporary file holding `data`, or with `data` empty, none yet.
std::FILE *holding(const std::string &data) {
	std::FILE *f = std::tmpfile();
	if (f == nullptr || std::fwrite(data.data(), 1, data.size(), f) != data.size() || std::fflush(f) != 0)
		std::abort();
	std::rewind(f);
	return f;
}

// Runs `reader` in a child with the input on its standard input; returns
// what it printed on both outputs and its status.
std::string run(int (*reader)(), const std::string &input) {
	std::FILE *in = holding(input), *out = holding("");
	std::fflush(nullptr);
	pid_t pid = fork();
	if (pid < 0)
		std::abort();
	if (pid == 0) {
		dup2(fileno(in), 0);
		dup2(fileno(out), 1);
		dup2(fileno(out), 2);
		std::exit(reader());
	}
	int status;
	if (waitpid(pid, &status, 0) != pid)
		std::abort();
	std::string got;
	std::rewind(out);
	for (int c; (c = std::fgetc(out)) != EOF;)
		got += static_cast<char>(c);
	std::fclose(in);
	std::fclose(out);
	return got + "\nstatus " + std::to_string(status);
}

}  // namespace

int main() {
	std::string input;
	for (int c; (c = std::fgetc(stdin)) != EOF;)
		input += static_cast<char>(c);
	std::string careful = run(read_careful, input);
	for (auto reader : {read_fast, read_narrow, read_portable}) {
		std::string fast = run(reader, input);
		if (fast != careful) {
			std::fprintf(stderr, "the reader%s:\n%s\nthe careful reader:\n%s\n",
			    reader == read_narrow         ? " with SSE2 alone"
			        : reader == read_portable ? " with the portable kernel"
			                                  : "",
			    fast.c_str(), careful.c_str());
			std::abort();
		}
	}
	return 0;
}
