# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""windows_check.py SETUP PLOT_RENDER FOLDER: the Windows installer and
programs under Wine, on the session's X server and sound server. Installs
silently; the Start-menu entry and the uninstall entry are there; the
window shows its controls at their places and an empty plot; typed fields
and clicked buttons draw what Linux's plot-render draws, pixel for pixel
outside the label cells; Ctrl+S saves that picture; plot-render.exe writes
the same pixels for a table of steps; Z plays the sum of 9 and 10 as 449
and 450 Hz beating once a second; the uninstaller removes everything."""

import json
import os
import re
import subprocess
import sys
import threading
import time

import numpy as np

RATE = 48000
SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "window", "tests", "desktop"))
from spectrum import peak_near  # noqa: E402
KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VlnopletKmitov"
LESSON_EXTENSION = r"HKCU\Software\Classes\.vlnoplet"
LESSON_OPEN = r"HKCU\Software\Classes\VlnopletKmitov.Lekcia\shell\open\command"
FIGURES = {}
# What the window test clicks.
WINDOW_STEPS = ["f1 9", "f2 10 0", "res 9 10 0", "axes"]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wine(*arguments, timeout=60, **options):
    return subprocess.run(["wine", *arguments], capture_output=True, timeout=timeout, **options)


def geometry(name):
    """Constants of the plot's geometry, as the program has them."""
    for header in ("plot_geometry.h", "design_font.h"):
        text = open(os.path.join(SOURCE, "plotting", header), encoding="utf-8").read()
        found = re.search(r"constexpr int %s = (-?\d+);" % name, text)
        if found:
            return int(found.group(1))
    raise Failure("no %s in the plot's geometry" % name)


def label_rows():
    """The rows of the label cells, where the face may differ."""
    rows = set()
    for axis in ("F1Axis", "F2Axis"):
        top = geometry(axis) + geometry("LabelBelowAxis")
        rows.update(range(top, top + geometry("LabelCellHeight")))
    return sorted(rows)


def read_png(path):
    """An image file as an array of RGB rows (ImageMagick reads it)."""
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True, check=True)
    width, height = map(int, size.stdout.split())
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return np.frombuffer(raw, dtype=np.uint8).reshape(height, width, 3)


def screenshot(folder, name="screen.png"):
    path = os.path.join(folder, name)
    subprocess.run(["import", "-window", "root", path], check=True)
    return read_png(path)


def linux_render(plot_render, folder, steps):
    path = os.path.join(folder, "expected-%d.png" % abs(hash(tuple(steps))))
    subprocess.run([plot_render, path, *steps], check=True, timeout=30)
    return read_png(path)


def differing(actual, expected, masked_rows):
    keep = np.ones(expected.shape[:2], dtype=bool)
    keep[masked_rows, :] = False
    return int(np.count_nonzero(np.any(actual != expected, axis=2) & keep))


def window_of(process, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        check(process.poll() is None, "vlnoplet.exe ended at start with %s" % process.returncode)
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Vlnoplet kmitov$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.2)
    raise Failure("the window of vlnoplet.exe did not show within %d s" % seconds)


def client_origin(window):
    out = subprocess.run(["xdotool", "getwindowgeometry", window], capture_output=True, text=True).stdout
    x, y = re.search(r"Position: (\d+),(\d+)", out).groups()
    return int(x), int(y)


def controls():
    return {c["name"]: c for c in json.load(open(os.path.join(SOURCE, "window", "tests", "controls.json")))}


def plot_at(screen, origin):
    image = controls()["Image1"]
    x, y = origin[0] + image["x"], origin[1] + image["y"]
    return screen[y:y + image["height"], x:x + image["width"]]


