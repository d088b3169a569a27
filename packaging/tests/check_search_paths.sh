#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# check_search_paths.sh BUILD: no program or module in the build tree looks
# for libraries in the folder it is started from. Every built ELF's RUNPATH
# and RPATH hold only absolute or $ORIGIN-based entries (an empty entry, or
# a relative one, is read against the current folder), and the program and
# plot-render, started from a folder where a planted libQt6Core.so.6 says
# so when loaded, do not load it.
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v readelf >/dev/null || fail "readelf is missing (the set-up installs binutils)"
command -v cc >/dev/null || fail "cc is missing (the set-up installs build-essential)"

checked=0
while IFS= read -r -d '' file; do
  [[ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" == '177ELF' ]] || continue
  dynamic=$(readelf -d "$file" 2>/dev/null) || continue
  [[ "$dynamic" == *'(NEEDED)'* ]] || continue
  while IFS= read -r paths; do
    # "a::b", ":a", "a:" and "" all hold an empty entry.
    IFS=: read -r -a entries <<<"$paths:"
    [[ "$paths" != :* && "$paths" != *: && "$paths" != *::* && -n "$paths" ]] ||
      fail "$file searches the current folder: [$paths]"
    for entry in "${entries[@]}"; do
      [[ "$entry" == /* || "$entry" == '$ORIGIN'* ]] || fail "$file searches a relative folder: $entry in [$paths]"
    done
  done < <(sed -n 's/.*(R\(UN\)\?PATH).*\[\(.*\)\]$/\2/p' <<<"$dynamic")
  checked=$((checked + 1))
done < <(find "$build" -path "$build/CMakeFiles" -prune -o -type f \( -perm -u+x -o -name '*.so*' \) -print0)
((checked > 10)) || fail "only $checked linked files found in $build"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/planted.c" <<'C'
#include <stdio.h>
#include <unistd.h>
__attribute__((constructor)) static void planted(void)
{
    fputs("planted library loaded\n", stderr);
    _exit(97);
}
C
cc -shared -fPIC -o "$work/libQt6Core.so.6" "$work/planted.c"
cp "$work/libQt6Core.so.6" "$work/libQt6Gui.so.6"
for program in window/vlnoplet tools/plot_render/plot-render; do
  [[ -x "$build/$program" ]] || fail "$program is not built"
  status=0
  output=$(cd "$work" && "$build/$program" --version 2>&1) || status=$?
  [[ $status -eq 0 && "$output" != *planted* ]] ||
    fail "$program started in a folder with a planted libQt6Core.so.6: exit $status: $output"
done
echo "$checked linked files, none searching the current folder"
