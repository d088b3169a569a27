// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The second drawing against the exact picture: drawn at several sizes and
// reduced to 613 x 509, every inked pixel of the exact picture has ink of
// its colour within one pixel, and the drawing has no ink of a colour where
// the exact picture has none within one pixel.

#include "vector_drawing.h"

#include "plot_session.h"
#include "plot_surface.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <set>

using plotting::Command;

// Lets a list of commands be a column of test data, which Qt Test stores as a metatype. The macro
// has to stand outside any namespace and before the type is used in addColumn or QFETCH.
Q_DECLARE_METATYPE(QList<plotting::Command>)

namespace {

// The reference picture and the record of the same commands. The tests draw the record anew and
// hold the result against the picture.
struct Drawn {
    QImage exact;
    PlotRecord record;
};

// Runs the commands through a session bound to a surface, so that picture and record come from one
// run. The session is declared after the surface and is therefore destroyed first, while the
// surface it is bound to still exists.
Drawn exactly(const QList<Command> &commands)
{
    plotting::PlotSurface surface(QGuiApplication::palette());
    PlotSession session;
    session.bind(surface);
    for (const Command &command : commands)
        session.run(command);
    // The copy has pixels of its own, independent of the surface, which ends with this function.
    return {surface.image().copy(), session.record()};
}

// The colours in each plot pixel of a drawing made `factor` times larger.
using Inks = std::vector<std::set<QRgb>>;

// Gathers the non-white colours of each block of factor by factor pixels into one set, stored row
// by row. At factor 3 the pixel (7, 4) falls into block (2, 1), which has the index 1 * width + 2.
// A set keeps several colours apart where curves cross, instead of mixing them.
Inks reduced(const QImage &large, int factor)
{
    const int width = large.width() / factor;
    const int height = large.height() / factor;
    Inks inks(std::size_t(width * height));
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x) {
            // The top byte is forced to opaque, so that colours compare by red, green and blue
            // alone and white is one single value.
            const QRgb pixel = large.pixel(x, y) | 0xff000000;
            // The division above drops a remainder of columns or rows that fill no whole block.
            // The bounds keep such pixels from being written outside the array.
            if (pixel != 0xffffffff && x / factor < width && y / factor < height)
                inks[std::size_t((y / factor) * width + x / factor)].insert(pixel);
        }
    }
    return inks;
}

Inks inksOf(const QImage &exact)
{
    return reduced(exact, 1);
}

// Looks for exactly this colour in the pixel and its eight neighbours. Neighbours beyond the edge
// are skipped, so a corner has only four places to look at; without the bounds an x of -1 would
// read the end of the row above.
bool near(const Inks &inks, int width, int height, int x, int y, QRgb colour)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < width && ny < height && inks[std::size_t(ny * width + nx)].count(colour))
                return true;
        }
    }
    return false;
}

// Where one drawing has ink of a colour the other lacks within a pixel.
QString firstMismatch(const Inks &from, const Inks &in, int width, int height, const char *what)
{
    // Goes row by row and stops at the first colour without a partner. It tests one direction
    // only, so a full comparison takes two calls with the drawings exchanged. An empty string
    // means that there is no mismatch.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (const QRgb colour : from[std::size_t(y * width + x)]) {
                if (!near(in, width, height, x, y, colour))
                    return QStringLiteral("%1 at (%2, %3), #%4").arg(QLatin1String(what)).arg(x).arg(y).arg(colour & 0xffffff, 6, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}

// Draws the record over the whole of an image enlarged by the factor: 613 x 509 becomes 1839 x
// 1527 at 3.
QImage drawn(const PlotRecord &record, int factor, const vector_drawing::Style &style)
{
    QImage large(plotting::SurfaceSize * factor, QImage::Format_RGB32);
    // Black, not white, so that any part of the background the drawing fails to paint counts as
    // ink and is reported.
    large.fill(Qt::black);
    QPainter painter(&large);
    vector_drawing::draw(painter, QRectF(QPointF(0, 0), QSizeF(large.size())), record, style);
    return large;
}

} // namespace

class TestVectorDrawing : public QObject {
    Q_OBJECT

private slots:
    void sameCurvesInTheSamePlaces_data();
    void sameCurvesInTheSamePlaces();
    void repeatsOfAKindAreDrawnApart();
    void theLegendListsTheNewestCurves_data();
    void theLegendListsTheNewestCurves();
    void theSelectedCurveIsDrawnStronger();
    void fittedKeepsTheAspect_data();
    void fittedKeepsTheAspect();
};

