# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""sound_check.py PROGRAM FOLDER: plays the plot's sounds on the session's
sound server and measures what its monitor recorded: the curve's own sound
(its two tones within 0.5 Hz, its beats, its length), the audio graph's
pitch at chosen degrees within a quarter tone, the peak levels, no step
between samples larger than the tones allow, silence after each way of
stopping, the time from a key to the sound; then a program without a sound
server, and the server killed while one plays."""

import os
import re
import signal
import subprocess
import sys
import time

import numpy as np

import pyatspi

from recording import RATE, Recording, sound_after
from spectrum import peak_near
from atspi_support import (action_names, check, children, do_action, end_program, find, find_application,
                           number_fields, press, pump, run, set_frequencies, start_program, wait_for)


def focused_point(plot):
    """The point of the plot the screen reader's focus is on, and its words."""
    for point in children(plot):
        if point.getState().contains(pyatspi.STATE_FOCUSED):
            return point.name
    return None




def frequency(samples, centre, window=0.02):
    half = int(window * RATE / 2)
    part = samples[centre - half:centre + half]
    ups = np.nonzero((part[:-1] < 0) & (part[1:] >= 0))[0]
    if len(ups) < 2:
        return 0.0
    exact = ups + part[ups] / (part[ups] - part[ups + 1])
    return (len(exact) - 1) * RATE / (exact[-1] - exact[0])


def largest_step(part):
    return float(np.max(np.abs(np.diff(part)))) if len(part) > 1 else 0.0


FIGURES = {}


def main():
    try:
        measure()
    finally:
        if os.environ.get("VLNOPLET_KEEP_RECORDING"):
            import shutil
            shutil.copy(os.path.join(sys.argv[2], "monitor.raw"), os.environ["VLNOPLET_KEEP_RECORDING"])
        for name, value in FIGURES.items():
            print("%s: %s" % (name, "%.0f" % value if isinstance(value, float) else value))


