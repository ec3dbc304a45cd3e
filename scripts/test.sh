#!/usr/bin/env bash
# Sets up the machine, builds everything, lints it (scripts/lint.sh: any qmllint or clang-tidy
# warning fails), runs every test offscreen and fuzzes the catalogue reader for 60 seconds;
# with ORVANE_SANITIZED_TESTS=1 it also runs the suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer. Any failure, finding or sanitizer report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"
JOBS="$(nproc)"
GENERATOR=()
if command -v ninja >/dev/null 2>&1; then GENERATOR=(-G Ninja); fi

bash scripts/setup.sh

echo "== normal suite"
bash scripts/build.sh
echo "== lint"
bash scripts/lint.sh
(cd "${ORVANE_BUILD_DIR:-build}" &&
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j"$JOBS")

echo "== fuzz run of the catalogue reader (60 s)"
FUZZ_DIR="${ORVANE_FUZZ_BUILD_DIR:-build-fuzz}"
if [ ! -f "$FUZZ_DIR/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$FUZZ_DIR" "${GENERATOR[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DORVANE_FUZZ=ON -DORVANE_BUILD_TESTS=OFF
fi
cmake --build "$FUZZ_DIR" --parallel "$JOBS" --target fuzz_home_document
FINDINGS="$(mktemp -d)"
trap 'rm -rf "$FINDINGS"' EXIT
# New inputs go to a scratch folder; the committed seeds stay as they are. A fixed seed makes a
# finding reproducible from the log.
"$FUZZ_DIR/tests/fuzz/fuzz_home_document" -seed=1 -max_total_time=60 -max_len=65536 -print_final_stats=1 \
    -dict=tests/fuzz/json.dict -artifact_prefix="$FUZZ_DIR/" "$FINDINGS" tests/fuzz/corpus

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer adds about a
# quarter of an hour on a 2-core machine, so it runs when ORVANE_SANITIZED_TESTS=1.
if [ "${ORVANE_SANITIZED_TESTS:-0}" != "1" ]; then exit 0; fi

echo "== sanitized suite (AddressSanitizer, UndefinedBehaviorSanitizer)"
SAN_DIR="${ORVANE_SANITIZE_BUILD_DIR:-build-sanitize}"
if [ ! -f "$SAN_DIR/CMakeCache.txt" ]; then
    # clang at -O1 without debug information: the checks need no more, and it builds in half the time.
    CC=clang CXX=clang++ CFLAGS="-O1 -g0" CXXFLAGS="-O1 -g0" cmake -S . -B "$SAN_DIR" "${GENERATOR[@]}" \
        -DCMAKE_BUILD_TYPE=None -DORVANE_SANITIZE=ON
fi
cmake --build "$SAN_DIR" --parallel "$JOBS"
(cd "$SAN_DIR" &&
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0" \
    LSAN_OPTIONS="suppressions=$ROOT/tests/sanitizers/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 900 -j"$JOBS")
