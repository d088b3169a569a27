// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the program itself with each kind of command line and environment.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// How the run ended: an exit code, or still running after a while (the
// window is up), which the test then ends.
constexpr int StillRunning = -1;

// Both streams are decoded as UTF-8, since the expected texts hold Slovak letters and quotation
// marks that are compared character by character.
struct Run {
    int exitCode;
    QString output;
    QString errors;
};

// Starts the program in an environment built from nothing: PATH is carried over, home and runtime
// folder lie in a temporary folder, and the row's entries come on top. The tester's own DISPLAY or
// WAYLAND_DISPLAY therefore cannot reach the program and change a result. The folder is declared
// before the process, so it is removed after the process object is gone.
Run runProgram(const QStringList &arguments, const QStringList &environment)
{
    QTemporaryDir runtime;
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), runtime.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // An entry is cut at its first equals sign, and later ones stay in the value: "DISPLAY=:93"
    // sets DISPLAY to ":93". An entry naming PATH or HOME would replace the value set above.
    for (const QString &entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VLNOPLET_PATH), arguments);
    int exitCode = StillRunning;
    // A run that ends within 2 seconds reports its own exit code. A crash becomes -2, which no row
    // expects, so it cannot pass for a refusal.
    if (process.waitForFinished(2000)) {
        exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    } else {
        process.kill();
        // The kill is only a request, so this waits for the process to be gone before its output
        // is read and the process object destroyed.
        process.waitForFinished();
    }
    return {exitCode, QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

// Qt Test runs the _data slot first, then calls the slot of the same name once for each row.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answersItsCommandLine_data();
    void answersItsCommandLine();
};

void TestCommandLine::answersItsCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("printed"); // how standard output starts
    QTest::addColumn<QString>("refusal"); // the one line on standard error

    // With no entries the program gets neither a display nor a platform name, so a row passes only
    // if its answer needs none.
    const QStringList noDisplay;
    const QStringList offscreen{QStringLiteral("QT_QPA_PLATFORM=offscreen")};
    const QString help = QStringLiteral("Použitie: vlnoplet");
    const QString version = QStringLiteral("vlnoplet (Vlnoplet kmitov) 1.0.0\n");
    const QString cannotOpen =
        QStringLiteral("vlnoplet: nedá sa otvoriť displej: spustite program v grafickom prostredí\n");

    QTest::newRow("--help without a display") << QStringList{"--help"} << noDisplay << 0 << help << QString();
    QTest::newRow("--help with Qt's options") << QStringList{"-style", "Fusion", "--help"} << noDisplay << 0 << help
                                              << QString();
    QTest::newRow("--version without a display") << QStringList{"--version"} << noDisplay << 0 << version
                                                 << QString();
    // With both options given, the version is expected and not the help: the first one decides.
    QTest::newRow("--version before --help") << QStringList{"--version", "--help"} << offscreen << 0 << version
                                             << QString();
    QTest::newRow("no display at all") << QStringList{} << noDisplay << 1 << QString() << cannotOpen;
    // The name is well formed, so the connection itself has to fail; the row relies on no X server
    // running as display 93.
    QTest::newRow("an X display that does not answer") << QStringList{} << QStringList{"DISPLAY=:93"} << 1
                                                       << QString() << cannotOpen;
    QTest::newRow("a Wayland display that does not answer")
        << QStringList{} << QStringList{"WAYLAND_DISPLAY=wayland-93"} << 1 << QString() << cannotOpen;
    QTest::newRow("a DISPLAY that is not one") << QStringList{} << QStringList{"DISPLAY=nonsense"} << 1 << QString()
                                               << cannotOpen;
    QTest::newRow("-display naming a silent server") << QStringList{"-display", ":94"} << noDisplay << 1
                                                     << QString() << cannotOpen;
    // Rows expecting StillRunning take the full 2 seconds each.
    QTest::newRow("a chosen platform starts") << QStringList{} << offscreen << StillRunning << QString()
                                              << QString();
    QTest::newRow("-platform chooses it too") << QStringList{"-platform", "offscreen"} << noDisplay << StillRunning
                                              << QString() << QString();
    QTest::newRow("Qt's own options are taken") << QStringList{"-style", "Fusion"} << offscreen << StillRunning
                                                << QString() << QString();
    // Exit code 2 marks a refused argument, apart from 1 for a display that cannot be opened.
    QTest::newRow("an unknown option") << QStringList{"--verbose"} << offscreen << 2 << QString()
                                       << QStringLiteral("vlnoplet: neznámy argument „--verbose“ (pozri vlnoplet --help)\n");
    QTest::newRow("a file name") << QStringList{"graf.png"} << offscreen << 2 << QString()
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
    // Only the start is compared, so the help text may change after its first words.
    QVERIFY2(run.output.startsWith(printed), qPrintable(run.output));
    // A run that ended must match standard error in full, so one extra warning line fails the row.
    // What a killed run wrote there is not judged.
    if (exitCode != StillRunning)
        QCOMPARE(run.errors, refusal);
}

QTEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
