// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a sound server is there, from PULSE_SERVER, client.conf and the
// local sockets, against real sockets: one that listens, and a file left by
// a server that was killed, which refuses.
#include "sound_server.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using sound_server::Presence;

namespace {

// A socket bound at `path`; listening, or closed (its file stays).
int bound(const QString &path, bool listening)
{
    // Zeroed first, so the path copied in below is followed by a terminating null.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the socket's file and fails if the path already exists, so each path can be
    // bound only once. A failure aborts the whole test program.
    if (::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0)
        qFatal("cannot bind %s", name.constData());
    // The kernel completes connections to a listening socket by itself, up to the backlog, so a
    // client's connect succeeds although the test never accepts one.
    if (listening) {
        ::listen(socket, 4);
        return socket;
    }
    ::close(socket);
    return -1;
}

} // namespace

// The sockets are made once in initTestCase(), before the first row, and shared by all rows.
class TestSoundServer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void presence_data();
    void presence();

private:
    QTemporaryDir folder_;
    QString listening_;
    QString stale_;
    QString missing_;
    // Held open for the whole run: once closed, the listening path would refuse like the stale
    // one.
    int socket_ = -1;
};

void TestSoundServer::initTestCase()
{
    listening_ = folder_.filePath(QStringLiteral("listening"));
    stale_ = folder_.filePath(QStringLiteral("stale"));
    // Nothing is ever created at this path.
    missing_ = folder_.filePath(QStringLiteral("missing"));
    socket_ = bound(listening_, true);
    bound(stale_, false);
    // Without the file, the stale rows would only repeat the missing ones.
    QVERIFY(QFile::exists(stale_));
}

void TestSoundServer::cleanupTestCase()
{
    ::close(socket_);
}

void TestSoundServer::presence_data()
{
    QTest::addColumn<QString>("pulseServer"); // %L listening, %S stale, %M missing
    QTest::addColumn<QStringList>("configurations");
    QTest::addColumn<QStringList>("sockets");
    QTest::addColumn<Presence>("expected");
    const QStringList none;
    // The missing socket comes first, so the search has to go on past a failure to reach the
    // listening one.
    QTest::newRow("the user's socket listens") << "" << none << QStringList{"%M", "%L"} << Presence::Answers;
    QTest::newRow("a killed server's socket") << "" << none << QStringList{"%S", "%M"} << Presence::Missing;
    QTest::newRow("nothing anywhere") << "" << none << QStringList{"%M"} << Presence::Missing;
    QTest::newRow("PULSE_SERVER unix:") << "unix:%L" << none << QStringList{"%M"} << Presence::Answers;
    QTest::newRow("PULSE_SERVER a bare path") << "%L" << none << QStringList{} << Presence::Answers;
    QTest::newRow("PULSE_SERVER for a machine") << "{0123abcd}unix:%L" << none << QStringList{} << Presence::Answers;
    // PULSE_SERVER wins over the local sockets, as in libpulse.
    QTest::newRow("PULSE_SERVER missing, a local one listens") << "unix:%M" << none << QStringList{"%L"}
                                                               << Presence::Missing;
    // The list is separated by spaces: the stale first address refuses, and the second answers.
    QTest::newRow("PULSE_SERVER: the second of two") << "unix:%S unix:%L" << none << QStringList{} << Presence::Answers;
    QTest::newRow("PULSE_SERVER remote") << "tcp:projektor:4713" << none << QStringList{} << Presence::Unknown;
    // The local address fails, but the remote one is not tried, so the result is Unknown and not
    // Missing.
    QTest::newRow("PULSE_SERVER local missing, then remote") << "unix:%M tcp:projektor" << none << QStringList{}
                                                             << Presence::Unknown;
    // The setting is found after a comment line and behind a leading space. It outranks the local
    // sockets: "%M" alone would give Missing.
    QTest::newRow("client.conf names a server") << "" << QStringList{"; a note\n default-server = tcp:ucebna\n"}
                                                << QStringList{"%M"} << Presence::Unknown;
    // The same setting behind a semicolon is a comment, so the local sockets decide.
    QTest::newRow("client.conf's line left out") << "" << QStringList{"; default-server = tcp:ucebna\n"}
                                                 << QStringList{"%M"} << Presence::Missing;
}

void TestSoundServer::presence()
{
    QFETCH(QString, pulseServer);
    QFETCH(QStringList, configurations);
    QFETCH(QStringList, sockets);
    QFETCH(Presence, expected);
    // Takes its text by value and swaps each mark for a real path, so "unix:%S unix:%L" becomes
    // two addresses. Configurations are passed on unchanged, as no row puts a mark in them.
    const auto place = [this](QString text) {
        return text.replace(QLatin1String("%L"), listening_)
            .replace(QLatin1String("%S"), stale_)
            .replace(QLatin1String("%M"), missing_);
    };
    for (QString &socket : sockets)
        socket = place(socket);
    QCOMPARE(sound_server::presence(place(pulseServer), configurations, sockets), expected);
}

// No window is needed, so this runs without a display.
QTEST_GUILESS_MAIN(TestSoundServer)
#include "tst_sound_server.moc"
