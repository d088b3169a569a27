# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading and driving the program over AT-SPI, as a screen reader does."""

import os
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def start_program(program, environment=None):
    env = dict(os.environ)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env.update(environment or {})
    return subprocess.Popen([program], env=env)


def find_application(process, name="vlnoplet", seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        check(process.poll() is None, "the program ended at start with %s" % process.returncode)
        for app in children(pyatspi.Registry.getDesktop(0)):
            if app.name == name and app.childCount > 0:
                return app
        time.sleep(0.1)
    raise Failure("the program did not appear on the accessibility bus")


def children(node):
    """The node's children that are there: while a window opens or closes,
    the bus may name a child that is already gone (None, or an error when
    it is asked for)."""
    try:
        count = node.childCount
    except Exception:
        return
    for index in range(count):
        try:
            child = node.getChildAtIndex(index)
            if child is not None:
                child.getRoleName()
                yield child
        except Exception:
            continue


def descendants(node, into_lists=True):
    """The node's descendants; without into_lists, passing over the insides
    of lists and tables: walking a file dialog's empty list makes Qt print
    warnings of its own, which would be the check's doing."""
    for child in children(node):
        yield child
        if not into_lists:
            try:
                if child.getRoleName() in ("table", "tree table", "list", "tree"):
                    continue
            except Exception:
                continue
        yield from descendants(child, into_lists)


def find(app, role, name, seconds=5, into_lists=True):
    deadline = time.monotonic() + seconds
    while True:
        for node in descendants(app, into_lists):
            try:
                if node.getRoleName() == role and node.name == name:
                    return node
            except Exception:
                continue
        if time.monotonic() > deadline:
            raise Failure("no %s named %r" % (role, name))
        time.sleep(0.1)


def pump(seconds):
    """Lets AT-SPI events arrive for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(condition, message, seconds=5):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump(0.05)
        try:
            if condition():
                return
        except GLib.GError:
            # Asked while it changes (an action gone between the count and
            # its name): not yet what is waited for; asked again.
            continue
    raise Failure(message)


def press(name):
    """Presses a key on the X server; the wall time it was pressed."""
    subprocess.run(["xdotool", "key", name], check=True)
    return time.time()


def number_fields(app):
    """The window's number fields, by their names."""
    return {name: find(app, "spin button", name) for name in ("F1", "F2", "Fáza [stupne]")}


def set_frequencies(fields, f1, f2):
    """Sets F1 and F2 as a screen reader sets a value, and waits for both."""
    fields["F1"].queryValue().currentValue = f1
    fields["F2"].queryValue().currentValue = f2
    wait_for(lambda: fields["F2"].queryValue().currentValue == f2, "F2 did not take %d" % f2)


def action_names(node):
    action = node.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def do_action(node, name):
    action = node.queryAction()
    names = action_names(node)
    check(name in names, "%s %r has no action %r (it has %s)" % (node.getRoleName(), node.name, name, names))
    action.doAction(names.index(name))


def relations(node):
    found = {}
    for relation in node.getRelationSet():
        kind = relation.getRelationType().value_nick
        found[kind] = [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return found


def end_program(process, seconds=10):
    try:
        return process.wait(seconds)
    except subprocess.TimeoutExpired:
        process.send_signal(signal.SIGKILL)
        process.wait()
        raise Failure("the program did not end")


def run(main):
    try:
        main()
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
    print("PASS")
