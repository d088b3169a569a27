// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_explorer.h"

#include "oscillation.h"
#include "plot_geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <numbers>

using plotting::Command;

namespace {


// Two decimals with a decimal comma, whatever the process's locale (the
// C library's formatting would follow it): "0,71", "-1,94", "0,00" for
// every value that rounds to zero.
std::string twoDecimals(double value)
{
    char text[64];
    const std::to_chars_result written = std::to_chars(std::begin(text), std::end(text), value,
                                                       std::chars_format::fixed, 2);
    std::string shown(text, written.ptr);
    if (shown == "-0.00")
        shown = "0.00";
    std::replace(shown.begin(), shown.end(), '.', ',');
    return shown;
}

// Degrees with up to two decimals, trailing zeros left out: "40", "51,43".
std::string degreesText(double degrees)
{
    std::string shown = twoDecimals(degrees);
    while (shown.back() == '0')
        shown.pop_back();
    if (shown.back() == ',')
        shown.pop_back();
    return shown + "°";
}

const char *featureWord(PlotExplorer::Feature feature)
{
    switch (feature) {
    case PlotExplorer::Feature::Maximum:
        return "maximum";
    case PlotExplorer::Feature::Minimum:
        return "minimum";
    case PlotExplorer::Feature::Zero:
        return "nula";
    case PlotExplorer::Feature::None:
        break;
    }
    return "";
}

} // namespace

PlotExplorer::PlotExplorer(const PlotRecord &record)
    : record_(record)
{
}

double PlotExplorer::value(const Command &curve, int degree)
{
    return plotting::valueAt(curve, degree);
}

std::string PlotExplorer::valueText(double value)
{
    return twoDecimals(value);
}

PlotExplorer::Feature PlotExplorer::featureAt(const Command &curve, int degree)
{
    if (degree < FirstDegree || degree > LastDegree)
        return Feature::None;
    return plotting::featuresOf(curve)[std::size_t(degree)];
}

std::optional<int> PlotExplorer::nextFeature(const Command &curve, int degree, bool forward)
{
    const plotting::Features features = plotting::featuresOf(curve);
    const int step = forward ? 1 : -1;
    for (int x = degree + step; x >= FirstDegree && x <= LastDegree; x += step) {
        if (features[std::size_t(x)] != Feature::None)
            return x;
    }
    return std::nullopt;
}

bool PlotExplorer::isZeroEverywhere(const Command &curve)
{
    return plotting::isZeroEverywhere(curve);
}

std::string PlotExplorer::facts(const Command &curve)
{
    std::string text = PlotRecord::words(curve);
    if (isZeroEverywhere(curve))
        return text + ", nulová krivka";
    const double turn = plotting::DegreesPerTurn;
    switch (curve.kind) {
    case Command::Kind::F1:
        return text + ", perióda " + degreesText(turn / curve.f1);
    case Command::Kind::F2:
        return text + ", perióda " + degreesText(turn / curve.f2);
    case Command::Kind::Sum:
        if (curve.f1 != curve.f2)
            return text + ", rázy s periódou " + degreesText(turn / std::abs(curve.f1 - curve.f2));
        {
            // Equal frequencies add to one oscillation of amplitude
            // 2 |cos(phase / 2)|, the phase taken within one turn.
            const std::int64_t phase = plotting::withinTurn(curve.phase);
            const double amplitude = 2 * std::abs(std::cos(double(phase) / 2 * std::numbers::pi / 180));
            return text + ", amplitúda " + valueText(amplitude);
        }
    case Command::Kind::Axes:
    case Command::Kind::Clearing:
        break;
    }
    return text;
}

std::string PlotExplorer::curveCount(std::size_t count)
{
    return PlotRecord::counted(count, "krivka", "krivky", "kriviek");
}

std::vector<Command> PlotExplorer::curves() const
{
    std::vector<Command> found;
    for (const PlotRecord::Entry &entry : record_.entries()) {
        if (entry.command.isCurve())
            found.push_back(entry.command);
    }
    return found;
}