void TestVectorDrawing::sameCurvesInTheSamePlaces_data()
{
    QTest::addColumn<QList<Command>>("commands");
    QTest::addColumn<int>("factor");
    const QList<std::pair<const char *, QList<Command>>> records{
        {"empty", {}},
        {"F1 of 1", {Command::f1Curve(1)}},
        {"F1 of 20", {Command::f1Curve(20)}},
        {"F2, phase -720", {Command::f2Curve(7, -720)}},
        {"F2, phase 90", {Command::f2Curve(7, 90)}},
        {"sum, phase 720", {Command::sumCurve(9, 10, 720)}},
        {"sum, phase -135", {Command::sumCurve(3, 17, -135)}},
        {"axes alone", {Command::axes()}},
        {"kinds piled, then axes over them",
         {Command::f1Curve(9), Command::f2Curve(10, 0), Command::sumCurve(9, 10, 0), Command::axes()}},
        {"axes under curves", {Command::axes(), Command::f1Curve(4), Command::sumCurve(1, 20, 45)}},
        {"cleared, then drawn", {Command::f1Curve(3), Command::axes(), Command::clearing(), Command::f2Curve(2, 30)}},
    };
    // Each of the 11 records is drawn at three sizes, 33 rows in all. The row's name carries the
    // factor, which tells equal records apart in the test's output.
    for (const int factor : {1, 2, 3}) {
        for (const auto &[name, commands] : records)
            QTest::addRow("%s at %d", name, factor) << commands << factor;
    }
}

void TestVectorDrawing::sameCurvesInTheSamePlaces()
{
    QFETCH(QList<Command>, commands);
    QFETCH(int, factor);
    const Drawn exact = exactly(commands);
    vector_drawing::Style style;
    // Smoothing would blend the edges of lines into in-between shades, and these would match no
    // colour of the exact picture.
    style.antialiased = false;
    const Inks vector = reduced(drawn(exact.record, factor, style), factor);
    const Inks truth = inksOf(exact.exact);
    const int width = plotting::SurfaceWidth;
    const int height = plotting::SurfaceHeight;
    // Both directions are needed: this one finds curves that are missing or misplaced, but an
    // extra line would pass it. The second call, with the drawings exchanged, finds that.
    const QString missing = firstMismatch(truth, vector, width, height, "the exact picture's ink is missing");
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    const QString extra = firstMismatch(vector, truth, width, height, "ink the exact picture lacks");
    QVERIFY2(extra.isEmpty(), qPrintable(extra));
}

void TestVectorDrawing::repeatsOfAKindAreDrawnApart()
{
    // F2 of 10, then of 11: the second one dashed where asked, so the two
    // blues differ in pattern.
    const Drawn exact = exactly({Command::f2Curve(10, 0), Command::f2Curve(11, 0)});
    // The number for each curve is how many of its kind came before it, so the first F2 has 0 and
    // the second has 1. The number then selects the dash pattern, and 0 means a solid line.
    QCOMPARE(vector_drawing::repetitions(exact.record), (std::vector<int>{0, 1}));
    QVERIFY(vector_drawing::dashes(0).isEmpty());
    QVERIFY(!vector_drawing::dashes(1).isEmpty());
    QVERIFY(vector_drawing::dashes(1) != vector_drawing::dashes(2));
    // Four curves of a kind are four patterns.
    QCOMPARE((std::set<QVector<qreal>>{vector_drawing::dashes(0), vector_drawing::dashes(1), vector_drawing::dashes(2),
                                       vector_drawing::dashes(3)})
                 .size(),
             std::size_t(4));
    vector_drawing::Style apart;
    apart.repeatsApart = true;
    const QImage together = drawn(exact.record, 3, {});
    const QImage separate = drawn(exact.record, 3, apart);
    QVERIFY(together != separate);
    QCOMPARE(vector_drawing::legend(exact.record),
             (QStringList{QStringLiteral("F2 (frekvencia 10, fáza 0°)"), QStringLiteral("F2 (frekvencia 11, fáza 0°)")}));
}

