// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "axes_and_clearing.h"
#include "file_facts.h"
#include "curves.h"
#include "plot_surface.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

using namespace file_facts;

namespace {

// The tool as built, or the copy the file-system session runs.
QString toolPath()
{
    // The environment variable wins over the path compiled in. The default applies only when the
    // variable is unset: one set to nothing gives an empty program name.
    return qEnvironmentVariable("PLOT_RENDER", QStringLiteral(PLOT_RENDER_PATH));
}

// What one finished run leaves behind. The tests expect exit code 0 for success, 1 when the
// picture could not be written and 2 when the arguments, steps or lesson were refused. Both texts
// are decoded with the locale's encoding.
struct Run {
    int exitCode;
    QString errors;
    QString output;
};

// Runs the tool to its end and collects both output channels. With no folder given the child
// inherits this program's working directory; tests that pass relative file names give a temporary
// folder, so that nothing lands elsewhere.
Run runTool(const QStringList &arguments, const QString &folder = QString())
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(toolPath(), arguments);
    // While it waits, QProcess also moves the child's output into its own buffers, so a long
    // message does not fill a pipe and stall the child. The two reads below take what was
    // buffered.
    process.waitForFinished();
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError()),
            QString::fromLocal8Bit(process.readAllStandardOutput())};
}

// Each step is one argument with its spaces inside, such as "f2 3 45". No shell is involved, so
// nothing needs quoting, and tabs or control characters reach the tool as they are.
Run render(const QString &out, const QStringList &steps)
{
    return runTool(QStringList{out} + steps);
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot named with _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once per row and reads
// its columns by name with QFETCH. Column names and types must therefore agree between the two.
class TestPlotRender : public QObject {
    Q_OBJECT

private slots:
    void drawsEveryStepInOrder();
    void rejectsBadSteps_data();
    void rejectsBadSteps();
    void commandLine_data();
    void commandLine();
    void failedWriteLeavesTheEarlierFile();
    void aSyncThatCannotBeDoneIsNoFailure_data();
    void aSyncThatCannotBeDoneIsNoFailure();
    void writesOnlyToFilesAndKeepsTheEarlierOne_data();
    void writesOnlyToFilesAndKeepsTheEarlierOne();
    void namesThatAreNotUtf8AreRefused_data();
    void namesThatAreNotUtf8AreRefused();
    void drawsALessonFile_data();
    void drawsALessonFile();
};

// Gives the tool eight steps and repeats them here with direct calls to the drawing functions; the
// two pictures must match pixel for pixel. The order shows in the result, as the first four steps
// must vanish at "clear" and the last three must remain.
void TestPlotRender::drawsEveryStepInOrder()
{
    // The folder and what is in it are deleted when this object goes out of scope, also when a
    // failed check returns early.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("plot.png"));
    // Words apart by spaces or tabs.
    const Run run = render(out, {QStringLiteral("f1 2"), QStringLiteral("f2\t3 \t-45"), QStringLiteral("axes"),
                                 QStringLiteral("res 2 3 -45"), QStringLiteral("clear"), QStringLiteral("f1 1"),
                                 QStringLiteral("res 20 1 2147483647"), QStringLiteral("axes")});
    QCOMPARE(run.exitCode, 0);

    // The calls below must mirror the step list above one for one. The phase 2147483647 is the
    // largest 32-bit int, so this also checks that the top of the range is accepted and drawn.
    plotting::PlotSurface expected(QGuiApplication::palette());
    plotting::drawF1Curve(expected, 2);
    plotting::drawF2Curve(expected, 3, -45);
    plotting::drawAxes(expected);
    plotting::drawResultCurve(expected, 2, 3, -45);
    plotting::clearPlot(expected);
    plotting::drawF1Curve(expected, 1);
    plotting::drawResultCurve(expected, 20, 1, 2147483647);
    plotting::drawAxes(expected);

    const QImage written(out);
    QCOMPARE(written.size(), QSize(613, 509));
    // QImage's equality is false for images of different formats, and the PNG reader picks a
    // format of its own, so the file's picture is converted first.
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32), expected.image());
    // With its description, as the window saves it: what the record says
    // since the last clearing.
    QCOMPARE(written.text(QStringLiteral("Description")),
             QStringLiteral("Graf: F1 (frekvencia 1); súčet (frekvencie 20 a 1, fáza 2147483647°); súradnicové osi."));
    // The version is written out here and again in the "--version" row of commandLine_data, so
    // both change together with the program's version.
    QCOMPARE(written.text(QStringLiteral("Software")), QStringLiteral("Vlnoplet kmitov 1.0.0"));
}

