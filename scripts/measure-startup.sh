#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# measure-startup.sh [BUILD [RUNS]]: the window's start-up against a bare Qt
# window built alone (time to the first paint and peak memory, the probes
# alternating), on an X server of its own, first with no sound server, then
# with one of its own.
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$source/build}
runs=${2:-20}
compare=("$build/bench/startup-compare" "$build/bench/bare-probe" "$build/bench/startup-probe" "$runs")
x11=$source/window/tests/x11_run.sh
pulse=$source/window/tests/desktop/pulse_run.sh

export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
echo "== no sound server"
PULSE_SERVER=unix:/nonexistent/vlnoplet-startup "$x11" "${compare[@]}"
echo "== a sound server"
"$x11" "$pulse" "${compare[@]}"
