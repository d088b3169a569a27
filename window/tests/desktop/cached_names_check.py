# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""cached_names_check.py PROGRAM: a screen reader listens inside its main
loop and reads the names it keeps of the objects its events come from. With
F1 = 9 and F1 = 20 drawn, each point of the plot that takes the focus must
name what the plot shows then, never what it showed before: sin 20° =
0,34, sin 40° = 0,64, sin 640° = -0,98; the zero of sin 20x at 36°; sin
12000° = sin 120° = 0,87; the older curve, F1 = 9, at 600°: sin 5400° = 0."""

import subprocess
import sys

import pyatspi
from gi.repository import GLib

from atspi_support import check, do_action, end_program, find, find_application, run, start_program, wait_for

STEPS = [("Right", "0,34; 1°"), ("Right", "0,64; 2°"), ("Page_Up", "-0,98; 32°"),
         ("shift+Right", "0,00, nula; 36°"), ("Home", "0,00, nula; 0°"), ("End", "0,87; 600°"),
         ("Up", "F1 (frekvencia 9), perióda 40°. 0,00, nula; 600°")]


def main():
    process = start_program(sys.argv[1])
    app = find_application(process)
    plot = find(app, "image", "Graf kmitov")
    field = find(app, "spin button", "F1")
    f1 = find(app, "push button", "F1")
    for value in (9, 20):
        field.queryValue().currentValue = value
        wait_for(lambda: field.queryValue().currentValue == value, "F1's field did not take %d" % value)
        do_action(f1, "Press")
        wait_for(lambda: plot.description.endswith("F1 (frekvencia %d)." % value), "F1 = %d was not drawn" % value)
    extents = f1.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(extents.x + 5), str(extents.y + 5), "click", "1"], check=True)

    heard = []

    def on_focus(event):
        if event.detail1 == 1 and event.source.getRoleName() == "list item":
            heard.append(event.source.name)

    keys = [("F6", None)] + STEPS

    def press_next():
        if not keys:
            GLib.timeout_add(800, lambda: pyatspi.Registry.stop() and False)
            return False
        key, _ = keys.pop(0)
        subprocess.run(["xdotool", "key", key], check=True)
        GLib.timeout_add(400, press_next)
        return False

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.timeout_add(300, press_next)
    GLib.timeout_add(30000, lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    said = [said for _, said in STEPS]
    check(heard[1:] == said, "a listener's cached names were %s, not %s" % (heard[1:], said))
    print("cached names:", heard[1:])
    process.terminate()
    end_program(process)


if __name__ == "__main__":
    run(main)
