#!/usr/bin/env bash
# The Debian package, checked as a machine would receive it: made by CPack from this build,
# judged by lintian, its desktop entry and metainfo validated, its dependencies installed here
# under the names it gives, then unpacked into a temporary root and started, offscreen, by its
# menu entry's command until its first frame.
#   check_package.sh BUILD_DIR VERSION
set -euo pipefail
BUILD_DIR="$1"
VERSION="$2"
ID=app.orvane.Orvane
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$BUILD_DIR" && cpack -G DEB -B "$WORK/out" >/dev/null)
DEB="$(ls "$WORK"/out/orvane_*.deb)"
echo "package: $(basename "$DEB") ($(du -h "$DEB" | cut -f1))"
[ "$(dpkg-deb -f "$DEB" Package)" = orvane ] || fail "package name"
[ "$(dpkg-deb -f "$DEB" Version)" = "$VERSION" ] || fail "version $(dpkg-deb -f "$DEB" Version), not $VERSION"

# Every dependency is a package of this Debian release, installed here by scripts/setup.sh.
depends="$(dpkg-deb -f "$DEB" Depends)"
echo "depends: $depends"
for want in libqt6core6 libqt6quick6 qml6-module-qtquick-controls qt6-image-formats-plugins qt6-qpa-plugins; do
    grep -qE "(^|, )$want( |,|$)" <<<"$depends" || fail "no dependency on $want"
done
while read -r name; do
    dpkg-query -W -f='${Status}\n' "$name" 2>/dev/null | grep -q "install ok installed" ||
        fail "dependency $name is not an installed package"
done < <(tr ',' '\n' <<<"$depends" | sed -E 's/\(.*\)//; s/\|.*//; s/^ +//; s/ +$//' | grep -v '^$')

# No lintian error (warnings and notes are printed, not judged).
lintian --fail-on error "$DEB" || fail "lintian"

ROOT="$WORK/root"
dpkg-deb -x "$DEB" "$ROOT"
[ -x "$ROOT/usr/bin/orvane" ] || fail "no /usr/bin/orvane"
if readelf -d "$ROOT/usr/bin/orvane" | grep -qE 'R(UN)?PATH'; then fail "the program carries a run path"; fi
desktop-file-validate "$ROOT/usr/share/applications/$ID.desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$ROOT/usr/share/metainfo/$ID.metainfo.xml" || fail "metainfo"
grep -q "<release version=\"$VERSION\"" "$ROOT/usr/share/metainfo/$ID.metainfo.xml" || fail "metainfo release"
for size in 16 24 32 48 64 128 256 512; do
    icon="$ROOT/usr/share/icons/hicolor/${size}x${size}/apps/$ID.png"
    [ -f "$icon" ] || fail "no ${size}px icon"
    # The PNG header's width and height.
    [ "$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4, $7*256+$8}')" = "$size $size" ] ||
        fail "the ${size}px icon is not ${size}x${size}"
done
[ -f "$ROOT/usr/share/doc/orvane/copyright" ] || fail "no copyright"

# The menu entry's command, found on a PATH that leads into the unpacked root.
exec_line="$(sed -n 's/^Exec=//p' "$ROOT/usr/share/applications/$ID.desktop")"
program="${exec_line%% *}"
[ -x "$ROOT/usr/bin/$program" ] || fail "the entry's command $program is not in /usr/bin"
version_text="$(PATH="$ROOT/usr/bin:$PATH" "$program" --version)"
[ "$version_text" = "Orvane $VERSION" ] || fail "--version says '$version_text'"
out="$(cd "$WORK" && PATH="$ROOT/usr/bin:$PATH" QT_QPA_PLATFORM=offscreen ORVANE_EXIT_AT_FIRST_FRAME=1 \
    timeout 120 "$program" 2>&1)" || fail "the unpacked app did not start: $out"
grep -q "orvane: first frame" <<<"$out" || fail "no first frame: $out"
echo "the unpacked app ($exec_line) drew its first frame"