// Each row holds the steps and the part of the message that must name the bad one. Steps are
// counted from 1 and quoted whole: in the first row "axes" is good, so the message must speak of
// step 2.
void TestPlotRender::rejectsBadSteps_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("named");
    QTest::newRow("unknown step") << QStringList{QStringLiteral("axes"), QStringLiteral("wave 3")}
                                  << QStringLiteral("step 2 'wave 3'");
    QTest::newRow("too few numbers") << QStringList{QStringLiteral("f2 3")} << QStringLiteral("step 1 'f2 3'");
    QTest::newRow("too many numbers") << QStringList{QStringLiteral("f1 3 4")} << QStringLiteral("step 1 'f1 3 4'");
    QTest::newRow("extra word after axes") << QStringList{QStringLiteral("axes 1")}
                                           << QStringLiteral("step 1 'axes 1'");
    QTest::newRow("not an integer") << QStringList{QStringLiteral("f1 2.5")} << QStringLiteral("step 1 'f1 2.5'");
    // Zero and 21 lie one outside each end of the accepted frequencies, 1 to 20. The 21 is put in
    // the second frequency of "res", so that argument's own range is checked as well.
    QTest::newRow("frequency zero") << QStringList{QStringLiteral("f1 0")} << QStringLiteral("step 1 'f1 0'");
    QTest::newRow("frequency 21") << QStringList{QStringLiteral("res 1 21 0")}
                                  << QStringLiteral("step 1 'res 1 21 0'");
    // One more than the largest 32-bit int, and in the next row one less than the smallest. A
    // parser that wrapped round would turn 2147483648 into -2147483648 and draw a wrong phase
    // without complaint.
    QTest::newRow("phase past 32 bits") << QStringList{QStringLiteral("f2 1 2147483648")}
                                        << QStringLiteral("step 1 'f2 1 2147483648'");
    QTest::newRow("phase below 32 bits") << QStringList{QStringLiteral("f2 1 -2147483649")}
                                         << QStringLiteral("step 1 'f2 1 -2147483649'");
    QTest::newRow("empty step") << QStringList{QString()} << QStringLiteral("step 1 ''");
    // The message must show the newline as a backslash and an n. Printed raw, it would split the
    // message and break the one-line check in rejectsBadSteps.
    QTest::newRow("a newline in a step stays one line") << QStringList{QStringLiteral("f1 2\n3")}
                                                        << QStringLiteral("step 1 'f1 2\\n3'");
    // The hex escape ends at '[', which is no hex digit, so the step holds the byte 1b followed by
    // "[2J". The message must spell that byte out as \x1b instead of sending it to the terminal.
    QTest::newRow("a control character") << QStringList{QStringLiteral("f1 \x1b[2J")}
                                         << QStringLiteral("step 1 'f1 \\x1b[2J'");
    // A single plus sign is accepted, as the "a plus sign" row of commandLine_data shows; a second
    // sign after it is not.
    QTest::newRow("two signs") << QStringList{QStringLiteral("f2 9 +-5")} << QStringLiteral("step 1 'f2 9 +-5'");
}

// A refused step must leave no file at all, even when a good step came before it, as in the first
// row. So the tool has to understand the whole list before it writes the picture.
void TestPlotRender::rejectsBadSteps()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, named);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("plot.png"));
    const Run run = render(out, steps);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains(named), qPrintable(run.errors));
    QCOMPARE(run.errors.count(QLatin1Char('\n')), 1);
    QVERIFY(!QFile::exists(out));
}

