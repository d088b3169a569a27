// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "curve_rows.h"
#include "curves.h"
#include "plot_surface.h"
#include "rounding.h"
#include "axes_and_clearing.h"

#include "pixel_facts.h"

#include <QGuiApplication>
#include <QTest>

#include <climits>
#include <cmath>

using namespace pixel_facts;
using plotting::CurveRows;
using plotting::PlotSurface;

namespace {

// The reference rows: every step in extended precision, rounded once at the
// end. The fast curves, built from a table of sines, must agree with it.
constexpr long double ExtendedPi = 3.1415926535897932385L;

// The cast comes first, so the product is formed in extended precision and can't overflow an int,
// even for a phase of INT_MAX.
long double extendedRadians(int degrees)
{
    return static_cast<long double>(degrees) * ExtendedPi / 180.0L;
}

// Rows count downwards, so a positive sine gives a smaller row: at 30 degrees it is 60 - 25 = 35.
// The long double argument also sends roundHalfEven through its floor branch, not the shift it
// uses for a double.
int referenceF1Row(int f1, int i)
{
    const long double theta = extendedRadians(f1 * i);
    return plotting::roundHalfEven(60.0L - 50.0L * std::sin(theta));
}

// The two angles are added as radians, not as whole degrees, because f2 * i + phase would overflow
// an int for phases near INT_MAX.
int referenceF2Row(int f2, int i, int phase)
{
    const long double theta = extendedRadians(f2 * i) + extendedRadians(phase);
    return plotting::roundHalfEven(200.0L - 50.0L * std::sin(theta));
}

// Only the finished sum is rounded. With both angles at 2 degrees each term is 1.745, so the row
// is 380 - 3.49 = 376.51, which gives 377; rounding each term to 2 first would give 376.
int referenceResultRow(int f1, int f2, int i, int phase)
{
    const long double theta1 = extendedRadians(f1 * i);
    const long double theta2 = extendedRadians(f2 * i) + extendedRadians(phase);
    const long double first = 380.0L - 50.0L * std::sin(theta1);
    return plotting::roundHalfEven(first - 50.0L * std::sin(theta2));
}

enum class Curve { F1, F2, Result };

// The first sample where the curve's rows differ from the reference, named
// with its inputs; empty when all agree. `first` is the curve's frequency,
// and `second` F2's in the sum.
QString firstMismatch(Curve curve, int first, int second, int phase)
{
    // `second` is not used for F1 and F2, nor `phase` for F1; they still appear in the message.
    const CurveRows rows = curve == Curve::F1   ? plotting::f1CurveRows(first)
                           : curve == Curve::F2 ? plotting::f2CurveRows(first, phase)
                                                : plotting::resultCurveRows(first, second, phase);
    // Sample i is i steps of the frequency in degrees, drawn at column OriginX + i.
    for (int i = 0; i < plotting::SampleCount; ++i) {
        const int expected = curve == Curve::F1   ? referenceF1Row(first, i)
                             : curve == Curve::F2 ? referenceF2Row(first, i, phase)
                                                  : referenceResultRow(first, second, i, phase);
        if (rows[i] != expected)
            return QStringLiteral("frequencies %1, %2, phase %3: sample %4 is row %5, not %6")
                .arg(first).arg(second).arg(phase).arg(i).arg(rows[i]).arg(expected);
    }
    return {};
}

// The smallest row is the highest point of the curve on the screen.
int minOf(const CurveRows &rows)
{
    return *std::min_element(rows.begin(), rows.end());
}

int maxOf(const CurveRows &rows)
{
    return *std::max_element(rows.begin(), rows.end());
}

PlotSurface freshSurface()
{
    return PlotSurface(QGuiApplication::palette());
}

} // namespace

// Lets Curve be a column of a test table, for addColumn and QFETCH. It has to stand outside any
// namespace, so it follows the unnamed one, and before the slots that use it.
Q_DECLARE_METATYPE(Curve)

class TestCurves : public QObject {
    Q_OBJECT

private slots:
    // Rounding comes first, as the reference rows and so the tests that compare with them rest on
    // it.
    void roundingSendsHalvesToEven_data();
    void roundingSendsHalvesToEven();

    // These compare every sample with the reference rows, without drawing anything.
    void rowsMatchExtendedPrecision_data();
    void rowsMatchExtendedPrecision();
    void resultRowsMatchExtendedPrecisionForEveryAnglePair();

