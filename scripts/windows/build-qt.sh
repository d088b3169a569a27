#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# build-qt.sh PREFIX WORK: builds Qt Base 6.4.2 for 64-bit Windows from
# Debian's source package, with MinGW-w64, into PREFIX: only the modules and
# features the program uses (Core, Gui, Widgets, PrintSupport; the windows
# and offscreen platforms, the Windows styles, PNG), no examples, tests or
# tools of its own (the host's Qt 6.4.2 tools are used). WORK holds the
# sources and the build. The recipe is this file and the toolchain file:
# build-windows.sh rebuilds when either changes.
set -euo pipefail
prefix=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work"
cd "$work"

# Debian's sources, fetched with an apt state of this build's own: the
# system's package lists stay as they are.
apt_state=$work/apt
mkdir -p "$apt_state"/{lists/partial,cache/archives/partial}
cat >"$apt_state/sources.list" <<'LIST'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
LIST
apt_options=(-o "Dir::Etc::SourceList=$apt_state/sources.list" -o Dir::Etc::SourceParts=/nonexistent
             -o "Dir::State::Lists=$apt_state/lists" -o "Dir::Cache=$apt_state/cache"
             -o APT::Sandbox::User=root)
if [[ ! -d qtbase-source ]]; then
  apt-get "${apt_options[@]}" update -qq
  rm -rf download && mkdir download
  (cd download && apt-get "${apt_options[@]}" source --download-only qt6-base=6.4.2+dfsg-10 >/dev/null)
  dpkg-source --no-check -x download/qt6-base_6.4.2+dfsg-10.dsc qtbase-unpacked >/dev/null
  mv qtbase-unpacked qtbase-source
fi

jobs=${VLNOPLET_JOBS:-$(nproc)}
rm -rf qtbase-build
cmake -S qtbase-source -B qtbase-build -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw64.toolchain.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
  -DQT_GENERATE_SBOM=OFF \
  -DFEATURE_tabletevent=OFF -DFEATURE_opengl=ON -DFEATURE_opengl_dynamic=ON \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF -DFEATURE_xml=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_opengl_desktop=OFF -DFEATURE_vulkan=OFF \
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=ON -DFEATURE_png=ON \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF \
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
  -DFEATURE_sql_sqlite=OFF -DFEATURE_printsupport=ON -DFEATURE_widgets=ON \
  >qtbase-configure.log 2>&1 || { tail -40 qtbase-configure.log >&2; exit 1; }
cmake --build qtbase-build --parallel "$jobs" >qtbase-build.log 2>&1 || { tail -40 qtbase-build.log >&2; exit 1; }
rm -rf "$prefix"
cmake --install qtbase-build >qtbase-install.log 2>&1 || { tail -20 qtbase-install.log >&2; exit 1; }
