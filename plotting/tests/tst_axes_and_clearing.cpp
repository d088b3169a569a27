// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "axes_and_clearing.h"
#include "curves.h"
#include "plot_surface.h"

#include "pixel_facts.h"

#include <QGuiApplication>
#include <QTest>

using namespace pixel_facts;
using plotting::PlotSurface;

namespace {

// The palette also sets the colour of the labels until a result curve turns them black, so the
// tests that count label ink as Black need a palette whose window text is black.
PlotSurface surfaceWithAxes()
{
    PlotSurface surface(QGuiApplication::palette());
    plotting::drawAxes(surface);
    return surface;
}

// No pixel is both White and Black, so the two counts add up to the area only when no third colour
// is in it. The area must lie inside the image, as count() reads pixels without clipping.
bool onlyWhiteAndBlack(const QImage &image, const QRect &area)
{
    return count(image, area, White) + count(image, area, Black) == area.width() * area.height();
}

} // namespace

// A slot ending in _data fills the table for the slot named like it without the ending, which then
// runs once a row. The tests share no surface: each draws on its own, so their order doesn't
// matter.
class TestAxesAndClearing : public QObject {
    Q_OBJECT

private slots:
    void axesReachTheirEnds_data();
    void axesReachTheirEnds();
    void ticksCrossTheLabelledAxes();
    void labelsSitUnderTheirTicks_data();
    void labelsSitUnderTheirTicks();
    void resultAxisHasNoScale();
    void firstLabelsBreakTheVerticalAxis();
    void axesLeaveAThinBlackPen();
    void axesTwiceEqualAxesOnce();
    void axesOverCurvesWhitenTheLabelCells();
    void curvesOverAxesDrawOverTheLabels();
    void clearingWhitensTheWholeSurface();
    void clearingKeepsPenWidthAndFontColour();
};

void TestAxesAndClearing::axesReachTheirEnds_data()
{
    QTest::addColumn<QPoint>("black");
    QTest::addColumn<QPoint>("white");
    QTest::newRow("vertical axis bottom end") << QPoint(10, 504) << QPoint(10, 505);
    QTest::newRow("vertical axis top end") << QPoint(10, 6) << QPoint(10, 5);
    QTest::newRow("F1 axis starts at the origin") << QPoint(10, 60) << QPoint(9, 60);
    // Column 612 is the last of the 613, so no pixel lies beyond this end; the white one is taken
    // from the row next to the axis instead.
    QTest::newRow("F1 axis runs to the right edge") << QPoint(612, 60) << QPoint(612, 59);
    QTest::newRow("F2 axis starts at the origin") << QPoint(10, 200) << QPoint(9, 200);
    QTest::newRow("F2 axis runs to the right edge") << QPoint(612, 200) << QPoint(612, 201);
    QTest::newRow("result axis starts at the origin") << QPoint(10, 380) << QPoint(9, 380);
    QTest::newRow("result axis runs to the right edge") << QPoint(612, 380) << QPoint(612, 381);
}

void TestAxesAndClearing::axesReachTheirEnds()
{
    QFETCH(QPoint, black);
    QFETCH(QPoint, white);
    const PlotSurface surface = surfaceWithAxes();
    QCOMPARE(surface.image().pixel(black), Black);
    QCOMPARE(surface.image().pixel(white), White);
}

void TestAxesAndClearing::ticksCrossTheLabelledAxes()
{
    const PlotSurface surface = surfaceWithAxes();
    const QImage &image = surface.image();
    // Ticks stand at degrees + 10, from 30 degrees at column 40 to 570 at column 580.
    for (int x = 40; x <= 580; x += 30) {
        // Ten rows each: 55 ... 64 and 195 ... 204.
        QCOMPARE(count(image, QRect(x, 55, 1, 10), Black), 10);
        QCOMPARE(image.pixel(x, 54), White);
        QCOMPARE(image.pixel(x, 65), White);
        QCOMPARE(count(image, QRect(x, 195, 1, 10), Black), 10);
        QCOMPARE(image.pixel(x, 194), White);
        QCOMPARE(image.pixel(x, 205), White);
        // A tick is one column wide.
        QCOMPARE(image.pixel(x + 1, 58), White);
        // Both samples lie two rows above their axis, 58 above 60 and 198 above 200, as on the
        // axis row itself the neighbours of a tick are black.
        QCOMPARE(image.pixel(x - 1, 198), White);
    }
    // Nothing past the last tick at 580.
    QCOMPARE(count(image, QRect(581, 55, 32, 5), Black), 0);
}

void TestAxesAndClearing::labelsSitUnderTheirTicks_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("digits");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("30") << 30 << 2;
    QTest::newRow("90") << 90 << 2;
    QTest::newRow("120") << 120 << 3;
    QTest::newRow("570") << 570 << 3;
}

void TestAxesAndClearing::labelsSitUnderTheirTicks()
{
    QFETCH(int, degrees);
    QFETCH(int, digits);
    const PlotSurface surface = surfaceWithAxes();
    const QImage &image = surface.image();
    // Each digit advances 6 pixels; the cell starts 5 left of the tick.
    for (const int top : {70, 210}) {
        // For 120 degrees the tick is at column 130 and the cell covers columns 125 to 142, three
        // digits wide.
        const QRect cell(degrees + 5, top, 6 * digits, 13);
        QVERIFY(count(image, cell, Black) > 8 * digits);
        QVERIFY(onlyWhiteAndBlack(image, cell));
        // Ink stays inside the cell, within the digits' rows: on all four
        // sides the three pixels round it hold only the vertical axis, which
        // passes the first label's cell above and below.
        QCOMPARE(count(image, QRect(cell.left(), top, cell.width(), 2), Black), 0);
        const QRect ring = cell.adjusted(-3, -3, 3, 3);
        // Label 0 has its cell in columns 5 to 10 and its ring in 2 to 13, which takes in the axis
        // at 10: three rows above and three below make 6. The ring of label 30 starts at column
        // 32, clear of the axis.
        const int axisAroundCell = ring.left() <= 10 && 10 <= ring.right() ? 6 : 0;
        QCOMPARE(count(image, ring, Black) - count(image, cell, Black), axisAroundCell);
    }
}

