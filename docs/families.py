#!/usr/bin/env python3
"""Writes what docs/families.md shows of the families of raytally-gen, from
the built generator, so that kit/families.h's table stays their one
description:

- the table of docs/families.md, between its two marks, from
  `raytally-gen --list --tab`: each family, what its tests hold, what they
  break, and the wrong answers of kit/wrong it breaks, with the least C and
  K at which a package holds them (kit/package.h's `wrongs`);
- docs/families.png: one panel for each family, the plot that
  `raytally-gen draw` makes of its test of 200 points, so that a setter
  sees what each family's tests look like: the reference point (the ring),
  the points, each ray a spoke as wide as its count, the answer's in red.
  Coordinates are up to 100, but for packed and hash, whose rays need
  room: up to 10^9.  It writes docs/families.svg, the panels side by side,
  and renders it with rsvg-convert (Debian's librsvg2-bin).

The test readme-families (tests/readme.py) fails while the page's table
is not what this script writes now.

    python3 docs/families.py [GEN]          (from the top of the repository;
                                             GEN: build/release/raytally-gen)
    python3 docs/families.py --page [GEN]   the page's table alone
"""

import os
import re
import subprocess
import sys

PAGE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "families.md")
BEGIN = "<!-- The table, from raytally-gen --list --tab: python3 docs/families.py writes it. -->\n"
END = "<!-- The end of the table. -->\n"


def number(n):
    """A bound as the docs write it: 2·10^8, 2^32, or its digits."""
    for e in range(18, 3, -1):
        if n % 10 ** e == 0:
            d = n // 10 ** e
            return ("" if d == 1 else f"{d}·") + f"10^{e}"
    if n >= 1 << 16 and n & (n - 1) == 0:
        return f"2^{n.bit_length() - 1}"
    return str(n)


def cell(text):
    """Text as one cell of a Markdown table: the characters that would end
    the cell or start emphasis or a tag kept as they are."""
    text = text.replace("\\", "\\\\").replace("|", "\\|").replace("*", "\\*")
    return re.sub(r"<(?=[A-Za-z/!?])", r"\\<", text)


def wrong(answer):
    """One wrong answer of the fifth field: FILE FOLDER C K."""
    file, folder, c, k = answer.split(" ")
    said = []
    if folder == "time_limit_exceeded":
        said.append("too slow")
    elif folder == "run_time_error":
        said.append("a run-time error")
    if int(c) > 1:
        said.append(f"from C = {number(int(c))}")
    if int(k) > 1:
        said.append(f"K = {number(int(k))}")
    return f"`{file}`" + (f" ({', '.join(said)})" if said else "")


def table(listed):
    """The page's table, from what `raytally-gen --list --tab` prints."""
    rows = ["| family | its tests hold | it breaks | wrong answers in `kit/wrong` it breaks |\n",
            "|---|---|---|---|\n"]
    for line in listed.splitlines():
        name, what, breaks, aim, wrongs = line.split("\t")
        rows.append(f"| `{name}`{' (time)' if aim == 'time' else ''} | {cell(what)} | {cell(breaks)} | "
                    f"{', '.join(wrong(w) for w in wrongs.split(',') if w)} |\n")
    return "".join(rows)


def page_with(page, listed):
    """The page, its table written again; None if it has no marks."""
    start, end = page.find(BEGIN), page.find(END)
    if start < 0 or end < start:
        return None
    return page[:start + len(BEGIN)] + table(listed) + page[end:]


def listed(gen, before=()):
    """What the generator's --list --tab prints, its line ends as on Unix."""
    out = subprocess.run(list(before) + [gen, "--list", "--tab"], capture_output=True, check=True).stdout
    return out.decode("utf-8").replace("\r\n", "\n")


def picture(gen, families):
    cols, side, head = 5, 280, 28  # panels a row, a panel's plot in pixels, the name above it
    rows = (len(families) + cols - 1) // cols
    width, height = cols * side, 40 + rows * (side + head)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}">\n<rect width="{width}" height="{height}" fill="#ffffff"/>\n'
           f'<text x="{width // 2}" y="26" font-family="sans-serif" font-size="17" font-weight="bold" '
           f'text-anchor="middle" fill="#222222">raytally-gen FAMILY 200 1 --max C, drawn by raytally-gen draw: '
           f'C = 100, or 10^9 for packed and hash</text>\n']
    for j, f in enumerate(families):
        big = f in ("packed", "hash")
        test = subprocess.run([gen, f, "200", "1", "--max", "1000000000" if big else "100"],
                              capture_output=True, check=True).stdout
        svg = subprocess.run([gen, "draw"], input=test, capture_output=True, check=True).stdout.decode()
        answer = re.search(r"the answer is (\d+)", svg).group(1)
        x, y = (j % cols) * side, 40 + (j // cols) * (side + head)
        # The picture's plot alone: its square, 560 pixels from (30, 50), in
        # the tenths of a pixel the picture is laid out in.
        body = svg.split("\n", 1)[1]
        body = re.sub(r'^<svg [^>]*>', f'<svg x="{x}" y="{y + head}" width="{side}" height="{side}" '
                      f'viewBox="300 500 5600 5600">', body)
        out.append(f'<text x="{x + side // 2}" y="{y + head - 6}" font-family="sans-serif" font-size="15" '
                   f'text-anchor="middle" fill="#222222">{f}{" (C = 10^9)" if big else ""}: answer {answer}</text>\n')
        out.append(body)
    out.append("</svg>\n")
    with open("docs/families.svg", "w") as t:
        t.writelines(out)
    subprocess.run(["rsvg-convert", "docs/families.svg", "-o", "docs/families.png"], check=True)


def main():
    args = sys.argv[1:]
    only_page = "--page" in args
    args = [a for a in args if a != "--page"]
    gen = args[0] if args else "build/release/raytally-gen"
    text = listed(gen)
    with open(PAGE, encoding="utf-8") as f:
        page = page_with(f.read(), text)
    if page is None:
        sys.exit(f"{PAGE} has no marks around its table")
    with open(PAGE, "w", encoding="utf-8") as f:
        f.write(page)
    if not only_page:
        picture(gen, [line.split("\t")[0] for line in text.splitlines()])


if __name__ == "__main__":
    main()
