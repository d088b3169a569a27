// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_surface.h"

#include "colors.h"
#include "design_font.h"

#include "pixel_facts.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRandomGenerator>
#include <QTest>

#include <climits>

using namespace pixel_facts;
using plotting::PlotSurface;

// Draws lines, rectangles and text on plotting surfaces and compares the resulting pixels, counts
// and pen state with exact expectations. A table function ending in _data supplies rows, and the
// test of the same name runs once per row, reading its columns with QFETCH. The tests build their
// own surfaces, so no drawing carries over from one to the next. Within a test the order of calls
// matters, because a line starts at the current position and leaves it at its end. Declaring
// PixelSet as a metatype lets a set of pixels be a table column.
Q_DECLARE_METATYPE(pixel_facts::PixelSet)

namespace {

// Columns and rows run from 0 to 19, 400 pixels in all. The tables below have their clipped
// results worked out for this size, so changing it means working them out again.
constexpr QSize Small{20, 20};

PlotSurface smallSurface()
{
    return PlotSurface(QGuiApplication::palette(), Small);
}

} // namespace

// Qt Test finds the tests by their being private slots. A new test has to be declared here as
// well, and its table needs the same name with _data added.
class TestPlotSurface : public QObject {
    Q_OBJECT

private slots:
    void polylineDrawsWhatItsSegmentsDraw_data();
    void polylineDrawsWhatItsSegmentsDraw();
    void startsWhiteWithThinBlackPen();
    void thinLines_data();
    void thinLines();
    void thinLineSetsCurrentPosition();
    void twoPixelSegments_data();
    void twoPixelSegments();
    void penStateCarriesOver();
    void rectangleOutlinesAndFills();
    void rectangleWithWidePenStaysOnSurface();
    void textCellIsWhitenedAndInkIsPure();
    void textAdvancesCurrentPosition();
    void textFarOffSurfaceIsSafe();
    void textInkLaidOutOnceIsTheInkDrawn_data();
    void textInkLaidOutOnceIsTheInkDrawn();
    void changesCountOnlyChangedPixels();
    void watchedPixelsTellAChangeUndoneFromOneKept();
    void restartWhitensAndResetsInPlace();
    void systemColoursFollowThePalette();
};

// The rows cover text wholly on the surface and text cut by its edges. A digit is 6 columns wide,
// so "600" at column 602 would reach column 619 and is cut after column 612, the last one.
void TestPlotSurface::textInkLaidOutOnceIsTheInkDrawn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("a label of the scale") << "180" << QPoint(185, 62);
    QTest::newRow("the last label") << "600" << QPoint(602, 382);
    QTest::newRow("a minus sign") << "-30" << QPoint(40, 202);
    QTest::newRow("letters with descenders") << "gjpqy" << QPoint(300, 300);
    QTest::newRow("off the top left") << "90" << QPoint(-5, -4);
    QTest::newRow("off the bottom right") << "540" << QPoint(598, 501);
}

void TestPlotSurface::textInkLaidOutOnceIsTheInkDrawn()
{
    // The same text drawn again, in another colour, over a grey plot, comes
    // out as QPainter draws it in the plot's aliased face.
    QFETCH(QString, text);
    QFETCH(QPoint, at);
    for (const plotting::TColor color : {plotting::clBlack, plotting::clRed}) {
        PlotSurface surface(QGuiApplication::palette());
        PlotSurface grey(QGuiApplication::palette());
        surface.setPenColor(plotting::clNavy);
        // The right and bottom arguments lie outside the rectangle, so the navy outline runs along
        // columns 0 and 612 and rows 0 and 508, the very edge of the surface, with white inside.
        surface.rectangle(0, 0, 613, 509);
        surface.setFontColor(color);
        surface.textOut(at.x(), at.y(), text);
        // Kept from the first drawing, so that it can be compared both with the second drawing of
        // the same text and with what QPainter draws.
        QImage expected = surface.image();
        surface.textOut(at.x(), at.y(), text);
        QCOMPARE(surface.image(), expected);

        // Drawn directly.
        QImage direct(surface.size(), QImage::Format_RGB32);
        // Navy everywhere, then white over all but the outermost pixels, gives the same one-pixel
        // frame as the rectangle above.
        direct.fill(QColor(plotting::resolveColor(plotting::clNavy, QGuiApplication::palette())));
        QPainter painter(&direct);
        painter.fillRect(QRect(1, 1, 611, 507), Qt::white);
        const QFont face = plotting::designFont(plotting::Smoothing::Aliased);
        // The cell is whitened before the ink, as wide as the text's advance. Where the cell
        // crosses the frame, as in the rows off the corners, it must wipe the navy there too.
        painter.fillRect(QRect(at, QSize(QFontMetrics(face).horizontalAdvance(text), plotting::LabelCellHeight)),
                         Qt::white);
        painter.setFont(face);
        painter.setPen(QColor(plotting::resolveColor(color, QGuiApplication::palette())));
        // QPainter places text by its baseline, textOut by the top left corner of its cell, hence
        // the added LabelBaseline.
        painter.drawText(QPoint(at.x(), at.y() + plotting::LabelBaseline), text);
        // Painting has to be finished before the image is compared.
        painter.end();
        QCOMPARE(expected, direct);
        Q_UNUSED(grey);
    }
}

