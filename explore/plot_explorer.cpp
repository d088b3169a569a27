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
    // to_chars() writes no terminating zero, so the string is taken from the written range.
    std::string shown(text, written.ptr);
    // Compared after rounding, because -0.004 becomes "-0.00" although the value itself is not
    // zero.
    if (shown == "-0.00")
        shown = "0.00";
    std::replace(shown.begin(), shown.end(), '.', ',');
    return shown;
}

std::string degreesText(double degrees)
{
    return PlotExplorer::decimalText(degrees) + "°";
}

const char *featureWord(PlotExplorer::Feature feature)
{
    // The empty word for None is not joined to anything: point() and withFeature() both test for
    // None first.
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

// The feature's word as the short form puts it before the value.
std::string withFeature(const std::string &value, PlotExplorer::Feature feature, bool shortForm)
{
    if (feature == PlotExplorer::Feature::None)
        return value;
    return shortForm ? std::string(featureWord(feature)) + " " + value : value + ", " + featureWord(feature);
}

// The curve's name in a reading of all curves: its kind, and its inputs
// where another curve of the same kind stands beside it.
std::string curveName(const Command &curve, bool withInputs)
{
    switch (curve.kind) {
    case Command::Kind::F1:
        return withInputs ? "F1 (" + std::to_string(curve.f1) + ")" : "F1";
    case Command::Kind::F2:
        return withInputs ? "F2 (" + std::to_string(curve.f2) + ", " + std::to_string(curve.phase) + "°)" : "F2";
    case Command::Kind::Sum:
        return withInputs ? "súčet (" + std::to_string(curve.f1) + " a " + std::to_string(curve.f2) + ", " +
                                std::to_string(curve.phase) + "°)"
                          : "súčet";
    case Command::Kind::Axes:
    case Command::Kind::Clearing:
        break;
    }
    return {};
}

std::string countedZeros(std::size_t count)
{
    return PlotRecord::counted(count, "nula", "nuly", "núl");
}

} // namespace

// Only a reference is kept, so the record must outlive the explorer. Whoever changes the record
// calls recordChanged() to move the selection to the newest curve.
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

std::string PlotExplorer::decimalText(double value)
{
    std::string shown = twoDecimals(value);
    // twoDecimals() always leaves a comma, and it stops this loop before the whole part: "40,00"
    // becomes "40," and then "40", while "3,60" ends as "3,6".
    while (shown.back() == '0')
        shown.pop_back();
    if (shown.back() == ',')
        shown.pop_back();
    return shown;
}

PlotExplorer::Feature PlotExplorer::featureAt(const Command &curve, int degree)
{
    // The features are indexed by degree, so a degree off the plot must be turned away before the
    // lookup.
    if (degree < FirstDegree || degree > LastDegree)
        return Feature::None;
    return plotting::featuresOf(curve)[std::size_t(degree)];
}

