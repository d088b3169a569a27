// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "command.h"
#include "drawing_state.h"

#include <cstddef>
#include <deque>
#include <string>

// What the plot shows: the drawing commands run since the start or the last
// clearing, each with the inputs it read and the drawing state it left, and
// the same in Slovak words. It describes the picture for saving, copying,
// printing and screen readers; no command reads it, and nothing is drawn
// from it.
class PlotRecord {
public:
    // The most recent entries kept; earlier ones are only counted.
    static constexpr std::size_t Kept = 50;

    struct Entry {
        plotting::Command command;
        plotting::DrawingState after;
    };

    // The command just run and the state it left. The same command again
    // with the same inputs draws nothing new and is kept once; clearing
    // whitens the whole plot, so nothing is left to tell.
    void add(const plotting::Command &command, const plotting::DrawingState &after = {});

    const std::deque<Entry> &entries() const { return entries_; }
    // How many earlier entries are only counted.
    std::size_t leftOut() const { return leftOut_; }

    // "Graf: F1 (frekvencia 9); súradnicové osi." or "Graf je prázdny."
    std::string sentence() const;
    // The newest entry in words, empty when there is none.
    std::string lastEntry() const;

    // A command in the record's words: "F1 (frekvencia 9)".
    static std::string words(const plotting::Command &command);
    // "1 starší príkaz vynechaný", "3 staršie príkazy vynechané".
    static std::string leftOutText(std::size_t count);
    // A number with the words Slovak gives it: `one` for 1, `few` for 2 to
    // 4, `many` from 5 on and for 0 ("1 krivka", "3 krivky", "5 kriviek").
    static std::string counted(std::size_t count, const char *one, const char *few, const char *many);

private:
    std::deque<Entry> entries_;
    std::size_t leftOut_ = 0;
};
