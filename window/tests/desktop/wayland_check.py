# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""wayland_check.py PROGRAM PLOT_RENDER SCALE FOLDER: runs the program on
Qt's Wayland platform, draws through AT-SPI, opens and cancels the save
dialog, and finds the plot in a screenshot, each pixel a SCALE x SCALE
block of exactly plot-render's colour."""

import glob
import os
import subprocess
import sys

from atspi_support import (Failure, check, children, do_action, end_program, find, find_application, pump, run, start_program,
                           wait_for)

STEPS = ["f1 9", "f2 10 90", "res 9 10 90", "axes"]


def raw_rgb(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True, text=True).stdout
    width, height = (int(n) for n in size.split())
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    check(len(data) == width * height * 3, "could not read %s" % path)
    return width, height, data


def find_plot(screen, plot, scale):
    """Where the plot stands in the screenshot, every pixel a block."""
    sw, sh, shot = screen
    pw, ph, picture = plot
    rows = []
    for y in range(ph):
        row = picture[y * pw * 3:(y + 1) * pw * 3]
        rows.append(b"".join(row[x * 3:x * 3 + 3] * scale for x in range(pw)))
    first = rows[0]
    line = pw * scale * 3
    for sy in range(0, sh - ph * scale + 1):
        start = sy * sw * 3
        at = shot.find(first, start, start + sw * 3)
        while at >= 0 and (at - start) % 3 == 0:
            sx = (at - start) // 3
            if all(shot[(sy + y * scale + dy) * sw * 3 + sx * 3:(sy + y * scale + dy) * sw * 3 + sx * 3 + line]
                   == rows[y] for y in range(ph) for dy in range(scale)):
                return sx, sy
            at = shot.find(first, at + 3, start + sw * 3)
    return None


def main():
    program, plot_render, scale, folder = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    # The compositor named both ways Wayland allows: by its socket's name in
    # the runtime folder, and by the socket's whole path.
    display = os.environ["WAYLAND_DISPLAY"]
    if scale == 2:
        display = os.path.join(os.environ["XDG_RUNTIME_DIR"], display)
    print("WAYLAND_DISPLAY=%s" % display)
    process = start_program(program, {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": display})
    app = find_application(process)

    fields = {name: find(app, "spin button", name) for name in ("F1", "F2", "Fáza [stupne]")}
    for name, value in (("F1", 9), ("F2", 10), ("Fáza [stupne]", 90)):
        fields[name].queryValue().currentValue = value
    for button in ("F1", "F2", "Vysledok", "Súradnicové osi"):
        do_action(find(app, "push button", button), "Press")
    plot = find(app, "image", "Graf kmitov")
    wait_for(lambda: plot.description.endswith("súradnicové osi."), "the plot says %r" % plot.description)

    # The save dialog opens on Wayland too, and Cancel closes it.
    do_action(plot, "Uložiť obrázok…")
    dialog = find(app, "dialog", "Uložiť obrázok", seconds=10)
    do_action(find(dialog, "push button", "Zrušiť"), "Press")
    wait_for(lambda: all(child.name != "Uložiť obrázok" for child in children(app)), "the save dialog did not close")
    pump(0.5)

    subprocess.run(["weston-screenshooter"], cwd=folder, check=True, timeout=30)
    shots = glob.glob(os.path.join(folder, "wayland-screenshot-*.png"))
    check(len(shots) == 1, "weston-screenshooter wrote %s" % shots)
    expected = os.path.join(folder, "expected.png")
    subprocess.run([plot_render, expected] + STEPS, check=True, timeout=30)
    screen = raw_rgb(shots[0])
    print("screenshot %d x %d at scale %d" % (screen[0], screen[1], scale))
    where = find_plot(screen, raw_rgb(expected), scale)
    check(where is not None, "the plot with plot-render's pixels is not on the screen")
    print("plot found at %s, %d x %d screen pixels" % (where, 613 * scale, 509 * scale))

    # Presented, the plot fills the output, drawn at its device pixels: the
    # curves' ink spans most of its width or height.
    os.remove(shots[0])
    do_action(plot, "Prezentovať na celú obrazovku")
    pump(1.5)
    subprocess.run(["weston-screenshooter"], cwd=folder, check=True, timeout=30)
    shots = glob.glob(os.path.join(folder, "wayland-screenshot-*.png"))
    check(len(shots) == 1, "weston-screenshooter wrote %s" % shots)
    width, height, data = raw_rgb(shots[0])
    import numpy as np
    pixels = np.frombuffer(data, dtype=np.uint8).reshape(height, width, 3).astype(int)
    red, green, blue = pixels[:, :, 0], pixels[:, :, 1], pixels[:, :, 2]
    ink = ((green > 100) & (red < 60) & (blue < 60)) | ((blue > 180) & (red < 60) & (green < 60)) | \
          ((red > 180) & (green < 60) & (blue < 60))
    rows, columns = np.nonzero(ink)
    check(len(rows) > 1000, "presented, %d pixels of the curves' colours" % len(rows))
    spread = ((columns.max() - columns.min()) / width, (rows.max() - rows.min()) / height)
    check(spread[0] >= 0.75 or spread[1] >= 0.75,
          "presented, the curves span %.0f %% x %.0f %% of a %d x %d screen" % (100 * spread[0], 100 * spread[1], width, height))
    print("presented: the curves span %.0f %% x %.0f %% of %d x %d" % (100 * spread[0], 100 * spread[1], width, height))
    do_action(plot, "Prezentovať na celú obrazovku")
    pump(0.5)

    do_action(find(app, "push button", "Koniec"), "Press")
    code = end_program(process)
    check(code == 0, "the program ended with %s" % code)


if __name__ == "__main__":
    run(main)