// The counter is read before and after an operation: equal values mean that no pixel took another
// colour, however many were written. The amount it grows by is not checked.
void TestPlotSurface::changesCountOnlyChangedPixels()
{
    PlotSurface surface(QGuiApplication::palette());
    std::uint64_t before = surface.changes();
    // White on white changes nothing.
    surface.setPenColor(plotting::clWhite);
    surface.moveTo(10, 10);
    surface.lineTo(100, 10);
    QCOMPARE(surface.changes(), before);
    surface.setPenColor(plotting::clBlack);
    // Starts at (100, 10), where the white line ended, and paints rows 10 to 99; the end (100,
    // 100) stays white.
    surface.lineTo(100, 100);
    QVERIFY(surface.changes() > before);
    before = surface.changes();
    // The same line again changes nothing; one more pixel does.
    surface.moveTo(100, 10);
    surface.lineTo(100, 100);
    QCOMPARE(surface.changes(), before);
    surface.moveTo(100, 100);
    // Row 100 was left out as the end of the earlier line, so this one paints new pixels on rows
    // 100 and 101.
    surface.lineTo(100, 102);
    QVERIFY(surface.changes() > before);
    before = surface.changes();
    surface.textOut(200, 200, QStringLiteral("30"));
    QVERIFY(surface.changes() > before);
    // A white rectangle over white changes nothing, over ink it does.
    before = surface.changes();
    surface.setPenColor(plotting::clWhite);
    surface.rectangle(300, 300, 400, 400);
    QCOMPARE(surface.changes(), before);
    // Pen and fill are both white, and the rectangle surrounds the text drawn at (200, 200), so
    // its ink is erased and the counter must rise.
    surface.rectangle(190, 190, 230, 230);
    QVERIFY(surface.changes() > before);
}

// Unlike the counter, watching compares the outcome with the pixels as they were when it began.
// Black turned white and then black again therefore counts as unchanged, although each step
// altered pixels.
void TestPlotSurface::watchedPixelsTellAChangeUndoneFromOneKept()
{
    PlotSurface surface(QGuiApplication::palette());
    surface.moveTo(10, 50);
    surface.lineTo(200, 50);
    // A label cell over the line's own pixels and its ink over the cell:
    // written twice, changed only where the ink is not the line.
    surface.watchPixels();
    surface.moveTo(10, 50);
    surface.lineTo(200, 50);
    surface.setPenColor(plotting::clWhite);
    surface.moveTo(10, 50);
    surface.lineTo(200, 50);
    surface.setPenColor(plotting::clBlack);
    surface.moveTo(10, 50);
    surface.lineTo(200, 50);
    QVERIFY(!surface.watchedPixelsChanged());
    // Watching ends with the question.
    surface.moveTo(10, 60);
    surface.lineTo(20, 60);
    // The line on row 60 did change pixels, but it was drawn after the previous question had ended
    // the watch, so the answer is still no.
    QVERIFY(!surface.watchedPixelsChanged());

    surface.watchPixels();
    surface.setPenColor(plotting::clWhite);
    surface.moveTo(10, 50);
    surface.lineTo(200, 50);
    surface.setPenColor(plotting::clBlack);
    surface.moveTo(10, 50);
    // Ends one column earlier than the white line did, so columns 10 to 198 are black again and
    // column 199 is not.
    surface.lineTo(199, 50);
    QVERIFY(surface.watchedPixelsChanged()); // (199, 50) stayed white
    QCOMPARE(surface.image().pixel(199, 50), qRgb(255, 255, 255));

    surface.watchPixels();
    surface.textOut(300, 300, QStringLiteral("180"));
    QVERIFY(surface.watchedPixelsChanged());
}

