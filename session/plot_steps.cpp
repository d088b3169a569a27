// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_steps.h"

#include "plot_geometry.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <sstream>

namespace plot_steps {

namespace {

// Turns step words into plotting commands through one table, StepForms, and turns commands back
// into words. parseStep splits the text, finds the first word in the table, checks the argument
// count and then each number, and stops at the first fault; parseSteps runs it over a list and
// words that fault as one line. stepNames and describeSteps read the same table, but wordsOf has
// its own switch, so a new step needs an entry in both.
constexpr Range Frequency{plotting::MinFrequency, plotting::MaxFrequency, Range::Of::Frequency};
// The whole int range: a phase is refused only when it is not a whole number or overflows int.
constexpr Range Phase{INT_MIN, INT_MAX, Range::Of::Phase};

constexpr Range F1Ranges[] = {Frequency};
constexpr Range F2Ranges[] = {Frequency, Phase};
constexpr Range ResultRanges[] = {Frequency, Frequency, Phase};

using plotting::Command;

// The number of ranges is the number of arguments and must not pass MaxArguments, the size of the
// array parseStep fills. The usage words after the first must match the ranges in order, since
// describeSteps pairs them.
constexpr StepForm StepForms[] = {
    {"f1", "f1 FREQUENCY", F1Ranges, [](const Arguments &a) { return Command::f1Curve(a[0]); }},
    {"f2", "f2 FREQUENCY PHASE", F2Ranges, [](const Arguments &a) { return Command::f2Curve(a[0], a[1]); }},
    {"res", "res F1 F2 PHASE", ResultRanges, [](const Arguments &a) { return Command::sumCurve(a[0], a[1], a[2]); }},
    {"axes", "axes", {}, [](const Arguments &) { return Command::axes(); }},
    {"clear", "clear", {}, [](const Arguments &) { return Command::clearing(); }},
};

// The words are views into `text`, not copies. Runs of spaces and tabs count as one separator, and
// blank text gives an empty list.
std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> result;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t", position);
        if (start == std::string_view::npos)
            break;
        // The last word has no separator after it, so npos is brought down to the end of the text.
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
    // One sign: "+5" is 5, "+-5" no number.
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && *begin == '-')
            return std::nullopt;
    }
    // from_chars takes a minus but no plus, hence the skipping above. It stops at the first
    // character that does not fit, so "12x" is refused because stop is not the end, and a number
    // too large for int by its status.
    const auto [stop, status] = std::from_chars(begin, end, value);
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

std::string failure(std::size_t index, std::string_view argument, std::string_view reason)
{
    std::ostringstream line;
    line << "step " << index + 1 << " '" << argument << "': " << reason;
    return line.str();
}

} // namespace

std::string stepNames(std::string_view lastJoin)
{
    std::string names;
    for (const StepForm &form : StepForms) {
        // Comparing addresses finds the last form, so the loop must go by reference.
        if (!names.empty())
            names += &form == &StepForms[std::size(StepForms) - 1] ? std::string(lastJoin) : ", ";
        names += form.name;
    }
    return names;
}

// On a fault `command` keeps its default value, so check ok() first. `word` points into `text`,
// which must outlive the step.
Step parseStep(std::string_view text)
{
    Step step;
    const std::vector<std::string_view> parts = words(text);
    const auto form = std::find_if(std::begin(StepForms), std::end(StepForms), [&parts](const StepForm &f) {
        return !parts.empty() && parts.front() == f.name;
    });
    if (form == std::end(StepForms)) {
        step.fault = Step::Fault::Unknown;
        return step;
    }
    // Set before the count is checked, because parseSteps reads the usage from it for that fault.
    step.form = &*form;
    // One more for the step's own word: "res 9 10" has three parts where four are needed.
    if (parts.size() != form->ranges.size() + 1) {
        step.fault = Step::Fault::ArgumentCount;
        return step;
    }
    Arguments numbers{};
    for (std::size_t k = 0; k < form->ranges.size(); ++k) {
        const std::string_view word = parts[k + 1];
        const std::optional<int> number = wholeNumber(word);
        const Range &range = form->ranges[k];
        if (!number || *number < range.min || *number > range.max) {
            step.fault = Step::Fault::OutOfRange;
            step.argument = k;
            step.word = word;
            return step;
        }
        numbers[k] = *number;
    }
    step.command = form->command(numbers);
    return step;
}

ParsedSteps parseSteps(const std::vector<std::string_view> &arguments)
{
    ParsedSteps parsed;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        const Step step = parseStep(argument);
        switch (step.fault) {
        case Step::Fault::None:
            parsed.steps.push_back(step.command);
            // Goes on with the next argument; the breaks below lead to the return, with the steps
            // read so far left in the result.
            continue;
        case Step::Fault::Unknown:
            parsed.error = failure(index, argument, "unknown step (use " + stepNames() + ")");
            break;
        case Step::Fault::ArgumentCount:
            parsed.error = failure(index, argument, "expected '" + std::string(step.form->usage) + "'");
            break;
        case Step::Fault::OutOfRange:
            parsed.error = failure(index, argument,
                                   "'" + std::string(step.word) + "' is not " + rangeText(step.form->ranges[step.argument]));
            break;
        }
        return parsed;
    }
    return parsed;
}

std::string wordsOf(const Command &command)
{
    switch (command.kind) {
    case Command::Kind::F1:
        return "f1 " + std::to_string(command.f1);
    case Command::Kind::F2:
        return "f2 " + std::to_string(command.f2) + " " + std::to_string(command.phase);
    case Command::Kind::Sum:
        return "res " + std::to_string(command.f1) + " " + std::to_string(command.f2) + " " + std::to_string(command.phase);
    case Command::Kind::Axes:
        return "axes";
    // Leaves the switch for the return below, which also ends the function for a kind outside the
    // enum.
    case Command::Kind::Clearing:
        break;
    }
    return "clear";
}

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

} // namespace plot_steps
