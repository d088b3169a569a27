#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# leftovers_check.sh: after the desktop sessions, none of what they started
# runs on: no process carries the mark of a session (VLNOPLET_SESSION, see
# session_common.sh) whose folder is gone. Run last, after them all.
set -euo pipefail
left=()
for environ in /proc/[0-9]*/environ; do
  mark=$({ tr '\0' '\n' <"$environ"; } 2>/dev/null | sed -n 's/^VLNOPLET_SESSION=//p' || true)
  [[ -n "$mark" && ! -d "$mark" ]] || continue
  pid=${environ#/proc/}
  left+=("${pid%/environ}")
done
if ((${#left[@]} > 0)); then
  echo "left running by ended desktop sessions:" >&2
  ps -o pid=,etime=,args= -p "$(IFS=,; echo "${left[*]}")" >&2 || true
  exit 1
fi
echo "nothing of the desktop sessions is left running"
