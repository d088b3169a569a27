#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# check_app_build.sh SOURCE: what ./run.sh sets up and builds is the program
# alone. Its package list holds nothing only the tests need, and a build
# configured without the tests neither looks for their tools nor has their
# targets.
set -euo pipefail
source=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

app=$("$source/scripts/install-deps.sh" --app --list)
all=$("$source/scripts/install-deps.sh" --list)
for package in reuse lintian weston xvfb pulseaudio imagemagick poppler-utils libbenchmark-dev python3-pyatspi clang; do
  grep -qx "$package" <<<"$all" || fail "the test set-up lacks $package"
  ! grep -qx "$package" <<<"$app" || fail "./run.sh would install $package, which only the tests need"
done
for package in qt6-base-dev qt6-multimedia-dev librsvg2-bin fonts-liberation; do
  grep -qx "$package" <<<"$app" || fail "./run.sh would not install $package"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$source" -B "$work" -G Ninja -DBUILD_TESTING=OFF >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; fail "configuring without the tests failed"; }
for tool in REUSE PDFIMAGES benchmark_DIR Qt6Test_DIR; do
  ! grep -q "^$tool:" "$work/CMakeCache.txt" || fail "configuring without the tests looked for $tool"
done
targets=$(ninja -C "$work" -t targets all | cut -d: -f1)
grep -qx "window/vlnoplet" <<<"$targets" || fail "no program to build"
grep -qx "tools/plot_render/plot-render" <<<"$targets" || fail "no plot-render to build"
! grep -E "(^|/)(tst_[a-z_]+|plot-bench)$" <<<"$targets" || fail "test or benchmark targets without the tests"
echo "the program alone: $(grep -c '\.o$' <<<"$targets") objects"
