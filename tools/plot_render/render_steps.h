// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "command.h"

namespace plot_render {

// The whole numbers a step's argument may take.
struct Range {
    int min;
    int max;
};

inline constexpr std::size_t MaxArguments = 3;
using Arguments = std::array<int, MaxArguments>;

// One kind of step: its word, what its arguments are called and may be,
// and the command it is.
struct StepForm {
    std::string_view name;
    std::string_view usage;
    std::span<const Range> ranges;
    plotting::Command (*command)(const Arguments &arguments);
};

struct ParsedSteps {
    std::vector<plotting::Command> steps;
    // Empty when every step was understood; else one line naming the step.
    std::string error;
};

// Reads steps such as "f1 2", "f2 3 45", "res 1 2 180", "axes", "clear".
ParsedSteps parseSteps(const std::vector<std::string_view> &arguments);

// The steps, each with its arguments' ranges, one per line.
std::string describeSteps();

} // namespace plot_render
