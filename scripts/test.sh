#!/usr/bin/env bash
# Sets up the machine and checks everything, in this order:
#  1. builds the app and its tests (scripts/build.sh) and lints them (scripts/lint.sh: qmllint,
#     clang-format and clang-tidy);
#  2. runs every test offscreen;
#  3. fuzzes the catalogue reader for 60 seconds;
#  4. builds the suite again with clang under AddressSanitizer and UndefinedBehaviorSanitizer
#     and runs it there.
# Any failure, lint warning, finding or sanitizer report fails. ORVANE_SANITIZED_TESTS=0 skips
# the sanitized suite for a quicker local run.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"
JOBS="$(nproc)"
GENERATOR=()
if command -v ninja >/dev/null 2>&1; then GENERATOR=(-G Ninja); fi
BUILD_DIR="${ORVANE_BUILD_DIR:-build}"
SECONDS=0
step() { printf '== %s (at %d:%02d)\n' "$1" $((SECONDS / 60)) $((SECONDS % 60)); }
# Each suite's CTest output, for the ten slowest tests printed at the end, pass or fail.
LOGS="$(mktemp -d)"
FINDINGS="$(mktemp -d)"
slowest() {
    for suite in normal sanitized; do
        if [ -s "$LOGS/$suite.log" ]; then
            echo "== the ten slowest tests of the $suite suite"
            bash "$ROOT/scripts/slowest-tests.sh" "$LOGS/$suite.log" 10 || true
        fi
    done
    rm -rf "$LOGS" "$FINDINGS"
}
trap slowest EXIT

bash scripts/setup.sh

step "build"
bash scripts/build.sh
step "lint"
bash scripts/lint.sh
step "normal suite"
(cd "$BUILD_DIR" &&
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j"$JOBS") | tee "$LOGS/normal.log"

step "fuzz run of the catalogue reader (60 s)"
FUZZ_DIR="${ORVANE_FUZZ_BUILD_DIR:-build-fuzz}"
if [ ! -f "$FUZZ_DIR/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$FUZZ_DIR" "${GENERATOR[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DORVANE_FUZZ=ON -DORVANE_BUILD_TESTS=OFF
fi
cmake --build "$FUZZ_DIR" --parallel "$JOBS" --target fuzz_home_document
# New inputs go to a scratch folder; the committed seeds stay as they are. A fixed seed makes a
# finding reproducible from the log.
"$FUZZ_DIR/tests/fuzz/fuzz_home_document" -seed=1 -max_total_time=60 -max_len=65536 -print_final_stats=1 \
    -dict=tests/fuzz/json.dict -artifact_prefix="$FUZZ_DIR/" "$FINDINGS" tests/fuzz/corpus

if [ "${ORVANE_SANITIZED_TESTS:-1}" = "0" ]; then
    step "done"
    exit 0
fi

step "sanitized build (AddressSanitizer, UndefinedBehaviorSanitizer)"
SAN_DIR="${ORVANE_SANITIZE_BUILD_DIR:-build-sanitize}"
if [ ! -f "$SAN_DIR/CMakeCache.txt" ]; then
    # clang at -O1 without debug information: the checks need no more, and it builds in half the time.
    CC=clang CXX=clang++ CFLAGS="-O1 -g0" CXXFLAGS="-O1 -g0" cmake -S . -B "$SAN_DIR" "${GENERATOR[@]}" \
        -DCMAKE_BUILD_TYPE=None -DORVANE_SANITIZE=ON
fi
cmake --build "$SAN_DIR" --parallel "$JOBS"
step "sanitized suite"
# intercept_tls_get_addr=0: this toolchain's __tls_get_addr interceptor takes a malloc'd TLS block
# that happens to start 16 bytes into a page for an old glibc header; the leak checker's tracer
# then crashes at exit ("Tracer caught signal 11") after every test has passed.
(cd "$SAN_DIR" &&
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0:intercept_tls_get_addr=0" \
    LSAN_OPTIONS="suppressions=$ROOT/tests/sanitizers/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 900 -j"$JOBS") | tee "$LOGS/sanitized.log"
step "done"
