# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""orca_launch.py ARGS...: runs the installed Orca with ARGS, its debug file
written a line at a time, so that a check reads what Orca spoke as it
speaks (Orca opens the file block-buffered). Orca allows one of itself per
user; this one, on the test's own bus with the test's own settings, leaves
out only that check, so that a user's own Orca (or another test's) cannot
stop it, and it touches no other Orca."""

import builtins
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
if "--replace" in sys.argv:
    sys.exit("orca_launch.py: --replace would end the user's own Orca")
launcher = {"__name__": "orca_launch", "__file__": ORCA}
with real_open(ORCA, encoding="utf-8") as source:
    exec(compile(source.read(), ORCA, "exec"), launcher)
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