void TestAxesAndClearing::resultAxisHasNoScale()
{
    const PlotSurface surface = surfaceWithAxes();
    // Starting at column 11 leaves out the vertical axis, and the two areas skip row 380, the
    // result axis.
    QCOMPARE(count(surface.image(), QRect(11, 370, 602, 10), Black), 0);
    QCOMPARE(count(surface.image(), QRect(11, 381, 602, 30), Black), 0);
    // Between the F2 labels and the result axis there is only the vertical axis.
    QCOMPARE(count(surface.image(), QRect(0, 223, 613, 157), Black), 157);
}

void TestAxesAndClearing::firstLabelsBreakTheVerticalAxis()
{
    const PlotSurface surface = surfaceWithAxes();
    const QImage &image = surface.image();
    for (const int top : {70, 210}) {
        QCOMPARE(image.pixel(10, top - 1), Black);
        QCOMPARE(image.pixel(10, top + 13), Black);
        // Column 10 is the last one of the cell, so the digit may have some ink there; more than
        // half of the 13 rows must still be white.
        QVERIFY(count(image, QRect(10, top, 1, 13), White) > 6);
    }
}

void TestAxesAndClearing::axesLeaveAThinBlackPen()
{
    PlotSurface surface(QGuiApplication::palette());
    // A curve leaves its pen at width 2, so the width of 1 checked below must come from drawAxes.
    plotting::drawF1Curve(surface, 1);
    plotting::drawAxes(surface);
    QCOMPARE(surface.state().penWidth, 1);
    QVERIFY(surface.state().penColor == plotting::clBlack);
    // Just right of the last label on the F2 scale.
    QCOMPARE(surface.state().currentPosition, QPoint(575 + 18, 210));
}

void TestAxesAndClearing::axesTwiceEqualAxesOnce()
{
    PlotSurface surface = surfaceWithAxes();
    const QImage once = surface.image().copy();
    plotting::drawAxes(surface);
    QCOMPARE(surface.image(), once);
}

void TestAxesAndClearing::axesOverCurvesWhitenTheLabelCells()
{
    PlotSurface surface(QGuiApplication::palette());
    plotting::drawF1Curve(surface, 1);
    plotting::drawF2Curve(surface, 1, 0);
    // At frequency 1, column 215 is 205 degrees, where the F1 curve is at row 81 and the F2 curve
    // at row 221, so each crosses its cell.
    const QRect label210F1(215, 70, 18, 13);
    const QRect label210F2(215, 210, 18, 13);
    // Without curve ink in the cells beforehand, the checks after drawAxes would say nothing about
    // whitening.
    QVERIFY(count(surface.image(), label210F1, Green) > 0);
    QVERIFY(count(surface.image(), label210F2, Blue) > 0);

    plotting::drawAxes(surface);
    QVERIFY(onlyWhiteAndBlack(surface.image(), label210F1));
    QVERIFY(onlyWhiteAndBlack(surface.image(), label210F2));
}

void TestAxesAndClearing::curvesOverAxesDrawOverTheLabels()
{
    PlotSurface surface = surfaceWithAxes();
    plotting::drawF1Curve(surface, 1);
    QVERIFY(count(surface.image(), QRect(215, 70, 18, 13), Green) > 0);
    // The curve crosses the F1 axis at 190 degrees, over the axis' black.
    QCOMPARE(surface.image().pixel(190, 60), Green);
}

void TestAxesAndClearing::clearingWhitensTheWholeSurface()
{
    PlotSurface surface(QGuiApplication::palette());
    plotting::drawF1Curve(surface, 4);
    plotting::drawF2Curve(surface, 9, 33);
    plotting::drawResultCurve(surface, 4, 9, 33);
    plotting::drawAxes(surface);
    plotting::clearPlot(surface);
    // 613 * 509 is the whole surface, so no pixel of a curve, tick or label may be left.
    QCOMPARE(count(surface.image(), surface.image().rect(), White), 613 * 509);

    // Whatever the pen width the previous command left.
    plotting::drawAxes(surface);
    plotting::clearPlot(surface);
    QCOMPARE(count(surface.image(), surface.image().rect(), White), 613 * 509);
}

void TestAxesAndClearing::clearingKeepsPenWidthAndFontColour()
{
    PlotSurface surface(QGuiApplication::palette());
    // This leaves a pen of width 2 and a black font colour, the two values that clearing must not
    // touch; only the pen's colour turns white.
    plotting::drawResultCurve(surface, 2, 3, 0);
    plotting::clearPlot(surface);
    QCOMPARE(surface.state().penWidth, 2);
    QVERIFY(surface.state().penColor == plotting::clWhite);
    QVERIFY(surface.state().fontColor == plotting::clBlack);
}

QTEST_MAIN(TestAxesAndClearing)
#include "tst_axes_and_clearing.moc"
