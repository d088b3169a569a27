// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_record.h"

namespace {

std::string phaseText(int phase)
{
    return "fáza " + std::to_string(phase) + "°";
}

// "1 starší príkaz vynechaný", "3 staršie príkazy vynechané",
// "7 starších príkazov vynechaných".
std::string leftOutText(std::size_t count)
{
    // From 5 on, and for every number past 20 written as one word
    // ("dvadsaťjeden"), the genitive plural.
    const char *words = "starších príkazov vynechaných";
    if (count == 1)
        words = "starší príkaz vynechaný";
    else if (count >= 2 && count <= 4)
        words = "staršie príkazy vynechané";
    return std::to_string(count) + " " + words;
}

} // namespace

void PlotRecord::addF1(int f1)
{
    add("F1 (frekvencia " + std::to_string(f1) + ")");
}

void PlotRecord::addF2(int f2, int phase)
{
    add("F2 (frekvencia " + std::to_string(f2) + ", " + phaseText(phase) + ")");
}

void PlotRecord::addResult(int f1, int f2, int phase)
{
    add("súčet (frekvencie " + std::to_string(f1) + " a " + std::to_string(f2) + ", " + phaseText(phase) + ")");
}

void PlotRecord::addAxes()
{
    add("súradnicové osi");
}

void PlotRecord::clear()
{
    entries_.clear();
    leftOut_ = 0;
}

std::string PlotRecord::sentence() const
{
    if (entries_.empty())
        return "Graf je prázdny.";
    std::string text = "Graf: ";
    if (leftOut_ > 0)
        text += leftOutText(leftOut_) + "; ";
    for (std::size_t i = 0; i < entries_.size(); ++i)
        text += (i ? "; " : "") + entries_[i];
    return text + ".";
}

std::string PlotRecord::lastEntry() const
{
    return entries_.empty() ? std::string() : entries_.back();
}

void PlotRecord::add(std::string entry)
{
    // The same command again with the same inputs draws nothing new.
    if (!entries_.empty() && entries_.back() == entry)
        return;
    entries_.push_back(std::move(entry));
    if (entries_.size() > Kept) {
        entries_.pop_front();
        ++leftOut_;
    }
}
