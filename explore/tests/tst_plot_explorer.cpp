// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The explorer's arithmetic and words against facts worked out by hand:
// sin 405° = 0,71; the sum of 9 and 10 in phase 90° is 1,00 at 0° and
// sin 180° + sin 1090° = 0,17 at 100°; F1 = 9 peaks every 40° from 10°.
#include "plot_explorer.h"

#include <QTest>

#include <clocale>

using plotting::Command;

using Feature = PlotExplorer::Feature;
using Move = PlotExplorer::Move;

// Checks PlotExplorer in two ways: its static arithmetic and wording on single curves, and whole
// explorers run over a PlotRecord. In the second way a test fills the record, builds the explorer
// on it, calls enter() and then compares what each move, jump or selection says. A slot with a
// _data twin runs once for each row that the twin lays out. Expected texts are compared as whole
// strings, so a changed word, comma or order of parts fails. Records and explorers are local to a
// test, so no cursor or selection carries over from one row to the next.
class TestPlotExplorer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textsWithNumbersAreTheSameInEveryLocale_data();
    void textsWithNumbersAreTheSameInEveryLocale();
    void valuesAtChosenDegrees_data();
    void valuesAtChosenDegrees();
    void valuesReadWithTwoDecimalsAndAComma_data();
    void valuesReadWithTwoDecimalsAndAComma();
    void findsMaximaMinimaAndZeros_data();
    void findsMaximaMinimaAndZeros();
    void jumpsToTheNextFeature_data();
    void jumpsToTheNextFeature();
    void tellsACurvesFacts_data();
    void tellsACurvesFacts();
    void countsCurvesInSlovak_data();
    void countsCurvesInSlovak();
    void theCursorKeepsToThePlot();
    void selectsAmongTheRecordsCurves();
    void anEmptyPlotSaysSo();
    void aCurveZeroEverywhereHasNothingToJumpTo();
    void readsInBothFormsAndFindsTheBeatsShape_data();
    void readsInBothFormsAndFindsTheBeatsShape();
    void aReadingsFormsShowTheSameWholeReadout();
};

// Qt Test calls this once before the other slots and runs none of them if it fails, so a missing
// locale cannot pass for a good run.
void TestPlotExplorer::initTestCase()
{
    // Run under C.UTF-8 and under sk_SK.UTF-8 (LC_ALL), where the C
    // library writes numbers with a decimal comma; the application object
    // has taken the locale from the environment.
    const QByteArray wanted = qgetenv("LC_ALL");
    // With another LC_ALL, or none, nothing is checked here and the tests run in whatever locale
    // is in force.
    if (wanted.startsWith("sk_SK")) {
        // A null argument makes setlocale only report the locale in force. The environment can ask
        // for one that is not installed, and this shows whether the request took effect.
        QVERIFY2(QByteArray(std::setlocale(LC_NUMERIC, nullptr)).startsWith("sk_SK"),
                 "the locale sk_SK.UTF-8 is missing (the set-up makes it with localedef)");
        // The name alone does not prove the number format. The comma has to be live in the C
        // library, or the run would repeat what C.UTF-8 already shows.
        QCOMPARE(std::localeconv()->decimal_point, ",");
    }
}

using Walk = QList<Move>;