std::optional<int> PlotExplorer::nextFeature(const Command &curve, int degree, bool forward)
{
    const plotting::Features features = plotting::featuresOf(curve);
    const int step = forward ? 1 : -1;
    // Starts one step past `degree`, so a cursor already standing on a feature moves on instead of
    // finding it again.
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
    // Comes first, so a sum that cancels out is called a zero curve instead of getting an
    // amplitude of 0,00.
    if (isZeroEverywhere(curve))
        return text + ", nulová krivka";
    const double turn = plotting::DegreesPerTurn;
    switch (curve.kind) {
    case Command::Kind::F1:
        return text + ", perióda " + degreesText(turn / curve.f1);
    case Command::Kind::F2:
        return text + ", perióda " + degreesText(turn / curve.f2);
    case Command::Kind::Sum:
        // The envelope repeats after a turn divided by the difference of the frequencies: 3 and 4
        // give 360°, 3 and 12 give 40°.
        if (curve.f1 != curve.f2)
            return text + ", rázy s periódou " + degreesText(turn / std::abs(curve.f1 - curve.f2));
        {
            // Equal frequencies add to one oscillation of amplitude
            // 2 |cos(phase / 2)|, the phase taken within one turn.
            const std::int64_t phase = plotting::withinTurn(curve.phase);
            // A phase of 0 gives 2,00 and a phase of 90 gives 2 cos 45°, shown as 1,41.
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
    // Built anew from the record at each call, so no stored list can go stale. selected_ counts in
    // this list, not in the record's entries, which also hold axes and clearings.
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
    // The record may have become shorter since selected_ was set; an index of 4 with two curves
    // left reads as the newest, index 1.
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
        // The && lets `curve` advance only on curves, while i counts every entry. With axes, F1
        // and F2 in the record and wanted = 1, F1 raises `curve` to 1 and F2 matches, giving entry
        // 2.
        if (entries[i].command.isCurve() && curve++ == wanted)
            return i;
    }
    return std::nullopt;
}

void PlotExplorer::recordChanged()
{
    const std::size_t count = curves().size();
    // The empty case is apart because count is unsigned and 0 - 1 would wrap to a huge index.
    selected_ = count ? count - 1 : 0;
}

std::string PlotExplorer::point(int degree) const
{
    // Without a curve the text is the degree alone, which still lets the cursor be followed on an
    // empty plot.
    std::string text = std::to_string(degree) + "°";
    const std::optional<Command> curve = selected();
    if (!curve)
        return text;
    text += ": " + valueText(value(*curve, degree));
    if (const Feature feature = featureAt(*curve, degree); feature != Feature::None)
        text += std::string(", ") + featureWord(feature);
    return text;
}

PlotExplorer::Reading PlotExplorer::said(const std::string &text)
{
    // For messages that are the same shown and spoken. They leave last_ alone, so repeat() after
    // "koniec grafu" gives the last reading at the cursor and not the message.
    return {text, text};
}

// Reads the cursor, the selection and short_ but changes nothing, so the const repeat() can use it
// too. `whole` carries the degree even when the short form is on.
PlotExplorer::Composed PlotExplorer::compose(const std::string &mark, const std::string &markValue) const
{
    const std::string degreeText = std::to_string(cursor_) + "°";
    const std::optional<Command> curve = selected();
    if (!curve)
        return {{degreeText, degreeText}, degreeText};
    if (!mark.empty()) {
        // At a mark the mark is what was asked for: its word and its value
        // there (the envelope's, the extreme's), in both forms.
        const std::string marked = markValue.empty() ? mark : mark + " " + markValue;
        // The mark's word takes the place of the feature's in the spoken text. The shown text adds
        // point(), so the curve's own value stands beside that of the envelope.
        const std::string whole = marked + "; " + degreeText;
        return {{marked + ", " + point(cursor_), short_ ? marked : whole}, whole};
    }
    const std::string valueWords = valueText(value(*curve, cursor_));
    const Feature feature = featureAt(*curve, cursor_);
    const std::string whole = withFeature(valueWords, feature, false) + "; " + degreeText;
    return {{point(cursor_), short_ ? withFeature(valueWords, feature, true) : whole}, whole};
}

PlotExplorer::Reading PlotExplorer::reading(const std::string &mark, const std::string &markValue)
{
    const Composed composed = compose(mark, markValue);
    // The only place where last_ is set.
    last_ = composed.whole;
    return composed.reading;
}

std::string PlotExplorer::at(int degree) const
{
    // A degree off the plot is read as the nearer end.
    return point(std::clamp(degree, FirstDegree, LastDegree));
}

std::string PlotExplorer::selection() const
{
    const std::optional<Command> curve = selected();
    if (!curve)
        return "Graf je prázdny.";
    return facts(*curve) + ".";
}

PlotExplorer::Reading PlotExplorer::enter()
{
    recordChanged();
    const std::size_t count = curves().size();
    // Comes after recordChanged(), so it reads the newest curve. last_ then holds only this value,
    // and repeat() leaves out the introduction added below.
    const Reading here = reading();
    if (count == 0)
        return {"Graf kmitov. Graf je prázdny. " + here.shown, "Graf je prázdny. " + here.spoken};
    const std::string about = curveCount(count) + ". " + selection() + " ";
    return {"Graf kmitov, " + about + here.shown, about + here.spoken};
}

PlotExplorer::Reading PlotExplorer::comeBack()
{
    if (curves().empty())
        return said("Graf je prázdny.");
    return reading();
}

void PlotExplorer::setCursor(int degree)
{
    cursor_ = std::clamp(degree, FirstDegree, LastDegree);
}

PlotExplorer::Reading PlotExplorer::move(Move move)
{
    // Cleared before the switch, because the feature moves return early and must not leave the
    // flag of an earlier move standing.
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
            return said("Graf je prázdny.");
        if (isZeroEverywhere(*curve))
            return said("nulová krivka");
        const std::optional<int> found = nextFeature(*curve, cursor_, forward);
        if (!found)
            return said(forward ? "ďalej už nie je maximum, minimum ani nula"
                                : "predtým už nie je maximum, minimum ani nula");
        // nextFeature() returns only degrees on the plot, so this needs neither the end test nor
        // the clamp below.
        cursor_ = *found;
        return reading();
    }
    }
    // Past an end the cursor stays and says so.
    stayed_ = (target < FirstDegree && cursor_ == FirstDegree) || (target > LastDegree && cursor_ == LastDegree);
    if (stayed_)
        return said(target < FirstDegree ? "začiatok grafu" : "koniec grafu");
    // A step that overshoots from inside lands on the end and is read as usual: PageUp from 590
    // aims at 620 and stops at 600. Only the next one finds the cursor already there and says so.
    cursor_ = std::clamp(target, FirstDegree, LastDegree);
    return reading();
}

