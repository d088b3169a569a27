#include "render_steps.h"

#include "plot_geometry.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>

namespace plot_render {

namespace {

std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> result;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t", position);
        if (start == std::string_view::npos)
            break;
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
    if (begin != end && *begin == '+')
        ++begin;
    const auto [stop, status] = std::from_chars(begin, end, value);
    if (begin == end || status != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

struct StepForm {
    std::string_view name;
    std::string_view usage;
    std::size_t numberCount;
};

constexpr StepForm StepForms[] = {
    {"f1", "f1 FREQUENCY", 1},
    {"f2", "f2 FREQUENCY PHASE", 2},
    {"res", "res F1 F2 PHASE", 3},
    {"axes", "axes", 0},
    {"clear", "clear", 0},
};

std::string failure(std::size_t index, std::string_view argument, std::string_view reason)
{
    std::ostringstream line;
    line << "step " << index + 1 << " '" << argument << "': " << reason;
    return line.str();
}

} // namespace

ParsedSteps parseSteps(const std::vector<std::string_view> &arguments)
{
    ParsedSteps parsed;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        const std::vector<std::string_view> parts = words(argument);
        const StepForm *form = nullptr;
        for (const StepForm &candidate : StepForms) {
            if (!parts.empty() && parts.front() == candidate.name)
                form = &candidate;
        }
        if (!form) {
            parsed.error = failure(index, argument, "unknown step (use f1, f2, res, axes or clear)");
            return parsed;
        }
        if (parts.size() != form->numberCount + 1) {
            parsed.error = failure(index, argument, "expected '" + std::string(form->usage) + "'");
            return parsed;
        }
        std::vector<int> numbers;
        for (std::size_t part = 1; part < parts.size(); ++part) {
            const std::optional<int> number = wholeNumber(parts[part]);
            if (!number) {
                parsed.error = failure(index, argument,
                                       "'" + std::string(parts[part]) + "' is not a 32-bit whole number");
                return parsed;
            }
            numbers.push_back(*number);
        }
        // Phases are free; the frequencies are the leading numbers of f1, f2
        // and both of res.
        const std::size_t frequencyCount = form->name == "res" ? 2 : (form->numberCount > 0 ? 1 : 0);
        for (std::size_t k = 0; k < frequencyCount; ++k) {
            if (numbers[k] < plotting::MinFrequency || numbers[k] > plotting::MaxFrequency) {
                parsed.error = failure(index, argument, "frequency must be 1 ... 20");
                return parsed;
            }
        }
        if (form->name == "f1")
            parsed.steps.push_back(F1Step{numbers[0]});
        else if (form->name == "f2")
            parsed.steps.push_back(F2Step{numbers[0], numbers[1]});
        else if (form->name == "res")
            parsed.steps.push_back(ResultStep{numbers[0], numbers[1], numbers[2]});
        else if (form->name == "axes")
            parsed.steps.push_back(AxesStep{});
        else
            parsed.steps.push_back(ClearStep{});
    }
    return parsed;
}

} // namespace plot_render
