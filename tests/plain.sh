#!/usr/bin/env bash
# Builds the program as a judge or a reader would, with the compiler alone
# and no build system: src/main.cpp with g++ and no flags at all (GCC's
# default is C++17), and as C++17 and C++20 with g++ and clang++; the
# single file with -Wall -Wextra; both with MinGW-w64 as C++17 where it is
# installed; a build that takes the portable fallbacks of src/bits.h; the
# floating-point modes below; and the fast floating-point flags, each
# refused or shown to change nothing; and the setters' tools, the
# generator both as one file and from kit/, and the wrong answers, with
# the generator's bytes checked in a 32-bit build.  The single file built
# as a judge builds it (g++ -O2 and -O3, Clang, MinGW-w64, 32-bit x86 with
# SSE2) must keep the pipeline's prefetches and its inline helpers, and
# count low zeros with tzcnt, not bsf, read from its disassembly.  Any word
# from a compiler fails, and the table of cases runs on every Linux build,
# the randomized test too on the portable and floating-point ones.  The one
# file built for 64-bit ARM at -O2 must read with NEON, read from its
# disassembly, and pass the table under qemu-aarch64 where it is installed;
# src/, kit/ and tests/*.cpp must be as clang-format 14 makes them
# (.clang-format), where that is installed, and no function of kit/ longer
# than 80 lines.  `bash tests/plain.sh arm` checks the ARM builds alone.
#
#     bash tests/plain.sh [arm]
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/plain
mkdir -p $out

build() {  # build NAME COMPILER ARGS...: fails on any output
  local name=$1
  shift
  if ! "$@" -o "$out/$name" >"$out/$name.log" 2>&1 || [ -s "$out/$name.log" ]; then
    echo "FAIL: $*"
    cat "$out/$name.log"
    exit 1
  fi
  echo "built: $*"
}

