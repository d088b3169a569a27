#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# sound_session.sh PROGRAM [CHECK [CHANNELS]]: an X server (Xvfb) and a sound server
# (PulseAudio with a null sink of 48 kHz, its monitor recorded by the
# check) of the session's own, in a private runtime folder; the program is
# driven by keys and through AT-SPI by the check script CHECK
# (sound_check.py unless named), and what it played is measured.
# Everything it starts is bounded in time and ended by process id.
set -euo pipefail
program=$1
check=${2:-sound_check.py}
channels=${3:-1}
source "$(dirname "$0")/session_common.sh"
session_setup sound_session Xvfb xdotool xprop pulseaudio pactl parec
/usr/bin/python3 -c 'import numpy' 2>/dev/null || session_fail "python3-numpy is missing (the set-up installs it)"

session_x_server
unset PULSE_SERVER

# Without norewinds a new stream's first milliseconds are lost to the
# monitor, which would read as a click. Mono unless CHANNELS asks for two
# (the placed sounds).
[[ "$channels" == 1 || "$channels" == 2 ]] || session_fail "CHANNELS is 1 or 2, not $channels"
pulseaudio --daemonize=no --exit-idle-time=-1 -n \
  --load="module-null-sink sink_name=vlnoplet rate=48000 channels=$channels norewinds=1" \
  --load=module-native-protocol-unix >"$work/pulseaudio.log" 2>&1 &
pulse=$!
session_server $pulse
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || session_fail "PulseAudio did not start"
pactl set-default-sink vlnoplet
export VLNOPLET_PULSE_PID=$pulse

run_check "$check" "$program" "$work"