void TestPlotExplorer::textsWithNumbersAreTheSameInEveryLocale_data()
{
    // What is said on entering the plot, then at each move, in order.
    QTest::addColumn<QList<Command>>("commands");
    // The moves add up: each starts from the degree where the one before it stopped.
    QTest::addColumn<Walk>("moves");
    // One text more than there are moves, because the first is what enter() shows. A row with no
    // moves still has one text.
    QTest::addColumn<QStringList>("said");
    // 360° / 7 = 51,43°; sin 7° = 0,12; sin 91° = 1,00 at the peak; the
    // zero of sin 7x at 180° / 7 = 25,71° is said at 26° (sin 182° = -0,03),
    // the nearer whole degree, not at 25° (sin 175° = 0,09).
    QTest::newRow("F1 = 7") << QList<Command>{Command::f1Curve(7)}
                            << Walk{Move::Right, Move::NextFeature, Move::NextFeature}
                            << QStringList{"Graf kmitov, 1 krivka. F1 (frekvencia 7), perióda 51,43°. 0°: 0,00, nula",
                                           "1°: 0,12", "13°: 1,00, maximum", "26°: -0,03, nula"};
    // sin(9 · 0° - 45°) = -0,71, sin(9 · 5° - 45°) = 0, sin(9 · 15° - 45°) = 1.
    QTest::newRow("F2 = 9, phase -45°")
        << QList<Command>{Command::f2Curve(9, -45)} << Walk{Move::NextFeature, Move::NextFeature}
        << QStringList{"Graf kmitov, 1 krivka. F2 (frekvencia 9, fáza -45°), perióda 40°. 0°: -0,71",
                       "5°: 0,00, nula", "15°: 1,00, maximum"};
    // sin 9° + sin 10° = 0,33; at 31°: sin 279° + sin 310° = -1,75.
    QTest::newRow("the sum of 9 and 10")
        << QList<Command>{Command::sumCurve(9, 10, 0)} << Walk{Move::Right, Move::PageUp, Move::PageDown}
        << QStringList{"Graf kmitov, 1 krivka. súčet (frekvencie 9 a 10, fáza 0°), rázy s periódou 360°. 0°: 0,00, nula",
                       "1°: 0,33", "31°: -1,75", "1°: 0,33"};
    // 360° / (10 - 7) = 120°. In steps of 30°: sin 210° + sin 300° =
    // -1,37; sin 60° + sin 240° = 0; sin 270° + sin 180° = -1; sin 120° +
    // sin 120° = 1,73; sin 330° + sin 60° = 0,37; zero again at 180°, sin
    // 1260° + sin 1800°; at 600° sin 240° + sin 240° = -1,73.
    QTest::newRow("the sum of 7 and 10, zero at 0°, 60° and 180°")
        << QList<Command>{Command::f1Curve(7), Command::sumCurve(7, 10, 0)}
        << Walk{Move::PageUp, Move::PageUp, Move::PageUp, Move::PageUp, Move::PageUp, Move::PageUp, Move::End}
        << QStringList{"Graf kmitov, 2 krivky. súčet (frekvencie 7 a 10, fáza 0°), rázy s periódou 120°. 0°: 0,00, nula",
                       "30°: -1,37", "60°: 0,00, nula", "90°: -1,00", "120°: 1,73", "150°: 0,37",
                       "180°: 0,00, nula", "600°: -1,73"};
    // 2 |cos 45°| = 1,41.
    QTest::newRow("equal frequencies at 90°")
        << QList<Command>{Command::sumCurve(3, 3, 90)} << Walk{}
        << QStringList{"Graf kmitov, 1 krivka. súčet (frekvencie 3 a 3, fáza 90°), amplitúda 1,41. 0°: 1,00"};
}

// The expected strings are fixed and take nothing from the locale, so the same rows passing under
// both locales shows that the texts do not depend on it.
void TestPlotExplorer::textsWithNumbersAreTheSameInEveryLocale()
{
    QFETCH(QList<Command>, commands);
    QFETCH(Walk, moves);
    QFETCH(QStringList, said);
    PlotRecord record;
    for (const Command &command : commands)
        record.add(command);
    // Built once the record is full. The newest curve is the one selected on entering, so the row
    // with F1 = 7 and then a sum expects to hear about the sum.
    PlotExplorer explorer(record);
    QStringList heard{QString::fromStdString(explorer.enter().shown)};
    for (const Move move : moves)
        heard << QString::fromStdString(explorer.move(move).shown);
    // The lists are compared whole, so one text too many or too few fails as well as a wrong one.
    QCOMPARE(heard, said);
}

void TestPlotExplorer::valuesAtChosenDegrees_data()
{
    QTest::addColumn<Command>("curve");
    QTest::addColumn<int>("degree");
    QTest::addColumn<double>("value");
    QTest::newRow("F1 = 9 at 45°: sin 405°") << Command::f1Curve(9) << 45 << std::sqrt(0.5);
    QTest::newRow("F1 = 1 at 270°: sin 270°") << Command::f1Curve(1) << 270 << -1.0;
    QTest::newRow("F2 = 3, phase 90°, at 0°: sin 90°") << Command::f2Curve(3, 90) << 0 << 1.0;
    QTest::newRow("F2 = 2, phase -45°, at 45°: sin 45°") << Command::f2Curve(2, -45) << 45 << std::sqrt(0.5);
    // Turned straight into radians, this phase is about 3.7e7, where neighbouring doubles lie
    // about 7e-9 apart, too coarse for the bound of 1e-12. Taking off the whole turns first,
    // 5965232 · 360° = 2147483520°, leaves exactly 127°.
    QTest::newRow("F2 phase 2147483647 = 5965232 turns and 127°: sin 127°")
        << Command::f2Curve(1, 2147483647) << 0 << std::sin(127 * M_PI / 180);
    // The phase belongs to the second frequency alone: sin 0° + sin(0° + 90°) = 0 + 1. Added to
    // both, it would give 2.
    QTest::newRow("the sum of 9 and 10 in phase 90° at 0°") << Command::sumCurve(9, 10, 90) << 0 << 1.0;
    // sin 900° is sin 180° = 0, and 10 · 100° + 90° = 1090° is three turns and 10°, so sin 10° is
    // all that remains.
    QTest::newRow("the sum of 9 and 10 in phase 90° at 100°")
        << Command::sumCurve(9, 10, 90) << 100 << std::sin(10 * M_PI / 180);
    QTest::newRow("the sum of 1 and 1 in phase 0° at 90°: twice the amplitude") << Command::sumCurve(1, 1, 0) << 90
                                                                                << 2.0;
}

