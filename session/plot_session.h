// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "command.h"
#include "plot_history.h"
#include "plot_record.h"

#include <QObject>

#include <optional>

namespace plotting {
class PlotSurface;
}

// The commands' pipeline, without a widget: each command runs on the plot
// surface (the image control's, which owns it), the record takes it with
// the inputs it read and the state it left, and the history keeps it to be
// undone and redone. Whoever shows the plot listens to `done`.
class PlotSession : public QObject {
    Q_OBJECT

public:
    enum class Change { Ran, Undone, Redone };

    explicit PlotSession(QObject *parent = nullptr);

    // The surface the commands draw on; from then on commands can run.
    void bind(plotting::PlotSurface &surface);

    const PlotRecord &record() const { return record_; }
    bool canUndo() const { return history_ && history_->canUndo(); }
    bool canRedo() const { return history_ && history_->canRedo(); }

    void run(const plotting::Command &command);
    // The command undone or redone, or nothing when there is none.
    std::optional<plotting::Command> undo();
    std::optional<plotting::Command> redo();

signals:
    // The picture and the record are new: `command` ran, or was undone or
    // redone.
    void done(PlotSession::Change change, const plotting::Command &command);

private:
    plotting::PlotSurface *surface_ = nullptr;
    PlotRecord record_;
    std::optional<PlotHistory> history_;
};
