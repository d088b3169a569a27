// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Times each drawing command on a fresh plot, beside the same 601-point
// polyline drawn by QPainter, which is what the curve commands must beat.
#include "axes_and_clearing.h"
#include "curve_rows.h"
#include "curves.h"
#include "plot_surface.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <benchmark/benchmark.h>

namespace {

// The F1, F2 and sum benchmarks share these inputs, so BM_ResultCurve adds the very two curves
// that are timed alone, and the QPainter polyline follows the same F2 curve.
constexpr int BenchF1 = 3;
constexpr int BenchF2 = 4;
constexpr int BenchPhase = 45;

void BM_F1Curve(benchmark::State &state)
{
    // Built before the loop, so its construction is not timed; every iteration draws on this same
    // surface.
    plotting::PlotSurface surface(QGuiApplication::palette());
    for (auto _ : state) {
        plotting::drawF1Curve(surface, BenchF1);
        // Handing the pixel pointer to the library keeps the compiler from dropping the drawing as
        // unused. constBits() does not detach the image, where bits() could add a deep copy to the
        // time.
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}

void BM_F2Curve(benchmark::State &state)
{
    plotting::PlotSurface surface(QGuiApplication::palette());
    for (auto _ : state) {
        plotting::drawF2Curve(surface, BenchF2, BenchPhase);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}

void BM_ResultCurve(benchmark::State &state)
{
    plotting::PlotSurface surface(QGuiApplication::palette());
    for (auto _ : state) {
        plotting::drawResultCurve(surface, BenchF1, BenchF2, BenchPhase);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}

void BM_Axes(benchmark::State &state)
{
    plotting::PlotSurface surface(QGuiApplication::palette());
    for (auto _ : state) {
        plotting::drawAxes(surface);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}

void BM_Clear(benchmark::State &state)
{
    plotting::PlotSurface surface(QGuiApplication::palette());
    for (auto _ : state) {
        // From the second iteration on, this clears a surface that was just cleared.
        plotting::clearPlot(surface);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}

void BM_QPainterPolyline(benchmark::State &state)
{
    QImage image(plotting::SurfaceSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The rows are worked out before timing starts, so the figure covers painting alone.
    const plotting::CurveRows rows = plotting::f2CurveRows(BenchF2, BenchPhase);
    QPolygon polyline;
    // The line starts on the axis and goes on to rows[0] in the same column, so it has one point
    // more than SampleCount.
    polyline << QPoint(plotting::OriginX, plotting::F2Axis);
    for (int i = 0; i < plotting::SampleCount; ++i)
        polyline << QPoint(plotting::OriginX + i, rows[i]);
    for (auto _ : state) {
        // A new painter each time, so its setup and end() are part of the measured cost.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(0, 0, 255), 2));
        painter.drawPolyline(polyline);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_F1Curve);
BENCHMARK(BM_F2Curve);
BENCHMARK(BM_ResultCurve);
BENCHMARK(BM_Axes);
BENCHMARK(BM_Clear);
BENCHMARK(BM_QPainterPolyline);

} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen when the application object is built, so the default has to be
    // set before that; a value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must exist before the benchmarks run, since they ask it for the palette.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
