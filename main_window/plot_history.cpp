// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_history.h"

#include "axes_and_clearing.h"
#include "curves.h"

PlotHistory::PlotHistory(const plotting::PlotSurface &start)
    : base_(start)
{
}

bool PlotHistory::draw(plotting::PlotSurface &surface, const Command &command)
{
    // The axes draw label cells over their own lines, so only the picture
    // itself says whether they changed it. Curves and clearing each write
    // one colour: a pixel they wrote that had another is a change.
    if (command.kind == Command::Kind::Axes) {
        const QImage before = surface.image();
        plotting::drawAxes(surface);
        return surface.image() != before;
    }
    const std::uint64_t changes = surface.changes();
    switch (command.kind) {
    case Command::Kind::F1:
        plotting::drawF1Curve(surface, command.f1);
        break;
    case Command::Kind::F2:
        plotting::drawF2Curve(surface, command.f2, command.phase);
        break;
    case Command::Kind::Sum:
        plotting::drawResultCurve(surface, command.f1, command.f2, command.phase);
        break;
    case Command::Kind::Clearing:
        plotting::clearPlot(surface);
        break;
    case Command::Kind::Axes:
        break;
    }
    return surface.changes() != changes;
}

void PlotHistory::commandRan(const Command &command, const PlotRecord &before, const PlotRecord &after, bool drew)
{
    if (!drew && after.sentence() == before.sentence())
        return;
    steps_.resize(done_);
    steps_.push_back({command, before, after});
    ++done_;
    if (steps_.size() > Steps) {
        // The oldest step can no longer be undone: it joins the picture.
        draw(base_, steps_.front().command);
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
        draw(surface, steps_[i].command);
    record = steps_[done_].before;
    return steps_[done_].command;
}

std::optional<Command> PlotHistory::redo(plotting::PlotSurface &surface, PlotRecord &record)
{
    if (!canRedo())
        return std::nullopt;
    const Step &step = steps_[done_];
    draw(surface, step.command);
    record = step.after;
    ++done_;
    return step.command;
}
