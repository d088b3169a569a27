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

// The plot's steps as words, one step in a few words: "f1 9", "f2 10 90",
// "res 9 10 0", "axes", "clear". plot-render takes them as arguments and a
// lesson file as lines; the one parser here reads both.
namespace plot_steps {

// The whole numbers a step's argument may take, and what it is.
struct Range {
    int min;
    int max;
    enum class Of { Frequency, Phase } of;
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

// One step read, or why it was not.
struct Step {
    enum class Fault { None, Unknown, ArgumentCount, OutOfRange };
    plotting::Command command;
    Fault fault = Fault::None;
    // The step's form, once its word is known; for OutOfRange the argument
    // and its word.
    const StepForm *form = nullptr;
    std::size_t argument = 0;
    std::string_view word;

    bool ok() const { return fault == Fault::None; }
};

// Reads one step: words separated by spaces or tabs.
Step parseStep(std::string_view text);

struct ParsedSteps {
    std::vector<plotting::Command> steps;
    // Empty when every step was understood; else one line naming the step.
    std::string error;
};

// Reads steps such as "f1 2", "f2 3 45", "res 1 2 180", "axes", "clear".
ParsedSteps parseSteps(const std::vector<std::string_view> &arguments);

// A command as its step's words; the inverse of parseStep.
std::string wordsOf(const plotting::Command &command);

// The steps' words: "f1, f2, res, axes or clear".
std::string stepNames(std::string_view lastJoin = " or ");

// The steps, each with its arguments' ranges, one per line.
std::string describeSteps();

} // namespace plot_steps
