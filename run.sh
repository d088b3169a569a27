#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what building and running the program need, builds the program
# (and plot-render) alone, and starts it; ./test.sh sets up and builds the
# rest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --app
cmake --preset app >/dev/null
cmake --build --preset app
exec build-app/window/vlnoplet "$@"
