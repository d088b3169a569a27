// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every frequency the fields deliver, with phases from the whole 32-bit
// range: each curve stays inside its band and touches nothing else.
#include "curves.h"
#include "plot_surface.h"

#include "pixel_facts.h"

#include <QGuiApplication>
#include <QList>
#include <QRandomGenerator>
#include <QTest>

#include <climits>
#include <cstring>
#include <vector>

namespace {

// Both rows belong to the band.
struct Band {
    int top;
    int bottom;
};

// The rows a curve may reach with the 2-pixel pen.
constexpr Band F1Band{60 - 51, 60 + 51};
// An amplitude of 50 and one row for the pen give rows 149 to 251.
constexpr Band F2Band{200 - 51, 200 + 51};
// Two amplitudes of 50 can add up to 100, and the pen takes one row more: rows 279 to 481.
constexpr Band ResultBand{380 - 101, 380 + 101};
// The first sample is at column 10, and the pen of width 2 also inks the column to its left.
constexpr int FirstColumn = 9;
constexpr int LastColumn = 611;

using pixel_facts::White;

// 360 * 5965232 is 2147483520, the largest multiple of 360 that an int holds, 127 below INT_MAX.
QList<int> phases()
{
    QList<int> list{0,        1,        -1,        45,        -45,        90,         180,     359,
                    360,      -360,     720,       -720,      360 * 1000, -360 * 1000, 360 * 5965232,
                    -360 * 5965232, INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX - 1};
    // The fixed seed gives the same six phases on every run, so a failure can be repeated. The
    // cast turns the upper half of the unsigned range into negative phases.
    QRandomGenerator random(20261222);
    for (int i = 0; i < 6; ++i)
        list << int(random.generate());
    return list;
}

// Empty when the picture holds only the curve inside its band; else what is wrong.
QString strayPixels(const QImage &image, Band band, QRgb curve)
{
    std::vector<QRgb> whiteRow(image.width(), White);
    int curvePixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Reading a row as QRgb needs a 32-bit image. The whole value is compared below, its top
        // byte included.
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (y < band.top || y > band.bottom) {
            // Comparing the row in one go covers its pixels but not any padding behind them.
            if (std::memcmp(row, whiteRow.data(), whiteRow.size() * sizeof(QRgb)) != 0)
                return QStringLiteral("row %1 is outside the band but not white").arg(y);
            continue;
        }
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] == White)
                continue;
            if (row[x] != curve)
                return QStringLiteral("(%1, %2) has a colour the curve does not use").arg(x).arg(y);
            if (x < FirstColumn || x > LastColumn)
                return QStringLiteral("(%1, %2) is left or right of the curve").arg(x).arg(y);
            // The count catches a picture without a curve, which would pass the checks above. A
            // flat line, as an opposed sum gives, has 602 columns of 2 rows, 1204 pixels, which
            // just meets the minimum below.
            ++curvePixels;
        }
    }
    // 601 segments leave at least two pixels in every column they cross.
    if (curvePixels < 2 * (LastColumn - FirstColumn))
        return QStringLiteral("only %1 curve pixels").arg(curvePixels);
    return {};
}

} // namespace

// Each test draws one curve on a white surface and lets strayPixels judge it. The first problem
// ends the test, with the inputs named in the message.
class TestCurveBands : public QObject {
    Q_OBJECT

private slots:
    void f1StaysInItsBand();
    void f2StaysInItsBandForAnyPhase();
    void resultStaysInItsBandForAnyPhase();
};

void TestCurveBands::f1StaysInItsBand()
{
    for (int f1 = 1; f1 <= 20; ++f1) {
        plotting::PlotSurface surface(QGuiApplication::palette());
        plotting::drawF1Curve(surface, f1);
        const QString problem = strayPixels(surface.image(), F1Band, pixel_facts::Green);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("f1 = %1: %2").arg(f1).arg(problem)));
    }
}

void TestCurveBands::f2StaysInItsBandForAnyPhase()
{
    for (const int phase : phases()) {
        for (int f2 = 1; f2 <= 20; ++f2) {
            plotting::PlotSurface surface(QGuiApplication::palette());
            plotting::drawF2Curve(surface, f2, phase);
            const QString problem = strayPixels(surface.image(), F2Band, pixel_facts::Blue);
            QVERIFY2(problem.isEmpty(),
                     qPrintable(QStringLiteral("f2 = %1, phase %2: %3").arg(f2).arg(phase).arg(problem)));
        }
    }
}

void TestCurveBands::resultStaysInItsBandForAnyPhase()
{
    plotting::PlotSurface fresh(QGuiApplication::palette());
    for (const int phase : phases()) {
        for (int f1 = 1; f1 <= 20; ++f1) {
            for (int f2 = 1; f2 <= 20; ++f2) {
                // One blank surface is copied for each of the 10400 pictures instead of being
                // built anew. Drawing on the copy must leave `fresh` white, or curves would pile
                // up from round to round.
                plotting::PlotSurface surface = fresh;
                plotting::drawResultCurve(surface, f1, f2, phase);
                const QString problem = strayPixels(surface.image(), ResultBand, pixel_facts::Red);
                QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("f1 = %1, f2 = %2, phase %3: %4")
                                                           .arg(f1).arg(f2).arg(phase).arg(problem)));
            }
        }
    }
}

QTEST_MAIN(TestCurveBands)
#include "tst_curve_bands.moc"
