"""Checks that the README shows docs/simple.cpp as it is: the README's
copy, in the block of C++ that begins with the file's first line, must be
the whole file, to the byte.

    python3 tests/readme.py"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    with open(os.path.join(ROOT, "docs", "simple.cpp"), encoding="utf-8") as f:
        simple = f.read()
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    first = simple.splitlines()[0]
    start = readme.find("```cpp\n" + first + "\n")
    if start < 0:
        sys.exit("README.md shows no copy of docs/simple.cpp")
    start += len("```cpp\n")
    end = readme.find("```\n", start)
    if readme[start:end] != simple:
        sys.exit("README.md's copy of docs/simple.cpp differs from the file: copy the file in")
    print("README.md shows docs/simple.cpp as it is")


if __name__ == "__main__":
    main()
