# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""keeping_check.py PROGRAM: a screen reader calling the plot's save and
print actions over and over while their dialog is open gets that one
dialog brought forward, never another, and memory and threads stay flat;
killed while the save dialog is open, the program leaves no file behind in
the temporary folder or the home."""

import os
import signal
import sys
import time

from atspi_support import Failure, check, children, do_action, end_program, find, find_application, pump, run, start_program

CALLS = 2000


def status_of(pid):
    fields = {}
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            name, _, value = line.partition(":")
            fields[name] = value.split()
    return int(fields["VmRSS"][0]), int(fields["Threads"][0])


def dialogs(app):
    return [child for child in children(app) if child.getRoleName() == "dialog"]


def left_behind(folder):
    """Files below the folder, leaving out the font cache of the desktop's
    libraries (fontconfig), which is no file of the program's."""
    found = []
    for root, dirs, files in os.walk(folder):
        dirs[:] = [d for d in dirs if os.path.join(root, d) != os.path.join(os.environ["HOME"], ".cache")]
        found += [os.path.join(root, name) for name in files]
    return found


def wait_for_dialog(app, title):
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        pump(0.1)
        if any(d.name == title for d in dialogs(app)):
            return
    raise Failure("the dialog %r did not appear within 30 s" % title)


def hammer(process, app, plot, title, action):
    do_action(plot, action)
    wait_for_dialog(app, title)
    pump(1)
    rss_before, threads_before = status_of(process.pid)
    start = time.monotonic()
    for call in range(CALLS):
        do_action(plot, "Uložiť obrázok…" if call % 2 == 0 else "Tlačiť…")
        if call % 200 == 0:
            pump(0.01)
    pump(2)
    rss_after, threads_after = status_of(process.pid)
    open_dialogs = [d.name for d in dialogs(app)]
    print("%s open: %d calls in %.1f s; %d dialog(s) open; memory %d -> %d KiB; threads %d -> %d"
          % (title, CALLS, time.monotonic() - start, len(open_dialogs), rss_before, rss_after, threads_before,
             threads_after))
    check(open_dialogs == [title], "with %r open, %d dialogs are open (the first: %s)"
          % (title, len(open_dialogs), open_dialogs[:3]))
    check(rss_after - rss_before < 8 * 1024, "memory grew from %d to %d KiB" % (rss_before, rss_after))
    check(threads_after <= threads_before + 1, "threads grew from %d to %d" % (threads_before, threads_after))
    check(process.poll() is None, "the program ended")


def main():
    program = sys.argv[1]
    # Under AddressSanitizer freed memory is held back for a while, which
    # would read as growth: held back as little as it allows here.
    if "ASAN_OPTIONS" in os.environ:
        os.environ["ASAN_OPTIONS"] += ":quarantine_size_mb=1:thread_local_quarantine_size_kb=64"
    process = start_program(program)
    app = find_application(process)
    plot = find(app, "image", "Graf kmitov")
    do_action(find(app, "push button", "F1"), "Press")

    hammer(process, app, plot, "Uložiť obrázok", "Uložiť obrázok…")
    dialog = find(app, "dialog", "Uložiť obrázok")
    do_action(find(dialog, "push button", "Zrušiť"), "Press")
    pump(0.5)
    hammer(process, app, plot, "Tlačiť", "Tlačiť…")
    do_action(find(find(app, "dialog", "Tlačiť"), "push button", "Zrušiť"), "Press")
    pump(0.5)
    do_action(find(app, "push button", "Koniec"), "Press")
    check(end_program(process) == 0, "the program did not end cleanly")

    # Killed while the save dialog is open: nothing is left behind.
    for kill in (signal.SIGTERM, signal.SIGKILL):
        check(not left_behind(os.environ["TMPDIR"]), "files before the run: %s" % left_behind(os.environ["TMPDIR"]))
        process = start_program(program)
        app = find_application(process)
        do_action(find(app, "image", "Graf kmitov"), "Uložiť obrázok…")
        wait_for_dialog(app, "Uložiť obrázok")
        pump(0.5)
        process.send_signal(kill)
        process.wait(10)
        for folder in (os.environ["TMPDIR"], os.environ["HOME"]):
            left = left_behind(folder)
            check(not left, "after %s, left in %s: %s" % (kill.name, folder, left))
        print("killed with %s while the save dialog was open: nothing left behind" % kill.name)


if __name__ == "__main__":
    run(main)
