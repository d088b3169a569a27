#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# screen_reader_session.sh PROGRAM [CHECK [ARGUMENT]...]: starts an X server of its own
# (Xvfb), a private D-Bus session (the accessibility bus starts on demand
# inside it) and the program with accessibility on, then reads and drives the
# program from outside through AT-SPI, as a screen reader does, with the
# check script CHECK (screen_reader_check.py unless named), which takes the
# ARGUMENTs after the program. Everything it
# starts is bounded in time and ended by process id.
set -euo pipefail
program=$1
check=${2:-screen_reader_check.py}
# What follows is the check's own.
shift $(($# < 2 ? $# : 2))
source "$(dirname "$0")/session_common.sh"
tools=(Xvfb xdotool xprop)
[[ "$check" == orca_check.py ]] && tools+=(orca)
session_setup screen_reader_session "${tools[@]}"

session_x_server

run_check "$check" "$program" "$@"