void TestPlotExplorer::valuesAtChosenDegrees()
{
    QFETCH(Command, curve);
    QFETCH(int, degree);
    QFETCH(double, value);
    // Equal angles reached by different sums can differ in the last bits of their sine, so a bound
    // takes the place of equality. A failure prints 17 significant digits, enough to tell any two
    // doubles apart.
    QVERIFY2(std::abs(PlotExplorer::value(curve, degree) - value) < 1e-12,
             qPrintable(QString::number(PlotExplorer::value(curve, degree), 'g', 17)));
}

void TestPlotExplorer::valuesReadWithTwoDecimalsAndAComma_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("sin 45°") << std::sqrt(0.5) << "0,71";
    QTest::newRow("minus one") << -1.0 << "-1,00";
    QTest::newRow("zero") << 0.0 << "0,00";
    // -0.0 compares equal to 0.0, yet the usual number formatting prints its sign, so a test for
    // "less than zero" alone does not catch it.
    QTest::newRow("negative zero") << -0.0 << "0,00";
    // The sign has to be judged after rounding: -0.004 becomes zero at two decimals and loses its
    // minus, while a value such as -0.03 keeps it.
    QTest::newRow("a small negative value is no -0,00") << -0.004 << "0,00";
    QTest::newRow("sin 10°") << 0.17364817766 << "0,17";
    QTest::newRow("two") << 2.0 << "2,00";
}

// The comma is expected under a locale with a decimal point too, so it has to come from valueText
// and not from the C library.
void TestPlotExplorer::valuesReadWithTwoDecimalsAndAComma()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(PlotExplorer::valueText(value)), text);
}

void TestPlotExplorer::findsMaximaMinimaAndZeros_data()
{
    QTest::addColumn<Command>("curve");
    QTest::addColumn<QList<int>>("maxima");
    QTest::addColumn<QList<int>>("minima");
    QTest::addColumn<QList<int>>("zeros");
    // sin 9x: highest at 9x = 90° + k 360°, lowest at 270°, zero at k 180°.
    QList<int> maxima, minima, zeros;
    // 10, 50, … 570: 15 maxima, as the next would lie at 610°, beyond the plot.
    for (int x = 10; x <= 600; x += 40)
        maxima << x;
    for (int x = 30; x <= 600; x += 40)
        minima << x;
    // Unlike a maximum or minimum, a zero counts at the ends too: sin 0° and sin 5400° are both 0.
    // From 0 to 600 in twenties gives 31 degrees, the number the summary of this curve names
    // further down.
    for (int x = 0; x <= 600; x += 20)
        zeros << x;
    QTest::newRow("F1 = 9") << Command::f1Curve(9) << maxima << minima << zeros;
    // cos x: its top at 0° is an end, so no maximum there; the next at 360°.
    QTest::newRow("F2 = 1, phase 90°") << Command::f2Curve(1, 90) << QList<int>{360} << QList<int>{180, 540}
                                       << QList<int>{90, 270, 450};
}

// Sorts every degree by what featureAt says of it and compares the three lists with the expected
// ones. A degree gets one answer, so it can stand in one list at most.
void TestPlotExplorer::findsMaximaMinimaAndZeros()
{
    QFETCH(Command, curve);
    QFETCH(QList<int>, maxima);
    QFETCH(QList<int>, minima);
    QFETCH(QList<int>, zeros);
    QList<int> foundMaxima, foundMinima, foundZeros;
    // Looking at each whole degree, both ends included, finds a feature reported where there is
    // none as well as one that is missed.
    for (int x = 0; x <= 600; ++x) {
        switch (PlotExplorer::featureAt(curve, x)) {
        case Feature::Maximum:
            foundMaxima << x;
            break;
        case Feature::Minimum:
            foundMinima << x;
            break;
        case Feature::Zero:
            foundZeros << x;
            break;
        // Listed in place of a default branch, so that a compiler with warnings on can point out
        // an enumerator added to Feature and not handled here.
        case Feature::None:
            break;
        }
    }
    QCOMPARE(foundMaxima, maxima);
    QCOMPARE(foundMinima, minima);
    QCOMPARE(foundZeros, zeros);
}

void TestPlotExplorer::jumpsToTheNextFeature_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("to"); // -1: none that way
    // The degree the search starts from does not count: 0° is itself a zero of sin 9x, yet the
    // answer is the peak at 10°.
    QTest::newRow("from the start to the first peak") << 0 << true << 10;
    QTest::newRow("from a peak to the zero after it") << 10 << true << 20;
    QTest::newRow("back from a peak to the start") << 10 << false << 0;
    // The start need not be a feature: 15° lies between the peak at 10° and the zero at 20°, and
    // going back finds the nearer one on that side.
    QTest::newRow("back from between") << 15 << false << 10;
    // 0° and 600° are both zeros, so these two rows would answer with their own start if the
    // search included it.
    QTest::newRow("nothing before the start") << 0 << false << -1;
    QTest::newRow("nothing past the end") << 600 << true << -1;
}

void TestPlotExplorer::jumpsToTheNextFeature()
{
    QFETCH(int, from);
    QFETCH(bool, forward);
    QFETCH(int, to);
    // nextFeature gives an empty optional when nothing lies that way. Degrees on the plot start at
    // 0, so -1 can stand for that without being taken for a degree.
    QCOMPARE(PlotExplorer::nextFeature(Command::f1Curve(9), from, forward).value_or(-1), to);
}