// File names in the rows are relative and land in the temporary folder that commandLine makes the
// working directory. A refusal is only the start of the message, without the leading "plot-render:
// ", so what follows it may vary.
void TestPlotRender::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("printed");  // on standard output
    QTest::addColumn<QString>("refusal");  // the one line on standard error
    QTest::addColumn<QString>("written");  // the file made, if any

    const QString help = QStringLiteral("usage: plot-render");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << help << QString() << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << help << QString() << QString();
    // Help is asked for after a valid file name here: it must still win, and the named picture
    // must not be made.
    QTest::newRow("--help after a name") << QStringList{"a.png", "--help"} << 0 << help << QString() << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringLiteral("plot-render 1.0.0") << QString()
                               << QString();
    QTest::newRow("-- lets a name start with -") << QStringList{"--", "-odd.png", "f1 1"} << 0 << QString()
                                                 << QString() << QStringLiteral("-odd.png");
    // After "--" even a word that begins like an option is a file name, so this makes a picture
    // called --help.png and prints no help.
    QTest::newRow("-- ends the options") << QStringList{"--", "--help.png"} << 0 << QString() << QString()
                                         << QStringLiteral("--help.png");
    QTest::newRow("an unknown option") << QStringList{"-x", "a.png"} << 2 << QString()
                                       << QStringLiteral("unknown option '-x'") << QString();
    QTest::newRow("a name starting with - before --") << QStringList{"-odd.png", "f1 1"} << 2 << QString()
                                                      << QStringLiteral("unknown option '-odd.png'") << QString();
    QTest::newRow("no name") << QStringList{} << 2 << QString() << QStringLiteral("no output file") << QString();
    QTest::newRow("only --") << QStringList{"--"} << 2 << QString() << QStringLiteral("no output file")
                             << QString();
    QTest::newRow(".PNG as the window takes it") << QStringList{"GRAF.PNG", "f1 1"} << 0 << QString() << QString()
                                                 << QStringLiteral("GRAF.PNG");
    QTest::newRow("not .png") << QStringList{"graf.jpg", "f1 1"} << 2 << QString()
                              << QStringLiteral("'graf.jpg' does not end in .png") << QString();
    QTest::newRow("no extension") << QStringList{"graf"} << 2 << QString()
                                  << QStringLiteral("'graf' does not end in .png") << QString();
    // The expected text stops after the colon because the reason that follows comes from the
    // attempt to write. The exit code is 1, not 2: the arguments themselves are in order and only
    // the writing fails.
    QTest::newRow("a missing folder") << QStringList{"missing/a.png", "axes"} << 1 << QString()
                                      << QStringLiteral("cannot write 'missing/a.png': ") << QString();
    QTest::newRow("--lesson without its file") << QStringList{"--lesson"} << 2 << QString()
                                               << QStringLiteral("--lesson needs a file") << QString();
    QTest::newRow("two lessons") << QStringList{"--lesson", "a.vlnoplet", "--lesson", "b.vlnoplet", "a.png"} << 2
                                 << QString() << QStringLiteral("--lesson is given more than once") << QString();
    QTest::newRow("a plus sign") << QStringList{"plus.png", "f1 +5", "f2 +5 +90"} << 0 << QString() << QString()
                                 << QStringLiteral("plus.png");
    // An empty list of steps is valid, so a name alone is enough to get a picture of the full
    // size.
    QTest::newRow("no steps is a white plot") << QStringList{"white.png"} << 0 << QString() << QString()
                                              << QStringLiteral("white.png");
}

// Checks the exit code, both output channels and then the folder. An empty refusal demands silence
// on standard error; otherwise there must be exactly one line.
void TestPlotRender::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, printed);
    QFETCH(QString, refusal);
    QFETCH(QString, written);
    QTemporaryDir dir;
    const Run run = runTool(arguments, dir.path());
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.output.startsWith(printed), qPrintable(run.output));
    if (refusal.isEmpty()) {
        QCOMPARE(run.errors, QString());
    } else {
        QVERIFY2(run.errors.startsWith(QStringLiteral("plot-render: ") + refusal), qPrintable(run.errors));
        QCOMPARE(run.errors.count(QLatin1Char('\n')), 1);
    }
    // Hidden files are listed too, so a temporary file left behind by the tool fails the
    // comparison as much as an unwanted picture would.
    const QStringList made = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(made, written.isEmpty() ? QStringList() : QStringList{written});
    if (!written.isEmpty())
        QCOMPARE(QImage(dir.filePath(written)).size(), QSize(613, 509));
}

