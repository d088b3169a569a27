#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# x11_run.sh COMMAND...: runs the command with an X server of its own
# (Xvfb) as DISPLAY, for libraries that need one (GTK's theme); the server
# is ended by process id, and one that does not come up fails within 10 s.
# X11_RUN_SCREEN sets the screen (default 1280x1024x24); several, separated
# by spaces, give the server as many screens (Qt sees each as a screen).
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
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
unset WAYLAND_DISPLAY
"$@"