void TestPlotExplorer::tellsACurvesFacts_data()
{
    QTest::addColumn<Command>("curve");
    QTest::addColumn<QString>("facts");
    QTest::newRow("F1 = 9") << Command::f1Curve(9) << QStringLiteral("F1 (frekvencia 9), perióda 40°");
    QTest::newRow("F1 = 7: 360° / 7") << Command::f1Curve(7) << QStringLiteral("F1 (frekvencia 7), perióda 51,43°");
    // A period drops its trailing zeros, so 22.5 reads "22,5°" and 40 reads "40°", whereas an
    // amplitude keeps two decimals, as in "2,00" below.
    QTest::newRow("F2 = 16: 360° / 16") << Command::f2Curve(16, 45)
                                        << QStringLiteral("F2 (frekvencia 16, fáza 45°), perióda 22,5°");
    // The period of the beats is 360° divided by the distance of the two frequencies, here 360° /
    // 1. The phase shifts the beats and leaves their period as it is.
    QTest::newRow("beats of 9 and 10") << Command::sumCurve(9, 10, 90)
                                       << QStringLiteral("súčet (frekvencie 9 a 10, fáza 90°), rázy s periódou 360°");
    // The larger frequency comes first here, so the distance has to be taken without its sign:
    // 360° / |3 - 7| = 90°.
    QTest::newRow("beats of 7 and 3") << Command::sumCurve(7, 3, 0)
                                      << QStringLiteral("súčet (frekvencie 7 a 3, fáza 0°), rázy s periódou 90°");
    QTest::newRow("equal frequencies in phase: 2 cos 0°") << Command::sumCurve(4, 4, 0)
                                                          << QStringLiteral("súčet (frekvencie 4 a 4, fáza 0°), amplitúda 2,00");
    QTest::newRow("equal frequencies at 90°: 2 cos 45°") << Command::sumCurve(4, 4, 90)
                                                         << QStringLiteral("súčet (frekvencie 4 a 4, fáza 90°), amplitúda 1,41");
    QTest::newRow("equal frequencies at 120°: 2 cos 60°") << Command::sumCurve(2, 2, 120)
                                                          << QStringLiteral("súčet (frekvencie 2 a 2, fáza 120°), amplitúda 1,00");
    // The amplitude is 2 |cos(phase / 2)|, which is the same for -90° as for 90°: 2 cos 45° =
    // 1.41.
    QTest::newRow("equal frequencies at -90°") << Command::sumCurve(4, 4, -90)
                                               << QStringLiteral("súčet (frekvencie 4 a 4, fáza -90°), amplitúda 1,41");
    // 2 cos 90° is zero, though computed in doubles it comes out as a tiny number. The words say
    // that the curve is zero and give no amplitude of 0,00.
    QTest::newRow("equal frequencies in opposite phases")
        << Command::sumCurve(5, 5, 180) << QStringLiteral("súčet (frekvencie 5 a 5, fáza 180°), nulová krivka");
}

void TestPlotExplorer::tellsACurvesFacts()
{
    QFETCH(Command, curve);
    QFETCH(QString, facts);
    QCOMPARE(QString::fromStdString(PlotExplorer::facts(curve)), facts);
}

void TestPlotExplorer::countsCurvesInSlovak_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("words");
    // Slovak has three forms: one for 1, one for 2 to 4, and one for 5 and more. The rows take a
    // number from each.
    QTest::newRow("1") << 1 << "1 krivka";
    QTest::newRow("3") << 3 << "3 krivky";
    QTest::newRow("5") << 5 << "5 kriviek";
    // The whole number decides, not its last digit: 21 goes with 5 and not with 1.
    QTest::newRow("21") << 21 << "21 kriviek";
}

void TestPlotExplorer::countsCurvesInSlovak()
{
    QFETCH(int, count);
    QFETCH(QString, words);
    QCOMPARE(QString::fromStdString(PlotExplorer::curveCount(std::size_t(count))), words);
}

