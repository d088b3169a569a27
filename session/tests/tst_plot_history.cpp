// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Undo and redo of whole commands: after each undo the picture is the one
// plot-render draws for the steps that remain, pixel for pixel, and the
// record says what they are; redo brings each step back.
#include "plot_session.h"
#include "rendered_by_tool.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>

using plotting::Command;

namespace {

using rendered_by_tool::rendered;

// A plot surface with the session that runs the commands on it.
struct Plot {
    plotting::PlotSurface surface{QGuiApplication::palette()};
    PlotSession session;

    Plot() { session.bind(surface); }
    void run(const Command &command) { session.run(command); }
    const PlotRecord &record() const { return session.record(); }
};

qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

} // namespace

class TestPlotHistory : public QObject {
    Q_OBJECT

private slots:
    void undoReturnsThePictureAndTheRecord_data();
    void undoReturnsThePictureAndTheRecord();
    void commandsThatChangeNothingAreNoStep();
    void aNewCommandDropsWhatWasUndone();
    void fiftyStepsCostLittle();
    void undoKeepsExactlyAHundredSteps();
    void undoAndRedoAfterHundredsOfSteps_data();
    void undoAndRedoAfterHundredsOfSteps();
};

void TestPlotHistory::undoReturnsThePictureAndTheRecord_data()
{
    QTest::addColumn<QList<Command>>("commands");
    QTest::newRow("curves and axes") << QList<Command>{Command::f1Curve(9), Command::f2Curve(10, 90),
                                                       Command::sumCurve(9, 10, 90), Command::axes()};
    // The labels after a sum are black: the drawing state comes back too.
    QTest::newRow("axes after a sum, then clearing")
        << QList<Command>{Command::axes(), Command::sumCurve(2, 3, 45), Command::axes(), Command::clearing(),
                          Command::f1Curve(5), Command::axes()};
    QTest::newRow("clearing undone")
        << QList<Command>{Command::f1Curve(3), Command::f2Curve(4, -45), Command::clearing()};
    QList<Command> long_;
    for (int i = 0; i < 60; ++i)
        long_ << Command::f2Curve(1 + i % 20, i * 7);
    long_ << Command::axes();
    QTest::newRow("past the record's bound of 50 entries") << long_;
}

void TestPlotHistory::undoReturnsThePictureAndTheRecord()
{
    QFETCH(QList<Command>, commands);
    Plot plot;
    std::vector<std::string> sentences{plot.record().sentence()};
    for (const Command &command : commands) {
        plot.run(command);
        sentences.push_back(plot.record().sentence());
    }
    // Back, step by step, checked against the steps that remain; the
    // picture is compared at a few points of a long walk, to keep it short.
    for (qsizetype left = commands.size(); left > 0; --left) {
        const std::optional<Command> undone = plot.session.undo();
        QVERIFY(undone);
        QCOMPARE(*undone, commands[left - 1]);
        QCOMPARE(plot.record().sentence(), sentences[std::size_t(left - 1)]);
        if (commands.size() < 10 || left % 20 == 1)
            QCOMPARE(plot.surface.image(), rendered(commands.mid(0, left - 1)));
    }
    QVERIFY(!plot.session.canUndo());
    // And forward again.
    for (qsizetype done = 1; done <= commands.size(); ++done) {
        QCOMPARE(*plot.session.redo(), commands[done - 1]);
        QCOMPARE(plot.record().sentence(), sentences[std::size_t(done)]);
    }
    QVERIFY(!plot.session.canRedo());
    QCOMPARE(plot.surface.image(), rendered(commands));
}

void TestPlotHistory::commandsThatChangeNothingAreNoStep()
{
    Plot plot;
    plot.run(Command::clearing()); // an empty plot cleared
    QVERIFY(!plot.session.canUndo());
    plot.run(Command::f1Curve(4));
    plot.run(Command::f1Curve(4)); // the same again
    plot.run(Command::axes());
    plot.run(Command::axes());
    QVERIFY(plot.session.undo());
    QVERIFY(plot.session.undo());
    QVERIFY(!plot.session.canUndo());
    QCOMPARE(plot.record().sentence(), std::string("Graf je prázdny."));
}

