#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# wayland_session.sh PROGRAM PLOT_RENDER SCALE: starts a Wayland compositor
# of its own (Weston, headless, drawing with pixman, at the given output
# scale) in a private runtime folder and a private D-Bus session, runs the
# program on Qt's Wayland platform, presses its buttons through AT-SPI
# (Wayland has no synthetic keys), and finds in Weston's screenshot the plot
# with exactly the pixels plot-render draws for the same steps. Everything
# it starts is bounded in time and ended by process id.
set -euo pipefail
program=$1
plot_render=$2
scale=$3
source "$(dirname "$0")/session_common.sh"
session_setup wayland_session weston weston-screenshooter convert identify
unset DISPLAY
socket="vlnoplet-test-$$"

# --debug offers the screenshot protocol; without pixman the headless
# backend draws nothing.
weston --backend=headless-backend.so --use-pixman --socket="$socket" --idle-time=0 --no-config --debug \
  --scale="$scale" --width=1280 --height=900 >"$work/weston.log" 2>&1 &
session_server $!
# Ready once its output is on and its shell has been started; the shell
# then needs a moment to put up its panel.
ready() { [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && grep -q "launching '.*weston-desktop-shell'" "$work/weston.log"; }
for _ in $(seq 100); do ready && break; sleep 0.1; done
ready || session_fail "weston did not start"
sleep 0.5
export WAYLAND_DISPLAY="$socket"
# Under the sanitizers: whole stacks for leaks, so those inside system
# libraries loaded and unloaded by Qt's Wayland platform can be matched.
if [[ -n "${ASAN_OPTIONS:-}" ]]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
fi

mkdir "$work/shots"
run_check wayland_check.py "$program" "$plot_render" "$scale" "$work/shots"
