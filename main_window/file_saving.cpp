// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_saving.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>

namespace file_saving {

Target targetOf(const QString &path)
{
    struct stat status {};
    // stat follows symbolic links: a link is what it points at. Where it
    // cannot look (a missing folder, no permission), opening the file will
    // fail with the system's own reason.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return Target::Nothing;
    if (S_ISREG(status.st_mode))
        return Target::RegularFile;
    if (S_ISDIR(status.st_mode))
        return Target::Directory;
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return Target::Device;
    if (S_ISFIFO(status.st_mode))
        return Target::Fifo;
    if (S_ISSOCK(status.st_mode))
        return Target::Socket;
    return Target::Other;
}

Outcome saveWhole(const QByteArray &bytes, const QString &path)
{
    const Target target = targetOf(path);
    if (!isSaveable(target))
        return {.refused = target, .failure = {}};

    // The save file buffers what is written and, after a failed write or
    // flush, still renames what it has over the earlier file on commit: so
    // every step is checked, and the writing cancelled at the first failure.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {.failure = file.errorString()};
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit(); // removes the file written beside the target
        return {.failure = reason};
    }
    if (!file.commit())
        return {.failure = file.errorString()};
    return {};
}

} // namespace file_saving