    // These check properties of the rows that can be worked out by hand, so they don't depend on
    // the reference formulas.
    void f1OfOnePassesKnownPoints_data();
    void f1OfOnePassesKnownPoints();
    void f1OfOneStaysInItsBand();
    void f1OfTwentyRepeatsEvery18Pixels();
    void phaseShiftsTheStartOfF2_data();
    void phaseShiftsTheStartOfF2();
    void fullTurnsOfPhaseChangeNothing_data();
    void fullTurnsOfPhaseChangeNothing();
    void equalInPhaseSumDoublesTheAmplitude();

    // From here on the curves are drawn, and the tests look at pixels and at the state the surface
    // is left in.
    void f1CurveStartsWithExactPixels();
    void opposedSumIsAFlatTwoPixelLine();
    void f2WithQuarterPhaseStartsWithAVerticalStroke();
    void eachCurveUsesItsColourAndLeavesItsPen_data();
    void eachCurveUsesItsColourAndLeavesItsPen();
    void redrawingTheSameCurveChangesNothing();
    void curvesAccumulate();
    void curveAfterClearingUsesItsOwnPen();
    void resultCurveTurnsLabelsBlack();
};

void TestCurves::roundingSendsHalvesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("0.5 goes down to 0") << 0.5 << 0;
    QTest::newRow("1.5 goes up to 2") << 1.5 << 2;
    QTest::newRow("2.5 goes down to 2") << 2.5 << 2;
    // In the floor branch -0.5 has -1 below it, which is odd, so it goes up to 0. For -1.5 the
    // number below is -2, which is even and stays.
    QTest::newRow("-0.5 goes up to 0") << -0.5 << 0;
    QTest::newRow("-1.5 goes down to -2") << -1.5 << -2;
    QTest::newRow("2.4999 goes down") << 2.4999 << 2;
    QTest::newRow("2.5001 goes up") << 2.5001 << 3;
    QTest::newRow("-2.6 goes to -3") << -2.6 << -3;
    QTest::newRow("whole numbers stay") << 380.0 << 380;
}

void TestCurves::roundingSendsHalvesToEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    // The two calls take different branches of roundHalfEven: a double of this size is rounded by
    // adding and taking away the shift, a long double by floor and fraction. Both must agree on
    // every row.
    QCOMPARE(plotting::roundHalfEven(value), expected);
    QCOMPARE(plotting::roundHalfEven(static_cast<long double>(value)), expected);
}

void TestCurves::rowsMatchExtendedPrecision_data()
{
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<QList<int>>("phases");
    QList<int> everyResidue;
    // One turn of phases reaches every whole-degree angle for every
    // frequency; negative phases and whole turns either way must reduce to
    // the same residues.
    for (int phase = 0; phase < 360; ++phase)
        everyResidue << phase;
    everyResidue << -1 << -45 << -359 << -360 << -361 << -720 << 360 << 361 << 720 << 719;
    // The multiples of 360 here are the last ones that fit in an int on either side. Adding an
    // angle to such a phase before reducing it could overflow.
    const QList<int> extremes{INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX - 1, 360 * 5965232, -360 * 5965232, 1'000'000'007};

    // F1 has no phase, so the single 0 just makes the loop run once.
    QTest::newRow("F1 at every frequency") << Curve::F1 << QList<int>{0};
    QTest::newRow("F2 at every frequency and phase residue") << Curve::F2 << everyResidue;
    QTest::newRow("F2 at extreme phases") << Curve::F2 << extremes;
    // Eight phases with every pair of frequencies; the test of every angle pair covers the other
    // combinations of angles.
    QTest::newRow("the sum at every pair of frequencies")
        << Curve::Result << QList<int>{0, 45, 90, 180, -90, 359, INT_MIN, INT_MAX};
}

void TestCurves::rowsMatchExtendedPrecision()
{
    QFETCH(Curve, curve);
    QFETCH(QList<int>, phases);
    // F1 and F2 take one frequency; the sum every pair of them.
    const int lastF1 = curve == Curve::Result ? plotting::MaxFrequency : plotting::MinFrequency;
    for (const int phase : phases) {
        for (int first = plotting::MinFrequency; first <= plotting::MaxFrequency; ++first) {
            // For F1 and F2 both bounds are MinFrequency, so this runs once and `second` has no
            // effect.
            for (int second = plotting::MinFrequency; second <= lastF1; ++second) {
                const QString mismatch = firstMismatch(curve, first, second, phase);
                if (!mismatch.isEmpty())
                    QFAIL(qPrintable(mismatch));
            }
        }
    }
}

void TestCurves::resultRowsMatchExtendedPrecisionForEveryAnglePair()
{
    // Sample 1 of frequencies (a, 1) with phase b - 1 sums the angles a and b.
    for (int a = 0; a < 360; ++a) {
        // Here `a` stands in the place of a frequency and goes from 0 to 359, outside the range of
        // the fields, so resultCurveRows must take such values. For b = 0 the phase is -1, which
        // must be reduced to 359.
        for (int b = 0; b < 360; ++b) {
            const int row = plotting::resultCurveRows(a, 1, b - 1)[1];
            if (row != referenceResultRow(a, 1, 1, b - 1))
                QFAIL(qPrintable(QStringLiteral("angles %1 and %2").arg(a).arg(b)));
        }
    }
}

void TestCurves::f1OfOnePassesKnownPoints_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("row");
    QTest::newRow("starts on its axis") << 10 << 60;
    QTest::newRow("peaks at 90 degrees") << 100 << 10;
    QTest::newRow("crosses at 180 degrees") << 190 << 60;
    QTest::newRow("bottoms out at 270 degrees") << 280 << 110;
    QTest::newRow("crosses at 360 degrees") << 370 << 60;
    QTest::newRow("peaks again at 450 degrees") << 460 << 10;
    QTest::newRow("crosses at 540 degrees") << 550 << 60;
    // 600 degrees is 240 past a full turn, with a sine of -0.866: 60 + 43.3 rounds to 103.
    QTest::newRow("ends at 600 degrees") << 610 << 103;
}

