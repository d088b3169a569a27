// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "curves.h"

#include "curve_rows.h"
#include "plot_surface.h"

#include <QPoint>

#include <array>

namespace plotting {

namespace {

// Strokes one sampled curve onto the surface, each public command supplying its colour, axis and
// computed rows. Sample i lands in column OriginX + i, and the polyline leaves pen and position
// changed for later commands.
void drawCurve(PlotSurface &surface, TColor color, int axis, const CurveRows &rows)
{
    surface.setPenWidth(CurvePenWidth);
    surface.setPenColor(color);
    // The path starts on the axis, so a first sample at row 150 about axis 200 gets a vertical
    // stroke in column 10.
    surface.moveTo(OriginX, axis);
    std::array<QPoint, SampleCount> points;
    for (int i = 0; i < SampleCount; ++i)
        points[i] = QPoint(OriginX + i, rows[i]);
    surface.polylineTo(points);
}

} // namespace

void drawF1Curve(PlotSurface &surface, int f1)
{
    drawCurve(surface, clGreen, F1Axis, f1CurveRows(f1));
}

void drawF2Curve(PlotSurface &surface, int f2, int phase)
{
    drawCurve(surface, clBlue, F2Axis, f2CurveRows(f2, phase));
}

void drawResultCurve(PlotSurface &surface, int f1, int f2, int phase)
{
    drawCurve(surface, clRed, ResultAxis, resultCurveRows(f1, f2, phase));
    surface.setFontColor(clBlack);
}

} // namespace plotting
