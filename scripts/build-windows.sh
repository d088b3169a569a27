#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# build-windows.sh: the Windows build from nothing. Installs what it needs
# (apt-get, with sudo when not root), builds the Qt it uses for 64-bit
# Windows into a cache outside the clone (reused while its recipe is
# unchanged), cross-builds the program with the preset "windows" and packs
# the installer and the zip. Its last two lines are their paths.
#   VLNOPLET_JOBS   parallel jobs (default: all cores)
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
cd "$source"

as_root() { if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi; }
needed=(g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 nsis wine wine64 dpkg-dev
        cmake ninja-build python3 qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools
        qt6-l10n-tools qt6-translations-l10n librsvg2-bin base-files)
missing=()
for package in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
fi

cache=${XDG_CACHE_HOME:-$HOME/.cache}/vlnoplet
qt=$cache/qt-6.4.2-mingw64
recipe=$(cat scripts/windows/build-qt.sh scripts/windows/mingw64.toolchain.cmake | sha256sum | cut -d' ' -f1)
if [[ ! -f $qt/.recipe || $(cat "$qt/.recipe") != "$recipe" ]]; then
  echo "building Qt for Windows into $qt (once; about 15 minutes on 6 cores)" >&2
  mkdir -p "$cache"
  scripts/windows/build-qt.sh "$qt.new" "$cache/qt-work"
  # Only a complete build is kept, marked with its recipe.
  echo "$recipe" >"$qt.new/.recipe"
  rm -rf "$qt"
  mv "$qt.new" "$qt"
  rm -rf "$cache/qt-work/qtbase-build"
fi

export VLNOPLET_WINDOWS_QT=$qt
cmake --preset windows >build-windows.configure.log 2>&1 || { cat build-windows.configure.log >&2; exit 1; }
rm -f build-windows.configure.log
cmake --build --preset windows --parallel "${VLNOPLET_JOBS:-$(nproc)}" >&2
rm -rf build-windows/packages
(cd build-windows && cpack -B packages >&2)
echo "$source/build-windows/packages/Vlnoplet-kmitov-$(sed -n 's/^project(vlnoplet VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)-win64-setup.exe"
ls "$source"/build-windows/packages/*.zip