void TestCurves::f1OfOnePassesKnownPoints()
{
    QFETCH(int, x);
    QFETCH(int, row);
    // The table gives columns of the picture, while rows are indexed by sample: column 610 is
    // sample 600.
    QCOMPARE(plotting::f1CurveRows(1)[x - plotting::OriginX], row);
}

void TestCurves::f1OfOneStaysInItsBand()
{
    const CurveRows rows = plotting::f1CurveRows(1);
    QCOMPARE(minOf(rows), 10);
    QCOMPARE(maxOf(rows), 110);
}

// At frequency 20 a sample is 20 degrees, so 18 of them make a full turn. For shorter periods two
// neighbouring rows are compared, as one alone can return early: sample 9, at 180 degrees, is on
// row 60 like sample 0, but the row after it is 77, not 43.
void TestCurves::f1OfTwentyRepeatsEvery18Pixels()
{
    const CurveRows rows = plotting::f1CurveRows(20);
    for (int i = 0; i + 18 < plotting::SampleCount; ++i)
        QCOMPARE(rows[i + 18], rows[i]);
    // ... and not any sooner.
    for (int period = 1; period < 18; ++period)
        QVERIFY(rows[period] != rows[0] || rows[period + 1] != rows[1]);
}

void TestCurves::phaseShiftsTheStartOfF2_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("firstRow");
    QTest::newRow("no phase starts on the axis") << 0 << 200;
    QTest::newRow("a quarter turn starts at the top") << 90 << 150;
    QTest::newRow("minus a quarter turn starts at the bottom") << -90 << 250;
    QTest::newRow("half a turn starts on the axis") << 180 << 200;
    QTest::newRow("30 degrees starts 25 rows up") << 30 << 175;
}

void TestCurves::phaseShiftsTheStartOfF2()
{
    QFETCH(int, phase);
    QFETCH(int, firstRow);
    // At sample 0 the frequency drops out of the angle, so the row depends on the phase alone.
    QCOMPARE(plotting::f2CurveRows(1, phase)[0], firstRow);
}

void TestCurves::fullTurnsOfPhaseChangeNothing_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("sameAs");
    QTest::newRow("360 is 0") << 360 << 0;
    QTest::newRow("-360 is 0") << -360 << 0;
    QTest::newRow("405 is 45") << 405 << 45;
    QTest::newRow("-45 is 315") << -45 << 315;
    QTest::newRow("INT_MAX is 127") << INT_MAX << 127;
    // INT_MIN is 128 below -360 * 5965232, so its remainder is -128, and one turn more makes 232.
    // A plain % in C++ would leave it negative.
    QTest::newRow("INT_MIN is 232") << INT_MIN << 232;
}

void TestCurves::fullTurnsOfPhaseChangeNothing()
{
    QFETCH(int, phase);
    QFETCH(int, sameAs);
    for (int f = plotting::MinFrequency; f <= plotting::MaxFrequency; ++f) {
        // Whole sets of rows are compared, so a phase that is reduced wrongly shows at any sample.
        QCOMPARE(plotting::f2CurveRows(f, phase), plotting::f2CurveRows(f, sameAs));
        QCOMPARE(plotting::resultCurveRows(3, f, phase), plotting::resultCurveRows(3, f, sameAs));
    }
}