// Tries two writes that should fail, in a folder that takes no new files and in one made
// read-only, and checks that the picture made first keeps its exact bytes.
void TestPlotRender::failedWriteLeavesTheEarlierFile()
{
    // The target is a folder of the sysfs file system, where no one may
    // create a file: the earlier picture elsewhere is never touched, and
    // rewriting an existing file that cannot be replaced keeps it whole.
    QTemporaryDir dir;
    const QString earlier = dir.filePath(QStringLiteral("plot.png"));
    QCOMPARE(render(earlier, {QStringLiteral("f1 1")}).exitCode, 0);
    // The lambda's QFile closes on return, so no handle to the picture is open during the later
    // runs. A failed open gives an empty array, which the next check catches; without it the later
    // comparison would mean nothing.
    const QByteArray before = [&] {
        QFile file(earlier);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!before.isEmpty());

    const Run refused = render(QStringLiteral("/sys/kernel/plot.png"), {QStringLiteral("f1 2")});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.errors.startsWith(QStringLiteral("plot-render: cannot write '/sys/kernel/plot.png': ")),
             qPrintable(refused.errors));
    QCOMPARE(refused.errors.count(QLatin1Char('\n')), 1);

    // A read-only folder holding the earlier file: the new picture cannot be
    // put beside it, so the earlier one stays as it was (root ignores the
    // permission, and then the write simply succeeds).
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    const Run again = render(earlier, {QStringLiteral("f1 2")});
    // Write permission comes back before any check on the second run. A failed check returns from
    // the function at once, and QTemporaryDir could not then empty the read-only folder.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (again.exitCode != 0) {
        QCOMPARE(again.exitCode, 1);
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("plot.png")});
}

// The errors are passed as numbers to the preloaded library. Only EINVAL counts as saved: it says
// that syncing is not supported there, while EIO and ENOSPC say that the data may not have reached
// the disk.
void TestPlotRender::aSyncThatCannotBeDoneIsNoFailure_data()
{
    // fsync's error, and whether the picture is saved all the same.
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("saved");
    QTest::newRow("EINVAL: a file system that cannot sync") << EINVAL << true;
    QTest::newRow("EIO: the disk failed") << EIO << false;
    QTest::newRow("ENOSPC: no room to write it out") << ENOSPC << false;
}

// Makes a first picture normally, then overwrites it in a run whose fsync fails. Depending on the
// row, the file must afterwards hold the new picture or the very bytes of the first one.
void TestPlotRender::aSyncThatCannotBeDoneIsNoFailure()
{
    QFETCH(int, error);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("plot.png"));
    QCOMPARE(render(out, {QStringLiteral("axes")}).exitCode, 0);
    QFile earlier(out);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    const QByteArray before = earlier.readAll();
    // Closed here and opened again after the run, because opening goes by name: it then reads
    // whatever file bears the name by that time, also if the tool put a new file in place of the
    // old one.
    earlier.close();

    QProcess process;
    // setProcessEnvironment replaces the child's whole environment, so it starts from a copy of
    // this program's own and the variables below are added to it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Beside this program when the test runs from a copy (see
    // filesystem_session.sh), else where the build put it.
    const QString besideThis =
        QDir(QCoreApplication::applicationDirPath()).filePath(QFileInfo(QStringLiteral(SYNC_FAULT_PATH)).fileName());
    // The dynamic linker loads this library ahead of the C library, so the tool's calls to fsync
    // reach the failing one.
    environment.insert(QStringLiteral("LD_PRELOAD"),
                       QFileInfo::exists(besideThis) ? besideThis : QStringLiteral(SYNC_FAULT_PATH));
    // The library reads this back with atoi, so it has to be the plain decimal number: EIO travels
    // as "5" on Linux. Were it left out, the library would fall back to EIO and the EINVAL row
    // would test the wrong case.
    environment.insert(QStringLiteral("VLNOPLET_FSYNC_ERROR"), QString::number(error));
    // The sanitizers' runtime would insist on coming first.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0:detect_leaks=0"));
    process.setProcessEnvironment(environment);
    process.start(toolPath(), {out, QStringLiteral("f1 3")});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), saved ? 0 : 1);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    const QByteArray after = earlier.readAll();
    if (saved) {
        // The comparison picture is made by a run without the failing fsync. Decoded images are
        // compared here, while the branch for failures compares raw bytes, since there the file
        // must not have been touched.
        const QString expected = dir.filePath(QStringLiteral("expected.png"));
        QCOMPARE(render(expected, {QStringLiteral("f1 3")}).exitCode, 0);
        QCOMPARE(QImage::fromData(after), QImage(expected));
    } else {
        QCOMPARE(after, before);
        QVERIFY2(QString::fromLocal8Bit(process.readAllStandardError()).startsWith(QStringLiteral("plot-render: cannot write")),
                 "the reason is said");
    }
}

