#!/usr/bin/env bash
# Configures and builds Orvane into ./build (or $ORVANE_BUILD_DIR): optimised, without debug
# information, which would add a quarter to the build time (configure your own directory with
# -DCMAKE_BUILD_TYPE=RelWithDebInfo to debug).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${ORVANE_BUILD_DIR:-build}"
GENERATOR=()
if command -v ninja >/dev/null 2>&1; then GENERATOR=(-G Ninja); fi
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S . -B "$BUILD_DIR" "${GENERATOR[@]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
fi
cmake --build "$BUILD_DIR" --parallel "$(nproc)" "$@"
