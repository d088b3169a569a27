// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstdio>

// What the saving tests look at on the file system: a file's bytes, a
// folder's entries, the odd things a name can lead to, and the full file
// systems filesystem_session.sh makes.
namespace file_facts {

inline QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry of the folder with its kind and size (links not followed),
// to tell that nothing was added, removed or changed.
inline QStringList entriesOf(const QString &folder)
{
    QStringList entries;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                            QDir::NoDotAndDotDot, QDir::Name)) {
        struct stat status {};
        ::lstat(QFile::encodeName(info.filePath()).constData(), &status);
        entries << QStringLiteral("%1 %2 %3").arg(info.fileName()).arg(status.st_mode, 0, 8).arg(status.st_size);
    }
    return entries;
}

inline bool makeSocket(const QString &path)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    const bool bound = ::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(socket);
    return bound;
}

inline bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A folder filesystem_session.sh made, named by its variable.
inline QString sessionFolder(const char *variable)
{
    const QString folder = qEnvironmentVariable(variable);
    if (folder.isEmpty()) {
        std::fprintf(stderr, "%s is not set: run this test through filesystem_session.sh\n", variable);
        std::exit(1);
    }
    return folder;
}

// A device node of the test's own ("full" or "null", as /dev has them),
// never the system's; empty where none could be made (without root).
inline QString deviceNode(const char *name)
{
    const QString path = QDir(sessionFolder("VLNOPLET_DEVICE_DIR")).filePath(QString::fromLatin1(name));
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode) ? path : QString();
}

// Whether the test's device nodes are still the devices they were: saving
// "through" a link to one must never have replaced it.
inline bool deviceStillThere()
{
    for (const char *name : {"full", "null"}) {
        const QString path = QDir(sessionFolder("VLNOPLET_DEVICE_DIR")).filePath(QString::fromLatin1(name));
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISCHR(status.st_mode))
            return false;
    }
    return true;
}

// The full file system ("full") or the one with 4 KiB free ("nearly") that
// filesystem_session.sh made, each holding an earlier vlnoplet.png and
// tlac.pdf.
inline QString fullFileSystem(const QString &which)
{
    return sessionFolder(which == QLatin1String("full") ? "VLNOPLET_FULL_DIR" : "VLNOPLET_NEARLY_FULL_DIR");
}

} // namespace file_facts