// The place is a word that the test below turns into an obstacle, so a new row needs a branch
// there as well; without one the path is an ordinary free name and the tool would simply save. The
// reason is how the message must go on after the file name, left empty where the wording depends
// on the system.
void TestPlotRender::writesOnlyToFilesAndKeepsTheEarlierOne_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a pipe (FIFO)") << "fifo" << "it is a FIFO, not a file";
    QTest::newRow("a link to a full device node of the test's own") << "link to full" << "it is a device, not a file";
    QTest::newRow("a folder named like a picture") << "folder" << "it is a directory";
    QTest::newRow("a full file system") << "full" << QString();
    QTest::newRow("4 KiB free") << "nearly" << QString();
    QTest::newRow("a read-only file system") << "read-only mount" << QString();
    QTest::newRow("a name nothing can be renamed over") << "busy" << QString();
    // Root is not held back by file permissions, so for root this write would succeed and the row
    // is not added.
    if (geteuid() != 0)
        QTest::newRow("a read-only file in a read-only folder") << "read-only" << QString();
}

// Puts an obstacle at the output path, notes the folder's contents, runs the tool and then checks
// that it failed with one line, left the folder's listing as it was and kept an earlier picture
// byte for byte.
void TestPlotRender::writesOnlyToFilesAndKeepsTheEarlierOne()
{
    QFETCH(QString, place);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString out = dir.filePath(QStringLiteral("plot.png"));
    QByteArray earlier;
    if (place == QLatin1String("fifo")) {
        QVERIFY(makeFifo(out));
    } else if (place == QLatin1String("link to full")) {
        const QString device = deviceNode("full");
        if (device.isEmpty())
            QSKIP("no device node of the test's own (made only as root)");
        // The output name is only a link, and the expected reason speaks of a device: the tool
        // must judge what the link leads to, not the link.
        QVERIFY(QFile::link(device, out));
    } else if (place == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(out));
    } else if (place == QLatin1String("full") || place == QLatin1String("nearly")) {
        out = QDir(fullFileSystem(place)).filePath(QStringLiteral("vlnoplet.png"));
        earlier = contentsOf(out);
        // The picture must be there beforehand. Without this check an unreadable one would leave
        // the array empty, and the comparison at the end, which is skipped for an empty array,
        // would pass unnoticed.
        QVERIFY(!earlier.isEmpty());
    } else if (place == QLatin1String("read-only mount") || place == QLatin1String("busy")) {
        out = QDir(sessionFolder(place == QLatin1String("busy") ? "VLNOPLET_BUSY_DIR" : "VLNOPLET_READ_ONLY_DIR"))
                  .filePath(QStringLiteral("vlnoplet.png"));
        earlier = contentsOf(out);
        QVERIFY(!earlier.isEmpty());
    } else if (place == QLatin1String("read-only")) {
        // The picture has to be made while the folder can still be written to; the two permissions
        // are taken away only afterwards.
        QCOMPARE(render(out, {QStringLiteral("f1 1")}).exitCode, 0);
        earlier = contentsOf(out);
        QVERIFY(QFile::setPermissions(out, QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    }
    // The System flag brings in FIFOs, device nodes and broken links, and Hidden brings in dot
    // files, so both the obstacle and a stray temporary file show up when the lists are compared.
    const QStringList before = QDir(QFileInfo(out).path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);

    QProcess process;
    process.start(toolPath(), {out, QStringLiteral("f1 2"), QStringLiteral("axes")});
    // Opening a FIFO for writing blocks until someone opens it for reading. A tool that tried this
    // would hang, so the wait has a limit and running into it counts as a failure.
    const bool ended = process.waitForFinished(10000);
    // O_NONBLOCK lets the open return at once even when nobody is writing. The reader stays open
    // until the tool has ended.
    if (!ended) {
        // Give a blocked writer its reader, then fail.
        const int reader = ::open(QFile::encodeName(out).constData(), O_RDONLY | O_NONBLOCK);
        process.kill();
        process.waitForFinished();
        if (reader >= 0)
            ::close(reader);
    }
    // Done for all places and before the first check that can return, so that the temporary folder
    // can be deleted. Only the "read-only" row needs it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY2(ended, "plot-render did not end within 10 s");
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), 1);
    // Both values go into one call of arg, which replaces the markers in a single pass; a percent
    // sign and digit inside the path would not be taken for a marker.
    QVERIFY2(errors.startsWith(QStringLiteral("plot-render: cannot write '%1': %2").arg(out, reason)),
             qPrintable(errors));
    QCOMPARE(errors.count(QLatin1Char('\n')), 1);
    QCOMPARE(QDir(QFileInfo(out).path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), before);
    if (!earlier.isEmpty())
        QCOMPARE(contentsOf(out), earlier);
    QVERIFY(deviceStillThere());
}

