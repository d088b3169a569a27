#pragma once

#include <QFont>

namespace plotting {

// Rows of one label cell on the plot, and the baseline within it: the
// metrics of the 8-point bitmap sans serif the program was designed with,
// kept whatever face draws the digits, so labels always whiten the same rows.
inline constexpr int LabelCellHeight = 13;
inline constexpr int LabelBaseline = 11;

enum class Smoothing { Aliased, Antialiased };

// The program's face: "MS Sans Serif" at 8 points (11 pixels) where that
// face is really installed, else Liberation Sans at 11 pixels, whose digits
// advance 6 pixels like the original's. The plot draws its labels aliased,
// as the original bitmap face has no grey ink; the window's texts are
// smoothed like any desktop text.
QFont designFont(Smoothing smoothing);

} // namespace plotting
