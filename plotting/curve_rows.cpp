// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "curve_rows.h"

#include "oscillation.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace plotting {

namespace {

// Every angle the curves take is a whole number of degrees, so the sines of
// one turn's whole degrees give every row; no sample lies near enough to a
// half for the table's rounding to pick another row than the exact value.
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
    static std::int64_t reduced(std::int64_t degrees) { return withinTurn(degrees); }

    std::int64_t step_;
    std::int64_t angle_;
};

// One oscillation of `frequency` about `axis`, starting `phase` degrees in.
CurveRows oscillationRows(int axis, int frequency, int phase)
{
    CurveRows rows{};
    AngleWalk angle(frequency, phase);
    for (int &row : rows)
        row = rowOf(axis, sineWithinTurn(angle.next()));
    return rows;
}

} // namespace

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
        const double firstSine = sineWithinTurn(first.next());
        row = rowOf(ResultAxis, firstSine, sineWithinTurn(second.next()));
    }
    return rows;
}

} // namespace plotting