// The bytes 0xff and 0xfe occur nowhere in UTF-8. 0xc3 opens a two-byte sequence, but the dot
// after it (0x2e) is no continuation byte. The message must show such a byte as a backslash, an x
// and two hex digits.
void TestPlotRender::namesThatAreNotUtf8AreRefused_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a lone byte 0xff") << QByteArray("\xff.png") << QStringLiteral("'\\xff.png' is not valid UTF-8");
    QTest::newRow("a lone byte 0xfe") << QByteArray("\xfe.png") << QStringLiteral("'\\xfe.png' is not valid UTF-8");
    QTest::newRow("a cut-off sequence") << QByteArray("graf\xc3.png") << QStringLiteral("'graf\\xc3.png' is not valid UTF-8");
}

void TestPlotRender::namesThatAreNotUtf8AreRefused()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    // The name's bytes as they are, made by the shell's printf from octal
    // escapes: Qt would encode a name it is given as UTF-8.
    QString format;
    // Writes each byte as a backslash and three octal digits, padded with zeros: 0xff becomes \377
    // and the dot becomes \056. The cast to unsigned char matters, as a plain char may be negative
    // and would turn into a huge uint.
    for (const char byte : name)
        format += QStringLiteral("\\%1").arg(uint(static_cast<unsigned char>(byte)), 3, 8, QLatin1Char('0'));
    QProcess process;
    process.setWorkingDirectory(dir.path());
    // The shell takes the tool's path as $0 and the octal text as $1, and its printf turns the
    // text back into bytes. With exec the tool replaces the shell, so the exit code and standard
    // error read below are the tool's own.
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf \"$1\")\" 'f1 1'"), toolPath(), format});
    QVERIFY(process.waitForFinished(10000));
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(errors, QStringLiteral("plot-render: ") + shown + QLatin1Char('\n'));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void TestPlotRender::drawsALessonFile_data()
{
    // A lesson's text (or "PNG": the picture the good lesson made), and the
    // line of refusal, if any.
    QTest::addColumn<QByteArray>("lesson");
    QTest::addColumn<QString>("refused");
    QTest::newRow("CRLF, a byte order mark, comments and blank lines")
        << QByteArray("\xEF\xBB\xBF# vlnoplet-lekcia 1\r\n# rázy\r\n\r\nf1 9\r\nf2 10 90 # druhý\r\nres 9 10 90\r\naxes\r\n")
        << QString();
    QTest::newRow("the picture it made") << QByteArray("PNG") << QString();
    QTest::newRow("f1 25") << QByteArray("# vlnoplet-lekcia 1\nf1 9\nf1 25\n")
                           << QStringLiteral("line 3 'f1 25': the frequency must be 1 to 20");
    QTest::newRow("no first line") << QByteArray("f1 9\n")
                                   << QStringLiteral("line 1: not a lesson (the first line must be '# vlnoplet-lekcia 1')");
    // A carriage return alone ends a line here, so these five lines must give the same picture as
    // the good lesson.
    QTest::newRow("CR line ends") << QByteArray("# vlnoplet-lekcia 1\rf1 9\rf2 10 90\rres 9 10 90\raxes\r")
                                  << QString();
    QTest::newRow("an escape inside a line") << QByteArray("# vlnoplet-lekcia 1\nf1 9 \x1b[2J\n")
                                             << QStringLiteral("line 2: holds the control character U+001B (ESC)");
    // The literal is split after \xa0 because a hex escape takes as many hex digits as follow:
    // joined, \xa09 would be read as one escape. The bytes c2 a0 are U+00A0 in UTF-8.
    QTest::newRow("a no-break space") << QByteArray("# vlnoplet-lekcia 1\nf1\xc2\xa0" "9\n")
                                      << QStringLiteral("line 2 'f1<U+00A0>9': a no-break space (U+00A0) instead of a "
                                                        "plain space");
}

