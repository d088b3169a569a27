// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "axes_and_clearing.h"

#include "plot_surface.h"

#include <QString>

#include <array>

namespace plotting {

namespace {

// Draws the axes with their scale, or wipes the surface, through a pen that keeps its settings
// between calls. Drawing the axes sets the width and colour it needs; clearing leaves the pen
// white, so later drawing must set its own colour.
constexpr std::array BandAxes{F1Axis, F2Axis, ResultAxis};
constexpr std::array LabelledAxes{F1Axis, F2Axis};

void drawTick(PlotSurface &surface, int x, int axis)
{
    surface.moveTo(x, axis - TickReach);
    surface.lineTo(x, axis + TickReach);
}

} // namespace

void drawAxes(PlotSurface &surface)
{
    const int width = surface.size().width();
    const int height = surface.size().height();

    surface.setPenWidth(AxisPenWidth);
    surface.setPenColor(clBlack);

    surface.moveTo(OriginX, height - VerticalAxisMargin);
    surface.lineTo(OriginX, VerticalAxisMargin);

    for (const int axis : BandAxes) {
        surface.moveTo(OriginX, axis);
        surface.lineTo(width, axis);
    }

    // One degree is one pixel: tick n stands at OriginX + n.
    for (int n = 0; n <= LastTick; n += TickSpacing) {
        const QString label = QString::number(n);
        for (const int axis : LabelledAxes) {
            drawTick(surface, OriginX + n, axis);
            // Written after the lines, so the label's filled cell covers any it meets.
            surface.textOut(OriginX + n - LabelLeftOfTick, axis + LabelBelowAxis, label);
        }
    }
}

void clearPlot(PlotSurface &surface)
{
    // The pen draws the rectangle's outline, so another colour would leave a frame.
    surface.setPenColor(clWhite);
    surface.rectangle(0, 0, surface.size().width(), surface.size().height());
}

} // namespace plotting
