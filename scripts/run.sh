#!/usr/bin/env bash
# Sets up the machine, builds and starts the app (under Xvfb when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh --target orvane_app
APP="${ORVANE_BUILD_DIR:-build}/src/orvane"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1300x900x24" "$APP" "$@"
fi
exec "$APP" "$@"
