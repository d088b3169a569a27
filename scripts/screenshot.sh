#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on a virtual screen, draws beats of 9 and 10 periods with
# axes, and saves the window as docs/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh xvfb xauth xdotool imagemagick
cmake --preset default >/dev/null
cmake --build --preset default --target vlnoplet

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$program_pid" "$xvfb_pid" 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1

build/main_window/vlnoplet &
program_pid=$!
window=""
for _ in $(seq 50); do
  window=$(xdotool search --name '^Vlnoplet kmitov$' 2>/dev/null | head -n1 || true)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "the window did not appear" >&2; exit 1; }
sleep 0.5

# Positions are in the window's client area.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }
set_field() { click "$1" "$2"; xdotool key --window "$window" ctrl+a; xdotool type --window "$window" "$3"; sleep 0.2; }

set_field 60 159 9
set_field 60 183 10
click 22 62     # F1
click 22 102    # F2
click 54 234    # Vysledok
click 54 278    # Súradnicové osi
click 22 62     # F1 again: the button keeps the focus, not a field

import -window "$window" docs/screenshot.png
echo "wrote docs/screenshot.png"
