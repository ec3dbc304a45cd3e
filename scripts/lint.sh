#!/usr/bin/env bash
# Lints the tree with the committed settings: qmllint over every QML file of the module
# (.qmllint.ini) and clang-tidy over our C++ (.clang-tidy). Any warning fails the run.
# Needs a configured build directory (scripts/build.sh makes one).
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${ORVANE_BUILD_DIR:-build}
failed=0

echo "lint: qmllint"
qml_log=$(mktemp)
cmake --build "$build" --target all_qmllint >"$qml_log" 2>&1
qml_status=$?
if [ "$qml_status" -ne 0 ] || grep -qE '^(Warning|Critical): ' "$qml_log"; then
    grep -E '^(Warning|Critical|Info): ' -A2 "$qml_log" || tail -n 40 "$qml_log"
    echo "lint: qmllint found problems" >&2
    failed=1
fi
rm -f "$qml_log"

echo "lint: clang-tidy"
tidy_log=$(mktemp)
# Only our own sources, not the files the build generates.
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "^$root/(src|tests|tools|bench)/.*\.cpp\$" 2>&1 \
    | sed 's/\x1b\[[0-9;]*m//g' >"$tidy_log"
tidy_status=${PIPESTATUS[0]}
if [ "$tidy_status" -ne 0 ] || grep -qE ': (warning|error): ' "$tidy_log"; then
    grep -E ': (warning|error): ' -A3 "$tidy_log" || tail -n 40 "$tidy_log"
    echo "lint: clang-tidy found problems" >&2
    failed=1
fi
rm -f "$tidy_log"

exit "$failed"