// One long walk with a single explorer. Each line depends on where the one before left the cursor,
// so a step put in or taken out changes the texts after it.
void TestPlotExplorer::theCursorKeepsToThePlot()
{
    PlotRecord record;
    record.add(Command::f1Curve(9));
    PlotExplorer explorer(record);
    QCOMPARE(QString::fromStdString(explorer.enter().shown),
             QStringLiteral("Graf kmitov, 1 krivka. F1 (frekvencia 9), perióda 40°. 0°: 0,00, nula"));
    // A move that cannot go anywhere says so in place of a value, and the cursor stays.
    QCOMPARE(QString::fromStdString(explorer.move(Move::Left).shown), QStringLiteral("začiatok grafu"));
    QCOMPARE(explorer.cursor(), 0);
    QCOMPARE(QString::fromStdString(explorer.move(Move::Right).shown), QStringLiteral("1°: 0,16"));
    // A page is 30°: from 1° to 31°, where sin 279° = -0.99.
    QCOMPARE(QString::fromStdString(explorer.move(Move::PageUp).shown), QStringLiteral("31°: -0,99"));
    QCOMPARE(QString::fromStdString(explorer.move(Move::PageDown).shown), QStringLiteral("1°: 0,16"));
    // 1° - 30° would be -29°, so the cursor stops at 0°. It did move, so the value is read and not
    // the words for the start of the plot.
    QCOMPARE(QString::fromStdString(explorer.move(Move::PageDown).shown), QStringLiteral("0°: 0,00, nula"));
    QCOMPARE(QString::fromStdString(explorer.move(Move::End).shown), QStringLiteral("600°: 0,00, nula"));
    QCOMPARE(QString::fromStdString(explorer.move(Move::Right).shown), QStringLiteral("koniec grafu"));
    QCOMPARE(explorer.cursor(), 600);
    // The zero at 600° is the starting point and is passed over. 9 · 590° = 5310° is 14 turns and
    // 270°, hence the minimum.
    QCOMPARE(QString::fromStdString(explorer.move(Move::PreviousFeature).shown), QStringLiteral("590°: -1,00, minimum"));
    QCOMPARE(QString::fromStdString(explorer.move(Move::Home).shown), QStringLiteral("0°: 0,00, nula"));
    QCOMPARE(QString::fromStdString(explorer.move(Move::NextFeature).shown), QStringLiteral("10°: 1,00, maximum"));
    QCOMPARE(QString::fromStdString(explorer.move(Move::PreviousFeature).shown), QStringLiteral("0°: 0,00, nula"));
    // A jump that finds nothing has words of its own, different from those of a step against the
    // edge, and leaves the cursor at 0°.
    QCOMPARE(QString::fromStdString(explorer.move(Move::PreviousFeature).shown),
             QStringLiteral("predtým už nie je maximum, minimum ani nula"));
    QCOMPARE(explorer.cursor(), 0);
    // Left at the end by a sound, as by End.
    explorer.setCursor(600);
    // The move starts from the degree given to setCursor, not from the 0° where the last jump
    // ended.
    QCOMPARE(QString::fromStdString(explorer.move(Move::Right).shown), QStringLiteral("koniec grafu"));
    QCOMPARE(explorer.cursor(), 600);
}

void TestPlotExplorer::selectsAmongTheRecordsCurves()
{
    PlotRecord record;
    // More curves than the record keeps; the axes are no curve.
    for (int i = 0; i < 55; ++i)
        record.add(Command::f2Curve(1, i));
    // The axes lie between the last F2 and the sum, so going to an older curve has to step over
    // them.
    record.add(Command::axes());
    record.add(Command::sumCurve(9, 10, 90));
    PlotExplorer explorer(record);
    explorer.enter();
    // 57 commands went in and 7 were dropped, the F2 curves with phases 0° to 6°. Of the 50 that
    // stay, one is the axes, which leaves 49 curves.
    QCOMPARE(explorer.curves().size(), std::size_t(49));
    QCOMPARE(*explorer.selected(), Command::sumCurve(9, 10, 90));
    // At the newest curve there is nowhere newer to go. The selection stays, as the next step to
    // phase 54° shows.
    QCOMPARE(QString::fromStdString(explorer.selectNewer().shown), QStringLiteral("najnovšia krivka"));
    // A new selection tells the curve's facts and then its value at the cursor, still at 0°: sin
    // 54° = 0.81.
    QCOMPARE(QString::fromStdString(explorer.selectOlder().shown),
             QStringLiteral("F2 (frekvencia 1, fáza 54°), perióda 360°. 0°: 0,81"));
    // 47 older curves are left after phase 54°, so 60 calls run past the last. The extra ones must
    // leave the selection on the oldest curve and not wrap round.
    for (int i = 0; i < 60; ++i)
        explorer.selectOlder();
    QCOMPARE(*explorer.selected(), Command::f2Curve(1, 7));
    // The count in the text is of commands the record has dropped, so the listener learns that the
    // oldest curve here is not the first one drawn.
    QCOMPARE(QString::fromStdString(explorer.selectOlder().shown),
             QStringLiteral("najstaršia krivka; 7 starších príkazov vynechaných"));
    // A new command selects the newest curve again.
    record.add(Command::f1Curve(3));
    // add() was called on the record alone, so the explorer is told of the change. The selection
    // then goes from the oldest curve straight to the newest.
    explorer.recordChanged();
    QCOMPARE(*explorer.selected(), Command::f1Curve(3));
}

// Without a curve there are no facts or values to read, but the cursor still moves and names its
// degree.
void TestPlotExplorer::anEmptyPlotSaysSo()
{
    PlotRecord record;
    // The record is not empty, it holds one command. The plot counts as empty because the explorer
    // goes by curves.
    record.add(Command::axes());
    PlotExplorer explorer(record);
    QCOMPARE(QString::fromStdString(explorer.enter().shown), QStringLiteral("Graf kmitov. Graf je prázdny. 0°"));
    QCOMPARE(QString::fromStdString(explorer.move(Move::Right).shown), QStringLiteral("1°"));
    QCOMPARE(QString::fromStdString(explorer.selectOlder().shown), QStringLiteral("Graf je prázdny."));
}

