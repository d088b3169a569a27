#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# check_deb.sh BUILD_DIR APP_ID: makes the .deb with CPack and checks what it
# holds, what it depends on, that lintian finds no error or warning in it,
# and that the packaged program starts.
set -euo pipefail
build=$1
id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
deb=$(ls "$work"/vlnoplet_*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 fonts-liberation; do
  grep -q "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends" >&2; exit 1; }
done
recommends=$(dpkg-deb -f "$deb" Recommends)
for wanted in qt6-translations-l10n qt6-wayland; do
  grep -q "$wanted" <<<"$recommends" || { echo "Recommends lacks $wanted: $recommends" >&2; exit 1; }
done

# lintian's errors and warnings; its information tags are left.
report=$(lintian --fail-on error,warning "$deb" 2>/dev/null) || {
  echo "lintian rejects the package:" >&2
  printf '%s\n' "$report" >&2
  exit 1
}

contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/vlnoplet ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/$id.svg ./usr/share/icons/hicolor/128x128/apps/$id.png \
            ./usr/share/man/man1/vlnoplet.1.gz ./usr/share/man/sk/man1/vlnoplet.1.gz \
            ./usr/share/doc/vlnoplet/copyright ./usr/lib/vlnoplet/sound/libvlnoplet-sound-output.so \
            ./usr/lib/vlnoplet/print/libvlnoplet-print.so \
            ./usr/share/doc/vlnoplet/changelog.gz; do
  grep -q " $path\$" <<<"$contents" || { echo "the package lacks $path" >&2; exit 1; }
done

# The packaged program starts and keeps running until it is stopped.
dpkg-deb -x "$deb" "$work/root"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$work/root/usr/bin/vlnoplet" || status=$?
[[ $status -eq 124 ]] || { echo "the packaged program ended with $status" >&2; exit 1; }
echo "package $(basename "$deb") is sound"
