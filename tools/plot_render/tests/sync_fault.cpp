// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into plot-render by its test: fsync fails with the error number
// in VLNOPLET_FSYNC_ERROR, as on a file system that cannot sync (EINVAL)
// or a disk that fails (EIO).
#include <cerrno>
#include <cstdlib>

extern "C" int fsync(int)
{
    const char *error = std::getenv("VLNOPLET_FSYNC_ERROR");
    errno = error ? std::atoi(error) : EIO;
    return -1;
}