# The one file for 64-bit ARM, as a judge there builds it: its reader takes
# the NEON kernel, whose pairwise adds make a window's bitmaps from 16-byte
# compares, neither of which the portable kernel has, and the pipeline keeps
# its prefetches.  Built with Clang for
# that target where its sysroot is installed (Debian packages
# libc6-dev-arm64-cross, libstdc++-12-dev-arm64-cross,
# libgcc-12-dev-arm64-cross and binutils-aarch64-linux-gnu), and with GCC's
# cross compiler where it is (g++-aarch64-linux-gnu, which Debian does not
# install beside g++-multilib: CI runs `bash tests/plain.sh arm` last).
neon() {  # neon NAME COMPILER ARGS...
  local name=$1 dis
  shift
  build "$name" "$@" -std=c++17 -O2 -Wall -Wextra -static single/raytally.cpp
  dis=$($objdump_arm -d -C --no-show-raw-insn "$out/$name")
  if ! grep -qE 'addp\s+v[0-9]+\.16b' <<<"$dis" || ! grep -qE 'cmeq\s+v[0-9]+\.16b' <<<"$dis"; then
    echo "FAIL: $out/$name: no NEON in the reader"
    exit 1
  fi
  # The pipeline's three prefetches, as kept() reads them on x86.
  local n
  n=$(awk '/^[0-9a-f]+ <.*>:$/ { on = index($0, "::run_pipeline(") || index($0, "<main>:") }
    on && /prfm/ { n++ } END { print n + 0 }' <<<"$dis")
  if [ "$n" -lt 3 ]; then
    echo "FAIL: $out/$name: $n prefetches in the pipeline's loop, not 3"
    exit 1
  fi
  echo "neon: $out/$name: the reader takes NEON, $n prefetches in the pipeline's loop"
  if command -v qemu-aarch64 >/dev/null; then
    python3 tests/cases.py "$out/$name" --emulator qemu-aarch64 tests/cases.txt >$out/cases.log || { cat $out/cases.log; exit 1; }
    echo "cases on $out/$name under qemu-aarch64: $(tail -n 1 $out/cases.log)"
  fi
}
arm() {
  local built=
  objdump_arm=$(command -v aarch64-linux-gnu-objdump || command -v llvm-objdump || true)
  if [ -n "$objdump_arm" ] &&
    echo 'int main() {}' | clang++ --target=aarch64-linux-gnu -static -x c++ - -o $out/arm-probe 2>/dev/null; then
    neon arm-clang++-single clang++ --target=aarch64-linux-gnu
    built=yes
  fi
  if [ -n "$objdump_arm" ] && command -v aarch64-linux-gnu-g++ >/dev/null; then
    neon arm-g++-single aarch64-linux-gnu-g++
    built=yes
  fi
  if [ -z "$built" ]; then
    echo "no build for 64-bit ARM: install the aarch64 sysroot or g++-aarch64-linux-gnu"
    [ "${CI:-}" != true ] || exit 1
  fi
}
if [ "${1:-}" = arm ]; then
  arm
  exit 0
fi

# src/, kit/ and tests/*.cpp as .clang-format has them; clang-format's
# other versions format a little differently, so only 14's is asked.
if command -v clang-format-14 >/dev/null || clang-format --version 2>/dev/null | grep -q 'version 14\.'; then
  format=$(command -v clang-format-14 || command -v clang-format)
  if ! { find src kit \( -name '*.h' -o -name '*.cpp' \) && ls tests/*.cpp; } | sort |
    xargs "$format" --dry-run --Werror 2>$out/format.log; then
    head -n 20 $out/format.log
    echo "FAIL: src/, kit/ or tests/*.cpp is not as .clang-format has it: run $format -i on it"
    exit 1
  fi
  echo "formatted: src/, kit/ and tests/*.cpp as .clang-format has them"
fi
# No function of kit/ is longer than 80 lines, from the first line of its
# head to its closing brace: in code as clang-format lays it out, a body
# opened at the end of a line with at most two tabs before it and closed
# by a line of those tabs and "}" alone (a struct's ends in "};").
long=$(find kit \( -name '*.h' -o -name '*.cpp' \) | sort | python3 -c '
import sys
for name in sys.stdin.read().split():
    lines = open(name, encoding="utf-8").read().split("\n")
    tabs = [len(line) - len(line.lstrip("\t")) for line in lines]
    for i, line in enumerate(lines):
        d = tabs[i]
        if not line.endswith("{") or d > 2 or line[d:d + 1] == " " or line.endswith("= {") or \
                line[d:].split(" ")[0] in ("namespace", "struct", "class", "enum", "union", "extern"):
            continue
        head = i  # back over the lines of the head, continued by four spaces
        while head > 0 and tabs[head - 1] == d and lines[head - 1][d:d + 4] == "    " and \
                not lines[head - 1].endswith((";", "{", "}")):
            head -= 1
        end = i + 1
        while end < len(lines) and (not lines[end].strip() or lines[end].startswith("#") or tabs[end] > d or
                                    lines[end][d:d + 4] == "    "):
            end += 1
        if end < len(lines) and lines[end] == "\t" * d + "}" and end - head + 1 > 80:
            print(f"{name}:{head + 1}: {end - head + 1} lines: {lines[head].strip()}")
')
if [ -n "$long" ]; then
  echo "$long"
  echo "FAIL: a function of kit/ is longer than 80 lines: split it by its steps"
  exit 1
fi
echo "short: every function of kit/ at most 80 lines"

bins=()
for cxx in g++ clang++; do
  stds=(-std=c++17 -std=c++20)
  [ $cxx = g++ ] && stds=("" "${stds[@]}")
  for std in "${stds[@]}"; do
    name=$cxx${std:+-${std#-std=}}
    build "$name-main" $cxx -O2 $std src/main.cpp
    build "$name-single" $cxx -O2 $std -Wall -Wextra single/raytally.cpp
    bins+=("$out/$name-main" "$out/$name-single")
  done
done
# What a judge's build keeps of the design, read from its disassembly: the
# pipeline's loop (run_pipeline, or main where the compiler took that in)
# holds the three prefetches of pipeline.h, the two of a batch's home slots
# and the one of an entry found (prefetch() in src/bits.h says how a
# compiler may lose them), and the functions the loop counts on inline left
# no copy out of line.
kept() {  # kept BINARY [OBJDUMP]
  local bin=$1 objdump=${2:-objdump} dis loop out
  dis=$($objdump -d -C --no-show-raw-insn "$bin")
  loop='::run_pipeline('
  grep -qF "<(anonymous namespace)$loop" <<<"$dis" || loop='<main>:'
  local n
  n=$(awk -v f="$loop" '/^[0-9a-f]+ <.*>:$/ { on = index($0, f) }
    on && /prefetcht0/ { n++ } END { print n + 0 }' <<<"$dis")
  if [ "$n" -lt 3 ]; then
    echo "FAIL: $bin: $n prefetches in $loop, not the pipeline's 3"
    exit 1
  fi
  out=$(grep -E '^[0-9a-f]+ <\(anonymous namespace\)::(table::)?(prefetch|fetch_home|fetch_entry|home|at_home|probe<.*>|search<.*>|look_up|count_point|count_by_look|count_on|lies_on|same_signs|parallel|mulhi|between|key_of|offset_hash|key_hash|pair_hash|word_share)\(' <<<"$dis" || true)
  if [ -n "$out" ]; then
    echo "FAIL: $bin: out of line: $out"
    exit 1
  fi
  # A count of low zeros that is a bsf waits on its register's last writer
  # (lowest_one() in src/bits.h).  Only reduced(), built for size as it is
  # cold, may keep one.
  out=$(awk '/^[0-9a-f]+ <.*>:$/ { f = $0 } /\tbsf / && f !~ /::reduced\(/ { print f }' <<<"$dis" | sort -u)
  if [ -n "$out" ]; then
    echo "FAIL: $bin: bsf, not tzcnt, in $out"
    exit 1
  fi
  # The reader's kernel is SSE2's (reader/kernel.h), with AVX2's beside it
  # on x86-64: the portable kernel reads the same numbers, only slower.
  if ! grep -qE '\spmovmskb\s' <<<"$dis"; then
    echo "FAIL: $bin: the reader does not take the SSE2 kernel"
    exit 1
  fi
  if $objdump -f "$bin" | grep -q 'x86-64' && ! grep -qE 'vpmovmskb\s+%ymm' <<<"$dis"; then
    echo "FAIL: $bin: the reader has no AVX2 kernel"
    exit 1
  fi
  echo "kept: $bin: $n prefetches in the pipeline's loop, the hot loop's helpers inline, no bsf, the SSE2 kernel"
}
build g++-O3-single g++ -std=c++17 -O3 single/raytally.cpp
kept $out/g++-c++17-single
kept $out/g++-O3-single
kept $out/clang++-c++17-single
build portable g++ -std=c++17 -O2 -Wall -Wextra -DRAYTALLY_PORTABLE src/main.cpp
# The floating-point builds a judge may use: 32-bit x86 with x87 arithmetic
# in a GNU dialect (excess precision, double rounding), and contraction into
# fused multiply-adds wherever the compiler likes.
exact=(fma-g++ fma-clang++)
build fma-g++ g++ -std=gnu++17 -O2 -march=haswell -ffp-contract=fast src/main.cpp
build fma-clang++ clang++ -std=c++17 -O2 -march=haswell -ffp-contract=fast src/main.cpp
if echo 'int main() {}' | g++ -m32 -x c++ - -o $out/m32 2>/dev/null; then
  build x87 g++ -std=gnu++17 -O2 -m32 -mfpmath=387 src/main.cpp
  build m32-sse2 g++ -std=c++17 -O2 -m32 -msse2 single/raytally.cpp
  kept $out/m32-sse2
  m32=yes
  exact+=(x87)
else
  echo "no 32-bit build: install g++-multilib"
  [ "${CI:-}" != true ] || exit 1
fi
# Fast floating-point flags: those a compiler shows by a macro stop the
# build; under the rest, which no macro shows or which cannot change a key,
# the program compiles to the same instructions as without them.
refused() {  # refused COMPILER FLAGS...: each flag stops the build
  local cxx=$1 flag
  shift
  for flag in "$@"; do
    if $cxx -std=c++17 -O2 $flag -fsyntax-only single/raytally.cpp 2>/dev/null; then
      echo "FAIL: $cxx $flag builds"
      exit 1
    fi
  done
  echo "refused: $cxx with each of $*"
}
refused g++ -ffast-math -Ofast -freciprocal-math -funsafe-math-optimizations -ffinite-math-only
refused clang++ -ffast-math -Ofast -ffinite-math-only
same() {  # same COMPILER FLAGS...: the flags change no instruction
  local cxx=$1
  shift
  $cxx -std=c++17 -O2 -S -o $out/plain.s single/raytally.cpp
  $cxx -std=c++17 -O2 "$@" -S -o $out/flags.s single/raytally.cpp 2>/dev/null
  if ! diff <(grep -v ident $out/plain.s) <(grep -v ident $out/flags.s) >/dev/null; then
    echo "FAIL: $cxx $* changes the program's instructions"
    exit 1
  fi
  echo "same instructions: $cxx $*"
}
same clang++ -freciprocal-math
same clang++ -funsafe-math-optimizations
same clang++ -fassociative-math -fno-signed-zeros -fno-trapping-math
same g++ -fassociative-math -fno-signed-zeros -fno-trapping-math
same g++ -frounding-math
# The setters' tools: the generator as one file and from kit/, and the
# validator, each with MinGW-w64 too, and the wrong answers; the generator
# writes the same bytes as a 32-bit program.
tools=(single/raytally-gen.cpp kit/raytally-gen.cpp kit/raytally-validate.cpp)
if command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  build mingw-main.exe x86_64-w64-mingw32-g++-posix -std=c++17 -O2 src/main.cpp
  build mingw-single.exe x86_64-w64-mingw32-g++-posix -std=c++17 -O2 -Wall -Wextra single/raytally.cpp
  kept $out/mingw-single.exe x86_64-w64-mingw32-objdump
  for tool in "${tools[@]}"; do
    build "mingw-$(basename "$(dirname "$tool")")-$(basename "$tool" .cpp).exe" \
      x86_64-w64-mingw32-g++-posix -std=c++17 -O2 -Wall -Wextra "$tool"
  done
fi
for tool in "${tools[@]}"; do
  build "$(basename "$(dirname "$tool")")-$(basename "$tool" .cpp)" g++ -std=c++17 -O2 -Wall -Wextra "$tool"
done
for wrong in kit/wrong/*.cpp; do
  name=$(basename "$wrong" .cpp)
  build "wrong-$name" g++ -std=c++17 -O2 "$wrong"
done
if [ -n "${m32:-}" ]; then
  build gen-m32 g++ -std=c++17 -O2 -m32 -Wall -Wextra single/raytally-gen.cpp
  python3 tests/kit.py $out/gen-m32 gen $out/kit-raytally-validate tests/gen.txt >$out/gen.log || { cat $out/gen.log; exit 1; }
  echo "gen on $out/gen-m32: $(tail -n 1 $out/gen.log)"
fi

arm

for bin in "${bins[@]}" $out/portable "${exact[@]/#/$out/}"; do
  python3 tests/cases.py "$bin" tests/cases.txt >$out/cases.log || { cat $out/cases.log; exit 1; }
  echo "cases on $bin: $(tail -n 1 $out/cases.log)"
done
for bin in $out/portable "${exact[@]/#/$out/}"; do
  python3 tests/stress.py "$bin" 2000 >$out/stress.log || { cat $out/stress.log; exit 1; }
  echo "stress on $bin: $(tail -n 1 $out/stress.log)"
done
