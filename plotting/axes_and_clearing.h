// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace plotting {

class PlotSurface;

// The vertical axis, the three band axes, and a degree scale of ticks and
// labels across the first two, in a 1-pixel black pen.
void drawAxes(PlotSurface &surface);

// Paints the whole surface white with a white pen, keeping the pen width and
// the font colour.
void clearPlot(PlotSurface &surface);

} // namespace plotting