void TestPlotExplorer::aCurveZeroEverywhereHasNothingToJumpTo()
{
    PlotRecord record;
    record.add(Command::sumCurve(6, 6, 180));
    PlotExplorer explorer(record);
    explorer.enter();
    // In opposite phase the two halves cancel at every degree: sin 6x + sin(6x + 180°) = 0.
    QVERIFY(PlotExplorer::isZeroEverywhere(Command::sumCurve(6, 6, 180)));
    // The answer names the reason, a curve that is zero throughout, and not that no further
    // feature lies ahead.
    QCOMPARE(QString::fromStdString(explorer.move(Move::NextFeature).shown), QStringLiteral("nulová krivka"));
    QCOMPARE(explorer.cursor(), 0);
    // If each zero of this curve counted as a feature, jumping would creep on by 1° at a time.
    // None at 300° shows that the rule holds in the middle of the plot and not just at its start.
    QCOMPARE(PlotExplorer::featureAt(Command::sumCurve(6, 6, 180), 300), Feature::None);
}

// What the lesson's keys do, in order.
enum class Key { Right, ShiftRight, NextNode, PreviousNode, NextCrest, PreviousCrest, Largest, Smallest, All,
                 Summary, Degree, Repeat, End };
using Keys = QList<Key>;

namespace {

// Turns a key into one call on the explorer, so that the rows can hold keys as plain data. The
// Reading goes back whole, and the caller picks the spoken or the shown form.
PlotExplorer::Reading pressed(PlotExplorer &explorer, Key key)
{
    using Mark = PlotExplorer::BeatsMark;
    switch (key) {
    case Key::Right:
        return explorer.move(Move::Right);
    case Key::ShiftRight:
        return explorer.move(Move::NextFeature);
    case Key::NextNode:
        // The flag is the direction: true goes on towards 600°, false back towards 0°.
        return explorer.jumpTo(Mark::Node, true);
    case Key::PreviousNode:
        return explorer.jumpTo(Mark::Node, false);
    case Key::NextCrest:
        return explorer.jumpTo(Mark::Crest, true);
    case Key::PreviousCrest:
        return explorer.jumpTo(Mark::Crest, false);
    case Key::Largest:
        // Here the flag is no direction: true asks for the largest value, false for the smallest.
        return explorer.jumpToExtreme(true);
    case Key::Smallest:
        return explorer.jumpToExtreme(false);
    case Key::All:
        return explorer.allCurves();
    case Key::Summary:
        return explorer.summary();
    case Key::Degree:
        return explorer.degree();
    case Key::Repeat:
        return explorer.repeat();
    case Key::End:
        return explorer.move(Move::End);
    }
    // The switch returns for each enumerator, so this is reached only by a value outside the enum.
    // It gives the function a return on every path.
    return {};
}

} // namespace

