// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the program itself with each kind of command line and environment,
// against X servers of the test's own: one that lets everyone in (also over
// TCP) and one that asks for a cookie the program does not have.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// How the run ended: an exit code, or still running after a while (the
// window is up), which the test then ends.
constexpr int StillRunning = -1;

// One finished run. Besides the program's own exit codes, exitCode can hold two negative marks:
// StillRunning (-1) when runProgram had to end it, and -2 when it crashed or was killed by a
// signal.
struct Run {
    int exitCode;
    QString output;
    QString errors;
};

// Starts from an empty environment instead of the test's own, so a DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM set where the tests run cannot leak in and change a row's outcome. The program
// gets PATH, a fresh directory as HOME and runtime directory, and whatever the row adds.
Run runProgram(const QStringList &arguments, const QStringList &environment)
{
    QTemporaryDir runtime;
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), runtime.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Only the first equals sign splits an entry: A=b=c sets A to b=c. Entries go in last, so a
    // row could also replace PATH or HOME.
    for (const QString &entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VLNOPLET_PATH), arguments);
    int exitCode = StillRunning;
    // A program that could not start ends at once; one still running after
    // a second has its window up.
    if (process.waitForFinished(1000)) {
        // exitCode() means something only after a normal exit. No row expects -2, so a crash fails
        // the comparison.
        exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    } else {
        process.kill();
        // Waits for the killed process to be gone, so that all it wrote can be read below and its
        // directory is no longer in use when it is removed on return.
        process.waitForFinished();
    }
    return {exitCode, QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// An Xvfb of the test's own, on a display number it picks itself.
class XServer {
public:
    // Blocks until the server has written its display number, or for 20 s at most. The second "sh"
    // becomes $0 of the script, so `options` arrive whole as "$@". With exec the shell turns into
    // Xvfb, so killing process_ ends the server itself and not just a shell around it.
    explicit XServer(const QStringList &options)
    {
        process_.setProgram(QStringLiteral("sh"));
        // Xvfb writes its display number to the descriptor it is given; it
        // listens on the abstract socket alone and never resets (see
        // x11_run.sh).
        process_.setArguments(QStringList{QStringLiteral("-c"),
                                          QStringLiteral("exec Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten unix -noreset "
                                                         "\"$@\""),
                                          QStringLiteral("sh")} +
                              options);
        process_.start();
        // If nothing arrives in time, number_ stays empty and display() would give a bare colon.
        // Whoever makes a server has to check number() first.
        if (process_.waitForReadyRead(20000))
            number_ = QString::fromLatin1(process_.readLine()).trimmed();
    }
    // Returns only once the server is gone, which the test of a vanishing display relies on when
    // it resets its server.
    ~XServer()
    {
        process_.kill();
        process_.waitForFinished();
    }
    // For number 5 this is ":5", ready to take "localhost" in front or ".0" behind, as the rows
    // do.
    QString display() const { return QStringLiteral(":") + number_; }
    QString number() const { return number_; }

private:
    QProcess process_;
    QString number_;
};

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void answersItsCommandLine_data();
    void answersItsCommandLine();
    void aDisplayThatGoesAwayEndsWithOneLine();

private:
    // Declared before the servers, so it is destroyed after them and the cookie file lasts as long
    // as the server started with it.
    QTemporaryDir keys_;
    std::unique_ptr<XServer> open_;
    std::unique_ptr<XServer> guarded_;
};

// Qt Test runs this before it asks for any rows, so the data function can use both servers. If a
// check here fails, the tests are not run at all.
void TestCommandLine::initTestCase()
{
    open_ = std::make_unique<XServer>(QStringList{QStringLiteral("-listen"), QStringLiteral("tcp")});
    QVERIFY2(!open_->number().isEmpty(), "Xvfb did not start within 20 s");
    // A server that lets in only clients with its cookie.
    const QString cookies = keys_.filePath(QStringLiteral("cookies"));
    // The file has to be there before the server is started with -auth. The entry is filed under
    // :0 because the server picks its real number only when it starts; the dot is xauth's short
    // name for the MIT-MAGIC-COOKIE-1 protocol.
    QProcess xauth;
    xauth.start(QStringLiteral("xauth"), {QStringLiteral("-f"), cookies, QStringLiteral("add"), QStringLiteral(":0"),
                                         QStringLiteral("."), QStringLiteral("0123456789abcdef0123456789abcdef")});
    QVERIFY(xauth.waitForFinished(10000) && xauth.exitCode() == 0);
    guarded_ = std::make_unique<XServer>(QStringList{QStringLiteral("-auth"), cookies});
    QVERIFY2(!guarded_->number().isEmpty(), "Xvfb with a cookie did not start within 20 s");
}

