#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plot_render {

struct F1Step { int f1; };
struct F2Step { int f2; int phase; };
struct ResultStep { int f1; int f2; int phase; };
struct AxesStep {};
struct ClearStep {};

using Step = std::variant<F1Step, F2Step, ResultStep, AxesStep, ClearStep>;

struct ParsedSteps {
    std::vector<Step> steps;
    // Empty when every step was understood; else one line naming the step.
    std::string error;
};

// Reads steps such as "f1 2", "f2 3 45", "res 1 2 180", "axes", "clear".
ParsedSteps parseSteps(const std::vector<std::string_view> &arguments);

} // namespace plot_render
