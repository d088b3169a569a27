// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot_geometry.h"

#include <array>
#include <cstdint>

namespace plotting {

// The pixel row of each of a curve's samples, i = 0 ... 600 at x = 10 + i.
using CurveRows = std::array<int, SampleCount>;

// 60 - 50 sin(f1 i degrees).
CurveRows f1CurveRows(int f1);
// 200 - 50 sin((f2 i + phase) degrees).
CurveRows f2CurveRows(int f2, int phase);
// The sum of both oscillations about row 380.
CurveRows resultCurveRows(int f1, int f2, int phase);

} // namespace plotting
