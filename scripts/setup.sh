#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test Orvane.
set -euo pipefail

PACKAGES=(
    # build
    cmake g++ ninja-build pkg-config
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev libqt6svg6 libgl-dev libicu-dev
    # the translations: lupdate and lrelease, and CMake's qt_add_translations
    qt6-tools-dev qt6-l10n-tools
    # the WebP decoder of the gallery's pictures (Qt's image-format plugins)
    qt6-image-formats-plugins
    # the QML modules the screens import: Quick, Controls, Shapes, Dialogs (the gallery),
    # QtCore (its folders), WebEngine (the highlight player), Multimedia (the camera)
    qml6-module-qtqml qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
    qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtquick-shapes
    qml6-module-qtqml-workerscript qml6-module-qtquick-dialogs qml6-module-qtcore
    qml6-module-qt-labs-folderlistmodel qml6-module-qtwebengine qml6-module-qtmultimedia
    # the camera's media back end on Linux
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    # tests, lint and fuzzing (Xlib: the test that closes the app's window as a person does)
    qml6-module-qttest tzdata xvfb xauth libx11-dev python3 clang-tidy clang-format clang libclang-rt-14-dev
    # the accessibility tests switch Qt's accessibility on as a screen reader would (private API)
    qt6-base-private-dev
    # the package: CPack's DEB generator (dpkg-shlibdeps) and the checks of what it holds
    dpkg-dev lintian desktop-file-utils appstream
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
