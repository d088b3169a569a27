// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render_steps.h"

#include "plot_geometry.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <sstream>

namespace plot_render {

namespace {

// Turns step texts such as "f2 10 0" into plotting commands and describes the accepted forms for a
// help text. Both jobs run off the StepForms table, so the checks, the error messages and the help
// follow the same names and ranges. parseSteps() splits each text into words, finds its form by
// the first word, checks the count and range of the numbers and lets the form build the command.
// It stops at the first bad step and reports it in `error`, so a caller must look at that before
// using the steps.
constexpr Range Frequency{plotting::MinFrequency, plotting::MaxFrequency};
// Takes every int, so a phase is refused only when it is no whole number or does not fit in an
// int.
constexpr Range Phase{INT_MIN, INT_MAX};

constexpr Range F1Ranges[] = {Frequency};
constexpr Range F2Ranges[] = {Frequency, Phase};
constexpr Range ResultRanges[] = {Frequency, Frequency, Phase};

using plotting::Command;

// A row per step: its name, its usage, the ranges of its numbers and the function that builds the
// command. The words of the usage after the name must match the ranges in number and order, as
// describeSteps() pairs them, and the function may read only as many numbers as there are ranges.
constexpr StepForm StepForms[] = {
    {"f1", "f1 FREQUENCY", F1Ranges, [](const Arguments &a) { return Command::f1Curve(a[0]); }},
    {"f2", "f2 FREQUENCY PHASE", F2Ranges, [](const Arguments &a) { return Command::f2Curve(a[0], a[1]); }},
    {"res", "res F1 F2 PHASE", ResultRanges, [](const Arguments &a) { return Command::sumCurve(a[0], a[1], a[2]); }},
    {"axes", "axes", {}, [](const Arguments &) { return Command::axes(); }},
    {"clear", "clear", {}, [](const Arguments &) { return Command::clearing(); }},
};

// Splits at runs of spaces and tabs; leading and trailing ones yield no empty words. The results
// are views into `text` and hold only as long as it does.
std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> result;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t", position);
        if (start == std::string_view::npos)
            break;
        // The last word has no separator after it and the search gives npos, which min() cuts down
        // to the end of the text.
        const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
        result.push_back(text.substr(start, end - start));
        position = end;
    }
    return result;
}

std::optional<int> wholeNumber(std::string_view word)
{
    int value = 0;
    const char *begin = word.data();
    const char *end = word.data() + word.size();
    // std::from_chars takes a minus but no plus, so the plus of "+5" is stepped over first.
    if (begin != end && *begin == '+')
        ++begin;
    const auto [stop, status] = std::from_chars(begin, end, value);
    // Refuses an empty word or a lone "+", a number too large for int, and anything left over, as
    // in "9x" or "9.5".
    if (begin == end || status != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::string rangeText(const Range &range)
{
    if (range.min == INT_MIN && range.max == INT_MAX)
        return "any 32-bit whole number";
    return std::to_string(range.min) + " ... " + std::to_string(range.max);
}

// Counts steps from 1 for the reader: index 0 gives "step 1 'f3 9': ...".
std::string failure(std::size_t index, std::string_view argument, std::string_view reason)
{
    std::ostringstream line;
    line << "step " << index + 1 << " '" << argument << "': " << reason;
    return line.str();
}

std::string stepNames()
{
    std::string names;
    for (const StepForm &form : StepForms) {
        // Knows the last form by its address, so the loop must go by reference. Gives "f1, f2,
        // res, axes or clear".
        if (!names.empty())
            names += &form == &StepForms[std::size(StepForms) - 1] ? " or " : ", ";
        names += form.name;
    }
    return names;
}

} // namespace

ParsedSteps parseSteps(const std::vector<std::string_view> &arguments)
{
    ParsedSteps parsed;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        const std::vector<std::string_view> parts = words(argument);
        // A blank argument has no words and matches no form, so it is reported as an unknown step;
        // the test for empty must come before front().
        const auto form = std::find_if(std::begin(StepForms), std::end(StepForms), [&parts](const StepForm &f) {
            return !parts.empty() && parts.front() == f.name;
        });
        if (form == std::end(StepForms)) {
            parsed.error = failure(index, argument, "unknown step (use " + stepNames() + ")");
            return parsed;
        }
        // One more than the ranges, for the name itself: "f2 10" has two words where three are
        // needed. Once this holds, parts[k + 1] below is in bounds.
        if (parts.size() != form->ranges.size() + 1) {
            parsed.error = failure(index, argument, "expected '" + std::string(form->usage) + "'");
            return parsed;
        }
        Arguments numbers{};
        for (std::size_t k = 0; k < form->ranges.size(); ++k) {
            const std::string_view word = parts[k + 1];
            const std::optional<int> number = wholeNumber(word);
            const Range &range = form->ranges[k];
            if (!number || *number < range.min || *number > range.max) {
                parsed.error = failure(index, argument, "'" + std::string(word) + "' is not " + rangeText(range));
                return parsed;
            }
            numbers[k] = *number;
        }
        parsed.steps.push_back(form->command(numbers));
    }
    return parsed;
}

// A line per form, its numbers named by the words of the usage. A form without numbers, such as
// axes, gets its quoted usage alone.
std::string describeSteps()
{
    std::ostringstream text;
    for (const StepForm &form : StepForms) {
        text << "  '" << form.usage << "'";
        const std::vector<std::string_view> names = words(form.usage);
        for (std::size_t k = 0; k < form.ranges.size(); ++k)
            text << (k == 0 ? ": " : ", ") << names[k + 1] << " " << rangeText(form.ranges[k]);
        text << '\n';
    }
    return text.str();
}

} // namespace plot_render
