"""Plants faults in the reader, one at a time, and shows that a test fails
on each: for every fault below, a copy of src/ with it is built as the
test `reader` builds the reader (tests/tokens.cpp: as built, with small
blocks, with SSE2 alone, the portable kernel, and the careful reader
alone, which is the oracle), and that test, or the table of cases on the
program, must fail.  A fault whose text is no longer in its file is said
so, and fails this script too: its line is to be written again for the
code as it is.  Not run by CTest; after a change to the reader:

    python3 tests/faults.py [--emulator WORD]... [--cxx COMPILER] [--only ARCH]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# (what the fault is, the machines it is built for, file, the text, the text planted)
FAULTS = [
    ("a byte one above '9' taken as a digit where a whole sub-block is converted (SSE2, AVX2)", "x86",
     "src/reader/kernels/sse2.h", "return digit_map(seen) == 0xffff;",
     "return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(seen.v, _mm_set1_epi8(10)), seen.v))) == 0xffff;"),
    ("a byte one above '9' taken as a digit where a token is converted alone (SSE2, AVX2)", "x86",
     "src/reader/kernels/sse2.h", "_mm_cmpeq_epi8(_mm_min_epu8(d.v, _mm_set1_epi8(9)), d.v)",
     "_mm_cmpeq_epi8(_mm_min_epu8(d.v, _mm_set1_epi8(10)), d.v)"),
    ("a byte one above '9' taken as a digit by the portable kernel", "any",
     "src/reader/kernels/portable.h", "(0x7f - 9) * ones", "(0x7f - 10) * ones"),
    ("a byte one above '9' taken as a digit by the NEON kernel's check of a whole sub-block", "arm",
     "src/reader/kernels/neon.h", "vmaxvq_u8(seen.v) <= 9", "vmaxvq_u8(seen.v) <= 10"),
    ("a byte one above '9' taken as a digit where a long token is read byte by byte", "any",
     "src/reader/values.h", "while (is_digit(static_cast<unsigned char>(d[-1])) && s - d < 20)",
     "while (static_cast<unsigned>(d[-1] - '0') < 11 && s - d < 20)"),
    ("a byte one above '9' taken as a digit by the careful reader", "any",
     "src/reader/bytes.h", "static_cast<unsigned>(c - '0') < 10", "static_cast<unsigned>(c - '0') < 11"),
    ("a tab counted as a line end in the last bytes of a window (SSE2)", "x86",
     "src/reader/kernels/sse2.h", "		return {white, lf, cr};",
     "		return {white, lf | (white & ~sep & ~cr & ~u64{0} << 48), cr};"),
    ("a tab counted as a line end by the portable kernel", "any",
     "src/reader/kernels/portable.h", "out.lf |= gather_bits(bytes_of(x, '\\n')) << j;",
     "out.lf |= gather_bits(bytes_of(x, '\\n') | bytes_of(x, '\\t')) << j;"),
    ("a vertical tab counted as a line end by the NEON kernel", "arm",
     "src/reader/kernels/neon.h", "lf[j] = vceqq_u8(c[j], vdupq_n_u8('\\n'));",
     "lf[j] = vorrq_u8(vceqq_u8(c[j], vdupq_n_u8('\\n')), vceqq_u8(c[j], vdupq_n_u8('\\v')));"),
    ("the white space byte after a token counted in its line", "any",
     "src/reader/tokens.h", "K::popcount(line_ends[w] & ~before)", "K::popcount(line_ends[w] & ~before & ~(before + 1))"),
    ("the LF of a CR LF across two windows counted as a line end of its own", "any",
     "src/reader/tokens.h", "line_ends[w] = b.cr | (b.lf & ~(b.cr << 1 | cr_before));",
     "line_ends[w] = b.cr | (b.lf & ~(b.cr << 1));"),
    ("a sub-block's CRs not looked at for its line ends", "any", "src/reader/tokens.h", "crs |= b.cr;", ""),
    ("the LFs of a window's second half lost (AVX2)", "x86",
     "src/reader/kernels/avx2.h", "lf |= u64{static_cast<std::uint32_t>(_mm256_movemask_epi8(l))} << j;",
     "lf |= u64{static_cast<std::uint32_t>(_mm256_movemask_epi8(l))};"),
    ("the second stage gone on a token late after the one it stopped at", "any",
     "src/reader/reader.h", "++next_;", "next_ += 2;"),
]

BUILDS = [("", []), ("blocks", ["-DRAYTALLY_BLOCK=192"]), ("narrow", ["-DRAYTALLY_BLOCK=192", "-DRAYTALLY_NARROW"]),
          ("portable", ["-DRAYTALLY_BLOCK=192", "-DRAYTALLY_PORTABLE"])]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--cxx", default="g++")
    ap.add_argument("--emulator", action="append", default=[])
    ap.add_argument("--only", choices=["x86", "arm"], default="x86", help="the machine the compiler builds for")
    opts = ap.parse_args()
    emu = sum((["--emulator", w] for w in opts.emulator), [])
    work = tempfile.mkdtemp(prefix="raytally-faults-")
    lost = caught = 0
    try:
        for what, machines, path, text, planted in FAULTS:
            if machines not in ("any", opts.only):
                continue
            tree = os.path.join(work, "tree")
            shutil.rmtree(tree, ignore_errors=True)
            shutil.copytree(os.path.join(ROOT, "src"), os.path.join(tree, "src"))
            shutil.copytree(os.path.join(ROOT, "tests"), os.path.join(tree, "tests"))
            with open(os.path.join(tree, path)) as f:
                source = f.read()
            if source.count(text) != 1:
                print(f"LOST: {what}: {path} does not hold its text once")
                lost += 1
                continue
            with open(os.path.join(tree, path), "w") as f:
                f.write(source.replace(text, planted))
            exes = []
            for name, flags in BUILDS + [("careful", ["-DRAYTALLY_CAREFUL"]), ("program", [])]:
                exe = os.path.join(work, "tokens-" + (name or "built"))
                src = os.path.join(tree, "src/main.cpp" if name == "program" else "tests/tokens.cpp")
                subprocess.run([opts.cxx, "-std=c++17", "-O2", "-static", *flags, src, "-o", exe], check=True)
                exes.append(exe)
            *readers, careful, program = exes
            reader = subprocess.run([sys.executable, os.path.join(ROOT, "tests/reader.py"), careful, *emu, "100",
                                     *readers], capture_output=True, text=True)
            cases = subprocess.run([sys.executable, os.path.join(ROOT, "tests/cases.py"), program, *emu,
                                    os.path.join(ROOT, "tests/cases.txt")], capture_output=True, text=True)
            by = [t for t, p in [("reader", reader), ("cases", cases)] if p.returncode != 0]
            print(f"{'caught' if by else 'MISSED'}: {what}" + (f": by {' and '.join(by)}" if by else ""))
            caught += bool(by)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    planted = sum(m in ("any", opts.only) for _, m, *_ in FAULTS)
    print(f"{caught} of {planted} faults caught, {lost} lost")
    return 0 if caught + lost == planted and lost == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
