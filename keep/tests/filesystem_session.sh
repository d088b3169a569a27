#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# filesystem_session.sh TEST PLOT_RENDER [MODULE...]: runs a test program with small
# file systems of its own, one full (VLNOPLET_FULL_DIR), one with about
# 4 KiB free (VLNOPLET_NEARLY_FULL_DIR), each holding an earlier picture and
# an earlier PDF, and one mounted read-only (VLNOPLET_READ_ONLY_DIR); a
# folder whose vlnoplet.png is a mount point, so nothing can be renamed
# over it (VLNOPLET_BUSY_DIR); and, as root, device nodes of its own
# (VLNOPLET_DEVICE_DIR: full and null), so that no test ever aims at the
# system's /dev. Run as root, it then runs the test once more as an
# unprivileged user, since root ignores permission bits. Without root
# everything is made in a user and mount namespace of its own, where the
# kernel makes no device nodes. The test runs from a copy, with PLOT_RENDER
# and the program's MODULEs beside it, so that the unprivileged run reaches
# them wherever the build lies (a clone in a folder only its owner may
# enter too).
set -euo pipefail
test_program=$1
plot_render=$2
shift 2
modules=("$@")

if ((EUID != 0)) && [[ -z "${VLNOPLET_IN_NAMESPACE:-}" ]]; then
  VLNOPLET_IN_NAMESPACE=1 exec unshare -rm "$0" "$@"
fi
command -v setpriv >/dev/null || { echo "setpriv is missing (util-linux)" >&2; exit 1; }

work=$(mktemp -d)
cleanup() {
  for fs in "$work/full" "$work/nearly" "$work/read-only" "$work/busy/vlnoplet.png"; do
    mountpoint -q "$fs" 2>/dev/null && umount "$fs"
  done
  rm -rf "$work"
}
trap cleanup EXIT
chmod 0755 "$work"

# Each file system holds an earlier picture, PDF and exports, then is filled: to the
# last block, or to 4 KiB short of it.
make_fs() {
  local folder=$1 free_kib=$2
  mkdir "$folder"
  mount -t tmpfs -o size=64k,mode=0777 tmpfs "$folder"
  printf 'an earlier picture\n' > "$folder/vlnoplet.png"
  printf 'an earlier PDF\n' > "$folder/tlac.pdf"
  printf 'an earlier exported SVG\n' > "$folder/vlnoplet.svg"
  printf 'an earlier exported PDF\n' > "$folder/vlnoplet.pdf"
  chmod 0666 "$folder/vlnoplet.png" "$folder/tlac.pdf" "$folder/vlnoplet.svg" "$folder/vlnoplet.pdf"
  dd if=/dev/zero of="$folder/fill" bs=4k 2>/dev/null || true
  if ((free_kib > 0)); then
    truncate -s "-${free_kib}K" "$folder/fill"
  fi
}
make_fs "$work/full" 0
make_fs "$work/nearly" 4

mkdir "$work/read-only"
mount -t tmpfs -o size=64k,mode=0777 tmpfs "$work/read-only"
printf 'an earlier picture\n' > "$work/read-only/vlnoplet.png"
mount -o remount,ro "$work/read-only"

mkdir -m 0777 "$work/busy"
printf 'an earlier picture\n' > "$work/busy/vlnoplet.png"
chmod 0666 "$work/busy/vlnoplet.png"
mount --bind "$work/busy/vlnoplet.png" "$work/busy/vlnoplet.png"

mkdir -m 0755 "$work/devices"
if ((EUID == 0)) && [[ -z "${VLNOPLET_IN_NAMESPACE:-}" ]]; then
  mknod -m 0666 "$work/devices/full" c 1 7
  mknod -m 0666 "$work/devices/null" c 1 3
fi

# What the unprivileged user runs must be in folders it can reach.
mkdir -m 0755 "$work/bin"
cp "$test_program" "$plot_render" ${modules[@]+"${modules[@]}"} "$work/bin/"
export VLNOPLET_FULL_DIR="$work/full" VLNOPLET_NEARLY_FULL_DIR="$work/nearly"
export VLNOPLET_READ_ONLY_DIR="$work/read-only" VLNOPLET_BUSY_DIR="$work/busy" VLNOPLET_DEVICE_DIR="$work/devices"
export PLOT_RENDER="$work/bin/$(basename "$plot_render")"
# The sanitizers' suppressions too, or the unprivileged run could not read
# them where the clone lies.
if [[ "${LSAN_OPTIONS:-}" =~ suppressions=([^:]+) && -f "${BASH_REMATCH[1]}" ]]; then
  cp "${BASH_REMATCH[1]}" "$work/bin/lsan.supp"
  export LSAN_OPTIONS="${LSAN_OPTIONS/${BASH_REMATCH[1]}/$work/bin/lsan.supp}"
fi
test_copy="$work/bin/$(basename "$test_program")"

run_as() {
  local name=$1
  shift
  local home="$work/$name"
  mkdir -m 0700 -p "$home/tmp" "$home/home" "$home/runtime"
  chown -R "$(id -u "$name" 2>/dev/null || echo 0)" "$home"
  "$@" env TMPDIR="$home/tmp" HOME="$home/home" XDG_RUNTIME_DIR="$home/runtime" "$test_copy"
  # Nothing is left behind in its temporary folder.
  local left
  left=$(find "$home/tmp" -mindepth 1 | head -5)
  [[ -z "$left" ]] || { echo "left in the temporary folder: $left" >&2; return 1; }
}

run_as root
if ((EUID == 0)) && [[ -z "${VLNOPLET_IN_NAMESPACE:-}" ]]; then
  run_as nobody setpriv --reuid=65534 --regid=65534 --clear-groups
fi
