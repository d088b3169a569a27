// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot_record.h"
#include "plot_surface.h"

#include <cstddef>
#include <optional>
#include <vector>

// Undo and redo of whole commands. Kept: one picture (the plot before the
// oldest step kept, with its drawing state), the picture a hundred steps
// later once there is one, and each step's command with the record as it
// stood before and after it; a step undone is the picture replayed from
// the nearer of the two through the steps that remain, so it returns pixel
// for pixel, drawing state and all. Each command is drawn once: every
// hundred steps the later picture becomes the first, and the steps before
// it are let go. Nothing is kept between runs.
class PlotHistory {
public:
    // Exactly this many of the newest steps can be undone.
    static constexpr std::size_t Steps = 100;

    explicit PlotHistory(const plotting::PlotSurface &start);

    // After a command ran, leaving the plot `now`: `before` is the record
    // before it; `drew` whether it changed a pixel. A command that changed
    // nothing (the same again, clearing an empty plot) is no step. Steps
    // undone before are dropped.
    void commandRan(const plotting::Command &command, const PlotRecord &before, const PlotRecord &after, bool drew,
                    const plotting::PlotSurface &now);

    bool canUndo() const { return done_ > oldestUndoable(); }
    bool canRedo() const { return done_ < steps_.size(); }

    // The command undone or redone, with the surface and record put back;
    // nothing when there is none.
    std::optional<plotting::Command> undo(plotting::PlotSurface &surface, PlotRecord &record);
    std::optional<plotting::Command> redo(plotting::PlotSurface &surface, PlotRecord &record);


private:
    struct Step {
        plotting::Command command;
        PlotRecord before;
        PlotRecord after;
    };

    // Steps before this one are kept for replaying only: they were past
    // the newest Steps once.
    std::size_t oldestUndoable() const { return oldestUndoable_; }

    plotting::PlotSurface base_;
    // The plot after the first Steps steps, while they are kept.
    std::optional<plotting::PlotSurface> later_;
    std::vector<Step> steps_;
    // How many of the steps are done (the rest were undone).
    std::size_t done_ = 0;
    std::size_t oldestUndoable_ = 0;
};