// plainColor() has a value while the surface is one colour with no pixels stored. Asking for
// image() stores them, so plainColor() must be asked first; afterwards it is empty even though the
// surface is still white.
void TestPlotSurface::startsWhiteWithThinBlackPen()
{
    PlotSurface surface(QGuiApplication::palette());
    QCOMPARE(surface.size(), QSize(613, 509));
    // Nothing stored until something is drawn or the pixels are asked for.
    surface.restart();
    QCOMPARE(surface.plainColor(), std::optional<QRgb>(White));
    QCOMPARE(count(surface.image(), surface.image().rect(), White), 613 * 509);
    QCOMPARE(surface.plainColor(), std::nullopt);
    PlotSurface drawnFirst(QGuiApplication::palette());
    drawnFirst.moveTo(10, 10);
    drawnFirst.lineTo(20, 10);
    QCOMPARE(drawnFirst.plainColor(), std::nullopt);
    // The line covers columns 10 to 19, its end at 20 left out, which makes ten pixels that are
    // not white.
    QCOMPARE(count(drawnFirst.image(), drawnFirst.image().rect(), White), 613 * 509 - 10);
    QCOMPARE(surface.state().penWidth, 1);
    QVERIFY(surface.state().penColor == plotting::clBlack);
    QVERIFY(surface.state().fontColor == plotting::clWindowText);
}

// A thin line includes its start and leaves out its end, whichever way it runs. The arguments of
// block are first and last column, then first and last row: from (3, 2) to (3, 6) gives column 3,
// rows 2 to 5.
void TestPlotSurface::thinLines_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<PixelSet>("expected");

    QTest::newRow("down a column leaves out the end") << QPoint(3, 2) << QPoint(3, 6) << block(3, 3, 2, 5);
    QTest::newRow("up a column leaves out the end") << QPoint(3, 6) << QPoint(3, 2) << block(3, 3, 3, 6);
    QTest::newRow("along a row rightwards") << QPoint(2, 4) << QPoint(7, 4) << block(2, 6, 4, 4);
    QTest::newRow("along a row leftwards") << QPoint(7, 4) << QPoint(2, 4) << block(3, 7, 4, 4);
    QTest::newRow("to the current position draws nothing") << QPoint(5, 5) << QPoint(5, 5) << PixelSet{};
    QTest::newRow("one step draws only the start") << QPoint(5, 5) << QPoint(6, 5) << PixelSet{{5, 5}};
    QTest::newRow("diagonal") << QPoint(1, 1) << QPoint(5, 5) << PixelSet{{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    QTest::newRow("clipped at the right edge") << QPoint(15, 9) << QPoint(40, 9) << block(15, 19, 9, 9);
    QTest::newRow("clipped at both ends") << QPoint(-30, 0) << QPoint(50, 0) << block(0, 19, 0, 0);
    QTest::newRow("entirely above the surface") << QPoint(-5, -1) << QPoint(30, -1) << PixelSet{};
    QTest::newRow("entirely right of the surface") << QPoint(20, 0) << QPoint(20, 19) << PixelSet{};
    // The distance between these ends does not fit in an int, so computing it in int would
    // overflow. The columns on the surface must still all be painted.
    QTest::newRow("int extremes across a row") << QPoint(INT_MIN, 7) << QPoint(INT_MAX, 7) << block(0, 19, 7, 7);
    QTest::newRow("int extremes down a column") << QPoint(2, INT_MAX) << QPoint(2, INT_MIN) << block(2, 2, 0, 19);
    PixelSet diagonal;
    for (int i = 0; i < 20; ++i)
        diagonal.insert({i, i});
    QTest::newRow("int extremes corner to corner") << QPoint(INT_MIN, INT_MIN) << QPoint(INT_MAX, INT_MAX)
                                                    << diagonal;
    QTest::newRow("int extremes far off the surface") << QPoint(INT_MIN, INT_MAX) << QPoint(INT_MAX, INT_MAX)
                                                       << PixelSet{};
}

void TestPlotSurface::thinLines()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(PixelSet, expected);

    PlotSurface surface = smallSurface();
    surface.moveTo(from.x(), from.y());
    surface.lineTo(to.x(), to.y());

    QCOMPARE(pixelsOf(surface.image(), Black), expected);
    // Black and white together must make up all 400 pixels, which rules out a third colour such as
    // a softened edge. Four black pixels, for instance, leave 396 white.
    QCOMPARE(pixelsOf(surface.image(), White).size(), std::size_t(20 * 20) - expected.size());
}

