// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace plotting {

// The label cell of the 8-point design face: 13 rows, baseline 11. They hold
// whatever face draws the digits, so labels always whiten the same rows.
inline constexpr int LabelCellHeight = 13;
inline constexpr int LabelBaseline = 11;

enum class Smoothing { Aliased, Antialiased };

// The density the window was laid out at, and type's points to the inch:
// the face's 11 pixels are 8.25 points there, and the plot prints at this
// density.
inline constexpr int DesignDotsPerInch = 96;
inline constexpr double PointsPerInch = 72.0;

// The window's face: "MS Sans Serif" at 8 points (11 pixels) where that
// face is really installed, else Liberation Sans at 11 pixels; in both a
// digit advances 6 pixels. The plot draws its labels aliased, so the plot
// has no grey ink; the window's texts are smoothed like any desktop text.
QFont designFont(Smoothing smoothing);

} // namespace plotting
