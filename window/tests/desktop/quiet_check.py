# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""quiet_check.py PROGRAM: a session that uses every dialog of the program
on a real X server — saving over a file (the question answered "no"), to a
pipe (refused, the dialog again), to a new name, the print dialog with its
printer's properties, presenting, exploring, undo — by the keyboard as a
user types; the terminal shows nothing of it, and the program ends with 0."""

import os
import subprocess
import time

import pyatspi

from atspi_support import (Failure, check, descendants, do_action, end_program, find, find_application, pump, run,
                           wait_for)


def window_titled(title, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[-1]
        pump(0.1)
    raise Failure("no window %r within %d s" % (title, seconds))


def gone(title, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                              capture_output=True, text=True).stdout.split():
            return
        pump(0.1)
    raise Failure("the window %r stayed" % title)


def walk(node):
    return descendants(node, into_lists=False)


def find_in(node, role, name, seconds=10):
    return find(node, role, name, seconds, into_lists=False)


def showing_dialogs(app):
    return [node for node in walk(app) if holds(lambda n: n.getRoleName() in ("dialog", "alert") and
                                                 n.getState().contains(pyatspi.STATE_SHOWING), node)]


def holds(predicate, node):
    """The predicate of a node that may go away while it is asked."""
    try:
        return predicate(node)
    except Exception:
        return False


def name_field(node):
    return holds(lambda n: n.getRoleName() == "text" and n.name == "Názov súboru:", node)


def save_dialog(app):
    """The save dialog, once it is there with its name field."""
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline:
        for node in walk(app):
            if holds(lambda n: n.getRoleName() == "dialog" and n.name == "Uložiť obrázok" and
                     n.getState().contains(pyatspi.STATE_SHOWING), node):
                if any(name_field(field) for field in walk(node)):
                    return node
        pump(0.1)
    raise Failure("no save dialog with its name field within 15 s")


def save_as(dialog, path):
    for field in walk(dialog):
        if name_field(field):
            field.queryEditableText().setTextContents(path)
            break
    do_action(find_in(dialog, "push button", "Uložiť"), "Press")


def buttons_of(node):
    return [b.name for b in walk(node) if holds(lambda n: n.getRoleName() == "push button", b)]


def message_boxes(app):
    return [node for node in walk(app)
            if holds(lambda n: n.getRoleName() == "alert" and n.getState().contains(pyatspi.STATE_SHOWING), node)]


def answer(app, names, choice):
    """Presses `choice` in the message box whose buttons are `names`, once
    it is there whole, and waits for it to go."""
    deadline = time.monotonic() + 10
    while True:
        boxes = [box for box in message_boxes(app) if buttons_of(box) == names]
        if boxes:
            try:
                do_action(find_in(boxes[0], "push button", choice, 1), "Press")
                break
            except Exception:
                pass
        if time.monotonic() > deadline:
            raise Failure("no message box with the buttons %s (there are %s)"
                          % (names, [buttons_of(box) for box in message_boxes(app)]))
        pump(0.1)
    wait_for(lambda: not [box for box in message_boxes(app) if buttons_of(box) == names],
             "the message box %s stayed" % names)


def keys(window, *sequence):
    """Keys to a window that has the focus (no window manager gives it)."""
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    for key in sequence:
        if key.startswith("type:"):
            subprocess.run(["xdotool", "type", "--delay", "5", key[5:]], check=True)
        else:
            subprocess.run(["xdotool", "key", key], check=True)
        pump(0.15)


def main():
    program = os.path.abspath(__import__("sys").argv[1])
    home = os.environ["HOME"]
    existing = os.path.join(home, "graf.png")
    with open(existing, "wb") as f:
        f.write(b"earlier")
    pipe = os.path.join(home, "rura.png")
    os.mkfifo(pipe)
    new = os.path.join(home, "nový.png")

    terminal = open(os.path.join(os.environ["TMPDIR"], "terminal.txt"), "w+")
    env = dict(os.environ)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    process = subprocess.Popen([program], env=env, stdout=terminal, stderr=subprocess.STDOUT)
    try:
        app = find_application(process)
    except Failure as failure:
        terminal.seek(0)
        raise Failure("%s; the terminal shows %r" % (failure, terminal.read()))
    main_window = window_titled("Vlnoplet kmitov")
    keys(main_window, "space", "Tab", "Tab", "space")

    # Over an existing file: the question, answered "no"; then cancelled.
    keys(main_window, "ctrl+s")
    dialog = save_dialog(app)
    save_as(dialog, existing)
    answer(app, ["Áno", "Nie"], "Nie")
    do_action(find_in(save_dialog(app), "push button", "Zrušiť"), "Press")
    wait_for(lambda: not showing_dialogs(app), "the save dialog stayed")
    check(open(existing, "rb").read() == b"earlier", "the file answered 'no' was replaced")

    # To a pipe: the question whether to replace it ("yes"), then refused and
    # said, and the dialog comes again; then a new name.
    keys(main_window, "ctrl+s")
    save_as(save_dialog(app), pipe)
    answer(app, ["Áno", "Nie"], "Áno")
    answer(app, ["OK"], "OK")
    save_as(save_dialog(app), new)
    wait_for(lambda: os.path.exists(new) and os.path.getsize(new) > 0, "nothing saved to %s" % new)
    wait_for(lambda: not showing_dialogs(app), "the save dialog stayed")

    # The print dialog, its printer's properties, cancelled.
    keys(main_window, "ctrl+p")
    window_titled("Tlačiť")
    printing = find_in(app, "dialog", "Tlačiť", 10)
    do_action(find_in(printing, "push button", "Vlastnosti"), "Press")
    pump(1.5)
    properties = [node.name for node in walk(app) if node.getRoleName() == "dialog" and node.name != "Tlačiť"]
    check(len(properties) == 1, "the printer's properties did not open (dialogs: %s)" % properties)
    # The properties close with Escape, then the print dialog.
    keys(window_titled(properties[0]), "Escape")
    gone(properties[0])
    keys(window_titled("Tlačiť"), "Escape")
    gone("Tlačiť")

    # Presenting, exploring, undo and redo.
    keys(main_window, "F11")
    pump(0.5)
    keys(window_titled("Vlnoplet kmitov – prezentácia"), "Escape")
    gone("Vlnoplet kmitov – prezentácia")
    keys(main_window, "F6", "Right", "shift+Right", "Escape", "ctrl+z", "ctrl+y", "ctrl+z", "ctrl+z", "ctrl+z")

    do_action(find_in(app, "push button", "Koniec"), "Press")
    check(end_program(process) == 0, "the program did not end cleanly")
    terminal.seek(0)
    said = terminal.read()
    check(said == "", "the terminal shows:\n%s" % said)
    print("every dialog used; the terminal shows nothing")


if __name__ == "__main__":
    run(main)