void TestPlotSurface::thinLineSetsCurrentPosition()
{
    PlotSurface surface(QGuiApplication::palette());
    surface.moveTo(10, 200);
    surface.lineTo(10, 150);
    QCOMPARE(surface.state().currentPosition, QPoint(10, 150));
    // From row 200 up to row 151 is 50 rows; row 150, the end, is left for the next line to paint.
    QCOMPARE(rowsIn(surface.image(), 10, Black).size(), 50);
    QCOMPARE(surface.image().pixel(10, 200), Black);
    QCOMPARE(surface.image().pixel(10, 151), Black);
    QCOMPARE(surface.image().pixel(10, 150), White);

    // The next line starts where the last one ended.
    surface.lineTo(30, 150);
    QCOMPARE(surface.image().pixel(10, 150), Black);
    QCOMPARE(surface.image().pixel(29, 150), Black);
    QCOMPARE(surface.image().pixel(30, 150), White);
}

// A pen two pixels wide covers, for a point, its own column and row and the ones before them: (8,
// 8) gives columns 7 to 8 and rows 7 to 8. Unlike thin lines, these include both ends, so a line
// to itself still draws.
void TestPlotSurface::twoPixelSegments_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<PixelSet>("expected");

    QTest::newRow("to itself covers a 2x2 block up-left") << QPoint(8, 8) << QPoint(8, 8) << block(7, 8, 7, 8);
    QTest::newRow("vertical up covers two columns") << QPoint(8, 10) << QPoint(8, 6) << block(7, 8, 5, 10);
    QTest::newRow("vertical down covers two columns") << QPoint(8, 6) << QPoint(8, 10) << block(7, 8, 5, 10);
    QTest::newRow("flat step right") << QPoint(8, 8) << QPoint(9, 8) << block(7, 9, 7, 8);
    // The blocks of the two ends alone would leave out (9, 8), which is expected here. The step
    // one down likewise adds (7, 9), so the shapes are not mirror images and have to be listed one
    // by one.
    QTest::newRow("step right one up")
        << QPoint(8, 8) << QPoint(9, 7) << unite({block(7, 7, 7, 8), block(8, 8, 6, 8), block(9, 9, 6, 8)});
    QTest::newRow("step right one down")
        << QPoint(8, 8) << QPoint(9, 9) << unite({block(7, 7, 7, 9), block(8, 8, 7, 9), block(9, 9, 8, 9)});
    QTest::newRow("step right three down")
        << QPoint(8, 8) << QPoint(9, 11) << unite({block(7, 7, 7, 8), block(8, 8, 7, 11), block(9, 9, 8, 11)});
    QTest::newRow("step right three up")
        << QPoint(8, 8) << QPoint(9, 5) << unite({block(7, 7, 7, 8), block(8, 8, 4, 8), block(9, 9, 4, 8)});
    QTest::newRow("step right at the left edge is clipped")
        << QPoint(0, 8) << QPoint(1, 8) << block(0, 1, 7, 8);
    QTest::newRow("vertical at int extremes")
        << QPoint(5, INT_MIN) << QPoint(5, INT_MAX) << block(4, 5, 0, 19);
    QTest::newRow("long flat line includes both ends")
        << QPoint(3, 5) << QPoint(12, 5) << block(2, 12, 4, 5);
}

