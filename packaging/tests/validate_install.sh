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
# Lesson files: the MIME type is known from the name and from the first
# line, and the entry opens it.
mime="$prefix/share/mime"
update-mime-database "$mime"
grep -q "^MimeType=application/x-vlnoplet-lesson;$" "$entry"
grep -q "^Exec=vlnoplet %f$" "$entry"
test -f "$prefix/share/icons/hicolor/scalable/mimetypes/application-x-vlnoplet-lesson.svg"
lesson=$(mktemp -d)
trap 'rm -rf "$prefix" "$lesson"' EXIT
printf '# vlnoplet-lekcia 1\nf1 9\n' > "$lesson/a.vlnoplet"
printf '# vlnoplet-lekcia 1\nf1 9\n' > "$lesson/bez-pripony"
for file in a.vlnoplet bez-pripony; do
  type=$(XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$lesson/none" \
         gio info -a standard::content-type "$lesson/$file" | sed -n 's/^ *standard::content-type: //p')
  [[ "$type" == application/x-vlnoplet-lesson ]] || { echo "$file is taken for $type" >&2; exit 1; }
done
echo "installed files are valid"