def click(origin, name):
    c = controls()[name]
    subprocess.run(["xdotool", "mousemove", str(origin[0] + c["x"] + c["width"] // 2),
                    str(origin[1] + c["y"] + c["height"] // 2), "click", "1"], check=True)
    time.sleep(0.3)


def type_into(origin, name, text):
    click(origin, name)
    subprocess.run(["xdotool", "key", "ctrl+a"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)
    time.sleep(0.2)


def wait_plot(folder, origin, expected, rows, seconds=10):
    deadline = time.monotonic() + seconds
    while True:
        shown = plot_at(screenshot(folder), origin)
        wrong = differing(shown, expected, rows)
        if wrong == 0 or time.monotonic() > deadline:
            return shown, wrong
        time.sleep(0.3)


class Recording:
    def __init__(self, folder):
        self.path = os.path.join(folder, "monitor.raw")
        self.output = open(self.path, "wb")
        self.process = subprocess.Popen(["parec", "--device=vlnoplet.monitor", "--format=s16le", "--rate=48000",
                                         "--channels=1", "--latency-msec=5"], stdout=self.output)

    def samples(self):
        self.output.flush()
        return np.fromfile(self.path, dtype="<i2").astype(np.float64) / 32768.0

    def stop(self):
        self.process.terminate()
        self.process.wait(5)


def main():
    setup, plot_render, folder = sys.argv[1:4]
    try:
        measure(setup, plot_render, folder)
    finally:
        for name, value in FIGURES.items():
            print("%s: %s" % (name, value))


def measure(setup, plot_render, folder):
    prefix = os.environ["WINEPREFIX"]
    rows = label_rows()

    began = time.monotonic()
    done = wine(setup, "/S", timeout=120)
    subprocess.run(["wineserver", "-w"], timeout=120)
    FIGURES["installed in"] = "%.1f s" % (time.monotonic() - began)
    check(done.returncode == 0, "the installer ended with %d" % done.returncode)
    users = os.path.join(prefix, "drive_c", "users")
    user = [u for u in os.listdir(users) if u != "Public"][0]
    app = os.path.join(users, user, "AppData", "Local", "Programs", "Vlnoplet kmitov")
    for name in ("vlnoplet.exe", "plot-render.exe", "Qt6Core.dll", "vlnoplet-sound-output.dll", "vlnoplet-print.dll",
                 "plugins/platforms/qwindows.dll",
                 "translations/qtbase_sk.qm", "licences/Qt-LGPL-3.0.txt", "Odinstalovat.exe"):
        check(os.path.isfile(os.path.join(app, name)), "the installation lacks %s" % name)
    size = sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(app) for f in fs)
    FIGURES["installed size"] = "%.1f MB" % (size / 1e6)
    menu = os.path.join(users, user, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs")
    check(os.path.isfile(os.path.join(menu, "Vlnoplet kmitov.lnk")), "no Start-menu entry in %s" % menu)
    entry = wine("reg", "query", KEY).stdout.decode("utf-8", "replace")
    for value in ("DisplayName    REG_SZ    Vlnoplet kmitov", "UninstallString", "DisplayIcon"):
        check(value in entry, "the uninstall entry lacks %r:\n%s" % (value, entry))
    # Lesson files open in the program.
    extension = wine("reg", "query", LESSON_EXTENSION).stdout.decode("utf-8", "replace")
    check("VlnopletKmitov.Lekcia" in extension, "the .vlnoplet entry is %r" % extension)
    opener = wine("reg", "query", LESSON_OPEN).stdout.decode("utf-8", "replace")
    check('vlnoplet.exe" "%1"' in opener, "a lesson opens with %r" % opener)
    FIGURES["lesson files"] = " ".join(opener.split()[-2:])

    exe = os.path.join(app, "vlnoplet.exe")
    helped = wine(exe, "--help")
    check(helped.returncode == 0 and "Použitie: vlnoplet" in helped.stdout.decode("utf-8", "replace"),
          "vlnoplet.exe --help said %r" % helped.stdout[:200])

    recording = Recording(folder)
    began = time.monotonic()
    process = subprocess.Popen(["wine", exe], stdout=subprocess.DEVNULL, stderr=open(os.path.join(folder, "vlnoplet.log"), "wb"))
    try:
        window = window_of(process)
        FIGURES["window shown after"] = "%.1f s" % (time.monotonic() - began)
        time.sleep(1.5)
        origin = client_origin(window)
        screen = screenshot(folder, "start.png")
        blank = linux_render(plot_render, folder, [])
        check(differing(plot_at(screen, origin), blank, []) == 0, "the empty plot is not white at its place")
        # Every control draws something at its place; between them is the
        # window's background.
        background = screen[origin[1] + 520, origin[0] + 60]
        for name, c in controls().items():
            part = screen[origin[1] + c["y"]:origin[1] + c["y"] + c["height"],
                          origin[0] + c["x"]:origin[0] + c["x"] + c["width"]]
            check(np.any(np.any(part != background, axis=2)), "nothing is drawn where %s should be" % name)
        gap = screen[origin[1] + 320:origin[1] + 420, origin[0] + 4:origin[0] + 105]
        check(not np.any(np.any(gap != background, axis=2)), "something is drawn between Súradnicové osi and Zmazať")

        type_into(origin, "ff1", "9")
        type_into(origin, "ff2", "10")
        for button in ("F1", "sinus", "Vysledok", "suradnice"):
            click(origin, button)
        expected = linux_render(plot_render, folder, WINDOW_STEPS)
        shown, wrong = wait_plot(folder, origin, expected, rows)
        FIGURES["clicked plot, pixels differing outside the label cells"] = wrong
        check(wrong == 0, "the clicked plot differs from plot-render's in %d pixels outside the label cells" % wrong)
        FIGURES["label cells, pixels differing (the face)"] = int(
            np.count_nonzero(np.any(shown != expected, axis=2)))
        window_picture = shown
        if os.environ.get("VLNOPLET_KEEP_SCREENSHOTS"):
            import shutil
            shutil.copy(os.path.join(folder, "screen.png"), os.environ["VLNOPLET_KEEP_SCREENSHOTS"])

        # Ctrl+S, a name typed into the dialog, Return: that very picture.
        subprocess.run(["xdotool", "key", "ctrl+s"], check=True)
        time.sleep(2.5)
        saved_name = "C:\\users\\%s\\graf-vlnoplet.png" % user
        subprocess.run(["xdotool", "key", "ctrl+a"], check=True)
        subprocess.run(["xdotool", "type", "--delay", "20", saved_name], check=True)
        subprocess.run(["xdotool", "key", "Return"], check=True)
        saved = os.path.join(users, user, "graf-vlnoplet.png")
        deadline = time.monotonic() + 15
        while not os.path.isfile(saved) and time.monotonic() < deadline:
            time.sleep(0.3)
        check(os.path.isfile(saved), "Ctrl+S saved nothing at %s" % saved)
        time.sleep(0.5)
        check(np.array_equal(read_png(saved), shown), "the saved picture is not the one shown")

        # The sum's own sound: F6 takes the plot, Z plays the newest curve.
        time.sleep(0.5)
        subprocess.run(["xdotool", "key", "F6"], check=True)
        time.sleep(0.5)
        start = len(recording.samples())
        subprocess.run(["xdotool", "key", "z"], check=True)
        time.sleep(5.5)
        samples = recording.samples()[start:]
        loud = np.nonzero(np.abs(samples) > 0.003)[0]
        check(len(loud) > RATE, "Z made %d loud samples on the sound server" % len(loud))
        sound = samples[loud[0]:loud[-1]]
        FIGURES["sound length"] = "%.2f s" % (len(sound) / RATE)
        middle = sound[int(0.2 * RATE):len(sound) - int(0.2 * RATE)]
        spectrum = np.abs(np.fft.rfft(middle * np.hanning(len(middle))))
        freqs = np.fft.rfftfreq(len(middle), 1 / RATE)
        low = peak_near(spectrum, freqs, 445, 449.5)
        high = peak_near(spectrum, freqs, 449.5, 454)
        FIGURES["tones"] = "%.2f and %.2f Hz" % (low, high)
        check(abs(low - 449) < 0.5 and abs(high - 450) < 0.5, "the tones are %.2f and %.2f Hz" % (low, high))
        envelope = np.abs(middle)
        frame = RATE // 100
        level = envelope[:len(envelope) // frame * frame].reshape(-1, frame).max(axis=1)
        level_spectrum = np.abs(np.fft.rfft(level - level.mean()))
        level_freqs = np.fft.rfftfreq(len(level), 1 / 100)
        beats = level_freqs[1 + np.argmax(level_spectrum[1:])]
        FIGURES["beats"] = "%.2f per second" % beats
        check(abs(beats - 1) < 0.3, "the beats come %.2f times a second" % beats)
    finally:
        recording.stop()
        process.kill()
        subprocess.run(["wineserver", "-k"], timeout=30)

    # plot-render.exe writes the pixels Linux's plot-render writes.
    render_exe = os.path.join(app, "plot-render.exe")
    for steps in (WINDOW_STEPS, ["f1 1"], ["f2 20 -720"], ["res 9 10 0", "axes"], ["axes", "f1 3", "clear", "res 2 19 45"],
                  ["f1 20", "f2 19 2147483647", "res 1 1 -2147483648", "axes"]):
        out = "C:\\users\\%s\\render.png" % user
        began = time.monotonic()
        done = wine(render_exe, out, *steps, timeout=60)
        check(done.returncode == 0, "plot-render.exe %s ended with %d: %s" % (steps, done.returncode, done.stderr[-300:]))
        FIGURES["plot-render.exe %s" % " ".join(steps)] = "%.1f s" % (time.monotonic() - began)
        rendered = read_png(os.path.join(users, user, "render.png"))
        wrong = differing(rendered, linux_render(plot_render, folder, steps), rows)
        check(wrong == 0, "plot-render.exe %s differs in %d pixels outside the label cells" % (steps, wrong))
        if steps == WINDOW_STEPS:
            # Labels too: in the face the window shows them in, not in the
            # boxes of a face that is missing.
            check(np.array_equal(rendered, window_picture), "plot-render.exe's picture is not the window's")

    # A lesson file opens with the command its registered type names, as
    # the shell runs it on a double-click. (Wine 8 does not merge the
    # user's Software\Classes into HKEY_CLASSES_ROOT, as Windows does, so
    # its own "start" cannot follow a per-user association: the command is
    # run here as the shell would run it.)
    lesson = os.path.join(users, user, "razy.vlnoplet")
    with open(lesson, "w", encoding="utf-8", newline="\r\n") as text:
        text.write("# vlnoplet-lekcia 1\nf1 9\nf2 10 0\nres 9 10 0\naxes\n")
    command = re.search(r'REG_SZ\s+"([^"]+)" "%1"', opener)
    check(command, "the open command %r is not '\"PROGRAM\" \"%%1\"'" % opener)
    program = command.group(1).replace("C:\\", os.path.join(prefix, "drive_c", ""), 1).replace("\\", "/")
    check(os.path.isfile(program), "the open command names %s, which is not installed" % command.group(1))
    began = time.monotonic()
    opened = subprocess.Popen(["wine", program, "C:\\users\\%s\\razy.vlnoplet" % user], stdout=subprocess.DEVNULL,
                              stderr=open(os.path.join(folder, "lesson.log"), "wb"))
    try:
        deadline = time.monotonic() + 40
        titled = []
        while time.monotonic() < deadline and not titled:
            check(opened.poll() is None, "vlnoplet.exe with a lesson ended with %s" % opened.returncode)
            titled = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "lekcia razy.vlnoplet, krok 0 z 4"],
                                    capture_output=True, text=True).stdout.split()
            time.sleep(0.3)
        check(titled, "the lesson's open command showed no window with the lesson")
        FIGURES["lesson opened by its command"] = "%.1f s" % (time.monotonic() - began)
    finally:
        opened.kill()
        subprocess.run(["wineserver", "-k"], timeout=30)
    done = wine(render_exe, "--lesson", "C:\\users\\%s\\razy.vlnoplet" % user, "C:\\users\\%s\\lesson.png" % user,
                timeout=60)
    check(done.returncode == 0, "plot-render.exe --lesson ended with %d: %s" % (done.returncode, done.stderr[-300:]))
    wrong = differing(read_png(os.path.join(users, user, "lesson.png")),
                      linux_render(plot_render, folder, ["f1 9", "f2 10 0", "res 9 10 0", "axes"]), rows)
    check(wrong == 0, "plot-render.exe --lesson differs in %d pixels outside the label cells" % wrong)

    # The uninstaller removes the program, its entry and its shortcut.
    wine(os.path.join(app, "Odinstalovat.exe"), "/S", timeout=60)
    subprocess.run(["wineserver", "-w"], timeout=60)
    deadline = time.monotonic() + 20
    while os.path.exists(app) and time.monotonic() < deadline:
        time.sleep(0.3)
    check(not os.path.exists(app), "the uninstaller left %s" % os.listdir(app) if os.path.exists(app) else "")
    check(not os.path.exists(os.path.join(menu, "Vlnoplet kmitov.lnk")), "the uninstaller left the Start-menu entry")
    check(wine("reg", "query", KEY).returncode != 0, "the uninstaller left the uninstall entry")
    check(wine("reg", "query", LESSON_EXTENSION).returncode != 0, "the uninstaller left the .vlnoplet entry")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