def measure():
    program, folder = sys.argv[1], sys.argv[2]
    recording = Recording(folder)
    recording.wait_started()
    process = start_program(program)
    app = find_application(process)
    plot = find(app, "image", "Graf kmitov")
    fields = number_fields(app)
    set_frequencies(fields, 9, 10)
    do_action(find(app, "push button", "Vysledok"), "Press")
    wait_for(lambda: "súčet" in plot.description, "the sum was not drawn")
    # The entries come on once the server has answered the program, which
    # on a loaded machine may be after the sum is drawn.
    wait_for(lambda: {"Prehrať zvuk", "Prehrať krivku"} <= set(action_names(plot)),
             "with a sound server the actions are %s" % action_names(plot), 10)

    # A click on the plot gives it the focus (and the window the keyboard).
    extents = plot.queryComponent().getExtents(0)
    subprocess.run(["xdotool", "mousemove", str(extents.x + 300), str(extents.y + 450), "click", "1"], check=True)
    wait_for(lambda: plot.getState().contains(pyatspi.STATE_FOCUSED), "the plot did not take the focus")
    pump(0.5)

    figures = FIGURES
    # The sum's own sound: tones of 449 and 450 Hz, beating once a second.
    pressed = press("z")
    time.sleep(4.6)
    samples = recording.samples()
    start, end = sound_after(samples, recording.index(pressed) - RATE // 10)
    check(start is not None, "Z played nothing")
    figures["key to own sound (ms)"] = (start / RATE + recording.origin - pressed) * 1000
    check(figures["key to own sound (ms)"] < 100, "the sound came %.0f ms after Z" % figures["key to own sound (ms)"])
    length = (end - start) / RATE
    check(abs(length - 4.0) < 0.05, "the own sound lasted %.3f s" % length)
    part = samples[start:end]
    spectrum = np.abs(np.fft.rfft(part * np.hanning(len(part)), 8 * len(part)))
    freqs = np.fft.rfftfreq(8 * len(part), 1 / RATE)
    tones = (peak_near(spectrum, freqs, 447, 449.5), peak_near(spectrum, freqs, 449.5, 452))
    check(abs(tones[0] - 449) < 0.5 and abs(tones[1] - 450) < 0.5, "the tones are %.2f and %.2f Hz" % tones)
    envelope = np.convolve(np.abs(part), np.ones(240) / 240, mode="same")
    beat_spectrum = np.abs(np.fft.rfft(envelope - envelope.mean(), 8 * len(envelope)))
    beat_freqs = np.fft.rfftfreq(8 * len(envelope), 1 / RATE)
    beats = peak_near(beat_spectrum, beat_freqs, 0.5, 5)
    check(abs(beats - 1) < 0.1, "the sum beats %.2f times a second" % beats)
    figures["own sound"] = "%.2f s, %.2f and %.2f Hz, %.2f beats/s, peak %.3f" % (length, tones[0], tones[1], beats,
                                                                                np.abs(part).max())
    check(np.abs(part).max() <= 0.81, "the two tones peak at %.3f" % np.abs(part).max())
    check(largest_step(samples[start - 100:end + 100]) < 0.055, "a click: a step of %.3f" % largest_step(part))

    # The audio graph of F1 = 1 from 0°: 440 Hz, 880 Hz at 90°, 220 Hz at 270°.
    fields["F1"].queryValue().currentValue = 1
    wait_for(lambda: fields["F1"].queryValue().currentValue == 1, "F1 did not take 1")
    do_action(find(app, "push button", "F1"), "Press")
    pump(0.3)
    press("Home")
    time.sleep(0.4)
    pressed = press("k")
    time.sleep(3.5)
    samples = recording.samples()
    start, end = sound_after(samples, recording.index(pressed) - RATE // 10)
    check(start is not None, "K played nothing")
    figures["key to audio graph (ms)"] = (start / RATE + recording.origin - pressed) * 1000
    check(figures["key to audio graph (ms)"] < 100, "the audio graph came %.0f ms after K" %
          figures["key to audio graph (ms)"])
    length = (end - start) / RATE
    check(abs(length - 3.0) < 0.05, "the audio graph lasted %.3f s" % length)
    pitches = {}
    for degree, hertz in ((90, 880), (270, 220), (450, 880)):
        measured = frequency(samples, start + int(degree / 200 * RATE))
        pitches[degree] = measured
        check(abs(np.log2(measured / hertz)) < 1 / 24, "at %d° the pitch is %.1f Hz, not %d Hz" % (degree, measured, hertz))
    part = samples[start:end]
    check(np.abs(part).max() <= 0.51, "the audio graph peaks at %.3f" % np.abs(part).max())
    figures["audio graph"] = "%.2f s, %s, peak %.3f" % (length, ", ".join("%d°: %.1f Hz" % p for p in pitches.items()),
                                                      np.abs(part).max())

    # Stopped midway, the cursor stays where the sound was heard to stop.
    press("Home")
    time.sleep(0.4)
    pressed = press("k")
    time.sleep(1.2)
    stopped = press("space")
    time.sleep(0.6)
    samples = recording.samples()
    start, end = sound_after(samples, recording.index(pressed) - RATE // 10)
    # What was heard when the key was pressed (the sound fades out after).
    heard = (recording.index(stopped) - start) / RATE * 200
    wait_for(lambda: re.search(r"\d+°$", focused_point(plot) or ""), "the plot says %r" % focused_point(plot))
    cursor = int(re.search(r"(\d+)°$", focused_point(plot)).group(1))
    figures["audio graph stopped"] = "heard at %.0f° when stopped, cursor left at %d°" % (heard, cursor)
    # Within 30 ms of sound.
    check(abs(cursor - heard) <= 6, "the sound was at %.0f° when stopped and the cursor at %d°" % (heard, cursor))

    # A step plays a note, at once.
    pressed = press("Right")
    time.sleep(0.4)
    samples = recording.samples()
    start, end = sound_after(samples, recording.index(pressed) - RATE // 10)
    check(start is not None, "a step played no note")
    figures["key to note (ms)"] = (start / RATE + recording.origin - pressed) * 1000
    check(figures["key to note (ms)"] < 100, "the note came %.0f ms after its key" % figures["key to note (ms)"])

    # Each way of stopping: silence soon after, faded.
    for stop in ("space", "Escape", "z", "command"):
        press("F6")
        pump(0.2)
        press("z")
        time.sleep(1.0)
        if stop == "command":
            # Qt presses a button for a screen reader with an animated click:
            # it is released, and its command runs, 100 ms after the call.
            do_action(find(app, "push button", "F2"), "Press")
            stopped = time.time() + 0.1
        else:
            stopped = press(stop)
        time.sleep(0.6)
        samples = recording.samples()
        at = recording.index(stopped)
        _, end = sound_after(samples, at - RATE // 2)
        figures["silent after %s (ms)" % stop] = (end - at) / RATE * 1000
        check(end - at < 0.15 * RATE, "after %s the sound went on %.0f ms" % (stop, (end - at) / RATE * 1000))
        check(largest_step(samples[at - RATE // 2:at + RATE // 2]) < 0.055, "stopping by %s clicked" % stop)

    # The server goes away while a sound plays: the program goes on.
    press("F6")
    pump(0.2)
    press("z")
    time.sleep(0.5)
    recording.stop()
    os.kill(int(os.environ["VLNOPLET_PULSE_PID"]), signal.SIGKILL)
    time.sleep(1.0)
    check(process.poll() is None, "the program ended when the sound server went away")
    # It answers: a field takes a value, Koniec ends it.
    fields["F2"].queryValue().currentValue = 13
    wait_for(lambda: fields["F2"].queryValue().currentValue == 13, "the program does not answer without its server")
    check(process.poll() is None, "the program ended when the sound server went away")
    do_action(find(app, "push button", "Koniec"), "Press")
    check(end_program(process) == 0, "the program did not end cleanly")

    # No sound server at all: the sound's entries are off, nothing said.
    quiet = subprocess.Popen([program], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                                 PULSE_SERVER="unix:/nonexistent/socket"),
                             stderr=subprocess.PIPE, text=True)
    app = find_application(quiet)
    plot = find(app, "image", "Graf kmitov")
    actions = action_names(plot)
    check("Prehrať zvuk" not in actions and "Prehrať krivku" not in actions,
          "without a sound server the actions are %s" % actions)
    do_action(find(app, "push button", "F1"), "Press")
    wait_for(lambda: plot.description == "Graf: F1 (frekvencia 1).", "without sound the program does not draw")
    do_action(find(app, "push button", "Koniec"), "Press")
    code = end_program(quiet)
    printed = quiet.stderr.read()
    check(code == 0, "without a sound server the program ended with %s" % code)
    check("PulseAudio" not in printed and "audio" not in printed.lower(), "printed: %r" % printed)

    # A sound server that comes after the start is taken up: the entries
    # come on, and a sound plays on it.
    late_runtime = os.path.join(folder, "late")
    os.mkdir(late_runtime, 0o700)
    socket = os.path.join(late_runtime, "pulse", "native")
    late = subprocess.Popen([program], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                                PULSE_SERVER="unix:" + socket),
                            stderr=subprocess.PIPE, text=True)
    app = find_application(late)
    plot = find(app, "image", "Graf kmitov")
    check("Prehrať zvuk" not in action_names(plot), "before the server the actions are %s" % action_names(plot))
    server = subprocess.Popen(["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n",
                               "--load=module-null-sink sink_name=late rate=48000 channels=1",
                               "--load=module-native-protocol-unix"],
                              env=dict(os.environ, XDG_RUNTIME_DIR=late_runtime),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        started = time.monotonic()
        wait_for(lambda: "Prehrať zvuk" in action_names(plot), "a server started later was not taken up", 15)
        figures["server found after (s)"] = "%.1f" % (time.monotonic() - started)
        do_action(find(app, "push button", "F1"), "Press")
        wait_for(lambda: plot.description == "Graf: F1 (frekvencia 1).", "F1 drew nothing")
        inputs = lambda: subprocess.run(["pactl", "--server=unix:" + socket, "list", "short", "sink-inputs"],
                                        capture_output=True, text=True).stdout.strip()
        # A step's note is on from then, as at a start with a server.
        window = subprocess.run(["xdotool", "search", "--name", "^Vlnoplet kmitov$"], capture_output=True,
                                text=True).stdout.split()[-1]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        do_action(plot, "Preskúmať graf")
        pump(0.3)
        press("Right")
        wait_for(inputs, "a step played no note on the server started later", 2)
        wait_for(lambda: inputs() == "", "the note's stream stayed")
        do_action(plot, "Prehrať zvuk")
        wait_for(lambda: inputs() != "", "nothing plays on the server started later")
        do_action(find(app, "push button", "Koniec"), "Press")
        check(end_program(late) == 0, "with a server started later the program did not end cleanly")
        printed = late.stderr.read()
        check(printed == "", "with a server started later it printed: %r" % printed)
    finally:
        server.kill()
        server.wait()
    print("server found after (s): %s" % figures["server found after (s)"])


if __name__ == "__main__":
    run(main)