void TestPlotSurface::twoPixelSegments()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(PixelSet, expected);

    PlotSurface surface = smallSurface();
    surface.setPenWidth(2);
    surface.moveTo(from.x(), from.y());
    surface.lineTo(to.x(), to.y());

    QCOMPARE(pixelsOf(surface.image(), Black), expected);
    // The position is the end as it was given, not as clipped, even when it lies at an int
    // extreme.
    QCOMPARE(surface.state().currentPosition, to);
}

void TestPlotSurface::penStateCarriesOver()
{
    PlotSurface surface = smallSurface();
    surface.setPenWidth(2);
    surface.setPenColor(plotting::clRed);
    surface.moveTo(10, 2);
    surface.lineTo(10, 2);
    // Nothing resets the pen between operations.
    surface.moveTo(3, 15);
    surface.lineTo(3, 12);
    QCOMPARE(surface.state().penWidth, 2);
    QCOMPARE(pixelsOf(surface.image(), Red), unite({block(9, 10, 1, 2), block(2, 3, 11, 15)}));
}

// Ten black rows lie underneath, so that both the whitening of the inside and the untouched
// surroundings can be seen. The right and bottom arguments, 8 and 7, lie just outside the
// rectangle.
void TestPlotSurface::rectangleOutlinesAndFills()
{
    PlotSurface surface = smallSurface();
    for (int y = 0; y < 10; ++y) {
        surface.moveTo(0, y);
        surface.lineTo(20, y);
    }
    surface.setPenColor(plotting::clRed);
    surface.rectangle(2, 3, 8, 7);

    // Outline on columns 2 ... 7 and rows 3 ... 6, inside whitened by the brush.
    const PixelSet outline = unite({block(2, 7, 3, 3), block(2, 7, 6, 6), block(2, 2, 3, 6), block(7, 7, 3, 6)});
    QCOMPARE(pixelsOf(surface.image(), Red), outline);
    // QRect takes a corner and a size, unlike block: 4 columns by 2 rows inside the outline are 8
    // white pixels.
    QCOMPARE(count(surface.image(), QRect(3, 4, 4, 2), White), 8);
    QCOMPARE(surface.image().pixel(8, 3), Black);
    QCOMPARE(surface.image().pixel(5, 7), Black);
    // A rectangle leaves the current position where the last line ended.
    QCOMPARE(surface.state().currentPosition, QPoint(20, 9));
}

// The first rectangle has its outline far off the surface, so just its white fill shows. The
// second has it on columns and rows 0 and 19: the pen reaches one pixel up and left, which is cut
// off at 0 but gives two pixels, 18 and 19, at the right and bottom.
void TestPlotSurface::rectangleWithWidePenStaysOnSurface()
{
    PlotSurface surface = smallSurface();
    surface.setPenWidth(2);
    surface.rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    QCOMPARE(count(surface.image(), surface.image().rect(), White), 400);
    surface.rectangle(0, 0, 20, 20);
    QCOMPARE(pixelsOf(surface.image(), Black),
             unite({block(0, 19, 0, 0), block(0, 19, 18, 19), block(0, 0, 0, 19), block(18, 19, 0, 19)}));
}

void TestPlotSurface::textCellIsWhitenedAndInkIsPure()
{
    PlotSurface surface(QGuiApplication::palette());
    for (int y = 65; y < 90; ++y) {
        surface.moveTo(0, y);
        surface.lineTo(40, y);
    }
    surface.setFontColor(plotting::clRed);
    surface.textOut(5, 70, QStringLiteral("0"));

    // The cell of one digit is 6 columns by 13 rows; nothing else changes.
    const QRect cell(5, 70, 6, 13);
    const int ink = count(surface.image(), cell, Red);
    // Without this the sum below would also hold for a cell left entirely white, with no digit
    // drawn.
    QVERIFY(ink > 10);
    // Red and white fill all 78 pixels of the cell, so there are no blended edges and none of the
    // black below is left.
    QCOMPARE(count(surface.image(), cell, White) + ink, 6 * 13);
    QCOMPARE(count(surface.image(), QRect(0, 65, 40, 25), Black), 40 * 25 - 6 * 13);
}

