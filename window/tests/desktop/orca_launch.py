# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""orca_launch.py ARGS...: runs the installed Orca with ARGS, its debug file
written a line at a time, so that a check reads what Orca spoke as it
speaks (Orca opens the file block-buffered)."""

import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"
log = sys.argv[sys.argv.index("--debug-file") + 1]
real_open = builtins.open


def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode and not args and "buffering" not in kwargs:
        return real_open(file, mode, 1, **kwargs)
    return real_open(file, mode, *args, **kwargs)


builtins.open = line_buffered
sys.argv[0] = ORCA
runpy.run_path(ORCA, run_name="__main__")
