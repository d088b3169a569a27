# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""screen_reader_check.py PROGRAM: starts the program and reads and uses it
over AT-SPI as a screen reader does: the tree, the fields' values, ranges and
steps, hostile values, each button's Press, the plot's description and the
announcements, the plot's menu opened twice. Prints the tree it reads."""

import json
import os
import subprocess
import sys

import pyatspi

from atspi_support import (Failure, action_names, check, children, descendants, do_action, end_program, find,
                           find_application, pump, relations, run, start_program, wait_for)

INT_MIN = -2147483648
INT_MAX = 2147483647

# The window's controls in the order they are made, as the tests expect them.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "controls.json"), encoding="utf-8") as table:
    CONTROLS = [(control["atspiRole"], control["accessibleName"]) for control in json.load(table)]


def print_tree(node, depth=0):
    line = "%s%s %r" % ("  " * depth, node.getRoleName(), node.name)
    if node.description:
        line += " description=%r" % node.description
    for kind, targets in sorted(relations(node).items()):
        line += " %s=%r" % (kind, targets)
    print(line)
    for child in children(node):
        print_tree(child, depth + 1)


def value_of(field):
    return field.queryValue().currentValue


def focused_point(plot):
    """The point of the plot the screen reader's focus is on, and its words."""
    for point in children(plot):
        if point.getState().contains(pyatspi.STATE_FOCUSED):
            return point.name
    return None


def explore(app, plot, fields):
    """F6 gives the plot the focus; its keys speak through its points; a
    press with 25 typed draws with 20; copying is announced; Escape goes
    back to the control that had the focus."""
    announced = []

    def on_showing(event):
        if event.detail1 == 1 and event.source.getRoleName() == "notification":
            announced.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    f1 = find(app, "push button", "F1")
    # 25 typed into F1's field, then F1 pressed without the focus moving.
    extents = fields["F1"].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(extents.x + 8), str(extents.y + extents.height // 2), "click", "1",
                    "key", "ctrl+a", "type", "25"], check=True)
    wait_for(lambda: fields["F1"].queryText().getText(0, -1) == "25", "25 was not typed into F1's field")
    do_action(f1, "Press")
    wait_for(lambda: plot.description.endswith("; F1 (frekvencia 20)."), "the plot says %r" % plot.description)
    check(fields["F1"].queryText().getText(0, -1) == "20", "F1's field shows %r" % fields["F1"].queryText().getText(0, -1))

    subprocess.run(["xdotool", "key", "F6"], check=True)
    wait_for(lambda: plot.getState().contains(pyatspi.STATE_FOCUSED), "F6 did not give the plot the focus")
    wait_for(lambda: focused_point(plot) == "2 krivky. F1 (frekvencia 20), perióda 18°. 0,00, nula; 0°",
             "taking the focus, the plot says %r" % focused_point(plot))
    steps = [("Right", "0,34; 1°"), ("Page_Up", "-0,98, minimum; 31°"), ("End", "0,87; 600°"), ("Right", "koniec grafu"),
             ("Right", "koniec grafu"), ("Home", "0,00, nula; 0°"), ("shift+Right", "0,98, maximum; 4°")]
    for key, said in steps:
        subprocess.run(["xdotool", "key", key], check=True)
        wait_for(lambda: focused_point(plot) == said, "after %s the plot says %r, not %r" % (key, focused_point(plot), said))
    print("explorer:", [said for _, said in steps])

    # A number out of range set to its bound is heard with its field.
    announced.clear()
    extents = fields["F2"].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "key", "Escape", "mousemove", str(extents.x + 8), str(extents.y + extents.height // 2),
                    "click", "1", "key", "ctrl+a", "type", "25"], check=True)
    wait_for(lambda: fields["F2"].queryText().getText(0, -1) == "25", "25 was not typed into F2's field")
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    wait_for(lambda: "F2: 20" in announced, "leaving F2's field announced %s" % announced)
    subprocess.run(["xdotool", "key", "F6"], check=True)
    wait_for(lambda: plot.getState().contains(pyatspi.STATE_FOCUSED), "F6 did not give the plot the focus again")

    announced.clear()
    do_action(plot, "Kopírovať obrázok")
    wait_for(lambda: "Obrázok skopírovaný." in announced, "copying was announced as %s" % announced)
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    # Tab from F2's field (the last stop) went on to the F2 button, the first.
    wait_for(lambda: find(app, "push button", "F2").getState().contains(pyatspi.STATE_FOCUSED),
             "Escape did not go back to the F2 button, which had the focus before the plot")
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")


