// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "curve_rows.h"

#include "rounding.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace plotting {

namespace {

// Every angle the curves take is a whole number of degrees, so the sines of
// one turn's whole degrees give every row; no sample lies near enough to a
// half for the table's rounding to pick another row than the exact value.
using SineTable = std::array<double, DegreesPerTurn>;

SineTable makeSineTable()
{
    SineTable table{};
    for (int degree = 0; degree < DegreesPerTurn; ++degree)
        table[degree] = std::sin(double(degree) * std::numbers::pi / 180.0);
    return table;
}

// Built once as the program loads, so reading it needs no guard.
const SineTable SineOfDegree = makeSineTable();

// The whole degrees f i + phase reduced to one turn, for any int inputs.
class AngleWalk {
public:
    AngleWalk(int frequency, int phase)
        : step_(reduced(frequency)), angle_(reduced(phase))
    {
    }

    int next()
    {
        const int current = int(angle_);
        // Both lie within one turn, so one subtraction reduces the sum.
        angle_ += step_;
        if (angle_ >= DegreesPerTurn)
            angle_ -= DegreesPerTurn;
        return current;
    }

private:
    static std::int64_t reduced(std::int64_t degrees)
    {
        const std::int64_t remainder = degrees % DegreesPerTurn;
        return remainder < 0 ? remainder + DegreesPerTurn : remainder;
    }

    std::int64_t step_;
    std::int64_t angle_;
};

double sinOfDegrees(int reducedDegrees)
{
    return SineOfDegree[reducedDegrees];
}

// One oscillation of `frequency` about `axis`, starting `phase` degrees in.
CurveRows oscillationRows(int axis, int frequency, int phase)
{
    CurveRows rows{};
    AngleWalk angle(frequency, phase);
    for (int &row : rows)
        row = roundHalfEven(axis - Amplitude * sinOfDegrees(angle.next()));
    return rows;
}

} // namespace

double sineOfDegrees(std::int64_t degrees)
{
    const std::int64_t remainder = degrees % DegreesPerTurn;
    return SineOfDegree[remainder < 0 ? remainder + DegreesPerTurn : remainder];
}

CurveRows f1CurveRows(int f1)
{
    return oscillationRows(F1Axis, f1, 0);
}

CurveRows f2CurveRows(int f2, int phase)
{
    return oscillationRows(F2Axis, f2, phase);
}

CurveRows resultCurveRows(int f1, int f2, int phase)
{
    CurveRows rows{};
    AngleWalk first(f1, 0);
    AngleWalk second(f2, phase);
    for (int &row : rows) {
        const double firstPart = ResultAxis - Amplitude * sinOfDegrees(first.next());
        row = roundHalfEven(firstPart - Amplitude * sinOfDegrees(second.next()));
    }
    return rows;
}

} // namespace plotting
