"""Checks the README and the pages of docs/ against what they show:

- (no argument) the README shows docs/simple.cpp as it is: the README's
  copy, in the block of C++ that begins with the file's first line, must
  be the whole file, to the byte;
- `links`: every relative link and picture of README.md and docs/*.md
  names a file that exists, and a link to a heading (`#name`, in the page
  itself or in another page) names one that the page has, as GitHub names
  its headings;
- `families GEN`: the table of docs/families.md is what docs/families.py
  writes now from `GEN --list --tab`, so that kit/families.h stays the
  families' one description.

    python3 tests/readme.py
    python3 tests/readme.py links
    python3 tests/readme.py families GEN"""

import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def simple():
    text = read(os.path.join(ROOT, "docs", "simple.cpp"))
    readme = read(os.path.join(ROOT, "README.md"))
    first = text.splitlines()[0]
    start = readme.find("```cpp\n" + first + "\n")
    if start < 0:
        sys.exit("README.md shows no copy of docs/simple.cpp")
    start += len("```cpp\n")
    end = readme.find("```\n", start)
    if readme[start:end] != text:
        sys.exit("README.md's copy of docs/simple.cpp differs from the file: copy the file in")
    print("README.md shows docs/simple.cpp as it is")




def unfenced(page):
    """A page without its blocks of code, where a hash begins no heading
    and brackets make no link."""
    return re.sub(r"^```.*?^```[^\n]*$", "", page, flags=re.M | re.S)


def prose(page):
    """A page without its blocks of code and its code spans."""
    return re.sub(r"`[^`\n]*`", "``", unfenced(page))


def anchors(page):
    """The names GitHub gives the headings of a page: lower case, with
    neither punctuation nor code marks, spaces as hyphens, and -1, -2, ...
    after a name met before."""
    names, seen = set(), {}
    for title in re.findall(r"^#{1,6} +(.+?) *#* *$", unfenced(page), re.M):
        name = re.sub(r"[^\w\- ]", "", title.lower()).replace(" ", "-")
        n = seen.get(name, 0)
        seen[name] = n + 1
        names.add(name if n == 0 else f"{name}-{n}")
    return names




def links():
    pages = [os.path.join(ROOT, "README.md")] + sorted(glob.glob(os.path.join(ROOT, "docs", "*.md")))
    wrong, count = [], 0
    for page in pages:
        here = os.path.dirname(page)
        for target in re.findall(r"!?\[[^\]]*\]\(([^)\s]+)(?: +\"[^\"]*\")?\)", prose(read(page))):
            if re.match(r"[a-z]+:", target):
                continue  # a page elsewhere, not looked at here
            count += 1
            path, _, anchor = target.partition("#")
            full = os.path.normpath(os.path.join(here, path)) if path else page
            name = os.path.relpath(page, ROOT)
            if not os.path.exists(full):
                wrong.append(f"{name}: {target}: no such file")
            elif anchor and full.endswith(".md") and anchor not in anchors(read(full)):
                wrong.append(f"{name}: {target}: {os.path.relpath(full, ROOT)} has no heading #{anchor}")
    for w in wrong:
        print("FAIL: " + w)
    if wrong or count == 0:
        sys.exit(1)
    print(f"all {count} relative links of {len(pages)} pages name a file that exists, and a heading it has")


def families(gen):
    sys.path.insert(0, os.path.join(ROOT, "docs"))
    import families as page_maker
    page = read(page_maker.PAGE)
    want = page_maker.page_with(page, page_maker.listed(gen))
    if want is None:
        sys.exit("docs/families.md has no marks around its table")
    if want != page:
        sys.exit("docs/families.md's table is not what raytally-gen --list --tab says: "
                 "run python3 docs/families.py --page")
    print("docs/families.md's table is what raytally-gen --list --tab says")


def main():
    args = sys.argv[1:]
    if not args:
        simple()
    elif args == ["links"]:
        links()
    elif len(args) == 2 and args[0] == "families":
        families(args[1])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
