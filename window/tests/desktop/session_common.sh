# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the desktop sessions: `session_setup NAME TOOL...` checks the
# tools, makes a private work folder with a runtime folder (mode 0700) and
# a home, and ends the server started with `session_server PID` on exit;
# `session_x_server` starts an X server (Xvfb) and exports its DISPLAY;
# `run_check SCRIPT ARGS...` runs a check in a private D-Bus session, bounded
# in time, keeping D-Bus's and Qt's own notes out of its output.

session_setup() {
  session_name=$1
  shift
  for tool in "$@" dbus-run-session /usr/bin/python3; do
    command -v "$tool" >/dev/null || session_fail "$tool is missing (the set-up installs it)"
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || session_fail "python3-pyatspi is missing (the set-up installs it)"
  work=$(mktemp -d)
  server_pids=()
  trap session_cleanup EXIT
  # Every process the session starts carries it, daemons that leave their
  # parent included (the speech server Orca spawns): the cleanup ends them
  # all by it.
  export VLNOPLET_SESSION="$work"
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  export HOME="$work/home"
  mkdir "$HOME"
  export TMPDIR="$work/tmp"
  mkdir "$TMPDIR"
}

session_fail() {
  echo "$session_name: $*" >&2
  exit 1
}

session_cleanup() {
  local status=$?
  if [[ $status -ne 0 ]]; then
    for log in "$work"/*.log; do
      [[ -s "$log" ]] && { echo "--- $(basename "$log"):"; tail -15 "$log"; } >&2
    done
  fi
  # Ended and waited for, last started first, so that a session started
  # right after cannot meet these servers' sockets while they go away.
  local index
  for ((index = ${#server_pids[@]} - 1; index >= 0; index--)); do
    kill "${server_pids[index]}" 2>/dev/null || true
    wait "${server_pids[index]}" 2>/dev/null || true
  done
  session_end_the_rest || status=1
  rm -rf "$work"
  return $status
}

# The ids of the processes that carry this session's mark, but this shell.
session_processes() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [[ "$pid" == "$$" ]] && continue
    { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "VLNOPLET_SESSION=$work" && echo "$pid"
  done
  return 0
}

# Whatever the session started and is still running, ended by its id:
# asked first, then killed; said on the way, since a check should have
# ended what it started.
session_end_the_rest() {
  # What this cleanup runs must not carry the mark itself.
  unset VLNOPLET_SESSION
  local left attempt
  for ((attempt = 0; attempt < 50; attempt++)); do
    left=$(session_processes)
    [[ -z "$left" ]] && return 0
    if ((attempt == 0)); then
      ps -o pid=,args= -p "$(tr '\n' ',' <<<"$left" | sed 's/,$//')" 2>/dev/null | sed 's/^/left running, ended: /' >&2 || true
    fi
    # shellcheck disable=SC2086
    kill $( ((attempt < 20)) && echo -TERM || echo -KILL) $left 2>/dev/null || true
    sleep 0.1
  done
  echo "$session_name: still running after the session: $left" >&2
  return 1
}

session_server() {
  server_pids+=("$1")
}

session_x_server() {
  # A display number of its own: Xvfb picks a free one and writes it. Only
  # the abstract socket, which goes with its server, and no reset when the
  # last client leaves (see x11_run.sh).
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -nolisten unix -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  session_server $!
  for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  [[ -s "$work/display" ]] || session_fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -1 "$work/display")"
  # Ready once a client gets through, not only once it says it listens.
  for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  xdotool getdisplaygeometry >/dev/null 2>&1 || session_fail "Xvfb on $DISPLAY does not answer"
  # And it is this session's server: a mark set on its root window is read
  # back (a server that reset or another one would not have it).
  local mark="vlnoplet-session-$$-$RANDOM"
  xprop -root -f VLNOPLET_SESSION 8s -set VLNOPLET_SESSION "$mark" 2>/dev/null
  [[ "$(xprop -root VLNOPLET_SESSION 2>/dev/null)" == *"\"$mark\""* ]] ||
    session_fail "the server on $DISPLAY is not the one this session started"
  unset WAYLAND_DISPLAY
}

# A sound server of the session's own: PulseAudio with a 48 kHz null sink
# named "vlnoplet" as the default, answering within 10 s.
session_pulseaudio() {
  unset PULSE_SERVER PULSE_RUNTIME_PATH
  pulseaudio --daemonize=no --exit-idle-time=-1 -n \
    --load="module-null-sink sink_name=vlnoplet rate=48000 channels=1 norewinds=1" \
    --load=module-native-protocol-unix >"$work/pulseaudio.log" 2>&1 &
  session_server $!
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl info >/dev/null 2>&1 || session_fail "PulseAudio did not start"
  pactl set-default-sink vlnoplet
}

run_check() {
  local script=$1
  shift
  PYTHONDONTWRITEBYTECODE=1 timeout 180 dbus-run-session -- /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/$script" "$@" \
    2> >(grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
                 -e 'SpiRegistry daemon' -e 'QAccessibleTable::child' >&2)
}
