// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "oscillation.h"

#include "rounding.h"

#include <array>
#include <cmath>
#include <numbers>

namespace plotting {

namespace {

using SineTable = std::array<double, DegreesPerTurn>;

// Library sines carry rounding residue: entry 180 comes out near 1e-16, not 0, so comparisons
// further down need a tolerance.
SineTable makeSineTable()
{
    SineTable table{};
    for (int degree = 0; degree < DegreesPerTurn; ++degree)
        table[std::size_t(degree)] = std::sin(double(degree) * std::numbers::pi / 180.0);
    return table;
}


// Values closer than this are the same value.
constexpr double Same = 1e-9;
// Below this a value reads 0,00 at two decimals.
constexpr double ReadsZero = 0.005;

} // namespace

// Filled during static initialisation, so initialisers of globals in other source files must not
// rely on it.
const SineTable SineOfWholeDegrees = makeSineTable();

std::int64_t withinTurn(std::int64_t degrees)
{
    // `%` keeps the dividend's sign: -30 gives -30, which the next line lifts to 330.
    const std::int64_t remainder = degrees % DegreesPerTurn;
    return remainder < 0 ? remainder + DegreesPerTurn : remainder;
}

double sineOfDegrees(std::int64_t degrees)
{
    return sineWithinTurn(int(withinTurn(degrees)));
}

double valueAt(const Command &curve, int degree)
{
    // Widened so that frequency times degree is computed in 64 bits.
    const std::int64_t x = degree;
    switch (curve.kind) {
    case Command::Kind::F1:
        return sineOfDegrees(std::int64_t(curve.f1) * x);
    case Command::Kind::F2:
        return sineOfDegrees(std::int64_t(curve.f2) * x + curve.phase);
    case Command::Kind::Sum:
        return sineOfDegrees(std::int64_t(curve.f1) * x) + sineOfDegrees(std::int64_t(curve.f2) * x + curve.phase);
    case Command::Kind::Axes:
    case Command::Kind::Clearing:
        break;
    }
    return 0;
}

int axisOf(Command::Kind kind)
{
    switch (kind) {
    case Command::Kind::F1:
        return F1Axis;
    case Command::Kind::F2:
        return F2Axis;
    case Command::Kind::Sum:
    case Command::Kind::Axes:
    case Command::Kind::Clearing:
        break;
    }
    return ResultAxis;
}

int rowAt(const Command &curve, int degree)
{
    const std::int64_t x = degree;
    const int axis = axisOf(curve.kind);
    switch (curve.kind) {
    case Command::Kind::F1:
        return rowOf(axis, sineOfDegrees(std::int64_t(curve.f1) * x));
    case Command::Kind::F2:
        return rowOf(axis, sineOfDegrees(std::int64_t(curve.f2) * x + curve.phase));
    case Command::Kind::Sum:
        // Both sines go to rowOf separately instead of through valueAt's sum: another order of
        // floating-point operations could tip a value near a half onto a different row.
        return rowOf(axis, sineOfDegrees(std::int64_t(curve.f1) * x),
                     sineOfDegrees(std::int64_t(curve.f2) * x + curve.phase));
    case Command::Kind::Axes:
    case Command::Kind::Clearing:
        break;
    }
    return axis;
}

bool isZeroEverywhere(const Command &curve)
{
    for (int x = FirstDegree; x <= LastDegree; ++x) {
        // With f1 = f2 = 1 and phase 180, the sines of 30 and 210 degrees may cancel only to a
        // tiny residue, which must still count as zero.
        if (std::abs(valueAt(curve, x)) > Same)
            return false;
    }
    return true;
}

Features featuresOf(const Command &curve)
{
    constexpr int Count = SampleCount;
    std::array<double, SampleCount> v{};
    for (int x = 0; x < Count; ++x)
        v[x] = valueAt(curve, x);
    Features features{};
    features.fill(Feature::None);
    // Without this exit a flat curve would get a single Zero at degree 0.
    if (isZeroEverywhere(curve))
        return features;

    // A maximum stands above both neighbours, the first of a flat top; a
    // minimum likewise; the ends are neither.
    for (int x = 1; x < Count - 1; ++x) {
        const bool rises = v[x] > v[x - 1] + Same;
        const bool falls = v[x] < v[x - 1] - Same;
        // Later samples of a plateau stop here, so only its first degree can be marked.
        if (!rises && !falls)
            continue;
        int last = x;
        // At f1 = 4, degrees 22 and 23 (sines of 88 and 92 degrees) tie; `last` becomes 23, degree
        // 24 is lower, and the Maximum goes to 22.
        while (last + 1 < Count && std::abs(v[last + 1] - v[x]) <= Same)
            ++last;
        // A plateau running to the last sample has no right neighbour to compare with.
        if (last + 1 >= Count)
            continue;
        if (rises && v[last + 1] < v[x] - Same)
            features[x] = Feature::Maximum;
        else if (falls && v[last + 1] > v[x] + Same)
            features[x] = Feature::Minimum;
    }
    // A zero where the value reads 0,00, or where the sign changes between
    // two degrees (at the one nearer zero); a run of zeros counts once, at
    // its value nearest zero.
    for (int x = 0; x < Count;) {
        if (std::abs(v[x]) < ReadsZero) {
            int best = x;
            int end = x;
            while (end + 1 < Count && std::abs(v[end + 1]) < ReadsZero) {
                ++end;
                // Must be nearer by more than Same, so ties keep the earlier degree.
                if (std::abs(v[end]) < std::abs(v[best]) - Same)
                    best = end;
            }
            // Extremes were marked first and win: a trough touching zero stays a Minimum.
            if (features[best] == Feature::None)
                features[best] = Feature::Zero;
            x = end + 1;
            continue;
        }
        // A neighbour that itself reads zero is left to the run branch on the next pass, or one
        // crossing could be marked twice. At f1 = 7, degrees 25 and 26 hold about 0.087 and
        // -0.035, so 26 is marked.
        if (x + 1 < Count && std::abs(v[x + 1]) >= ReadsZero && (v[x] > 0) != (v[x + 1] > 0)) {
            const int nearer = std::abs(v[x]) <= std::abs(v[x + 1]) ? x : x + 1;
            if (features[nearer] == Feature::None)
                features[nearer] = Feature::Zero;
        }
        ++x;
    }
    return features;
}

} // namespace plotting
