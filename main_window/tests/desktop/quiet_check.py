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

from atspi_support import Failure, check, descendants, do_action, end_program, find, find_application, pump, run, start_program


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
    app = find_application(process)
    main_window = window_titled("Vlnoplet kmitov")
    keys(main_window, "space", "Tab", "Tab", "space")

    # Over an existing file: the question, answered "no"; then cancelled.
    keys(main_window, "ctrl+s")
    dialog = window_titled("Uložiť obrázok")
    keys(dialog, "ctrl+a", "type:" + existing, "Return")
    question = window_titled("Uložiť obrázok", 5)
    pump(0.5)
    keys(question, "Escape")
    pump(0.5)
    keys(window_titled("Uložiť obrázok"), "Escape")
    gone("Uložiť obrázok")
    check(open(existing, "rb").read() == b"earlier", "the file answered 'no' was replaced")

    # To a pipe: refused, said, and the dialog comes again.
    keys(main_window, "ctrl+s")
    dialog = window_titled("Uložiť obrázok")
    keys(dialog, "ctrl+a", "type:" + pipe, "Return")
    pump(1)
    # The pipe is there: first the question whether to replace it, "yes".
    do_action(find(find(app, "alert", "Uložiť obrázok", 10), "push button", "Áno"), "Press")
    pump(1)
    message = None
    deadline = time.monotonic() + 10
    while message is None and time.monotonic() < deadline:
        for node in descendants(app):
            if node.getRoleName() == "alert":
                buttons = [b for b in descendants(node) if b.getRoleName() == "push button"]
                if len(buttons) == 1:
                    message = buttons[0]
        pump(0.1)
    check(message is not None, "no message that the pipe was refused")
    do_action(message, "Press")
    pump(1)
    keys(window_titled("Uložiť obrázok"), "ctrl+a", "type:" + new, "Return")
    gone("Uložiť obrázok")
    check(os.path.getsize(new) > 0, "nothing saved to %s" % new)

    # The print dialog, its printer's properties, cancelled.
    keys(main_window, "ctrl+p")
    window_titled("Tlačiť")
    printing = find(app, "dialog", "Tlačiť", 10)
    do_action(find(printing, "push button", "Vlastnosti"), "Press")
    pump(1.5)
    properties = [node.name for node in descendants(app) if node.getRoleName() == "dialog" and node.name != "Tlačiť"]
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

    do_action(find(app, "push button", "Koniec"), "Press")
    check(end_program(process) == 0, "the program did not end cleanly")
    terminal.seek(0)
    said = terminal.read()
    check(said == "", "the terminal shows:\n%s" % said)
    print("every dialog used; the terminal shows nothing")


if __name__ == "__main__":
    run(main)