void TestPlotExplorer::readsInBothFormsAndFindsTheBeatsShape_data()
{
    // The commands drawn, the keys from 0°, and what each says in the form
    // with the degree and in the short one.
    QTest::addColumn<QList<Command>>("commands");
    // The keys add up within a row. The jump to an extreme moves the cursor as well: in the first
    // row Degree says 30° straight after Smallest.
    QTest::addColumn<Keys>("keys");
    // One text for each key. What enter() says is left out here, unlike in the rows with moves
    // above.
    QTest::addColumn<QStringList>("whole");
    // The short form leaves out the degree and puts a feature before its value: "1,99, maximum;
    // 9°" becomes "maximum 1,99". Repeat gives the degree even so, and the texts of Summary and
    // Degree are the same in both forms.
    QTest::addColumn<QStringList>("shortened");
    // sin 9° = 0,16; sin 9x is 1 at 10° and -1 at 30°, zero every 20°
    // from 0° to 600°: 31 zeros.
    QTest::newRow("F1 = 9")
        << QList<Command>{Command::f1Curve(9)}
        << Keys{Key::Right, Key::NextNode, Key::Largest, Key::Smallest, Key::Degree, Key::Summary}
        << QStringList{"0,16; 1°", "F1 nemá rázy, tie má súčet", "najväčšia hodnota 1,00; 10°",
                       "najmenšia hodnota -1,00; 30°", "30°",
                       "F1 (frekvencia 9), perióda 40°; najväčšia hodnota 1,00 pri 10°, najmenšia -1,00 pri 30°; "
                       "31 núl od 0° do 600°."}
        << QStringList{"0,16", "F1 nemá rázy, tie má súčet", "najväčšia hodnota 1,00", "najmenšia hodnota -1,00",
                       "30°",
                       "F1 (frekvencia 9), perióda 40°; najväčšia hodnota 1,00 pri 10°, najmenšia -1,00 pri 30°; "
                       "31 núl od 0° do 600°."};
    // sin 9° + sin 10° = 0,33, the first maximum 1,99 at 9°. The envelope
    // 2 |cos(-x / 2)| is 0 at 180° and 540°, 2 at 0° and 360°, where all
    // three read 0. sin 9,5x cos 0,5x: zero every 360° / 19 (32 times up
    // to 587°) and at the nodes: 34 zeros.
    QTest::newRow("F1 = 9, F2 = 10, their sum")
        << QList<Command>{Command::f1Curve(9), Command::f2Curve(10, 0), Command::sumCurve(9, 10, 0)}
        << Keys{Key::Right, Key::ShiftRight, Key::NextNode, Key::NextNode, Key::NextNode, Key::PreviousNode,
                Key::PreviousCrest, Key::Repeat, Key::NextCrest, Key::Largest, Key::Smallest}
        << QStringList{"0,33; 1°", "1,99, maximum; 9°", "uzol rázov; 180°", "uzol rázov; 540°",
                       "ďalej už nie je uzol rázov", "uzol rázov; 180°", "vrchol rázov 2,00; 0°",
                       "vrchol rázov 2,00; 0°", "vrchol rázov 2,00; 360°", "najväčšia hodnota 1,99; 9°",
                       "najmenšia hodnota -1,99; 351°"}
        << QStringList{"0,33", "maximum 1,99", "uzol rázov", "uzol rázov", "ďalej už nie je uzol rázov", "uzol rázov",
                       "vrchol rázov 2,00", "vrchol rázov 2,00; 0°", "vrchol rázov 2,00", "najväčšia hodnota 1,99",
                       "najmenšia hodnota -1,99"};
    // 0° is a crest itself, so the first jump goes on to 360° and the second comes back. All reads
    // the newest curve first. The largest value is below the crest's 2,00 because the crest
    // belongs to the envelope: where that reaches 2, at 0°, the sum is 0. At 9° the sum is sin 81°
    // + sin 90° = 0.99 + 1 = 1.99, and at 351° it is the same with a minus.
    QTest::newRow("all three at the crest at 0°, and the sum's summary")
        << QList<Command>{Command::f1Curve(9), Command::f2Curve(10, 0), Command::sumCurve(9, 10, 0)}
        << Keys{Key::NextCrest, Key::PreviousCrest, Key::All, Key::Summary}
        << QStringList{"vrchol rázov 2,00; 360°", "vrchol rázov 2,00; 0°", "súčet 0,00; F2 0,00; F1 0,00; 0°",
                       "súčet (frekvencie 9 a 10, fáza 0°), rázy s periódou 360°; najväčšia hodnota 1,99 pri 9°, "
                       "najmenšia -1,99 pri 351°; 34 núl od 0° do 600°."}
        << QStringList{"vrchol rázov 2,00", "vrchol rázov 2,00", "súčet 0,00; F2 0,00; F1 0,00",
                       "súčet (frekvencie 9 a 10, fáza 0°), rázy s periódou 360°; najväčšia hodnota 1,99 pri 9°, "
                       "najmenšia -1,99 pri 351°; 34 núl od 0° do 600°."};
    // sin(7x + 90°) = cos 7x: 1 at 0°, -1 first exactly at 180° (7 · 180°
    // + 90° = 1350°), zero at 90° / 7 + k · 180° / 7: 23 times to 600°.
    QTest::newRow("F2 = 7, phase 90°")
        << QList<Command>{Command::f2Curve(7, 90)} << Keys{Key::PreviousCrest, Key::Largest, Key::Smallest, Key::Summary}
        << QStringList{"F2 nemá rázy, tie má súčet", "najväčšia hodnota 1,00; 0°", "najmenšia hodnota -1,00; 180°",
                       "F2 (frekvencia 7, fáza 90°), perióda 51,43°; najväčšia hodnota 1,00 pri 0°, najmenšia -1,00 "
                       "pri 180°; 23 núl od 0° do 600°."}
        << QStringList{"F2 nemá rázy, tie má súčet", "najväčšia hodnota 1,00", "najmenšia hodnota -1,00",
                       "F2 (frekvencia 7, fáza 90°), perióda 51,43°; najväčšia hodnota 1,00 pri 0°, najmenšia -1,00 "
                       "pri 180°; 23 núl od 0° do 600°."};
    // 9 and 10 in phase 90°: 2 |cos((-x - 90°) / 2)| is 0 at 90° and 450°,
    // 2 at 270°; at the node sin 810° + sin 990° = 1 - 1 = 0.
    QTest::newRow("the sum of 9 and 10 in phase 90°")
        << QList<Command>{Command::sumCurve(9, 10, 90)}
        << Keys{Key::NextNode, Key::NextCrest, Key::NextNode, Key::NextCrest, Key::PreviousNode}
        << QStringList{"uzol rázov; 90°", "vrchol rázov 2,00; 270°", "uzol rázov; 450°", "ďalej už nie je vrchol rázov",
                       "uzol rázov; 90°"}
        << QStringList{"uzol rázov", "vrchol rázov 2,00", "uzol rázov", "ďalej už nie je vrchol rázov", "uzol rázov"};
    // The sum of 7 and 10 is zero at 0° and 180° (and 60°): its beats'
    // nodes, 360° / 3 apart from 60°, fall on its zeros: at 60°
    // sin 420° = 0,87 and sin 600° = -0,87 cancel; the two F1 are told
    // apart by their inputs.
    QTest::newRow("the sum of 7 and 10, zero at 0° and 180°")
        << QList<Command>{Command::f1Curve(7), Command::f1Curve(10), Command::sumCurve(7, 10, 0)}
        << Keys{Key::NextNode, Key::All, Key::NextNode, Key::End, Key::PreviousCrest, Key::PreviousNode}
        << QStringList{"uzol rázov; 60°", "súčet 0,00; F1 (10) -0,87; F1 (7) 0,87; 60°", "uzol rázov; 180°",
                       "-1,73; 600°", "vrchol rázov 2,00; 480°", "uzol rázov; 420°"}
        << QStringList{"uzol rázov", "súčet 0,00; F1 (10) -0,87; F1 (7) 0,87", "uzol rázov", "-1,73",
                       "vrchol rázov 2,00", "uzol rázov"};
    // Equal frequencies have no beats.
    QTest::newRow("equal frequencies")
        << QList<Command>{Command::sumCurve(3, 3, 90)} << Keys{Key::NextNode}
        << QStringList{"súčet rovnakých frekvencií nemá rázy"} << QStringList{"súčet rovnakých frekvencií nemá rázy"};
}