// One row for each command line and environment. An empty `printed` accepts any standard output,
// and `refusal` is compared only in rows where the program ends by itself.
void TestCommandLine::answersItsCommandLine_data()
{
    const QString server = open_->display();
    const QString guarded = guarded_->display();
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("printed"); // how standard output starts
    QTest::addColumn<QString>("refusal"); // the one line on standard error

    // With nothing added, runProgram's environment names no display and no platform.
    const QStringList noDisplay;
    // Qt's offscreen platform needs no display server, so these rows get past opening a display
    // without one.
    const QStringList offscreen{QStringLiteral("QT_QPA_PLATFORM=offscreen")};
    const QString help = QStringLiteral("Použitie: vlnoplet");
    const QString version = QStringLiteral("vlnoplet (Vlnoplet kmitov) 1.0.0\n");
    const QString cannotOpen =
        QStringLiteral("vlnoplet: nedá sa otvoriť displej: spustite program v grafickom prostredí\n");

    QTest::newRow("--help without a display") << QStringList{"--help"} << noDisplay << 0 << help << QString();
    QTest::newRow("-h is --help") << QStringList{"-h"} << noDisplay << 0 << help << QString();
    QTest::newRow("--help with Qt's options") << QStringList{"-style", "Fusion", "--help"} << noDisplay << 0 << help
                                              << QString();
    QTest::newRow("--version without a display") << QStringList{"--version"} << noDisplay << 0 << version
                                                 << QString();
    // Both options would end the program with 0; the text shows that the first one given is
    // answered.
    QTest::newRow("--version before --help") << QStringList{"--version", "--help"} << offscreen << 0 << version
                                             << QString();
    QTest::newRow("no display at all") << QStringList{} << noDisplay << 1 << QString() << cannotOpen;
    // The fixed numbers in these rows (:93, :94, :95) count on no server answering there.
    QTest::newRow("an X display that does not answer") << QStringList{} << QStringList{"DISPLAY=:93"} << 1
                                                       << QString() << cannotOpen;
    QTest::newRow("a Wayland display that does not answer")
        << QStringList{} << QStringList{"WAYLAND_DISPLAY=wayland-93"} << 1 << QString() << cannotOpen;
    QTest::newRow("a DISPLAY that is not one") << QStringList{} << QStringList{"DISPLAY=nonsense"} << 1 << QString()
                                               << cannotOpen;
    QTest::newRow("-display naming a silent server") << QStringList{"-display", ":94"} << noDisplay << 1
                                                     << QString() << cannotOpen;
    // The server is running and answers, but XAUTHORITY names no file, so there is no cookie to
    // offer. This is where Xlib may add its own line to the errors.
    QTest::newRow("an X server that wants a cookie the program lacks")
        << QStringList{} << QStringList{"DISPLAY=" + guarded, "XAUTHORITY=/nonexistent"} << 1 << QString() << cannotOpen;
    QTest::newRow("an X server") << QStringList{} << QStringList{"DISPLAY=" + server} << StillRunning << QString()
                                 << QString();
    QTest::newRow("an X server and its screen") << QStringList{} << QStringList{"DISPLAY=" + server + ".0"}
                                                << StillRunning << QString() << QString();
    // Gives for example "localhost:5", which X clients reach at TCP port 6005. It works because
    // open_ was started with -listen tcp.
    QTest::newRow("an X server over TCP") << QStringList{} << QStringList{"DISPLAY=localhost" + server}
                                          << StillRunning << QString() << QString();
    QTest::newRow("-display names the server") << QStringList{"-display", server} << noDisplay << StillRunning
                                               << QString() << QString();
    // DISPLAY alone would bring the window up, so exit code 1 shows that the option was the one
    // followed.
    QTest::newRow("-display wins over DISPLAY") << QStringList{"-display", ":95"} << QStringList{"DISPLAY=" + server}
                                                << 1 << QString() << cannotOpen;
    // Code 2 and not 1, although there is no display either: the arguments are judged before a
    // display is opened.
    QTest::newRow("an unknown option without a display") << QStringList{"--foo"} << noDisplay << 2 << QString()
                                       << QStringLiteral("vlnoplet: neznámy argument „--foo“ (pozri vlnoplet --help)\n");
    QTest::newRow("a chosen platform starts") << QStringList{} << offscreen << StillRunning << QString()
                                              << QString();
    QTest::newRow("-platform chooses it too") << QStringList{"-platform", "offscreen"} << noDisplay << StillRunning
                                              << QString() << QString();
    QTest::newRow("Qt's own options are taken") << QStringList{"-style", "Fusion"} << offscreen << StillRunning
                                                << QString() << QString();
    QTest::newRow("an unknown option") << QStringList{"--verbose"} << offscreen << 2 << QString()
                                       << QStringLiteral("vlnoplet: neznámy argument „--verbose“ (pozri vlnoplet --help)\n");
    // One file is a lesson to open (which, missing, is said in the window).
    QTest::newRow("a file name") << QStringList{"graf.png"} << offscreen << StillRunning << QString() << QString();
    // The message names the second file, since the first was already taken as the lesson.
    QTest::newRow("two file names") << QStringList{"lekcia.vlnoplet", "graf.png"} << offscreen << 2 << QString()
                                    << QStringLiteral("vlnoplet: neznámy argument „graf.png“ (pozri vlnoplet --help)\n");
}

