#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# screen_reader_session.sh PROGRAM: starts an X server of its own (Xvfb), a
# private D-Bus session (the accessibility bus starts on demand inside it)
# and the program with accessibility on, then reads and drives the program
# from outside through AT-SPI, as a screen reader does. Everything it starts
# is bounded in time and ended by process id.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

fail() { echo "screen_reader_session: $*" >&2; exit 1; }
for tool in Xvfb dbus-run-session xdotool /usr/bin/python3; do
  command -v "$tool" >/dev/null || fail "$tool is missing (the set-up installs it)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (the set-up installs it)"

work=$(mktemp -d)
xvfb=
cleanup() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display number of its own: Xvfb picks a free one and writes it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -1 "$work/display")"

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export HOME="$work/home"
mkdir "$HOME"

timeout 180 dbus-run-session -- /usr/bin/python3 "$here/screen_reader_check.py" "$program" \
  2> >(grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
               -e 'SpiRegistry daemon' >&2)
