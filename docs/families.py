#!/usr/bin/env python3
"""Draws docs/families.png: one panel for each family of raytally-gen, the
plot that `raytally-gen draw` makes of its test of 200 points, so that a
setter sees what each family's tests look like: the reference point (the
ring), the points, each ray a spoke as wide as its count, the answer's in
red.  Coordinates are up to 100, but for packed and hash, whose rays need
room: up to 10^9.  It writes docs/families.svg, the panels side by side,
and renders it with rsvg-convert (Debian's librsvg2-bin).  The generator
must be built first.

    python3 docs/families.py [GEN]      (from the top of the repository;
                                         GEN: build/release/raytally-gen)
"""

import re
import subprocess
import sys

gen = sys.argv[1] if len(sys.argv) > 1 else "build/release/raytally-gen"
families = [line.split()[0] for line in subprocess.run([gen, "--list"], capture_output=True, check=True,
                                                       text=True).stdout.splitlines()]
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
