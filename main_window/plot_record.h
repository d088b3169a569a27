// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <deque>
#include <string>

// What the plot shows, in words: the drawing commands run since the start
// or the last clearing, each with the inputs it read, as Slovak text. It
// describes the picture for saving, copying, printing and screen readers;
// no command reads it, and nothing is drawn from it.
class PlotRecord {
public:
    // The most recent entries kept; earlier ones are only counted.
    static constexpr std::size_t Kept = 50;

    void addF1(int f1);
    void addF2(int f2, int phase);
    void addResult(int f1, int f2, int phase);
    void addAxes();
    // The clearing command whitens the whole plot, so nothing is left to tell.
    void clear();

    // "Graf: F1 (frekvencia 9); súradnicové osi." or "Graf je prázdny."
    std::string sentence() const;
    // The newest entry, empty when there is none.
    std::string lastEntry() const;

private:
    void add(std::string entry);

    std::deque<std::string> entries_;
    std::size_t leftOut_ = 0;
};