void TestPlotSurface::textAdvancesCurrentPosition()
{
    PlotSurface surface(QGuiApplication::palette());
    surface.textOut(35, 210, QStringLiteral("570"));
    // Three digits of 6 columns move the position 18 to the right; the row stays that of the top
    // of the cell.
    QCOMPARE(surface.state().currentPosition, QPoint(35 + 18, 210));
    QCOMPARE(count(surface.image(), QRect(35, 210, 18, 13), White) +
                 count(surface.image(), QRect(35, 210, 18, 13), Black),
             18 * 13);
    QCOMPARE(count(surface.image(), surface.image().rect(), White) + count(surface.image(), QRect(35, 210, 18, 13), Black),
             613 * 509);
}

// The rows aim at places where drawing many points in one go could differ from drawing them
// singly: steep rises, edges, int limits, other pen widths and runs of single-column steps that
// are interrupted.
void TestPlotSurface::polylineDrawsWhatItsSegmentsDraw_data()
{
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QList<QPoint>>("points");

    // Moves one column right before each point, so the first lies beside the start: from column 10
    // the points begin at 11.
    const auto stepsRight = [](int x, const QList<int> &rows) {
        QList<QPoint> points;
        for (const int row : rows)
            points << QPoint(++x, row);
        return points;
    };
    // A fixed seed gives the same rows in every run, so a failure can be repeated.
    QRandomGenerator random(20261222);
    QList<int> wild;
    QList<int> nearEdges;
    for (int i = 0; i < 700; ++i) {
        wild << int(random.bounded(-40, 560));
        // Alternates between rows near 508 and rows near 0, up to 3 either way, so neighbouring
        // points lie almost the full height apart and some fall off the surface.
        nearEdges << (i % 2 ? 0 : 508) + int(random.bounded(-3, 4));
    }
    QList<int> gentle{200};
    for (int i = 0; i < 700; ++i)
        gentle << gentle.back() + int(random.bounded(-2, 3));

    QTest::newRow("rises of every size") << 2 << QPoint(10, 200) << stepsRight(10, wild.mid(0, 600));
    QTest::newRow("gentle rises of -2 ... 2") << 2 << QPoint(10, 200) << stepsRight(10, gentle);
    QTest::newRow("rows at and past the top and bottom") << 2 << QPoint(10, 0) << stepsRight(10, nearEdges);
    QTest::newRow("in from the left edge") << 2 << QPoint(-3, 100) << stepsRight(-3, wild.mid(0, 20));
    QTest::newRow("out past the right edge") << 2 << QPoint(600, 100) << stepsRight(600, wild.mid(0, 20));
    QTest::newRow("from far off to the left") << 2 << QPoint(INT_MIN, 5) << stepsRight(INT_MIN, {6, 7, 5});
    // Three steps from INT_MAX - 3 end exactly at INT_MAX. A fourth row here would overflow the
    // column in stepsRight itself.
    QTest::newRow("up to the last int column") << 2 << QPoint(INT_MAX - 3, 5) << stepsRight(INT_MAX - 3, {6, 7, 5});
    // Thirty steps end at column 40. Then come a vertical, a long slanted and another vertical
    // segment, and a second run of steps from column 200.
    QList<QPoint> mixed = stepsRight(10, wild.mid(0, 30));
    mixed << QPoint(40, 300) << QPoint(200, 20) << QPoint(200, 40);
    mixed << stepsRight(200, wild.mid(30, 30));
    QTest::newRow("runs broken by other segments") << 2 << QPoint(10, 200) << mixed;
    QTest::newRow("a single step") << 2 << QPoint(100, 100) << QList<QPoint>{QPoint(101, 90)};
    QTest::newRow("nothing") << 2 << QPoint(100, 100) << QList<QPoint>{};
    QTest::newRow("a thin pen") << 1 << QPoint(10, 200) << stepsRight(10, wild.mid(0, 100));
    QTest::newRow("a wide pen") << 5 << QPoint(10, 200) << stepsRight(10, wild.mid(0, 100));
}