// Two equal sines give an amplitude of 100 about row 380, so 280 to 480. With a phase of 180 the
// second sine is the first one negated, and every sample must come out at exactly 380.
void TestCurves::equalInPhaseSumDoublesTheAmplitude()
{
    const CurveRows single = plotting::resultCurveRows(1, 1, 0);
    QCOMPARE(minOf(single), 280);
    QCOMPARE(maxOf(single), 480);
    QCOMPARE(single[90], 280);
    QCOMPARE(single[270], 480);
    for (int f = plotting::MinFrequency; f <= plotting::MaxFrequency; ++f) {
        const CurveRows sum = plotting::resultCurveRows(f, f, 0);
        // Only bounds are checked here, because not every frequency has a sample at 90 degrees: at
        // 20 the nearest are 80 and 100 degrees, where the row is 282.
        QVERIFY(minOf(sum) >= 280);
        QVERIFY(maxOf(sum) <= 480);
        const CurveRows opposed = plotting::resultCurveRows(f, f, 180);
        QCOMPARE(minOf(opposed), 380);
        QCOMPARE(maxOf(opposed), 380);
    }
}

void TestCurves::f1CurveStartsWithExactPixels()
{
    PlotSurface surface = freshSurface();
    plotting::drawF1Curve(surface, 1);
    const PixelSet green = pixelsOf(surface.image(), Green);
    PixelSet row60;
    PixelSet row59;
    // The limit of column 40 keeps just the start of the curve, which crosses these rows again
    // near columns 190, 370 and 550.
    for (const auto &[x, y] : green) {
        if (x < 40 && y == 60)
            row60.insert({x, y});
        if (x < 40 && y == 59)
            row59.insert({x, y});
    }
    // The first samples are on rows 60, 59 and 58. By the pen's rule in raster.h the segment from
    // (10, 60) to (11, 59) inks row 60 in columns 9 to 11, and the one from (11, 59) to (12, 58)
    // takes row 59 on to column 12.
    QCOMPARE(row60, block(9, 11, 60, 60));
    QCOMPARE(row59, block(9, 12, 59, 59));
    // Nothing is drawn outside the band's rows, give or take the pen.
    for (const auto &[x, y] : green) {
        // The pen adds a row above a turning point but none below it, so the top at row 10 inks
        // row 9 and the bottom at 110 stays the last row.
        QVERIFY(y >= 9 && y <= 110);
        QVERIFY(x >= 9 && x <= 611);
    }
}

void TestCurves::opposedSumIsAFlatTwoPixelLine()
{
    PlotSurface surface = freshSurface();
    plotting::drawResultCurve(surface, 1, 1, 180);
    // On level ground the pen inks the sample's row and the one above it, from one column left of
    // the first sample to the last sample at 610.
    QCOMPARE(pixelsOf(surface.image(), Red), block(9, 610, 379, 380));
    QCOMPARE(pixelsOf(surface.image(), White).size(), std::size_t(613 * 509 - 602 * 2));
}

// The pen starts on the axis at (10, 200) and goes to the first sample, which a phase of 90 puts
// at row 150. With the extra row on top this stroke covers rows 149 to 200, 52 in all, in columns
// 9 and 10.
void TestCurves::f2WithQuarterPhaseStartsWithAVerticalStroke()
{
    PlotSurface surface = freshSurface();
    plotting::drawF2Curve(surface, 1, 90);
    QCOMPARE(rowsIn(surface.image(), 9, Blue).size(), 52);
    QCOMPARE(rowsIn(surface.image(), 9, Blue).front(), 149);
    QCOMPARE(rowsIn(surface.image(), 9, Blue).back(), 200);
    QCOMPARE(rowsIn(surface.image(), 10, Blue).front(), 149);
    QCOMPARE(rowsIn(surface.image(), 10, Blue).back(), 200);
    // Then a cosine: back on the axis at 90 degrees, lowest at 180.
    QCOMPARE(plotting::f2CurveRows(1, 90)[90], 200);
    QCOMPARE(plotting::f2CurveRows(1, 90)[180], 250);
}

void TestCurves::eachCurveUsesItsColourAndLeavesItsPen_data()
{
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<QRgb>("color");
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("lastRow");
    // The last number is the row of sample 600, where the pen must be left.
    QTest::newRow("F1 of 1") << Curve::F1 << Green << 60 << 103;
    QTest::newRow("F2 of 1") << Curve::F2 << Blue << 200 << 243;
    QTest::newRow("the opposed sum") << Curve::Result << Red << 380 << 380;
}