void TestVectorDrawing::theLegendListsTheNewestCurves_data()
{
    // F1 of 1, 2, … `curves` (axes between), and what a legend of 12 lines
    // lists first, then the first curve it lists.
    QTest::addColumn<int>("curves");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("oldestListed");
    // The counts of older curves, 1, 3 and 7, each need another Slovak plural form: "staršia
    // krivka", "staršie krivky" and "starších kriviek".
    QTest::newRow("12 curves: all") << 12 << QStringLiteral("F1 (frekvencia 1)") << QStringLiteral("F1 (frekvencia 1)");
    QTest::newRow("13 curves: one older") << 13 << QStringLiteral("+ 1 staršia krivka") << QStringLiteral("F1 (frekvencia 2)");
    QTest::newRow("15 curves: three older") << 15 << QStringLiteral("+ 3 staršie krivky") << QStringLiteral("F1 (frekvencia 4)");
    QTest::newRow("19 curves: seven older") << 19 << QStringLiteral("+ 7 starších kriviek") << QStringLiteral("F1 (frekvencia 8)");
}

// With more than 12 curves, one line for the older ones comes on top of the 12 listed. For 15
// curves that makes 13 entries: "+ 3 …", then F1 of 4 up to F1 of 15. The axes drawn in between
// take no entry.
void TestVectorDrawing::theLegendListsTheNewestCurves()
{
    QFETCH(int, curves);
    QFETCH(QString, first);
    QFETCH(QString, oldestListed);
    QList<Command> commands;
    for (int f = 1; f <= curves; ++f)
        commands << Command::f1Curve(f) << Command::axes();
    const std::vector<vector_drawing::LegendEntry> entries = vector_drawing::legendEntries(exactly(commands).record, 12);
    QCOMPARE(int(entries.size()), curves > 12 ? 13 : 12);
    QCOMPARE(entries.front().text, first);
    QCOMPARE(entries[curves > 12 ? 1 : 0].text, oldestListed);
    QCOMPARE(entries.back().text, QStringLiteral("F1 (frekvencia %1)").arg(curves));
}

void TestVectorDrawing::theSelectedCurveIsDrawnStronger()
{
    const Drawn exact = exactly({Command::f1Curve(3), Command::f2Curve(5, 0)});
    // Counts pixels that are clearly green, which leaves out F2's blue and the white ground, as
    // white has too much red and blue.
    const auto greenIn = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                count += qGreen(pixel) > 90 && qRed(pixel) < 90 && qBlue(pixel) < 90 ? 1 : 0;
            }
        }
        return count;
    };
    vector_drawing::Style strong;
    strong.strongEntry = 0;
    const int plain = greenIn(drawn(exact.record, 3, {}));
    const int stronger = greenIn(drawn(exact.record, 3, strong));
    // At least about 30 per cent more green is asked for. Multiplying before dividing matters with
    // integers: 13 / 10 alone would be 1.
    QVERIFY2(stronger > plain * 13 / 10, qPrintable(QStringLiteral("%1 green pixels, %2 plain").arg(stronger).arg(plain)));
    // Only that curve: F2's blue is as before.
    strong.strongEntry = 1;
    QCOMPARE(greenIn(drawn(exact.record, 3, strong)), plain);
}

void TestVectorDrawing::fittedKeepsTheAspect_data()
{
    QTest::addColumn<QRectF>("room");
    QTest::newRow("wide") << QRectF(0, 0, 1920, 900);
    QTest::newRow("tall") << QRectF(10, 20, 1024, 2000);
    QTest::newRow("exact") << QRectF(0, 0, 613, 509);
}

// The box must lie in the room, keep the picture's proportions, fill one of the two directions and
// share the room's centre. In 1920 x 900 the height decides and the width is about 1083.9; in 1024
// x 2000 the width decides and the height is about 850.3.
void TestVectorDrawing::fittedKeepsTheAspect()
{
    QFETCH(QRectF, room);
    const QRectF box = vector_drawing::fitted(room);
    // The box is shrunk by a hundredth on each side, so that rounding in the last digits does not
    // put an exactly fitting edge outside the room.
    QVERIFY(room.contains(box.adjusted(0.01, 0.01, -0.01, -0.01)));
    QCOMPARE(box.width() / box.height(), 613.0 / 509.0);
    QVERIFY(qFuzzyCompare(box.width(), room.width()) || qFuzzyCompare(box.height(), room.height()));
    QCOMPARE(box.center(), room.center());
}

// The application object made here has to exist before the palette is asked for in exactly().
QTEST_MAIN(TestVectorDrawing)
#include "tst_vector_drawing.moc"
