# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""sound_servers_check.py PROGRAM FOLDER: sound servers that are not what
they seem never stop the window. Four programs at once, each given one: a
PulseAudio stopped with SIGSTOP, a socket that only listens, one that
answers with garbage, a closed TCP port on the loopback. Each window maps
as soon as one started without any server, answers AT-SPI calls within
0.5 s throughout a minute, offers no sound and prints nothing. Then real
servers: one killed turns the sound entries off within 2 s (K then says
why), started again turns them on within 3 s and plays; one reached only
through PULSE_RUNTIME_PATH turns them on."""

import os
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

import pyatspi

from atspi_support import (Failure, action_names, check, children, do_action, end_program, find, pump, run,
                           wait_for)

NO_SERVER = "Zvuk sa nedá prehrať: nenašiel sa zvukový server."


def start(program, **environment):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    for name, value in environment.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    process = subprocess.Popen([program], env=env, stderr=subprocess.PIPE, text=True)
    process.started = time.monotonic()
    return process


def mapped_after(process, seconds=20):
    """Seconds from the process's start until its window is mapped."""
    begun = process.started
    while time.monotonic() - begun < seconds:
        check(process.poll() is None, "the program ended at start with %s" % process.returncode)
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                               capture_output=True, text=True).stdout.split()
        if found:
            return time.monotonic() - begun
        time.sleep(0.005)
    raise Failure("the window of %d did not map" % process.pid)


