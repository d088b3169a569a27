// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot_record.h"
#include "plot_surface.h"

#include <cstddef>
#include <optional>
#include <vector>

// Undo and redo of whole commands. Kept: one picture (the plot before the
// oldest step that can be undone, with its drawing state) and each step's
// command with the record as it stood before and after it; a step undone
// is the picture replayed from that one through the steps that remain, so
// it returns pixel for pixel, drawing state and all. Nothing is kept
// between runs.
class PlotHistory {
public:
    // At least this many steps can be undone.
    static constexpr std::size_t Steps = 100;

    explicit PlotHistory(const plotting::PlotSurface &start);

    // After a command ran: `before` is the record before it; `drew`
    // whether it changed a pixel. A command that changed nothing (the same
    // again, clearing an empty plot) is no step. Steps undone before are
    // dropped.
    void commandRan(const plotting::Command &command, const PlotRecord &before, const PlotRecord &after, bool drew);

    bool canUndo() const { return done_ > 0; }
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

    plotting::PlotSurface base_;
    std::vector<Step> steps_;
    // How many of the steps are done (the rest were undone).
    std::size_t done_ = 0;
};
