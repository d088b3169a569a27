# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""lesson_sound_check.py PROGRAM FOLDER: the beats lesson's sounds on the
session's stereo sound server, recorded from its monitor, with every
word the program says (its AT-SPI focus and announcement events) timed
against the recording: Up then Z within 0.6 s, nothing said while the
tones play; slow beats for 9 and 10 and for 1 and 19, their beats counted
from the recording (at most 4 a second) and their rate said after the
sound; placed sounds, left at 0° and right at 600°; the end's sound
without a pitch. Prints the figures."""

import subprocess
import sys
import time

import numpy as np

import pyatspi

from atspi_support import (check, do_action, find, find_application, number_fields, press, pump, run, set_frequencies,
                           start_program, wait_for)
from recording import RATE, Recording, sound_after
from spectrum import peak_near





class Speech:
    """Everything the program says, with the wall time it was said: the
    focus moving to a point of the plot, an announcement showing."""

    def __init__(self):
        self.said = []
        pyatspi.Registry.registerEventListener(self._focused, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self._showing, "object:state-changed:showing")

    def _focused(self, event):
        if event.detail1 == 1 and event.source.getRoleName() == "list item":
            self.said.append((time.time(), event.source.name))

    def _showing(self, event):
        if event.detail1 == 1 and event.source.getRoleName() == "notification":
            self.said.append((time.time(), event.source.name))

    def since(self, wall):
        return [(at, text) for at, text in self.said if at >= wall]


def beats_per_second(part):
    envelope = np.convolve(np.abs(part), np.ones(480) / 480, mode="same")
    spectrum = np.abs(np.fft.rfft(envelope - envelope.mean(), 8 * len(envelope)))
    freqs = np.fft.rfftfreq(8 * len(envelope), 1 / RATE)
    return peak_near(spectrum, freqs, 0.3, 8)


def main():
    program, folder = sys.argv[1], sys.argv[2]
    recording = Recording(folder, channels=2)
    recording.wait_started()
    process = start_program(program)
    try:
        lesson(recording, process)
    finally:
        process.terminate()
        process.wait(10)
        recording.stop()


def lesson(recording, process):
    figures = {}
    app = find_application(process)
    plot = find(app, "image", "Graf kmitov")
    fields = number_fields(app)
    set_frequencies(fields, 9, 10)
    do_action(find(app, "push button", "F1"), "Press")
    do_action(find(app, "push button", "Vysledok"), "Press")
    wait_for(lambda: "súčet" in plot.description, "the sum was not drawn")
    wait_for(lambda: "Prehrať zvuk" in [plot.queryAction().getName(i) for i in range(plot.queryAction().nActions)],
             "the sound was never offered", seconds=10)
    extents = plot.queryComponent().getExtents(0)
    subprocess.run(["xdotool", "mousemove", str(extents.x + 300), str(extents.y + 450), "click", "1"], check=True)
    wait_for(lambda: plot.getState().contains(pyatspi.STATE_FOCUSED), "the plot did not take the focus")
    speech = Speech()
    pump(1.0)

    def played(after, seconds):
        pump(seconds)
        both = recording.samples()
        mono = both.mean(axis=0)
        start, end = sound_after(mono, recording.index(after) - RATE // 20)
        check(start is not None, "nothing was heard")
        return both, mono, start, end

    def said_during(start, end):
        # What the program said between the tones' onset and their end,
        # a little inside them for the recording's latency.
        return [text for at, text in speech.said
                if recording.index(at) > start + RATE // 20 and recording.index(at) < end - RATE // 20]

    # Up (the older curve, F1 = 9, and its facts), then Z 0.5 s later.
    up = press("Up")
    # Listening all along, so each word is timed as it comes.
    pump(0.5)
    press("z")
    _, mono, start, end = played(up, 5.0)
    first = speech.since(up)
    check(first and recording.index(first[0][0]) < start, "Up said nothing before the tones: %s" % first)
    check(not said_during(start, end), "said while the tones played: %s" % said_during(start, end))
    figures["Up then Z"] = "Up said %r at %.2f s, tones %.2f to %.2f s, nothing said between" % (
        first[0][1], recording.index(first[0][0]) / RATE - start / RATE, 0.0, (end - start) / RATE)

    # Slow beats of the sum of 9 and 10 (1 a second), then of 1 and 19
    # (18 a second, slowed by 5 to 3,6).
    press("Down")
    pump(0.5)
    press("p")
    wait_for(lambda: any(text == "Pomalé rázy zapnuté" for _, text in speech.said), "the choice was not said")
    for f1, f2, rate, said in ((9, 10, 1.0, "rázy: 1 za sekundu"), (1, 19, 3.6, "rázy: 3,6 za sekundu")):
        if f1 != 9:
            set_frequencies(fields, f1, f2)
            do_action(find(app, "push button", "Vysledok"), "Press")
            # The plot keeps the focus, where its description is not read:
            # the announcement tells of the new sum.
            wait_for(lambda: any("frekvencie %d a %d" % (f1, f2) in text for _, text in speech.said),
                     "the sum of %d and %d was not drawn" % (f1, f2))
            pump(1.0)
        pressed = press("z")
        _, mono, start, end = played(pressed, 5.5)
        beats = beats_per_second(mono[start:end])
        check(beats <= 4.05 and abs(beats - rate) < 0.1, "%d and %d slowed beat %.2f times a second" % (f1, f2, beats))
        check(not said_during(start, end), "said over the slow beats: %s" % said_during(start, end))
        after = [(recording.index(at), text) for at, text in speech.since(pressed) if text == said]
        check(after and after[0][0] >= end - RATE // 20, "the rate was said %s, the sound ended at %d" % (after, end))
        figures["slow beats %d and %d" % (f1, f2)] = "%.2f beats/s over %.2f s; %r said %.2f s after the end" % (
            beats, (end - start) / RATE, said, (after[0][0] - end) / RATE)

    # Placed sounds: the audio graph from 0° to 600°, left to right.
    press("e")
    wait_for(lambda: any(text == "Stereo zapnuté" for _, text in speech.said), "stereo was not said")
    press("Home")
    pump(0.5)
    pressed = press("k")
    both, _, start, end = played(pressed, 3.8)
    quarter = int(0.4 * RATE)

    def levels(part):
        return np.sqrt(np.mean(part[0] ** 2)), np.sqrt(np.mean(part[1] ** 2))

    left, right = levels(both[:, start:start + quarter])
    check(left > 2 * right, "at 0° left %.3f, right %.3f" % (left, right))
    late_left, late_right = levels(both[:, end - quarter:end])
    check(late_right > 2 * late_left, "at 600° left %.3f, right %.3f" % (late_left, late_right))
    figures["audio graph placed"] = "first 0.4 s left/right %.2f, last 0.4 s right/left %.2f" % (
        left / right, late_right / late_left)

    # The end's sound, past 600°: noise, no pitch, and on the right.
    press("End")
    pump(0.5)
    pressed = press("Right")
    both, mono, start, end = played(pressed, 0.6)
    part = mono[start:start + int(0.07 * RATE)]
    spectrum = np.abs(np.fft.rfft(part * np.hanning(len(part)), 8 * len(part)))
    freqs = np.fft.rfftfreq(8 * len(part), 1 / RATE)
    band = spectrum[(freqs >= 200) & (freqs <= 2000)]
    ratio = band.max() / np.median(band)
    check(ratio < 8, "the end's sound has a peak %.1f times its spectrum's median" % ratio)
    end_left, end_right = levels(both[:, start:start + int(0.07 * RATE)])
    check(end_right > 2 * end_left, "the end's sound at 600°: left %.3f, right %.3f" % (end_left, end_right))
    figures["end's sound"] = "%.0f ms, strongest 200-2000 Hz bin %.1f × the median, right/left %.2f" % (
        (end - start) / RATE * 1000, ratio, end_right / end_left)

    for name, value in figures.items():
        print("%s: %s" % (name, value))


if __name__ == "__main__":
    run(main)
