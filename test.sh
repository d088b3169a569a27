#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# ./test.sh [PRESET]: sets up what is missing, builds, and runs the whole test
# suite with the CMake preset (default: "default"; "asan" for the sanitizer
# build; "ci" and "asan-ci" make every warning an error). The default and ci
# runs also run each fuzz target for a bounded time when clang's fuzzer
# runtime is installed.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-default}

scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"

if [[ "$preset" == default || "$preset" == ci ]]; then
  if scripts/has-fuzzer.sh; then
    werror=OFF
    [[ "$preset" == ci ]] && werror=ON
    cmake --preset fuzz -DCMAKE_COMPILE_WARNING_AS_ERROR=$werror >/dev/null
    cmake --build --preset fuzz
    ctest --preset fuzz
  else
    echo "note: clang's libFuzzer runtime is missing, so the fuzz targets were not run" \
         "(install clang and libclang-rt-14-dev)"
  fi
fi