void TestCommandLine::answersItsCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exitCode);
    QFETCH(QString, printed);
    QFETCH(QString, refusal);
    const Run run = runProgram(arguments, environment);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.output.startsWith(printed), qPrintable(run.output));
    // Our one line last; Xlib may say why the server turned the program
    // away on a line of its own before it.
    if (exitCode != StillRunning) {
        QVERIFY2(run.errors.endsWith(refusal), qPrintable(run.errors));
        // Cuts off our line and looks at what came before it. Apart from Xlib's line nothing may
        // be left, so a stray Qt warning fails the row. With an empty refusal nothing is cut, and
        // --help and --version must leave standard error empty too.
        QStringList before = run.errors.chopped(refusal.size()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        before.removeAll(QStringLiteral("Authorization required, but no authorization protocol specified"));
        QVERIFY2(before.isEmpty(), qPrintable(run.errors));
    }
}

void TestCommandLine::aDisplayThatGoesAwayEndsWithOneLine()
{
    // An X server of its own, ended while the program runs on it.
    auto server = std::make_unique<XServer>(QStringList{});
    QVERIFY2(!server->number().isEmpty(), "Xvfb did not start within 20 s");
    QProcess program;
    // Unlike runProgram this keeps the environment of the test run, so QT_QPA_PLATFORM has to go:
    // with a platform such as offscreen the program would never connect to this server and would
    // outlive it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server->display());
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Points PulseAudio clients at a socket that does not exist, so the run does not reach a sound
    // server of the desktop.
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/vlnoplet-test"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VLNOPLET_PATH), QStringList{});
    QVERIFY(program.waitForStarted());
    // Gives the program time to connect and show its window. Were the server ended sooner, the
    // program would fail to open the display, which is another message.
    QTest::qWait(1500);
    QCOMPARE(program.state(), QProcess::Running);
    server.reset();
    QVERIFY2(program.waitForFinished(10000), "the program went on without its display");
    QCOMPARE(program.exitCode(), 1);
    // Compared whole, so not a word from Xlib or Qt may stand beside our line.
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             QStringLiteral("vlnoplet: spojenie s displejom sa prerušilo, program končí\n"));
}

QTEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
