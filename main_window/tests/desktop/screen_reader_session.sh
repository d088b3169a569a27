#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# screen_reader_session.sh PROGRAM [CHECK]: starts an X server of its own
# (Xvfb), a private D-Bus session (the accessibility bus starts on demand
# inside it) and the program with accessibility on, then reads and drives the
# program from outside through AT-SPI, as a screen reader does, with the
# check script CHECK (screen_reader_check.py unless named). Everything it
# starts is bounded in time and ended by process id.
set -euo pipefail
program=$1
check=${2:-screen_reader_check.py}
source "$(dirname "$0")/session_common.sh"
session_setup screen_reader_session Xvfb xdotool

# A display number of its own: Xvfb picks a free one and writes it.
# The abstract socket alone (see x11_run.sh).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -nolisten unix 3>"$work/display" 2>"$work/xvfb.log" &
session_server $!
for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || session_fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -1 "$work/display")"
# Ready once a client gets through, not only once it says it listens.
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || session_fail "Xvfb on $DISPLAY does not answer"
unset WAYLAND_DISPLAY

run_check "$check" "$program"
