// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_history.h"

#include <algorithm>

using plotting::Command;

// Undoes by replay and redoes by running the next command on the surface as it stands. done_
// splits steps_ into the steps done and the undone ones waiting for redo; commandRan drops the
// latter before it adds a step. The surface passed in must therefore hold the picture as the last
// call here left it.
PlotHistory::PlotHistory(const plotting::PlotSurface &start)
    : base_(start)
{
}

void PlotHistory::commandRan(const Command &command, const PlotRecord &before, const PlotRecord &after, bool drew,
                             const plotting::PlotSurface &now)
{
    if (!drew && after.sentence() == before.sentence())
        return;
    steps_.resize(done_);
    // With 120 steps undone to 99, later_ still shows a step just dropped; with exactly 100 done
    // it still holds.
    if (done_ < Steps)
        later_.reset();
    steps_.push_back({command, before, after});
    ++done_;
    if (steps_.size() > Steps)
        oldestUndoable_ = std::max(oldestUndoable_, steps_.size() - Steps);
    if (steps_.size() == 2 * Steps) {
        // The first hundred can no longer be undone: the picture after
        // them is the one replayed from.
        base_ = std::move(*later_);
        steps_.erase(steps_.begin(), steps_.begin() + std::ptrdiff_t(Steps));
        done_ -= Steps;
        oldestUndoable_ -= Steps;
    }
    // Also true right after the shift above, where done_ went from 200 to 100 and later_ was moved
    // away.
    if (done_ == Steps)
        later_ = now;
}

std::optional<Command> PlotHistory::undo(plotting::PlotSurface &surface, PlotRecord &record)
{
    if (!canUndo())
        return std::nullopt;
    --done_;
    std::size_t from = 0;
    if (later_ && done_ >= Steps) {
        surface = *later_;
        from = Steps;
    } else {
        surface = base_;
    }
    for (std::size_t i = from; i < done_; ++i)
        plotting::run(surface, steps_[i].command);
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
