// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_session.h"

#include "plot_surface.h"

// Runs each command on the bound surface, then brings the record and the history up to date, and
// emits done last, so a listener finds all three in step. Until bind is called, run, undo and redo
// do nothing and emit nothing.
PlotSession::PlotSession(QObject *parent)
    : QObject(parent)
{
}

void PlotSession::bind(plotting::PlotSurface &surface)
{
    surface_ = &surface;
    history_.emplace(surface);
}

void PlotSession::run(const plotting::Command &command)
{
    if (!surface_)
        return;
    // Copied before add() changes record_; undo puts this copy back.
    const PlotRecord before = record_;
    const bool drew = plotting::run(*surface_, command);
    record_.add(command, surface_->state());
    history_->commandRan(command, before, record_, drew, *surface_);
    emit done(Change::Ran, command);
}

std::optional<plotting::Command> PlotSession::undo()
{
    if (!canUndo())
        return std::nullopt;
    const std::optional<plotting::Command> undone = history_->undo(*surface_, record_);
    emit done(Change::Undone, *undone);
    return undone;
}

std::optional<plotting::Command> PlotSession::redo()
{
    if (!canRedo())
        return std::nullopt;
    const std::optional<plotting::Command> redone = history_->redo(*surface_, record_);
    emit done(Change::Redone, *redone);
    return redone;
}
