#!/usr/bin/env bash
# Lints the tree with the committed settings: qmllint over every QML file of the modules
# (.qmllint.ini), clang-format over our C++ (.clang-format: any difference fails) and
# clang-tidy over it (.clang-tidy). Any warning fails the run.
#   scripts/lint.sh [all|qml|format|cpp]
# qmllint needs a configured build directory ($ORVANE_BUILD_DIR, default build; scripts/build.sh
# makes one). clang-tidy reads the compile commands of $ORVANE_TIDY_BUILD_DIR (default the same)
# and lints several files to one run (scripts/tidy_bundles.py), about three times faster.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${ORVANE_BUILD_DIR:-build}
tidy_build=${ORVANE_TIDY_BUILD_DIR:-$build}
part=${1:-all}
failed=0

if [ "$part" = all ] || [ "$part" = qml ]; then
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
fi

if [ "$part" = all ] || [ "$part" = format ]; then
    echo "lint: clang-format"
    # Our C++ everywhere but in build trees; `clang-format -i <file>` applies the format.
    mapfile -t sources < <(find src tests tools bench \( -name 'build*' -prune \) -o \
        \( -name '*.cpp' -o -name '*.h' \) -print | sort)
    if ! clang-format --dry-run -Werror "${sources[@]}"; then
        echo "lint: clang-format found differences (run clang-format -i on the files above)" >&2
        failed=1
    fi
fi

if [ "$part" = all ] || [ "$part" = cpp ]; then
    echo "lint: clang-tidy"
    tidy_log=$(mktemp)
    # Only our own sources, not the files the build generates, a folder's files to one run.
    python3 scripts/tidy_bundles.py "$tidy_build" "$root" "$(nproc)" 2>&1 \
        | sed 's/\x1b\[[0-9;]*m//g' >"$tidy_log"
    # It prints each finding once and fails when there is any.
    if [ "${PIPESTATUS[0]}" -ne 0 ]; then
        cat "$tidy_log"
        echo "lint: clang-tidy found problems" >&2
        failed=1
    else
        tail -n 1 "$tidy_log"
    fi
    rm -f "$tidy_log"
fi

exit "$failed"
