#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the tests and the program need,
# and any named on the command line, asking apt only for what is missing so a
# second run costs nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-multimedia-dev
  libbenchmark-dev
  fonts-liberation
  librsvg2-bin
  desktop-file-utils appstream file dpkg-dev
  xvfb xauth xdotool dbus dbus-x11 at-spi2-core python3-pyatspi
  weston qt6-wayland
  lintian reuse man-db groff-base
  poppler-utils imagemagick
  pulseaudio pulseaudio-utils python3-numpy
  qt6-translations-l10n qt6-gtk-platformtheme
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

# The fuzz targets need clang's libFuzzer runtime; without it they are
# skipped, so a machine whose release lacks these packages still builds.
optional=(clang libclang-rt-14-dev)
missing_optional=()
for package in "${optional[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing_optional+=("$package")
done

if ((${#missing[@]} == 0 && ${#missing_optional[@]} == 0)); then
  exit 0
fi

sudo_cmd=()
if ((EUID != 0)); then
  sudo_cmd=(sudo)
fi
apt_install() {
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "$@"
}

"${sudo_cmd[@]}" apt-get update -qq
if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  apt_install "${missing[@]}"
fi
for package in "${missing_optional[@]}"; do
  apt_install "$package" >/dev/null 2>&1 || echo "note: optional package $package is not available"
done
