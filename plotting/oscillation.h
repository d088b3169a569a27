// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "command.h"
#include "plot_geometry.h"
#include "rounding.h"

#include <array>
#include <cstdint>

// The oscillations as numbers: the one formula that drawing, exploring and
// sounding a curve all use.
namespace plotting {

// The whole degrees a curve runs through, 0 ... 600 (x degrees is the
// surface's column 10 + x).
inline constexpr int FirstDegree = 0;
inline constexpr int LastDegree = SampleCount - 1;

// Whole degrees taken within one turn, 0 ... 359.
std::int64_t withinTurn(std::int64_t degrees);

// The sine of a whole number of degrees, from the table the curves are
// drawn with; of degrees already within one turn (0 ... 359), looked up
// without reducing them again.
double sineOfDegrees(std::int64_t degrees);
extern const std::array<double, DegreesPerTurn> SineOfWholeDegrees;
inline double sineWithinTurn(int degrees)
{
    return SineOfWholeDegrees[std::size_t(degrees)];
}

// A curve's height above its axis at `degree`, in amplitudes (F1 and F2 in
// -1 ... 1, the sum in -2 ... 2); 0 for what is no curve.
double valueAt(const Command &curve, int degree);

// The row of the axis a kind of curve is drawn about.
int axisOf(Command::Kind kind);

// The pixel row of a curve's sample at `degree`, as its command draws it.
int rowAt(const Command &curve, int degree);

// The row of one oscillation of height `sine` about `axis`, and of the sum
// of two: the rounding every curve is drawn with (inline: every sample of
// every curve passes here).
inline int rowOf(int axis, double sine)
{
    return roundHalfEven(axis - Amplitude * sine);
}
inline int rowOf(int axis, double firstSine, double secondSine)
{
    // The first oscillation about the axis, then the second from there.
    return roundHalfEven((axis - Amplitude * firstSine) - Amplitude * secondSine);
}

// What stands at a whole degree of a curve: the first degree of a peak or
// a trough above or below both neighbours (never an end), or a zero (where
// the value reads 0,00, or the nearer of two degrees it changes sign
// between).
enum class Feature { None, Maximum, Minimum, Zero };
using Features = std::array<Feature, SampleCount>;

Features featuresOf(const Command &curve);
// Zero everywhere (a sum of equal frequencies in opposite phases).
bool isZeroEverywhere(const Command &curve);

} // namespace plotting
