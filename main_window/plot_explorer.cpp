// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_explorer.h"

#include "curve_rows.h"
#include "plot_geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <numbers>

namespace {

// Values closer than this are the same value.
constexpr double Same = 1e-9;
// Below this a value reads 0,00 at two decimals.
constexpr double ReadsZero = 0.005;
constexpr std::int64_t DegreesInTurn = plotting::DegreesPerTurn;

// Two decimals with a decimal comma, whatever the process's locale (the
// C library's formatting would follow it): "0,71", "-1,94", "0,00" for
// every value that rounds to zero.
std::string twoDecimals(double value)
{
    char text[64];
    const std::to_chars_result written = std::to_chars(std::begin(text), std::end(text), value,
                                                       std::chars_format::fixed, 2);
    // to_chars writes no terminating null, so the string is built from the range up to
    // written.ptr.
    std::string shown(text, written.ptr);
    if (shown == "-0.00")
        shown = "0.00";
    // The negative zero is compared in its point form, so the comma goes in after that check.
    std::replace(shown.begin(), shown.end(), '.', ',');
    return shown;
}

// Degrees with up to two decimals, trailing zeros left out: "40", "51,43".
std::string degreesText(double degrees)
{
    std::string shown = twoDecimals(degrees);
    // The comma stops the loop before it reaches the whole part: "40,00" shrinks to "40," and then
    // to "40", never to "4".
    while (shown.back() == '0')
        shown.pop_back();
    if (shown.back() == ',')
        shown.pop_back();
    return shown + "°";
}

// Gives each degree at most one feature, with the degree itself as the index. Maxima and minima
// are placed first and zeros only fill free places. The whole curve is worked out on each call, as
// a feature depends on its neighbours and on runs of equal values.
std::vector<PlotExplorer::Feature> featuresOf(const Command &curve)
{
    using Feature = PlotExplorer::Feature;
    constexpr int Count = PlotExplorer::LastDegree + 1;
    std::vector<double> v(Count);
    for (int x = 0; x < Count; ++x)
        v[x] = PlotExplorer::value(curve, x);
    std::vector<Feature> features(Count, Feature::None);
    // Without this return, the run of zeros below would mark degree 0 of a flat zero curve.
    if (PlotExplorer::isZeroEverywhere(curve))
        return features;

    // A maximum stands above both neighbours, the first of a flat top; a
    // minimum likewise; the ends are neither.
    for (int x = 1; x < Count - 1; ++x) {
        // Only the left neighbour is compared here, so the later degrees of a flat top neither
        // rise nor fall and are skipped.
        const bool rises = v[x] > v[x - 1] + Same;
        const bool falls = v[x] < v[x - 1] - Same;
        if (!rises && !falls)
            continue;
        // Walks to the end of the flat stretch to find the value after it. With 0.9, 1, 1, 0.9 at
        // degrees 89 to 92, x is 90 and last becomes 91; the lower value at 92 makes 90 the
        // maximum.
        int last = x;
        while (last + 1 < Count && std::abs(v[last + 1] - v[x]) <= Same)
            ++last;
        // A flat stretch that lasts to the final degree has nothing after it to compare with, so
        // it is no extreme.
        if (last + 1 >= Count)
            continue;
        if (rises && v[last + 1] < v[x] - Same)
            features[x] = Feature::Maximum;
        else if (falls && v[last + 1] > v[x] + Same)
            features[x] = Feature::Minimum;
    }
    // A zero where the value reads 0,00, or where the sign changes between
    // two degrees (at the one nearer zero); a run of zeros counts once, at
    // its value nearest zero.
    for (int x = 0; x < Count;) {
        if (std::abs(v[x]) < ReadsZero) {
            int best = x;
            int end = x;
            while (end + 1 < Count && std::abs(v[end + 1]) < ReadsZero) {
                ++end;
                // The margin keeps the earlier degree when two are equally near zero apart from
                // rounding.
                if (std::abs(v[end]) < std::abs(v[best]) - Same)
                    best = end;
            }
            // A maximum or minimum that itself reads 0,00 keeps its own mark.
            if (features[best] == Feature::None)
                features[best] = Feature::Zero;
            x = end + 1;
            continue;
        }
        // If the next degree reads 0,00, the crossing is left to the run that starts there, so it
        // is not counted twice. With 0.02 at degree 10 and -0.01 at 11, neither reads zero and the
        // mark goes to 11.
        if (x + 1 < Count && std::abs(v[x + 1]) >= ReadsZero && (v[x] > 0) != (v[x + 1] > 0)) {
            const int nearer = std::abs(v[x]) <= std::abs(v[x + 1]) ? x : x + 1;
            if (features[nearer] == Feature::None)
                features[nearer] = Feature::Zero;
        }
        ++x;
    }
    return features;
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
    const std::int64_t x = degree;
    // Widened before multiplying: a frequency of 6,000,000 at degree 360 gives 2,160,000,000, more
    // than a 32-bit int holds.
    const double first = plotting::sineOfDegrees(std::int64_t(curve.f1) * x);
    const double second = plotting::sineOfDegrees(std::int64_t(curve.f2) * x + curve.phase);
    switch (curve.kind) {
    case Command::Kind::F1:
        return first;
    case Command::Kind::F2:
        return second;
    case Command::Kind::Sum:
        return first + second;
    case Command::Kind::Axes:
    case Command::Kind::Clearing:
        break;
    }
    // Commands that are not curves have the value 0, so isZeroEverywhere holds for them.
    return 0;
}

std::string PlotExplorer::valueText(double value)
{
    return twoDecimals(value);
}

PlotExplorer::Feature PlotExplorer::featureAt(const Command &curve, int degree)
{
    if (degree < FirstDegree || degree > LastDegree)
        return Feature::None;
    return featuresOf(curve)[std::size_t(degree)];
}

std::optional<int> PlotExplorer::nextFeature(const Command &curve, int degree, bool forward)
{
    // The search starts one step away from the given degree, so a feature under the cursor is not
    // found again and repeated moves advance.
    const std::vector<Feature> features = featuresOf(curve);
    const int step = forward ? 1 : -1;
    for (int x = degree + step; x >= FirstDegree && x <= LastDegree; x += step) {
        if (features[std::size_t(x)] != Feature::None)
            return x;
    }
    return std::nullopt;
}

bool PlotExplorer::isZeroEverywhere(const Command &curve)
{
    // Only whole degrees are sampled. An F1 curve of frequency 180 counts as zero, since its
    // angles are all multiples of 180 degrees.
    for (int x = FirstDegree; x <= LastDegree; ++x) {
        if (std::abs(value(curve, x)) > Same)
            return false;
    }
    return true;
}

std::string PlotExplorer::facts(const Command &curve)
{
    std::string text = PlotRecord::words(curve);
    // This comes before any division: an F1 curve of frequency 0 is zero throughout and returns
    // here.
    if (isZeroEverywhere(curve))
        return text + ", nulová krivka";
    // A double, so that the divisions below keep their fraction: 360 / 7 is shown as "51,43°", not
    // 51.
    const double turn = plotting::DegreesPerTurn;
    switch (curve.kind) {
    case Command::Kind::F1:
        return text + ", perióda " + degreesText(turn / curve.f1);
    case Command::Kind::F2:
        return text + ", perióda " + degreesText(turn / curve.f2);
    // Unequal frequencies beat at their difference: 9 and 7 give 360 / 2, so "180°", in either
    // order.
    case Command::Kind::Sum:
        if (curve.f1 != curve.f2)
            return text + ", rázy s periódou " + degreesText(turn / std::abs(curve.f1 - curve.f2));
        {
            // Equal frequencies add to one oscillation of amplitude
            // 2 |cos(phase / 2)|, the phase taken within one turn.
            const std::int64_t phase = ((std::int64_t(curve.phase) % DegreesInTurn) + DegreesInTurn) % DegreesInTurn;
            // A phase of -90 has become 270 here; half of it is 135 degrees, whose cosine is about
            // -0.707, so the amplitude reads "1,41".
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
    // Slovak uses this form for 0 and from 5 on; 1 and 2 to 4 have their own.
    const char *word = "kriviek";
    if (count == 1)
        word = "krivka";
    else if (count >= 2 && count <= 4)
        word = "krivky";
    return std::to_string(count) + " " + word;
}

// The curves in the record's order, oldest first, without its other entries. selected_ is an index
// into this list, not into the record.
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
    // The record may have shrunk since selected_ was set; an index past the end then stands for
    // the newest curve.
    return all[std::min(selected_, all.size() - 1)];
}

void PlotExplorer::recordChanged()
{
    const std::size_t count = curves().size();
    // Selects the newest curve. The test for zero keeps the unsigned count - 1 from wrapping
    // round.
    selected_ = count ? count - 1 : 0;
}

// The text for one degree of the selected curve, such as "90°: 1,00, maximum"; with no curve, only
// the degree.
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
    // Reads any degree without moving the cursor.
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
    // Entering the plot drops an earlier selection in favour of the newest curve, while the cursor
    // keeps its degree.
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
    // Reset first, because the feature moves return before the assignment further down; a search
    // that finds nothing therefore leaves it false.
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
    // An end is announced only when the cursor already stood there. A page step that overshoots
    // from nearer the middle is clamped to the end and its point is read. Home and End never go
    // beyond the range, so they read the point even when repeated.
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
    // Stored, not just read, so that the step below starts from the curve selected() shows: with 3
    // curves and a stale index of 5, it goes to 2 and then 1.
    selected_ = std::min(selected_, all.size() - 1);
    // The oldest curve still listed need not be the first one drawn, so the number of entries left
    // out is added to the answer.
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
    // Adding on the left avoids an unsigned subtraction, and a stale index past the end is also
    // brought back to the newest curve.
    if (selected_ + 1 >= all.size()) {
        selected_ = all.size() - 1;
        return "najnovšia krivka";
    }
    ++selected_;
    return selection() + " " + point(cursor_);
}
