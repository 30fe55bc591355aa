#!/usr/bin/env python3
"""Copies into kit/raytally-gen.cpp the sources that `raytally-gen package`
writes into a problem package: the statement, the validator, the accepted
answers and the wrong ones.  They go after the line that says so at the end
of the file, as raw string literals, so that raytally-gen stays one file
that makes a whole package wherever it is built.  The tree stays the place
to read and change those sources; with --check, this script writes nothing
and fails if the copy in raytally-gen.cpp is not current.

    python3 kit/embed.py [--check]
"""

import glob
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GEN = os.path.join(ROOT, "kit", "raytally-gen.cpp")
MARK = "// ---- the sources a package holds, copied in by kit/embed.py: do not edit below ----\n"
FENCE = "raytally"


def files():
    wrong = sorted(os.path.relpath(p, ROOT).replace(os.sep, "/")
                   for p in glob.glob(os.path.join(ROOT, "kit", "wrong", "*.cpp")))
    return ["kit/problem.en.tex", "kit/raytally-validate.cpp", "single/raytally.cpp",
            "docs/simple.cpp"] + wrong


def tail():
    out = [MARK, "\nnamespace {\n\nconst std::vector<source> &sources() {\n",
           "\tstatic const std::vector<source> all{\n"]
    for name in files():
        with open(os.path.join(ROOT, name), encoding="utf-8", newline="") as f:
            text = f.read()
        if f'){FENCE}"' in text:
            sys.exit(f"{name} holds ){FENCE}\", which would end its literal")
        out.append(f'\t    {{"{name}", R"{FENCE}({text}){FENCE}"}},\n')
    out.append("\t};\n\treturn all;\n}\n\n}  // namespace\n")
    return "".join(out)


def main():
    with open(GEN, encoding="utf-8", newline="") as f:
        gen = f.read()
    at = gen.find(MARK)
    if at < 0:
        sys.exit(f"kit/raytally-gen.cpp has no line {MARK.strip()!r}")
    want = gen[:at] + tail()
    if sys.argv[1:] == ["--check"]:
        if gen != want:
            sys.exit("kit/raytally-gen.cpp's copies of the package's sources are out of date: "
                     "run python3 kit/embed.py")
        print("kit/raytally-gen.cpp's copies of the package's sources are current")
        return
    with open(GEN, "w", encoding="utf-8", newline="\n") as f:
        f.write(want)


if __name__ == "__main__":
    main()
