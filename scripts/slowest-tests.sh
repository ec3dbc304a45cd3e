#!/usr/bin/env bash
# Prints the slowest tests of a CTest log (what `ctest` printed), slowest first:
#   scripts/slowest-tests.sh LOG [COUNT]      COUNT 10 unless given, 0 for all
# A test drifting toward its time-out shows here before it fails.
set -euo pipefail
log=$1
count=${2:-10}
# "  3/100 Test  #12: unit.tst_x .........   Passed    3.21 sec" (or "***Failed", "***Timeout")
sorted=$(sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) [ .]*(.*[^ ]) +([0-9.]+) sec$/\3 \1 \2/p' "$log" | sort -rn)
if [ "$count" -gt 0 ]; then sorted=$(head -n "$count" <<<"$sorted"); fi
awk '{ printf "%9.2f s  %s  (%s)\n", $1, $2, substr($0, index($0, $3)) }' <<<"$sorted"
