#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# validate_install.sh BUILD_DIR APP_ID: installs the build into a scratch
# prefix and checks the desktop entry and metainfo with the desktop's own
# validators, and that every icon is where the desktop looks for it.
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"

test -x "$prefix/bin/vlnoplet"
test -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
for size in 32 64 128; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size"
done
grep -q "^Name=Vlnoplet kmitov$" "$prefix/share/applications/$id.desktop"
grep -q "^Categories=Education;Science;Physics;$" "$prefix/share/applications/$id.desktop"
echo "installed files are valid"