PlotExplorer::Reading PlotExplorer::selectOlder()
{
    const std::vector<Command> all = curves();
    if (all.empty())
        return said("Graf je prázdny.");
    // Brought within the list before it is compared and lowered, so a stale index cannot take
    // several key presses to have an effect.
    selected_ = std::min(selected_, all.size() - 1);
    if (selected_ == 0) {
        std::string text = "najstaršia krivka";
        if (record_.leftOut() > 0)
            text += "; " + PlotRecord::leftOutText(record_.leftOut());
        return said(text);
    }
    --selected_;
    // Both reading() and selection() look at selected_, so they must follow the change of index.
    const Reading here = reading();
    return {selection() + " " + here.shown, selection() + " " + here.spoken};
}

PlotExplorer::Reading PlotExplorer::selectNewer()
{
    const std::vector<Command> all = curves();
    if (all.empty())
        return said("Graf je prázdny.");
    // Also catches an index beyond a list that has become shorter, and the next line brings it
    // back to the newest curve. Adding 1 to the left side avoids subtracting from an unsigned
    // size.
    if (selected_ + 1 >= all.size()) {
        selected_ = all.size() - 1;
        return said("najnovšia krivka");
    }
    ++selected_;
    const Reading here = reading();
    return {selection() + " " + here.shown, selection() + " " + here.spoken};
}

PlotExplorer::Reading PlotExplorer::repeat() const
{
    // last_ is empty until the first reading at the cursor, and then the text is composed from the
    // present state.
    return {point(cursor_), last_.empty() ? compose().whole : last_};
}

PlotExplorer::Reading PlotExplorer::degree() const
{
    const std::string text = std::to_string(cursor_) + "°";
    return {point(cursor_), text};
}

double PlotExplorer::envelope(const Command &curve, int degree)
{
    // A single F1 or F2 does not beat, so its envelope is its constant amplitude.
    if (curve.kind != Command::Kind::Sum)
        return 1;
    // Within one turn first: the phase may be any 32-bit number.
    const std::int64_t angle = plotting::withinTurn(std::int64_t(curve.f1 - curve.f2) * degree - curve.phase);
    // With f1 = 3, f2 = 4 and phase = 45, degree 135 gives the angle -180 and an envelope of 0, a
    // node; degree 315 gives -360 and 2, a crest.
    return 2 * std::abs(std::cos(double(angle) / 2 * std::numbers::pi / 180));
}

