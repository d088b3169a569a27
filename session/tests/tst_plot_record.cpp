// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_record.h"

#include <QTest>

#include <climits>
#include <functional>

using plotting::Command;

namespace {

using Commands = std::function<void(PlotRecord &)>;

// Checks the record's Slovak texts and its bound of 50 entries with Qt Test data tables. A row of
// the first table carries a function that fills a fresh record, with the sentence and last entry
// expected from it; a row of the second carries a number of commands and the expected start of the
// sentence. Each method ending in _data fills the table, and the method it is named after runs
// once per row.
QString sentenceOf(const Commands &commands)
{
    PlotRecord record;
    commands(record);
    return QString::fromStdString(record.sentence());
}

} // namespace

// Lets a test table hold these functions as a column and QFETCH take them out again. It has to
// stand outside any namespace and before the first use of the type in a column.
Q_DECLARE_METATYPE(Commands)

class TestPlotRecord : public QObject {
    Q_OBJECT

private slots:
    void tellsWhatThePlotShows_data();
    void tellsWhatThePlotShows();
    void keepsTheNewestEntriesAndCountsTheRest_data();
    void keepsTheNewestEntriesAndCountsTheRest();
};

// The rows leave the drawing state at its default, because neither text reads it.
void TestPlotRecord::tellsWhatThePlotShows_data()
{
    QTest::addColumn<Commands>("commands");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("last");

    // With no entries the sentence has a wording of its own, and the last entry is an empty
    // string.
    QTest::newRow("nothing drawn") << Commands([](PlotRecord &) {}) << QStringLiteral("Graf je prázdny.") << QString();
    QTest::newRow("F1") << Commands([](PlotRecord &r) { r.add(Command::f1Curve(9)); }) << QStringLiteral("Graf: F1 (frekvencia 9).")
                        << QStringLiteral("F1 (frekvencia 9)");
    QTest::newRow("every command")
        << Commands([](PlotRecord &r) {
               r.add(Command::f1Curve(9));
               r.add(Command::f2Curve(10, 90));
               r.add(Command::sumCurve(9, 10, 90));
               r.add(Command::axes());
           })
        << QStringLiteral("Graf: F1 (frekvencia 9); F2 (frekvencia 10, fáza 90°); súčet (frekvencie 9 a 10, fáza 90°); "
                          "súradnicové osi.")
        << QStringLiteral("súradnicové osi");
    // The minus sign comes from the number itself, with no space before it.
    QTest::newRow("a negative phase") << Commands([](PlotRecord &r) { r.add(Command::f2Curve(3, -45)); })
                                      << QStringLiteral("Graf: F2 (frekvencia 3, fáza -45°).")
                                      << QStringLiteral("F2 (frekvencia 3, fáza -45°)");
    // INT_MIN has no positive counterpart in an int, so a text built by negating the phase would
    // fail here.
    QTest::newRow("the lowest phase") << Commands([](PlotRecord &r) { r.add(Command::sumCurve(1, 20, INT_MIN)); })
                                      << QStringLiteral("Graf: súčet (frekvencie 1 a 20, fáza -2147483648°).")
                                      << QStringLiteral("súčet (frekvencie 1 a 20, fáza -2147483648°)");
    QTest::newRow("the same command again is listed once")
        << Commands([](PlotRecord &r) {
               r.add(Command::f1Curve(4));
               r.add(Command::f1Curve(4));
               r.add(Command::axes());
               r.add(Command::axes());
           })
        << QStringLiteral("Graf: F1 (frekvencia 4); súradnicové osi.") << QStringLiteral("súradnicové osi");
    // Phases 0 and 360 are the same angle but different inputs, so both are listed. The last
    // command equals the first, yet its neighbour is an F1, so it is listed again as well.
    QTest::newRow("with other inputs it is listed again")
        << Commands([](PlotRecord &r) {
               r.add(Command::f2Curve(4, 0));
               r.add(Command::f2Curve(4, 360));
               r.add(Command::f1Curve(4));
               r.add(Command::f2Curve(4, 0));
           })
        << QStringLiteral("Graf: F2 (frekvencia 4, fáza 0°); F2 (frekvencia 4, fáza 360°); F1 (frekvencia 4); "
                          "F2 (frekvencia 4, fáza 0°).")
        << QStringLiteral("F2 (frekvencia 4, fáza 0°)");
    QTest::newRow("clearing empties it") << Commands([](PlotRecord &r) {
        r.add(Command::f1Curve(2));
        r.add(Command::axes());
        r.add(Command::clearing());
    }) << QStringLiteral("Graf je prázdny.") << QString();
    // 60 different commands leave 10 only counted when the clearing comes. Without the reset of
    // that count, the sentence would still open with the words for 10 commands left out.
    QTest::newRow("clearing forgets the commands left out") << Commands([](PlotRecord &r) {
        for (int i = 0; i < 60; ++i)
            r.add(Command::f2Curve(1, i));
        r.add(Command::clearing());
        r.add(Command::f1Curve(2));
    }) << QStringLiteral("Graf: F1 (frekvencia 2).") << QStringLiteral("F1 (frekvencia 2)");
    // The second F1 equals the first, but the list is empty by then, so it is not taken for a
    // repeat.
    QTest::newRow("drawing after clearing") << Commands([](PlotRecord &r) {
        r.add(Command::f1Curve(2));
        r.add(Command::clearing());
        r.add(Command::f1Curve(2));
    }) << QStringLiteral("Graf: F1 (frekvencia 2).") << QStringLiteral("F1 (frekvencia 2)");
}

