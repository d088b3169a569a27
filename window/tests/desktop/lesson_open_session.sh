#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# lesson_open_session.sh BUILD_DIR: installs the build into a scratch prefix
# and, on an X server of its own, opens a lesson file as a person does: as
# the program's argument, then through the installed desktop entry with
# `gio open` and `xdg-open`, the MIME type known from the installed
# shared-mime-info file. Each time the window must come up with the lesson
# open (its title names it). Everything it starts is ended by process id.
set -euo pipefail
build=$1
source "$(dirname "$0")/session_common.sh"
session_setup lesson_open_session Xvfb xdotool xprop gio xdg-mime xdg-open update-mime-database update-desktop-database
session_x_server

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
update-mime-database "$prefix/share/mime"
update-desktop-database "$prefix/share/applications"
# Only this prefix's programs and data, and a desktop whose tools xdg-open
# hands to gio.
export XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config"
export XDG_CURRENT_DESKTOP=GNOME PATH="$prefix/bin:$PATH"
unset XDG_CONFIG_DIRS
export PULSE_SERVER=unix:/nonexistent/vlnoplet-test

lesson="$work/rázy.vlnoplet"
printf '# vlnoplet-lekcia 1\n# Rázy\nf1 9\nf2 10 0\nres 9 10 0\naxes\n' > "$lesson"

type=$(xdg-mime query filetype "$lesson")
[[ "$type" == application/x-vlnoplet-lesson ]] || session_fail "xdg-mime takes the lesson for '$type'"
default=$(xdg-mime query default application/x-vlnoplet-lesson)
[[ "$default" == sk.vlnoplet.VlnopletKmitov.desktop ]] || session_fail "the lesson opens with '$default'"
echo "MIME type: $type, opened by $default"

# Waits up to 20 s for a window whose title names the lesson, then ends
# the program that shows it.
expect_lesson_window() {
  local how=$1 window="" pid
  for _ in $(seq 200); do
    window=$(xdotool search --name "lekcia rázy.vlnoplet, krok 0 z 4" 2>/dev/null | head -1 || true)
    [[ -n "$window" ]] && break
    sleep 0.1
  done
  [[ -n "$window" ]] || session_fail "$how: no window with the lesson open came up"
  pid=$(xdotool getwindowpid "$window")
  echo "$how: $(xdotool getwindowname "$window")"
  kill "$pid"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  session_fail "$how: the program did not end"
}

vlnoplet "$lesson" >"$work/argument.log" 2>&1 &
session_server $!
expect_lesson_window "vlnoplet FILE"
gio open "$lesson" >"$work/gio.log" 2>&1
expect_lesson_window "gio open"
xdg-open "$lesson" >"$work/xdg-open.log" 2>&1
expect_lesson_window "xdg-open"
echo PASS
