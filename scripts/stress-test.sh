#!/usr/bin/env bash
# Runs the normal suite while other work loads the machine, as on a busy user's machine or CI
# host: one busy loop per core (ORVANE_STRESS_LOAD to set how many) beside CTest's own parallel
# jobs. Prints each test's time and the ten slowest; fails if any test fails.
#   scripts/stress-test.sh [RUNS]     RUNS 1 unless given; stops at the first failing run
# It sets the machine up and builds like the test command (scripts/setup.sh, scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"
RUNS=${1:-1}
JOBS="$(nproc)"
LOAD=${ORVANE_STRESS_LOAD:-$JOBS}
BUILD_DIR="${ORVANE_BUILD_DIR:-build}"

bash scripts/setup.sh
bash scripts/build.sh

busy=()
stop_load() {
    if [ ${#busy[@]} -gt 0 ]; then kill "${busy[@]}" 2>/dev/null || true; fi
}
trap stop_load EXIT
for _ in $(seq "$LOAD"); do
    (while :; do :; done) &
    busy+=($!)
done

LOG="$(mktemp)"
for run in $(seq "$RUNS"); do
    echo "== loaded run $run of $RUNS ($LOAD busy loops, $(cut -d' ' -f1-3 /proc/loadavg) load)"
    SECONDS=0
    status=0
    (cd "$BUILD_DIR" &&
        QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j"$JOBS") >"$LOG" 2>&1 || status=$?
    grep -E '(Failed|Timeout|Not Run|Exception)' "$LOG" | grep -E '^ *[0-9]+/[0-9]+ Test' || true
    echo "== every test's time, run $run"
    bash "$ROOT/scripts/slowest-tests.sh" "$LOG" 0
    echo "== the ten slowest, run $run"
    bash "$ROOT/scripts/slowest-tests.sh" "$LOG" 10
    grep -E 'tests passed|tests failed' "$LOG" || true
    echo "== run $run took $((SECONDS / 60)) min $((SECONDS % 60)) s"
    if [ "$status" -ne 0 ]; then
        echo "== run $run failed; what CTest printed is in $LOG" >&2
        exit "$status"
    fi
done
rm -f "$LOG"
echo "== $RUNS loaded run(s) passed"
