#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test Orvane.
set -euo pipefail

PACKAGES=(
    cmake g++ ninja-build pkg-config
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev libqt6svg6 libgl-dev
    qml6-module-qtqml qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
    qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtquick-shapes
    qml6-module-qtqml-workerscript qml6-module-qtquick-dialogs qml6-module-qttest
    libicu-dev tzdata xvfb xauth clang-tidy
    clang libclang-rt-14-dev
    qt6-webview-dev qml6-module-qtwebview qt6-webview-plugins qml6-module-qtwebengine
    qt6-multimedia-dev qml6-module-qtmultimedia gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    qml6-module-qtcore qml6-module-qt-labs-folderlistmodel
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
