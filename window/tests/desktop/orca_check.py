# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""orca_check.py PROGRAM [SLOWER]: the beats lesson by keyboard with the Orca screen
reader listening, read from what Orca's debug log says it spoke ("SPEECH
OUTPUT"): F6 on the sum of 9 and 10, five steps a quarter second apart
(each value spoken, the plot's description never again), a jump to a node
of the beats, every curve at the cursor, the summary, the plot's menu
opened and closed (one short sentence at most on return), and a toggle
saying its state. Prints what Orca said for each key. SLOWER (1 unless
given) stretches every wait and the keys' spacing, for a build that runs
slower (the sanitizers')."""

import math
import os
import re
import shutil
import signal
import subprocess
import sys
import time

from atspi_support import (Failure, check, do_action, end_program, find, find_application, number_fields, run,
                           set_frequencies, start_program, wait_for)

SLOWER = float(sys.argv[2]) if len(sys.argv) > 2 else 1.0
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")
# Orca's own echo of a key: its name and a space.
KEY_ECHO = re.compile(r"^[\w ]+ $")


class Orca:
    """Orca, speaking to its log; speech-dispatcher need not answer for
    the log to hold every utterance Orca sends."""

    def __init__(self, folder):
        self.log = os.path.join(folder, "orca-debug.txt")
        self.output = open(os.path.join(folder, "orca.log"), "w")
        launcher = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_launch.py")
        self.process = subprocess.Popen(["/usr/bin/python3", launcher, "--disable", "braille", "--debug-file", self.log],
                                        stdout=self.output, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            check(self.process.poll() is None, "Orca ended at start with %s" % self.process.returncode)
            if any("Screen reader on" in line for line in self.spoken()):
                return
            time.sleep(0.2)
        raise Failure("Orca did not start within 30 s")

    def spoken(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return [match.group(1) for match in map(SPOKEN.search, log) if match]
        except FileNotFoundError:
            return []

    def said_after(self, action, settle=1.5):
        """What Orca spoke from the action until it fell silent for `settle`."""
        settle *= SLOWER
        before = len(self.spoken())
        action()
        deadline = time.monotonic() + 15 * SLOWER
        count, quiet_since = before, time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = len(self.spoken())
            if now != count:
                count, quiet_since = now, time.monotonic()
            elif time.monotonic() - quiet_since >= settle:
                break
        return self.spoken()[before:]

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def key(*names, gap=0.0):
    def press():
        for name in names:
            subprocess.run(["xdotool", "key", name], check=True)
            if gap:
                time.sleep(gap * SLOWER)
    return press


def value(degree):
    """The sum of 9 and 10 at a degree, as the plot reads it."""
    text = "%.2f" % (math.sin(math.radians(9 * degree)) + math.sin(math.radians(10 * degree)))
    return text.replace(".", ",").replace("-0,00", "0,00")


def another_orca(folder):
    """A process of this user named orca, as a user's own running Orca is,
    which Orca's launcher would count as another Orca."""
    stand_in = os.path.join(folder, "orca")
    shutil.copy("/bin/sleep", stand_in)
    process = subprocess.Popen([stand_in, "300"])
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True).stdout
    check(str(process.pid) in found.split(), "the stand-in Orca is not seen as one")
    return process


def main():
    program = sys.argv[1]
    folder = os.environ["TMPDIR"]
    other = another_orca(folder)
    try:
        orca = Orca(folder)
        process = start_program(program)
        try:
            lesson(orca, process)
        finally:
            process.send_signal(signal.SIGTERM)
            try:
                end_program(process)
            finally:
                orca.stop()
        check(other.poll() is None, "the other Orca was ended")
    finally:
        other.kill()
        other.wait()


def lesson(orca, process):
    app = find_application(process)
    plot = find(app, "image", "Graf kmitov")
    set_frequencies(number_fields(app), 9, 10)
    for button in ("F1", "F2", "Vysledok"):
        do_action(find(app, "push button", button), "Press")
    wait_for(lambda: "súčet" in plot.description, "the sum was not drawn")
    description = plot.description
    # No window manager: the window is given the keyboard as one would.
    window = subprocess.run(["xdotool", "search", "--pid", str(process.pid), "--name", "Vlnoplet kmitov"],
                            capture_output=True, text=True).stdout.split()
    check(window, "the window was not found on the X server")
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)
    time.sleep(1.5)

    heard = {}
    heard["F6"] = orca.said_after(key("F6"))
    check(heard["F6"], "Orca said nothing on F6")
    check(sum("Graf kmitov" in line for line in heard["F6"]) == 1,
          "on F6 Orca said the plot's name other than once: %s" % heard["F6"])

    heard["Right × 5"] = orca.said_after(key(*["Right"] * 5, gap=0.25))
    for degree in range(1, 6):
        check(any(value(degree) in line for line in heard["Right × 5"]),
              "the value at %d° (%s) was not spoken: %s" % (degree, value(degree), heard["Right × 5"]))

    # 2 |cos(x / 2)| is 0 at 180°.
    heard["U"] = orca.said_after(key("u"))
    check(any("uzol rázov" in line and "180°" in line for line in heard["U"]), "the node jump said %s" % heard["U"])
    # The first largest value, 1,99 at 9°, where F1 is sin 81° and F2 sin 90°.
    heard["N"] = orca.said_after(key("n"))
    check(any(line.startswith("najväčšia hodnota 1,99; 9°") for line in heard["N"]), "the largest: %s" % heard["N"])
    heard["A"] = orca.said_after(key("a"))
    check(any(line.startswith("súčet 1,99; F2 1,00; F1 0,99; 9°") for line in heard["A"]), "all curves: %s" % heard["A"])
    heard["S"] = orca.said_after(key("s"))
    check(any("rázy s periódou 360°" in line and "najväčšia hodnota 1,99 pri 9°" in line for line in heard["S"]),
          "the summary: %s" % heard["S"])

    heard["Menu"] = orca.said_after(key("Menu"))
    check(any("Preskúmať graf" in line for line in heard["Menu"]), "the menu opened with %s" % heard["Menu"])
    heard["Escape"] = orca.said_after(key("Escape"))
    ours = [line for line in heard["Escape"] if "Graf kmitov" not in line and not KEY_ECHO.match(line)]
    check(len(ours) <= 1 and all(len(line.split()) <= 6 for line in ours),
          "closing the menu said %s" % heard["Escape"])

    heard["C"] = orca.said_after(key("c"))
    check(any("Krátke čítanie zapnuté" in line for line in heard["C"]), "the toggle said %s" % heard["C"])
    heard["Right (short)"] = orca.said_after(key("Right"))
    check(any(line.rstrip(".") == value(10) for line in heard["Right (short)"]),
          "the short form said %s" % heard["Right (short)"])

    value_table(orca, app, heard)

    # Nothing of the whole description was read again after F6.
    after = [line for name, lines in heard.items() if name != "F6" for line in lines]
    check(not any(description[:40] in line for line in after), "the description was read again: %s" % after)
    for name, lines in heard.items():
        print("%s: %s" % (name, " | ".join(lines)))


def value_table(orca, app, heard):
    """The table of values, read as a table: its headers on the bus, and
    what Orca says walking it."""
    heard["Ctrl+T"] = orca.said_after(key("ctrl+t"))
    table = find(app, "table", "Hodnoty kriviek")
    grid = table.queryTable()
    check(grid.nColumns == 3 and grid.nRows == 41, "the table is %d × %d" % (grid.nRows, grid.nColumns))
    headers = [grid.getColumnHeader(column).name for column in range(3)]
    check(headers == ["súčet (frekvencie 9 a 10, fáza 0°)", "F2 (frekvencia 10, fáza 0°)", "F1 (frekvencia 9)"],
          "the column headers are %s" % headers)
    rows = [grid.getRowHeader(row).name for row in (0, 1, 40)]
    check(rows == ["0°", "15°", "600°"], "the row headers are %s" % rows)
    # sin 270° + sin 300° = -1,87 at 30°; F1 there: sin 270° = -1, a minimum.
    check(grid.getAccessibleAt(2, 0).name == "-1,87" and grid.getAccessibleAt(2, 2).name == "-1,00, minimum",
          "at 30° the cells read %r and %r" % (grid.getAccessibleAt(2, 0).name, grid.getAccessibleAt(2, 2).name))
    heard["Tab to the table"] = orca.said_after(key("Tab"))
    heard["Down, Down"] = orca.said_after(key("Down", "Down", gap=0.6))
    heard["Right, Right"] = orca.said_after(key("Right", "Right", gap=0.6))
    walked = heard["Down, Down"] + heard["Right, Right"]
    check(any("-1,87" in line for line in walked) and any("-1,00, minimum" in line for line in walked),
          "walking the table Orca said %s" % walked)
    heard["Escape (table)"] = orca.said_after(key("Escape"))


if __name__ == "__main__":
    run(main)
