#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# x11_run.sh COMMAND...: runs the command with an X server of its own
# (Xvfb) as DISPLAY, for libraries that need one (GTK's theme); the server
# is ended by process id, and one that does not come up fails within 10 s.
# X11_RUN_SCREEN sets the screen (default 1280x1024x24); several, separated
# by spaces, give the server as many screens (Qt sees each as a screen).
# X11_RUN_WINDOW_MANAGER=openbox runs Openbox on it too, with settings of
# its own, and waits until it manages the screen.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb is missing (the set-up installs it)" >&2; exit 1; }
work=$(mktemp -d)
# Only the abstract socket, which goes with its server: a server of another
# test that ends as this one starts would otherwise unlink this one's
# /tmp/.X11-unix socket of the same number, and its clients could not
# connect. And no reset when the last client leaves: a server resetting
# refuses the connections that come meanwhile, so a program started right
# after a readiness check's client had gone could not open the display (1
# in about 75 runs on a loaded machine).
screens=()
for size in ${X11_RUN_SCREEN:-1280x1024x24}; do screens+=(-screen "$((${#screens[@]} / 2))" "$size"); done
Xvfb -displayfd 3 "${screens[@]}" -nolisten tcp -nolisten unix -noreset 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
manager=
trap 'for pid in $manager $server; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
unset WAYLAND_DISPLAY
if [[ -n "${X11_RUN_WINDOW_MANAGER:-}" ]]; then
  [[ "$X11_RUN_WINDOW_MANAGER" == openbox ]] || { echo "no window manager $X11_RUN_WINDOW_MANAGER" >&2; exit 1; }
  command -v openbox >/dev/null || { echo "openbox is missing (the set-up installs it)" >&2; exit 1; }
  mkdir -p "$work/home"
  HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  manager=$!
  # Managing once it names itself on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "openbox did not start: $(cat "$work/openbox.log")" >&2; exit 1; }
fi
"$@"