// Runs a row's keys once in each form and compares the spoken texts, not the shown ones.
void TestPlotExplorer::readsInBothFormsAndFindsTheBeatsShape()
{
    QFETCH(QList<Command>, commands);
    QFETCH(Keys, keys);
    QFETCH(QStringList, whole);
    QFETCH(QStringList, shortened);
    PlotRecord record;
    for (const Command &command : commands)
        record.add(command);
    for (const bool shortForm : {false, true}) {
        // A new explorer for each form, since the first run leaves the cursor away from 0°, where
        // the keys are meant to start. Both runs read the same record.
        PlotExplorer explorer(record);
        // Set before enter(), so that the whole run is in one form.
        explorer.setShortReadings(shortForm);
        explorer.enter();
        QStringList heard;
        for (const Key key : keys)
            heard << QString::fromStdString(pressed(explorer, key).spoken);
        // The form picks the column, so a run that ignored the setting would fail in a row where
        // the two differ.
        QCOMPARE(heard, shortForm ? shortened : whole);
    }
}

void TestPlotExplorer::aReadingsFormsShowTheSameWholeReadout()
{
    // Whatever is spoken, the readout shows the degree, the value and the
    // feature; the plot's name and the curve's facts come on entering, the
    // name only in the readout (the screen reader says it itself).
    PlotRecord record;
    record.add(Command::sumCurve(9, 10, 0));
    for (const bool shortForm : {false, true}) {
        PlotExplorer explorer(record);
        explorer.setShortReadings(shortForm);
        // One call gives both forms of the text. Keeping the Reading lets them be compared without
        // entering the plot a second time.
        const PlotExplorer::Reading entered = explorer.enter();
        QCOMPARE(QString::fromStdString(entered.shown),
                 QStringLiteral("Graf kmitov, 1 krivka. súčet (frekvencie 9 a 10, fáza 0°), rázy s periódou 360°. 0°: 0,00, nula"));
        // Spoken, the value comes first and the degree last, the other way round from the readout.
        // In the short form the degree goes and the feature leads.
        QCOMPARE(QString::fromStdString(entered.spoken),
                 shortForm ? QStringLiteral("1 krivka. súčet (frekvencie 9 a 10, fáza 0°), rázy s periódou 360°. nula 0,00")
                           : QStringLiteral("1 krivka. súčet (frekvencie 9 a 10, fáza 0°), rázy s periódou 360°. 0,00, nula; 0°"));
        QCOMPARE(QString::fromStdString(explorer.move(Move::NextFeature).shown), QStringLiteral("9°: 1,99, maximum"));
        // A jump to a node names the mark and then reads the degree like any other. At 180° both
        // sines are 0, sin 1620° and sin 1800°, so the zero is named too.
        QCOMPARE(QString::fromStdString(explorer.jumpTo(PlotExplorer::BeatsMark::Node, true).shown),
                 QStringLiteral("uzol rázov, 180°: 0,00, nula"));
        // Coming back from the menu the selection stays and only the value
        // is said.
        QCOMPARE(QString::fromStdString(explorer.comeBack().spoken),
                 shortForm ? QStringLiteral("nula 0,00") : QStringLiteral("0,00, nula; 180°"));
    }
}

// Makes a QCoreApplication, which needs no display. On Unix its constructor takes the C library's
// locale from the environment, and initTestCase relies on that having happened.
QTEST_GUILESS_MAIN(TestPlotExplorer)
#include "tst_plot_explorer.moc"
