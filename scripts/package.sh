#!/usr/bin/env bash
# Builds the app and its Debian package (CPack's DEB generator) into build/package
# (or $ORVANE_BUILD_DIR/package), and prints the package's path. Install it with
#   sudo apt install ./build/package/orvane_<version>_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${ORVANE_BUILD_DIR:-build}"
bash scripts/setup.sh
bash scripts/build.sh --target orvane_app orvane_package_docs
rm -rf "$BUILD_DIR/package"
(cd "$BUILD_DIR" && cpack -G DEB -B "$PWD/package" >/dev/null)
ls "$BUILD_DIR"/package/orvane_*.deb