std::vector<int> PlotExplorer::beatsMarks(const Command &curve, BeatsMark mark)
{
    std::vector<int> found;
    if (curve.kind != Command::Kind::Sum || curve.f1 == curve.f2)
        return found;
    // (f1 - f2) x - phase = 360 k for a crest, 180 + 360 k for a node.
    const int difference = curve.f1 - curve.f2;
    // Each mark solves the equation above for x. With f1 = 3, f2 = 4, phase = 45 and a node, this
    // is 225 and the difference is -1, so k = -1 gives (225 - 360) / -1 = 135.
    const double phase = double(plotting::withinTurn(curve.phase)) + (mark == BeatsMark::Node ? 180 : 0);
    // The number of beats that fit on the plot, with a margin for the truncated division and the
    // phase's offset. The loop runs to both sides of 0 because the difference may be negative.
    const int turns = std::abs(difference) * LastDegree / 360 + 2;
    for (int k = -turns - 1; k <= turns + 1; ++k) {
        const double x = (phase + 360.0 * k) / difference;
        // Rounded before the range check, so a mark at 600.4 still counts as degree 600.
        const int whole = plotting::roundHalfEven(x);
        if (whole >= FirstDegree && whole <= LastDegree)
            found.push_back(whole);
    }
    // A negative difference yields the marks from right to left, while unique() here and the
    // binary searches in jumpTo() need them ascending. Marks less than a degree apart, with
    // differences above 360, can round to the same degree and are kept once.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

PlotExplorer::Reading PlotExplorer::jumpTo(BeatsMark mark, bool forward)
{
    const std::optional<Command> curve = selected();
    if (!curve)
        return said("Graf je prázdny.");
    if (curve->kind != Command::Kind::Sum)
        return said(curve->kind == Command::Kind::F1 ? "F1 nemá rázy, tie má súčet" : "F2 nemá rázy, tie má súčet");
    if (curve->f1 == curve->f2)
        return said("súčet rovnakých frekvencií nemá rázy");
    const char *word = mark == BeatsMark::Node ? "uzol rázov" : "vrchol rázov";
    const std::vector<int> marks = beatsMarks(*curve, mark);
    std::optional<int> target;
    if (forward) {
        // Finds the first mark strictly past the cursor, so a cursor on a mark moves on: with
        // marks 135 and 495, it goes from 135 to 495.
        const auto next = std::upper_bound(marks.begin(), marks.end(), cursor_);
        if (next != marks.end())
            target = *next;
    } else {
        // Points at the first mark not before the cursor, so the one ahead of it in the list is
        // strictly earlier: from 495 this gives 135.
        const auto next = std::lower_bound(marks.begin(), marks.end(), cursor_);
        if (next != marks.begin())
            target = *std::prev(next);
    }
    if (!target)
        return said(std::string(forward ? "ďalej už nie je " : "predtým už nie je ") + word);
    // Set before the reading is composed, since both reading() and the envelope's value are taken
    // at the cursor.
    cursor_ = *target;
    // A node is where the envelope vanishes, so its word says enough; a crest adds the envelope at
    // the rounded degree.
    if (mark == BeatsMark::Node)
        return reading(word);
    return reading(word, valueText(envelope(*curve, cursor_)));
}

int PlotExplorer::extremeDegree(const Command &curve, bool largest)
{
    // The first of equal values: values closer than this are the same.
    constexpr double Same = 1e-9;
    int best = FirstDegree;
    double bestValue = value(curve, best);
    for (int x = FirstDegree + 1; x <= LastDegree; ++x) {
        const double v = value(curve, x);
        // A later value must win by more than Same. Two equal peaks that differ by some 1e-15 from
        // floating-point rounding thus keep the earlier degree.
        if (largest ? v > bestValue + Same : v < bestValue - Same) {
            best = x;
            bestValue = v;
        }
    }
    return best;
}

PlotExplorer::Reading PlotExplorer::jumpToExtreme(bool largest)
{
    const std::optional<Command> curve = selected();
    if (!curve)
        return said("Graf je prázdny.");
    // On a flat curve the search would return degree 0 for both the largest and the smallest
    // value, so it is answered here and the cursor stays.
    if (isZeroEverywhere(*curve))
        return said("nulová krivka");
    cursor_ = extremeDegree(*curve, largest);
    return reading(largest ? "najväčšia hodnota" : "najmenšia hodnota", valueText(value(*curve, cursor_)));
}

PlotExplorer::Reading PlotExplorer::allCurves() const
{
    std::vector<Command> all = curves();
    if (all.empty())
        return {"Graf je prázdny.", "Graf je prázdny."};
    std::string text;
    for (auto curve = all.rbegin(); curve != all.rend(); ++curve) {
        // The count includes the curve itself, so more than 1 means another of its kind. With F1,
        // F2 and F1 drawn, both F1 curves are named with their inputs and F2 without.
        const bool alike = std::count_if(all.begin(), all.end(), [&](const Command &other) {
                               return other.kind == curve->kind;
                           }) > 1;
        if (!text.empty())
            text += "; ";
        text += curveName(*curve, alike) + " " + valueText(value(*curve, cursor_));
    }
    const std::string degreeText = std::to_string(cursor_) + "°";
    // Built here and not through reading(), so repeat() still gives the last reading of the
    // selected curve.
    return {degreeText + ": " + text, short_ ? text : text + "; " + degreeText};
}

PlotExplorer::Reading PlotExplorer::summary() const
{
    const std::optional<Command> curve = selected();
    if (!curve)
        return {"Graf je prázdny.", "Graf je prázdny."};
    std::string text = facts(*curve);
    // facts() already calls such a curve zero, so extremes and zeros would add nothing.
    if (!isZeroEverywhere(*curve)) {
        const int highest = extremeDegree(*curve, true);
        const int lowest = extremeDegree(*curve, false);
        const plotting::Features features = plotting::featuresOf(*curve);
        // Counts the whole degrees marked as zeros, the same marks that the feature moves stop at.
        const auto zeros = std::size_t(std::count(features.begin(), features.end(), Feature::Zero));
        text += "; najväčšia hodnota " + valueText(value(*curve, highest)) + " pri " + std::to_string(highest) +
                "°, najmenšia " + valueText(value(*curve, lowest)) + " pri " + std::to_string(lowest) + "°; " +
                countedZeros(zeros) + " od 0° do 600°";
    }
    text += ".";
    return {text, text};
}
