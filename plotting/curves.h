// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace plotting {

class PlotSurface;

// Each command draws one curve through its 601 samples with a 2-pixel pen,
// over whatever the surface already shows.

// Green, about row 60.
void drawF1Curve(PlotSurface &surface, int f1);
// Blue, about row 200, shifted by `phase` degrees.
void drawF2Curve(PlotSurface &surface, int f2, int phase);
// Red, the sum about row 380; afterwards labels are drawn in black.
void drawResultCurve(PlotSurface &surface, int f1, int f2, int phase);

} // namespace plotting
