// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound_server.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace sound_server {

namespace {

// A connection to a local socket is taken or refused at once: no wait.
bool answers(const QString &path)
{
    // Tests a server only by connecting to its socket; nothing is sent, and the connection is
    // closed at once.
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A name as long as sun_path is refused too, as the zero-filled address must keep a null after
    // it.
    if (name.isEmpty() || std::size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool connected = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    ::close(socket);
    return connected;
}

QString fileText(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty and so names no server. Only the first 64 KiB
    // are looked at.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.read(64 * 1024)) : QString();
}

bool namesAServer(const QString &configuration)
{
    // Only white space may precede the setting on its line, so a commented-out one does not match,
    // nor does one with no value.
    static const QRegularExpression setting(QStringLiteral("^\\s*default-server\\s*=\\s*\\S"),
                                            QRegularExpression::MultilineOption);
    return setting.match(configuration).hasMatch();
}

} // namespace

// The first source that names a server decides: the environment's list, then the client
// configurations, then the usual sockets.
Presence presence(const QString &pulseServer, const QStringList &clientConfigurations,
                  const QStringList &localSockets)
{
    const QStringList servers = pulseServer.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (!servers.isEmpty()) {
        bool allLocal = true;
        // A copy, as the prefixes are cut off: "{id}unix:/run/a" becomes "/run/a". Without a
        // closing brace, indexOf gives -1 and the text stays whole, so it counts as not local.
        for (QString server : servers) {
            // "{machine id}server": a server of that machine only.
            if (server.startsWith(QLatin1Char('{')))
                server = server.mid(server.indexOf(QLatin1Char('}')) + 1);
            if (server.startsWith(QLatin1String("unix:")))
                server = server.mid(5);
            // Anything but an absolute path is not tried, but it rules out the answer Missing.
            if (!server.startsWith(QLatin1Char('/'))) {
                allLocal = false;
                continue;
            }
            if (answers(server))
                return Presence::Answers;
        }
        return allLocal ? Presence::Missing : Presence::Unknown;
    }
    for (const QString &configuration : clientConfigurations) {
        // The configured server is not tried, so nothing can be said about it.
        if (namesAServer(configuration))
            return Presence::Unknown;
    }
    for (const QString &socket : localSockets) {
        if (answers(socket))
            return Presence::Answers;
    }
    return Presence::Missing;
}

Presence presence()
{
    QStringList configurations;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    configurations << fileText(config + QLatin1String("/pulse/client.conf"));
    configurations << fileText(QStringLiteral("/etc/pulse/client.conf"));
    const QDir drop(QStringLiteral("/etc/pulse/client.conf.d"));
    for (const QString &name : drop.entryList({QStringLiteral("*.conf")}, QDir::Files, QDir::Name))
        configurations << fileText(drop.filePath(name));

    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The usual per-user directory stands in when the variable is unset or empty.
    if (runtime.isEmpty())
        runtime = QStringLiteral("/run/user/%1").arg(::getuid());
    const QStringList sockets{runtime + QLatin1String("/pulse/native"), QStringLiteral("/run/pulse/native"),
                              QStringLiteral("/var/run/pulse/native")};
    return presence(qEnvironmentVariable("PULSE_SERVER"), configurations, sockets);
}

} // namespace sound_server
