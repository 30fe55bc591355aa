// A problem package: the tests of every family at sizes up to K, the
// statement, the validator, the model answers and the wrong ones, written
// in the layout that ICPC-style judges import, the legacy one or the
// format's version 2025-09, with the source of every test beside them.
//
// A test's seed comes from its family, its size and the bound on
// coordinates alone, so a package written again after a family is added,
// or with a larger K, holds the same bytes for every test it had.

#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "families.h"

namespace {

namespace fs = std::filesystem;

// ---- The sources a package holds ------------------------------------------

// Their paths in the tree and their text.  The one-file generator,
// single/raytally-gen.cpp, carries copies of them; built from the tree
// alone, the generator holds none, and writes tests but no package.
// A text is kept in pieces, none of them 16 KB long, as some compilers
// take no longer string literal.
struct source {
	const char *path;
	std::vector<const char *> pieces;
};
#ifdef RAYTALLY_SOURCES
const std::vector<source> &sources();
#else
const std::vector<source> &sources() {
	static const std::vector<source> none;
	return none;
}
#endif

std::string text(const std::string &path) {
	for (const source &s : sources())
		if (path == s.path) {
			std::string t;
			for (const char *p : s.pieces)
				t += p;
			return t;
		}
	die(1, "package: this raytally-gen holds no copy of %s: build single/raytally-gen.cpp", path.c_str());
}

// ---- What a package holds -------------------------------------------------

// The worked examples, which every wrong answer gets right.
struct sample {
	const char *in, *ans, *desc;
};
const sample samples[] = {
    {"0 0\n3\n2 4\n1 2\n-1 -2\n", "2\n",
        "(2, 4) and (1, 2) lie on one ray from (0, 0); (-1, -2) lies on the opposite ray"},
    {"10 -5\n3\n12 -1\n11 -3\n13 1\n", "3\n",
        "the offsets from (10, -5) are (2, 4), (1, 2) and (3, 6): one ray at three distances"},
    {"-5 -5\n2\n-3 -1\n-4 -3\n", "2\n", "negative coordinates: the offsets are (2, 4) and (1, 2)"},
};
constexpr i64 sample_c = 13;  // the largest coordinate of the samples
constexpr i64 sample_k = 3;   // the most points of a sample

// The edge cases, written by hand.
struct edge {
	const char *name, *in, *ans, *desc;
	i64 k;
};
const edge edges[] = {
    {"no-points", "3 -7\n0\n", "0\n", "no points: the answer is 0", 0},
    {"one-point", "3 -7\n1\n-4 12\n", "1\n", "one point: the answer is 1", 1},
    {"only-reference", "3 -7\n1\n3 -7\n", "1\n",
        "one point, equal to the reference point, which lies on every ray: the answer is 1", 1},
};

// The wrong answers a package holds, the family that breaks each, and the
// least C, and the least K, at which it does: below them, the answer is
// right (or fast enough) on every test within the bounds, and it is left
// out.
struct wrong {
	const char *file, *verdict, *family;
	u64 from;
	i64 kfrom;
	const char *fault;
};

const wrong wrongs[] = {
    {"double-slope.cpp", "wrong_answer", "double", 200000000, 1, "the slope dy/dx as a double"},
    {"atan2.cpp", "wrong_answer", "double", 100000000, 1, "the angle atan2(dy, dx) as a double"},
    {"long-double-atan2.cpp", "wrong_answer", "angle", 1000000000, 100, "the angle atan2(dy, dx) as a long double"},
    {"long-double-slope.cpp", "wrong_answer", "ldouble", 3000000000, 1, "the slope dy/dx as a long double"},
    {"vertical-line.cpp", "wrong_answer", "opposite", 1, 100, "straight up and straight down counted as one ray"},
    {"horizontal-line.cpp", "wrong_answer", "opposite", 1, 100,
        "straight left and straight right counted as one ray"},
    {"signed-euclid.cpp", "wrong_answer", "euclid", 1, 1, "Euclid's loop on a signed component"},
    {"int32.cpp", "wrong_answer", "axes", 3000000000, 1, "coordinates read and subtracted as 32-bit ints"},
    {"packed-key.cpp", "wrong_answer", "packed", 500000004, 100,
        "the direction packed into one integer as a * (10^9 + 7) + b"},
    {"cross-overflow.cpp", "wrong_answer", "large", u64{1} << 32, 1,
        "an angular sort by 64-bit cross products, which overflow"},
    {"reference-crash.cpp", "run_time_error", "reference", 1, 1, "division by the zero gcd of the reference point"},
    {"reference-left-out.cpp", "wrong_answer", "reference", 1, 1, "points equal to the reference point left out"},
    {"distinct-points.cpp", "wrong_answer", "repeat", 1, 1, "each distinct point counted once"},
    {"unordered-xor.cpp", "time_limit_exceeded", "hash", 1000000000, 200000,
        "an unordered_map hashed by h(a) ^ h(b), which the test makes quadratic"},
    {"quadratic.cpp", "time_limit_exceeded", "random", 1, 100000, "every point compared with every other"},
    {"packed-yfirst.cpp", "wrong_answer", "ypacked", 500000004, 100,
        "the direction packed y first, as b * (10^9 + 7) + a, in an unordered_map with reserve(k)"},
    {"string-key.cpp", "wrong_answer", "digits", 1000, 8, "the direction as its two numbers' digits, with nothing between"},
    {"half-plane-y.cpp", "wrong_answer", "halves", 1, 1, "an angular sort whose half-plane test is y < 0 alone"},
    {"hash-combine.cpp", "time_limit_exceeded", "combine", 1000000000, 200000,
        "an unordered_map hashed by boost's hash_combine written by hand, which the test makes quadratic"},
    {"fold-reserve.cpp", "time_limit_exceeded", "fold", 1000000000, 200000,
        "a * 4000000007 + b in an unordered_map with reserve(k) and the fold hash x ^ (x >> 32), made quadratic"},
    {"gp-identity.cpp", "time_limit_exceeded", "mask", 1000000000, 200000,
        "a * 4000000007 + b in pb_ds's gp_hash_table with its identity hash, made quadratic"},
};

// The time limit: a second for each 10^5 points of the largest test, and
// at least one.  That is about ten times what the method at its plainest
// (docs/simple.cpp, iostreams and std::map) takes, and a tenth of what a
// quadratic answer or a hash that the tests defeat takes, at K = 2 * 10^5.
i64 time_limit(i64 kmax) { return std::max<i64>(1, (kmax + 99999) / 100000); }

// The sizes of a package's tests, below its K: 8, 100, 1000, and so on.
i64 next_size(i64 s) { return s == 8 ? 100 : s * 10; }

// The seed of the test of family f with k points and coordinates up to
// c: a hash of the three, whose last two bits are the turn of the size k,
// so that a family that turns, as `angle` and `opposite` do, takes each of
// its four ways in turn at the sizes 8, 100, 1000, and so on.
u64 seed_of(const family &f, i64 k, u64 c) {
	int turn = 0;
	for (i64 s = 8; s < k; s = next_size(s))
		++turn;
	u64 h = mix(fnv(f.name) ^ mix(static_cast<u64>(k) ^ mix(c)));
	return (h & ~u64{3}) | static_cast<u64>(turn % 4);
}

// The sizes of a package's tests: 8, 100, 1000, ..., each below K, then K.
std::vector<i64> sizes_up_to(i64 kmax) {
	std::vector<i64> sizes;
	for (i64 s = 8; s < kmax; s = next_size(s))
		sizes.push_back(s);
	sizes.push_back(kmax);
	return sizes;
}

// ---- SHA-1, for a package's uuid --------------------------------------------

// The SHA-1 digest of a text, as a UUID of version 5 takes it.
std::vector<unsigned char> sha1(const std::string &text) {
	std::vector<unsigned char> m(text.begin(), text.end());
	u64 bits = 8 * static_cast<u64>(m.size());
	m.push_back(0x80);
	while (m.size() % 64 != 56)
		m.push_back(0);
	for (int j = 7; j >= 0; --j)
		m.push_back(static_cast<unsigned char>(bits >> (8 * j)));
	std::uint32_t h[5] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
	auto rot = [](std::uint32_t v, int s) { return static_cast<std::uint32_t>(v << s | v >> (32 - s)); };
	for (std::size_t at = 0; at < m.size(); at += 64) {
		std::uint32_t w[80];
		for (std::size_t j = 0; j < 16; ++j)
			w[j] = static_cast<std::uint32_t>(m[at + 4 * j] << 24 | m[at + 4 * j + 1] << 16 | m[at + 4 * j + 2] << 8 |
			    m[at + 4 * j + 3]);
		for (std::size_t j = 16; j < 80; ++j)
			w[j] = rot(w[j - 3] ^ w[j - 8] ^ w[j - 14] ^ w[j - 16], 1);
		std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
		for (std::size_t j = 0; j < 80; ++j) {
			std::uint32_t f, k;
			if (j < 20)
				f = (b & c) | (~b & d), k = 0x5a827999;
			else if (j < 40)
				f = b ^ c ^ d, k = 0x6ed9eba1;
			else if (j < 60)
				f = (b & c) | (b & d) | (c & d), k = 0x8f1bbcdc;
			else
				f = b ^ c ^ d, k = 0xca62c1d6;
			std::uint32_t t = rot(a, 5) + f + e + k + w[j];
			e = d, d = c, c = rot(b, 30), b = a, a = t;
		}
		h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e;
	}
	std::vector<unsigned char> out;
	for (std::uint32_t v : h)
		for (int s = 24; s >= 0; s -= 8)
			out.push_back(static_cast<unsigned char>(v >> s));
	return out;
}

// The UUID of version 5 of a name in raytally's own namespace (itself the
// version 5 UUID of "raytally" in the URL namespace), so that the same short
// name and authors always give the same uuid.
std::string uuid_of(const std::string &name) {
	static const unsigned char space[16] = {0xe0, 0x4c, 0x24, 0x19, 0x52, 0x0b, 0x5d, 0x44, 0x9b, 0x26, 0x2f, 0x1a,
	    0xd5, 0x07, 0x7d, 0x5e};
	std::vector<unsigned char> d = sha1(std::string(reinterpret_cast<const char *>(space), 16) + name);
	d[6] = static_cast<unsigned char>((d[6] & 0x0f) | 0x50);
	d[8] = static_cast<unsigned char>((d[8] & 0x3f) | 0x80);
	std::string s;
	for (int j = 0; j < 16; ++j) {
		char hex[3];
		std::snprintf(hex, sizeof hex, "%02x", d[static_cast<std::size_t>(j)]);
		s += hex;
		if (j == 3 || j == 5 || j == 7 || j == 9)
			s += '-';
	}
	return s;
}

// Whether s is a UUID as the format writes one: 8-4-4-4-12 hexadecimal
// digits.
bool is_uuid(const std::string &s) {
	if (s.size() != 36)
		return false;
	for (std::size_t j = 0; j < s.size(); ++j) {
		bool dash = j == 8 || j == 13 || j == 18 || j == 23;
		char c = s[j];
		if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
			return false;
	}
	return true;
}

// ---- Writing files ----------------------------------------------------------

std::FILE *create(const fs::path &path) {
	fs::create_directories(path.parent_path());
	std::FILE *f = std::fopen(path.string().c_str(), "wb");
	if (!f)
		die(1, "cannot create %s: %s", path.string().c_str(), std::strerror(errno));
	return f;
}

void close(std::FILE *f, const fs::path &path) {
	if (std::fclose(f) != 0)
		die(1, "write error: %s: %s", path.string().c_str(), std::strerror(errno));
}

void save(const fs::path &path, const std::string &s) {
	std::FILE *f = create(path);
	if (std::fwrite(s.data(), 1, s.size(), f) != s.size())
		die(1, "write error: %s: %s", path.string().c_str(), std::strerror(errno));
	close(f, path);
}

// A text with each @NAME@ replaced.
std::string fill(std::string s, const std::vector<std::pair<std::string, std::string>> &values) {
	for (const auto &[name, value] : values)
		for (std::size_t at; (at = s.find(name)) != std::string::npos;)
			s.replace(at, name.size(), value);
	return s;
}

// A text as a YAML scalar in double quotes: quotes, backslashes and line
// ends escaped, so that no name or description can change the file's
// structure.
std::string yaml(const std::string &s) {
	std::string q = "\"";
	for (char c : s) {
		if (c == '"' || c == '\\')
			q += '\\', q += c;
		else if (c == '\n')
			q += "\\n";
		else
			q += c;
	}
	return q + "\"";
}

// A bound as the statement writes it: 10^j, or d \cdot 10^j, when it is
// one, else in digits.
std::string tex_number(u64 v) {
	int zeros = 0;
	u64 lead = v;
	while (lead >= 10 && lead % 10 == 0)
		lead /= 10, ++zeros;
	if (zeros >= 3 && lead == 1)
		return "10^{" + std::to_string(zeros) + "}";
	if (zeros >= 3 && lead < 10)
		return std::to_string(lead) + " \\cdot 10^{" + std::to_string(zeros) + "}";
	return std::to_string(v);
}

// ---- The package ------------------------------------------------------------

// What the setter asks of a package.
struct request {
	std::string dir;
	u64 c = 1000000000;
	i64 kmax = 200000;
	std::vector<std::string> authors;
	std::string license = "unknown", rights_owner, uuid;
	bool modern = false;  // the format's version 2025-09, not the legacy one
};

const char *const licenses[] = {"unknown", "public domain", "cc0", "cc by", "cc by-sa", "educational", "permission"};

const char *const title = "Ray Tally";  // the problem's name, as its statement gives it

// Checks what the setter asked for as the format's checkers would, and
// fills in the uuid; a package they would refuse is not written.
void settle(request &q) {
	std::string shortname = fs::path(q.dir).lexically_normal().filename().string();
	if (shortname.empty())
		shortname = fs::path(q.dir).lexically_normal().parent_path().filename().string();
	bool fine = !shortname.empty();
	for (char ch : shortname)
		fine = fine && ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'));
	if (!fine)
		die(2, "package: the folder's name, \"%s\", is the problem's short name, and must be lower-case letters and "
		       "digits only",
		    shortname.c_str());
	if (q.c < static_cast<u64>(sample_c))
		die(2, "package: --max must be at least %lld, the largest coordinate of the samples",
		    static_cast<long long>(sample_c));
	if (q.kmax < sample_k)
		die(2, "package: --max-k must be at least %lld, the most points of a sample", static_cast<long long>(sample_k));
	bool known = false;
	for (const char *l : licenses)
		known = known || q.license == l;
	if (!known)
		die(2, "package: --license must be one of unknown, \"public domain\", cc0, \"cc by\", \"cc by-sa\", "
		       "educational, permission, not \"%s\"",
		    q.license.c_str());
	if (q.license == "public domain" && !q.rights_owner.empty())
		die(2, "package: a problem in the public domain has no rights owner");
	if (q.license != "unknown" && q.license != "public domain" && q.authors.empty() && q.rights_owner.empty())
		die(2, "package: --license %s needs an --author or a --rights-owner", q.license.c_str());
	for (char ch : q.rights_owner)
		if (static_cast<unsigned char>(ch) < 0x20)
			die(2, "package: --rights-owner is one line of text");
	for (const std::string &a : q.authors) {
		bool one = !a.empty() && a.find(',') == std::string::npos && a.find('&') == std::string::npos &&
		    a.find(" and ") == std::string::npos;
		for (char ch : a)
			one = one && static_cast<unsigned char>(ch) >= 0x20;
		if (!one)
			die(2, "package: an --author is one name on one line, with no \",\", \"&\" or \" and \": give "
			       "--author once for each author");
	}
	if (q.uuid.empty()) {
		std::string who = shortname;
		for (const std::string &a : q.authors)
			who += "\n" + a;
		q.uuid = uuid_of(who);
	} else if (!is_uuid(q.uuid)) {
		die(2, "package: --uuid must be 32 hexadecimal digits in groups of 8-4-4-4-12, not \"%s\"", q.uuid.c_str());
	}
}

// The wrong answers that the bounds break, and those they leave out.
bool breaks(const wrong &w, const request &q) { return q.c >= w.from && q.kmax >= w.kfrom; }

// One test of a package: its folder and name, its input, answer and
// description, and, for a generated one, the command that writes it.
struct test {
	std::string folder, name, in, ans, desc, command;
	const family *f = nullptr;
	i64 k = 0;
	u64 seed = 0;
};

// Writes the data of the package and returns its tests, in order.
std::vector<test> data(const request &q, const fs::path &root) {
	const char *note = q.modern ? ".yaml" : ".desc";
	auto describe = [&](const test &t) { return q.modern ? "description: " + yaml(t.desc) + "\n" : t.desc + "\n"; };
	std::vector<test> tests;
	int no = 0;
	for (const sample &s : samples) {
		char nm[8];
		std::snprintf(nm, sizeof nm, "%02d", ++no);
		tests.push_back({"sample", nm, s.in, s.ans, s.desc, ""});
	}
	// The secret tests, named by their size, so that a judge meets them
	// from the smallest and a wrong answer's failure early, and so that a
	// test keeps its name when a family is added: the edge cases, then
	// every family at every size from 8 up to K (those that fill one bucket
	// from 10^4, and at K).
	auto width = static_cast<std::size_t>(std::to_string(q.kmax).size());
	auto sized = [&](i64 k, const std::string &what) {
		std::string s = std::to_string(k);
		return std::string(width - s.size(), '0') + s + "-" + what;
	};
	for (const edge &e : edges)
		tests.push_back({"secret", sized(e.k, e.name), e.in, e.ans, e.desc, ""});
	for (test &t : tests) {
		fs::path base = root / "data" / t.folder / t.name;
		save(base.string() + ".in", t.in);
		save(base.string() + ".ans", t.ans);
		save(base.string() + note, describe(t));
	}
	std::vector<test> made;
	auto cs = std::to_string(q.c);
	for (i64 k : sizes_up_to(q.kmax))
		for (const family &f : families) {
			if (k < f.least && k < q.kmax)
				continue;  // a family aimed at time alone, below the sizes where it can take any
			u64 seed = seed_of(f, k, q.c);
			std::string command = std::string(f.name) + " " + std::to_string(k) + " " + std::to_string(seed) + " --max " + cs;
			made.push_back({"secret", sized(k, f.name), "", "",
			    std::string("family ") + f.name + ": " + f.what + ".\nBreaks " + f.breaks + ".\nMade by: raytally-gen " +
			        command,
			    command, &f, k, seed});
		}
	std::sort(made.begin(), made.end(), [](const test &a, const test &b) { return a.name < b.name; });

	for (test &t : made) {
		fs::path base = root / "data" / t.folder / t.name, in = base.string() + ".in";
		std::FILE *file = create(in);
		sink out(file, in.string(), static_cast<i64>(q.c), true);
		t.ans = std::to_string(write(*t.f, t.k, t.seed, static_cast<i64>(q.c), out)) + "\n";
		close(file, in);
		save(base.string() + ".ans", t.ans);
		save(base.string() + note, describe(t));
		tests.push_back(std::move(t));
	}
	return tests;
}

// The validator's bounds, as the file of the data's settings holds them,
// line for line as BAPCtools writes that file from generators.yaml.
std::string bounds(const request &q) {
	auto cs = std::to_string(q.c), ks = std::to_string(q.kmax);
	if (q.modern)
		return "input_validator_args: [\"--max\", \"" + cs + "\", \"--max-k\", \"" + ks + "\"]\n";
	return "input_validator_flags: --max " + cs + " --max-k " + ks + "\n";
}

// generators/generators.yaml: every test again, the samples and edge cases
// written out, the others by the command of their description, so that a
// setter who keeps the package's sources can write its data again with
// BAPCtools' `bt generate`.  The generator is generators/raytally-gen.cpp,
// which holds no randomness but its own.
std::string generators(const request &q, const std::vector<test> &tests) {
	std::string s =
	    "# The tests of this package, for BAPCtools' `bt generate`: each generated test is written by\n"
	    "# generators/raytally-gen.cpp, with the command of its description, and answered by the\n"
	    "# model answer.\n"
	    "solution: /submissions/accepted/raytally.cpp\n"
	    "generators:\n"
	    "  raytally-gen:\n"
	    "    - raytally-gen.cpp\n";
	s += (q.modern ? "test_group.yaml:\n  " : "testdata.yaml:\n  ") + bounds(q);
	s += "data:\n";
	std::string folder;
	for (const test &t : tests) {
		if (t.folder != folder) {
			folder = t.folder;
			s += "  " + folder + ":\n    data:\n";
		}
		s += "      " + yaml(t.name) + ":\n";
		if (t.command.empty())
			s += "        in: " + yaml(t.in) + "\n        ans: " + yaml(t.ans) + "\n";
		else
			s += "        generate: raytally-gen " + t.command + "\n";
		s += q.modern ? "        yaml:\n          description: " + yaml(t.desc) + "\n" : "        desc: " + yaml(t.desc) + "\n";
	}
	return s;
}

void package(request q) {
	settle(q);
	fs::path root(q.dir);
	std::error_code ec;
	if (fs::exists(root, ec) && !fs::is_empty(root, ec))
		die(2, "package: %s exists and is not empty", q.dir.c_str());
	auto cs = std::to_string(q.c), ks = std::to_string(q.kmax), tl = std::to_string(time_limit(q.kmax));

	std::string authors;
	for (const std::string &a : q.authors)
		authors += (authors.empty() ? "" : " and ") + a;
	std::string yml;
	if (q.modern) {
		yml = "problem_format_version: \"2025-09\"\n"
		      "type: pass-fail\n"
		      "name: " + yaml(title) + "\n"
		      "uuid: " + yaml(q.uuid) + "\n";
		if (!q.authors.empty()) {
			yml += "credits:\n  authors:\n";
			for (const std::string &a : q.authors)
				yml += "    - " + yaml(a) + "\n";
		}
	} else {
		yml = "name: " + yaml(title) + "\n"
		      "uuid: " + yaml(q.uuid) + "\n";
		if (!q.authors.empty())
			yml += "author: " + yaml(authors) + "\n";
	}
	if (!q.rights_owner.empty())
		yml += "rights_owner: " + yaml(q.rights_owner) + "\n";
	yml += "license: " + yaml(q.license) + "\n";
	if (q.modern)
		yml += "limits:\n"
		       "  time_limit: " + tl + "\n"
		       "  time_multipliers:\n"
		       "    ac_to_time_limit: 5\n"
		       "    time_limit_to_tle: 2\n"
		       "  memory: 1024\n";
	else
		yml += "validation: default\n"
		       "limits:\n"
		       "  time_multiplier: 5\n"
		       "  time_safety_margin: 2\n"
		       "  memory: 1024\n";
	save(root / "problem.yaml", yml);
	if (!q.modern)
		save(root / ".timelimit", tl + "\n");

	std::string statement = q.modern ? "statement" : "problem_statement";
	save(root / statement / "problem.en.tex",
	    fill(text("kit/problem.en.tex"), {{"@NAME@", title}, {"@MAX@", tex_number(q.c)}, {"@MAXK@", tex_number(static_cast<u64>(q.kmax))}}));
	save(root / "data" / (q.modern ? "test_group.yaml" : "testdata.yaml"), bounds(q));
	save(root / "input_validators" / "raytally-validate.cpp", text("kit/raytally-validate.cpp"));
	save(root / "submissions" / "accepted" / "raytally.cpp", text("single/raytally.cpp"));
	save(root / "submissions" / "accepted" / "simple.cpp", text("docs/simple.cpp"));

	std::vector<test> tests = data(q, root);
	save(root / "generators" / "generators.yaml", generators(q, tests));
	save(root / "generators" / "raytally-gen.cpp", text("generators/raytally-gen.cpp"));

	std::string in, out, expect;
	for (const wrong &w : wrongs) {
		std::string line = "- `" + std::string(w.verdict) + "/" + w.file + "`: " + w.fault + "; broken by `" +
		    w.family + "`";
		if (breaks(w, q)) {
			save(root / "submissions" / w.verdict / w.file, text(std::string("kit/wrong/") + w.file));
			in += line + ".\n";
		} else {
			out += line + " once C is at least " + std::to_string(w.from) +
			    (w.kfrom > 1 ? " and K at least " + std::to_string(w.kfrom) : std::string()) + ".\n";
		}
	}
	if (q.modern)
		save(root / "submissions" / "submissions.yaml",
		    "# What each folder's submissions must do on the tests (the format's defaults), and\n"
		    "# that only the accepted ones bound the time limit, which problem.yaml sets.\n"
		    "accepted:\n  permitted: [AC]\n"
		    "wrong_answer:\n  permitted: [AC, WA]\n  required: [WA]\n  use_for_time_limit: false\n"
		    "run_time_error:\n  permitted: [AC, RTE]\n  required: [RTE]\n  use_for_time_limit: false\n"
		    "time_limit_exceeded:\n  permitted: [AC, TLE]\n  required: [TLE]\n");

	std::string layout = q.modern
	    ? "- `problem.yaml` (format version 2025-09), and the statement in `statement/problem.en.tex`.\n"
	    : "- `problem.yaml` (the legacy format), the time limit in `.timelimit`, and the statement in "
	      "`problem_statement/problem.en.tex`.\n";
	std::string about = q.modern ? "`.yaml` (its `description`)" : "`.desc`";
	save(root / "README.md",
	    "# Ray Tally: a problem package\n\n"
	    "Made by `raytally-gen package` with `--max " + cs + " --max-k " + ks + "`: every coordinate is at most " +
	        cs + " in magnitude, and 0 <= k <= " + ks + ".\n\n" + layout +
	    "- `data/sample`: the worked examples.\n"
	    "- `data/secret`: three edge cases, then every family of `raytally-gen` at sizes from 8 points up to " + ks +
	        " (those that fill one bucket of a hash table from 10^4 points, and at " + ks +
	        "), named by size; each test's " + about + " names its family, what it breaks, and the command that "
	        "makes it again.\n" +
	    (q.modern ? "- `data/test_group.yaml`: the bounds, passed to the input validator as its arguments.\n"
	              : "- `data/testdata.yaml`: the bounds, passed to the input validator as its flags.\n") +
	    "- `input_validators/raytally-validate.cpp`: accepts (exit 42) exactly the tests in the strict layout "
	    "within the bounds, and rejects (exit 43) anything else.\n"
	    "- `submissions/accepted`: `raytally.cpp`, the model answer as one file, and `simple.cpp`, the method on "
	    "one screen.\n" +
	    (q.modern ? "- `submissions/submissions.yaml`: what each folder's submissions must do.\n" : "") +
	    "- `generators/`: `generators.yaml` and the generator, `raytally-gen.cpp`, from which BAPCtools' `bt "
	    "generate` writes every test again.\n\n"
	    "The time limit is " + tl + " s: a second for each 10^5 points of the largest test, and at least one, "
	    "set by that rule rather than from timing the accepted answers, so that it does not move from one run to "
	    "the next. At K = 2 * 10^5, on the machine where the rule was set, `simple.cpp`, the method at its "
	    "plainest, took 0.22 s, an `unordered_map` whose hash the family `hash` defeats 15 to 20 s, and the exact "
	    "quadratic answer 98 to 103 s. " +
	    (q.modern ? "It is `limits.time_limit` in `problem.yaml`."
	              : "It is in `.timelimit`, which BAPCtools and DOMjudge read; problemtools sets its own from the "
	                "accepted answers, five times the slower one.") +
	    "\n\nThe wrong answers, each with its fault named in its opening comment:\n\n" + in +
	    (out.empty() ? std::string() : "\nLeft out, as they are right, or fast enough, on every test within these bounds:\n\n" + out) +
	    (q.license == "unknown" ? "\nThe license in `problem.yaml` is `unknown`: set it before the problem is published.\n"
	                            : std::string()));
}

}  // namespace