void TestPlotHistory::aNewCommandDropsWhatWasUndone()
{
    Plot plot;
    plot.run(Command::f1Curve(2));
    plot.run(Command::f1Curve(3));
    plot.session.undo();
    QVERIFY(plot.session.canRedo());
    plot.run(Command::axes());
    QVERIFY(!plot.session.canRedo());
    QCOMPARE(plot.surface.image(), rendered({Command::f1Curve(2), Command::axes()}));
}

void TestPlotHistory::fiftyStepsCostLittle()
{
    Plot plot;
    plot.run(Command::axes());
    const qint64 before = heapInUse();
    for (int i = 0; i < 50; ++i)
        plot.run(Command::sumCurve(1 + i % 20, 20 - i % 20, i));
    const qint64 grown = heapInUse() - before;
    qInfo("50 steps hold %lld KiB", grown / 1024);
    QVERIFY2(grown < 10 * 1024 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(grown / 1024)));
    QVERIFY(plot.session.canUndo());
}

void TestPlotHistory::undoKeepsExactlyAHundredSteps()
{
    // 101 commands, each drawing something new: the last 100 are undone,
    // the first stays, in the picture and in the record.
    Plot plot;
    for (int i = 0; i <= 100; ++i)
        plot.run(Command::f2Curve(1 + i % 20, i));
    int undone = 0;
    while (plot.session.undo())
        ++undone;
    QCOMPARE(undone, 100);
    QVERIFY(!plot.session.canUndo());
    QCOMPARE(QString::fromStdString(plot.record().sentence()), QStringLiteral("Graf: F2 (frekvencia 1, fáza 0°)."));
    QCOMPARE(plot.surface.image(), rendered({Command::f2Curve(1, 0)}));
}

void TestPlotHistory::undoAndRedoAfterHundredsOfSteps_data()
{
    // How many commands run, how many are then undone, and how many of
    // those redone before one more command runs.
    QTest::addColumn<int>("ran");
    QTest::addColumn<int>("undone");
    QTest::addColumn<int>("redone");
    QTest::newRow("199 commands, 100 undone") << 199 << 100 << 0;
    QTest::newRow("200 commands, 100 undone") << 200 << 100 << 0;
    QTest::newRow("437 commands, 100 undone, 40 redone") << 437 << 100 << 40;
    QTest::newRow("250 commands, 60 undone, a new one") << 250 << 60 << 0;
    QTest::newRow("150 commands, 55 undone, 5 redone") << 150 << 55 << 5;
}

void TestPlotHistory::undoAndRedoAfterHundredsOfSteps()
{
    QFETCH(int, ran);
    QFETCH(int, undone);
    QFETCH(int, redone);
    // Each command draws something new; a clearing now and then.
    const auto command = [](int i) {
        return i % 37 == 36 ? Command::clearing() : Command::sumCurve(1 + i % 20, 1 + (i * 7) % 20, i * 13);
    };
    QList<Command> all;
    Plot plot;
    for (int i = 0; i < ran; ++i) {
        all.push_back(command(i));
        plot.run(all.back());
    }
    for (int i = 0; i < undone; ++i)
        QVERIFY(plot.session.undo());
    QCOMPARE(plot.session.canUndo(), undone < 100);
    for (int i = 0; i < redone; ++i)
        QVERIFY(plot.session.redo());
    QList<Command> left = all.first(all.size() - undone + redone);
    QCOMPARE(plot.surface.image(), rendered(left));
    // A new command drops what was undone; the steps that were done can be
    // undone again, and the new one, but none older than the newest 100
    // ever were.
    plot.run(Command::axes());
    left.push_back(Command::axes());
    int again = 0;
    while (plot.session.undo())
        ++again;
    QCOMPARE(again, std::min(100, std::min(ran, 100) - undone + redone + 1));
    QCOMPARE(plot.surface.image(), rendered(left.first(left.size() - again)));
}

QTEST_MAIN(TestPlotHistory)
#include "tst_plot_history.moc"
