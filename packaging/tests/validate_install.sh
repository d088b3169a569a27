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
entry="$prefix/share/applications/$id.desktop"
# Not a warning, not even a hint (a second main category would put the
# program twice in some menus).
notes=$(desktop-file-validate "$entry" 2>&1)
[[ -z "$notes" ]] || { echo "desktop-file-validate: $notes" >&2; exit 1; }
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"

test -x "$prefix/bin/vlnoplet"
test -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
for size in 32 64 128; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size"
done
grep -q "^Name=Vlnoplet kmitov$" "$entry"
grep -q "^Categories=Education;Physics;$" "$entry"
# The entry names an icon and a program that are installed.
icon=$(sed -n 's/^Icon=//p' "$entry")
test -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" || { echo "the entry's icon $icon is not installed" >&2; exit 1; }
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
test -x "$prefix/bin/$program" || { echo "the entry's program $program is not installed" >&2; exit 1; }
echo "installed files are valid"
