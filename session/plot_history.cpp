// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_history.h"

using plotting::Command;

// Undoes by replaying: base_ is the picture before the oldest kept step, and the first done_
// commands run on it give the present one. Records are restored from copies kept with each step;
// steps from done_ on can be redone.
PlotHistory::PlotHistory(const plotting::PlotSurface &start)
    : base_(start)
{
}

void PlotHistory::commandRan(const Command &command, const PlotRecord &before, const PlotRecord &after, bool drew)
{
    if (!drew && after.sentence() == before.sentence())
        return;
    // A new command drops the undone steps: with five kept and done_ at 3, the last two go.
    steps_.resize(done_);
    steps_.push_back({command, before, after});
    ++done_;
    if (steps_.size() > Steps) {
        // The oldest step can no longer be undone: it joins the picture.
        plotting::run(base_, steps_.front().command);
        steps_.erase(steps_.begin());
        --done_;
    }
}

std::optional<Command> PlotHistory::undo(plotting::PlotSurface &surface, PlotRecord &record)
{
    if (!canUndo())
        return std::nullopt;
    --done_;
    surface = base_;
    for (std::size_t i = 0; i < done_; ++i)
        plotting::run(surface, steps_[i].command);
    // done_ is already lowered, so it indexes the step being undone.
    record = steps_[done_].before;
    return steps_[done_].command;
}

std::optional<Command> PlotHistory::redo(plotting::PlotSurface &surface, PlotRecord &record)
{
    if (!canRedo())
        return std::nullopt;
    const Step &step = steps_[done_];
    plotting::run(surface, step.command);
    record = step.after;
    ++done_;
    return step.command;
}