void TestPlotSurface::polylineDrawsWhatItsSegmentsDraw()
{
    QFETCH(int, penWidth);
    QFETCH(QPoint, start);
    QFETCH(QList<QPoint>, points);
    PlotSurface whole(QGuiApplication::palette());
    PlotSurface segments(QGuiApplication::palette());
    for (PlotSurface *surface : {&whole, &segments}) {
        surface->setPenWidth(penWidth);
        surface->setPenColor(plotting::clBlue);
        surface->moveTo(start.x(), start.y());
    }
    // One call here against a lineTo for each point below; both the pixels and the final position
    // must agree, also for an empty list.
    whole.polylineTo(points);
    for (const QPoint &point : points)
        segments.lineTo(point.x(), point.y());
    QCOMPARE(whole.state().currentPosition, segments.state().currentPosition);
    QCOMPARE(whole.image(), segments.image());
}

void TestPlotSurface::restartWhitensAndResetsInPlace()
{
    PlotSurface surface(QGuiApplication::palette());
    const PlotSurface fresh(QGuiApplication::palette());
    // The address is kept to show later that restart() whitens the same memory. Holding a QImage
    // copy instead would share the pixels and could make the next write move to a new buffer.
    const uchar *pixels = surface.image().constBits();
    surface.setPenWidth(2);
    surface.setPenColor(plotting::clRed);
    surface.setFontColor(plotting::clGreen);
    surface.moveTo(5, 5);
    surface.lineTo(300, 400);
    surface.textOut(20, 20, QStringLiteral("90"));
    surface.restart();
    QCOMPARE(surface.image(), fresh.image());
    QCOMPARE(surface.image().constBits(), pixels);
    QCOMPARE(surface.state().penWidth, 1);
    QCOMPARE(surface.state().penColor, plotting::clBlack);
    QCOMPARE(surface.state().fontColor, plotting::clWindowText);
    QCOMPARE(surface.state().currentPosition, QPoint(0, 0));
}

// The advance of 18 columns must stop at INT_MAX instead of overflowing, while from INT_MIN there
// is room for it. Neither text touches the surface, so it stays white.
void TestPlotSurface::textFarOffSurfaceIsSafe()
{
    PlotSurface surface = smallSurface();
    surface.textOut(INT_MAX, INT_MAX, QStringLiteral("570"));
    QCOMPARE(surface.state().currentPosition, QPoint(INT_MAX, INT_MAX));
    surface.textOut(INT_MIN, 0, QStringLiteral("570"));
    QCOMPARE(surface.state().currentPosition, QPoint(INT_MIN + 18, 0));
    QCOMPARE(count(surface.image(), surface.image().rect(), White), 400);
}

// System colours come from the palette passed in, so unusual values are set to tell them from the
// defaults. No font colour is set on the surface, so its text must appear in the palette's
// WindowText.
void TestPlotSurface::systemColoursFollowThePalette()
{
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::WindowText, QColor(0x12, 0x34, 0x56));
    palette.setColor(QPalette::Button, QColor(0xAB, 0xCD, 0xEF));
    QCOMPARE(plotting::resolveColor(plotting::clWindowText, palette), qRgb(0x12, 0x34, 0x56));
    QCOMPARE(plotting::resolveColor(plotting::clBtnFace, palette), qRgb(0xAB, 0xCD, 0xEF));
    // Plain colours keep red in the low byte.
    QCOMPARE(plotting::resolveColor(plotting::clNavy, palette), qRgb(0, 0, 128));
    QCOMPARE(plotting::resolveColor(plotting::clRed, palette), qRgb(255, 0, 0));

    PlotSurface surface(palette);
    surface.textOut(5, 5, QStringLiteral("0"));
    QVERIFY(count(surface.image(), QRect(5, 5, 6, 13), qRgb(0x12, 0x34, 0x56)) > 10);
}

// Supplies main() with the application object that the palette and fonts need. The moc file is
// included after it because the class with Q_OBJECT is defined in a source file, not a header.
QTEST_MAIN(TestPlotSurface)
#include "tst_plot_surface.moc"
