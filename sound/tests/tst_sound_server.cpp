// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a sound server answers, against stand-ins that are no server:
// a socket that only listens (a frozen server), one that answers with
// garbage, a file left by a killed server, a missing path and a closed TCP
// port. None counts, each is given up within the bound, and the watch
// asking them never holds the thread it reports to. Real servers are the
// sound session's (desktop/sound_check.py).
#include "sound_server.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/socket.h>
#include <sys/un.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

namespace {

// A socket bound at `path`; listening, or closed (its file stays).
int bound(const QString &path, bool listening)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0)
        qFatal("cannot bind %s", name.constData());
    if (listening) {
        ::listen(socket, 4);
        return socket;
    }
    ::close(socket);
    return -1;
}

// A TCP port on the loopback that nothing listens on.
int closedPort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(socket);
    return ntohs(address.sin_port);
}

} // namespace

class TestSoundServer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void noStandInCounts_data();
    void noStandInCounts();
    void theWatchNeverHoldsItsThread();

private:
    QString place(QString text) const;

    QTemporaryDir folder_;
    int listening_ = -1;
    int garbage_ = -1;
    std::atomic<bool> ending_{false};
    std::thread garbageServer_;
};

void TestSoundServer::initTestCase()
{
    // No server of the caller's may be found: a home and runtime folder of
    // the test's own.
    qputenv("HOME", QFile::encodeName(folder_.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder_.path()));
    qunsetenv("PULSE_RUNTIME_PATH");
    listening_ = bound(folder_.filePath(QStringLiteral("listening")), true);
    bound(folder_.filePath(QStringLiteral("stale")), false);
    garbage_ = bound(folder_.filePath(QStringLiteral("garbage")), true);
    // Accepts and answers every connection with bytes of no protocol.
    garbageServer_ = std::thread([this] {
        while (!ending_) {
            pollfd wait{garbage_, POLLIN, 0};
            if (::poll(&wait, 1, 50) <= 0)
                continue;
            const int client = ::accept(garbage_, nullptr, nullptr);
            if (client < 0)
                continue;
            const char junk[] = "HTTP/1.0 418 I'm a teapot\r\n\r\n\x01\x02\x03\xff\xfe garbage garbage garbage";
            for (int i = 0; i < 20; ++i)
                ::send(client, junk, sizeof junk, MSG_NOSIGNAL);
            ::close(client);
        }
    });
}

void TestSoundServer::cleanupTestCase()
{
    ending_ = true;
    garbageServer_.join();
    ::close(listening_);
    ::close(garbage_);
}

QString TestSoundServer::place(QString text) const
{
    return text.replace(QLatin1String("%F"), folder_.path());
}

void TestSoundServer::noStandInCounts_data()
{
    QTest::addColumn<QString>("pulseServer");
    QTest::newRow("a socket that only listens, as a frozen server") << "unix:%F/listening";
    QTest::newRow("a socket that answers with garbage") << "unix:%F/garbage";
    QTest::newRow("a killed server's socket") << "unix:%F/stale";
    QTest::newRow("a path where nothing is") << "unix:%F/missing";
    QTest::newRow("a closed TCP port") << QStringLiteral("tcp:127.0.0.1:%1").arg(closedPort());
    QTest::newRow("nowhere at all") << "";
}

void TestSoundServer::noStandInCounts()
{
    QFETCH(QString, pulseServer);
    if (pulseServer.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", QFile::encodeName(place(pulseServer)));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!sound_server::answers());
    QVERIFY2(clock.elapsed() <= sound_server::AnswerBound.count() + 300,
             qPrintable(QStringLiteral("given up after %1 ms").arg(clock.elapsed())));
}

void TestSoundServer::theWatchNeverHoldsItsThread()
{
    qputenv("PULSE_SERVER", QFile::encodeName(place(QStringLiteral("unix:%F/listening"))));
    auto watch = std::make_unique<sound_server::Watch>();
    QSignalSpy changes(watch.get(), &sound_server::Watch::changed);
    // The thread's events come every 10 ms throughout, while the watch asks
    // the frozen server again and again.
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longestGap = 0;
    QTimer tick;
    tick.setInterval(10);
    connect(&tick, &QTimer::timeout, this, [&] {
        longestGap = std::max(longestGap, clock.elapsed() - last);
        last = clock.elapsed();
    });
    tick.start();
    QTest::qWait(5000);
    QVERIFY2(longestGap < 200, qPrintable(QStringLiteral("the thread was held for %1 ms").arg(longestGap)));
    QCOMPARE(changes.count(), 0);
    QVERIFY(!watch->answering());
    // Ended at once, though it is waiting for an answer.
    clock.restart();
    watch.reset();
    QVERIFY2(clock.elapsed() < 500, qPrintable(QStringLiteral("ending took %1 ms").arg(clock.elapsed())));
}

QTEST_GUILESS_MAIN(TestSoundServer)
#include "tst_sound_server.moc"