// A row with a refusal must end with that message and no picture. The others must give the picture
// that the same four steps give on the command line, so a new accepted row has to draw just those
// steps.
void TestPlotRender::drawsALessonFile()
{
    QFETCH(QByteArray, lesson);
    QFETCH(QString, refused);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lekcia.vlnoplet"));
    const QString first = dir.filePath(QStringLiteral("first.png"));
    const QByteArray good = "# vlnoplet-lekcia 1\nf1 9\nf2 10 90\nres 9 10 90\naxes\n";
    QFile text(file);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write(lesson == "PNG" ? good : lesson);
    text.close();
    const QString out = dir.filePath(QStringLiteral("out.png"));
    // First the good lesson is drawn, then its file is removed and the picture itself is handed
    // over as the lesson. The steps for the second picture can then come only from what the first
    // one carries.
    if (lesson == "PNG") {
        QCOMPARE(runTool({QStringLiteral("--lesson"), file, first}).exitCode, 0);
        QVERIFY(QFile::remove(file));
        QCOMPARE(runTool({QStringLiteral("--lesson"), first, out}).exitCode, 0);
    } else {
        const Run run = runTool({QStringLiteral("--lesson"), file, out});
        if (!refused.isEmpty()) {
            QCOMPARE(run.exitCode, 2);
            QCOMPARE(run.errors, QStringLiteral("plot-render: '%1': %2\n").arg(file, refused));
            QVERIFY(!QFile::exists(out));
            return;
        }
        QCOMPARE(run.exitCode, 0);
    }
    // The same picture as the steps given as words.
    const QString byWords = dir.filePath(QStringLiteral("words.png"));
    QCOMPARE(render(byWords, {QStringLiteral("f1 9"), QStringLiteral("f2 10 90"), QStringLiteral("res 9 10 90"),
                              QStringLiteral("axes")})
                 .exitCode,
             0);
    // QImage's equality looks at the pixels and not at the texts stored in the file.
    QCOMPARE(QImage(out), QImage(byWords));
}

// Creates the application object before the slots run. drawsEveryStepInOrder needs it for the
// palette, and the fsync test needs it to find this program's folder.
QTEST_MAIN(TestPlotRender)
#include "tst_plot_render.moc"
