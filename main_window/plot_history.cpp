// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_history.h"

#include "axes_and_clearing.h"
#include "curves.h"

PlotHistory::PlotHistory(const plotting::PlotSurface &start)
    : base_(start)
{
}

void PlotHistory::draw(plotting::PlotSurface &surface, const Command &command)
{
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
    case Command::Kind::Axes:
        plotting::drawAxes(surface);
        break;
    case Command::Kind::Clearing:
        plotting::clearPlot(surface);
        break;
    }
}

void PlotHistory::commandRan(const Command &command, const PlotRecord &before, const PlotRecord &after,
                             const plotting::PlotSurface &now, const QImage &imageBefore)
{
    if (now.image() == imageBefore && after.sentence() == before.sentence())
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