void TestPlotRecord::tellsWhatThePlotShows()
{
    QFETCH(Commands, commands);
    QFETCH(QString, sentence);
    QFETCH(QString, last);
    PlotRecord record;
    commands(record);
    QCOMPARE(QString::fromStdString(record.sentence()), sentence);
    QCOMPARE(QString::fromStdString(record.lastEntry()), last);
}

// Command i has frequency i, which shows where the kept entries begin: of 55 commands, 1 to 5 are
// left out and the sentence starts with frequency 6.
void TestPlotRecord::keepsTheNewestEntriesAndCountsTheRest_data()
{
    QTest::addColumn<int>("commands");
    QTest::addColumn<QString>("start");
    QTest::newRow("exactly the bound") << 50 << QStringLiteral("Graf: F1 (frekvencia 1); F1 (frekvencia 2); ");
    QTest::newRow("one past it") << 51 << QStringLiteral("Graf: 1 starší príkaz vynechaný; F1 (frekvencia 2); ");
    QTest::newRow("two past it") << 52 << QStringLiteral("Graf: 2 staršie príkazy vynechané; F1 (frekvencia 3); ");
    QTest::newRow("three past it") << 53 << QStringLiteral("Graf: 3 staršie príkazy vynechané; F1 (frekvencia 4); ");
    QTest::newRow("four past it") << 54 << QStringLiteral("Graf: 4 staršie príkazy vynechané; F1 (frekvencia 5); ");
    QTest::newRow("five past it") << 55 << QStringLiteral("Graf: 5 starších príkazov vynechaných; F1 (frekvencia 6); ");
    // 11 ends in 1 and still takes the plural, which a rule on the last digit would get wrong.
    QTest::newRow("eleven past it") << 61 << QStringLiteral("Graf: 11 starších príkazov vynechaných; ");
    // Written as one word ("dvadsaťjeden", "tridsaťdva"), a number past 20
    // takes the genitive plural, whatever its last digit.
    QTest::newRow("twenty-one past it") << 71 << QStringLiteral("Graf: 21 starších príkazov vynechaných; ");
    QTest::newRow("twenty-two past it") << 72 << QStringLiteral("Graf: 22 starších príkazov vynechaných; ");
    QTest::newRow("thirty-one past it") << 81 << QStringLiteral("Graf: 31 starších príkazov vynechaných; ");
    // 101 covers the same rule with three digits: its last two, 01, must not bring back the
    // singular.
    QTest::newRow("a hundred and one past it") << 151 << QStringLiteral("Graf: 101 starších príkazov vynechaných; ");
    QTest::newRow("twelve past it") << 62 << QStringLiteral("Graf: 12 starších príkazov vynechaných; F1 (frekvencia 13); ");
    // 100000 less the 50 kept gives 99950. This row also shows that the text does not grow with
    // the number of commands.
    QTest::newRow("a long session") << 100'000 << QStringLiteral("Graf: 99950 starších príkazov vynechaných; ");
}

void TestPlotRecord::keepsTheNewestEntriesAndCountsTheRest()
{
    QFETCH(int, commands);
    QFETCH(QString, start);
    // Each with another frequency, so no two neighbours are equal.
    const QString sentence = sentenceOf([commands](PlotRecord &record) {
        // Starts at 1 so that the frequency is also the command's place in the run. The record
        // checks no range, so large numbers pass through unchanged.
        for (int i = 1; i <= commands; ++i)
            record.add(Command::f1Curve(i));
    });
    QVERIFY2(sentence.startsWith(start), qPrintable(sentence));
    // 50 entries have 49 semicolons between them, and the note on the commands left out brings one
    // more. A lost or extra entry would change the count.
    QCOMPARE(sentence.count(QLatin1Char(';')), commands > 50 ? 50 : 49);
    // Together with the start, this shows that the oldest entries were dropped and the newest
    // kept.
    QVERIFY(sentence.endsWith(QStringLiteral("F1 (frekvencia %1).").arg(commands)));
    // The longest row has entries of about 24 characters with their separators, so 50 of them come
    // to some 1200, well below the limit.
    QVERIFY(sentence.size() < 2000);
}

// Runs the tests without an application object, as they need no event loop and no window.
QTEST_APPLESS_MAIN(TestPlotRecord)
#include "tst_plot_record.moc"

