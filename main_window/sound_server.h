// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Whether the desktop's sound server (PulseAudio, or PipeWire serving its
// protocol) is there, asked without Qt's multimedia: once Qt's PulseAudio
// backend has failed to connect it never tries again, so it is started only
// when a server answers, and a server that comes later can still be used.
namespace sound_server {

enum class Presence {
    Answers,  // a local socket of the server accepts a connection
    Missing,  // every place the server could be is empty or refuses
    Unknown,  // a remote server or one set in client.conf: left to Qt
};

// Where libpulse looks, in its order: PULSE_SERVER, then a default-server
// in client.conf, then the sockets of the user's and of the system's
// server.
Presence presence();

// The same from the given settings (for tests): PULSE_SERVER's value, the
// client.conf files' texts, and the local sockets to try.
Presence presence(const QString &pulseServer, const QStringList &clientConfigurations,
                  const QStringList &localSockets);

} // namespace sound_server
