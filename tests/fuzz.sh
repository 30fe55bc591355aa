#!/usr/bin/env bash
# Fuzzes raytally with AFL++ (Debian package afl++) for SECONDS seconds
# (default 600), built with AddressSanitizer and UndefinedBehaviorSanitizer
# so that any undefined behaviour is a crash, then checks the answer or the
# refusal of every input AFL++ kept against the brute force of replay.py.
# Then fuzzes the reader, as built, with SSE2 alone and with the portable
# kernel, against the careful reader for as long (tests/differ.cpp: the same
# numbers and lines or the same refusal, with blocks of 192 bytes so that
# tokens cross blocks and sub-blocks), where any difference is a crash.
#
#     bash tests/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
out=build/fuzz
mkdir -p $out/seeds
# The tally's first table is 8 slots, so that the small inputs AFL++ tries
# reach its doublings and the pipeline that starts once it has grown.
AFL_USE_ASAN=1 AFL_USE_UBSAN=1 afl-clang-fast++ -std=c++20 -O2 -fno-sanitize-recover=all \
  -DRAYTALLY_LEAST=3 -o $out/raytally src/main.cpp
# The seeds are the inputs of the table of cases.
python3 - "$out/seeds" <<'PY'
import sys
sys.path.insert(0, "tests")
from cases import cases
for no, name, data, expect in cases("tests/cases.txt"):
    open(f"{sys.argv[1]}/case{no:03}", "wb").write(data)
PY
rm -rf $out/findings
AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 \
  afl-fuzz -i $out/seeds -o $out/findings -m none -t 1000 -V "$seconds" -- $out/raytally \
  > $out/afl.log 2>&1 || { tail -n 20 $out/afl.log; exit 1; }
grep -E '^(execs_done|execs_per_sec|corpus_count|saved_crashes|saved_hangs|run_time)' \
  $out/findings/default/fuzzer_stats
python3 tests/replay.py build/release/raytally $out/findings/default/queue \
  $out/findings/default/crashes $out/findings/default/hangs

cxx() { AFL_USE_ASAN=1 AFL_USE_UBSAN=1 afl-clang-fast++ -std=c++17 -O2 -fno-sanitize-recover=all "$@"; }
cxx -c -DTOKENS_ENTRY=read_fast -DRAYTALLY_BLOCK=192 -o $out/fast.o tests/tokens.cpp
cxx -c -DTOKENS_ENTRY=read_narrow -DRAYTALLY_BLOCK=192 -DRAYTALLY_NARROW -o $out/narrow.o tests/tokens.cpp
cxx -c -DTOKENS_ENTRY=read_portable -DRAYTALLY_BLOCK=192 -DRAYTALLY_PORTABLE -o $out/portable.o tests/tokens.cpp
cxx -c -DTOKENS_ENTRY=read_careful -DRAYTALLY_CAREFUL -o $out/careful.o tests/tokens.cpp
cxx -o $out/differ tests/differ.cpp $out/fast.o $out/narrow.o $out/portable.o $out/careful.o
rm -rf $out/differ-findings
AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 \
  afl-fuzz -i $out/seeds -o $out/differ-findings -m none -t 1000 -V "$seconds" -- $out/differ \
  > $out/differ.log 2>&1 || { tail -n 20 $out/differ.log; exit 1; }
grep -E '^(execs_done|execs_per_sec|corpus_count|saved_crashes|saved_hangs|run_time)' \
  $out/differ-findings/default/fuzzer_stats
crashes=$(find $out/differ-findings/default/crashes -type f -name 'id:*' | wc -l)
if [ "$crashes" -gt 0 ]; then
  echo "the reader and the careful reader differ on $crashes inputs, in $out/differ-findings/default/crashes"
  exit 1
fi
