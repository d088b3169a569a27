// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command.h"

#include "axes_and_clearing.h"
#include "curves.h"
#include "plot_surface.h"

#include <cstdint>

namespace plotting {

void draw(PlotSurface &surface, const Command &command)
{
    switch (command.kind) {
    case Command::Kind::F1:
        drawF1Curve(surface, command.f1);
        break;
    case Command::Kind::F2:
        drawF2Curve(surface, command.f2, command.phase);
        break;
    case Command::Kind::Sum:
        drawResultCurve(surface, command.f1, command.f2, command.phase);
        break;
    case Command::Kind::Clearing:
        clearPlot(surface);
        break;
    case Command::Kind::Axes:
        drawAxes(surface);
        break;
    }
}

bool run(PlotSurface &surface, const Command &command)
{
    // The axes draw label cells over their own lines, so the pixels they
    // changed are watched: a change undone by a later write is none.
    // Curves and clearing each write one colour: a pixel they wrote that
    // had another is a change.
    if (command.kind == Command::Kind::Axes) {
        surface.watchPixels();
        drawAxes(surface);
        return surface.watchedPixelsChanged();
    }
    const std::uint64_t changes = surface.changes();
    draw(surface, command);
    return surface.changes() != changes;
}

} // namespace plotting
