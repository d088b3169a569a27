#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# windows_session.sh SETUP PLOT_RENDER: the Windows installer and programs
# under Wine in a prefix of the session's own, on an X server (Xvfb) and a
# sound server (PulseAudio with a 48 kHz null sink, which Wine's audio plays
# to) of its own; everything is ended by process id, and Wine's server of
# that prefix is ended with it.
set -euo pipefail
source "$(cd "$(dirname "$0")/../.." && pwd)/window/tests/desktop/session_common.sh"
session_setup windows wine wineserver wineboot Xvfb xdotool pulseaudio pactl parec import convert identify
[[ -f $1 ]] || session_fail "no installer at $1 (scripts/build-windows.sh makes it)"
session_x_server
session_pulseaudio

export WINEPREFIX=$work/wine WINEDEBUG=-all WINEARCH=win64
# No Mono or Gecko offered: the prefix is made without asking.
export WINEDLLOVERRIDES="mscoree,mshtml="
end_wine() { wineserver -k 2>/dev/null || true; session_cleanup; }
trap end_wine EXIT
timeout 120 wineboot -i >"$work/wineboot.log" 2>&1 || session_fail "Wine's prefix was not made"
timeout 60 wineserver -w || true
timeout 600 /usr/bin/python3 "$(dirname "$0")/windows_check.py" "$1" "$2" "$work"
