#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# pulse_run.sh COMMAND...: runs the command with a sound server of its own
# (PulseAudio with a null sink of 48 kHz) in a private runtime folder, for
# window tests whose sounds must really play; the server is ended by
# process id, and one that does not come up fails within 10 s.
set -euo pipefail
source "$(dirname "$0")/session_common.sh"
session_setup pulse_run pulseaudio pactl
unset PULSE_SERVER PULSE_RUNTIME_PATH
pulseaudio --daemonize=no --exit-idle-time=-1 -n \
  --load="module-null-sink sink_name=vlnoplet rate=48000 channels=1 norewinds=1" \
  --load=module-native-protocol-unix >"$work/pulseaudio.log" 2>&1 &
session_server $!
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || session_fail "PulseAudio did not start"
pactl set-default-sink vlnoplet
"$@"
