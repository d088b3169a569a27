// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The explorer's keys come 2 ms apart, each with its step note, while the
// sound server (the test's own, see desktop/pulse_run.sh) is killed and
// started again and again: every stream that breaks is ended while new
// notes keep coming. The program stays alive, the drawing is kept, and the
// sound comes back each time the server does.
#include "form1.h"
#include "plot_sound.h"
#include "plot_view.h"
#include "window_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>

#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr int Restarts = 8;
constexpr int KeyMilliseconds = 2;
constexpr int BurstMilliseconds = 60;
constexpr int BurstPeriodMilliseconds = 250;

QString runtimeFolder()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR");
}

// The server that pulse_run.sh started, by the id it wrote.
pid_t firstServer()
{
    QFile file(runtimeFolder() + QStringLiteral("/pulse/pid"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return pid_t(file.readAll().trimmed().toLongLong());
}

// A server as pulse_run.sh starts one, run by this test.
std::unique_ptr<QProcess> startServer()
{
    auto server = std::make_unique<QProcess>();
    server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server->setStandardOutputFile(QProcess::nullDevice());
    server->start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
                   QStringLiteral("--load=module-null-sink sink_name=vlnoplet rate=48000 channels=1 norewinds=1"),
                   QStringLiteral("--load=module-native-protocol-unix")});
    return server->waitForStarted(5000) ? std::move(server) : nullptr;
}

} // namespace

class TestSoundRestarts : public QObject {
    Q_OBJECT

private slots:
    void keysWhileTheServerRestarts();
};

void TestSoundRestarts::keysWhileTheServerRestarts()
{
    QVERIFY2(!runtimeFolder().isEmpty(), "run under desktop/pulse_run.sh");
    pid_t first = firstServer();
    QVERIFY2(first > 0, "the first server's id is not in its runtime folder");

    window_support::Window window;
    QVERIFY(window.show());
    window.type("ff1", QStringLiteral("9"));
    window.click("F1");
    window.type("ff2", QStringLiteral("10"));
    window.click("sinus");
    window.click("Vysledok");
    const QImage drawn = window.picture().copy();
    PlotView *plot = window.plot();
    QTest::keyClick(window.button("F1"), Qt::Key_F6);
    QTRY_VERIFY(plot->hasFocus());
    PlotSound &sound = *window.form->findChild<PlotSound *>();
    QTRY_VERIFY_WITH_TIMEOUT(sound.available(), 5000);

    // Right and Left in turn, so the cursor stays inside the plot and each
    // key plays a note; in bursts, so that between them the notes end and
    // their stream is closed, and the next key ends it and opens another.
    int keys = 0;
    QElapsedTimer sinceStart;
    sinceStart.start();
    QTimer presser;
    presser.setInterval(KeyMilliseconds);
    connect(&presser, &QTimer::timeout, plot, [&] {
        if (sinceStart.elapsed() % BurstPeriodMilliseconds > BurstMilliseconds)
            return;
        QTest::keyClick(plot, (keys / 50) % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
        ++keys;
    });
    presser.start();

    std::unique_ptr<QProcess> server;
    int heardAgain = 0;
    for (int restart = 0; restart < Restarts; ++restart) {
        // Notes play for a while, then the server goes at once.
        QTest::qWait(150 + 40 * restart);
        if (server) {
            ::kill(pid_t(server->processId()), SIGKILL);
            QVERIFY(server->waitForFinished(5000));
        } else {
            QCOMPARE(::kill(first, SIGKILL), 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!sound.available(), 5000);
        QTest::qWait(50 + 30 * restart);
        server = startServer();
        QVERIFY2(server, "PulseAudio did not start again");
        QElapsedTimer back;
        back.start();
        while (!sound.available() && back.elapsed() < 5000)
            QTest::qWait(10);
        heardAgain += sound.available() ? 1 : 0;
    }
    QTest::qWait(300);
    presser.stop();

    QVERIFY2(keys > 100, qPrintable(QString::number(keys)));
    QCOMPARE(heardAgain, Restarts);
    QVERIFY(plot->hasFocus());
    QVERIFY(window.picture() == drawn);
    // A note still plays on the last server.
    QTRY_VERIFY_WITH_TIMEOUT(!sound.playing(), 3000);
    QTest::keyClick(plot, Qt::Key_Right);
    QVERIFY(sound.playing());

    if (server) {
        ::kill(pid_t(server->processId()), SIGTERM);
        server->waitForFinished(5000);
    }
}

QTEST_MAIN(TestSoundRestarts)
#include "tst_sound_restarts.moc"
