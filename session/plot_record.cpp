// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_record.h"

using plotting::Command;

namespace {

// Keeps a bounded list of drawing commands and puts it into Slovak words. Entries go in at the
// back through add, which drops the oldest past the bound and counts it. The sentence gives that
// count, then the words of the entries still held, while lastEntry gives the newest alone. Both
// take their wording from words, so a command reads the same in either.
std::string phaseText(int phase)
{
    return "fáza " + std::to_string(phase) + "°";
}

} // namespace

std::string PlotRecord::counted(std::size_t count, const char *one, const char *few, const char *many)
{
    // From 5 on, and for every number past 20 written as one word
    // ("dvadsaťjeden"), the genitive plural.
    const char *words = many;
    // The whole number is compared, not its last digit: 3 takes `few`, while 0, 11 and 21 match
    // neither test and keep `many`.
    if (count == 1)
        words = one;
    else if (count >= 2 && count <= 4)
        words = few;
    return std::to_string(count) + " " + words;
}

std::string PlotRecord::leftOutText(std::size_t count)
{
    return counted(count, "starší príkaz vynechaný", "staršie príkazy vynechané", "starších príkazov vynechaných");
}

std::string PlotRecord::words(const Command &command)
{
    switch (command.kind) {
    case Command::Kind::F1:
        return "F1 (frekvencia " + std::to_string(command.f1) + ")";
    case Command::Kind::F2:
        return "F2 (frekvencia " + std::to_string(command.f2) + ", " + phaseText(command.phase) + ")";
    case Command::Kind::Sum:
        return "súčet (frekvencie " + std::to_string(command.f1) + " a " + std::to_string(command.f2) + ", " +
               phaseText(command.phase) + ")";
    case Command::Kind::Axes:
        return "súradnicové osi";
    case Command::Kind::Clearing:
        break;
    }
    return "zmazanie";
}

void PlotRecord::add(const Command &command, const plotting::DrawingState &after)
{
    if (command.kind == Command::Kind::Clearing) {
        entries_.clear();
        leftOut_ = 0;
        return;
    }
    // Only the newest entry is compared, so axes, F1, axes gives three entries. A repeat also
    // leaves the stored state as it was.
    if (!entries_.empty() && entries_.back().command == command)
        return;
    entries_.push_back({command, after});
    if (entries_.size() > Kept) {
        // One entry goes in per call, so dropping one is enough to return to the bound: the 51st
        // leaves 50 and a count of 1.
        entries_.pop_front();
        ++leftOut_;
    }
}

std::string PlotRecord::sentence() const
{
    if (entries_.empty())
        return "Graf je prázdny.";
    std::string text = "Graf: ";
    if (leftOut_ > 0)
        text += leftOutText(leftOut_) + "; ";
    for (std::size_t i = 0; i < entries_.size(); ++i)
        text += (i ? "; " : "") + words(entries_[i].command);
    return text + ".";
}

std::string PlotRecord::lastEntry() const
{
    return entries_.empty() ? std::string() : words(entries_.back().command);
}
