#pragma once

#include <cmath>
#include <concepts>

namespace plotting {

// Rounds to the nearest integer, halves to the even neighbour. This is the
// program's one conversion from floating point to a pixel coordinate.
template <std::floating_point Real>
inline int roundHalfEven(Real value)
{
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