def main():
    program = sys.argv[1]
    process = start_program(program)
    app = find_application(process)
    print_tree(app)

    window = find(app, "frame", "Vlnoplet kmitov")
    controls = [(child.getRoleName(), child.name) for child in children(window)
                if child.getRoleName() != "notification"]
    check(controls == CONTROLS, "the window's controls are %s" % controls)
    notifications = [child for child in children(window) if child.getRoleName() == "notification"]
    check(len(notifications) == 1, "one notification object, found %d" % len(notifications))
    check(not notifications[0].getState().contains(pyatspi.STATE_FOCUSABLE), "the notification takes no focus")

    plot = find(app, "image", "Graf kmitov")
    check(plot.description == "Graf je prázdny.", "the empty plot says %r" % plot.description)
    sinus = find(app, "push button", "F2")
    check(sinus.description == "Po každom stlačení zobrazí fraf funkcie s nastavenou fázou",
          "the F2 button's description is %r" % sinus.description)

    fields = {name: find(app, "spin button", name) for name in ("F1", "F2", "Fáza [stupne]")}
    for label, field in (("F1", "F1"), ("F2", "F2"), ("Fáza [stupne]", "Fáza [stupne]")):
        check(relations(find(app, "label", label)).get("label-for") == [field], "label %r is not for %r" % (label, field))
        check(relations(fields[field]).get("labelled-by") == [label], "%r is not labelled by %r" % (field, label))

    # Values and ranges, as the fields read them.
    for name, (value, low, high) in {"F1": (1, 1, 20), "F2": (1, 1, 20),
                                     "Fáza [stupne]": (0, INT_MIN, INT_MAX)}.items():
        v = fields[name].queryValue()
        got = (v.currentValue, v.minimumValue, v.maximumValue, v.minimumIncrement)
        check(got == (value, low, high, 1), "%s: value, range and step are %s" % (name, got))
        text = fields[name].queryText()
        check(text.getText(0, -1) == str(value), "%s's text is %r" % (name, text.getText(0, -1)))

    # Increase and Decrease step as the arrows do, bounds included, and each
    # change of value is told to the screen reader.
    ff1 = fields["F1"]
    value_events = []

    def on_value(event):
        if event.source.name == "F1":
            value_events.append(event.type)

    for kind in ("object:property-change:accessible-value", "object:value-changed"):
        pyatspi.Registry.registerEventListener(on_value, kind)
    steps = [("Decrease", 1), ("Increase", 2), ("Increase", 3), ("Decrease", 2)]
    for action, expected in steps:
        do_action(ff1, action)
        wait_for(lambda: value_of(ff1) == expected, "%s on ff1 gave %s, not %s" % (action, value_of(ff1), expected))
    wait_for(lambda: len(value_events) >= 3, "the value changes were told as %s" % value_events)
    print("value events:", sorted(set(value_events)), len(value_events))
    for kind in ("object:property-change:accessible-value", "object:value-changed"):
        pyatspi.Registry.deregisterEventListener(on_value, kind)
    ff1.queryValue().currentValue = 20
    wait_for(lambda: value_of(ff1) == 20, "ff1 did not take 20")
    do_action(ff1, "Increase")
    pump(0.2)
    check(value_of(ff1) == 20, "Increase past 20 gave %s" % value_of(ff1))

    # Hostile values: rounded to the nearest whole number (ties to even),
    # limited to the range; NaN changes nothing.
    hostile = {
        "F2": [(7, 7), (float("nan"), 7), (float("inf"), 20), (-float("inf"), 1), (1e300, 20),
                          (2.5, 2), (3.5, 4), (-0.0, 1), (7.49, 7)],
        "Fáza [stupne]": [(-45, -45), (float("nan"), -45), (float("inf"), INT_MAX), (-float("inf"), INT_MIN),
                            (1e300, INT_MAX), (-1e300, INT_MIN), (2.5, 2), (-2.5, -2), (-0.0, 0)],
    }
    for name, cases in hostile.items():
        field = fields[name]
        for given, expected in cases:
            field.queryValue().currentValue = given
            pump(0.1)
            wait_for(lambda: value_of(field) == expected,
                     "%s set to %r reads %s, not %s" % (name, given, value_of(field), expected))
            check(field.queryText().getText(0, -1) == str(expected),
                  "%s set to %r shows %r" % (name, given, field.queryText().getText(0, -1)))
    check(process.poll() is None, "the program ended on a hostile value")

    # Each command: the plot's description and a spoken announcement.
    announced = []

    def on_showing(event):
        if event.detail1 == 1 and event.source.getRoleName() == "notification":
            announced.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    ff1.queryValue().currentValue = 9
    fields["F2"].queryValue().currentValue = 10
    fields["Fáza [stupne]"].queryValue().currentValue = 90
    presses = [
        ("F1", "F1 (frekvencia 9)", "Graf: F1 (frekvencia 9)."),
        ("F2", "F2 (frekvencia 10, fáza 90°)", "Graf: F1 (frekvencia 9); F2 (frekvencia 10, fáza 90°)."),
        ("Vysledok", "súčet (frekvencie 9 a 10, fáza 90°)",
         "Graf: F1 (frekvencia 9); F2 (frekvencia 10, fáza 90°); súčet (frekvencie 9 a 10, fáza 90°)."),
        ("Súradnicové osi", "súradnicové osi",
         "Graf: F1 (frekvencia 9); F2 (frekvencia 10, fáza 90°); súčet (frekvencie 9 a 10, fáza 90°); "
         "súradnicové osi."),
        ("Zmazať", "Graf je prázdny.", "Graf je prázdny."),
    ]
    for button, entry, description in presses:
        announced.clear()
        do_action(find(app, "push button", button), "Press")
        wait_for(lambda: plot.description == description,
                 "after %s the plot says %r" % (button, plot.description))
        wait_for(lambda: entry in announced, "after %s the announcements were %s" % (button, announced))
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")

    # The plot offers its menu's entries.
    check(action_names(plot) == ["Preskúmať graf", "Prezentovať na celú obrazovku", "Krátke čítanie", "Zopakovať čítanie",
                                 "Stupeň kurzora", "Ďalší uzol rázov", "Predchádzajúci uzol rázov", "Ďalší vrchol rázov",
                                 "Predchádzajúci vrchol rázov", "Najväčšia hodnota", "Najmenšia hodnota",
                                 "Všetky krivky v kurzore", "Súhrn krivky", "Späť", "Otvoriť lekciu…", "Ďalší krok lekcie",
                                 "Zvyšok lekcie", "Uložiť lekciu…", "Tabuľka hodnôt…", "Kopírovať obrázok", "Uložiť obrázok…",
                                 "Uložiť ako SVG…", "Uložiť ako PDF…", "Tlačiť…"],
          "the plot's actions are %s" % action_names(plot))

    # The plot's menu, opened twice from a button, shows its entries each
    # time. A menu is no child of the application: a screen reader meets it
    # through the events of its entries, as they take the selection.
    # A click on the button gives the window the keyboard (there is no
    # window manager).
    extents = find(app, "push button", "F1").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2), str(extents.y + extents.height // 2),
                    "click", "1"], check=True)
    pump(0.3)
    menu_events = []

    def on_menu_entry(event):
        if event.detail1 == 1 and event.source.getRoleName() == "menu item":
            menu_events.append(event.source)

    for kind in ("object:state-changed:focused", "object:state-changed:selected"):
        pyatspi.Registry.registerEventListener(on_menu_entry, kind)
    # Each entry with its shortcut, as the menu shows and a screen reader says it.
    expected_entries = ["Preskúmať graf\tF6", "Prezentovať na celú obrazovku\tF11", "", "Prehrať krivku\tK", "Prehrať zvuk\tZ",
                        "Zvuk pri pohybe", "Pomalé rázy\tP", "Stereo\tE", "Čítanie a skoky", "",
                        "Späť\tCtrl+Z", "Znova\tCtrl+Shift+Z", "", "Lekcia", "", "Tabuľka hodnôt…\tCtrl+T",
                        "Kopírovať obrázok\tCtrl+C", "Uložiť obrázok…\tCtrl+S", "Uložiť ako SVG…", "Uložiť ako PDF…",
                        "Tlačiť…\tCtrl+P"]
    for opening in (1, 2):
        menu_events.clear()
        subprocess.run(["xdotool", "key", "Menu"], check=True)
        # Opened from the keyboard, its first entry is selected at once.
        wait_for(lambda: menu_events, "opening %d of the plot's menu gave no entry the selection" % opening)
        check(menu_events[0].name == "Preskúmať graf\tF6", "opening %d selected %r" % (opening, menu_events[0].name))
        menu = menu_events[-1].parent
        entries = [entry.name for entry in menu]
        print("menu, opening %d: %s %r: %s" % (opening, menu.getRoleName(), menu.name, entries))
        check(entries == expected_entries, "opening %d of the plot's menu shows %s" % (opening, entries))
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        pump(0.3)
    for kind in ("object:state-changed:focused", "object:state-changed:selected"):
        pyatspi.Registry.deregisterEventListener(on_menu_entry, kind)

    explore(app, plot, fields)

    # Koniec closes the window, and the program ends cleanly.
    do_action(find(app, "push button", "Koniec"), "Press")
    code = end_program(process)
    check(code == 0, "the program ended with %s" % code)


if __name__ == "__main__":
    run(main)