def application_of(process, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in children(pyatspi.Registry.getDesktop(0)):
            try:
                if app.get_process_id() == process.pid and app.childCount > 0:
                    return app
            except Exception:
                continue
        time.sleep(0.1)
    raise Failure("the program %d did not appear on the accessibility bus" % process.pid)


def pulseaudio(runtime, **environment):
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
    env.update(environment)
    server = subprocess.Popen(["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n",
                               "--load=module-null-sink sink_name=other rate=48000 channels=1",
                               "--load=module-native-protocol-unix"], env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return server


def wait_answering(address, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if subprocess.run(["pactl", "--server=" + address, "info"], capture_output=True).returncode == 0:
            return
        time.sleep(0.1)
    raise Failure("PulseAudio at %s did not start" % address)


def listening_socket(path):
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(16)
    return server


def garbage_server(path):
    server = listening_socket(path)

    def serve():
        while True:
            try:
                client, _ = server.accept()
            except OSError:
                return
            try:
                client.sendall(b"\x00\xff garbage, no protocol at all \x01\x02" * 64)
            except OSError:
                pass
            client.close()

    threading.Thread(target=serve, daemon=True).start()
    return server


def closed_port():
    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    return port


def announcements():
    heard = []

    def on_showing(event):
        if event.detail1 == 1 and event.source.getRoleName() == "notification":
            heard.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    return heard


def stand_ins(program, folder):
    # What a start without any server takes, twice.
    baseline = []
    for _ in range(2):
        process = start(program, PULSE_SERVER="unix:" + os.path.join(folder, "nothing-here"))
        baseline.append(mapped_after(process))
        application_of(process)
        process.terminate()
        end_program(process)
    without = statistics.median(baseline)

    frozen_runtime = os.path.join(folder, "frozen")
    frozen = pulseaudio(frozen_runtime)
    frozen_address = "unix:" + os.path.join(frozen_runtime, "pulse", "native")
    wait_answering(frozen_address)
    frozen.send_signal(signal.SIGSTOP)
    listening = listening_socket(os.path.join(folder, "listening"))
    garbage = garbage_server(os.path.join(folder, "garbage"))
    servers = {
        "stopped with SIGSTOP": frozen_address,
        "a socket that only listens": "unix:" + os.path.join(folder, "listening"),
        "a socket that answers garbage": "unix:" + os.path.join(folder, "garbage"),
        "a closed TCP port": "tcp:127.0.0.1:%d" % closed_port(),
    }
    programs = {}
    try:
        for name, address in servers.items():
            programs[name] = start(program, PULSE_SERVER=address)
        mapped = {name: mapped_after(process) for name, process in programs.items()}
        apps = {name: application_of(process) for name, process in programs.items()}
        for name, seconds in mapped.items():
            print("window mapped after %.2f s with %s (%.2f s without a server)" % (seconds, name, without))
            check(seconds <= without + 2, "with %s the window mapped after %.2f s (%.2f s without a server)"
                  % (name, seconds, without))
        fields = {name: find(app, "spin button", "F1") for name, app in apps.items()}
        slowest = {name: 0.0 for name in servers}
        ends = time.monotonic() + 60
        while time.monotonic() < ends:
            for name, field in fields.items():
                asked = time.monotonic()
                field.queryValue().currentValue
                slowest[name] = max(slowest[name], time.monotonic() - asked)
            time.sleep(0.2)
        for name, seconds in slowest.items():
            print("slowest AT-SPI answer in a minute with %s: %.3f s" % (name, seconds))
            check(seconds < 0.5, "with %s an AT-SPI call took %.2f s" % (name, seconds))
        for name, app in apps.items():
            plot = find(app, "image", "Graf kmitov")
            check("Prehrať zvuk" not in action_names(plot), "with %s the plot offers %s" % (name, action_names(plot)))
            do_action(find(app, "push button", "Koniec"), "Press")
        for name, process in programs.items():
            check(end_program(process) == 0, "with %s the program did not end cleanly" % name)
            printed = process.stderr.read()
            check(printed == "", "with %s the program printed %r" % (name, printed))
    finally:
        for process in programs.values():
            if process.poll() is None:
                process.kill()
        frozen.send_signal(signal.SIGCONT)
        frozen.kill()
        frozen.wait()
        listening.close()
        garbage.close()


def going_and_coming(program, folder):
    runtime = os.path.join(folder, "own")
    address = "unix:" + os.path.join(runtime, "pulse", "native")
    server = pulseaudio(runtime)
    wait_answering(address)
    process = start(program, XDG_RUNTIME_DIR=runtime, PULSE_SERVER=None)
    try:
        app = application_of(process)
        plot = find(app, "image", "Graf kmitov")
        wait_for(lambda: "Prehrať zvuk" in action_names(plot), "with a server the sound entries are off", 5)
        do_action(find(app, "push button", "F1"), "Press")
        wait_for(lambda: plot.description == "Graf: F1 (frekvencia 1).", "F1 drew nothing")
        heard = announcements()

        server.kill()
        server.wait()
        gone = time.monotonic()
        wait_for(lambda: "Prehrať zvuk" not in action_names(plot), "the server went away, the entries stayed on", 2)
        print("entries off %.2f s after the server went away" % (time.monotonic() - gone))
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                                capture_output=True, text=True).stdout.split()[-1]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        do_action(plot, "Preskúmať graf")
        wait_for(lambda: plot.getState().contains(pyatspi.STATE_FOCUSED), "the plot did not take the focus")
        for key in ("k", "z"):
            heard.clear()
            subprocess.run(["xdotool", "key", key], check=True)
            wait_for(lambda: NO_SERVER in heard, "%s without a server said %s" % (key.upper(), heard))

        server = pulseaudio(runtime)
        back = time.monotonic()
        wait_for(lambda: "Prehrať zvuk" in action_names(plot), "the server came back, the entries stayed off", 3)
        print("entries on %.2f s after the server came back" % (time.monotonic() - back))
        inputs = lambda: subprocess.run(["pactl", "--server=" + address, "list", "short", "sink-inputs"],
                                        capture_output=True, text=True).stdout.strip()
        do_action(plot, "Prehrať zvuk")
        wait_for(inputs, "nothing plays on the server that came back", 3)

        # Frozen, it answers no more: off within two seconds (asked every
        # 0.6 s, given 1.2 s to answer), and a little for the bus.
        server.send_signal(signal.SIGSTOP)
        frozen = time.monotonic()
        wait_for(lambda: "Prehrať zvuk" not in action_names(plot), "the server froze, the entries stayed on", 2.5)
        print("entries off %.2f s after the server froze" % (time.monotonic() - frozen))
        server.send_signal(signal.SIGCONT)
        do_action(find(app, "push button", "Koniec"), "Press")
        check(end_program(process) == 0, "the program did not end cleanly")
        printed = process.stderr.read()
        check(printed == "", "the program printed %r" % printed)
    finally:
        if process.poll() is None:
            process.kill()
        server.kill()
        server.wait()

    # A server found only through PULSE_RUNTIME_PATH, as pactl finds it.
    path = os.path.join(folder, "runtime-path")
    os.makedirs(path, mode=0o700)
    server = pulseaudio(os.path.join(folder, "elsewhere"), PULSE_RUNTIME_PATH=path)
    wait_answering("unix:" + os.path.join(path, "native"))
    os.makedirs(os.path.join(folder, "empty"), mode=0o700, exist_ok=True)
    process = start(program, PULSE_RUNTIME_PATH=path, XDG_RUNTIME_DIR=os.path.join(folder, "empty"),
                    PULSE_SERVER=None)
    try:
        plot = find(application_of(process), "image", "Graf kmitov")
        wait_for(lambda: "Prehrať zvuk" in action_names(plot), "a server under PULSE_RUNTIME_PATH was not found", 5)
        print("a server under PULSE_RUNTIME_PATH is found")
    finally:
        process.kill()
        process.wait()
        server.kill()
        server.wait()


def spawns_no_server(program):
    """Asking whether a server answers starts none: libpulse would start
    one of its own (autospawn) for a user who is not root, so the program
    runs as one, with an empty runtime folder and a home of its own."""
    place = tempfile.mkdtemp(prefix="vlnoplet-nospawn-")
    try:
        os.chmod(place, 0o755)
        runtime = os.path.join(place, "runtime")
        home = os.path.join(place, "home")
        os.makedirs(runtime, mode=0o700)
        # A user whose sound library may start a server of its own when
        # asked (as where no service manager starts one).
        os.makedirs(os.path.join(home, ".config", "pulse"), mode=0o700)
        with open(os.path.join(home, ".config", "pulse", "client.conf"), "w") as conf:
            conf.write("autospawn = yes\n")
        # A copy the user can run wherever the build lies.
        copy = os.path.join(place, os.path.basename(program))
        shutil.copy(program, copy)
        prefix = []
        if os.geteuid() == 0:
            for folder, _, files in [(runtime, [], [])] + list(os.walk(home)):
                os.chown(folder, 65534, 65534)
                for name in files:
                    os.chown(os.path.join(folder, name), 65534, 65534)
            prefix = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
        # No session bus: none is started for it either.
        env = {"PATH": os.environ["PATH"], "HOME": home, "XDG_RUNTIME_DIR": runtime, "QT_QPA_PLATFORM": "offscreen",
               "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(place, "no-bus")}
        if "VLNOPLET_SESSION" in os.environ:
            env["VLNOPLET_SESSION"] = os.environ["VLNOPLET_SESSION"]
        printed = os.path.join(place, "printed")
        with open(printed, "w") as errors:
            process = subprocess.Popen(prefix + [copy], env=env, cwd=place, stdout=subprocess.DEVNULL, stderr=errors)
        try:
            # The watch asks at once and then every 0.8 s.
            time.sleep(4)
            if process.poll() is not None:
                with open(printed) as errors:
                    raise Failure("the program ended with %s: %s" % (process.returncode, errors.read()))
            spawned = [pid for pid in subprocess.run(["pgrep", "-x", "pulseaudio"], capture_output=True,
                                                     text=True).stdout.split()
                       if runtime in environment_of(pid)]
            for pid in spawned:
                os.kill(int(pid), signal.SIGKILL)
            # (The library makes its folder there, but no server's socket.)
            check(not spawned and not os.path.exists(os.path.join(runtime, "pulse", "native")),
                  "asking for a server started one: %s" % spawned)
            print("asking for a server started none")
        finally:
            process.kill()
            process.wait()
    finally:
        shutil.rmtree(place, ignore_errors=True)


def environment_of(pid):
    try:
        with open("/proc/%s/environ" % pid, "rb") as environ:
            return environ.read().decode(errors="replace")
    except OSError:
        return ""


def main():
    program, folder = sys.argv[1], sys.argv[2]
    stand_ins(program, folder)
    going_and_coming(program, folder)
    spawns_no_server(program)


if __name__ == "__main__":
    run(main)
