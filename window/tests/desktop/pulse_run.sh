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
session_pulseaudio
"$@"