std::optional<Command> PlotExplorer::selected() const
{
    const std::vector<Command> all = curves();
    if (all.empty())
        return std::nullopt;
    return all[std::min(selected_, all.size() - 1)];
}

std::optional<std::size_t> PlotExplorer::selectedEntry() const
{
    const std::size_t count = curves().size();
    if (count == 0)
        return std::nullopt;
    const std::size_t wanted = std::min(selected_, count - 1);
    std::size_t curve = 0;
    const auto &entries = record_.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].command.isCurve() && curve++ == wanted)
            return i;
    }
    return std::nullopt;
}

void PlotExplorer::recordChanged()
{
    const std::size_t count = curves().size();
    selected_ = count ? count - 1 : 0;
}

std::string PlotExplorer::point(int degree) const
{
    std::string text = std::to_string(degree) + "°";
    const std::optional<Command> curve = selected();
    if (!curve)
        return text;
    text += ": " + valueText(value(*curve, degree));
    if (const Feature feature = featureAt(*curve, degree); feature != Feature::None)
        text += std::string(", ") + featureWord(feature);
    return text;
}

std::string PlotExplorer::at(int degree) const
{
    return point(std::clamp(degree, FirstDegree, LastDegree));
}

std::string PlotExplorer::selection() const
{
    const std::optional<Command> curve = selected();
    if (!curve)
        return "Graf je prázdny.";
    return facts(*curve) + ".";
}

std::string PlotExplorer::enter()
{
    recordChanged();
    const std::size_t count = curves().size();
    if (count == 0)
        return "Graf kmitov. Graf je prázdny. " + point(cursor_);
    return "Graf kmitov, " + curveCount(count) + ". " + selection() + " " + point(cursor_);
}

void PlotExplorer::setCursor(int degree)
{
    cursor_ = std::clamp(degree, FirstDegree, LastDegree);
}

std::string PlotExplorer::move(Move move)
{
    stayed_ = false;
    int target = cursor_;
    switch (move) {
    case Move::Left:
        target = cursor_ - 1;
        break;
    case Move::Right:
        target = cursor_ + 1;
        break;
    case Move::PageUp:
        target = cursor_ + PageDegrees;
        break;
    case Move::PageDown:
        target = cursor_ - PageDegrees;
        break;
    case Move::Home:
        target = FirstDegree;
        break;
    case Move::End:
        target = LastDegree;
        break;
    case Move::NextFeature:
    case Move::PreviousFeature: {
        const std::optional<Command> curve = selected();
        const bool forward = move == Move::NextFeature;
        if (!curve)
            return "Graf je prázdny.";
        if (isZeroEverywhere(*curve))
            return "nulová krivka";
        const std::optional<int> found = nextFeature(*curve, cursor_, forward);
        if (!found)
            return forward ? "ďalej už nie je maximum, minimum ani nula"
                           : "predtým už nie je maximum, minimum ani nula";
        cursor_ = *found;
        return point(cursor_);
    }
    }
    // Past an end the cursor stays and says so.
    stayed_ = (target < FirstDegree && cursor_ == FirstDegree) || (target > LastDegree && cursor_ == LastDegree);
    if (stayed_)
        return target < FirstDegree ? "začiatok grafu" : "koniec grafu";
    cursor_ = std::clamp(target, FirstDegree, LastDegree);
    return point(cursor_);
}

std::string PlotExplorer::selectOlder()
{
    const std::vector<Command> all = curves();
    if (all.empty())
        return "Graf je prázdny.";
    selected_ = std::min(selected_, all.size() - 1);
    if (selected_ == 0) {
        std::string text = "najstaršia krivka";
        if (record_.leftOut() > 0)
            text += "; " + PlotRecord::leftOutText(record_.leftOut());
        return text;
    }
    --selected_;
    return selection() + " " + point(cursor_);
}

std::string PlotExplorer::selectNewer()
{
    const std::vector<Command> all = curves();
    if (all.empty())
        return "Graf je prázdny.";
    if (selected_ + 1 >= all.size()) {
        selected_ = all.size() - 1;
        return "najnovšia krivka";
    }
    ++selected_;
    return selection() + " " + point(cursor_);
}
