// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <concepts>
#include <type_traits>

namespace plotting {

// Rounds to the nearest integer, halves to the even neighbour. This is the
// program's one conversion from floating point to a pixel coordinate.
template <std::floating_point Real>
inline int roundHalfEven(Real value)
{
    if constexpr (std::is_same_v<Real, double>) {
        // Adding 1.5 x 2^52 leaves no bits for a fraction, so the sum is
        // rounded to a whole number the way every double sum is: to the
        // nearest, halves to even. Exact for any |value| below 2^51.
        constexpr double Shift = 0x1.8p52;
        if (std::fabs(value) < 0x1p51)
            return static_cast<int>((value + Shift) - Shift);
    }
    const Real below = std::floor(value);
    const Real fraction = value - below;
    Real rounded = below;
    if (fraction > Real(0.5))
        rounded = below + 1;
    else if (fraction == Real(0.5) && std::fmod(below, Real(2)) != 0)
        rounded = below + 1;
    return static_cast<int>(rounded);
}

} // namespace plotting
