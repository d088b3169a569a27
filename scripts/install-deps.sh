#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the program needs to build and run and, unless
# --app comes first, those the tests need too, and any named on the command
# line; apt is asked only for what is missing, so a second run costs nothing.
# --list prints the packages it would look at and installs nothing.
set -euo pipefail

app_only=false
list_only=false
while [[ $# -gt 0 && "$1" == --* ]]; do
  case "$1" in
    --app) app_only=true ;;
    --list) list_only=true ;;
    *) echo "install-deps.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

# Building and running the program.
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-multimedia-dev qt6-svg-dev
  libpulse-dev
  librsvg2-bin python3
  fonts-liberation qt6-translations-l10n qt6-wayland
)
# The tests, the benchmarks and the package checks.
test_packages=(
  libbenchmark-dev
  desktop-file-utils appstream file dpkg-dev shared-mime-info libglib2.0-bin xdg-utils
  xvfb xauth xdotool x11-utils openbox dbus dbus-x11 at-spi2-core python3-pyatspi orca
  weston
  lintian reuse git man-db groff-base
  poppler-utils imagemagick
  pulseaudio pulseaudio-utils python3-numpy
  locales
  qt6-gtk-platformtheme
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 nsis wine wine64 base-files
)
# The fuzz targets need clang's libFuzzer runtime; without it they are
# skipped, so a machine whose release lacks these packages still builds.
optional=(clang libclang-rt-14-dev)
if $app_only; then
  test_packages=()
  optional=()
fi
packages+=("${test_packages[@]}" "$@")
if $list_only; then
  printf '%s\n' "${packages[@]}" "${optional[@]}"
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

missing_optional=()
for package in "${optional[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing_optional+=("$package")
done

sudo_cmd=()
if ((EUID != 0)); then
  sudo_cmd=(sudo)
fi

# The texts' tests run under the Slovak locale too; Debian's locales
# package has its definition, which localedef compiles once.
ensure_locale() {
  $app_only && return 0
  locale -a 2>/dev/null | grep -qix 'sk_SK.utf8' && return 0
  echo "Making the locale sk_SK.UTF-8"
  "${sudo_cmd[@]}" localedef -i sk_SK -c -f UTF-8 sk_SK.UTF-8
}

if ((${#missing[@]} == 0 && ${#missing_optional[@]} == 0)); then
  ensure_locale
  exit 0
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
ensure_locale
