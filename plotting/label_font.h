#pragma once

#include <QFont>

namespace plotting {

// Rows of one label cell, and the baseline within it: the metrics of the
// 8-point bitmap sans serif the plot was designed with, kept whatever face
// draws the digits so that labels always whiten the same rows.
inline constexpr int LabelCellHeight = 13;
inline constexpr int LabelBaseline = 11;

// The face for the plot's labels: "MS Sans Serif" at 8 points where that
// face is really installed, else Liberation Sans at 11 pixels, whose digits
// advance 6 pixels like the original's. Never antialiased: the original is a
// bitmap face, so ink is the pure font colour.
QFont labelFont();

} // namespace plotting
