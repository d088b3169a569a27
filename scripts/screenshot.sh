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
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$program_pid" "$xvfb_pid" 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1

build/window/vlnoplet &
program_pid=$!
window=""
for _ in $(seq 50); do
  window=$(xdotool search --name '^Vlnoplet kmitov$' 2>/dev/null | head -n1 || true)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "the window did not appear" >&2; exit 1; }
sleep 0.5

# A control's centre in the window's client area, from the tests' table of
# the window's controls.
centre() {
  /usr/bin/python3 -c 'import json, sys
for c in json.load(open(sys.argv[1])):
    if c["name"] == sys.argv[2]:
        print(c["x"] + c["width"] // 2, c["y"] + c["height"] // 2)' window/tests/controls.json "$1"
}
click() { read -r x y < <(centre "$1"); xdotool mousemove --window "$window" "$x" "$y" click 1; sleep 0.2; }
set_field() { click "$1"; xdotool key --window "$window" ctrl+a; xdotool type --window "$window" "$2"; sleep 0.2; }

set_field ff1 9
set_field ff2 10
click F1
click sinus
click Vysledok
click suradnice
click F1     # again: the button keeps the focus, not a field

import -window "$window" docs/screenshot.png
echo "wrote docs/screenshot.png"