void TestCurves::eachCurveUsesItsColourAndLeavesItsPen()
{
    QFETCH(Curve, curve);
    QFETCH(QRgb, color);
    QFETCH(int, axis);
    QFETCH(int, lastRow);
    PlotSurface surface = freshSurface();
    if (curve == Curve::F1)
        plotting::drawF1Curve(surface, 1);
    else if (curve == Curve::F2)
        plotting::drawF2Curve(surface, 1, 0);
    else
        plotting::drawResultCurve(surface, 1, 1, 180);
    // The flat sum has the fewest pixels of the three, 602 columns of 2 rows or 1204, so 1200
    // holds for all of them.
    QVERIFY(count(surface.image(), surface.image().rect(), color) > 1200);
    QCOMPARE(surface.image().pixel(10, axis), color);
    QCOMPARE(surface.state().penWidth, 2);
    QCOMPARE(surface.state().currentPosition, QPoint(610, lastRow));
    // Only white and the curve's colour on the plot.
    QCOMPARE(count(surface.image(), surface.image().rect(), color) + count(surface.image(), surface.image().rect(), White),
             613 * 509);
}

void TestCurves::redrawingTheSameCurveChangesNothing()
{
    PlotSurface surface = freshSurface();
    plotting::drawF2Curve(surface, 7, -45);
    const QImage once = surface.image().copy();
    // The pen is still at the end of the first curve, at column 610. The second drawing must move
    // to the start without inking, or a line across the plot would show.
    plotting::drawF2Curve(surface, 7, -45);
    QCOMPARE(surface.image(), once);
}

void TestCurves::curvesAccumulate()
{
    PlotSurface first = freshSurface();
    plotting::drawF1Curve(first, 2);
    PlotSurface both = freshSurface();
    plotting::drawF1Curve(both, 2);
    plotting::drawF1Curve(both, 5);

    const PixelSet before = pixelsOf(first.image(), Green);
    const PixelSet after = pixelsOf(both.image(), Green);
    // std::includes needs both ranges sorted the same way, which a std::set provides.
    QVERIFY(std::includes(after.begin(), after.end(), before.begin(), before.end()));
    QVERIFY(after.size() > before.size() + 600);
}

void TestCurves::curveAfterClearingUsesItsOwnPen()
{
    PlotSurface surface = freshSurface();
    plotting::drawF1Curve(surface, 3);
    plotting::clearPlot(surface);
    QVERIFY(surface.state().penColor == plotting::clWhite);
    // The pen is white after clearing, so a curve that didn't set its own colour would be
    // invisible here.
    plotting::drawF2Curve(surface, 1, 0);
    // Column 100 is 90 degrees, where F2 has its top at row 200 - 50.
    QVERIFY(surface.image().pixel(100, 150) == Blue);
    QCOMPARE(count(surface.image(), surface.image().rect(), Green), 0);
}

void TestCurves::resultCurveTurnsLabelsBlack()
{
    QPalette palette = QGuiApplication::palette();
    // Any colour that differs from black and from the curves will do; it shows whether a label was
    // inked from the palette or from the later font colour.
    const QRgb windowText = qRgb(0x40, 0x10, 0x70);
    palette.setColor(QPalette::WindowText, windowText);
    PlotSurface surface(palette);

    // The cell of label 0 on the F1 scale: one digit 6 wide, starting 5 left of its tick at column
    // 10.
    const QRect firstLabel(5, 70, 6, 13);
    plotting::drawAxes(surface);
    QVERIFY(count(surface.image(), firstLabel, windowText) > 10);

    // The curve stays within rows 279 to 481, far from this label, so only the font colour it sets
    // can change the label when the axes are drawn again.
    plotting::drawResultCurve(surface, 1, 1, 0);
    QVERIFY(surface.state().fontColor == plotting::clBlack);
    plotting::drawAxes(surface);
    // The new label whitens its cell first, so no ink of the earlier colour is left under the
    // black.
    QCOMPARE(count(surface.image(), firstLabel, windowText), 0);
    QVERIFY(count(surface.image(), firstLabel, Black) > 10);

    // Clearing leaves the font colour as it was.
    plotting::clearPlot(surface);
    plotting::drawAxes(surface);
    // The whole picture is searched this time, so labels on both scales must be free of the
    // palette's colour.
    QCOMPARE(count(surface.image(), surface.image().rect(), windowText), 0);
}

// Makes the application object, which the palette calls need, and then runs the slots. The moc
// file is included below because the class with Q_OBJECT is defined in a source file, not in a
// header.
QTEST_MAIN(TestCurves)
#include "tst_curves.moc"
